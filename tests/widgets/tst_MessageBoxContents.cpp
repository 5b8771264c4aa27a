/*
 * Drives the message box contents as their callers do and checks the results. These are the
 * attributeChanged triples each content emits and the done() codes a MessageBoxS3M1 host returns
 * once a caller's mapping turns triples into codes. They also include texts in English, Chinese
 * and unknown languages, and the eliding, font fitting and movie scaling that follow the host's
 * size. ask() runs a content modally with a queued user action, find() and click() reach children
 * by object name, and render() shows a content at its callers' size for showAndCheckTexts.
 */
#include "WindowTextCheck.h"
#include "app/GlobalFont.h"
#include "support/FileDialogAnswers.h"
#include "support/TestMain.h"
#include "widgets/messageboxes/MessageBoxS3M1.h"
#include "widgets/messageboxes/MessageBoxWidget1.h"
#include "widgets/messageboxes/MessageBoxWidget2.h"
#include "widgets/messageboxes/MessageBoxWidget3.h"
#include "widgets/messageboxes/MessageBoxWidget4.h"
#include "widgets/messageboxes/MessageBoxWidget5.h"
#include "widgets/messageboxes/MessageBoxWidget6.h"
#include "widgets/messageboxes/MessageBoxWidget7.h"
#include "widgets/messageboxes/MessageBoxWidget8.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

using Triple = QList<QVariant>;

// Asks like the callers do: a modal host around the content, a handler that
// maps the content's triples to done() codes, and a timer that acts as the
// user once the host runs.
int ask(MessageBoxContent* content, const std::function<int(const QString&, const QString&)>& codeFor,
        const std::function<void()>& user, int closeResult = 1)
{
    // The host runs at 424 x 320, neither movable nor resizable; closeResult is what exec()
    // returns when the host is closed rather than ended by a mapped triple.
    MessageBoxS3M1 host(content);
    host.setModal(true);
    host.setCloseResult(closeResult);
    host.setMovable(false);
    host.setResizable(false);
    host.setGeometry(100, 100, 424, 320);
    // A triple mapped to a negative code leaves the host open so the queued user can go on acting,
    // which updateOfferAnswers and importNameLimitAndTriples rely on.
    QObject::connect(content, &MessageBoxContent::attributeChanged, &host,
                     [&](const QString&, const QString& attribute, const QString& value) {
                         const int code = codeFor(attribute, value);
                         if (code >= 0)
                             host.done(code);
                     });
    // exec() blocks, so the user's actions are queued with a zero-delay timer on the host and run
    // once its event loop turns, while the host is shown.
    QTimer::singleShot(0, &host, user);
    return host.exec();
}

// Stops the whole run with qFatal when the child is missing, so callers never get a null pointer.
template <typename T> T* find(QWidget* content, const char* name)
{
    T* widget = content->findChild<T*>(name);
    if (!widget)
        qFatal("no child %s", name);
    return widget;
}

void click(QWidget* content, const char* name)
{
    QTest::mouseClick(find<QPushButton>(content, name), Qt::LeftButton);
}

// The mapping of the workspace selectors (close 1, Cancel 2, Ok 3, Override 2, Continue 3).
int selectorCode(const QString& attribute, const QString&)
{
    // Any other attribute, such as an AutoCheck or Mode triple, maps to -1 and keeps the host
    // open.
    static const QHash<QString, int> codes{{"Cancel", 2}, {"Ok", 3}, {"Override", 2}, {"Continue", 3}};
    return codes.value(attribute, -1);
}

// A two-frame animated picture (red, blue) of 8 x 6 pixels, written into dir.
QString writeAnimation(const QTemporaryDir& dir)
{
    // The file lives inside dir and goes away with it, so callers keep dir alive as long as a
    // movie may read it.
    QFile file(dir.filePath("busy.gif"));
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write the animation");
    file.write(QByteArray::fromBase64("R0lGODlhCAAGAIEAAP8AAAAAAAAAAAAAACH/"
                                      "C05FVFNDQVBFMi4wAwEAAAAh+QQABQAAACwAAAAACAAGAAAIDgABCBxIsKDBgwgTDgwIACH5"
                                      "BAAFAAAALAAAAAAIAAYAgQAA/wAAAAAAAAAAAAgOAAEIHEiwoMGDCBMODAgAOw=="));
    return file.fileName();
}

// Shows the content in a host of the size the callers give it (53 % by 40 %
// of a 800-pixel main window) and checks its texts.
void render(MessageBoxContent* content, const QString& shot)
{
    MessageBoxS3M1 host(content);
    host.setFont(GlobalFont::font());
    // Worked: int(800 × 0.53) = 424 and int(800 × 0.4) = 320, the same size ask() uses.
    host.setGeometry(100, 100, int(800 * 0.53), int(800 * 0.4));
    showAndCheckTexts(host, shot);
}

} // namespace

// Message box contents: the triples each content emits, the codes the host
// returns through the callers' mappings, the two languages and the fitting of
// their texts.
class tst_MessageBoxContents : public QObject
{
    Q_OBJECT

private slots:
    void deleteConfirmationAnswers_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<int>("code");
        QTest::newRow("cancel") << "PushButton1"
                                << "Cancel" << 2;
        QTest::newRow("ok") << "PushButton2"
                            << "Ok" << 3;
        QTest::newRow("close button") << ""
                                      << "" << 1;
    }
    void deleteConfirmationAnswers()
    {
        QFETCH(QString, button);
        QFETCH(QString, attribute);
        QFETCH(int, code);
        auto* content = new MessageBoxWidget1;
        content->setFont(GlobalFont::font()).setLanguage("English").setItemName("\" Live set \"");
        QSignalSpy spy(content, &MessageBoxContent::attributeChanged);
        const int result = ask(content, selectorCode, [&] {
            // The "close button" row clicks the second push button of the host window, not of the
            // content. That must end the host with closeResult 1 and emit no triple.
            if (button.isEmpty())
                QTest::mouseClick(content->window()->findChildren<QPushButton*>().at(1), Qt::LeftButton);
            else
                click(content, qPrintable(button));
        });
        // Both content buttons report the value "1" with an empty first field, since the content
        // has no object name.
        QCOMPARE(result, code);
        if (!attribute.isEmpty())
            QCOMPARE(spy.value(0), (Triple{QString(), attribute, QString("1")}));
        else
            QCOMPARE(spy.count(), 0);
    }

    void deleteConfirmationLanguagesAndTitles()
    {
        MessageBoxWidget1 content;
        auto* title = find<QLabel>(&content, "Label2");
        QCOMPARE(title->text(), QString("Delete workspace"));
        // Chinese replaces every text. setTitles only stores its Chinese and English titles, which
        // appear at the next switch to English. An unknown language such as German changes
        // nothing.
        content.setLanguage("Chinese");
        QCOMPARE(title->text(), QString("删除工作区"));
        QCOMPARE(find<QLabel>(&content, "Label4")->text(), QString("删除后将无法恢复"));
        QCOMPARE(find<QPushButton>(&content, "PushButton2")->text(), QString("确定"));
        content.setTitles("删除模板", "Delete Template");
        QCOMPARE(title->text(), QString("删除工作区"));
        content.setLanguage("German");
        QCOMPARE(title->text(), QString("删除工作区"));
        content.setLanguage("English");
        QCOMPARE(title->text(), QString("Delete Template"));
        QCOMPARE(find<QPushButton>(&content, "PushButton1")->text(), QString("Cancel"));
    }

    void deleteConfirmationElidesLongNames()
    {
        auto* content = new MessageBoxWidget1;
        content->setFont(GlobalFont::font());
        const QString name = "\" " + QString("A very long workspace name ").repeated(4) + "\"";
        content->setItemName(name);
        MessageBoxS3M1 host(content);
        host.setGeometry(0, 0, 424, 320);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        auto* label = find<QLabel>(content, "Label3");
        // At 424 pixels, the long name is cut with a trailing ellipsis and kept whole in the tool
        // tip; plain text format shows quotes and markup exactly as given.
        QVERIFY(label->text() != name);
        QVERIFY(label->text().endsWith(QChar(0x2026)));
        QCOMPARE(label->toolTip(), name);
        QCOMPARE(label->textFormat(), Qt::PlainText);

        // QTRY_COMPARE waits for the resize to be handled; at 2400 pixels the name fits, so it is
        // shown whole and the tool tip is cleared.
        host.resize(2400, 320);
        QTRY_COMPARE(label->text(), name);
        QVERIFY(label->toolTip().isEmpty());
    }

    void nameClashAnswers()
    {
        auto* content = new MessageBoxWidget2;
        content->setFont(GlobalFont::font()).setLanguage("Chinese").setItemName("\" <b>Live</b> \"");
        QCOMPARE(find<QPushButton>(content, "PushButton1")->text(), QString("覆盖"));
        // Plain text format shows the <b> tags literally instead of as bold.
        QCOMPARE(find<QLabel>(content, "Label2")->textFormat(), Qt::PlainText);
        QSignalSpy spy(content, &MessageBoxContent::attributeChanged);
        // The cancel button means "back to editing the name".
        QCOMPARE(ask(content, selectorCode, [&] { click(content, "PushButton2"); }), 3);
        QCOMPARE(spy.value(0), (Triple{QString(), "Continue", "1"}));

        auto* again = new MessageBoxWidget2;
        QSignalSpy overwrite(again, &MessageBoxContent::attributeChanged);
        // PushButton1 reports Override, which the selectors map to 2.
        QCOMPARE(ask(again, selectorCode, [&] { click(again, "PushButton1"); }), 2);
        QCOMPARE(overwrite.value(0), (Triple{QString(), "Override", "1"}));
    }

    void rendersInBothLanguages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "English";
        QTest::newRow("Chinese") << "Chinese";
    }
    void rendersInBothLanguages()
    {
        QFETCH(QString, language);
        // Each content is created with new and passed to render(). Widget6 gets no font but plays
        // the animation written into dir, which outlives every render() call.
        auto* w1 = new MessageBoxWidget1;
        w1->setFont(GlobalFont::font()).setLanguage(language).setItemName("\" Live set \"");
        render(w1, "Widget1_" + language);
        auto* w2 = new MessageBoxWidget2;
        w2->setFont(GlobalFont::font()).setLanguage(language).setItemName("\" Live set \"");
        render(w2, "Widget2_" + language);
        auto* w3 = new MessageBoxWidget3;
        w3->setFont(GlobalFont::font()).setLanguage(language);
        render(w3, "Widget3_" + language);
        auto* w4 = new MessageBoxWidget4;
        w4->setFont(GlobalFont::font()).setLanguage(language);
        render(w4, "Widget4_" + language);
        auto* w5 = new MessageBoxWidget5;
        w5->setFont(GlobalFont::font()).setLanguage(language).setVersions("1.2.3", "1.3.0");
        render(w5, "Widget5_" + language);
        auto* w7 = new MessageBoxWidget7;
        w7->setFont(GlobalFont::font())
            .setLanguage(language)
            .setNotice(language == "English" ? "File not found" : "文件不存在");
        render(w7, "Widget7_" + language);
        auto* w8 = new MessageBoxWidget8;
        w8->setFont(GlobalFont::font()).setLanguage(language);
        render(w8, "Widget8_" + language);
        QTemporaryDir dir;
        auto* w6 = new MessageBoxWidget6;
        w6->setLanguage(language).setMovieFile(writeAnimation(dir)).setMoviePlaying(true);
        render(w6, "Widget6_" + language);
    }

    // The download choice of the header bars: Cancel 2, Ok with Item1..3 -> 3..5.
    void exclusiveChoiceAnswers_data()
    {
        QTest::addColumn<QString>("checkFirst");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("code");
        QTest::newRow("ok at once") << ""
                                    << "PushButton2"
                                    << "Ok"
                                    << "Item1" << 3;
        QTest::newRow("ok second") << "CheckBox2"
                                   << "PushButton2"
                                   << "Ok"
                                   << "Item2" << 4;
        QTest::newRow("ok third") << "CheckBox3"
                                  << "PushButton2"
                                  << "Ok"
                                  << "Item3" << 5;
        QTest::newRow("cancel carries choice") << "CheckBox3"
                                               << "PushButton1"
                                               << "Cancel"
                                               << "Item3" << 2;
    }
    void exclusiveChoiceAnswers()
    {
        QFETCH(QString, checkFirst);
        QFETCH(QString, button);
        QFETCH(QString, attribute);
        QFETCH(QString, value);
        QFETCH(int, code);
        auto* content = new MessageBoxWidget3;
        QSignalSpy spy(content, &MessageBoxContent::attributeChanged);
        // Cancel ends with 2 whatever is checked. Ok is mapped by the choice carried as the value:
        // Item1 to 3, Item2 to 4 and Item3 to 5. An unknown value keeps the host open.
        auto codeFor = [](const QString& attribute, const QString& value) {
            if (attribute == "Cancel")
                return 2;
            static const QHash<QString, int> items{{"Item1", 3}, {"Item2", 4}, {"Item3", 5}};
            return attribute == "Ok" ? items.value(value, -1) : -1;
        };
        const int result = ask(content, codeFor, [&] {
            // The click lands 8 pixels in from the box's left edge at mid-height, not at the
            // widget's centre.
            if (!checkFirst.isEmpty())
                QTest::mouseClick(find<QCheckBox>(content, qPrintable(checkFirst)), Qt::LeftButton, {},
                                  QPoint(8, find<QCheckBox>(content, qPrintable(checkFirst))->height() / 2));
            click(content, qPrintable(button));
        });
        QCOMPARE(result, code);
        // The last triple carries the current choice even for Cancel, as the "cancel carries
        // choice" row shows with Item3.
        QCOMPARE(spy.last(), (Triple{QString(), attribute, value}));
    }

    void exclusiveChoiceKeepsOneBoxChecked()
    {
        MessageBoxWidget4 content;
        auto* first = find<QCheckBox>(&content, "CheckBox1");
        auto* second = find<QCheckBox>(&content, "CheckBox2");
        QVERIFY(!content.findChild<QCheckBox*>("CheckBox3"));
        // With two boxes, Item1 starts checked and disabled, so a click cannot uncheck it.
        // Checking the second box from code swaps both boxes' states and the current choice.
        QCOMPARE(content.currentChoice(), QString("Item1"));
        QVERIFY(first->isChecked() && !first->isEnabled());
        first->click(); // disabled: nothing happens
        QVERIFY(first->isChecked());
        second->setChecked(true);
        QVERIFY(!first->isChecked() && first->isEnabled());
        QVERIFY(second->isChecked() && !second->isEnabled());
        QCOMPARE(content.currentChoice(), QString("Item2"));
    }

    // The fit follows CheckBox1's text in the current language: the short
    // Chinese text gets a larger size than the long English one.
    void exclusiveChoiceFitsFirstText()
    {
        QHash<QString, int> sizes;
        for (const QString language : {"English", "Chinese"}) {
            auto* content = new MessageBoxWidget3;
            content->setLanguage(language).setFont(GlobalFont::font());
            MessageBoxS3M1 host(content);
            host.setGeometry(0, 0, 424, 640);
            host.show();
            QVERIFY(QTest::qWaitForWindowExposed(&host));
            auto* box = find<QCheckBox>(content, "CheckBox1");
            // The point size each language gives CheckBox1 is shared by PushButton2; the failure
            // message prints the English size.
            sizes[language] = box->font().pointSize();
            QCOMPARE(find<QPushButton>(content, "PushButton2")->font().pointSize(), sizes[language]);
        }
        QVERIFY2(sizes["Chinese"] > sizes["English"], qPrintable(QString::number(sizes["English"])));
    }

    // The main window's update offer: Cancel 2, Update 3; the opt-out box
    // reports at once and leaves the box open.
    void updateOfferAnswers()
    {
        auto* content = new MessageBoxWidget5;
        content->setLanguage("English");
        QSignalSpy spy(content, &MessageBoxContent::attributeChanged);
        QStringList settings;
        auto codeFor = [&](const QString& attribute, const QString&) {
            // AutoCheck triples are collected and mapped to -1 so the host stays open. By the
            // expected list, checking the box reports AutoCheckOFF and unchecking it reports
            // AutoCheckON.
            if (attribute.startsWith("AutoCheck")) {
                settings << attribute;
                return -1;
            }
            return attribute == "Cancel" ? 2 : attribute == "Update" ? 3 : -1;
        };
        const int result = ask(content, codeFor, [&] {
            auto* box = find<QCheckBox>(content, "CheckBox");
            box->setChecked(true);
            box->setChecked(false);
            QVERIFY(content->window()->isVisible());
            click(content, "PushButton1");
        });
        QCOMPARE(result, 2);
        QCOMPARE(settings, (QStringList{"AutoCheckOFF", "AutoCheckON"}));
        QCOMPARE(spy.last(), (Triple{QString(), "Cancel", "1"}));

        auto* again = new MessageBoxWidget5;
        // The second content reuses codeFor: PushButton2 reports Update, which is mapped to 3.
        QCOMPARE(ask(again, codeFor, [&] { click(again, "PushButton2"); }), 3);
    }

    void updateOfferVersions()
    {
        MessageBoxWidget5 content;
        auto* available = find<QLabel>(&content, "Label1");
        auto* current = find<QLabel>(&content, "Label2");
        // setVersions takes the current version first and the available one second, each shown
        // after a V.
        content.setVersions("1.0.0", "2.0.0");
        QCOMPARE(available->text(), QString("Available version : V2.0.0"));
        // setLanguage puts the placeholders back.
        content.setLanguage("English");
        QCOMPARE(available->text(), QString("Available version : V0.1.0"));
        QCOMPARE(current->text(), QString("Current version : V0.0.0"));
        // The version is put in as plain text, so its <b> tags stay visible.
        content.setLanguage("Chinese").setVersions("1.0.0", "<b>2.0.0</b>");
        QCOMPARE(available->text(), QString("最新版本 : V<b>2.0.0</b>"));
        QCOMPARE(available->textFormat(), Qt::PlainText);
        QCOMPARE(current->text(), QString("当前版本 : V1.0.0"));
        QCOMPARE(find<QPushButton>(&content, "PushButton2")->text(), QString("更新"));
        // An unknown language keeps the texts and ignores later versions.
        content.setLanguage("French").setVersions("9", "9");
        QCOMPARE(current->text(), QString("当前版本 : V1.0.0"));
    }

    void animationFollowsContentSize()
    {
        QTemporaryDir dir;
        const QString gif = writeAnimation(dir);

        auto* content = new MessageBoxWidget6;
        QSignalSpy spy(content, &MessageBoxContent::attributeChanged);
        content->setMoviePlaying(true); // no movie: nothing happens
        content->setMovieFile(gif);
        // The QPointer turns null once the first movie is deleted, which lets the later check see
        // that loading a file replaces it.
        QPointer<QMovie> first = content->movie();
        QVERIFY(first->isValid());
        QCOMPARE(first->state(), QMovie::NotRunning);
        content->setMoviePlaying(true);
        QCOMPARE(first->state(), QMovie::Running);

        MessageBoxS3M1 host(content);
        host.setGeometry(0, 0, 424, 320);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // Once shown, and after each resize, the movie is scaled to the content's size;
        // QTRY_COMPARE waits for the resize to arrive.
        QCOMPARE(first->scaledSize(), content->size());
        host.resize(500, 400);
        QTRY_COMPARE(first->scaledSize(), content->size());

        // Loading the same file again deletes the old movie. The new one is stopped and unscaled
        // until setMoviePlaying runs again, and none of these steps emits a triple.
        content->setMovieFile(gif);
        QVERIFY(first.isNull());
        QCOMPARE(content->movie()->state(), QMovie::NotRunning);
        QVERIFY(!content->movie()->scaledSize().isValid());
        content->setMoviePlaying(true);
        QCOMPARE(content->movie()->state(), QMovie::Running);
        QCOMPARE(spy.count(), 0);
    }

    void importChecksPaths()
    {
        QTemporaryDir dir;
        auto touch = [&](const QString& name) {
            QFile file(dir.filePath(name));
            if (!file.open(QIODevice::WriteOnly))
                qFatal("cannot write %s", qPrintable(name));
            return file.fileName();
        };
        // Worked: "Live.set.ZQ40_Prof" matches the suffix, so the proposed name is what precedes
        // ".ZQ40_Prof", "Live.set". "Live.zq40_prof" differs only in case and is refused.
        const QString good = touch("Live.set.ZQ40_Prof");
        const QString otherCase = touch("Live.zq40_prof");

        MessageBoxWidget7 content;
        content.setFileSuffix("ZQ40_Prof").setNameWidthLimit(GlobalFont::font(), 2000);
        auto* path = find<QLineEdit>(&content, "LineEditFile");
        auto* name = find<QLineEdit>(&content, "LineEditName");
        auto* notice = find<QLabel>(&content, "LabelNotice");
        QVERIFY(!name->isEnabled());

        auto typePath = [&](const QString& text) {
            // setText does not emit editingFinished, so it is emitted by hand, as if the user had
            // left the field.
            path->setText(text);
            emit path->editingFinished();
        };
        typePath(good);
        QCOMPARE(name->text(), QString("Live.set"));
        QVERIFY(name->isEnabled());
        QVERIFY(notice->text().isEmpty());

        typePath(otherCase);
        // A refused path stays in the field, while the name is cleared and disabled and the notice
        // gives the reason.
        QCOMPARE(notice->text(), QString("Incompatible file"));
        QCOMPARE(path->text(), otherCase);
        QVERIFY(name->text().isEmpty() && !name->isEnabled());

        content.setLanguage("Chinese");
        // A missing file and an empty path both give the not-found notice in the current language.
        typePath(dir.filePath("missing.ZQ40_Prof"));
        QCOMPARE(notice->text(), QString("文件不存在"));
        content.setLanguage("English");
        typePath(QString());
        QCOMPARE(notice->text(), QString("File not found"));

        // The browse button asks for a file of the suffix; a cancelled
        // dialog keeps what was there.
        {
            FileDialogAnswers answers;
            // Answers are queued: the first browse gets the good path and fills the name, and the
            // second is cancelled and keeps both fields. Both requests are recorded with the
            // open-file kind and the Chinese title; the filter stays English and carries the set
            // suffix.
            answers.answer(good);
            answers.cancel();
            content.setLanguage("Chinese");
            click(&content, "PushButtonFile");
            QCOMPARE(path->text(), good);
            QCOMPARE(name->text(), QString("Live.set"));
            click(&content, "PushButtonFile");
            QCOMPARE(path->text(), good);
            QCOMPARE(answers.requests().size(), 2);
            QCOMPARE(answers.requests()[0].kind, FileDialogs::Kind::OpenFile);
            QCOMPARE(answers.requests()[0].title, QString("选择工作区文件"));
            QCOMPARE(answers.requests()[0].filter, QString("Workspace Files (*.ZQ40_Prof)"));
            content.setLanguage("English");
        }

        // Another language: the name box is still cleared, the notice stays.
        typePath(good);
        content.setLanguage("Klingon");
        typePath(otherCase);
        QVERIFY(!name->isEnabled());
        QVERIFY(notice->text().isEmpty());
    }

    void importNameLimitAndTriples()
    {
        QTemporaryDir dir;
        // The file name holds an '@', the same character the Import value uses to join path and
        // name.
        QFile file(dir.filePath("a@b Very long workspace name indeed.ZQ40_Game"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QFont nameFont = GlobalFont::font();
        nameFont.setPointSize(9);

        auto* content = new MessageBoxWidget7;
        // The proposed name must fit within 127 pixels in a 9-point font.
        content->setFileSuffix("ZQ40_Game").setNameWidthLimit(nameFont, 127);
        auto* path = find<QLineEdit>(content, "LineEditFile");
        auto* name = find<QLineEdit>(content, "LineEditName");
        QSignalSpy spy(content, &MessageBoxContent::attributeChanged);

        // Before a path is accepted the name is empty, so Import emits nothing.
        click(content, "PushButtonImport"); // no name yet: nothing
        QCOMPARE(spy.count(), 0);

        path->setText(file.fileName());
        emit path->editingFinished();
        const QString proposed = name->text();
        // The proposal is the longest prefix of the base name that fits: it fits, and one more
        // character would not.
        QVERIFY(QString("a@b Very long workspace name indeed").startsWith(proposed));
        QVERIFY(GlobalFont::textFitsWidth(nameFont, proposed, 127));
        QVERIFY(!GlobalFont::textFitsWidth(
            nameFont, QString("a@b Very long workspace name indeed").left(proposed.size() + 1), 127));

        // Typing into the full name pushes the last characters out.
        name->setCursorPosition(0);
        // After the insertion, the text keeps the proposal's length, still fits 127 pixels and
        // leaves the cursor at its end.
        QTest::keyClick(name, 'X');
        QVERIFY2(name->text().startsWith("Xa@b"), qPrintable(name->text() + " / " + proposed));
        QCOMPARE(name->text().size(), proposed.size());
        QVERIFY(GlobalFont::textFitsWidth(nameFont, name->text(), 127));
        QCOMPARE(name->cursorPosition(), name->text().size());

        // The header bars: a failed check reports and keeps the box open, a
        // good one ends it with 1.
        int imports = 0;
        // The first Import sets a notice and keeps the host open, as a taken name would. The
        // second is accepted only if the part before the first '@' matches the path's.
        auto codeFor = [&](const QString& attribute, const QString& value) {
            if (attribute == "Cancel")
                return 1;
            if (attribute != "Import")
                return -1;
            if (++imports == 1) {
                content->setNotice("Name already taken");
                return -1;
            }
            // Worked: both sides are cut at the '@' inside the file name, so the value ".../a@b
            // Very…ZQ40_Game@a@b Very…" and the path both give ".../a". The host then ends with 1.
            return value.section('@', 0, 0) == file.fileName().section('@', 0, 0) ? 1 : -1;
        };
        // The Import value is the full path, '@', then the name; the name does not change while
        // the host runs, so this can be computed first.
        const QString expected = file.fileName() + "@" + name->text();
        QString sent;
        // sent keeps the value of the last triple, which comes from the second Import.
        connect(content, &MessageBoxContent::attributeChanged, this,
                [&](const QString&, const QString&, const QString& value) { sent = value; });
        const int result = ask(content, codeFor, [&] {
            click(content, "PushButtonImport");
            QCOMPARE(find<QLabel>(content, "LabelNotice")->text(), QString("Name already taken"));
            QVERIFY(content->window()->isVisible());
            click(content, "PushButtonImport");
        });
        QCOMPARE(result, 1);
        QCOMPARE(imports, 2);
        QCOMPARE(sent, expected);
    }

    void modeChooser()
    {
        MessageBoxWidget8 content;
        QSignalSpy spy(&content, &MessageBoxContent::attributeChanged);
        auto* modes = find<QComboBox>(&content, "ComboBoxMode");
        QCOMPARE(modes->count(), 3);
        modes->setCurrentIndex(1);
        modes->setCurrentIndex(2);
        // Returning to index 0 adds no triple. So the three triples are Mode Game for index 1,
        // Mode Prof for index 2 and Option 1 from the settings button.
        modes->setCurrentIndex(0);
        click(&content, "PushButtonSettings");
        QCOMPARE(spy.count(), 3);
        QCOMPARE(spy.at(0), (Triple{QString(), "Mode", "Game"}));
        QCOMPARE(spy.at(1), (Triple{QString(), "Mode", "Prof"}));
        QCOMPARE(spy.at(2), (Triple{QString(), "Option", "1"}));

        spy.clear();
        modes->setCurrentIndex(2);
        spy.clear();
        // Switching to Chinese rebuilds the texts and puts the index back to 0 without emitting.
        content.setLanguage("Chinese");
        QCOMPARE(spy.count(), 0);
        QCOMPARE(modes->currentIndex(), 0);
        QCOMPARE(modes->itemText(1), QString("电竞模式"));
        QCOMPARE(find<QPushButton>(&content, "PushButtonSettings")->text(), QString("打开设置"));
        // An unknown language empties the combo box but keeps the button's last text, again
        // without a triple.
        content.setLanguage("Elvish");
        QCOMPARE(modes->count(), 0);
        QCOMPARE(find<QPushButton>(&content, "PushButtonSettings")->text(), QString("打开设置"));
        QCOMPARE(spy.count(), 0);
    }

    void unknownTripleKeepsHostOpen()
    {
        auto* content = new MessageBoxWidget1;
        bool stillOpen = false;
        const int result = ask(
            content, [](const QString& attribute, const QString&) { return attribute == "Ok" ? 3 : -1; },
            [&] {
                // This mapping knows only Ok, so a direct Cancel must leave the host visible; the
                // Ok click then ends it with 3.
                emit content->attributeChanged(QString(), "Cancel", "1");
                stillOpen = content->window()->isVisible();
                click(content, "PushButton2");
            });
        QVERIFY(stillOpen);
        QCOMPARE(result, 3);
    }
};

ZQ_TEST_MAIN(tst_MessageBoxContents)
#include "tst_MessageBoxContents.moc"
