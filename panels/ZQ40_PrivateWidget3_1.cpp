/*
 * The type selector: a tool button whose clicks step through the checked rows of its drop-down
 * menu, each row a check box. Rows keep the order they were added in, and row i stands for bit i
 * of the selectable mask and for configuration i + 1. Clicking a box updates the mask and emits
 * selectTypeChanged, while setSelectableMask and toggleType change it silently. Each setter that
 * alters looks ends in relayout, which reruns resizeEvent to reapply styles, fonts and sizes.
 */
#include "ZQ40_PrivateWidget3_1.h"

#include "widgets/Restyle.h"
#include "widgets/WidgetPicture.h"
#include "widgets/selectors/toolbuttons/DropDownButton.h"
#include "widgets/selectors/toolbuttons/MacMenuStyle.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QWidgetAction>

#include <algorithm>

// The menu row size starts as twice the widget's width by its height at construction, before any
// resize; setMenuMetrics replaces it.
ZQ40_PrivateWidget3_1::ZQ40_PrivateWidget3_1(QWidget* parent)
    : QWidget(parent), mMenu(this), mToolButton(this), mMenuRowSize(2 * width(), height())
{
    mMenu.setObjectName(QStringLiteral("menu"));
    mToolButton.setObjectName(QStringLiteral("mToolButton"));
    mToolButton.setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    MacMenuStyle::install(&mMenu, this);
    connect(&mToolButton, &QToolButton::clicked, this, &ZQ40_PrivateWidget3_1::in_mToolButton_clicked);
    DropDownButton::markWhileOpen(&mMenu, &mToolButton);
}

void ZQ40_PrivateWidget3_1::addType(const QString& name, const QHash<QString, QString>& texts)
{
    auto* action = new QWidgetAction(&mMenu);
    auto* holder = new QWidget(&mMenu);
    holder->setStyleSheet(QStringLiteral("QWidget { background-color: transparent; }"));
    holder->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(6, 0, 6, 0);
    layout->setSpacing(0);
    auto* box = new QCheckBox(name, holder);
    box->setObjectName(name);
    box->setChecked(false);
    box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(box);
    // This height follows the selector's height when the row is added; each relayout then sets the
    // holder's minimum size to the menu row size.
    holder->setMinimumHeight(int(height() * 1.5));
    action->setDefaultWidget(holder);
    mMenu.addAction(action);
    mRows.append({name, texts, box, false});
    // The lambda captures the row's name, so in_row_clicked finds the row by name; with two rows
    // of one name, a click updates only the first.
    connect(box, &QCheckBox::clicked, this, [this, name](bool checked) { in_row_clicked(name, checked); });
    relayout();
}

void ZQ40_PrivateWidget3_1::setImages(const QString& normal, const QString& pressed)
{
    mNormalImage = normal;
    mPressedImage = pressed;
    relayout();
}

void ZQ40_PrivateWidget3_1::setFont(const QFont& font)
{
    // The given font's point size is dropped and the current one kept, so only setMenuMetrics
    // changes it; a size of -1 (a pixel-sized font) becomes 1.
    const int own = std::max(1, mFont.pointSize());
    mFont = font;
    mFont.setPointSize(own);
    relayout();
}

void ZQ40_PrivateWidget3_1::setMenuMetrics(int pointSize, QSize rowSize)
{
    // Sizes below 2 become 1, e.g. 0 gives 1.
    mFont.setPointSize(pointSize < 2 ? 1 : pointSize);
    mMenuRowSize = rowSize;
    relayout();
}

void ZQ40_PrivateWidget3_1::setLanguage(const QString& language)
{
    // A language missing from a row's texts leaves that row's text as it is.
    for (const Row& row : std::as_const(mRows)) {
        const auto text = row.texts.constFind(language);
        if (text != row.texts.constEnd()) {
            row.box->setText(*text);
        }
    }
    relayout();
}

void ZQ40_PrivateWidget3_1::setSelectableMask(int mask)
{
    mMask = mask;
    for (int i = 0; i < mRows.size(); ++i) {
        Row& row = mRows[i];
        // Bits beyond the row count stay in mMask but match no row.
        row.checked = (mask & (1 << i)) != 0;
        // clicked() alone is connected: a set state sends nothing.
        row.box->setChecked(row.checked);
    }
}

void ZQ40_PrivateWidget3_1::setCurrentType(int config)
{
    // Configuration 0 gives row -1, so the next click starts at row 0; values out of range are not
    // checked here, and the click treats them like -1.
    mCurrentRow = config - 1;
}

void ZQ40_PrivateWidget3_1::toggleType(const QString& name)
{
    for (int i = 0; i < mRows.size(); ++i) {
        Row& row = mRows[i];
        if (row.name == name) {
            // Every row of that name flips, and nothing is emitted.
            row.box->setChecked(!row.box->isChecked());
            row.checked = row.box->isChecked();
            mMask = row.checked ? mMask | (1 << i) : mMask & ~(1 << i);
        }
    }
}

QCheckBox* ZQ40_PrivateWidget3_1::checkBox(int row) const
{
    // Null for any row index outside the rows.
    return row >= 0 && row < mRows.size() ? mRows[row].box : nullptr;
}

void ZQ40_PrivateWidget3_1::in_row_clicked(const QString& name, bool checked)
{
    for (int i = 0; i < mRows.size(); ++i) {
        if (mRows[i].name == name) {
            mRows[i].checked = checked;
            mMask = checked ? mMask | (1 << i) : mMask & ~(1 << i);
            emit selectTypeChanged(mMask);
            return;
        }
    }
}

void ZQ40_PrivateWidget3_1::in_mToolButton_clicked()
{
    const int count = int(mRows.size());
    // With an empty mask or no rows, a click does nothing.
    if (mMask == 0 || count == 0) {
        return;
    }
    // From the row after the current one, wrapping, at most once round: the
    // current row itself comes last. A mask whose bits name no row finds none.
    const int start = mCurrentRow < 0 || mCurrentRow >= count - 1 ? 0 : mCurrentRow + 1;
    // Example: three rows, current row 1, rows 0 and 2 checked; start is 2, so row 2 is taken and
    // configuration 3 emitted. From row 2, the last row, start wraps to 0.
    for (int step = 0; step < count; ++step) {
        const int row = (start + step) % count;
        if (mRows[row].checked) {
            mCurrentRow = row;
            emit currentTypeChanged(row + 1);
            return;
        }
    }
}

void ZQ40_PrivateWidget3_1::relayout()
{
    // A resize event with equal old and new size is sent synchronously, so resizeEvent reapplies
    // everything at the present size.
    QResizeEvent event(size(), size());
    QCoreApplication::sendEvent(this, &event);
    update();
}

void ZQ40_PrivateWidget3_1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    mToolButton.setGeometry(rect());
    // The pictures are drawn from the process's one copy: a sheet's image is
    // decoded anew for each selector, and the pictures the style caches for
    // it are keyed by that copy, so each console would leave its own behind
    // in the picture cache.
    restyle(mToolButton,
            QStringLiteral("QToolButton {   background-color: transparent;   "
                           "border: none;   color: %1;}QToolButton::menu-indicator {   image: none;   "
                           "width: 0px;   subcontrol-origin: padding;   subcontrol-position: right center;}")
                .arg(mTextColor));
    WidgetPicture::showOnButton(mToolButton, mNormalImage, QString(), mPressedImage);
    restyle(mMenu, QStringLiteral("QMenu::indicator {   image: none;   width: 0px;}QMenu::item:selected {   "
                                  "background-color: rgb(66, 66, 66);}"));
    // The menu is at least as wide as a row, matching the holders' minimum size set below.
    mMenu.setMinimumWidth(mMenuRowSize.width());
    mMenu.setFont(mFont);
    mToolButton.setFont(mFont);
    for (QAction* action : mMenu.actions()) {
        action->setFont(mFont);
        if (auto* widgetAction = qobject_cast<QWidgetAction*>(action)) {
            if (QWidget* holder = widgetAction->defaultWidget()) {
                holder->setMinimumSize(mMenuRowSize);
            }
        }
        // Submenus get the menu style only once; a later relayout finds it already installed and
        // only sets the font.
        if (QMenu* submenu = action->menu()) {
            if (!qobject_cast<MacMenuStyle*>(submenu->style())) {
                MacMenuStyle::install(submenu, this);
            }
            submenu->setFont(mFont);
        }
    }
    // Horizontal padding is a tenth of the width and vertical padding a sixth of the height but at
    // least 4, with a square indicator as tall as the widget. For an 80 by 30 selector that gives
    // 5px by 8px padding and a 30px indicator.
    const QString boxStyle =
        QStringLiteral("QCheckBox { background-color: transparent; color: rgb(161, 161, 161); padding: %2px %1px; "
                       "}QCheckBox::indicator { width: %3px; height: %3px; margin-left: 0px; margin-right: 0px; "
                       "}QCheckBox::indicator:unchecked { image: url(:/Icon/BtnCheckOff.png); "
                       "}QCheckBox::indicator:checked { image: url(:/Icon/BtnCheckOn.png); }")
            .arg(width() / 10)
            .arg(std::max(4, height() / 6))
            .arg(height());
    for (const Row& row : std::as_const(mRows)) {
        row.box->setFont(mFont);
        restyle(*row.box, boxStyle);
    }
}
