// The curve libraries of the HiFi page over real files in its Source and
// Target folders: the natural order of library names, rows added in their
// place, choosing and deleting curve files through the shown menus, the
// record in "software_eq.ini", the list heights and the tool tips.
#include "LibraryFixture.h"
#include "support/TestMain.h"

#include "hifi/SoftwareEqStore.h"
#include "peq/graphwidget/EQGraphWidget.h"

#include <QSettings>
#include <QToolButton>

using namespace Library;
using namespace LibraryRows;

namespace {

// Builds a new SoftwareEqStore over the page's folder at each call and returns its record for the
// category; the tests read its imported flag and path to see what choosing or deleting a curve
// left in "software_eq.ini".
SoftwareEqStore::CurveRecord record(int category)
{
    return SoftwareEqStore(HIFI_Widget::hifiFolder()).curve(category);
}

// Category 1 is Source and any other value is Target, the same split Page::curves and
// Page::openCurves use for the lists.
const char* buttonName(int category)
{
    return category == 1 ? "topbar.source" : "topbar.target";
}

QString buttonText(const Page& f, int category)
{
    return f.button(buttonName(category))->text();
}

// The graph's curve at 40 Hz: 0 without a curve, tilt - 1 for curve(tilt).
double curveDb(const Page& f, int category)
{
    return category == 1 ? f.page->graph()->sourceCurveDb(40.0) : f.page->graph()->targetCurveDb(40.0);
}

// Treats exactly 0 dB at 40 Hz as no curve, so it holds only for tilts other than 1: the tilts
// used here, 0.5, 0.3, 0.2 and 0.1, read as -0.5, -0.7, -0.8 and -0.9 dB.
bool curveShown(const Page& f, int category)
{
    return curveDb(f, category) != 0.0;
}

} // namespace

// Every test writes its files first and builds its Page afterwards, because the page scans the
// library folders only when it is built.
class HifiCurveLibrary : public QObject
{
    Q_OBJECT

private slots:
    // Removing the whole HiFi folder before and after each test keeps one test's files and ini
    // record out of the next; removeLibrary also takes down any tool tip left up.
    void init() { removeLibrary(); }
    void cleanup() { removeLibrary(); }

    // Each row gives the expected result of libraryNameLess(a, b), a strict ordering, so "equal"
    // expects false. Digit runs compare by value (9 before 10), an equal value with more leading
    // zeros goes after (7 before 07), case counts only once all else ties, and the folder part
    // plays no role.
    void naturalOrder_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("less");
        QTest::newRow("2 < 9") << "Curve 2.txt"
                               << "Curve 9.txt" << true;
        QTest::newRow("9 < 10") << "Curve 9.txt"
                                << "Curve 10.txt" << true;
        QTest::newRow("10 > 2") << "Curve 10.txt"
                                << "Curve 2.txt" << false;
        QTest::newRow("7 < 07") << "7.txt"
                                << "07.txt" << true;
        QTest::newRow("07 > 7") << "07.txt"
                                << "7.txt" << false;
        QTest::newRow("0 < 00") << "0.txt"
                                << "00.txt" << true;
        QTest::newRow("case ignored first") << "apple.txt"
                                            << "Banana.txt" << true;
        QTest::newRow("shorter first") << "Bass.txt"
                                       << "Bass 2.txt" << true;
        QTest::newRow("same name: suffix decides") << "Bass.csv"
                                                   << "bass.txt" << true;
        QTest::newRow("same name: suffix decides back") << "bass.txt"
                                                        << "Bass.csv" << false;
        QTest::newRow("same in all but case") << "Bass.txt"
                                              << "bass.txt" << true;
        QTest::newRow("same in all but case back") << "bass.txt"
                                                   << "Bass.txt" << false;
        QTest::newRow("equal") << "Bass.txt"
                               << "Bass.txt" << false;
        QTest::newRow("wide digits") << QString::fromUtf8("Take \u0662.txt") << "Take 10.txt" << true;
        QTest::newRow("folders ignored") << "/z/Curve 2.txt"
                                         << "/a/Curve 10.txt" << true;
    }
    void naturalOrder()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, less);
        QCOMPARE(HIFI_Widget::libraryNameLess(a, b), less);
    }

    // The files are written as 9 then 2, yet the list shows 2 before 9, so rows follow natural
    // order rather than the order of writing.
    void rowsInTheirPlace()
    {
        write(1, QStringLiteral("Curve 9.txt"), curve());
        write(1, QStringLiteral("Curve 2.txt"), curve());
        Page f;
        QListWidget* list = f.curves(1);
        QCOMPARE(texts(list), (QStringList{"Curve 2.txt", "Curve 9.txt"}));
        QVERIFY(f.button("topbar.source")->property("menuAvailable").toBool());
        QVERIFY(!f.button("topbar.target")->property("menuAvailable").toBool());
        const QString ten = write(1, QStringLiteral("Curve 10.txt"), curve());
        f.page->addLibraryItem(1, ten);
        // The same file again, reached through "/./", must not make a fourth row, and the stored
        // path role is the cleaned one returned by write.
        f.page->addLibraryItem(1, folder(1) + QStringLiteral("/./Curve 10.txt"));
        QCOMPARE(texts(list), (QStringList{"Curve 2.txt", "Curve 9.txt", "Curve 10.txt"}));
        QCOMPARE(list->item(2)->data(kPathRole).toString(), ten);
        // Target has no files, so its button reports no menu and open finds the menu still shut.
        QVERIFY(!f.open("topbar.target"));
    }

    void choosingACurve_data()
    {
        QTest::addColumn<int>("category");
        QTest::newRow("source") << 1;
        QTest::newRow("target") << 2;
    }
    // A file that does not parse leaves the menu open and records nothing; a good one closes the
    // menu, shows the curve, names the button after the file and stores its path.
    void choosingACurve()
    {
        QFETCH(int, category);
        const QString good = write(category, QStringLiteral("Good.txt"), curve());
        write(category, QStringLiteral("Broken.txt"), "not a curve\n");
        Page f;
        QListWidget* list = f.openCurves(category);
        QVERIFY(list);
        click(list, textPoint(list, row(list, QStringLiteral("Broken.txt"))));
        QVERIFY(f.menuOf(buttonName(category))->isVisible());
        QVERIFY(!record(category).imported);
        QVERIFY(!curveShown(f, category));

        click(list, textPoint(list, row(list, QStringLiteral("Good.txt"))));
        QVERIFY(!f.menuOf(buttonName(category))->isVisible());
        QVERIFY(curveShown(f, category));
        QCOMPARE(buttonText(f, category), QStringLiteral("Good.txt"));
        QVERIFY(record(category).imported);
        QCOMPARE(record(category).path, good);
    }

    void deletingTheCurrentFirstRowChoosesTheSecond()
    {
        write(1, QStringLiteral("A.txt"), curve(0.5));
        const QString b = write(1, QStringLiteral("B.txt"), curve(0.2));
        write(1, QStringLiteral("C.txt"), curve(0.1));
        Page f;
        QListWidget* list = f.openCurves(1);
        QVERIFY(list);
        // Choosing A closes the menu, so it is opened again before its delete zone can be clicked;
        // openCurves returns the same list widget, found by name.
        click(list, textPoint(list, row(list, QStringLiteral("A.txt"))));
        const double shownA = curveDb(f, 1);
        list = f.openCurves(1);
        QVERIFY(list);
        click(list, zoneCentre(list, row(list, QStringLiteral("A.txt")), DeleteZone));
        QVERIFY(!QFileInfo::exists(path(1, QStringLiteral("A.txt"))));
        QCOMPARE(texts(list), (QStringList{"B.txt", "C.txt"}));
        QCOMPARE(buttonText(f, 1), QStringLiteral("B.txt"));
        QVERIFY(curveShown(f, 1));
        // A was curve(0.5) and B curve(0.2): -0.5 dB against -0.8 dB at 40 Hz, so a different
        // value proves B's curve replaced A's.
        QVERIFY(curveDb(f, 1) != shownA);
        QCOMPARE(record(1).path, b);
        QVERIFY(!f.menuOf("topbar.source")->isVisible());
    }

    // A is the only other row and does not parse, so deleting the current B leaves nothing to fall
    // back on: the button returns to "Target Curve" and the record is cleared.
    void deletingTheCurrentRowWhoseNeighbourFailsClearsTheCurve()
    {
        write(2, QStringLiteral("A.txt"), "broken\n");
        write(2, QStringLiteral("B.txt"), curve());
        Page f;
        QListWidget* list = f.openCurves(2);
        QVERIFY(list);
        click(list, textPoint(list, row(list, QStringLiteral("B.txt"))));
        QVERIFY(f.openCurves(2));
        click(list, zoneCentre(list, row(list, QStringLiteral("B.txt")), DeleteZone));
        QCOMPARE(texts(list), QStringList{"A.txt"});
        QVERIFY(!curveShown(f, 2));
        QCOMPARE(buttonText(f, 2), QStringLiteral("Target Curve"));
        QVERIFY(!record(2).imported);
        QVERIFY(record(2).path.isEmpty());
        QVERIFY(!f.menuOf("topbar.target")->isVisible());
    }

    void deletingTheOnlyRowLeavesNone_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("none");
        QTest::newRow("English") << "English"
                                 << "None";
        QTest::newRow("Chinese") << "Chinese"
                                 << "未选择";
    }
    // With the last row gone the button shows the language's "None" text, also kept in its
    // curveCurrentText property, and reports no menu, so it no longer opens.
    void deletingTheOnlyRowLeavesNone()
    {
        QFETCH(QString, language);
        QFETCH(QString, none);
        write(1, QStringLiteral("Only.txt"), curve());
        Page f;
        f.page->applyLanguage(language);
        QListWidget* list = f.openCurves(1);
        QVERIFY(list);
        click(list, textPoint(list, row(list, QStringLiteral("Only.txt"))));
        QVERIFY(curveShown(f, 1));
        QVERIFY(f.openCurves(1));
        click(list, zoneCentre(list, row(list, QStringLiteral("Only.txt")), DeleteZone));
        QCOMPARE(list->count(), 0);
        QCOMPARE(buttonText(f, 1), none);
        QCOMPARE(f.button("topbar.source")->property("curveCurrentText").toString(), none);
        QVERIFY(!curveShown(f, 1));
        QVERIFY(!record(1).imported);
        QVERIFY(!f.button("topbar.source")->property("menuAvailable").toBool());
        QVERIFY(!f.open("topbar.source"));
    }

    // Deleting a row that is not current leaves A's curve at the same dB value and keeps its
    // record, though the menu still closes.
    void deletingAnotherRowKeepsTheCurrentCurve()
    {
        const QString a = write(1, QStringLiteral("A.txt"), curve());
        write(1, QStringLiteral("B.txt"), curve(0.3));
        Page f;
        QListWidget* list = f.openCurves(1);
        QVERIFY(list);
        click(list, textPoint(list, row(list, QStringLiteral("A.txt"))));
        const double shownA = curveDb(f, 1);
        QVERIFY(f.openCurves(1));
        click(list, zoneCentre(list, row(list, QStringLiteral("B.txt")), DeleteZone));
        QCOMPARE(texts(list), QStringList{"A.txt"});
        QCOMPARE(buttonText(f, 1), QStringLiteral("A.txt"));
        QCOMPARE(record(1).path, a);
        QCOMPARE(curveDb(f, 1), shownA);
        QVERIFY(!f.menuOf("topbar.source")->isVisible());
    }

    // A press in A's delete zone marks row 0 as pressed; releasing over B's zone only resets the
    // mark to -1. Releasing over A's text after a press in its zone neither deletes A nor chooses
    // it, so the menu stays open and nothing is imported.
    void aDeleteActsOnlyWhereItBegan()
    {
        write(1, QStringLiteral("A.txt"), curve());
        write(1, QStringLiteral("B.txt"), curve());
        Page f;
        QListWidget* list = f.openCurves(1);
        QVERIFY(list);
        QListWidgetItem* a = row(list, QStringLiteral("A.txt"));
        QListWidgetItem* b = row(list, QStringLiteral("B.txt"));
        press(list, zoneCentre(list, a, DeleteZone));
        QCOMPARE(list->property("curvePressedRow").toInt(), 0);
        release(list, zoneCentre(list, b, DeleteZone));
        QCOMPARE(list->property("curvePressedRow").toInt(), -1);
        press(list, zoneCentre(list, a, DeleteZone));
        release(list, textPoint(list, a));
        QCOMPARE(texts(list), (QStringList{"A.txt", "B.txt"}));
        QVERIFY(f.menuOf("topbar.source")->isVisible());
        QVERIFY(!record(1).imported);
    }

    void aFailedDeleteSaysSo_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("tip");
        QTest::newRow("English") << "English"
                                 << "Failed to delete the curve file";
        QTest::newRow("Chinese") << "Chinese"
                                 << "删除曲线文件失败";
    }
    // The file is replaced by a non-empty folder at the same path, so the row stays in the list
    // while the delete is expected to fail and report it in a tool tip.
    void aFailedDeleteSaysSo()
    {
        QFETCH(QString, language);
        QFETCH(QString, tip);
        const QString file = write(1, QStringLiteral("A.txt"), curve());
        Page f;
        f.page->applyLanguage(language);
        QListWidget* list = f.openCurves(1);
        QVERIFY(list);
        QVERIFY(QFile::remove(file));
        QVERIFY(QDir().mkpath(file + QStringLiteral("/inside")));
        // Any earlier tip is taken down first, so the check sees only a tip raised by the click.
        dropToolTip();
        click(list, zoneCentre(list, row(list, QStringLiteral("A.txt")), DeleteZone));
        QCOMPARE(shownToolTip(), tip);
        QCOMPARE(texts(list), QStringList{"A.txt"});
        QVERIFY(f.menuOf("topbar.source")->isVisible());
    }

    // kHoverZoneRole marks only the row whose delete zone is under the mouse; moving onto the text
    // clears it, and so does the viewport's Leave event.
    void theDeleteCrossFollowsTheMouse()
    {
        write(1, QStringLiteral("A.txt"), curve());
        write(1, QStringLiteral("B.txt"), curve());
        Page f;
        QListWidget* list = f.openCurves(1);
        QVERIFY(list);
        QListWidgetItem* a = row(list, QStringLiteral("A.txt"));
        QListWidgetItem* b = row(list, QStringLiteral("B.txt"));
        move(list, zoneCentre(list, b, DeleteZone));
        QVERIFY(b->data(kHoverZoneRole).toBool());
        QVERIFY(!a->data(kHoverZoneRole).toBool());
        move(list, textPoint(list, b));
        QVERIFY(!b->data(kHoverZoneRole).toBool());
        move(list, zoneCentre(list, a, DeleteZone));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(list->viewport(), &leave);
        QVERIFY(!a->data(kHoverZoneRole).toBool());
    }

    // Twelve target files give a list eight rows high plus its frame, while a single source file
    // gives one row; both heights use row 0's size hint, so rows are taken to be of one height.
    void twelveFilesMakeEightRows()
    {
        for (int i = 1; i <= 12; ++i) {
            write(2, QStringLiteral("T%1.txt").arg(i), curve());
        }
        write(1, QStringLiteral("One.txt"), curve());
        Page f;
        QListWidget* list = f.openCurves(2);
        QVERIFY(list);
        QCOMPARE(list->height(), 2 * list->frameWidth() + 8 * list->sizeHintForRow(0));
        QListWidget* one = f.openCurves(1);
        QVERIFY(one);
        QCOMPARE(one->height(), 2 * one->frameWidth() + one->sizeHintForRow(0));
    }

    // The long name holds markup characters, so its tip over the text is the escaped whole name; a
    // name that fits shows no tip, and neither does the delete zone of the long row.
    void aCutNameShowsWholeBesideIt()
    {
        const QString name = QStringLiteral("<i>Harman<i> & over-ear 2018 target with bass shelf +4 dB.txt");
        write(2, name, curve());
        write(2, QStringLiteral("Short.txt"), curve());
        Page f;
        QListWidget* list = f.openCurves(2);
        QVERIFY(list);
        QCOMPARE(toolTipAt(list, textPoint(list, row(list, name))), HIFI_Widget::escapedToolTip(name));
        QCOMPARE(toolTipAt(list, textPoint(list, row(list, QStringLiteral("Short.txt")))), QString());
        QCOMPARE(toolTipAt(list, zoneCentre(list, row(list, name), DeleteZone)), QString());
    }
};

ZQ_TEST_MAIN(HifiCurveLibrary)
#include "tst_HifiCurveLibrary.moc"
