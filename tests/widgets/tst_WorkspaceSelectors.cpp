/*
 * Drives the three workspace selector classes through setItems, row choices, typed names,
 * deletions and popups, and checks the attributeChanged triples each action emits, read back as
 * "Attribute(value)" strings by take. Each test builds its selector through makeSelector or with
 * the same object name, so a triple carrying any other name shows up as a mismatch. Modal
 * questions that a commit or a delete opens are answered by an Answerer. The Answerer has to exist
 * before the action, because it polls for the active modal box on a timer and clicks from inside
 * the box's own event loop. A typed name is committed only once runPosted has drained the posted
 * events.
 */
#include "app/AppSettingsSubject.h"
#include "app/WorkspaceFile.h"
#include "support/NativePlaces.h"
#include "support/TestMain.h"
#include "widgets/messageboxes/MessageBoxS3M1.h"
#include "widgets/messageboxes/MessageBoxWidget1.h"
#include "widgets/messageboxes/MessageBoxWidget2.h"
#include "widgets/selectors/ComboBoxS1M1.h"
#include "widgets/selectors/ComboBoxS2M2.h"
#include "widgets/selectors/ComboBoxS2M2_ItemS2M2.h"
#include "widgets/selectors/ComboBoxS2M3.h"
#include "widgets/selectors/ListWidgetS2M2.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Indices of the selector classes. The deleting and hover data rows index their tag lists with
// these values, so the order matters, and makeSelector builds ComboBoxS1M1 for any value other
// than the first two.
enum Variant
{
    S2M2,
    S2M3,
    S1M1
};

// Returns a shown 200 by 30 selector named Workspace, the name take expects as each triple's first
// value. The unique_ptr destroys it at the end of the test even when a check returns early.
std::unique_ptr<ComboBoxWorkspaceBase> makeSelector(int variant)
{
    std::unique_ptr<ComboBoxWorkspaceBase> selector;
    switch (variant) {
    case S2M2:
        selector = std::make_unique<ComboBoxS2M2>();
        break;
    case S2M3:
        selector = std::make_unique<ComboBoxS2M3>();
        break;
    default:
        selector = std::make_unique<ComboBoxS1M1>();
        break;
    }
    selector->setObjectName("Workspace");
    selector->resize(200, 30);
    selector->show();
    return selector;
}

// A generated name is four digits, a dash, four digits, a dash, four digits, a dash and two
// digits, anchored at both ends, so any prefix or suffix fails.
// missingWorkspaceIsCreatedWithAStamp also parses it back with WorkspaceFile::kNameStampFormat.
const QRegularExpression kStamp("^\\d{4}-\\d{4}-\\d{4}-\\d{2}$");

// The next question the selector asks is answered by clicking one of its buttons
// (by object name), or the title bar's close button for "close".
class Answerer : public QObject
{
public:
    // Polling starts at once, so the Answerer must be made before the action whose question it
    // answers. Because the timer fires inside the modal box's event loop, even a synchronous click
    // or commit gets answered.
    explicit Answerer(QString button) : mButton(std::move(button))
    {
        connect(&mTimer, &QTimer::timeout, this, &Answerer::poll);
        mTimer.start(5);
    }

    // Read after the action returns. answered tells whether a matching box appeared at all, and
    // the geometry and item name are the ones captured just before the click.
    bool answered() const { return mAnswered; }
    QRect boxGeometry() const { return mGeometry; }
    QString itemName() const { return mItemName; }

private:
    void poll()
    {
        // Only a MessageBoxS3M1 named WorkspaceQuestion counts. With any other modal widget, or
        // none yet, poll waits for the next five-millisecond tick.
        auto* box = qobject_cast<MessageBoxS3M1*>(QApplication::activeModalWidget());
        if (!box || box->objectName() != "WorkspaceQuestion") {
            return;
        }
        // Stopping first means one Answerer answers one question only. A later tick cannot click
        // the same button on a second box.
        mTimer.stop();
        mGeometry = box->geometry();
        // The name label is the one whose text starts with a quote and a blank, e.g. " b " for b.
        // If several labels match, the last one is kept.
        const QList<QLabel*> labels = box->findChildren<QLabel*>();
        for (QLabel* label : labels) {
            if (label->text().startsWith("\" ")) {
                mItemName = label->text();
            }
        }
        QPushButton* button = nullptr;
        // For close, the last visible button in the title bar is clicked rather than a named one.
        if (mButton == "close") {
            const QList<QPushButton*> buttons = box->titleBar()->findChildren<QPushButton*>();
            for (QPushButton* candidate : buttons) {
                if (candidate->isVisible()) {
                    button = candidate;
                }
            }
        } else {
            button = box->contentWidget()->findChild<QPushButton*>(mButton);
        }
        // QVERIFY2 returns from poll on failure and records it against the running test. mAnswered
        // then stays false, so the test's own answered check fails as well.
        QVERIFY2(button, qPrintable(mButton));
        mAnswered = true;
        button->click();
    }

    QString mButton;
    QTimer mTimer;
    bool mAnswered = false;
    QRect mGeometry;
    QString mItemName;
};

// Delete confirmation: PushButton1 "Cancel", PushButton2 "Ok".
// Name clash: PushButton1 "Overwrite", PushButton2 "Cancel" (back to typing).
const QString kDeleteCancel = "PushButton1";
const QString kDeleteOk = "PushButton2";
// kOverwrite is the same string as kDeleteCancel, and kBackToTyping is the same as kDeleteOk. What
// a button name means depends on which box is open, so the constants name the answer.
const QString kOverwrite = "PushButton1";
const QString kBackToTyping = "PushButton2";

} // namespace

// The workspace selectors: what the header bars receive for every user action.
class tst_WorkspaceSelectors : public QObject
{
    Q_OBJECT

private:
    // The triples since the last call, as "Attribute(value)".
    static QStringList take(QSignalSpy& spy)
    {
        // Each emission carries three arguments: object name, attribute and value. A wrong object
        // name adds a line before its triple, so the comparison fails and shows the name. Clearing
        // the spy makes each call report only what came after the previous one.
        QStringList triples;
        for (const QList<QVariant>& triple : std::as_const(spy)) {
            if (triple.at(0).toString() != "Workspace") {
                triples.append("wrong objectName " + triple.at(0).toString());
            }
            triples.append(QString("%1(%2)").arg(triple.at(1).toString(), triple.at(2).toString()));
        }
        spy.clear();
        return triples;
    }

    static void choose(ComboBoxWorkspaceBase& selector, const QString& text)
    {
        // The match is exact and case-sensitive, so b is never confused with B. A missing text
        // makes QVERIFY2 return from choose alone: the failure is recorded, but the caller goes
        // on.
        const int index = selector.findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        QVERIFY2(index >= 0, qPrintable(text));
        selector.setCurrentIndex(index);
    }

    // Runs what a key, a click or a focus change posted: the commit of a
    // typed name is a zero-time call that the selector posts, which the event
    // loop takes once the events posted before it are handled.
    static void runPosted()
    {
        // sendPostedEvents delivers what is already queued, and processEvents then runs the due
        // zero-time call that commits a typed name.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    // Types a name into the open editor and presses Return; the commit runs after it.
    static void typeAndCommit(ComboBoxWorkspaceBase& selector, const QString& name)
    {
        // Only valid after newItem or saveItemAs has made the selector editable. The keys go to
        // its line edit, Return asks for the commit, and any clash question opens during
        // runPosted.
        QVERIFY(selector.isEditable());
        QTest::keyClicks(selector.lineEdit(), name);
        QTest::keyClick(selector.lineEdit(), Qt::Key_Return);
        runPosted();
    }

    static void clickDelete(ComboBoxWorkspaceBase& selector, const QString& name)
    {
        // Rows are found by an object name equal to the workspace name. The click runs
        // synchronously, so the Answerer for the delete question must already exist.
        auto* row = selector.findChild<ComboBoxWorkspaceItem*>(name);
        QVERIFY2(row, qPrintable(name));
        row->deleteButton()->click();
    }

    static void addVariants()
    {
        // Shared data for the tests that run once per selector class; each row is named after its
        // class.
        QTest::addColumn<int>("variant");
        QTest::newRow("ComboBoxS2M2") << int(S2M2);
        QTest::newRow("ComboBoxS2M3") << int(S2M3);
        QTest::newRow("ComboBoxS1M1") << int(S1M1);
    }

private slots:
    // No main window between tests, so a question is never placed on a window left from an earlier
    // test. questionsSitOnTheMainWindow sets one and clears it again.
    void init() { AppSettingsSubject::instance().setMainWindow(nullptr); }

    void setItemsReportsTheCurrentWorkspace_data() { addVariants(); }
    void setItemsReportsTheCurrentWorkspace()
    {
        QFETCH(int, variant);
        auto selector = makeSelector(variant);
        QSignalSpy spy(selector.get(), &ComboBoxWorkspaceBase::attributeChanged);

        // Setting the list emits ItemChanged for the current name, so the header bars always learn
        // it.
        selector->setItems({"a", "b"}, "b");
        QCOMPARE(take(spy), QStringList{"ItemChanged(b)"});
        selector->setItems({"a", "b"}, "b"); // also when b was already current
        QCOMPARE(take(spy), QStringList{"ItemChanged(b)"});
        QCOMPARE(selector->currentText(), QString("b"));
        QCOMPARE(selector->count(), 4); // two workspaces, New Workspace, Restore Default
    }

    // An empty list, or a current name that is not listed, never reaches the user.
    void missingWorkspaceIsCreatedWithAStamp_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("current");
        // Each row forces a stamp name: no list, an unlisted name, an empty name, and names that
        // differ from a listed one only by case or a trailing blank, since names compare exactly.
        QTest::newRow("empty list") << QStringList{} << "a";
        QTest::newRow("current missing") << QStringList{"a", "b"} << "c";
        QTest::newRow("current empty") << QStringList{"a", "b"} << "";
        QTest::newRow("case differs") << QStringList{"a", "b"} << "B";
        QTest::newRow("trailing blank") << QStringList{"a", "b"} << "b ";
    }
    void missingWorkspaceIsCreatedWithAStamp()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, current);
        auto selector = makeSelector(S2M3);
        QSignalSpy spy(selector.get(), &ComboBoxWorkspaceBase::attributeChanged);

        // The stamp, parsed back, must lie within two seconds of this moment, taken just before
        // setItems.
        const QDateTime before = QDateTime::currentDateTime();
        selector->setItems(names, current);
        const QStringList triples = take(spy);
        // Exactly two triples, NewItem then ItemChanged, both for the stamp.
        QCOMPARE(triples.size(), 2);
        const QString stamp = selector->currentName();
        QVERIFY2(kStamp.match(stamp).hasMatch(), qPrintable(stamp));
        const QDateTime stamped = QDateTime::fromString(stamp, WorkspaceFile::kNameStampFormat);
        QVERIFY(qAbs(stamped.secsTo(before)) <= 2);
        QCOMPARE(triples, (QStringList{"NewItem(" + stamp + ")", "ItemChanged(" + stamp + ")"}));
        // The stamp is appended after the given names, whose order is kept.
        QCOMPARE(selector->workspaceNames(), names + QStringList{stamp});
        QCOMPARE(selector->currentText(), stamp);
    }

    void choosingRowsAndActions_data() { addVariants(); }
    void choosingRowsAndActions()
    {
        QFETCH(int, variant);
        auto selector = makeSelector(variant);
        // English makes the Restore Default row read kRestoreDefaultEnglish; a new selector starts
        // in Chinese, as languageSwitch checks.
        selector->setLanguage("English");
        selector->setItems({"a", "b", "c"}, "a");
        QSignalSpy spy(selector.get(), &ComboBoxWorkspaceBase::attributeChanged);

        choose(*selector, "b");
        QCOMPARE(take(spy), QStringList{"ItemChanged(b)"});
        // Choosing the row that is already current emits nothing.
        choose(*selector, "b");
        QCOMPARE(take(spy), QStringList{});
        // Restore Default reports the current workspace and leaves it current, so the action row
        // does not stay chosen.
        choose(*selector, ComboBoxWorkspaceBase::kRestoreDefaultEnglish);
        QCOMPARE(take(spy), QStringList{"RestoreDefault(b)"});
        QCOMPARE(selector->currentText(), QString("b"));

        // Import reports 1 as its value and export reports the current name; neither moves the
        // current row.
        selector->importItem();
        selector->exportItem();
        QCOMPARE(take(spy), (QStringList{"Import(1)", "Export(b)"}));
        QCOMPARE(selector->currentText(), QString("b"));
    }

    void actionsBeforeTheFirstListDoNothing()
    {
        auto selector = makeSelector(S2M2);
        QSignalSpy spy(selector.get(), &ComboBoxWorkspaceBase::attributeChanged);
        // Each action returns the selector, so they chain. With no list set yet, none of them
        // emits and none opens the editor.
        selector->restoreDefault().newItem().saveItemAs().importItem().exportItem();
        QVERIFY(spy.isEmpty());
        QVERIFY(!selector->isEditable());
    }

    void newWorkspaceUnderATypedName_data() { addVariants(); }
    void newWorkspaceUnderATypedName()
    {
        QFETCH(int, variant);
        auto selector = makeSelector(variant);
        selector->setItems({"a", "b"}, "a");
        QSignalSpy spy(selector.get(), &ComboBoxWorkspaceBase::attributeChanged);

        // newItem opens an empty editor. Committing Live emits NewItem and then ItemChanged,
        // closes the editor and appends the name.
        selector->newItem();
        QVERIFY(selector->isEditable());
        QCOMPARE(selector->lineEdit()->text(), QString());
        typeAndCommit(*selector, "Live");
        QCOMPARE(take(spy), (QStringList{"NewItem(Live)", "ItemChanged(Live)"}));
        QVERIFY(!selector->isEditable());
        QCOMPARE(selector->workspaceNames(), (QStringList{"a", "b", "Live"}));
        QCOMPARE(selector->currentText(), QString("Live"));
        // Appending hides the New Workspace row again, except in the third variant.
        auto* view = static_cast<QListView*>(selector->view());
        // After the append, the New Workspace row sits second to last, before Restore Default: a,
        // b, Live, New Workspace, Restore Default gives row 3 of 5.
        const int newRow = selector->listWidget()->row(selector->newItemEntry());
        QCOMPARE(view->isRowHidden(newRow), variant != S1M1);
        QCOMPARE(newRow, selector->count() - 2);

        // Save As uses the same editor but emits ItemSaveAs in place of NewItem.
        selector->saveItemAs();
        typeAndCommit(*selector, "Copy");
        QCOMPARE(take(spy), (QStringList{"ItemSaveAs(Copy)", "ItemChanged(Copy)"}));
    }

    void emptyTypedNameBecomesAStamp_data() { addVariants(); }
    void emptyTypedNameBecomesAStamp()
    {
        QFETCH(int, variant);
        auto selector = makeSelector(variant);
        selector->setItems({"a"}, "a");
        QSignalSpy spy(selector.get(), &ComboBoxWorkspaceBase::attributeChanged);
        selector->saveItemAs();
        // An empty typed name commits, and the selector turns it into a stamp, as it does when no
        // workspace was given.
        typeAndCommit(*selector, "");
        const QString stamp = selector->currentName();
        QVERIFY2(kStamp.match(stamp).hasMatch(), qPrintable(stamp));
        QCOMPARE(take(spy), (QStringList{"ItemSaveAs(" + stamp + ")", "ItemChanged(" + stamp + ")"}));
    }

    // A listed name asks before overwriting; names compare exactly.
    void listedNameAsksFirst_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("expected");
        // Only S2M2 and S1M1 run here. Mode 0 is newItem and mode 1 is saveItemAs. Overwriting a
        // listed name emits RestoreDefault for a new workspace or ItemSaveAs for save-as, then
        // ItemChanged only when that name was not already current.
        for (int variant : {S2M2, S1M1}) {
            const QString tag = variant == S2M2 ? "S2M2 " : "S1M1 ";
            QTest::newRow(qPrintable(tag + "new, other"))
                << variant << 0 << "b" << QStringList{"RestoreDefault(b)", "ItemChanged(b)"};
            QTest::newRow(qPrintable(tag + "new, current")) << variant << 0 << "a" << QStringList{"RestoreDefault(a)"};
            QTest::newRow(qPrintable(tag + "save as, other"))
                << variant << 1 << "b" << QStringList{"ItemSaveAs(b)", "ItemChanged(b)"};
            QTest::newRow(qPrintable(tag + "save as, current")) << variant << 1 << "a" << QStringList{"ItemSaveAs(a)"};
        }
    }
    void listedNameAsksFirst()
    {
        QFETCH(int, variant);
        QFETCH(int, mode);
        QFETCH(QString, typed);
        QFETCH(QStringList, expected);
        auto selector = makeSelector(variant);
        selector->setItems({"a", "b"}, "a");
        QSignalSpy spy(selector.get(), &ComboBoxWorkspaceBase::attributeChanged);

        // The Answerer is made after the editor opens and before typing, because the clash
        // question opens during the commit inside typeAndCommit.
        mode == 0 ? selector->newItem() : selector->saveItemAs();
        Answerer answerer(kOverwrite);
        typeAndCommit(*selector, typed);
        QVERIFY(answerer.answered());
        QCOMPARE(answerer.itemName(), QString("\" %1 \"").arg(typed));
        QCOMPARE(take(spy), expected);
        QVERIFY(!selector->isEditable());
        // Overwriting adds no name: the list stays a, b and the typed name becomes current.
        QCOMPARE(selector->workspaceNames(), (QStringList{"a", "b"}));
        QCOMPARE(selector->currentText(), typed);
    }

    void leavingTheNameClash_data() { addVariants(); }
    void leavingTheNameClash()
    {
        QFETCH(int, variant);
        auto selector = makeSelector(variant);
        selector->setItems({"a", "b"}, "a");
        QSignalSpy spy(selector.get(), &ComboBoxWorkspaceBase::attributeChanged);

        selector->newItem();
        {
            // Each Answerer lives in its own block, so the first one is gone before the second
            // question comes.
            Answerer answerer(kBackToTyping);
            typeAndCommit(*selector, "b");
            QVERIFY(answerer.answered());
        }
        QVERIFY(selector->isEditable()); // typing goes on with the typed text
        QCOMPARE(selector->lineEdit()->text(), QString("b"));
        {
            Answerer answerer("close");
            // A second Return on the same clashing text asks again. Closing that question abandons
            // the edit, keeps a current and emits nothing.
            QTest::keyClick(selector->lineEdit(), Qt::Key_Return);
            runPosted();
            QVERIFY(answerer.answered());
        }
        QVERIFY(!selector->isEditable());
        QCOMPARE(selector->currentText(), QString("a"));
        QCOMPARE(take(spy), QStringList{});
    }

    void namesDifferingInCaseOrBlanksAreNew()
    {
        auto selector = makeSelector(S2M3);
        selector->setItems({"Mix"}, "Mix");
        QSignalSpy spy(selector.get(), &ComboBoxWorkspaceBase::attributeChanged);
        selector->newItem();
        // Names that differ from Mix only by case or a trailing blank commit as new names without
        // any question.
        typeAndCommit(*selector, "mix");
        selector->newItem();
        typeAndCommit(*selector, "Mix ");
        QCOMPARE(take(spy), (QStringList{"NewItem(mix)", "ItemChanged(mix)", "NewItem(Mix )", "ItemChanged(Mix )"}));
    }

    // An action text, blanks and all, is taken; it can never be overwritten as a workspace.
    void actionTextIsTakenButNotOverwritable()
    {
        auto selector = makeSelector(S2M3);
        selector->setLanguage("English");
        selector->setItems({"a"}, "a");
        QSignalSpy spy(selector.get(), &ComboBoxWorkspaceBase::attributeChanged);
        selector->newItem();
        Answerer answerer(kOverwrite);
        // Typing the Restore Default text asks as a clash. Even after Overwrite, the editor stays
        // open and nothing is emitted.
        typeAndCommit(*selector, ComboBoxWorkspaceBase::kRestoreDefaultEnglish);
        QVERIFY(answerer.answered());
        QVERIFY(selector->isEditable());
        QCOMPARE(take(spy), QStringList{});
    }

    void typingIsAbandoned_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("how");
        // S1M1 is left out because it has no cancel, as thirdVariantOnlyCommits checks.
        for (int variant : {S2M2, S2M3}) {
            const QString tag = variant == S2M2 ? "S2M2 " : "S2M3 ";
            QTest::newRow(qPrintable(tag + "escape")) << variant << "escape";
            QTest::newRow(qPrintable(tag + "click elsewhere")) << variant << "click";
        }
    }
    void typingIsAbandoned()
    {
        QFETCH(int, variant);
        QFETCH(QString, how);
        // A separate window to click, away from the selector, so the click lands outside its
        // editor.
        QWidget elsewhere;
        elsewhere.resize(50, 50);
        elsewhere.show();
        auto selector = makeSelector(variant);
        selector->setItems({"a", "b"}, "b");
        QSignalSpy spy(selector.get(), &ComboBoxWorkspaceBase::attributeChanged);

        selector->newItem();
        QTest::keyClicks(selector->lineEdit(), "half");
        if (how == "escape") {
            QTest::keyClick(selector->lineEdit(), Qt::Key_Escape);
        } else {
            QTest::mouseClick(&elsewhere, Qt::LeftButton);
        }
        runPosted();
        // Either way the typed half is dropped, the editor closes, b stays current and nothing is
        // emitted.
        QVERIFY(!selector->isEditable());
        QCOMPARE(selector->currentText(), QString("b"));
        QCOMPARE(take(spy), QStringList{});
    }

    // The third variant has no cancel: Escape leaves it typing, Return commits.
    void thirdVariantOnlyCommits()
    {
        auto selector = makeSelector(S1M1);
        selector->setItems({"a"}, "a");
        QSignalSpy spy(selector.get(), &ComboBoxWorkspaceBase::attributeChanged);
        selector->newItem();
        QTest::keyClicks(selector->lineEdit(), "x");
        // Escape leaves the editor open with x in it; only the Return that follows commits.
        QTest::keyClick(selector->lineEdit(), Qt::Key_Escape);
        runPosted();
        QVERIFY(selector->isEditable());
        QTest::keyClick(selector->lineEdit(), Qt::Key_Return);
        runPosted();
        QCOMPARE(take(spy), (QStringList{"NewItem(x)", "ItemChanged(x)"}));
    }

    // Taking the focus away with a click commits in the third variant.
    void thirdVariantCommitsWhenAClickTakesTheFocus()
    {
        // The selector and a second line edit share one active window, so a click can move the
        // focus between them. makeSelector is not used because the selector needs this parent.
        QWidget window;
        window.resize(300, 100);
        auto* selector = new ComboBoxS1M1(&window);
        selector->setObjectName("Workspace");
        selector->setGeometry(0, 0, 200, 30);
        auto* other = new QLineEdit(&window);
        other->setGeometry(0, 50, 100, 30);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        selector->setItems({"a"}, "a");
        QSignalSpy spy(selector, &ComboBoxWorkspaceBase::attributeChanged);
        selector->newItem();
        QTest::keyClicks(selector->lineEdit(), "y");
        QVERIFY(selector->lineEdit()->hasFocus());
        // Clicking the other edit takes the focus, and losing the focus commits y.
        QTest::mouseClick(other, Qt::LeftButton);
        runPosted();
        QVERIFY(other->hasFocus());
        QCOMPARE(take(spy), (QStringList{"NewItem(y)", "ItemChanged(y)"}));
    }

    void namesAreChecked()
    {
        auto selector = makeSelector(S2M2);
        selector->setItems({"a"}, "a");
        QSignalSpy spy(selector.get(), &ComboBoxWorkspaceBase::attributeChanged);
        selector->newItem();
        // Slash, backslash, star, question mark, quote, angle brackets, bar and tab are refused as
        // they are typed, leaving xyzw.
        QTest::keyClicks(selector->lineEdit(), "x/y\\z*?\"<>|\tw");
        QCOMPARE(selector->lineEdit()->text(), QString("xyzw"));
        selector->lineEdit()->clear();
        // A single dot and a double dot are refused on Return: the editor stays open and nothing
        // is emitted.
        for (const QString& dots : {QString("."), QString("..")}) {
            selector->lineEdit()->setText(dots);
            QTest::keyClick(selector->lineEdit(), Qt::Key_Return);
            runPosted();
            QVERIFY(selector->isEditable()); // refused: typing goes on
        }
        QCOMPARE(take(spy), QStringList{});

        QVERIFY(ComboBoxWorkspaceBase::isValidName("Live @ home"));
        QVERIFY(ComboBoxWorkspaceBase::isValidName("...")); // only "." and ".." name folders
        // A name with the DEL control character is invalid, and so is an empty name.
        QVERIFY(!ComboBoxWorkspaceBase::isValidName(QString("a") + QChar(0x7f)));
        QVERIFY(!ComboBoxWorkspaceBase::isValidName(""));
    }

    void longNamesStopAtTheWidthLimit()
    {
        auto selector = makeSelector(S2M3);
        // A default-constructed font, so the limit is measured in a known font.
        const QFont given;
        selector->setFont(given);
        selector->setItems({"a"}, "a");
        selector->newItem();
        // Eighty W characters: typing stops before the next W would pass 127 pixels at 9 points,
        // so some but not all of them are kept.
        QTest::keyClicks(selector->lineEdit(), QString(80, QChar('W')));
        const QString kept = selector->lineEdit()->text();
        QVERIFY(kept.size() > 3 && kept.size() < 80);
        // Names are measured in the font given to the selector, at 9 points.
        QFont measure = given;
        measure.setPointSize(9);
        QVERIFY(QFontMetrics(measure).horizontalAdvance(kept) <= 127);
        QVERIFY(QFontMetrics(measure).horizontalAdvance(kept + "W") > 127);
    }

    void deleting_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("deleted");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("currentAfter");
        for (int variant : {S2M2, S2M3, S1M1}) {
            // The variant value is used as the index into the tag list, relying on the enum order
            // S2M2, S2M3, S1M1.
            const QString tag = QStringList{"S2M2 ", "S2M3 ", "S1M1 "}[variant];
            QTest::newRow(qPrintable(tag + "not current")) << variant << "b"
                                                           << "a" << QStringList{"RemoveItem(a)"} << "b";
            // Deleting the current row moves the current to the next row, b to c, or from the last
            // row back to the first, c to a. ItemChanged comes before RemoveItem.
            QTest::newRow(qPrintable(tag + "current, inside"))
                << variant << "b"
                << "b" << QStringList{"ItemChanged(c)", "RemoveItem(b)"} << "c";
            QTest::newRow(qPrintable(tag + "current, last row"))
                << variant << "c"
                << "c" << QStringList{"ItemChanged(a)", "RemoveItem(c)"} << "a";
        }
    }
    void deleting()
    {
        QFETCH(int, variant);
        QFETCH(QString, current);
        QFETCH(QString, deleted);
        QFETCH(QStringList, expected);
        QFETCH(QString, currentAfter);
        auto selector = makeSelector(variant);
        selector->setItems({"a", "b", "c"}, current);
        QSignalSpy spy(selector.get(), &ComboBoxWorkspaceBase::attributeChanged);

        {
            // Cancelling the question and closing it both keep the row and emit nothing; the list
            // does not need to be open for this.
            Answerer answerer(kDeleteCancel);
            clickDelete(*selector, deleted);
            QVERIFY(answerer.answered());
        }
        {
            Answerer answerer("close");
            clickDelete(*selector, deleted);
            QVERIFY(answerer.answered());
        }
        QCOMPARE(take(spy), QStringList{});

        selector->showPopup(); // the dustbins live in the open list
        Answerer answerer(kDeleteOk);
        clickDelete(*selector, deleted);
        QVERIFY(answerer.answered());
        // Confirming the delete closes the open list.
        QVERIFY(!selector->view()->isVisible());
        QCOMPARE(answerer.itemName(), QString("\" %1 \"").arg(deleted));
        QCOMPARE(take(spy), expected);
        QCOMPARE(selector->currentText(), currentAfter);
        QStringList left{"a", "b", "c"};
        left.removeOne(deleted);
        QCOMPARE(selector->workspaceNames(), left);
        QTest::qWait(0); // the row widget goes once its click has returned
        QVERIFY(!selector->findChild<ComboBoxWorkspaceItem*>(deleted));
    }

    // Deleting the only workspace leaves a new stamp-named one, never an empty list,
    // even when the deleted one was named by a stamp of this very second.
    void deletingTheOnlyWorkspace_data() { addVariants(); }
    void deletingTheOnlyWorkspace()
    {
        QFETCH(int, variant);
        auto selector = makeSelector(variant);
        QSignalSpy spy(selector.get(), &ComboBoxWorkspaceBase::attributeChanged);
        // An empty list makes a first stamp workspace; its triples are cleared so only the
        // delete's triples are compared.
        selector->setItems({}, QString());
        const QString first = selector->currentName();
        spy.clear();

        Answerer answerer(kDeleteOk);
        clickDelete(*selector, first);
        QVERIFY(answerer.answered());
        const QString second = selector->currentName();
        QVERIFY2(kStamp.match(second).hasMatch(), qPrintable(second));
        // The replacement stamp must differ from the deleted one even within the same second.
        QVERIFY(second != first);
        // The new workspace is announced before the old one is removed, so the header bars never
        // see an empty list.
        QCOMPARE(take(spy),
                 (QStringList{"NewItem(" + second + ")", "ItemChanged(" + second + ")", "RemoveItem(" + first + ")"}));
        QCOMPARE(selector->workspaceNames(), QStringList{second});
        QCOMPARE(selector->count(), 3); // the hidden New Workspace row still counts
        auto* view = static_cast<QListView*>(selector->view());
        QVERIFY(view->isRowHidden(selector->listWidget()->row(selector->newItemEntry())));
    }

    void questionsSitOnTheMainWindow()
    {
        QWidget mainWindow;
        mainWindow.setGeometry(100, 50, 1000, 800);
        // With a main window set, each question is centred on it, at the sizes the test expects
        // for the delete and clash boxes.
        AppSettingsSubject::instance().setMainWindow(&mainWindow);
        auto selector = makeSelector(S2M2);
        selector->setItems({"a", "b"}, "a");

        Answerer deleteQuestion(kDeleteCancel);
        clickDelete(*selector, "b");
        QCOMPARE(deleteQuestion.boxGeometry().size(), QSize(368, 264));
        QCOMPARE(deleteQuestion.boxGeometry().center(), mainWindow.geometry().center());

        selector->newItem();
        // Closing the clash question abandons b. The earlier Answerer has already stopped, so it
        // cannot answer this question.
        Answerer clash("close");
        typeAndCommit(*selector, "b");
        QCOMPARE(clash.boxGeometry().size(), QSize(424, 320));
        QCOMPARE(clash.boxGeometry().center(), mainWindow.geometry().center());
        // Cleared here as well as in init, before the local main window is destroyed.
        AppSettingsSubject::instance().setMainWindow(nullptr);
    }

    void languageSwitch()
    {
        auto selector = makeSelector(S2M2);
        // A new selector starts in Chinese, and its action rows take the Chinese texts once the
        // list is set.
        QCOMPARE(selector->language(), QString("Chinese"));
        selector->setItems({"a", "b"}, "a");
        QCOMPARE(selector->restoreDefaultEntry()->text(), ComboBoxWorkspaceBase::kRestoreDefaultChinese);
        QCOMPARE(selector->newItemEntry()->text(), ComboBoxWorkspaceBase::kNewItemChinese);

        selector->setLanguage("English");
        QCOMPARE(selector->restoreDefaultEntry()->text(), ComboBoxWorkspaceBase::kRestoreDefaultEnglish);
        QCOMPARE(selector->newItemEntry()->text(), ComboBoxWorkspaceBase::kNewItemEnglish);

        selector->setLanguage("French"); // stored, texts kept
        QCOMPARE(selector->language(), QString("French"));
        QCOMPARE(selector->restoreDefaultEntry()->text(), ComboBoxWorkspaceBase::kRestoreDefaultEnglish);

        // Both languages' action texts are recognised whatever the stored language.
        QSignalSpy spy(selector.get(), &ComboBoxWorkspaceBase::attributeChanged);
        selector->setLanguage("English");
        // Calling the text-change handler directly stands in for choosing a row. Import reports 1,
        // and Restore Default reports the current a.
        selector->in_mComboBox_currentTextChanged(ComboBoxWorkspaceBase::kImportChinese);
        selector->in_mComboBox_currentTextChanged(ComboBoxWorkspaceBase::kRestoreDefaultChinese);
        QCOMPARE(take(spy), (QStringList{"Import(1)", "RestoreDefault(a)"}));
        // The Save As text opens the editor in save-as mode, which editingMode reports.
        selector->in_mComboBox_currentTextChanged(ComboBoxWorkspaceBase::kSaveAsChinese);
        QVERIFY(selector->isEditable());
        QCOMPARE(selector->editingMode(), int(ComboBoxWorkspaceBase::EditingSaveAs));

        // A rebuild under an unknown language leaves the new entries without text,
        // and an empty row is never taken for a workspace.
        auto rebuilt = makeSelector(S2M3);
        rebuilt->setLanguage("French");
        rebuilt->setItems({"a"}, "a");
        QSignalSpy rebuiltSpy(rebuilt.get(), &ComboBoxWorkspaceBase::attributeChanged);
        QCOMPARE(rebuilt->restoreDefaultEntry()->text(), QString());
        // The row index comes from the list widget, because the empty text cannot be searched for.
        rebuilt->setCurrentIndex(rebuilt->listWidget()->row(rebuilt->restoreDefaultEntry()));
        QCOMPARE(take(rebuiltSpy), QStringList{});
    }

    void wheelNeverChangesTheWorkspace()
    {
        auto selector = makeSelector(S2M3);
        selector->setItems({"a", "b", "c"}, "b");
        QSignalSpy spy(selector.get(), &ComboBoxWorkspaceBase::attributeChanged);
        const QPointF at(10, 10);
        // One downward wheel step of 120. The selector leaves the event unaccepted, so it can pass
        // on, and the current row stays b with nothing emitted.
        QWheelEvent wheel(at, selector->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(selector.get(), &wheel);
        QVERIFY(!wheel.isAccepted());
        QCOMPARE(selector->currentText(), QString("b"));
        QVERIFY(spy.isEmpty());
    }

    void themeColourReachesListRowsAndDustbins()
    {
        auto owned = makeSelector(S2M2);
        auto* selector = static_cast<ComboBoxS2M2*>(owned.get());
        selector->setItems({"a", "b"}, "a");
        const QColor theme(0x12, 0xc0, 0x7f);
        // The colour reaches the list, each row's foreground and each row widget's tint.
        selector->setThemeColor(theme);
        auto* list = static_cast<ListWidgetS2M2*>(selector->listWidget());
        QCOMPARE(list->color(), theme);
        for (int row = 0; row < list->count(); ++row) {
            QCOMPARE(list->item(row)->foreground().color(), theme);
            auto* rowWidget = qobject_cast<ComboBoxS2M2_ItemS2M2*>(list->itemWidget(list->item(row)));
            QVERIFY(rowWidget);
            QCOMPARE(rowWidget->tintColor(), theme);
        }
        // Rows appended later follow the colour too.
        selector->newItem();
        typeAndCommit(*selector, "c");
        // first() relies on the commit above having appended c.
        QListWidgetItem* added = list->findItems("c", Qt::MatchExactly).first();
        QCOMPARE(added->foreground().color(), theme);
    }

    // A long name must not widen the rows past the list and hide the delete buttons.
    void deleteButtonsStayInsideTheOpenList()
    {
        auto selector = makeSelector(S2M3);
        selector->setFont(QFont());
        selector->setLanguage("English");
        selector->setItems({"a", "A rather long workspace name"}, "a");
        selector->showPopup();
        QListWidget* list = selector->listWidget();
        // Each row widget is exactly as wide as the open list's viewport, and its delete button
        // ends inside it, even on the long name's row.
        const int visibleWidth = list->viewport()->width();
        QVERIFY(visibleWidth > 0 && visibleWidth <= selector->width());
        for (int row = 0; row < 2; ++row) {
            auto* rowWidget = static_cast<ComboBoxWorkspaceItem*>(list->itemWidget(list->item(row)));
            QCOMPARE(rowWidget->width(), visibleWidth);
            QVERIFY(rowWidget->deleteButton()->geometry().right() < visibleWidth);
        }
        // The popup window is as wide as the selector.
        QCOMPARE(selector->view()->window()->width(), selector->width());
        selector->hidePopup();
    }

    // Opening the list keeps the selector's hover look until the list closes;
    // while a name is typed no list opens, and the selector takes the hover
    // look all the same.
    void openingTheListKeepsTheHoverLook_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<bool>("typing");
        for (int variant : {S2M2, S2M3, S1M1}) {
            const QString tag = QStringList{"S2M2", "S2M3", "S1M1"}[variant];
            QTest::addRow("%s, list", qPrintable(tag)) << variant << false;
            QTest::addRow("%s, typing", qPrintable(tag)) << variant << true;
        }
    }
    void openingTheListKeepsTheHoverLook()
    {
        QFETCH(int, variant);
        QFETCH(bool, typing);
        auto selector = makeSelector(variant);
        selector->setItems({"a", "b"}, "a");
        QVERIFY(QTest::qWaitForWindowExposed(selector.get()));
        if (typing) {
            selector->newItem();
            QTest::keyClicks(selector->lineEdit(), "half");
        }
        // Wherever the pointer is, the selector is not under it.
        selector->setAttribute(Qt::WA_UnderMouse, false);

        selector->showPopup();
        // While typing, showPopup opens no list and the typed text and editor stay. In both cases
        // the selector marks itself under the mouse, and closing the list clears the mark.
        QCOMPARE(selector->view()->window()->isVisible(), !typing);
        QVERIFY(selector->testAttribute(Qt::WA_UnderMouse));
        if (typing) {
            QCOMPARE(selector->lineEdit()->text(), QString("half"));
            QVERIFY(selector->isEditable());
        } else {
            selector->hidePopup();
            QVERIFY(!selector->testAttribute(Qt::WA_UnderMouse));
        }
    }

    // The header bars' list with two workspaces: it shows once, already
    // directly below its selector and as wide as it, and every entry, the
    // last ("Restore Default") included, shows whole on the list's own
    // background. A list that showed over its selector and was moved below
    // it afterwards left its last row cut in half with the window beneath
    // showing through.
    void theListShowsWholeBelowItsSelector_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("height");
        for (const auto& [variant, name] : {std::pair{S2M3, "Prof"}, std::pair{S2M2, "Game"}}) {
            for (const char* language : {"English", "Chinese"}) {
                // The selector's heights from the smallest to the largest scale.
                for (int height : {15, 27, 40, 61}) {
                    // Two classes, two languages and four heights each. The selector is always six
                    // heights wide.
                    QTest::addRow("%s %s %d", name, language, height) << int(variant) << language << height;
                }
            }
        }
    }
    void theListShowsWholeBelowItsSelector()
    {
        QFETCH(int, variant);
        QFETCH(QString, language);
        QFETCH(int, height);
        auto selector = makeSelector(variant);
        selector->setGeometry(700, 300, 6 * height, height);
        selector->setFont(QFont());
        selector->setLanguage(language);
        selector->setItems({"2026-1215-1620-50", "Live set"}, "Live set");
        // The New Workspace row is hidden, as in the header bars.
        selector->hideNewItemRow();
        QVERIFY(QTest::qWaitForWindowExposed(selector.get()));
        QWidget* popup = selector->view()->window();
        // NativePlaces records each place the popup window is shown at. A single entry means it
        // never showed anywhere else first.
        NativePlaces places(*popup);
        selector->showPopup();
        QTRY_VERIFY(popup->isVisible());
        // Directly below the selector, as wide as it, at the popup's own height.
        const QRect place(selector->mapToGlobal(QPoint(0, height)), QSize(selector->width(), popup->height()));
        QCOMPARE(popup->geometry(), place);
        QCOMPARE(places.shown, QList<QRect>{place});

        QListWidget* list = selector->listWidget();
        QVERIFY(popup->rect().contains(list->geometry()));
        // A zero scroll maximum means every row fits without scrolling.
        QCOMPARE(list->verticalScrollBar()->maximum(), 0);
        int bottom = 0;
        // Visible rows must follow one another with no gap from the top of the viewport, and the
        // last must end exactly at its bottom.
        for (int row = 0; row < list->count(); ++row) {
            if (list->isRowHidden(row)) {
                continue;
            }
            const QRect rect = list->visualItemRect(list->item(row));
            QVERIFY2(list->viewport()->rect().contains(rect), qPrintable(list->item(row)->text()));
            QCOMPARE(rect.top(), bottom);
            bottom = rect.bottom() + 1;
        }
        QCOMPARE(bottom, list->viewport()->height());
        if (variant == S2M3) {
            // The last row's lower edge is the list's grey, and the list's
            // edges are opaque: nothing beneath shows through.
            const QImage picture = popup->grab().toImage();
            // The pixel two in from the list's left edge on the last row's lowest line must be the
            // list's grey, and every pixel on the popup's bottom line must be fully opaque.
            const int y = list->mapTo(popup, QPoint(0, bottom - 1)).y();
            QCOMPARE(picture.pixelColor(list->x() + 2, y), QColor(0x2e, 0x2e, 0x2e));
            for (int x = 0; x < picture.width(); ++x) {
                QCOMPARE(picture.pixelColor(x, picture.height() - 1).alpha(), 255);
            }
        }
        selector->hidePopup();
    }

    void rowPlacesItsDeleteButton()
    {
        // A row alone, 200 by 30: its delete button is a 27-pixel square 1 pixel from the top and
        // 2 from the right, since 171 plus 27 is 198.
        ComboBoxS2M2_ItemS2M2 row;
        row.setTintColor(Qt::red);
        row.resize(200, 30);
        row.show();
        QCOMPARE(row.deleteButton()->geometry(), QRect(171, 1, 27, 27));
        QCOMPARE(row.deleteButton()->iconSize(), QSize(27, 27));
        // The icon is drawn in the tint, so some nearly opaque pixel must be strongly red with
        // little green.
        const QImage icon = row.deleteButton()->icon().pixmap(QSize(27, 27)).toImage();
        bool sawRed = false;
        for (int y = 0; y < icon.height(); ++y) {
            for (int x = 0; x < icon.width(); ++x) {
                const QColor pixel = icon.pixelColor(x, y);
                if (pixel.alpha() > 200) {
                    sawRed = sawRed || (pixel.red() > 200 && pixel.green() < 50);
                }
            }
        }
        QVERIFY(sawRed);
    }
};

ZQ_TEST_MAIN(tst_WorkspaceSelectors)
#include "tst_WorkspaceSelectors.moc"
