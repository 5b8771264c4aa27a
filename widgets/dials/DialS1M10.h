#pragma once

#include "widgets/LayeredPaintCache.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRect>
#include <QWidget>

#include <array>

// The 300-degree mix knob: a float value that can also show a band of values
// (several channels edited together): then the arc runs from the low to the
// high value and the text reads "Mix", until the first user change collapses
// the band to one value. Two on/off states given by the owner choose the
// colour of arc, pointer and text. The knob paints from two cached layers (the
// track and knob body, and the moving parts over them); setter bursts repaint
// once through the cache's 5 ms timer, value changes repaint at once.
class DialS1M10 : public QWidget
{
    Q_OBJECT

public:
    explicit DialS1M10(QWidget* parent = nullptr);

    // Each is clamped into the range; low == high == value shows one value.
    DialS1M10& setMixedValues(float low, float high, float value);
    DialS1M10& setSwitchStates(bool a, bool b);
    DialS1M10& setStateColors(const QColor& bothOff, const QColor& oneOn, const QColor& bothOn);
    DialS1M10& setKnobBorderColor(const QColor& color);
    DialS1M10& setKnobColor(const QColor& color);
    // Ignored when minimum > maximum.
    DialS1M10& setRange(float minimum, float maximum);
    DialS1M10& setDefaultValue(float value);
    DialS1M10& setSteps(float drag, float wheel, float key);
    DialS1M10& setPixelsPerStep(int pixels);
    DialS1M10& setDecimals(int decimals);
    DialS1M10& setIntegerSteps(bool on);
    DialS1M10& setDragEnabled(bool on);
    DialS1M10& setMargins(int left, int right, int top, int bottom);
    DialS1M10& setTextVisible(bool on);
    DialS1M10& setInfinityAtMax(bool on);
    DialS1M10& setInfinityAtMin(bool on);
    DialS1M10& setFont(const QFont& font);

    // What the knob shows: the value, and the band around it (low == high: none).
    float value() const { return mValue; }
    float mixLow() const { return mMixLow; }
    float mixHigh() const { return mMixHigh; }
    float defaultValue() const { return mDefaultValue; }
    float minimum() const { return mMinimum; }
    float maximum() const { return mMaximum; }
    bool switchA() const { return mSwitchA; }
    bool switchB() const { return mSwitchB; }

    // What the moving layer draws now.
    QString text() const;
    QColor stateColor() const;
    double angle() const { return mAngle; }
    // The value arc's start and span, in degrees of the painter's convention.
    QPair<double, double> arc() const;
    QRect knobRect() const { return mKnobRect; }
    const LayeredPaintCache& cache() const { return mCache; }

signals:
    void valueChanged(float value);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    double angleOf(float value) const;
    void updateAngle();
    void repaintNow();
    void deferRepaint();
    float rounded(float value) const;
    float stepResult(float raw, float step) const;
    void take(float value);
    void drawStatic(QPainter& painter) const;
    void drawMoving(QPainter& painter) const;
    void fitTextFont();

    LayeredPaintCache mCache;
    int mMarginLeft = 0;
    int mMarginTop = 0;
    int mMarginRight = 0;
    int mMarginBottom = 0;
    QRect mKnobRect;
    double mTrackInset = 0;
    double mRingWidth = 0;
    double mKnobDiameter = 0;
    double mPointerInset = 0;
    double mPointerLength = 0;
    double mPointerWidth = 0;
    double mTextHeight = 0;
    double mAngle = 0;
    bool mSwitchA = true;
    bool mSwitchB = true;
    bool mDragEnabled = true;
    bool mPressed = false;
    float mPressValue = 0;
    QPointF mPressPos;
    bool mTextVisible = true;
    bool mInfinityAtMax = false;
    bool mInfinityAtMin = false;
    bool mIntegerSteps = false;
    float mMixLow = 0;
    float mMixHigh = 0;
    float mValue = 0;
    float mDefaultValue = 0;
    float mMinimum = 0;
    float mMaximum = 100;
    float mDragStep = 1;
    float mWheelStep = 1;
    float mKeyStep = 1;
    int mPixelsPerStep = 5;
    int mDecimals = 2;
    QFont mFont;
    // mFont at the pixel size that fits the text height, refitted when the
    // size or the font changes.
    QFont mTextFont;
    std::array<QColor, 3> mStateColors{QColor("#545754"), QColor("#619875"), QColor("#43cf7c")};
    QColor mKnobBorderColor{"#353535"};
    QColor mKnobColor{"#2d2d2d"};
};
