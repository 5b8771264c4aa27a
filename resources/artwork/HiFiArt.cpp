// The HiFi page's wordmark (212 x 60): "ZQ" in the application font beside
// "CONTROL CENTER" over "HiFi" in the page's PEQ teal, on a transparent
// ground for the sidebar's dark panel.

#include "Artwork.h"
#include "HiFiArtTable.h"

#include <QFont>
#include <QPainter>

namespace {

// Paints the wordmark onto a transparent canvas from left to right: the large mark, a thin
// divider, then a two-line text column, and hands the finished image to the sink.
void drawLogo(Artwork::Sink& sink)
{
    using namespace HiFiArtTable;
    QImage image = Artwork::canvas(kLogoWidth, kLogoHeight);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    QFont mark(Artwork::fontFamily());
    mark.setPixelSize(44);
    mark.setWeight(QFont::Bold);
    painter.setFont(mark);
    painter.setPen(QColor(0xf0, 0xf0, 0xf0));
    // The mark gets a 70-pixel box, so the divider at x = 76 and the text column at x = 86 sit
    // just right of it.
    const QRectF markBox(0, 0, 70, kLogoHeight);
    painter.drawText(markBox, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("ZQ"));

    painter.setPen(QPen(QColor(0x3e, 0x3e, 0x3e), 2));
    painter.drawLine(QPointF(76, 12), QPointF(76, 48));

    QFont caption(Artwork::fontFamily());
    caption.setPixelSize(12);
    caption.setWeight(QFont::Bold);
    caption.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
    painter.setFont(caption);
    painter.setPen(QColor(0x9b, 0x9b, 0x9b));
    // The caption fills y 10 to 28 and "HiFi" fills y 28 to 54, so the two lines stack without
    // overlapping.
    painter.drawText(QRectF(86, 10, kLogoWidth - 86, 18), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("CONTROL CENTER"));

    QFont hifi(Artwork::fontFamily());
    hifi.setPixelSize(24);
    hifi.setWeight(QFont::Bold);
    painter.setFont(hifi);
    painter.setPen(QColor(0x00, 0xd7, 0xc8));
    painter.drawText(QRectF(86, 28, kLogoWidth - 86, 26), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("HiFi"));
    // Painting is ended before the image is passed on.
    painter.end();
    // mid(2) strips ":/", so ":/Icon/HiFiLogo.png" is written as "Icon/HiFiLogo.png".
    sink.add(QString::fromLatin1(kLogo).mid(2), image);
}

// Registers the family during static initialisation; the bool only exists to make the call run.
const bool kRegistered = Artwork::addFamily({QStringLiteral("HiFi"), &drawLogo});

} // namespace
