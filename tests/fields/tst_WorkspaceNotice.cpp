// What the console tells the user when a workspace file goes wrong: each
// cause in its own words, in English and Chinese; a file that fails
// verification is not told as a file that cannot be written.
#include "app/AppSettingsSubject.h"
#include "fields/headers/WorkspaceNotice.h"
#include "support/TestMain.h"
#include "widgets/messageboxes/MessageBoxWidget9.h"

#include <QLabel>
#include <QMetaEnum>
#include <QtTest>

#include <functional>

namespace {

// A full path, while every expected text begins with the bare file name, so the notices are
// expected to show the name without its folders.
const QString kFile = QStringLiteral("/data/Workspace/ZQ40/Prof/ZQ40_Prof_Live.ini");

} // namespace

class tst_WorkspaceNotice : public QObject
{
    Q_OBJECT

private:
    // The title and text of the one notice that show() puts over a window,
    // in the language given, as the user reads them.
    static QPair<QString, QString> shown(const QString& language, const std::function<void(WorkspaceNotice&)>& show)
    {
        // Written before the notice is made and shown, so the text it builds comes out in this
        // language; each data row therefore sets its own language.
        AppSettingsSubject::writeSetting("Language", language);
        QWidget window;
        window.resize(900, 600);
        window.show();
        // The notice gets the window as parent, which is how findChildren below reaches the box it
        // puts up; both live only until this helper returns.
        WorkspaceNotice notice(&window);
        show(notice);
        const QList<MessageBoxWidget9*> notices = window.findChildren<MessageBoxWidget9*>();
        // No box, or more than one, gives an empty pair, which can never equal an expected title
        // and text, so the test fails instead of reading whichever box came first.
        if (notices.size() != 1) {
            return {};
        }
        // Label1 carries the title and Label2 the text, in the same order as the pairs the tests
        // compare against with qMakePair.
        return {notices.first()->findChild<QLabel*>(QStringLiteral("Label1"))->text(),
                notices.first()->findChild<QLabel*>(QStringLiteral("Label2"))->text()};
    }

private slots:
    void everyCauseHasWordsOfItsOwn()
    {
        // Walks the enum's keys at run time, so any cause added to SafeFile::Fault is checked here
        // without touching the test.
        const QMetaEnum faults = QMetaEnum::fromType<SafeFile::Fault>();
        for (const bool chinese : {false, true}) {
            const QString generic = WorkspaceNotice::faultText(SafeFile::Fault::Unwritable, chinese);
            // Started afresh for each language, so duplicates are only looked for among texts of
            // the same language.
            QStringList texts;
            for (int i = 0; i < faults.keyCount(); ++i) {
                const auto fault = SafeFile::Fault(faults.value(i));
                // None is no fault at all, and Unwritable is the generic wording that every other
                // cause must avoid.
                if (fault == SafeFile::Fault::None || fault == SafeFile::Fault::Unwritable) {
                    continue;
                }
                const QString text = WorkspaceNotice::faultText(fault, chinese);
                QVERIFY2(text != generic, faults.key(i));
                QVERIFY2(!texts.contains(text), faults.key(i));
                texts << text;
            }
        }
    }

    void unverifiedFileIsToldSo_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("English") << "English"
                                 << "The workspace could not be opened"
                                 << "ZQ40_Prof_Live.ini: the file fails verification. The file is left as it is.";
        QTest::newRow("Chinese") << "Chinese"
                                 << "无法打开工作区"
                                 << "ZQ40_Prof_Live.ini：文件校验失败。该文件保持原样。";
    }

    void unverifiedFileIsToldSo()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QCOMPARE(
            shown(language, [](WorkspaceNotice& notice) { notice.showRefused(kFile, SafeFile::Fault::Unverified); }),
            qMakePair(title, text));
    }

    void readOnlyFileIsToldSo_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("English") << "English"
                                 << "ZQ40_Prof_Live.ini: the file is read-only. The workspace stays usable and keeps "
                                    "your changes; they are saved as soon as writing works again.";
        QTest::newRow("Chinese") << "Chinese"
                                 << "ZQ40_Prof_Live.ini：文件为只读。工作区仍可使用，更改保留在控制台中，"
                                    "可以写入后将自动保存。";
    }

    void readOnlyFileIsToldSo()
    {
        QFETCH(QString, language);
        QFETCH(QString, text);
        // Only the text is compared, so this case leaves the title unchecked.
        QCOMPARE(
            shown(language, [](WorkspaceNotice& notice) { notice.showSaveFailed(kFile, SafeFile::Fault::NotWritable); })
                .second,
            text);
    }
};

ZQ_TEST_MAIN(tst_WorkspaceNotice)
#include "tst_WorkspaceNotice.moc"
