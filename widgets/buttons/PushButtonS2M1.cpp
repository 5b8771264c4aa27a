/*
 * Draws a checkable button as a tinted picture chosen by paint state, and caches the composed
 * result in a pixmap. Mouse events and toggles pick the state through setPaintState, which marks
 * the cache dirty only on a real change. New images, a new tint or a resize also mark it dirty.
 * paintEvent rebuilds the cache at device-pixel resolution through drawContent when it is dirty,
 * then copies it into the content rect, which is inset by one pixel.
 */
#include "PushButtonS2M1.h"

#include "widgets/SharedResources.h"

#include <QEvent>
#include <QImageReader>
#include <QPainter>

namespace {

void smoothHints(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

} // namespace

PushButtonS2M1::PushButtonS2M1(QWidget* parent) : QPushButton(parent)
{
    setCheckable(true);
    // A toggle without the mouse (keyboard, click()) shows its new picture too.
    connect(this, &QAbstractButton::toggled, this, [this](bool checked) { setPaintState(checked ? Checked : Normal); });
}

PushButtonS2M1& PushButtonS2M1::setImages(const QString& normal, const QString& checked, const QString& hover,
                                          const QString& pressed)
{
    mImages[Normal] = normal;
    mImages[Checked] = checked;
    mImages[Hover] = hover;
    mImages[Pressed] = pressed;
    // An unreadable normal picture gives an invalid size, which expandedTo turns into (0, 0), so
    // owners get an empty size rather than a negative one.
    mNormalSize = QImageReader(normal).size().expandedTo(QSize(0, 0));
    mDirty = true;
    update();
    return *this;
}

PushButtonS2M1& PushButtonS2M1::setChecked(bool checked)
{
    // The toggled connection also sets the state; the repeat is harmless because setPaintState
    // ignores an unchanged state. Reading isChecked back means a button that cannot be checked
    // ends up Normal.
    QAbstractButton::setChecked(checked);
    setPaintState(isChecked() ? Checked : Normal);
    return *this;
}

PushButtonS2M1& PushButtonS2M1::setTintColor(const QColor& color)
{
    mTint = color;
    mDirty = true;
    update();
    return *this;
}

PushButtonS2M1& PushButtonS2M1::setCheckedImageUntinted(bool untinted)
{
    mCheckedImageUntinted = untinted;
    return *this;
}

PushButtonS2M1* PushButtonS2M1::clone(QWidget* parent) const
{
    auto* copy = new PushButtonS2M1(parent);
    copy->mDirty = mDirty;
    copy->mCheckedImageUntinted = mCheckedImageUntinted;
    copy->mCache = mCache;
    // Copies all four paths, Normal through Checked.
    for (int state = Normal; state <= Checked; ++state) {
        copy->mImages[state] = mImages[state];
    }
    copy->mNormalSize = mNormalSize;
    copy->mTint = mTint;
    copy->mContentRect = mContentRect;
    copy->setFont(font());
    copy->setCheckable(isCheckable());
    // Setting the checked state emits toggled, which can reset the state, so mPaintState is copied
    // after it; a copy of a hovered button still shows hover.
    copy->QAbstractButton::setChecked(isChecked());
    copy->mPaintState = mPaintState;
    copy->resize(size());
    return copy;
}

void PushButtonS2M1::setPaintState(int state)
{
    if (state != mPaintState) {
        mPaintState = state;
        mDirty = true;
        update();
    }
}

bool PushButtonS2M1::event(QEvent* event)
{
    // The base handles the event first and its result is returned unchanged; the state change here
    // only affects the look.
    const bool handled = QPushButton::event(event);
    int state = -1;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        state = Pressed;
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::Leave:
        state = Normal;
        break;
    case QEvent::Enter:
        state = Hover;
        break;
    default:
        break;
    }
    if (state >= 0) {
        // A checked button keeps its checked picture through hover, press and leave.
        setPaintState(isChecked() ? Checked : state);
    }
    return handled;
}

void PushButtonS2M1::resizeEvent(QResizeEvent* event)
{
    QPushButton::resizeEvent(event);
    // One pixel of margin on each side: a 100 x 40 button draws into a 98 x 38 rect at (1, 1).
    mContentRect = QRect(1, 1, width() - 2, height() - 2);
    mDirty = true;
    update();
}

void PushButtonS2M1::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    // A button two pixels wide or less, or one never resized, has nothing to draw.
    if (mContentRect.width() <= 0 || mContentRect.height() <= 0) {
        return;
    }
    if (mDirty || mCache.isNull()) {
        const qreal ratio = devicePixelRatioF();
        // The cache is sized in device pixels: 98 x 38 logical at ratio 1.5 gives 147 x 57 pixels,
        // drawn back at 98 x 38 logical.
        QPixmap pixmap(qRound(mContentRect.width() * ratio), qRound(mContentRect.height() * ratio));
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        smoothHints(painter);
        drawContent(painter, QRect(QPoint(0, 0), mContentRect.size()), ratio);
        painter.end();
        mDirty = false;
        mCache = pixmap;
    }
    QPainter painter(this);
    smoothHints(painter);
    painter.drawPixmap(mContentRect, mCache);
}

void PushButtonS2M1::drawContent(QPainter& painter, const QRect& rect, qreal ratio) const
{
    // With an invalid tint the cache stays cleared to transparent.
    if (!mTint.isValid()) {
        return;
    }
    // Past the pixmap cache, which would keep every picture ever drawn.
    const QPixmap source = decodedPicture(mImages[mPaintState]);
    if (source.isNull()) {
        return;
    }
    const QSize target(qRound(rect.width() * ratio), qRound(rect.height() * ratio));
    // The scaled image keeps its aspect ratio within target; the draw below maps its whole rect
    // onto rect.
    QPixmap image = source.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    image.setDevicePixelRatio(ratio);
    // SourceIn keeps each pixel's alpha and replaces its colour with the tint, so a grey picture
    // becomes a tint-coloured shape; the checked picture skips this when it is set to stay
    // untinted.
    if (!(mCheckedImageUntinted && mPaintState == Checked)) {
        QPainter tint(&image);
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(QRect(QPoint(0, 0), image.size()), mTint);
    }
    painter.drawPixmap(QRectF(rect), image, QRectF(image.rect()));
}
