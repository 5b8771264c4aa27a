// The System page of the three settings windows: what each user action
// stores, whom it tells and what it sends; setters that send and store
// nothing; the windows' three set-ups; sizes and the accent button; and the
// language, scale and theme changes reaching every settings observer.

#include "settings/WidgetSytem2.h"
#include "support/TestMain.h"

#include "app/AutoStartManager.h"
#include "app/tst_WorkspaceSupport.h"
#include "settings/SystemSettings.h"
#include "settings/ZQ40_PrivateWidget4.h"
#include "widgets/WidgetPicture.h"

#include "SettingsTreeProbe.h"
#include "SystemPageSetUp.h"

#include <QScrollBar>
#include <QtTest>

#include <memory>

using namespace SettingsTreeProbe;
using SystemPageSetUp::Dialog;
using namespace SystemSettings;

namespace {

using Triple = QList<QVariant>;

// Builds the triple that the page sends through attributeChanged, with "SettingsSystem" as its
// first element.
Triple system(const char* attribute, const char* value)
{
    return {QStringLiteral("SettingsSystem"), QString::fromLatin1(attribute), QString::fromLatin1(value)};
}

// Indexes are SystemSettings row values such as Language or AutoSave, taken as top-level item
// positions.
QTreeWidgetItem* rowOf(const QTreeWidget& page, int index)
{
    return page.topLevelItem(index);
}

// A page as its window sets it up, shown at the design size.
struct Page
{
    // spy is declared after page, so page is already constructed when spy connects to it. Swapping
    // the two declarations would connect to an object that is not yet built.
    explicit Page(Dialog dialog = Dialog::Prof) : spy(&page, &WidgetSytem2::attributeChanged)
    {
        // The design size is 440 x 244, and sizesFollowThePage scales against this height.
        page.resize(440, 244);
        SystemPageSetUp::setUp(page, dialog);
        page.show();
        for (int i = 0; i < page.topLevelItemCount(); ++i) {
            // Every row the test clicks shows on the page.
            page.scrollToItem(page.topLevelItem(i));
        }
        // Scrolling back to the top leaves the view where a freshly opened window starts.
        page.scrollToTop();
        // Drops anything sent during set-up, so each test counts only what its own actions send.
        spy.clear();
    }
    // Removes the page from the shared subject before it is destroyed, so no later broadcast
    // reaches it.
    ~Page() { AppSettingsSubject::instance().removeObserver(&page); }

    ComboBoxS1M3* combo(const char* name) const { return control(page, name); }
    // Returns the row's control cast to QPushButton, used for both switches and the accent
    // buttons.
    QPushButton* button(int row) const { return page.rowControl<QPushButton>(rowOf(page, row)); }

    WidgetSytem2 page;
    QSignalSpy spy;
};

// Collects the column-0 titles of every top-level row that is not hidden, in row order.
QStringList visibleTitles(const QTreeWidget& page)
{
    QStringList titles;
    for (int i = 0; i < page.topLevelItemCount(); ++i) {
        if (!page.topLevelItem(i)->isHidden()) {
            titles << page.topLevelItem(i)->text(0);
        }
    }
    return titles;
}

} // namespace

class tst_WidgetSytem2 : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Resets the workspace state, stores English and a scale of 1.5, and deletes the login
        // entry, so every Page starts from the same store.
        WorkspaceTest::resetAll();
        AppSettingsSubject::instance().clearObservers();
        AppSettingsSubject::writeSetting("Language", QStringLiteral("English"));
        AppSettingsSubject::writeSetting("ScaleFactor", 1.5);
        QFile::remove(AutoStartManager::entryPath());
    }

    void choosingAScaleStoresAndBroadcastsIt()
    {
        Page p;
        QStringList journal;
        SystemPageSetUp::RecordingObserver recorder(QStringLiteral("recorder"), journal);
        AppSettingsSubject::instance().addObserver(&recorder);
        // A stored scale of 1.5 shows as 125%. Picking 100% stores and broadcasts 1.25, the
        // percent plus 25 as a factor.
        QCOMPARE(p.combo("Scale")->currentText(), QStringLiteral("125%"));
        pick(p.combo("Scale"), QStringLiteral("100%"));
        const QVariant stored = AppSettingsSubject::readSetting("ScaleFactor");
        QCOMPARE(stored.toString(), QStringLiteral("1.25"));
        QCOMPARE(journal, QStringList{QStringLiteral("recorder ScaleFactor 1.25")});
        // The page sends one triple, whose attribute is "InterfaceScale" even though the stored
        // key is "ScaleFactor".
        QCOMPARE(p.spy.size(), 1);
        QCOMPARE(p.spy.takeFirst(), system("InterfaceScale", "1.25"));
        // The recorder is a local, so it leaves the shared subject before it goes out of scope.
        AppSettingsSubject::instance().removeObserver(&recorder);
    }

    void choosingChineseRetextsEveryPageAndSendsNothing()
    {
        Page prof(Dialog::Prof);
        Page game(Dialog::Game);
        Page hifi(Dialog::HiFi);
        QSignalSpy subject(&AppSettingsSubject::instance(), &AppSettingsSubject::attributeChanged);
        pick(prof.combo("Language"), QStringLiteral("简体中文"));
        QCOMPARE(AppSettingsSubject::readSetting("Language").toString(), QStringLiteral("Chinese"));
        // The subject emits three signals in order: ModifyLanguage, then ChangeLanguage "1", then
        // ChangeLanguage "0".
        QCOMPARE(subject.size(), 3);
        QCOMPARE(subject.at(0), (Triple{"AppSettings", "ModifyLanguage", "Chinese"}));
        QCOMPARE(subject.at(1), (Triple{"AppSettings", "ChangeLanguage", "1"}));
        QCOMPARE(subject.at(2), (Triple{"AppSettings", "ChangeLanguage", "0"}));
        // The game and hifi pages are re-texted as well, although only prof's combo was used, and
        // none of the three sends anything.
        for (Page* p : {&prof, &game, &hifi}) {
            QCOMPARE(rowOf(p->page, Language)->text(0), QStringLiteral("语言选择"));
            QCOMPARE(p->button(TeachingTips)->text(), QStringLiteral("再次进入"));
            QCOMPARE(p->combo("Language")->currentText(), QStringLiteral("简体中文"));
            QCOMPARE(p->page.language(), QStringLiteral("Chinese"));
            QVERIFY(p->spy.isEmpty());
        }
    }

    void autoSaveOffEditsACopyOfTheWorkspace()
    {
        WorkspaceSubject& workspaces = WorkspaceSubject::instance();
        QStringList journal;
        WorkspaceTest::RecordingObserver strip(QStringLiteral("Strip"), &journal);
        workspaces.addObserver(&strip);
        workspaces.modifyWorkspace(QStringLiteral("Live"), 0);
        strip.setValue(QStringLiteral("Level"), 1);
        QVERIFY(workspaces.isFileOpen());
        QCOMPARE(strip.value(QStringLiteral("Level")).toInt(), 1);
        // The workspace file is read again below to show whether edits reached it.
        const QString file = workspaces.workspaceFile(QStringLiteral("Live"));

        // AutoSaveWorkspace is stored as true before the page is built, so the page starts with
        // the switch on.
        AppSettingsSubject::writeSetting("AutoSaveWorkspace", true);
        Page p;
        QVERIFY(p.page.autoSaveWorkspace());
        click(p.button(AutoSave));
        QVERIFY(!p.page.autoSaveWorkspace());
        QCOMPARE(AppSettingsSubject::readSetting("AutoSaveWorkspace").toBool(), false);
        QCOMPARE(p.spy.takeFirst(), system("AutoSaveWorkspace", "0"));
        // Turning auto save off puts the workspace in edit mode 1 with a file still open. A later
        // edit changes the value but leaves the workspace file's bytes untouched.
        QCOMPARE(workspaces.editMode(), 1);
        QVERIFY2(workspaces.isFileOpen(), qPrintable(workspaces.workingFile()));
        const QByteArray before = WorkspaceTest::readBytes(file);
        strip.setValue(QStringLiteral("Level"), 2);
        QCOMPARE(strip.value(QStringLiteral("Level")).toInt(), 2);
        QCOMPARE(WorkspaceTest::readBytes(file), before);

        // Turning it back on returns to edit mode 0, and the workspace file then holds the Level
        // of 2 made while auto save was off.
        click(p.button(AutoSave));
        QCOMPARE(AppSettingsSubject::readSetting("AutoSaveWorkspace").toBool(), true);
        QCOMPARE(p.spy.takeFirst(), system("AutoSaveWorkspace", "1"));
        QCOMPARE(workspaces.editMode(), 0);
        QCOMPARE(WorkspaceTest::iniValue(file, "Strip/Level").toInt(), 2);
    }

    void launchAtStartupWritesAndRemovesTheEntry()
    {
        Page p;
        click(p.button(AutoStart));
        QVERIFY(QFileInfo::exists(AutoStartManager::entryPath()));
        QCOMPARE(AppSettingsSubject::readSetting("AutoStartOnBoot").toBool(), true);
        QCOMPARE(p.spy.takeFirst(), system("AutoStart", "1"));
        QVERIFY(p.page.autoStartOnBoot());
        click(p.button(AutoStart));
        QVERIFY(!QFileInfo::exists(AutoStartManager::entryPath()));
        QCOMPARE(AppSettingsSubject::readSetting("AutoStartOnBoot").toBool(), false);
        QCOMPARE(p.spy.takeFirst(), system("AutoStart", "0"));
    }

    // Launch at startup used to show as on although the entry could not be
    // written; now the switch, the setting and the message say what is true.
    void launchAtStartupThatFailsShowsOff()
    {
        // Replaces the entry's folder with a plain file of the same name, so the entry cannot be
        // written there.
        const QString folder = QFileInfo(AutoStartManager::entryPath()).absolutePath();
        QDir(folder).removeRecursively();
        QDir().mkpath(QFileInfo(folder).absolutePath());
        WorkspaceTest::writeBytes(folder, "in the way");
        Page p;
        click(p.button(AutoStart));
        // The failed write leaves the switch unchecked, stores false and sends "0".
        QVERIFY(!p.button(AutoStart)->isChecked());
        QCOMPARE(AppSettingsSubject::readSetting("AutoStartOnBoot").toBool(), false);
        QCOMPARE(p.spy.takeFirst(), system("AutoStart", "0"));
        // Set up from a stored "on", the page shows what is true as well.
        AppSettingsSubject::writeSetting("AutoStartOnBoot", true);
        Page again;
        QVERIFY(!again.page.autoStartOnBoot());
        // Removes the blocking file so later tests can create the folder.
        QFile::remove(folder);
    }

    void buttonsAndSwitchesSendTheirAttributes()
    {
        Page game(Dialog::Game);
        // The theme button sends "1" on each click and does not toggle.
        click(game.button(Theme));
        click(game.button(Theme));
        click(game.button(TeachingTips));
        QCOMPARE(game.spy.size(), 3);
        QCOMPARE(game.spy.at(0), system("ShowPalette", "1"));
        QCOMPARE(game.spy.at(1), system("ShowPalette", "1"));
        QCOMPARE(game.spy.at(2), system("TeachingTips", "1"));
        click(game.button(AutoCheck));
        QCOMPARE(game.spy.last(), system("AutoCheckUpdate", "1"));
        QCOMPARE(AppSettingsSubject::readSetting("AutoCheckForUpdates").toBool(), true);

        Page hifi(Dialog::HiFi);
        // The HiFi page starts with this switch checked (see theThreeWindowsShowTheirRows), so the
        // first click sends "0" and the second "1".
        click(hifi.button(FilteredFr));
        QCOMPARE(hifi.spy.takeFirst(), system("FilteredFrAffectedByPreamp", "0"));
        click(hifi.button(FilteredFr));
        QCOMPARE(hifi.spy.takeFirst(), system("FilteredFrAffectedByPreamp", "1"));
    }

    void settersSendAndStoreNothing()
    {
        Page p;
        // The store is cleared after set-up, so any key found below must come from a setter.
        QSettings().clear();
        p.page.setLanguage(QStringLiteral("Chinese"));
        p.page.setScaleFactor(2.0f);
        p.page.setFollowSystemScale(true);
        p.page.setAutoSaveWorkspace(true);
        p.page.setAutoCheckForUpdates(true);
        p.page.setFilteredFrAffectedByPreamp(false);
        p.page.setAutoStartChecked(true);
        p.page.setThemeColor(Qt::red);
        p.page.setLanguageCode(QStringLiteral("English"));
        QVERIFY(p.spy.isEmpty());
        QVERIFY(QSettings().allKeys().isEmpty());
        QCOMPARE(p.page.scaleFactor(), 2.0f);
        QVERIFY(p.page.followSystemScale() && p.page.autoSaveWorkspace() && p.page.autoCheckForUpdates());
        QVERIFY(!p.page.filteredFrAffectedByPreamp());
        // The login entry follows its setter, still without a setting.
        p.page.setAutoStartOnBoot(true);
        QVERIFY(QFileInfo::exists(AutoStartManager::entryPath()));
        p.page.setAutoStartOnBoot(false);
        QVERIFY(!QFileInfo::exists(AutoStartManager::entryPath()));
        QVERIFY(QSettings().allKeys().isEmpty());
        QVERIFY(p.spy.isEmpty());
    }

    void scaleFactorSelectsItsEntry_data()
    {
        QTest::addColumn<float>("factor");
        QTest::addColumn<QString>("shown");
        // Each factor shows the entry 25 points below it: 1.0 shows 75% and 2.25 shows 200%. A
        // factor with no entry, such as 1.1 or 0, leaves the previous entry selected.
        QTest::newRow("1") << 1.0f << "75%";
        QTest::newRow("1.25") << 1.25f << "100%";
        QTest::newRow("1.5") << 1.5f << "125%";
        QTest::newRow("2.25") << 2.25f << "200%";
        QTest::newRow("1.1 keeps") << 1.1f << "150%";
        QTest::newRow("0 keeps") << 0.0f << "150%";
    }
    void scaleFactorSelectsItsEntry()
    {
        QFETCH(float, factor);
        QFETCH(QString, shown);
        WidgetSytem2 page;
        // 1.75 is set first, so the rows that keep the previous entry show 150% rather than the
        // default.
        page.setScaleFactor(1.75f);
        page.setScaleFactor(factor);
        QCOMPARE(control(page, "Scale")->currentText(), shown);
    }

    void anotherLanguageGivesEnglishTexts()
    {
        Page p;
        p.page.setLanguage(QStringLiteral("Chinese"));
        p.page.setLanguage(QStringLiteral("French"));
        // On this page, a French change gives English texts, yet language() still reports
        // "Chinese".
        QCOMPARE(rowOf(p.page, Language)->text(0), QStringLiteral("Language"));
        QCOMPARE(p.button(TeachingTips)->text(), QStringLiteral("Re-enter"));
        QCOMPARE(p.page.language(), QStringLiteral("Chinese"));
    }

    void theThreeWindowsShowTheirRows()
    {
        const QStringList common{"Instructional Hints", "Language", "UI Scale"};
        Page prof(Dialog::Prof);
        Page game(Dialog::Game);
        Page hifi(Dialog::HiFi);
        QCOMPARE(visibleTitles(prof.page),
                 common + QStringList({"Auto save workspace", "Launch at startup", "Auto check for updates"}));
        QCOMPARE(visibleTitles(game.page),
                 (QStringList{"Instructional Hints", "Language", "Theme Colors", "UI Scale", "Auto save workspace",
                              "Launch at startup", "Auto check for updates"}));
        // HiFi swaps the auto-save row for the preamp row, and only Game shows the theme row.
        QCOMPARE(visibleTitles(hifi.page), common + QStringList({"Preamp affects filtered response",
                                                                 "Launch at startup", "Auto check for updates"}));
        QCOMPARE(hifi.button(AutoCheck)->styleSheet(), QStringLiteral("QPushButton{background:transparent;}"));
        QCOMPARE(WidgetPicture::url(*hifi.button(AutoCheck)), QStringLiteral(":/Icon/switchblueOff.svg"));
        QVERIFY(hifi.button(FilteredFr)->isChecked());

        // A red theme clears the style sheet of all five switches on every page and tints both
        // their On and Off icons red. This includes switches in rows that page hides.
        AppSettingsSubject::instance().modifyTheme(QStringLiteral("#ff0000"));
        for (Page* p : {&prof, &game, &hifi}) {
            for (int row : {FilteredFr, FollowSystem, AutoSave, AutoStart, AutoCheck}) {
                QPushButton* button = p->button(row);
                QCOMPARE(button->styleSheet(), QString());
                QCOMPARE(iconColours(button->icon(), QIcon::On), QSet<QRgb>{0xFF0000});
                QCOMPARE(iconColours(button->icon(), QIcon::Off), QSet<QRgb>{0xFF0000});
            }
        }
    }

    // A theme that names no colour used to tint the switches black: now it changes nothing.
    void aThemeThatIsNoColourChangesNothing()
    {
        Page p(Dialog::HiFi);
        const QString images = p.button(AutoCheck)->styleSheet();
        const QString accent = p.button(TeachingTips)->styleSheet();
        AppSettingsSubject::instance().modifyTheme(QStringLiteral("not a colour"));
        QCOMPARE(p.button(AutoCheck)->styleSheet(), images);
        QVERIFY(p.button(AutoCheck)->icon().isNull());
        QCOMPARE(p.button(TeachingTips)->styleSheet(), accent);
    }

    void sizesFollowThePage_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("font");
        QTest::addColumn<int>("padding");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QSize>("button");
        QTest::addColumn<int>("radius");
        QTest::newRow("440 x 244") << QSize(440, 244) << 36 << 9 << 40 << 14 << QSize(52, 21) << 4;
        // Height decides row height, font, icon and button height; width decides padding and
        // button width. At height 244, s = 26 and k = int(18.2) = 18, giving a 36 x 18 switch. At
        // height 488, s = 52 and k = 36.
        QTest::newRow("880 x 488") << QSize(880, 488) << 72 << 18 << 80 << 28 << QSize(105, 42) << 8;
        // The height alone doubles the rows; the width keeps the padding and the button's width.
        QTest::newRow("440 x 488") << QSize(440, 488) << 72 << 18 << 40 << 28 << QSize(52, 42) << 8;
    }
    void sizesFollowThePage()
    {
        QFETCH(QSize, size);
        QFETCH(int, row);
        QFETCH(int, font);
        QFETCH(int, padding);
        QFETCH(int, icon);
        QFETCH(QSize, button);
        QFETCH(int, radius);
        // The theme is stored before the page is built, so the swatch takes #00d37f, which is (0,
        // 211, 127).
        AppSettingsSubject::writeSetting("ZQ40/Theme", QStringLiteral("#00d37f"));
        Page p(Dialog::Game);
        p.page.resize(size);
        // The resize may be applied later, so this waits until the page reports the new size.
        QTRY_COMPARE(p.page.size(), size);
        // s comes from the height alone. The scroll bar width, padding, radius and minimum height
        // are s/2, s/4, s/8 and s, which at 244 gives 13, 6, 3 and 26.
        const int s = int(26 * size.height() / 244.0);
        for (int i = 0; i < p.page.topLevelItemCount(); ++i) {
            // Every row hints width 0 with the expected height, and every row's font has the
            // expected pixel size.
            QCOMPARE(rowOf(p.page, i)->sizeHint(0), QSize(0, row));
            QCOMPARE(rowOf(p.page, i)->font(0).pixelSize(), font);
        }
        checkSpacing(p.page, font, padding);
        QCOMPARE(p.page.indentation(), padding);
        QCOMPARE(p.page.iconSize(), QSize(icon, icon));
        const QString bar = p.page.verticalScrollBar()->styleSheet();
        QVERIFY(bar.contains(QStringLiteral("width: %1px;").arg(s / 2)));
        QVERIFY(bar.contains(QStringLiteral("padding-right: %1px;").arg(s / 4)));
        QVERIFY(bar.contains(QStringLiteral("border-radius: %1px;").arg(s / 8)));
        QVERIFY(bar.contains(QStringLiteral("min-height: %1px;").arg(s)));
        const int k = int(s * 0.7);
        QCOMPARE(p.button(AutoSave)->size(), QSize(2 * k, k));
        QCOMPARE(p.button(AutoSave)->iconSize(), QSize(2 * k, k));
        QCOMPARE(p.button(TeachingTips)->size(), button);
        QVERIFY(p.button(TeachingTips)->styleSheet().contains(QStringLiteral("border-radius:%1px;").arg(radius)));
        // The swatch is a square of the page's colour, also under the mouse.
        QPushButton* swatch = p.button(Theme);
        QCOMPARE(swatch->size(), QSize(icon, icon));
        const QImage filled = swatch->icon().pixmap(swatch->size()).toImage();
        QCOMPARE(filled.pixelColor(icon / 2, icon / 2), QColor(0, 211, 127));
        // Sends an Enter event to the swatch to check that hovering does not change its colour.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(swatch, &enter);
        QCOMPARE(swatch->icon().pixmap(swatch->size()).toImage().pixelColor(icon / 2, icon / 2), QColor(0, 211, 127));
        for (const char* name : {"Language", "Scale"}) {
            // Both combo boxes are s pixels high and use the row font.
            QCOMPARE(p.combo(name)->height(), s);
            QCOMPARE(p.combo(name)->font().pixelSize(), font);
        }
    }

    void reenterTextByContrast_data()
    {
        QTest::addColumn<QColor>("accent");
        QTest::addColumn<QColor>("text");
        // Dark accents get white text and light accents get black text.
        QTest::newRow("console green") << QColor(0, 211, 127) << QColor(Qt::white);
        QTest::newRow("hifi blue") << QColor(51, 123, 255) << QColor(Qt::white);
        QTest::newRow("white") << QColor(Qt::white) << QColor(Qt::black);
        QTest::newRow("light yellow") << QColor("#fff1a2") << QColor(Qt::black);
    }
    void reenterTextByContrast()
    {
        QFETCH(QColor, accent);
        QFETCH(QColor, text);
        Page p;
        p.page.setThemeColor(accent);
        const QString sheet = p.button(TeachingTips)->styleSheet();
        QVERIFY2(sheet.contains(QStringLiteral("background-color:%1;color:%2;").arg(accent.name(), text.name())),
                 qPrintable(sheet));
        // On hover, the background uses the accent made 10% lighter, and the text colour stays the
        // same.
        QVERIFY(sheet.contains(QStringLiteral("QPushButton:hover{background-color:%1;color:%2;}")
                                   .arg(accent.lighter(110).name(), text.name())));
    }

    // One change of each kind, made on one page, reaches every settings
    // observer once and in the order they registered.
    void changesReachEveryObserverInOrder()
    {
        QStringList journal;
        SystemPageSetUp::RecordingObserver first(QStringLiteral("first"), journal);
        AppSettingsSubject::instance().addObserver(&first);
        Page prof(Dialog::Prof);
        // The tree page is registered between the two system pages. Only first and last write to
        // the journal, and tree shows its change through its retexted first row.
        ZQ40_PrivateWidget4 tree(false);
        AppSettingsSubject::instance().addObserver(&tree);
        Page game(Dialog::Game);
        SystemPageSetUp::RecordingObserver last(QStringLiteral("last"), journal);
        AppSettingsSubject::instance().addObserver(&last);

        pick(game.combo("Language"), QStringLiteral("简体中文"));
        pick(prof.combo("Scale"), QStringLiteral("200%"));
        AppSettingsSubject::instance().modifyTheme(QStringLiteral("#fff1a2"));
        // Each change reaches first before last. The 200% entry stores 2.25.
        QCOMPARE(journal, (QStringList{"first Language Chinese", "last Language Chinese", "first ScaleFactor 2.25",
                                       "last ScaleFactor 2.25", "first Theme #fff1a2", "last Theme #fff1a2"}));
        QCOMPARE(tree.topLevelItem(0)->text(0), QStringLiteral("显示"));
        QCOMPARE(rowOf(prof.page, Language)->text(0), QStringLiteral("语言选择"));
        QCOMPARE(AppSettingsSubject::readSetting("Language").toString(), QStringLiteral("Chinese"));
        QCOMPARE(AppSettingsSubject::readSetting("ScaleFactor").toString(), QStringLiteral("2.25"));
        QCOMPARE(AppSettingsSubject::readSetting("ZQ40/Theme").toString(), QStringLiteral("#fff1a2"));

        // A page set up afresh from the store shows the new values.
        Page fresh(Dialog::Game);
        // The values come from the store, not from the pages that made the changes.
        QCOMPARE(fresh.combo("Language")->currentText(), QStringLiteral("简体中文"));
        QCOMPARE(fresh.combo("Scale")->currentText(), QStringLiteral("200%"));
        QCOMPARE(rowOf(fresh.page, Theme)->text(0), QStringLiteral("主题颜色"));
        QVERIFY(fresh.button(TeachingTips)
                    ->styleSheet()
                    .contains(QStringLiteral("background-color:#fff1a2;color:#000000;")));
        // Clears the shared subject's observers before the local pages, tree and recorders are
        // destroyed.
        AppSettingsSubject::instance().clearObservers();
    }
};

ZQ_TEST_MAIN(tst_WidgetSytem2)
#include "tst_WidgetSytem2.moc"
