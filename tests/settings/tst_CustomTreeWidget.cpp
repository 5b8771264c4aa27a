// The settings tree base: its row builders, the control kept in each row, the
// section arrows and switches, and the contrast rule for text on a colour.

#include "settings/CustomTreeWidget.h"
#include "support/TestMain.h"
#include "widgets/WidgetPicture.h"
#include "widgets/selectors/ComboBoxS1M3.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QtTest>

#include <memory>

namespace {

// Renders the icon at 32 by 32 pixels, so two icons can be compared as images; the arrow test
// counts icons as equal when their images at this one size are equal.
QImage iconImage(const QIcon& icon)
{
    return icon.pixmap(QSize(32, 32)).toImage();
}

// Counts the pixels of the picture near the colour.
int pixelsNear(const QImage& picture, const QColor& colour)
{
    // Converting to ARGB32 first lets pixelColor read every grab alike; alpha is not compared.
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Each channel must differ by less than 12 from the colour; with green (0, 211, 127),
            // a pixel (5, 200, 130) counts, while (0, 199, 127) does not, since 211 - 199 = 12.
            if (qAbs(c.red() - colour.red()) < 12 && qAbs(c.green() - colour.green()) < 12 &&
                qAbs(c.blue() - colour.blue()) < 12) {
                ++count;
            }
        }
    }
    return count;
}

} // namespace

// Each slot builds its own CustomTreeWidget on the stack, so no tree state carries over from one
// test to the next.
class tst_CustomTreeWidget : public QObject
{
    Q_OBJECT

private slots:
    // addButtonItem leaves the row without ItemIsSelectable, so a click 20 pixels in and 5 down
    // inside the row's rectangle must leave the selection empty.
    void rowsAreNeverSelected()
    {
        CustomTreeWidget tree;
        tree.setHeaderHidden(true);
        tree.resize(300, 200);
        QTreeWidgetItem* item = tree.addButtonItem(QString(), 0);
        item->setText(0, QStringLiteral("Caption"));
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        QVERIFY(!(item->flags() & Qt::ItemIsSelectable));
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, Qt::NoModifier,
                          tree.visualItemRect(item).topLeft() + QPoint(20, 5));
        QVERIFY(tree.selectedItems().isEmpty());
        // Rows are plain QTreeWidgetItem objects, and the vertical scroll bar offers no context
        // menu.
        QCOMPARE(item->type(), int(QTreeWidgetItem::Type));
        QCOMPARE(tree.verticalScrollBar()->contextMenuPolicy(), Qt::NoContextMenu);
    }

    void comboRowsHoldTheirEmptyEntries()
    {
        CustomTreeWidget tree;
        // The last argument is the entry count: 0 gives a combo with no entries and current index
        // -1, while 3 gives three entries with empty text and no data, with the first selected;
        // the second row is made a child of the first.
        QTreeWidgetItem* none = tree.addComboItem(nullptr, QString(), 0, 0);
        QTreeWidgetItem* three = tree.addComboItem(none, QString(), 0, 3);
        QCOMPARE(three->parent(), none);
        auto* empty = tree.rowControl<ComboBoxS1M3>(none);
        QVERIFY(empty);
        QCOMPARE(empty->count(), 0);
        QCOMPARE(empty->currentIndex(), -1);
        auto* combo = tree.rowControl<ComboBoxS1M3>(three);
        QVERIFY(combo);
        QCOMPARE(combo->count(), 3);
        QCOMPARE(combo->currentIndex(), 0);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(combo->itemText(i), QString());
            QVERIFY(!combo->itemData(i).isValid());
        }
        // Presses the list does not take reach the row; its list is a frameless pop-up.
        QVERIFY(!combo->testAttribute(Qt::WA_NoMousePropagation));
        // The pop-up's window flags and translucency can only be read while it is open, so the
        // test opens it and then closes it again before checking the line edit.
        combo->showPopup();
        QWidget* popup = combo->view()->window();
        QVERIFY(popup->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(popup->windowFlags().testFlag(Qt::NoDropShadowWindowHint));
        QVERIFY(popup->testAttribute(Qt::WA_TranslucentBackground));
        combo->hidePopup();
        // The combo has a line edit, and its text sits at the right, centred vertically.
        QCOMPARE(combo->lineEdit()->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    }

    // Each row keeps its control's address in its Qt::UserRole data as a ULongLong. rowControl
    // returns that control only when it is the object the tree itself placed in that row and is of
    // the asked type; otherwise it returns null.
    void theStoredAddressIsTheControlAndOnlyOfItsType()
    {
        CustomTreeWidget tree;
        QTreeWidgetItem* comboRow = tree.addComboItem(nullptr, QString(), 0, 2);
        QTreeWidgetItem* switchRow = tree.addSwitchItem(nullptr, QString(), 0);
        QTreeWidgetItem* sliderRow = tree.addSliderItem(nullptr, QString(), 0);
        QTreeWidgetItem* plainRow = tree.createItem(nullptr, QString(), 0);
        // The slider row's record is kept in a unique_ptr, which deletes it when the test ends.
        std::unique_ptr<CustomTreeWidget::SliderRow> record(tree.sliderRow(sliderRow));

        auto* combo = tree.rowControl<ComboBoxS1M3>(comboRow);
        QVERIFY(combo);
        // The stored number must equal the combo's address taken as a QObject pointer.
        QCOMPARE(comboRow->data(0, Qt::UserRole).toULongLong(), qulonglong(quintptr(static_cast<QObject*>(combo))));
        QCOMPARE(comboRow->data(0, Qt::UserRole).userType(), QMetaType::ULongLong);
        QVERIFY(tree.rowControl<QPushButton>(switchRow));
        QVERIFY(!plainRow->data(0, Qt::UserRole).isValid());
        // A row with no control has no UserRole value, which reads as 0, and rowControl returns
        // null for it.
        QCOMPARE(plainRow->data(0, Qt::UserRole).toULongLong(), 0ULL);
        QVERIFY(!tree.rowControl<QPushButton>(plainRow));

        // The wrong type, or a record that is no object, is refused.
        QVERIFY(!tree.rowControl<QPushButton>(comboRow));
        QVERIFY(!tree.rowControl<QSlider>(switchRow));
        QVERIFY(!tree.rowControl<QObject>(sliderRow));
        QVERIFY(!tree.sliderRow(comboRow));
        QVERIFY(!tree.sliderRow(plainRow));
        // An address that a page wrote over the control is not followed.
        QTreeWidgetItem* forged = tree.addComboItem(nullptr, QString(), 0, 1);
        forged->setData(0, Qt::UserRole, QVariant::fromValue(qulonglong(quintptr(combo))));
        // The forged row holds another row's combo address, and rowControl refuses it because that
        // combo is not this row's control.
        QVERIFY(!tree.rowControl<ComboBoxS1M3>(forged));

        QVERIFY(record);
        QCOMPARE(record->slider->orientation(), Qt::Horizontal);
        QCOMPARE(record->label->text(), QString());
        QCOMPARE(record->label->parentWidget(), record->slider->parentWidget());
        // Rows are placed when the tree first shows; their controls are there before.
        QVERIFY(!tree.itemWidget(sliderRow, 0));
        // Before the tree is shown, the slider's container is already a child of the viewport, but
        // no item widget is set yet.
        QCOMPARE(record->slider->parentWidget()->parentWidget(), tree.viewport());
        // Label, then slider, at the right end of the row.
        auto* layout = qobject_cast<QHBoxLayout*>(record->slider->parentWidget()->layout());
        QVERIFY(layout);
        QCOMPARE(layout->count(), 3);
        QVERIFY(layout->itemAt(0)->spacerItem());
        QCOMPARE(layout->itemAt(1)->widget(), record->label);
        QCOMPARE(layout->itemAt(2)->widget(), record->slider);
        QCOMPARE(layout->contentsMargins(), QMargins());

        // Showing the tree places the waiting rows: the slider row's item widget becomes the
        // slider's container, and the earlier lookups still return the same objects.
        tree.resize(300, 200);
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        QCOMPARE(tree.itemWidget(sliderRow, 0), record->slider->parentWidget());
        QVERIFY(record->slider->isVisible());
        QCOMPARE(tree.rowControl<ComboBoxS1M3>(comboRow), combo);
        QCOMPARE(tree.sliderRow(sliderRow), record.get());
        // A row added to the shown tree is placed at once.
        QTreeWidgetItem* later = tree.addSwitchItem(nullptr, QString(), 0);
        QVERIFY(tree.itemWidget(later, 0));
        QVERIFY(tree.rowControl<QPushButton>(later)->isVisible());
    }

    // A section starts collapsed, and each click on its arrow toggles it: closed, then open,
    // closed, open. A section made with false has its arrow hidden.
    void sectionArrowOpensAndClosesItsRows()
    {
        CustomTreeWidget tree;
        tree.resize(300, 200);
        QTreeWidgetItem* section = tree.addSectionItem(QString(), 0, true);
        tree.createItem(section, QString(), 0);
        QTreeWidgetItem* hidden = tree.addSectionItem(QString(), 0, false);
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        auto* arrow = tree.rowControl<QPushButton>(section);
        QVERIFY(arrow && arrow->isVisible());
        QVERIFY(tree.rowControl<QPushButton>(hidden)->isHidden());
        QVERIFY(!section->isExpanded());
        QTest::mouseClick(arrow, Qt::LeftButton);
        QVERIFY(section->isExpanded());
        QTest::mouseClick(arrow, Qt::LeftButton);
        QVERIFY(!section->isExpanded());
        QTest::mouseClick(arrow, Qt::LeftButton);
        QVERIFY(section->isExpanded());
    }

    // Sending Enter and Leave straight to the button swaps its icon from down.svg to downHover.svg
    // and back, with no real mouse needed; a button made with createButton keeps the icon it was
    // given.
    void arrowsSwapTheirImageUnderTheMouse()
    {
        CustomTreeWidget tree;
        QTreeWidgetItem* expandRow = tree.addExpandItem(nullptr, QString(), 0, true);
        auto* arrow = tree.rowControl<QPushButton>(expandRow);
        auto* plain = tree.createButton(tree.createItem(nullptr, QString(), 0), 0);
        plain->setIcon(QIcon(QStringLiteral(":/Icon/close.svg")));
        const QImage down = iconImage(QIcon(QStringLiteral(":/Icon/down.svg")));
        const QImage hover = iconImage(QIcon(QStringLiteral(":/Icon/downHover.svg")));
        QVERIFY(down != hover);
        QCOMPARE(iconImage(arrow->icon()), down);

        QEvent enter(QEvent::Enter);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(arrow, &enter);
        QCOMPARE(iconImage(arrow->icon()), hover);
        QApplication::sendEvent(arrow, &leave);
        QCOMPARE(iconImage(arrow->icon()), down);
        // A plain row button keeps the icon its page gave it.
        QApplication::sendEvent(plain, &enter);
        QCOMPARE(iconImage(plain->icon()), iconImage(QIcon(QStringLiteral(":/Icon/close.svg"))));
    }

    // A new switch is checkable and starts off, showing switchOff.svg. At 72 by 36, or 2592
    // pixels, the unchecked grab has no pixel near the green (0, 211, 127), while the checked grab
    // has more than 400.
    void switchShowsItsTwoImages()
    {
        CustomTreeWidget tree;
        auto* button = tree.rowControl<QPushButton>(tree.addSwitchItem(nullptr, QString(), 0));
        QVERIFY(button->isCheckable());
        QCOMPARE(WidgetPicture::url(*button), QStringLiteral(":/Icon/switchOff.svg"));
        button->setFixedSize(72, 36);
        const QColor green(0, 211, 127);
        QCOMPARE(pixelsNear(button->grab().toImage(), green), 0);
        button->setChecked(true);
        QVERIFY(pixelsNear(button->grab().toImage(), green) > 400);
    }

    // Each row pairs a background with the text colour expected on it. Grey 205 takes black but
    // grey 204 takes white, so the switch between the two lies between those greys.
    void textColourByContrast_data()
    {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("text");
        const QColor black(Qt::black);
        const QColor white(Qt::white);
        QTest::newRow("white") << QColor(255, 255, 255) << black;
        QTest::newRow("yellow") << QColor(255, 255, 0) << black;
        QTest::newRow("green") << QColor(0, 255, 0) << black;
        QTest::newRow("grey 205") << QColor(205, 205, 205) << black;
        QTest::newRow("theme yellow") << QColor("#fff1a2") << black;
        QTest::newRow("black") << QColor(0, 0, 0) << white;
        QTest::newRow("red") << QColor(255, 0, 0) << white;
        QTest::newRow("grey 128") << QColor(128, 128, 128) << white;
        QTest::newRow("grey 31") << QColor(31, 31, 31) << white;
        QTest::newRow("grey 204") << QColor(204, 204, 204) << white;
        QTest::newRow("console green") << QColor(0, 211, 127) << white;
        QTest::newRow("hifi blue") << QColor(51, 123, 255) << white;
    }

    void textColourByContrast()
    {
        QFETCH(QColor, background);
        QFETCH(QColor, text);
        // textColorFor is static, so it is called with no tree at all.
        QCOMPARE(CustomTreeWidget::textColorFor(background), text);
    }
};

ZQ_TEST_MAIN(tst_CustomTreeWidget)
#include "tst_CustomTreeWidget.moc"
