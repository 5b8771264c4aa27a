#include "support/NativePlaces.h"
#include "support/TestMain.h"
#include "widgets/selectors/ComboBoxLook.h"
#include "widgets/selectors/ComboBoxS1M2.h"
#include "widgets/selectors/ComboBoxS1M3.h"
#include "widgets/selectors/MacComboBoxStyle.h"
#include "widgets/selectors/PopupAtSelector.h"
#include "widgets/selectors/RightAlignDelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <QtTest>

// The plain list selector, the read-only selector, their proxy style and delegate.
class tst_PlainSelectors : public QObject
{
    Q_OBJECT

private:
    static void chooseByUser(QComboBox& box, int index)
    {
        // What a choice in the open list does: the view's current row becomes current.
        box.setCurrentIndex(index);
    }

    static void turnWheel(QWidget& widget)
    {
        const QPointF at(widget.width() / 2.0, widget.height() / 2.0);
        QWheelEvent wheel(at, widget.mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&widget, &wheel);
        QVERIFY(!wheel.isAccepted());
    }

private slots:
    void reportsOnlyAfterTheOwnerChoseTheCurrentItem()
    {
        ComboBoxS1M2 box;
        box.setObjectName("SampleRate");
        QSignalSpy spy(&box, &ComboBoxS1M2::attributeChanged);

        box.setItemsWithCurrent({"44100", "48000"}, "96000");
        QCOMPARE(box.currentText(), QString("44100"));
        chooseByUser(box, 1);
        QVERIFY(spy.isEmpty()); // no current item found: reporting stays off

        box.setItemsWithCurrent({"44100", "48000"}, "48000");
        QVERIFY(spy.isEmpty());
        chooseByUser(box, 0);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0), (QVariantList{"SampleRate", "ItemChanged", "44100"}));

        spy.clear();
        box.setCurrentItem("48000"); // reporting is on: no effect until the next refill
        QCOMPARE(box.currentText(), QString("44100"));
        QVERIFY(spy.isEmpty());

        box.setItems({"64", "128"});
        chooseByUser(box, 1);
        QVERIFY(spy.isEmpty());
    }

    void wheelNeverChangesEitherSelector()
    {
        ComboBoxS1M2 plain;
        plain.resize(120, 25);
        plain.setItemsWithCurrent({"a", "b", "c"}, "b");
        turnWheel(plain);
        QCOMPARE(plain.currentText(), QString("b"));

        ComboBoxS1M3 readOnly(nullptr, Qt::AlignRight | Qt::AlignVCenter);
        readOnly.resize(120, 25);
        readOnly.addItems({"a", "b", "c"});
        readOnly.setCurrentIndex(1);
        turnWheel(readOnly);
        QCOMPARE(readOnly.currentText(), QString("b"));
    }

    void plainSelectorSizesFollowItsHeight()
    {
        ComboBoxS1M2 box;
        box.resize(100, 25);
        box.show();
        const QString sheet = box.styleSheet();
        // The arrow, half the height, starts the drop-down (arrow and a third
        // of the height) at the right end; the box paints it, the sheet names
        // no picture.
        QCOMPARE(ComboBoxLook::arrowRect(box), QRect(80, 6, 12, 12));
        QVERIFY(!sheet.contains("url("));
        QVERIFY(sheet.contains("QAbstractItemView::item {   height: 25px;}"));
        QVERIFY(sheet.contains("padding-bottom: 3px;   width: 8px;}"));
        QVERIFY(box.font().pointSize() > 0);
    }

    // Items given to a hidden box are fitted to its width when it is shown.
    void plainSelectorFitsItemsGivenWhileHidden()
    {
        QWidget host;
        auto* box = new ComboBoxS1M2(&host);
        box->setGeometry(0, 0, 60, 25);
        box->setFont(QFont());
        const QString longest("192000 Hz");
        box->setItems({"44100 Hz", longest});
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // As a shown box fits the same items.
        const QFont fitted = box->font();
        box->setItems({"44100 Hz", longest});
        QCOMPARE(box->font(), fitted);
        QVERIFY(QFontMetrics(fitted).horizontalAdvance(longest) < box->width());
    }

    void readOnlySelectorSizes_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("arrow");
        QTest::addColumn<int>("scrollBar");
        QTest::addColumn<int>("editWidth");
        QTest::newRow("half scale") << 30 << 0.5 << 15 << 5 << 138;
        // 26 / 3 = 8.67 px: the list's scroll bar rounds it.
        QTest::newRow("fractional") << 26 << 1.0 << 26 << 9 << 129;
    }

    // The arrow, the edit and the list's scroll bar follow the height; the
    // style sheet does not, so that resizing never re-polishes the box and
    // its hidden list.
    void readOnlySelectorSizes()
    {
        QFETCH(int, height);
        QFETCH(double, scale);
        QFETCH(int, arrow);
        QFETCH(int, scrollBar);
        QFETCH(int, editWidth);

        ComboBoxS1M3 box(nullptr, Qt::AlignHCenter | Qt::AlignVCenter);
        box.resize(150, 2 * height);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.setIndicatorScale(scale);
        const QString sheet = box.styleSheet();
        box.resize(150, height);
        QCOMPARE(box.styleSheet(), sheet);
        QCOMPARE(box.lineEdit()->width(), editWidth);
        QVERIFY(box.lineEdit()->isReadOnly());
        QVERIFY(!box.lineEdit()->isEnabled());
        QCOMPARE(box.lineEdit()->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);

        // An empty box shows its arrow alone: within a square of the arrow's
        // side at the right end, centred in height, filling most of it.
        const QImage plain = box.grab().toImage();
        QRect drawn;
        for (int y = 0; y < plain.height(); ++y) {
            for (int x = 0; x < plain.width(); ++x) {
                if (plain.pixel(x, y) != plain.pixel(0, 0)) {
                    drawn |= QRect(x, y, 1, 1);
                }
            }
        }
        const QRect square(150 - arrow, height / 2 - arrow / 2, arrow, arrow);
        QVERIFY2(
            square.contains(drawn),
            qPrintable(QString("%1,%2 %3x%4").arg(drawn.x()).arg(drawn.y()).arg(drawn.width()).arg(drawn.height())));
        QVERIFY(drawn.width() > arrow / 2);
        // The mouse over the arrow's strip shows the hover arrow; over the
        // rest of the box, or gone, the plain one.
        const auto hover = [&box](QEvent::Type type, const QPoint& at) {
            QHoverEvent event(type, at, box.mapToGlobal(at), at);
            QApplication::sendEvent(&box, &event);
            return box.grab().toImage();
        };
        QVERIFY(hover(QEvent::HoverEnter, QPoint(150 - arrow, 1)) != plain);
        QCOMPARE(hover(QEvent::HoverMove, QPoint(150 - arrow - 1, height / 2)), plain);
        QVERIFY(hover(QEvent::HoverMove, QPoint(149, height - 1)) != plain);
        QCOMPARE(hover(QEvent::HoverLeave, QPoint(149, height - 1)), plain);

        for (int i = 0; i < 30; ++i) {
            box.addItem(QString::number(i));
        }
        box.showPopup();
        QTRY_VERIFY(box.view()->verticalScrollBar()->isVisible());
        QCOMPARE(box.view()->verticalScrollBar()->width(), scrollBar);
        box.hidePopup();
    }

    void theSheetIsThereFromTheStartAndTakesTheTextColourAtOnce()
    {
        ComboBoxS1M3 box(nullptr, Qt::AlignRight | Qt::AlignVCenter);
        // Made under its sheet: its line edit and list are never re-polished by a first sheet.
        QVERIFY(box.styleSheet().contains("QComboBox{border:none;background:transparent;color:rgb(255,255,255);}"));
        box.resize(150, 30);
        box.setTextColor(QColor(10, 20, 30));
        QVERIFY(box.styleSheet().contains("QComboBox{border:none;background:transparent;color:rgb(10,20,30);}"));
        QVERIFY(box.styleSheet().contains("color:rgb(10,20,30);border:1px solid #555;"));
        ComboBoxS1M3 grey(nullptr, Qt::AlignCenter, QColor(161, 161, 161));
        QVERIFY(grey.styleSheet().contains("QComboBox{border:none;background:transparent;color:rgb(161,161,161);}"));
        QVERIFY(grey.styleSheet().contains("color:rgb(161,161,161);border:1px solid #555;"));
        // The arrow's scale changes no sheet, only the line edit's width.
        const QString sheet = box.styleSheet();
        box.setIndicatorScale(0.55);
        QCOMPARE(box.styleSheet(), sheet);
        QCOMPARE(box.lineEdit()->maximumWidth(), int(150 - 0.8 * 30 * 0.55));
    }

    void listRowsAreCentredWhateverTheEditAlignment()
    {
        ComboBoxS1M3 box(nullptr, Qt::AlignRight | Qt::AlignVCenter);
        box.addItems({"Left", "Right"});
        box.showPopup();
        box.hidePopup();
        auto* delegate = qobject_cast<RightAlignDelegate*>(box.itemDelegate());
        QVERIFY(delegate);
        QStyleOptionViewItem option;
        option.initFrom(box.view());
        // initStyleOption is protected; paint a row and check the text's horizontal centre.
        QImage image(200, 20, QImage::Format_ARGB32);
        image.fill(Qt::black);
        option.rect = image.rect();
        option.palette.setColor(QPalette::Text, Qt::white);
        {
            QPainter painter(&image);
            delegate->paint(&painter, option, box.model()->index(0, 0));
        }
        int left = image.width();
        int right = -1;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qGray(image.pixel(x, y)) > 128) {
                    left = qMin(left, x);
                    right = qMax(right, x);
                }
            }
        }
        QVERIFY(right > left);
        QVERIFY2(qAbs((left + right) / 2 - 100) <= 4, qPrintable(QString("%1..%2").arg(left).arg(right)));
    }

    // The list is made at the first opening; until then, and after, the box
    // reads, fits its entries and follows the keys alike.
    void theListIsMadeWhenItFirstOpens()
    {
        QWidget host;
        auto* layout = new QHBoxLayout(&host);
        auto* box = new ComboBoxS1M3(&host, Qt::AlignRight | Qt::AlignVCenter);
        layout->addWidget(box);
        box->setIndicatorScale(0.5);
        box->addItems({"44100 Hz", "48000 Hz"});
        // An ancestor's new sheet and a font of the owner's, as pages give them.
        host.setStyleSheet("QWidget{background:#161616;}");
        QFont font = box->font();
        font.setPixelSize(17);
        box->setFont(font);
        box->addItem("192000 Hz");
        host.resize(300, 40);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));

        // The width QComboBox's AdjustToContents would give, and the arrow.
        QComboBox fitted;
        fitted.setStyleSheet(box->styleSheet());
        fitted.setEditable(true);
        fitted.setSizeAdjustPolicy(QComboBox::AdjustToContents);
        fitted.setFont(font);
        const auto fits = [&] {
            fitted.clear();
            for (int i = 0; i < box->count(); ++i) {
                fitted.addItem(box->itemText(i));
            }
            QCOMPARE(box->sizeHint(), fitted.sizeHint() + QSize(qRound(box->height() * 0.5), 0));
            QCOMPARE(box->minimumSizeHint(), box->sizeHint());
        };

        QSignalSpy changes(box, &QComboBox::currentIndexChanged);
        QSignalSpy activations(box, &QComboBox::activated);
        const auto readsAndKeys = [&](int from) {
            QCOMPARE(box->currentIndex(), from);
            QCOMPARE(box->currentText(), box->itemText(from));
            QCOMPARE(box->lineEdit()->text(), box->itemText(from));
            QTest::keyClick(box, Qt::Key_Down);
            QCOMPARE(box->currentIndex(), from + 1);
            QCOMPARE(box->lineEdit()->text(), box->itemText(from + 1));
            QCOMPARE(changes.takeLast().at(0).toInt(), from + 1);
            QCOMPARE(activations.takeLast().at(0).toInt(), from + 1);
            turnWheel(*box);
            QCOMPARE(box->currentIndex(), from + 1);
            QVERIFY(changes.isEmpty());
        };

        QVERIFY(!box->findChild<QAbstractItemView*>());
        QCOMPARE(box->count(), 3);
        fits();
        readsAndKeys(0);
        box->setItemText(1, "48000 Hz, the longest entry");
        fits();
        QCOMPARE(box->lineEdit()->text(), box->itemText(1));
        QVERIFY(!box->findChild<QAbstractItemView*>());

        box->showPopup();
        QAbstractItemView* list = box->view();
        QVERIFY(QTest::qWaitForWindowExposed(list->window()));
        QVERIFY(qobject_cast<RightAlignDelegate*>(box->itemDelegate()));
        QVERIFY(static_cast<QListView*>(list)->uniformItemSizes());
        // The fonts a list made at once, under the changes above, would have.
        ComboBoxS1M3 atOnce;
        atOnce.view();
        atOnce.setFont(font);
        QCOMPARE(list->window()->font(), atOnce.view()->window()->font());
        QCOMPARE(list->font(), atOnce.view()->font());
        QCOMPARE(list->model()->rowCount(), 3);
        box->hidePopup();

        readsAndKeys(1);
        box->removeItem(1);
        fits();
        // A font given with the list made reaches it as well.
        font.setPixelSize(13);
        box->setFont(font);
        fitted.setFont(font);
        fits();
        QCOMPARE(list->window()->font().pixelSize(), 13);
    }

    void menuItemsAreCentredTextOnADarkSelection()
    {
        MacComboBoxStyle style(QStyleFactory::create("Fusion"));
        QImage image(200, 30, QImage::Format_ARGB32);
        image.fill(Qt::black);
        QStyleOptionMenuItem option;
        option.rect = image.rect();
        option.state = QStyle::State_Selected | QStyle::State_Enabled;
        option.text = "48000";
        option.checkType = QStyleOptionMenuItem::Exclusive;
        option.checked = true;
        {
            QPainter painter(&image);
            style.drawControl(QStyle::CE_MenuItem, &option, &painter);
            style.drawPrimitive(QStyle::PE_IndicatorMenuCheckMark, &option, &painter);
        }
        QCOMPARE(QColor(image.pixel(2, 2)), QColor(66, 66, 66));
        QCOMPARE(QColor(image.pixel(197, 27)), QColor(66, 66, 66));
        int left = image.width();
        int right = -1;
        for (int x = 0; x < image.width(); ++x) {
            for (int y = 0; y < image.height(); ++y) {
                if (qGray(image.pixel(x, y)) > 150) {
                    left = qMin(left, x);
                    right = qMax(right, x);
                }
            }
        }
        QVERIFY(right > left);
        QVERIFY(qAbs((left + right) / 2 - 100) <= 4);
    }

    // Where a list opens at its selector (a screen rectangle) on a screen.
    void listPlace_data()
    {
        QTest::addColumn<QRect>("selector");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("expected");
        const QRect screen(0, 0, 1920, 1040);
        QTest::newRow("below") << QRect(1300, 500, 60, 20) << QSize(60, 130) << QRect(1300, 520, 60, 130);
        QTest::newRow("just fits below") << QRect(1300, 890, 60, 20) << QSize(60, 130) << QRect(1300, 910, 60, 130);
        QTest::newRow("above when no room below")
            << QRect(1300, 891, 60, 20) << QSize(60, 130) << QRect(1300, 761, 60, 130);
        QTest::newRow("the roomier side, shortened")
            << QRect(100, 300, 60, 20) << QSize(60, 900) << QRect(100, 320, 60, 720);
        QTest::newRow("above, shortened") << QRect(100, 700, 60, 20) << QSize(60, 900) << QRect(100, 0, 60, 700);
        QTest::newRow("kept in sideways") << QRect(1890, 100, 30, 20) << QSize(80, 50) << QRect(1840, 120, 80, 50);
        QTest::newRow("wider than the screen") << QRect(10, 100, 30, 20) << QSize(2000, 50) << QRect(0, 120, 2000, 50);
        // A selector whose window stands partly off the screen.
        QTest::newRow("selector left of the screen")
            << QRect(-40, 100, 60, 20) << QSize(60, 50) << QRect(0, 120, 60, 50);
        QTest::newRow("no screen") << QRect(10, 100, 30, 20) << QSize(80, 50) << QRect(10, 120, 80, 50);
    }
    void listPlace()
    {
        QFETCH(QRect, selector);
        QFETCH(QSize, size);
        QFETCH(QRect, expected);
        const QRect screen = QTest::currentDataTag() == QLatin1String("no screen") ? QRect() : QRect(0, 0, 1920, 1040);
        QCOMPARE(PopupAtSelector::place(selector, size, screen), expected);
    }

    // Both selectors' lists show once, already at the selector: below it, or
    // above it near the screen's foot; the plain selector's list is exactly
    // as wide as the selector.
    void listsShowAtTheirSelector_data()
    {
        QTest::addColumn<bool>("plain");
        QTest::addColumn<bool>("nearTheFoot");
        QTest::newRow("plain") << true << false;
        QTest::newRow("plain near the foot") << true << true;
        QTest::newRow("read-only") << false << false;
        QTest::newRow("read-only near the foot") << false << true;
    }
    void listsShowAtTheirSelector()
    {
        QFETCH(bool, plain);
        QFETCH(bool, nearTheFoot);
        QWidget window;
        QComboBox* box = nullptr;
        if (plain) {
            auto* selector = new ComboBoxS1M2(&window);
            selector->setItemsWithCurrent({"44100", "48000", "96000", "192000"}, "48000");
            box = selector;
        } else {
            auto* selector = new ComboBoxS1M3(&window);
            selector->addItems({"75%", "100%", "125%", "150%", "175%", "200%"});
            box = selector;
        }
        box->setGeometry(40, 30, 120, 24);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        window.setGeometry(nearTheFoot ? QRect(300, screen.bottom() - 90, 200, 80) : QRect(300, 200, 200, 80));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QWidget* popup = box->view()->window();
        NativePlaces places(*popup);
        // An open list must not outlive its selector.
        const auto closeList = qScopeGuard([box] { box->hidePopup(); });
        box->showPopup();
        QTRY_VERIFY(popup->isVisible());
        const QRect selector(box->mapToGlobal(QPoint(0, 0)), box->size());
        QCOMPARE(popup->x(), selector.x());
        if (nearTheFoot) {
            QCOMPARE(popup->geometry().bottom(), selector.top() - 1);
        } else {
            QCOMPARE(popup->y(), selector.bottom() + 1);
        }
        if (plain) {
            QCOMPARE(popup->width(), selector.width());
        }
        QCOMPARE(places.shown, QList<QRect>{popup->geometry()});
    }
};

ZQ_TEST_MAIN(tst_PlainSelectors)
#include "tst_PlainSelectors.moc"
