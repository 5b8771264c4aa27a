/*
 * Validates a downloaded update manifest and reads single entries and digests out of it. parse
 * gates the raw body by size and JSON shape, entry pulls strings out of the parsed root without
 * failing on missing parts, and readSha256 turns an entry's digest text into raw bytes for
 * comparison with a computed hash.
 */
#include "connect/UpdateManifest.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <algorithm>

bool UpdateManifest::parse(const QByteArray& body, QJsonObject* manifest, QString* reason)
{
    QString problem;
    QJsonDocument document;
    // The size is checked before parsing, so an oversized body is never handed to the JSON parser.
    if (body.size() > kSizeLimit) {
        problem = QStringLiteral("larger than %1 bytes").arg(kSizeLimit);
    } else {
        QJsonParseError error;
        document = QJsonDocument::fromJson(body, &error);
        if (document.isNull()) {
            // The offset tells where parsing stopped, e.g. a body cut short gives the parser's
            // error text followed by "at byte" and that position.
            problem = QStringLiteral("%1 at byte %2").arg(error.errorString()).arg(error.offset);
        } else if (!document.isObject()) {
            problem = QStringLiteral("the root is not an object");
        }
    }
    if (!problem.isEmpty()) {
        // reason may be null, and manifest is left untouched on failure.
        if (reason) {
            *reason = problem;
        }
        return false;
    }
    *manifest = document.object();
    return true;
}

UpdateManifest::Entry UpdateManifest::entry(const QJsonObject& manifest, const QString& group, const QString& name)
{
    // Each toObject yields an empty object when its key is missing or not an object, so a missing
    // group or name gives an Entry of empty strings.
    const QJsonObject object = manifest.value(group).toObject().value(name).toObject();
    const QJsonValue sha256 = object.value(QStringLiteral("SHA256"));
    Entry entry;
    entry.version = object.value(QStringLiteral("Version")).toString();
    entry.url = object.value(QStringLiteral("URL")).toString();
    if (sha256.isString()) {
        entry.sha256 = sha256.toString();
    } else if (!sha256.isUndefined() && !sha256.isNull()) {
        entry.sha256 = QStringLiteral("(not a text)");
    }
    return entry;
}

bool UpdateManifest::readSha256(const QString& text, QByteArray* digest)
{
    digest->clear();
    if (text.isEmpty()) {
        return true;
    }
    const QString hex = text.trimmed();
    // Exactly 64 hex digits, i.e. 32 bytes. Trimming comes first, so digits with spaces around
    // them pass, while white space alone trims to size 0 and fails.
    const bool valid = hex.size() == 64 && std::all_of(hex.begin(), hex.end(), [](QChar c) {
                           return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                                  (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
                                  (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
                       });
    if (valid) {
        *digest = QByteArray::fromHex(hex.toLatin1());
    }
    return valid;
}
