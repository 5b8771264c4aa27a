/*
 * Builds routes from command lists and turns attribute triples into device frames. A lookup finds
 * the route, each of its targets converts the value text, and sendFrame queues one frame per
 * target on the device. Equalizer band triples and mix matrix points skip the tables and compute
 * their command ids from a class, a group and a register.
 */
#include "device/DeviceJ57Map.h"

#include "device/CommandId.h"
#include "device/DeviceJ57GainCurve.h"
#include "device/FrameValue.h"

#include <QStringList>

#include <algorithm>

DeviceJ57Map::Route DeviceJ57Map::route(std::initializer_list<quint16> commands, Convert convert)
{
    Route result;
    // At most four targets fit; the rest keep command 0, which ends a route.
    Q_ASSERT(commands.size() <= result.targets.size());
    std::transform(commands.begin(), commands.end(), result.targets.begin(), [convert](quint16 command) {
        return Target{command, convert};
    });
    return result;
}

DeviceJ57Map::Route DeviceJ57Map::route(std::initializer_list<Target> targets)
{
    Route result;
    Q_ASSERT(targets.size() <= result.targets.size());
    std::copy(targets.begin(), targets.end(), result.targets.begin());
    return result;
}

void DeviceJ57Map::send(DeviceType1& device, const Table& table, const QString& objectName, const QString& attribute,
                        const QString& value)
{
    // A pair not in the table sends nothing, so unmapped attributes are dropped without notice.
    const auto found = table.constFind(qMakePair(objectName, attribute));
    if (found != table.constEnd())
        send(device, *found, value);
}

void DeviceJ57Map::send(DeviceType1& device, const AttributeTable& table, const QString& attribute,
                        const QString& value)
{
    const auto found = table.constFind(attribute);
    if (found != table.constEnd())
        send(device, *found, value);
}

void DeviceJ57Map::send(DeviceType1& device, const Route& route, const QString& value)
{
    for (const Target& target : route.targets) {
        // Targets fill from the front, so the first command 0 marks the end of the route.
        if (target.command == 0)
            break;
        sendFrame(device, target.command, target.convert(value));
    }
}

void DeviceJ57Map::sendFrame(DeviceType1& device, quint16 command, qint32 value)
{
    // Only command and value are set here; op and aux bytes come from FrameInfo's defaults.
    DeviceType1::FrameInfo frame;
    frame.command = command;
    frame.value = value;
    device.sendFrame(frame);
}

void DeviceJ57Map::sendUnlessBookkeeping(DeviceType1& device, const Table& table, const QString& objectName,
                                         const QString& attribute, const QString& value)
{
    if (!DeviceType1::isWorkspaceBookkeeping(attribute))
        send(device, table, objectName, attribute, value);
}

qint32 DeviceJ57Map::constantZero(const QString&)
{
    return 0;
}

qint32 DeviceJ57Map::constantOne(const QString&)
{
    return 1;
}

qint32 DeviceJ57Map::curveA(const QString& text)
{
    return DeviceJ57GainCurve::stepA(FrameValue::toSingle(text));
}

qint32 DeviceJ57Map::curveB(const QString& text)
{
    return DeviceJ57GainCurve::stepB(FrameValue::toSingle(text));
}

int DeviceJ57Map::bandRegister(const QString& sideAndAttribute)
{
    static const QHash<QString, int> registers = {{"LSwitch", 1}, {"LType", 2}, {"LGain", 3}, {"LFreq", 4}, {"LQ", 5},
                                                  {"RSwitch", 6}, {"RType", 7}, {"RGain", 8}, {"RFreq", 9}, {"RQ", 10}};
    return registers.value(sideAndAttribute, 0);
}

void DeviceJ57Map::sendBand(DeviceType1& device, int commandClass, const QString& band, const QString& attribute,
                            const QString& value, int sides)
{
    const int group = FrameValue::toBand(band);
    if (group == 0)
        return;
    // The value converts once, and the same number goes to each side asked for.
    const qint32 converted = FrameValue::bandConversion(attribute)(value);
    for (const auto& [side, prefix] : {std::pair{LeftBand, QLatin1Char('L')}, std::pair{RightBand, QLatin1Char('R')}}) {
        if (!(sides & side))
            continue;
        const int reg = bandRegister(prefix + attribute);
        // An attribute missing under 'L' is missing under 'R' too, so stopping here sends nothing
        // for either side.
        if (reg == 0)
            return;
        // Example: class 0x9, band "3" and attribute "Gain" give 0x9303 on the left and 0x9308 on
        // the right.
        sendFrame(device, CommandId::make(commandClass, group, reg), converted);
    }
}

void DeviceJ57Map::sendEqualizer(DeviceType1& device, const Table& panelTable,
                                 const QHash<QString, BandPanel>& bandPanels, const QString& objectName,
                                 const QString& attribute, const QString& value)
{
    // "EQ_HP@3" splits into the panel "EQ_HP" and the band "3"; a name without '@' is a panel
    // setting.
    const QStringList parts = objectName.split(QLatin1Char('@'));
    if (parts.size() == 1) {
        send(device, panelTable, objectName, attribute, value);
        return;
    }
    const auto panel = bandPanels.constFind(parts.at(0));
    // An unknown panel name sends nothing.
    if (panel != bandPanels.constEnd())
        sendBand(device, panel->commandClass, parts.at(1), attribute, value, panel->sides);
}

void DeviceJ57Map::sendMixPoint(DeviceType1& device, int bus, const QHash<QString, int>& sources, const QString& source,
                                const QString& value)
{
    // The bus byte packs class and group: 0x63 is class 6, group 3, and with register 13 gives
    // command 0x630D.
    const int reg = sources.value(source, 0);
    if (reg != 0)
        sendFrame(device, CommandId::make(bus >> 4, bus & 0xF, reg), FrameValue::toInt(value));
}
