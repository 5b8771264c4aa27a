#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QtTest>

// Shows a window, checks that no label or button cuts its text (too wide or
// too tall for the widget) and, when ZQ_SHOTS_DIR is set, saves its picture
// there as <shot>.png for a person to look at.
inline void showAndCheckTexts(QWidget& window, const QString& shot)
{
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(150); // a running animation shows its next, rescaled frame
    QStringList clipped;
    for (QLabel* label : window.findChildren<QLabel*>()) {
        const QFontMetrics metrics = label->fontMetrics();
        if (label->isVisible() && !label->text().isEmpty() &&
            (metrics.horizontalAdvance(label->text()) > label->contentsRect().width() ||
             metrics.height() > label->contentsRect().height()))
            clipped << label->objectName() + ": " + label->text();
    }
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (button->isVisible() && !button->text().isEmpty() &&
            (button->sizeHint().width() > button->width() + 8 || button->fontMetrics().height() > button->height()))
            clipped << button->objectName() + ": " + button->text();
    const QString dir = qEnvironmentVariable("ZQ_SHOTS_DIR");
    if (!dir.isEmpty())
        QVERIFY(window.grab().save(dir + "/" + shot + ".png"));
    QVERIFY2(clipped.isEmpty(), qPrintable(shot + ": " + clipped.join(" | ")));
}
