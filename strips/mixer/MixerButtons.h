#pragma once

#include <QList>

#include <functional>
#include <memory>

class QFont;
class QWidget;

// The SOLO, MUTE and ANTI buttons of a mixer strip, whichever widgets carry
// them: the pair's buttons (Main) and, on a stereo strip that can be
// unlinked, each channel's (Left, Right). The strip reads and sets them by
// side and key and hears every click through one handler.
class MixerButtons
{
public:
    enum class Side
    {
        Main,
        Left,
        Right
    };
    enum class Key
    {
        Solo,
        Mute,
        Anti
    };
    // A click left the button at on.
    using Handler = std::function<void(Side side, Key key, bool on)>;

    virtual ~MixerButtons() = default;

    // Without the handler, or as a click that runs it (also when the button
    // had that state already). A button the set lacks is left alone.
    virtual void set(Side side, Key key, bool on, bool asClick) = 0;
    // False for a button the set lacks.
    virtual bool state(Side side, Key key) const = 0;
    // The widgets of the linked pair, and of the unlinked channels.
    virtual QList<QWidget*> linkedWidgets() const = 0;
    virtual QList<QWidget*> unlinkedWidgets() const = 0;
    virtual void setFont(const QFont& font) = 0;

    // SOLO and MUTE rows: one pair over both channels, one per channel side by side.
    static std::unique_ptr<MixerButtons> makeRows(QWidget* parent, Handler handler);
    // Which pictures the ANTI, SOLO and MUTE groups wear: the glowing keys
    // of the input strips, or the mixer column's own.
    enum class Pictures
    {
        Input,
        Mixer
    };
    // ANTI, SOLO and MUTE picture groups: one for the pair, one per channel.
    static std::unique_ptr<MixerButtons> makePhaseGroups(QWidget* parent, Handler handler, Pictures pictures);
    // One SOLO and MUTE picture group for a strip that is always linked.
    static std::unique_ptr<MixerButtons> makeSoloMuteGroup(QWidget* parent, Handler handler);
};
