#pragma once

#include "device/DeviceType1.h"
#include "device/FrameValue.h"

#include <QHash>
#include <QPair>
#include <QString>

#include <array>
#include <initializer_list>

// The building blocks of the J57's command map, which the YW3's map shares: a
// route (the frames one attribute triple produces, each with the conversion of
// the value text into its value), the conversions of its own (the gain steps
// and the menu constants; the others are FrameValue's) and the band layout of
// the equalizers.
class DeviceJ57Map
{
public:
    using Convert = FrameValue::Convert;

    // One frame of a route: its command id and how the value text becomes its value.
    struct Target
    {
        quint16 command = 0;
        Convert convert = nullptr;
    };

    // The frames of one attribute triple, sent in order; unused targets have command 0.
    struct Route
    {
        std::array<Target, 4> targets{};
    };

    // Routes by (objectName, attribute), or by attribute alone.
    using Table = QHash<QPair<QString, QString>, Route>;
    using AttributeTable = QHash<QString, Route>;

    DeviceJ57Map() = delete;

    // Route whose frames all take the same conversion.
    static Route route(std::initializer_list<quint16> commands, Convert convert);
    // Route of frames that each convert the value text their own way.
    static Route route(std::initializer_list<Target> targets);

    // Sends the frames of the route of (objectName, attribute), if the table has one.
    static void send(DeviceType1& device, const Table& table, const QString& objectName, const QString& attribute,
                     const QString& value);
    static void send(DeviceType1& device, const AttributeTable& table, const QString& attribute, const QString& value);
    static void send(DeviceType1& device, const Route& route, const QString& value);
    // One frame of the model: op 0x20, aux bytes 0x01 0x01.
    static void sendFrame(DeviceType1& device, quint16 command, qint32 value);

    // send() for the strips' slots, which drop their workspace bookkeeping first.
    static void sendUnlessBookkeeping(DeviceType1& device, const Table& table, const QString& objectName,
                                      const QString& attribute, const QString& value);

    static qint32 constantZero(const QString& text);
    static qint32 constantOne(const QString& text);
    // Decibels, read in single precision (0 when not a number), as a step on a J57 gain curve.
    static qint32 curveA(const QString& text);
    static qint32 curveB(const QString& text);

    // Equalizer bands: command id = class x 4096 + band x 256 + register. The
    // band is the text "1" to "10" (FrameValue::toBand); the register comes from
    // "L" or "R" and the attribute ("LSwitch" 1 to "LQ" 5, "RSwitch" 6 to "RQ"
    // 10), 0 for a text outside the table. Values convert by
    // FrameValue::bandConversion.
    static int bandRegister(const QString& sideAndAttribute);

    enum BandSide
    {
        LeftBand = 1,
        RightBand = 2,
        BothBands = LeftBand | RightBand,
    };
    // Sends a band attribute of an equalizer of the class: the left register's
    // frame first, then the right one's, as the sides ask. A band or attribute
    // outside the tables sends nothing: band 0 or register 0 would address the
    // equalizer's panel-wide group or a register the band does not have.
    static void sendBand(DeviceType1& device, int commandClass, const QString& band, const QString& attribute,
                         const QString& value, int sides);

    // Where the bands of an equalizer panel go: the command class and the sides.
    struct BandPanel
    {
        int commandClass = 0;
        int sides = 0;
    };
    // An equalizer triple: panel settings come as the panel's name ("EQ_HP") and
    // go by the table; band settings come as the panel's name, "@" and the band
    // ("EQ_HP@3") and go to the band layout of the panel.
    static void sendEqualizer(DeviceType1& device, const Table& panelTable, const QHash<QString, BandPanel>& bandPanels,
                              const QString& objectName, const QString& attribute, const QString& value);

    // A mix of the mixer and the groups of its left and right bus.
    struct Mix
    {
        const char* name;
        int leftBus;
        int rightBus;
    };
    // Sends the gain of a point of a mix matrix: the bus is the group, the
    // source's register comes from the table (strip name and side, "Mixer_FXL");
    // a source outside the table sends nothing.
    static void sendMixPoint(DeviceType1& device, int bus, const QHash<QString, int>& sources, const QString& source,
                             const QString& value);
};
