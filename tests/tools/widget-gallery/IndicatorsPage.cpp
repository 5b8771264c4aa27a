// Gallery page of the indicators: the header bars' battery at its 90 x 50
// default with both strategies (full, low, warning, charging with bolt and
// text), the countdown badge in its four states, the labelled frame of a
// Game-page unit with an English and a Chinese caption and an icon, and the
// busy spinner at a few angles.

#include "Gallery.h"

#include "app/GlobalFont.h"
#include "widgets/indicators/BatteryS1M1.h"
#include "widgets/indicators/CircleS1M1.h"
#include "widgets/indicators/ContinuousDrawStrategy.h"
#include "widgets/indicators/FrameViewS1M1.h"
#include "widgets/indicators/GIFViewer.h"
#include "widgets/indicators/SegmentedBlinkStrategy.h"

#include <memory>

namespace {

constexpr int kGap = 12;

// One battery to show. segmented swaps in the segmented strategy, and charging is applied only
// after a first paint.
struct BatteryCase
{
    bool segmented;
    int level;
    bool charging;
    bool bolt;
    bool text;
    // Ticks of the strategy's animation run by hand before the shot.
    int ticks;
};

void batteries(Gallery::Shooter& shooter, const QString& language)
{
    // Eleven cases: the first five with the default strategy, the last six segmented.
    const BatteryCase cases[] = {
        {false, 100, false, false, false, 0}, {false, 42, false, false, true, 0}, {false, 5, false, false, false, 0},
        {false, 10, false, false, false, 0},  {false, 42, true, true, true, 20},  {true, 100, false, false, false, 0},
        {true, 42, false, false, true, 0},    {true, 5, false, false, false, 0},  {true, 10, false, false, false, 0},
        {true, 65, true, true, true, 0},      {true, 65, true, false, false, 1},
    };
    constexpr int kColumns = 5;
    // Rounds up: (11 + 4) / 5 gives 3 rows.
    const int rows = (std::size(cases) + kColumns - 1) / kColumns;
    // Cells are 90 × 50 with a gap after each: 12 + 5 × 102 = 522 wide, 12 + 3 × 62 = 198 high.
    QWidget* host = Gallery::Shooter::page(kGap + kColumns * (90 + kGap), kGap + rows * (50 + kGap));
    int index = 0;
    host->show();
    for (const BatteryCase& c : cases) {
        auto* battery = new BatteryS1M1(host);
        // Column index % 5 and row index / 5. Case 7 lands in column 2 of row 1, at (216, 74).
        battery->move(kGap + index % kColumns * (90 + kGap), kGap + index / kColumns * (50 + kGap));
        battery->show();
        ++index;
        // Every battery uses the program's font at 14 pixels.
        QFont font = GlobalFont::font();
        font.setPixelSize(14);
        battery->setFont(font).setTextVisible(c.text).setChargingIconVisible(c.bolt).setLevel(c.level);
        if (c.segmented) {
            battery->setDrawStrategy(std::make_unique<SegmentedBlinkStrategy>(nullptr, 5, 500, 0.08));
        }
        // A first paint, so the continuous animation starts from the level.
        battery->grab();
        battery->setCharging(c.charging);
        // The animation's timeout is run c.ticks times by hand. stop() then halts the timer, so
        // the picture cannot move before the shot.
        auto* timed = static_cast<TimedDrawStrategy*>(battery->drawStrategy());
        for (int tick = 0; tick < c.ticks; ++tick) {
            timed->in_mTimerAnimation_timeout();
        }
        timed->stop();
    }
    shooter.shoot("BatteryS1M1-" + language, host);
    delete host;
}

void badges(Gallery::Shooter& shooter, const QString& language)
{
    // Four badge states, some with remaining seconds, in 120 × 120 boxes. The last is a wide 180 ×
    // 80 box.
    const struct
    {
        int state;
        float remaining;
        QSize size;
    } cases[] = {{0, 15, {120, 120}}, {1, 7.5f, {120, 120}}, {1, 3, {120, 120}},
                 {2, 0, {120, 120}},  {3, 0, {120, 120}},    {1, 11, {180, 80}}};
    // Five 120-wide badges plus the 180-wide one, with gaps: 12 + 5 × 132 + 180 + 12 = 864 wide.
    QWidget* host = Gallery::Shooter::page(kGap + 5 * (120 + kGap) + 180 + kGap, 120 + 2 * kGap);
    int x = kGap;
    for (const auto& c : cases) {
        auto* badge = new CircleS1M1(host);
        badge->setFont(GlobalFont::font());
        badge->setState(c.state).setRemainingSeconds(c.remaining);
        // Centred in a 120-high row: the 80-high badge sits at y = 12 + 20 = 32.
        badge->setGeometry(x, kGap + (120 - c.size.height()) / 2, c.size.width(), c.size.height());
        x += c.size.width() + kGap;
    }
    shooter.shoot("CircleS1M1-" + language, host);
    delete host;
}

void frames(Gallery::Shooter& shooter, const QString& language)
{
    // Only exactly "Chinese" switches the captions; "IN1" stays the same in both languages.
    const bool chinese = language == QStringLiteral("Chinese");
    // The caption's share of the frame's height is part / whole: 17/192 for the tall frame and
    // 17/154 for the two 240-high ones.
    const struct
    {
        QString caption;
        QString icon;
        int part;
        int whole;
        QSize size;
    } cases[] = {
        {QStringLiteral("IN1"), QString(), 17, 192, {180, 300}},
        {chinese ? QStringLiteral("耳机") : QStringLiteral("HEADPHONE"), QString(), 17, 154, {180, 240}},
        {chinese ? QStringLiteral("录音") : QStringLiteral("RECORDING"),
         QStringLiteral(":/Icon/importFile.svg"),
         17,
         154,
         {180, 240}},
    };
    // Three 180-wide frames with gaps, 588 wide. The height fits the tallest frame, 300, plus two
    // gaps.
    QWidget* host = Gallery::Shooter::page(kGap + 3 * (180 + kGap), 300 + 2 * kGap);
    int x = kGap;
    for (const auto& c : cases) {
        auto* frame = new FrameViewS1M1(host);
        frame->setGeometry(x, kGap, c.size.width(), c.size.height());
        frame->setFont(GlobalFont::font()).setCaption(c.caption, c.icon).setCaptionHeightRatio(c.part, c.whole);
        x += c.size.width() + kGap;
    }
    shooter.shoot("FrameViewS1M1-" + language, host);
    delete host;
}

void spinners(Gallery::Shooter& shooter, const QString& language)
{
    // Counts of extra ticks. The loop below runs count + 1 timeouts, so 0 shows the first picture
    // unturned and 27 runs 28.
    const int ticks[] = {0, 1, 9, 18, 27};
    constexpr int kSide = 96;
    // Five 96 px squares with gaps: 12 + 5 × 108 = 552 wide.
    QWidget* host = Gallery::Shooter::page(kGap + int(std::size(ticks)) * (kSide + kGap), kSide + 2 * kGap);
    int x = kGap;
    host->show();
    for (int count : ticks) {
        // Each spinner is shown before its timeouts are run, as the host is.
        auto* spinner = new GIFViewer(host, 0, {QStringLiteral(":/Icon/Loading.png")});
        spinner->setGeometry(x, kGap, kSide, kSide);
        spinner->show();
        x += kSide + kGap;
        // One tick draws the first picture; the rest turn it.
        for (int tick = 0; tick <= count; ++tick) {
            spinner->in_mTimer_timeout();
        }
    }
    shooter.shoot("GIFViewer-" + language, host);
    delete host;
}

void render(Gallery::Shooter& shooter)
{
    // Four shots for each language, each with the language's suffix.
    for (const QString& language : Gallery::languages()) {
        shooter.setLanguage(language);
        batteries(shooter, language);
        badges(shooter, language);
        frames(shooter, language);
        spinners(shooter, language);
    }
}

// Each base name becomes one shot per language, matching the suffixes used in render.
const bool kRegistered =
    Gallery::addPage({QStringLiteral("Indicators"),
                      Gallery::shotNames({"BatteryS1M1", "CircleS1M1", "FrameViewS1M1", "GIFViewer"}),
                      &render,
                      {1, 2}});

} // namespace
