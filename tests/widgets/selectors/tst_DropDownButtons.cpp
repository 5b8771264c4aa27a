/*
 * Tests two drop-down tool buttons and the menu style they use. ToolButtonS1M1 gets its groups and
 * entries from `sources` or from inline calls, and the tests trigger entries through `entry`. They
 * then check the signals, the shown text, the style sheets, the fitted font and the menu and style
 * objects that must die with the button. ToolButtonS1M3 is tested on its pure helpers
 * (`listPosition`, `checkBoxPadding`) and on a real popup placed on the primary screen. A
 * `MacMenuStyle` over a recording base style checks how arrow palettes are grouped.
 */
#include "app/GlobalFont.h"
#include "support/TestMain.h"
#include "widgets/selectors/toolbuttons/MacMenuStyle.h"
#include "widgets/selectors/toolbuttons/ToolButtonS1M1.h"
#include "widgets/selectors/toolbuttons/ToolButtonS1M3.h"

#include <QCheckBox>
#include <QCommonStyle>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QStyleOptionMenuItem>
#include <QWidgetAction>
#include <QtTest>

#include <cmath>

// The drop-down selector (groups of entries, the choice shown on the button)
// and the check-box menu button (a list of check boxes that stays on screen).
class tst_DropDownButtons : public QObject
{
    Q_OBJECT

private:
    // The button's font holds the widest entry within the room; it is the
    // font of the fitted point size where that fits, else one pixel more
    // would not fit.
    static void checkFitted(ToolButtonS1M1& button, const QSize& room, int fitted)
    {
        // Everything below is measured against the inner tool button's font, not the outer
        // widget's font.
        const QFont shown = button.toolButton()->font();
        // Both limits must hold: the widest entry's advance must be within the width, and the line
        // height must be within the height.
        const auto fits = [&](const QFont& font) {
            const QFontMetrics metrics(font);
            return metrics.horizontalAdvance(button.widestText()) <= room.width() && metrics.height() <= room.height();
        };
        // The failure message gives the measured width and height against the room, so a size that
        // is off shows by how much.
        QVERIFY2(fits(shown), qPrintable(QStringLiteral("%1 px wide, %2 high in %3 x %4")
                                             .arg(QFontMetrics(shown).horizontalAdvance(button.widestText()))
                                             .arg(QFontMetrics(shown).height())
                                             .arg(room.width())
                                             .arg(room.height())));
        // A copy of the shown font at the fitted point size. `fitPointSize` is given a wider rect
        // than the text room, so that size may overflow the room.
        QFont part = shown;
        part.setPointSize(fitted);
        // When the fitted size also fits the room, the button must use exactly that point size.
        if (fits(part)) {
            QCOMPARE(shown.pointSize(), fitted);
        } else {
            QFont larger = shown;
            // `QFontInfo` gives the resolved pixel size even when the font was set in points. In
            // that case `pixelSize()` would return -1. One pixel more must overflow, which proves
            // the shrunk size is the largest that fits.
            larger.setPixelSize(QFontInfo(shown).pixelSize() + 1);
            QVERIFY(!fits(larger));
        }
        // The top menu and the first group's submenu must carry the same font as the button.
        QCOMPARE(button.menu()->font(), shown);
        QCOMPARE(button.menu()->actions()[0]->menu()->font(), shown);
    }

    // Only top-level actions that have a submenu and whose text matches `group` are searched. The
    // first entry with the given text is returned, or null when the group or the entry is absent.
    static QAction* entry(QMenu* menu, const QString& group, const QString& text)
    {
        for (QAction* groupAction : menu->actions()) {
            if (groupAction->text() == group && groupAction->menu()) {
                for (QAction* action : groupAction->menu()->actions()) {
                    if (action->text() == text) {
                        return action;
                    }
                }
            }
        }
        return nullptr;
    }

    // "Input" is added twice to test group uniqueness, and "Mic 1" lies in two groups. "Lost" goes
    // to a group that was never added. With no parent, the caller owns the returned button.
    static ToolButtonS1M1* sources(QWidget* parent = nullptr)
    {
        auto* button = new ToolButtonS1M1(parent);
        button->resize(100, 30);
        button->addMenu("Input").addMenu("Mixer").addMenu("Input");
        button->addMenuAction("Input", "Mic 1").addMenuAction("Input", "Mic 2").addMenuAction("Mixer", "Mix A");
        button->addMenuAction("Mixer", "Mic 1").addMenuAction("Nowhere", "Lost");
        return button;
    }

private slots:
    // A menu's sheet hands each item a palette of its own, and the style
    // caches arrow pictures under the palette's serial number: the arrows
    // reach the style with one palette per set of colours, so every menu's
    // arrows share their cached pictures. Other parts keep their palette.
    void menuArrowsShareOnePaletteOfTheirColours()
    {
        // A base style that paints nothing and records the palette cache key of every primitive it
        // is asked to draw.
        struct Recorder : QCommonStyle
        {
            mutable QList<qint64> keys;
            void drawPrimitive(PrimitiveElement, const QStyleOption* option, QPainter*, const QWidget*) const override
            {
                keys << option->palette.cacheKey();
            }
        };
        MacMenuStyle style(nullptr);
        auto* recorder = new Recorder;
        style.setBaseStyle(recorder);
        QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        // Each call starts from a fresh copy of the menu palette and changes its text colour.
        // Without regrouping by the style, every call would reach the base with a different cache
        // key.
        const auto draw = [&](QStyle::PrimitiveElement element, const QColor& text) {
            QStyleOptionMenuItem item;
            item.rect = QRect(0, 0, 7, 7);
            item.palette = MacMenuStyle::menuPalette();
            item.palette.setColor(QPalette::WindowText, text);
            style.drawPrimitive(element, &item, &painter);
        };
        // Two white right arrows and a white down arrow must share one key, and a grey arrow must
        // get another. The two focus rects are not arrows, so each keeps its own copy.
        draw(QStyle::PE_IndicatorArrowRight, Qt::white);
        draw(QStyle::PE_IndicatorArrowRight, Qt::white);
        draw(QStyle::PE_IndicatorArrowDown, Qt::white);
        draw(QStyle::PE_IndicatorArrowRight, Qt::gray);
        draw(QStyle::PE_FrameFocusRect, Qt::white);
        draw(QStyle::PE_FrameFocusRect, Qt::white);
        const QList<qint64>& keys = recorder->keys;
        // Six draws give six records, so each draw reaches the base style exactly once.
        QCOMPARE(keys.size(), 6);
        QCOMPARE(keys[1], keys[0]);
        QCOMPARE(keys[2], keys[0]);
        QVERIFY(keys[3] != keys[0]);
        QVERIFY(keys[5] != keys[4]);
    }

    void groupsAreUniqueAndEntriesNeedTheirGroup()
    {
        std::unique_ptr<ToolButtonS1M1> button(sources());
        QMenu* menu = button->menu();
        // The duplicate "Input" leaves two groups with two entries each, and "Lost" is dropped
        // because its group does not exist.
        QCOMPARE(menu->actions().size(), 2);
        QCOMPARE(menu->actions()[0]->menu()->actions().size(), 2);
        QCOMPARE(menu->actions()[1]->menu()->actions().size(), 2);
        QVERIFY(!entry(menu, "Nowhere", "Lost"));
    }

    void everyChoiceIsReportedAndShown()
    {
        std::unique_ptr<ToolButtonS1M1> button(sources());
        QSignalSpy changed(button.get(), &ToolButtonS1M1::actionChanged);
        // Choosing the entry already shown is reported again; a repeat is not filtered out.
        entry(button->menu(), "Input", "Mic 2")->trigger();
        entry(button->menu(), "Input", "Mic 2")->trigger();
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(1).at(0).toString(), "Mic 2");
        QCOMPARE(button->toolButton()->text(), "Mic 2");
    }

    void currentActionIsSilent()
    {
        std::unique_ptr<ToolButtonS1M1> button(sources());
        QSignalSpy changed(button.get(), &ToolButtonS1M1::actionChanged);
        QVERIFY(button->toolButton()->text().isEmpty());
        // `setCurrentAction` changes the shown text without emitting. A name found in two groups
        // still shows, and an unknown name leaves the text as it was.
        button->setCurrentAction("Mic 1"); // in two groups
        QCOMPARE(button->toolButton()->text(), "Mic 1");
        button->setCurrentAction("Unknown");
        QCOMPARE(button->toolButton()->text(), "Mic 1");
        QCOMPARE(changed.count(), 0);
    }

    void layoutAtOneHundredByThirty()
    {
        std::unique_ptr<ToolButtonS1M1> button(sources());
        button->setFont(QApplication::font());
        // The inner tool button covers the whole 100 x 30 widget.
        QCOMPARE(button->toolButton()->geometry(), QRect(0, 0, 100, 30));
        // The menu is styled as it opens, and laid out by its sheet then.
        QMenu* menu = button->menu();
        // No sheet exists before the first opening. `WA_DontShowOnScreen` lets `popup` run its
        // show path without a window appearing.
        QVERIFY(menu->styleSheet().isEmpty());
        menu->setAttribute(Qt::WA_DontShowOnScreen);
        menu->popup(QPoint(0, 30));
        const QString menuStyle = menu->styleSheet();
        // The sheet text is matched literally, spacing included, so a change of whitespace in the
        // generated sheet breaks these checks.
        QVERIFY(menuStyle.contains("min-width: 78px;   height: 30px;   padding: 0px 10px;"));
        QVERIFY(menuStyle.contains("QMenu::right-arrow {   width: 10px;   height: 10px;"));
        // Menu rows take the button's height of 30.
        QCOMPARE(menu->actionGeometry(menu->actions()[0]).height(), 30);
        QVERIFY(menu->width() >= 78);
        // The groups' submenus carry no sheet: the menu's rules reach them.
        QMenu* group = menu->actions()[1]->menu();
        QVERIFY(group->styleSheet().isEmpty());
        QCOMPARE(group->actionGeometry(group->actions()[0]).height(), 30);
        // The button's arrow is 9 x 9, which is ceil(0.3 x 30).
        QVERIFY(button->toolButton()->styleSheet().contains("width: 9px;   height: 9px;"));
        // The size fitted to 82 x 30, unless the widest entry needs a smaller one
        // to stay clear of the arrow (80 pixels centred).
        const int fitted = GlobalFont::fitPointSize(button->buttonFont(), button->widestText(), QRect(0, 0, 82, 30));
        QCOMPARE(ToolButtonS1M1::textRoom(100, 30), 80);
        checkFitted(*button, QSize(80, 30), fitted);
        // Once styled, the menu follows a new size at once.
        menu->hide();
        // The menu is hidden when the height changes to 40, yet its sheet must already read 40px
        // after the next layout.
        button->resize(100, 40);
        button->setFont(QApplication::font()); // lays the hidden button out
        QVERIFY(menu->styleSheet().contains("height: 40px;"));
    }

    // The audio sources of the loopback and output strips at the selector
    // sizes of their strips: the widest entry is shown whole, centred and
    // clear of the arrow, at the fitted size where that fits.
    void entriesFitTheButton_data()
    {
        // Each size is a selector's width and height. For example, 60 x 17 gives an arrow of
        // ceil(5.1) = 6 and a text room of 60 - 12 - 2 = 46. Its fitting rect is int(60 - 2 - 1.6
        // x 6) = 48 wide, because 60 / 10 is integer division.
        QTest::addColumn<QSize>("size");
        QTest::newRow("80 x 220 strip") << QSize(60, 17);
        QTest::newRow("210 x 280 strip") << QSize(159, 22);
        QTest::newRow("100 x 400 strip") << QSize(76, 32);
        QTest::newRow("100 x 273 strip") << QSize(84, 20);
        QTest::newRow("56 x 220 strip") << QSize(56, 17);
    }
    void entriesFitTheButton()
    {
        QFETCH(QSize, size);
        ToolButtonS1M1 button;
        button.resize(size);
        button.setFont(QApplication::font());
        // Only "Input" and "Playback" receive entries; "Mixer" and "Effect" stay as empty groups.
        button.addMenu("Mixer").addMenu("Input").addMenu("Playback").addMenu("Effect");
        for (const char* source : {"Mix A", "IN 1", "IN 1+2", "OTG IN", "Playback 3/4", "Playback 7/8", "FX"}) {
            // Sources starting with 'P' go to "Playback", and all others go to "Input".
            button.addMenuAction(source[0] == 'P' ? "Playback" : "Input", source);
        }
        // The arrow side is ceil(0.3 x height), so 22 gives ceil(6.6) = 7.
        const int arrow = int(std::ceil(0.3 * size.height()));
        QCOMPARE(ToolButtonS1M1::textRoom(size.width(), size.height()), size.width() - 2 * arrow - 2);
        // The width uses integer `size.width() / 10`. For 159 x 22 it is int(157 - 1.6 x 15) =
        // 133, narrower than the room of 159 - 14 - 2 = 143.
        const int fitted =
            GlobalFont::fitPointSize(button.buttonFont(), button.widestText(),
                                     QRect(0, 0, int(size.width() - 2 - 1.6 * (size.width() / 10)), size.height()));
        checkFitted(button, QSize(size.width() - 2 * arrow - 2, size.height()), fitted);
    }

    void textColourReachesTheButtonStyle()
    {
        std::unique_ptr<ToolButtonS1M1> button(sources());
        // The default text colour is written into the inner button's sheet, and `setTextColor`
        // rewrites it there.
        QVERIFY(button->toolButton()->styleSheet().contains("color: rgb(216, 216, 216);"));
        button->setTextColor(Qt::red);
        QVERIFY(button->toolButton()->styleSheet().contains("color: rgb(255, 0, 0);"));
    }

    void buttonShowsHoverWhileTheMenuIsOpen()
    {
        std::unique_ptr<ToolButtonS1M1> button(sources());
        // The signals are emitted directly, so no real menu opens. The hover flag is not set at
        // once but after the event loop turns, which is why `QTRY_VERIFY` is used. Hiding clears
        // it immediately.
        emit button->menu()->aboutToShow();
        QVERIFY(!button->toolButton()->testAttribute(Qt::WA_UnderMouse));
        QTRY_VERIFY(button->toolButton()->testAttribute(Qt::WA_UnderMouse));
        emit button->menu()->aboutToHide();
        QVERIFY(!button->toolButton()->testAttribute(Qt::WA_UnderMouse));
    }

    // Every menu owns its own proxy over a fresh style; the application's style
    // is never wrapped, and nothing outlives the button.
    void menusOwnTheirStylesAndNothingLeaks()
    {
        QStyle* appStyle = QApplication::style();
        QPointer<QMenu> top;
        // A `QPointer` becomes null when its object is destroyed, so each one must be null after
        // the scope closes.
        QList<QPointer<QObject>> owned;
        {
            std::unique_ptr<ToolButtonS1M1> button(sources());
            top = button->menu();
            // The top menu and each group's submenu must have their own `MacMenuStyle` child.
            owned << button->menu()->findChild<MacMenuStyle*>();
            for (QAction* group : button->menu()->actions()) {
                owned << group->menu() << group->menu()->findChild<MacMenuStyle*>();
            }
            for (const QPointer<QObject>& object : owned) {
                QVERIFY(object);
            }
            // The dark menu palette the item styles are written for.
            QCOMPARE(button->menu()->palette().color(QPalette::Window), QColor(45, 45, 45));
            QCOMPARE(button->menu()->actions()[0]->menu()->palette().color(QPalette::Text), QColor(216, 216, 216));
            auto* style = button->menu()->findChild<MacMenuStyle*>();
            // The base style is a separate instance of the same style as the application's style,
            // not the application's style itself.
            QVERIFY(style->baseStyle() != appStyle);
            QCOMPARE(style->baseStyle()->name(), appStyle->name());
        }
        // The top menu must be destroyed with the button.
        QVERIFY(!top);
        for (const QPointer<QObject>& object : owned) {
            QVERIFY(!object);
        }
        QCOMPARE(QApplication::style(), appStyle);
        // The application's style still proxies itself, so no proxy was installed over it.
        QCOMPARE(appStyle->proxy(), appStyle);
        QVERIFY(!appStyle->name().isEmpty());
    }

    void listPlacement_data()
    {
        // `corner` is the button's bottom-right point in global coordinates, as mapped in the
        // on-screen test.
        QTest::addColumn<QPoint>("corner");
        QTest::addColumn<QSize>("list");
        QTest::addColumn<QPoint>("position");
        // Available area (0, 0, 1000, 800); buttons 30 high.
        QTest::newRow("below") << QPoint(500, 100) << QSize(200, 300) << QPoint(300, 100);
        // Row "above": 700 + 300 overflows, so y = 700 - 30 - 300 = 370, placing the list's top 30
        // px button height plus list height above the corner.
        QTest::newRow("above") << QPoint(500, 700) << QSize(200, 300) << QPoint(300, 370);
        // Row "on the bottom edge": the list fits neither below (920) nor above (-310). It is
        // clamped to 800 - 600 - 1 = 199, putting its last row on the area's bottom row 799.
        QTest::newRow("on the bottom edge") << QPoint(500, 320) << QSize(200, 600) << QPoint(300, 199);
        // Row "from the left edge": 150 - 200 = -50 is clamped to the area's left, 0.
        QTest::newRow("from the left edge") << QPoint(150, 100) << QSize(200, 300) << QPoint(0, 100);
        // Row "button past the right edge": 1200 - 200 = 1000 is clamped to 1000 - 200 - 1 = 799.
        QTest::newRow("button past the right edge") << QPoint(1200, 100) << QSize(200, 300) << QPoint(799, 100);
    }

    void listPlacement()
    {
        QFETCH(QPoint, corner);
        QFETCH(QSize, list);
        QFETCH(QPoint, position);
        // 30 is the button height.
        QCOMPARE(ToolButtonS1M3::listPosition(list, corner, 30, QRect(0, 0, 1000, 800)), position);
    }

    void listOpensRightAlignedOnTheScreen()
    {
        QWidget host;
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        // The host sits 60 px above the bottom of the available area, which leaves too little room
        // below for the list.
        host.setGeometry(available.left() + 200, available.bottom() - 60, 120, 40);
        auto* button = new ToolButtonS1M3(&host);
        button->setGeometry(60, 5, 40, 30);
        for (int i = 0; i < 4; ++i) {
            button->addItem(QString("Item %1").arg(i), {{"English", QString("Item %1").arg(i)}});
        }
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // The point passed to `popup` is ignored; the list must land where `listPosition` puts it
        // for the real menu size.
        button->menu()->popup(QPoint(0, 0));
        QTRY_VERIFY(button->menu()->isVisible());
        const QPoint corner = button->mapToGlobal(QPoint(40, 30));
        QCOMPARE(button->menu()->pos(),
                 ToolButtonS1M3::listPosition(button->menu()->sizeHint(), corner, 30, available));
        // Not enough room below: the list sits above the button.
        QVERIFY(button->menu()->geometry().bottom() < corner.y());
        button->menu()->hide();
    }

    void checkBoxPaddingFollowsTheHeight()
    {
        // For these three heights the padding is height / 6.
        QCOMPARE(ToolButtonS1M3::checkBoxPadding(24), 4);
        QCOMPARE(ToolButtonS1M3::checkBoxPadding(30), 5);
        QCOMPARE(ToolButtonS1M3::checkBoxPadding(36), 6);
        for (const auto& [height, padding] : {std::pair{24, 4}, {36, 6}}) {
            ToolButtonS1M3 button;
            button.resize(80, height);
            button.addItem("Low", {{"English", "Low"}});
            QVERIFY(button.checkBox("Low")->styleSheet().contains(QString("padding: %1px 8px;").arg(padding)));
            // The check-box indicator is square, with a side equal to the button's height.
            QVERIFY(button.checkBox("Low")->styleSheet().contains(QString("width: %1px; height: %1px;").arg(height)));
        }
    }

    void languageRelabelsRowsThatHaveTexts()
    {
        ToolButtonS1M3 button;
        button.resize(80, 30);
        // "Low" has a Chinese text and "High" does not.
        button.addItem("Low", {{"English", "Low"}, {"Chinese", "低"}});
        button.addItem("High", {{"English", "High"}});
        QCOMPARE(button.checkBox("Low")->text(), "Low");
        // In Chinese, "High" keeps its English label and `widestText` counts only texts of that
        // language.
        button.setLanguage("Chinese");
        QCOMPARE(button.checkBox("Low")->text(), "低");
        QCOMPARE(button.checkBox("High")->text(), "High");
        QCOMPARE(button.widestText(), "低");
        // An unknown language leaves every label as it was but gives an empty widest text.
        button.setLanguage("Klingon");
        QCOMPARE(button.checkBox("Low")->text(), "低");
        QCOMPARE(button.widestText(), QString());
    }

    void checkingABoxEmitsNothing()
    {
        ToolButtonS1M3 button;
        button.resize(80, 30);
        button.addItem("Low", {{"English", "Low"}});
        QSignalSpy changed(&button, &ToolButtonS1M3::actionChanged);
        // Ticking a box emits nothing; only triggering a menu action emits, with that action's
        // text.
        button.checkBox("Low")->click();
        QVERIFY(button.checkBox("Low")->isChecked());
        QCOMPARE(changed.count(), 0);
        button.menu()->actions().first()->setText("row");
        button.menu()->actions().first()->trigger();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), "row");
    }

    void imageAndTextColourMakeTheButtonStyle()
    {
        ToolButtonS1M3 button;
        button.resize(40, 30);
        // The setters chain. The sheet gets the image, the text colour, and a rule that hides and
        // shrinks to zero width the standard menu indicator.
        button.setImage(":/Icon/ArrowDown.svg").setTextColor(QColor(1, 2, 3));
        const QString style = button.toolButton()->styleSheet();
        QVERIFY(style.contains("image: url(:/Icon/ArrowDown.svg);"));
        QVERIFY(style.contains("color: rgb(1, 2, 3);"));
        QVERIFY(style.contains("QToolButton::menu-indicator {   image: none;   width: 0px;"));
    }
};

ZQ_TEST_MAIN(tst_DropDownButtons)
#include "tst_DropDownButtons.moc"
