#include "widgets/windows/FramelessWindowBase.h"

#include "platform/NativeWindow.h"
#include "widgets/windows/FrameShadowEffect.h"
#include "widgets/windows/FramelessGeometry.h"
#include "widgets/windows/ScreenFit.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QHoverEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

constexpr Qt::WindowFlags kWindowFlags = Qt::Tool | Qt::FramelessWindowHint;

} // namespace

FramelessWindowBase::FramelessWindowBase(int shadowSize, int grabZone, QWidget* parent)
    : QDialog(parent), mShadowSize(shadowSize), mGrabZone(grabZone)
{
    setWindowFlags(kWindowFlags);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_Hover);
    setAttribute(Qt::WA_MacAlwaysShowToolWindow);
    buildWidgetTree();
}

void FramelessWindowBase::buildWidgetTree()
{
    mOuterLayout = new QVBoxLayout(this);
    mOuterLayout->setSpacing(0);
    mOuterLayout->setContentsMargins(mShadowSize, mShadowSize, mShadowSize, mShadowSize);

    mContentFrame = new QFrame(this);
    mContentFrame->setObjectName("contentWidget");
    mContentFrame->installEventFilter(this);
    mOuterLayout->addWidget(mContentFrame);
    mShadow = new FrameShadowEffect(mContentFrame);

    mContentLayout = new QVBoxLayout(mContentFrame);
    mContentLayout->setSpacing(0);
    mContentLayout->setContentsMargins(0, 0, 0, 0);

    mTitleBar = new QWidget(mContentFrame);
    mTitleBarLayout = new QHBoxLayout(mTitleBar);
    mTitleBarLayout->setSpacing(5);
    mTitleBarLayout->setContentsMargins(10, 0, 5, 0);
    mTitleLabel = new QLabel(mTitleBar);
    mTitleLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    mPushButtonMinimize = new QPushButton(mTitleBar);
    mPushButtonClose = new QPushButton(mTitleBar);
    for (QPushButton* button : {mPushButtonMinimize, mPushButtonClose}) {
        button->setMinimumSize(1, 1);
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        button->setFocusPolicy(Qt::NoFocus);
    }
    mPushButtonMinimize->hide();
    connect(mPushButtonMinimize, &QPushButton::clicked, this, &FramelessWindowBase::in_mPushButtonMinimize_clicked);
    connect(mPushButtonClose, &QPushButton::clicked, this, &FramelessWindowBase::in_mPushButtonClose_clicked);

    mBodyLayout = new QVBoxLayout();
    mBodyLayout->setSpacing(0);
    mBodyLayout->setContentsMargins(0, 0, 0, 0);
    mContentLayout->addWidget(mTitleBar, mTitleStretch);
    mContentLayout->addLayout(mBodyLayout, mBodyStretch);
}

void FramelessWindowBase::in_mPushButtonMinimize_clicked()
{
    showMinimized();
    emit buttonClicked(Minimize);
}

void FramelessWindowBase::in_mPushButtonClose_clicked()
{
    done(mCloseResult);
    emit buttonClicked(Close);
}

void FramelessWindowBase::setParent(QWidget* parent)
{
    mParentAtFirstShow = nullptr;
    if (parent == parentWidget() && windowFlags() == kWindowFlags) {
        return;
    }
    QDialog::setParent(parent, kWindowFlags);
}

void FramelessWindowBase::setParentAtFirstShow(QWidget* parent)
{
    if (isVisible()) {
        setParent(parent);
        return;
    }
    mParentAtFirstShow = parent;
    // Each widget asks to be styled at the next pass of the event loop after
    // it was made; the first show styles the whole window instead.
    QCoreApplication::removePostedEvents(this, QEvent::PolishRequest);
    for (QWidget* widget : findChildren<QWidget*>()) {
        QCoreApplication::removePostedEvents(widget, QEvent::PolishRequest);
    }
}

void FramelessWindowBase::setVisible(bool visible)
{
    // Before the window exists on screen, so it opens over its owner, in
    // its stacking, and is styled under its sheets when it first shows.
    if (visible && mParentAtFirstShow) {
        setParent(mParentAtFirstShow.data());
    }
    if (!visible || isVisible()) {
        QDialog::setVisible(visible);
        return;
    }
    // Placed before its native window is made or shown, which then comes up
    // at that place. A window moved while it was being shown came up where
    // its native window had been made (the screen's corner), and Qt could
    // keep that place as the window's under a busy event loop (X11): lists
    // then opened far from their selectors, and a resize moved the window
    // to the corner.
    ensurePolished();
    if (!testAttribute(Qt::WA_Resized)) {
        // The size the show would give it, as the show gives it.
        adjustSize();
        setAttribute(Qt::WA_Resized, false);
    }
    const bool placed = placeOnScreen();
    setAttribute(Qt::WA_Moved, true);
    QDialog::setVisible(true);
    setAttribute(Qt::WA_Moved, placed);
}

QWidget* FramelessWindowBase::opensOver() const
{
    if (QWidget* parent = parentWidget()) {
        return parent->window();
    }
    return mParentAtFirstShow ? mParentAtFirstShow->window() : nullptr;
}

QWidget* FramelessWindowBase::contentParent() const
{
    return mContentFrame;
}

void FramelessWindowBase::setContentWidget(QWidget* widget)
{
    if (!widget)
        return;
    if (mContentWidget) {
        mBodyLayout->removeWidget(mContentWidget);
        mContentWidget->deleteLater();
    }
    mContentWidget = widget;
    mBodyLayout->addWidget(widget);
}

void FramelessWindowBase::setTitle(const QString& title)
{
    mTitleLabel->setText(title);
}

void FramelessWindowBase::setTitleFont(const QFont& font)
{
    mTitleFont = font;
    mTitleLabel->setFont(font);
}

void FramelessWindowBase::setTitleColor(const QColor& color)
{
    mTitleColor = color;
    applyStyle();
}

void FramelessWindowBase::setTitleAlignment(int alignment)
{
    mTitleAlignment = alignment;
    if (!mTitleLabel)
        return;
    static const Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    if (alignment >= 0 && alignment <= 2)
        mTitleLabel->setAlignment(horizontal[alignment] | Qt::AlignVCenter);
    layoutTitleBar();
}

void FramelessWindowBase::setButtons(int mask)
{
    mButtons = mask;
    mPushButtonMinimize->setVisible(mask & Minimize);
    mPushButtonClose->setVisible(mask & Close);
    layoutTitleBar();
}

void FramelessWindowBase::setTitleBarMode(int mode)
{
    mTitleBarMode = mode;
    if (mode == 1) {
        mTitleBar->hide();
        // Clearing an empty sheet would still re-polish the frame and all it
        // holds under the sheets of its window's parents.
        if (!mContentFrame->styleSheet().isEmpty()) {
            mContentFrame->setStyleSheet(QString());
        }
    } else if (mode == 0) {
        mTitleBar->show();
    }
}

void FramelessWindowBase::setStretch(int title, int body)
{
    mTitleStretch = title;
    mBodyStretch = body;
    mContentLayout->setStretch(0, title);
    mContentLayout->setStretch(1, body);
}

void FramelessWindowBase::setMovable(bool movable)
{
    mMovable = movable;
}

void FramelessWindowBase::setResizable(bool resizable)
{
    mResizable = resizable;
}

void FramelessWindowBase::setKeepAspectRatio(bool keep)
{
    mKeepAspectRatio = keep;
    mAllowedEdges = keep ? (FramelessGeometry::EdgeRight | FramelessGeometry::EdgeBottom) : 0;
}

void FramelessWindowBase::setShadowSize(int size)
{
    mShadowSize = size;
    mGrabZone = size + 10;
    applyShadow();
}

void FramelessWindowBase::setShadowOffset(const QPoint& offset)
{
    mShadowOffset = offset;
    applyShadow();
}

void FramelessWindowBase::setShadowColor(const QColor& color)
{
    mShadowColor = color;
    applyShadow();
}

void FramelessWindowBase::setShadowEnabled(bool enabled)
{
    mShadowEnabled = enabled;
    applyShadow();
}

void FramelessWindowBase::setCloseResult(int result)
{
    mCloseResult = result;
}

void FramelessWindowBase::setHiddenByMinimize(bool hidden)
{
    mHiddenByMinimize = hidden;
}

void FramelessWindowBase::restoreAfterMinimize()
{
    if (!mHiddenByMinimize)
        return;
    mHiddenByMinimize = false;
    show();
    raise();
}

void FramelessWindowBase::moveBy(QPointF delta)
{
    move(FramelessGeometry::movedTo(mPressGeometry, delta));
}

void FramelessWindowBase::applyShadow()
{
    mShadow->setBlurRadius(mShadowSize);
    mShadow->setColor(mShadowColor);
    mShadow->setOffset(mShadowOffset);
    mShadow->setEnabled(mShadowEnabled);
    mOuterLayout->setContentsMargins(mShadowSize, mShadowSize, mShadowSize, mShadowSize);
}

int FramelessWindowBase::placeTitleBarItems()
{
    if (!mTitleBar || !mTitleLabel)
        return 0;
    const int barWidth = mTitleBar->width();
    const int barHeight = mTitleBar->height();
    const int buttonHeight = static_cast<int>(0.9 * barHeight);
    const int gap = static_cast<int>(0.1 * barHeight);
    int buttonWidth = buttonHeight;
    if (mPushButtonClose->minimumHeight() > 0)
        buttonWidth = mPushButtonClose->minimumWidth() * buttonHeight / mPushButtonClose->minimumHeight();
    const int top = (barHeight - buttonHeight) / 2;

    int right = barWidth;
    if ((mButtons & Close) && mPushButtonClose->isVisibleTo(this)) {
        mPushButtonClose->setGeometry(right - buttonWidth - gap, top, buttonWidth, buttonHeight);
        right -= buttonWidth + gap;
    }
    if ((mButtons & Minimize) && mPushButtonMinimize->isVisibleTo(this)) {
        mPushButtonMinimize->setGeometry(right - buttonWidth - gap, top, buttonWidth, buttonHeight);
        right -= buttonWidth + gap;
    }
    if (mTitleAlignment == 0 || mTitleAlignment == 2)
        mTitleLabel->setGeometry(2 * gap, 0, right - 4 * gap, barHeight);
    else if (mTitleAlignment == 1)
        mTitleLabel->setGeometry(barWidth - right, 0, 2 * right - barWidth, barHeight);
    return buttonWidth;
}

bool FramelessWindowBase::event(QEvent* event)
{
    if (event->type() == QEvent::HoverMove) {
        const auto* hover = static_cast<QHoverEvent*>(event);
        if (mPressed) {
            const QPointF delta = hover->globalPosition() - mPressGlobalPos;
            if (mResizing)
                resizeByDelta(delta);
            else if (mMovable)
                moveBy(delta);
        } else if (mResizable) {
            updateResizeEdges(hover->position());
        }
    }
    return QDialog::event(event);
}

void FramelessWindowBase::updateResizeEdges(QPointF pos)
{
    mEdges = FramelessGeometry::edgesAt(pos, size(), mGrabZone, mAllowedEdges);
    NativeWindow::setResizeCursor(this, FramelessGeometry::cursorFor(mEdges));
}

void FramelessWindowBase::resizeByDelta(QPointF delta)
{
    const QRect target =
        FramelessGeometry::resized(mPressGeometry, delta, mEdges, minimumSize(), mKeepAspectRatio, mAllowedEdges);
    if (mEdges & (FramelessGeometry::EdgeLeft | FramelessGeometry::EdgeTop))
        move(target.topLeft());
    resize(target.size());
}

void FramelessWindowBase::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        mPressed = true;
        mPressGlobalPos = event->globalPosition();
        mPressGeometry = geometry();
        mResizing = mEdges != 0 && mResizable;
    }
    QDialog::mousePressEvent(event);
}

void FramelessWindowBase::mouseReleaseEvent(QMouseEvent* event)
{
    mPressed = false;
    mResizing = false;
    mEdges = 0;
    unsetCursor();
    QDialog::mouseReleaseEvent(event);
}

void FramelessWindowBase::resizeEvent(QResizeEvent* event)
{
    layoutTitleBar();
    // A window shown at another size (another scale) keeps its place by the
    // rule it opened by, inside its screen; the user's own resize drag and
    // the window system's resizes place it as they go.
    if (isVisible() && !mResizing && !(event && event->spontaneous())) {
        placeOnScreen();
    }
}

void FramelessWindowBase::showEvent(QShowEvent*)
{
    layoutTitleBar();
}

bool FramelessWindowBase::placeOnScreen()
{
    // A window that its creator or the user placed stays there, as far as the
    // screen holds it. Any other opens centred over the window it belongs to
    // while that one shows, else on its screen; that place is no choice of
    // anyone's, so it is made again at the next opening and at each change
    // of size.
    const bool placed = testAttribute(Qt::WA_Moved);
    const QWidget* owner = opensOver();
    const bool overOwner = !placed && owner && owner->isVisible();
    const QRect area = overOwner ? ScreenFit::availableGeometry(*owner) : ScreenFit::availableGeometry(*this, owner);
    if (area.isEmpty()) {
        return placed;
    }
    QPoint target;
    if (placed) {
        target = ScreenFit::keptInside(frameGeometry(), area);
    } else {
        target = ScreenFit::centredInside(frameGeometry().size(), overOwner ? owner->frameGeometry() : area, area);
    }
    if (target != frameGeometry().topLeft()) {
        move(target);
        // move() marks the window as placed by someone; its own place is not.
        setAttribute(Qt::WA_Moved, placed);
    }
    return placed;
}
