/*
 * Lays out the effects unit on each apply(). The three top sections come first, then every grid
 * cell from its section's new size, then the process button from the delay section's mapped edge.
 * Fonts and size-dependent style sheets come last, since they read the geometry just set. Children
 * are looked up once, by object name, in the constructor. mPlaced keeps each placed child's
 * section together with its grid and cell indices into EffectUnitLayout::grids().
 */
#include "EffectUnitSizer.h"

#include "EffectUnitLayout.h"
#include "app/GlobalFont.h"
#include "widgets/buttons/FlowBorderButton.h"
#include "widgets/dials/DialS1M7.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The sections' shares of the panel's width.
constexpr int kStretch[] = {93, 203, 86};
// Sum of kStretch, 382; the section boundaries are fractions of it.
constexpr int kStretchSum = 93 + 203 + 86;

const char* const kTitles[] = {"labelInput1", "labelInput2", "valueIN1", "valueIN2", "lineEditDelay", "lineEditReverb"};
const char* const kSectionTexts[] = {"btnTime",  "labelFeedback", "labelDry_2",     "labelDelay", "labelDry",
                                     "labelWet", "labelRoomSize", "labelDecayRate", "labelWidth"};
const char* const kImageButtons[] = {"btnDelayPingpong", "btnDelayChannel", "btnDelayBypass",  "btnReverbStudio",
                                     "btnReverbLive",    "btnReverbHall",   "btnReverbBypass", "pushButtonMuteFx"};
const char* const kFaders[] = {"sliderInput1", "sliderInput2", "sliderFX"};

// Arguments, all derived from the fader's width in applyStyles: %1 corner radius, %2 groove width,
// %3 handle height, %4 handle overhang.
const QString kFaderStyle = QStringLiteral(
    "QSlider {   background-color: transparent;}QSlider::groove:vertical {   background: #3c3c3c;   border-radius: "
    "%1px;   width: %2px;}QSlider::add-page:vertical {   background: rgb(0,150,65);   border-radius: %1px;   width: "
    "%2px;}QSlider::handle:vertical {   border-image: url(:/Icon/SliderHandle.png);   height: %3px;   margin: -0px "
    "-%4px;}");
// %1 is the top corner radius of the section's line edit.
const QString kEffectSectionStyle = QStringLiteral(
    "QWidget {   background-color: rgb(22,22,22);   border-radius: 8px;}QLabel{background:transparent}QLineEdit {   "
    "color: rgb(161, 161, 161);   background-color: rgb(46, 46, 46);   border-top-left-radius: %1px; "
    "border-top-right-radius: %1px;border-bottom-left-radius:0px; border-bottom-right-radius:0px;   selection-color: "
    "rgb(0, 121, 107);   selection-background-color: rgb(224, 247, 250);}");

// The font comes by value, so each widget gets a copy of the base font with only its size changed,
// never below 1.
void setPointSize(QWidget* widget, QFont font, int size)
{
    font.setPointSize(qMax(1, size));
    widget->setFont(font);
}

void setPixelSize(QWidget* widget, QFont font, int size)
{
    font.setPixelSize(qMax(1, size));
    widget->setFont(font);
}

} // namespace

EffectUnitSizer::EffectUnitSizer(QWidget* panel) : mPanel(panel)
{
    // findChildren searches the whole tree, so nested children are found. Unnamed children are
    // skipped, and for a duplicate name the later widget found replaces the earlier.
    for (QWidget* widget : panel->findChildren<QWidget*>()) {
        if (!widget->objectName().isEmpty()) {
            mChildren.insert(widget->objectName(), widget);
        }
    }
    const QList<EffectUnitLayout::Grid>& grids = EffectUnitLayout::grids();
    for (int g = 0; g < grids.size(); ++g) {
        QWidget* section = child(grids[g].section);
        for (int c = 0; c < grids[g].cells.size(); ++c) {
            // Only children that exist get a Placed entry; each apply looks its cell up again in
            // the static table.
            if (QWidget* placed = child(grids[g].cells[c].name)) {
                mPlaced.append({placed, section, c, g});
            }
        }
    }
}

QWidget* EffectUnitSizer::child(const char* name) const
{
    return mChildren.value(QLatin1String(name));
}

void EffectUnitSizer::apply(const QFont& font)
{
    child("widgetOverlay")->setGeometry(mPanel->rect());
    // Sections must be placed before the cells, since each cell is scaled to its section's size.
    placeSections();
    for (const Placed& placed : mPlaced) {
        const EffectUnitLayout::Grid& grid = EffectUnitLayout::grids()[placed.grid];
        placed.child->setGeometry(EffectUnitLayout::place(grid.cells[placed.cell], grid.size, placed.section->size()));
    }
    QWidget* effects = child("widget2");
    QWidget* delay = child("widgetDelay");
    // The delay section's last column, mapped into panel coordinates, where the process button is
    // positioned.
    const QPoint delayEdge = delay->mapTo(mPanel, QPoint(delay->width() - 1, 0));
    child("pushButtonProcessMode")->setGeometry(EffectUnitLayout::processButton(delayEdge.x(), effects->height()));
    applyFonts(font);
    applyStyles();
}

void EffectUnitSizer::placeSections()
{
    const int spacing = EffectUnitLayout::spacing(mPanel->height());
    // Two spacings separate the three sections. For example, a 1000x500 panel gives spacing 6,
    // leaving 988 to share.
    const int available = qMax(0, mPanel->width() - 2 * spacing);
    const char* const sections[] = {"widget1", "widget2", "widget3"};
    int share = 0;
    int x = 0;
    for (int i = 0; i < 3; ++i) {
        // Boundaries come from the running share, so truncation errors never accumulate. With 988
        // the boundaries are 0, 240, 765 and 988, giving widths 240, 525 and 223 at x 0, 246 and
        // 777, so the last section ends exactly at 1000.
        const int start = available * share / kStretchSum;
        share += kStretch[i];
        const int end = available * share / kStretchSum;
        child(sections[i])->setGeometry(x, 0, end - start, mPanel->height());
        x += end - start + spacing;
    }
    const QSize effects = child("widget2")->size();
    child("widgetDelay")->setGeometry(EffectUnitLayout::delaySection(effects, spacing));
    child("widgetReverb")->setGeometry(EffectUnitLayout::reverbSection(effects, spacing));
}

void EffectUnitSizer::applyFonts(const QFont& font)
{
    for (const char* name : kTitles) {
        QWidget* title = child(name);
        setPointSize(title, font,
                     EffectUnitLayout::labelPointSize(GlobalFont::fitPointSizeToHeight(font, title->height()) - 3));
    }
    // The meter captions have two lines ("FX" over "IN"): a size fitted to one
    // line's height is held to what the two lines fit, so a short panel does
    // not cut the second line.
    for (const char* name : {"labelFxIn", "labelFxOut"}) {
        auto* caption = static_cast<QLabel*>(child(name));
        // First fits a point size to 90% of the caption's height. If that many lines of the result
        // are taller than the caption, it fits a pixel size to the widest line instead, in a box
        // of the caption's width by its height divided by the line count.
        const int height = int(caption->height() * 0.9);
        const int fitted = EffectUnitLayout::labelPointSize(GlobalFont::fitPointSizeToHeight(font, height) - 3);
        const QStringList lines = caption->text().split(QLatin1Char('\n'));
        QString widest;
        for (const QString& line : lines) {
            // Widths are measured with the base font; a line only as wide as an earlier one does
            // not replace it.
            if (QFontMetrics(font).horizontalAdvance(line) > QFontMetrics(font).horizontalAdvance(widest)) {
                widest = line;
            }
        }
        QFont chosen = font;
        chosen.setPointSize(qMax(1, fitted));
        if (int(lines.size()) * QFontMetrics(chosen).height() > caption->height()) {
            const QRect line(0, 0, caption->width(), caption->height() / int(lines.size()));
            chosen.setPixelSize(qMax(1, GlobalFont::fitPixelSize(font, widest, line)));
        }
        caption->setFont(chosen);
    }
    for (const char* name : {"labelInputLevel1", "labelInputLevel2"}) {
        auto* level = static_cast<QLabel*>(child(name));
        setPointSize(level, font, GlobalFont::fitPointSize(font, level->text(), QRect(QPoint(), level->size())));
    }
    // The pixel fits below are set as pixel sizes: the design's sizes as they
    // come out on the Mac, where a point is a pixel. Taken as points on a
    // 96 dpi screen they grow by a third and cut the descenders ("Decay") and
    // the knob's longer note texts ("1/64T").
    // The section's captions take the size that fits "Feedback".
    auto* feedback = static_cast<QLabel*>(child("labelFeedback"));
    // One pixel size serves all section captions and the dial's note texts, and one less serves
    // the tap button.
    const int section = GlobalFont::fitPixelSize(font, feedback->text(), QRect(QPoint(), feedback->size()));
    for (const char* name : kSectionTexts) {
        setPixelSize(child(name), font, section);
    }
    QFont dialFont = font;
    dialFont.setPixelSize(qMax(1, section));
    static_cast<DialS1M7*>(child("dialTime"))->setFont(dialFont);
    setPixelSize(child("btnTap"), font, section - 1);

    QWidget* time = child("lineEditTime");
    setPixelSize(time, font, GlobalFont::fitPixelSizeToHeight(font, time->height()));
    QWidget* fxLevel = child("labelSliderFX");
    // Fitting to 70% of the height leaves room around the text; every image button shares the size
    // fitted to btnDelayPingpong.
    setPixelSize(fxLevel, font, GlobalFont::fitPixelSizeToHeight(font, int(fxLevel->height() * 0.7)));
    const int buttons = GlobalFont::fitPixelSizeToHeight(font, int(child("btnDelayPingpong")->height() * 0.7));
    for (const char* name : kImageButtons) {
        setPixelSize(child(name), font, buttons);
    }
}

void EffectUnitSizer::applyStyles()
{
    for (const char* name : kFaders) {
        QWidget* fader = child(name);
        // A 28 px fader gives radius 2, groove 7, handle 19 and overhang 6, each truncated.
        const double width = fader->width();
        setStyle(
            fader,
            kFaderStyle.arg(int(0.1 * width)).arg(int(0.25 * width)).arg(int(0.7 * width)).arg(int(0.225 * width)));
    }
    // Example: a 525 px middle section gives a radius of 10.
    const QString sectionStyle = kEffectSectionStyle.arg(int(0.02 * child("widget2")->width()));
    setStyle(child("widgetDelay"), sectionStyle);
    setStyle(child("widgetReverb"), sectionStyle);

    auto* timeButton = static_cast<QPushButton*>(child("btnTime"));
    // Icon side, corner radius and border width all follow btnTime's height, the tap button's
    // included.
    const int icon = int(timeButton->height() * 0.7);
    timeButton->setIconSize(QSize(icon, icon));
    auto* tap = static_cast<FlowBorderButton*>(child("btnTap"));
    tap->setCornerRadius(timeButton->height() * 0.2);
    tap->setBorderWidth(timeButton->height() * 0.1);
    tap->setBorderColor(QColor(69, 240, 143));
    tap->applyStyle();
}

void EffectUnitSizer::setStyle(QWidget* widget, const QString& style)
{
    // operator[] inserts an empty entry on first use, so a widget's first non-empty sheet is
    // always set; later passes set it only when the text differs.
    QString& current = mStyles[widget];
    if (current != style) {
        current = style;
        widget->setStyleSheet(style);
    }
}
