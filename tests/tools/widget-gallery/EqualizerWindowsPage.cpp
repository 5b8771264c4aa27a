// Gallery page of the list-equalizer windows: the main-output window and its
// S1M4 variant with ten bands, the input window and the panel-only window
// with four, at scale 1 and 1.5 with levels on the meters, in both languages.

#include "Gallery.h"

#include "app/GlobalFont.h"
#include "effects/equalizer/EqualizerPanelS1M1.h"
#include "effects/equalizer/windows/EqualizerS1M1.h"
#include "effects/equalizer/windows/EqualizerS1M2.h"
#include "effects/equalizer/windows/EqualizerS1M3.h"
#include "effects/equalizer/windows/EqualizerS1M4.h"

namespace {

// Each window is shot at both scales; a scale of 1.0 appears as "1" in names.
const double kScales[] = {1.0, 1.5};
// The order of this list is the order of bases(), which is also the order in which render shoots
// the windows.
const char* const kWindows[] = {"EqualizerS1M1", "EqualizerS1M4", "EqualizerS1M2", "EqualizerS1M3"};

// arg(double) writes 1.0 as "1" and 1.5 as "1.5", giving "EqualizerS1M1-1". This matches the name
// that shoot builds with the same arg call.
QStringList bases()
{
    QStringList names;
    for (const char* window : kWindows) {
        for (double scale : kScales)
            names << QStringLiteral("%1-%2").arg(QLatin1String(window)).arg(scale);
    }
    return names;
}

// Bands a listener might dial in: a low cut, shelves and peaks.
QList<EqWidgetItemData> bands(int count)
{
    const QList<EqWidgetItemData> ten{{1, "2", 0, 30, 0.707f, true},       {2, "3", 4, 80, 0.707f, true},
                                      {3, "0", -3.5f, 240, 1.4552f, true}, {4, "0", 2, 632, 0.903f, true},
                                      {5, "0", -6, 1552, 2.412f, true},    {6, "0", 3, 3098, 1.1642f, false},
                                      {7, "0", 5, 5024, 3.1452f, true},    {8, "4", -4, 8148, 0.707f, true},
                                      {9, "0", 0, 12332, 0.707f, true},    {10, "1", 0, 18665, 0.707f, true}};
    // Any count other than 4 gets all ten bands.
    return count == 4 ? QList<EqWidgetItemData>{{1, "3", 3, 120, 0.707f, true},
                                                {2, "0", -4, 400, 1.4552f, true},
                                                {3, "0", 2.5f, 3098, 2.0213f, true},
                                                {4, "4", -2, 10024, 0.707f, false}}
                      : ten;
}

void shoot(Gallery::Shooter& shooter, const char* className, EqualizerWindow& window, const QString& language,
           double scale)
{
    // The input windows have four bands, the output windows ten.
    const int count = window.panel()->curveButtonRow()->isHidden() ? 4 : 10;
    // The name, band count and data all follow the count derived from the curve button row.
    window.setName(count == 4 ? "EQ_IN1" : "EQ_HP");
    window.setFont(GlobalFont::font());
    window.setBandCount(count);
    // The band count and scale are set before the band data and levels are given.
    window.setScaleFactor(scale);
    window.move(40, 40);
    shooter.setLanguage(language);
    window.panel()->setItemDatas(bands(count));
    window.setStateEachFilter(true);
    window.setSwitch(true, false);
    window.setInputLevelLeft(-124);
    window.setInputLevelRight(-181);
    window.setOutputLevelLeft(-96);
    window.setOutputLevelRight(-150);
    // The name is class, scale and language, e.g. "EqualizerS1M4-1.5-Chinese"; it matches bases()
    // followed by shotNames.
    shooter.shoot(QStringLiteral("%1-%2-%3").arg(QLatin1String(className)).arg(scale).arg(language), &window);
}

void render(Gallery::Shooter& shooter)
{
    for (const QString& language : Gallery::languages()) {
        for (double scale : kScales) {
            {
                // Each window lives in its own block, so it is destroyed after its shot. Gains
                // that only this window has are set before the common settings in shoot.
                EqualizerS1M1 window;
                window.setGainOutputRange(0, -10, -99, -99);
                window.setGainInputLeft(-3);
                window.setGainOutputLeft(-12.5f);
                shoot(shooter, "EqualizerS1M1", window, language, scale);
            }
            {
                EqualizerS1M4 window;
                window.setGainInputLeft(4);
                window.setGainOutputLeft(-80);
                shoot(shooter, "EqualizerS1M4", window, language, scale);
            }
            {
                EqualizerS1M2 window;
                window.setGainOutputLeft(6);
                shoot(shooter, "EqualizerS1M2", window, language, scale);
            }
            {
                EqualizerS1M3 window;
                shoot(shooter, "EqualizerS1M3", window, language, scale);
            }
        }
    }
}

const bool kRegistered =
    Gallery::addPage({QStringLiteral("EqualizerWindows"), Gallery::shotNames(bases()), &render, {1}});

} // namespace
