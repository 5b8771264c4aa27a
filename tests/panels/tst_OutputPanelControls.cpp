// What the user sees and touches on the output panel: the EQ button's
// single, double and right clicks (the click wait driven by hand), the EQ
// while it is unavailable, the proportional layout, the name field and the
// language.

#include "OutputPanelFixture.h"
#include "PanelTestSupport.h"
#include "app/AppSettingsSubject.h"
#include "support/TestMain.h"

#include <QLineEdit>
#include <QtTest>

using namespace OutputPanelTest;
using PanelTest::Triples;

namespace {

// Sends a press and release with no modifiers at the button's centre, so the click filter sees a
// real mouse click of that button.
void release(QPushButton* button, Qt::MouseButton mouse)
{
    QTest::mouseClick(button, mouse, {}, button->rect().center());
}

} // namespace

// Each private slot is one test case. init resets the workspace before every case.
class tst_OutputPanelControls : public QObject
{
    Q_OBJECT

private slots:
    void init() { PanelTest::resetWorkspace(); }
    void cleanupTestCase() { PanelTest::resetWorkspace(); }

    void eqClicks()
    {
        Console console;
        PanelTest::openWorkspace("controls-eq");
        // The panel is sized and shown so that mouse events reach the EQ button.
        console.panel.resize(154, 302);
        console.panel.show();
        QPushButton* eq = console.button("PushButtonEQ");
        ButtonClickFilter* clicks = console.panel.eqClickFilter();
        Triples triples(&console.panel);

        // A left single click toggles once the wait is over.
        release(eq, Qt::LeftButton);
        QCOMPARE(triples.take(), QStringList());
        QVERIFY(clicks->isWaiting());
        // The wait is ended by calling the filter's timeout slot directly, not by waiting for the
        // timer. That keeps the test independent of the wait's length.
        clicks->in_mClickTimer_timeout();
        QCOMPARE(triples.take(), QStringList("Output_HP@CH@1 EqSwitch On"));
        QVERIFY(console.shows("PushButtonEQ", "BtnEqOn"));

        // A second left click within the wait shows the EQ window instead.
        release(eq, Qt::LeftButton);
        // The second click inside the wait ends the wait without a toggle and asks for the EQ
        // window instead.
        release(eq, Qt::LeftButton);
        QVERIFY(!clicks->isWaiting());
        QCOMPARE(triples.take(), QStringList("Output_HP@CH EQ Show"));
        QVERIFY(console.shows("PushButtonEQ", "BtnEqOn"));

        // A right click shows it too, after the wait, and toggles nothing.
        release(eq, Qt::RightButton);
        clicks->in_mClickTimer_timeout();
        QCOMPARE(triples.take(), QStringList("Output_HP@CH EQ Show"));
        // The right click left config 1's EQ switch on, as the first click set it.
        QCOMPARE(PanelTest::stored(console.panel, "All_EqSwitch").toBool(), true);

        // A right and then a left click are no double click: nothing at all.
        release(eq, Qt::RightButton);
        release(eq, Qt::LeftButton);
        // No timeout is called here, and the mixed pair sends nothing.
        QCOMPARE(triples.take(), QStringList());
    }

    void eqUnavailable()
    {
        Console console;
        PanelTest::openWorkspace("controls-unavailable");
        console.panel.show();
        QPushButton* eq = console.button("PushButtonEQ");
        Triples triples(&console.panel);
        // While unavailable the button is disabled, so neither click starts a wait.
        console.panel.setEqUnavailable(true);
        QVERIFY(console.shows("PushButtonEQ", "BtnEqDisenable"));
        QVERIFY(!eq->isEnabled());
        release(eq, Qt::LeftButton);
        release(eq, Qt::RightButton);
        QVERIFY(!console.panel.eqClickFilter()->isWaiting());
        // Reports are stored, the look stays.
        console.panel.setEqSwitch("1", true, false);
        QVERIFY(console.shows("PushButtonEQ", "BtnEqDisenable"));
        console.panel.setPEQMemory(false);
        console.panel.setPEQMemory(true);
        QVERIFY(console.shows("PushButtonEQ", "BtnEqDisenable"));
        triples.take();
        console.panel.setEqUnavailable(false);
        QVERIFY(eq->isEnabled());
        QVERIFY(console.shows("PushButtonEQ", "BtnEqOn"));
        QCOMPARE(triples.take(), QStringList());
    }

    void buttonStyles()
    {
        Console console;
        // The looks are checked before any workspace is opened.
        QCOMPARE(console.style("PushButtonGain"),
                 QStringLiteral("QPushButton { color: rgb(161, 161, 161); border: none; }"));
        QVERIFY(console.shows("PushButtonGain", "BtnGainOff"));
        QCOMPARE(console.style("PushButtonLine"),
                 QStringLiteral("QPushButton { color: rgb(222, 222, 222); border: none; }"));
        QVERIFY(console.shows("PushButtonLine", "BtnSoundOn"));
        QVERIFY(console.shows("PushButton635", "Btn635Off"));
        QVERIFY(console.shows("PushButton35", "Btn35Off"));
        QVERIFY(console.shows("PushButtonMute", "BtnMuteOff"));
        // No button is checkable, so on and off come from the panel's styling, not from a checked
        // state.
        for (QPushButton* button : console.panel.findChildren<QPushButton*>()) {
            QVERIFY(!button->isCheckable());
        }
    }

    void layoutAtTwoHundredByFourHundred()
    {
        Console console;
        console.panel.show();
        console.panel.resize(200, 400);
        const auto at = [&](const char* name) { return console.panel.findChild<QWidget*>(name)->geometry(); };
        // The fader sits between the meters with 6 px gaps: 8 + 64 + 6 = 78, and 78 + 44 + 6 =
        // 128.
        QCOMPARE(at("widgetLinkedMeterLeft"), QRect(8, 108, 64, 248));
        QCOMPARE(at("widgetLinkedVSlider"), QRect(78, 92, 44, 264));
        QCOMPARE(at("widgetLinkedMeterRight"), QRect(128, 108, 64, 248));
        QCOMPARE(at("lineEdit"), QRect(0, 0, 200, 32));
        QCOMPARE(at("widgetOverlay"), QRect(0, 0, 200, 32));
        // The type button lies inside the name field's bar, 8 px from its right edge: 148 + 44 =
        // 192. The overlay covers the same rect as the field.
        QCOMPARE(at("pushButtonType"), QRect(148, 5, 44, 22));
        QCOMPARE(at("widgetToolButton"), QRect(10, 40, 180, 32));
        QCOMPARE(at("widgetPushButtonGroup2"), QRect(30, 68, 140, 41));
        QCOMPARE(at("widgetPushButtonGroup1"), QRect(4, 366, 192, 41));
        QCOMPARE(console.panel.typeSelector()->menuRowSize(), QSize(168, 32));
        QVERIFY(console.panel.findChild<QWidget*>("frameBackdrop")->styleSheet().contains("border-radius: 12px"));
    }

    void layoutAtTheMinimum()
    {
        Console console;
        // A fresh panel starts at its minimum size.
        QCOMPARE(console.panel.size(), QSize(67, 220));
        QCOMPARE(console.panel.minimumSize(), QSize(67, 220));
        const auto at = [&](const char* name) { return console.panel.findChild<QWidget*>(name)->geometry(); };
        // sx = 0.335, sy = 1.1: meters 21 wide round a 14 px fader, 2 px gaps.
        QCOMPARE(at("widgetLinkedMeterLeft"), QRect(3, 57, 21, 136));
        // The positions trace as 3 + 21 + 2 = 26 and 26 + 14 + 2 = 42. That leaves 42 + 21 = 63, 4
        // px short of 67.
        QCOMPARE(at("widgetLinkedVSlider"), QRect(26, 48, 14, 144));
        QCOMPARE(at("widgetLinkedMeterRight"), QRect(42, 57, 21, 136));
        QCOMPARE(at("lineEdit"), QRect(0, 0, 67, 17));
        QCOMPARE(at("pushButtonType"), QRect(43, 3, 22, 11));
        QCOMPARE(at("widgetPushButtonGroup1"), QRect(1, 201, 64, 13));
        // Everything inside the panel.
        for (const char* name :
             {"lineEdit", "pushButtonType", "widgetToolButton", "widgetPushButtonGroup2", "widgetLinkedMeterLeft",
              "widgetLinkedVSlider", "widgetLinkedMeterRight", "widgetPushButtonGroup1"}) {
            // On failure, the widget's name is the message.
            QVERIFY2(console.panel.rect().contains(at(name)), name);
        }
    }

    // The type button lies over the name field's right end: the name, in
    // either language, ends before it at every size.
    void nameEndsBeforeTheTypeButton_data()
    {
        // Two languages by three sizes gives six rows, named like "English 67x220".
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("size");
        for (const char* language : {"English", "Chinese"}) {
            for (const QSize& size : {QSize(67, 220), QSize(88, 290), QSize(134, 440)}) {
                QTest::addRow("%s %dx%d", language, size.width(), size.height())
                    << QString::fromLatin1(language) << size;
            }
        }
    }

    void nameEndsBeforeTheTypeButton()
    {
        QFETCH(QString, language);
        QFETCH(QSize, size);
        Console console;
        // The language is passed straight to the panel, without registering it with the settings
        // subject.
        console.panel.appSettingsChanged("", "Language", language);
        console.panel.resize(size);
        console.panel.show();
        // The wait lets layout and font settle before the geometry is measured.
        QVERIFY(QTest::qWaitForWindowExposed(&console.panel));
        const QLineEdit* edit = console.panel.findChild<QLineEdit*>("lineEdit");
        const QWidget* type = console.panel.findChild<QWidget*>("pushButtonType");
        // The text's right end in panel coordinates is the edit's left edge, plus its left margin,
        // plus a fixed 2 px, plus the text's advance in the edit's font.
        const int textRight = edit->mapTo(&console.panel, QPoint(0, 0)).x() + edit->textMargins().left() + 2 +
                              QFontMetrics(edit->font()).horizontalAdvance(edit->text());
        QVERIFY2(textRight < type->x(), qPrintable(QStringLiteral("%1 ends at %2, the button starts at %3")
                                                       .arg(edit->text())
                                                       .arg(textRight)
                                                       .arg(type->x())));
    }

    void languageAndName()
    {
        Console console;
        QLineEdit* edit = console.panel.findChild<QLineEdit*>("lineEdit");
        // Before any language is applied, the name is empty.
        QCOMPARE(edit->text(), QString());
        // Registering makes modifyLanguage reach the panel. It is cleared below so the subject
        // holds no pointer to this panel afterwards.
        AppSettingsSubject::instance().addObserver(&console.panel);
        AppSettingsSubject::instance().modifyLanguage("Chinese");
        QCOMPARE(edit->text(), QStringLiteral("模拟输出"));
        QCOMPARE(console.panel.typeSelector()->checkBox(0)->text(), QStringLiteral("全部"));
        AppSettingsSubject::instance().modifyLanguage("English");
        QCOMPARE(edit->text(), QStringLiteral("Analog"));
        // An unknown language and an unrelated key both leave the name as it was.
        console.panel.appSettingsChanged("", "Language", "Klingon");
        console.panel.appSettingsChanged("", "Theme", "#ff0000");
        QCOMPARE(edit->text(), QStringLiteral("Analog"));
        AppSettingsSubject::instance().clearObservers();

        // Typing stops at the width limit; an empty name restores the default one.
        PanelTest::openWorkspace("controls-name");
        console.panel.setNameEditable(true);
        console.panel.setDefaultChannelName("Analog");
        // Typing stops before 200 characters, at the width limit checked below.
        edit->setText(QString(200, QLatin1Char('W')));
        QVERIFY(edit->text().size() < 200);
        QVERIFY(GlobalFont::textFitsWidth(
            [&] {
                QFont small = edit->font();
                small.setPixelSize(5); // 5 pt of 72 to the inch
                return small;
            }(),
            edit->text(), 67 - 6));
        edit->setText(QString());
        // setText does not emit editingFinished in Qt, so it is emitted by hand to trigger the
        // empty-name restore.
        emit edit->editingFinished();
        QCOMPARE(edit->text(), QStringLiteral("Analog"));
        QCOMPARE(PanelTest::stored(console.panel, "ChannelName").toString(), QStringLiteral("Analog"));
    }

    void faderLockAndValue()
    {
        Console console;
        // A locked fader is disabled, but setFaderValue still moves it.
        console.panel.setFaderLocked(true);
        QVERIFY(!console.fader()->isEnabled());
        console.panel.setFaderValue(-3);
        QCOMPARE(console.fader()->value(), -3.0f);
        console.panel.setFaderLocked(false);
        QVERIFY(console.fader()->isEnabled());
    }

    void overlayAndGuidedTourPlaces()
    {
        Console console;
        // The panel is moved off the origin, so global rects differ from local geometry.
        console.panel.move(30, 40);
        console.panel.show();
        QWidget* overlay = console.panel.findChild<QWidget*>("widgetOverlay");
        QVERIFY(overlay->isVisible());
        console.panel.setOverlayVisible(false);
        QVERIFY(!overlay->isVisible());
        const QRect type = console.panel.typeSelectorGlobalRect();
        QCOMPARE(type.size(), console.panel.typeSelector()->size());
        // The guided-tour rect is the selector's own size at its global top-left. The output rect
        // matches the lower button group's size.
        QCOMPARE(type.topLeft(), console.panel.typeSelector()->mapToGlobal(QPoint(0, 0)));
        QCOMPARE(console.panel.outputButtonsGlobalRect().size(),
                 console.panel.findChild<QWidget*>("widgetPushButtonGroup1")->size());
    }
};

ZQ_TEST_MAIN(tst_OutputPanelControls)
#include "tst_OutputPanelControls.moc"
