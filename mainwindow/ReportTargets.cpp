/*
 * Turns device codes into the names the console shows and finds the strips of the window that a
 * report reaches. The name strings are built once at namespace scope, so the references handed
 * back stay valid for the whole run.
 */
#include "mainwindow/ReportTargets.h"

#include "mainwindow/MainWindow_ZQ40.h"
#include "strips/input/InputS1M7.h"
#include "strips/input/InputS1M8.h"
#include "strips/origin/OriginS2M1.h"
#include "strips/routing/LoopbackS1M3.h"

namespace {

// Entry 0 is the empty text that every unknown code falls back to; entries 1 to 12 follow the
// device's source codes.
const QString kSources[] = {QString(),
                            QStringLiteral("Mix A"),
                            QStringLiteral("Mix B"),
                            QStringLiteral("Mix C"),
                            QStringLiteral("IN 1"),
                            QStringLiteral("IN 2"),
                            QStringLiteral("IN 1+2"),
                            QStringLiteral("OTG IN"),
                            QStringLiteral("FX"),
                            QStringLiteral("Playback 1/2"),
                            QStringLiteral("Playback 3/4"),
                            QStringLiteral("Playback 5/6"),
                            QStringLiteral("Playback 7/8")};
const QString kMixD = QStringLiteral("Mix D");

} // namespace

const QString& ReportTargets::sourceName(qint32 code)
{
    return code >= 1 && code <= 12 ? kSources[code] : kSources[0];
}

const QString& ReportTargets::mixName(int mix)
{
    // Mixes 0 to 2 reuse source entries 1 to 3, e.g. mix 1 gives kSources[2], "Mix B"; only Mix D
    // has its own string, and mix must be 0 to 3.
    return mix == 3 ? kMixD : kSources[mix + 1];
}

void ReportTargets::feedLoopbacks(MainWindow_ZQ40& window, const QString& source, int bars, int level)
{
    for (LoopbackS1M3* strip : {window.mLoopbackLB12.get(), window.mLoopbackLB34.get(), window.mLoopbackLB56.get()}) {
        // Strips match by exact source text, so several strips, or none, may be fed.
        if (strip->audioSource() != source) {
            continue;
        }
        // Bars is a bit mask: BothBars, 3, sets both sides.
        if (bars & LeftBar) {
            strip->setMeterLevelLeft(level);
        }
        if (bars & RightBar) {
            strip->setMeterLevelRight(level);
        }
    }
}

OriginS2M1& ReportTargets::gameInput(MainWindow_ZQ40& window, int channel)
{
    // Any channel other than 1 or 2 gives OTG IN.
    return channel == 1 ? *window.mGameInputIN1 : channel == 2 ? *window.mGameInputIN2 : *window.mGameInputOTGIN;
}

InputMicStrip& ReportTargets::profMic(MainWindow_ZQ40& window, int channel)
{
    // The cast gives both arms of the conditional one type, InputMicStrip&; any channel other than
    // 1 gives IN 2.
    return channel == 1 ? static_cast<InputMicStrip&>(*window.mInputIN1) : *window.mInputIN2;
}

QString ReportTargets::outputConfigText(const MainWindow_ZQ40& window)
{
    return QString::number(window.mOutputConfig);
}
