// How every file of the program is read and written: only regular files are
// read, and nothing that is not one is ever waited on; writes replace a
// regular file whole (the one a link ends at, in its own folder), and never
// anything else, nor a file whose write permission was taken away.
#include "platform/files/SafeFile.h"

#include "support/FifoWatch.h"
#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"
#include "support/OrdinaryUser.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using FileBytes::readBytes;
using FileBytes::writeBytes;

// What stands at a path, links not followed.
QString kindAt(const QString& path)
{
    struct stat info = {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) {
        return QStringLiteral("missing");
    }
    if (S_ISLNK(info.st_mode)) {
        return QStringLiteral("link");
    }
    if (S_ISFIFO(info.st_mode)) {
        return QStringLiteral("fifo");
    }
    return S_ISDIR(info.st_mode) ? QStringLiteral("folder") : QStringLiteral("file");
}

} // namespace

class tst_SafeFile : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir mDir;
    QTemporaryDir mOutside;

    QString at(const QString& name) const { return mDir.filePath(name); }

    // Puts what a case names at path; a FIFO comes with its watch.
    std::unique_ptr<FifoWatch> plant(const QString& kind, const QString& path)
    {
        std::unique_ptr<FifoWatch> fifo;
        if (kind == "fifo") {
            fifo = std::make_unique<FifoWatch>(path);
        } else if (kind == "link to fifo") {
            fifo = std::make_unique<FifoWatch>(mOutside.filePath(QStringLiteral("pipe")));
            QFile::link(fifo->path(), path);
        } else if (kind == "folder") {
            QDir().mkpath(path);
        } else if (kind == "link to outside file") {
            writeBytes(mOutside.filePath(QStringLiteral("victim.ini")), "[Keep]\nk=1\n");
            QFile::link(mOutside.filePath(QStringLiteral("victim.ini")), path);
        } else if (kind == "dangling link") {
            QFile::link(mOutside.filePath(QStringLiteral("nothing.ini")), path);
        } else if (kind == "link loop") {
            QFile::link(mOutside.filePath(QStringLiteral("loop")), path);
            QFile::link(path, mOutside.filePath(QStringLiteral("loop")));
        } else if (kind == "link to device") {
            QFile::link(QStringLiteral("/dev/zero"), path);
        } else if (kind == "link to folder") {
            QFile::link(mOutside.path(), path);
        }
        return fifo;
    }

private slots:
    void init()
    {
        QVERIFY(mDir.isValid());
        QVERIFY(mOutside.isValid());
        QDir(mDir.path()).removeRecursively();
        QDir(mOutside.path()).removeRecursively();
        QDir().mkpath(mDir.path());
        QDir().mkpath(mOutside.path());
    }

    void readTakesRegularFilesOnly_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<SafeFile::Fault>("fault");
        QTest::newRow("missing") << "missing" << SafeFile::Fault::Missing;
        QTest::newRow("dangling link") << "dangling link" << SafeFile::Fault::Link;
        QTest::newRow("link loop") << "link loop" << SafeFile::Fault::Link;
        QTest::newRow("fifo") << "fifo" << SafeFile::Fault::NotRegular;
        QTest::newRow("link to fifo") << "link to fifo" << SafeFile::Fault::NotRegular;
        QTest::newRow("folder") << "folder" << SafeFile::Fault::NotRegular;
        QTest::newRow("link to device") << "link to device" << SafeFile::Fault::NotRegular;
        QTest::newRow("link to outside file") << "link to outside file" << SafeFile::Fault::None;
    }

    void readTakesRegularFilesOnly()
    {
        QFETCH(QString, kind);
        QFETCH(SafeFile::Fault, fault);
        const QString path = at(QStringLiteral("state.ini"));
        const std::unique_ptr<FifoWatch> fifo = plant(kind, path);
        QByteArray bytes("stale");
        SafeFile::Error error;
        QCOMPARE(SafeFile::read(path, SafeFile::kStateFileCap, &bytes, &error), fault == SafeFile::Fault::None);
        QCOMPARE(error.fault, fault);
        if (fifo) {
            QVERIFY2(!fifo->wasOpened(), "a FIFO was opened");
        }
        QCOMPARE(bytes, fault == SafeFile::Fault::None ? QByteArray("[Keep]\nk=1\n") : QByteArray());
    }

    void readHoldsTheCap()
    {
        const QString path = at(QStringLiteral("big.ini"));
        writeBytes(path, QByteArray(1000, 'x'));
        QByteArray bytes;
        QVERIFY(SafeFile::read(path, 1000, &bytes));
        QCOMPARE(bytes.size(), 1000);
        SafeFile::Error error;
        QVERIFY(!SafeFile::read(path, 999, &bytes, &error));
        QCOMPARE(error.fault, SafeFile::Fault::TooLarge);
        QVERIFY(bytes.isEmpty());
    }

    // Nothing is written onto what is no regular file, nor through a link
    // that ends at one or at nothing, and whatever stood there is still there
    // afterwards, as it was.
    void writeRefusesWhatEndsAtNoRegularFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<SafeFile::Fault>("fault");
        QTest::newRow("dangling link") << "dangling link" << SafeFile::Fault::Link;
        QTest::newRow("link loop") << "link loop" << SafeFile::Fault::Link;
        QTest::newRow("link to fifo") << "link to fifo" << SafeFile::Fault::NotRegular;
        QTest::newRow("link to device") << "link to device" << SafeFile::Fault::NotRegular;
        QTest::newRow("link to folder") << "link to folder" << SafeFile::Fault::NotRegular;
        QTest::newRow("fifo") << "fifo" << SafeFile::Fault::NotRegular;
        QTest::newRow("folder") << "folder" << SafeFile::Fault::NotRegular;
    }

    void writeRefusesWhatEndsAtNoRegularFile()
    {
        QFETCH(QString, kind);
        QFETCH(SafeFile::Fault, fault);
        const QString path = at(QStringLiteral("state.ini"));
        const std::unique_ptr<FifoWatch> fifo = plant(kind, path);
        const QString before = kindAt(path);
        SafeFile::Error error;
        QVERIFY(!SafeFile::write(path, "[New]\nk=2\n", &error));
        QCOMPARE(error.fault, fault);
        QCOMPARE(kindAt(path), before);
        QVERIFY(!QFileInfo::exists(mOutside.filePath(QStringLiteral("nothing.ini"))));
        if (fifo) {
            QVERIFY2(!fifo->wasOpened(), "a FIFO was opened");
        }
        QVERIFY(SafeFile::openForAppend(path, &error) < 0);
        QCOMPARE(kindAt(path), before);
        // Nothing is left behind beside it, nor where a link points.
        QCOMPARE(QDir(mDir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("state.ini")});
        QVERIFY(QDir(mOutside.path())
                    .entryList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                    .isEmpty());
    }

    // A link that ends at a regular file, also through a second link, is the
    // user's own arrangement: the file it ends at is replaced whole in its
    // own folder and keeps its mode, and the links stay as they are.
    void writeGoesThroughLinksToRegularFiles()
    {
        const QString victim = mOutside.filePath(QStringLiteral("victim.ini"));
        const QString path = at(QStringLiteral("state.ini"));
        plant(QStringLiteral("link to outside file"), path);
        QCOMPARE(::chmod(QFile::encodeName(victim).constData(), 0640), 0);
        const QString second = at(QStringLiteral("second.ini"));
        QVERIFY(QFile::link(path, second));

        for (const QString& written : {path, second}) {
            SafeFile::Error error;
            QVERIFY(SafeFile::isWritable(written, &error));
            const QByteArray bytes = "[New]\nvia=" + QFileInfo(written).fileName().toUtf8() + '\n';
            QVERIFY2(SafeFile::write(written, bytes, &error), qPrintable(error.text));
            QCOMPARE(readBytes(victim), bytes);
            QCOMPARE(kindAt(path), QStringLiteral("link"));
            QCOMPARE(kindAt(second), QStringLiteral("link"));
            QCOMPARE(QFileInfo(path).symLinkTarget(), victim);
            struct stat info = {};
            QCOMPARE(::stat(QFile::encodeName(victim).constData(), &info), 0);
            QCOMPARE(info.st_mode & 07777, mode_t(0640));
        }
        const int fd = SafeFile::openForAppend(path);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, "k=2\n", 4), ssize_t(4));
        ::close(fd);
        QCOMPARE(readBytes(victim), QByteArray("[New]\nvia=second.ini\nk=2\n"));
        QCOMPARE(kindAt(path), QStringLiteral("link"));
        // Nothing left beside the links or the file.
        QCOMPARE(QDir(mDir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{QStringLiteral("second.ini"), QStringLiteral("state.ini")}));
        QCOMPARE(QDir(mOutside.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("victim.ini")});
    }

    // A file whose owner took its write bit away is not replaced, although
    // its folder could take a new file: as for the settings class's saves.
    void writeKeepsAFileWithoutWritePermission()
    {
        if (!OrdinaryUser::canHandOver()) {
            QSKIP("needs the private folders of tests/isolated.sh");
        }
        const QString path = at(QStringLiteral("kept.ini"));
        writeBytes(path, "[Old]\nk=1\n");
        const QString link = at(QStringLiteral("link.ini"));
        QVERIFY(QFile::link(path, link));
        // The ordinary user's own folder and file.
        QVERIFY(OrdinaryUser::handOver({mDir.path(), path}));
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0444), 0);

        const OrdinaryUser user;
        for (const QString& written : {path, link}) {
            SafeFile::Error error;
            QVERIFY(!SafeFile::isWritable(written, &error));
            QCOMPARE(error.fault, SafeFile::Fault::NotWritable);
            error = {};
            QVERIFY(!SafeFile::write(written, "[New]\n", &error));
            QCOMPARE(error.fault, SafeFile::Fault::NotWritable);
            QCOMPARE(error.text, QStringLiteral("the file is not writable"));
            QVERIFY(SafeFile::openForAppend(written, &error) < 0);
            QCOMPARE(readBytes(path), QByteArray("[Old]\nk=1\n"));
        }
        // A new file beside it is written as ever.
        QVERIFY(SafeFile::write(at(QStringLiteral("new.ini")), "[New]\n"));
        QCOMPARE(QDir(mDir.path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral("kept.ini"), QStringLiteral("link.ini"), QStringLiteral("new.ini")}));
    }

    // A link in a sticky folder that anyone may write (as /tmp) is followed
    // as the kernel's guard of such folders would follow it, whatever that
    // guard's setting: when it is the user's own or the folder owner's.
    // Another user's link there, also as a later step of a chain or as a
    // folder on the way, leads nowhere: nothing is read through it, nothing
    // written, and the file it points at stays as it was.
    void linksInSharedFoldersAreFollowedAsTheKernelWould_data()
    {
        QTest::addColumn<QString>("plant");
        // Who owns the link and the shared folder: "user" or "other".
        QTest::addColumn<QString>("linkOwner");
        QTest::addColumn<QString>("folderOwner");
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<bool>("followed");
        QTest::newRow("the user's own link") << "link"
                                             << "user"
                                             << "user" << 01777 << true;
        QTest::newRow("the folder owner's link") << "link"
                                                 << "other"
                                                 << "other" << 01777 << true;
        QTest::newRow("another user's link") << "link"
                                             << "other"
                                             << "user" << 01777 << false;
        QTest::newRow("another user's link as the second step") << "chain"
                                                                << "other"
                                                                << "user" << 01777 << false;
        QTest::newRow("another user's link as a folder on the way") << "folder link"
                                                                    << "other"
                                                                    << "user" << 01777 << false;
        QTest::newRow("another user's link, folder not sticky") << "link"
                                                                << "other"
                                                                << "user" << 0777 << true;
        QTest::newRow("another user's link, folder only the owner writes") << "link"
                                                                           << "other"
                                                                           << "user" << 01755 << true;
    }

    void linksInSharedFoldersAreFollowedAsTheKernelWould()
    {
        QFETCH(QString, plant);
        QFETCH(QString, linkOwner);
        QFETCH(QString, folderOwner);
        QFETCH(int, folderMode);
        QFETCH(bool, followed);
        if ((linkOwner == "other" || folderOwner == "other") && !OrdinaryUser::canMakeOtherOwners()) {
            QSKIP(OrdinaryUser::kNeedsRoot);
        }
        const QByteArray kept("[Keep]\nk=1\n");
        const QString victim = mOutside.filePath(QStringLiteral("victim.ini"));
        writeBytes(victim, kept);
        const QString shared = at(QStringLiteral("shared"));
        QVERIFY(QDir().mkpath(shared));
        const QByteArray sharedName = QFile::encodeName(shared);
        QCOMPARE(::chmod(sharedName.constData(), mode_t(folderMode)), 0);
        if (folderOwner == "other") {
            QCOMPARE(::chown(sharedName.constData(), OrdinaryUser::kNobody, OrdinaryUser::kNobody), 0);
        }
        // The link in the shared folder, and the path the program is given.
        QString link = shared + QStringLiteral("/state.ini");
        QString path = link;
        if (plant == "chain") {
            // The user's own link elsewhere leads to the one in the folder.
            path = at(QStringLiteral("first.ini"));
            QVERIFY(QFile::link(link, path));
            QVERIFY(QFile::link(victim, link));
        } else if (plant == "folder link") {
            link = shared + QStringLiteral("/folder");
            path = link + QStringLiteral("/victim.ini");
            QVERIFY(QFile::link(mOutside.path(), link));
        } else {
            QVERIFY(QFile::link(victim, link));
        }
        if (linkOwner == "other") {
            QCOMPARE(::lchown(QFile::encodeName(link).constData(), OrdinaryUser::kNobody, OrdinaryUser::kNobody), 0);
        }
        const QString elsewhere = at(QStringLiteral("elsewhere.ini"));
        writeBytes(elsewhere, "[Elsewhere]\n");

        SafeFile::Error error;
        QByteArray bytes;
        QCOMPARE(SafeFile::read(path, SafeFile::kStateFileCap, &bytes, &error), followed);
        QCOMPARE(bytes, followed ? kept : QByteArray());
        QCOMPARE(SafeFile::isWritable(path, &error), followed);
        const int fd = SafeFile::openForAppend(path, &error);
        QCOMPARE(fd >= 0, followed);
        if (fd >= 0) {
            ::close(fd);
        }
        // Through a copy either way round.
        QCOMPARE(SafeFile::copy(path, at(QStringLiteral("copy.ini")), 100, &error), followed);
        QCOMPARE(SafeFile::copy(elsewhere, path, 100, &error), followed);
        if (!followed) {
            QCOMPARE(error.path, path);
        }
        error = {};
        QCOMPARE(SafeFile::write(path, "[New]\n", &error), followed);
        QCOMPARE(readBytes(victim), followed ? QByteArray("[New]\n") : kept);
        if (!followed) {
            QCOMPARE(error.fault, SafeFile::Fault::Link);
            QCOMPARE(error.text,
                     QStringLiteral("the symbolic link is another user's in a shared folder and is not followed"));
            QVERIFY(!QFileInfo::exists(at(QStringLiteral("copy.ini"))));
        }
        QCOMPARE(kindAt(link), QStringLiteral("link"));
        QCOMPARE(QDir(mOutside.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("victim.ini")});
    }

    // A replaced file keeps its owner and group, where the writer may give
    // the new file away (root): a file root saves for a user stays the
    // user's. Where it may not, the file is written all the same and is the
    // writer's own, as any new file.
    void writeKeepsTheOwner()
    {
        const QString path = at(QStringLiteral("owned.ini"));
        writeBytes(path, "[Old]\n");
        const QByteArray name = QFile::encodeName(path);
        // Another user's, where one can be made; the user's own otherwise.
        const uid_t owner = OrdinaryUser::canMakeOtherOwners() ? 4321 : ::geteuid();
        const gid_t group = OrdinaryUser::canMakeOtherOwners() ? 4322 : ::getegid();
        QCOMPARE(::chown(name.constData(), owner, group), 0);
        QCOMPARE(::chmod(name.constData(), 0664), 0);
        QVERIFY(SafeFile::write(path, "[New]\n"));
        struct stat info = {};
        QCOMPARE(::stat(name.constData(), &info), 0);
        QCOMPARE(info.st_uid, owner);
        QCOMPARE(info.st_gid, group);
        QCOMPARE(info.st_mode & 07777, mode_t(0664));

        // A writer that may not give files away: root as an ordinary user
        // (an ordinary user can only meet its own files here).
        if (!OrdinaryUser::canMakeOtherOwners()) {
            return;
        }
        QCOMPARE(::chmod(name.constData(), 0666), 0);
        QVERIFY(OrdinaryUser::handOver({mDir.path()}));
        {
            const OrdinaryUser user;
            QVERIFY(SafeFile::write(path, "[Newer]\n"));
        }
        QCOMPARE(readBytes(path), QByteArray("[Newer]\n"));
        QCOMPARE(::stat(name.constData(), &info), 0);
        QCOMPARE(info.st_uid, OrdinaryUser::kNobody);
        QCOMPARE(info.st_mode & 07777, mode_t(0666));
    }

    // Around another writer's replace: the new file the writer made gets the
    // replaced file's owner; what else came to the name (a link, another
    // name of a file, the old file left in place) keeps its own.
    void keepOwnerGivesOnlyTheWritersNewFile_data()
    {
        QTest::addColumn<QString>("replace");
        // Whether the file at the name ends with the replaced file's owner
        // (given to it, or kept in place) rather than the writer's.
        QTest::addColumn<bool>("replacedOwner");
        QTest::newRow("new file renamed over it") << "rename" << true;
        QTest::newRow("written in place") << "in place" << true;
        QTest::newRow("link to a file of the writer's") << "link" << false;
        QTest::newRow("second name of a file of the writer's") << "hard link" << false;
    }
    void keepOwnerGivesOnlyTheWritersNewFile()
    {
        QFETCH(QString, replace);
        QFETCH(bool, replacedOwner);
        if (!OrdinaryUser::canMakeOtherOwners()) {
            QSKIP(OrdinaryUser::kNeedsRoot);
        }
        const QString path = at(QStringLiteral("store.conf"));
        const QString made = at(QStringLiteral("made.conf"));
        const QByteArray name = QFile::encodeName(path);
        writeBytes(path, "[Old]\n");
        QCOMPARE(::chown(name.constData(), 4321, 4322), 0);
        SafeFile::keepOwner(path, [&] {
            if (replace == "in place") {
                QFile file(path);
                QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                file.write("[New]\n");
                return;
            }
            writeBytes(made, "[New]\n");
            const QByteArray from = QFile::encodeName(made);
            QCOMPARE(::unlink(name.constData()), 0);
            if (replace == "rename") {
                QCOMPARE(::rename(from.constData(), name.constData()), 0);
            } else if (replace == "link") {
                QCOMPARE(::symlink(from.constData(), name.constData()), 0);
            } else {
                QCOMPARE(::link(from.constData(), name.constData()), 0);
            }
        });
        QCOMPARE(readBytes(path), QByteArray("[New]\n"));
        struct stat info = {};
        QCOMPARE(::stat(name.constData(), &info), 0);
        QCOMPARE(info.st_uid, replacedOwner ? uid_t(4321) : ::geteuid());
        QCOMPARE(info.st_gid, replacedOwner ? gid_t(4322) : ::getegid());
    }

    void writeReplacesWholeAndKeepsTheMode()
    {
        const QString path = at(QStringLiteral("kept.ini"));
        writeBytes(path, "[Old]\nk=1\n");
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0640), 0);
        QVERIFY(SafeFile::write(path, "[New]\n"));
        QCOMPARE(readBytes(path), QByteArray("[New]\n"));
        struct stat info = {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
        QCOMPARE(info.st_mode & 07777, mode_t(0640));
        QVERIFY(SafeFile::write(at(QStringLiteral("new.ini")), QByteArray()));
        QCOMPARE(QFileInfo(at(QStringLiteral("new.ini"))).size(), 0);
        QCOMPARE(QDir(mDir.path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral("kept.ini"), QStringLiteral("new.ini")}));
    }

    void failedWritesSayWhyAndKeepTheFile()
    {
        const QString path = at(QStringLiteral("kept.ini"));
        writeBytes(path, "[Old]\nk=1\n");
        SafeFile::Error error;
        {
            // Files may grow to 64 bytes only, as on a full disk.
            FileSizeLimit limit(64);
            QVERIFY(limit.isActive());
            QVERIFY(!SafeFile::write(path, QByteArray(1000, 'x'), &error));
        }
        QCOMPARE(error.fault, SafeFile::Fault::NoSpace);
        QCOMPARE(readBytes(path), QByteArray("[Old]\nk=1\n"));
        QCOMPARE(QDir(mDir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("kept.ini")});

        QVERIFY(!SafeFile::write(at(QStringLiteral("no/such/folder.ini")), "x", &error));
        QCOMPARE(error.fault, SafeFile::Fault::Unwritable);
        QVERIFY(!SafeFile::copy(at(QStringLiteral("missing.ini")), path, 100, &error));
        QCOMPARE(error.fault, SafeFile::Fault::Missing);
        QCOMPARE(readBytes(path), QByteArray("[Old]\nk=1\n"));
    }

    void appendGoesToRegularFiles()
    {
        const QString path = at(QStringLiteral("log.txt"));
        for (const char* line : {"one\n", "two\n"}) {
            const int fd = SafeFile::openForAppend(path);
            QVERIFY(fd >= 0);
            QCOMPARE(::write(fd, line, 4), ssize_t(4));
            ::close(fd);
        }
        QCOMPARE(readBytes(path), QByteArray("one\ntwo\n"));
    }

    void textHasNoControlBytes()
    {
        QVERIFY(SafeFile::isText("[A]\r\n\tk=1\f\v\n"));
        QVERIFY(!SafeFile::isText(QByteArray("[A]\nk=\0", 7)));
        QVERIFY(!SafeFile::isText("\x1b[0m"));
    }
};

QTEST_GUILESS_MAIN(tst_SafeFile)
#include "tst_SafeFile.moc"
