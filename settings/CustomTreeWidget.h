#pragma once

#include <QPointer>
#include <QTreeWidget>

class ComboBoxS1M3;
class QLabel;
class QPushButton;
class QSlider;
class RowInsetDelegate;

// The base of every settings page laid out as a list of rows. A row is a tree
// item with an icon and a caption at its left and one control at its right: a
// push button, an expand button, a selection combo box, an on/off switch or a
// label with a horizontal slider. The builders keep each row's control in its
// item (column data at Qt::UserRole) so that a page finds it again with
// rowControl(); rows are never selectable. Of the tree's look the base sets
// only its own style sheet, rowSheet(), which follows no size, and the
// spacing its pages give it (setSpacing): header, sizes, fonts and the
// controls' style sheets are each page's own.
class CustomTreeWidget : public QTreeWidget
{
public:
    // The control of a slider row: the slider and the label left of it. The
    // page that builds a slider row owns the record (the base never frees it);
    // its pointers are valid as long as the row exists.
    struct SliderRow
    {
        QSlider* slider = nullptr;
        QLabel* label = nullptr;
    };

    explicit CustomTreeWidget(QWidget* parent = nullptr);
    ~CustomTreeWidget() override;

    // The tree's sheet: rows without hover or selection marks and without
    // branch arrows, row buttons showing only their pictures.
    static QString rowSheet();

    // A row item in column: not selectable, with the icon of iconPath (a null
    // icon for an empty path); top-level when parent is null, else its child.
    QTreeWidgetItem* createItem(QTreeWidgetItem* parent, const QString& iconPath, int column);

    // Row controls put at the right end of the item's column.
    QPushButton* createButton(QTreeWidgetItem* item, int column);
    // A button with the arrow icon that swaps to its hover image under the mouse.
    QPushButton* createExpandButton(QTreeWidgetItem* item, int column);
    // A read-only selection with count empty entries (none for count <= 0).
    ComboBoxS1M3* createComboBox(QTreeWidgetItem* item, int column, int count);
    // A checkable button showing the switch images by its style sheet.
    QPushButton* createSwitch(QTreeWidgetItem* item, int column);
    // A label and a horizontal slider; the caller owns the returned record.
    SliderRow* createSlider(QTreeWidgetItem* item, int column);

    // Whole rows: an item with its control, the control stored in the item.
    // A section row's arrow opens and closes the section.
    QTreeWidgetItem* addSectionItem(const QString& iconPath, int column, bool buttonVisible);
    QTreeWidgetItem* addExpandItem(QTreeWidgetItem* parent, const QString& iconPath, int column, bool buttonVisible);
    QTreeWidgetItem* addButtonItem(const QString& iconPath, int column);
    QTreeWidgetItem* addComboItem(QTreeWidgetItem* parent, const QString& iconPath, int column, int count);
    QTreeWidgetItem* addSwitchItem(QTreeWidgetItem* parent, const QString& iconPath, int column);
    QTreeWidgetItem* addSliderItem(QTreeWidgetItem* parent, const QString& iconPath, int column);

    // The control that a builder stored in the row, as the type it was built
    // with; null for a row without one, or when it is not a T.
    template <typename T> T* rowControl(QTreeWidgetItem* item, int column = 0) const
    {
        return qobject_cast<T*>(rowObject(item, column));
    }
    // The record of a slider row; null for any other row.
    SliderRow* sliderRow(QTreeWidgetItem* item, int column = 0) const;

    // Spacing that follows a page's size, kept out of its style sheet (a new
    // sheet re-polishes every row and control): edge pixels between the
    // frame and the rows at the top and the bottom, and rowInset pixels right
    // of each row's controls.
    void setSpacing(int edge, int rowInset);
    // The edge of setSpacing; 0 until it is set.
    int contentsEdge() const { return mContentsEdge; }

    // Black or white, whichever reads better on the background (the relative
    // luminance rule of the web's accessibility guidelines).
    static QColor textColorFor(const QColor& background);

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    // For the pages' resizeEvent: lays the rows out for the event and tells
    // whether the page's sizing pass is due. A null event (a language, font
    // or theme change) always calls for it. A scroll area hands its
    // viewport's resizes to resizeEvent too, and the pass itself moves the
    // viewport (style sheet, margins): those only lay the rows out, since
    // the pass depends on the tree's own size alone.
    bool sizingDue(QResizeEvent* event);
    void showEvent(QShowEvent* event) override;

private:
    // A row's holder made before the tree first showed, with its place.
    struct UnplacedRow
    {
        QTreeWidgetItem* item = nullptr;
        int column = 0;
        QPointer<QWidget> holder;
    };

    // A transparent row container with a stretch at its left, in the viewport.
    QWidget* newRowHolder();
    // The controls, made in holder, after its stretch; holder becomes the item
    // widget of column, once the tree shows: an item widget is shown and with
    // its controls polished when placed, which a tree in a window not opened
    // yet can do without.
    void putControls(QTreeWidgetItem* item, int column, QWidget* holder, std::initializer_list<QWidget*> controls);
    // A button in a new row holder, with its style sheet (none when empty) before it is placed.
    QPushButton* placeButton(QTreeWidgetItem* item, int column, const QString& sheet);
    static void storeControl(QTreeWidgetItem* item, int column, const void* control);
    QObject* rowObject(QTreeWidgetItem* item, int column) const;
    // The item widget of column, placed or not.
    QWidget* rowHolder(QTreeWidgetItem* item, int column) const;
    void placeRows();

    QSize mSizedFor;
    RowInsetDelegate* mRowDelegate = nullptr;
    int mContentsEdge = 0;
    bool mRowsPlaced = false;
    QList<UnplacedRow> mUnplacedRows;
};
