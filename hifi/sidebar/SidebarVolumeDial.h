#pragma once

#include <QList>
#include <QWidget>

#include <functional>

// The round volume dial of the HiFi sidebar: a green value arc over a dark
// face, a short pointer and the value text in the middle. Dragging up (0.32
// per pixel) and right (0.055 per pixel) raises the value, one wheel event is
// one step of the zone the value is heading into, a double click restores the
// default value. User changes snap to their step zone and reach the page
// through the change callback; device values come in quietly.
class SidebarVolumeDial : public QWidget
{
public:
    struct StepZone
    {
        double from;
        double to;
        double step;
    };
    struct TextZone
    {
        double from;
        double to;
        std::function<QString(double)> format;
    };

    explicit SidebarVolumeDial(QWidget* parent = nullptr);

    // A range whose ends are given the wrong way round is turned round; a
    // range of one value draws the arc empty.
    void setRange(double minimum, double maximum);
    void setDefaultValue(double value);
    // The user path: snapping to the step zone, the range, then the callback
    // when the value changed.
    void setValue(double value);
    // The device path: clamped to the range, no snapping, no callback.
    void setValueQuietly(double value);
    // Zones with a non-finite bound, from > to or a step <= 0 are dropped.
    void setStepZones(const QList<StepZone>& zones);
    // Zones with a non-finite bound, from > to or no formatter are dropped.
    void setTextZones(const QList<TextZone>& zones);
    // At the minimum the text reads minus infinity while this is on (the
    // default).
    void setMinusInfinityAtMinimum(bool on);
    void setValueChangedHandler(std::function<void(double)> handler);

    double value() const { return mValue; }
    double minimum() const { return mMinimum; }
    double maximum() const { return mMaximum; }
    double defaultValue() const { return mDefaultValue; }
    QString text() const { return mText; }
    int stepZoneCount() const { return int(mStepZones.size()); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The value clamped into the range, the text and a repaint; false when
    // it did not change.
    bool store(double value);
    void refreshText();
    // The step of the first zone holding the value, or fallback.
    double stepAt(double value, double fallback) const;

    std::function<void(double)> mValueChanged;
    double mMinimum = -80.0;
    double mMaximum = 0.0;
    double mDefaultValue = 0.0;
    double mValue = 0.0;
    double mPressValue = 0.0;
    double mPressX = 0.0;
    double mPressY = 0.0;
    QString mText = QStringLiteral("0dB");
    QList<StepZone> mStepZones;
    QList<TextZone> mTextZones;
    bool mMinusInfinity = true;
    bool mDragging = false;
};
