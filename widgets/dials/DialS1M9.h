#pragma once

#include "widgets/dials/LayeredDial.h"

// The compact 300-degree knob of the Game page (DeNoise, the tone knobs): ten
// scale segments lit from the minimum or from the centre, a pointer triangle,
// the value in the knob (or "OFF" at the minimum), and a caption band below
// the knob with an optional caption and two scale labels.
class DialS1M9 : public LayeredDial
{
    Q_OBJECT

public:
    explicit DialS1M9(QWidget* parent = nullptr);

    // 0: segments lit from the minimum; 1: from the centre; other: none.
    DialS1M9& setArcMode(int mode);
    DialS1M9& setMargins(int left, int right, int top, int bottom);
    DialS1M9& setScaleColors(const QColor& normal, const QColor& active);
    DialS1M9& setTextColor(const QColor& color);
    DialS1M9& setKnobBorderColor(const QColor& color);
    DialS1M9& setKnobColor(const QColor& color);
    DialS1M9& setCaptionHeightRatio(double ratio);
    DialS1M9& setCaption(const QString& caption);
    DialS1M9& setScaleLabels(const QString& left, const QString& right);
    DialS1M9& setStep(double step);
    DialS1M9& setDefaultValue(double value);
    // Ignored when minimum > maximum.
    DialS1M9& setRange(double minimum, double maximum);
    DialS1M9& setValue(double value, bool emitSignal = false);
    // Stored only: the dial draws no picture.
    DialS1M9& setImagePath(const QString& path);
    DialS1M9& setOffAtMin(bool on);
    DialS1M9& setLeadingZero(bool on);
    DialS1M9& setDragEnabled(bool enabled);
    DialS1M9& setPixelsPerStep(int pixels);

    QString text() const;
    const QString& caption() const { return mCaption; }
    const QString& leftScaleLabel() const { return mLeftLabel; }
    const QString& rightScaleLabel() const { return mRightLabel; }
    bool showsOff() const;
    // The lit parts of the segments, as dial positions from and to.
    QList<QPair<double, double>> litRanges() const;
    QRectF knobRect() const { return mKnobRect; }
    double captionHeight() const { return mCaptionHeight; }
    // The font of the caption band: fitted to its height, narrowed until the
    // caption fits the band's width.
    QFont captionFont() const;

signals:
    void valueChanged(double value);

protected:
    void announce(double value) override;
    QRectF knobArea() const override;
    QRect frameArea() const override;
    void layOut() override;
    void drawStatic(QPainter& painter) const override;
    void drawDynamic(QPainter& painter) const override;

private:
    int mArcMode = 0;
    QRect mContentRect;
    QRectF mKnobRect;
    QString mCaption;
    QString mLeftLabel;
    QString mRightLabel;
    bool mLeadingZero = true;
    bool mOffAtMin = false;
    QColor mScaleNormal{"#3d3c36"};
    QColor mScaleActive{"#fff3b0"};
    QColor mKnobColor{104, 101, 81, 200};
    QColor mTextColor{"#e4da9f"};
    QString mImagePath = QStringLiteral("qrc:/Image/Dial/GameValueGain.png");
    double mCaptionHeightRatio = 0.13;
    double mCaptionHeight = 0;
};
