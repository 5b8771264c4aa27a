/*
 * A hand-painted pan slider. resizeEvent takes the track, the handle width and the text band from
 * PanScale::layout, and paintEvent draws from that layout and mValue. The mouse, wheel and key
 * handlers turn input into values through PanScale and setValue. The line edit is a second input:
 * its text is filtered by a pattern validator and committed through PanScale::committed when
 * editing ends, and the widget watches the edit's focus so it can refill it when left empty.
 */
#include "widgets/sliders/HSliderS1M1.h"

#include "app/GlobalFont.h"
#include "widgets/SharedPatternValidator.h"
#include "widgets/Teardown.h"
#include "widgets/sliders/FaderLayout.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

HSliderS1M1::HSliderS1M1(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    resize(38, 19);
    mLineEdit = new QLineEdit(this);
    mLineEdit->setText(PanScale::text(mValue));
    mLineEdit->setAlignment(Qt::AlignCenter);
    mLineEdit->setStyleSheet(
        QStringLiteral("background:transparent;border:none;color:rgb(67, 207, 124);selection-color: rgb(0, 121, "
                       "107);selection-background-color: rgb(224, 247, 250);"));
    // The pattern matches C, a bare L or R, or L or R followed by 1 to 99 without a leading zero.
    mLineEdit->setValidator(new SharedPatternValidator(QStringLiteral("^(C|[LR]([1-9][0-9]?)?)$"), mLineEdit));
    mLineEdit->installEventFilter(this);
    mLineEdit->setContextMenuPolicy(Qt::NoContextMenu);
    connect(mLineEdit, &QLineEdit::editingFinished, this, &HSliderS1M1::in_mLineEdit_editingFinished);
}

HSliderS1M1::~HSliderS1M1()
{
    beginTeardown(*this);
}

void HSliderS1M1::setValue(float value, bool emitSignal)
{
    // The comparison comes after clamping, so asking for 250 when the value is already at the
    // maximum does nothing.
    value = PanScale::clamped(value);
    if (value == mValue) {
        return;
    }
    mValue = value;
    update();
    if (emitSignal) {
        // Listeners run before the entry is rewritten with the new text.
        emit valueChanged(mValue);
    }
    mLineEdit->setText(PanScale::text(mValue));
}

void HSliderS1M1::setDefaultValue(float value)
{
    mDefaultValue = PanScale::clamped(value);
}

void HSliderS1M1::setFont(const QFont& font)
{
    mFont = font;
    QResizeEvent event(size(), size());
    // Reruns the fitting of resizeEvent at the current size with the new font.
    resizeEvent(&event);
    update();
}

void HSliderS1M1::in_mLineEdit_editingFinished()
{
    // The entry keeps the text as typed ("R20" stays "R20").
    const std::optional<float> target = PanScale::committed(mLineEdit->text());
    // Unreadable text yields no value and leaves mValue alone; committed clamps, so "L99" gives 1.
    if (target && *target != mValue) {
        mValue = *target;
        update();
        emit valueChanged(mValue);
    }
    mLineEdit->clearFocus();
}

bool HSliderS1M1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mLineEdit && event->type() == QEvent::FocusOut && mLineEdit->text().isEmpty()) {
        mLineEdit->setText(PanScale::text(mValue));
    }
    return QWidget::eventFilter(watched, event);
}

void HSliderS1M1::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const QPoint position = event->position().toPoint();
    const QRectF& track = mLayout.track;
    if (!track.contains(position)) {
        return;
    }
    mDragging = true;
    mPressPosition = position;
    // A press on the handle only records where the handle is, in half pixels, so a later drag
    // moves it from there without a jump.
    if (PanScale::handle(mLayout, mValue).contains(position)) {
        const double share = (mValue - PanScale::kMinimum) / (PanScale::kMaximum - PanScale::kMinimum);
        mDragAnchor = QPoint(int(kDragScale * (track.x() + share * track.width())), 0);
        return;
    }
    // A press elsewhere on the track jumps there with the end snap: on a 192-pixel track at x 4, a
    // click at x 100 gives 100 (C), and one at x 10 gives round(6.25) = 6, which snaps to 0.
    mDragAnchor = position * kDragScale;
    setValue(PanScale::valueAt(track, double(mDragAnchor.x()) / kDragScale, true), true);
}

void HSliderS1M1::mouseMoveEvent(QMouseEvent* event)
{
    if (!mDragging) {
        return;
    }
    const QRectF& track = mLayout.track;
    const int travel = event->position().toPoint().x() - mPressPosition.x();
    // Mouse travel is added in whole pixels to an anchor held in half pixels, so the handle
    // follows half the travel; there is no end snap while dragging.
    const int anchor = std::clamp(mDragAnchor.x() + travel, int(track.x()) * kDragScale,
                                  int(track.x() + track.width() + mLayout.handleWidth) * kDragScale);
    setValue(PanScale::valueAt(track, double(anchor) / kDragScale, false), true);
}

void HSliderS1M1::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        mDragging = false;
    }
    // Anchor and press position are reset on the release of any button.
    mDragAnchor = QPoint();
    mPressPosition = QPoint();
}

void HSliderS1M1::mouseDoubleClickEvent(QMouseEvent*)
{
    setValue(mDefaultValue, true);
}

void HSliderS1M1::wheelEvent(QWheelEvent* event)
{
    // One step per wheel event whatever its size, and wheeling up moves towards L.
    setValue(event->angleDelta().y() > 0 ? mValue - 1 : mValue + 1, true);
}

void HSliderS1M1::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        // Left and Up move one step towards L, Right and Down one step towards R.
        setValue(mValue - 1, true);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        setValue(mValue + 1, true);
        break;
    default:
        break;
    }
}

void HSliderS1M1::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const double height = this->height();
    painter.setBrush(mBackgroundColor);
    painter.drawRoundedRect(QRectF(rect()), 0.1 * height, 0.1 * height);
    const QRectF& track = mLayout.track;
    painter.setBrush(mTrackColor);
    painter.drawRoundedRect(track, 0.3 * track.height(), 0.3 * track.height());
    // The handle is a square-cornered fill spanning the track's height.
    painter.fillRect(PanScale::handle(mLayout, mValue), mHandleColor);
}

void HSliderS1M1::resizeEvent(QResizeEvent*)
{
    mLayout = PanScale::layout(QSizeF(size()));
    const QRectF& band = mLayout.textBand;
    // The font is first fitted to 1.4 times the band height, then shrunk until "R99" shows whole
    // in the entry.
    mFont.setPointSize(GlobalFont::fitPointSizeToHeight(QFont(mFont), int(1.4 * band.height())));
    mLineEdit->setGeometry(band.toRect());
    FaderLayout::shrinkToEntry(mFont, QStringLiteral("R99"), mLineEdit, mLineEdit->size());
    mLineEdit->setFont(mFont);
}
