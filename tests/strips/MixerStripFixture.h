#pragma once

// Mixer strips in the real mixer column, as the main window sets them up:
// the column registered before its strips, its mixes MixA, MixB and MixC
// (MixA first and current), every triple of the strips recorded. One strip
// of any kind, or the Prof page's seven stereo strips; and the hands that
// move their controls as a user would.

#include "app/GlobalFont.h"
#include "app/WorkspaceSubject.h"
#include "fields/columns/FieldMixerS1M1.h"
#include "panels/PanelTestSupport.h"
#include "strips/mixer/MixerS1M5.h"
#include "widgets/buttons/groups/PushButtonGroupMask.h"
#include "widgets/sliders/VSliderS1M1.h"

#include <QColor>
#include <QSettings>
#include <QStringList>

#include <memory>
#include <vector>

namespace MixerTest {

inline QList<MixInfo> mixes(const QStringList& names)
{
    QList<MixInfo> list;
    for (const QString& name : names) {
        list << MixInfo{name, name, QColor("#43CF7C"), QColor("#43CF7C"), QColor("#43CF7C")};
    }
    return list;
}

// The column's group as a load finds it: MixA current, the visible channel
// names and solo counts per mix (absent mixes show the strip, count 0).
inline void prefillColumn(QSettings& file, const QHash<QString, QStringList>& visible,
                          const QHash<QString, int>& soloCounts = {})
{
    file.setValue("FieldMixer/FieldMixer", true);
    file.setValue("FieldMixer/Mixer", "MixA");
    for (const char* name : {"MixA", "MixB", "MixC"}) {
        const QString mix = QLatin1String(name);
        file.setValue("FieldMixer/" + mix + "_Visible", visible.value(mix, {"IN"}));
        file.setValue("FieldMixer/" + mix + "_SoloState", soloCounts.value(mix, 0));
    }
}

template <typename Strip> struct Console
{
    FieldMixerS1M1 column{nullptr, QStringLiteral("FieldMixer")};
    Strip strip;
    PanelTest::Triples log{&strip};

    explicit Console(const QStringList& mixNames = {"MixA", "MixB", "MixC"}, const QString& name = "Mixer_IN",
                     const QString& channel = "IN")
    {
        column.setName(QStringLiteral("FieldMixer"));
        column.setMixList(mixes(mixNames));
        column.setAdditionVisible(true);
        strip.setName(name);
        strip.setDefaultChannelName(channel);
        strip.setSaveEchoEnabled(false);
        strip.setFont(GlobalFont::font());
        column.setWidgetList({&strip});
        for (const QString& mix : mixNames) {
            column.setDefaultVisibleList(mix, {&strip});
        }
        WorkspaceSubject::instance().addObservers({&column, &strip});
    }
    ~Console() { WorkspaceSubject::instance().clearObservers(); }

    // Opens a new workspace file (after prefill) and forgets the load's triples.
    QStringList open(const QString& file, const std::function<void(QSettings&)>& prefill = {})
    {
        PanelTest::openWorkspace(file, prefill);
        return log.take();
    }
    QVariant stored(const QString& key) { return PanelTest::stored(strip, key); }
};

// "Mixer_IN MixA_GainMLCL 33554432" for each of the four cells.
inline QStringList cells(const QString& mix, const QList<qint64>& values, const QString& name = "Mixer_IN")
{
    static const char* suffixes[] = {"_GainMLCL", "_GainMLCR", "_GainMRCL", "_GainMRCR"};
    QStringList list;
    for (int i = 0; i < 4; ++i) {
        list << QStringLiteral("%1 %2%3 %4").arg(name, mix, suffixes[i]).arg(values[i]);
    }
    return list;
}

// The Prof page's seven stereo strips as the main window names them; only
// IN starts unlinked.
struct ProfStrip
{
    const char* name;
    const char* channel;
    bool linked;
};
inline const ProfStrip kProfStrips[] = {
    {"Mixer_IN12", "IN", false},          {"Mixer_OTGIN", "OTG IN", true},      {"Mixer_FX", "FX", true},
    {"Mixer_PB12", "Playback 1/2", true}, {"Mixer_PB34", "Playback 3/4", true}, {"Mixer_PB56", "Playback 5/6", true},
    {"Mixer_PB78", "Playback 7/8", true}};

// The column with the seven strips, each shown in every mix, registered
// after the column in the main window's order; unless told not to, every
// triple of every strip recorded in the order they leave.
struct ProfConsole
{
    FieldMixerS1M1 column{nullptr, QStringLiteral("FieldMixer")};
    std::vector<std::unique_ptr<MixerS1M5>> strips;
    QStringList triples;

    explicit ProfConsole(const QStringList& mixNames = {"MixA", "MixB", "MixC"}, bool record = true)
    {
        column.setName(QStringLiteral("FieldMixer"));
        column.setMixList(mixes(mixNames));
        column.setAdditionVisible(true);
        QList<MixerBase*> list;
        for (const ProfStrip& made : kProfStrips) {
            auto strip = std::make_unique<MixerS1M5>();
            strip->setName(made.name);
            strip->setDefaultChannelName(made.channel);
            strip->setSaveEchoEnabled(false);
            strip->setFont(GlobalFont::font());
            strip->setNameEditable(false);
            strip->setDefaultLinked(made.linked);
            if (record) {
                QObject::connect(strip.get(), &MixerBase::attributeChanged, &column,
                                 [this](const QString& name, const QString& attribute, const QString& value) {
                                     triples << name + QLatin1Char(' ') + attribute + QLatin1Char(' ') + value;
                                 });
            }
            list << strip.get();
            strips.push_back(std::move(strip));
        }
        column.setWidgetList(list);
        for (const QString& mix : mixNames) {
            column.setDefaultVisibleList(mix, list);
        }
        QList<WorkspaceObserver*> observers{&column};
        for (const auto& strip : strips) {
            observers << strip.get();
        }
        WorkspaceSubject::instance().addObservers(observers);
    }
    ~ProfConsole() { WorkspaceSubject::instance().clearObservers(); }

    MixerS1M5& strip(const QString& name)
    {
        for (const auto& strip : strips) {
            if (strip->objectName() == name) {
                return *strip;
            }
        }
        qFatal("ProfConsole // no strip %s", qPrintable(name));
    }
    QStringList take()
    {
        const QStringList taken = triples;
        triples.clear();
        return taken;
    }
    QStringList open(const QString& file, const std::function<void(QSettings&)>& prefill = {})
    {
        PanelTest::openWorkspace(file, prefill);
        return take();
    }
};

template <typename Strip> void moveFader(Strip& strip, const char* name, int value)
{
    auto* fader = strip.template findChild<VSliderS1M1*>(name);
    fader->setValue(value);
    emit fader->valueChanged(value);
}

template <typename Dial, typename Strip> void turnDial(Strip& strip, const char* name, float value)
{
    auto* dial = strip.template findChild<Dial*>(name);
    dial->setValue(value);
    emit dial->valueChanged(value);
}

template <typename Strip> void click(Strip& strip, const char* group, const QString& button, bool on)
{
    strip.template findChild<PushButtonGroupMask*>(group)->setState(button, on ? "1" : "0", true);
}

template <typename Strip> bool lit(Strip& strip, const char* group, const QString& button)
{
    return strip.template findChild<PushButtonGroupMask*>(group)->getState(button) == QLatin1String("1");
}

template <typename Strip> QRect place(Strip& strip, const char* name)
{
    return strip.template findChild<QWidget*>(name)->geometry();
}

// The keys the workspace observers write into one group, in order.
class KeysWritten : public QObject
{
public:
    explicit KeysWritten(const QString& group)
    {
        connect(&WorkspaceSubject::instance(), &WorkspaceSubject::valueChanged, this,
                [this, group](const QString& name, QAnyStringView key, const QVariant&) {
                    if (name == group) {
                        keys << key.toString();
                    }
                });
    }
    QStringList keys;
};

} // namespace MixerTest
