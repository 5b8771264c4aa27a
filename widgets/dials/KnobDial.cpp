/*
 * Implements the knob widget on top of KnobModel. resizeEvent works out the knob square and pen
 * width that painting, hit tests and text fitting all read, so it has to run before a press or a
 * paint can hit the knob. Mouse, wheel and key input go to the model, and userChange emits
 * valueChanged and repaints only when the model reports a change. paintEvent draws one of three
 * looks and then the text, in a font that textFont fits once per knob size and fittedToWidth
 * shrinks further for a long text.
 */
#include "widgets/dials/KnobDial.h"

#include "app/GlobalFont.h"
#include "widgets/dials/DialInput.h"
#include "widgets/dials/ImageDialLook.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

namespace {

// Angles go to QPainter in sixteenths of a degree, truncated.
int sixteenths(double degrees)
{
    return int(degrees * 16);
}

// The fitted font fits "-88"; a longer text (a formatter's "1/64T") is drawn
// smaller so that it stays whole inside the text box.
QFont fittedToWidth(QFont font, const QString& text, double width)
{
    const double wide = QFontMetricsF(font).horizontalAdvance(text);
    // Example: a 12-point font whose text is 60 wide in a 40-wide box becomes floor(12 × 40 / 60)
    // = 8 points. A font sized in pixels reports a point size of -1, so the last test leaves it
    // alone.
    if (wide > width && width > 0 && font.pointSizeF() > 1) {
        font.setPointSizeF(qMax(1.0, std::floor(font.pointSizeF() * width / wide)));
    }
    return font;
}

} // namespace

KnobDial::KnobDial(KnobModel model, Look look, TextBox textBox, QWidget* parent)
    : QWidget(parent), mModel(std::move(model)), mLook(look), mTextBox(textBox)
{
    // Strong focus lets both Tab and a click give the knob the focus, so the arrow keys reach
    // keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);
}

QString KnobDial::text() const
{
    // A formatter, when set, replaces the model's own text.
    return mTextFormatter ? mTextFormatter(mModel.value()) : mModel.text();
}

QRectF KnobDial::textRect() const
{
    const QRect& k = mKnobRect;
    switch (mTextBox) {
    case TextBox::Half:
        return QRect(k.left() + k.width() / 4, k.top() + k.height() / 4, k.width() / 2, k.height() / 2);
    case TextBox::Wide:
        return QRectF(k.left() + k.width() / 8.0, k.top() + k.height() / 4.0, 3.0 * k.width() / 4.0, k.height() / 2.0);
    case TextBox::Image:
        return ImageDialLook::textBox(k, 0.5);
    case TextBox::Track:
        break;
    }
    // Track falls through to here: a box 60 % wide and 30 % high, centred. Example: a 100-wide
    // knob at (5,5) gets a 60×30 box at (25,40).
    const int width = int(0.6 * k.width());
    const int height = int(0.3 * k.height());
    return QRect(k.left() + (k.width() - width) / 2, k.top() + (k.height() - height) / 2, width, height);
}

QFont KnobDial::textFont()
{
    // The fit depends only on the knob's size and the font, so it is redone
    // when either changes and not at every paint.
    if (mFontFitted && mFittedFor == mKnobRect.size()) {
        return mFont;
    }
    const int width = mKnobRect.width();
    switch (mTextBox) {
    case TextBox::Half: {
        int size = GlobalFont::fitPointSizeToWidth(std::as_const(mFont), QStringLiteral("-88"), width / 2) - 3;
        // Example: a fit of 5 points becomes 2 after the minus 3, and is raised back to 4.
        mFont.setPointSize(size <= 3 ? size + 2 : size);
        break;
    }
    case TextBox::Wide: {
        // A fit below one point is no size: the font keeps the one it had.
        const int size =
            GlobalFont::fitPointSizeToWidth(std::as_const(mFont), QStringLiteral("-88"), int(0.75 * width)) - 6;
        if (size >= 1) {
            mFont.setPointSize(size);
        }
        if (mFont.pointSize() <= 3) {
            mFont.setPointSize(mFont.pointSize() + 2);
        }
        break;
    }
    case TextBox::Track:
    case TextBox::Image:
        // These two boxes fit "+88" to the whole box rather than only to its width.
        mFont.setPointSize(GlobalFont::fitPointSize(std::as_const(mFont), QStringLiteral("+88"), textRect().toRect()));
        break;
    }
    mFittedFor = mKnobRect.size();
    mFontFitted = true;
    return mFont;
}

void KnobDial::repaintIf(bool changed)
{
    if (changed) {
        update();
    }
}

void KnobDial::changeFont(const QFont& font)
{
    mFont = font;
    mFontFitted = false;
    update();
}

void KnobDial::userChange(bool changed)
{
    if (changed) {
        // Only input goes through here, so values set by the owner through repaintIf never emit.
        emit valueChanged(mModel.value());
        update();
    }
}

void KnobDial::mousePressEvent(QMouseEvent* event)
{
    const QPointF position = DialInput::rounded(event->position());
    // A press outside the knob, or with dragging off, starts no drag. press() records the value at
    // the press, so every move is measured from that value and not from the previous move.
    if (mDragEnabled && mKnobRect.contains(position.toPoint())) {
        mPressed = true;
        mPressPos = position;
        mModel.press();
    }
}

void KnobDial::mouseReleaseEvent(QMouseEvent*)
{
    // The drag ends even when the button is released outside the widget.
    mPressed = false;
}

void KnobDial::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (mKnobRect.contains(DialInput::rounded(event->position()).toPoint())) {
        userChange(mModel.resetToDefault());
    }
}

void KnobDial::mouseMoveEvent(QMouseEvent* event)
{
    if (mPressed) {
        // The model receives both y coordinates; moving up gives a positive distance.
        userChange(mModel.dragTo(int(mPressPos.y()), int(DialInput::rounded(event->position()).y())));
    }
}

void KnobDial::wheelEvent(QWheelEvent* event)
{
    userChange(mModel.wheel(event->angleDelta().y()));
    update();
    // Accepting the event keeps the wheel from also scrolling a parent widget.
    event->accept();
}

void KnobDial::keyPressEvent(QKeyEvent* event)
{
    // Every key stops here, so Escape or Return never reach a dialog around
    // the knob while it has the focus.
    event->accept();
    // Keys that DialInput maps to no direction give zero and change nothing.
    if (const int direction = DialInput::arrowDirection(event->key())) {
        userChange(mModel.key(direction));
        update();
    }
}

void KnobDial::resizeEvent(QResizeEvent*)
{
    // The image look takes the whole centred square with no margin and leaves mPenWidth as it was.
    if (mLook == Look::Image) {
        mKnobRect = ImageDialLook::square(width(), height());
        return;
    }
    const int w = width();
    const int h = height();
    const int side = std::min(w, h);
    // Example: a 200×120 widget gives a side of 120 and a margin of 7; since h equals the side,
    // left = (200 − 120) / 2 + 7 = 47, top = 7, and the knob is 106×106.
    const int margin = side / 20 + 1;
    int left = margin;
    int top = margin;
    if (w == side) {
        top = (h - side) / 2 + margin;
    }
    if (h == side) {
        left = (w - side) / 2 + margin;
    }
    mPenWidth = margin;
    mKnobRect = QRect(left, top, side - 2 * margin, side - 2 * margin);
}

void KnobDial::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    switch (mLook) {
    case Look::Flat:
        paintFlat(painter);
        break;
    case Look::Track:
        paintTrack(painter);
        break;
    case Look::Image:
        // The image look is always given an enabled ring, no bipolar sector and a visible pointer,
        // so mBipolar and mPointerVisible do not affect it.
        ImageDialLook::paint(painter, {mKnobRect, angle(), false, ImageDialLook::Ring::Enabled, true, mPointerColor},
                             devicePixelRatioF(), mRing);
        break;
    }
    if (mTextVisible) {
        const QString shown = text();
        const QRectF box = textRect();
        painter.setFont(fittedToWidth(textFont(), shown, box.width()));
        painter.setPen(mTextColor);
        painter.drawText(box, Qt::AlignCenter, shown);
    }
}

void KnobDial::paintPointer(QPainter& painter, const QRectF& bar, double radius, int penWidth) const
{
    if (!mPointerVisible) {
        return;
    }
    painter.save();
    painter.translate(mKnobRect.center());
    // The bar points up (negative y) before rotation. At angle 0 it turns 135° anticlockwise to
    // 7:30, and at 270 it turns 135° clockwise to 4:30.
    painter.rotate(angle() - 135);
    painter.setPen(QPen(mPointerColor, penWidth));
    painter.setBrush(mPointerColor);
    painter.drawRoundedRect(bar, radius, radius, Qt::AbsoluteSize);
    painter.restore();
}

void KnobDial::paintFlat(QPainter& painter) const
{
    const double kw = mKnobRect.width();
    const double a = angle();
    painter.setPen(Qt::NoPen);
    painter.setBrush(mBackgroundColor);
    painter.drawRect(rect());
    painter.setPen(QPen(mKnobBorderColor, mPenWidth));
    painter.setBrush(mKnobColor);
    painter.drawEllipse(mKnobRect);

    // Example: kw = 100 gives m = 8 and r = 34, a bar about 2 wide and 12 long whose outer end is
    // 42 from the centre, drawn with a pen of 3.
    const int m = int(0.08 * kw);
    const double r = 0.5 * kw - 2 * m;
    paintPointer(painter, QRectF(-0.03 * r, -0.42 * kw, 0.06 * r, 0.36 * r), 0.015 * r, int(0.4 * m));

    if (mArcVisible) {
        painter.setPen(QPen(mArcColor, mPenWidth));
        painter.setBrush(Qt::NoBrush);
        const QRectF arc(mKnobRect.left(), mKnobRect.top(), mKnobRect.width(), mKnobRect.height());
        if (mBipolar) {
            // Qt arcs start at 3 o'clock, with positive spans anticlockwise. The bipolar arc
            // starts at 12 o'clock: a = 0 sweeps 135° anticlockwise to 7:30, and a = 270 sweeps
            // 135° clockwise to 4:30.
            painter.drawArc(arc, sixteenths(90), sixteenths(135 - a));
        } else {
            painter.drawArc(arc, sixteenths(225), sixteenths(-a));
        }
    }
}

void KnobDial::paintTrack(QPainter& painter) const
{
    const double kw = mKnobRect.width();
    const double a = angle();
    const int d = mPenWidth;
    const QRectF square(mKnobRect.left(), mKnobRect.top(), mKnobRect.width(), mKnobRect.height());
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(mKnobBorderColor, int(0.9 * d)));
    // The full track runs from 4:30 anticlockwise through the top to 7:30.
    painter.drawArc(square, sixteenths(-45), sixteenths(270));

    const int inset = int(1.5 * d);
    painter.setPen(QPen(mKnobColor, int(0.6 * d)));
    painter.setBrush(mKnobBorderColor);
    painter.drawEllipse(mKnobRect.adjusted(inset, inset, -inset, -inset));

    if (mArcVisible) {
        painter.setPen(QPen(mArcColor, int(0.9 * d)));
        painter.setBrush(Qt::NoBrush);
        if (mBipolar) {
            painter.drawArc(square, sixteenths(90), sixteenths(135 - a));
        } else {
            // This is the same arc as the flat look's, drawn from its far end. Example: a = 90
            // starts at 135° and spans 90° up to 225°.
            painter.drawArc(square, sixteenths(225 - a), sixteenths(a));
        }
    }

    const double r = 0.5 * kw - 2 * d;
    // The bar's outer end starts at the inset body's edge, 1.5 pen widths inside the knob square.
    paintPointer(painter, QRectF(-0.025 * r, 1.5 * d - 0.5 * kw, 0.05 * r, 0.23 * r), 0.0125 * r, int(0.4 * d));
}
