// The pictures of the J57 and YW3 panels: the J57 unit with its indicator
// lights, written as an SVG document from the dot layout that the picture
// widget animates, and the YW3's side tab in its two states.

#include "Artwork.h"
#include "J57YW3ArtTable.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr double kLightDiameter = 3.4;

QString resourceName(const char* path)
{
    return QString::fromLatin1(path).mid(2);
}

QString number(double value)
{
    return QString::number(value, 'g', 6);
}

// The unit from the front: a dark rounded body, the light field of the mixer
// section with its four columns, the function rows, the main knob and the
// three status lights at the foot. Every light is a grey dot at its layout
// position, so a lit dot painted over it covers it exactly.
QByteArray deviceDocument()
{
    const int w = J57YW3ArtTable::kDeviceWidth;
    const int h = J57YW3ArtTable::kDeviceHeight;
    QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" "
                                 "viewBox=\"0 0 %1 %2\">\n")
                      .arg(w)
                      .arg(h);
    svg += QStringLiteral("<defs><linearGradient id=\"body\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
                          "<stop offset=\"0\" stop-color=\"#3a3a3a\"/><stop offset=\"1\" stop-color=\"#222222\"/>"
                          "</linearGradient><radialGradient id=\"knob\" cx=\"0.4\" cy=\"0.35\" r=\"0.7\">"
                          "<stop offset=\"0\" stop-color=\"#5a5a5a\"/><stop offset=\"1\" stop-color=\"#1c1c1c\"/>"
                          "</radialGradient></defs>\n");
    svg += QStringLiteral("<rect x=\"3\" y=\"3\" width=\"199\" height=\"421\" rx=\"24\" fill=\"url(#body)\" "
                          "stroke=\"#4a4a4a\" stroke-width=\"2\"/>\n");
    // The top edge with the inputs, and the maker's bar below it.
    svg += QStringLiteral("<rect x=\"30\" y=\"18\" width=\"145\" height=\"10\" rx=\"5\" fill=\"#151515\"/>\n");
    svg += QStringLiteral("<rect x=\"78\" y=\"52\" width=\"49\" height=\"6\" rx=\"3\" fill=\"#6a6a6a\"/>\n");
    // The mixer section: a recessed field round the four light columns.
    svg += QStringLiteral("<rect x=\"58\" y=\"96\" width=\"89\" height=\"121\" rx=\"8\" fill=\"#161616\" "
                          "stroke=\"#333333\"/>\n");
    svg += QStringLiteral("<line x1=\"102.6\" y1=\"102\" x2=\"102.6\" y2=\"211\" stroke=\"#2c2c2c\" "
                          "stroke-width=\"2\"/>\n");
    // The function rows.
    svg += QStringLiteral("<rect x=\"28\" y=\"211\" width=\"149\" height=\"57\" rx=\"8\" fill=\"#1b1b1b\" "
                          "stroke=\"#333333\"/>\n");
    // The main knob with its pointer.
    svg += QStringLiteral("<circle cx=\"102.5\" cy=\"326\" r=\"44\" fill=\"#141414\"/>\n"
                          "<circle cx=\"102.5\" cy=\"326\" r=\"38\" fill=\"url(#knob)\" stroke=\"#555555\"/>\n"
                          "<line x1=\"102.5\" y1=\"294\" x2=\"102.5\" y2=\"306\" stroke=\"#bdbdbd\" "
                          "stroke-width=\"3\" stroke-linecap=\"round\"/>\n");
    // The lights.
    const QList<QRectF> dots = J57YW3ArtTable::dotLayout(QByteArray(J57YW3ArtTable::kDotLayout));
    for (const QRectF& dot : dots) {
        svg += QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"#8a8a8a\"/>\n")
                   .arg(number(dot.x()), number(dot.y()), number(kLightDiameter / 2));
    }
    svg += QStringLiteral("</svg>\n");
    return svg.toUtf8();
}

// The side tab: a dark rounded strip on the panel's edge with a chevron that
// points out (export) or a cross (close).
QImage sideButton(bool close)
{
    const QSize size = J57YW3ArtTable::kSideButtonSize;
    QImage image = Artwork::canvas(size.width(), size.height());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF body(0.5, 0.5, size.width() - 1.0, size.height() - 1.0);
    QPainterPath path;
    path.addRoundedRect(body, 6, 6);
    painter.setPen(QPen(QColor(74, 74, 74), 1.0));
    painter.setBrush(QColor(40, 40, 40));
    painter.drawPath(path);
    painter.setPen(QPen(QColor(200, 200, 200), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    const QPointF centre = body.center();
    if (close) {
        painter.drawLine(centre + QPointF(-4, -4), centre + QPointF(4, 4));
        painter.drawLine(centre + QPointF(4, -4), centre + QPointF(-4, 4));
    } else {
        painter.drawPolyline(QPolygonF{centre + QPointF(-2.5, -6), centre + QPointF(3, 0), centre + QPointF(-2.5, 6)});
    }
    painter.end();
    return image;
}

void drawJ57YW3(Artwork::Sink& sink)
{
    sink.addDocument(resourceName(J57YW3ArtTable::kDevicePicture), deviceDocument());
    sink.add(resourceName(J57YW3ArtTable::kSideButtonExport), sideButton(false));
    sink.add(resourceName(J57YW3ArtTable::kSideButtonClose), sideButton(true));
}

const bool kRegistered = Artwork::addFamily({QStringLiteral("J57YW3"), &drawJ57YW3});

} // namespace
