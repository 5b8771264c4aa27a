// The header variant with a workspace selector and a workspace menu: the bar's
// layout, menu and triples, and its controller over real workspace files in
// the test's data folder.

#include "fields/HeadDialogAnswer.h"
#include "fields/HeadFixture.h"
#include "fields/headers/FieldHeadS1M1.h"
#include "support/ClippedTexts.h"
#include "support/FileDialogAnswers.h"
#include "support/TestMain.h"
#include "widgets/PictureInk.h"
#include "widgets/WidgetPicture.h"
#include "widgets/selectors/ComboBoxS1M1.h"
#include "widgets/selectors/toolbuttons/ToolButtonS1M2.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QtMath>
#include <QtTest>

using namespace HeadFixture;

namespace {

// Tests the header variant that has a workspace selector and a workspace menu. A bare
// FieldHeadBase1 is used for layout geometry, menu texts, emitted triples and the download
// question. A SelectorPage over FieldHeadS1M1 is used for commands on the real workspace files A
// (open, level 3) and B (level 5). pushButton finds a direct-child button whose picture URL
// contains the given text, or returns nullptr. logoInkRight turns the logo label's geometry into
// the x where its drawing ends, which is the left limit for the workspace caption. The
// configuration session must stay closed throughout, because configuration commands belong to the
// other variant.
QPushButton* pushButton(QWidget& bar, const QString& picture)
{
    for (QPushButton* button : bar.findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (WidgetPicture::url(*button).contains(picture)) {
            return button;
        }
    }
    return nullptr;
}

// Where the logo's drawing ends in the bar: the logo picture is 8:1 and
// draws only its left part.
int logoInkRight(QWidget& bar)
{
    // The logo label is 400 wide from x=20 in the layout test. With an ink fraction of 0.25, the
    // result would be 20 + ceil(100) = 120.
    const double ink = PictureInk::rightFraction(QStringLiteral(":/Icon/QRLogo.svg"));
    const QRect logo = caption(bar, QString())->geometry();
    return logo.x() + qCeil(logo.width() * ink);
}

using Page = SelectorPage<FieldHeadS1M1>;

} // namespace

class tst_FieldHeadSelectorVariant : public QObject
{
    Q_OBJECT

private slots:
    void layout()
    {
        // t1 and t2 are measured after show because the caption widths depend on the font. The
        // fixed parts are laid out from the right: settings at 1000-20-40=940, the battery 25 to
        // its left, the sample rate 60 further left at 669-805, and its caption ending at 659.
        FieldHeadBase1 bar;
        bar.setLanguage("English");
        bar.resize(1000, 50);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QLabel* rateCaption = caption(bar, "Sample Rate");
        QLabel* workspaceCaption = caption(bar, "Workspace");
        QVERIFY(rateCaption && workspaceCaption);
        const int t1 = rateCaption->width();
        const int t2 = workspaceCaption->width();
        QVERIFY(t1 > 0 && t2 > 0);
        QCOMPARE(caption(bar, QString())->geometry(), QRect(20, 1, 400, 50)); // the logo
        QCOMPARE(pushButton(bar, "Settings")->geometry(), QRect(940, 5, 40, 40));
        QCOMPARE(bar.findChild<BatteryS1M1*>()->geometry(), QRect(865, 12, 50, 25));
        QCOMPARE(bar.findChild<ComboBoxS1M2*>("SampleRate")->geometry(), QRect(669, 8, 136, 34));
        QCOMPARE(rateCaption->geometry(), lineOnRow(*rateCaption, QRect(659 - t1, 8, t1, 34)));
        // Narrow bars: the selector's full 306 would put its caption over the
        // logo's drawing, so it gives up width, down to 119, and then the
        // gap to the sample rate closes, down to 10.
        QCOMPARE(bar.toolButtonWorkspace()->geometry(), QRect(597 - t1, 5, 52, 40));
        // The selector ends at 587-t1, which is 10 before the tool button at 597-t1. The tool
        // button in turn ends at 649-t1, 10 before the rate caption at 659-t1.
        const QRect combo = bar.comboBoxWorkspace()->geometry();
        QCOMPARE(combo, QRect(468 - t1, 8, 119, 34));
        QCOMPARE(workspaceCaption->geometry(), lineOnRow(*workspaceCaption, QRect(combo.x() - 10 - t2, 8, t2, 34)));
        // Widening the bar, the selector takes the room there is between
        // the caption beside the logo and the sample rate, widths between
        // the narrow and the full one included.
        bool between = false;
        int last = 119;
        // The selector width must never shrink as the bar widens and never exceed 306. In the
        // in-between state the tool button is 60 from the rate caption (width-453-t1+52 against
        // width-341-t1), and the selector's width is (width-463-t1) - (logoInkRight+20+t2).
        for (int width = 1000; width <= 1600; width += 5) {
            bar.resize(width, 50);
            const int selector = bar.comboBoxWorkspace()->width();
            QVERIFY2(selector >= last && selector <= 306, qPrintable(QString::number(width)));
            last = selector;
            if (selector > 119 && selector < 306) {
                between = true;
                QCOMPARE(bar.toolButtonWorkspace()->geometry(), QRect(width - 453 - t1, 5, 52, 40));
                QCOMPARE(bar.comboBoxWorkspace()->geometry().right() + 1, width - 463 - t1);
                QCOMPARE(workspaceCaption->x(), logoInkRight(bar) + 10);
                QCOMPARE(workspaceCaption->geometry().right() + 1, bar.comboBoxWorkspace()->x() - 10);
            }
        }
        QVERIFY(between);
        QCOMPARE(last, 306);
        // With room for it the selector keeps its full width.
        bar.resize(1500, 50);
        // At 1500 the full-width selector starts at 731-t1. Its caption, at 721-t1-t2, still lies
        // right of the logo's drawing plus 10, so no width is given up.
        QCOMPARE(bar.toolButtonWorkspace()->geometry(), QRect(1047 - t1, 5, 52, 40));
        QCOMPARE(bar.comboBoxWorkspace()->geometry(), QRect(731 - t1, 8, 306, 34));
        QCOMPARE(workspaceCaption->geometry(), lineOnRow(*workspaceCaption, QRect(721 - t1 - t2, 8, t2, 34)));
        QVERIFY(workspaceCaption->x() > logoInkRight(bar) + 10);
        bar.resize(1000, 50);
        // The battery shows; save, download and the buffer size do not.
        QVERIFY(bar.findChild<BatteryS1M1*>()->isVisible());
        QVERIFY(pushButton(bar, "WKSPSave")->isHidden());
        QVERIFY(pushButton(bar, "WKSPDownload")->isHidden());
        QVERIFY(bar.findChild<ComboBoxS1M2*>("BufferSize")->isHidden());

        // A language lays the bar out at once, for the new caption widths.
        bar.setLanguage("Chinese");
        QLabel* chinese = caption(bar, "工作区");
        QVERIFY(chinese && caption(bar, "采样率"));
        QLabel* rate = caption(bar, "采样率");
        QVERIFY(rate->width() >= rate->fontMetrics().horizontalAdvance(rate->text()));
        QCOMPARE(chinese->geometry().right() + 1, bar.comboBoxWorkspace()->x() - 10);
    }

    void menu()
    {
        FieldHeadBase1 bar;
        // The English caption text is present even before setLanguage is called.
        QCOMPARE(caption(bar, "Workspace") != nullptr, true); // before any language
        bar.setLanguage("English");
        // A doubled ampersand shows as a single "&" in a Qt menu entry.
        QCOMPARE(entries(bar.toolButtonWorkspace()->menu()),
                 (QStringList{"Action1=Save workspace", "Action2=Save && download to device", "-",
                              "Action3=Save workspace as... ", "Action4=Save as... && download to device", "-",
                              "Action5=Download to device only", "-", "Action6=Create a new workspace from...",
                              "Action7=Export workspace template"}));
        bar.setLanguage("Chinese");
        QCOMPARE(bar.toolButtonWorkspace()->menu()->actions().first()->text(), QStringLiteral("保存工作区"));
    }

    void menuEntries_data()
    {
        // Action2 and Action4 emit the download before the save. Action3 and Action4 put the
        // selector into editable SaveAs mode. Action names are matched case-sensitively, and the
        // configuration entry ActionOpen does nothing here.
        const Triple download{"WorkspaceDownload", "Clicked", "1"};
        const Triple save{"WorkspaceSave", "Clicked", "1"};
        QTest::addColumn<QString>("action");
        QTest::addColumn<QList<Triple>>("expected");
        QTest::addColumn<bool>("saveAsEditing");
        QTest::newRow("save") << "Action1" << QList<Triple>{save} << false;
        QTest::newRow("download before save") << "Action2" << QList<Triple>{download, save} << false;
        QTest::newRow("save as") << "Action3" << QList<Triple>{} << true;
        QTest::newRow("download before save as") << "Action4" << QList<Triple>{download} << true;
        QTest::newRow("download only") << "Action5" << QList<Triple>{download} << false;
        QTest::newRow("import") << "Action6" << QList<Triple>{{"Workspace", "Import", "1"}} << false;
        QTest::newRow("export") << "Action7" << QList<Triple>{{"Workspace", "Export", "A"}} << false;
        QTest::newRow("unknown") << "Action8" << QList<Triple>{} << false;
        QTest::newRow("other case") << "action1" << QList<Triple>{} << false;
        QTest::newRow("configuration entry") << "ActionOpen" << QList<Triple>{} << false;
    }

    void menuEntries()
    {
        QFETCH(QString, action);
        QFETCH(QList<Triple>, expected);
        QFETCH(bool, saveAsEditing);
        FieldHeadBase1 bar;
        // A is the current workspace, which is why the Export triple carries "A".
        bar.setWorkspaceList({"A", "B"}, "A");
        QSignalSpy spy(&bar, &FieldHeadWorkspaceBar::attributeChanged);
        emit bar.toolButtonWorkspace()->actionChanged(action);
        QCOMPARE(triples(spy), expected);
        QCOMPARE(bar.comboBoxWorkspace()->isEditable(), saveAsEditing);
        if (saveAsEditing) {
            QCOMPARE(bar.comboBoxWorkspace()->editingMode(), int(ComboBoxWorkspaceBase::EditingSaveAs));
        }
    }

    void newWorkspaceRowStaysOffered()
    {
        FieldHeadBase1 bar;
        bar.setLanguage("English");
        bar.setWorkspaceList({"A"}, "A");
        QListWidget* list = bar.comboBoxWorkspace()->listWidget();
        // The entry for a new workspace must keep a visible row even when only one workspace is
        // listed.
        const int row = list->row(bar.comboBoxWorkspace()->newItemEntry());
        QVERIFY(row >= 0);
        QVERIFY(!list->isRowHidden(row));
    }

    void downloadQuestion_data()
    {
        const Triple download{"WorkspaceDownload", "Clicked", "1"};
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QList<Triple>>("expected");
        // Without a box ticked, PushButton2 sends the download and then the save. With CheckBox3
        // ticked it sends only the download. PushButton1 and closing the box send nothing.
        QTest::newRow("save and download")
            << ""
            << "PushButton2" << QList<Triple>{download, {"WorkspaceSave", "Clicked", "1"}};
        QTest::newRow("download only") << "CheckBox3"
                                       << "PushButton2" << QList<Triple>{download};
        QTest::newRow("cancel") << ""
                                << "PushButton1" << QList<Triple>{};
        QTest::newRow("close") << ""
                               << "close" << QList<Triple>{};
    }

    void downloadQuestion()
    {
        QFETCH(QString, choice);
        QFETCH(QString, button);
        QFETCH(QList<Triple>, expected);
        FieldHeadBase1 bar;
        QSignalSpy spy(&bar, &FieldHeadWorkspaceBar::attributeChanged);
        // The handler is armed before the click because the question is modal. It captures its row
        // values by copy.
        HeadDialogAnswer::next([choice, button](MessageBoxS3M1* box) {
            if (!choice.isEmpty()) {
                box->contentWidget()->findChild<QCheckBox*>(choice)->click();
            }
            HeadDialogAnswer::click(box, button);
        });
        pushButton(bar, "WKSPDownload")->click();
        QCOMPARE(triples(spy), expected);
    }

    void switchTakesTheCopyModeFromTheSetting_data() { addCopyModeRows(); }

    // The auto-save setting is applied after the Page opened A, so switching to B takes its copy
    // mode from the setting as it stands at that moment.
    void switchTakesTheCopyModeFromTheSetting()
    {
        QFETCH(QVariant, autoSave);
        QFETCH(int, mode);
        Page page;
        setAutoSave(autoSave);
        page.command("ItemChanged", "B");
        QCOMPARE(page.current(), canonical(page.pathB));
        QCOMPARE(subject().editMode(), mode);
        QCOMPARE(page.column.level, QVariant(5));
        // A plain switch: no configuration is opened or remembered.
        QVERIFY(!session().isConfigOpen());
        QVERIFY(session().configHistory().isEmpty());
        // In copy mode 1 a change reaches the file only with the save triple.
        page.column.change(9);
        // The change is written a moment later (in copy mode 1 into the working copy only).
        QVERIFY(QMetaObject::invokeMethod(page.column.settings(), "in_mWrite_timeout"));
        QCOMPARE(levelIn(page.pathB), QVariant(mode == 0 ? 9 : 5));
        emit static_cast<FieldHeadWorkspaceBar&>(page.head).attributeChanged("WorkspaceSave", "Clicked", "1");
        QCOMPARE(levelIn(page.pathB), QVariant(9));
    }

    void restoreDefaultClearsTheNamedWorkspace()
    {
        Page page;
        QCOMPARE(page.current(), canonical(page.pathA));
        page.command("RestoreDefault", "B");
        // B is cleared to its header and open; A keeps its values.
        QVERIFY(!levelIn(page.pathB).isValid());
        QCOMPARE(WorkspaceTest::iniValue(page.pathB, "ConfigFileHeader/DeviceName").toString(),
                 QStringLiteral("ZQ40_Prof"));
        QCOMPARE(levelIn(page.pathA), QVariant(3));
        QCOMPARE(page.current(), canonical(page.pathB));
        // B's Column level was cleared and B is now the loaded workspace, so the observer holds no
        // level.
        QVERIFY(!page.column.level.isValid());
    }

    void newRemoveAndSaveAsByName()
    {
        Page page;
        // C is created as a file. ItemSaveAs copies the open A (level 3), and A stays current. B
        // is removed although it is not open.
        page.command("NewItem", "C");
        QVERIFY(QFileInfo::exists(subject().workspaceFile("C")));
        page.command("ItemSaveAs", "Copy");
        QCOMPARE(levelIn(subject().workspaceFile("Copy")), QVariant(3));
        QCOMPARE(page.current(), canonical(page.pathA));
        page.command("RemoveItem", "B");
        QVERIFY(!QFileInfo::exists(page.pathB));
        // A name that would leave the folder is refused with a log line.
        WorkspaceTest::WarningRecorder warnings;
        page.command("NewItem", "../Evil");
        page.command("RestoreDefault", "../A");
        // Joined as given, "../Evil" would land at folder/../ZQ40_Prof_Evil.ini. The file must not
        // exist, and "../A" must not reset A.
        QVERIFY(!QFileInfo::exists(subject().folder() + "/../ZQ40_Prof_Evil.ini"));
        QVERIFY(warnings.contains("invalid workspace name"));
        QCOMPARE(levelIn(page.pathA), QVariant(3));
    }

    void importQuestion_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("notices");
        QTest::newRow("English") << "English" << QStringList{"File verification failed", "Workspace already exists"};
        QTest::newRow("Chinese") << "Chinese" << QStringList{"校验文件失败", "工作区已存在"};
        QTest::newRow("other language") << "French" << QStringList{"", ""};
    }

    void importQuestion()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, notices);
        Page page;
        page.head.appSettingsChanged(QString(), "Language", language);
        const QString scratch = WorkspaceTest::scratchFolder();
        // An export of A in a folder whose name holds "@".
        QDir().mkpath(scratch + "/at@home");
        const QString exported = scratch + "/at@home/Show.ZQ40_Prof";
        // The export through subject is checked as good, while the plain copy of B is not, which
        // yields the verification notice.
        subject().exportWorkspace(exported, QString());
        const QString unchecked = scratch + "/Plain.ZQ40_Prof";
        QFile::copy(page.pathB, unchecked);

        QStringList shown;
        // One box takes three answers in turn. The unchecked file gives the first notice, the
        // existing name B gives the second, and the "@" name finally imports. For a language other
        // than English or Chinese, both notices are empty.
        HeadDialogAnswer::next([&](MessageBoxS3M1* box) {
            shown.append(importAnswer(box, unchecked, "Plain"));
            shown.append(importAnswer(box, exported, "B"));
            importAnswer(box, exported, "Live@Home");
        });
        // The menu's "Create a new workspace from..." opens the question.
        emit page.head.toolButtonWorkspace()->actionChanged("Action6");
        QCOMPARE(shown, notices);
        const QString imported = subject().workspaceFile("Live@Home");
        QCOMPARE(levelIn(imported), QVariant(3));
        QCOMPARE(page.current(), canonical(imported));
        QVERIFY(!page.head.findChild<MessageBoxS3M1*>());

        // Cancel and the close button end it without an import.
        for (const char* button : {"PushButtonCancel", "close"}) {
            HeadDialogAnswer::clickNext(button);
            page.command("Import", "1");
        }
        // The list holds A, B and Live@Home, so neither Cancel nor close added a workspace.
        QCOMPARE(subject().workspaceList().size(), 3);
    }

    void exportWritesTheOpenWorkspace_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::newRow("English") << "English"
                                 << "Save Workspace File";
        QTest::newRow("Chinese") << "Chinese"
                                 << "保存工作区文件";
    }

    void exportWritesTheOpenWorkspace()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        Page page;
        page.head.appSettingsChanged(QString(), "Language", language);
        FileDialogAnswers answers;
        const QString target = WorkspaceTest::scratchFolder() + "/Out";
        // Answers are used in order. Action7 takes the target, and the later Export command takes
        // the cancel.
        answers.answer(target);
        answers.cancel();
        emit page.head.toolButtonWorkspace()->actionChanged("Action7");
        QCOMPARE(answers.requests().first().title, title);
        // The value of the Export triple, the open workspace A, becomes the dialog's start folder.
        QCOMPARE(answers.requests().first().startFolder, QStringLiteral("A"));
        QCOMPARE(answers.requests().first().filter, QStringLiteral("Workspace Files (*.ZQ40_Prof)"));
        // "/Out" gets the ".ZQ40_Prof" suffix, holds A's level 3 and passes checkFile.
        QCOMPARE(levelIn(target + ".ZQ40_Prof"), QVariant(3));
        QVERIFY(subject().checkFile(target + ".ZQ40_Prof"));
        // Cancelled: nothing written.
        page.command("Export", "A");
        // Only the one exported file is in the scratch folder, so the cancelled export wrote
        // nothing.
        QCOMPARE(QDir(QFileInfo(target).path()).entryList(QDir::Files).size(), 1);
    }

    void onlyDownloadAndSettingsPassOn()
    {
        Page page;
        QSignalSpy spy(&page.head, &FieldHeadS1M1::attributeChanged);
        auto& bar = static_cast<FieldHeadWorkspaceBar&>(page.head);
        // Action5 emits the download triple itself. Of the direct emissions, only SystemSettings
        // Clicked passes, and the ItemChanged ones do not.
        emit page.head.toolButtonWorkspace()->actionChanged("Action5");
        emit bar.attributeChanged("SystemSettings", "Clicked", "1");
        emit bar.attributeChanged("SystemSettings", "ItemChanged", "1");
        emit bar.attributeChanged("WorkspaceDownload", "ItemChanged", "1");
        page.command("OpenConfig");
        page.command("SaveConfig");
        QCOMPARE(triples(spy),
                 (QList<Triple>{{"WorkspaceDownload", "Clicked", "1"}, {"SystemSettings", "Clicked", "1"}}));
        // Configuration commands are not this bar's: nothing was opened or asked.
        QVERIFY(!session().isConfigOpen());
    }
};

ZQ_TEST_MAIN(tst_FieldHeadSelectorVariant)
#include "tst_FieldHeadSelectorVariant.moc"
