// Gallery page of the faders and sliders: the whole-dB faders at the strips'
// section percentages, the zoned faders with the zones of their owners, the
// percentage fader and the pan slider, at a few values each.

#include "Gallery.h"

#include "widgets/sliders/HSliderS1M1.h"
#include "widgets/sliders/HSliderS2M1.h"
#include "widgets/sliders/VSliderS1M1.h"
#include "widgets/sliders/VSliderS1M2.h"
#include "widgets/sliders/VSliderS1M3.h"

#include <QLineEdit>

namespace {

// Every vertical fader column shares this size and gap.
constexpr int kFaderWidth = 44;
constexpr int kFaderHeight = 280;
constexpr int kGap = 16;

// A page that keeps the keyboard focus itself, so no entry shows a cursor.
QWidget* page(int width, int height)
{
    // The host takes focus itself, so no fader's entry shows a blinking cursor in the shot.
    QWidget* host = Gallery::Shooter::page(width, height);
    host->setFocusPolicy(Qt::StrongFocus);
    host->setFocus();
    return host;
}

// Returns the rectangle of the fader in column `index`, with x = 16 + index × 60. For example,
// index 2 gives 136, 10, 44, 280.
QRect column(int index)
{
    return QRect(kGap + index * (kFaderWidth + kGap), 10, kFaderWidth, kFaderHeight);
}

// Makes a page wide enough for `columns` faders plus a trailing gap. Five columns give 16 + 5 × 60
// = 316 px, and the height of 300 leaves 10 px above and below.
QWidget* faderPage(int columns)
{
    return page(kGap + columns * (kFaderWidth + kGap), kFaderHeight + 20);
}

void wholeDbFaders(Gallery::Shooter& shooter, const QString& language)
{
    // The mixer and loopback strips: -90..12 with "-∞", 8 / 4 / 88 and 6 / 4 / 90.
    const struct
    {
        // `edit`, `spacing` and `slider` are the section percentages and sum to 100 in every
        // entry. `value` is the position shown.
        int edit, spacing, slider, value;
    } faders[] = {{8, 4, 88, 0}, {8, 4, 88, -90}, {8, 4, 88, 12}, {6, 4, 90, -24}, {6, 4, 90, 6}};
    QWidget* host = faderPage(std::size(faders));
    int index = 0;
    for (const auto& f : faders) {
        auto* fader = new VSliderS1M1(host);
        // Each fader uses the same −90 to 12 range with default 0 and the infinity mark at the
        // minimum. So the −90 entry shows the bottom of the range, and the 12 entry shows the top.
        fader->setRange(-90, 12).setDefaultValue(0).setInfinityAtMin(true).setSectionPercents(f.edit, f.spacing,
                                                                                              f.slider);
        fader->setValue(f.value);
        fader->setGeometry(column(index++));
    }
    shooter.shoot("VSliderS1M1-" + language, host);
    delete host;

    // The same variable is reused for a second page of three horizontal faders, placed 32 px apart
    // at y = 10, 42 and 74 inside a 110 px page.
    host = page(420, 110);
    const int values[] = {18, 0, -50};
    index = 0;
    for (int value : values) {
        auto* fader = new HSliderS2M1(host);
        fader->setGeometry(10, 10 + index++ * 32, 400, 26);
        fader->setValue(value);
    }
    shooter.shoot("HSliderS2M1-" + language, host);
    delete host;
}

void zonedFaders(Gallery::Shooter& shooter, const QString& language)
{
    const struct
    {
        int maximum, threshold1, threshold2, minimum;
        // A float value allows half-step positions such as −9.5 and 4.5.
        float value;
        bool infinity;
    } faders[] = {
        {0, -10, -20, -30, -9.5f, false}, // a new fader's zones
        {0, 0, -99, -99, -99, true},      // the OTG output
        {0, 0, -60, -60, -12, false},     // the main output panel and equalizer
        {9, -10, -52, -90, -30, false},   // the equalizer's gain
        {9, -10, -52, -90, 4.5f, false},
    };
    QWidget* host = faderPage(std::size(faders));
    int index = 0;
    for (const auto& f : faders) {
        auto* fader = new VSliderS1M2(host);
        // The zones run from `maximum` down through two thresholds to `minimum`. In the OTG entry,
        // threshold1 equals the maximum and threshold2 equals the minimum, and infinity is marked
        // at the bottom.
        fader->setZonedRange(f.maximum, f.threshold1, f.threshold2, f.minimum).setInfinityAtMin(f.infinity);
        // All zoned faders share the 8 / 4 / 88 section split, so only their zones and values
        // differ.
        fader->setSectionPercents(8, 4, 88).setValue(f.value);
        fader->setGeometry(column(index++));
    }
    shooter.shoot("VSliderS1M2-" + language, host);
    delete host;
}

void percentageFaders(Gallery::Shooter& shooter, const QString& language)
{
    const int values[] = {45, 0, 100, 73};
    QWidget* host = faderPage(std::size(values));
    int index = 0;
    for (int value : values) {
        auto* fader = new VSliderS1M3(host);
        // The percentage fader uses a 14 / 6 / 80 split, and its values include both ends, 0 and
        // 100.
        fader->setSectionPercents(14, 6, 80).setValue(value);
        fader->setGeometry(column(index++));
    }
    shooter.shoot("VSliderS1M3-" + language, host);
    delete host;
}

void panSliders(Gallery::Shooter& shooter, const QString& language)
{
    const float values[] = {100, 50, 0, 200, 137};
    // The strips' size and a larger one.
    const QSize sizes[] = {{76, 38}, {120, 60}};
    // The page is 10 + 5 × 130 = 660 px wide. The two rows start at y = 10 and y = 60, and the
    // taller 60 px row ends at 120, inside the 130 px page.
    QWidget* host = page(10 + std::size(values) * 130, 130);
    for (int row = 0; row < 2; ++row) {
        int index = 0;
        for (float value : values) {
            auto* pan = new HSliderS1M1(host);
            pan->setValue(value, false);
            pan->setGeometry(QRect(QPoint(10 + index++ * 130, 10 + row * 50), sizes[row]));
        }
    }
    shooter.shoot("HSliderS1M1-" + language, host);
    delete host;
}

void render(Gallery::Shooter& shooter)
{
    for (const QString& language : Gallery::languages()) {
        // The language is set once before all four shot functions of that language.
        shooter.setLanguage(language);
        wholeDbFaders(shooter, language);
        zonedFaders(shooter, language);
        percentageFaders(shooter, language);
        panSliders(shooter, language);
    }
}

const bool kRegistered =
    Gallery::addPage({QStringLiteral("Sliders"),
                      Gallery::shotNames({"VSliderS1M1", "HSliderS2M1", "VSliderS1M2", "VSliderS1M3", "HSliderS1M1"}),
                      &render,
                      {1, 2}});

} // namespace
