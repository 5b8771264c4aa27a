#pragma once

#include <QSlider>

// The PRE (preamp) fader of the HiFi top bar: a thin track filled from its
// left end and a small grey cap. A press puts the value under the pointer at
// once (no page steps) and a drag follows it; the usable track runs from
// x 5 to x width - 5. The wheel and the keyboard work as on any slider.
class PreFaderSlider : public QSlider
{
public:
    explicit PreFaderSlider(QWidget* parent = nullptr);

    // The value at x of the track, rounding halves away from zero.
    int valueAt(double x) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void sliderChange(SliderChange change) override;

private:
    bool mDragging = false;
};
