#pragma once

// One mixer strip in the real mixer column, as the main window sets them up:
// the column registered before the strip, its mixes MixA, MixB and MixC
// (MixA first and current), every triple of the strip recorded.

#include "app/GlobalFont.h"
#include "app/WorkspaceSubject.h"
#include "fields/columns/FieldMixerS1M1.h"
#include "panels/PanelTestSupport.h"

#include <QColor>
#include <QSettings>
#include <QStringList>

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
    for (const QString& mix : {"MixA", "MixB", "MixC"}) {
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

} // namespace MixerTest
