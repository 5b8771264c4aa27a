/*
 * Builds and restyles the menu behind an icon tool button: entries and named submenus are added
 * with one text per language, and deletable entries become widget rows of a label and a dustbin
 * button. Per-action maps of texts, labels, rows and dustbins let setLanguage, the font setters
 * and the colour setters reach every row later; forget drops an action from all four together. In
 * Template rows the dustbin only asks the owner to remove the entry and long texts are elided with
 * a tooltip; otherwise the dustbin removes the entry itself. Painting draws the main icon at the
 * top left and, once the menu has actions, the indicator in the bottom-right corner, both sized by
 * the two icon weights.
 */
#include "widgets/selectors/toolbuttons/ItemMenuButton.h"

#include "widgets/SharedResources.h"
#include "widgets/selectors/toolbuttons/DropDownButton.h"
#include "widgets/selectors/toolbuttons/TemplateDeleteButton.h"
#include "widgets/selectors/toolbuttons/TemplateMenuRow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QWidgetAction>

namespace {

constexpr int kRowSpacing = 6;
constexpr int kMinimumDustbin = 12;
constexpr int kDustbinBevel = 8;
// Shown texts of template rows end at this many font heights.
constexpr int kElideHeights = 16;

QString rgb(const QColor& color)
{
    return QString("%1,%2,%3").arg(color.red()).arg(color.green()).arg(color.blue());
}

} // namespace

ItemMenuButton::ItemMenuButton(QWidget* parent, std::unique_ptr<QMenu> menu, Rows rows)
    : QToolButton(parent), mMenu(std::move(menu)), mRows(rows)
{
    setPopupMode(QToolButton::InstantPopup);
    setMenu(mMenu.get());
    DropDownButton::markWhileOpen(mMenu.get(), this);
}

ItemMenuButton::~ItemMenuButton() = default;

QMenu* ItemMenuButton::newSubmenu()
{
    // Parented to the main menu, which therefore deletes it.
    return new QMenu(mMenu.get());
}

QFont ItemMenuButton::entryFont() const
{
    // Template rows take the menu's own font; other rows take the button's font from setOwnFont.
    return mRows == Rows::Template ? mMenu->font() : mFont;
}

void ItemMenuButton::addMenu(const QString& name, const Texts& texts)
{
    QMenu* submenu = newSubmenu();
    submenu->setTitle(texts.value(mLanguage));
    submenu->setObjectName(name);
    submenu->setFont(entryFont());
    mMenu->addMenu(submenu);
    mMenuTexts.insert(submenu, texts);
    // A name in use now points to the new submenu; the old one stays.
    mMenus.insert(name, submenu);
    if (mRows == Rows::Template) {
        // Only Template menus style their submenus, so the new one takes the sheet now.
        updateMenuStyle();
    }
}

void ItemMenuButton::addEntry(const QString& name, const Texts& texts, bool deletable)
{
    createAction(mMenu.get(), name, texts, deletable);
}

void ItemMenuButton::addMenuAction(const QString& menuName, const QString& name, const Texts& texts, bool deletable)
{
    // An unknown submenu name adds nothing.
    if (QMenu* submenu = mMenus.value(menuName)) {
        createAction(submenu, name, texts, deletable);
    }
}

void ItemMenuButton::addSeparator()
{
    mMenu->addSeparator();
}

void ItemMenuButton::addMenuSeparator(const QString& menuName)
{
    if (QMenu* submenu = mMenus.value(menuName)) {
        submenu->addSeparator();
    }
}

void ItemMenuButton::createAction(QMenu* parentMenu, const QString& name, const Texts& texts, bool deletable)
{
    const QString text = texts.value(mLanguage);
    QAction* action = nullptr;
    if (deletable) {
        auto* widgetAction = new QWidgetAction(parentMenu);
        widgetAction->setObjectName(name);
        widgetAction->setText(text);
        // Texts are kept per action so setLanguage can retitle the entry later.
        mActionTexts.insert(widgetAction, texts);
        createRow(parentMenu, widgetAction, text);
        action = widgetAction;
    } else {
        action = parentMenu->addAction(text);
        action->setObjectName(name);
        mActionTexts.insert(action, texts);
        if (mRows == Rows::Hover) {
            // In Hover mode each plain entry sets its menu's font back to the button font.
            parentMenu->setFont(mFont);
        }
    }
    // Every entry, plain or row, reports its object name when chosen.
    connect(action, &QAction::triggered, this, [this, action] { emit actionChanged(action->objectName()); });
}

void ItemMenuButton::createRow(QMenu* parentMenu, QWidgetAction* action, const QString& text)
{
    QWidget* row = nullptr;
    QAbstractButton* dustbin = nullptr;
    if (mRows == Rows::Template) {
        auto* templateRow = new TemplateMenuRow(parentMenu);
        // Only the hovered action's row is marked active; hovering another entry or hiding the
        // menu clears it.
        connect(parentMenu, &QMenu::hovered, templateRow,
                [templateRow, action](QAction* hovered) { templateRow->setMenuActive(hovered == action); });
        connect(parentMenu, &QMenu::aboutToHide, templateRow, [templateRow] { templateRow->setMenuActive(false); });
        row = templateRow;
        dustbin = new TemplateDeleteButton(row);
    } else {
        row = new QWidget(parentMenu);
        row->setObjectName("ActionWidget");
        row->setAttribute(Qt::WA_Hover);
        dustbin = new QPushButton(row);
        dustbin->setObjectName("ActionDeleteButton");
        dustbin->setCursor(Qt::PointingHandCursor);
        dustbin->setFocusPolicy(Qt::NoFocus);
    }
    auto* label = new QLabel(text, row);
    label->setObjectName("ActionLabel");
    label->setTextFormat(Qt::PlainText);
    if (mRows == Rows::Template) {
        // Clicks on the text go to the row, so they choose the entry.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    label->setFont(entryFont());
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    dustbin->setIcon(sharedIcon(QStringLiteral(":/Icon/Dustbin.svg")));
    // Fitted after the icon is set, from the entry font.
    fitDeleteButton(dustbin);

    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(kItemMargins);
    layout->setSpacing(kRowSpacing);
    layout->addWidget(label, 0);
    layout->addWidget(dustbin, 0, Qt::AlignCenter);
    row->setStyleSheet(rowStyleSheet());
    // The action takes the row as its widget and is added after it is fully built.
    action->setDefaultWidget(row);
    parentMenu->addAction(action);

    mActionLabels.insert(action, label);
    mActionRows.insert(action, row);
    mActionButtons.insert(action, dustbin);
    if (mRows == Rows::Template) {
        // Elides the new text and sets its tooltip.
        updateEntryLabel(action);
        // The owner removes the entry (by clearing and refilling its submenu).
        connect(dustbin, &QAbstractButton::clicked, this, [this, action] { emit actionRemoved(action->objectName()); });
    } else {
        // Removes the entry at once: maps first, then the menu, then a deferred delete, because
        // the dustbin sending this click belongs to the action's row; the name is read before that
        // for the signal.
        connect(dustbin, &QAbstractButton::clicked, this, [this, parentMenu, action] {
            const QString name = action->objectName();
            forget(action);
            parentMenu->removeAction(action);
            action->deleteLater();
            emit actionRemoved(name);
        });
    }
}

void ItemMenuButton::fitDeleteButton(QAbstractButton* button)
{
    const QFont font = entryFont();
    // Icon side is the font height, at least 12: an 18-pixel font gives 18 x 18, and Template
    // dustbins add the 8-pixel bevel for 26 x 26.
    const int side = std::max(kMinimumDustbin, QFontMetrics(font).height());
    button->setFont(font);
    button->setIconSize(QSize(side, side));
    if (mRows == Rows::Template) {
        button->setFixedSize(side + kDustbinBevel, side + kDustbinBevel);
    }
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QString ItemMenuButton::plainToolTip(const QString& text)
{
    // Escaped and marked as rich text, so "<b>" and "&amp;" read as typed.
    return text.isEmpty() ? QString() : QStringLiteral("<qt>%1</qt>").arg(text.toHtmlEscaped());
}

void ItemMenuButton::updateEntryLabel(QAction* action)
{
    QLabel* label = mActionLabels.value(action);
    if (!label) {
        return;
    }
    const QString full = mActionTexts.value(action).value(mLanguage);
    if (mRows == Rows::Hover) {
        label->setText(full);
        return;
    }
    const QFontMetrics metrics(label->font());
    // The width limit is 16 line heights: a 15-pixel line height allows 240 pixels.
    const int limit = kElideHeights * metrics.height();
    const QString shown = metrics.elidedText(full, Qt::ElideRight, limit);
    label->setMaximumWidth(limit);
    label->setText(shown);
    // Only an elided entry gets its full text as tooltip, on both label and row; a fitting one has
    // it cleared.
    const QString tip = shown == full ? QString() : plainToolTip(full);
    label->setToolTip(tip);
    // A row exists whenever a label does, since createRow stores both together.
    mActionRows.value(action)->setToolTip(tip);
    action->setText(shown);
}

void ItemMenuButton::forget(QAction* action)
{
    mActionTexts.remove(action);
    mActionLabels.remove(action);
    mActionRows.remove(action);
    mActionButtons.remove(action);
}

void ItemMenuButton::clearMenu(const QString& menuName)
{
    QMenu* submenu = mMenus.value(menuName);
    if (!submenu) {
        return;
    }
    // actions() returns a list by value, so removing actions does not disturb this loop;
    // separators go too, and forget does nothing for actions not in the maps.
    for (QAction* action : submenu->actions()) {
        forget(action);
        submenu->removeAction(action);
        // Deferred, since a clear can run from an entry's own dustbin click.
        action->deleteLater();
    }
}

void ItemMenuButton::setLanguage(const QString& language)
{
    mLanguage = language;
    for (auto it = mActionTexts.cbegin(); it != mActionTexts.cend(); ++it) {
        // Every action gets the full text first; updateEntryLabel then shortens it for Template
        // rows and leaves actions without a label alone.
        it.key()->setText(it.value().value(language));
        updateEntryLabel(it.key());
    }
    for (auto it = mMenuTexts.cbegin(); it != mMenuTexts.cend(); ++it) {
        it.key()->setTitle(it.value().value(language));
    }
}

void ItemMenuButton::setMenuFont(const QFont& font)
{
    mMenu->setFont(font);
    // mMenuTexts keeps every submenu addMenu made, including those whose name was later reused.
    for (QMenu* submenu : mMenuTexts.keys()) {
        submenu->setFont(font);
    }
    for (auto it = mActionLabels.cbegin(); it != mActionLabels.cend(); ++it) {
        it.value()->setFont(font);
        // Re-elided because the width limit depends on the font height.
        updateEntryLabel(it.key());
    }
    for (QAbstractButton* button : std::as_const(mActionButtons)) {
        fitDeleteButton(button);
    }
}

void ItemMenuButton::setOwnFont(const QFont& font)
{
    mFont = font;
    QToolButton::setFont(font);
    mMenu->setFont(font);
    for (QMenu* submenu : mMenuTexts.keys()) {
        submenu->setFont(font);
    }
    for (QLabel* label : std::as_const(mActionLabels)) {
        label->setFont(font);
    }
    for (QAbstractButton* button : std::as_const(mActionButtons)) {
        fitDeleteButton(button);
    }
}

void ItemMenuButton::setIndicatorIcon(const QString& imagePath)
{
    mIndicatorIcon = sharedIcon(imagePath);
    update();
}

void ItemMenuButton::setIconRatio(double main, double indicator)
{
    mMainIconWeight = main;
    mIndicatorIconWeight = indicator;
    // The main icon's size depends on the weights, so relayout recomputes it.
    relayout();
    update();
}

void ItemMenuButton::setBackgroundColor(const QColor& color)
{
    mColorBackground = color;
    colorsChanged();
}

void ItemMenuButton::setTextColor(const QColor& color)
{
    mColorText = color;
    colorsChanged();
}

void ItemMenuButton::setSelectedColor(const QColor& color)
{
    mColorSelected = color;
    colorsChanged();
}

void ItemMenuButton::setSeparatorColor(const QColor& color)
{
    mColorSeparator = color;
    colorsChanged();
}

void ItemMenuButton::colorsChanged()
{
    relayout();
    // Template rows get their colours through updateMenuStyle in relayout; Hover rows are restyled
    // here.
    if (mRows == Rows::Hover) {
        updateRowStyles();
    }
    update();
}

int ItemMenuButton::arrowSide(int height, double ratio)
{
    // Rounded side, at least 1: height 20 at ratio 0.05 gives 1, at 0.3 gives 6.
    const int side = qRound(height * ratio);
    return side < 2 ? 1 : side;
}

void ItemMenuButton::updateMenuStyle()
{
    const QString sheet = menuStyleSheet();
    mMenu->setStyleSheet(sheet);
    if (mRows == Rows::Template) {
        for (QMenu* submenu : mMenuTexts.keys()) {
            submenu->setStyleSheet(sheet);
        }
        updateRowStyles();
    }
}

QString ItemMenuButton::rowStyleSheet() const
{
    if (mRows == Rows::Template) {
        // Template rows are highlighted through the menuActive property, with colours as r,g,b
        // components; other rows highlight on hover, with colour names.
        return QString("QWidget#ActionWidget { background: transparent; }"
                       "QWidget#ActionWidget[menuActive=\"true\"] { background: rgb(%1); }"
                       "QLabel#ActionLabel { color: rgb(%2); background: transparent; }"
                       "QPushButton#ActionDeleteButton { color: rgb(%2); background: transparent; border: none; }"
                       "QPushButton#ActionDeleteButton:hover { border: 2px solid gray; border-radius: 5px; }"
                       "QPushButton#ActionDeleteButton:pressed { border: none; border-radius: 5px; }")
            .arg(rgb(mColorSelected), rgb(mColorText));
    }
    return QString("QWidget#ActionWidget { background: transparent; }"
                   "QWidget#ActionWidget:hover { background: %1; }"
                   "QLabel#ActionLabel { color: %2; background: transparent; }"
                   "QPushButton#ActionDeleteButton { color: %2; background: transparent; border: none; }"
                   "QPushButton#ActionDeleteButton:hover { color: white; }")
        .arg(mColorSelected.name(), mColorText.name());
}

void ItemMenuButton::updateRowStyles()
{
    const QString sheet = rowStyleSheet();
    for (QWidget* row : std::as_const(mActionRows)) {
        row->setStyleSheet(sheet);
    }
}

void ItemMenuButton::relayout()
{
    const double total = mMainIconWeight + mIndicatorIconWeight;
    // The main icon's side is its share of the width: width 60 with weights 2 and 1 gives 40;
    // weights summing to zero or less give 0.
    const int side = total > 0 ? int(width() * mMainIconWeight / total) : 0;
    setIconSize(QSize(side, side));
    updateMenuStyle();
}

void ItemMenuButton::resizeEvent(QResizeEvent* event)
{
    Q_UNUSED(event);
    relayout();
}

QRect ItemMenuButton::indicatorRect() const
{
    const double total = mMainIconWeight + mIndicatorIconWeight;
    const int side = total > 0 ? int(width() * mIndicatorIconWeight / total) : 0;
    // Indicator square sits against the bottom-right corner: width and height 60 with weights 2
    // and 1 give a 20 square at (39, 39).
    return QRect(width() - 1 - side, height() - 1 - side, side, side);
}

void ItemMenuButton::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    const qreal ratio = devicePixelRatioF();
    // Drawn at the device pixel ratio, in the disabled look when the button is disabled.
    painter.drawPixmap(QPoint(0, 0), icon().pixmap(iconSize(), ratio, mode, QIcon::Off));
    // The indicator shows only once the menu has actions.
    if (!mMenu->actions().isEmpty()) {
        const QRect indicator = indicatorRect();
        painter.drawPixmap(indicator.topLeft(), mIndicatorIcon.pixmap(indicator.size(), ratio, mode, QIcon::Off));
    }
}
