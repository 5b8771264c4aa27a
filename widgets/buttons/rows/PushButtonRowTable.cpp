#include "PushButtonRowTable.h"

#include "PushButtonRowLayout.h"

namespace {

using Choice = PushButtonRow::Choice;

constexpr int kToggle = -1;

PushButtonRow::Button toggle(const char* key, QRgb on)
{
    return {QLatin1String(key), QLatin1String(key), kToggle, on};
}

PushButtonRow::Button member(const char* key, const QString& caption, int group, QRgb chosen = 0)
{
    return {QLatin1String(key), caption, group, chosen};
}

} // namespace

const PushButtonRow::Spec PushButtonRowTable::kS1M7{
    {toggle("MUTE", qRgb(149, 40, 37))}, {}, 0, false, &PushButtonRowLayout::centredToggle};

const PushButtonRow::Spec PushButtonRowTable::kS1M8{
    {member("Mic1", QStringLiteral("Mic 1"), 0), member("Mic35", QStringLiteral("Mic-3.5"), 0),
     member("MicHP", QStringLiteral("Mic-HP"), 0), toggle("48V", qRgb(222, 55, 55)), toggle("MUTE", qRgb(107, 5, 5))},
    {Choice::Pill},
    3,
    true,
    &PushButtonRowLayout::microphoneBlock};

const PushButtonRow::Spec PushButtonRowTable::kS1M9{{toggle("48V", qRgb(222, 55, 55)), toggle("MUTE", qRgb(107, 5, 5))},
                                                    {},
                                                    3,
                                                    true,
                                                    &PushButtonRowLayout::toggleStack};
