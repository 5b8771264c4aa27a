// The J57's scene and preset bars: what each click sends under the bar's
// name, in both languages and on repeats, what they keep (nothing), and the
// layout of the body and the menus for a height.
#include "panels/J57_PrivateWidget2.h"
#include "panels/J57_PrivateWidget5.h"
#include "panels/PanelTestSupport.h"
#include "support/TestMain.h"
#include "widgets/selectors/MenuS1M1.h"

#include <QLabel>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

// Tests J57_PrivateWidget2 (scene and presets) and J57_PrivateWidget5 (presets only) through
// J57MenuBarBase. It checks the attributeChanged signal each tool button click emits, the bars'
// names and texts, and the size they take for a given height.
class tst_J57MenuBars : public QObject
{
    Q_OBJECT

    // Clicks the item of the bar by its object name (the attribute it sends).
    static void click(QWidget& bar, const QString& item)
    {
        auto* button = bar.findChild<QToolButton*>(item);
        QVERIFY2(button, qPrintable(item));
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Joins each emitted signal's three arguments as name|item|value, with the boolean value
    // turned into true or false.
    static QStringList triples(const QSignalSpy& spy)
    {
        QStringList list;
        for (const QList<QVariant>& args : spy) {
            list << args.at(0).toString() + QLatin1Char('|') + args.at(1).toString() + QLatin1Char('|') +
                        args.at(2).toString();
        }
        return list;
    }

    // Lists the menu's first QLabel, its title, followed by each tool button's text in the order
    // findChildren returns them.
    static QStringList texts(const MenuS1M1* menu)
    {
        QStringList list{menu->findChild<QLabel*>()->text()};
        for (const QToolButton* button : menu->findChildren<QToolButton*>()) {
            list << button->text();
        }
        return list;
    }

private slots:
    // Six items for the scene bar and four for the preset bar, which has no Chat or Vocal.
    void everyClickSendsTheItemUnderTheBarsName_data()
    {
        QTest::addColumn<bool>("sceneBar");
        QTest::addColumn<QString>("item");
        for (const char* item : {"Chat", "Vocal", "Load preset1", "Load preset2", "Save preset1", "Save preset2"}) {
            QTest::addRow("scene bar: %s", item) << true << QString::fromLatin1(item);
        }
        for (const char* item : {"Load preset1", "Load preset2", "Save preset1", "Save preset2"}) {
            QTest::addRow("preset bar: %s", item) << false << QString::fromLatin1(item);
        }
    }

    void everyClickSendsTheItemUnderTheBarsName()
    {
        QFETCH(bool, sceneBar);
        QFETCH(QString, item);
        // setName replaces the constructor name Bar, so the triples must carry ConfigMenuMble.
        std::unique_ptr<J57MenuBarBase> bar;
        if (sceneBar) {
            bar = std::make_unique<J57_PrivateWidget2>(nullptr, QStringLiteral("Bar"));
        } else {
            bar = std::make_unique<J57_PrivateWidget5>(nullptr, QStringLiteral("Bar"));
        }
        bar->setName(QStringLiteral("ConfigMenuMble"));
        bar->resize(160, 480);
        bar->show();
        QSignalSpy spy(bar.get(), &J57MenuBarBase::attributeChanged);
        click(*bar, item);
        // Clicking the same item twice sends twice; repeats are not filtered.
        click(*bar, item);
        const QString triple = QStringLiteral("ConfigMenuMble|") + item + QStringLiteral("|true");
        QCOMPARE(triples(spy), QStringList({triple, triple}));
    }

    void thePresetBarHasNoScene()
    {
        J57_PrivateWidget5 bar;
        QVERIFY(!bar.findChild<QToolButton*>(QStringLiteral("Chat")));
        QVERIFY(!bar.findChild<QToolButton*>(QStringLiteral("Vocal")));
        // The preset bar has a single menu.
        QCOMPARE(bar.menus().size(), 1);
    }

    void anUnnamedBarSendsAnEmptyName()
    {
        J57_PrivateWidget2 bar;
        bar.resize(160, 480);
        bar.show();
        QSignalSpy spy(&bar, &J57MenuBarBase::attributeChanged);
        click(bar, QStringLiteral("Vocal"));
        QCOMPARE(triples(spy), QStringList{QStringLiteral("|Vocal|true")});
    }

    // The constructor's name goes to the workspace observer name but not to objectName. setName
    // sets all three names.
    void setNameNamesTheObserversToo()
    {
        J57_PrivateWidget5 bar(nullptr, QStringLiteral("Old"));
        QCOMPARE(bar.WorkspaceObserver::observerName(), QStringLiteral("Old"));
        QCOMPARE(bar.objectName(), QString());
        bar.setName(QStringLiteral("ConfigMenuLive"));
        QCOMPARE(bar.objectName(), QStringLiteral("ConfigMenuLive"));
        QCOMPARE(bar.WorkspaceObserver::observerName(), QStringLiteral("ConfigMenuLive"));
        QCOMPARE(bar.AppSettingsObserver::observerName(), QStringLiteral("ConfigMenuLive"));
    }

    void theLanguageChangesTextsNotAttributes()
    {
        J57_PrivateWidget2 bar;
        bar.setName(QStringLiteral("ConfigMenuMble"));
        bar.resize(160, 480);
        bar.show();
        const QStringList englishScene{"Scene", "Chat", "Vocal"};
        const QStringList englishPresets{"User presets", "Load preset1", "Load preset2", "Save preset1",
                                         "Save preset2"};
        QCOMPARE(texts(bar.sceneMenu()), englishScene);

        bar.appSettingsChanged(QString(), QStringLiteral("Language"), QStringLiteral("Chinese"));
        QCOMPARE(texts(bar.sceneMenu()), QStringList({"场景", "聊天", "唱歌"}));
        QCOMPARE(texts(bar.presetMenu()),
                 QStringList({"用户配置", "调用配置1", "调用配置2", "保存配置1", "保存配置2"}));
        // The spy starts after the language change, and the triple still names Chat, not its
        // Chinese text.
        QSignalSpy spy(&bar, &J57MenuBarBase::attributeChanged);
        click(bar, QStringLiteral("Chat"));
        QCOMPARE(triples(spy), QStringList{QStringLiteral("ConfigMenuMble|Chat|true")});

        // Other languages and other settings leave the texts as they are.
        bar.appSettingsChanged(QString(), QStringLiteral("Language"), QStringLiteral("German"));
        bar.appSettingsChanged(QString(), QStringLiteral("Theme"), QStringLiteral("English"));
        QCOMPARE(texts(bar.sceneMenu()), QStringList({"场景", "聊天", "唱歌"}));

        bar.appSettingsChanged(QString(), QStringLiteral("Language"), QStringLiteral("English"));
        QCOMPARE(texts(bar.sceneMenu()), englishScene);
        QCOMPARE(texts(bar.presetMenu()), englishPresets);
    }

    // A workspace load reads nothing and leaves the bar as it was; a click
    // writes nothing into the open file.
    void theBarsKeepNothing()
    {
        PanelTest::resetWorkspace();
        J57_PrivateWidget2 bar(nullptr, QStringLiteral("ConfigMenuMble"));
        bar.setName(QStringLiteral("ConfigMenuMble"));
        WorkspaceSubject::instance().addObserver(&bar);
        const QString path = PanelTest::openWorkspace(QStringLiteral("bars"));
        bar.resize(160, 480);
        bar.show();
        click(bar, QStringLiteral("Save preset1"));
        // Reads the opened file directly after the click, to see that the bar's group holds no
        // key.
        QSettings file(path, QSettings::IniFormat);
        file.beginGroup(QStringLiteral("ConfigMenuMble"));
        QCOMPARE(file.allKeys(), QStringList());
        WorkspaceSubject::instance().removeObserver(&bar);
        PanelTest::resetWorkspace();
    }

    // Width tracks height at one third: 480 gives 160 and 600 gives 200. The preset bar has one
    // menu, so its second rect is a null QRect.
    void theBodyAndMenusFollowTheHeight_data()
    {
        QTest::addColumn<bool>("sceneBar");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("width");
        QTest::addColumn<QRect>("body");
        QTest::addColumn<QRect>("first");
        QTest::addColumn<QRect>("second");
        QTest::newRow("scene bar 480") << true << 480 << 160 << QRect(0, 0, 159, 480) << QRect(15, 28, 127, 117)
                                       << QRect(15, 165, 127, 201);
        // At a height of 480 the scene bar's menus sit at y 28 and y 165, while the preset bar's
        // only menu sits lower, at y 259.
        QTest::newRow("preset bar 480") << false << 480 << 160 << QRect(0, 0, 159, 480) << QRect(15, 259, 127, 201)
                                        << QRect();
        QTest::newRow("scene bar 600") << true << 600 << 200 << QRect(1, 0, 198, 600) << QRect(19, 36, 158, 147)
                                       << QRect(19, 207, 158, 251);
    }

    // The width follows the height whatever width the bar is given.
    void theBodyAndMenusFollowTheHeight()
    {
        QFETCH(bool, sceneBar);
        QFETCH(int, height);
        QFETCH(int, width);
        QFETCH(QRect, body);
        QFETCH(QRect, first);
        QFETCH(QRect, second);
        QWidget host;
        host.resize(400, 700);
        J57MenuBarBase* bar = nullptr;
        if (sceneBar) {
            bar = new J57_PrivateWidget2(&host);
        } else {
            bar = new J57_PrivateWidget5(&host);
        }
        host.show();
        // The 90 asked for is ignored, because the bar takes its width from its height.
        bar->resize(90, height);
        QCOMPARE(bar->size(), QSize(width, height));
        // The bar's first direct child widget is its body.
        QCOMPARE(bar->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly)->geometry(), body);
        QCOMPARE(bar->menus().at(0)->geometry(), first);
        // A null rect marks a bar with one menu, so the second check is skipped.
        if (!second.isNull()) {
            QCOMPARE(bar->menus().at(1)->geometry(), second);
        }
    }
};

ZQ_TEST_MAIN(tst_J57MenuBars)
#include "tst_J57MenuBars.moc"
