#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

#include <functional>

// The project's build-time artwork: every picture of the resource bundle that
// is not an SVG file is drawn here with QPainter, from the same tables that
// lay out the widgets showing it. Each family of pictures is a file of its own
// that registers a drawing function; the program (main.cpp) writes them under
// their resource names and lists them in a resource collection.
namespace Artwork {

class Sink
{
public:
    // name: the resource path without the leading ":/", for example
    // "Icon/SliderHandle.png". A name given twice is an error.
    void add(const QString& name, const QImage& image);

    // A drawing that is a document of its own (an SVG written as text), under
    // its resource name as add() takes it.
    void addDocument(const QString& name, const QByteArray& bytes);

    // A second resource name for a picture already added (a name without a
    // suffix, as some widgets ask for). An alias that is taken is an error.
    void addAlias(const QString& alias, const QString& name);

    struct Picture
    {
        QString name;
        QImage image;
    };
    struct Document
    {
        QString name;
        QByteArray bytes;
    };
    struct Alias
    {
        QString alias;
        QString name;
    };
    const QList<Picture>& pictures() const { return mPictures; }
    const QList<Document>& documents() const { return mDocuments; }
    const QList<Alias>& aliases() const { return mAliases; }
    const QStringList& errors() const { return mErrors; }

private:
    bool taken(const QString& name) const;

    bool acceptable(const QString& name, bool empty);

    QList<Picture> mPictures;
    QList<Document> mDocuments;
    QList<Alias> mAliases;
    QStringList mErrors;
};

// A transparent ARGB image of the given size, ready to paint on.
QImage canvas(int width, int height);

struct Family
{
    QString name;
    std::function<void(Sink&)> draw;
};

// Registers a family; call it from a namespace-scope initialiser:
//   const bool kRegistered = Artwork::addFamily({"Pills", &drawPills});
bool addFamily(Family family);
const QList<Family>& families();

// The application font family, loaded by the program before drawing.
QString fontFamily();
void setFontFamily(const QString& family);

} // namespace Artwork
