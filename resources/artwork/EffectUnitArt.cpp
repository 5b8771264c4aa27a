// The effects unit's pictures: words on rounded faces (dark grey while off,
// a dark face with a lit outline and white word while on, dimmed while
// disabled), the process-mode arrow and bars, and the toggle mark of the
// delay's unit switch.

#include "Artwork.h"
#include "EffectUnitArtTable.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace {

using namespace EffectUnitArtTable;

// Starts from the Off colours and overrides them for Lit and Disabled. The Lit face is the entry's
// lit colour at 30% per channel: kGreen (67, 207, 124) gives about (20, 62, 37).
QImage wordFace(const Word& word)
{
    QImage image = Artwork::canvas(kWordSize.width(), kWordSize.height());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QColor lit = QColor::fromRgb(word.lit);
    QColor face(46, 46, 46);
    QColor edge(70, 70, 70);
    QColor text(161, 161, 161);
    qreal edgeWidth = 2;
    if (word.look == Look::Lit) {
        face = QColor::fromRgbF(lit.redF() * 0.3, lit.greenF() * 0.3, lit.blueF() * 0.3);
        edge = lit;
        text = Qt::white;
        edgeWidth = 4;
    } else if (word.look == Look::Disabled) {
        face = QColor(30, 30, 30);
        edge = QColor(40, 40, 40);
        text = QColor(80, 80, 80);
    }
    // The pen is centred on the path, so the body is inset by half the pen width plus one pixel to
    // keep the stroke inside the canvas. With the Lit pen of 4 the inset is 3, so the 152 x 56
    // canvas gives a 146 x 50 body at (3, 3).
    const QRectF body = QRectF(QPointF(0, 0), QSizeF(kWordSize))
                            .adjusted(edgeWidth / 2 + 1, edgeWidth / 2 + 1, -edgeWidth / 2 - 1, -edgeWidth / 2 - 1);
    painter.setPen(QPen(edge, edgeWidth));
    painter.setBrush(face);
    // The corner radius is 30% of the body height: 15 for a Lit body 50 high.
    painter.drawRoundedRect(body, body.height() * 0.3, body.height() * 0.3);

    // The text keeps clear of the rounded ends by one corner radius on each side, so a Lit body
    // 146 wide leaves a room 116 wide.
    const QRectF room = body.adjusted(body.height() * 0.3, 0, -body.height() * 0.3, 0);
    QFont font(Artwork::fontFamily());
    font.setWeight(QFont::Bold);
    // Starts at half the room height (25 px for a Lit face) and shrinks one pixel at a time while
    // the word is wider than the room. It stops at 6 px even if the word still overflows.
    int size = int(room.height() * 0.5);
    font.setPixelSize(size);
    while (size > 6 && QFontMetricsF(font).horizontalAdvance(QLatin1String(word.word)) > room.width()) {
        font.setPixelSize(--size);
    }
    painter.setFont(font);
    painter.setPen(text);
    painter.drawText(room, Qt::AlignCenter, QLatin1String(word.word));
    return image;
}

// The disc is inset 2 so its 2 px rim fits in the canvas. On the 48 x 48 canvas the disc is 44
// wide, so r is 9.68.
QImage modeMark(bool collapsed)
{
    QImage image = Artwork::canvas(kModeSize.width(), kModeSize.height());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF disc = QRectF(QPointF(0, 0), QSizeF(kModeSize)).adjusted(2, 2, -2, -2);
    painter.setPen(QPen(QColor(90, 90, 90), 2));
    painter.setBrush(QColor(38, 38, 38));
    painter.drawEllipse(disc);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgb(kGreen));
    const QPointF c = disc.center();
    const qreal r = disc.width() * 0.22;
    if (collapsed) {
        // Each bar is 0.7r wide and 2r high. The left bar spans c.x - r to c.x - 0.3r and the
        // right bar spans c.x + 0.3r to c.x + r, leaving a gap of 0.6r at the centre.
        painter.drawRoundedRect(QRectF(c.x() - r, c.y() - r, r * 0.7, 2 * r), 2, 2);
        painter.drawRoundedRect(QRectF(c.x() + r * 0.3, c.y() - r, r * 0.7, 2 * r), 2, 2);
    } else {
        // The triangle's base sits at c.x - 0.7r and its tip at c.x + r, so it spans 1.7r across
        // and 2r tall.
        QPainterPath arrow(QPointF(c.x() - r * 0.7, c.y() - r));
        arrow.lineTo(c.x() + r, c.y());
        arrow.lineTo(c.x() - r * 0.7, c.y() + r);
        arrow.closeSubpath();
        painter.drawPath(arrow);
    }
    return image;
}

// Two small arrows, one pointing each way: the unit switches between time and tempo.
QImage toggleMark()
{
    QImage image = Artwork::canvas(kToggleSize.width(), kToggleSize.height());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(161, 161, 161), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const qreal w = kToggleSize.width();
    const qreal h = kToggleSize.height();
    // Upper stroke runs left to right, with its barb at the right end rising up and back. The
    // lower stroke mirrors it: right to left, with its barb at the left end dropping down.
    painter.drawLine(QPointF(w * 0.2, h * 0.35), QPointF(w * 0.8, h * 0.35));
    painter.drawLine(QPointF(w * 0.8, h * 0.35), QPointF(w * 0.62, h * 0.18));
    painter.drawLine(QPointF(w * 0.8, h * 0.65), QPointF(w * 0.2, h * 0.65));
    painter.drawLine(QPointF(w * 0.2, h * 0.65), QPointF(w * 0.38, h * 0.82));
    return image;
}

// Adds the 16 table words in table order, then the two mode marks and the toggle. These are the
// same 19 names that EffectUnitArtTable::pictures() lists with their sizes.
void drawEffectUnit(Artwork::Sink& sink)
{
    for (const Word& word : words()) {
        sink.add(QLatin1String(word.name), wordFace(word));
    }
    sink.add(QLatin1String(kExpanded), modeMark(false));
    sink.add(QLatin1String(kCollapsed), modeMark(true));
    sink.add(QLatin1String(kToggle), toggleMark());
}

// The namespace-scope initializer runs addFamily during dynamic initialisation of this file's
// globals, which is what registers the family.
const bool kRegistered = Artwork::addFamily({QStringLiteral("EffectUnit"), &drawEffectUnit});

} // namespace
