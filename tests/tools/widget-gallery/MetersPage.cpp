// Gallery page of the level meters: every meter at its worked size under a
// caption naming the strip or panel that uses it, first with mid levels, held
// peak readouts and lit clip lamps, then reset to the floor.

#include "Gallery.h"

#include "app/GlobalFont.h"
#include "widgets/meters/VolumeMeterS1M1.h"
#include "widgets/meters/VolumeMeterS1M10.h"
#include "widgets/meters/VolumeMeterS1M11.h"
#include "widgets/meters/VolumeMeterS1M2.h"
#include "widgets/meters/VolumeMeterS1M3.h"
#include "widgets/meters/VolumeMeterS1M4.h"
#include "widgets/meters/VolumeMeterS1M5.h"
#include "widgets/meters/VolumeMeterS1M6.h"
#include "widgets/meters/VolumeMeterS1M7.h"
#include "widgets/meters/VolumeMeterS1M8.h"
#include "widgets/meters/VolumeMeterS1M9.h"
#include "widgets/meters/VolumeMeterS2M1.h"
#include "widgets/meters/VolumeMeterS2M2.h"

#include <QLabel>

#include <functional>

namespace {

// The host height is built from these: 2 * 34 + 250 + 50 + 3 * 14 = 410. That fits one row of
// meters up to 250 high, then the 50-high wide meter, with a gap above, between and below.
constexpr int kCaptionHeight = 34;
constexpr int kGap = 14;

// One meter kind on the page: name and english or chinese are the two caption lines, size is the
// meter's own size, and make builds it on the host.
struct Entry
{
    const char* name;
    QString english;
    QString chinese;
    // A width above 200 starts a new row. Only the 300-wide S2M1 does so.
    QSize size;
    std::function<QWidget*(QWidget*)> make;
    // Mid levels, a held readout and a lit lamp.
    std::function<void(QWidget*)> feed;
    // Back to the floor.
    std::function<void(QWidget*)> reset;
};

// Runs the release timer's ticks by hand, so the picture does not depend on
// how long the gallery took.
void ticks(QWidget* meter, int count)
{
    // The cast requires every meter passed here to derive from VolumeMeter.
    for (int i = 0; i < count; ++i) {
        static_cast<VolumeMeter*>(meter)->in_mTimerMeter_timeout();
    }
}

// Returns a factory that builds a Meter on the given host and gives it the global font.
template <typename Meter> std::function<QWidget*(QWidget*)> make()
{
    return [](QWidget* host) {
        auto* meter = new Meter(host);
        meter->setFont(GlobalFont::font());
        return meter;
    };
}

// Wraps a typed body so it can be stored as a QWidget* callback. The widget must really be a
// Meter, which holds because each entry pairs make and with for the same type.
template <typename Meter> std::function<void(QWidget*)> with(std::function<void(Meter&)> body)
{
    return [body](QWidget* meter) { body(*static_cast<Meter*>(meter)); };
}

const QList<Entry>& entries()
{
    // The list is built once, on the first call. Its order is the order in which meters are laid
    // out, fed and reset.
    static const QList<Entry> list{
        {"S1M1",
         "Input",
         "输入",
         {40, 200},
         make<VolumeMeterS1M1>(),
         with<VolumeMeterS1M1>([](auto& m) {
             // The left channel is set twice, -60 and then -250, so -250 is the current level when
             // the ten hand-run ticks follow.
             m.setLevelLeft(-60);
             m.setLevelRight(-100);
             m.setLevelLeft(-250);
             ticks(&m, 10);
         }),
         with<VolumeMeterS1M1>([](auto& m) { m.reset(); })},
        {"S1M6",
         "Compressor",
         "压缩器",
         {40, 200},
         make<VolumeMeterS1M6>(),
         with<VolumeMeterS1M6>([](auto& m) {
             // Same two-step pattern: the left channel gets 1, then -200, followed by five ticks.
             m.setLevelLeft(1);
             m.setLevelLeft(-200);
             m.setLevelRight(-120);
             ticks(&m, 5);
         }),
         with<VolumeMeterS1M6>([](auto& m) { m.reset(); })},
        {"S1M2",
         "OTG in",
         "OTG 输入",
         {60, 200},
         make<VolumeMeterS1M2>(),
         with<VolumeMeterS1M2>([](auto& m) {
             m.setLevelLeft(-120);
             m.setLevelRight(1);
             m.setLevelRight(-300);
             ticks(&m, 8);
         }),
         with<VolumeMeterS1M2>([](auto& m) {
             m.resetLeft();
             m.resetRight();
         })},
        {"S1M7",
         "Channel",
         "通道",
         {50, 200},
         make<VolumeMeterS1M7>(),
         with<VolumeMeterS1M7>([](auto& m) {
             m.setLevelLeft(-300);
             m.setLevelRight(1);
         }),
         with<VolumeMeterS1M7>([](auto& m) {
             m.resetLeft();
             m.resetRight();
         })},
        {"S1M8",
         "Ducking",
         "闪避",
         {50, 200},
         make<VolumeMeterS1M8>(),
         with<VolumeMeterS1M8>([](auto& m) {
             m.setLevelLeft(-180);
             m.setLevelRight(-420);
         }),
         with<VolumeMeterS1M8>([](auto& m) {
             m.resetLeft();
             m.resetRight();
         })},
        {"S1M3",
         "Loopback",
         "内录",
         {64, 250},
         make<VolumeMeterS1M3>(),
         with<VolumeMeterS1M3>([](auto& m) {
             m.setLevelLeft(-123, 6);
             m.setLevelRight(1, -3);
         }),
         with<VolumeMeterS1M3>([](auto& m) {
             m.resetLeft();
             m.resetRight();
         })},
        {"S1M4",
         "Mix L",
         "混音 左",
         {40, 200},
         make<VolumeMeterS1M4>(),
         with<VolumeMeterS1M4>([](auto& m) { m.setLevel(-5, 2); }),
         with<VolumeMeterS1M4>([](auto& m) { m.reset(); })},
        {"S1M5",
         "Mix R",
         "混音 右",
         {40, 200},
         make<VolumeMeterS1M5>(),
         with<VolumeMeterS1M5>([](auto& m) { m.setLevel(-240, -6); }),
         with<VolumeMeterS1M5>([](auto& m) { m.reset(); })},
        {"S1M11",
         "EQ out",
         "均衡输出",
         {40, 200},
         make<VolumeMeterS1M11>(),
         with<VolumeMeterS1M11>([](auto& m) { m.setLevel(-300, 3); }),
         with<VolumeMeterS1M11>([](auto& m) { m.reset(); })},
        {"S1M10",
         "Output",
         "输出",
         {40, 200},
         make<VolumeMeterS1M10>(),
         with<VolumeMeterS1M10>([](auto& m) {
             m.setLevel(-75, 0);
             m.setLevel(-300, 0);
             ticks(&m, 10);
         }),
         with<VolumeMeterS1M10>([](auto& m) { m.reset(); })},
        {"S1M9",
         "Output",
         "输出",
         {40, 200},
         make<VolumeMeterS1M9>(),
         with<VolumeMeterS1M9>([](auto& m) { m.setLevel(1, -20); }),
         with<VolumeMeterS1M9>([](auto& m) { m.reset(); })},
        {"S2M2",
         "Ducking in",
         "闪避输入",
         {100, 200},
         [](QWidget* host) {
             // This meter is built by hand instead of with make, because it also needs its range
             // set to -600..0.
             auto* meter = new VolumeMeterS2M2(host);
             meter->setFont(GlobalFont::font());
             meter->setRange(-600, 0);
             return meter;
         },
         [](QWidget* meter) { static_cast<VolumeMeterS2M2*>(meter)->setLevelLeft(-150).setLevelRight(-5); },
         [](QWidget* meter) { static_cast<VolumeMeterS2M2*>(meter)->setRange(-600, 0); }},
        {"S2M1",
         "Game input",
         "游戏输入",
         {300, 50},
         make<VolumeMeterS2M1>(),
         with<VolumeMeterS2M1>([](auto& m) { m.setLevel(-300); }),
         with<VolumeMeterS2M1>([](auto& m) { m.reset(); })},
    };
    return list;
}

void render(Gallery::Shooter& shooter)
{
    for (const QString& language : Gallery::languages()) {
        shooter.setLanguage(language);
        // The caption's second line is chosen by comparing the language name with "Chinese".
        const bool chinese = language == QLatin1String("Chinese");
        QWidget* host = Gallery::Shooter::page(990, 2 * kCaptionHeight + 250 + 50 + 3 * kGap);
        QList<QWidget*> meters;
        int x = kGap;
        int y = kGap;
        for (const Entry& entry : entries()) {
            // With caption columns at least 64 wide, the first twelve meters end at x 986 inside
            // the 990-wide page. S2M1 then wraps to x 14, y 14 + 34 + 250 + 14 = 312.
            if (entry.size.width() > 200) {
                x = kGap;
                y += kCaptionHeight + 250 + kGap;
            }
            auto* caption = new QLabel(
                QStringLiteral("%1\n%2").arg(QLatin1String(entry.name), chinese ? entry.chinese : entry.english), host);
            QFont font = GlobalFont::font();
            font.setPixelSize(11);
            caption->setFont(font);
            caption->setStyleSheet(QStringLiteral("color: #a1a1a1;"));
            caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            // The column is at least 64 wide so the two-line caption fits. A 40-wide meter is
            // centred in it with a 12-pixel offset.
            const int width = std::max(entry.size.width(), 64);
            caption->setGeometry(x, y, width, kCaptionHeight);
            QWidget* meter = entry.make(host);
            meter->setGeometry(x + (width - entry.size.width()) / 2, y + kCaptionHeight, entry.size.width(),
                               entry.size.height());
            meters << meter;
            x += width + kGap;
        }
        // The host is shown and settled before any levels are fed, so the feeds run on laid-out,
        // visible meters.
        host->show();
        Gallery::Shooter::settle();
        for (int i = 0; i < meters.size(); ++i) {
            // entries()[i] matches meters[i] because both follow the list order.
            entries()[i].feed(meters[i]);
        }
        shooter.shoot(QStringLiteral("VolumeMeters-levels-") + language, host);
        for (int i = 0; i < meters.size(); ++i) {
            // The same meters are reset and shot again, so the floor shot has exactly the same
            // layout as the levels shot.
            entries()[i].reset(meters[i]);
        }
        shooter.shoot(QStringLiteral("VolumeMeters-floor-") + language, host);
        delete host;
    }
}

const bool kRegistered = Gallery::addPage(
    {QStringLiteral("Meters"), Gallery::shotNames({"VolumeMeters-levels", "VolumeMeters-floor"}), &render, {1, 2}});

} // namespace
