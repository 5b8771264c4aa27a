// The Prof page's five columns: inputs, mixer, FX, loopbacks and outputs,
// with their strips named as the device and the workspace files know them.

#include "mainwindow/MainWindow_ZQ40.h"

#include "app/AppSettingsSubject.h"
#include "app/GlobalFont.h"
#include "device/DeviceZQ40.h"
#include "fields/columns/FieldEffectS1M1.h"
#include "fields/columns/FieldInputS1M1.h"
#include "fields/columns/FieldLoopbackS1M1.h"
#include "fields/columns/FieldMixerS1M1.h"
#include "fields/columns/FieldOutputS1M1.h"
#include "mainwindow/Ui_MainWindow_ZQ40.h"
#include "panels/ZQ40_PrivateWidget3.h"
#include "panels/effectsunit/ZQ40_PrivateWidget1.h"
#include "strips/input/InputS1M7.h"
#include "strips/input/InputS1M8.h"
#include "strips/input/InputS1M9.h"
#include "strips/mixer/MixerS1M5.h"
#include "strips/routing/LoopbackS1M3.h"
#include "strips/routing/OutputS1M5.h"

namespace {

// The sources of the routing strips' menus, group by group.
struct SourceGroups
{
    // The callers fill this from the mixer field's mixTexts before use; the other groups start
    // from fixed lists.
    QStringList mixer;
    QStringList input{QStringLiteral("IN 1"), QStringLiteral("IN 2"), QStringLiteral("IN 1+2"),
                      QStringLiteral("OTG IN")};
    QStringList playback{QStringLiteral("Playback 1/2"), QStringLiteral("Playback 3/4"), QStringLiteral("Playback 5/6"),
                         QStringLiteral("Playback 7/8")};
    QStringList effect{QStringLiteral("FX")};
};

// Adds the groups in the fixed order Mixer, Input, Playback, Effect. Each add returns the strip,
// which lets the calls chain.
template <typename Strip> void addSourceGroups(Strip& strip, const SourceGroups& groups)
{
    strip.addAudioSourceGroup(QStringLiteral("Mixer"), groups.mixer)
        .addAudioSourceGroup(QStringLiteral("Input"), groups.input)
        .addAudioSourceGroup(QStringLiteral("Playback"), groups.playback)
        .addAudioSourceGroup(QStringLiteral("Effect"), groups.effect);
}

// Used for any source for which the mixer field returns an invalid colour.
const QColor kNeutralSource(216, 216, 216);

} // namespace

// The colour follows only AudioSource reports. Each call adds one more connection for the strip,
// so each strip is passed once.
template <typename Strip> void MainWindow_ZQ40::followSourceColour(Strip* strip)
{
    connect(strip, &StripBase::attributeChanged, this, [this, strip](QString, QString attribute, QString value) {
        if (attribute == QLatin1String("AudioSource")) {
            strip->setAudioSourceColor(sourceColour(value));
        }
    });
}

QColor MainWindow_ZQ40::sourceColour(const QString& source) const
{
    // Looks up the source text, for example "Mix A", among the Prof mixer field's mixes.
    const QColor colour = ui->PageProfFieldMixer->mixColor(source);
    return colour.isValid() ? colour : kNeutralSource;
}

// Sets up the field and its three input strips, connects the field to the device and registers
// everything as observers. The strips' device connections are made later, in enterProfPage.
void MainWindow_ZQ40::setupProfInputField()
{
    const QFont font = GlobalFont::font();
    FieldInputS1M1* field = ui->PageProfFieldInput;
    field->setName(QStringLiteral("FieldInput"))
        .setAdditionButtonSize(90, 25)
        .setStripAreaVisible(false)
        .setAdditionVisible(false)
        .setFont(font);
    connect(field, &FieldInputS1M1::attributeChanged, mDevice.get(), &DeviceZQ40::in_fieldInput_attributeChanged,
            Qt::UniqueConnection);

    // These are the object names the device slots and workspace files match, such as Input_IN1 in
    // enterProfPage's mute resend.
    mInputIN1->setName(QStringLiteral("Input_IN1"))
        .setDefaultChannelName(QStringLiteral("IN 1"))
        .setSaveEchoEnabled(false);
    mInputIN2->setName(QStringLiteral("Input_IN2"))
        .setDefaultChannelName(QStringLiteral("IN 2"))
        .setSaveEchoEnabled(false);
    mInputOTGIN->setName(QStringLiteral("Input_OTGIN"))
        .setDefaultChannelName(QStringLiteral("OTG IN"))
        .setSaveEchoEnabled(false);

    const QHash<QString, QString> namesIN1 = {{QStringLiteral("Chinese"), QStringLiteral("输入1")},
                                              {QStringLiteral("English"), QStringLiteral("IN1")}};
    const QHash<QString, QString> namesIN2 = {{QStringLiteral("Chinese"), QStringLiteral("输入2")},
                                              {QStringLiteral("English"), QStringLiteral("IN2")}};
    // Both mic inputs get the same gain range and default. Only their auto-gain channel names
    // differ.
    for (const auto& [strip, names] :
         {std::pair<InputMicStrip*, const QHash<QString, QString>*>{mInputIN1.get(), &namesIN1},
          std::pair<InputMicStrip*, const QHash<QString, QString>*>{mInputIN2.get(), &namesIN2}}) {
        strip->setFont(font)
            .setGainRange(0, 88)
            .setGainDefault(26)
            .setNameEditable(false)
            .setUnmuteOnGainChange(true)
            .setOverlayVisible(true)
            .setAutoGainChannelNames(*names);
    }
    // The OTG input takes a four-value gain range, unlike the two-value range of the mic strips.
    mInputOTGIN->setFont(font)
        .setGainRange(0, 0, -99, -99)
        .setGainDefault(0)
        .setNameEditable(false)
        .setUnmuteOnGainChange(true)
        .setOverlayVisible(true);

    // The same list serves as both the field's strips and its default visible set.
    const QList<InputBase*> strips = {mInputIN1.get(), mInputIN2.get(), mInputOTGIN.get()};
    field->setWidgetList(strips);
    field->setDefaultVisibleList(strips);

    // mObserversProf is handed to the workspace subject each time the Prof page is entered. The
    // settings subject gets the observers once, here.
    mObserversProf << field << mInputIN1.get() << mInputIN2.get() << mInputOTGIN.get();
    AppSettingsSubject::instance().addObserver(field).addObservers(
        {mInputIN1.get(), mInputIN2.get(), mInputOTGIN.get()});
}

// Builds the three mixes and seven mixer strips and chooses which strips each mix shows by
// default.
void MainWindow_ZQ40::setupProfMixerField()
{
    const QFont font = GlobalFont::font();
    // The keys MixA to MixC are what mixNames and setDefaultVisibleList use. The texts Mix A to
    // Mix C are the names the routing strips list as sources and sourceColour looks up.
    const QList<MixInfo> mixes = {
        {QStringLiteral("MixA"), QStringLiteral("Mix A"), QColor("#43CF7C"), QColor("#43CF7C"), QColor("#43CF7C")},
        {QStringLiteral("MixB"), QStringLiteral("Mix B"), QColor("#00AAFF"), QColor("#00AAFF"), QColor("#00AAFF")},
        {QStringLiteral("MixC"), QStringLiteral("Mix C"), QColor("#FFEB3B"), QColor("#FFEB3B"), QColor("#FFEB3B")}};
    FieldMixerS1M1* field = ui->PageProfFieldMixer;
    field->setName(QStringLiteral("FieldMixer"))
        .setMixList(mixes)
        .setAdditionButtonSize(90, 25)
        .setStripAreaVisible(false)
        .setAdditionVisible(true)
        .setFont(font);
    connect(field, &FieldMixerS1M1::attributeChanged, mDevice.get(), &DeviceZQ40::in_fieldMixer_attributeChanged,
            Qt::UniqueConnection);

    const struct
    {
        MixerS1M5* strip;
        const char* name;
        const char* channel;
    } mixers[] = {{mMixerIN12.get(), "Mixer_IN12", "IN"},
                  {mMixerOTGIN.get(), "Mixer_OTGIN", "OTG IN"},
                  {mMixerFX.get(), "Mixer_FX", "FX"},
                  {mMixerPB12.get(), "Mixer_PB12", "Playback 1/2"},
                  {mMixerPB34.get(), "Mixer_PB34", "Playback 3/4"},
                  {mMixerPB56.get(), "Mixer_PB56", "Playback 5/6"},
                  {mMixerPB78.get(), "Mixer_PB78", "Playback 7/8"}};
    // Names come first, in a loop of their own, before fonts and links are set in the next one.
    for (const auto& mixer : mixers) {
        mixer.strip->setName(QString::fromLatin1(mixer.name))
            .setDefaultChannelName(QString::fromLatin1(mixer.channel))
            .setSaveEchoEnabled(false);
    }
    // Only the IN12 strip is set to start unlinked; the rest keep their default.
    for (const auto& mixer : mixers) {
        mixer.strip->setFont(font);
        mixer.strip->setNameEditable(false);
        // The two inputs are separate microphones more often than a pair.
        if (mixer.strip == mMixerIN12.get()) {
            mixer.strip->setDefaultLinked(false);
        }
    }

    // Each strip goes to the device's mixer slot with a unique connection and is collected for the
    // field.
    QList<MixerBase*> strips;
    for (const auto& mixer : mixers) {
        connect(mixer.strip, &StripBase::attributeChanged, mDevice.get(), &DeviceZQ40::in_fieldMixer_attributeChanged,
                Qt::UniqueConnection);
        strips << mixer.strip;
    }
    field->setWidgetList(strips);

    // A new workspace: Mix A hears everything, Mix B the inputs and the
    // playbacks, Mix C only the inputs.
    const QHash<QString, QList<MixerBase*>> defaults = {
        {QStringLiteral("MixA"), strips},
        {QStringLiteral("MixB"),
         {mMixerIN12.get(), mMixerPB12.get(), mMixerPB34.get(), mMixerPB56.get(), mMixerPB78.get()}},
        {QStringLiteral("MixC"), {mMixerIN12.get()}}};
    // QHash::value returns an empty list for a mix missing from defaults, so such a mix shows no
    // strips by default.
    for (const QString& mix : field->mixNames()) {
        field->setDefaultVisibleList(mix, defaults.value(mix));
    }

    mObserversProf << field;
    QList<AppSettingsObserver*> settingsObservers;
    for (const auto& mixer : mixers) {
        mObserversProf << mixer.strip;
        settingsObservers << mixer.strip;
    }
    AppSettingsSubject::instance().addObserver(field).addObservers(settingsObservers);
}

// A single effect strip, registered with the field and both subjects like the other columns.
void MainWindow_ZQ40::setupProfEffectField()
{
    FieldEffectS1M1* field = ui->PageProfFieldEffect;
    field->setName(QStringLiteral("FieldEffect"))
        .setAdditionButtonSize(90, 25)
        .setStripAreaVisible(false)
        .setAdditionVisible(false)
        .setFont(GlobalFont::font());
    // The strip's object name and its default channel name are the same text.
    mEffect->setName(QStringLiteral("Effect_Integration"))
        .setDefaultChannelName(QStringLiteral("Effect_Integration"))
        .setSaveEchoEnabled(false);
    mEffect->setFont(GlobalFont::font());
    field->setWidgetList({mEffect.get()});
    field->setDefaultVisibleList({mEffect.get()});
    mObserversProf << field << mEffect.get();
    AppSettingsSubject::instance().addObserver(field).addObservers({mEffect.get()});
}

// The mixer field must already be set up, because the Mixer source group is read from it.
void MainWindow_ZQ40::setupProfLoopbackField()
{
    const QFont font = GlobalFont::font();
    FieldLoopbackS1M1* field = ui->PageProfFieldLoopback;
    field->setName(QStringLiteral("FieldLoopback"))
        .setAdditionButtonSize(90, 25)
        .setStripAreaVisible(false)
        .setAdditionVisible(false)
        .setFont(font);

    // The default sources: LB12 starts on Mix B, LB34 on Playback 3/4 and LB56 on Playback 7/8.
    const struct
    {
        LoopbackS1M3* strip;
        const char* name;
        const char* channel;
        const char* source;
    } loopbacks[] = {{mLoopbackLB12.get(), "Loopback_LB12", "Loopback 1/2", "Mix B"},
                     {mLoopbackLB34.get(), "Loopback_LB34", "Loopback 3/4", "Playback 3/4"},
                     {mLoopbackLB56.get(), "Loopback_LB56", "Loopback 5/6", "Playback 7/8"}};
    for (const auto& loopback : loopbacks) {
        loopback.strip->setName(QString::fromLatin1(loopback.name))
            .setDefaultChannelName(QString::fromLatin1(loopback.channel))
            .setSaveEchoEnabled(false);
    }
    // The mix texts come from the mixer field as setupProfMixerField set it, so that setup runs
    // before this one.
    SourceGroups groups;
    groups.mixer = ui->PageProfFieldMixer->mixTexts();
    for (const auto& loopback : loopbacks) {
        loopback.strip->setFont(font).setDefaultAudioSource(QString::fromLatin1(loopback.source));
        addSourceGroups(*loopback.strip, groups);
    }
    QList<LoopbackBase*> strips;
    for (const auto& loopback : loopbacks) {
        // Gain doubles as mute: a muted strip sits at -90, the bottom of its range.
        loopback.strip->setNameEditable(false).setMuteByGain(true).setGainRange(-90.0f, 0.0f).setMutedGain(-90);
        connect(loopback.strip, &StripBase::attributeChanged, mDevice.get(),
                &DeviceZQ40::in_fieldLoopback_attributeChanged, Qt::UniqueConnection);
        strips << loopback.strip;
    }
    field->setWidgetList(strips);
    field->setDefaultVisibleList(strips);

    mObserversProf << field << mLoopbackLB12.get() << mLoopbackLB34.get() << mLoopbackLB56.get();
    AppSettingsSubject::instance().addObserver(field).addObservers(
        {mLoopbackLB12.get(), mLoopbackLB34.get(), mLoopbackLB56.get()});

    // Source colours follow each loopback strip's AudioSource reports from here on.
    for (const auto& loopback : loopbacks) {
        followSourceColour(loopback.strip);
    }
}

// Sets up the HP and OTG outputs with their source menus, gains and observers. It also records the
// HP strip's current configuration and makes both outputs follow their source colour.
void MainWindow_ZQ40::setupProfOutputField()
{
    const QFont font = GlobalFont::font();
    FieldOutputS1M1* field = ui->PageProfFieldOutput;
    field->setName(QStringLiteral("FieldOutput"))
        .setAdditionButtonSize(90, 25)
        .setStripAreaVisible(false)
        .setAdditionVisible(false)
        .setFont(font);

    ZQ40_PrivateWidget3& mainOut = *mOutputHP;
    OutputS1M5& otgOut = *mOutputOTGOUT;
    mainOut.setName(QStringLiteral("Output_HP")).setSaveEchoEnabled(false);
    otgOut.setName(QStringLiteral("Output_OTGOUT"))
        .setDefaultChannelName(QStringLiteral("OTG OUT"))
        .setSaveEchoEnabled(false);

    SourceGroups groups;
    groups.mixer = ui->PageProfFieldMixer->mixTexts();
    // HP starts on Mix A and gets every source group, OTG IN included.
    mainOut.setFont(font).setDefaultAudioSource(QStringLiteral("Mix A"));
    addSourceGroups(mainOut, groups);
    // The OTG output cannot play its own input back.
    groups.input.removeAll(QStringLiteral("OTG IN"));
    // The removal above happens after HP's groups were added, so only OTG OUT loses OTG IN.
    otgOut.setFont(font);
    otgOut.setDefaultAudioSource(QStringLiteral("Mix B"));
    addSourceGroups(otgOut, groups);

    // HP takes gain zones and a default gain, while OTG OUT takes a range and a default like the
    // OTG input.
    mainOut.setGainZones(0, -10, -99, -99)
        .setDefaultGain(-30)
        .setNameEditable(false)
        .setFaderUnmutes(true)
        .setOverlayVisible(true);
    otgOut.setGainRange(0, 0, -99, -99);
    otgOut.setGainDefault(0);
    otgOut.setNameEditable(false).setDialUnmutes(true).setOverlayVisible(true);

    const QList<OutputBase*> strips = {mOutputHP.get(), mOutputOTGOUT.get()};
    field->setWidgetList(strips);
    field->setDefaultVisibleList(strips);
    mObserversProf << field << mOutputHP.get() << mOutputOTGOUT.get();
    AppSettingsSubject::instance().addObserver(field).addObservers({mOutputHP.get(), mOutputOTGOUT.get()});

    // Stored as the raw number, with toInt giving 0 for text that is not a number. The
    // settings-tree handlers instead subtract one.
    connect(mOutputHP.get(), &StripBase::attributeChanged, this, [this](QString, QString attribute, QString value) {
        if (attribute == QLatin1String("CurrentConfig")) {
            // The output EQ reports are read against this configuration.
            mOutputConfig = value.toInt();
        }
    });
    // Both outputs follow their AudioSource reports with the mixer field's colours.
    followSourceColour(mOutputHP.get());
    followSourceColour(mOutputOTGOUT.get());
}
