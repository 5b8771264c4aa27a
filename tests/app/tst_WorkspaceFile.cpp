/*
 * Tests the file helpers behind workspaces: the check text of a file and its digest, which is kept
 * in an ExportCheckSum group, verification against a device name, and validation that refuses
 * anything not a text settings file. It also covers name rules and time-stamp names, copying,
 * whole-file replacement, and listing by create date. Each test writes exact bytes into a fresh
 * scratch folder, runs one static call, and reads the result back, using readBytes or iniValue.
 * Failures are checked through SafeFile::Error, whose text and fault each case compares. Several
 * tests also check that a failure left the files untouched and left no extra file behind.
 */
#include "app/WorkspaceFile.h"
#include "support/TestMain.h"

#include "tst_WorkspaceSupport.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QtTest>

using namespace WorkspaceTest;

class tst_WorkspaceFile : public QObject
{
    Q_OBJECT

private:
    // Fresh per test through init, so counts of files in the folder only see that test's files.
    QString mFolder;

    // The documented example file plus the cases the check text must leave out.
    QString writeSample()
    {
        // The sample mixes counted keys with keys the check text must leave out: a key outside any
        // group, a nested key, and an ExportCheckSum key inside a group.
        const QString path = mFolder + QStringLiteral("/sample.ini");
        writeBytes(path, "[General]\n"
                         "loose=1\n"
                         "[ConfigFileHeader]\n"
                         "DeviceName=ZQ40_Prof\n"
                         "CreateUser=user\n"
                         "CreateDate=2024-05-01 09:30:00\n"
                         "[FieldInput]\n"
                         "Visible=1\n"
                         "Nested\\Deep=7\n"
                         "ExportCheckSum=not-counted\n");
        return path;
    }

private slots:
    void init() { mFolder = scratchFolder(); }

    void checkTextFollowsTheFormat()
    {
        const QString path = writeSample();
        // Each line is group/key=value, sorted, taken only from keys directly inside a named
        // group; General/loose, FieldInput/Nested/Deep and the ExportCheckSum key are missing.
        QCOMPARE(WorkspaceFile::checkText(path), QByteArray("ConfigFileHeader/CreateDate=2024-05-01 09:30:00\n"
                                                            "ConfigFileHeader/CreateUser=user\n"
                                                            "ConfigFileHeader/DeviceName=ZQ40_Prof\n"
                                                            "FieldInput/Visible=1\n"));
        // The digest is the SHA-256 of the check text as lower-case hex.
        QCOMPARE(WorkspaceFile::checkDigest(path),
                 QString::fromLatin1(
                     QCryptographicHash::hash(WorkspaceFile::checkText(path), QCryptographicHash::Sha256).toHex()));
    }

    void checkTextOrdersByCodeUnitAndKeepsUtf8()
    {
        const QString path = mFolder + QStringLiteral("/order.ini");
        // "v%2F" is the key "v/": an empty key name in the group v.
        writeBytes(path, "v%2F=unread\n[alpha]\nb=2\na=1\n[Zeta]\nname=Grüße\n[ExportCheckSum]\nExportCheckSum=x\n"
                         "other=3\n");
        // Sorting is by code unit, so the capitalised groups come before "alpha" and "v"; an
        // ExportCheckSum group still counts for its other keys; non-ASCII text is UTF-8; the key
        // "v/" appears with an empty value.
        QCOMPARE(WorkspaceFile::checkText(path), QByteArray("ExportCheckSum/other=3\nZeta/name=Gr\xc3\xbc\xc3\x9f"
                                                            "e\nalpha/a=1\nalpha/b=2\nv/=\n"));
    }

    void checkRecordVerifiesAfterEdit_data()
    {
        // Each row replaces every occurrence of from with to after the record is written; passes
        // says whether verification must still succeed.
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<bool>("passes");
        QTest::newRow("unchanged") << QByteArray("Visible=1\n") << QByteArray("Visible=1\n") << true;
        QTest::newRow("value changed") << QByteArray("Visible=1\n") << QByteArray("Visible=12\n") << false;
        QTest::newRow("key renamed") << QByteArray("Visible=1\n") << QByteArray("Shown=1\n") << false;
        QTest::newRow("group renamed") << QByteArray("[FieldInput]") << QByteArray("[FieldInputs]") << false;
        QTest::newRow("key added to group") << QByteArray("Visible=1\n") << QByteArray("Visible=1\nMute=0\n") << false;
        // Any change to a counted value fails, even a header date that changed by one second and
        // gained a space.
        QTest::newRow("header date renewed")
            << QByteArray("2024-05-01 09:30:00") << QByteArray("2024-05-01 09:30:01 ") << false;
        // The group written "%2FSub" begins with "/", and neither it nor a key outside any group
        // is counted, so the digest still matches.
        QTest::newRow("keys outside groups beside a group that starts with /")
            << QByteArray("[ConfigFileHeader]") << QByteArray("[General]\nouter=1\n[%2FSub]\nk=1\n[ConfigFileHeader]")
            << true;
        QTest::newRow("key outside groups")
            << QByteArray("[ConfigFileHeader]") << QByteArray("[General]\nouter=1\n[ConfigFileHeader]") << true;
        QTest::newRow("key in nested group")
            << QByteArray("Visible=1\n") << QByteArray("Visible=1\nSub\\Key=1\n") << true;
        QTest::newRow("ExportCheckSum key elsewhere")
            << QByteArray("Visible=1\n") << QByteArray("Visible=1\nExportCheckSum=123\n") << true;
    }

    void checkRecordVerifiesAfterEdit()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(bool, passes);
        // The extension is not .ini; verification depends on the contents, not the file name.
        const QString path = mFolder + QStringLiteral("/export.ZQ40_Prof");
        writeBytes(path, "[ConfigFileHeader]\nDeviceName=ZQ40_Prof\nCreateDate=2024-05-01 09:30:00\n"
                         "[FieldInput]\nVisible=1\n");
        QVERIFY(WorkspaceFile::writeCheckRecord(path));
        const QString digest = iniValue(path, QStringLiteral("ExportCheckSum/ExportCheckSum")).toString();
        // The stored record is 64 lower-case hex characters.
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{64}$")).match(digest).hasMatch());
        QVERIFY(WorkspaceFile::verify(path, QStringLiteral("ZQ40_Prof")));

        QByteArray bytes = readBytes(path);
        QVERIFY(bytes.contains(from));
        writeBytes(path, bytes.replace(from, to));
        SafeFile::Error reason;
        QCOMPARE(WorkspaceFile::verify(path, QStringLiteral("ZQ40_Prof"), &reason), passes);
        // The reason text is empty exactly when verification passes.
        QCOMPARE(reason.text.isEmpty(), passes);
    }

    void verificationRejects_data()
    {
        QTest::addColumn<QByteArray>("edit");
        QTest::addColumn<QString>("deviceName");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<SafeFile::Fault>("fault");
        const SafeFile::Fault unverified = SafeFile::Fault::Unverified;
        // The device name is compared exactly, so another name or the same name in another case
        // fails.
        QTest::newRow("other page") << QByteArray() << QStringLiteral("ZQ40_Game") << QStringLiteral("device name")
                                    << unverified;
        QTest::newRow("device name differs in case")
            << QByteArray() << QStringLiteral("zq40_prof") << QStringLiteral("device name") << unverified;
        QTest::newRow("no check record") << QByteArray("drop") << QStringLiteral("ZQ40_Prof")
                                         << QStringLiteral("no check record") << unverified;
        // The digest is compared as exact text, so upper case or 63 characters do not match.
        QTest::newRow("digest in upper case")
            << QByteArray("upper") << QStringLiteral("ZQ40_Prof") << QStringLiteral("does not match") << unverified;
        QTest::newRow("digest cut short")
            << QByteArray("short") << QStringLiteral("ZQ40_Prof") << QStringLiteral("does not match") << unverified;
        // Bytes that are not text fail with the Binary fault instead of Unverified.
        QTest::newRow("binary file") << QByteArray("binary") << QStringLiteral("ZQ40_Prof") << QStringLiteral("binary")
                                     << SafeFile::Fault::Binary;
    }

    void verificationRejects()
    {
        QFETCH(QByteArray, edit);
        QFETCH(QString, deviceName);
        QFETCH(QString, reason);
        QFETCH(SafeFile::Fault, fault);
        const QString path = mFolder + QStringLiteral("/reject.ini");
        writeBytes(path, "[ConfigFileHeader]\nDeviceName=ZQ40_Prof\n[FieldInput]\nVisible=1\n");
        QVERIFY(WorkspaceFile::writeCheckRecord(path));
        const QString digest = iniValue(path, QStringLiteral("ExportCheckSum/ExportCheckSum")).toString();
        const QString key = QStringLiteral("ExportCheckSum/ExportCheckSum");
        // Each edit is applied after a valid record was written, so only that edit can cause the
        // failure.
        if (edit == "drop") {
            QVERIFY(WorkspaceFile::removeCheckRecord(path));
        } else if (edit == "upper") {
            setIniValue(path, key, digest.toUpper());
        } else if (edit == "short") {
            setIniValue(path, key, digest.left(63));
        } else if (edit == "binary") {
            writeBytes(path, readBytes(path) + QByteArray("\0\x01\x02", 3));
        }
        SafeFile::Error why;
        QVERIFY(!WorkspaceFile::verify(path, deviceName, &why));
        QVERIFY2(why.text.contains(reason), qPrintable(why.text));
        // Every failure has a fault of its own, never none.
        QCOMPARE(why.fault, fault);
    }

    void validateTakesFilesTheSettingsClassWrites()
    {
        const QString path = mFolder + QStringLiteral("/written.ini");
        {
            QSettings settings(path, QSettings::IniFormat);
            // The values written here need QSettings to quote or escape them: line breaks, commas,
            // an equals sign, bytes, non-Latin text and odd key characters; validate must take the
            // file that results.
            settings.setValue(QStringLiteral("Group/multi"), QStringLiteral("line one\nline two; [not a group]"));
            settings.setValue(QStringLiteral("Group/list"), QStringList{QStringLiteral("a,b"), QStringLiteral("c=d")});
            settings.setValue(QStringLiteral("Group/bytes"), QByteArray("\x00\xff\x10", 3));
            settings.setValue(QStringLiteral("Group/wide"), QStringLiteral("混音 Grüße"));
            settings.setValue(QStringLiteral("Group/odd key=;#"), 1.5);
            settings.setValue(QStringLiteral("top"), true);
        }
        SafeFile::Error reason;
        QVERIFY2(WorkspaceFile::validate(path, &reason), qPrintable(reason.text));
    }

    void validateTakesHandEditedFiles()
    {
        const QString path = mFolder + QStringLiteral("/edited.ini");
        // CRLF line ends, a comment, a blank line, spaces around "=", and a value continued on the
        // next line by a backslash.
        writeBytes(path, "[ConfigFileHeader]\r\n"
                         "; a comment\r\n"
                         "\r\n"
                         "DeviceName = ZQ40_Prof\r\n"
                         "Note=first \\\r\n"
                         "second line\r\n");
        SafeFile::Error reason;
        QVERIFY2(WorkspaceFile::validate(path, &reason), qPrintable(reason.text));
        // The spaces around the key and the value are not part of the value that is read back.
        QCOMPARE(iniValue(path, "ConfigFileHeader/DeviceName").toString(), QStringLiteral("ZQ40_Prof"));
    }

    // Hand-edited files that the settings class reads: it skips what is no
    // key, group or comment and decodes other text as well as it can.
    void validateTakesWhatTheSettingsClassReads_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("line without =") << QByteArray("[A]\nk=1\nstray words\n");
        QTest::newRow("open group line") << QByteArray("[B\n[A]\nk=1\n");
        QTest::newRow("hash comment") << QByteArray("[A]\n# note\nk=1\n");
        QTest::newRow("latin-1 text") << QByteArray("[A]\nk=1\nname=Gr\xfc\xdf\n");
        QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf[A]\nk=1\n");
        QTest::newRow("old Mac line ends") << QByteArray("[A]\rk=1\r");
        QTest::newRow("tabs and page break") << QByteArray("[A]\n\tk\t=\t1\n\f\n");
        // 8 header bytes, kMaxFileSize - 9 bytes of "x" and a final line feed add up to exactly
        // kMaxFileSize, so a file at the cap is taken.
        QTest::newRow("at the size cap") << QByteArray("[A]\nk=1\n") +
                                                QByteArray("x").repeated(WorkspaceFile::kMaxFileSize - 9) + '\n';
    }

    void validateTakesWhatTheSettingsClassReads()
    {
        QFETCH(QByteArray, bytes);
        const QString path = mFolder + QStringLiteral("/hand-edited.ini");
        writeBytes(path, bytes);
        SafeFile::Error reason;
        QVERIFY2(WorkspaceFile::validate(path, &reason), qPrintable(reason.text));
        // Whatever else the row holds, A/k still reads as 1 and still appears in the check text.
        QCOMPARE(iniValue(path, "A/k").toString(), QStringLiteral("1"));
        QVERIFY(WorkspaceFile::checkText(path).contains("A/k=1\n"));
    }

    void validateRefusesWhatIsNotAWorkspaceFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        // Each of the first four rows is refused as binary.
        QTest::newRow("NUL byte") << QByteArray("[A]\nk=\0\x01", 8) << QStringLiteral("binary");
        QTest::newRow("control character") << QByteArray("[A]\nk=\x02\n") << QStringLiteral("binary");
        QTest::newRow("picture") << QByteArray("\x89PNG\r\n\x1a\n[A]\nk=1\n") << QStringLiteral("binary");
        QTest::newRow("UTF-16 text") << QByteArray("\xff\xfe[\0A\0]\0\n\0", 10) << QStringLiteral("binary");
        // 4 header bytes plus 262144 copies of a 4-byte line make 1048580 bytes, just over the
        // 1048576 the message names.
        QTest::newRow("too large") << QByteArray("[A]\n") + QByteArray("k=1\n").repeated(256 * 1024)
                                   << QStringLiteral("larger than 1048576 bytes");
    }

    void validateRefusesWhatIsNotAWorkspaceFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const QString path = mFolder + QStringLiteral("/bad.ini");
        writeBytes(path, bytes);
        SafeFile::Error why;
        QVERIFY(!WorkspaceFile::validate(path, &why));
        QVERIFY2(why.text.contains(reason), qPrintable(why.text));
        // Refusal never changes the file.
        QCOMPARE(readBytes(path), bytes);
    }

    void validateRefusesWhatCannotBeRead()
    {
        SafeFile::Error why;
        QVERIFY(!WorkspaceFile::validate(mFolder + QStringLiteral("/missing.ini"), &why));
        // Each kind of failure has its own fault: a path that does not exist gives Missing, and a
        // folder gives NotRegular.
        QCOMPARE(why.fault, SafeFile::Fault::Missing);
        QVERIFY2(why.text.contains("does not exist"), qPrintable(why.text));
        QVERIFY(!WorkspaceFile::validate(mFolder, &why));
        QCOMPARE(why.fault, SafeFile::Fault::NotRegular);
        // A device file is never opened.
        QVERIFY(!WorkspaceFile::validate(QStringLiteral("/dev/zero"), &why));
        QCOMPARE(why.fault, SafeFile::Fault::NotRegular);
    }

    void validNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("valid");
        // Dots are allowed, even three of them in a row, but "." and ".." alone are not; any
        // slash, backslash or control character is refused.
        QTest::newRow("plain") << QStringLiteral("Live") << true;
        QTest::newRow("dots inside") << QStringLiteral("my.set") << true;
        QTest::newRow("three dots") << QStringLiteral("...") << true;
        QTest::newRow("spaces and CJK") << QStringLiteral("现场 Live 2") << true;
        QTest::newRow("time stamp") << QStringLiteral("2024-0501-0930-00") << true;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("dot") << QStringLiteral(".") << false;
        QTest::newRow("dot dot") << QStringLiteral("..") << false;
        QTest::newRow("slash") << QStringLiteral("../evil") << false;
        QTest::newRow("backslash") << QStringLiteral("a\\b") << false;
        QTest::newRow("line feed") << QStringLiteral("a\nb") << false;
        QTest::newRow("tab") << QStringLiteral("\t") << false;
        QTest::newRow("delete") << QStringLiteral("a\x7f") << false;
    }

    void validNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, valid);
        QCOMPARE(WorkspaceFile::isValidName(name), valid);
    }

    // A workspace made without a name is named by the local time, on a 24-hour
    // clock; the name reads back as the same time.
    void nameStampIsTheLocalTime()
    {
        const QDateTime evening(QDate(2024, 3, 5), QTime(21, 7, 9));
        // Year, then month and day as four digits, hour and minute on a 24-hour clock as four,
        // seconds as two; 21:07:09 becomes "2107-09".
        const QString stamp = WorkspaceFile::nameStamp(evening);
        QCOMPARE(stamp, QStringLiteral("2024-0305-2107-09"));
        // The stamp parses back to the same moment with kNameStampFormat, and it is itself a valid
        // name.
        QCOMPARE(QDateTime::fromString(stamp, WorkspaceFile::kNameStampFormat), evening);
        QVERIFY(WorkspaceFile::isValidName(stamp));
    }

    void failedCopyKeepsTheTarget_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::newRow("missing source") << QByteArray();
        // One byte over the cap, which copy must refuse.
        QTest::newRow("oversized source") << QByteArray("x").repeated(WorkspaceFile::kMaxFileSize + 1);
    }

    void failedCopyKeepsTheTarget()
    {
        QFETCH(QByteArray, source);
        const QString from = mFolder + QStringLiteral("/source.ini");
        const QString to = mFolder + QStringLiteral("/target.ini");
        // An empty row means no source file is written at all.
        if (!source.isEmpty()) {
            writeBytes(from, source);
        }
        writeBytes(to, "[A]\nk=1\n");
        SafeFile::Error reason;
        QVERIFY(!WorkspaceFile::copy(from, to, &reason));
        QVERIFY(!reason.text.isEmpty());
        QCOMPARE(readBytes(to), QByteArray("[A]\nk=1\n"));
        // Only the files the test wrote remain, with hidden files counted, so a failed copy leaves
        // no other file in the folder.
        QCOMPARE(QDir(mFolder).entryList(QDir::Files | QDir::Hidden).size(), source.isEmpty() ? 1 : 2);
    }

    void writeIntoMissingFolderFails()
    {
        // A regular file where a folder is expected, so any write below it fails.
        const QString blocker = mFolder + QStringLiteral("/not-a-folder");
        writeBytes(blocker, "x");
        SafeFile::Error reason;
        QVERIFY(!SafeFile::write(blocker + QStringLiteral("/file.ini"), "[A]\n", &reason));
        QVERIFY(!reason.text.isEmpty());
        // replaceWith fails in the same way and leaves the blocking file's bytes unchanged.
        QVERIFY(!WorkspaceFile::replaceWith(
            blocker + QStringLiteral("/file.ini"), [](QSettings& settings) { settings.setValue("A/k", 1); }, &reason));
        QCOMPARE(readBytes(blocker), QByteArray("x"));
    }

    void replaceWithSwapsTheWholeFile()
    {
        const QString path = mFolder + QStringLiteral("/new.ini");
        writeBytes(path, "[Old]\nstale=1\n");
        // The edit starts from empty settings, so the old group is gone and only New/fresh
        // remains.
        QVERIFY(WorkspaceFile::replaceWith(path, [](QSettings& settings) { settings.setValue("New/fresh", 2); }));
        QSettings settings(path, QSettings::IniFormat);
        QCOMPARE(settings.allKeys(), QStringList{QStringLiteral("New/fresh")});
        // Only new.ini remains, with hidden files counted, so nothing else is left in the folder
        // after the swap.
        QCOMPARE(QDir(mFolder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("new.ini")});
    }

    void createDateOrdersOldestFirst()
    {
        writeBytes(mFolder + "/b.x", "[ConfigFileHeader]\nCreateDate=2024-05-01 09:30:00\n");
        writeBytes(mFolder + "/a.x", "[ConfigFileHeader]\nCreateDate=2023-01-01 00:00:00\n");
        // A date that cannot be read, and below it a file with no date at all.
        writeBytes(mFolder + "/c.x", "[ConfigFileHeader]\nCreateDate=yesterday\n");
        writeBytes(mFolder + "/d.x", "[Other]\nk=1\n");
        // The upper-case extension does not match "*.x", so this file is left out.
        writeBytes(mFolder + "/e.X", "[ConfigFileHeader]\nCreateDate=2020-01-01 00:00:00\n");
        // A file that cannot be opened is not listed.
        writeBytes(mFolder + "/f.x", QByteArray("[ConfigFileHeader]\nCreateDate=2019-01-01 00:00:00\n") + '\0');
        QStringList names;
        for (const QFileInfo& file : WorkspaceFile::listByCreateDate(mFolder, QStringLiteral("*.x"))) {
            names << file.fileName();
        }
        // Files without a readable date come first, then the others from oldest to newest.
        QCOMPARE(names, (QStringList{"c.x", "d.x", "a.x", "b.x"}));
    }
};

ZQ_TEST_MAIN(tst_WorkspaceFile)
#include "tst_WorkspaceFile.moc"
