// The ducking windows' channel header: its layout for a size, the name box's
// width rule and edit, the hover close button, naming and levels.
#include "app/GlobalFont.h"
#include "panels/J57_PrivateWidget1_1.h"
#include "support/TestMain.h"
#include "widgets/meters/MeterModel.h"
#include "widgets/meters/VolumeMeterS1M8.h"

#include <QEnterEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// Drives the ducking header widget J57_PrivateWidget1_1 by direct calls, synthetic events and
// signal spies, with each test building its own header.
class tst_DuckingChannelHeader : public QObject
{
    Q_OBJECT

    static QString widestFittingStart(const QString& text, int width)
    {
        // 9 points of 72 to the inch: 9 pixels on any screen.
        QFont font = QApplication::font();
        font.setPixelSize(9);
        // The start grows one character at a time and stops at the first that no longer fits. The
        // result is the longest fitting start, or empty if even one character is too wide.
        QString fitting;
        for (int length = 1; length <= text.size(); ++length) {
            if (!GlobalFont::textFitsWidth(font, text.left(length), width)) {
                break;
            }
            fitting = text.left(length);
        }
        return fitting;
    }

    // The event goes straight to the widget. On enter the position is (2, 2) and the old one (-1,
    // -1) lies outside; on leave the two are swapped.
    static void hover(QWidget* widget, QEvent::Type type)
    {
        if (type == QEvent::HoverEnter) {
            QHoverEvent event(type, QPointF(2, 2), QPointF(2, 2), QPointF(-1, -1));
            QApplication::sendEvent(widget, &event);
        } else {
            QHoverEvent event(type, QPointF(-1, -1), QPointF(-1, -1), QPointF(2, 2));
            QApplication::sendEvent(widget, &event);
        }
    }

private slots:
    // In these rows the name row is a tenth of the height, and the meter is 70% of the width,
    // centred beneath it. The close side is 21, 19 and 15 for heights 300, 280 and 220.
    void theLayoutFollowsTheSize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("name");
        QTest::addColumn<QRect>("close");
        QTest::addColumn<QRect>("meter");
        QTest::newRow("100 x 300") << QSize(100, 300) << QRect(0, 0, 100, 30) << QRect(72, 4, 21, 21)
                                   << QRect(15, 30, 70, 270);
        QTest::newRow("140 x 280") << QSize(140, 280) << QRect(0, 0, 140, 28) << QRect(115, 4, 19, 19)
                                   << QRect(21, 28, 98, 252);
        QTest::newRow("minimum 80 x 220")
            << QSize(80, 220) << QRect(0, 0, 80, 22) << QRect(60, 3, 15, 15) << QRect(12, 22, 56, 198);
    }

    void theLayoutFollowsTheSize()
    {
        QFETCH(QSize, size);
        QFETCH(QRect, name);
        QFETCH(QRect, close);
        QFETCH(QRect, meter);
        J57_PrivateWidget1_1 header(nullptr, "input");
        // The minimum is cleared so that each row's size is applied as given.
        header.setMinimumSize(0, 0);
        header.resize(size);
        header.show();
        // Geometry is read only after the window is exposed, since the layout follows the shown
        // size.
        QVERIFY(QTest::qWaitForWindowExposed(&header));
        QCOMPARE(header.nameBox()->geometry(), name);
        QCOMPARE(header.closeButton()->geometry(), close);
        QCOMPARE(header.meter()->geometry(), meter);
        // The name box font is set in pixels, not points.
        QVERIFY(header.nameBox()->font().pixelSize() > 0);
    }

    void theNameBoxKeepsWhatFits()
    {
        J57_PrivateWidget1_1 header(nullptr, "input");
        const QString longName = "Microphone and guitar input one plus two";
        // Without sending, no width rule runs.
        header.setChannelName(longName, false);
        QCOMPARE(header.nameBox()->text(), longName);
        header.setChannelName(QString(), false);
        // With sending on, the text becomes the longest start of the name that fits the minimum
        // width less 10 px in the 9 px font.
        header.setChannelName(longName, true);
        const QString expected = widestFittingStart(longName, header.minimumWidth() - 10);
        // This guard makes sure the name is really cut, so the comparison below proves the rule.
        QVERIFY(!expected.isEmpty() && expected.size() < longName.size());
        QCOMPARE(header.nameBox()->text(), expected);
        // A short name fits whole and is kept unchanged.
        header.setChannelName("IN 1+2", true);
        QCOMPARE(header.nameBox()->text(), QString("IN 1+2"));
        // Nothing fits a width of 10 px less 10.
        header.setMinimumWidth(10);
        header.setChannelName("A", true);
        QCOMPARE(header.nameBox()->text(), QString());
    }

    void anEmptyEditRestoresTheDefaultName()
    {
        J57_PrivateWidget1_1 header(nullptr, "input");
        header.setDefaultChannelName("IN 1+2");
        QSignalSpy sent(&header, &J57_PrivateWidget1_1::attributeChanged);
        // Enabled and writable, the box follows the same edit path as a user edit.
        header.nameBox()->setEnabled(true);
        header.nameBox()->setReadOnly(false);
        header.nameBox()->clear();
        // Emitting the signal runs the header's handler without keystrokes. An empty box takes the
        // default name and reports it once as sender, key and value.
        emit header.nameBox()->editingFinished();
        QCOMPARE(header.nameBox()->text(), QString("IN 1+2"));
        QCOMPARE(sent.count(), 1);
        QCOMPARE(sent.at(0), QVariantList({"", "ChannelName", "IN 1+2"}));
    }

    // The close button shows after the hover delay only with enable and
    // hideable set; a press in the name box or its click hides it again.
    void theCloseButtonFollowsTheHover()
    {
        J57_PrivateWidget1_1 header(nullptr, "input");
        header.setDefaultChannelName("IN 1+2");
        header.show();
        QVERIFY(QTest::qWaitForWindowExposed(&header));
        // With neither flag set, a hover starts no timer.
        hover(header.nameBox(), QEvent::HoverEnter);
        QVERIFY(!header.hoverTimer().isActive());

        header.setEnable(true);
        // Enable alone is not enough either.
        hover(header.nameBox(), QEvent::HoverEnter);
        QVERIFY(!header.hoverTimer().isActive());

        header.setHideable(true);
        hover(header.nameBox(), QEvent::HoverEnter);
        QVERIFY(header.hoverTimer().isActive());
        QCOMPARE(header.hoverTimer().interval(), 100);
        // The timeout slot is called directly instead of waiting the 100 ms.
        header.in_mTimer_timeout();
        QVERIFY(header.closeButton()->isVisible());

        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(header.nameBox(), &press);
        QVERIFY(!header.closeButton()->isVisible());

        // The button is shown again before the click. The click reports Hide with the current name
        // and then hides the button.
        header.in_mTimer_timeout();
        QSignalSpy sent(&header, &J57_PrivateWidget1_1::attributeChanged);
        header.closeButton()->click();
        QCOMPARE(sent.at(0), QVariantList({"IN 1+2", "Hide", "1"}));
        QVERIFY(!header.closeButton()->isVisible());

        // Leaving the name box for elsewhere hides it after the event.
        header.in_mTimer_timeout();
        // Clearing the under-mouse flags makes the leave look as if the pointer is on neither
        // widget.
        header.nameBox()->setAttribute(Qt::WA_UnderMouse, false);
        header.closeButton()->setAttribute(Qt::WA_UnderMouse, false);
        hover(header.nameBox(), QEvent::HoverLeave);
        // The hide happens after the event, so the check polls.
        QTRY_VERIFY(!header.closeButton()->isVisible());
    }

    void namingAndLevels()
    {
        // An empty name leaves the class name as the object name.
        J57_PrivateWidget1_1 header(nullptr, QString());
        QCOMPARE(header.objectName(), QString("J57_PrivateWidget1_1"));
        // setName returns the header for chaining and sets the object name and both observer names
        // alike.
        QCOMPARE(header.setName("Ducking_Input"), &header);
        QCOMPARE(header.objectName(), QString("Ducking_Input"));
        QCOMPARE(header.WorkspaceObserver::observerName(), QString("Ducking_Input"));
        QCOMPARE(header.AppSettingsObserver::observerName(), QString("Ducking_Input"));
        // Levels are shown as tenths: -305 shows -31 and -90 shows -9.
        header.setVolumeMeterLeft(-305)->setVolumeMeterRight(-90);
        QCOMPARE(header.meter()->model().shown(0), -31);
        QCOMPARE(header.meter()->model().shown(1), -9);
        // A report of 2 leaves the shown right level at -9.
        header.setVolumeMeterRight(2);
        QCOMPARE(header.meter()->model().shown(1), -9);
        // -900 is -90 as a tenth, and the target is held at -60.
        header.setVolumeMeterLeft(-900);
        QCOMPARE(header.meter()->model().target(0), -60);
    }
};

ZQ_TEST_MAIN(tst_DuckingChannelHeader)
#include "tst_DuckingChannelHeader.moc"
