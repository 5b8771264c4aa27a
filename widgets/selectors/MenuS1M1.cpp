/*
 * Builds a titled panel of tool buttons with thin separators between them, whose geometry, fonts
 * and style sheets are recomputed in resizeEvent from percentages of the panel's size. addItem
 * creates each button and, for an item with sub-items, a pop-up QMenu of wrapped text rows, stored
 * on the button as a property. A click either reports a true/false value or opens that pop-up
 * beside the button and reports the chosen row's data, both through attributeChanged with the
 * panel's and the button's object names. The colour, ratio and font-scale setters only store
 * values, so they show at the next resize, or for the pop-up at the next click.
 */
#include "widgets/selectors/MenuS1M1.h"

#include "app/GlobalFont.h"

#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace {

QString shortest(double value)
{
    // Writes the fewest digits that read back as the same double, so sizes put into style sheets
    // carry no long binary tails.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

const char* const kMenuProperty = "menu";

} // namespace

MenuS1M1::MenuS1M1(QWidget* parent, const QString& title) : QWidget(parent), mButtonGroup(new QButtonGroup(this))
{
    mTitle = new QLabel(title, this);
    mTitle->setMinimumHeight(20);
    mTitle->setAlignment(Qt::AlignCenter);
    setMinimumHeight(50);
    // Non-exclusive until setExclusive(true), so several checkable items can be checked at once.
    mButtonGroup->setExclusive(false);
}

MenuS1M1& MenuS1M1::addItem(const Item& item, const QList<Item>& subItems)
{
    // A separator is made only before the second and later buttons, so n items get n - 1
    // separators; resizeEvent places them by that count.
    if (!mButtons.isEmpty()) {
        auto* separator = new QWidget(this);
        separator->setStyleSheet("border-radius: 1px;background: rgba(46, 46, 46, 1);");
        separator->show();
        mSeparators.append(separator);
    }
    auto* button = new QToolButton(this);
    button->setMinimumHeight(20);
    button->setObjectName(item.objectName);
    button->setText(item.text);
    button->setCheckable(item.checkable);
    button->show();
    mButtonGroup->addButton(button);
    mButtons.append(button);
    // A duplicate object name replaces the earlier entry, so the by-name setters reach only the
    // last button with that name.
    mButtonsByName.insert(item.objectName, button);

    if (!subItems.isEmpty()) {
        auto* menu = new QMenu(this);
        // The click handler reads this property back to tell pop-up items from plain ones.
        button->setProperty(kMenuProperty, QVariant::fromValue(menu));
        for (const Item& subItem : subItems) {
            auto* action = new QWidgetAction(menu);
            action->setData(subItem.objectName);
            // A sub-item's checkable flag decides whether its row is enabled and can be chosen.
            action->setEnabled(subItem.checkable);
            // Made without a parent; setDefaultWidget hands it to the action.
            auto* row = new QWidget;
            auto* layout = new QVBoxLayout(row);
            layout->setContentsMargins(3, 5, 5, 3);
            auto* label = new QLabel(subItem.text, row);
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignCenter);
            layout->addWidget(label);
            action->setDefaultWidget(row);
            menu->addAction(action);
        }
        connect(menu, &QMenu::triggered, this, [this, button](QAction* action) {
            // The value reported is the chosen row's sub-item object name.
            emit attributeChanged(objectName(), button->objectName(), action->data().toString());
        });
    }
    connect(button, &QToolButton::clicked, this,
            [this, button, item](bool checked) { in_mButtonAll_clicked(button, item, checked); });
    return *this;
}

void MenuS1M1::in_mButtonAll_clicked(QToolButton* button, const Item& item, bool checked)
{
    auto* menu = button->property(kMenuProperty).value<QMenu*>();
    if (!menu) {
        // A non-checkable item always reports true; a checkable one reports its new checked state.
        const bool on = checked || !item.checkable;
        emit attributeChanged(objectName(), button->objectName(), on ? "true" : "false");
        return;
    }
    // The pop-up's font follows the button's current height scaled by mFontScale, like the button
    // text set in resizeEvent.
    const int pixelSize = GlobalFont::fitPixelSizeToHeight(button->font(), button->height());
    menu->setStyleSheet(QString("QMenu{background:%1;border:1px solid rgb(172,172,172);padding:10px;border-radius:1px;}"
                                "QLabel{color:rgb(255, 255, 255);font-size:%2px;background:transparent;}"
                                "QLabel:hover{color:rgb(120,120,120);}"
                                "QLabel:disabled{color:rgb(255,255,255);}")
                            .arg(mBackgroundColor.name(), shortest(pixelSize * mFontScale)));
    // Sized to its new style before placing, because the left-side position uses the menu's width.
    menu->adjustSize();
    const QPoint origin = button->mapToGlobal(QPoint(0, 0));
    // With mMenuSide 1 the pop-up opens 10 pixels right of the button, otherwise its right edge
    // lands 10 pixels left of it: a button at x 500 and 80 wide gives x 590 on the right.
    const int x = mMenuSide == 1 ? origin.x() + button->width() + 10 : origin.x() - menu->width() - 10;
    menu->move(x, origin.y());
    const QPointer<QToolButton> guard(button);
    // Runs a nested event loop until the pop-up closes; a chosen row has already emitted by then.
    menu->exec();
    // The panel may have gone while the pop-up ran its own event loop.
    if (guard) {
        // A checkable pop-up button does not stay checked after its pop-up closes.
        guard->setChecked(false);
    }
}

MenuS1M1& MenuS1M1::setTitle(const QString& text)
{
    mTitle->setText(text);
    return *this;
}

MenuS1M1& MenuS1M1::setExclusive(bool exclusive)
{
    mButtonGroup->setExclusive(exclusive);
    return *this;
}

MenuS1M1& MenuS1M1::setHeightRatio(int title, int items)
{
    mTitleRatio = title;
    mItemsRatio = items;
    return *this;
}

MenuS1M1& MenuS1M1::setFontScale(double scale)
{
    mFontScale = scale;
    return *this;
}

MenuS1M1& MenuS1M1::setItemChecked(const QString& objectName, bool checked)
{
    if (QToolButton* button = mButtonsByName.value(objectName)) {
        button->setChecked(checked);
    }
    return *this;
}

MenuS1M1& MenuS1M1::setItemText(const QString& objectName, const QString& text)
{
    if (QToolButton* button = mButtonsByName.value(objectName)) {
        button->setText(text);
    }
    return *this;
}

MenuS1M1& MenuS1M1::setTitleBackground(const QColor& color)
{
    mTitleBackground = color;
    return *this;
}

MenuS1M1& MenuS1M1::setTitleColor(const QColor& color)
{
    mTitleColor = color;
    return *this;
}

MenuS1M1& MenuS1M1::setBackgroundColor(const QColor& color)
{
    mBackgroundColor = color;
    return *this;
}

MenuS1M1& MenuS1M1::setItemColor(const QColor& color)
{
    mItemColor = color;
    return *this;
}

MenuS1M1& MenuS1M1::setFont(const QFont& font)
{
    QWidget::setFont(font);
    // Walks every descendant breadth-first and sets the font on each, the pop-up menus made as
    // children included.
    QList<QWidget*> pending = findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    while (!pending.isEmpty()) {
        QWidget* widget = pending.takeFirst();
        widget->setFont(font);
        pending.append(widget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    }
    return *this;
}

void MenuS1M1::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    // Paints the background through the style, so the panel's style sheet background and radius
    // show on this plain QWidget subclass.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void MenuS1M1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // cw and ch are one percent of width and height; the geometry below is in those units.
    const double cw = width() / 100.0;
    const double ch = height() / 100.0;
    const int n = int(mButtons.size());
    const int s = int(mSeparators.size());
    // Item space left after separators of 1.5 % each, shared by the buttons: ratios 25/75 with 3
    // items and 2 separators give per = (75 - 3) / 3 = 24 %.
    const double per = n > 0 ? (mItemsRatio - 1.5 * s) / n : 0.0;

    const int titleHeight = int(mTitleRatio * ch);
    mTitle->setGeometry(0, 0, int(100 * cw), titleHeight);
    for (int i = 0; i < s; ++i) {
        // Separator i follows button i: with the numbers above the first starts at 25 + 24 = 49 %
        // and spans 10 % to 90 % of the width.
        mSeparators[i]->setGeometry(int(10 * cw), int((mTitleRatio + (i + 1) * per + 1.5 * i) * ch), int(80 * cw),
                                    int(1.5 * ch));
    }
    for (int i = 0; i < n; ++i) {
        // Button i starts after the title, i buttons and i separators: the second at 25 + 24 + 1.5
        // = 50.5 %.
        mButtons[i]->setGeometry(0, int((mTitleRatio + i * (per + 1.5)) * ch), int(100 * cw), int(per * ch));
    }

    // Corner radius is a fifth of the title height: a 40-pixel title gives 8px.
    const QString radius = shortest(titleHeight * 0.2);
    setStyleSheet(QString("background: %1;border-radius: %2px;").arg(mBackgroundColor.name(), radius));

    QFont titleFont = mTitle->font();
    // The title text takes 70 % of the pixel size GlobalFont fits to the title height.
    titleFont.setPixelSize(GlobalFont::fitPixelSizeToHeight(mTitle->font(), titleHeight) * 70 / 100);
    mTitle->setFont(titleFont);
    mTitle->setStyleSheet(QString("background: %1;color: %2;border-top-left-radius:%3px;border-top-right-radius:%3px;"
                                  "border-bottom-left-radius: 0px;border-bottom-right-radius: 0px;")
                              .arg(mTitleBackground.name(), mTitleColor.name(), radius));

    const QString buttonStyle = QString("QToolButton{color: %1;border: none;background:%2;}"
                                        "QToolButton:pressed{color:rgba(255, 255, 255, 1);}"
                                        "QToolButton:checked{color: rgba(67, 207, 124, 1);}")
                                    .arg(mItemColor.name(), mBackgroundColor.name());
    for (QToolButton* button : mButtons) {
        QFont buttonFont = button->font();
        // The size GlobalFont fits to the button's height, times mFontScale and truncated: a
        // fitted 20 at scale 0.6 gives 12.
        buttonFont.setPixelSize(int(GlobalFont::fitPixelSizeToHeight(button->font(), button->height()) * mFontScale));
        button->setFont(buttonFont);
        button->setStyleSheet(buttonStyle);
    }
}
