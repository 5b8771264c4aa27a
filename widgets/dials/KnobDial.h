#pragma once

#include "widgets/dials/KnobModel.h"
#include "widgets/dials/SectorCutter.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRect>
#include <QWidget>

#include <functional>

// The hand-painted rotary knob that the dial family shares: a square knob
// centred in the widget that shows its value as a pointer and a value arc on
// a 270-degree sweep with the value as text in the middle. A vertical drag, the
// wheel, the arrow keys and a double-click (back to the default) change the
// value; every user change is announced with valueChanged, values set by the
// owner are shown silently. The value rules are the model's; the knob adds
// the look (flat: a filled knob with a thick arc; track: a grey track ring
// under a slim arc around an inset knob body; image: the face and ring
// pictures of the image dials) and the text box.
class KnobDial : public QWidget
{
    Q_OBJECT

public:
    enum class Look
    {
        Flat,
        Track,
        Image
    };
    // Where the text goes and how its font is fitted: the middle half of the
    // knob (flat), a wider box for longer names (list knob), a box of 60 %
    // by 30 % of the knob (track) or of 50 % by 30 % (image).
    enum class TextBox
    {
        Half,
        Wide,
        Track,
        Image
    };

    // The value the knob shows now.
    float value() const { return mModel.value(); }
    float defaultValue() const { return mModel.defaultValue(); }
    float minimum() const { return mModel.minimum(); }
    float maximum() const { return mModel.maximum(); }
    // The text the knob draws now (the formatter's result when one is set).
    QString text() const;
    // The pointer's angle from the minimum end, in degrees.
    double angle() const { return mModel.angle(); }
    QRect knobRect() const { return mKnobRect; }
    int penWidth() const { return mPenWidth; }
    // The text's box and font as the next paint draws them.
    QRectF textRect() const;
    QFont textFont();

signals:
    void valueChanged(float value);

protected:
    KnobDial(KnobModel model, Look look, TextBox textBox, QWidget* parent);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    // What the fluent setters of the dials share.
    void repaintIf(bool changed);
    void changeFont(const QFont& font);

    KnobModel mModel;
    bool mDragEnabled = true;
    bool mBipolar = false;
    bool mPointerVisible = true;
    bool mArcVisible = true;
    bool mTextVisible = true;
    std::function<QString(float)> mTextFormatter;
    QColor mBackgroundColor{22, 22, 22};
    QColor mKnobColor{53, 53, 53};
    QColor mKnobBorderColor{46, 46, 46};
    QColor mArcColor{67, 207, 124};
    QColor mPointerColor{67, 207, 124};
    QColor mTextColor{67, 207, 124};

private:
    void userChange(bool changed);
    void paintFlat(QPainter& painter) const;
    void paintTrack(QPainter& painter) const;
    void paintPointer(QPainter& painter, const QRectF& bar, double radius, int penWidth) const;

    Look mLook;
    TextBox mTextBox;
    bool mPressed = false;
    QPointF mPressPos;
    QRect mKnobRect;
    int mPenWidth = 0;
    QFont mFont;
    // The knob size and font the text font was last fitted for.
    QSize mFittedFor;
    bool mFontFitted = false;
    // The image look's ring, cut at the value.
    SectorCutter mRing;
};

// The fluent setters of the knobs. Each dial derives from this (or from one
// of the sets below) with itself as Dial and makes public the setters its
// interface has, so the setters return the dial's own type and chains of them
// stay typed.
template <typename Dial> class KnobSetters : public KnobDial
{
protected:
    using KnobDial::KnobDial;

    Dial& self() { return static_cast<Dial&>(*this); }

    Dial& setFont(const QFont& font)
    {
        changeFont(font);
        return self();
    }
    Dial& setValue(float value)
    {
        repaintIf(mModel.setValue(value));
        return self();
    }
    Dial& setDefaultValue(float value)
    {
        mModel.setDefaultValue(value);
        return self();
    }
    Dial& setRange(float minimum, float maximum)
    {
        repaintIf(mModel.setRange(minimum, maximum));
        return self();
    }
    Dial& setZonedRange(int maximum, int threshold1, int threshold2, int minimum)
    {
        repaintIf(mModel.setZonedRange(maximum, threshold1, threshold2, minimum));
        return self();
    }
    Dial& setStep(float step)
    {
        mModel.setDragStep(step);
        return self();
    }
    Dial& setWheelStep(float step)
    {
        mModel.setWheelStep(step);
        return self();
    }
    Dial& setDecimals(int decimals)
    {
        repaintIf(mModel.setDecimals(decimals));
        return self();
    }
    Dial& setPixelsPerStep(int pixels)
    {
        mModel.setPixelsPerStep(pixels);
        return self();
    }
    Dial& setDragEnabled(bool enabled)
    {
        mDragEnabled = enabled;
        return self();
    }
    Dial& setBipolar(bool on) { return setFlag(mBipolar, on); }
    Dial& setPointerVisible(bool on) { return setFlag(mPointerVisible, on); }
    Dial& setArcVisible(bool on) { return setFlag(mArcVisible, on); }
    Dial& setTextVisible(bool on) { return setFlag(mTextVisible, on); }
    Dial& setPlusSignVisible(bool on)
    {
        mModel.setPlusSign(on);
        update();
        return self();
    }
    Dial& setInfinityAtMax(bool on)
    {
        mModel.setInfinityAtMax(on);
        return self();
    }
    Dial& setInfinityAtMin(bool on)
    {
        mModel.setInfinityAtMin(on);
        return self();
    }
    Dial& setBackgroundColor(const QColor& color) { return setColor(mBackgroundColor, color); }
    Dial& setKnobColor(const QColor& color) { return setColor(mKnobColor, color); }
    Dial& setKnobBorderColor(const QColor& color) { return setColor(mKnobBorderColor, color); }
    Dial& setArcColor(const QColor& color) { return setColor(mArcColor, color); }
    Dial& setPointerColor(const QColor& color) { return setColor(mPointerColor, color); }
    Dial& setTextColor(const QColor& color) { return setColor(mTextColor, color); }

private:
    Dial& setFlag(bool& flag, bool on)
    {
        flag = on;
        update();
        return self();
    }
    Dial& setColor(QColor& member, const QColor& color)
    {
        member = color;
        update();
        return self();
    }
};

// The setters that every hand-painted knob has.
template <typename Dial> class PaintedKnobSetters : public KnobSetters<Dial>
{
public:
    using KnobSetters<Dial>::setArcColor;
    using KnobSetters<Dial>::setArcVisible;
    using KnobSetters<Dial>::setBackgroundColor;
    using KnobSetters<Dial>::setDefaultValue;
    using KnobSetters<Dial>::setDragEnabled;
    using KnobSetters<Dial>::setFont;
    using KnobSetters<Dial>::setInfinityAtMax;
    using KnobSetters<Dial>::setInfinityAtMin;
    using KnobSetters<Dial>::setKnobBorderColor;
    using KnobSetters<Dial>::setKnobColor;
    using KnobSetters<Dial>::setPixelsPerStep;
    using KnobSetters<Dial>::setPointerColor;
    using KnobSetters<Dial>::setPointerVisible;
    using KnobSetters<Dial>::setTextColor;
    using KnobSetters<Dial>::setTextVisible;
    using KnobSetters<Dial>::setValue;

protected:
    using KnobSetters<Dial>::KnobSetters;
};

// ... and those of the hand-painted knobs with a free range and steps.
template <typename Dial> class ContinuousKnobSetters : public PaintedKnobSetters<Dial>
{
public:
    using KnobSetters<Dial>::setBipolar;
    using KnobSetters<Dial>::setDecimals;
    using KnobSetters<Dial>::setPlusSignVisible;
    using KnobSetters<Dial>::setRange;
    using KnobSetters<Dial>::setStep;

protected:
    using PaintedKnobSetters<Dial>::PaintedKnobSetters;
};
