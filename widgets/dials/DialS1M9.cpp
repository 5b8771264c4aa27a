/*
 * Draws a layered knob with ten scale segments, a pointer, the value text and a caption band, laid
 * out so the knob square sits at the top and the band takes a set share of the height below.
 * drawStatic paints the segments, knob body, caption and labels; drawDynamic paints the value
 * text, the pointer and the lit segment ranges from litRanges. Both shift the painter by the
 * content rect's top-left, since frameArea returns that rect and painting is relative to it.
 */
#include "widgets/dials/DialS1M9.h"

#include "app/GlobalFont.h"

#include <QPainter>

#include <algorithm>

// Lays out at construction so both rectangles exist before the first paint.
DialS1M9::DialS1M9(QWidget* parent) : LayeredDial(0, 88, 44, Announce::BeforeRepaint, parent)
{
    setOutlineColor(QColor("#b3ac80"));
    layOut();
}

DialS1M9& DialS1M9::setArcMode(int mode)
{
    mArcMode = mode;
    deferRepaint(false);
    return *this;
}

DialS1M9& DialS1M9::setMargins(int left, int right, int top, int bottom)
{
    setMarginValues(left, right, top, bottom);
    return *this;
}

DialS1M9& DialS1M9::setScaleColors(const QColor& normal, const QColor& active)
{
    mScaleNormal = normal;
    mScaleActive = active;
    deferRepaint(true);
    return *this;
}

DialS1M9& DialS1M9::setTextColor(const QColor& color)
{
    mTextColor = color;
    deferRepaint(true);
    return *this;
}

DialS1M9& DialS1M9::setKnobBorderColor(const QColor& color)
{
    setOutlineColor(color);
    return *this;
}

DialS1M9& DialS1M9::setKnobColor(const QColor& color)
{
    mKnobColor = color;
    deferRepaint(true);
    return *this;
}

// The share moves both knob and band, so the layout is redone before the repaint.
DialS1M9& DialS1M9::setCaptionHeightRatio(double ratio)
{
    mCaptionHeightRatio = ratio;
    layOut();
    deferRepaint(true);
    return *this;
}

DialS1M9& DialS1M9::setCaption(const QString& caption)
{
    mCaption = caption;
    deferRepaint(true);
    return *this;
}

DialS1M9& DialS1M9::setScaleLabels(const QString& left, const QString& right)
{
    mLeftLabel = left;
    mRightLabel = right;
    deferRepaint(true);
    return *this;
}

DialS1M9& DialS1M9::setStep(double step)
{
    mStep = step;
    return *this;
}

DialS1M9& DialS1M9::setDefaultValue(double value)
{
    mDefaultValue = value;
    return *this;
}

DialS1M9& DialS1M9::setRange(double minimum, double maximum)
{
    setRangeValues(minimum, maximum);
    return *this;
}

DialS1M9& DialS1M9::setValue(double value, bool emitSignal)
{
    setValueFromOwner(value, emitSignal);
    return *this;
}

DialS1M9& DialS1M9::setImagePath(const QString& path)
{
    mImagePath = path;
    deferRepaint(false);
    return *this;
}

DialS1M9& DialS1M9::setOffAtMin(bool on)
{
    mOffAtMin = on;
    deferRepaint(true);
    return *this;
}

DialS1M9& DialS1M9::setLeadingZero(bool on)
{
    mLeadingZero = on;
    return *this;
}

DialS1M9& DialS1M9::setDragEnabled(bool enabled)
{
    mDragEnabled = enabled;
    return *this;
}

DialS1M9& DialS1M9::setPixelsPerStep(int pixels)
{
    // Values outside 1 to 100 keep the previous setting.
    if (pixels >= 1 && pixels <= 100) {
        mPixelsPerStep = pixels;
    }
    return *this;
}

bool DialS1M9::showsOff() const
{
    // Exact equality with the minimum, so a value just above it shows its number.
    return mOffAtMin && value() == mMinimum;
}

QString DialS1M9::text() const
{
    if (showsOff()) {
        return QStringLiteral("OFF");
    }
    const QString number = QString::number(value(), 'g', 6);
    // Example: 7.5 becomes "07.5" with the leading zero on and stays "7.5" with it off; negative
    // values and values of 10 or more never get one.
    return mLeadingZero && value() >= 0 && value() < 10 ? QLatin1Char('0') + number : number;
}

QList<QPair<double, double>> DialS1M9::litRanges() const
{
    QList<QPair<double, double>> lit;
    const double a = angle();
    // Mode 0: each segment starting before the pointer angle is lit from its start, the last of
    // them only up to the angle; at the minimum nothing is lit.
    if (mArcMode == 0 && value() > mMinimum) {
        for (int k = 0; k < 10 && segment(k).first < a; ++k) {
            lit.append({segment(k).first, std::min(segment(k).second, a)});
        }
    } else if (mArcMode == 1 && value() - mMinimum != (mMaximum - mMinimum) / 2) {
        if (a < 150) {
            // Below the centre, each of the first five segments that ends past the angle is lit
            // from the later of its start and the angle to its end.
            for (int k = 0; k < 5; ++k) {
                if (segment(k).second > a) {
                    lit.append({std::max(segment(k).first, a), segment(k).second});
                }
            }
        } else {
            // At or above the centre, segments five to nine are lit from their start up to the
            // angle, stopping at the first one that starts past it.
            for (int k = 5; k < 10 && segment(k).first < a; ++k) {
                lit.append({segment(k).first, std::min(segment(k).second, a)});
            }
        }
    }
    return lit;
}

void DialS1M9::announce(double value)
{
    emit valueChanged(value);
}

QRectF DialS1M9::knobArea() const
{
    return mKnobRect;
}

QRect DialS1M9::frameArea() const
{
    return mContentRect;
}

void DialS1M9::layOut()
{
    // Example: a 120 × 100 content area with the default ratio 0.13 gives a band 13 high and a
    // knob side of min(120, 87) = 87, placed (120 − 87) / 2 = 16.5 in from the left.
    const int w = width() - mMarginLeft - mMarginRight;
    const int h = height() - mMarginTop - mMarginBottom;
    mContentRect = QRect(mMarginLeft, mMarginTop, std::max(0, w), std::max(0, h));
    mCaptionHeight = mCaptionHeightRatio * h;
    // Clamped at zero, so a ratio above 1 or a widget smaller than its margins gives an empty knob
    // rather than a negative one.
    const double d = std::max(0.0, std::min(double(w), (1 - mCaptionHeightRatio) * h));
    mKnobRect = QRectF(mMarginLeft + (w - d) / 2, mMarginTop, d, d);
}

QFont DialS1M9::captionFont() const
{
    // One below the size that fills the band's height, and never wider than the band.
    int size = GlobalFont::fitPixelSizeToHeight(font(), int(mCaptionHeight)) - 1;
    if (!mCaption.isEmpty()) {
        // Only a non-empty caption narrows the size; the scale labels are not measured.
        size = std::min(size, GlobalFont::fitPixelSizeToWidth(font(), mCaption, mContentRect.width()));
    }
    QFont caption = font();
    // The pixel size is kept at 1 or more even when the fitted size minus one comes to zero or
    // less.
    caption.setPixelSize(std::max(1, size));
    return caption;
}

void DialS1M9::drawStatic(QPainter& painter) const
{
    painter.translate(-mContentRect.topLeft());
    const double d = mKnobRect.width();
    const QPointF c = mKnobRect.center();
    painter.setPen(QPen(mScaleNormal, int(0.04 * d)));
    painter.setBrush(mScaleNormal);
    for (int k = 0; k < 10; ++k) {
        drawArc(painter, c, int(d / 2 - 0.05 * d), segment(k).first, segment(k).second);
    }
    const int half = int(0.4 * d);
    painter.setPen(QPen(currentOutline(), std::max(1, int(d / 40))));
    painter.setBrush(mKnobColor);
    painter.drawEllipse(c, half, half);

    painter.setPen(QPen(mTextColor, 1));
    painter.setBrush(Qt::NoBrush);
    painter.setFont(captionFont());
    // The band ends at the content's bottom edge and reaches 5 pixels above the caption height,
    // into the knob's share of the height.
    const QRectF band(mContentRect.left(), mContentRect.bottom() + 1 - mCaptionHeight - 5, mContentRect.width(),
                      mCaptionHeight + 5);
    if (!mCaption.isEmpty()) {
        painter.drawText(band, Qt::AlignCenter, mCaption);
    }
    // Both labels sit on the band's top line: the left label in the left half, the right label
    // right-aligned in the right half.
    QRectF half1 = band;
    half1.setWidth(band.width() / 2);
    if (!mLeftLabel.isEmpty()) {
        painter.drawText(half1, Qt::AlignLeft | Qt::AlignTop, mLeftLabel);
    }
    if (!mRightLabel.isEmpty()) {
        painter.drawText(half1.translated(band.width() / 2, 0), Qt::AlignRight | Qt::AlignTop, mRightLabel);
    }
}

void DialS1M9::drawDynamic(QPainter& painter) const
{
    painter.translate(-mContentRect.topLeft());
    const double d = mKnobRect.width();
    const QPointF c = mKnobRect.center();

    painter.setPen(QPen(mTextColor, 1));
    painter.setBrush(Qt::NoBrush);
    QFont valueFont = font();
    valueFont.setPixelSize(std::max(1, int(0.3 * d)));
    painter.setFont(valueFont);
    // The value font is 0.3 of the knob side whatever the text's length, "OFF" included.
    painter.drawText(mKnobRect, Qt::AlignCenter, text());

    painter.save();
    painter.translate(c);
    painter.rotate(angle() + 30);
    // The pointer is filled in the active colour only while "OFF" shows, and otherwise in the
    // base's hovered-outline colour.
    painter.setBrush(showsOff() ? mScaleActive : mOutlineHovered);
    // The tip lies 0.33 d from the centre and the base 0.284 d, 0.08 d wide.
    const QPointF pointer[3] = {{0, d / 2 - 0.17 * d}, {-0.04 * d, d / 2 - 0.216 * d}, {0.04 * d, d / 2 - 0.216 * d}};
    painter.drawPolygon(pointer, 3);
    painter.restore();

    painter.setPen(QPen(mScaleActive, int(0.04 * d)));
    // The lit ranges are drawn over the static segments at the same radius and pen width.
    for (const auto& [from, to] : litRanges()) {
        drawArc(painter, c, int(d / 2 - 0.05 * d), from, to);
    }
}
