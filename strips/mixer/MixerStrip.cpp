/*
 * Holds the behaviour every named mixer strip shares: a name bar whose edits are saved under the
 * channel-name key, SOLO, MUTE and ANTI clicks turned into stored flags and commits, and the
 * loading of one mix or of the whole workspace. loadSettings fills a group it has never seen with
 * each mix's initial keys, sends every other mix's stored cells, then shows the current mix with
 * commits off and commits it once at the end. loadMix and showAll go through the subclass's
 * showMix, then pass the stored link, SOLO and MUTE flags to loadSoloState. A commit of a disabled
 * strip sends four zero cells.
 */
#include "MixerStrip.h"

#include "MixKeys.h"
#include "strips/base/StripNameBar.h"

#include <QLineEdit>
#include <QRect>
#include <QSettings>

#include <algorithm>

MixerStrip::MixerStrip(const QString& className, QWidget* parent, const QString& name)
    : MixerBase(parent), WorkspaceObserver(name), AppSettingsObserver(name),
      mNameBar(new StripNameBar(*this, [this](const QString& text) { saveValue(MixKeys::kChannelName, text); }))
{
    // Only an unnamed widget takes className as its object name.
    if (objectName().isEmpty()) {
        setObjectName(className);
    }
    setWindowTitle(tr("Form"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    mNameBar->edit()->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

MixerStrip::~MixerStrip() = default;

MixerStrip& MixerStrip::setName(const QString& name)
{
    setObjectName(name);
    WorkspaceObserver::setObserverName(name);
    AppSettingsObserver::setObserverName(name);
    return *this;
}

MixerStrip& MixerStrip::setNameEditable(bool editable)
{
    mNameBar->edit()->setEnabled(editable);
    return *this;
}

void MixerStrip::appSettingsChanged(QString objectName, QString attribute, QString value)
{
    Q_UNUSED(objectName);
    Q_UNUSED(attribute);
    Q_UNUSED(value);
}

QLatin1String MixerStrip::suffixOf(Side side, Key key)
{
    // The row is the side's integer value and the column the key's; rows hold the main, left and
    // right names and columns SOLO, MUTE and ANTI, so both enums' order must match this table.
    static const QLatin1String table[3][3] = {{MixKeys::kSolo, MixKeys::kMute, MixKeys::kAnti},
                                              {MixKeys::kSoloLeft, MixKeys::kMuteLeft, MixKeys::kAntiLeft},
                                              {MixKeys::kSoloRight, MixKeys::kMuteRight, MixKeys::kAntiRight}};
    return table[int(side)][int(key)];
}

QLatin1String MixerStrip::gainSuffix(Side side)
{
    static const QLatin1String table[3] = {MixKeys::kGain, MixKeys::kGainLeft, MixKeys::kGainRight};
    return table[int(side)];
}

bool MixerStrip::storedFlag(const QString& mix, QLatin1String suffix)
{
    // The key is the mix name followed by the suffix; a key that is not stored reads as false.
    return value(mix + suffix).toBool();
}

int MixerStrip::storedGain(const QString& mix, QLatin1String suffix)
{
    return MixMatrix::storedGain(value(mix + suffix));
}

float MixerStrip::storedBalance(const QString& mix, QLatin1String suffix)
{
    return MixMatrix::storedBalance(value(mix + suffix));
}

bool MixerStrip::storedOn(const QString& mix, Side side, int soloCount)
{
    return MixMatrix::channelOn(soloCount, storedFlag(mix, suffixOf(side, Key::Solo)),
                                storedFlag(mix, suffixOf(side, Key::Mute)));
}

void MixerStrip::buttonClicked(Side side, Key key, bool on)
{
    switch (key) {
    case Key::Solo: {
        // The solo rule decides whether the click is stored at all; SOLO never commits from here.
        const bool store = side == Side::Main   ? handleSoloChange()
                           : side == Side::Left ? handleSoloChangeLeft()
                                                : handleSoloChangeRight();
        if (store) {
            saveValue(currentKey(suffixOf(side, key)), on);
        }
        // The solo rule's MUTE changes commit through their own clicks.
        return;
    }
    case Key::Mute: {
        const bool store = side == Side::Main   ? handleMuteChange()
                           : side == Side::Left ? handleMuteChangeLeft()
                                                : handleMuteChangeRight();
        if (store) {
            saveValue(currentKey(suffixOf(side, key)), on);
        }
        // Runs whether or not the MUTE was stored, and before the commit, so the subclass's state
        // is current when the cells are read.
        muteChanged(side, true);
        commitChanges();
        return;
    }
    case Key::Anti:
        // ANTI is outside the solo rule: every click is stored and committed.
        saveValue(currentKey(suffixOf(side, key)), on);
        commitChanges();
        return;
    }
}

void MixerStrip::muteChanged(Side side, bool byClick)
{
    Q_UNUSED(side);
    Q_UNUSED(byClick);
}

void MixerStrip::setMute(Side side, bool state)
{
    mButtons->set(side, Key::Mute, state, false);
    // A load or the solo rule sets MUTE without a click, so the subclass hears it with byClick
    // false.
    muteChanged(side, false);
}

void MixerStrip::layOutName(int width, int nameHeight, int closeSide, int radius, StripNameBar::FontRule rule)
{
    // The close square sits 1.3 sides in from the right edge and is centred vertically; width 100,
    // nameHeight 30 and closeSide 20 give a 20 by 20 square at x 74, y 5.
    const QRect close(int(width - 1.3 * closeSide), (nameHeight - closeSide) / 2, closeSide, closeSide);
    mNameBar->layout(width, nameHeight, close, mFont, rule, radius);
}

void MixerStrip::commitChanges()
{
    // Commits are off while a mix or the workspace is being shown.
    if (!isCommitEnabled()) {
        return;
    }
    commitCells(isEnable() ? currentCells() : MixMatrix::Cells{0, 0, 0, 0});
}

void MixerStrip::showAll(const QString& mix)
{
    showMix(mix);
    // A strip that cannot be unlinked is always treated as linked; otherwise the mix's stored link
    // flag decides.
    const bool linked = !isLinkable() || storedFlag(mix, MixKeys::kLink);
    loadSoloState(linked, storedFlag(mix, MixKeys::kSolo), storedFlag(mix, MixKeys::kSoloLeft),
                  storedFlag(mix, MixKeys::kSoloRight), storedFlag(mix, MixKeys::kMute),
                  storedFlag(mix, MixKeys::kMuteLeft), storedFlag(mix, MixKeys::kMuteRight));
}

void MixerStrip::loadMix(QString mix)
{
    // With commits off, showing the mix sends no cells.
    setCommitEnabled(false);
    showAll(mix);
    setCommitEnabled(true);
    resetSentCells();
}

void MixerStrip::echoMix(const QString& mix, bool shown)
{
    echoSaved(mix + MixKeys::kEnable, shown);
    for (const StoredKey& key : storedKeys()) {
        const QVariant stored = value(mix + key.suffix);
        // Flags echo as true or false whatever was stored; numbers echo as stored.
        echoSaved(mix + key.suffix, key.kind == Kind::Flag ? QVariant(stored.toBool()) : stored);
    }
}

void MixerStrip::sendOtherMixes(bool echo)
{
    const QString current = currentMix();
    // Without a mix list nothing is sent.
    const QList<QString> mixes = mixList() ? *mixList() : QList<QString>();
    for (const QString& mix : mixes) {
        if (mix == current) {
            continue;
        }
        const bool shown = isShownIn(mix);
        // A mix that does not show the strip gets zero cells instead of its stored ones.
        const MixMatrix::Cells cells = shown ? storedCells(mix, mixSoloCount(mix)) : MixMatrix::Cells{0, 0, 0, 0};
        if (echo) {
            echoMix(mix, shown);
        }
        sendCells(mix, cells);
    }
}

void MixerStrip::loadSettings()
{
    QSettings* file = settings();
    if (!file) {
        return;
    }
    resetSentCells();
    setCommitEnabled(false);
    const QString current = currentMix();
    const QList<QString> mixes = mixList() ? *mixList() : QList<QString>();

    file->beginGroup(objectName());
    // A group holding a key of its own name was written before; a new group gets that marker, the
    // default channel name and, for each mix, every stored key's initial value.
    const bool known = file->contains(objectName());
    file->endGroup();
    if (!known) {
        setValue(objectName(), true);
        setValue(MixKeys::kChannelName, defaultChannelName());
        const QList<StoredKey> keys = storedKeys();
        for (const QString& mix : mixes) {
            for (const StoredKey& key : keys) {
                setValue(mix + key.suffix, key.initial);
            }
        }
    }
    const QString name = value(MixKeys::kChannelName).toString();
    mNameBar->showName(name);

    // Other mixes go out first, while commits are still off, so only the current mix remains for
    // the final commit.
    sendOtherMixes(isSaveEchoEnabled());

    showAll(current);
    if (isSaveEchoEnabled()) {
        echoSaved(MixKeys::kChannelName, name);
        echoMix(current, isEnable());
    }
    resetSentCells();
    setCommitEnabled(true);
    // The one commit that sends the current mix's cells after the load.
    commitChanges();
}
