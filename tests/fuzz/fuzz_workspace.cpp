// libFuzzer target over the checks of workspace files that come from outside:
// WorkspaceFile::validate, the check text and its digest, and the check record.
//
// For every input written as a file:
// - validate never takes a file over the size cap or one that holds NUL;
// - a file it takes has the check text that a plain walk through the groups
//   and their keys gives (the walk the format describes, one group at a time);
// - a file it takes, given a check record, verifies against its own device
//   name, as an export followed by an import does.

#include "app/WorkspaceFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what, const QByteArray& detail = QByteArray())
{
    std::fprintf(stderr, "fuzz_workspace: %s\n%s\n", what, detail.constData());
    std::abort();
}

// The check text as the format describes it: the sorted groups, each group's
// sorted direct keys except ExportCheckSum. A group with an empty name (a
// section whose name starts with an escaped "/") is no group: entering it
// would enter the general section, whose keys are not covered.
QByteArray walkedCheckText(const QString& path)
{
    QSettings settings(path, QSettings::IniFormat);
    QStringList groups = settings.childGroups();
    std::sort(groups.begin(), groups.end());
    QByteArray text;
    for (const QString& group : std::as_const(groups)) {
        if (group.isEmpty()) {
            continue;
        }
        settings.beginGroup(group);
        QStringList keys = settings.childKeys();
        std::sort(keys.begin(), keys.end());
        for (const QString& key : std::as_const(keys)) {
            if (key != WorkspaceFile::kCheckSumGroup) {
                text += group.toUtf8() + '/' + key.toUtf8() + '=' + settings.value(key).toString().toUtf8() + '\n';
            }
        }
        settings.endGroup();
    }
    return text;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    // Memory-backed where there is such a folder: writing a settings file
    // syncs it to disk, which would set the pace.
    static QTemporaryDir folder(QFile::exists(QStringLiteral("/dev/shm"))
                                    ? QStringLiteral("/dev/shm/fuzz-workspace-XXXXXX")
                                    : QDir::tempPath() + QStringLiteral("/fuzz-workspace-XXXXXX"));
    static int counter = 0;
    // A name of its own for every input: the settings class keeps what it
    // parsed of a file whose size and time have not changed.
    const QString name = folder.filePath(QString::number(++counter));
    const QString path = name + QStringLiteral(".ini");
    const QString exported = name + QStringLiteral(".ZQ40_Prof");
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (!writeFile(path, bytes)) {
        fail("cannot write the input file");
    }

    SafeFile::Error reason;
    const bool valid = WorkspaceFile::validate(path, &reason);
    if (valid && (bytes.size() > WorkspaceFile::kMaxFileSize || bytes.contains('\0'))) {
        fail("a file over the cap or with NUL bytes was taken");
    }
    if (!valid && reason.text.isEmpty()) {
        fail("a refusal without a reason");
    }
    if (valid) {
        const QByteArray text = WorkspaceFile::checkText(path);
        const QByteArray walked = walkedCheckText(path);
        if (text != walked) {
            fail("the check text differs from the walk through the groups", text + "\n--- walked:\n" + walked);
        }
        if (WorkspaceFile::checkDigest(path) != WorkspaceFile::digestOf(walked)) {
            fail("the digest is not the digest of the check text");
        }

        if (!writeFile(exported, bytes)) {
            fail("cannot write the export");
        }
        const QString device =
            QSettings(exported, QSettings::IniFormat).value("ConfigFileHeader/DeviceName").toString();
        if (WorkspaceFile::writeCheckRecord(exported, &reason) &&
            QFile(exported).size() <= WorkspaceFile::kMaxFileSize &&
            !WorkspaceFile::verify(exported, device, &reason)) {
            fail("an exported file does not verify", reason.text.toUtf8());
        }
        QFile::remove(exported);
    }
    QFile::remove(path);
    return 0;
}
