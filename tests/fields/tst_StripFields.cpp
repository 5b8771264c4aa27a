/*
 * Widget-level tests of the strip field containers, where each test builds a field, gives it
 * strips from TestStrips, sets a visible list and compares geometry, the "+" box, emitted
 * attributes and style sheets with fixed numbers. TestStrips::journal collects the strips'
 * commits, along with reports that a test appends; init empties it so that each test checks only
 * its own entries. Only the vertical field test touches the WorkspaceSubject, through the
 * observers its strips register.
 */
#include "app/GlobalFont.h"
#include "app/WorkspaceSubject.h"
#include "fields/containers/FieldInputBase1.h"
#include "fields/containers/FieldMixerBase1.h"
#include "fields/containers/FieldOriginBase1.h"
#include "fields/containers/FieldOriginBase2.h"
#include "fields/containers/FieldOriginBase3.h"
#include "support/PaintCounter.h"
#include "support/TestMain.h"
#include "support/TestStrips.h"

#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

// The strip field containers: the layouts from their worked numbers, hiding
// a strip and taking it back through the "+" box, the visible list, the
// untitled, vertical and Game shapes, and the mixer's tabs.
namespace {

// Copies each recorded emission's arguments into a list, so that a whole sequence of
// attributeChanged signals can be compared with a single QCOMPARE.
QList<QVariantList> visibleMessages(const QSignalSpy& spy)
{
    QList<QVariantList> messages;
    for (const QList<QVariant>& message : spy) {
        messages << message;
    }
    return messages;
}

// A pick in the "+" box, as the user makes it.
void pick(StripField& field, const QString& name)
{
    // The "+" box's buttons carry the strip names as object names. The first match is clicked and
    // the helper returns; if nothing matches, the helper fails.
    for (QPushButton* button : field.additionBox().findChildren<QPushButton*>(name)) {
        button->click();
        return;
    }
    QFAIL(qPrintable("no item " + name));
}

} // namespace

class tst_StripFields : public QObject
{
    Q_OBJECT

private slots:
    // Clears the journal so that a test's expectations do not see entries from earlier tests.
    void init() { TestStrips::journal().clear(); }

    // The reference at H = 600: two strips of 100 x 500 and the box placed.
    void referenceLayout()
    {
        // Worked numbers: the title is 31 high, leaving 600 - 31 = 569 for the strip area. Strips
        // are 109 x 549 with a 6 gap, at x 11 and 126, and the box follows at 126 + 109 + 6 = 241,
        // 149 wide. The content is 241 + 149 + 11 = 401 wide.
        FieldInputBase1 field;
        field.setFont(GlobalFont::font()).setTitle("Input");
        field.resize(800, 600);
        auto* in1 = new TestInputStrip("IN 1");
        auto* in2 = new TestInputStrip("IN 2");
        auto* otg = new TestInputStrip("OTG IN");
        field.setWidgetList({in1, in2, otg});
        // Setting the widget list hides every strip until a visible list names it, and the strips
        // are placed in a widget inside the scroll area's viewport.
        QVERIFY(in1->isHidden());
        QCOMPARE(in1->parentWidget()->parentWidget(), field.scrollArea().viewport());
        field.setVisibleList({"IN 1", "IN 2"});

        QCOMPARE(field.titleRect(), QRect(0, 0, 800, 31));
        QCOMPARE(field.titleLabel().x(), 12);
        QCOMPARE(field.stripAreaRect(), QRect(0, 31, 800, 569));
        QCOMPARE(in1->geometry(), QRect(11, 3, 109, 549));
        QCOMPARE(in2->geometry(), QRect(126, 3, 109, 549));
        QCOMPARE(field.additionBox().geometry(), QRect(241, 3, 149, 549));
        QCOMPARE(field.contentWidth(), 401);
        QCOMPARE(field.panelRect(), QRect(5, 28, 391, 561));
        QCOMPARE(field.minimumWidth(), 12 + 2 * field.titleLabel().width());
        QVERIFY(TestStrips::journal().isEmpty()); // the visible list enables silently

        // No strip shown and nothing to offer: the content is 2 m - s wide.
        FieldInputBase1 empty;
        empty.resize(800, 600);
        empty.setVisibleList({});
        // With a margin of 11 and a spacing of 6, this is 2 * 11 - 6 = 16.
        QCOMPARE(empty.contentWidth(), 16);
    }

    // A strip taller at its minimum than the row keeps its minimum width.
    void tallStripKeepsItsMinimumWidth()
    {
        FieldInputBase1 field;
        field.resize(800, 300);
        // The minimum height of 700 is taller than the 300-high field, but the strip keeps its
        // minimum width of 90 rather than being scaled down.
        auto* tall = new TestInputStrip("IN 1", QSize(90, 700));
        field.setWidgetList({tall});
        field.setVisibleList({"IN 1"});
        QCOMPARE(tall->width(), 90);
    }

    void hideAndPick()
    {
        FieldInputBase1 field;
        field.resize(800, 600);
        auto* in1 = new TestInputStrip("IN 1");
        auto* in2 = new TestInputStrip("IN 2");
        field.setWidgetList({in1, in2});
        field.setVisibleList({"IN 1", "IN 2"});
        // With both strips shown the box offers nothing and sits at 252, one margin past the
        // content's 241.
        QCOMPARE(field.additionBox().availableCount(), 0);
        QCOMPARE(field.additionBox().x(), 241 + 11); // behind the content

        QRect boxAtReport;
        // The lambda records where the box stands at the moment each report arrives, to check the
        // order of layout and signal.
        connect(&field, &StripField::attributeChanged, this, [&](QString name, QString attribute, QString value) {
            TestStrips::journal() << QStringList{name, attribute, value}.join(' ');
            boxAtReport = field.additionBox().geometry();
        });
        in2->clickClose();
        // The strip first commits its disabled state, and only then does the field report Visible
        // 0 for it.
        QCOMPARE(TestStrips::journal(), (QStringList{"IN 2 commit enable=0", "IN 2 Visible 0"}));
        QVERIFY(in2->isHidden());
        QVERIFY(!field.isShown(in2));
        QCOMPARE(field.additionBox().availableCount(), 1);
        // The box has already moved into IN 2's old slot at x 126 by the time the report goes out.
        QCOMPARE(boxAtReport, QRect(126, 3, 149, 549)); // laid out before the report

        TestStrips::journal().clear();
        in2->clickClose(); // a strip no longer shown: its name matches, nothing changes visibly
        TestStrips::journal().clear();
        // The field matches a Hide message by the name it carries, not by its sender, so an
        // unknown name does nothing even when it comes from a real strip.
        emit in1->attributeChanged("Nobody", "Hide", "1");
        QVERIFY(TestStrips::journal().isEmpty());

        pick(field, "IN 2");
        // A pick enables the strip and reports Visible 1, in the mirror order of a close.
        QCOMPARE(TestStrips::journal(), (QStringList{"IN 2 commit enable=1", "IN 2 Visible 1"}));
        QVERIFY(field.isShown(in2));
        QVERIFY(!in2->isHidden());
        QCOMPARE(field.additionBox().availableCount(), 0);
        QCOMPARE(field.additionBox().x(), 241 + 11); // the last pick sends the box behind at once
    }

    void visibleList_data()
    {
        // Each row gives the names to show, the expected shown state of IN 1, IN 2 and OTG IN, and
        // how many strips the box then offers.
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<bool>>("shown");
        QTest::addColumn<int>("offered");
        QTest::newRow("all") << QStringList{"IN 1", "IN 2", "OTG IN"} << QList<bool>{true, true, true} << 0;
        QTest::newRow("order does not matter") << QStringList{"OTG IN", "IN 1"} << QList<bool>{true, false, true} << 1;
        // A repeated name shows its strip once, leaving the other two to be offered.
        QTest::newRow("repeats") << QStringList{"IN 2", "IN 2"} << QList<bool>{false, true, false} << 2;
        // Names match exactly: "in 1" does not match "IN 1".
        QTest::newRow("unknown names") << QStringList{"IN 9", "in 1"} << QList<bool>{false, false, false} << 3;
    }
    void visibleList()
    {
        QFETCH(QStringList, names);
        QFETCH(QList<bool>, shown);
        QFETCH(int, offered);
        FieldInputBase1 field;
        field.resize(800, 600);
        const QList<InputBase*> strips{new TestInputStrip("IN 1"), new TestInputStrip("IN 2"),
                                       new TestInputStrip("OTG IN")};
        field.setWidgetList(strips);
        QSignalSpy spy(&field, &StripField::attributeChanged);
        field.setVisibleList(names);
        // Shown strips start at the margin of 11 and advance by the 109 width plus the 6 spacing,
        // so a row of IN 1 and OTG IN puts them at 11 and 126.
        int x = 11;
        for (int i = 0; i < strips.size(); ++i) {
            QCOMPARE(field.isShown(strips[i]), shown[i]);
            QCOMPARE(strips[i]->isEnable(), shown[i]);
            QCOMPARE(strips[i]->isHidden(), !shown[i]);
            if (shown[i]) {
                QCOMPARE(strips[i]->x(), x); // strips stand in the order of the strip list
                x += 109 + 6;
            }
        }
        QCOMPARE(field.additionBox().availableCount(), offered);
        // setVisibleList changes visibility without emitting attributeChanged or recording
        // commits.
        QVERIFY(spy.isEmpty());
        QVERIFY(TestStrips::journal().isEmpty());
    }

    // Without the box a hidden strip still becomes available and is reported.
    void hiddenBoxIsNeverPlaced()
    {
        FieldInputBase1 field;
        field.resize(800, 600);
        auto* in1 = new TestInputStrip("IN 1");
        field.setAdditionVisible(false);
        field.setWidgetList({in1});
        field.setVisibleList({"IN 1"});
        QSignalSpy spy(&field, &StripField::attributeChanged);
        in1->clickClose();
        QVERIFY(field.additionBox().isHidden());
        QCOMPARE(field.additionBox().availableCount(), 1);
        // With the box hidden, a field with no shown strip is the 16-wide empty content.
        QCOMPARE(field.contentWidth(), 16);
        QCOMPARE(visibleMessages(spy), (QList<QVariantList>{{"IN 1", "Visible", "0"}}));
    }

    void resizeMessageRelaysOut()
    {
        FieldInputBase1 field;
        field.resize(800, 600);
        auto* in1 = new TestInputStrip("IN 1");
        field.setWidgetList({in1});
        field.setVisibleList({"IN 1"});
        in1->resizeTo(QSize(200, 500));
        // The requested 200 is scaled by 549 / 500: 200 * 1.098 = 219.6, stored as 219.
        QCOMPARE(in1->width(), 219);
        // Also from a sender that is not one of the strips.
        in1->setMinimumSize(100, 500);
        // Calling the slot directly with an unknown name and "Resize" still lays the strips out
        // again, so 100 becomes 109.
        field.in_mWidgetListAll_attributeChanged("Elsewhere", "Resize", QString());
        QCOMPARE(in1->width(), 109);
    }

    void scrollHandleFollowsTheContent()
    {
        FieldInputBase1 field;
        field.resize(300, 600);
        field.show();
        QVERIFY(QTest::qWaitForWindowExposed(&field));
        const QList<InputBase*> strips{new TestInputStrip("IN 1"), new TestInputStrip("IN 2"),
                                       new TestInputStrip("OTG IN")};
        field.setWidgetList(strips);
        field.setVisibleList({"IN 1"});
        const QScrollBar* bar = field.scrollArea().horizontalScrollBar();
        // IN 1 plus the box is 11 + 109 + 6 + 149 + 11 = 286 wide, which fits and leaves the
        // handle transparent; once all three strips are shown the content overflows, and the
        // handle turns grey.
        QVERIFY(bar->styleSheet().startsWith("QScrollBar::handle:horizontal { background: transparent; }"));
        QVERIFY(bar->styleSheet().contains("height: 11.9px;   border-radius: 3.4px;   margin-top: 0px;   "
                                           "margin-bottom: 4.25px;   margin-left: 11px;   margin-right: 11px;"));
        field.setVisibleList({"IN 1", "IN 2", "OTG IN"});
        QVERIFY2(bar->styleSheet().startsWith("QScrollBar::handle:horizontal {   background: rgb(161, 161, 161);"),
                 qPrintable(bar->styleSheet()));
        QVERIFY(!bar->isHidden());
    }

    void untitledField()
    {
        FieldOriginBase1 field;
        field.resize(800, 600);
        auto* unit = new TestOriginStrip("IN 1");
        field.setWidgetList({unit});
        field.setVisibleList({"IN 1"});
        // Without a title the strip area is the whole field; the strip sits one margin of 12 in,
        // so the content is 12 + 115 + 12 = 139.
        QCOMPARE(field.stripAreaRect(), QRect(0, 0, 800, 600));
        QCOMPARE(unit->geometry(), QRect(12, 3, 115, 579));
        QCOMPARE(field.contentWidth(), 12 + 115 + 12);
        // Worked numbers: the width is 300 - 1.6 * 6 = 290.4, which becomes 290, and the height is
        // 579 + 2.2 * 6 = 592.2, which becomes 592.
        QCOMPARE(field.panelRect(), QRect(6, -3, int(300 - 1.6 * double(6.0f)), int(579 + 2.2 * double(6.0f))));
        QCOMPARE(field.minimumWidth(), 600);
        // An untitled field leaves its title label without a parent.
        QVERIFY(field.titleLabel().parent() == nullptr);
    }

    // The vertical field makes its own strips, registers them and takes them off again.
    void verticalFieldOwnsItsObservers()
    {
        QStringList made;
        // The maker is static and must be set before the field is built, because the constructor
        // calls it once with the parent for the strips.
        FieldOriginBase2::setStripMaker([&made](QWidget* parent) {
            QList<OriginBase*> strips;
            for (const char* name : {"IN 1", "IN 2", "IN 3/4"}) {
                strips << new TestObservedOriginStrip(name, parent);
                made << name;
            }
            return strips;
        });
        WorkspaceSubject& subject = WorkspaceSubject::instance();
        subject.clearObservers();
        {
            FieldOriginBase2 field;
            QCOMPARE(made.size(), 3);
            // Each made strip registers itself as an observer while the field is being built.
            QCOMPARE(subject.observers().size(), 3);
            field.resize(300, 400);
            field.show();
            QVERIFY(QTest::qWaitForWindowExposed(&field));
            const QList<StripBase*> strips = field.strips();
            QCOMPARE(strips.size(), 3);
            // Strips stack 141 high, one every 141 + 3 = 144. The content length is measured down
            // the stack: 6 + 3 * 141 + 2 * 3 + 6 = 441.
            QCOMPARE(strips[0]->geometry(), QRect(6, 6, 282, 141));
            QCOMPARE(strips[1]->geometry(), QRect(6, 150, 282, 141));
            QCOMPARE(field.contentWidth(), 6 + 3 * 141 + 2 * 3 + 6);
            QCOMPARE(field.panelRect(), QRect(0, 0, 300, 400));
            QVERIFY(field.additionBox().isHidden());
            QVERIFY(field.scrollArea().verticalScrollBar()->styleSheet().startsWith(
                "QScrollBar:vertical {   background: rgb(22, 22, 22);   width: 12px;"));
            // Not listened to: their "Hide" changes nothing.
            static_cast<TestObservedOriginStrip*>(strips[0])->clickClose();
            QVERIFY(field.isShown(strips[0]));
        }
        // Destroying the field removes all three observers again.
        QVERIFY(subject.observers().isEmpty());
        // Resetting the maker keeps later fields from calling a lambda that holds a reference to
        // this test's local list.
        FieldOriginBase2::setStripMaker({});
    }

    void gameFieldDefaults()
    {
        FieldOriginBase3 field;
        field.setFont(GlobalFont::font()).setTitle("INPUT");
        field.resize(600, 300);
        auto* unit = new TestOriginStrip("IN 1", QSize(100, 276));
        field.setWidgetList({unit});
        field.setVisibleList({"IN 1"});
        QCOMPARE(field.titleRect().height(), 15);
        QCOMPARE(field.titleLabel().x(), 6);
        // The title's label holds its whole text in the font it shows it in.
        QVERIFY(field.titleLabel().width() >= QFontMetrics(field.titleLabel().font()).horizontalAdvance("INPUT"));
        QVERIFY(field.titleLabel().height() >= QFontMetrics(field.titleLabel().font()).height());
        // By default the Game field puts the strip at (5, 1) with its full 100 x 276, giving a
        // content of 5 + 100 + 5 = 110.
        QCOMPARE(unit->geometry(), QRect(5, 1, 100, 276));
        QCOMPARE(field.contentWidth(), 5 + 100 + 5);

        // The Game page's INPUT column.
        field.setTitleHeight(8).setStripAreaColor(Qt::gray);
        field.setStripSpacing(2.7f).setBottomMargin(5);
        field.resize(600, 500);
        auto* second = new TestOriginStrip("IN 2", QSize(100, 435));
        field.setWidgetList({unit, second});
        field.setVisibleList({"IN 1", "IN 2"});
        QCOMPARE(field.titleRect().height(), 40);
        // The taller 435 row scales the strip while keeping its shape: 100 * 435 / 276 = 157.6,
        // stored as 157.
        QCOMPARE(unit->geometry(), QRect(9, 2, int(100 * (435.0f / 276.0f)), 435));
        // After these setters, the gap between the two strips is 12.
        QCOMPARE(second->x(), 9 + unit->width() + 12);
    }

    // A field with an opaque background covers every pixel it owns, so a
    // strip repainting inside it repaints nothing of the window under it,
    // also after its own sheet and a window sheet polished it; a see-through
    // background gives the window's paint back.
    void opaqueFieldKeepsRepaintsInside()
    {
        QWidget window;
        window.setStyleSheet(QStringLiteral("QWidget { color: white; }"));
        auto* field = new FieldOriginBase3(&window);
        field->setFont(GlobalFont::font()).setTitle("INPUT");
        field->setBackgroundColor(QColor(18, 19, 23));
        auto* unit = new TestOriginStrip("IN 1", QSize(100, 276));
        field->setWidgetList({unit});
        field->setVisibleList({"IN 1"});
        window.resize(640, 320);
        field->resize(600, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // An opaque background colour turns on WA_OpaquePaintEvent, so Qt need not paint the
        // window under the field.
        QVERIFY(field->testAttribute(Qt::WA_OpaquePaintEvent));

        PaintCounter windowPaints(&window);
        PaintCounter unitPaints(unit);
        // Only the strip repaints; the window under the field counts no paint.
        unit->update(QRect(10, 10, 20, 20));
        QCOMPARE(unitPaints.paints(), 1);
        QCOMPARE(windowPaints.paints(), 0);

        // A colour with alpha 128 turns the attribute off, so the window is painted again under
        // the field.
        field->setBackgroundColor(QColor(18, 19, 23, 128));
        QVERIFY(!field->testAttribute(Qt::WA_OpaquePaintEvent));
        // Both counters are emptied before the second update, so each count covers only that one
        // update.
        unitPaints.flush();
        windowPaints.flush();
        unit->update(QRect(10, 10, 20, 20));
        QCOMPARE(unitPaints.paints(), 1);
        QCOMPARE(windowPaints.paints(), 1);
    }

    void gameScrollBarIsStyledATurnLater()
    {
        FieldOriginBase3 field;
        field.resize(600, 300);
        field.show();
        QVERIFY(QTest::qWaitForWindowExposed(&field));
        // Lets any styling already queued run, so that "before" is a settled sheet.
        QCoreApplication::processEvents();
        QScrollBar* bar = field.scrollArea().horizontalScrollBar();
        const QString before = bar->styleSheet();
        field.setScrollBarColor(Qt::transparent);
        // The new scroll bar colour is not applied at once; it reaches the sheet only on the next
        // turn of the event loop.
        QCOMPARE(bar->styleSheet(), before);
        QCoreApplication::processEvents();
        QVERIFY2(
            bar->styleSheet().contains("QScrollBar:horizontal {   background: rgba(0, 0, 0, 0);   height: 5.985px;   "
                                       "border-radius: 1.71px;   margin-top: 0px;   margin-bottom: 2.1375px;"),
            qPrintable(bar->styleSheet()));
        QVERIFY(bar->styleSheet().startsWith("QScrollBar::handle:horizontal { background: transparent; }"));

        // The title colour moves nothing.
        const QRect title = field.titleLabel().geometry();
        field.setTitleColor(QColor("#ff0000"));
        QCOMPARE(field.titleLabel().geometry(), title);
        QVERIFY(field.titleLabel().styleSheet().contains("color: #ff0000;"));
        const QLabel& label = field.titleLabel();
        // The global rectangle runs from the label's top-left pixel to its bottom-right pixel,
        // both mapped to screen coordinates.
        QCOMPARE(field.titleGlobalRect(), QRect(label.mapToGlobal(QPoint(0, 0)),
                                                label.mapToGlobal(QPoint(label.width() - 1, label.height() - 1))));
    }

    void mixerTabs()
    {
        FieldMixerBase1 field;
        field.resize(900, 755);
        field.setFont(GlobalFont::font()).setTitle("Mixer");
        field.setMixList({{"MixA", "Mix A", QColor("#43CF7C"), QColor("#43CF7C"), QColor("#43CF7C")},
                          {"MixB", "Mix B", QColor("#00AAFF"), QColor("#00AAFF"), QColor("#00AAFF")},
                          {"MixC", "Mix C", QColor("#FFEB3B"), QColor("#FFEB3B"), QColor("#FFEB3B")}});
        // With mixes set the title row is 40 high, as on the workspace page.
        QCOMPARE(field.titleRect().height(), 40);
        const QLabel* a = field.tab("MixA");
        const QLabel* b = field.tab("MixB");
        const QLabel& title = field.titleLabel();
        const int textWidth = GlobalFont::textWidthAtHeight(GlobalFont::font(), "Mix A", 30);
        // The first tab sits 20 past the end of the title, at y 8. Its width is 1.4 times the text
        // width of "Mix A" at a height of 30, and it is 30 high.
        QCOMPARE(a->geometry(), QRect(title.x() + title.width() + 20, 8, int(textWidth * 1.4), 30));
        QCOMPARE(b->x(), a->x() + a->width() + 20);
        const QLabel* c = field.tab("MixC");
        // The minimum width reaches half a tab beyond the last tab: c->x() + 1.5 * c->width().
        QCOMPARE(field.minimumWidth(), int(c->x() + 1.5 * c->width()));
        QCOMPARE(field.mixTexts(), (QStringList{"Mix A", "Mix B", "Mix C"}));
        // Colours are looked up by the shown text; an unknown text gives an invalid colour.
        QCOMPARE(field.mixColor("Mix B"), QColor("#00AAFF"));
        QVERIFY(!field.mixColor("Mix D").isValid());

        field.setCurrentMix("MixA");
        QCOMPARE(field.currentTab(), a);
        // The current tab's sheet carries the mix colour, written in lower case.
        QVERIFY(a->styleSheet().contains("#43cf7c"));
        QSignalSpy spy(&field, &StripField::attributeChanged);
        QTest::mouseRelease(const_cast<QLabel*>(a), Qt::LeftButton);
        // Releasing the mouse on the tab that is already current emits nothing.
        QVERIFY(spy.isEmpty());
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(const_cast<QLabel*>(a), &enter);
        // Entering the current tab does not make it hovered, entering another tab does, and
        // leaving a third tab keeps the hover on b.
        QCOMPARE(field.hoveredTab(), nullptr);
        QCoreApplication::sendEvent(const_cast<QLabel*>(b), &enter);
        QCOMPARE(field.hoveredTab(), b);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(const_cast<QLabel*>(c), &leave);
        QCOMPARE(field.hoveredTab(), b);
        QTest::mouseRelease(const_cast<QLabel*>(b), Qt::LeftButton);
        // A tab switch is reported with an empty strip name, the attribute "Mixer" and the new mix
        // key, and it clears the hover.
        QCOMPARE(visibleMessages(spy), (QList<QVariantList>{{QString(), "Mixer", "MixB"}}));
        QCOMPARE(field.currentTab(), b);
        QCOMPARE(field.hoveredTab(), nullptr);
        field.setCurrentMix("MixD");
        // An unknown mix key leaves no tab current.
        QCOMPARE(field.currentTab(), nullptr);
    }

    // The handle shows exactly when the content is wider than the viewport.
    void mixerHandleByViewport()
    {
        FieldMixerBase1 field;
        field.setMixList({{"MixA", "Mix A", Qt::green, Qt::green, Qt::green}});
        field.resize(400, 600);
        field.show();
        QVERIFY(QTest::qWaitForWindowExposed(&field));
        auto* strip = new TestMixerStrip("IN", QSize(100, 500));
        field.setWidgetList({strip});
        field.setVisibleList({"IN"});
        const QScrollBar* bar = field.scrollArea().horizontalScrollBar();
        const int viewport = field.scrollArea().viewport()->width();
        // The two widths sit on either side of the point where the content, 11 + w + 11, passes
        // the viewport, so the grey handle shows only once the content is wider.
        for (int wide : {viewport - 22, viewport - 21}) {
            // Content = 11 + w + 11.
            strip->resizeTo(QSize(int(std::ceil((wide - 1) / (549.0 / 500.0))), 500));
            const bool overflows = field.contentWidth() > viewport;
            QCOMPARE(bar->styleSheet().contains("rgb(161, 161, 161)"), overflows);
        }
        // A strip sized for a content one pixel wider than the viewport makes the content
        // overflow, and the handle turns grey.
        strip->resizeTo(QSize(int(std::ceil((viewport + 1 - 22) / 1.098)), 500));
        QVERIFY(field.contentWidth() > viewport);
        QVERIFY(bar->styleSheet().contains("rgb(161, 161, 161)"));
    }

    // Without mixes the mixer field is the reference field.
    void mixerWithoutMixes()
    {
        FieldMixerBase1 field;
        field.setTitle("Mixer");
        field.resize(800, 600);
        field.setVisibleList({});
        const QLabel& title = field.titleLabel();
        // Without mixes, the minimum width is the title's x plus twice its width, as in the
        // reference field.
        QCOMPARE(field.minimumWidth(), title.x() + 2 * title.width());
        QCOMPARE(field.titleGlobalRect().bottomRight(),
                 title.mapToGlobal(QPoint(title.width() - 1, title.height() - 1)));
    }
};

ZQ_TEST_MAIN(tst_StripFields)
#include "tst_StripFields.moc"
