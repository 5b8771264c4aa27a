#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QPainterPath>
#include <QPushButton>

#include <functional>

class QPropertyAnimation;

// The tap-tempo button: after each press its rounded border is drawn anew,
// sweeping once around the button in 1.5 s, and a press that comes while the
// sweep of the previous press still runs reports the time between the two
// presses. The time is taken from a monotonic clock, so a change of the
// time of day between two taps never gives a negative or huge interval.
// A disabled button draws its border and caption in a grey of the border's
// brightness, so it reads as unavailable.
class FlowBorderButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(double progress READ progress WRITE setProgress)

public:
    static constexpr int kSweepMs = 1500;
    static constexpr int kSamples = 400;

    explicit FlowBorderButton(QWidget* parent = nullptr);

    double progress() const { return mProgress; }
    // Clamped to 0..1; 0 draws no border, 1 the whole border.
    void setProgress(double progress);

    // The look; the owner calls applyStyle() after changing the background or radius.
    void setCornerRadius(double radius);
    void setBorderWidth(double width);
    void setBorderColor(const QColor& color);
    void setBackgroundColor(const QColor& color);
    double cornerRadius() const { return mRadius; }
    double borderWidth() const { return mBorderWidth; }
    // The grey of the border and caption while the button is disabled.
    QColor disabledBorderColor() const;
    // The button's face: the background colour, no frame, the corner radius.
    void applyStyle();

    // The sweep, for owners and tests that drive it.
    QPropertyAnimation* animation() const { return mAnimation; }
    // Milliseconds of a monotonic clock; tests give their own.
    void setClock(std::function<qint64()> clock);

    // The share of the rounded border of a button of the given size that the
    // progress draws, from its start point along its outline.
    static QPainterPath border(const QSizeF& size, double borderWidth, double radius, double progress);

signals:
    void sigTimeChanged(int time);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    double mBorderWidth = 3.0;
    double mRadius = 12.0;
    QColor mBorderColor = QColor(0x45, 0xf0, 0x8f);
    QColor mBackgroundColor = QColor(0x2d, 0x2d, 0x2d);
    double mProgress = 0.0;
    QPropertyAnimation* mAnimation = nullptr;
    qint64 mLastPressTime = 0;
    QElapsedTimer mElapsed;
    std::function<qint64()> mClock;
};
