// The form-based System page: its form texts until a language arrives, the
// spacers that come and go with their rows, and where it differs from the
// tree page in what it sends.

#include "settings/WidgetSytem1.h"

#include "app/AppSettingsSubject.h"
#include "app/AutoStartManager.h"

#include "SettingsTreeProbe.h"
#include "SystemPageSetUp.h"
#include "support/ClippedTexts.h"
#include "support/TestMain.h"
#include "widgets/WidgetPicture.h"

#include <QComboBox>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QtTest>

using namespace SettingsTreeProbe;

namespace {

// Returns the text that the QLabel child with this object name shows right now, so each check sees
// what the form displays at that moment.
QString titleOf(const WidgetSytem1& page, const char* label)
{
    return page.findChild<QLabel*>(QString::fromLatin1(label))->text();
}

// The column as "w<row>" for a row widget and "s" for a spacer.
QStringList column(const WidgetSytem1& page)
{
    // Each entry keeps the widget's object name from its seventh character on, which leaves the
    // row's suffix such as "3_2". Any layout item without a widget, as a spacer has, is written as
    // "s".
    const auto* layout = page.findChild<QVBoxLayout*>(QStringLiteral("verticalLayout"));
    QStringList items;
    // Walks every layout item in order, hidden rows and spacers included, so the list shows where
    // each spacer sits relative to the rows.
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        items << (item->widget() ? item->widget()->objectName().mid(6) : QStringLiteral("s"));
    }
    return items;
}

} // namespace

class tst_WidgetSytem1 : public QObject
{
    Q_OBJECT

private slots:
    // The subject is one shared instance and QSettings is the default store, so clearing both
    // keeps observers and stored values from one test out of the next.
    void init()
    {
        AppSettingsSubject::instance().clearObservers();
        QSettings().clear();
    }

    void formTextsUntilALanguageArrives()
    {
        WidgetSytem1 page;
        // Before any language change arrives, the labels hold the form's own texts, not the
        // English ones that come later.
        QCOMPARE(titleOf(page, "label3"), QStringLiteral("UI Scales follow OS display setting"));
        QCOMPARE(titleOf(page, "label5"), QStringLiteral("Autorun"));
        // A French change leaves the form texts as they were, so label5 still reads "Autorun".
        page.appSettingsChanged(QString(), QStringLiteral("Language"), QStringLiteral("French"));
        QCOMPARE(titleOf(page, "label5"), QStringLiteral("Autorun"));
        // English replaces the form texts: label3 and label5 each take a new English wording.
        page.appSettingsChanged(QString(), QStringLiteral("Language"), QStringLiteral("English"));
        QCOMPARE(titleOf(page, "label3"), QStringLiteral("Follow system UI scaling"));
        QCOMPARE(titleOf(page, "label5"), QStringLiteral("Launch at startup"));
        page.appSettingsChanged(QString(), QStringLiteral("Language"), QStringLiteral("Chinese"));
        QCOMPARE(titleOf(page, "label2_2"), QStringLiteral("滤波后曲线受前级影响"));
        // A French change after Chinese keeps the Chinese title instead of going back to the form
        // or English texts.
        page.appSettingsChanged(QString(), QStringLiteral("Language"), QStringLiteral("French"));
        QCOMPARE(titleOf(page, "label2_2"), QStringLiteral("滤波后曲线受前级影响"));
        // setLanguage only selects.
        page.setLanguage(QStringLiteral("English"));
        // label1 still holds the Chinese title from the Chinese change above, because setting the
        // language does not re-text the page.
        QCOMPARE(titleOf(page, "label1"), QStringLiteral("语言选择"));
    }

    // At both sizes of the settings windows, in both languages, every title
    // and both combo boxes hold their text's whole line, descenders too.
    void rowsHoldTheirTexts_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("language");
        // Builds four rows, each size with each language, named for example "880x488 Chinese". The
        // larger size is exactly twice the smaller in both width and height.
        for (const QSize size : {QSize(440, 244), QSize(880, 488)}) {
            for (const char* language : {"English", "Chinese"}) {
                QTest::addRow("%dx%d %s", size.width(), size.height(), language) << size << QString(language);
            }
        }
    }
    void rowsHoldTheirTexts()
    {
        QFETCH(QSize, size);
        QFETCH(QString, language);
        QWidget window;
        window.resize(size);
        // The page is a child of the window and fills it, so the window's size is the page's size.
        auto* page = new WidgetSytem1(&window);
        page->setGeometry(QRect(QPoint(), size));
        // Shows the two optional rows before the window is exposed, so their titles and switches
        // are laid out and checked as well.
        page->showTeachingTipsRow();
        page->showThemeRow();
        page->setAutoSaveWorkspace(true);
        window.show();
        // Geometries are only final once the window is exposed, so the checks below must wait for
        // that.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The language changes on a page that is already laid out, and the resize afterwards lays
        // it out again with the new texts.
        page->appSettingsChanged(QString(), QStringLiteral("Language"), language);
        page->resize(size);

        // clippedTexts must report nothing for the page in any of the four cases.
        QCOMPARE(clippedTexts(*page), QStringList());
        for (QComboBox* combo : page->findChildren<QComboBox*>()) {
            // Only combo boxes that show on the page are checked. A box in a hidden row has no
            // placed geometry to compare.
            if (combo->isVisibleTo(page)) {
                // The line height of the box's font must fit inside the box. On failure, the
                // message names the box's current text.
                QVERIFY2(combo->fontMetrics().height() <= combo->height(), qPrintable(combo->currentText()));
                // What a box sizing itself to its entries does after they change.
                const QRect placed = combo->geometry();
                // If the box resized itself to its contents, adjustSize would change its geometry.
                // The comparison checks that the layout's placement stands.
                combo->adjustSize();
                QCOMPARE(combo->geometry(), placed);
            }
        }
    }

    void spacersStayBesideTheirRows_data()
    {
        QTest::addColumn<bool>("themeFirst");
        // Runs the same checks with the two optional rows shown in each order, so the spacer
        // positions cannot depend on which row appeared first.
        QTest::newRow("theme first") << true;
        QTest::newRow("hints first") << false;
    }
    void spacersStayBesideTheirRows()
    {
        QFETCH(bool, themeFirst);
        WidgetSytem1 page;
        // Nine row widgets and five spacers, with six rows visible. Each count below keeps one
        // spacer fewer than the visible rows: 6 visible rows give 5 spacers, 8 give 7 and 7 give
        // 6.
        QCOMPARE(column(page), (QStringList{"0", "1", "3_2", "s", "2", "s", "2_2", "3", "s", "4", "s", "5", "s", "6"}));
        QCOMPARE(page.visibleRowCount(), 6);
        if (themeFirst) {
            // The clicks in sendsWhatTheFormSends show that row 3_2 carries the theme swatch and
            // row 0 carries the teaching-tips button. Showing them adds a spacer after 0 and after
            // 1.
            page.showThemeRow();
            page.showTeachingTipsRow();
        } else {
            page.showTeachingTipsRow();
            page.showThemeRow();
        }
        QCOMPARE(column(page),
                 (QStringList{"0", "s", "1", "s", "3_2", "s", "2", "s", "2_2", "3", "s", "4", "s", "5", "s", "6"}));
        QCOMPARE(page.visibleRowCount(), 8);
        // Each setter is called twice to show that a repeated call neither adds nor removes
        // another spacer.
        page.setFilteredFrRowVisible(true);
        page.setFilteredFrRowVisible(true);
        page.hideAutoSaveRow();
        // With row 2_2 shown and row 3 hidden, the spacer that followed 3 now sits between 2_2 and
        // 3. The visible count stays 8 because one row came and one went.
        QCOMPARE(column(page),
                 (QStringList{"0", "s", "1", "s", "3_2", "s", "2", "s", "2_2", "s", "3", "4", "s", "5", "s", "6"}));
        QCOMPARE(page.visibleRowCount(), 8);
        page.setFilteredFrRowVisible(false);
        page.setFilteredFrRowVisible(false);
        QCOMPARE(page.visibleRowCount(), 7);
        // Hiding row 2_2 again leaves 7 visible rows and 6 spacers.
        QCOMPARE(column(page).count(QStringLiteral("s")), 6);
        const auto* layout = page.findChild<QVBoxLayout*>(QStringLiteral("verticalLayout"));
        for (int i = 0; i < layout->count(); ++i) {
            // Every item, spacer or row, keeps a stretch of 1 after all these changes.
            QCOMPARE(layout->stretch(i), 1);
        }
    }

    void sendsWhatTheFormSends()
    {
        WidgetSytem1 page;
        // The object name becomes the first element of every triple the page sends.
        page.setObjectName(QStringLiteral("SettingsSystem"));
        page.resize(787, 401);
        page.showThemeRow();
        page.showTeachingTipsRow();
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QSignalSpy spy(&page, &WidgetSytem1::attributeChanged);
        // button0 is clicked twice, so TeachingTips goes to "1" and then back to "0". On the tree
        // page, ShowPalette sends "1" on every click, while the form sends "0".
        for (const char* name : {"button3_2", "button0", "button0", "button6"}) {
            QTest::mouseClick(page.findChild<QPushButton*>(QString::fromLatin1(name)), Qt::LeftButton);
        }
        QCOMPARE(spy.size(), 4);
        QCOMPARE(spy.at(0), (QList<QVariant>{"SettingsSystem", "ShowPalette", "0"}));
        QCOMPARE(spy.at(1), (QList<QVariant>{"SettingsSystem", "TeachingTips", "1"}));
        QCOMPARE(spy.at(2), (QList<QVariant>{"SettingsSystem", "TeachingTips", "0"}));
        QCOMPARE(spy.at(3), (QList<QVariant>{"SettingsSystem", "AutoCheckUpdate", "1"}));
        // The setting is stored under "AutoCheckForUpdates", while the sent attribute is
        // "AutoCheckUpdate".
        QCOMPARE(AppSettingsSubject::readSetting("AutoCheckForUpdates").toBool(), true);
        spy.clear();
        // pick selects the entry as a user would, so the page's own change handling runs.
        pick(page.findChild<ComboBoxS1M3*>(QStringLiteral("comboBox2")), QStringLiteral("175%"));
        // Choosing 175% sends "2". This matches the tree page's step, where an entry's percent
        // plus 25 gives the factor, as 100% gives 1.25.
        QCOMPARE(spy.takeFirst(), (QList<QVariant>{"SettingsSystem", "InterfaceScale", "2"}));
        QCOMPARE(AppSettingsSubject::readSetting("ScaleFactor").toString(), QStringLiteral("2"));
    }

    // The page re-texts itself before the other observers hear of the language.
    void itsLanguageComboRetextsItFirst()
    {
        WidgetSytem1 page;
        page.resize(787, 401);
        page.show();
        QStringList journal;
        QString titleWhenOthersHeard;
        // The Watcher records like RecordingObserver, but first copies label1's text at the moment
        // it hears the change. Its references point to locals declared before it, so they outlive
        // it.
        struct Watcher : SystemPageSetUp::RecordingObserver
        {
            Watcher(QStringList& journal, const WidgetSytem1& page, QString& seen)
                : RecordingObserver(QStringLiteral("other"), journal), mPage(page), mSeen(seen)
            {
            }
            void appSettingsChanged(QString objectName, QString attribute, QString value) override
            {
                // The title is read before recording, so it shows the page's state when this
                // observer is told.
                mSeen = titleOf(mPage, "label1");
                RecordingObserver::appSettingsChanged(objectName, attribute, value);
            }
            const WidgetSytem1& mPage;
            QString& mSeen;
        } other(journal, page, titleWhenOthersHeard);
        AppSettingsSubject::instance().addObserver(&other);
        QSignalSpy spy(&page, &WidgetSytem1::attributeChanged);
        pick(page.findChild<ComboBoxS1M3*>(QStringLiteral("comboBox1")), QStringLiteral("简体中文"));
        // label1 already holds the Chinese title when the other observer hears. This shows the
        // page re-texted before the broadcast reached it.
        QCOMPARE(titleWhenOthersHeard, QStringLiteral("语言选择"));
        // The journal has one entry, in the form "<name> <attribute> <value>". The value is the
        // stored code "Chinese", not the combo's shown text.
        QCOMPARE(journal, QStringList{QStringLiteral("other Language Chinese")});
        QCOMPARE(AppSettingsSubject::readSetting("Language").toString(), QStringLiteral("Chinese"));
        // A language change made on this page sends no attributeChanged.
        QVERIFY(spy.isEmpty());
    }

    void themeTintsSixSwitchesAndNoColourChangesNothing()
    {
        WidgetSytem1 page;
        page.resize(787, 401);
        // The new off image reaches button6 but not button0, which keeps the default switchOff
        // picture.
        page.setSwitchImages(QStringLiteral(":/Icon/switchblue.svg"), QStringLiteral(":/Icon/switchblueOff.svg"));
        auto* hints = page.findChild<QPushButton*>(QStringLiteral("button0"));
        auto* autoCheck = page.findChild<QPushButton*>(QStringLiteral("button6"));
        QCOMPARE(WidgetPicture::url(*hints), QStringLiteral(":/Icon/switchOff.svg"));
        QCOMPARE(WidgetPicture::url(*autoCheck), QStringLiteral(":/Icon/switchblueOff.svg"));
        // A theme value that is not a colour leaves button6 with no icon.
        page.appSettingsChanged(QString(), QStringLiteral("Theme"), QStringLiteral("no colour"));
        QVERIFY(autoCheck->icon().isNull());
        page.appSettingsChanged(QString(), QStringLiteral("Theme"), QStringLiteral("#00ff00"));
        // A valid colour clears the style sheet of all six switches and tints their On icon so
        // that it holds only that one colour.
        for (const char* name : {"button0", "button2_2", "button3", "button4", "button5", "button6"}) {
            auto* button = page.findChild<QPushButton*>(QString::fromLatin1(name));
            QCOMPARE(button->styleSheet(), QString());
            // The untinted picture no longer covers the tinted icon.
            QVERIFY(WidgetPicture::url(*button).isEmpty());
            QCOMPARE(iconColours(button->icon(), QIcon::On), QSet<QRgb>{0x00FF00});
        }
        // The swatch takes the colour.
        auto* swatch = page.findChild<QPushButton*>(QStringLiteral("button3_2"));
        // Pixel (1, 1) of the swatch's icon at its icon size is pure green.
        QCOMPARE(swatch->icon().pixmap(swatch->iconSize()).toImage().pixelColor(1, 1), QColor(0, 255, 0));
    }

    void scaleAndSetters()
    {
        WidgetSytem1 page;
        QSignalSpy spy(&page, &WidgetSytem1::attributeChanged);
        page.setScaleFactor(1.5f);
        QCOMPARE(page.scaleFactor(), 1.5f);
        // 1.1 matches no scale entry, so the factor stays at 1.5.
        page.setScaleFactor(1.1f);
        QCOMPARE(page.scaleFactor(), 1.5f);
        page.setTeachingTips(true);
        page.setFilteredFrAffectedByPreamp(false);
        QVERIFY(!page.filteredFrAffectedByPreamp());
        page.setAutoStartOnBoot(true);
        QVERIFY(page.autoStartOnBoot());
        QVERIFY(QFileInfo::exists(AutoStartManager::entryPath()));
        page.setAutoStartOnBoot(false);
        QVERIFY(!page.autoStartOnBoot());
        // None of these setters sends an attribute or writes a QSettings key. setAutoStartOnBoot
        // still creates and removes the login entry file.
        QVERIFY(spy.isEmpty());
        QVERIFY(QSettings().allKeys().isEmpty());
    }
};

ZQ_TEST_MAIN(tst_WidgetSytem1)
#include "tst_WidgetSytem1.moc"
