#pragma once

#include "device/DeviceType1.h"

#include <QString>

// The device object of the YW3: the link to one attached unit and the map from
// the attribute triples of the YW3's panels and strips to device frames. The
// YW3 shares the J57's value conversions and equalizer band layout
// (DeviceJ57Map) but has command ids of its own and no gain curves: its gains
// travel as whole decibels or in fixed point.
//
// Every slot maps a triple by itself and keeps nothing. A triple that matches
// no row of the map sends nothing.
class DeviceYW3 : public DeviceType1
{
    Q_OBJECT

public:
    static constexpr int kVendorId = 0x152A;
    static constexpr int kProductId = 0x875F;

    explicit DeviceYW3(QObject* parent = nullptr);
    ~DeviceYW3() override;

    // "AudioSource" of loopbacks and outputs; 0 for a name the YW3 lacks.
    static qint32 sourceNumber(const QString& name);
    // The source a device report names; empty for a number the YW3 does not use.
    static QString sourceName(qint32 number);

public slots:
    void in_fieldSystem_attributeChanged(QString objectName, QString attribute, QString value);
    void in_fieldHead_attributeChanged(QString objectName, QString attribute, QString value);
    void in_fieldInput_attributeChanged(QString objectName, QString attribute, QString value);
    void in_Equalizer_attributeChanged(QString objectName, QString attribute, QString value);
    void in_Compressor_attributeChanged(QString objectName, QString attribute, QString value);
    void in_Ducking_attributeChanged(QString objectName, QString attribute, QString value);
    void in_Echo_attributeChanged(QString objectName, QString attribute, QString value);
    void in_Rever_attributeChanged(QString objectName, QString attribute, QString value);
    void in_fieldMixer_attributeChanged(QString objectName, QString attribute, QString value);
    void in_fieldEffect_attributeChanged(QString objectName, QString attribute, QString value);
    void in_fieldLoopback_attributeChanged(QString objectName, QString attribute, QString value);
    void in_fieldOutput_attributeChanged(QString objectName, QString attribute, QString value);
};
