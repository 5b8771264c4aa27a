// The pictures of the settings pages: the row icons (light line drawings that
// sit left of a row's caption), the one-colour switch that the themed pages
// tint, and the check boxes of the check-box menus.

#include "Artwork.h"
#include "SettingsArtTable.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

const QColor kLine(217, 217, 217);
constexpr qreal kStroke = 5.0;

QString resourceName(const char* path)
{
    return QString::fromLatin1(path).mid(2);
}

// A painter for a line drawing on a square icon canvas.
struct IconPainter
{
    explicit IconPainter(QImage& image) : painter(&image)
    {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(kLine, kStroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
    }
    QPainter painter;
};

void drawDisplay(QPainter& p)
{
    p.drawRoundedRect(QRectF(7, 10, 50, 34), 5, 5);
    p.drawLine(QPointF(32, 44), QPointF(32, 53));
    p.drawLine(QPointF(20, 54), QPointF(44, 54));
}

void drawInput(QPainter& p)
{
    // A microphone: capsule, cradle and stand.
    p.drawRoundedRect(QRectF(23, 6, 18, 30), 9, 9);
    p.drawArc(QRectF(14, 14, 36, 32), 180 * 16, 180 * 16);
    p.drawLine(QPointF(32, 46), QPointF(32, 56));
    p.drawLine(QPointF(22, 57), QPointF(42, 57));
}

void drawOutput(QPainter& p)
{
    // Headphones: the band and two ear cups.
    p.drawArc(QRectF(9, 9, 46, 44), 0, 180 * 16);
    p.setBrush(kLine);
    p.drawRoundedRect(QRectF(8, 34, 11, 20), 4, 4);
    p.drawRoundedRect(QRectF(45, 34, 11, 20), 4, 4);
}

void drawAdvanced(QPainter& p)
{
    // A gear: eight teeth round a ring.
    const QPointF centre(32, 32);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kLine);
    for (int tooth = 0; tooth < 8; ++tooth) {
        p.save();
        p.translate(centre);
        p.rotate(tooth * 45.0);
        p.drawRoundedRect(QRectF(-5, -28, 10, 12), 2, 2);
        p.restore();
    }
    p.restore();
    p.drawEllipse(centre, 17, 17);
    p.drawEllipse(centre, 6, 6);
}

void drawModeSelect(QPainter& p)
{
    // Four tiles, one of them filled: the chosen mode.
    const QRectF tiles[] = {{8, 8, 20, 20}, {36, 8, 20, 20}, {8, 36, 20, 20}, {36, 36, 20, 20}};
    for (const QRectF& tile : tiles) {
        p.drawRoundedRect(tile, 4, 4);
    }
    p.setBrush(kLine);
    p.drawRoundedRect(tiles[0], 4, 4);
}

void drawDeviceLanguage(QPainter& p)
{
    // A globe: outline, one meridian and two parallels.
    const QPointF centre(32, 32);
    p.drawEllipse(centre, 25, 25);
    p.drawEllipse(centre, 11, 25);
    p.drawLine(QPointF(7, 32), QPointF(57, 32));
    p.drawLine(QPointF(12, 19), QPointF(52, 19));
    p.drawLine(QPointF(12, 45), QPointF(52, 45));
}

void drawFactoryReset(QPainter& p)
{
    // An arrow turning back on itself, anticlockwise.
    const QRectF circle(10, 10, 44, 44);
    p.drawArc(circle, 120 * 16, 290 * 16);
    const double angle = 120.0 * M_PI / 180.0;
    const QPointF tip(32 + 22 * std::cos(angle), 32 - 22 * std::sin(angle));
    QPainterPath head;
    head.moveTo(tip + QPointF(-3, -10));
    head.lineTo(tip + QPointF(9, -1));
    head.lineTo(tip + QPointF(-4, 8));
    head.closeSubpath();
    p.setBrush(kLine);
    p.drawPath(head);
}

void drawTheme(QPainter& p)
{
    // A painter's palette: the board with its thumb hole and three paint spots.
    QPainterPath board;
    board.moveTo(32, 6);
    board.cubicTo(50, 6, 60, 18, 58, 32);
    board.cubicTo(56, 44, 46, 42, 42, 46);
    board.cubicTo(38, 50, 44, 58, 32, 58);
    board.cubicTo(16, 58, 6, 46, 6, 32);
    board.cubicTo(6, 18, 16, 6, 32, 6);
    p.drawPath(board);
    p.setBrush(kLine);
    for (const QPointF& spot : {QPointF(20, 24), QPointF(33, 17), QPointF(46, 24)}) {
        p.drawEllipse(spot, 4, 4);
    }
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(21, 41), 5, 5);
}

void drawIcons(Artwork::Sink& sink)
{
    using Draw = void (*)(QPainter&);
    const std::pair<const char*, Draw> icons[] = {
        {SettingsArtTable::kDisplay, &drawDisplay},
        {SettingsArtTable::kInput, &drawInput},
        {SettingsArtTable::kOutput, &drawOutput},
        {SettingsArtTable::kAdvanced, &drawAdvanced},
        {SettingsArtTable::kModeSelect, &drawModeSelect},
        {SettingsArtTable::kDeviceLanguage, &drawDeviceLanguage},
        {SettingsArtTable::kFactoryReset, &drawFactoryReset},
        {SettingsArtTable::kTheme, &drawTheme},
    };
    for (const auto& [path, draw] : icons) {
        QImage image = Artwork::canvas(SettingsArtTable::kIconSide, SettingsArtTable::kIconSide);
        IconPainter icon(image);
        draw(icon.painter);
        icon.painter.end();
        sink.add(resourceName(path), image);
    }
    sink.addAlias(resourceName(SettingsArtTable::kFactoryResetAlias), resourceName(SettingsArtTable::kFactoryReset));
}

// The themed switch in one colour: off is an outlined track with a faint fill
// and the knob at the left; on is a filled track with the knob cut out at the
// right, so the row shows through it.
void drawSwitches(Artwork::Sink& sink)
{
    const qreal w = SettingsArtTable::kSwitchWidth;
    const qreal h = SettingsArtTable::kSwitchHeight;
    const QRectF track(3, 3, w - 6, h - 6);
    const qreal radius = track.height() / 2;
    const qreal knob = radius - 9;
    for (bool on : {false, true}) {
        QImage image = Artwork::canvas(int(w), int(h));
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        if (on) {
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawRoundedRect(track, radius, radius);
            p.setCompositionMode(QPainter::CompositionMode_Clear);
            p.drawEllipse(QPointF(track.right() - radius, h / 2), knob, knob);
        } else {
            p.setPen(QPen(Qt::white, 5));
            p.setBrush(QColor(255, 255, 255, 56));
            p.drawRoundedRect(track.adjusted(2.5, 2.5, -2.5, -2.5), radius - 2.5, radius - 2.5);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawEllipse(QPointF(track.left() + radius, h / 2), knob, knob);
        }
        p.end();
        sink.add(resourceName(on ? SettingsArtTable::kSwitchOn : SettingsArtTable::kSwitchOff), image);
    }
}

// The check boxes of the project's check-box drawings: a grey outline, and
// a green box with a white tick.
void drawCheckBoxes(Artwork::Sink& sink)
{
    const qreal side = SettingsArtTable::kCheckSide;
    for (bool checked : {false, true}) {
        QImage image = Artwork::canvas(int(side), int(side));
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        if (checked) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(1, 150, 65));
            p.drawRoundedRect(QRectF(2.5, 2.5, side - 5, side - 5), 12, 12);
            p.setPen(QPen(Qt::white, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPolyline(QPolygonF({QPointF(17, 33), QPointF(28, 44), QPointF(48, 21)}));
        } else {
            p.setPen(QPen(QColor(140, 140, 140), 5));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(QRectF(5, 5, side - 10, side - 10), 10, 10);
        }
        p.end();
        sink.add(resourceName(checked ? SettingsArtTable::kCheckOn : SettingsArtTable::kCheckOff), image);
    }
}

void drawSettings(Artwork::Sink& sink)
{
    drawIcons(sink);
    drawSwitches(sink);
    drawCheckBoxes(sink);
}

const bool kRegistered = Artwork::addFamily({QStringLiteral("Settings"), &drawSettings});

} // namespace
