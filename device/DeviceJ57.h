#pragma once

#include "device/DeviceType1.h"

#include <QString>

// The device object of the J57: the link to one attached unit and the map from
// the attribute triples of the J57's panels and strips to device frames.
//
// Every slot maps a triple by itself and keeps nothing. A triple that matches
// no row of the map sends nothing. Gains of the AUX, Bluetooth and OTG paths
// travel as steps on the J57's gain curves (DeviceJ57GainCurve); loopback gains
// travel in fixed point; input and mixer gains as whole decibels.
class DeviceJ57 : public DeviceType1
{
    Q_OBJECT

public:
    static constexpr int kVendorId = 0x152A;
    static constexpr int kProductId = 0x875C;

    explicit DeviceJ57(QObject* parent = nullptr);
    ~DeviceJ57() override;

    // "AudioSource" of loopbacks and outputs; -1 for a name the J57 lacks.
    static qint32 sourceNumber(const QString& name);

public slots:
    void in_fieldSystem_attributeChanged(QString objectName, QString attribute, QString value);
    void in_fieldHead_attributeChanged(QString objectName, QString attribute, QString value);
    void in_fieldInput_attributeChanged(QString objectName, QString attribute, QString value);
    void in_fieldMixer_attributeChanged(QString objectName, QString attribute, QString value);
    void in_fieldEffect_attributeChanged(QString objectName, QString attribute, QString value);
    void in_fieldLoopback_attributeChanged(QString objectName, QString attribute, QString value);
    void in_fieldOutput_attributeChanged(QString objectName, QString attribute, QString value);
    void in_Others_attributeChanged(QString objectName, QString attribute, QString value);
    void in_Equalizer_attributeChanged(QString objectName, QString attribute, QString value);
    void in_Compressor_attributeChanged(QString objectName, QString attribute, QString value);
};
