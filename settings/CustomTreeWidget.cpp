/*
 * Builds the rows of a settings tree and finds their controls again. Each add*Item makes an item,
 * a transparent holder in the viewport with a stretch and the control, and stores the control's
 * address as UserRole data in the item. rowControl and sliderRow accept that address only when it
 * matches an object or record of the row's own holder. Holders made before the first show wait
 * hidden in mUnplacedRows until showEvent places them as item widgets; later ones are placed at
 * once. Spacing goes to the row delegate and the frame, never into the style sheet.
 */
#include "settings/CustomTreeWidget.h"

#include "settings/FormPageLayout.h"
#include "settings/RowInsetDelegate.h"
#include "settings/TreeEdgeStyle.h"
#include "widgets/SharedResources.h"
#include "widgets/selectors/ComboBoxS1M3.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSlider>

#include <cmath>
#include <utility>

namespace {

// The expand arrow and its hover image, swapped by eventFilter on Enter and Leave.
const char kArrow[] = ":/Icon/down.svg";
const char kArrowHover[] = ":/Icon/downHover.svg";
// The row container of a slider row carries its record's address, so the
// record is only ever read back from the row that made it.
const char kSliderRowProperty[] = "sliderRow";

// Size-free: the gaps that follow the size are the tree's spacing. The item
// padding of 0 keeps the item geometry of a padded item (the row controls
// then inset by the spacing).
const char kRowSheet[] = "\n        QTreeWidget::item {\n            padding-right:0px;\n        }\n"
                         "        QTreeWidget::item:hover {\n            background: transparent;\n        }"
                         "QTreeWidget {\n"
                         "            color: rgba(255, 255, 255, 1);\n            outline: none;\n        }\n"
                         "        QTreeView::branch:has-children:!has-siblings:closed,\n"
                         "        QTreeView::branch:closed:has-children:has-siblings {\n"
                         "            image: none;\n        }\n"
                         "        QTreeView::branch:open:has-children:!has-siblings,\n"
                         "        QTreeView::branch:open:has-children:has-siblings {\n"
                         "            image: none;\n        }\n    "
                         // Rows are never selected: the current row is no different
                         // either. Row buttons without a look of their own (arrows,
                         // switches) show only their pictures.
                         "QTreeWidget::item:focus, QTreeWidget::item:selected { background: transparent; }"
                         "QTreeWidget QPushButton { border: none; background: transparent; }";

} // namespace

// The delegate is parented to the tree, so it lives exactly as long as the tree.
CustomTreeWidget::CustomTreeWidget(QWidget* parent) : QTreeWidget(parent), mRowDelegate(new RowInsetDelegate(this))
{
    // On before any row: a first sheet on a tree full of rows re-polishes
    // every row control.
    setStyleSheet(rowSheet());
    // Qt's setStyle does not take ownership of the style, so the tree never frees it.
    setStyle(TreeEdgeStyle::instance());
    setItemDelegate(mRowDelegate);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
}

CustomTreeWidget::~CustomTreeWidget() = default;

QString CustomTreeWidget::rowSheet()
{
    return QString::fromLatin1(kRowSheet);
}

QTreeWidgetItem* CustomTreeWidget::createItem(QTreeWidgetItem* parent, const QString& iconPath, int column)
{
    auto* item = new QTreeWidgetItem(QStringList{QString()}, QTreeWidgetItem::Type);
    // Only the selectable flag is cleared: items stay enabled and their widgets usable, while no
    // click can select a row.
    item->setFlags(item->flags() & ~Qt::ItemIsSelectable);
    item->setData(column, Qt::DecorationRole, sharedIcon(iconPath));
    if (parent) {
        parent->addChild(item);
    } else {
        addTopLevelItem(item);
    }
    return item;
}

QWidget* CustomTreeWidget::newRowHolder()
{
    // Made where the tree keeps its row widgets, and its controls made in
    // it: a widget moved under a styled parent is re-polished whole.
    auto* holder = new QWidget(viewport());
    holder->setStyleSheet(QStringLiteral("background:transparent"));
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    // The stretch fills the space left of the controls that putControls adds after it, so they sit
    // at the right end.
    layout->addStretch(0);
    return holder;
}

void CustomTreeWidget::putControls(QTreeWidgetItem* item, int column, QWidget* holder,
                                   std::initializer_list<QWidget*> controls)
{
    // The cast holds because every holder comes from newRowHolder, which gives it a QHBoxLayout.
    auto* layout = static_cast<QHBoxLayout*>(holder->layout());
    for (QWidget* control : controls) {
        layout->addWidget(control);
    }
    if (mRowsPlaced) {
        setItemWidget(item, column, holder);
        return;
    }
    // Kept from showing with the viewport until it is placed.
    holder->hide();
    // The QPointer turns into null if the holder is deleted before the first show, and placeRows
    // then skips it.
    mUnplacedRows.append({item, column, holder});
}

QWidget* CustomTreeWidget::rowHolder(QTreeWidgetItem* item, int column) const
{
    if (QWidget* placed = itemWidget(item, column)) {
        return placed;
    }
    // Before the first show the waiting list is searched for the first match by item and column; a
    // deleted holder reads as null here.
    for (const UnplacedRow& row : mUnplacedRows) {
        if (row.item == item && row.column == column) {
            return row.holder;
        }
    }
    return nullptr;
}

void CustomTreeWidget::placeRows()
{
    // Set before the loop, so any holder built from now on goes straight through putControls and
    // is never left waiting.
    mRowsPlaced = true;
    // The list is taken and emptied in one step, so a second show finds nothing left to place.
    const QList<UnplacedRow> rows = std::exchange(mUnplacedRows, {});
    for (const UnplacedRow& row : rows) {
        if (row.holder) {
            setItemWidget(row.item, row.column, row.holder);
        }
    }
}

void CustomTreeWidget::showEvent(QShowEvent* event)
{
    // Placed before the base show, so the holders show and get polished along with the tree.
    placeRows();
    QTreeWidget::showEvent(event);
}

QPushButton* CustomTreeWidget::createButton(QTreeWidgetItem* item, int column)
{
    return placeButton(item, column, QString());
}

QPushButton* CustomTreeWidget::placeButton(QTreeWidgetItem* item, int column, const QString& sheet)
{
    QWidget* holder = newRowHolder();
    auto* button = new QPushButton(holder);
    // An empty sheet is not set at all, so the button keeps the tree's rules for row buttons.
    if (!sheet.isEmpty()) {
        button->setStyleSheet(sheet);
    }
    putControls(item, column, holder, {button});
    return button;
}

QPushButton* CustomTreeWidget::createExpandButton(QTreeWidgetItem* item, int column)
{
    QPushButton* button = createButton(item, column);
    button->setIcon(sharedIcon(QString::fromLatin1(kArrow)));
    // The tree watches the button's events to swap its icon on hover.
    button->installEventFilter(this);
    return button;
}

ComboBoxS1M3* CustomTreeWidget::createComboBox(QTreeWidgetItem* item, int column, int count)
{
    QWidget* holder = newRowHolder();
    auto* combo = new ComboBoxS1M3(holder, Qt::AlignRight | Qt::AlignVCenter);
    // Presses the selection does not take go on to the row.
    combo->setAttribute(Qt::WA_NoMousePropagation, false);
    combo->setFramelessPopup();
    for (int i = 0; i < count; ++i) {
        combo->addItem(QString());
    }
    putControls(item, column, holder, {combo});
    return combo;
}

QPushButton* CustomTreeWidget::createSwitch(QTreeWidgetItem* item, int column)
{
    QPushButton* button = placeButton(item, column, QString());
    button->setCheckable(true);
    FormPageLayout::showSwitch(*button);
    return button;
}

CustomTreeWidget::SliderRow* CustomTreeWidget::createSlider(QTreeWidgetItem* item, int column)
{
    // Allocated here and never freed by the tree; it stays reachable through sliderRow for its
    // owner.
    auto* row = new SliderRow;
    QWidget* holder = newRowHolder();
    row->label = new QLabel(holder);
    row->slider = new QSlider(Qt::Horizontal, holder);
    putControls(item, column, holder, {row->label, row->slider});
    // The holder keeps the record's address as a number, and sliderRow compares it with the item's
    // data before trusting the address.
    holder->setProperty(kSliderRowProperty, QVariant::fromValue(qulonglong(quintptr(row))));
    return row;
}

void CustomTreeWidget::storeControl(QTreeWidgetItem* item, int column, const void* control)
{
    // The address goes in as an unsigned 64-bit number, wide enough for a pointer; a later store
    // in the same column replaces it.
    item->setData(column, Qt::UserRole, QVariant::fromValue(qulonglong(quintptr(control))));
}

QTreeWidgetItem* CustomTreeWidget::addSectionItem(const QString& iconPath, int column, bool buttonVisible)
{
    QTreeWidgetItem* item = createItem(nullptr, iconPath, column);
    QPushButton* button = createExpandButton(item, column);
    button->setVisible(buttonVisible);
    // Cast to QObject* so the stored address is the one that findChildren hands back in rowObject.
    storeControl(item, column, static_cast<QObject*>(button));
    // Each click toggles the section. The connection ends when the button or the tree is
    // destroyed.
    connect(button, &QPushButton::clicked, this, [item] { item->setExpanded(!item->isExpanded()); });
    return item;
}

QTreeWidgetItem* CustomTreeWidget::addExpandItem(QTreeWidgetItem* parent, const QString& iconPath, int column,
                                                 bool buttonVisible)
{
    QTreeWidgetItem* item = createItem(parent, iconPath, column);
    QPushButton* button = createExpandButton(item, column);
    button->setVisible(buttonVisible);
    storeControl(item, column, static_cast<QObject*>(button));
    // Unlike addSectionItem, no click connection is made here, so this arrow opens nothing by
    // itself.
    return item;
}

QTreeWidgetItem* CustomTreeWidget::addButtonItem(const QString& iconPath, int column)
{
    QTreeWidgetItem* item = createItem(nullptr, iconPath, column);
    storeControl(item, column, static_cast<QObject*>(createButton(item, column)));
    return item;
}

QTreeWidgetItem* CustomTreeWidget::addComboItem(QTreeWidgetItem* parent, const QString& iconPath, int column, int count)
{
    QTreeWidgetItem* item = createItem(parent, iconPath, column);
    storeControl(item, column, static_cast<QObject*>(createComboBox(item, column, count)));
    return item;
}

QTreeWidgetItem* CustomTreeWidget::addSwitchItem(QTreeWidgetItem* parent, const QString& iconPath, int column)
{
    QTreeWidgetItem* item = createItem(parent, iconPath, column);
    storeControl(item, column, static_cast<QObject*>(createSwitch(item, column)));
    return item;
}

QTreeWidgetItem* CustomTreeWidget::addSliderItem(QTreeWidgetItem* parent, const QString& iconPath, int column)
{
    QTreeWidgetItem* item = createItem(parent, iconPath, column);
    // Stored without a QObject cast, since the record is a plain struct.
    storeControl(item, column, createSlider(item, column));
    return item;
}

QObject* CustomTreeWidget::rowObject(QTreeWidgetItem* item, int column) const
{
    // A null item, or a row without a holder, gives null.
    QWidget* container = item ? rowHolder(item, column) : nullptr;
    const QVariant data = item ? item->data(column, Qt::UserRole) : QVariant();
    if (!container || !data.isValid()) {
        return nullptr;
    }
    // Only an object of the row itself is taken at the stored address; a
    // slider row's record is no object and is never found here.
    const quintptr address = quintptr(data.toULongLong());
    // findChildren searches the whole holder recursively, so a control nested in it still matches.
    const QList<QObject*> children = container->findChildren<QObject*>();
    for (QObject* child : children) {
        if (quintptr(child) == address) {
            return child;
        }
    }
    return nullptr;
}

CustomTreeWidget::SliderRow* CustomTreeWidget::sliderRow(QTreeWidgetItem* item, int column) const
{
    QWidget* container = item ? rowHolder(item, column) : nullptr;
    const QVariant data = item ? item->data(column, Qt::UserRole) : QVariant();
    // QVariant equality compares the two stored numbers. Only the holder built with this record
    // matches, and any other row's holder has no such property, so its invalid value never equals
    // the data.
    if (!container || !data.isValid() || container->property(kSliderRowProperty) != data) {
        return nullptr;
    }
    return reinterpret_cast<SliderRow*>(quintptr(data.toULongLong()));
}

void CustomTreeWidget::setSpacing(int edge, int rowInset)
{
    // The inset goes to the delegate on every call; the frame is touched only when the edge
    // changes.
    mRowDelegate->setRightInset(rowInset);
    if (edge != mContentsEdge) {
        // Negative edges count as 0: an edge of -3 is stored as 0.
        mContentsEdge = qMax(0, edge);
        // Has the frame widths, and with them the contents margins, taken again.
        setFrameStyle(frameStyle());
    }
}

QColor CustomTreeWidget::textColorFor(const QColor& background)
{
    // Converts a channel to linear light by the sRGB curve: 128 gives 0.502, then about 0.216.
    const auto linear = [](int component) {
        const double x = component / 255.0;
        return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = background.toRgb();
    const double luminance = 0.2126 * linear(rgb.red()) + 0.7152 * linear(rgb.green()) + 0.0722 * linear(rgb.blue());
    // White's contrast is (1 + 0.05)/(L + 0.05). It drops below 1.6 only when L exceeds about
    // 0.606, and then black is chosen. Mid grey (L 0.216) gives about 3.95, so white.
    const double whiteContrast = 1.05 / (luminance + 0.05);
    return whiteContrast < 1.6 ? QColor(Qt::black) : QColor(Qt::white);
}

bool CustomTreeWidget::sizingDue(QResizeEvent* event)
{
    if (!event) {
        // Without an event the base resizeEvent is skipped; updateGeometries refreshes the header
        // and scroll bars instead.
        updateGeometries();
    } else {
        QTreeWidget::resizeEvent(event);
        // An unchanged size means a viewport resize or a move by the sizing pass itself, which
        // needs no new pass.
        if (size() == mSizedFor) {
            return false;
        }
    }
    // Recorded so that the next resize to this same size is skipped.
    mSizedFor = size();
    return true;
}

bool CustomTreeWidget::eventFilter(QObject* watched, QEvent* event)
{
    // Any watched push button swaps to the arrow's hover image on Enter and back on Leave.
    if (auto* button = qobject_cast<QPushButton*>(watched)) {
        if (event->type() == QEvent::Enter) {
            button->setIcon(sharedIcon(QString::fromLatin1(kArrowHover)));
        } else if (event->type() == QEvent::Leave) {
            button->setIcon(sharedIcon(QString::fromLatin1(kArrow)));
        }
    }
    // The event is never consumed here; it goes on to the base filter.
    return QTreeWidget::eventFilter(watched, event);
}
