// The header bars with a workspace name field: layouts, the configuration
// menu, the name entry and its modes, the sub-menus of the audio values, and
// the steps the bars take on the workspace files themselves.

#include "app/YW3_Workspace.h"
#include "fields/HeadDialogAnswer.h"
#include "fields/HeadFixture.h"
#include "fields/headers/FieldHeadBase5.h"
#include "fields/headers/FieldHeadBase6.h"
#include "support/ClippedTexts.h"
#include "support/FileDialogAnswers.h"
#include "support/TestMain.h"
#include "widgets/selectors/ComboBoxS1M2.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest>

using namespace HeadFixture;

namespace {

// Qt Test cases for the two workspace header bars, FieldHeadBase6 (selectors plus a settings
// button) and FieldHeadBase5 (a "more" button with value sub-menus), both used through
// FieldHeadNameBar. Most cases drive a bar by emitting its workspace tool button's signals or the
// name field's editingFinished, then check the attributeChanged triples caught by a QSignalSpy.
// The YW3_Workspace singleton and subject() hold state shared between cases, so file-based cases
// build a WorkingPage first. Dialog answers (FileDialogAnswers, HeadDialogAnswer) must be queued
// before the step that opens the dialog.
QPushButton* settingsButton(QWidget& bar)
{
    return bar.findChild<QPushButton*>(QString(), Qt::FindDirectChildrenOnly);
}

// The texts of a value sub-menu, the checked one marked with "*".
QStringList values(QMenu* menu)
{
    QStringList result;
    for (QAction* action : menu->actions()) {
        // The "*" suffix lets one string list check both the order of the entries and which one is
        // checked, e.g. {"44100", "48000*"}.
        result.append(action->text() + (action->isChecked() ? "*" : ""));
    }
    return result;
}

// setText alone does not emit editingFinished, which Qt sends only on Return or focus loss, so the
// signal is emitted by hand to stand in for the user confirming the entry.
void confirm(FieldHeadNameBar& bar, const QString& text)
{
    bar.nameField()->setText(text);
    emit bar.nameField()->editingFinished();
}

// Returns the process-wide instance, so any configuration it opens or any history it records
// persists into later cases unless reset.
YW3_Workspace& manager()
{
    return YW3_Workspace::instance();
}

// The Prof page with its working workspace Temp (level 2) open in copy mode 0.
struct WorkingPage
{
    // reset() runs before the observer and the Temp workspace are added, so each case starts from
    // its own state. modifyWorkspace names the workspace that makeWorkspace has just created.
    WorkingPage()
    {
        reset();
        subject().addObserver(&column);
        temp = makeWorkspace("Temp", 2);
        subject().modifyWorkspace("Temp", 0);
    }

    // Registered as an observer of subject(); calling change() on it alters the level that is
    // later written into the workspace file.
    Column column;
    // Path of the Temp workspace file, which levelIn reads; a file created at level 2 reads back
    // as 2 until something saves over it.
    QString temp;
};

} // namespace

// Slots ending in _data supply the rows for the slot of the same name, which QtTest runs once per
// row.
class tst_FieldHeadNameBars : public QObject
{
    Q_OBJECT

private slots:
    void layoutOfTheSelectorBar()
    {
        FieldHeadBase6 bar;
        bar.setLanguage("English");
        bar.resize(1200, 60);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QLabel* rate = caption(bar, "Sample Rate");
        QVERIFY(rate);
        // The label's width depends on the font and the language, so the positions to its left are
        // derived from lw rather than fixed.
        const int lw = rate->width();
        // The logo keeps the picture's proportions (4 : 1) at the bar's height.
        QCOMPARE(caption(bar, QString())->geometry(), QRect(24, 1, 240, 60));
        // At width 1200 the settings button spans 1128 to 1176, leaving a right margin of 24 that
        // matches the logo's left margin.
        QCOMPARE(settingsButton(bar)->geometry(), QRect(1128, 6, 48, 48));
        QCOMPARE(bar.toolButtonWorkspace()->geometry(), QRect(1030, 6, 62, 48));
        // The combo box spans 798 to 958, leaving a gap of 72 before the workspace button at 1030.
        QCOMPARE(bar.findChild<ComboBoxS1M2*>("SampleRate")->geometry(), QRect(798, 9, 160, 40));
        // The label ends at 786, 12 short of the combo box. lineOnRow adjusts the expected
        // rectangle to how the label sits on its row.
        QCOMPARE(rate->geometry(), lineOnRow(*rate, QRect(786 - lw, 9, lw, 40)));
        // The field ends 12 left of the label. If lw were 90, the field would start at 774 - 90 -
        // 240 = 444.
        QCOMPARE(bar.nameField()->geometry(), QRect(774 - lw - 240, 9, 240, 40));
        // The name field stays hidden until an action that asks for a name shows it.
        QVERIFY(bar.nameField()->isHidden());
        QVERIFY(bar.findChild<ComboBoxS1M2*>("BufferSize")->isHidden());
        QVERIFY(bar.findChild<BatteryS1M1*>()->isHidden());

        // The language relays out at once.
        bar.setLanguage("Chinese");
        const int chinese = caption(bar, "采样率")->width();
        // A different caption width moves the field with it, which shows that setLanguage relays
        // out without a resize.
        QCOMPARE(bar.nameField()->x(), 774 - chinese - 240);
    }

    void layoutOfTheMoreBar()
    {
        FieldHeadBase5 bar;
        bar.resize(1200, 60);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        // The 48 by 48 button spans 946 to 994. The 240-wide field ends at 934, 12 to its left.
        QCOMPARE(bar.moreButton()->geometry(), QRect(946, 6, 48, 48));
        QCOMPARE(bar.moreButton()->iconSize(), QSize(48, 48));
        QCOMPARE(bar.nameField()->geometry(), QRect(694, 9, 240, 40));
        // The value menus are styled from the bar's height and the button's.
        QVERIFY(bar.sampleRateMenu()->styleSheet().contains("height: 48px;"));
        QVERIFY(bar.sampleRateMenu()->styleSheet().contains("width: 15px; height: 15px;"));
        // Chinese from the start.
        QCOMPARE(bar.sampleRateMenu()->title(), QStringLiteral("采样率"));
        QCOMPARE(bar.nameField()->placeholderText(), QStringLiteral("输入工作区名称"));
        bar.setLanguage("English");
        QCOMPARE(bar.bufferSizeMenu()->title(), QStringLiteral("Buffer Size"));
        QCOMPARE(bar.nameField()->placeholderText(), QStringLiteral("Workspace name"));
        // Each entry reads "objectName=text", and "-" marks a separator. Sub-menus carry no object
        // name, so they appear as "=title".
        QCOMPARE(entries(bar.moreButton()->menu()), (QStringList{"=Sample Rate", "-", "=Buffer Size"}));
    }

    void nameFieldWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("field");
        // The expected widths fit a quarter of the bar's width, capped at four bar heights: at
        // height 50, widths 700 → 175, 800 → 200 and 1000 → 200. In layoutOfTheSelectorBar, 1200
        // at height 60 gives the cap of 240.
        QTest::newRow("wider than 16 heights") << 1000 << 200;
        QTest::newRow("16 heights") << 800 << 200;
        QTest::newRow("narrower") << 700 << 175;
    }

    void nameFieldWidth()
    {
        QFETCH(int, width);
        QFETCH(int, field);
        FieldHeadBase6 six;
        FieldHeadBase5 five;
        for (FieldHeadNameBar* bar : {static_cast<FieldHeadNameBar*>(&six), static_cast<FieldHeadNameBar*>(&five)}) {
            bar->resize(width, 50);
            // Pending posted events are delivered so the new size is in place before setLanguage
            // lays the bar out.
            QCoreApplication::sendPostedEvents();
            bar->setLanguage("English");
            QCOMPARE(bar->nameField()->width(), field);
        }
    }

    void captions_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("rate");
        // Before setLanguage has ever been called, the caption shows "SampleRate". A language
        // other than English or Chinese falls back to the English texts.
        QTest::newRow("before any language") << ""
                                             << "SampleRate";
        QTest::newRow("English") << "English"
                                 << "Sample Rate";
        QTest::newRow("Chinese") << "Chinese"
                                 << "采样率";
        QTest::newRow("other") << "French"
                               << "Sample Rate";
    }

    void captions()
    {
        QFETCH(QString, language);
        QFETCH(QString, rate);
        FieldHeadBase6 bar;
        // The empty-language row skips setLanguage entirely, so it checks the bar's initial texts.
        if (!language.isEmpty()) {
            bar.setLanguage(language);
        }
        QVERIFY(caption(bar, rate));
    }

    void menu()
    {
        FieldHeadBase6 bar;
        bar.setLanguage("English");
        QMenu* menu = bar.toolButtonWorkspace()->menu();
        QCOMPARE(entries(menu), (QStringList{"ActionNew=New Configuration", "ActionOpen=Open Configuration",
                                             "ActionSave=Save Configuration", "ActionSaveAs=Save Configuration As", "-",
                                             "=Configuration Templates", "-", "=Recently Used Configurations..."}));
        // subMenu finds a sub-menu by object name, here the "Configuration Templates" entry.
        QMenu* templates = bar.toolButtonWorkspace()->subMenu("MenuTemplate");
        QCOMPARE(entries(templates), QStringList{"ActionTemplateSaveAs=Save as Template..."});
        // Each template gets an action named "ActionTemplate" plus its name, after a separator. An
        // empty list removes the separator as well.
        bar.setTemplateList({"Live", "Talk.eq"});
        QCOMPARE(entries(templates), (QStringList{"ActionTemplateSaveAs=Save as Template...", "-",
                                                  "ActionTemplateLive=Live", "ActionTemplateTalk.eq=Talk.eq"}));
        bar.setTemplateList({});
        QCOMPARE(entries(templates), QStringList{"ActionTemplateSaveAs=Save as Template..."});
        // History entries show only the file name and are numbered by their position in the list.
        bar.setHistoryList({"/c/Show.ini", "/d/Gig.eq.ini"});
        QCOMPARE(entries(bar.toolButtonWorkspace()->subMenu("MenuRecently")),
                 (QStringList{"ActionHistory0=Show.ini", "ActionHistory1=Gig.eq.ini"}));
        bar.setLanguage("Chinese");
        // Switching the language retranslates the menu that already exists rather than requiring a
        // new one.
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("新建配置"));
    }

    void menuEntries_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QList<Triple>>("expected");
        // Open and Save As report with an empty value. For a template action, the value is
        // whatever follows the "ActionTemplate" prefix, so the bare prefix reports an empty name.
        QTest::newRow("open") << "ActionOpen" << QList<Triple>{{"Workspace", "Import", ""}};
        QTest::newRow("save as") << "ActionSaveAs" << QList<Triple>{{"Workspace", "ExportWorkspace", ""}};
        QTest::newRow("template") << "ActionTemplateLive" << QList<Triple>{{"Workspace", "ImportTemplate", "Live"}};
        QTest::newRow("bare template prefix") << "ActionTemplate" << QList<Triple>{{"Workspace", "ImportTemplate", ""}};
        // History actions index into the list set in menuEntries. An index past the end, a
        // negative index or a non-numeric one reports nothing.
        QTest::newRow("history 0") << "ActionHistory0" << QList<Triple>{{"Workspace", "ImportHistory", "/c/Show.ini"}};
        QTest::newRow("history 1") << "ActionHistory1" << QList<Triple>{{"Workspace", "ImportHistory", "/d/Gig.ini"}};
        QTest::newRow("history 2 of two") << "ActionHistory2" << QList<Triple>{};
        QTest::newRow("history -1") << "ActionHistory-1" << QList<Triple>{};
        QTest::newRow("history text") << "ActionHistoryX" << QList<Triple>{};
        QTest::newRow("unknown") << "ActionSave2" << QList<Triple>{};
    }

    void menuEntries()
    {
        QFETCH(QString, action);
        QFETCH(QList<Triple>, expected);
        FieldHeadBase6 bar;
        // This fixed list makes the rows' indices 0 and 1 resolve to these two paths.
        bar.setHistoryList({"/c/Show.ini", "/d/Gig.ini"});
        QSignalSpy spy(&bar, &FieldHeadNameBar::attributeChanged);
        // Emitting the tool button's signal directly stands in for choosing a menu entry without
        // opening the menu.
        emit bar.toolButtonWorkspace()->actionChanged(action);
        QCOMPARE(triples(spy), expected);
        // None of these actions opens the name field.
        QVERIFY(bar.nameField()->isHidden());
    }

    void removals()
    {
        FieldHeadBase5 bar;
        bar.setTemplateList({"Live"});
        QSignalSpy spy(&bar, &FieldHeadNameBar::attributeChanged);
        // Only the template removal is expected to report. Removing a history entry or an action
        // given as a bare name sends nothing.
        emit bar.toolButtonWorkspace()->actionRemoved("ActionTemplateLive");
        emit bar.toolButtonWorkspace()->actionRemoved("ActionHistory0");
        emit bar.toolButtonWorkspace()->actionRemoved("Live");
        QCOMPARE(triples(spy), (QList<Triple>{{"Workspace", "DelectTemplate", "Live"}}));
        // The bar's list waits for the controller's answer.
        QCOMPARE(bar.templateList(), QStringList{"Live"});
    }

    void nameEntry_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("value");
        // In the value column, %1 stands for the folder picked in the dialog and "stamp" for a
        // generated name. An empty attribute means the typed name is refused and nothing is
        // reported, as with path separators, "*", a double quote or "..".
        QTest::newRow("new") << "ActionNew"
                             << "Live"
                             << "NewItem"
                             << "%1/Live.ini";
        QTest::newRow("new, trimmed") << "ActionNew"
                                      << "  Live  "
                                      << "NewItem"
                                      << "%1/Live.ini";
        QTest::newRow("new, empty") << "ActionNew"
                                    << ""
                                    << "NewItem"
                                    << "%1/stamp.ini";
        QTest::newRow("new, blank") << "ActionNew"
                                    << "   "
                                    << "NewItem"
                                    << "%1/stamp.ini";
        QTest::newRow("new, slash") << "ActionNew"
                                    << "a/b"
                                    << ""
                                    << "";
        QTest::newRow("new, backslash") << "ActionNew"
                                        << "a\\b"
                                        << ""
                                        << "";
        QTest::newRow("new, asterisk") << "ActionNew"
                                       << "a*b"
                                       << ""
                                       << "";
        QTest::newRow("new, double quote") << "ActionNew"
                                           << "a\"b"
                                           << ""
                                           << "";
        QTest::newRow("new, dot dot") << "ActionNew"
                                      << ".."
                                      << ""
                                      << "";
        // A template export reports the name alone, with no folder, and a name containing a slash
        // is refused.
        QTest::newRow("template") << "ActionTemplateSaveAs"
                                  << "Gig"
                                  << "ExportTemplate"
                                  << "Gig";
        QTest::newRow("template, slash") << "ActionTemplateSaveAs"
                                         << "../Gig"
                                         << ""
                                         << "";
    }

    void nameEntry()
    {
        QFETCH(QString, action);
        QFETCH(QString, typed);
        QFETCH(QString, attribute);
        QFETCH(QString, value);
        FieldHeadBase6 bar;
        bar.resize(1200, 60);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        const QString folder = WorkspaceTest::scratchFolder();
        FileDialogAnswers answers;
        // The folder answer is queued before the action, because ActionNew asks for a directory
        // before it shows the name field.
        answers.answer(folder);
        QSignalSpy spy(&bar, &FieldHeadNameBar::attributeChanged);
        emit bar.toolButtonWorkspace()->actionChanged(action);
        // The field opens empty rather than carrying over an earlier name.
        QVERIFY(bar.nameField()->isVisible());
        QVERIFY(bar.nameField()->text().isEmpty());
        confirm(bar, typed);
        QVERIFY(bar.nameField()->isHidden());
        // Mode 0 means no name entry is pending, which is why a second confirm changes nothing.
        QCOMPARE(bar.editMode(), 0);
        // A second editingFinished (as the hiding may cause) finds nothing to do.
        confirm(bar, typed);
        // Rows with a refused name stop here, after checking that no signal was sent.
        if (attribute.isEmpty()) {
            QCOMPARE(spy.count(), 0);
            return;
        }
        QCOMPARE(spy.count(), 1);
        const Triple triple = triples(spy).first();
        QCOMPARE(triple.at(1), attribute);
        if (value.contains("stamp")) {
            // The generated name is four digit groups (4, 4, 4 and 2 digits) with .ini, directly
            // inside the chosen folder.
            QVERIFY2(
                QRegularExpression("^" + QRegularExpression::escape(folder) + "/\\d{4}-\\d{4}-\\d{4}-\\d{2}\\.ini$")
                    .match(triple.at(2))
                    .hasMatch(),
                qPrintable(triple.at(2)));
        } else {
            // Only values containing %1 are completed with the folder, so template names are
            // compared as they are.
            QCOMPARE(triple.at(2), value.contains("%1") ? value.arg(folder) : value);
        }
        if (action == "ActionNew") {
            QCOMPARE(answers.requests().first().kind, FileDialogs::Kind::ChooseFolder);
            // No language is set on this bar, so the dialog title is the Chinese default.
            QCOMPARE(answers.requests().first().title, QStringLiteral("选择保存目录"));
        }
    }

    void startNameEditModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<Triple>>("expected");
        // Mode 3 saves under the typed name and mode 4 exports a template. Mode 1 needs a folder
        // from the directory dialog, which startNameEdit does not ask for, so it reports nothing,
        // and neither does mode 0 or an unknown mode.
        QTest::newRow("save as") << 3 << QList<Triple>{{"Workspace", "ItemSaveAs", "Show"}};
        QTest::newRow("template") << 4 << QList<Triple>{{"Workspace", "ExportTemplate", "Show"}};
        QTest::newRow("new configuration without a folder") << 1 << QList<Triple>{};
        QTest::newRow("none") << 0 << QList<Triple>{};
        QTest::newRow("unknown") << 9 << QList<Triple>{};
    }

    void startNameEditModes()
    {
        QFETCH(int, mode);
        QFETCH(QList<Triple>, expected);
        FieldHeadBase5 bar;
        QSignalSpy spy(&bar, &FieldHeadNameBar::attributeChanged);
        bar.startNameEdit(mode, "Show");
        // The given name is prefilled and fully selected, so typing replaces it in one go.
        QCOMPARE(bar.nameField()->text(), QStringLiteral("Show"));
        QCOMPARE(bar.nameField()->selectedText(), QStringLiteral("Show"));
        emit bar.nameField()->editingFinished();
        QCOMPARE(triples(spy), expected);
    }

    void cancelledDirectoryEndsTheAction()
    {
        FieldHeadBase6 bar;
        bar.setLanguage("English");
        FileDialogAnswers answers;
        // A cancelled directory dialog hides the field and resets the mode. The title is in
        // English because the language was set first.
        answers.cancel();
        emit bar.toolButtonWorkspace()->actionChanged("ActionNew");
        QVERIFY(bar.nameField()->isHidden());
        QCOMPARE(bar.editMode(), 0);
        QCOMPARE(answers.requests().first().title, QStringLiteral("Select Save Directory"));
    }

    void settingsAndSelectorsReport()
    {
        FieldHeadBase6 bar;
        QSignalSpy spy(&bar, &FieldHeadNameBar::attributeChanged);
        // The settings click reports ("SystemSettings", "Clicked", "1"). Filling the rate list
        // must not report, so the count is still 1 before the combo box changes.
        settingsButton(bar)->click();
        bar.setSampleRateList({48000, 96000}, 48000);
        QCOMPARE(spy.count(), 1);
        bar.findChild<ComboBoxS1M2*>("SampleRate")->setCurrentText("96000");
        QCOMPARE(triples(spy),
                 (QList<Triple>{{"SystemSettings", "Clicked", "1"}, {"SampleRate", "ItemChanged", "96000"}}));
    }

    void valueMenus_data()
    {
        QTest::addColumn<QList<quint32>>("rates");
        QTest::addColumn<quint32>("current");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("current listed") << QList<quint32>{44100, 48000} << 48000u << "48000"
                                        << QStringList{"44100", "48000*"};
        // A current value missing from the list falls back to the first entry. With an empty list,
        // the current value is kept as text and the menu stays empty.
        QTest::newRow("current not listed")
            << QList<quint32>{44100, 48000} << 96000u << "44100" << QStringList{"44100*", "48000"};
        QTest::newRow("empty list") << QList<quint32>{} << 48000u << "48000" << QStringList{};
    }

    void valueMenus()
    {
        QFETCH(QList<quint32>, rates);
        QFETCH(quint32, current);
        QFETCH(QString, chosen);
        QFETCH(QStringList, shown);
        FieldHeadBase5 bar;
        QSignalSpy spy(&bar, &FieldHeadNameBar::attributeChanged);
        bar.setSampleRateList(rates, current);
        QCOMPARE(bar.sampleRate(), chosen);
        QCOMPARE(values(bar.sampleRateMenu()), shown);
        // Filling a value menu never reports, whatever the row.
        QCOMPARE(spy.count(), 0);
    }

    void valueMenuChoice()
    {
        FieldHeadBase5 bar;
        bar.setBufferSizeList({64, 128, 256}, 128);
        QSignalSpy spy(&bar, &FieldHeadNameBar::attributeChanged);
        // The third action is 256. Triggering it reports the choice and updates bufferSize() at
        // once.
        bar.bufferSizeMenu()->actions().at(2)->trigger();
        QCOMPARE(triples(spy), (QList<Triple>{{"BufferSize", "ItemChanged", "256"}}));
        QCOMPARE(bar.bufferSize(), QStringLiteral("256"));
        // Deferred deletions are delivered before the menu is read, so no action scheduled with
        // deleteLater is still listed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(values(bar.bufferSizeMenu()), (QStringList{"64", "128", "256*"}));
    }

    void saveWithAnOpenConfiguration()
    {
        WorkingPage page;
        // A copy of the working workspace is opened as the configuration, so ActionSave finds one
        // open and asks for nothing.
        const QString config = WorkspaceTest::scratchFolder() + "/Show.ini";
        QFile::copy(page.temp, config);
        QVERIFY(manager().openConfig(config));
        FieldHeadBase6 bar;
        QSignalSpy spy(&bar, &FieldHeadNameBar::attributeChanged);
        emit bar.toolButtonWorkspace()->actionChanged("ActionSave");
        // A save with an open configuration reports Save followed by Download, both with empty
        // values.
        QCOMPARE(triples(spy), (QList<Triple>{{"Workspace", "Save", ""}, {"Workspace", "Download", ""}}));
    }

    void saveWithoutConfigurationAsksForAFolderAndAName()
    {
        WorkingPage page;
        // With auto-save off, the level change to 6 stays out of the Temp file until a save, which
        // the level 2 check confirms.
        AppSettingsSubject::writeSetting("AutoSaveWorkspace", false);
        subject().modifyWorkspace("Temp", 1);
        page.column.change(6);
        QCOMPARE(levelIn(page.temp), QVariant(2));
        FieldHeadBase6 bar;
        QSignalSpy spy(&bar, &FieldHeadNameBar::attributeChanged);
        FileDialogAnswers answers;
        answers.cancel();
        // The folder dialog is cancelled, yet the working workspace is still written (level 6) and
        // nothing is reported.
        emit bar.toolButtonWorkspace()->actionChanged("ActionSave");
        // Saved all the same; nothing reported.
        QCOMPARE(levelIn(page.temp), QVariant(6));
        QCOMPARE(spy.count(), 0);

        const QString folder = WorkspaceTest::scratchFolder();
        answers.answer(folder);
        emit bar.toolButtonWorkspace()->actionChanged("ActionSave");
        // With a folder picked, ActionSave waits for a name in EditSaveConfig mode.
        QCOMPARE(bar.editMode(), int(FieldHeadNameBar::EditSaveConfig));
        confirm(bar, "Show");
        const QString config = folder + "/Show.ini";
        QCOMPARE(triples(spy), (QList<Triple>{{"Workspace", "Save", ""}, {"Workspace", "Download", ""}}));
        // Confirming writes folder/Show.ini at the working level, opens it as the configuration
        // and records its canonical path in the history.
        QCOMPARE(levelIn(config), QVariant(6));
        QCOMPARE(manager().configPath(), config);
        QVERIFY(manager().configHistory().contains(canonical(config)));
    }

    void saveUnderAnExistingNameAsksFirst_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("written");
        // PushButton1 overwrites, PushButton2 cancels, and "close" closes the box without choosing
        // either.
        QTest::newRow("overwrite") << "PushButton1" << true;
        QTest::newRow("cancel") << "PushButton2" << false;
        QTest::newRow("close") << "close" << false;
    }

    void saveUnderAnExistingNameAsksFirst()
    {
        QFETCH(QString, button);
        QFETCH(bool, written);
        WorkingPage page;
        const QString folder = WorkspaceTest::scratchFolder();
        const QString config = folder + "/Show.ini";
        // The existing file holds level 11, so an overwrite shows up as the working level 2.
        WorkspaceTest::writeBytes(config, "[Column]\nLevel=11\n");
        FieldHeadBase6 bar;
        QSignalSpy spy(&bar, &FieldHeadNameBar::attributeChanged);
        FileDialogAnswers answers;
        answers.answer(folder);
        emit bar.toolButtonWorkspace()->actionChanged("ActionSave");
        QString item;
        // The answer is registered before confirm, because confirm opens the message box. The
        // lambda records the quoted file name from Label2 before clicking.
        HeadDialogAnswer::next([&item, button](MessageBoxS3M1* box) {
            item = box->contentWidget()->findChild<QLabel*>("Label2")->text();
            HeadDialogAnswer::click(box, button);
        });
        confirm(bar, "Show");
        QCOMPARE(item, QStringLiteral("\" Show.ini \""));
        QCOMPARE(levelIn(config), written ? QVariant(2) : QVariant(11));
        // An overwrite reports Save and Download, while cancelling or closing reports nothing and
        // leaves no configuration open.
        QCOMPARE(spy.count(), written ? 2 : 0);
        QCOMPARE(manager().isConfigOpen(), written);
    }

    void failedSaveSendsNothing()
    {
        WorkingPage page;
        FieldHeadBase6 bar;
        QSignalSpy spy(&bar, &FieldHeadNameBar::attributeChanged);
        FileDialogAnswers answers;
        // A "folder" that is a plain file: nothing can be written in it.
        const QString folder = WorkspaceTest::scratchFolder() + "/plain";
        // Writing a plain file at the path makes the chosen folder unusable for saving.
        WorkspaceTest::writeBytes(folder, "not a folder");
        answers.answer(folder);
        emit bar.toolButtonWorkspace()->actionChanged("ActionSave");
        // The recorder is created after the action, so it catches only warnings from the confirm
        // step.
        WorkspaceTest::WarningRecorder warnings;
        confirm(bar, "Show");
        QCOMPARE(spy.count(), 0);
        QVERIFY(warnings.contains("FieldHeadBase6::saveConfigNamed //"));
        QVERIFY(!manager().isConfigOpen());
    }

    void reloadAndOpenConfig()
    {
        WorkingPage page;
        FieldHeadBase5 bar;
        QSignalSpy spy(&bar, &FieldHeadNameBar::attributeChanged);
        QSignalSpy history(&bar, &FieldHeadNameBar::updateHistory);
        // A reload reports ItemChanged with the working workspace's name, Temp.
        bar.reloadWorkspace();
        QCOMPARE(triples(spy), (QList<Triple>{{"Workspace", "ItemChanged", "Temp"}}));

        // A missing path keeps the stored working workspace as it is.
        spy.clear();
        bar.openConfig(WorkspaceTest::scratchFolder() + "/Missing.ini");
        QCOMPARE(levelIn(page.temp), QVariant(2));
        QCOMPARE(triples(spy), (QList<Triple>{{"Workspace", "ItemChanged", "Temp"}}));
        QCOMPARE(history.count(), 0);

        // An existing file becomes the configuration and its working copy.
        const QString config = WorkspaceTest::scratchFolder() + "/Show.ini";
        // The header's DeviceName is what later reappears in a workspace built from nothing.
        WorkspaceTest::writeBytes(config, "[ConfigFileHeader]\nDeviceName=ZQ40_Prof\n[Column]\nLevel=8\n");
        spy.clear();
        bar.openConfig(config);
        QCOMPARE(manager().configPath(), config);
        QCOMPARE(levelIn(page.temp), QVariant(8));
        QCOMPARE(triples(spy), (QList<Triple>{{"Workspace", "ItemChanged", "Temp"}}));
        QCOMPARE(history.count(), 1);
        // The opened file enters the history under its canonical path, and updateHistory fires
        // once.
        QCOMPARE(bar.historyList(), QStringList{canonical(config)});

        // With no working workspace at all one is made, with the header only.
        subject().closeFile();
        QFile::remove(page.temp);
        spy.clear();
        WorkspaceTest::WarningRecorder warnings;
        // An empty path with no Temp file creates a new working workspace that holds only the
        // header.
        bar.openConfig(QString());
        QVERIFY(QFileInfo::exists(page.temp));
        QCOMPARE(WorkspaceTest::iniValue(page.temp, "ConfigFileHeader/DeviceName").toString(),
                 QStringLiteral("ZQ40_Prof"));
        QCOMPARE(spy.count(), 1);
        QFile::remove(page.temp);
        // After the workspace info is set and the Temp file removed, a reload only warns: the
        // count stays at 1.
        subject().setWorkspaceInfo("ZQ40", "./Workspace/ZQ40/Prof", "ZQ40_Prof_");
        bar.reloadWorkspace();
        QVERIFY(warnings.contains("Temp.ini not exists"));
        QCOMPARE(spy.count(), 1);
    }

    void updateHistoryReadsTheManager()
    {
        WorkingPage page;
        const QString config = WorkspaceTest::scratchFolder() + "/Show.ini";
        QFile::copy(page.temp, config);
        // The path is added to the manager directly. in_UpdateHistory then reads the list back
        // into the bar and its Recently menu.
        manager().addConfigHistory(config);
        FieldHeadBase6 bar;
        bar.in_UpdateHistory();
        QCOMPARE(bar.historyList(), QStringList{canonical(config)});
        QCOMPARE(entries(bar.toolButtonWorkspace()->subMenu("MenuRecently")), QStringList{"ActionHistory0=Show.ini"});
    }
};

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
ZQ_TEST_MAIN(tst_FieldHeadNameBars)
#include "tst_FieldHeadNameBars.moc"
