#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QWidget>

#include <optional>

// The round badge of a timed task: idle (0) and running (1) show the
// remaining seconds, running with a progress arc around the edge; done (2)
// shows a tick and error (3) the word "Error". It owns no timer: its owner
// sets the state and the seconds. Setters return the badge so they chain.
class CircleS1M1 : public QWidget
{
    Q_OBJECT

public:
    enum State
    {
        Idle = 0,
        Running = 1,
        Done = 2,
        Failed = 3
    };

    explicit CircleS1M1(QWidget* parent = nullptr);

    // Repaints on a change only. A state outside 0..3 draws nothing.
    CircleS1M1& setState(int state);
    // Repaints on a change only (a NaN always counts as a change).
    CircleS1M1& setRemainingSeconds(float seconds);
    // Used from the next repaint that something else causes.
    CircleS1M1& setFont(const QFont& font);

    int state() const { return mState; }
    float remainingSeconds() const { return mRemainingSeconds; }

    // The badge in a widget of the given size: a circle as large as the
    // shorter side, centred, with the inner disc 0.9 of it and the arc's pen
    // a twentieth of the disc wide; text sizes follow the height.
    struct Geometry
    {
        QRectF outer;
        QRectF inner;
        QRectF arc;
        double penWidth = 0;
        double unit = 0;
    };
    static Geometry geometryOf(const QSize& size);

    // The progress arc's span in sixteenths of a degree (negative is
    // clockwise from 12 o'clock): none for a value that is not finite.
    static std::optional<int> arcSpan(float remaining, float total);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int mState = Idle;
    QColor mRingColors[3] = {QColor(0x2a, 0x2a, 0x2a), QColor(0x43, 0xcf, 0x7c), QColor(0xff, 0x57, 0x33)};
    QColor mInnerColors[4] = {QColor(0x1f, 0x1f, 0x1f), QColor(0x1f, 0x1f, 0x1f), QColor(0x24, 0x36, 0x2b),
                              QColor(0x3c, 0x26, 0x22)};
    QColor mTextColor = QColor(0xff, 0xff, 0xff);
    float mRemainingSeconds = 0;
    float mTotalSeconds = 15;
    QFont mFont;
};
