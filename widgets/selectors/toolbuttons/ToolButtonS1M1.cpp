#include "widgets/selectors/toolbuttons/ToolButtonS1M1.h"

#include "app/GlobalFont.h"
#include "widgets/FitText.h"
#include "widgets/Restyle.h"
#include "widgets/SharedResources.h"
#include "widgets/selectors/toolbuttons/MacMenuStyle.h"

#include <QEvent>
#include <QIcon>
#include <QLocale>
#include <QPainter>
#include <QStyle>

#include <cmath>

namespace {

const char kArrow[] = ":/Icon/ArrowDown.svg";

// The arrow's side, a fraction of the height.
double arrowExtent(int height)
{
    return 0.3 * height;
}

} // namespace

ToolButtonS1M1::ToolButtonS1M1(QWidget* parent) : DropDownButton(parent)
{
    mToolButton.installEventFilter(this);
    // The menu takes its sheet when it first opens: a sheet polishes the menu
    // and each group in a style of their own, which for the many selectors of
    // a console costs megabytes while most menus are never opened.
    connect(&mMenu, &QMenu::aboutToShow, this, [this] { restyle(mMenu, mMenuSheet); });
}

QRect ToolButtonS1M1::arrowRect(const QSize& size)
{
    const int side = qRound(arrowExtent(size.height()));
    // The padding lies inside the button's one-pixel frame.
    return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignRight | Qt::AlignVCenter, QSize(side, side),
                               QRect(QPoint(0, 0), size).adjusted(1, 1, -1, -1));
}

bool ToolButtonS1M1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &mToolButton || event->type() != QEvent::Paint) {
        return DropDownButton::eventFilter(watched, event);
    }
    // The button paints first; a filter returning true keeps the event from
    // reaching it a second time.
    static_cast<QObject&>(mToolButton).event(event);
    QPainter painter(&mToolButton);
    // Smoothed where the device's pixels are finer than the widget's, as the
    // sheet drew it.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    sharedIcon(QString::fromLatin1(kArrow)).paint(&painter, arrowRect(mToolButton.size()), Qt::AlignCenter);
    return true;
}

int ToolButtonS1M1::textRoom(int width, int height)
{
    const int arrow = int(std::ceil(0.3 * height));
    return width - 2 * (arrow + 1);
}

QMenu* ToolButtonS1M1::group(const QString& title) const
{
    for (QAction* action : mMenu.actions()) {
        if (action->text() == title) {
            return action->menu();
        }
    }
    return nullptr;
}

ToolButtonS1M1& ToolButtonS1M1::addMenu(const QString& title)
{
    if (group(title)) {
        return *this;
    }
    mWidestText = GlobalFont::widerText(mWidestText, title);
    auto* submenu = new QMenu(title, &mMenu);
    MacMenuStyle::install(submenu, this);
    mMenu.addMenu(submenu);
    relayout();
    return *this;
}

ToolButtonS1M1& ToolButtonS1M1::addMenuAction(const QString& menuTitle, const QString& actionText)
{
    QMenu* submenu = group(menuTitle);
    if (!submenu) {
        return *this;
    }
    mWidestText = GlobalFont::widerText(mWidestText, actionText);
    submenu->addAction(actionText);
    relayout();
    return *this;
}

ToolButtonS1M1& ToolButtonS1M1::setCurrentAction(const QString& text)
{
    for (QAction* groupAction : mMenu.actions()) {
        if (!groupAction->menu()) {
            continue;
        }
        for (QAction* action : groupAction->menu()->actions()) {
            if (action->text() == text) {
                mToolButton.setText(text);
            }
        }
    }
    return *this;
}

ToolButtonS1M1& ToolButtonS1M1::setTextColor(const QColor& color)
{
    storeTextColor(color);
    return *this;
}

ToolButtonS1M1& ToolButtonS1M1::setFont(const QFont& font)
{
    mFont = font;
    relayout();
    return *this;
}

void ToolButtonS1M1::in_mMenu_triggered(QAction* action)
{
    mToolButton.setText(action->text());
    emit actionChanged(action->text());
}

void ToolButtonS1M1::resizeEvent(QResizeEvent* event)
{
    Q_UNUSED(event);
    const int w = width();
    const int h = height();
    mToolButton.setGeometry(0, 0, w, h);
    // The indicator keeps its place (the label is laid out beside it); the
    // arrow is painted by the event filter.
    restyle(
        mToolButton,
        QString("QToolButton {   color: %1;}QToolButton::menu-indicator {   image: none;"
                "   width: %2px;   height: %2px;   subcontrol-origin: padding;   subcontrol-position: right center;}")
            .arg(mTextColor, QString::number(arrowExtent(h), 'g', QLocale::FloatingPointShortest)));
    const int g = w / 10;
    // The fitted font is a fifth larger than the size that fits the text box,
    // so the widest entry needs more than the items' design width: items are
    // at least that wide and grow to their text instead of cutting it.
    mMenuSheet =
        QString(
            "QMenu::item {   background-color: transparent;   min-width: %1px;   height: %2px;   padding: 0px %3px;}"
            "QMenu::item:selected {   background-color: rgb(66, 66, 66);}"
            "QMenu::right-arrow {   width: %3px;   height: %3px;   subcontrol-origin: padding;"
            "   subcontrol-position: right center;}")
            .arg(w - 2 * g - 2)
            .arg(h)
            .arg(g);
    // The groups' submenus are the menu's children: its sheet reaches them.
    // A menu opened before follows the new size at once.
    if (!mMenu.styleSheet().isEmpty()) {
        restyle(mMenu, mMenuSheet);
    }
    mFont.setPointSize(
        GlobalFont::fitPointSize(std::as_const(mFont), mWidestText, QRect(0, 0, int(w - 2 - 1.6 * g), h)));
    // That size is a fifth larger than the one that fits its box, so the
    // widest entry could run under the arrow or past the ends: the button
    // shows its text centred, clear of the arrow on the right and of as much
    // on the left, one pixel apart, or smaller where it needs to.
    mFont = FitText::shrinkPixelsToFit(mFont, mWidestText, QSize(textRoom(w, h), h));
    mToolButton.setFont(mFont);
    mMenu.setFont(mFont);
    for (QAction* action : mMenu.actions()) {
        if (QMenu* submenu = action->menu()) {
            submenu->setFont(mFont);
        }
    }
}
