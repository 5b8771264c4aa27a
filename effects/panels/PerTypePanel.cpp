/*
 * Builds the per-type panel frame. The panel itself is the model's effect, workspace store and
 * view, and it lays out the title and the panel's style for the current size.
 */
#include "PerTypePanel.h"

#include "EffectPanelLook.h"
#include "widgets/Restyle.h"

#include <QLineEdit>

PerTypePanel::PerTypePanel(QWidget* parent, const QString& name, const PerTypeTable& table)
    : EffectBase(parent), WorkspaceObserver(name), AppSettingsObserver(name), mModel(table, *this, *this, *this)
{
    setObjectName(name);
    setWindowTitle(QStringLiteral("Form"));
    setAttribute(Qt::WA_StyledBackground);
    setMinimumSize(100, 274);
}

void PerTypePanel::rename(const QString& name)
{
    setObjectName(name);
    WorkspaceObserver::setObserverName(name);
    AppSettingsObserver::setObserverName(name);
}

void PerTypePanel::layoutTitle(QLineEdit& title)
{
    // The title spans the full width and 8% of the height: a 274-pixel-high panel gets int(21.92)
    // = 21 pixels.
    title.setGeometry(0, 0, width(), int(0.08 * height()));
    EffectPanelLook::fitTitle(title, mFont);
    restyle(*this, EffectPanelLook::panelSheet(width() * 0.04));
}
