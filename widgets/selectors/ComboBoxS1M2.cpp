/*
 * Reports the user's choices from a fixed list of strings as attributeChanged with "ItemChanged".
 * setItems disarms the reporting, and the first setCurrentItem that finds its text arms it.
 * Filling the list and choosing its first item therefore emit nothing. Every resize refits the
 * sheet and the font to the height, and fitItems shrinks the font until every item fits. The arrow
 * is painted over QComboBox's own painting.
 */
#include "widgets/selectors/ComboBoxS1M2.h"

#include "app/GlobalFont.h"
#include "widgets/selectors/ComboBoxLook.h"
#include "widgets/selectors/MacComboBoxStyle.h"
#include "widgets/selectors/PopupAtSelector.h"

#include <QResizeEvent>
#include <QWheelEvent>

ComboBoxS1M2::ComboBoxS1M2(QWidget* parent) : QComboBox(parent)
{
    // A fresh instance of the current style kind: the proxy owns its base style.
    auto* proxy = new MacComboBoxStyle(style()->name());
    proxy->setParent(this);
    setStyle(proxy);
    connect(this, &QComboBox::currentTextChanged, this, &ComboBoxS1M2::in_mComboBox_currentTextChanged,
            Qt::UniqueConnection);
}

ComboBoxS1M2& ComboBoxS1M2::setFont(const QFont& font)
{
    mFont = font;
    // The resize handling fits the stored font to the height and items; fitItems applies it.
    QResizeEvent event(size(), size());
    resizeEvent(&event);
    update();
    return *this;
}

ComboBoxS1M2& ComboBoxS1M2::setItems(const QStringList& items)
{
    mItemSet = false;
    clear();
    addItems(items);
    fitItems();
    return *this;
}

ComboBoxS1M2& ComboBoxS1M2::setItemsWithCurrent(const QStringList& items, const QString& current)
{
    setItems(items);
    return setCurrentItem(current);
}

ComboBoxS1M2& ComboBoxS1M2::setCurrentItem(const QString& text)
{
    const int index = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // Only the first call after setItems that finds its text takes effect, and later calls are
    // ignored until the next setItems. When the text is missing, the user's choices stay
    // unreported.
    if (index >= 0 && !mItemSet) {
        setCurrentIndex(index);
        mItemSet = true;
    }
    return *this;
}

void ComboBoxS1M2::in_mComboBox_currentTextChanged(const QString& text)
{
    if (mItemSet) {
        emit attributeChanged(objectName(), "ItemChanged", text);
    }
}

void ComboBoxS1M2::showPopup()
{
    // The hover frame stays while the list is open.
    setAttribute(Qt::WA_UnderMouse, true);
    PopupAtSelector::keep(*this, PopupAtSelector::Width::Selector);
    QComboBox::showPopup();
}

void ComboBoxS1M2::hidePopup()
{
    QComboBox::hidePopup();
    // Clears the hover state that showPopup forced on.
    setAttribute(Qt::WA_UnderMouse, false);
}

void ComboBoxS1M2::wheelEvent(QWheelEvent* event)
{
    // Wheel events go on to the parent, so scrolling past the selector never changes its item.
    event->ignore();
}

void ComboBoxS1M2::resizeEvent(QResizeEvent* event)
{
    QComboBox::resizeEvent(event);
    const int h = height();
    setStyleSheet(ComboBoxLook::closedStyle(h));
    mFont.setPointSize(GlobalFont::fitPointSizeToHeight(std::as_const(mFont), h));
    fitItems();
}

void ComboBoxS1M2::showEvent(QShowEvent* event)
{
    QComboBox::showEvent(event);
    // fitItems returns early while hidden, so fitting waits until the box is shown.
    fitItems();
}

void ComboBoxS1M2::paintEvent(QPaintEvent* event)
{
    QComboBox::paintEvent(event);
    ComboBoxLook::paintArrow(*this);
}

void ComboBoxS1M2::fitItems()
{
    // Hidden, the box may not have its width yet.
    if (!isVisible()) {
        return;
    }
    // Every item fits, so the size stays when another one is chosen.
    QStringList items;
    for (int i = 0; i < count(); ++i) {
        items.append(itemText(i));
    }
    QComboBox::setFont(ComboBoxLook::fitToTextField(*this, mFont, items));
}
