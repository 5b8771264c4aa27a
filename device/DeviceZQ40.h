#pragma once

#include "device/DeviceType1.h"

#include <QHash>
#include <QString>
#include <QStringList>

// The device object of the ZQ40: its slots turn the console's attribute
// triples (objectName, attribute, value) into command frames for the sender
// thread. Triples that match nothing produce no frame.
class DeviceZQ40 : public DeviceType1
{
    Q_OBJECT

public:
    static constexpr int kVendorId = 0x152A;
    static constexpr int kProductId = 0x875E;

    explicit DeviceZQ40(QObject* parent = nullptr);
    ~DeviceZQ40() override;

    // Debug text of a frame: "0X1000 0X0100 0X01 data: 1 => cmdS | Sc_running | Sa_connect_state".
    QString formatFrame(const DeviceType1::FrameInfo& frame) const;

public slots:
    // The main window's own messages: authentication, heartbeat, sync request.
    void in_fieldSystem_attributeChanged(QString objectName, QString attribute, QString value);
    // Header bars, device-settings and about pages, workspace loading.
    void in_fieldHead_attributeChanged(QString objectName, QString attribute, QString value);
    void in_fieldInput_attributeChanged(QString objectName, QString attribute, QString value);
    void in_fieldMixer_attributeChanged(QString objectName, QString attribute, QString value);
    void in_fieldEffect_attributeChanged(QString objectName, QString attribute, QString value);
    // Loopback gains in decibels, sent as fixed point.
    void in_fieldLoopback_attributeChanged(QString objectName, QString attribute, QString value);
    // Loopback gains sent as plain integers.
    void in_fieldLoopback2_attributeChanged(QString objectName, QString attribute, QString value);
    // Output strips, output-section panel and output equalizer configurations.
    void in_fieldOutput_attributeChanged(QString objectName, QString attribute, QString value);
    void in_playback_attributeChanged(QString objectName, QString attribute, QString value);
    void in_Equalizer_attributeChanged(QString objectName, QString attribute, QString value);
    void in_Compressor_attributeChanged(QString objectName, QString attribute, QString value);
    void in_Expander_attributeChanged(QString objectName, QString attribute, QString value);
    void in_Denoise_attributeChanged(QString objectName, QString attribute, QString value);
    void in_Ducking_attributeChanged(QString objectName, QString attribute, QString value);
    void in_AudioBoost_Custom_attributeChanged(QString objectName, QString attribute, QString value);
    void in_HIFIMenu_attributeChanged(QString objectName, QString attribute, QString value);

protected:
    // The device forgets its output EQ configuration across a reconnect.
    void linkStarting() override;

private:
    // One or two frames (left then right) with the converted value.
    struct Route;
    // Object name, then attribute.
    using RouteTable = QHash<QString, QHash<QString, Route>>;

    static RouteTable dynamicsRoutes(const char* channel1, int group1, const char* channel2, int group2);

    void send(quint16 command, qint32 value);
    void sendRoute(const Route& route, const QString& value);
    bool sendFromTable(const RouteTable& table, const QString& objectName, const QString& attribute,
                       const QString& value);
    void sendLoopback(bool fixedGain, const QString& objectName, const QString& attribute, const QString& value);
    // Sends the configuration-select frame when the configuration changes; gives its value.
    bool selectOutputConfig(const QString& configText, qint32* selectValue);
    void sendOutputChannel(const QString& configText, const QString& attribute, const QString& value);
    void sendOutputEqBand(const QStringList& parts, const QString& attribute, const QString& value);
    void sendHifiEqData(const QString& attribute, const QString& value);
};
