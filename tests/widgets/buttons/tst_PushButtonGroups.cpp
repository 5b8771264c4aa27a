/*
 * Tests the image button groups that show their state as one frame picture per combination of
 * checked buttons. maskCases lists, for each group, its factory, picture set, buttons in bit
 * order, the picture for every mask and its font rule. These are written apart from the artwork
 * table the groups read, so a wrong table row fails here. Most tests are data-driven by an index
 * into that list; a shared cases_data supplies rows named by class. Each test builds a fresh
 * group, drives it through setState or clicks, and compares the frame's picture URL, checked
 * flags, painted text colour, reported stateChanged calls, fonts and button positions. One extra
 * test covers the S1M9 microphone selector, which shows one selected key instead of a mask.
 */
#include "app/GlobalFont.h"
#include "resources/artwork/PushButtonGroupTable.h"
#include "support/TestMain.h"
#include "widgets/WidgetPicture.h"
#include "widgets/buttons/groups/PushButtonGroupS1M1.h"
#include "widgets/buttons/groups/PushButtonGroupS1M10.h"
#include "widgets/buttons/groups/PushButtonGroupS1M11.h"
#include "widgets/buttons/groups/PushButtonGroupS1M12.h"
#include "widgets/buttons/groups/PushButtonGroupS1M16.h"
#include "widgets/buttons/groups/PushButtonGroupS1M17.h"
#include "widgets/buttons/groups/PushButtonGroupS1M18.h"
#include "widgets/buttons/groups/PushButtonGroupS1M19.h"
#include "widgets/buttons/groups/PushButtonGroupS1M2.h"
#include "widgets/buttons/groups/PushButtonGroupS1M20.h"
#include "widgets/buttons/groups/PushButtonGroupS1M3.h"
#include "widgets/buttons/groups/PushButtonGroupS1M4.h"
#include "widgets/buttons/groups/PushButtonGroupS1M5.h"
#include "widgets/buttons/groups/PushButtonGroupS1M7.h"
#include "widgets/buttons/groups/PushButtonGroupS1M8.h"
#include "widgets/buttons/groups/PushButtonGroupS1M9.h"

#include <QFrame>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

// The image button groups shown by one picture per state: the picture of
// every mask, the checked flags and text colours, the setState rules, clicks,
// the font rules and where the form puts each button.
namespace {

// Counts the StyleChange events reaching every object it is installed on. It passes all events on
// unfiltered, because the base eventFilter returns false.
class StyleChangeCounter : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The comparison adds 1 for a style change and 0 for any other event.
        count += event->type() == QEvent::StyleChange;
        return QObject::eventFilter(watched, event);
    }
};

using Factory = std::function<PushButtonGroupBase*()>;

// Each call makes a new, parentless group on the heap. The tests take ownership in a unique_ptr.
template <typename Group> Factory make()
{
    return [] { return new Group; };
}

// Each mask group as its description gives it, apart from the table the
// groups themselves read, so a wrong row in that table fails here.
struct MaskCase
{
    const char* className;
    Factory factory;
    // The picture set number used in the resource path PBG<set>_<k>.png.
    int set;
    QStringList buttons; // in bit order
    // Index is the mask, where bit i set means buttons[i] is checked. The value is the picture k
    // shown for that mask.
    QList<int> images;   // picture for mask 0, 1, 2, ...
    // The button whose size the fitted font size is measured against.
    QString fontReference;
    QString fontText; // null: fit to the reference button's height
};

// Mask to picture for ANTI, SOLO, MUTE in bits 0 to 2. For example, MUTE alone is mask 4 and shows
// picture 3, and ANTI with MUTE is mask 5 and shows picture 6.
const QList<int> kAsm{0, 1, 2, 4, 3, 6, 7, 5};
const QStringList kAntiSoloMute{"ANTI", "SOLO", "MUTE"};

const QList<MaskCase>& maskCases()
{
    // The function-local static is built once, on first use, and shared by every data row.
    static const QList<MaskCase> cases{
        {"PushButtonGroupS1M4", make<PushButtonGroupS1M4>(), 1, {"MUTE"}, {0, 1}, "MUTE", QString()},
        {"PushButtonGroupS1M18", make<PushButtonGroupS1M18>(), 21, {"MUTE"}, {0, 1}, "MUTE", QString()},
        {"PushButtonGroupS1M8", make<PushButtonGroupS1M8>(), 11, {"MUTE"}, {0, 1}, "MUTE", QString()},
        {"PushButtonGroupS1M19", make<PushButtonGroupS1M19>(), 22, {"MUTE"}, {0, 1}, "MUTE", QString()},
        {"PushButtonGroupS1M2", make<PushButtonGroupS1M2>(), 4, {"SOLO", "MUTE"}, {0, 2, 3, 1}, "MUTE", QString()},
        {"PushButtonGroupS1M20", make<PushButtonGroupS1M20>(), 23, {"SOLO", "MUTE"}, {0, 2, 3, 1}, "MUTE", QString()},
        {"PushButtonGroupS1M5", make<PushButtonGroupS1M5>(), 12, {"48V", "AUTO"}, {0, 2, 1, 3}, "AUTO", "DUCKING"},
        {"PushButtonGroupS1M3", make<PushButtonGroupS1M3>(), 9, kAntiSoloMute, kAsm, "MUTE", QString()},
        {"PushButtonGroupS1M16", make<PushButtonGroupS1M16>(), 19, kAntiSoloMute, kAsm, "MUTE", QString()},
        {"PushButtonGroupS1M7", make<PushButtonGroupS1M7>(), 10, kAntiSoloMute, kAsm, "MUTE", QString()},
        {"PushButtonGroupS1M17", make<PushButtonGroupS1M17>(), 20, kAntiSoloMute, kAsm, "MUTE", QString()},
        {"PushButtonGroupS1M1",
         make<PushButtonGroupS1M1>(),
         7,
         {"48V", "AUTO", "DUCKING"},
         {0, 1, 2, 4, 3, 7, 5, 6},
         "DUCKING",
         ""},
        {"PushButtonGroupS1M10", make<PushButtonGroupS1M10>(), 14, {"EQ"}, {0, 1}, "EQ", QString()},
        {"PushButtonGroupS1M11",
         make<PushButtonGroupS1M11>(),
         15,
         {"48V", "AUTO", "EQ", "DUCKING"},
         {0, 1, 9, 2, 13, 8, 10, 3, 15, 6, 12, 5, 14, 7, 11, 4},
         "DUCKING",
         ""},
        {"PushButtonGroupS1M12",
         make<PushButtonGroupS1M12>(),
         16,
         {"48V", "AUTO", "EQ"},
         {0, 1, 5, 2, 7, 4, 6, 3},
         "AUTO",
         "DUCKING"},
    };
    return cases;
}

QString frameImage(int set, int k)
{
    return QStringLiteral(":/Image/PushButtonGroup/PBG%1_%2.png").arg(set).arg(k);
}

QFrame* frameOf(QWidget* group)
{
    // Every mask group draws its pictures on a child QFrame named "frame".
    return group->findChild<QFrame*>("frame");
}

// The picture the group's frame shows.
QString framePicture(QWidget* group)
{
    return WidgetPicture::url(*frameOf(group));
}

QPushButton* buttonOf(QWidget* group, const QString& name)
{
    return group->findChild<QPushButton*>("PushButton" + name);
}

// Expected brightest text pixel of a checked button (kOn) and an unchecked one (kOff).
const QColor kOn(222, 222, 222);
const QColor kOff(161, 161, 161);

// The colour a button draws its text in, as painted: the brightest pixel of a
// large capital given to it for the moment (the groups' buttons show no text
// of their own).
QColor textInk(QPushButton* button)
{
    // Saves text, font and size, then draws a bold 24 pixel "M" on a 40 by 40 render. Restoring
    // them before returning keeps later size, font and picture checks on the group's own values.
    const QString text = button->text();
    const QFont font = button->font();
    const QSize size = button->size();
    QFont large = font;
    large.setPixelSize(24);
    large.setBold(true);
    button->setFont(large);
    button->setText("M");
    button->resize(40, 40);
    QImage image(button->size(), QImage::Format_ARGB32);
    // Starting from black ensures that any pixel brighter than black was painted by the button
    // itself.
    image.fill(Qt::black);
    button->render(&image);
    button->setText(text);
    button->setFont(font);
    button->resize(size);
    QRgb brightest = qRgb(0, 0, 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Brightness is compared through qGray, so the brightest pixel is taken as the text
            // colour.
            if (qGray(image.pixel(x, y)) > qGray(brightest)) {
                brightest = image.pixel(x, y);
            }
        }
    }
    return QColor(brightest);
}

QList<QStringList> arguments(const QSignalSpy& spy)
{
    QList<QStringList> all;
    for (const QList<QVariant>& call : spy) {
        all << QStringList{call.at(0).toString(), call.at(1).toString()};
    }
    return all;
}

} // namespace

class tst_PushButtonGroups : public QObject
{
    Q_OBJECT

private slots:
    // One row per mask case, named by its class name. Each data slot below calls this, so all the
    // tests share the same rows.
    void cases_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < maskCases().size(); ++i) {
            QTest::newRow(maskCases()[i].className) << i;
        }
    }

    void newGroupFollowsItsForm_data() { cases_data(); }
    // A fresh group carries its class name and the title "Form". Its frame shows the picture for
    // mask 0, and it has exactly the listed buttons: checkable, unchecked, without text or a sheet
    // of their own, with off ink and state "0".
    void newGroupFollowsItsForm()
    {
        QFETCH(int, index);
        const MaskCase& expected = maskCases()[index];
        std::unique_ptr<PushButtonGroupBase> group(expected.factory());
        QCOMPARE(group->objectName(), QString(expected.className));
        QCOMPARE(group->windowTitle(), QString("Form"));
        QCOMPARE(framePicture(group.get()), frameImage(expected.set, expected.images[0]));
        const QList<QPushButton*> buttons = group->findChildren<QPushButton*>();
        QCOMPARE(buttons.size(), expected.buttons.size());
        for (const QString& name : expected.buttons) {
            QPushButton* button = buttonOf(group.get(), name);
            QVERIFY2(button, qPrintable(name));
            QVERIFY(button->isCheckable());
            QVERIFY(!button->isChecked());
            QVERIFY(button->testAttribute(Qt::WA_LayoutUsesWidgetRect));
            QVERIFY(button->text().isEmpty());
            // The colours come from the group's one sheet.
            QVERIFY(button->styleSheet().isEmpty());
            QCOMPARE(textInk(button), kOff);
            // The cast assumes every factory in maskCases makes a PushButtonGroupMask.
            QCOMPARE(static_cast<PushButtonGroupMask*>(group.get())->getState(name), QString("0"));
        }
    }

    // Every combination of states shows the picture of its mask, with the
    // checked flags and text colours following, and reports nothing.
    void eachMaskShowsItsPicture_data() { cases_data(); }
    void eachMaskShowsItsPicture()
    {
        QFETCH(int, index);
        const MaskCase& expected = maskCases()[index];
        std::unique_ptr<PushButtonGroupBase> base(expected.factory());
        auto* group = static_cast<PushButtonGroupMask*>(base.get());
        QSignalSpy spy(group, &PushButtonGroupBase::stateChanged);
        // One picture per combination: 1 button needs 2, 3 need 8, 4 need 16.
        QCOMPARE(expected.images.size(), 1 << expected.buttons.size());
        for (int mask = 0; mask < expected.images.size(); ++mask) {
            for (int bit = 0; bit < expected.buttons.size(); ++bit) {
                // Every bit is set silently before checking, so the frame shows the whole mask. It
                // is not checked after each single button.
                group->setState(expected.buttons[bit], (mask >> bit) & 1 ? "1" : "0", false);
            }
            QCOMPARE(framePicture(group), frameImage(expected.set, expected.images[mask]));
            for (int bit = 0; bit < expected.buttons.size(); ++bit) {
                const bool on = (mask >> bit) & 1;
                QPushButton* button = buttonOf(group, expected.buttons[bit]);
                QCOMPARE(button->isChecked(), on);
                QCOMPARE(textInk(button), on ? kOn : kOff);
                QCOMPARE(group->getState(expected.buttons[bit]), QString(on ? "1" : "0"));
            }
        }
        QVERIFY(spy.isEmpty());
        // A name with no button in the group reads as "0".
        QCOMPARE(group->getState("XLR"), QString("0"));
    }

    // A click toggles its button, shows the new mask and reports "1", then "0".
    void clicksToggleAndReport_data() { cases_data(); }
    void clicksToggleAndReport()
    {
        QFETCH(int, index);
        const MaskCase& expected = maskCases()[index];
        std::unique_ptr<PushButtonGroupBase> base(expected.factory());
        auto* group = static_cast<PushButtonGroupMask*>(base.get());
        QSignalSpy spy(group, &PushButtonGroupBase::stateChanged);
        for (int bit = 0; bit < expected.buttons.size(); ++bit) {
            const QString& name = expected.buttons[bit];
            buttonOf(group, name)->click();
            // A single click checks only that bit, so it shows the picture of mask 1 << bit. For
            // example, EQ in S1M11 is bit 2, so mask 4 shows picture 13.
            QCOMPARE(framePicture(group), frameImage(expected.set, expected.images[1 << bit]));
            QCOMPARE(group->getState(name), QString("1"));
            buttonOf(group, name)->click();
            QCOMPARE(framePicture(group), frameImage(expected.set, expected.images[0]));
            // The spy accumulates over the loop. Button bit's two reports therefore start at index
            // 2 * bit and must be the last two.
            QCOMPARE(arguments(spy).mid(2 * bit), (QList<QStringList>{{name, "1"}, {name, "0"}}));
        }
    }

    void setStateRules()
    {
        PushButtonGroupS1M16 group;
        QSignalSpy spy(&group, &PushButtonGroupBase::stateChanged);
        // The trace follows kAsm: MUTE alone is mask 4 and shows picture 3. Adding ANTI makes mask
        // 5, which shows picture 6.
        group.setState("MUTE", "1", false);
        QCOMPARE(framePicture(&group), frameImage(19, 3));
        QVERIFY(spy.isEmpty());
        group.setState("ANTI", "1", true);
        QCOMPARE(framePicture(&group), frameImage(19, 6));
        QCOMPARE(arguments(spy), (QList<QStringList>{{"ANTI", "1"}}));
        spy.clear();

        // A state that does not parse as a number reads as off, "2" reads as on, and a number
        // beyond 32 bits reads as off. The report carries the text exactly as given.
        group.setState("MUTE", "abc", true);
        QCOMPARE(group.getState("MUTE"), QString("0"));
        group.setState("MUTE", "2", true);
        QCOMPARE(group.getState("MUTE"), QString("1"));
        QCOMPARE(textInk(buttonOf(&group, "MUTE")), kOn);
        group.setState("MUTE", "99999999999", true); // beyond 32 bits: off
        QCOMPARE(group.getState("MUTE"), QString("0"));
        QCOMPARE(arguments(spy), (QList<QStringList>{{"MUTE", "abc"}, {"MUTE", "2"}, {"MUTE", "99999999999"}}));
        spy.clear();

        const QString before = framePicture(&group);
        // Names match case-sensitively: "mute" changes neither the picture nor the state and
        // reports nothing.
        group.setState("mute", "1", true);
        QCOMPARE(framePicture(&group), before);
        QCOMPARE(group.getState("MUTE"), QString("0"));
        QVERIFY(spy.isEmpty());

        // Setting the state shown restyles nothing: the frame's sheet names
        // its picture, and restyling would decode it again.
        group.setState("SOLO", "1", true);
        StyleChangeCounter counter;
        frameOf(&group)->installEventFilter(&counter);
        buttonOf(&group, "SOLO")->installEventFilter(&counter);
        // Repeating SOLO's current state sends no StyleChange to the frame or the button, yet it
        // is still reported. That gives two reports, one from each SOLO call.
        group.setState("SOLO", "1", true);
        QCOMPARE(counter.count, 0);
        QCOMPARE(spy.size(), 2);
        // Buttons are independent: SOLO leaves ANTI and MUTE alone.
        QCOMPARE(group.getState("ANTI"), QString("1"));
        QCOMPARE(group.getState("MUTE"), QString("0"));
    }

    void examplesOfTheMemberTables()
    {
        // S1M2 traces: SOLO and MUTE together are mask 3 and show picture 1. SOLO alone is mask 1
        // and shows picture 2.
        PushButtonGroupS1M2 soloMute;
        soloMute.setState("SOLO", "1", false).setState("MUTE", "1", false);
        QCOMPARE(framePicture(&soloMute), frameImage(4, 1));
        soloMute.setState("MUTE", "0", false);
        QCOMPARE(framePicture(&soloMute), frameImage(4, 2));
        PushButtonGroupS1M5 phantom;
        phantom.setState("48V", "1", false);
        QCOMPARE(framePicture(&phantom), frameImage(12, 2));
        // S1M11 traces: EQ alone is mask 4 and shows picture 13. EQ with DUCKING is mask 12 and
        // shows picture 14.
        PushButtonGroupS1M11 effects;
        effects.setState("EQ", "1", false);
        QCOMPARE(framePicture(&effects), frameImage(15, 13));
        effects.setState("DUCKING", "1", false);
        QCOMPARE(framePicture(&effects), frameImage(15, 14));
        PushButtonGroupS1M1 ducking;
        // DUCKING alone is bit 2, mask 4, and shows picture 3 in S1M1's table.
        ducking.setState("DUCKING", "1", false);
        QCOMPARE(framePicture(&ducking), frameImage(7, 3));
    }

    // Every key the artwork draws lies under its button: at the designer size
    // the form puts each button exactly where the table's key is.
    void buttonsLieOverTheirKeys_data()
    {
        // One row per frame group listed in the artwork table, named by its class.
        QTest::addColumn<QString>("className");
        for (const auto* table : PushButtonGroupTable::frameGroups()) {
            QTest::newRow(qPrintable(table->className)) << table->className;
        }
    }
    void buttonsLieOverTheirKeys()
    {
        QFETCH(QString, className);
        const PushButtonGroupTable::FrameGroup* table = nullptr;
        for (const auto* candidate : PushButtonGroupTable::frameGroups()) {
            if (candidate->className == className) {
                table = candidate;
            }
        }
        std::unique_ptr<QWidget> group;
        for (const MaskCase& maskCase : maskCases()) {
            if (className == maskCase.className) {
                group.reset(maskCase.factory());
            }
        }
        // A class named in the table but absent from maskCases is built as the S1M9 microphone
        // selector.
        if (!group) {
            group = std::make_unique<PushButtonGroupS1M9>();
        }
        // A new group starts at the table's designer size, and its frame fills the whole group at
        // that size.
        QCOMPARE(group->size(), table->form.designer);
        group->show();
        QVERIFY(QTest::qWaitForWindowExposed(group.get()));
        QCOMPARE(frameOf(group.get())->geometry(), QRect(QPoint(0, 0), table->form.designer));
        const QList<QRectF> keys = PushButtonGroupTable::keyRects(*table);
        for (int i = 0; i < table->keys.size(); ++i) {
            QPushButton* button = buttonOf(group.get(), table->keys[i].name);
            // Each button's rectangle is taken in the group's coordinates and must equal its key
            // rectangle rounded by toRect.
            const QRect placed(button->mapTo(group.get(), QPoint(0, 0)), button->size());
            QCOMPARE(placed, keys[i].toRect());
        }
    }

    // The fonts follow each group's rule: the fitted size minus 1 for every
    // button, 2 points more for ANTI; again at every show.
    void fontFollowsTheRule_data() { cases_data(); }
    void fontFollowsTheRule()
    {
        QFETCH(int, index);
        const MaskCase& expected = maskCases()[index];
        std::unique_ptr<PushButtonGroupBase> group(expected.factory());
        const QFont font = GlobalFont::font();
        const auto check = [&] {
            const QPushButton* reference = buttonOf(group.get(), expected.fontReference);
            // A null fontText fits the font to the reference button's height alone. Otherwise the
            // size is the one at which that text fits into the reference button's rectangle.
            const int fitted =
                expected.fontText.isNull()
                    ? GlobalFont::fitPointSizeToHeight(font, reference->height())
                    : GlobalFont::fitPointSize(font, expected.fontText, QRect(QPoint(), reference->size()));
            for (const QString& name : expected.buttons) {
                // Every button gets the fitted size minus 1; ANTI gets 2 points more. For example,
                // fitted 12 gives 11, and ANTI 13.
                const int extra = name == "ANTI" ? 2 : 0;
                QCOMPARE(buttonOf(group.get(), name)->font().pointSize(), fitted - 1 + extra);
            }
        };
        group->setFont(font);
        check();
        group->show(); // shown without a resize: fitted again to the laid-out buttons
        QVERIFY(QTest::qWaitForWindowExposed(group.get()));
        check();
        // The reference must have been laid out to a real height, so the second check measured
        // actual button sizes.
        QVERIFY(buttonOf(group.get(), expected.fontReference)->height() > 20);
    }

    void microphoneSelector()
    {
        // The selector starts on picture 1 and shows one selected key. Reselecting the current
        // key, an unknown name (Mic2) or a wrongly cased one (mic1) changes and reports nothing.
        PushButtonGroupS1M9 group;
        QCOMPARE(framePicture(&group), frameImage(13, 1));
        QSignalSpy spy(&group, &PushButtonGroupBase::stateChanged);
        group.setState("MicHP", "1", true);
        QCOMPARE(framePicture(&group), frameImage(13, 3));
        group.setState("MicHP", "1", true);
        group.setState("Mic2", "1", true);
        group.setState("mic1", "1", true);
        QCOMPARE(framePicture(&group), frameImage(13, 3));
        // The value is ignored for selection: Mic35 with "0" still selects Mic35, shows picture 2
        // and is reported.
        group.setState("Mic35", "0", true);
        QCOMPARE(framePicture(&group), frameImage(13, 2));
        // Clicking the selected Mic35 reports nothing. Clicking Mic1 selects it, returns to
        // picture 1 and reports Mic1 "1".
        buttonOf(&group, "Mic35")->click();
        buttonOf(&group, "Mic35")->click();
        buttonOf(&group, "Mic1")->click();
        QCOMPARE(framePicture(&group), frameImage(13, 1));
        QCOMPARE(arguments(spy), (QList<QStringList>{{"MicHP", "1"}, {"Mic35", "0"}, {"Mic1", "1"}}));
    }
};

ZQ_TEST_MAIN(tst_PushButtonGroups)
#include "tst_PushButtonGroups.moc"
