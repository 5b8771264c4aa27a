#pragma once

// The effect panels of other models as their owner sets them up: named,
// flagged, registered and loaded on a workspace file of their own; every
// triple they emit is recorded.

#include "panels/PanelTestSupport.h"

#include "app/GlobalFont.h"

#include <QSettings>
#include <QStringList>

#include <functional>
#include <initializer_list>

namespace EffectPanelTest {

// "name attribute value" for each "attribute value".
inline QStringList sent(const QString& name, std::initializer_list<const char*> pairs)
{
    QStringList out;
    for (const char* pair : pairs) {
        out << name + QLatin1Char(' ') + QLatin1String(pair);
    }
    return out;
}

template <typename Panel> struct Owned
{
    // The panel, enabled, with the default channel name "Default <name>";
    // configure runs before the load, prefill writes into the file first.
    explicit Owned(const QString& name, const std::function<void(Panel&)>& configure = {},
                   const std::function<void(QSettings&)>& prefill = {})
        : panel(nullptr, name), triples(&panel), mName(name)
    {
        panel.setName(name);
        panel.setDefaultChannelName(QStringLiteral("Default ") + name);
        panel.setEnableSilent(true);
        panel.setFont(GlobalFont::font());
        if (configure) {
            configure(panel);
        }
        WorkspaceSubject::instance().addObserver(&panel);
        PanelTest::openWorkspace(QStringLiteral("effect-panel"), prefill);
    }
    template <typename T> T* part(const char* name) { return panel.template findChild<T*>(QLatin1String(name)); }
    QVariant stored(const char* key) { return PanelTest::stored(panel, QLatin1String(key)); }
    QStringList take() { return triples.take(); }
    QStringList expect(std::initializer_list<const char*> pairs) const { return sent(mName, pairs); }

    Panel panel;
    PanelTest::Triples triples;

private:
    QString mName;
};

} // namespace EffectPanelTest
