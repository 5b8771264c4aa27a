// libFuzzer target over the update manifest: the bytes are parsed as a
// manifest, and every entry of an accepted one is read as the connection
// window reads it. A manifest is accepted exactly when it is a JSON object
// within the size cap; an entry's "SHA256" is either none (when the manifest
// gives none) or a digest of 32 bytes, and one that is there but unusable is
// refused, never taken as none.

#include "connect/UpdateManifest.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "fuzz_manifest: %s\n", what);
    std::abort();
}

void checkEntry(const QJsonObject& manifest, const QString& group, const QString& name)
{
    const UpdateManifest::Entry entry = UpdateManifest::entry(manifest, group, name);
    const QJsonValue given = manifest.value(group).toObject().value(name).toObject().value(QStringLiteral("SHA256"));
    const bool none = given.isUndefined() || given.isNull() || (given.isString() && given.toString().isEmpty());
    if (none != entry.sha256.isEmpty()) {
        fail("a SHA256 was lost or made up");
    }
    QByteArray digest;
    const bool usable = UpdateManifest::readSha256(entry.sha256, &digest);
    if (usable && digest.size() != (none ? 0 : 32)) {
        fail("a usable SHA256 is not a digest of 32 bytes");
    }
    if (usable && !none && QString::fromLatin1(digest.toHex()) != entry.sha256.trimmed().toLower()) {
        fail("a digest differs from its text");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    const QByteArray body(reinterpret_cast<const char*>(data), qsizetype(size));
    QJsonObject manifest;
    QString reason;
    const bool accepted = UpdateManifest::parse(body, &manifest, &reason);
    const bool isObject = body.size() <= UpdateManifest::kSizeLimit && QJsonDocument::fromJson(body).isObject();
    if (accepted != isObject) {
        fail("a manifest was accepted or refused against its form");
    }
    if (!accepted) {
        if (reason.isEmpty()) {
            fail("refused without a reason");
        }
        return 0;
    }
    for (const QString& group : {QStringLiteral("Software"), QStringLiteral("Device")}) {
        const QJsonObject names = manifest.value(group).toObject();
        for (auto it = names.begin(); it != names.end(); ++it) {
            checkEntry(manifest, group, it.key());
        }
        checkEntry(manifest, group, QStringLiteral("not in the manifest"));
    }
    return 0;
}
