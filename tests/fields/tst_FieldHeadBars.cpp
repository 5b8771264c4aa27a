// The header bars of the Prof, Game and factory pages: layouts, captions, the
// configuration menu and the triples the bars report.

#include "app/GlobalFont.h"
#include "fields/HeadDialogAnswer.h"
#include "fields/headers/FieldHeadBase2.h"
#include "fields/headers/FieldHeadBase3.h"
#include "fields/headers/FieldHeadBase4.h"
#include "support/ClippedTexts.h"
#include "support/TestMain.h"
#include "widgets/WidgetPicture.h"
#include "widgets/selectors/ComboBoxS2M2.h"
#include "widgets/selectors/ComboBoxS2M3.h"
#include "widgets/selectors/toolbuttons/ToolButtonS1M2.h"
#include "widgets/selectors/toolbuttons/ToolButtonS1M4.h"

#include <QCheckBox>
#include <QListWidget>
#include <QMenu>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <QtTest>
#include <algorithm>

#include <memory>

namespace {

using Triple = QStringList;

// Drives the Prof (FieldHeadBase3), Game (FieldHeadBase4) and factory (FieldHeadBase2) header bars
// as standalone widgets. The tests check child geometry at fixed sizes, captions in each language,
// the workspace menus and the triples each bar emits on attributeChanged. The helpers in the
// anonymous namespace find direct children by caption text, visibility or object name. This first
// helper turns each spied emission into one triple of its first three arguments as strings, kept
// in emission order, so a test can compare a whole sequence of reports at once. Layout tests show
// the bar and wait for exposure before reading geometry, while the signal tests emit or click on a
// bar that is never shown.
QList<Triple> triples(const QSignalSpy& spy)
{
    QList<Triple> result;
    for (const QList<QVariant>& arguments : spy) {
        result.append({arguments.at(0).toString(), arguments.at(1).toString(), arguments.at(2).toString()});
    }
    return result;
}

// Returns the first direct child label whose text equals text exactly, or nullptr, and never
// searches nested labels. With an empty text it finds the label that shows no text, which the
// layout tests treat as the logo.
QLabel* caption(QWidget& bar, const QString& text)
{
    const QList<QLabel*> labels = bar.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    for (QLabel* label : labels) {
        if (label->text() == text) {
            return label;
        }
    }
    return nullptr;
}

// Returns the first direct push-button child whose isHidden() is false, or nullptr.
QPushButton* settingsButton(QWidget& bar)
{
    // The one push button the bar shows.
    const QList<QPushButton*> buttons = bar.findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly);
    for (QPushButton* button : buttons) {
        if (!button->isHidden()) {
            return button;
        }
    }
    return nullptr;
}

// The entries of a menu as (object name, text), separators as "-".
QStringList entries(QMenu* menu)
{
    QStringList result;
    const QList<QAction*> actions = menu->actions();
    for (QAction* action : actions) {
        // An action named ActionHistory0 with text Show.ini becomes "ActionHistory0=Show.ini", so
        // one comparison covers names, texts and where the separators sit.
        result.append(action->isSeparator() ? QStringLiteral("-") : action->objectName() + "=" + action->text());
    }
    return result;
}

// Looks up an action by object name among the menu's own actions only, not in its submenus, and
// returns nullptr when there is none.
QAction* entry(QMenu* menu, const QString& name)
{
    const QList<QAction*> actions = menu->actions();
    for (QAction* action : actions) {
        if (action->objectName() == name) {
            return action;
        }
    }
    return nullptr;
}

// Whether the closed selector shows its current text whole beside its
// arrow: the letters it draws span as wide as the text's own letters.
bool showsWhole(QComboBox& box)
{
    QStyleOptionComboBox option;
    option.initFrom(&box);
    // With SC_All the style lays out the arrow sub-control, and the arrow's left edge bounds the
    // columns scanned for text.
    option.subControls = QStyle::SC_All;
    const int arrowLeft =
        box.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, &box).left();
    // The black fill leaves every untouched pixel dark, so any pixel left of the arrow brighter
    // than gray 16 counts as drawn, frame pixels included.
    QImage image(box.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    box.render(&image);
    // left starts past the last column and right before the first, so if nothing is lit, drawn
    // comes out negative and the check fails.
    int left = image.width();
    int right = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < arrowLeft; ++x) {
            if (qGray(image.pixel(x, y)) > 16) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    // Example: lit columns 8 to 107 give drawn 100, which passes for text whose letters measure up
    // to 102.
    const int drawn = right - left + 1;
    // tightBoundingRect measures the ink of the current text in the box's own font, the font the
    // box is painted in.
    const int letters = QFontMetrics(box.font()).tightBoundingRect(box.currentText()).width();
    // A pixel of faint antialiased edge may fall under the threshold on either side.
    return drawn >= letters - 2;
}

} // namespace

// Each private slot is one test case, and a slot with a _data twin runs once for each row added
// there, reading that row's columns through QFETCH.
class tst_FieldHeadBars : public QObject
{
    Q_OBJECT

private slots:
    // The expected x of everything left of the rate caption subtracts c1, and for the config
    // caption also c2, so the checks hold whatever widths the font gives the two captions.
    void profBarLayout()
    {
        FieldHeadBase3 bar;
        bar.setLanguage(QStringLiteral("English"));
        bar.resize(1200, 60);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QLabel* rateCaption = caption(bar, QStringLiteral("Sample Rate"));
        QLabel* configCaption = caption(bar, QStringLiteral("Config"));
        QVERIFY(rateCaption && configCaption);
        const int c1 = rateCaption->width();
        const int c2 = configCaption->width();
        QVERIFY(c1 > 0 && c2 > 0);
        QCOMPARE(caption(bar, QString())->geometry(), QRect(24, 1, 480, 60)); // the logo
        // 1128 + 48 = 1176 leaves a 24 px margin at the right, the same as the logo's x on the
        // left.
        QCOMPARE(settingsButton(bar)->geometry(), QRect(1128, 6, 48, 48));
        QCOMPARE(bar.findChild<ComboBoxS1M2*>("SampleRate")->geometry(), QRect(896, 9, 160, 40));
        // The caption's right edge lands at 884, 12 px before the selector at 896.
        QCOMPARE(rateCaption->geometry(), lineOnRow(*rateCaption, QRect(884 - c1, 9, c1, 40)));
        // The tool button spans 750 - c1 to 812 - c1, and the combo box starting at 378 - c1 ends
        // at 738 - c1, which is 12 px before the button.
        QCOMPARE(bar.toolButtonWorkspace()->geometry(), QRect(750 - c1, 6, 62, 48));
        QCOMPARE(bar.comboBoxWorkspace()->geometry(), QRect(378 - c1, 9, 360, 40));
        QCOMPARE(configCaption->geometry(), lineOnRow(*configCaption, QRect(366 - c1 - c2, 9, c2, 40)));
        // The save and download buttons, the battery and the buffer size stay hidden.
        QVERIFY(bar.findChild<ComboBoxS1M2*>("BufferSize")->isHidden());
        QVERIFY(bar.findChild<BatteryS1M1*>()->isHidden());
    }

    // On the console's smallest page the bars are low and their selectors
    // narrow: the workspace name and every sample rate still show whole, in
    // a smaller font only where the height's font would not fit.
    void selectorsShowTheirTextsWhole_data()
    {
        QTest::addColumn<bool>("game");
        QTest::addColumn<QSize>("size");
        QTest::newRow("prof smallest") << false << QSize(1100, 22);
        QTest::newRow("prof roomy") << false << QSize(1200, 60);
        QTest::newRow("game smallest") << true << QSize(1100, 22);
        QTest::newRow("game roomy") << true << QSize(1200, 60);
    }

    void selectorsShowTheirTextsWhole()
    {
        QFETCH(bool, game);
        QFETCH(QSize, size);
        // Both page types are owned through their shared base, so they run the same checks. The
        // selector pointer is taken from the concrete type before the unique_ptr takes ownership.
        std::unique_ptr<FieldHeadWorkspaceBar> bar;
        ComboBoxWorkspaceBase* workspace = nullptr;
        if (game) {
            auto* head = new FieldHeadBase4;
            workspace = head->comboBoxWorkspace();
            bar.reset(head);
        } else {
            auto* head = new FieldHeadBase3;
            workspace = head->comboBoxWorkspace();
            bar.reset(head);
        }
        bar->setLanguage(QStringLiteral("English"));
        // The application font is set before resizing and showing, so the layout and any fitted
        // selector fonts are worked out in it.
        bar->setFont(GlobalFont::font());
        // Four rates with 48000 current; each one is made current in turn below.
        bar->setSampleRateList({44100, 48000, 96000, 192000}, 48000);
        // Wider than the selector in the font of the height at both sizes.
        const QString name = QStringLiteral("2026-1214-0329-24 Live set");
        workspace->setItems({name}, name);
        bar->resize(size);
        bar->show();
        QVERIFY(QTest::qWaitForWindowExposed(bar.get()));
        auto* rate = bar->findChild<ComboBoxS1M2*>("SampleRate");
        // Each index is checked on its own because a closed combo box paints only its current
        // text.
        for (int i = 0; i < rate->count(); ++i) {
            rate->setCurrentIndex(i);
            // QVERIFY2 names the rate whose text was cut.
            QVERIFY2(showsWhole(*rate), qPrintable(rate->currentText()));
        }
        QCOMPARE(workspace->currentText(), name);
        QVERIFY(showsWhole(*workspace));
        // A short name gets the larger font of the height back.
        const int longNameSize = workspace->font().pointSize();
        workspace->setItems({QStringLiteral("Live")}, QStringLiteral("Live"));
        QVERIFY(workspace->font().pointSize() > longNameSize);
    }

    // The Game bar's own example at 1200 x 60: squares of 1.2 times the
    // height, the settings square flush right and cut off at the bar's lower
    // edge, captions as wide as their size hint and as tall as the selectors.
    void gameBarLayout()
    {
        FieldHeadBase4 bar;
        bar.setLanguage(QStringLiteral("English"));
        bar.resize(1200, 60);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        // An extra event pass lets posted layout and resize events run before any geometry is
        // read.
        QCoreApplication::processEvents();
        QLabel* rateCaption = caption(bar, QStringLiteral("Sample Rate"));
        QLabel* configCaption = caption(bar, QStringLiteral("Config"));
        const int c1 = rateCaption->sizeHint().width();
        const int c2 = configCaption->sizeHint().width();
        QPushButton* settings = settingsButton(bar);
        // At 60 px high the square is 1.2 * 60 = 72 wide, sits at x 1200 - 72 = 1128 and y int(9 *
        // 0.6) = 5, and so reaches down to y 77, 17 px below the bar.
        QCOMPARE(settings->geometry(), QRect(1128, 5, 72, 72));
        QCOMPARE(settings->iconSize(), QSize(72, 72));
        // The selector's right edge at 964 + 152 = 1116 leaves 12 px before the settings square,
        // and the rate caption ends 6 px before the selector's left edge at 964.
        QCOMPARE(bar.findChild<ComboBoxS1M2*>("SampleRate")->geometry(), QRect(964, 9, 152, 40));
        QCOMPARE(rateCaption->geometry(), lineOnRow(*rateCaption, QRect(958 - c1, 9, c1, 40)));
        // The workspace square runs from 886 - c1 to 958 - c1, where the rate caption starts, and
        // the combo box at 526 - c1 + 360 ends at exactly 886 - c1.
        QCOMPARE(bar.toolButtonWorkspace()->geometry(), QRect(886 - c1, 5, 72, 72));
        QCOMPARE(bar.toolButtonWorkspace()->iconSize(), QSize(72, 72));
        QCOMPARE(bar.comboBoxWorkspace()->geometry(), QRect(526 - c1, 9, 360, 40));
        QCOMPARE(configCaption->geometry(), lineOnRow(*configCaption, QRect(520 - c1 - c2, 9, c2, 40)));
        // The squares keep their size at every height; the bar cuts them off.
        for (int height : {20, 24, 30, 45, 60}) {
            bar.resize(1200, height);
            QCoreApplication::processEvents();
            // Expected side and top from the height: at 20 px the side is int(120 * 0.2) = 24 and
            // the top int(1.8) = 1; at 60 px they are 72 and 5.
            const int q = int(120 * float(height / 100.0));
            QCOMPARE(settings->geometry(), QRect(1200 - q, int(9 * float(height / 100.0)), q, q));
            // visibleRegion is in the button's own coordinates, so its last visible row is the
            // bar's last row less the button's y: at 60 px that is 59 - 5 = 54 of the 72 rows.
            QCOMPARE(settings->visibleRegion().boundingRect().bottom(), height - 1 - settings->y());
        }
        QVERIFY(caption(bar, QString())->isHidden()); // no logo on the Game page
    }

    // The picture buttons draw their picture only: without one, the bar's
    // colour shows through (a plain button's bevel painted a black square).
    void pictureButtonsShowTheBarThrough()
    {
        FieldHeadBase4 bar;
        // A distinctive colour, so a probe matches it exactly only where the bar's background
        // shows through.
        bar.setBackgroundColor(QColor(200, 40, 40));
        bar.resize(1200, 60);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        // grab paints the bar together with its children, so the probes read the composed image.
        const QImage image = bar.grab().toImage();
        const QRect settings = settingsButton(bar)->geometry();
        // One probe sits 2 px inside the square's top-left corner and one in the square's middle
        // column at y 40; the test expects the bar's colour at both.
        for (const QPoint& probe : {settings.topLeft() + QPoint(2, 2), QPoint(settings.center().x(), 40)}) {
            QCOMPARE(image.pixelColor(probe), QColor(200, 40, 40));
        }
    }

    void factoryBarLayout_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("logo");
        QTest::addColumn<QRect>("settings");
        QTest::addColumn<QRect>("battery");
        QTest::addColumn<QRect>("selector");
        // In the expected data the logo and settings square scale by exactly 0.8 with the bar,
        // while the selector's 675, 8, 136, 34 becomes 540, 6, 108, 27, each value truncated.
        QTest::newRow("1000 x 50") << QSize(1000, 50) << QRect(20, 1, 400, 50) << QRect(940, 5, 40, 40)
                                   << QRect(871, 13, 44, 22) << QRect(675, 8, 136, 34);
        QTest::newRow("800 x 40") << QSize(800, 40) << QRect(16, 0, 320, 40) << QRect(752, 4, 32, 32)
                                  << QRect(696, 10, 36, 18) << QRect(540, 6, 108, 27);
    }

    void factoryBarLayout()
    {
        QFETCH(QSize, size);
        FieldHeadBase2 bar;
        bar.resize(size);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QLabel* logo = nullptr;
        QLabel* rateCaption = nullptr;
        // The logo is the direct label with empty text. The rate caption is matched by its raw
        // text SampleRate because no language has been set yet.
        for (QLabel* label : bar.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (label->text().isEmpty()) {
                logo = label;
            } else if (label->text() == QLatin1String("SampleRate")) {
                rateCaption = label;
            }
        }
        QTEST(logo->geometry(), "logo");
        QTEST(bar.findChild<QPushButton*>(QString(), Qt::FindDirectChildrenOnly)->geometry(), "settings");
        QTEST(bar.findChild<BatteryS1M1*>()->geometry(), "battery");
        const QRect selector = bar.findChild<ComboBoxS1M2*>("SampleRate")->geometry();
        QTEST(selector, "selector");
        // The caption ends twice a tenth of the height before the selector: at 50 px high that is
        // 675 - 10 = 665, and at 40 px it is 540 - 8 = 532.
        QCOMPARE(rateCaption->geometry().right() + 1, selector.x() - 2 * (size.height() / 10));
        // Only the logo shows, whatever is called.
        bar.setLanguage(QStringLiteral("English")).setBatteryLevel(3).setSampleRateList({48000}, 48000);
        const QList<QWidget*> children = bar.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget* child : children) {
            // Every direct child widget, whether caption, selector, battery or button, must be
            // visible exactly when it is the logo.
            QCOMPARE(child->isVisible(), child == logo);
        }
    }

    void captionsFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("workspaceBar");
        QTest::addColumn<QStringList>("factoryBar");
        // The null QString marks the row where setLanguage is never called; the captions then read
        // as their raw keys.
        QTest::newRow("before any") << QString() << QStringList{"Config", "SampleRate", "BufferSize"}
                                    << QStringList{"SampleRate", "BufferSize"};
        QTest::newRow("English") << "English" << QStringList{"Config", "Sample Rate", "Buffer Size"}
                                 << QStringList{"Sample Rate", "Buffer Size"};
        QTest::newRow("Chinese") << "Chinese" << QStringList{"配置", "采样率", "缓冲区大小"}
                                 << QStringList{"采样率", "缓冲区大小"};
        QTest::newRow("other") << "German" << QStringList{"Config", "Sample Rate", "Buffer Size"}
                               << QStringList{"Sample Rate", "Buffer Size"};
        // An empty but non-null language does call setLanguage and gives English captions, as an
        // unknown language does.
        QTest::newRow("empty") << "" << QStringList{"Config", "Sample Rate", "Buffer Size"}
                               << QStringList{"Sample Rate", "Buffer Size"};
    }

    void captionsFollowTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, workspaceBar);
        QFETCH(QStringList, factoryBar);
        FieldHeadBase3 prof;
        FieldHeadBase4 game;
        FieldHeadBase2 factory;
        // isNull rather than isEmpty is what separates the before-any row from the empty row.
        if (!language.isNull()) {
            prof.setLanguage(language);
            game.setLanguage(language);
            factory.setLanguage(language);
        }
        // The Prof and Game bars share one caption set; the factory bar has no Config caption.
        for (QWidget* bar : {static_cast<QWidget*>(&prof), static_cast<QWidget*>(&game)}) {
            for (const QString& text : workspaceBar) {
                QVERIFY2(caption(*bar, text), qPrintable(text));
            }
        }
        for (const QString& text : factoryBar) {
            QVERIFY2(caption(factory, text), qPrintable(text));
        }
        // Laid out in the application font, every shown caption holds its
        // whole text.
        prof.setFont(GlobalFont::font());
        game.setFont(GlobalFont::font());
        factory.setFont(GlobalFont::font());
        const QList<QWidget*> bars{&prof, &game, &factory};
        for (QWidget* bar : bars) {
            // The factory bar is 50 px high and the others 60, the sizes whose layouts the other
            // tests fix.
            bar->resize(1200, bar == &factory ? 50 : 60);
            bar->show();
            const QList<QLabel*> labels = bar->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
            for (QLabel* label : labels) {
                // The logo, which has empty text, and captions that are hidden are skipped.
                if (!label->text().isEmpty() && !label->isHidden()) {
                    // A caption narrower than its size hint would cut its text, so the failure
                    // message names the caption.
                    QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
                }
            }
        }
    }

    void templateAndHistoryMenus()
    {
        FieldHeadBase3 bar;
        bar.setLanguage(QStringLiteral("English"));
        // Both submenus are fetched once, and later checks read these same QMenu objects, so the
        // bar must refill them in place.
        QMenu* templates = bar.toolButtonWorkspace()->subMenu("MenuTemplate");
        QMenu* recent = bar.toolButtonWorkspace()->subMenu("MenuRecently");
        // With no templates there is only the save-as entry and no separator.
        QCOMPARE(entries(templates), QStringList{"ActionTemplateSaveAs=Save as Template..."});
        QCOMPARE(entries(recent), QStringList{});

        bar.setTemplateList({"a/Live.ini", "b/Talk.eq.ini"}).setHistoryList({"c/Show.ini"});
        // Template entries drop the folder and only the last .ini, so b/Talk.eq.ini shows as
        // Talk.eq, and they are numbered by list position. The separator appears only once
        // templates exist.
        QCOMPARE(entries(templates), (QStringList{"ActionTemplateSaveAs=Save as Template...", "-",
                                                  "ActionTemplate0=Live", "ActionTemplate1=Talk.eq"}));
        // History entries keep the whole file name, suffix included.
        QCOMPARE(entries(recent), QStringList{"ActionHistory0=Show.ini"});
        // Only template entries carry a dustbin button; a history entry has none.
        QVERIFY(bar.toolButtonWorkspace()->entryDustbin(entry(templates, "ActionTemplate0")));
        QVERIFY(!bar.toolButtonWorkspace()->entryDustbin(entry(recent, "ActionHistory0")));

        // The spy starts after the lists are set, so it records only the three interactions below.
        QSignalSpy spy(&bar, &FieldHeadWorkspaceBar::attributeChanged);
        entry(templates, "ActionTemplate1")->trigger();
        bar.toolButtonWorkspace()->entryDustbin(entry(templates, "ActionTemplate0"))->click();
        entry(recent, "ActionHistory0")->trigger();
        // Triggering an entry reports the full stored path rather than the shown name, and the
        // dustbin reports DelectTemplate with its own entry's path.
        QCOMPARE(triples(spy), (QList<Triple>{{"Workspace", "ImportTemplate", "b/Talk.eq.ini"},
                                              {"Workspace", "DelectTemplate", "a/Live.ini"},
                                              {"Workspace", "ImportHistory", "c/Show.ini"}}));
        // The bar keeps the list until it is given another one.
        QCOMPARE(bar.templateList().size(), 2);
        bar.setTemplateList({});
        QCOMPARE(entries(templates), QStringList{"ActionTemplateSaveAs=Save as Template..."});
    }

    void menuEntries_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("triple");
        // Open, save and both save-as entries report an empty value. Numbered entries index into
        // the lists set in menuEntries, so ActionTemplate2 maps to the third template, t/C.ini.
        QTest::newRow("open") << "ActionOpen" << QStringList{"Workspace", "OpenConfig", ""};
        QTest::newRow("save") << "ActionSave" << QStringList{"Workspace", "SaveConfig", ""};
        QTest::newRow("save as") << "ActionSaveAs" << QStringList{"Workspace", "SaveConfigAs", ""};
        QTest::newRow("template save as") << "ActionTemplateSaveAs" << QStringList{"Workspace", "SaveTemplateAs", ""};
        QTest::newRow("template 2") << "ActionTemplate2" << QStringList{"Workspace", "ImportTemplate", "t/C.ini"};
        QTest::newRow("history 0") << "ActionHistory0" << QStringList{"Workspace", "ImportHistory", "h/A.ini"};
        // An index past the end, a non-number, a negative number, an unknown name and ActionNew
        // all report nothing.
        QTest::newRow("past the templates") << "ActionTemplate7" << QStringList{};
        QTest::newRow("no number") << "ActionTemplateX" << QStringList{};
        QTest::newRow("negative") << "ActionHistory-1" << QStringList{};
        QTest::newRow("past the history") << "ActionHistory1" << QStringList{};
        QTest::newRow("unknown") << "ActionOther" << QStringList{};
        QTest::newRow("new") << "ActionNew" << QStringList{};
    }

    void menuEntries()
    {
        QFETCH(QString, action);
        QFETCH(QStringList, triple);
        FieldHeadBase3 bar;
        bar.setTemplateList({"t/A.ini", "t/B.ini", "t/C.ini"}).setHistoryList({"h/A.ini"});
        QSignalSpy spy(&bar, &FieldHeadWorkspaceBar::attributeChanged);
        // Every name goes through both signals; the expected triples show that only a valid
        // template index also answers actionRemoved.
        emit bar.toolButtonWorkspace()->actionChanged(action);
        emit bar.toolButtonWorkspace()->actionRemoved(action);
        const QList<Triple> expected = triple.isEmpty() ? QList<Triple>{} : QList<Triple>{triple};
        if (action == QLatin1String("ActionTemplate2")) {
            // Its dustbin asks for the deletion of the same file.
            QCOMPARE(triples(spy), (QList<Triple>{triple, {"Workspace", "DelectTemplate", "t/C.ini"}}));
        } else {
            QCOMPARE(triples(spy), expected);
        }
    }

    void newConfigStartsTheSelectorsNameEditing()
    {
        FieldHeadBase4 bar;
        bar.setWorkspaceList({"A"}, "A");
        emit bar.toolButtonWorkspace()->actionChanged("ActionNew");
        // Editing does not start inside the emit but after the event loop runs, so the selector is
        // still read-only here.
        QVERIFY(!bar.comboBoxWorkspace()->isEditable());
        QCoreApplication::processEvents();
        QVERIFY(bar.comboBoxWorkspace()->isEditable());
        QCOMPARE(bar.comboBoxWorkspace()->editingMode(), int(ComboBoxWorkspaceBase::EditingNewItem));
    }

    void selectorsAndButtonsReport()
    {
        FieldHeadBase3 bar;
        QSignalSpy spy(&bar, &FieldHeadWorkspaceBar::attributeChanged);
        // A report from the workspace selector comes out unchanged as the bar's own report.
        emit bar.comboBoxWorkspace()->attributeChanged("Workspace", "RemoveItem", "Old");
        // Filling the rate list reports nothing; a later choice does.
        bar.setSampleRateList({48000, 96000}, 48000);
        auto* rates = bar.findChild<ComboBoxS1M2*>("SampleRate");
        // Rates are shown as plain numbers with no unit.
        QCOMPARE(rates->currentText(), QStringLiteral("48000"));
        QCOMPARE(rates->count(), 2);
        rates->setCurrentIndex(1);
        settingsButton(bar)->click();
        // The order follows the calls: the forwarded removal, the rate at index 1 reported as
        // 96000, then the settings click with value 1.
        QCOMPARE(triples(spy), (QList<Triple>{{"Workspace", "RemoveItem", "Old"},
                                              {"SampleRate", "ItemChanged", "96000"},
                                              {"SystemSettings", "Clicked", "1"}}));
    }

    void workspaceListHidesTheNewWorkspaceRowOfTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("hiddenRow");
        // The trailing spaces are part of the row text, and the comparison matches them exactly.
        QTest::newRow("English") << "English"
                                 << "New Workspace      ";
        QTest::newRow("Chinese") << "Chinese"
                                 << "新建工作区      ";
        // The selector keeps its English rows; the bar looks for the Chinese one.
        QTest::newRow("other") << "German"
                               << "";
    }

    void workspaceListHidesTheNewWorkspaceRowOfTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, hiddenRow);
        FieldHeadBase3 bar;
        // English is set before the language under test, so every row starts from the same rows.
        bar.setLanguage(QStringLiteral("English"));
        bar.setLanguage(language);
        QSignalSpy spy(&bar, &FieldHeadWorkspaceBar::attributeChanged);
        // Setting the list reports the name it selects, exactly once.
        bar.setWorkspaceList({"A", "B"}, "B");
        QCOMPARE(triples(spy), (QList<Triple>{{"Workspace", "ItemChanged", "B"}}));
        QListWidget* list = bar.comboBoxWorkspace()->listWidget();
        QStringList hidden;
        // Collects the text of every hidden row. Exactly one, the language's new-workspace row, is
        // expected, and none for German.
        for (int row = 0; row < list->count(); ++row) {
            if (list->isRowHidden(row)) {
                hidden.append(list->item(row)->text());
            }
        }
        QCOMPARE(hidden, hiddenRow.isEmpty() ? QStringList{} : QStringList{hiddenRow});
    }

    void downloadQuestion_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QList<Triple>>("expected");
        QTest::addColumn<bool>("saveAsEditing");
        const Triple download{"WorkspaceDownload", "Clicked", "1"};
        const Triple save{"WorkspaceSave", "Clicked", "1"};
        // With no checkbox clicked, the dialog's default choice applies and PushButton2 reports
        // the download and then the save.
        QTest::newRow("save and download") << ""
                                           << "PushButton2" << QList<Triple>{download, save} << false;
        // CheckBox2 reports only the download and puts the selector into save-as editing instead
        // of saving.
        QTest::newRow("save as and download") << "CheckBox2"
                                              << "PushButton2" << QList<Triple>{download} << true;
        QTest::newRow("download only") << "CheckBox3"
                                       << "PushButton2" << QList<Triple>{download} << false;
        // PushButton1 and the close button report nothing, whatever the choice.
        QTest::newRow("cancel") << "CheckBox3"
                                << "PushButton1" << QList<Triple>{} << false;
        QTest::newRow("close") << ""
                               << "close" << QList<Triple>{} << false;
    }

    void downloadQuestion()
    {
        QFETCH(QString, choice);
        QFETCH(QString, button);
        QFETCH(QList<Triple>, expected);
        QFETCH(bool, saveAsEditing);
        FieldHeadBase3 bar;
        bar.setWorkspaceList({"A"}, "A");
        QSignalSpy spy(&bar, &FieldHeadWorkspaceBar::attributeChanged);
        // The answer runs on the next message box the bar opens: it ticks the chosen checkbox, if
        // there is one, then presses the named button.
        HeadDialogAnswer::next([choice, button](MessageBoxS3M1* box) {
            if (!choice.isEmpty()) {
                box->contentWidget()->findChild<QCheckBox*>(choice)->click();
            }
            HeadDialogAnswer::click(box, button);
        });
        QPushButton* download = nullptr;
        // The download button is found by its picture's URL; if several match, the last one found
        // is used.
        for (QPushButton* candidate : bar.findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (WidgetPicture::url(*candidate).contains("WKSPDownload")) {
                download = candidate;
            }
        }
        download->click();
        QCOMPARE(triples(spy), expected);
        // Only the save-as choice leaves the selector editable.
        QCOMPARE(bar.comboBoxWorkspace()->isEditable(), saveAsEditing);
        if (saveAsEditing) {
            QCOMPARE(bar.comboBoxWorkspace()->editingMode(), int(ComboBoxWorkspaceBase::EditingSaveAs));
        }
        // The question is gone with its answer.
        QVERIFY(!bar.findChild<MessageBoxS3M1*>());
    }
};

// The .moc include compiles the meta-object code for the Q_OBJECT class declared in this .cpp.
ZQ_TEST_MAIN(tst_FieldHeadBars)
#include "tst_FieldHeadBars.moc"
