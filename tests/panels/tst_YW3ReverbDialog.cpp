// The YW3's reverb dialog: the type buttons and the per-type sets, loads,
// a dialog without a workspace file, values an edited file holds, texts and
// size.
#include "PanelTestSupport.h"
#include "support/TestMain.h"

#include "panels/YW3_PrivateWidget_Rever.h"
#include "widgets/dials/DialS1M1.h"
#include "widgets/dials/DialS1M5.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using Dialog = YW3_PrivateWidget_Rever;
using PanelTest::Triples;

namespace {

// Builds the expected triples for a type change: the type first, then Mix, Space, DecayRate and
// Width, each suffixed with the type name. So typeSet("Live", {"25", ...}) puts "Rever_FX MixLive
// 25" right after the type. values needs four entries.
QStringList typeSet(const QString& type, const QStringList& values)
{
    QStringList triples{"Rever_FX ReverbType " + type};
    const QStringList prefixes{"Mix", "Space", "DecayRate", "Width"};
    for (int i = 0; i < prefixes.size(); ++i) {
        triples << QString("Rever_FX %1%2 %3").arg(prefixes[i], type, values[i]);
    }
    return triples;
}

} // namespace

class tst_YW3ReverbDialog : public QObject
{
    Q_OBJECT

    std::unique_ptr<Dialog> makeDialog()
    {
        // "Rever_FX" names both the observer and the prefix of the sent triples. Registering the
        // dialog lets loads reach it.
        auto dialog = std::make_unique<Dialog>(nullptr, "Rever_FX");
        dialog->setName("Rever_FX");
        WorkspaceSubject::instance().addObserver(dialog.get());
        return dialog;
    }

private slots:
    // Each test starts and ends with no workspace file.
    void init() { PanelTest::resetWorkspace(); }
    void cleanup() { PanelTest::resetWorkspace(); }

    void loadsAndTypeButtons()
    {
        auto dialog = makeDialog();
        // The spy is attached before the load so that the load's sends are caught.
        Triples sent(dialog.get());
        PanelTest::openWorkspace("yw3-reverb-types");
        // The first load selects Bypass and sends its four zeros, while Hall's Space of 4 is
        // stored under SpaceHall.
        QCOMPARE(sent.take(), typeSet("Bypass", {"0", "0", "0", "0"}));
        QCOMPARE(PanelTest::stored(*dialog, "SpaceHall").toFloat(), 4.0f);
        // 0 lies outside 1..6: the dial keeps its place.
        QVERIFY(dialog->dial(Dialog::Space)->value() >= 1.0f);

        dialog->typeButton(Dialog::Live)->click();
        // Live's set is 25, 4, 11 and 0.7, and each value is stored under its Live key.
        QCOMPARE(sent.take(), typeSet("Live", {"25", "4", "11", "0.7"}));
        QVERIFY(dialog->typeButton(Dialog::Live)->isChecked());
        // Pressing the checked type releases it: Bypass.
        dialog->typeButton(Dialog::Live)->click();
        QCOMPARE(sent.take(), typeSet("Bypass", {"0", "0", "0", "0"}));

        dialog->typeButton(Dialog::Hall)->click();
        sent.take();
        // Width goes out under the current type's key, here WidthHall, and Live's stored 0.7 is
        // left untouched.
        emit dialog->dial(Dialog::Width)->valueChanged(0.75f);
        QCOMPARE(sent.take(), QStringList({"Rever_FX WidthHall 0.75"}));
        // The value it holds already: nothing.
        emit dialog->dial(Dialog::Width)->valueChanged(0.75f);
        QCOMPARE(sent.take(), QStringList());
        QCOMPARE(PanelTest::stored(*dialog, "WidthLive").toFloat(), 0.7f);

        // The stored type comes back with its set at the next load.
        PanelTest::reload();
        QCOMPARE(sent.take().first(), QString("Rever_FX ReverbType Hall"));
        QVERIFY(dialog->typeButton(Dialog::Hall)->isChecked());
    }

    void setReverbTypeAlwaysSendsTheType()
    {
        auto dialog = makeDialog();
        PanelTest::openWorkspace("yw3-reverb-silent");
        Triples sent(dialog.get());
        // With false the type is still sent, though alone, and Live's stored mix of 25 reaches the
        // dial.
        dialog->setReverbType(Dialog::Live, false);
        QCOMPARE(sent.take(), QStringList({"Rever_FX ReverbType Live"}));
        QCOMPARE(dialog->mixDial()->value(), 25.0f);
        QCOMPARE(PanelTest::stored(*dialog, "MixLive").toString(), QString("25"));
        // A code that names no type is Bypass.
        dialog->setReverbType(7, true);
        // With true the full Bypass set goes out, and every type button is released.
        QCOMPARE(sent.take(), typeSet("Bypass", {"0", "0", "0", "0"}));
        QVERIFY(!dialog->typeButton(Dialog::Studio)->isChecked() && !dialog->typeButton(Dialog::Live)->isChecked() &&
                !dialog->typeButton(Dialog::Hall)->isChecked());
        QCOMPARE(dialog->reverbType(), int(Dialog::Bypass));
    }

    // Without a workspace file there is no set to read back: only the type
    // goes out, and values passed in.
    void withoutAWorkspaceOnlyTheTypeGoesOut()
    {
        Dialog dialog;
        dialog.setName("Rever_FX");
        Triples sent(&dialog);
        dialog.typeButton(Dialog::Studio)->click();
        QCOMPARE(sent.take(), QStringList({"Rever_FX ReverbType Studio"}));
        // setMix sends under the current type's key, here MixStudio.
        dialog.setMix(60, true);
        QCOMPARE(sent.take(), QStringList({"Rever_FX MixStudio 60"}));
    }

    void anEditedFileIsBroughtIntoRange()
    {
        auto dialog = makeDialog();
        Triples sent(dialog.get());
        PanelTest::openWorkspace("yw3-reverb-range", [](QSettings& file) {
            file.setValue("Rever_FX/Rever_FX", true);
            // Code 3 is read as Hall, as the sent set shows.
            file.setValue("Rever_FX/ReverbType", 3);
            file.setValue("Rever_FX/MixHall", "500");
            file.setValue("Rever_FX/SpaceHall", "inf");
            file.setValue("Rever_FX/DecayRateHall", "-4");
            file.setValue("Rever_FX/WidthHall", "0.25");
        });
        // 500 is held at 100, "inf" becomes 1, -4 is raised to 0 and 0.25 stays. The corrected 100
        // is stored as well.
        QCOMPARE(sent.take(), typeSet("Hall", {"100", "1", "0", "0.25"}));
        QCOMPARE(PanelTest::stored(*dialog, "MixHall").toString(), QString("100"));

        PanelTest::openWorkspace("yw3-reverb-type", [](QSettings& file) {
            file.setValue("Rever_FX/Rever_FX", true);
            // Code 9 names no type and loads as Bypass.
            file.setValue("Rever_FX/ReverbType", 9);
        });
        QCOMPARE(sent.take().first(), QString("Rever_FX ReverbType Bypass"));
    }

    void theLanguageAndTheSize()
    {
        // No language stored: the captions keep their form texts, which for
        // the decay differ from the Chinese ones.
        QSettings().remove(QStringLiteral("Language"));
        Dialog dialog;
        const QList<std::pair<const char*, const char*>> formTexts{
            {"labelTitle", "混响"}, {"LabelMixL", "干声"},      {"LabelMixR", "混响"},
            {"LabelWidth", "宽度"}, {"LabelSpace", "空间大小"}, {"LabelDecayRate", "衰减率"}};
        for (const auto& [name, text] : formTexts) {
            QCOMPARE(dialog.findChild<QLabel*>(name)->text(), QString::fromUtf8(text));
        }
        // An unknown language leaves the form texts in place, the decay caption included.
        dialog.appSettingsChanged(QString(), "Language", "Klingon");
        QCOMPARE(dialog.findChild<QLabel*>("LabelDecayRate")->text(), QString("衰减率"));
        QLabel* title = dialog.findChild<QLabel*>("labelTitle");
        dialog.appSettingsChanged(QString(), "Language", "English");
        QCOMPARE(title->text(), QString("Reverb"));
        QCOMPARE(dialog.findChild<QLabel*>("LabelSpace")->text(), QString("Room Size"));
        dialog.appSettingsChanged(QString(), "Language", "Chinese");
        QCOMPARE(dialog.findChild<QLabel*>("LabelDecayRate")->text(), QString("衰减"));
        dialog.setScaleFactor(2.0);
        // At scale 2.0 the minimum size is 520 by 644, and the mix dial takes 94 percent of
        // widgetMix's height, truncated to int.
        QCOMPARE(dialog.minimumSize(), QSize(520, 644));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QWidget* mix = dialog.findChild<QWidget*>("widgetMix");
        QCOMPARE(dialog.mixDial()->height(), int(0.94 * mix->height()));
    }
};

ZQ_TEST_MAIN(tst_YW3ReverbDialog)
#include "tst_YW3ReverbDialog.moc"
