/*
 * Draws a layered volume knob and drives its tick ring from the shared meter clock. layOut sizes
 * the knob square and builds the fine-tick outlines; drawStatic paints what changes only with
 * colours or size, drawDynamic paints the pointer, glow ring, value arc and value text, and
 * composed lays the lit ticks onto the finished picture. setLevel raises the shown level at once
 * and joins the clock; on each clock tick advance lowers it by the time passed and showLevel
 * rewrites just the ticks that changed. Value texts, their centring data, the tinted ring and the
 * lit-tick picture are cached under keys built from what they were made from.
 */
#include "widgets/dials/DialS1M8.h"

#include "resources/artwork/DialArtTable.h"
#include "widgets/TintPixmap.h"
#include "widgets/dials/DialInput.h"
#include "widgets/dials/ImageDialLook.h"
#include "widgets/dials/TabularText.h"

#include <QKeyEvent>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {

// The fall: one decay step per this many ms.
constexpr int kLevelTickMs = 30;
// The dial position where the glow ring's cut ends.
constexpr double kSweepEnd = 303;
// Half the width the value text may take, as a share of the knob's side.
constexpr double kTextRoom = 0.28;
// Value texts kept as pictures: a drag to and fro finds them again.
constexpr int kTextPictures = 32;

// Takes the font by value and returns it at the given pixel size, truncated and kept at 1 or more
// because a pixel size must be positive.
QFont pixelFont(QFont font, double size)
{
    font.setPixelSize(std::max(1, int(size)));
    return font;
}

} // namespace

DialS1M8::DialS1M8(QWidget* parent)
    : LayeredDial(0, 88, 0, Announce::AfterRepaint, parent), mImagePath(QString::fromLatin1(DialArtTable::kGameRing))
{
    // Each picture goes in with QCache's default cost of 1, so this bounds the cache to that many
    // value texts.
    mTextPictures.setMaxCost(kTextPictures);
    setOutlineColor(QColor("#afa77c"));
    // Lays out once here so the knob square and tick outlines exist before the first paint.
    layOut();
}

DialS1M8& DialS1M8::setMargins(int left, int right, int top, int bottom)
{
    setMarginValues(left, right, top, bottom);
    return *this;
}

DialS1M8& DialS1M8::setTickColors(const QColor& normal, const QColor& active)
{
    mTickNormal = normal;
    mTickActive = active;
    deferRepaint(true);
    return *this;
}

DialS1M8& DialS1M8::setScaleColors(const QColor& normal, const QColor& active)
{
    mScaleNormal = normal;
    mScaleActive = active;
    deferRepaint(true);
    return *this;
}

DialS1M8& DialS1M8::setArcColors(const QColor& track, const QColor& value)
{
    mArcTrack = track;
    mArcValue = value;
    deferRepaint(true);
    return *this;
}

DialS1M8& DialS1M8::setKnobBorderColor(const QColor& color)
{
    setOutlineColor(color);
    return *this;
}

DialS1M8& DialS1M8::setKnobColor(const QColor& color)
{
    mKnobColor = color;
    deferRepaint(true);
    return *this;
}

DialS1M8& DialS1M8::setTextColor(const QColor& color)
{
    mTextColor = color;
    deferRepaint(true);
    return *this;
}

DialS1M8& DialS1M8::setImagePath(const QString& path)
{
    mImagePath = path;
    deferRepaint(false);
    return *this;
}

DialS1M8& DialS1M8::setInfinityAtMin(bool on)
{
    mInfinityAtMin = on;
    deferRepaint(false);
    return *this;
}

// The arrow keys use this step unless a zoned range is set.
DialS1M8& DialS1M8::setStep(double step)
{
    mStep = step;
    return *this;
}

DialS1M8& DialS1M8::setZonedRange(int maximum, int threshold1, int threshold2, int minimum)
{
    setZoneValues(maximum, threshold1, threshold2, minimum);
    return *this;
}

DialS1M8& DialS1M8::setRange(double minimum, double maximum)
{
    setRangeValues(minimum, maximum);
    return *this;
}

DialS1M8& DialS1M8::setDefaultValue(double value)
{
    mDefaultValue = value;
    return *this;
}

DialS1M8& DialS1M8::setValue(double value, bool emitSignal)
{
    setValueFromOwner(value, emitSignal);
    return *this;
}

DialS1M8& DialS1M8::setLevelRange(double minimum, double maximum)
{
    mLevelMinimum = minimum;
    mLevelMaximum = maximum;
    // Setting both target and shown level to the new minimum ends any fall in progress, since
    // isFalling needs the shown level above the target.
    mLevelTarget = mLevelShown = minimum;
    deferRepaint(false);
    return *this;
}

DialS1M8& DialS1M8::setLevelDecayStep(double step)
{
    mLevelDecayStep = step;
    return *this;
}

DialS1M8& DialS1M8::setLevel(double level)
{
    // Levels above 1 are dropped rather than clamped, and the target keeps its last value.
    if (level > 1) {
        return *this;
    }
    // 1 is the clip marker of the level feeds and stays 1.
    if (level != 1) {
        // Example with the default range -60 to 1: a level of -80 becomes -60, -12 stays -12, and
        // 1 skips this lower limit.
        level = std::max(level, mLevelMinimum);
    }
    // The upper limit applies to every level, 1 included when the maximum is set below it.
    level = std::min(level, mLevelMaximum);
    // An unchanged target leaves the shown level and the clock alone.
    if (level == mLevelTarget) {
        return *this;
    }
    mLevelTarget = level;
    // The attack is instant; the clock's next tick shows it.
    mLevelShown = std::max(mLevelShown, mLevelTarget);
    followLevel();
    return *this;
}

DialS1M8& DialS1M8::setDragEnabled(bool enabled)
{
    mDragEnabled = enabled;
    return *this;
}

DialS1M8& DialS1M8::setPixelsPerStep(int pixels)
{
    if (pixels >= 1 && pixels <= 100) {
        mPixelsPerStep = pixels;
    }
    return *this;
}

// Unlike advance, this lowers by exactly one decay step per call, whatever time has passed, and
// draws nothing itself; followLevel hands the drawing to the clock.
void DialS1M8::in_TimeUpdateLevel_Timeout()
{
    // The fall stops at the target rather than below it.
    mLevelShown = std::max(mLevelTarget, mLevelShown - mLevelDecayStep);
    followLevel();
}

void DialS1M8::followLevel()
{
    // Registers only when not already on the clock, so a fall in progress keeps its stamp; the
    // stamp taken here is where the elapsed periods start counting.
    if (!onClock()) {
        mFallStamp = MeterClock::instance().now();
        wantTicks();
    }
}

bool DialS1M8::advance(qint64 now)
{
    if (isFalling()) {
        // steps is the number of kLevelTickMs periods the clock reports between the stamp and now;
        // if it reports 3, the default step of 10 lowers the shown level by 30, stopping at the
        // target.
        const int steps = MeterClock::periods(mFallStamp, now, kLevelTickMs);
        mLevelShown = std::max(mLevelTarget, mLevelShown - steps * mLevelDecayStep);
    } else {
        // A fall that starts later counts from here.
        mFallStamp = now;
    }
    showLevel();
    // The result, taken after the update, tells whether the ring is still falling.
    return isFalling();
}

void DialS1M8::showLevel()
{
    QImage* picture = currentPicture();
    // With no composed picture yet, or one of another size than the lit-tick picture, nothing is
    // rewritten here.
    if (!picture || !mLitTicks.fits(*picture)) {
        return;
    }
    // The changed rectangles are relative to the knob square, so they are shifted by its top-left
    // before redraw.
    const QPoint at = frameArea().topLeft();
    for (const QRect& changed : mLitTicks.light(*picture, litTicks())) {
        redraw(changed.translated(at));
    }
}

QString DialS1M8::text() const
{
    // Exact equality: the text is "-∞" only when the value sits on the minimum itself and the
    // option is on.
    if (value() == mMinimum && mInfinityAtMin) {
        return QStringLiteral("-∞");
    }
    const QString number = QString::number(value(), 'g', 6);
    // Non-negative values below 10 get a leading zero: 5 gives "05", 9.5 gives "09.5", 12.5 stays
    // "12.5" and -3 stays "-3".
    return value() >= 0 && value() < 10 ? QLatin1Char('0') + number : number;
}

QString DialS1M8::referenceText(const QString& text)
{
    // Reduces the text to its shape, every digit replaced by 'd', so all values with the same
    // layout share one reference.
    QString shape = text;
    for (QChar& ch : shape) {
        if (ch.isDigit()) {
            ch = u'd';
        }
    }
    // Example: "-5" has shape "-d" and is centred as "88"; "-12.5" has shape "-dd.d" and is
    // centred as "-88.8".
    if (shape == QLatin1String("-d")) {
        return QStringLiteral("88");
    }
    if (shape == QLatin1String("-dd")) {
        return QStringLiteral("-88");
    }
    if (shape == QLatin1String("-d.d")) {
        return QStringLiteral("-8.8");
    }
    if (shape == QLatin1String("-dd.d")) {
        return QStringLiteral("-88.8");
    }
    // Any other negative text, "-∞" included, is its own reference; every text without a leading
    // minus, such as "05" or "12.5", is centred as "88".
    return text.startsWith(QLatin1Char('-')) ? text : QStringLiteral("88");
}

int DialS1M8::litTicks() const
{
    // The shown level's share of the level range times the tick count: with range -60 to 1 and 100
    // ticks, a level of -30 gives 30 / 61 × 100 ≈ 49.2, rounded up to 50; a count of 0 or less
    // lights none.
    const double count = (mLevelShown - mLevelMinimum) / (mLevelMaximum - mLevelMinimum) * mTickCount;
    return count > 0 ? std::min(mTickCount, int(std::ceil(count))) : 0;
}

void DialS1M8::keyPressEvent(QKeyEvent* event)
{
    // A key with no arrow direction goes on to QWidget's own handling.
    const int direction = DialInput::arrowDirection(event->key());
    if (direction == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    double step = mStep;
    if (mZoned) {
        // In a zoned range the zones give the step for the current value in the key's direction
        // instead of the fixed step.
        step = direction > 0 ? mZones.stepUp(value()) : mZones.stepDown(value(), ZonedRange::Down::AtOrAbove);
    }
    // The new value is clamped into the range before takeValue.
    takeValue(clamped(value() + direction * step));
}

void DialS1M8::announce(double value)
{
    emit valueGainChanged(value);
}

QRectF DialS1M8::knobArea() const
{
    return mKnobRect;
}

QRect DialS1M8::frameArea() const
{
    return mKnobRect;
}

void DialS1M8::layOut()
{
    // Example: a 200 × 120 widget with no margins gives s = 120, placed at x = 100 − 60 = 40, and
    // min(80, 150) = 80 ticks.
    const int aw = width() - mMarginLeft - mMarginRight;
    const int ah = height() - mMarginTop - mMarginBottom;
    const int s = std::max(0, std::min(aw, ah));
    if (aw > ah) {
        mKnobRect = QRect(mMarginLeft + aw / 2 - s / 2, mMarginTop, s, s);
    } else {
        mKnobRect = QRect(mMarginLeft, mMarginTop + ah / 2 - s / 2, s, s);
    }
    mTickCount = std::min(int(2.0 * s / 3), 150);

    // Each tick is a line two pixels wide with square ends from radius
    // int(0.48 s) in to int(0.45 s), tick i at position i x 300 / (N - 1).
    mTicks.clear();
    const double outer = int(s / 2 - 0.02 * s) + 1;
    const double inner = int(s / 2 - 0.05 * s) - 1;
    // A single tick has no spread and stays at the start; with 80 ticks each turn is 300 / 79 ≈
    // 3.8 degrees.
    const double turn = mTickCount > 1 ? 300.0 / (mTickCount - 1) : 0;
    QTransform rotation;
    // Rotating about the square's centre, starting 30 degrees round, matches dial position 0 as
    // the pointer in drawDynamic uses it.
    rotation.translate(s / 2.0, s / 2.0).rotate(30);
    for (int i = 0; i < mTickCount; ++i) {
        // The rectangle runs along +y from the inner to the outer radius, two pixels wide and
        // centred on that line, and is mapped by the current rotation.
        mTicks.push_back(rotation.map(QPolygonF(QRectF(-1, inner, 2, outer - inner))));
        rotation.rotate(turn);
    }
}

void DialS1M8::drawTicks(QPainter& painter, int count, const QColor& colour) const
{
    // One fill of the ticks' outlines instead of a stroke per tick.
    QPainterPath ticks;
    // The count is also capped at the outlines built, so asking for more draws just those that
    // exist.
    for (int i = 0; i < count && i < int(mTicks.size()); ++i) {
        ticks.addPolygon(mTicks[i]);
        ticks.closeSubpath();
    }
    painter.fillPath(ticks, colour);
}

void DialS1M8::drawStatic(QPainter& painter) const
{
    const double s = mKnobRect.width();
    const QPointF c(s / 2, s / 2);
    // Every tick in the normal colour; the lit ones are laid over these later.
    drawTicks(painter, mTickCount, mTickNormal);

    painter.setPen(QPen(mScaleNormal, int(0.04 * s)));
    painter.setBrush(mScaleNormal);
    for (int k = 0; k < 10; ++k) {
        drawArc(painter, c, int(s / 2 - 0.11 * s), segment(k).first, segment(k).second);
    }

    const int track = int(s / 2 - 0.15 * s);
    painter.setPen(QPen(mArcTrack, std::max(1, int(0.02 * s))));
    painter.setBrush(Qt::NoBrush);
    // The track spans dial positions 3 to 297, the span drawDynamic also keeps the value arc
    // within.
    drawArc(painter, c, track, 3, 297);
    const QLineF mark(0, track, 0, int(s / 2 - 0.16 * s));
    // Nine marks, every 30 positions from 30 to 270; drawDynamic draws those up to the value again
    // in the value colour.
    for (int position = 30; position <= 270; position += 30) {
        painter.save();
        painter.translate(c);
        painter.rotate(30 + position);
        painter.drawLine(mark);
        painter.restore();
    }

    const int half = int(0.3 * s);
    // The outline width is s / 40, at least 1 and at most 4 pixels.
    painter.setPen(QPen(currentOutline(), std::max(1, int(std::min(s / 40, 4.0)))));
    painter.setBrush(mKnobColor);
    painter.drawEllipse(c, half, half);

    painter.setPen(QPen(mTextColor, 1));
    painter.setBrush(Qt::NoBrush);
    painter.setFont(pixelFont(font(), 0.09 * s));
    painter.drawText(QRectF(0, 0.85 * s, s, 0.15 * s), Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("volume"));

    // The unit under the value never changes with it.
    QPainterPath unit;
    // Built as a path so it can be centred on its own bounds: horizontally on the knob centre, its
    // top 0.15 s below the centre.
    unit.addText(0, 0, pixelFont(font(), 0.08 * s), QStringLiteral("dB"));
    const QRectF box = unit.boundingRect();
    painter.setPen(Qt::NoPen);
    painter.setBrush(mTextColor);
    painter.drawPath(unit.translated(c.x() - box.center().x(), c.y() + 0.15 * s - box.top()));
}

void DialS1M8::drawRing(QPainter& painter) const
{
    const double s = mKnobRect.width();
    // Inset 0.06 s with side 0.88 s leaves 0.06 s on the far side too, so the ring is centred in
    // the square.
    const int inset = int(0.06 * s);
    const int side = int(0.88 * s);
    const qreal ratio = painter.device()->devicePixelRatioF();
    // Tinted once per picture, size, ratio and colour (every pixel takes the
    // colour and keeps its alpha); the cut follows the value pixel by pixel.
    const QString tint = QStringLiteral("%1:%2:%3:%4").arg(mImagePath).arg(side).arg(ratio).arg(mScaleActive.rgba());
    if (tint != mRingKey) {
        // Scaled to the device pixel size so the ring stays sharp at high pixel ratios.
        QPixmap ring =
            QPixmap(mImagePath)
                .scaled(int(side * ratio), int(side * ratio), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        tintPixmap(ring, mScaleActive.red(), mScaleActive.green(), mScaleActive.blue());
        QImage image = ring.toImage();
        image.setDevicePixelRatio(ratio);
        // Angles clockwise from position 303, in the ring's gap at the bottom.
        mRing.setPicture(image, -(kSweepEnd + 120));
        mRingKey = tint;
    }
    if (mRing.isNull()) {
        return;
    }
    // The sector from 303 on round the bottom to the value (all of it at the
    // maximum).
    const double to = value() < mMaximum ? 360 - kSweepEnd + angle() : 360;
    LayeredPaintCache::blit(painter, QPoint(inset, inset), mRing.cut(0, to));
}

void DialS1M8::drawValueText(QPainter& painter) const
{
    const double s = mKnobRect.width();
    const QPointF c(s / 2, s / 2);
    const qreal ratio = painter.device()->devicePixelRatioF();
    const QString value = text();
    // A change of knob size, pixel ratio, colour or font clears every cached text picture at once.
    const QString key = QStringLiteral("%1:%2:%3:%4").arg(s).arg(ratio).arg(mTextColor.rgba()).arg(font().key());
    if (key != mTextKey) {
        mTextPictures.clear();
        mTextKey = key;
    }
    if (!mTextPictures.contains(value)) {
        // Digits 0.3 of the knob high; a long reference ("-88.8") that would
        // cross the knob's edge in a wide font is made smaller to fit inside.
        QFont digits = pixelFont(font(), 0.3 * s);
        const QString reference = referenceText(value);
        const QString referenceKey = reference + QLatin1Char(':') + key;
        if (!mCentroids.contains(referenceKey)) {
            // The centroid table is emptied whole once it grows past 16 entries, which bounds it
            // without tracking use.
            if (mCentroids.size() > 16) {
                mCentroids.clear();
            }
            qreal advance = 0;
            QPainterPath referencePath = TabularText::path(digits, reference, &advance);
            qreal size = digits.pixelSize();
            // Example: with s = 200 the room is 112 pixels; a reference 140 pixels wide gets 60 ×
            // 112 / 140 = 48 pixels instead of 60.
            if (const double room = 2 * kTextRoom * s; advance > room) {
                size = 0.3 * s * room / advance;
                referencePath = TabularText::path(pixelFont(font(), size), reference);
            }
            mCentroids.insert(referenceKey, {TabularText::centroid(referencePath), size});
        }
        const auto [centre, size] = mCentroids.value(referenceKey);
        digits = pixelFont(font(), size);
        // The value is shifted by its reference's centroid rather than its own, so texts of one
        // shape keep their place as the digits change.
        const QPainterPath path = TabularText::path(digits, value).translated(c - centre);
        // Drawn once into a picture on whole device pixels, at the same
        // place within them as on the knob.
        const QRect pixels = QRectF(path.boundingRect().topLeft() * ratio, path.boundingRect().size() * ratio)
                                 .toAlignedRect()
                                 .adjusted(-1, -1, 1, 1);
        // The picture covers the path's bounds in device pixels, widened to whole pixels and by
        // one pixel each side for the antialiased edge; its offset records where it sits in the
        // knob.
        auto* picture = new QImage(pixels.size(), QImage::Format_ARGB32_Premultiplied);
        picture->fill(Qt::transparent);
        picture->setDevicePixelRatio(ratio);
        picture->setOffset(pixels.topLeft());
        QPainter text(picture);
        text.setRenderHint(QPainter::Antialiasing);
        // Undoing the offset in logical units lets the path be drawn at its knob coordinates.
        text.translate(-QPointF(pixels.topLeft()) / ratio);
        text.setPen(Qt::NoPen);
        text.setBrush(mTextColor);
        text.drawPath(path);
        text.end();
        // The cache takes ownership of the picture and deletes it on eviction.
        mTextPictures.insert(value, picture);
    }
    const QImage* picture = mTextPictures.object(value);
    // The offset is in device pixels, so dividing by the ratio puts the picture back at its
    // logical place.
    painter.drawImage(QPointF(picture->offset()) / ratio, *picture);
}

void DialS1M8::drawDynamic(QPainter& painter) const
{
    const double s = mKnobRect.width();
    const QPointF c(s / 2, s / 2);
    const double a = angle();

    painter.save();
    painter.translate(c);
    // Adding 30 aligns dial position 0 with the first tick and the start of the ring.
    painter.rotate(a + 30);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(mScaleActive);
    const QPointF pointer[3] = {{0, 0.26 * s}, {-0.02 * s, 0.234 * s}, {0.02 * s, 0.234 * s}};
    painter.drawPolygon(pointer, 3);
    painter.restore();

    // The lit ticks are laid on afterwards, as pixels (see composed()).
    if (value() > mMinimum) {
        drawRing(painter);
    }

    const int track = int(s / 2 - 0.15 * s);
    painter.setPen(QPen(mArcValue, std::max(1, int(0.01 * s))));
    painter.setBrush(Qt::NoBrush);
    // The value arc starts at 3 like the track and never passes 297, however high the angle.
    if (a > 3) {
        drawArc(painter, c, track, 3, 3 + std::min(a - 3, 294.0));
    }
    const QLineF mark(0, track, 0, int(s / 2 - 0.16 * s));
    // The marks from 30 up to the value, at most 270, are drawn again in the value pen.
    for (int position = 30; position <= std::min(a, 270.0); position += 30) {
        painter.save();
        painter.translate(c);
        painter.rotate(30 + position);
        painter.drawLine(mark);
        painter.restore();
    }
    drawValueText(painter);
}

void DialS1M8::composed(QImage& picture)
{
    // The lit ticks' picture is drawn once per size, ratio, count and colour;
    // the ticks lie outside everything else the moving layer draws.
    const QString key = QStringLiteral("%1x%2:%3:%4:%5")
                            .arg(picture.width())
                            .arg(picture.height())
                            .arg(picture.devicePixelRatio())
                            .arg(mTickCount)
                            .arg(mTickActive.rgba());
    // Also rebuilt when the cached picture no longer fits the composed one, as after a resize.
    if (key != mLitTicks.key() || !mLitTicks.fits(picture)) {
        QImage lit(picture.size(), QImage::Format_ARGB32_Premultiplied);
        lit.setDevicePixelRatio(picture.devicePixelRatio());
        lit.fill(Qt::transparent);
        QPainter painter(&lit);
        painter.setRenderHint(QPainter::Antialiasing);
        drawTicks(painter, mTickCount, mTickActive);
        painter.end();
        mLitTicks.setPicture(lit, mTickCount, key);
    }
    // Passes the current lit count so the composed picture shows the ticks of the shown level from
    // the start.
    mLitTicks.lay(picture, litTicks());
}
