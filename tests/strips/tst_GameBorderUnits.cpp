// The small Game boxes over the tinted border: the dial box (value and
// bypass) and the boost selector (five types, the delayed CUSTOM click and
// the custom panel request), their layouts, and the border cache that is
// rebuilt once per resize or burst of theme changes.

#include "app/WorkspaceSubject.h"
#include "panels/PanelTestSupport.h"
#include "strips/origin/OriginS2M6.h"
#include "strips/origin/OriginS2M7.h"
#include "support/TestMain.h"
#include "widgets/buttons/PushButtonS2M1.h"
#include "widgets/dials/DialS1M9.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QTimer>
#include <QtTest>

namespace {

// Names the box, enables it without sending anything and registers it with the workspace subject,
// so a later openWorkspace loads its group into it.
template <typename Box> void prepare(Box& box, const QString& name)
{
    box.setName(name);
    box.setEnableSilent(true);
    WorkspaceSubject::instance().addObserver(&box);
}

// One mouse event on the button, as the window system delivers it.
void mouse(QWidget* target, QEvent::Type type, Qt::MouseButton button)
{
    // Uses the centre of the target in local coordinates, plus the matching global point. A
    // release carries no held buttons; a press or double click carries the button itself.
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QMouseEvent event(type, at, target->mapToGlobal(at), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
    // sendEvent delivers the event synchronously, so the box has already reacted when mouse
    // returns.
    QApplication::sendEvent(target, &event);
}

} // namespace

class tst_GameBorderUnits : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls cleanup after every test function, so each slot starts from a workspace reset
    // by PanelTest.
    void cleanup() { PanelTest::resetWorkspace(); }

    void dialBox()
    {
        OriginS2M6 box;
        prepare(box, "Box");
        PanelTest::Triples triples(&box);
        PanelTest::openWorkspace("box-new");
        QCOMPARE(triples.take(), QStringList{"Box Value 0"});
        QCOMPARE(PanelTest::stored(box, "Value").toInt(), 0);
        QCOMPARE(PanelTest::stored(box, "Bypass").toBool(), false);
        // A checked bypass button means bypass is off, as the next steps show by turning bypass on
        // and off.
        QVERIFY(box.bypassButton()->isChecked());

        // The second argument true makes the change go out at once, as a single Bypass 1 triple.
        box.setBypass(true, true);
        QCOMPARE(triples.take(), QStringList{"Box Bypass 1"});
        QVERIFY(!box.bypassButton()->isChecked());
        box.bypassButton()->click();
        QCOMPARE(triples.take(), QStringList{"Box Bypass 0"});
        QVERIFY(box.bypassButton()->isChecked());

        // Disabled: every click takes the negation of what went out last.
        box.setEnableSilent(false);
        box.bypassButton()->click();
        box.bypassButton()->click();
        QVERIFY(box.bypass());
        QVERIFY(!box.bypassButton()->isChecked());
        QCOMPARE(triples.take(), QStringList());
        // Re-enabling with setEnable, not setEnableSilent, sends the state held while disabled:
        // one Bypass 1 triple, though two clicks happened.
        box.setEnable(true);
        QCOMPARE(triples.take(), QStringList{"Box Bypass 1"});

        // The dial sends; a reported value is taken as sent; a stored fraction comes back cut.
        box.dial()->setValue(12, true);
        QCOMPARE(triples.take(), QStringList{"Box Value 12"});
        box.setValue(30, false);
        box.commitChanges();
        QCOMPARE(triples.take(), QStringList());
        // The stored 7.5 comes back from the reload as 7, where rounding would have given 8.
        box.storeValue(7.5f);
        PanelTest::reload();
        QCOMPARE(triples.take(), QStringList{"Box Value 7"});
    }

    void dialBoxLayout()
    {
        OriginS2M6 box;
        box.resize(732, 164);
        box.show();
        // 732 - 2*146 leaves 440 px of width and 164 - 2*22 leaves 120 px of height for the 118 px
        // dial and the 158 by 35 button.
        QCOMPARE(box.findChild<QGridLayout*>("gridLayout")->contentsMargins(), QMargins(146, 22, 146, 22));
        QCOMPARE(box.dial()->size(), QSize(118, 118));
        QCOMPARE(box.bypassButton()->size(), QSize(158, 35));
    }

    void selectorLoad_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<int>("shown");
        // With no stored group nothing is sent and LOW is shown. Stored 2 is sent and shown as
        // HIGH. Stored 9 is still sent as 9 but shows LOW.
        QTest::newRow("new group") << QVariant() << QStringList() << int(OriginS2M7::Low);
        QTest::newRow("HIGH") << QVariant(2) << QStringList{"Boost Type 2"} << int(OriginS2M7::High);
        QTest::newRow("out of range") << QVariant(9) << QStringList{"Boost Type 9"} << int(OriginS2M7::Low);
    }
    void selectorLoad()
    {
        QFETCH(QVariant, stored);
        QFETCH(QStringList, sent);
        QFETCH(int, shown);
        OriginS2M7 box;
        prepare(box, "Boost");
        PanelTest::Triples triples(&box);
        PanelTest::openWorkspace("boost-load", [&](QSettings& file) {
            if (stored.isValid()) {
                file.setValue("Boost/Boost", true);
                file.setValue("Boost/Select", stored);
            }
        });
        QCOMPARE(triples.take(), sent);
        // The key reads back 0 when the file had no Boost group at all.
        QCOMPARE(PanelTest::stored(box, "Select"), stored.isValid() ? stored : QVariant(0));
        QCOMPARE(box.shownType(), shown);
        // Exactly one of the TypeCount buttons is checked, and it is the shown one.
        for (int type = 0; type < OriginS2M7::TypeCount; ++type) {
            QCOMPARE(box.typeButton(type)->isChecked(), type == shown);
        }
    }

    void selectorClicks()
    {
        OriginS2M7 box;
        prepare(box, "Boost");
        PanelTest::Triples triples(&box);
        PanelTest::openWorkspace("boost-clicks");
        PushButtonS2M1* custom = box.typeButton(OriginS2M7::Custom);

        box.typeButton(OriginS2M7::Mid)->click();
        QCOMPARE(triples.take(), QStringList{"Boost Type 1"});
        // A second click on the already selected MID keeps it checked and sends nothing.
        box.typeButton(OriginS2M7::Mid)->click();
        QVERIFY(box.typeButton(OriginS2M7::Mid)->isChecked());
        QCOMPARE(triples.take(), QStringList());

        // Not CUSTOM yet: a right click and a double click ask for nothing and select nothing.
        mouse(custom, QEvent::MouseButtonPress, Qt::RightButton);
        mouse(custom, QEvent::MouseButtonPress, Qt::LeftButton);
        mouse(custom, QEvent::MouseButtonDblClick, Qt::LeftButton);
        // The double click leaves the click timer stopped, so no delayed CUSTOM follows it.
        QVERIFY(!box.clickTimer()->isActive());
        QCOMPARE(triples.take(), QStringList());
        QCOMPARE(box.type(), int(OriginS2M7::Mid));

        // A single left click: CUSTOM when the click delay runs out.
        QTest::mouseClick(custom, Qt::LeftButton);
        // Until the delay runs out, both CUSTOM and MID show checked and nothing is sent.
        QVERIFY(custom->isChecked());
        QVERIFY(box.typeButton(OriginS2M7::Mid)->isChecked());
        QVERIFY(box.clickTimer()->isActive());
        QCOMPARE(box.clickTimer()->interval(), 200);
        QCOMPARE(triples.take(), QStringList());
        // Firing timeout through invokeMethod ends the 200 ms delay at once. Only then does Type 3
        // go out, MID unchecks and Select stores 3.
        QVERIFY(QMetaObject::invokeMethod(box.clickTimer(), "timeout"));
        QCOMPARE(triples.take(), QStringList{"Boost Type 3"});
        QVERIFY(!box.typeButton(OriginS2M7::Mid)->isChecked());
        QCOMPARE(PanelTest::stored(box, "Select").toInt(), 3);

        // CUSTOM selected: a right click or a double click asks for its panel,
        // also while the box sends nothing.
        box.setEnableSilent(false);
        mouse(custom, QEvent::MouseButtonPress, Qt::RightButton);
        mouse(custom, QEvent::MouseButtonDblClick, Qt::LeftButton);
        // Two gestures give two Show triples, no Type triple is sent and CUSTOM stays checked.
        QCOMPARE(triples.take(), QStringList({"Boost CUSTOM Show", "Boost CUSTOM Show"}));
        QVERIFY(custom->isChecked());
    }

    void selectorSetters()
    {
        OriginS2M7 box;
        prepare(box, "Boost");
        PanelTest::openWorkspace("boost-set");
        // Triples is made after the load here, so the load's own triples are never seen.
        PanelTest::Triples triples(&box);
        box.setType(OriginS2M7::High, false);
        box.commitChanges();
        QCOMPARE(triples.take(), QStringList());
        // Type 7 lies beyond the buttons: it is sent and stored as 7, yet HIGH from the previous
        // call stays shown. A load of 9, by contrast, shows LOW.
        box.setType(7, true);
        QCOMPARE(triples.take(), QStringList{"Boost Type 7"});
        QCOMPARE(PanelTest::stored(box, "Select").toInt(), 7);
        QVERIFY(box.typeButton(OriginS2M7::High)->isChecked());
        QCOMPARE(box.shownType(), int(OriginS2M7::High));
    }

    void selectorLayout_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QMargins>("margins");
        QTest::addColumn<QSize>("button");
        // Doubling the size from 366x82 to 732x164 takes the margins from 25,32 to 51,64 and the
        // buttons from 58x17 to 117x34, each within a pixel of twice the smaller.
        QTest::newRow("minimum") << QSize(366, 82) << QMargins(25, 32, 25, 32) << QSize(58, 17);
        QTest::newRow("twice") << QSize(732, 164) << QMargins(51, 64, 51, 64) << QSize(117, 34);
    }
    void selectorLayout()
    {
        QFETCH(QSize, size);
        QFETCH(QMargins, margins);
        QFETCH(QSize, button);
        OriginS2M7 box;
        box.resize(size);
        box.show();
        QCOMPARE(box.findChild<QHBoxLayout*>("horizontalLayout")->contentsMargins(), margins);
        for (int type = 0; type < OriginS2M7::TypeCount; ++type) {
            QCOMPARE(box.typeButton(type)->size(), button);
        }
    }

    // The tinted border is drawn again once per resize or burst of theme
    // changes, and not at a paint that follows neither.
    void borderCache_data()
    {
        QTest::addColumn<bool>("selector");
        QTest::newRow("dial box") << false;
        QTest::newRow("boost selector") << true;
    }
    void borderCache()
    {
        QFETCH(bool, selector);
        OriginS2M6 dialBox;
        OriginS2M7 boostBox;
        // Both boxes are built and one is picked, so a single body tests either through
        // GameBorderUnit.
        GameBorderUnit& box = selector ? static_cast<GameBorderUnit&>(boostBox) : dialBox;
        box.resize(366, 82);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QCoreApplication::processEvents();
        const int shown = box.border().rebuilds();
        box.grab();
        const qint64 first = box.border().cacheKey();
        QVERIFY(first != 0);
        // Rebuilds counted after exposure may already include a paint. Otherwise grab adds the
        // first rebuild, hence max(shown, 1).
        QCOMPARE(box.border().rebuilds(), std::max(shown, 1));
        box.grab();
        // A second grab with no resize or theme change reuses the cached border and keeps the same
        // key.
        QCOMPARE(box.border().cacheKey(), first);

        box.appSettingsChanged(QString(), "Theme", "#ff0000");
        box.appSettingsChanged(QString(), "Theme", "#00ff00");
        box.appSettingsChanged(QString(), "Theme", "no colour");
        // The third value is not a colour, so the theme stays at the second, #00ff00.
        QCOMPARE(box.themeColor(), QColor("#00ff00"));
        QTimer* repaint = box.border().repaintTimer();
        QVERIFY(repaint->isActive());
        QVERIFY(repaint->isSingleShot());
        // The changes only start a 5 ms single-shot timer, and each one restarts it.
        QCOMPARE(repaint->interval(), 5);
        // The burst repaints once, when the pause runs out.
        repaint->stop();
        // With the timer stopped and fired by hand, the rebuild count rises by exactly one and the
        // key changes.
        const int drawn = box.border().rebuilds();
        QVERIFY(QMetaObject::invokeMethod(repaint, "timeout"));
        QCoreApplication::processEvents();
        const qint64 tinted = box.border().cacheKey();
        QVERIFY(tinted != first);
        QCOMPARE(box.border().rebuilds(), drawn + 1);
        box.grab();
        QCOMPARE(box.border().cacheKey(), tinted);

        box.resize(732, 164);
        QCoreApplication::processEvents();
        box.grab();
        QVERIFY(box.border().cacheKey() != tinted);
        // The resize rebuilds once more, to drawn + 2, under a new key.
        QCOMPARE(box.border().rebuilds(), drawn + 2);

        // The border wears the theme colour: its top-left bracket, where no control is.
        QImage picture(box.size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        // Only the top-left 20 by 20 region is rendered, with its children, onto a transparent
        // image.
        box.render(&picture, QPoint(), QRegion(0, 0, 20, 20), QWidget::DrawChildren);
        bool bracket = false;
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) {
                const QColor pixel = picture.pixelColor(x, y);
                // A pixel matches the #00ff00 theme when its alpha is above 200, its green above
                // 200 and its red under 60.
                bracket = bracket || (pixel.alpha() > 200 && pixel.green() > 200 && pixel.red() < 60);
            }
        }
        QVERIFY(bracket);
    }
};

ZQ_TEST_MAIN(tst_GameBorderUnits)
#include "tst_GameBorderUnits.moc"
