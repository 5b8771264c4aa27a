#pragma once

#include "support/ClippedTexts.h"

#include <QLabel>
#include <QMovie>
#include <QtTest>

// Whether each running animation of the window's labels shows a frame at
// the size it is scaled to (the frame on show may precede the scaling).
inline bool animationsShowScaledFrames(const QWidget& window)
{
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        QMovie* movie = label->movie();
        if (movie && movie->state() == QMovie::Running && movie->scaledSize().isValid() &&
            movie->currentPixmap().size() != movie->scaledSize()) {
            return false;
        }
    }
    return true;
}

// Shows a window, checks that no label or button cuts its text (too wide or
// too tall for the widget) and, when ZQ_SHOTS_DIR is set, saves its picture
// there as <shot>.png for a person to look at.
inline void showAndCheckTexts(QWidget& window, const QString& shot)
{
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY2(animationsShowScaledFrames(window), qPrintable(shot + ": an animation shows no scaled frame"));
    const QStringList clipped = clippedTexts(window);
    const QString dir = qEnvironmentVariable("ZQ_SHOTS_DIR");
    if (!dir.isEmpty())
        QVERIFY(window.grab().save(dir + "/" + shot + ".png"));
    QVERIFY2(clipped.isEmpty(), qPrintable(shot + ": " + clipped.join(" | ")));
}
