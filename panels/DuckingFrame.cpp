/*
 * Builds the shared ducking dial area and holds the ducking windows' tables and small helpers.
 * makeDialArea creates the four dial blocks from kParameters and nests them in a two-level grid.
 * placeDialBlocks later sizes each block's title, dial and range labels by hand from a
 * DialBlockShape, so it has to run once the blocks have their final sizes. kToggles, mapInputOf
 * and sentValue describe how stored switch and map attributes go out; the other helpers set fonts,
 * styles and the top row.
 */
#include "panels/DuckingFrame.h"

#include "app/GlobalFont.h"
#include "panels/FormParts.h"
#include "widgets/LanguageTexts.h"
#include "widgets/WidgetPicture.h"
#include "widgets/dials/DialS1M5.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSize>

#include <algorithm>

namespace DuckingFrame {

namespace {

// The largest pixel size at which the label's text fits its height and its width.
void fitPixelSizeToBox(QLabel* label)
{
    QFont font = GlobalFont::font();
    const int byHeight = GlobalFont::fitPixelSizeToHeight(std::as_const(font), label->height());
    const int byWidth = GlobalFont::fitPixelSizeToWidth(std::as_const(font), label->text(), label->width());
    // The smaller of the two fitted sizes keeps the text inside both the height and the width. The
    // floor of 1 keeps the pixel size valid when a fit comes out at 0 or below for a collapsed
    // box.
    font.setPixelSize(std::max(1, std::min(byHeight, byWidth)));
    label->setFont(font);
}

} // namespace

void placeDialBlock(const DialBlock& block, const DialBlockShape& shape)
{
    const int width = block.block->width();
    // s and u are a hundredth of the block's height and width, so shape values are percentages.
    // For a block 200 by 200 with kZQ40Blocks, the title is int(17.73 * 2) = 35 pixels high.
    const float s = float(block.block->height()) / 100;
    const float u = float(width) / 100;
    const int titleHeight = int(shape.titleHeight * s);
    block.title->setGeometry(0, 0, width, titleHeight);
    fitPixelSizeToBox(block.title);

    const int dialWidth = int(shape.dialWidth * u);
    // A dialHeight of 0 makes the dial a square of its own width. The next line centres it by
    // starting half its width left of the block's middle.
    const int dialHeight = shape.dialHeight > 0 ? int(shape.dialHeight * s) : dialWidth;
    // With dialUnderTitle the dial starts dialTop hundredths below the title, one pixel higher. In
    // the 200 by 200 example, 7 gives int(14 + 35 - 1) = 48.
    const int dialTop = shape.dialUnderTitle ? int(shape.dialTop * s + float(titleHeight) - 1) : int(shape.dialTop * s);
    block.dial->setGeometry(width / 2 - dialWidth / 2, dialTop, dialWidth, dialHeight);

    // A labelTop of 0 puts the labels at 0.95 of the dial's last row. In the example, a dial 160
    // square at 48 gives int(0.95 * 207) = 196.
    const int labelTop = shape.labelTop > 0 ? int(shape.labelTop * s) : int(0.95f * float(dialTop + dialHeight - 1));
    const int labelHeight = int(shape.labelHeight * s);
    block.minimum->setGeometry(0, labelTop, int(shape.minimumWidth * u), labelHeight);
    block.maximum->setGeometry(int(shape.maximumLeft * u), labelTop, int(shape.maximumWidth * u), labelHeight);
    // The fonts are fitted after setGeometry because fitPixelSizeToBox reads each label's new size
    // and text.
    fitPixelSizeToBox(block.minimum);
    fitPixelSizeToBox(block.maximum);
}

// Holds one row per Parameter, in enum order. makeDialArea and DuckingDials index by that same
// value, so reordering rows changes which block a Parameter reaches.
const std::array<ParameterRow, ParameterCount> kParameters{{
    {"Threshold", "widgetThreshold", "DialThreshold", -60, -1, 1, 1, -30, "-60dB", "-1dB", "闪避阈值"},
    {"Attack", "widgetlAttack", "DialAttack", 0, 1000, 50, 10, 200, "0ms", "1000ms", "启动时间"},
    {"Reduction", "widgeReduction", "DialReduction", 1, 30, 1, 1, 16, "1dB", "30dB", "闪避量"},
    {"Release", "widgetRelease", "DialRelease", 10, 2000, 50, 10, 1000, "10ms", "2000ms", "释放时间"},
}};

DialArea makeDialArea(QWidget* parent, const DialAreaGrid& grid, bool flat, LanguageTexts& texts)
{
    using namespace FormParts;
    DialArea area{named(new QWidget(parent), "widgetDials"), nullptr, {}};
    area.outer = tight<QGridLayout>(area.area);
    auto* inner = tight<QGridLayout>();
    // These are the grid cells for Threshold, Attack, Reduction and Release: the corners of a 3×3
    // grid whose middle row and column hold the spacer added after the loop.
    const int cells[ParameterCount][2] = {{0, 0}, {0, 2}, {2, 0}, {2, 2}};
    for (int i = 0; i < ParameterCount; ++i) {
        const ParameterRow& row = kParameters[i];
        DialBlock& block = area.blocks[i];
        // Each part is a child of its block, so placeDialBlock places them in the block's own
        // coordinates.
        block.block = named(new QWidget(area.area), row.block);
        const QString dialName = QString::fromLatin1(row.dial);
        block.title = label("", QString::fromLatin1(row.key), block.block, Qt::AlignCenter);
        // Title and label names are built from the dial's name plus T, L or R, for example
        // DialThresholdT.
        block.title->setObjectName(dialName + QLatin1Char('T'));
        block.dial = named(new DialS1M5(block.block), row.dial);
        block.minimum = label("", QString::fromLatin1(row.minimumText), block.block, Qt::AlignLeft | Qt::AlignTop);
        block.minimum->setObjectName(dialName + QLatin1Char('L'));
        block.maximum = label("", QString::fromLatin1(row.maximumText), block.block, Qt::AlignRight | Qt::AlignTop);
        block.maximum->setObjectName(dialName + QLatin1Char('R'));
        inner->addWidget(block.block, cells[i][0], cells[i][1]);

        block.block->setStyleSheet(QStringLiteral("background:transparent"));
        block.title->setStyleSheet(QStringLiteral("color:rgba(222, 222, 222, 1)"));
        texts.add(block.title, row.key, row.chineseTitle);
        DialS1M5& dial = *block.dial;
        // The dial's setters return the dial, which lets the calls chain. Each dial starts with
        // its row's limits, fallback default, step and wheel step.
        dial.setRange(row.minimum, row.maximum).setDefaultValue(row.fallback);
        dial.setStep(row.step).setWheelStep(row.wheelStep).setSampleText(QStringLiteral("+888888"));
        if (flat) {
            dial.setBackgroundColor(Qt::transparent).setArcVisible(false);
        }
    }
    // This expanding item in cell (1,1) keeps the four blocks apart. Its row and column take the
    // middle inner stretches, for example 40 of 196 rows' worth in kWideDialArea.
    inner->addItem(expanding(), 1, 1);
    // Sets stretches on rows and columns 0 to 2 of a grid; the numbers are shares, not pixels.
    const auto setStretches = [](QGridLayout* layout, const std::array<int, 3>& rows,
                                 const std::array<int, 3>& columns) {
        for (int i = 0; i < 3; ++i) {
            layout->setRowStretch(i, rows[i]);
            layout->setColumnStretch(i, columns[i]);
        }
    };
    setStretches(inner, grid.innerRows, grid.innerColumns);
    // Expanding spacers on four sides centre the inner grid in the outer cell (1,1); the outer
    // corners stay empty.
    area.outer->addItem(expanding(), 0, 1);
    area.outer->addItem(expanding(), 1, 0);
    area.outer->addLayout(inner, 1, 1);
    area.outer->addItem(expanding(), 1, 2);
    area.outer->addItem(expanding(), 2, 1);
    setStretches(area.outer, grid.outerRows, grid.outerColumns);
    area.area->setStyleSheet(
        QStringLiteral("QWidget{background:rgb(22, 22, 22);border-radius:10px;color:rgb(170,170,170)}"));
    return area;
}

void placeDialBlocks(const DialArea& area, const DialBlockShape& shape)
{
    // Each call touches only its own block's parts, so the visiting order does not change any
    // block's result.
    for (int i : {int(Attack), int(Reduction), int(Release), int(Threshold)}) {
        placeDialBlock(area.blocks[i], shape);
    }
}

// Input 1 or 2 names the map a cell belongs to, and bits 0 to 4 give its place there. The two
// switches carry input 0 and bit 0.
const std::array<ToggleRow, 12> kToggles{{
    {"DuckingSwitchIN1", "buttonSwitchIN1", 0, 0},
    {"DuckingSwitchIN2", "buttonSwitchIN2", 0, 0},
    {"IN1OTGIN", "IN1OTG", 1, 0},
    {"IN2OTGIN", "IN2OTG", 2, 0},
    {"IN1Playback1_2", "playback1_2IN1", 1, 1},
    {"IN2Playback1_2", "playback1_2IN2", 2, 1},
    {"IN1Playback3_4", "playback3_4IN1", 1, 2},
    {"IN2Playback3_4", "playback3_4IN2", 2, 2},
    {"IN1Playback5_6", "playback5_6IN1", 1, 3},
    {"IN2Playback5_6", "playback5_6IN2", 2, 3},
    {"IN1Playback7_8", "playback7_8IN1", 1, 4},
    {"IN2Playback7_8", "playback7_8IN2", 2, 4},
}};

int mapInputOf(const QString& attribute)
{
    // The switch names are checked first because they also contain IN1 or IN2. DuckingSwitchIN1
    // gives 0, IN1Playback3_4 gives 1 and Threshold gives 0.
    if (attribute.contains(QLatin1String("DuckingSwitchIN1")) ||
        attribute.contains(QLatin1String("DuckingSwitchIN2"))) {
        return 0;
    }
    if (attribute.contains(QLatin1String("IN1"))) {
        return 1;
    }
    return attribute.contains(QLatin1String("IN2")) ? 2 : 0;
}

QString sentValue(const QString& value)
{
    // Matching is exact and case-sensitive, so "True" or "1" passes through unchanged.
    if (value == QLatin1String("true")) {
        return QStringLiteral("1");
    }
    if (value == QLatin1String("false")) {
        return QStringLiteral("0");
    }
    return value;
}

QFont fitTitleAndDials(QLabel* title, const DialArea& dials)
{
    QFont font = title->font();
    // The title's point size is fitted to 80% of its height. The same font then goes to every
    // dial, so the dials' text follows the title.
    font.setPointSize(GlobalFont::fitPointSizeToHeight(std::as_const(font), int(title->height() * 0.8)));
    title->setFont(font);
    for (const DialBlock& block : dials.blocks) {
        block.dial->setFont(font);
    }
    return font;
}

void fitLabels(QFont font, int height, const QList<QLabel*>& labels)
{
    // The font is taken by value, so the caller's copy keeps its size. The fitted pixel size is
    // never below 1.
    font.setPixelSize(std::max(1, GlobalFont::fitPixelSizeToHeight(std::as_const(font), height)));
    for (QLabel* label : labels) {
        label->setFont(font);
    }
}

QString mapCardStyle()
{
    return QStringLiteral("QWidget{background:rgb(22, 22, 22);border-radius:10px;color:rgb(222, 222, 222)}");
}

QString cardHeaderStyle()
{
    return QStringLiteral(
        "background:rgb(22, 22, 22);   border-top-left-radius: 10px;   border-top-right-radius: 10px;   "
        "border-bottom-left-radius: 0px;   border-bottom-right-radius: 0px;   border-bottom: 1px solid "
        "rgb(31,31,31);   color:rgb(255, 255, 255);");
}

void styleRadio(QPushButton& button)
{
    // Drawn from the shared pictures: a sheet's image is decoded for every cell.
    button.setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    WidgetPicture::showOnButton(button, QStringLiteral(":/Icon/radioUncheck.svg"),
                                QStringLiteral(":/Icon/radioCheck.svg"));
}

void layoutTopRow(const EffectWindowTop::Row& row, const QSize& content)
{
    EffectWindowTop::layout(row, content, 0.11, 0.0161);
}

} // namespace DuckingFrame
