#pragma once

#include "app/AppSettingsObserver.h"

#include <QFont>
#include <QString>
#include <QWidget>

#include <memory>

class QEvent;

// The J57's device-settings page: nine rows of icon, caption and control for
// Bluetooth, brightness, OTG and USB-C port power, the operating mode, auto
// power on/off, the factory reset and the functions of a single and a double
// click of the main button.
//
// Every user change leaves at once as attributeChanged(objectName(),
// attribute, value); the mode only when it differs from the one last sent or
// set, and the factory reset only after the user confirms it in a modal
// dialog. The setters mirror the device and never send. The page stores
// nothing in the workspace.
class J57_PrivateWidget7 : public QWidget, public AppSettingsObserver
{
    Q_OBJECT

public:
    explicit J57_PrivateWidget7(QWidget* parent = nullptr, const QString& name = QString());
    ~J57_PrivateWidget7() override;

    // "English" or "Chinese"; any other value changes nothing.
    void setLanguage(const QString& language);

    // Selects the entry carrying the text; a text no entry carries changes nothing.
    void setBrightness(const QString& brightness);
    // True: "Discharge", false: "Off".
    void setOtgDirection(bool discharge);
    void setUsbCCharging(const QString& charging);
    // Remembers the mode as the one last sent, then shows it.
    void setDisplayMode(const QString& mode);
    // The switch shows "on" when the device does not power off by itself.
    void setAutoPoweroff(bool poweroff);
    // An index outside the entries changes nothing.
    void setMainButtonSingle(int index);
    void setMainButtonDouble(int index);

    bool bluetooth() const;
    QString brightness() const;
    QString usbCCharging() const;
    QString displayMode() const;
    bool otgDirection() const;

    void appSettingsChanged(QString objectName, QString attribute, QString value) override;

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Form;

    void connectControls();
    void layoutRows();
    void fitFont(int captionHeight);
    void askRestoreDefault();

    std::unique_ptr<Form> mUi;
    QFont mFont;
    QString mDisplayMode;
    QString mLanguage;
};
