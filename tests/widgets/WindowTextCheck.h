#pragma once

#include "support/ClippedTexts.h"

#include <QtTest>

// Shows a window, checks that no label or button cuts its text (too wide or
// too tall for the widget) and, when ZQ_SHOTS_DIR is set, saves its picture
// there as <shot>.png for a person to look at.
inline void showAndCheckTexts(QWidget& window, const QString& shot)
{
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(150); // a running animation shows its next, rescaled frame
    const QStringList clipped = clippedTexts(window);
    const QString dir = qEnvironmentVariable("ZQ_SHOTS_DIR");
    if (!dir.isEmpty())
        QVERIFY(window.grab().save(dir + "/" + shot + ".png"));
    QVERIFY2(clipped.isEmpty(), qPrintable(shot + ": " + clipped.join(" | ")));
}
