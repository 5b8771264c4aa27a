/*
 * Checks the ZQ40_PrivateWidget5 ducking dialog through the shared workspace, which init and
 * cleanup reset around every test. A dialog named "Ducking" is registered as an observer and a
 * named workspace is opened. PanelTest::stored reads what the dialog wrote, and a Triples recorder
 * gives what it sent as "observer key value" strings. The tests cover loads, map setters, cell
 * clicks, the attribute slot and parameter setters, then scale, language, theme and layout on
 * dialogs with no workspace. A recorder made before opening also catches the load's triples.
 */
#include "PanelTestSupport.h"
#include "support/TestMain.h"

#include "panels/ZQ40_PrivateWidget5.h"
#include "widgets/buttons/PushButtonS2M1.h"
#include "widgets/dials/DialS1M9.h"

#include <QLabel>
#include <QtTest>

using Dialog = ZQ40_PrivateWidget5;
using PanelTest::Triples;

// The dialog and the window are expected to send the same list on a workspace's first load.
const QStringList kFirstLoad = PanelTest::duckingLoad();

class tst_DuckingDialog : public QObject
{
    Q_OBJECT

    std::unique_ptr<Dialog> makeDialog()
    {
        // "Ducking" is the dialog's group in the workspace file. Registering it before any open
        // lets it receive the load, and the unique_ptr keeps it alive for the test.
        auto dialog = std::make_unique<Dialog>();
        dialog->setName("Ducking");
        WorkspaceSubject::instance().addObserver(dialog.get());
        return dialog;
    }

private slots:
    void init() { PanelTest::resetWorkspace(); }
    void cleanup() { PanelTest::resetWorkspace(); }

    void aFirstLoadWritesTheDefaultsAndSendsEightTriples()
    {
        auto dialog = makeDialog();
        // The recorder exists before the open, so the load's triples are caught.
        Triples sent(dialog.get());
        PanelTest::openWorkspace("ducking-first");
        QCOMPARE(sent.take(), kFirstLoad);
        QCOMPARE(PanelTest::stored(*dialog, "Ducking").toBool(), true);
        QCOMPARE(PanelTest::stored(*dialog, "ChannelName").toString(), QString("IN 1+2"));
        QCOMPARE(PanelTest::stored(*dialog, "DuckingSwitchIN1").toString(), QString("false"));
        QCOMPARE(PanelTest::stored(*dialog, "Threshold").toString(), QString("-30"));
        QCOMPARE(PanelTest::stored(*dialog, "Release").toString(), QString("1000"));
        for (const char* key : {"IN1OTGIN", "IN2Playback5_6", "IN1Playback7_8", "IN2Playback7_8"}) {
            QCOMPARE(PanelTest::stored(*dialog, key).toString(), QString("true"));
        }
        // The stored defaults also reach the widgets: the Reduction knob shows 16 and the cells
        // and switches follow their keys.
        QCOMPARE(dialog->dial(Dialog::Reduction)->value(), 16.0);
        QVERIFY(dialog->button(Dialog::IN2Playback3_4)->isChecked());
        QVERIFY(!dialog->button(Dialog::DuckingSwitchIN2)->isChecked());
        // A second load sends the same eight.
        PanelTest::reload();
        QCOMPARE(sent.take(), kFirstLoad);
    }

    void aMapSetterSendsTheMaskAfterEachCell()
    {
        auto dialog = makeDialog();
        PanelTest::openWorkspace("ducking-map");
        Triples sent(dialog.get());
        // The load left all five IN1 bits on, 31. Each of the four cells turned off sends the
        // running mask: 30, 28, 24, 16. Bit 4 stays set.
        dialog->setMapIN1(0, true);
        QCOMPARE(sent.take(),
                 (QStringList{"Ducking MapIN1 30", "Ducking MapIN1 28", "Ducking MapIN1 24", "Ducking MapIN1 16"}));
        // Bit 5 is no cell: the four cells go off, Playback 7/8 stays as stored.
        dialog->setMapIN2(32, true);
        QCOMPARE(sent.take().last(), QString("Ducking MapIN2 16"));
        QCOMPARE(PanelTest::stored(*dialog, "IN2Playback7_8").toString(), QString("true"));
        // 5 turns on bits 0 and 2 without sending; with the stored 16 the mask is 21.
        dialog->setMapIN2(5, false);
        QCOMPARE(sent.take(), QStringList());
        QCOMPARE(dialog->mapMask(2), 21);
    }

    void aCellClickSendsOnlyItsInputsMap()
    {
        auto dialog = makeDialog();
        PanelTest::openWorkspace("ducking-click");
        Triples sent(dialog.get());
        // Turning off bit 0 of the loaded 31 sends 30. Only IN1's map is sent, and the cell's key
        // is stored as "false".
        dialog->button(Dialog::IN1OTGIN)->click();
        QCOMPARE(sent.take(), QStringList{"Ducking MapIN1 30"});
        QVERIFY(!dialog->button(Dialog::IN1OTGIN)->isChecked());
        QCOMPARE(PanelTest::stored(*dialog, "IN1OTGIN").toString(), QString("false"));
        // A switch click sends its new state as 1, not as text.
        dialog->button(Dialog::DuckingSwitchIN2)->click();
        QCOMPARE(sent.take(), QStringList{"Ducking DuckingSwitchIN2 1"});
        QVERIFY(dialog->toggleState(Dialog::DuckingSwitchIN2));
    }

    void theSlotConvertsOnlyExactBooleanTexts()
    {
        auto dialog = makeDialog();
        PanelTest::openWorkspace("ducking-slot");
        Triples sent(dialog.get());
        // "True" is not the exact text "true", so it is stored and sent unchanged.
        dialog->in_mWidgetListAll_attributeChanged("", "DuckingSwitchIN1", "True");
        QCOMPARE(sent.take(), QStringList{"Ducking DuckingSwitchIN1 True"});
        QCOMPARE(PanelTest::stored(*dialog, "DuckingSwitchIN1").toString(), QString("True"));
        // Whatever names an input is answered with that input's map.
        dialog->in_mWidgetListAll_attributeChanged("", "MapIN2", "7");
        // The sent mask is the one the cells give, 31, whatever value was passed.
        QCOMPARE(sent.take(), QStringList{"Ducking MapIN2 31"});
        // An empty value is not stored but still sent; without send nothing goes out.
        dialog->in_mWidgetListAll_attributeChanged("", "Attack", "");
        QCOMPARE(sent.take(), QStringList{"Ducking Attack "});
        // The load default 200 stays.
        QCOMPARE(PanelTest::stored(*dialog, "Attack").toString(), QString("200"));
        // The fourth argument false stores the value without sending it.
        dialog->in_mWidgetListAll_attributeChanged("", "Attack", "400", false);
        QCOMPARE(sent.take(), QStringList());
        QCOMPARE(PanelTest::stored(*dialog, "Attack").toString(), QString("400"));
    }

    void aParameterOutsideItsKnobIsStillSent()
    {
        auto dialog = makeDialog();
        PanelTest::openWorkspace("ducking-threshold");
        Triples sent(dialog.get());
        // -70 lies below the knob, so the knob keeps the loaded -30 while -70 is still sent.
        dialog->setThreshold(-70, true);
        QCOMPARE(dialog->dial(Dialog::Threshold)->value(), -30.0);
        QCOMPARE(sent.take(), QStringList{"Ducking Threshold -70"});
        // 1500 is within range, so the knob moves; false sends nothing but still stores.
        dialog->setRelease(1500, false);
        QCOMPARE(dialog->dial(Dialog::Release)->value(), 1500.0);
        QCOMPARE(sent.take(), QStringList());
        QCOMPARE(PanelTest::stored(*dialog, "Release").toString(), QString("1500"));
        // A knob turned by the user sends its value in single precision.
        dialog->dial(Dialog::Attack)->setValue(350, true);
        QCOMPARE(sent.take(), QStringList{"Ducking Attack 350"});
    }

    // Without a workspace the map still follows the cells the user sees.
    void theMapComesFromTheCellsWithoutAWorkspace()
    {
        // No observer and no workspace: values are kept only in the widgets.
        Dialog dialog;
        dialog.setName("Ducking");
        Triples sent(&dialog);
        // 15 turns on bits 0 to 3, and with nothing stored bit 4 is off, so the last mask is 15.
        dialog.setMapIN1(15, true);
        QCOMPARE(sent.take().last(), QString("Ducking MapIN1 15"));
        // Every other cell is off, so the click sends bit 2 alone, 4.
        dialog.button(Dialog::IN2Playback3_4)->click();
        QCOMPARE(sent.take(), QStringList{"Ducking MapIN2 4"});
    }

    void aLoadClampsStoredParametersToTheirKnobs()
    {
        auto dialog = makeDialog();
        Triples sent(dialog.get());
        // The file is written before the load reads it.
        PanelTest::openWorkspace("ducking-clamp", [](QSettings& file) {
            file.setValue("Ducking/Ducking", true);
            file.setValue("Ducking/Threshold", -100);
            file.setValue("Ducking/Attack", 5000);
            file.setValue("Ducking/Reduction", "deep");
            file.setValue("Ducking/Release", "nan");
        });
        const QStringList triples = sent.take();
        // Threshold -100 is raised to -60 and Attack 5000 cut to 1000. The unreadable Reduction
        // and Release fall back to 16 and 1000. The limited Threshold is stored back as well.
        QCOMPARE(triples.mid(2, 4), (QStringList{"Ducking Threshold -60", "Ducking Attack 1000", "Ducking Reduction 16",
                                                 "Ducking Release 1000"}));
        QCOMPARE(PanelTest::stored(*dialog, "Threshold").toString(), QString("-60"));
        // Keys that are missing read as off.
        QCOMPARE(triples.mid(6), (QStringList{"Ducking MapIN1 0", "Ducking MapIN2 0"}));
    }

    void theScaleFactorSizesTheWindow()
    {
        Dialog dialog;
        dialog.setScaleFactor(1.5);
        // 561 x 378 at 1.5 is a base of 374 x 252.
        QCOMPARE(dialog.minimumSize(), QSize(561, 378));
        QCOMPARE(dialog.size(), QSize(561, 378));
        // A later window with another shadow keeps the first base size.
        Dialog other;
        other.setShadowSize(20);
        // Even with a 20 px shadow, a factor of 1.0 gives the same 374 x 252.
        other.setScaleFactor(1.0);
        QCOMPARE(other.minimumSize(), QSize(374, 252));
        // A factor of 0 leaves the size at 374 x 252.
        other.setScaleFactor(0);
        QCOMPARE(other.size(), QSize(374, 252));
    }

    void theLanguageRetextsCaptionsAndScaleLabels()
    {
        Dialog dialog;
        // Before any language setting, the scale labels are the Chinese ones.
        QCOMPARE(dialog.dial(Dialog::Attack)->leftScaleLabel(), QString("快"));
        dialog.appSettingsChanged("", "Language", "English");
        QCOMPARE(dialog.dial(Dialog::Attack)->leftScaleLabel(), QString("Fast"));
        QCOMPARE(dialog.dial(Dialog::Release)->rightScaleLabel(), QString("Slow"));
        QCOMPARE(dialog.dial(Dialog::Threshold)->leftScaleLabel(), QString("-∞"));
        QCOMPARE(dialog.dial(Dialog::Threshold)->rightScaleLabel(), QString("0dB"));
        QCOMPARE(dialog.caption(Dialog::Reduction)->text(), QString("Reduction"));
        QCOMPARE(dialog.findChild<QLabel*>("labelTitle")->text(), QString("DUCKING"));
        dialog.appSettingsChanged("", "Language", "Chinese");
        QCOMPARE(dialog.caption(Dialog::Threshold)->text(), QString("闪避阈值"));
        QCOMPARE(dialog.findChild<QLabel*>("labelTitleDockingMap")->text(), QString("闪避映射"));
        QCOMPARE(dialog.dial(Dialog::Reduction)->rightScaleLabel(), QString("Max"));
        // An unsupported language changes no text.
        dialog.appSettingsChanged("", "Language", "German");
        QCOMPARE(dialog.caption(Dialog::Threshold)->text(), QString("闪避阈值"));
        QCOMPARE(dialog.findChild<QLabel*>("labelTitle")->text(), QString("DUCKING"));
    }

    void theThemeTintsEverythingOrNothing()
    {
        Dialog dialog;
        // "#12" is no valid colour, so the theme stays at its default and no style changes.
        dialog.appSettingsChanged("", "Theme", "#12");
        QCOMPARE(dialog.themeColor(), QColor("#fff1a2"));
        dialog.appSettingsChanged("", "Theme", "#ff0000");
        QCOMPARE(dialog.themeColor(), QColor("#ff0000"));
        // A valid colour tints the captions and the dial area as text colour.
        QCOMPARE(dialog.caption(Dialog::Attack)->styleSheet(), QString("color:#ff0000;"));
        QCOMPARE(dialog.findChild<QWidget*>("widgetDials")->styleSheet(),
                 QString("background:transparent;color:#ff0000;"));
    }

    void theKnobsAndMapFollowTheirBlocks()
    {
        Dialog dialog;
        dialog.setScaleFactor(1.5);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Per block, u is a hundredth of the container's height, and the caption takes 17.73 u.
        // The knob is 80% of the width, centred, starting 7 u below the caption less 1 px and 75 u
        // high. A 100 x 120 block gives a caption of 21 and a knob of (10, 28, 80, 90).
        for (Dialog::Parameter p : {Dialog::Threshold, Dialog::Attack, Dialog::Reduction, Dialog::Release}) {
            QWidget* container = dialog.dial(p)->parentWidget();
            const int w = container->width();
            const float u = container->height() / 100.0f;
            const int caption = int(u * 17.73f);
            QCOMPARE(dialog.caption(p)->geometry(), QRect(0, 0, w, caption));
            const int k = int(w / 100.0 * 80);
            QCOMPARE(dialog.dial(p)->geometry(), QRect(w / 2 - k / 2, int(7 * u + caption - 1), k, int(75 * u)));
        }
        // In units of a tenth of the map's height, the switches are 0.8 and the cells 0.4.
        const int d = dialog.findChild<QWidget*>("widgetDockingMap")->height() / 10;
        QCOMPARE(dialog.button(Dialog::DuckingSwitchIN1)->size(), QSize(int(0.8 * d), int(0.8 * d)));
        QCOMPARE(dialog.button(Dialog::IN2Playback5_6)->size(), QSize(int(0.4 * d), int(0.4 * d)));
    }
};

ZQ_TEST_MAIN(tst_DuckingDialog)
#include "tst_DuckingDialog.moc"
