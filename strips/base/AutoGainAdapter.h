#pragma once

#include <QHash>
#include <QString>

#include <functional>
#include <memory>

class QFont;
class QRect;

// The automatic-gain wizard as the input strips with an AUTO button use it:
// each strip holds one, made by the one factory the program installs. While
// no factory is installed there is none, and AUTO only releases its button.
class AutoGainAdapter
{
public:
    // The wizard's messages, as (attribute, value): ("Start", "1") when the
    // user starts the first measurement.
    using MessageHandler = std::function<void(const QString& attribute, const QString& value)>;
    using Factory = std::function<std::unique_ptr<AutoGainAdapter>()>;

    virtual ~AutoGainAdapter() = default;

    // Runs the wizard modally: the measured level in tenths of a dB after
    // Apply, INT_MIN for every other way out.
    virtual int exec() = 0;
    // Where the wizard shows (for strips that place it themselves).
    virtual void setGeometry(const QRect& rect) = 0;
    // A level sample in dB; the wizard keeps it only while it measures.
    virtual void addLevel(float level) = 0;
    virtual void setLanguage(const QString& language) = 0;
    // Language ("English", "Chinese") to the channel's name in the wizard.
    virtual void setChannelNames(const QHash<QString, QString>& names) = 0;
    virtual void setFont(const QFont& font) = 0;
    virtual void setMessageHandler(MessageHandler handler) = 0;

    // How a measured level (tenths of a dB) becomes the knob's gain:
    // Stepped: (level / -10, truncated) - 5, so -253 gives 20;
    // Offset: -6 - int(level / 10 - 1), so -205 gives 15.
    enum class Rule
    {
        Stepped,
        Offset
    };
    static float gainFor(int level, Rule rule);
    // A square a third of the main window's height, centred on it; invalid
    // while there is no main window (before authentication).
    static QRect mainWindowSquare();

    static void setFactory(Factory factory);
    // A new wizard, or null while no factory is installed.
    static std::unique_ptr<AutoGainAdapter> create();
};
