#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QRectF>
#include <QSize>

// The pictures of the J57 and YW3 panels, in one place for the artwork program
// that draws them and the widgets that show them. Paths are resource paths;
// the artwork program writes each under its path without the leading ":/".
namespace J57YW3ArtTable {

// The J57 unit as the device picture shows it: a vector image of 205 x 427
// units whose indicator lights are grey dots at the positions of the layout
// below. The picture widget lights runs of the same dots, so the drawing and
// the animation read one table.
inline constexpr char kDevicePicture[] = ":/Icon/J57Device.svg";
inline constexpr int kDeviceWidth = 205;
inline constexpr int kDeviceHeight = 427;

// The dot layout: {"groups": [{"y": row, "elements": [{"x", "y", "width",
// "height"}, ...]}, ...]}, each dot by its centre and diameter in picture
// units; the dots are numbered in document order.
inline constexpr char kDotLayout[] = "{\"groups\":["
                                     "{\"y\":111.46,\"elements\":["
                                     "{\"x\":74.28,\"y\":111.46,\"width\":3.4,\"height\":3.4},"
                                     "{\"x\":88.45,\"y\":111.46,\"width\":3.4,\"height\":3.4},"
                                     "{\"x\":116.8,\"y\":111.46,\"width\":3.4,\"height\":3.4},"
                                     "{\"x\":130.97,\"y\":111.46,\"width\":3.4,\"height\":3.4}"
                                     "]},"
                                     "{\"y\":122.79,\"elements\":["
                                     "{\"x\":74.28,\"y\":122.79,\"width\":3.4,\"height\":3.4},"
                                     "{\"x\":88.45,\"y\":122.79,\"width\":3.4,\"height\":3.4},"
                                     "{\"x\":116.8,\"y\":122.79,\"width\":3.4,\"height\":3.4},"
                                     "{\"x\":130.97,\"y\":122.79,\"width\":3.4,\"height\":3.4}"
                                     "]},"
                                     "{\"y\":134.13,\"elements\":["
                                     "{\"x\":74.28,\"y\":134.13,\"width\":3.4,\"height\":3.4},"
                                     "{\"x\":88.45,\"y\":134.13,\"width\":3.4,\"height\":3.4},"
                                     "{\"x\":116.8,\"y\":134.13,\"width\":3.4,\"height\":3.4},"
                                     "{\"x\":130.97,\"y\":134.13,\"width\":3.4,\"height\":3.4}"
                                     "]},"
                                     "{\"y\":145.47,\"elements\":["
                                     "{\"x\":74.28,\"y\":145.47,\"width\":3.4,\"height\":3.4},"
                                     "{\"x\":88.45,\"y\":145.47,\"width\":3.4,\"height\":3.4},"
                                     "{\"x\":116.8,\"y\":145.47,\"width\":3.4,\"height\":3.4},"
                                     "{\"x\":130.97,\"y\":145.47,\"width\":3.4,\"height\":3.4}"
                                     "]},"
                                     "{\"y\":156.81,\"elements\":["
                                     "{\"x\":74.28,\"y\":156.81,\"width\":3.4,\"height\":3.4},"
                                     "{\"x\":88.45,\"y\":156.81,\"width\":3.4,\"height\":3.4},"
                                     "{\"x\":116.8,\"y\":156.81,\"width\":3.4,\"height\":3.4},"
                                     "{\"x\":130.97,\"y\":156.81,\"width\":3.4,\"height\":3.4}"
                                     "]},"
                                     "{\"y\":168.15,\"elements\":["
                                     "{\"x\":74.28,\"y\":168.15,\"width\":3.4,\"height\":3.4},"
                                     "{\"x\":88.45,\"y\":168.15,\"width\":3.4,\"height\":3.4},"
                                     "{\"x\":116.8,\"y\":168.15,\"width\":3.4,\"height\":3.4},"
                                     "{\"x\":130.97,\"y\":168.15,\"width\":3.4,\"height\":3.4}"
                                     "]},"
                                     "{\"y\":179.49,\"elements\":["
                                     "{\"x\":74.28,\"y\":179.49,\"width\":3.4,\"height\":3.4},"
                                     "{\"x\":88.45,\"y\":179.49,\"width\":3.4,\"height\":3.4},"
                                     "{\"x\":116.8,\"y\":179.49,\"width\":3.4,\"height\":3.4},"
                                     "{\"x\":130.97,\"y\":179.49,\"width\":3.4,\"height\":3.4}"
                                     "]},"
                                     "{\"y\":190.83,\"elements\":["
                                     "{\"x\":74.28,\"y\":190.83,\"width\":3.4,\"height\":3.4},"
                                     "{\"x\":88.45,\"y\":190.83,\"width\":3.4,\"height\":3.4},"
                                     "{\"x\":116.8,\"y\":190.83,\"width\":3.4,\"height\":3.4},"
                                     "{\"x\":130.97,\"y\":190.83,\"width\":3.4,\"height\":3.4}"
                                     "]},"
                                     "{\"y\":202.16,\"elements\":["
                                     "{\"x\":74.28,\"y\":202.16,\"width\":3.4,\"height\":3.4},"
                                     "{\"x\":88.45,\"y\":202.16,\"width\":3.4,\"height\":3.4},"
                                     "{\"x\":116.8,\"y\":202.16,\"width\":3.4,\"height\":3.4},"
                                     "{\"x\":130.97,\"y\":202.16,\"width\":3.4,\"height\":3.4}"
                                     "]},"
                                     "{\"y\":219.17,\"elements\":["
                                     "{\"x\":43.1,\"y\":219.17,\"width\":3.4,\"height\":3.4},"
                                     "{\"x\":82.78,\"y\":219.17,\"width\":3.4,\"height\":3.4},"
                                     "{\"x\":122.47,\"y\":219.17,\"width\":3.4,\"height\":3.4}"
                                     "]},"
                                     "{\"y\":227.68,\"elements\":["
                                     "{\"x\":43.1,\"y\":227.68,\"width\":3.4,\"height\":3.4},"
                                     "{\"x\":82.78,\"y\":227.68,\"width\":3.4,\"height\":3.4},"
                                     "{\"x\":122.47,\"y\":227.68,\"width\":3.4,\"height\":3.4}"
                                     "]},"
                                     "{\"y\":236.18,\"elements\":["
                                     "{\"x\":43.1,\"y\":236.18,\"width\":3.4,\"height\":3.4},"
                                     "{\"x\":82.78,\"y\":236.18,\"width\":3.4,\"height\":3.4},"
                                     "{\"x\":122.47,\"y\":236.18,\"width\":3.4,\"height\":3.4}"
                                     "]},"
                                     "{\"y\":251.77,\"elements\":["
                                     "{\"x\":43.1,\"y\":251.77,\"width\":3.4,\"height\":3.4},"
                                     "{\"x\":82.78,\"y\":251.77,\"width\":3.4,\"height\":3.4}"
                                     "]},"
                                     "{\"y\":260.27,\"elements\":["
                                     "{\"x\":43.1,\"y\":260.27,\"width\":3.4,\"height\":3.4},"
                                     "{\"x\":82.78,\"y\":260.27,\"width\":3.4,\"height\":3.4},"
                                     "{\"x\":122.47,\"y\":260.27,\"width\":3.4,\"height\":3.4},"
                                     "{\"x\":162.15,\"y\":260.27,\"width\":3.4,\"height\":3.4}"
                                     "]},"
                                     "{\"y\":402.7,\"elements\":["
                                     "{\"x\":153.7,\"y\":402.7,\"width\":3.4,\"height\":3.4},"
                                     "{\"x\":102.7,\"y\":402.7,\"width\":3.4,\"height\":3.4},"
                                     "{\"x\":52.7,\"y\":402.7,\"width\":3.4,\"height\":3.4}"
                                     "]}"
                                     "]}";

// The dots of a layout in document order, each as (centre x, centre y,
// diameter across, diameter down). Text that is no JSON document gives no
// dots; a missing number reads as 0.
inline QList<QRectF> dotLayout(const QByteArray& json)
{
    QList<QRectF> dots;
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (document.isNull()) {
        return dots;
    }
    const QJsonArray groups = document.object().value(QLatin1String("groups")).toArray();
    for (const QJsonValue& group : groups) {
        const QJsonArray elements = group.toObject().value(QLatin1String("elements")).toArray();
        for (const QJsonValue& element : elements) {
            const QJsonObject dot = element.toObject();
            dots.append(QRectF(dot.value(QLatin1String("x")).toDouble(), dot.value(QLatin1String("y")).toDouble(),
                               dot.value(QLatin1String("width")).toDouble(),
                               dot.value(QLatin1String("height")).toDouble()));
        }
    }
    return dots;
}

// The YW3's side tab: the export arrow while the side panel is folded in,
// the close cross while it is out.
inline constexpr QSize kSideButtonSize{20, 68};
inline constexpr char kSideButtonExport[] = ":/Icon/YWBtnExport.png";
inline constexpr char kSideButtonClose[] = ":/Icon/YWBtnClose.png";

} // namespace J57YW3ArtTable
