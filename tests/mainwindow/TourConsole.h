#pragma once

#include "app/AppSettingsSubject.h"
#include "mainwindow/LinkedConsole.h"
#include "mainwindow/MainWindow_ZQ40.h"
#include "mainwindow/guide/GuideStepBaseWidget.h"
#include "mainwindow/guide/GuideTour.h"
#include "mainwindow/guide/ZQ40_PrivateWidget9.h"

#include <QSettings>
#include <QTest>

// A console shown on one page at 1200 pixels wide (the page's own height),
// with every tour's key absent, for the tours' tests.
class TourConsole
{
public:
    explicit TourConsole(int page) : window(*linked.window)
    {
        QSettings settings;
        for (const char* key : {"ZQ40/ProfTeachingTips", "ZQ40/GameTeachingTips", "ZQ40/HiFiTeachingTips"}) {
            settings.remove(QLatin1String(key));
        }
        window.switchMode(page);
        window.resize(1200, window.height());
        window.show();
        exposed = QTest::qWaitForWindowExposed(&window);
    }

    ZQ40_PrivateWidget9* guide() const { return window.mGuide.get(); }
    const GuideStepInfo& step(int index) const { return window.mGuide->mSteps.at(index); }
    // A global rectangle in the tour host.
    QRect map(const QRect& global) const { return GuideTour::map(*window.mGuide, global); }
    int bubbleWidth() const { return window.mGuide->mGuideStepWidget->width(); }
    // The picture files of the current tour, from its steps (not the pictures it draws).
    QStringList pictures() const
    {
        QStringList paths;
        for (const GuideStepInfo& step : window.mGuide->mSteps) {
            for (const GuideHighlight& highlight : step.highlights) {
                if (!highlight.imagePath.isEmpty() && !highlight.drawPicture) {
                    paths << highlight.imagePath;
                }
            }
        }
        return paths;
    }

    LinkedConsole linked;
    MainWindow_ZQ40& window;
    bool exposed = false;
};
