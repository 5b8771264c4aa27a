#include "panels/DuckingFrame.h"

#include "app/GlobalFont.h"
#include "panels/GameDialog.h"
#include "widgets/dials/DialS1M5.h"

#include <QLabel>
#include <QSize>

#include <algorithm>

namespace DuckingFrame {

namespace {

void fitPixelSizeToHeight(QLabel* label)
{
    QFont font = GlobalFont::font();
    font.setPixelSize(std::max(1, GlobalFont::fitPixelSizeToHeight(std::as_const(font), label->height())));
    label->setFont(font);
}

} // namespace

void placeDialBlock(const DialBlock& block, const DialBlockShape& shape)
{
    const int width = block.block->width();
    const float s = float(block.block->height()) / 100;
    const float u = float(width) / 100;
    const int titleHeight = int(17.73f * s);
    block.title->setGeometry(0, 0, width, titleHeight);
    fitPixelSizeToHeight(block.title);

    const int side = int(shape.dialSide * u);
    const int dialTop = int(7 * s + float(titleHeight) - 1);
    block.dial->setGeometry(width / 2 - side / 2, dialTop, side, side);

    const int labelTop = int(0.95f * float(dialTop + side - 1));
    const int labelHeight = int(13.93f * s);
    block.minimum->setGeometry(0, labelTop, int(shape.minimumWidth * u), labelHeight);
    block.maximum->setGeometry(int(shape.maximumLeft * u), labelTop, int(shape.maximumWidth * u), labelHeight);
    fitPixelSizeToHeight(block.minimum);
    fitPixelSizeToHeight(block.maximum);
}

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
    if (value == QLatin1String("true")) {
        return QStringLiteral("1");
    }
    if (value == QLatin1String("false")) {
        return QStringLiteral("0");
    }
    return value;
}

void setUpWindow(FramelessWindowBase& window, QWidget* body, bool splash)
{
    GameDialog::setUpWindow(window, body, splash);
}

void layoutTopRow(const EffectWindowTop::Row& row, const QSize& content)
{
    EffectWindowTop::layout(row, content, 0.11, 0.0161);
}

} // namespace DuckingFrame
