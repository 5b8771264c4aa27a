#pragma once

// Counts the paint events a widget receives, so tests can tell whether a
// setter asked for a repaint: flush() delivers what is pending, then the
// count starts again from zero.

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTest>
#include <QWidget>

class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget* widget) : mWidget(widget)
    {
        widget->installEventFilter(this);
        flush();
    }

    // Delivers pending repaints and forgets them.
    void flush()
    {
        QApplication::processEvents();
        mCount = 0;
    }

    // Delivers pending repaints and says how many there were since the last call.
    int paints()
    {
        QApplication::processEvents();
        const int count = mCount;
        mCount = 0;
        return count;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == mWidget && event->type() == QEvent::Paint) {
            ++mCount;
        }
        return false;
    }

private:
    QWidget* mWidget;
    int mCount = 0;
};

// Asks the widget for a repaint and runs the event loop until it has
// painted, by when the layouts and repaints posted before have run (a
// repaint waits behind them); false when no paint came in time.
inline bool repainted(QWidget& widget, int timeoutMs = 5000)
{
    PaintCounter counter(&widget);
    widget.update();
    return QTest::qWaitFor([&counter] { return counter.paints() > 0; }, timeoutMs);
}
