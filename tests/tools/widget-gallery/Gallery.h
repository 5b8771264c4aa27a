#pragma once

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// The widget gallery: every widget of the kit drawn at its worked sizes, in
// English and Chinese where it has texts, closed and open where it has a
// pop-up, at device pixel ratio 1 and 2 where it paints itself. Each family
// of widgets is one page in a file of its own that registers itself with
// Gallery::addPage; the page declares the pictures it writes, and the gallery
// checks that it wrote exactly those. Pages that list ratio 2 run a second
// time in a child process whose screen has that ratio, so every widget paints
// exactly as on such a screen; their pictures get the suffix "@2x".
namespace Gallery {

// The two languages of the program's texts, in the order pages run them.
const QStringList& languages();

// "<base>-<language>" for each base and language, bases outermost.
QStringList shotNames(const QStringList& bases, const QStringList& languages = Gallery::languages());

class Shooter
{
public:
    Shooter(const QString& folder, int ratio);

    // Broadcasts the language through the application settings subject (so
    // every settings observer follows, as in the program) and settles.
    void setLanguage(const QString& language);
    // A top-level host on the page colour, placed where the pop-ups of its
    // children open on screen.
    static QWidget* page(int width, int height, const QColor& colour = QColor(22, 22, 22));
    // Lets layouts, timers of 0 ms and posted events run.
    static void settle();

    // The device pixel ratio of this run (1 or 2).
    int ratio() const { return mRatio; }

    // Shows the host, lets it settle, draws it and the given pop-ups at their
    // screen places onto the page colour and writes name.png (name@2x.png at
    // ratio 2).
    void shoot(const QString& name, QWidget* host, const QList<QWidget*>& popups = {});

    const QStringList& written() const { return mWritten; }
    bool failed() const { return mFailed; }

private:
    QString mFolder;
    int mRatio;
    QStringList mWritten;
    bool mFailed = false;
};

struct Page
{
    QString family;
    // The names the page shoots, without ".png" and without "@2x".
    QStringList shots;
    std::function<void(Shooter&)> render;
    // Ratios to render at: {1, 2} for widgets that paint themselves.
    QList<int> ratios = {1};
};

// A small grey label on a page, naming what stands beside it.
void nameLabel(QWidget* host, const QString& text, const QRect& place);

// Registers a page; call it from a namespace-scope initialiser:
//   const bool kRegistered = Gallery::addPage({"Dials", shots, &renderDials, {1, 2}});
bool addPage(Page page);
const QList<Page>& pages();

} // namespace Gallery
