// The J57's device-settings page: what each control sends, the mode sent
// only on a change, setters that never send, the factory reset confirmed in
// a modal dialog (answered from a timer) and where that dialog stands with
// and without a main window, the texts of both languages and the places
// inside the rows.
#include "app/AppSettingsSubject.h"
#include "app/GlobalFont.h"
#include "fields/HeadDialogAnswer.h"
#include "panels/J57_PrivateWidget7.h"
#include "settings/SettingsTreeProbe.h"
#include "support/TestMain.h"
#include "widgets/messageboxes/MessageBoxS3M1.h"
#include "widgets/selectors/ComboBoxS1M3.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <functional>

using Triple = QList<QVariant>;

// Each test builds its own J57_PrivateWidget7 and finds the controls by object name: comboBoxN,
// buttonN, labelN, iconN and widgetN share the row number N. Rows 1, 6 and 7 hold buttons. Rows 2,
// 3, 4, 5, 8 and 9 hold combo boxes. attributeChanged is caught in a QSignalSpy and compared as
// whole lists of triples.
class tst_J57SettingsPage : public QObject
{
    Q_OBJECT

    static ComboBoxS1M3* combo(J57_PrivateWidget7& page, int row)
    {
        // findChild returns null when the row has no combo box, and callers use the result without
        // a check, so the row numbers passed here must be combo rows.
        return page.findChild<ComboBoxS1M3*>(QStringLiteral("comboBox%1").arg(row));
    }

    static QPushButton* button(J57_PrivateWidget7& page, int row)
    {
        return page.findChild<QPushButton*>(QStringLiteral("button%1").arg(row));
    }

    // The user opens the list and clicks the entry.
    static void choose(ComboBoxS1M3* box, int index) { SettingsTreeProbe::pick(box, index); }

    // Every test that compares triples first names the page SettingsDevice, which is the first
    // entry built here.
    static Triple triple(const QString& attribute, const QString& value)
    {
        return {QStringLiteral("SettingsDevice"), attribute, value};
    }

    // Collects the item texts in list order so a whole combo box can be compared in one QCOMPARE.
    static QStringList entries(ComboBoxS1M3* box)
    {
        QStringList list;
        for (int i = 0; i < box->count(); ++i) {
            list << box->itemText(i);
        }
        return list;
    }

    // Runs the answer inside the reset dialog's modal loop once it is up.
    static void answerReset(const std::function<void(MessageBoxS3M1*)>& answer)
    {
        // The zero timer is queued before the reset button is clicked, so it fires only once an
        // event loop runs, which is the dialog's own modal loop. activeModalWidget is then the
        // dialog. If the modal widget is not a MessageBoxS3M1, it only warns, and the caller's
        // answered flag stays false.
        QTimer::singleShot(0, [answer] {
            auto* box = qobject_cast<MessageBoxS3M1*>(QApplication::activeModalWidget());
            if (!box) {
                qWarning("tst_J57SettingsPage::answerReset // no dialog is open");
                return;
            }
            answer(box);
        });
    }

private slots:
    // Runs before every test function. theResetDialogStandsOnTheMainWindow hands over a stack
    // widget that is gone when that test ends, so the main window is cleared here before the next
    // test.
    void init() { AppSettingsSubject::instance().setMainWindow(nullptr); }

    void theControlsReport_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("index"); // -1: the switch or button is clicked
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("value");
        // Index -1 clicks the row's button, and any other index picks that combo entry. Some
        // values are sent as numbers and some as text. The OTG list sends 0 from its second entry
        // and 1 from its first. The third USB-C entry sends Disabled even where English shows Off.
        QTest::newRow("Bluetooth on") << 1 << -1 << "Bluetooth"
                                      << "1";
        QTest::newRow("Normal") << 2 << 1 << "Brightness"
                                << "Normal";
        QTest::newRow("Bright") << 2 << 2 << "Brightness"
                                << "Bright";
        QTest::newRow("OTG Off") << 3 << 1 << "OtgDirection"
                                 << "0";
        QTest::newRow("OTG Discharge") << 3 << 0 << "OtgDirection"
                                       << "1";
        QTest::newRow("USB-C third") << 4 << 2 << "UsbCCharging"
                                     << "Disabled";
        QTest::newRow("USB-C first") << 4 << 0 << "UsbCCharging"
                                     << "Charge";
        QTest::newRow("Live streaming mode") << 5 << 1 << "DisplayMode"
                                             << "Live streaming mode";
        // The first click on the auto power-off switch sends 0, while the Bluetooth switch's first
        // click sends 1. theSettersNeverSend shows this switch checked when the flag is false.
        QTest::newRow("auto power on") << 6 << -1 << "AutoPoweroff"
                                       << "0";
        // The button-function lists send the picked index itself as text, so index 13 sends "13".
        QTest::newRow("single click 13") << 8 << 13 << "MainButtonSingle"
                                         << "13";
        QTest::newRow("double click 0") << 9 << 0 << "MainButtonDouble"
                                        << "0";
    }

    // In either language: the texts change, the values sent do not.
    void theControlsReport()
    {
        QFETCH(int, row);
        QFETCH(int, index);
        QFETCH(QString, attribute);
        QFETCH(QString, value);
        // Each language gets a fresh page, so only the language differs between the two passes.
        // The page is shown before any pick, as every test that picks from a list does.
        for (const char* language : {"English", "Chinese"}) {
            J57_PrivateWidget7 page;
            page.setObjectName(QStringLiteral("SettingsDevice"));
            page.appSettingsChanged(QString(), QStringLiteral("Language"), QLatin1String(language));
            page.show();
            QSignalSpy spy(&page, &J57_PrivateWidget7::attributeChanged);
            if (index < 0) {
                button(page, row)->click();
            } else {
                choose(combo(page, row), index);
            }
            // Exactly one triple per action. A second or missing emission fails the comparison.
            QCOMPARE(spy, QList<Triple>{triple(attribute, value)});
        }
    }

    // Each click flips the switch and sends its new state. Bluetooth goes 1 then 0, and auto
    // power-off goes 0 then 1. After the two Bluetooth clicks, bluetooth() reads false again.
    void theSwitchesReportBothWays()
    {
        J57_PrivateWidget7 page;
        page.setObjectName(QStringLiteral("SettingsDevice"));
        QSignalSpy spy(&page, &J57_PrivateWidget7::attributeChanged);
        button(page, 1)->click();
        button(page, 1)->click();
        button(page, 6)->click();
        button(page, 6)->click();
        QCOMPARE(spy, (QList<Triple>{triple("Bluetooth", "1"), triple("Bluetooth", "0"), triple("AutoPoweroff", "0"),
                                     triple("AutoPoweroff", "1")}));
        QVERIFY(!page.bluetooth());
    }

    // The mode list remembers the last value sent or set and sends only a different one. Trace:
    // pick 0 sends Mobile mode, pick 1 sends Live streaming mode, and the repeated pick 1 is
    // dropped. setDisplayMode then records Pro audio mode without sending, so picking entry 2
    // stays silent, and picking 0 sends again.
    void theModeIsSentOnlyOnAChange()
    {
        J57_PrivateWidget7 page;
        page.setObjectName(QStringLiteral("SettingsDevice"));
        page.show();
        QSignalSpy spy(&page, &J57_PrivateWidget7::attributeChanged);
        // The first choice always sends, even of the entry shown.
        choose(combo(page, 5), 0);
        choose(combo(page, 5), 1);
        choose(combo(page, 5), 1);
        QCOMPARE(spy,
                 (QList<Triple>{triple("DisplayMode", "Mobile mode"), triple("DisplayMode", "Live streaming mode")}));
        spy.clear();
        page.setDisplayMode(QStringLiteral("Pro audio mode"));
        QCOMPARE(page.displayMode(), QStringLiteral("Pro audio mode"));
        choose(combo(page, 5), 2);
        QCOMPARE(spy.size(), 0);
        choose(combo(page, 5), 0);
        QCOMPARE(spy, QList<Triple>{triple("DisplayMode", "Mobile mode")});
    }

    // Setters only move the controls. A text no entry carries, such as "bright", an empty string
    // or the displayed word "Off", leaves the current value. Indices outside 0 to 13, such as 14
    // and -1, leave the button lists alone.
    void theSettersNeverSend()
    {
        J57_PrivateWidget7 page;
        page.setObjectName(QStringLiteral("SettingsDevice"));
        QSignalSpy spy(&page, &J57_PrivateWidget7::attributeChanged);
        page.setBrightness(QStringLiteral("Bright"));
        QCOMPARE(page.brightness(), QStringLiteral("Bright"));
        page.setBrightness(QStringLiteral("bright"));
        page.setBrightness(QString());
        QCOMPARE(page.brightness(), QStringLiteral("Bright"));
        page.setOtgDirection(false);
        QVERIFY(!page.otgDirection());
        // Setting the OTG direction to false selects entry 1, the same entry whose pick sends "0".
        QCOMPARE(combo(page, 3)->currentIndex(), 1);
        page.setOtgDirection(true);
        QVERIFY(page.otgDirection());
        page.setUsbCCharging(QStringLiteral("Disabled"));
        QCOMPARE(page.usbCCharging(), QStringLiteral("Disabled"));
        page.setUsbCCharging(QStringLiteral("Off"));
        QCOMPARE(page.usbCCharging(), QStringLiteral("Disabled"));
        page.setAutoPoweroff(true);
        QVERIFY(!button(page, 6)->isChecked());
        page.setAutoPoweroff(false);
        QVERIFY(button(page, 6)->isChecked());
        page.setMainButtonSingle(13);
        QCOMPARE(combo(page, 8)->currentIndex(), 13);
        page.setMainButtonSingle(14);
        page.setMainButtonSingle(-1);
        QCOMPARE(combo(page, 8)->currentIndex(), 13);
        page.setMainButtonDouble(7);
        page.setMainButtonDouble(14);
        QCOMPARE(combo(page, 9)->currentIndex(), 7);
        page.setDisplayMode(QStringLiteral("Live streaming mode"));
        QCOMPARE(spy.size(), 0);
        // Index 13, set above, shows "No function" in English, while the form's own text for that
        // entry is "13".
        page.appSettingsChanged(QString(), QStringLiteral("Language"), QStringLiteral("English"));
        QCOMPARE(combo(page, 8)->currentText(), QStringLiteral("No function"));
    }

    void theResetIsConfirmed_data()
    {
        // Each row presses one button. Keeping the preselected first box with PushButton2 sends
        // RestoreDefault 1, and ticking CheckBox2 sends 2. PushButton1 and the close button send
        // nothing.
        QTest::addColumn<QString>("choice"); // "" keeps the preselected first
        QTest::addColumn<QString>("press");  // a content button, or "close"
        QTest::addColumn<QList<Triple>>("sent");
        QTest::newRow("keep configs") << ""
                                      << "PushButton2" << QList<Triple>{triple("RestoreDefault", "1")};
        QTest::newRow("clear configs") << "CheckBox2"
                                       << "PushButton2" << QList<Triple>{triple("RestoreDefault", "2")};
        QTest::newRow("cancel") << "CheckBox2"
                                << "PushButton1" << QList<Triple>();
        QTest::newRow("close button") << ""
                                      << "close" << QList<Triple>();
    }

    // The page sits inside a shown host. The button click at the end blocks in the dialog's modal
    // loop until the timer's answer closes it, so answered and the spy can be read right after.
    void theResetIsConfirmed()
    {
        QFETCH(QString, choice);
        QFETCH(QString, press);
        QFETCH(QList<Triple>, sent);
        QWidget host;
        host.resize(700, 400);
        auto* page = new J57_PrivateWidget7(&host);
        page->setObjectName(QStringLiteral("SettingsDevice"));
        host.show();
        QSignalSpy spy(page, &J57_PrivateWidget7::attributeChanged);
        bool answered = false;
        answerReset([&](MessageBoxS3M1* box) {
            answered = true;
            if (!choice.isEmpty()) {
                box->contentWidget()->findChild<QCheckBox*>(choice)->setChecked(true);
            }
            HeadDialogAnswer::click(box, press);
        });
        button(*page, 7)->click();
        QVERIFY(answered);
        QCOMPARE(spy, sent);
        // The dialog is gone after its use.
        QVERIFY(!page->findChild<MessageBoxS3M1*>());
    }

    // With a main window set, the dialog is centred on it rather than on the page, which here is
    // never shown.
    void theResetDialogStandsOnTheMainWindow()
    {
        QWidget mainWindow;
        mainWindow.setGeometry(100, 50, 1280, 800);
        // QRect's right() is left + width - 1, so a 1280 by 800 rectangle at (100, 50) ends at
        // (1379, 849).
        QCOMPARE(mainWindow.geometry(), QRect(QPoint(100, 50), QPoint(1379, 849)));
        AppSettingsSubject::instance().setMainWindow(&mainWindow);
        J57_PrivateWidget7 page;
        QRect placed;
        answerReset([&placed](MessageBoxS3M1* box) {
            placed = box->geometry();
            HeadDialogAnswer::click(box, QStringLiteral("PushButton1"));
        });
        button(page, 7)->click();
        // Centre x is (100 + 1379) / 2 = 739, and 739 - 424 / 2 = 527. Centre y is (50 + 849) / 2
        // = 449, and 449 - 320 / 2 = 289.
        QCOMPARE(placed, QRect(527, 289, 424, 320));
    }

    // Before any J57 window has taken the main window's place, the dialog
    // stands on the page's own window.
    void theResetDialogWithoutAMainWindow()
    {
        QWidget window;
        window.setGeometry(0, 0, 1000, 500);
        auto* page = new J57_PrivateWidget7(&window);
        window.show();
        QRect placed;
        answerReset([&placed](MessageBoxS3M1* box) {
            placed = box->geometry();
            HeadDialogAnswer::click(box, QStringLiteral("PushButton1"));
        });
        button(*page, 7)->click();
        const QRect area = window.geometry();
        // For a 1000 by 500 window at the origin: (0 + 999) / 2 - 132 = 367 and (0 + 499) / 2 -
        // 100 = 149, giving a 265 by 200 dialog. The window's geometry is read after show, so any
        // shift from the window manager is included.
        QCOMPARE(placed,
                 QRect((area.left() + area.right()) / 2 - 265 / 2, (area.top() + area.bottom()) / 2 - 100, 265, 200));
    }

    void theLanguagesShowTheirTexts()
    {
        J57_PrivateWidget7 page;
        // The form's own texts until the first notification.
        QCOMPARE(page.findChild<QLabel*>(QStringLiteral("label3"))->text(),
                 QStringLiteral("Reverse charging via OTG port"));
        QCOMPARE(page.findChild<QLabel*>(QStringLiteral("label6"))->text(), QStringLiteral("Auto power-off"));
        // The form's USB-C list ends with Disabled. The English language turns it into Off, while
        // the item data stays the same.
        QCOMPARE(entries(combo(page, 4)), QStringList({"Charge", "Discharge", "Disabled"}));
        QCOMPARE(combo(page, 8)->itemText(13), QStringLiteral("13"));

        page.appSettingsChanged(QString(), QStringLiteral("Language"), QStringLiteral("English"));
        QCOMPARE(page.findChild<QLabel*>(QStringLiteral("label3"))->text(), QStringLiteral("OTG port power setting"));
        QCOMPARE(entries(combo(page, 4)), QStringList({"Charge", "Discharge", "Off"}));
        QCOMPARE(combo(page, 9)->itemText(5), QStringLiteral("Chat/Vocal scene"));

        page.appSettingsChanged(QString(), QStringLiteral("Language"), QStringLiteral("Chinese"));
        QCOMPARE(page.findChild<QLabel*>(QStringLiteral("label1"))->text(), QStringLiteral("蓝牙"));
        QCOMPARE(page.findChild<QLabel*>(QStringLiteral("label9"))->text(), QStringLiteral("主按键双击自定义功能"));
        QCOMPARE(button(page, 7)->text(), QStringLiteral("恢复出厂"));
        QCOMPARE(entries(combo(page, 2)), QStringList({"低", "中", "高"}));
        QCOMPARE(combo(page, 8)->itemText(12), QStringLiteral("输入1和2 48V开关"));
        // The data stays.
        QCOMPARE(combo(page, 2)->itemData(1).toString(), QStringLiteral("Normal"));

        // Neither another language nor another setting changes a text.
        page.appSettingsChanged(QString(), QStringLiteral("Language"), QStringLiteral("French"));
        // An empty language passed to setLanguage is ignored like the unknown French one. A Theme
        // notification is not a language, even when its value is English.
        page.setLanguage(QString());
        page.appSettingsChanged(QString(), QStringLiteral("Theme"), QStringLiteral("English"));
        QCOMPARE(page.findChild<QLabel*>(QStringLiteral("label1"))->text(), QStringLiteral("蓝牙"));
    }

    // Icon, control and caption inside each row from the row's size.
    void theRowsPlaceTheirChildren()
    {
        QWidget host;
        host.resize(900, 420);
        auto* page = new J57_PrivateWidget7(&host);
        page->setGeometry(0, 0, 900, 420);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        auto* row1 = page->findChild<QWidget*>(QStringLiteral("widget1"));
        const int h = row1->height();
        const int w = row1->width();
        const int m = int(0.12 * h);
        const int gap = int(0.02 * w);
        const int switchWidth = 2 * page->findChild<QWidget*>(QStringLiteral("widget3"))->height();
        QVERIFY(h > 10);
        QCOMPARE(page->findChild<QLabel*>(QStringLiteral("icon1"))->geometry(), QRect(0, m, h - 2 * m, h - 2 * m));
        QCOMPARE(button(*page, 1)->geometry(), QRect(w - switchWidth, 0, switchWidth, h));
        const int selector = int(0.16 * w);
        QCOMPARE(combo(*page, 2)->geometry(), QRect(w - selector, m, selector, h - 2 * m));
        QCOMPARE(combo(*page, 5)->width(), int(0.35 * w));
        QCOMPARE(button(*page, 7)->geometry(), QRect(int(w - 2.45 * h), 0, int(2.45 * h), h));
        const int captionStart = h - 2 * m + gap;
        QCOMPARE(page->findChild<QLabel*>(QStringLiteral("label2"))->geometry(),
                 QRect(captionStart, m, w - selector - gap - captionStart, h - 2 * m));
        QCOMPARE(page->findChild<QLabel*>(QStringLiteral("label7"))->geometry().right() + 1, w - switchWidth - gap);
        QVERIFY(button(*page, 7)->styleSheet().contains(
            QStringLiteral("border-radius:%1px").arg(QString::number(w / 100.0, 'g', 6))));
        // The font fits the captions it is set on.
        auto* caption = page->findChild<QLabel*>(QStringLiteral("label1"));
        QVERIFY(QFontMetrics(caption->font()).height() <= caption->height());
        QCOMPARE(caption->font().pointSize(), combo(*page, 2)->font().pointSize());
    }

    // The font follows the parent's height, as long as the captions hold it.
    void theFontFollowsTheParent()
    {
        // The page is four times taller than its host, yet the font is fitted to 5.3% of the
        // host's 300 px height: int(15.9) = 15 px.
        QWidget host;
        host.resize(900, 300);
        auto* page = new J57_PrivateWidget7(&host);
        page->setGeometry(0, 0, 900, 1200);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        auto* caption = page->findChild<QLabel*>(QStringLiteral("label1"));
        QVERIFY(QFontMetrics(caption->font()).height() <= caption->height());
        QCOMPARE(caption->font().pointSize(), GlobalFont::fitPointSizeToHeight(GlobalFont::font(), int(0.053 * 300)));
    }

    // Without a parent the page fits its font to its own height.
    void aPageWithoutParentFitsItsOwnHeight()
    {
        // Without a parent, the bound is 5.3% of the page's own height: int(0.053 * 634) = 33 px
        // after the resize.
        J57_PrivateWidget7 page;
        page.resize(641, 317);
        page.show();
        auto* caption = page.findChild<QLabel*>(QStringLiteral("label1"));
        const int small = caption->font().pointSize();
        QVERIFY(small >= GlobalFont::kMinSize);
        QVERIFY(QFontMetrics(caption->font()).height() <= caption->height());
        // A taller page has larger rows and a larger font.
        page.resize(641, 634);
        QVERIFY(caption->font().pointSize() > small);
        QVERIFY(caption->font().pointSize() <= GlobalFont::fitPointSizeToHeight(GlobalFont::font(), int(0.053 * 634)));
    }
};

ZQ_TEST_MAIN(tst_J57SettingsPage)
#include "tst_J57SettingsPage.moc"
