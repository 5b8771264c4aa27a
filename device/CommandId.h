#pragma once

#include <QtGlobal>

// A command id is 16 bits: class (bits 15-12), group (bits 11-8), register (bits 7-0).
namespace CommandId {

constexpr quint16 make(int commandClass, int group, int reg)
{
    return static_cast<quint16>(((commandClass & 0xF) << 12) | ((group & 0xF) << 8) | (reg & 0xFF));
}
constexpr int classOf(quint16 id)
{
    return id >> 12;
}
constexpr int groupOf(quint16 id)
{
    return (id >> 8) & 0xF;
}
constexpr int registerOf(quint16 id)
{
    return id & 0xFF;
}

} // namespace CommandId
