#pragma once

#include "PerTypeModel.h"
#include "app/AppSettingsObserver.h"
#include "app/WorkspaceObserver.h"
#include "strips/base/EffectBase.h"

#include <QFont>

class QLineEdit;

// The frame of the panels whose effect keeps its values per type (EffectS1M3
// noise reduction, EffectS1M4 reverb): an effect panel, its own workspace
// group and settings observer, a disabled title, and the per-type model that
// decides what is stored and sent. The panel supplies the controls (PerTypeView).
class PerTypePanel : public EffectBase, public WorkspaceObserver, public AppSettingsObserver, public PerTypeView
{
    Q_OBJECT

public:
    using WorkspaceObserver::setValue;
    using WorkspaceObserver::value;

    PerTypeModel& model() { return mModel; }
    const PerTypeModel& model() const { return mModel; }

    void loadSettings() override { mModel.load(); }

public slots:
    void commitChanges() override { mModel.commit(); }

protected:
    PerTypePanel(QWidget* parent, const QString& name, const PerTypeTable& table);

    // objectName and both observer names.
    void rename(const QString& name);
    // The title, the font it is fitted with and the panel's style for its width.
    void layoutTitle(QLineEdit& title);

    PerTypeModel mModel;
    QFont mFont;
};
