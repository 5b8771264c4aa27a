#pragma once

#include "fields/headers/FieldHeadBase4.h"
#include "fields/headers/FieldHeadController.h"
#include "fields/headers/WorkspaceHeadCommands.h"

#include <QPixmap>

// The Game page's header controller: the commands of the Prof page's
// controller, and the theme colour, which tints the gear and save pictures
// of its buttons, the workspace selector and the configuration menus.
class FieldHeadS1M4 : public FieldHeadController<FieldHeadBase4, WorkspaceHeadCommands>
{
    Q_OBJECT

public:
    explicit FieldHeadS1M4(QWidget* parent = nullptr, const QString& name = QString());

    void appSettingsChanged(QString objectName, QString attribute, QString value) override;

    // The composed button pictures of the last theme (null before the first).
    const QPixmap& settingsIcon() const { return mIconSettings; }
    const QPixmap& configIcon() const { return mIconConfig; }

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);
    void workspaceLoadingStarted();
    void workspaceLoadingFinished();

public slots:
    void in_widgetBase_attributeChanged(QString objectName, QString attribute, QString value);

private:
    void applyTheme(const QColor& color);

    QPixmap mIconSettings;
    QPixmap mIconConfig;
};
