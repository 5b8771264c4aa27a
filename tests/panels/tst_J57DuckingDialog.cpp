// The J57's ducking dialog: what a load writes and sends, the commit that
// sends only what changed, the work states, the silent setters, a dialog
// without a workspace file, values an edited file holds, texts and size.
#include "PanelTestSupport.h"
#include "support/TestMain.h"

#include "panels/J57_PrivateWidget1.h"
#include "panels/J57_PrivateWidget1_1.h"
#include "widgets/dials/DialS1M5.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using Dialog = J57_PrivateWidget1;
using PanelTest::Triples;

namespace {

// The nine triples a load sends, each as "name attribute value": the four dials, the switch, both
// maps with every cell on, then the two work states.
const QStringList kFirstLoad{"Ducking Threshold -30", "Ducking Attack 200",      "Ducking Reduction 16",
                             "Ducking Release 1000",  "Ducking DuckingSwitch 0", "Ducking MapIN1 255",
                             "Ducking MapIN2 255",    "Ducking IN1WorkState 0",  "Ducking IN2WorkState 0"};

} // namespace

// Tests drive the dialog directly, read its triples through Triples, its stored values through
// PanelTest::stored and its controls through its accessors.
class tst_J57DuckingDialog : public QObject
{
    Q_OBJECT

    std::unique_ptr<Dialog> makeDialog()
    {
        // Built with the name, given the same name by setName, then registered so the next
        // openWorkspace loads it.
        auto dialog = std::make_unique<Dialog>(nullptr, "Ducking");
        dialog->setName("Ducking");
        WorkspaceSubject::instance().addObserver(dialog.get());
        return dialog;
    }

private slots:
    void init() { PanelTest::resetWorkspace(); }
    void cleanup() { PanelTest::resetWorkspace(); }

    void theFirstLoadWritesTheDefaultsAndSendsEverything()
    {
        auto dialog = makeDialog();
        Triples sent(dialog.get());
        QStringList keys;
        QObject listener;
        connect(&WorkspaceSubject::instance(), &WorkspaceSubject::valueChanged, &listener,
                [&](const QString&, QAnyStringView key, const QVariant&) { keys << key.toString(); });
        // keys records every attribute stored, in order: the group marker, ChannelName, the switch
        // and the dials, then the sixteen cells from IN1AUX at index 7 to IN2Playback9_10 at index
        // 22.
        PanelTest::openWorkspace("j57-ducking-first");
        QCOMPARE(keys.mid(0, 7), QStringList({"Ducking", "ChannelName", "DuckingSwitch", "Threshold", "Attack",
                                              "Reduction", "Release"}));
        QCOMPARE(keys.at(7), QString("IN1AUX"));
        QCOMPARE(keys.at(22), QString("IN2Playback9_10"));
        QCOMPARE(sent.take(), kFirstLoad);
        // With no stored name, the header shows IN 1+2.
        QCOMPARE(dialog->header()->nameBox()->text(), QString("IN 1+2"));
        QCOMPARE(PanelTest::stored(*dialog, "DuckingSwitch").toString(), QString("0"));
        QCOMPARE(dialog->dial(DuckingFrame::Release)->value(), 1000.0f);
        QVERIFY(dialog->cellButton(Dialog::Playback9_10IN2)->isChecked());

        // Nothing changed, and still a load sends all nine again.
        PanelTest::reload();
        // The reload sends all nine triples again, even though nothing changed.
        QCOMPARE(sent.take(), kFirstLoad);
    }

    // The marker sits in the observer's group under the observer's name, so
    // a dialog whose object name differs keeps the user's values too.
    void theMarkerKeepsTheStoredValues()
    {
        Dialog dialog(nullptr, "Ducking");
        dialog.setObjectName("SomethingElse");
        WorkspaceSubject::instance().addObserver(&dialog);
        PanelTest::openWorkspace("j57-ducking-marker");
        // Up steps Attack from 200 to 201; the reload must keep 201 and not bring back the
        // default.
        QTest::keyClick(dialog.dial(DuckingFrame::Attack), Qt::Key_Up);
        QCOMPARE(PanelTest::stored(dialog, "Attack").toString(), QString("201"));
        PanelTest::reload();
        QCOMPARE(PanelTest::stored(dialog, "Attack").toString(), QString("201"));
        QCOMPARE(dialog.dial(DuckingFrame::Attack)->value(), 201.0f);
    }

    void theSwitchAndTheMapSendTheWorkStates()
    {
        auto dialog = makeDialog();
        PanelTest::openWorkspace("j57-ducking-switch");
        Triples sent(dialog.get());
        // Turning the switch on sends the switch and both work states, each as 1.
        dialog->switchButton()->click();
        QCOMPARE(sent.take(),
                 QStringList({"Ducking DuckingSwitch 1", "Ducking IN1WorkState 1", "Ducking IN2WorkState 1"}));
        // A click stores the switch as true, while setDuckingSwitch below stores 1.
        QCOMPARE(PanelTest::stored(*dialog, "DuckingSwitch").toString(), QString("true"));

        QStringList expected;
        int mask = 255;
        // Each click turns off one IN1 cell, lowest bit first, so the mask goes 255, 254, 252 and
        // so on down to 0; the work state is 1 while any bit is left.
        for (Dialog::Cell cell :
             {Dialog::IN1AUX, Dialog::IN1BT, Dialog::IN1OTG, Dialog::Playback1_2IN1, Dialog::Playback3_4IN1,
              Dialog::Playback5_6IN1, Dialog::Playback7_8IN1, Dialog::Playback9_10IN1}) {
            dialog->cellButton(cell)->click();
            mask = (mask << 1) & 255;
            expected << QString("Ducking MapIN1 %1").arg(mask) << QString("Ducking IN1WorkState %1").arg(mask ? 1 : 0);
        }
        QCOMPARE(sent.take(), expected);
        // The eighth click clears the last bit, so entry 14 is the map at 0, and the work state 0
        // follows it.
        QCOMPARE(expected.at(14), QString("Ducking MapIN1 0"));
    }

    void theSetters()
    {
        auto dialog = makeDialog();
        PanelTest::openWorkspace("j57-ducking-setters");
        Triples sent(dialog.get());

        // A switch from outside: shown, kept as "1", never sent itself.
        dialog->setDuckingSwitch(true, false, true);
        QVERIFY(dialog->switchButton()->isChecked());
        QCOMPARE(PanelTest::stored(*dialog, "DuckingSwitch").toString(), QString("1"));
        // Only the two work states go out, both as 1.
        QCOMPARE(sent.take(), QStringList({"Ducking IN1WorkState 1", "Ducking IN2WorkState 1"}));
        // A Release equal to the loaded 1000 sends nothing.
        dialog->in_mWidgetListAll_attributeChanged(QString(), "Release", "1000");
        QCOMPARE(sent.take(), QStringList());

        // The dial setters move the dial only.
        dialog->setThreshold(-20, true);
        QCOMPARE(dialog->dial(DuckingFrame::Threshold)->value(), -20.0f);
        // The dial shows -20 while the store keeps the -30 from the load.
        QCOMPARE(PanelTest::stored(*dialog, "Threshold").toString(), QString("-30"));
        QCOMPARE(sent.take(), QStringList());

        // A silent cell changes the button, not the map.
        dialog->setIN1BT(false, false);
        QVERIFY(!dialog->cellButton(Dialog::IN1BT)->isChecked());
        QCOMPARE(PanelTest::stored(*dialog, "IN1BT").toString(), QString("true"));
        QCOMPARE(sent.take(), QStringList());
        // IN1AUX was already on in the loaded map, so only the work state is sent.
        dialog->setIN1AUX(true, true);
        QCOMPARE(sent.take(), QStringList({"Ducking IN1WorkState 1"}));
        dialog->setIN2BT(false, true);
        // IN2BT off clears the bit of value 2, so 255 becomes 253, and the work state goes out
        // twice.
        QCOMPARE(sent.take(), QStringList({"Ducking MapIN2 253", "Ducking IN2WorkState 1", "Ducking IN2WorkState 1"}));
    }

    void theHeaderAndTheDials()
    {
        auto dialog = makeDialog();
        PanelTest::openWorkspace("j57-ducking-dials");
        Triples sent(dialog.get());
        dialog->header()->nameBox()->setText("Mic");
        // The name is stored only on editingFinished, which the test emits by hand.
        emit dialog->header()->nameBox()->editingFinished();
        QCOMPARE(PanelTest::stored(*dialog, "ChannelName").toString(), QString("Mic"));
        // Down steps Release from 1000 to 999.
        QTest::keyClick(dialog->dial(DuckingFrame::Release), Qt::Key_Down);
        QCOMPARE(sent.take(), QStringList({"Ducking Release 999"}));
        // The same value once more: stored, not sent.
        dialog->in_mWidgetListAll_attributeChanged(QString(), "Release", "999");
        QCOMPARE(sent.take(), QStringList());
    }

    // Without a workspace file the dialog sends what it is given and
    // nothing that it would have to read back.
    void withoutAWorkspaceOnlyWhatIsGivenGoesOut()
    {
        // Not registered, so nothing is loaded: Attack starts at 25 and the maps at 0.
        Dialog dialog(nullptr, "Ducking");
        dialog.setName("Ducking");
        Triples sent(&dialog);
        QTest::keyClick(dialog.dial(DuckingFrame::Attack), Qt::Key_Up);
        QCOMPARE(sent.take(), QStringList({"Ducking Attack 26"}));
        dialog.switchButton()->click();
        QCOMPARE(sent.take(),
                 QStringList({"Ducking DuckingSwitch 1", "Ducking IN1WorkState 1", "Ducking IN2WorkState 1"}));
        dialog.cellButton(Dialog::IN2OTG)->click();
        // IN2OTG is the cell of value 4, and with any cell on the IN2 work state is 1.
        QCOMPARE(sent.take(), QStringList({"Ducking MapIN2 4", "Ducking IN2WorkState 1"}));
    }

    void anEditedFileIsBroughtIntoRange()
    {
        auto dialog = makeDialog();
        Triples sent(dialog.get());
        // The lambda writes these values, as text, into the workspace file the load reads.
        PanelTest::openWorkspace("j57-ducking-range", [](QSettings& file) {
            file.setValue("Ducking/Ducking", true);
            file.setValue("Ducking/Threshold", "-1000");
            file.setValue("Ducking/Attack", "inf");
            file.setValue("Ducking/Reduction", "nan");
            file.setValue("Ducking/Release", "99999");
        });
        // Each value is brought into range: Threshold -1000 to -60, Attack inf to 0, Reduction nan
        // to 1, Release 99999 to 2000, and the ranged values are what gets stored.
        QCOMPARE(sent.take().mid(0, 4), QStringList({"Ducking Threshold -60", "Ducking Attack 0", "Ducking Reduction 1",
                                                     "Ducking Release 2000"}));
        QCOMPARE(PanelTest::stored(*dialog, "Threshold").toString(), QString("-60"));
        QCOMPARE(PanelTest::stored(*dialog, "Release").toString(), QString("2000"));
        QCOMPARE(dialog->dial(DuckingFrame::Attack)->value(), 0.0f);
    }

    void textsRowsAndSize()
    {
        // Default-built and never registered, used only for texts, row visibility and size.
        Dialog dialog;
        auto title = [&](DuckingFrame::Parameter parameter) { return dialog.dialBlock(parameter).title->text(); };
        QLabel* bt = dialog.findChild<QLabel*>("labelBT");
        QCOMPARE(bt->text(), QString("BT"));
        // Chinese changes the dial titles and the BT label.
        dialog.appSettingsChanged(QString(), "Language", "Chinese");
        QCOMPARE(title(DuckingFrame::Reduction), QString("闪避量"));
        QCOMPARE(bt->text(), QString("蓝牙"));
        QCOMPARE(dialog.findChild<QLabel*>("labelTitle")->text(), QString("Ducking"));
        // Theme and ScaleFactor changes leave the texts as they are.
        for (const char* attribute : {"Theme", "ScaleFactor"}) {
            dialog.appSettingsChanged(QString(), attribute, "English");
        }
        // German is not one of the languages handled, so the Chinese text stays.
        dialog.appSettingsChanged(QString(), "Language", "German");
        QCOMPARE(bt->text(), QString("蓝牙"));
        dialog.appSettingsChanged(QString(), "Language", "English");
        QCOMPARE(dialog.findChild<QLabel*>("labelOTG")->text(), QString("OTG"));
        QCOMPARE(dialog.findChild<QLabel*>("labelIN1")->text(), QString("IN 1"));

        // Hiding playback 3 to 10 hides those cells and their labels, while Playback1_2 stays
        // visible.
        dialog.setPlayback3To10Visible(false);
        QVERIFY(dialog.cellButton(Dialog::Playback3_4IN1)->isHidden());
        QVERIFY(dialog.findChild<QLabel*>("labelpb910")->isHidden());
        QVERIFY(!dialog.cellButton(Dialog::Playback1_2IN2)->isHidden());

        // At a scale of 1.5, both the minimum size and the current size become 796 by 624.
        dialog.setScaleFactor(1.5);
        QCOMPARE(dialog.minimumSize(), QSize(796, 624));
        QCOMPARE(dialog.size(), QSize(796, 624));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const DuckingFrame::DialBlock& block = dialog.dialBlock(DuckingFrame::Threshold);
        // Each dial is 90 percent of its block's width, computed in float and then cut to int.
        QCOMPARE(block.dial->width(), int(0.9f * float(block.block->width())));
        // The close button hides the dialog.
        dialog.closeButton()->click();
        QVERIFY(!dialog.isVisible());
    }
};

ZQ_TEST_MAIN(tst_J57DuckingDialog)
#include "tst_J57DuckingDialog.moc"
