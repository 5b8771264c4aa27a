/*
 * Tests the item-menu tool buttons, ToolButtonS1M2, S1M4 and S1M5, which share the
 * `ItemMenuButton` signals and filling calls. Shared scenarios are written as templates over the
 * button type, with `fillHeader` building the same menu each time. Helpers find actions by object
 * name and build fonts of a given pixel height. Other tests exercise one type at a time for
 * elision, icons, arrow sizes, dustbins, row highlight and style sheets. The remaining tests cover
 * the framed `Menu` and the `FramePainter` that draws its background.
 */
#include "support/TestMain.h"
#include "widgets/selectors/toolbuttons/Menu.h"
#include "widgets/selectors/toolbuttons/TemplateDeleteButton.h"
#include "widgets/selectors/toolbuttons/TemplateMenuRow.h"
#include "widgets/selectors/toolbuttons/ToolButtonS1M2.h"
#include "widgets/selectors/toolbuttons/ToolButtonS1M4.h"
#include "widgets/selectors/toolbuttons/ToolButtonS1M5.h"
#include "widgets/windows/FramePainter.h"

#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QWidgetAction>
#include <QtTest>

// The item-menu tool buttons: entries, submenus and dustbins as a header bar
// fills them, the signals, clearing and refilling, elision, fonts, the row
// highlight, the painted icon and indicator, and the framed menus.
class tst_ItemMenuButtons : public QObject
{
    Q_OBJECT

private:
    using Texts = ItemMenuButton::Texts;

    // An empty Chinese text falls back to the English one, so every entry has both languages.
    static Texts texts(const QString& english, const QString& chinese = QString())
    {
        return {{"English", english}, {"Chinese", chinese.isEmpty() ? english : chinese}};
    }

    // The configuration menu of a header bar: fixed entries, templates (the
    // first saves one, saved ones are deletable) and recent files.
    template <typename Button> static void fillHeader(Button& button)
    {
        // The top menu ends up with five actions: "New", "Open", a separator, "Templates" and
        // "Recent". The clearing test relies on that count.
        button.resize(40, 40);
        button.addAction("New", texts("New", "新建"), false);
        button.addAction("Open", texts("Open", "打开"), false);
        button.addSeparator();
        button.addMenu("Templates", texts("Templates", "模板"));
        button.addMenuAction("Templates", "SaveTemplate", texts("Save as template", "另存为模板"), false);
        button.addMenuSeparator("Templates");
        button.addMenuAction("Templates", "Live", texts("Live"), true);
        button.addMenuAction("Templates", "Podcast", texts("Podcast"), true);
        button.addMenuAction("Templates", "Studio", texts("Studio"), true);
        button.addMenu("Recent", texts("Recent files", "最近文件"));
        button.addMenuAction("Recent", "/home/a.ini", texts("a.ini"), false);
    }

    // Matches the object name given as the entry's name, not the shown text, so lookups survive
    // language changes and elision. Returns null when no action has that name.
    static QAction* named(QMenu* menu, const QString& name)
    {
        for (QAction* action : menu->actions()) {
            if (action->objectName() == name) {
                return action;
            }
        }
        return nullptr;
    }

    // A font of a whole pixel size (as widgets keep it) whose metrics height
    // is the given number of pixels.
    static QFont fontOfHeight(int height)
    {
        // Pixel sizes from 4 to 59 are tried in order, and the first whose metrics height matches
        // is returned. `qFatal` aborts if none does, so the final return is never reached at run
        // time.
        QFont font;
        for (int pixels = 4; pixels < 60; ++pixels) {
            font.setPixelSize(pixels);
            if (QFontMetrics(font).height() == height) {
                return font;
            }
        }
        qFatal("no font of height %d", height);
        return font;
    }

    template <typename Button> void choosingTwiceEmitsTwice()
    {
        Button button;
        fillHeader(button);
        // The spy uses the base-class signal, so the same template works for all three types.
        QSignalSpy changed(&button, &ItemMenuButton::actionChanged);
        named(button.menu(), "Open")->trigger();
        named(button.menu(), "Open")->trigger();
        // Entries inside submenus are reported by their names, including a file path used as a
        // name.
        named(button.subMenu("Templates"), "Podcast")->trigger();
        named(button.subMenu("Recent"), "/home/a.ini")->trigger();
        QCOMPARE(changed.count(), 4);
        QCOMPARE(changed.at(0).at(0).toString(), "Open");
        QCOMPARE(changed.at(1).at(0).toString(), "Open");
        QCOMPARE(changed.at(2).at(0).toString(), "Podcast");
        QCOMPARE(changed.at(3).at(0).toString(), "/home/a.ini");
        // Submenus and separators choose nothing.
        button.subMenu("Templates")->menuAction()->trigger();
        QCOMPARE(changed.count(), 4);
    }

    template <typename Button> void dustbinOnlySignals()
    {
        Button button;
        fillHeader(button);
        QSignalSpy changed(&button, &ItemMenuButton::actionChanged);
        QSignalSpy removed(&button, &ItemMenuButton::actionRemoved);
        QAction* live = named(button.subMenu("Templates"), "Live");
        // For S1M2 and S1M4 the dustbin only reports the name. The entry and its action stay in
        // the menu, and the dustbin takes no keyboard focus.
        button.entryDustbin(live)->click();
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.at(0).at(0).toString(), "Live");
        QCOMPARE(changed.count(), 0);
        QCOMPARE(named(button.subMenu("Templates"), "Live"), live);
        QCOMPARE(button.entryDustbin(live)->focusPolicy(), Qt::NoFocus);
    }

    template <typename Button> void clearThenRefill()
    {
        Button button;
        fillHeader(button);
        QMenu* templates = button.subMenu("Templates");
        QPointer<QAction> live = named(templates, "Live");
        QPointer<QWidget> row = button.entryRow(live);
        // Clearing empties the submenu and unlinks its rows at once, but the objects are only
        // deleted when deferred deletes are processed.
        button.clearMenu("Templates");
        QVERIFY(templates->actions().isEmpty());
        QVERIFY(!button.entryRow(live));
        button.addMenuAction("Templates", "Live 2", texts("Live 2"), true);
        QCOMPARE(templates->actions().size(), 1);
        QCOMPARE(templates->actions()[0]->objectName(), "Live 2");
        // Processing the deferred deletes is what destroys the old action and row, so both
        // pointers become null only after this line.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!live);
        QVERIFY(!row);
        // The submenu keeps its name and titles; unknown names do nothing.
        button.setLanguage("Chinese");
        QCOMPARE(templates->title(), "模板");
        // Unknown submenu names are ignored by clearing, adding and separators alike, so the top
        // menu keeps its five actions.
        button.clearMenu("Nowhere");
        button.addMenuAction("Nowhere", "x", texts("x"), false);
        button.addMenuSeparator("Nowhere");
        QCOMPARE(button.menu()->actions().size(), 5);
    }

    template <typename Button> void nothingOutlivesTheButton()
    {
        // Each `QPointer` must read null once the button goes out of scope.
        QList<QPointer<QObject>> owned;
        {
            Button button;
            fillHeader(button);
            owned << button.menu() << button.subMenu("Templates") << button.subMenu("Recent");
            QAction* studio = named(button.subMenu("Templates"), "Studio");
            owned << studio << button.entryRow(studio) << button.entryDustbin(studio);
        }
        for (const QPointer<QObject>& object : owned) {
            QVERIFY(!object);
        }
    }

    template <typename Button> void missingLanguageEmptiesTexts()
    {
        Button button;
        fillHeader(button);
        button.setLanguage("Chinese");
        QCOMPARE(named(button.menu(), "New")->text(), "新建");
        QCOMPARE(button.subMenu("Recent")->title(), "最近文件");
        // An unknown language blanks action texts, submenu titles and entry labels rather than
        // keeping the previous language.
        button.setLanguage("Klingon");
        QCOMPARE(named(button.menu(), "New")->text(), QString());
        QCOMPARE(button.subMenu("Recent")->title(), QString());
        QCOMPARE(button.entryLabel(named(button.subMenu("Templates"), "Live"))->text(), QString());
    }

    // Names from outside the program show exactly as they are.
    template <typename Button> void namesArePlainText()
    {
        Button button;
        fillHeader(button);
        // A label in plain-text format shows the angle brackets literally instead of rendering
        // bold.
        button.addMenuAction("Templates", "Bold", texts("<b>x</b>"), true);
        QLabel* label = button.entryLabel(named(button.subMenu("Templates"), "Bold"));
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->text(), "<b>x</b>");
    }

private slots:
    void sameEntryTwiceEmitsTwice()
    {
        choosingTwiceEmitsTwice<ToolButtonS1M2>();
        choosingTwiceEmitsTwice<ToolButtonS1M4>();
        choosingTwiceEmitsTwice<ToolButtonS1M5>();
    }

    void dustbinSignalsAndLeavesTheEntry()
    {
        dustbinOnlySignals<ToolButtonS1M2>();
        dustbinOnlySignals<ToolButtonS1M4>();
    }

    // S1M5's dustbin removes the entry first and then emits. The lambda is connected before the
    // spy, so it observes the submenu during the emission and must see one action fewer.
    void dustbinOfS1M5RemovesThenSignals()
    {
        ToolButtonS1M5 button;
        fillHeader(button);
        QMenu* templates = button.subMenu("Templates");
        QPointer<QAction> live = named(templates, "Live");
        QSignalSpy changed(&button, &ItemMenuButton::actionChanged);
        int entriesWhenSignalled = -1;
        connect(&button, &ItemMenuButton::actionRemoved, this,
                [&entriesWhenSignalled, templates] { entriesWhenSignalled = int(templates->actions().size()); });
        QSignalSpy removed(&button, &ItemMenuButton::actionRemoved);
        const int before = int(templates->actions().size());
        button.entryDustbin(live)->click();
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.at(0).at(0).toString(), "Live");
        QCOMPARE(entriesWhenSignalled, before - 1);
        QVERIFY(!named(templates, "Live"));
        QCOMPARE(changed.count(), 0);
        // The label lookup fails right after removal, while the action itself survives until
        // deferred deletes run.
        QVERIFY(!button.entryLabel(live));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!live);
        button.setLanguage("Chinese"); // no longer touches the removed entry
        QCOMPARE(named(templates, "SaveTemplate")->text(), "另存为模板");
    }

    void dustbinClickDoesNotChooseTheEntry()
    {
        // A shown host and a real mouse click check that pressing the dustbin inside an open
        // submenu does not also trigger its row.
        QWidget host;
        auto* button = new ToolButtonS1M2(&host);
        fillHeader(*button);
        host.resize(60, 60);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QMenu* templates = button->subMenu("Templates");
        templates->popup(host.mapToGlobal(QPoint(0, 60)));
        QTRY_VERIFY(templates->isVisible());
        QSignalSpy changed(button, &ItemMenuButton::actionChanged);
        QSignalSpy removed(button, &ItemMenuButton::actionRemoved);
        QAbstractButton* dustbin = button->entryDustbin(named(templates, "Podcast"));
        // The dustbin becomes visible only after the submenu is laid out on screen, hence the
        // wait.
        QTRY_VERIFY(dustbin->isVisible());
        QTest::mouseClick(dustbin, Qt::LeftButton, Qt::NoModifier, dustbin->rect().center());
        QCOMPARE(removed.count(), 1);
        QCOMPARE(changed.count(), 0);
        templates->hide();
    }

    void clearMenuThenAddMenuAction()
    {
        clearThenRefill<ToolButtonS1M2>();
        clearThenRefill<ToolButtonS1M4>();
        clearThenRefill<ToolButtonS1M5>();
    }

    void nothingLeaksWhenAButtonGoes()
    {
        nothingOutlivesTheButton<ToolButtonS1M2>();
        nothingOutlivesTheButton<ToolButtonS1M4>();
        nothingOutlivesTheButton<ToolButtonS1M5>();
    }

    void missingLanguageGivesEmptyTexts()
    {
        missingLanguageEmptiesTexts<ToolButtonS1M2>();
        missingLanguageEmptiesTexts<ToolButtonS1M4>();
        missingLanguageEmptiesTexts<ToolButtonS1M5>();
    }

    void entryNamesShowAsPlainText()
    {
        namesArePlainText<ToolButtonS1M2>();
        namesArePlainText<ToolButtonS1M4>();
        namesArePlainText<ToolButtonS1M5>();
    }

    void longTextsAreElidedWithTheFullTextAsToolTip()
    {
        ToolButtonS1M2 button;
        fillHeader(button);
        // The name has an ampersand and angle brackets and is repeated eight times, so it is far
        // too long for a row.
        const QString longName = QString("Evening & <live> session ").repeated(8);
        button.addMenuAction("Templates", "Long", {{"English", longName}, {"Chinese", "短"}}, true);
        QAction* action = named(button.subMenu("Templates"), "Long");
        QLabel* label = button.entryLabel(action);
        // Labels are limited to 16 times the font's line height.
        const int limit = 16 * QFontMetrics(label->font()).height();
        QVERIFY(label->text() != longName);
        // Elision ends the text with the ellipsis character U+2026.
        QVERIFY(label->text().endsWith(QChar(0x2026)));
        QVERIFY(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= limit);
        QCOMPARE(label->maximumWidth(), limit);
        // The action's text is the elided label, while the full name goes to the tool tips of the
        // row and the label.
        QCOMPARE(action->text(), label->text());
        QCOMPARE(button.entryRow(action)->toolTip(), label->toolTip());
        // The tool tip reads exactly as the name, markup characters included.
        QVERIFY(Qt::mightBeRichText(label->toolTip()));
        QTextDocument shown;
        shown.setHtml(label->toolTip());
        QCOMPARE(shown.toPlainText(), longName);

        // The short Chinese text needs no elision, so both tool tips are cleared.
        button.setLanguage("Chinese");
        QCOMPARE(label->text(), "短");
        QVERIFY(label->toolTip().isEmpty());
        QVERIFY(button.entryRow(action)->toolTip().isEmpty());

        // Hover rows show the whole text.
        ToolButtonS1M5 whole;
        fillHeader(whole);
        whole.addMenuAction("Templates", "Long", texts(longName), true);
        QCOMPARE(whole.entryLabel(named(whole.subMenu("Templates"), "Long"))->text(), longName);
    }

    void plainToolTipsKeepAmpersands()
    {
        // Cases are an ampersand, an already escaped entity that must stay literal, and markup
        // tags.
        for (const QString& text : {QString("Rock & Roll"), QString("a&amp;b"), QString("<b>x</b>")}) {
            QTextDocument shown;
            shown.setHtml(ItemMenuButton::plainToolTip(text));
            QCOMPARE(shown.toPlainText(), text);
        }
        // An empty text gives an empty tool tip.
        QVERIFY(ItemMenuButton::plainToolTip(QString()).isEmpty());
    }

    void iconAndIndicatorOnAFortyPixelButton()
    {
        // `setIndicatorIcon` takes a file path, so the red picture is saved into a temporary
        // directory first.
        QTemporaryDir dir;
        QPixmap red(20, 20);
        red.fill(Qt::red);
        const QString path = dir.filePath("indicator.png");
        QVERIFY(red.save(path));
        QPixmap green(30, 30);
        green.fill(Qt::green);

        ToolButtonS1M2 button;
        button.resize(40, 40);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        button.setIcon(QIcon(green));
        button.setIndicatorIcon(path);
        // On a 40 px button the icon is 30 px, and the indicator is 10 px in the bottom-right
        // corner, from 29 to 38.
        QCOMPARE(button.iconSize(), QSize(30, 30));
        QCOMPARE(button.indicatorRect(), QRect(29, 29, 10, 10));
        // With an empty menu no indicator is drawn. Adding even a separator makes it appear.
        QImage empty = button.grab().toImage();
        QCOMPARE(empty.pixelColor(15, 15), QColor(Qt::green));
        QVERIFY(empty.pixelColor(34, 34) != QColor(Qt::red));
        button.addSeparator();
        const QImage shown = button.grab().toImage();
        QCOMPARE(shown.pixelColor(34, 34), QColor(Qt::red));
        QCOMPARE(shown.pixelColor(29, 29), QColor(Qt::red));
        // Pixel 39 lies just past the indicator's last column, 38.
        QVERIFY(shown.pixelColor(39, 39) != QColor(Qt::red));

        // The sizes match a split of 40 px in the given ratio: 1:1 gives 20 and 20, placed at 39 -
        // 20 = 19.
        button.setIconRatio(1.0, 1.0);
        QCOMPARE(button.iconSize(), QSize(20, 20));
        QCOMPARE(button.indicatorRect(), QRect(19, 19, 20, 20));
        // A path that does not load draws no indicator.
        button.setIconRatio(3.0, 1.0);
        // The ratio is set back to 3:1 and a path that fails to load is given.
        button.setIndicatorIcon(dir.filePath("missing.png"));
        QVERIFY(button.grab().toImage().pixelColor(34, 34) != QColor(Qt::red));
    }

    void arrowSidesForBothRules_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("half");
        QTest::addColumn<int>("tenths");
        // Expected sides for factors 0.5 and 0.3. For example, height 4 gives 2 and 1, and height
        // 1 still gives 1 under both.
        const int halves[] = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5};
        const int thirds[] = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3};
        for (int height = 1; height <= 10; ++height) {
            QTest::addRow("height %d", height) << height << halves[height - 1] << thirds[height - 1];
        }
    }

    void arrowSidesForBothRules()
    {
        QFETCH(int, height);
        QFETCH(int, half);
        QFETCH(int, tenths);
        QCOMPARE(ItemMenuButton::arrowSide(height, 0.5), half);
        QCOMPARE(ItemMenuButton::arrowSide(height, 0.3), tenths);
        // S1M2 writes the 0.5 side into its submenu sheets, while S1M4 writes the 0.3 side.
        ToolButtonS1M2 opaque;
        opaque.addMenu("Templates", texts("Templates"));
        opaque.resize(40, height);
        opaque.setTextColor(Qt::white);
        QVERIFY(opaque.subMenu("Templates")->styleSheet().contains(QString("width: %1px;height: %1px;").arg(half)));
        ToolButtonS1M4 framed;
        framed.addMenu("Templates", texts("Templates"));
        framed.resize(40, height);
        framed.setTextColor(Qt::white);
        QVERIFY(framed.subMenu("Templates")->styleSheet().contains(QString("width: %1px;height: %1px;").arg(tenths)));
    }

    void dustbinSizesFollowTheFont_data()
    {
        QTest::addColumn<int>("fontHeight");
        QTest::addColumn<int>("icon");
        // Font heights 9 and 10 both give a 12 px icon; from 17 up, the icon matches the font
        // height.
        QTest::newRow("9") << 9 << 12;
        QTest::newRow("10") << 10 << 12;
        QTest::newRow("17") << 17 << 17;
        QTest::newRow("20") << 20 << 20;
    }

    void dustbinSizesFollowTheFont()
    {
        QFETCH(int, fontHeight);
        QFETCH(int, icon);
        const QFont font = fontOfHeight(fontHeight);

        ToolButtonS1M2 square;
        fillHeader(square);
        // S1M2 takes a separate menu font, and its dustbin is pinned to a square of icon + 8.
        square.setMenuFont(font);
        QAbstractButton* dustbin = square.entryDustbin(named(square.subMenu("Templates"), "Live"));
        QCOMPARE(dustbin->iconSize(), QSize(icon, icon));
        QCOMPARE(dustbin->minimumSize(), QSize(icon + 8, icon + 8));
        QCOMPARE(dustbin->maximumSize(), QSize(icon + 8, icon + 8));
        QCOMPARE(square.font(), QFont()); // the button's own font is not the menu font

        ToolButtonS1M5 plain;
        fillHeader(plain);
        // S1M5 uses the button's own font for its menus. Its dustbin has a fixed size policy but
        // no maximum size.
        plain.setFont(font);
        QAbstractButton* plainDustbin = plain.entryDustbin(named(plain.subMenu("Templates"), "Live"));
        QCOMPARE(plainDustbin->iconSize(), QSize(icon, icon));
        QCOMPARE(plainDustbin->sizePolicy(), QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
        QCOMPARE(plainDustbin->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        QCOMPARE(plain.font(), font);
        QCOMPARE(plain.menu()->font(), font);
        QCOMPARE(plain.subMenu("Recent")->font(), font);
    }

    void oneRowHighlightedAtATime()
    {
        ToolButtonS1M2 button;
        fillHeader(button);
        QMenu* templates = button.subMenu("Templates");
        const QStringList names{"Live", "Podcast", "Studio"};
        // Collects the names of deletable rows whose `isMenuActive` is set.
        const auto active = [&] {
            QStringList result;
            for (const QString& name : names) {
                if (static_cast<TemplateMenuRow*>(button.entryRow(named(templates, name)))->isMenuActive()) {
                    result << name;
                }
            }
            return result;
        };
        // Hovering an action moves the highlight to its row. Hovering "SaveTemplate", which has no
        // row, clears it. An Enter event on a row widget also selects it, and hiding the submenu
        // clears everything.
        named(templates, "Podcast")->hover();
        QCOMPARE(active(), QStringList({"Podcast"}));
        named(templates, "Live")->hover();
        QCOMPARE(active(), QStringList({"Live"}));
        named(templates, "SaveTemplate")->hover();
        QCOMPARE(active(), QStringList());
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(button.entryRow(named(templates, "Studio")), &enter);
        QCOMPARE(active(), QStringList({"Studio"}));
        emit templates->aboutToHide();
        QCOMPARE(active(), QStringList());
    }

    void deleteButtonTracksThePointerItself()
    {
        TemplateDeleteButton button;
        button.resize(20, 20);
        // Point (19, 19) lies inside the 20 x 20 button, and x = 20 is just outside. The button
        // works out hover from the event positions, and Leave clears it too.
        QHoverEvent inside(QEvent::HoverEnter, QPointF(19, 19), QPointF(19, 19), QPointF(-1, -1));
        QApplication::sendEvent(&button, &inside);
        QVERIFY(button.isHovered());
        QHoverEvent outside(QEvent::HoverMove, QPointF(20, 5), QPointF(20, 5), QPointF(19, 19));
        QApplication::sendEvent(&button, &outside);
        QVERIFY(!button.isHovered());
        QApplication::sendEvent(&button, &inside);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&button, &leave);
        QVERIFY(!button.isHovered());
    }

    void defaultStyleOfTheHoverRowButton()
    {
        ToolButtonS1M5 button;
        fillHeader(button);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        // S1M5's default sheet has no right-arrow rule, and its submenus carry no sheet of their
        // own.
        const QString style = button.menu()->styleSheet();
        for (const char* part :
             {"background: #2d2d2d;", "color: #a6a6a6;", "padding: 5px 10px 5px 10px;",
              "QMenu::item:selected { background: #424242; }", "height: 2px; background: #3e3e3e;"}) {
            QVERIFY2(style.contains(part), part);
        }
        QVERIFY(!style.contains("right-arrow"));
        QVERIFY(button.subMenu("Templates")->styleSheet().isEmpty());
    }

    void hoverRowsAreRestyledByColoursNotByResizes()
    {
        ToolButtonS1M5 button;
        fillHeader(button);
        QWidget* row = button.entryRow(named(button.subMenu("Templates"), "Live"));
        // The row's hover rule depends only on the selected colour: a resize leaves it unchanged,
        // while `setSelectedColor` rewrites it and the menu's selected-item rule, with (1, 2, 3)
        // written as #010203.
        const QString before = row->styleSheet();
        QVERIFY(before.contains("QWidget#ActionWidget:hover { background: #424242; }"));
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        button.resize(80, 80);
        QVERIFY(button.menu()->styleSheet().contains("background: #2d2d2d;"));
        QCOMPARE(row->styleSheet(), before);
        button.setSelectedColor(QColor(1, 2, 3));
        QVERIFY(row->styleSheet().contains("QWidget#ActionWidget:hover { background: #010203; }"));
        QVERIFY(button.menu()->styleSheet().contains("QMenu::item:selected { background: #010203; }"));
    }

    void plainEntryGivesItsSubmenuTheButtonsFont()
    {
        ToolButtonS1M5 button;
        // After the submenu's font is reset, adding an entry gives it the button's font again.
        button.addMenu("Recent", texts("Recent"));
        const QFont font = fontOfHeight(17);
        button.setFont(font);
        button.subMenu("Recent")->setFont(QFont());
        button.addMenuAction("Recent", "b.ini", texts("b.ini"), false);
        QCOMPARE(button.subMenu("Recent")->font(), font);
    }

    void framedMenusFollowTheTheme()
    {
        ToolButtonS1M4 button;
        fillHeader(button);
        auto* templates = static_cast<Menu*>(button.subMenu("Templates"));
        // Submenus and the frame menu start with different frame colours, and `setThemeColor` sets
        // both.
        QCOMPARE(templates->frameThemeColor(), QColor(166, 166, 166));
        QCOMPARE(button.frameMenu()->frameThemeColor(), QColor("#fff1a2"));
        button.setThemeColor(QColor(0, 200, 100));
        QCOMPARE(templates->frameThemeColor(), QColor(0, 200, 100));
        QCOMPARE(button.frameMenu()->frameThemeColor(), QColor(0, 200, 100));
        QVERIFY(button.menu()->styleSheet().contains("color:rgb(0,200,100);"));

        // The text colour rewrites the submenu sheet, including a background of that colour at
        // alpha 30, but leaves the frame colour of existing submenus alone.
        button.setTextColor(QColor(10, 20, 30));
        const QString style = templates->styleSheet();
        QVERIFY(style.contains("color:rgb(10,20,30);"));
        QVERIFY(style.contains("background: rgba(10, 20, 30,30);"));
        QCOMPARE(templates->frameThemeColor(), QColor(0, 200, 100));
        // Submenus added later take the text colour as their frame colour.
        button.addMenu("More", texts("More"));
        QCOMPARE(static_cast<Menu*>(button.subMenu("More"))->frameThemeColor(), QColor(10, 20, 30));
    }

    void framePictureFollowsSizeRatioAndTheme()
    {
        // Render ratios are whole numbers of at least 1: 1.5 becomes 1 and 0.5 becomes 1.
        QCOMPARE(FramePainter::renderRatio(1.0), 1);
        QCOMPARE(FramePainter::renderRatio(1.5), 1);
        QCOMPARE(FramePainter::renderRatio(2.0), 2);
        QCOMPARE(FramePainter::renderRatio(0.5), 1);
        FramePainter frame;
        // Pictures are rendered at the size times the ratio and carry that device pixel ratio.
        QCOMPARE(frame.picture(QSize(120, 90), 1).size(), QSize(120, 90));
        QCOMPARE(frame.picture(QSize(120, 90), 2).size(), QSize(240, 180));
        QCOMPARE(frame.picture(QSize(120, 90), 2).devicePixelRatio(), 2.0);
        QCOMPARE(frame.renders(), 2);
        // A repeated request for the same size and ratio reuses the cached picture, while a theme
        // change forces a new render.
        frame.picture(QSize(120, 90), 2);
        QCOMPARE(frame.renders(), 2);
        frame.setThemeColor(Qt::red);
        const QImage picture = frame.picture(QSize(300, 300), 1).toImage();
        QCOMPARE(frame.renders(), 3);
        // Corner bracket in the theme colour, background inside.
        QCOMPARE(picture.pixelColor(5, 0), QColor(Qt::red));
        QCOMPARE(picture.pixelColor(150, 150), QColor(0x28, 0x28, 0x28));
    }

    void framedMenuPaintsTheFrameUnderItsItems()
    {
        Menu menu;
        menu.setFrameThemeColor(Qt::red);
        // With a transparent menu background, the frame painted by `Menu` shows beneath its item.
        menu.setStyleSheet("QMenu{background:transparent;border:none;}");
        menu.addAction("Entry");
        menu.resize(300, 300);
        const QImage picture = menu.grab().toImage();
        QCOMPARE(picture.pixelColor(5, 0), QColor(Qt::red));
        QCOMPARE(picture.pixelColor(150, 250), QColor(0x28, 0x28, 0x28));
    }
};

ZQ_TEST_MAIN(tst_ItemMenuButtons)
#include "tst_ItemMenuButtons.moc"
