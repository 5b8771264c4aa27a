/*
 * Holds the page registry and the Shooter that turns a live widget into a PNG. Each page file
 * calls addPage from a namespace-scope initialiser, which appends to one function-local list, and
 * pages() returns that list in registration order. A Shooter broadcasts the language and lets the
 * event loop settle. It then shows the host, composes the host and any pop-ups onto the page
 * colour and writes the file. Every name it shoots is recorded in written(), and a failed write
 * sets failed().
 */
#include "Gallery.h"

#include "app/AppSettingsSubject.h"
#include "app/GlobalFont.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <QWidget>

namespace {

// A function-local static is built on first use, so the kRegistered initialisers in other
// translation units can call addPage before or after this file's globals are initialised without
// touching an unbuilt list.
QList<Gallery::Page>& registry()
{
    static QList<Gallery::Page> pages;
    return pages;
}

} // namespace

const QStringList& Gallery::languages()
{
    static const QStringList names{QStringLiteral("English"), QStringLiteral("Chinese")};
    return names;
}

// For bases {"A", "B"} this gives A-English, A-Chinese, B-English, B-Chinese. Pages build their
// shot names in the same base-then-language form, so the declared and written names can be
// compared.
QStringList Gallery::shotNames(const QStringList& bases, const QStringList& languages)
{
    QStringList names;
    for (const QString& base : bases) {
        for (const QString& language : languages) {
            names << base + QLatin1Char('-') + language;
        }
    }
    return names;
}

Gallery::Shooter::Shooter(const QString& folder, int ratio) : mFolder(folder), mRatio(ratio) {}

void Gallery::Shooter::setLanguage(const QString& language)
{
    // The change goes through the settings subject rather than to one widget, so only widgets
    // added as observers beforehand follow it.
    AppSettingsSubject::instance().modifyLanguage(language);
    settle();
}

QWidget* Gallery::Shooter::page(int width, int height, const QColor& colour)
{
    auto* host = new QWidget;
    host->setAttribute(Qt::WA_StyledBackground);
    host->setStyleSheet(QStringLiteral("background: %1;").arg(colour.name()));
    host->setGeometry(40, 40, width, height);
    return host;
}

// Five rounds of event processing with a 10 ms wait each, about 50 ms in all. This lets work
// posted by one round, such as a deferred relayout, run in a later round.
void Gallery::Shooter::settle()
{
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QTest::qWait(10);
    }
}

void Gallery::Shooter::shoot(const QString& name, QWidget* host, const QList<QWidget*>& popups)
{
    // A host that is already visible, such as a page shown by its panel during setup, is not shown
    // again and gets no extra settle here.
    if (!host->isVisible()) {
        host->show();
        settle();
    }
    // The area is in screen coordinates, so pop-up geometries can be joined to it. It is then
    // grown by 12 px on each side, so a 460x340 host alone gives a 484x364 picture.
    QRect area(host->mapToGlobal(QPoint(0, 0)), host->size());
    for (const QWidget* popup : popups) {
        area |= popup->geometry();
    }
    area.adjust(-12, -12, 12, 12);
    const QPixmap hostPicture = host->grab();
    const qreal ratio = hostPicture.devicePixelRatio();
    // The image is sized in device pixels and then tagged with the ratio, so painting uses logical
    // coordinates. At ratio 2, a 484x364 area becomes a 968x728 image.
    QImage image((QSizeF(area.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(QColor(22, 22, 22));
    QPainter painter(&image);
    // With no pop-ups, the host lands at the offset (12, 12) set by the margin.
    painter.drawPixmap(host->mapToGlobal(QPoint(0, 0)) - area.topLeft(), hostPicture);
    for (QWidget* popup : popups) {
        painter.drawPixmap(popup->pos() - area.topLeft(), popup->grab());
    }
    painter.end();
    // The suffix follows the ratio the Shooter was built with, not the grabbed picture's ratio;
    // only ratio 2 adds "@2x".
    const QString file = name + (mRatio == 2 ? QStringLiteral("@2x") : QString());
    const QString path = QDir(mFolder).filePath(file + QStringLiteral(".png"));
    // A failed write does not stop the page: the name is still recorded and only failed() reports
    // it.
    if (!image.save(path)) {
        qCritical("widget-gallery // cannot write %s", qPrintable(path));
        mFailed = true;
    }
    mWritten << name;
}

void Gallery::nameLabel(QWidget* host, const QString& text, const QRect& place)
{
    auto* label = new QLabel(text, host);
    label->setStyleSheet(QStringLiteral("color: rgb(161, 161, 161); background: transparent;"));
    QFont font = GlobalFont::font();
    font.setPixelSize(12);
    label->setFont(font);
    label->setGeometry(place);
}

bool Gallery::addPage(Page page)
{
    registry().append(std::move(page));
    // The return value exists only so the call can initialise a namespace-scope const bool at
    // static initialisation.
    return true;
}

const QList<Gallery::Page>& Gallery::pages()
{
    return registry();
}
