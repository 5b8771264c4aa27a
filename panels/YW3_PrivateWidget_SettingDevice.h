#pragma once

#include "app/AppSettingsObserver.h"
#include "settings/CustomTreeWidget.h"
#include "settings/SettingsTreeSizing.h"
#include "settings/SettingsTreeTexts.h"

#include <QFont>
#include <QString>

class ComboBoxS1M3;

// The YW3's device settings as a tree of two rows: the display brightness
// ("Luminance": 0 dim, 1 normal, 2 bright) and the device's mode
// ("ModeSelect": 0 original sound, 1 effect). A user's pick leaves as
// attributeChanged(objectName(), row's attribute, index); the setters mirror
// the device and send nothing. The texts follow the "Language" setting (the
// rows are blank until the first notification); sizes follow the tree's own
// size against its design size of 440 x 244.
class YW3_PrivateWidget_SettingDevice : public CustomTreeWidget, public AppSettingsObserver
{
    Q_OBJECT

public:
    explicit YW3_PrivateWidget_SettingDevice(QWidget* parent = nullptr, const QString& name = QString());

    void setLuminance(int index);
    void setModeSelect(int index);

    void appSettingsChanged(QString objectName, QString attribute, QString value) override;

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QFont mFont;
    QString mLanguage;
    SettingsTreeTexts mTexts;
    SettingsTreeParts mSizingParts;
    ComboBoxS1M3* mComboLuminance = nullptr;
    ComboBoxS1M3* mComboModeSelect = nullptr;
};
