#pragma once

#include "MixerButtons.h"
#include "app/AppSettingsObserver.h"
#include "app/WorkspaceObserver.h"
#include "strips/base/MixerBase.h"
#include "strips/base/StripNameBar.h"

#include <QFont>
#include <QLatin1String>
#include <QList>
#include <QRect>
#include <QSize>
#include <QVariant>

#include <memory>

// What every mixer strip with a name bar repeats: its naming, its SOLO,
// MUTE and ANTI buttons under the solo rule, the per-mix keys it stores and
// echoes, the commit of the current mix's cells, the mix switch and the
// workspace load that sends every other mix's cells before it shows the
// current one. The strip classes give their key table, how they show a mix,
// and how their cells follow from their controls or from a stored mix.
class MixerStrip : public MixerBase, public WorkspaceObserver, public AppSettingsObserver
{
    Q_OBJECT

public:
    using Side = MixerButtons::Side;
    using Key = MixerButtons::Key;
    // The strip's keys are in the workspace (the settings observer reads settings by name).
    using WorkspaceObserver::setValue;
    using WorkspaceObserver::value;

    ~MixerStrip() override;

    // objectName and both observer names: the strip's workspace group.
    MixerStrip& setName(const QString& name);
    MixerStrip& setNameEditable(bool editable);

    void loadMix(QString mix) override;
    void commitChanges() override;
    void loadSettings() override;
    // The strips show no language-dependent text of their own.
    void appSettingsChanged(QString objectName, QString attribute, QString value) override;

protected:
    // How a per-mix key is stored, echoed and read back.
    enum class Kind
    {
        Flag,
        Number
    };
    struct StoredKey
    {
        QLatin1String suffix;
        Kind kind;
        QVariant initial;
    };

    MixerStrip(const QString& className, QWidget* parent, const QString& name);

    // The per-mix keys in the order a new group gets them and a load echoes them.
    virtual QList<StoredKey> storedKeys() const = 0;
    // Whether the strip can be unlinked (it stores "_Link").
    virtual bool isLinkable() const = 0;
    // The mix's faders, dials, ANTI and layout, without any signal.
    virtual void showMix(const QString& mix) = 0;
    // The current mix's cells as the controls give them (MUTE carries solo).
    virtual MixMatrix::Cells currentCells() = 0;
    // Another mix's cells from its stored values under its solo count.
    virtual MixMatrix::Cells storedCells(const QString& mix, int soloCount) = 0;

    // The current mix's key of that suffix.
    QString currentKey(QLatin1String suffix) const { return currentMix() + suffix; }
    bool storedFlag(const QString& mix, QLatin1String suffix);
    int storedGain(const QString& mix, QLatin1String suffix);
    float storedBalance(const QString& mix, QLatin1String suffix);
    // Whether a stored channel is heard in a mix of that solo count.
    bool storedOn(const QString& mix, Side side, int soloCount);

    // Every mix but the current one gets its four cells from its stored
    // values, whatever was sent before (with the echo of its keys first).
    void sendOtherMixes(bool echo);

    // A click on SOLO, MUTE or ANTI: stored under the solo rule, then
    // committed where the button changes what is heard.
    void buttonClicked(Side side, Key key, bool on);
    // A side's MUTE was set, silently (a load or the solo rule) or by a
    // click, before the click's commit.
    virtual void muteChanged(Side side, bool byClick);

    // The name field's geometry, font and corner radius (the font's point
    // size is rewritten), and the close button over the field.
    void layOutName(int width, int nameHeight, int closeSide, int radius, StripNameBar::FontRule rule);

    static QLatin1String suffixOf(Side side, Key key);
    static QLatin1String gainSuffix(Side side);

    StripNameBar* mNameBar;
    std::unique_ptr<MixerButtons> mButtons;
    QFont mFont;

private:
    void echoMix(const QString& mix, bool shown);
    void setMute(Side side, bool state);
    void showAll(const QString& mix);

    void setSoloState(bool state) override { mButtons->set(Side::Main, Key::Solo, state, false); }
    void setSoloStateLeft(bool state) override { mButtons->set(Side::Left, Key::Solo, state, false); }
    void setSoloStateRight(bool state) override { mButtons->set(Side::Right, Key::Solo, state, false); }
    void setMuteState(bool state) override { setMute(Side::Main, state); }
    void setMuteStateLeft(bool state) override { setMute(Side::Left, state); }
    void setMuteStateRight(bool state) override { setMute(Side::Right, state); }
    void changeSoloState(bool state) override { mButtons->set(Side::Main, Key::Solo, state, true); }
    void changeSoloStateLeft(bool state) override { mButtons->set(Side::Left, Key::Solo, state, true); }
    void changeSoloStateRight(bool state) override { mButtons->set(Side::Right, Key::Solo, state, true); }
    void changeMuteState(bool state) override { mButtons->set(Side::Main, Key::Mute, state, true); }
    void changeMuteStateLeft(bool state) override { mButtons->set(Side::Left, Key::Mute, state, true); }
    void changeMuteStateRight(bool state) override { mButtons->set(Side::Right, Key::Mute, state, true); }
    bool soloState() override { return mButtons->state(Side::Main, Key::Solo); }
    bool soloStateLeft() override { return mButtons->state(Side::Left, Key::Solo); }
    bool soloStateRight() override { return mButtons->state(Side::Right, Key::Solo); }
    bool muteState() override { return mButtons->state(Side::Main, Key::Mute); }
    bool muteStateLeft() override { return mButtons->state(Side::Left, Key::Mute); }
    bool muteStateRight() override { return mButtons->state(Side::Right, Key::Mute); }
};
