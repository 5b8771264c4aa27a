// The noise-reduction and reverb sections of the J57's input and effects
// panel (types with their values, kept per type in the panel's workspace
// group) and the panel's workspace load.

#include "panels/J57_PrivateWidget3.h"

#include "panels/J57_PrivateWidget3Form.h"

#include "effects/panels/StoredRange.h"

#include <QSignalBlocker>

#include <cmath>

namespace {

// Lowest and highest fader level in dB, the same range Form::setupUi gives every strip fader.
// clampStored passes it to StoredRange::clamp for each strip key.
constexpr int kLowestLevel = -90;
constexpr int kHighestLevel = 12;

} // namespace

// Returns the stored type as text. A missing key yields an invalid QVariant, which converts to an
// empty string.
QString J57_PrivateWidget3::noiseReductionType()
{
    return WorkspaceObserver::value(PerType::noiseReduction().typeKey).toString();
}

QString J57_PrivateWidget3::reverbType()
{
    return WorkspaceObserver::value(PerType::reverb().typeKey).toString();
}

// Delegates to PerType::stored, with this panel as the workspace it reads from.
float J57_PrivateWidget3::stored(const PerTypeTable& table, int quantity, const QString& type)
{
    return PerType::stored(table, *this, quantity, type);
}

// Stores a value under the type the workspace holds now.
void J57_PrivateWidget3::storeValue(const PerTypeTable& table, int quantity, float value)
{
    // The type is read at call time, so while the workspace holds the bypass type the value lands
    // under the bypass type's key.
    const QString type = WorkspaceObserver::value(table.typeKey).toString();
    WorkspaceObserver::setValue(PerType::key(table, quantity, type), value);
}

// Stores the value before emitting it. The value is formatted with 'g' and 6 significant digits,
// so 0.7 sends "0.7" and 12.0 sends "12".
void J57_PrivateWidget3::changeValue(const PerTypeTable& table, int quantity, float value)
{
    storeValue(table, quantity, value);
    emit attributeChanged(objectName(), table.quantities.at(quantity).attribute,
                          QString::number(double(value), 'g', 6));
}

void J57_PrivateWidget3::showNoiseReduction(const QString& type)
{
    // The type's picture list needs at least two entries: index 0 selects the NC1/NC2 pair's
    // picture and index 1 the bypass switch's picture.
    const QList<int>& pictures = PerType::pictures(PerType::noiseReduction(), type);
    mUi->ncPair->showPicture(pictures.at(0));
    mUi->ncBypass->showPicture(pictures.at(1));
}

void J57_PrivateWidget3::showReverb(const QString& type)
{
    mUi->reverbColumn->showPicture(PerType::pictures(PerType::reverb(), type).at(0));
}

void J57_PrivateWidget3::enableReverbKnobs(bool on)
{
    // The four reverb knobs are always enabled or disabled together; a bypass disables them.
    for (QWidget* knob : {static_cast<QWidget*>(mUi->dialRoom), static_cast<QWidget*>(mUi->dialDryWet),
                          static_cast<QWidget*>(mUi->dialDecay), static_cast<QWidget*>(mUi->dialWidth)}) {
        knob->setEnabled(on);
    }
}

// A type chosen by the user: stored and sent alone; the knob keeps its place.
void J57_PrivateWidget3::selectNoiseReduction(const QString& type)
{
    // This is the user path; the setter path for a load is setNoiseReductionType.
    const PerTypeTable& table = PerType::noiseReduction();
    const bool bypass = type == table.bypassType;
    mUi->ncBypass->button(0)->setChecked(false);
    if (!bypass) {
        // Remembers the last real type, so that a later bypass can copy its level and a load in
        // bypass can show it.
        mLastNCType = type;
    } else {
        // The bypass keeps the level of the type it switched off.
        WorkspaceObserver::setValue(PerType::key(table, Form::kLevel, type),
                                    int(stored(table, Form::kLevel, mLastNCType)));
    }
    // The type is stored before showing and emitting, so noiseReductionType() already returns the
    // new type when the signal arrives.
    WorkspaceObserver::setValue(table.typeKey, type);
    mUi->dialNoiseReduction->setEnabled(!bypass);
    showNoiseReduction(type);
    emit attributeChanged(objectName(), table.typeKey, type);
}

void J57_PrivateWidget3::selectReverb(const QString& type)
{
    const PerTypeTable& table = PerType::reverb();
    const bool bypass = type == table.bypassType;
    // Index 3 of the reverb selector is its bypass button, the same index Form::setupUi makes
    // checkable.
    mUi->reverbColumn->button(3)->setChecked(false);
    if (!bypass) {
        mLastReverbType = type;
    }
    WorkspaceObserver::setValue(table.typeKey, type);
    enableReverbKnobs(!bypass);
    showReverb(type);
    emit attributeChanged(objectName(), table.typeKey, type);
}

J57_PrivateWidget3& J57_PrivateWidget3::setNoiseReductionType(const QString& type, bool loadLevel)
{
    const PerTypeTable& table = PerType::noiseReduction();
    // The bypass level is copied only when a last type is known. After loadSettings, mLastNCType
    // holds the table's first type.
    const bool bypass = type == table.bypassType;
    if (!bypass) {
        mLastNCType = type;
    } else if (!mLastNCType.isEmpty()) {
        WorkspaceObserver::setValue(PerType::key(table, Form::kLevel, type),
                                    int(stored(table, Form::kLevel, mLastNCType)));
    }
    // The level is read under the requested type, so for bypass it is the level just copied from
    // the last real type.
    const int level = int(stored(table, Form::kLevel, type));
    mUi->ncBypass->button(0)->setChecked(bypass);
    // The level is written back under its own key only for types in the table's list; other types
    // are stored as the current type without a level entry.
    if (table.types.contains(type)) {
        WorkspaceObserver::setValue(PerType::key(table, Form::kLevel, type), level);
    }
    WorkspaceObserver::setValue(table.typeKey, type);
    mUi->dialNoiseReduction->setEnabled(!bypass);
    if (loadLevel) {
        // The blocker stops the dial's change signal, so showing the level neither stores it again
        // nor sends it.
        const QSignalBlocker quiet(mUi->dialNoiseReduction);
        mUi->dialNoiseReduction->setValue(float(level));
    }
    showNoiseReduction(type);
    return *this;
}

J57_PrivateWidget3& J57_PrivateWidget3::setReverbType(const QString& type, bool loadValues)
{
    const PerTypeTable& table = PerType::reverb();
    const bool bypass = type == table.bypassType;
    // The bypass button's check state follows the type. Unlike the noise-reduction setter, this
    // one leaves mLastReverbType unchanged.
    mUi->reverbColumn->button(3)->setChecked(bypass);
    WorkspaceObserver::setValue(table.typeKey, type);
    enableReverbKnobs(!bypass);
    // In bypass the knobs keep their positions and are only disabled.
    if (!bypass && loadValues) {
        showReverbValues(type);
    }
    showReverb(type);
    return *this;
}

// The reverb knobs at the values stored for the type, without signals.
void J57_PrivateWidget3::showReverbValues(const QString& type)
{
    const PerTypeTable& table = PerType::reverb();
    // All four blockers are taken before any knob moves, so no knob emits. They are released at
    // scope end in reverse order.
    const QSignalBlocker room(mUi->dialRoom);
    const QSignalBlocker dryWet(mUi->dialDryWet);
    const QSignalBlocker decay(mUi->dialDecay);
    const QSignalBlocker width(mUi->dialWidth);
    mUi->dialRoom->setValue(stored(table, Form::kRoom, type));
    mUi->dialDryWet->setValue(stored(table, Form::kDryWet, type));
    mUi->dialDecay->setValue(stored(table, Form::kDecay, type));
    mUi->dialWidth->setValue(stored(table, Form::kWidth, type));
}

J57_PrivateWidget3& J57_PrivateWidget3::setNoiseReductionLevel(int level)
{
    const PerTypeTable& table = PerType::noiseReduction();
    // The level goes under whatever type is stored, the bypass type included.
    WorkspaceObserver::setValue(PerType::key(table, Form::kLevel, noiseReductionType()), level);
    const QSignalBlocker quiet(mUi->dialNoiseReduction);
    mUi->dialNoiseReduction->setValue(float(level));
    return *this;
}

J57_PrivateWidget3& J57_PrivateWidget3::setDryWet(float value)
{
    storeValue(PerType::reverb(), Form::kDryWet, value);
    const QSignalBlocker quiet(mUi->dialDryWet);
    mUi->dialDryWet->setValue(value);
    return *this;
}

J57_PrivateWidget3& J57_PrivateWidget3::setRoom(float value)
{
    storeValue(PerType::reverb(), Form::kRoom, value);
    const QSignalBlocker quiet(mUi->dialRoom);
    mUi->dialRoom->setValue(value);
    return *this;
}

J57_PrivateWidget3& J57_PrivateWidget3::setDecay(float value)
{
    storeValue(PerType::reverb(), Form::kDecay, value);
    const QSignalBlocker quiet(mUi->dialDecay);
    mUi->dialDecay->setValue(value);
    return *this;
}

J57_PrivateWidget3& J57_PrivateWidget3::setWidth(float value)
{
    storeValue(PerType::reverb(), Form::kWidth, value);
    const QSignalBlocker quiet(mUi->dialWidth);
    mUi->dialWidth->setValue(value);
    return *this;
}

J57_PrivateWidget3& J57_PrivateWidget3::setNoiseReductionTitleText(const QString& text)
{
    mUi->lineEditNoiseReduction->setText(text);
    return *this;
}

J57_PrivateWidget3& J57_PrivateWidget3::setReverbTitleText(const QString& text)
{
    mUi->lineEditReverb->setText(text);
    return *this;
}

// The key table of a new group, in the order a first load writes it.
void J57_PrivateWidget3::writeDefaults()
{
    // This key marks the group as written; loadSettings calls writeDefaults only when
    // containsKey(objectName()) is false.
    WorkspaceObserver::setValue(objectName(), true);
    WorkspaceObserver::setValue("ChannelName", defaultChannelName());
    PerType::writeDefaults(PerType::noiseReduction(), *this);
    PerType::writeDefaults(PerType::reverb(), *this);
    WorkspaceObserver::setValue("MuteFX", false);
    for (int i = 0; i < StripCount; ++i) {
        // Input1 and Input2 (i <= Input2) get mDefaultInputLevel, 0 dB. AUX, BT and OTG get
        // mDefaultPlaybackLevel, -90, which levelText shows as "-∞".
        WorkspaceObserver::setValue(mUi->strips[i].key, i <= Input2 ? mDefaultInputLevel : mDefaultPlaybackLevel);
    }
}

// An edited or imported file may hold anything: the load shows and sends only
// what the controls can show (a type outside the list as bypass).
void J57_PrivateWidget3::clampStored()
{
    PerType::clampStored(PerType::noiseReduction(), *this);
    PerType::clampStored(PerType::reverb(), *this);
    for (int i = 0; i < StripCount; ++i) {
        const QString& key = mUi->strips[i].key;
        // A missing strip key is first given its default, so the clamp below always has a value to
        // work on.
        if (!WorkspaceObserver::value(key).isValid()) {
            WorkspaceObserver::setValue(key, i <= Input2 ? mDefaultInputLevel : mDefaultPlaybackLevel);
        }
        StoredRange::clamp(*this, key, kLowestLevel, kHighestLevel, true);
    }
}

void J57_PrivateWidget3::loadSettings()
{
    const PerTypeTable& noise = PerType::noiseReduction();
    const PerTypeTable& reverb = PerType::reverb();
    // Each load resets the last types to the first types. If the stored type is bypass, the
    // sections therefore show and send the first type's values.
    mLastNCType = noise.firstType;
    mLastReverbType = reverb.firstType;
    // Defaults are written only for a new group, but clampStored runs on every load.
    if (!containsKey(objectName())) {
        writeDefaults();
    }
    clampStored();

    // Both sections start out shown in bypass. If mSendOnLoad is false they stay that way, since
    // the type setters below are skipped.
    mUi->reverbColumn->button(3)->setChecked(true);
    showReverb(reverb.bypassType);
    enableReverbKnobs(false);
    mUi->ncBypass->button(0)->setChecked(true);
    showNoiseReduction(noise.bypassType);
    mUi->dialNoiseReduction->setEnabled(false);

    std::array<int, StripCount> levels{};
    // One blocker per fader is held until the function returns, early return included, so setting
    // the faders neither stores nor sends through their change handlers.
    std::array<std::unique_ptr<QSignalBlocker>, StripCount> quiet;
    for (int i = 0; i < StripCount; ++i) {
        const Form::LevelStrip& strip = mUi->strips[i];
        levels[i] = WorkspaceObserver::value(strip.key).toInt();
        quiet[i] = std::make_unique<QSignalBlocker>(strip.fader);
        strip.fader->setValue(levels[i]);
        strip.value->setText(levelText(levels[i]));
    }
    const QString noiseType = noiseReductionType();
    const QString reverbTypeStored = reverbType();
    const bool muted = WorkspaceObserver::value("MuteFX").toBool();
    mUi->muteFx->button(0)->setChecked(muted);
    showMuteFx(muted);
    // Without mSendOnLoad only the faders and MUTE FX reflect the store, and nothing is emitted.
    if (!mSendOnLoad) {
        return;
    }

    setNoiseReductionType(noiseType, true);
    setReverbType(reverbTypeStored, true);
    // A section in bypass shows and sends the values of the type it returns to.
    const QString noiseShown = noiseType == noise.bypassType ? mLastNCType : noiseType;
    const QString reverbShown = reverbTypeStored == reverb.bypassType ? mLastReverbType : reverbTypeStored;
    const int level = int(stored(noise, Form::kLevel, noiseShown));
    const float dryWet = stored(reverb, Form::kDryWet, reverbShown);
    const float room = stored(reverb, Form::kRoom, reverbShown);
    const float decay = stored(reverb, Form::kDecay, reverbShown);
    const float width = stored(reverb, Form::kWidth, reverbShown);
    // The reverb knobs get values even when setReverbType has just disabled them for bypass.
    showReverbValues(reverbShown);
    {
        const QSignalBlocker blocked(mUi->dialNoiseReduction);
        mUi->dialNoiseReduction->setValue(float(level));
    }

    const QString name = objectName();
    for (int i = 0; i < StripCount; ++i) {
        // Strip keys double as attribute names.
        emit attributeChanged(name, mUi->strips[i].key, QString::number(levels[i]));
    }
    emit attributeChanged(name, noise.typeKey, noiseReductionType());
    emit attributeChanged(name, noise.quantities.at(Form::kLevel).attribute, QString::number(level));
    emit attributeChanged(name, reverb.typeKey, reverbType());
    // Dry/wet, room and decay are sent through int(), which truncates toward zero; width is sent
    // with 'g', so 0.7 goes out as "0.7".
    emit attributeChanged(name, reverb.quantities.at(Form::kDryWet).attribute, QString::number(int(dryWet)));
    emit attributeChanged(name, reverb.quantities.at(Form::kRoom).attribute, QString::number(int(room)));
    emit attributeChanged(name, reverb.quantities.at(Form::kDecay).attribute, QString::number(int(decay)));
    emit attributeChanged(name, reverb.quantities.at(Form::kWidth).attribute, QString::number(double(width), 'g', 6));
    // MUTE FX is sent as "1" or "0".
    emit attributeChanged(name, QStringLiteral("MuteFX"), muted ? QStringLiteral("1") : QStringLiteral("0"));
}
