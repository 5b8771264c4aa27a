#include "support/FileDialogAnswers.h"
#include "support/TestMain.h"
#include "widgets/FileDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Acts as the user on the first file dialog that opens: checks it, then
// answers it. Polls the event loop the dialog runs; gives up after 5 s.
void onDialog(const std::function<void(QFileDialog*)>& act)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, act] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog && ++*tries < 500)
            return;
        timer->stop();
        timer->deleteLater();
        if (dialog)
            act(dialog);
    });
    timer->start();
}

} // namespace

class TestFileDialogs : public QObject
{
    Q_OBJECT

private slots:
    // Without a handler the program shows Qt's own dialogs with the title,
    // start folder and filter asked for.
    void qtDialogsByDefault()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath("curve.csv"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        QString seenTitle;
        QStringList seenFilters;
        QString seenFolder;
        QFileDialog::FileMode seenMode = QFileDialog::AnyFile;
        QFileDialog::AcceptMode seenAccept = QFileDialog::AcceptSave;
        onDialog([&](QFileDialog* dialog) {
            seenTitle = dialog->windowTitle();
            seenFilters = dialog->nameFilters();
            seenFolder = dialog->directory().absolutePath();
            seenMode = dialog->fileMode();
            seenAccept = dialog->acceptMode();
            dialog->selectFile(file.fileName());
            static_cast<QDialog*>(dialog)->accept(); // as the dialog's own button does
        });
        QCOMPARE(FileDialogs::openFile("Select FR File", dir.path(), "FR Files (*.csv *.txt *.mic)"), file.fileName());
        QCOMPARE(seenTitle, QString("Select FR File"));
        QCOMPARE(seenFilters, QStringList{"FR Files (*.csv *.txt *.mic)"});
        QCOMPARE(seenFolder, QDir(dir.path()).absolutePath());
        QCOMPARE(seenMode, QFileDialog::ExistingFile);
        QCOMPARE(seenAccept, QFileDialog::AcceptOpen);

        onDialog([&](QFileDialog* dialog) {
            seenTitle = dialog->windowTitle();
            seenAccept = dialog->acceptMode();
            dialog->reject();
        });
        QCOMPARE(FileDialogs::saveFile("保存频响文件", dir.path(), "FR Files (*.csv)"), QString());
        QCOMPARE(seenTitle, QString("保存频响文件"));
        QCOMPARE(seenAccept, QFileDialog::AcceptSave);

        onDialog([&](QFileDialog* dialog) {
            seenMode = dialog->fileMode();
            seenTitle = dialog->windowTitle();
            static_cast<QDialog*>(dialog)->accept(); // as the dialog's own button does
        });
        QCOMPARE(FileDialogs::chooseFolder("Select Save Directory", dir.path()), QDir(dir.path()).absolutePath());
        QCOMPARE(seenMode, QFileDialog::Directory);
        QCOMPARE(seenTitle, QString("Select Save Directory"));
    }

    // A save with a default suffix gives a path with a suffix, from Qt's
    // dialog (which then asks about the file it names) or from a handler.
    void defaultSuffixNamesTheFileWritten()
    {
        QTemporaryDir dir;
        QString seenSuffix;
        // Qt's dialog carries the suffix. (Accepting a typed name races with
        // the dialog's folder loading, so the dialog is only cancelled.)
        onDialog([&](QFileDialog* dialog) {
            seenSuffix = dialog->defaultSuffix();
            dialog->reject();
        });
        QCOMPARE(FileDialogs::saveFile("Save", dir.path(), "Configuration Files (*.ini)", "ini"), QString());
        QCOMPARE(seenSuffix, QString("ini"));

        FileDialogAnswers answers;
        for (const char* typed : {"/f/abc", "/f/Live.tpl", "/f/plain", ""}) {
            answers.answer(typed);
        }
        QCOMPARE(FileDialogs::saveFile("Save", QString(), QString(), "ZQ40_Prof"), QString("/f/abc.ZQ40_Prof"));
        QCOMPARE(FileDialogs::saveFile("Save", QString(), QString(), "ZQ40_Prof"), QString("/f/Live.tpl"));
        QCOMPARE(FileDialogs::saveFile("Save", QString(), QString()), QString("/f/plain"));
        QCOMPARE(FileDialogs::saveFile("Save", QString(), QString(), "ini"), QString());
        QCOMPARE(answers.requests().first().defaultSuffix, QString("ZQ40_Prof"));
    }

    // A handler answers every kind in place of the dialogs, and the one it
    // replaced comes back when it is removed.
    void handlerAnswersAndRestores()
    {
        QList<FileDialogs::Request> seen;
        const FileDialogs::Handler previous = FileDialogs::setHandler([&](const FileDialogs::Request& request) {
            seen.append(request);
            return request.kind == FileDialogs::Kind::SaveFile ? QString() : QString("/chosen");
        });
        QVERIFY(!previous);
        QWidget parent;
        QCOMPARE(FileDialogs::openFile("Open", "/start", "txt Files (*.txt)", &parent), QString("/chosen"));
        QCOMPARE(FileDialogs::saveFile("Save", QString(), "txt Files (*.txt)"), QString());
        QCOMPARE(FileDialogs::chooseFolder("Folder", "/start"), QString("/chosen"));
        QCOMPARE(seen.size(), 3);
        QCOMPARE(seen[0].kind, FileDialogs::Kind::OpenFile);
        QCOMPARE(seen[0].title, QString("Open"));
        QCOMPARE(seen[0].startFolder, QString("/start"));
        QCOMPARE(seen[0].filter, QString("txt Files (*.txt)"));
        QCOMPARE(seen[0].parent, &parent);
        QCOMPARE(seen[1].kind, FileDialogs::Kind::SaveFile);
        QVERIFY(!seen[1].parent);
        QCOMPARE(seen[2].kind, FileDialogs::Kind::ChooseFolder);
        QVERIFY(seen[2].filter.isEmpty());

        {
            FileDialogAnswers answers;
            answers.answer("/first");
            QCOMPARE(FileDialogs::openFile("Inner", QString(), QString()), QString("/first"));
            QCOMPARE(FileDialogs::openFile("Inner", QString(), QString()), QString()); // nothing queued: cancelled
            QCOMPARE(answers.requests().size(), 2);
        }
        QCOMPARE(FileDialogs::chooseFolder("Outer", QString()), QString("/chosen"));
        QCOMPARE(seen.size(), 4);

        QVERIFY(FileDialogs::setHandler({}));
        onDialog([](QFileDialog* dialog) { dialog->reject(); });
        QCOMPARE(FileDialogs::openFile("Back to Qt", QString(), QString()), QString());
        QCOMPARE(seen.size(), 4);
    }
};

ZQ_TEST_MAIN(TestFileDialogs)
#include "tst_FileDialogs.moc"
