#pragma once

#include "app/AppSettingsObserver.h"
#include "app/WorkspaceObserver.h"
#include "strips/base/OriginBase.h"

#include <QRect>

// The dark panel units of the origin columns (the effect strip, the ducking
// and configuration menu): a panel in the shape of the unit's minimum size
// (80 x 220), as large as fits and centred, on a transparent unit drawn from
// its style sheet. Their texts are fixed and they follow neither language nor
// theme. Unlike the Game units they send whatever differs, enabled or not.
class OriginPanelUnit : public OriginBase, public WorkspaceObserver, public AppSettingsObserver
{
    Q_OBJECT

public:
    using WorkspaceObserver::setValue;
    using WorkspaceObserver::value;

    // Neither language nor theme changes anything.
    void appSettingsChanged(QString objectName, QString attribute, QString value) override;

protected:
    OriginPanelUnit(QWidget* parent, const QString& name);

    // The panel's place in a unit of the given size: the shape of 80 x 220 at
    // the largest scale that fits, centred (halves cut toward zero).
    static QRect panelRect(const QSize& size);
    // The first echoes of a load, while save echo is on: the stored channel
    // name and the enable flag.
    void echoLoadStart();
    // The font on every widget inside the unit.
    void setDescendantsFont(const QFont& font);

    void paintEvent(QPaintEvent* event) override;
};
