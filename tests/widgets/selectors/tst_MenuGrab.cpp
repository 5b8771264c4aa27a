/*
 * Checks grabMenu, which renders a menu opened from an anchor widget into a pixmap, optionally
 * with one of its submenus opened beside it. A missing anchor or menu, or a submenu that is not an
 * entry of the menu, must give a null pixmap; the last case must also log a warning. After a grab,
 * the test expects the menus to be hidden again and no longer marked WA_DontShowOnScreen. The
 * optional fourth argument is a callback, which the test uses to see whether the menu is up while
 * the callback runs.
 */
#include "support/TestMain.h"
#include "widgets/selectors/GrabMenu.h"

#include <QMenu>
#include <QPushButton>
#include <QtTest>

// The off-screen picture of a drop-down menu with one submenu opened.
class tst_MenuGrab : public QObject
{
    Q_OBJECT

private slots:
    void missingPartsGiveNull();
    void submenuWidensThePictureAndEverythingCloses();
};

void tst_MenuGrab::missingPartsGiveNull()
{
    QPushButton anchor(QStringLiteral("Source"));
    anchor.show();
    QMenu menu;
    menu.addAction(QStringLiteral("First entry"));
    QMenu stray(QStringLiteral("Stray"));
    stray.addAction(QStringLiteral("Not in the menu"));

    QVERIFY(grabMenu(nullptr, &menu).isNull());
    QVERIFY(grabMenu(&anchor, nullptr).isNull());
    // ignoreMessage both silences the warning and makes the test fail if grabMenu never logs it,
    // so this line also asserts the warning.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("grabMenu // the submenu has no entry in the menu"));
    QVERIFY(grabMenu(&anchor, &menu, &stray).isNull());
    // Even a refused grab must leave both menus hidden.
    QVERIFY(!menu.isVisible());
    QVERIFY(!stray.isVisible());
}

void tst_MenuGrab::submenuWidensThePictureAndEverythingCloses()
{
    QPushButton anchor(QStringLiteral("Source"));
    anchor.show();
    QMenu menu;
    QMenu empty(QStringLiteral("Empty"));
    QMenu submenu(QStringLiteral("Playback"));
    submenu.addAction(QStringLiteral("A longer entry of the submenu"));
    menu.addMenu(&empty);
    menu.addMenu(&submenu);

    bool upWhileHooked = false;
    // The hook runs during the grab, so it can observe whether the menu is up; the result, taken
    // with no submenu, is the baseline the later pictures are measured against.
    const QPixmap plain = grabMenu(&anchor, &menu, nullptr, [&] { upWhileHooked = menu.isVisible(); });
    QVERIFY(upWhileHooked);
    QVERIFY(!plain.isNull());
    // A submenu without entries opens nothing.
    QCOMPARE(grabMenu(&anchor, &menu, &empty).size(), plain.size());
    const QPixmap opened = grabMenu(&anchor, &menu, &submenu);
    QVERIFY(opened.width() > plain.width());
    // Opening a submenu must not change the pixmap's device pixel ratio, so sizes of the two grabs
    // stay comparable.
    QCOMPARE(opened.devicePixelRatio(), plain.devicePixelRatio());
    QVERIFY(!menu.isVisible());
    QVERIFY(!submenu.isVisible());
    // Checks that the grab restores the attribute, so the menus can still appear on screen
    // normally after being grabbed.
    QVERIFY(!menu.testAttribute(Qt::WA_DontShowOnScreen));
    QVERIFY(!submenu.testAttribute(Qt::WA_DontShowOnScreen));
    // Above the submenu, right of the menu, the picture stays transparent.
    const QImage image = opened.toImage();
    // The top-right corner pixel is checked for alpha 0, which the test expects to lie outside
    // both menus.
    QCOMPARE(qAlpha(image.pixel(image.width() - 1, 0)), 0);
}

ZQ_TEST_MAIN(tst_MenuGrab)
#include "tst_MenuGrab.moc"
