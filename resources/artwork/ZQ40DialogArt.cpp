// The pictures of the ZQ40 dialogs: the close cross and the ducking toggles
// in white (their buttons tint them with the theme colour), and the mode
// chooser's check marks and mode pictures in each card's accent colour
// (selected) and dim colour (not selected).

#include "Artwork.h"
#include "ZQ40DialogArtTable.h"

#include <QPainter>
#include <QPainterPath>

namespace {

using namespace ZQ40DialogArtTable;

// Returns the same painter so a caller can turn on antialiasing and set the pen in one expression,
// as closeCross and checkMark do.
QPainter& smooth(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    return painter;
}

QImage closeCross()
{
    QImage image = Artwork::canvas(kCloseSize.width(), kCloseSize.height());
    QPainter painter(&image);
    smooth(painter).setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap));
    const double m = 10;
    // With m = 10 on the 48 x 48 canvas the strokes run from (10, 10) to (38, 38) and from (38,
    // 10) to (10, 38).
    painter.drawLine(QPointF(m, m), QPointF(kCloseSize.width() - m, kCloseSize.height() - m));
    painter.drawLine(QPointF(kCloseSize.width() - m, m), QPointF(m, kCloseSize.height() - m));
    return image;
}

// A power switch: a ring with a bar, filled when on.
QImage duckingSwitch(bool on)
{
    QImage image = Artwork::canvas(kToggleSize.width(), kToggleSize.height());
    QPainter painter(&image);
    smooth(painter);
    // Inset 4 on the 64 x 64 canvas gives a 56-wide ring, keeping the 4-pixel pen inside the
    // canvas.
    const QRectF ring(4, 4, kToggleSize.width() - 8, kToggleSize.height() - 8);
    QColor fill(Qt::white);
    // Off keeps the white brush at alpha 0 so only the outline shows; on fills the disc solid.
    fill.setAlpha(on ? 255 : 0);
    painter.setPen(QPen(Qt::white, 4));
    painter.setBrush(fill);
    painter.drawEllipse(ring);
    // The symbol is cut out of a lit switch and drawn on a dark one.
    if (on) {
        // From here every stroke sets the pixels it covers to transparent whatever the pen colour,
        // so the arc and bar punch through the filled disc; this must follow the disc.
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
    }
    const QPointF c = ring.center();
    // With the 56-wide ring r is about 14.6, so the symbol's circle spans roughly the middle half
    // of the ring.
    const double r = ring.width() * 0.26;
    painter.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree; starting at 120 and sweeping 240 clockwise leaves a
    // 120-degree opening.
    painter.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 120 * 16, -240 * 16);
    // The bar starts 4 pixels beyond the symbol's circle and stops 2 short of the centre.
    painter.drawLine(QPointF(c.x(), c.y() - r - 4), QPointF(c.x(), c.y() - 2));
    return image;
}

// A map cell: a rounded square, filled with a check when on.
QImage mapCell(bool on)
{
    QImage image = Artwork::canvas(kToggleSize.width(), kToggleSize.height());
    QPainter painter(&image);
    smooth(painter);
    const QRectF box(6, 6, kToggleSize.width() - 12, kToggleSize.height() - 12);
    painter.setPen(QPen(Qt::white, 5));
    painter.setBrush(on ? QBrush(Qt::white) : QBrush(Qt::NoBrush));
    painter.drawRoundedRect(box, 10, 10);
    if (on) {
        // As in duckingSwitch, Clear mode turns the tick into a transparent cut through the white
        // fill, only in the on state.
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.setPen(QPen(Qt::white, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath tick;
        // The tick is placed by fractions of the 52 x 52 box: it starts near (17.4, 33.0), dips to
        // (28.4, 43.4) and rises to (46.6, 21.6).
        tick.moveTo(box.left() + box.width() * 0.22, box.top() + box.height() * 0.52);
        tick.lineTo(box.left() + box.width() * 0.43, box.top() + box.height() * 0.72);
        tick.lineTo(box.left() + box.width() * 0.78, box.top() + box.height() * 0.30);
        painter.drawPath(tick);
    }
    return image;
}

QImage checkMark(const QColor& accent)
{
    QImage image = Artwork::canvas(kCheckMarkSize.width(), kCheckMarkSize.height());
    QPainter painter(&image);
    smooth(painter).setPen(Qt::NoPen);
    painter.setBrush(accent);
    // A 40-wide accent disc on the 42 x 42 canvas; the dark tick below uses fixed coordinates that
    // fit only this size.
    painter.drawEllipse(QRectF(1, 1, kCheckMarkSize.width() - 2, kCheckMarkSize.height() - 2));
    painter.setPen(QPen(QColor(20, 20, 20), 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath tick;
    tick.moveTo(11, 22);
    tick.lineTo(18, 29);
    tick.lineTo(31, 14);
    painter.drawPath(tick);
    return image;
}

void headphones(QPainter& painter, const QRectF& area)
{
    const QPointF c = area.center();
    // For the 216 x 132 area modePicture passes, r is about 55.4 around (128, 80): the upper
    // semicircle is the band and a 28-wide cup hangs at each end, starting 4 above the centre.
    const double r = area.height() * 0.42;
    painter.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 0, 180 * 16);
    for (int side : {-1, 1}) {
        const QRectF cup(c.x() + side * r - 14, c.y() - 4, 28, area.height() * 0.42);
        painter.drawRoundedRect(cup, 10, 10);
    }
}

void gamepad(QPainter& painter, const QRectF& area)
{
    const QPointF c = area.center();
    // About 129.6 x 73.9 in the mode picture area; a corner radius of 0.45 of its height makes the
    // ends almost round.
    const QRectF body(c.x() - area.width() * 0.3, c.y() - area.height() * 0.28, area.width() * 0.6,
                      area.height() * 0.56);
    painter.drawRoundedRect(body, body.height() * 0.45, body.height() * 0.45);
    // The cross pad sits a quarter of the way across the body and the key dots three quarters
    // across, both on the centre line.
    const QPointF pad(body.left() + body.width() * 0.25, c.y());
    painter.drawLine(pad - QPointF(12, 0), pad + QPointF(12, 0));
    painter.drawLine(pad - QPointF(0, 12), pad + QPointF(0, 12));
    const QPointF keys(body.left() + body.width() * 0.75, c.y());
    for (const QPointF& offset : {QPointF(-10, 0), QPointF(10, 0), QPointF(0, -10), QPointF(0, 10)}) {
        painter.drawEllipse(keys + offset, 3, 3);
    }
}

void microphone(QPainter& painter, const QRectF& area)
{
    const QPointF c = area.center();
    const QRectF capsule(c.x() - 18, area.top() + area.height() * 0.08, 36, area.height() * 0.5);
    painter.drawRoundedRect(capsule, 18, 18);
    const double r = 30;
    // The box is placed so the bottom of its lower half circle lands at capsule.bottom() + 6,
    // where the stand line starts.
    painter.drawArc(QRectF(c.x() - r, capsule.bottom() - 2 * r + 6, 2 * r, 2 * r), 180 * 16, 180 * 16);
    painter.drawLine(QPointF(c.x(), capsule.bottom() + 6), QPointF(c.x(), area.bottom() - 8));
    painter.drawLine(QPointF(c.x() - 22, area.bottom() - 8), QPointF(c.x() + 22, area.bottom() - 8));
    // Sound waves beside the capsule.
    for (int side : {-1, 1}) {
        for (int i = 1; i <= 2; ++i) {
            // Waves 62 and 84 wide, each sweeping 60 degrees centred on 180 for the left side and
            // on 0 for the right.
            const double w = 40 + 22 * i;
            painter.drawArc(QRectF(c.x() - w / 2, capsule.center().y() - w / 2, w, w), side < 0 ? 150 * 16 : -30 * 16,
                            60 * 16);
        }
    }
}

QImage modePicture(void (*draw)(QPainter&, const QRectF&), const QColor& colour)
{
    QImage image = Artwork::canvas(kModePictureSize.width(), kModePictureSize.height());
    QPainter painter(&image);
    smooth(painter).setPen(QPen(colour, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    // The 256 x 160 canvas is inset 20 at the sides and 14 at top and bottom, handing the drawing
    // a 216 x 132 area.
    draw(painter, QRectF(QPointF(0, 0), QSizeF(kModePictureSize)).adjusted(20, 14, -20, -14));
    return image;
}

// One chooser card: prefix forms its three file names, accent colours the check mark and selected
// picture, dim the unselected picture.
struct Mode
{
    const char* prefix;
    QColor accent;
    QColor dim;
    void (*draw)(QPainter&, const QRectF&);
};

void drawDialogs(Artwork::Sink& sink)
{
    // Each name added here, with the size it is drawn at, matches an entry of
    // ZQ40DialogArtTable::pictures: five here and three per mode below make its 14.
    sink.add(QStringLiteral("Icon/GameBtnClose.png"), closeCross());
    sink.add(QStringLiteral("Icon/DuckingSwitchOff.png"), duckingSwitch(false));
    sink.add(QStringLiteral("Icon/DuckingSwitchOn.png"), duckingSwitch(true));
    sink.add(QStringLiteral("Icon/DuckingMapOff.png"), mapCell(false));
    sink.add(QStringLiteral("Icon/DuckingMapOn.png"), mapCell(true));
    const Mode modes[] = {
        {"Hifi", QColor(34, 149, 255), QColor(31, 66, 97), &headphones},
        {"Game", QColor(255, 243, 176), QColor(97, 94, 74), &gamepad},
        {"Prof", QColor(1, 150, 65), QColor(21, 66, 40), &microphone},
    };
    for (const Mode& mode : modes) {
        const QString prefix = QStringLiteral("Icon/") + QLatin1String(mode.prefix);
        sink.add(prefix + QStringLiteral("CheckStatus.png"), checkMark(mode.accent));
        sink.add(prefix + QStringLiteral("Check.png"), modePicture(mode.draw, mode.accent));
        sink.add(prefix + QStringLiteral("Normal.png"), modePicture(mode.draw, mode.dim));
    }
}

// The family is registered during static initialisation; the bool exists only so that addFamily
// runs.
const bool kRegistered = Artwork::addFamily({QStringLiteral("ZQ40Dialogs"), &drawDialogs});

} // namespace
