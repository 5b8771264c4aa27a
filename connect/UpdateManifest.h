#pragma once

#include <QString>

class QByteArray;

class QJsonObject;

// The update manifest: a JSON object on the update server that names, per
// platform and per device model, the latest version, the address of its
// download and, optionally, the download's SHA-256 digest:
//   {"Software": {"Linux": {"Version": ..., "URL": ..., "SHA256": ...}},
//    "Device": {"ZQ40": {"Version": ..., "URL": ..., "SHA256": ...}}}
// Every other key is ignored.
class UpdateManifest
{
public:
    static constexpr qint64 kSizeLimit = 1 << 20;

    struct Entry
    {
        QString version;
        QString url;
        // As the manifest writes it; empty when it gives none.
        QString sha256;
    };

    // The manifest's root object, or false with the reason (too large, not JSON, not an object).
    static bool parse(const QByteArray& body, QJsonObject* manifest, QString* reason);
    // The entry group / name ("Software" / "Linux", "Device" / "ZQ40"). Missing
    // values and values that are not text read as empty, except a "SHA256"
    // that is there but is not text: it reads as a text that is no digest, so
    // that the download it belongs to fails its check instead of going unchecked.
    static Entry entry(const QJsonObject& manifest, const QString& group, const QString& name);
    // The digest a "SHA256" text gives, into digest: nothing for an empty
    // text (none given), the 32 bytes of 64 hexadecimal digits (white space
    // around them ignored); false for anything else, white space alone included.
    static bool readSha256(const QString& text, QByteArray* digest);
};
