#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QPointF>
#include <QPointer>
#include <QRect>

class QFrame;
class QGraphicsDropShadowEffect;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

// What both frameless dialog bases share: the translucent tool window with a
// content frame, the built-in title bar (title, minimise and close buttons),
// the drop shadow, drag-to-move, edge resizing and the hide-and-restore mark
// used while the main window is minimised. FramelessWindow and
// FramelessWindow2 add their own looks (applyStyle, layoutTitleBar).
class FramelessWindowBase : public QDialog
{
    Q_OBJECT

public:
    enum WindowButtonType
    {
        Minimize = 1,
        Close = 2
    };
    Q_ENUM(WindowButtonType)

    using QDialog::setParent;
    // Re-parents as a frameless tool window in one step (re-parenting resets
    // the window flags). Each re-parenting re-polishes the whole window, so
    // the window's own parent again changes nothing.
    void setParent(QWidget* parent);
    // For a window made without a parent, once its content is made: nothing
    // in it is styled until it is first shown (the requests to style each
    // widget its making posted are dropped), and it stays without a parent
    // until then, becoming a tool window of parent (as setParent makes it)
    // just before: a parent's first polish walks into all its child windows.
    // So a window nobody opens costs no styling. Whoever made the window
    // still owns it; a parent destroyed before the first show leaves it
    // without one. A visible window is re-parented at once.
    void setParentAtFirstShow(QWidget* parent);
    void setVisible(bool visible) override;
    // The window this one opens over: its parent's window, or the one it
    // becomes a tool window of at its first show; null for none.
    QWidget* opensOver() const;
    void setContentWidget(QWidget* widget);
    // Where to make the content widget: one made elsewhere is moved there,
    // and re-polished whole under the window's sheets, when it is set.
    QWidget* contentParent() const;
    void setTitle(const QString& title);
    void setTitleFont(const QFont& font);
    void setTitleColor(const QColor& color);
    void setTitleAlignment(int alignment);
    void setButtons(int mask);
    void setTitleBarMode(int mode);
    void setStretch(int title, int body);
    void setMovable(bool movable);
    void setResizable(bool resizable);
    void setKeepAspectRatio(bool keep);
    void setShadowSize(int size);
    void setShadowOffset(const QPoint& offset);
    void setShadowColor(const QColor& color);
    void setShadowEnabled(bool enabled);
    void setCloseResult(int result);
    int closeResult() const { return mCloseResult; }
    void setHiddenByMinimize(bool hidden);
    bool isHiddenByMinimize() const { return mHiddenByMinimize; }
    void restoreAfterMinimize();

    QWidget* titleBar() const { return mTitleBar; }
    QWidget* contentWidget() const { return mContentWidget; }
    QColor titleColor() const { return mTitleColor; }
    int shadowSize() const { return mShadowSize; }
    int grabZone() const { return mGrabZone; }
    // Edge bits under the mouse (left 1, right 2, top 4, bottom 8).
    int resizeEdges() const { return mEdges; }

public slots:
    // Moves the window by delta from where it was at the last press.
    virtual void moveBy(QPointF delta);

signals:
    void buttonClicked(FramelessWindowBase::WindowButtonType button);

protected:
    FramelessWindowBase(int shadowSize, int grabZone, QWidget* parent);

    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

    // Restyles the window from its state; derived constructors run it once.
    virtual void applyStyle() = 0;
    // Places the title-bar items and refreshes what follows the window size.
    virtual void layoutTitleBar() = 0;
    // Places the buttons and the title label in the title bar. Returns the
    // button width, or 0 while the title bar is missing.
    int placeTitleBarItems();
    // Drop shadow and outer margins from the shadow state.
    void applyShadow();

    QVBoxLayout* mOuterLayout = nullptr;
    QFrame* mContentFrame = nullptr;
    QGraphicsDropShadowEffect* mShadow = nullptr;
    QVBoxLayout* mContentLayout = nullptr;
    QWidget* mTitleBar = nullptr;
    QHBoxLayout* mTitleBarLayout = nullptr;
    QLabel* mTitleLabel = nullptr;
    QPushButton* mPushButtonMinimize = nullptr;
    QPushButton* mPushButtonClose = nullptr;
    QVBoxLayout* mBodyLayout = nullptr;
    QWidget* mContentWidget = nullptr;

    int mTitleBarMode = 0;
    QColor mTitleColor{0xa1, 0xa1, 0xa1};
    QFont mTitleFont;
    int mShadowSize;
    QPoint mShadowOffset{0, 0};
    QColor mShadowColor{0x1f, 0x1f, 0x1f};
    bool mShadowEnabled = true;
    bool mMovable = true;
    bool mResizable = true;
    bool mKeepAspectRatio = false;
    int mTitleAlignment = 1;
    int mButtons = 2;
    int mTitleStretch = 1;
    int mBodyStretch = 10;
    int mCloseResult = 0;

private:
    void buildWidgetTree();
    // A window placed by its creator (or dragged by the user) is kept inside
    // its screen's available area; any other is centred over the visible
    // window it belongs to, else on its screen, and kept inside as well. The
    // window system would otherwise choose (an X11 window manager puts a tool
    // window wherever there is room). Runs as the window opens and whenever
    // it changes size while it shows (not by the user's resize drag), so a
    // placed window keeps its top-left corner and any other its centre over
    // its owner, each moved no further than its screen needs. Its own moves
    // here leave a window nobody placed unplaced. Returns whether the window
    // was placed by someone.
    bool placeOnScreen();
    void updateResizeEdges(QPointF pos);
    void resizeByDelta(QPointF delta);
    void in_mPushButtonMinimize_clicked();
    void in_mPushButtonClose_clicked();

    bool mPressed = false;
    bool mResizing = false;
    QPointF mPressGlobalPos;
    QRect mPressGeometry;
    int mEdges = 0;
    int mAllowedEdges = 0;
    int mGrabZone;
    bool mHiddenByMinimize = false;
    QPointer<QWidget> mParentAtFirstShow;
};
