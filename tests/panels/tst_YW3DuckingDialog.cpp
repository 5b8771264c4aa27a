// The YW3's ducking dialog: the store-then-send rule, the map mask from the
// stored flags, loads, a dialog without a workspace file, values an edited
// file holds, texts and size.
#include "PanelTestSupport.h"
#include "support/TestMain.h"

#include "app/AppSettingsSubject.h"
#include "panels/YW3_PrivateWidget_Ducking.h"
#include "widgets/dials/DialS1M5.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using Dialog = YW3_PrivateWidget_Ducking;
using PanelTest::Triples;

class tst_YW3DuckingDialog : public QObject
{
    Q_OBJECT

    std::unique_ptr<Dialog> makeDialog()
    {
        // The constructor's second argument is the observer name, under whose group the workspace
        // keeps the dialog's marker. setName supplies the first word of every sent triple.
        auto dialog = std::make_unique<Dialog>(nullptr, "Ducking");
        dialog->setName("Ducking");
        // Registering with the workspace subject is what lets openWorkspace and reload reach the
        // dialog.
        WorkspaceSubject::instance().addObserver(dialog.get());
        return dialog;
    }

private slots:
    // Resetting before and after each test means every test starts without a workspace file and
    // leaves none behind.
    void init() { PanelTest::resetWorkspace(); }
    void cleanup() { PanelTest::resetWorkspace(); }

    void theStoreAndSendRule()
    {
        auto dialog = makeDialog();
        PanelTest::openWorkspace("yw3-ducking-rule");
        Triples sent(dialog.get());
        // The value "true" is stored as "1" and sent as 1.
        dialog->in_attributeChanged(QString(), "DuckingSwitchIN1", "true");
        QCOMPARE(PanelTest::stored(*dialog, "DuckingSwitchIN1").toString(), QString("1"));
        // A map flag sends the mask of the stored flags, not itself.
        dialog->in_attributeChanged(QString(), "MapIN1", "5");
        QCOMPARE(PanelTest::stored(*dialog, "MapIN1"), QVariant(true));
        dialog->in_attributeChanged(QString(), "IN1btnPlayback5_6", "1.0", true);
        QCOMPARE(PanelTest::stored(*dialog, "IN1btnPlayback5_6"), QVariant(false));
        // An empty value goes out but is not stored.
        dialog->in_attributeChanged(QString(), "Attack", "", true);
        // With false as the last argument, Release is stored as 50 but not sent. Attack keeps its
        // stored 200 because its empty value was only sent.
        dialog->in_attributeChanged(QString(), "Release", "50", false);
        QCOMPARE(sent.take(), QStringList({"Ducking DuckingSwitchIN1 1", "Ducking MapIN1 0", "Ducking MapIN1 0",
                                           "Ducking Attack "}));
        QCOMPARE(PanelTest::stored(*dialog, "Attack").toString(), QString("200"));
        QCOMPARE(PanelTest::stored(*dialog, "Release").toString(), QString("50"));

        // The mask bits are OTG 1, Playback1_2 2, Playback3_4 4 and Playback5_6 8. Here
        // Playback3_4 gives 4, and then OTG adds 1 for 5.
        dialog->mapButton(Dialog::Playback3_4)->click();
        dialog->mapButton(Dialog::OTG)->click();
        QCOMPARE(sent.take(), QStringList({"Ducking MapIN1 4", "Ducking MapIN1 5"}));
    }

    void theMapSetters()
    {
        auto dialog = makeDialog();
        PanelTest::openWorkspace("yw3-ducking-map");
        Triples sent(dialog.get());
        // setMapIN1(5) checks OTG and Playback3_4, since 5 = 1 + 4. Four triples go out as the
        // flags are stored, and the mask rises from 1 to 5.
        dialog->setMapIN1(5, true);
        QCOMPARE(sent.take(),
                 QStringList({"Ducking MapIN1 1", "Ducking MapIN1 1", "Ducking MapIN1 5", "Ducking MapIN1 5"}));
        QVERIFY(dialog->mapButton(Dialog::Playback3_4)->isChecked());
        QVERIFY(!dialog->mapButton(Dialog::Playback1_2)->isChecked());
        // The dial stops at -60 while the triple carries -100 as given. The silent set of -30 only
        // stores the value.
        dialog->setThreshold(-100, true);
        QCOMPARE(dialog->dial(DuckingFrame::Threshold)->value(), -60.0f);
        dialog->setThreshold(-30, false);
        QCOMPARE(sent.take(), QStringList({"Ducking Threshold -100"}));
        QCOMPARE(PanelTest::stored(*dialog, "Threshold").toString(), QString("-30"));
    }

    void theFirstLoadWritesTheDefaults()
    {
        auto dialog = makeDialog();
        // The spy is attached before the load so that the first load's sends are caught: four
        // defaults, then MapIN1 0 four times.
        Triples sent(dialog.get());
        PanelTest::openWorkspace("yw3-ducking-first");
        const QStringList firstLoad{"Ducking Threshold -30", "Ducking Attack 200", "Ducking Reduction 16",
                                    "Ducking Release 1000",  "Ducking MapIN1 0",   "Ducking MapIN1 0",
                                    "Ducking MapIN1 0",      "Ducking MapIN1 0"};
        QCOMPARE(sent.take(), firstLoad);
        // The stored "Ducking" key marks the group as already written.
        QCOMPARE(PanelTest::stored(*dialog, "Ducking"), QVariant(true));
        dialog->mapButton(Dialog::OTG)->click();
        sent.take();
        // The marker is found again: the user's flag stays.
        PanelTest::reload();
        // On reload the marker is found, so the defaults are not written again, and the last send
        // carries OTG's flag, 1.
        QCOMPARE(sent.take().last(), QString("Ducking MapIN1 1"));
    }

    // The marker sits under the observer's name in its group.
    void theMarkerFollowsTheObserverName()
    {
        Dialog dialog(nullptr, "YW3Ducking");
        WorkspaceSubject::instance().addObserver(&dialog);
        PanelTest::openWorkspace("yw3-ducking-marker");
        dialog.setRelease(700, true);
        PanelTest::reload();
        // Release 700 comes back into both the dial and the store while the dialog observes as
        // YW3Ducking.
        QCOMPARE(dialog.dial(DuckingFrame::Release)->value(), 700.0f);
        QCOMPARE(PanelTest::stored(dialog, "Release").toString(), QString("700"));
    }

    void withoutAWorkspaceTheMaskFollowsTheButtons()
    {
        Dialog dialog;
        dialog.setName("Ducking");
        Triples sent(&dialog);
        // Without a workspace the silent Playback1_2 flag lives only on its button. The click then
        // reports 2 + 8 = 10, taken from the buttons.
        dialog.setMapPlayback1_2(true, false);
        dialog.mapButton(Dialog::Playback5_6)->click();
        QCOMPARE(sent.take(), QStringList({"Ducking MapIN1 10"}));
    }

    void anEditedFileIsBroughtIntoRange()
    {
        auto dialog = makeDialog();
        Triples sent(dialog.get());
        PanelTest::openWorkspace("yw3-ducking-range", [](QSettings& file) {
            file.setValue("Ducking/Ducking", true);
            file.setValue("Ducking/Threshold", "-1000");
            file.setValue("Ducking/Attack", "nan");
            file.setValue("Ducking/Reduction", "99");
            file.setValue("Ducking/Release", "1500");
        });
        // Each value is brought into range on load: -1000 becomes -60, "nan" becomes 0 and 99
        // becomes 30. 1500 lies inside the range and stays, and the corrected -60 is stored too.
        QCOMPARE(sent.take().mid(0, 4), QStringList({"Ducking Threshold -60", "Ducking Attack 0",
                                                     "Ducking Reduction 30", "Ducking Release 1500"}));
        QCOMPARE(PanelTest::stored(*dialog, "Threshold").toString(), QString("-60"));
    }

    void theLanguageAndTheSize()
    {
        // The language is read from the settings when the dialog is built. The unknown "Klingon"
        // then leaves the Chinese texts as they were.
        QSettings().setValue("Language", "Chinese");
        Dialog dialog;
        QLabel* title = dialog.findChild<QLabel*>("labelTitle");
        QCOMPARE(title->text(), QString("闪避"));
        QCOMPARE(dialog.dialBlock(DuckingFrame::Attack).title->text(), QString("启动时间"));
        dialog.appSettingsChanged(QString(), "Language", "Klingon");
        QCOMPARE(title->text(), QString("闪避"));
        dialog.appSettingsChanged(QString(), "Language", "English");
        QCOMPARE(title->text(), QString("Ducking"));
        QCOMPARE(dialog.findChild<QLabel*>("labelTitle_2")->text(), QString("Ducking Map"));
        dialog.setInputTitle("MIC");
        QCOMPARE(dialog.findChild<QLabel*>("labelInputTitle")->text(), QString("MIC"));

        dialog.setScaleFactor(1.5);
        QCOMPARE(dialog.minimumSize(), QSize(798, 519));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const DuckingFrame::DialBlock& block = dialog.dialBlock(DuckingFrame::Reduction);
        // The dial takes 70 percent of its block's height, the minimum label sits at 87 percent,
        // and the OTG button is a tenth of the dials area's width, each truncated to int.
        QCOMPARE(block.dial->height(), int(0.7f * float(block.block->height())));
        QCOMPARE(block.minimum->y(), int(0.87f * float(block.block->height())));
        QCOMPARE(dialog.mapButton(Dialog::OTG)->width(), int(0.1 * dialog.findChild<QWidget*>("widgetDials")->width()));
    }
};

ZQ_TEST_MAIN(tst_YW3DuckingDialog)
#include "tst_YW3DuckingDialog.moc"
