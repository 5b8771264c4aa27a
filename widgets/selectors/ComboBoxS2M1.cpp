/*
 * Paints a selector that shows one chosen entry, as text or as an icon tinted in the theme colour,
 * with a down arrow beside it. Its entries live in a MenuTransparent popup of plain actions and
 * submenus of actions. Entries are added by text with duplicates ignored, and each new text is
 * folded into mWidestText, which resizeEvent uses to fit the fonts to the box. A release over the
 * box runs the menu below it. A pick there is shown and reported through actionChanged, while the
 * setCurrent methods only change what is shown.
 */
#include "widgets/selectors/ComboBoxS2M1.h"

#include "app/GlobalFont.h"
#include "widgets/SharedResources.h"
#include "widgets/selectors/MenuTransparent.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

// The arrow sizes taken from the height here are recomputed by every resizeEvent.
ComboBoxS2M1::ComboBoxS2M1(QWidget* parent)
    : QWidget(parent), mArrowWidth(height() / 3.0), mArrowHeight(height() / 6.0), mMenu(new MenuTransparent(this))
{
    // QMenu also emits triggered for actions of its submenus, so this one connection catches every
    // pick.
    connect(mMenu, &QMenu::triggered, this, &ComboBoxS2M1::in_mMenu_triggered);
}

ComboBoxS2M1& ComboBoxS2M1::setFont(const QFont& font)
{
    mFont = font;
    mMenu->setFont(font);
    return *this;
}

// Submenu titles match too, since a submenu's own action carries its title; returns the first
// match or null.
QAction* ComboBoxS2M1::topLevelAction(const QString& text) const
{
    const QList<QAction*> actions = mMenu->actions();
    for (QAction* action : actions) {
        if (action->text() == text) {
            return action;
        }
    }
    return nullptr;
}

// Like topLevelAction, but only actions that open a submenu count.
QMenu* ComboBoxS2M1::subMenu(const QString& title) const
{
    const QList<QAction*> actions = mMenu->actions();
    for (QAction* action : actions) {
        if (action->text() == title && action->menu()) {
            return action->menu();
        }
    }
    return nullptr;
}

ComboBoxS2M1& ComboBoxS2M1::addMenu(const QString& title)
{
    // A title already taken by a plain action or a submenu adds nothing.
    if (topLevelAction(title)) {
        return *this;
    }
    mWidestText = GlobalFont::widerText(std::as_const(mFont), mWidestText, title);
    // Parented to the main menu; the filter lets eventFilter take over its Show event, and
    // mSubMenus is how eventFilter recognises it.
    auto* menu = new MenuTransparent(mMenu);
    menu->installEventFilter(this);
    menu->setTitle(title);
    mMenu->addMenu(menu);
    mSubMenus.append(menu);
    return *this;
}

ComboBoxS2M1& ComboBoxS2M1::addAction(const QString& text)
{
    // Empty texts and texts already at the top level are ignored.
    if (text.isEmpty() || topLevelAction(text)) {
        return *this;
    }
    mMenu->addAction(text);
    mWidestText = GlobalFont::widerText(std::as_const(mFont), mWidestText, text);
    return *this;
}

ComboBoxS2M1& ComboBoxS2M1::addMenuAction(const QString& menuTitle, const QString& text, const QString& iconPath)
{
    QMenu* menu = subMenu(menuTitle);
    // The submenu must have been added with addMenu first, otherwise nothing happens.
    if (!menu) {
        return *this;
    }
    // Duplicates are checked only within this submenu, so one text can sit in several submenus.
    const QList<QAction*> actions = menu->actions();
    for (QAction* action : actions) {
        if (action->text() == text) {
            return *this;
        }
    }
    mWidestText = GlobalFont::widerText(std::as_const(mFont), mWidestText, text);
    QAction* action = menu->addAction(text);
    if (!iconPath.isEmpty()) {
        action->setIcon(sharedIcon(iconPath));
    }
    return *this;
}

ComboBoxS2M1& ComboBoxS2M1::setThemeColor(const QColor& color)
{
    mThemeColor = color;
    // Only the main menu and the submenus present now are recoloured, so menus added later keep
    // their old colours.
    QList<MenuTransparent*> menus{mMenu};
    const QList<QAction*> actions = mMenu->actions();
    for (QAction* action : actions) {
        if (auto* menu = qobject_cast<MenuTransparent*>(action->menu())) {
            menus.append(menu);
        }
    }
    for (MenuTransparent* menu : menus) {
        menu->mFrameColor = color;
        menu->mTextColor = color;
        // darker(150) divides the colour's value by 1.5, so the default rgb(255,243,176) gives
        // about rgb(170,162,117).
        menu->mSelectionColor = color.darker(150);
        menu->updateStyle();
    }
    update();
    return *this;
}

void ComboBoxS2M1::showAction(QAction* action)
{
    mText = action->text();
    const QIcon icon = action->icon();
    // The pixmap is asked for as a square of the box's height; an action without an icon clears
    // it, so paintEvent draws the text instead.
    mPixmap = icon.isNull() ? QPixmap() : icon.pixmap(QSize(height(), height()), QIcon::Normal, QIcon::Off);
    update();
}

ComboBoxS2M1& ComboBoxS2M1::setCurrentAction(const QString& text)
{
    // Searches the top-level actions and, under each one, its submenu's actions; no match leaves
    // the display unchanged, and actionChanged is not emitted.
    const QList<QAction*> actions = mMenu->actions();
    for (QAction* action : actions) {
        if (action->text() == text) {
            showAction(action);
            break;
        }
        if (QMenu* menu = action->menu()) {
            const QList<QAction*> subActions = menu->actions();
            for (QAction* subAction : subActions) {
                if (subAction->text() == text) {
                    showAction(subAction);
                    break;
                }
            }
        }
    }
    return *this;
}

ComboBoxS2M1& ComboBoxS2M1::setCurrentMenuAction(const QString& menuTitle, const QString& text)
{
    // Only submenus titled menuTitle are searched, for a text that may also sit in other submenus.
    const QList<QAction*> actions = mMenu->actions();
    for (QAction* action : actions) {
        if (action->text() != menuTitle || !action->menu()) {
            continue;
        }
        const QList<QAction*> subActions = action->menu()->actions();
        for (QAction* subAction : subActions) {
            if (subAction->text() == text) {
                showAction(subAction);
                break;
            }
        }
    }
    return *this;
}

void ComboBoxS2M1::setCurrentDisplay(const QString& text, const QPixmap& pixmap)
{
    // Shows a text or pixmap with no action behind it; a null pixmap means the text is drawn.
    mText = text;
    mPixmap = pixmap;
    update();
}

void ComboBoxS2M1::in_mMenu_triggered(QAction* action)
{
    // Only a pick from the menu reaches here, so actionChanged never follows the setCurrent
    // methods.
    showAction(action);
    emit actionChanged(action->text());
}

bool ComboBoxS2M1::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true swallows the Show event, so the submenu keeps the position placeSubMenu gives
    // it.
    if (event->type() == QEvent::Show) {
        for (MenuTransparent* menu : std::as_const(mSubMenus)) {
            if (menu == watched) {
                placeSubMenu(menu);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ComboBoxS2M1::placeSubMenu(MenuTransparent* subMenu)
{
    // Starts at the main menu's right edge, at the height Qt chose.
    const QPoint chosen = subMenu->pos();
    int x = mMenu->x() + mMenu->width();
    int y = chosen.y();
    QScreen* screen = QGuiApplication::screenAt(mMenu->pos());
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    const QRect available = screen ? screen->availableGeometry() : QRect();
    // If it would overflow the right edge, it opens to the left of the main menu instead.
    if (x + subMenu->width() > available.right()) {
        x = mMenu->x() - subMenu->width();
    }
    // If it would overflow the bottom, it goes above the box, since the main menu hangs just below
    // the box. With a bottom at 1079, the main menu at y 900, a submenu 300 tall and a box 30
    // tall, a chosen y of 950 becomes 900 - 300 - 30 = 570. If that falls above the top, it is
    // pinned to the bottom edge.
    if (chosen.y() + subMenu->height() > available.bottom()) {
        y = mMenu->y() - subMenu->height() - height();
        if (y < available.top()) {
            y = available.bottom() - subMenu->height();
        }
    }
    subMenu->move(x, y);
    // Its own show handling does not run, so it takes its background here, in place.
    subMenu->refreshBackground();
}

void ComboBoxS2M1::mouseReleaseEvent(QMouseEvent* event)
{
    Q_UNUSED(event);
    // A release while the menu is open does not open it again.
    if (mMenu->isVisible()) {
        return;
    }
    mMenu->setMinimumWidth(width());
    // Opens one pixel above the box's bottom so the two touch; exec blocks until the menu closes.
    mMenu->exec(mapToGlobal(QPoint(0, height() - 1)));
}

void ComboBoxS2M1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    const int h = height();
    // For a 200 by 30 box the arrow is 10 by 5, k is 20, and the text width is 200 - 2 - 32 = 166.
    mArrowWidth = h / 3.0;
    mArrowHeight = h / 6.0;
    const int k = w / 10;
    const int textWidth = int(w - 2 - 1.6 * k);
    // The box's point size is refitted at each resize for mWidestText in a textWidth by h
    // rectangle, overriding the size setFont gave.
    mFont.setPointSize(GlobalFont::fitPointSize(std::as_const(mFont), mWidestText, QRect(0, 0, textWidth, h)));
    QFont menuFont = mFont;
    // The menu and every submenu take the size fitted to 90% of the height.
    menuFont.setPointSize(
        GlobalFont::fitPointSize(std::as_const(mFont), mWidestText, QRect(0, 0, textWidth, int(0.9 * h))));
    mMenu->setFont(menuFont);
    const QList<QAction*> actions = mMenu->actions();
    for (QAction* action : actions) {
        if (QMenu* menu = action->menu()) {
            menu->setFont(menuFont);
        }
    }
}

void ComboBoxS2M1::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    const int w = width();
    const int h = height();
    const qreal dpr = devicePixelRatioF();
    const auto hints = QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform;

    // Drawn first on a canvas at the device pixel ratio, then copied onto the widget.
    QPixmap canvas(qRound(w * dpr), qRound(h * dpr));
    canvas.setDevicePixelRatio(dpr);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.setRenderHints(hints);
        painter.setPen(mThemeColor);
        QRectF content(0, 0, w, h);
        if (mPixmap.isNull()) {
            // The text's rectangle is as wide as its advance and centred on the box.
            const qreal textWidth = QFontMetricsF(mFont).horizontalAdvance(mText);
            content.setX(w / 2.0 - textWidth / 2.0);
            content.setWidth(textWidth);
            painter.setFont(mFont);
            painter.drawText(content, Qt::AlignCenter, mText);
        } else {
            // An icon fills an h by h square at the centre, scaled in device pixels.
            content = QRectF(w / 2.0 - h / 2.0, 0, h, h);
            const int side = qRound(dpr * qRound(qreal(h)));
            QPixmap icon = mPixmap.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            {
                QPainter tint(&icon);
                // SourceIn keeps the icon's alpha and replaces its colours with the theme colour.
                tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
                tint.fillRect(icon.rect(), mThemeColor);
            }
            painter.drawPixmap(content.toRect(), icon);
        }
        // The arrow starts 4 px right of the content, centred vertically and pointing down. Text
        // 60 wide on a 200 by 30 box puts the content at x 70 and the arrow at x 134, with its top
        // at 12.5.
        mArrowX = content.x() + content.width() + 4;
        const double top = (h - mArrowHeight) / 2;
        QPainterPath arrow;
        arrow.moveTo(mArrowX, top);
        arrow.lineTo(mArrowX + mArrowWidth, top);
        arrow.lineTo(mArrowX + mArrowWidth / 2, top + mArrowHeight);
        arrow.closeSubpath();
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.fillPath(arrow, mThemeColor);
        // Covers the content, the gap and the arrow: (70, 0, 74, 30) with the numbers above.
        mContentRect = QRectF(content.x(), content.y(), content.width() + 4 + mArrowWidth, content.height());
    }
    // Emitted on every paint, whether or not the rectangle changed.
    emit rectChanged(mContentRect);

    QPainter painter(this);
    painter.setRenderHints(hints);
    painter.drawPixmap(QRect(0, 0, w, h), canvas);
}
