/*
 * Keeps the registry of artwork families and the application font family in function-local
 * statics, and checks every name a Sink is given. Families append themselves through addFamily
 * from namespace-scope initialisers; a function-local static is built on its first use, so
 * registration works whatever order the files are initialised in. Sink collects pictures,
 * documents and aliases, and a rejected entry becomes a message in errors() instead of stopping
 * the drawing.
 */
#include "Artwork.h"

namespace {

QList<Artwork::Family>& registry()
{
    static QList<Artwork::Family> families;
    return families;
}

QString& applicationFontFamily()
{
    static QString family;
    return family;
}

} // namespace

bool Artwork::Sink::taken(const QString& name) const
{
    // Pictures, documents and aliases share one namespace: a name used by any of them is taken.
    for (const Picture& picture : mPictures) {
        if (picture.name == name) {
            return true;
        }
    }
    for (const Document& document : mDocuments) {
        if (document.name == name) {
            return true;
        }
    }
    for (const Alias& alias : mAliases) {
        if (alias.alias == name) {
            return true;
        }
    }
    return false;
}

bool Artwork::Sink::acceptable(const QString& name, bool empty)
{
    if (taken(name)) {
        mErrors << QStringLiteral("%1 drawn twice").arg(name);
        return false;
    }
    // Empty content, names starting with ":" or "/", and any ".." are refused, so every entry is a
    // relative path under the resource root.
    if (empty || name.startsWith(QLatin1Char(':')) || name.startsWith(QLatin1Char('/')) ||
        name.contains(QLatin1String(".."))) {
        mErrors << QStringLiteral("%1 is not a picture under a resource name").arg(name);
        return false;
    }
    return true;
}

void Artwork::Sink::add(const QString& name, const QImage& image)
{
    // A rejected picture is dropped; only its message in errors() records it.
    if (acceptable(name, image.isNull())) {
        mPictures.append({name, image});
    }
}

void Artwork::Sink::addDocument(const QString& name, const QByteArray& bytes)
{
    if (acceptable(name, bytes.isEmpty())) {
        mDocuments.append({name, bytes});
    }
}

void Artwork::Sink::addAlias(const QString& alias, const QString& name)
{
    // Only pictures count as targets, so an alias of a document or of another alias is an error.
    bool drawn = false;
    for (const Picture& picture : std::as_const(mPictures)) {
        drawn = drawn || picture.name == name;
    }
    if (!drawn || taken(alias) || alias.startsWith(QLatin1Char(':')) || alias.contains(QLatin1String(".."))) {
        mErrors << QStringLiteral("%1 is no free alias of a drawn picture %2").arg(alias, name);
        return;
    }
    mAliases.append({alias, name});
}

QImage Artwork::canvas(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // The fill is needed because a new QImage's pixels are undefined.
    image.fill(Qt::transparent);
    return image;
}

bool Artwork::addFamily(Family family)
{
    registry().append(std::move(family));
    return true;
}

const QList<Artwork::Family>& Artwork::families()
{
    return registry();
}

QString Artwork::fontFamily()
{
    return applicationFontFamily();
}

void Artwork::setFontFamily(const QString& family)
{
    applicationFontFamily() = family;
}
