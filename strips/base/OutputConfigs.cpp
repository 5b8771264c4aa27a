/*
 * Builds configuration lookups from kConfigs and parses configuration numbers given as text.
 */
#include "OutputConfigs.h"

namespace OutputConfigs {

const QStringList& prefixes()
{
    // Built once, on the first call.
    static const QStringList list = [] {
        QStringList out;
        for (const Config& config : kConfigs) {
            out << QString::fromLatin1(config.prefix);
        }
        return out;
    }();
    return list;
}

int indexOfPrefix(const QString& prefix)
{
    return int(prefixes().indexOf(prefix));
}

std::optional<int> configOfText(const QString& text, bool memoryOn)
{
    if (text.isEmpty()) {
        return std::nullopt;
    }
    if (!memoryOn) {
        // With the memory off, any non-empty text means slot 0.
        return 0;
    }
    bool ok = false;
    const int number = text.toInt(&ok, 10);
    // Non-numeric text reads as 0; "9" fails validIndex and gives nullopt.
    const int config = ok ? number : 0;
    if (validIndex(config) < 0) {
        return std::nullopt;
    }
    return config;
}

} // namespace OutputConfigs
