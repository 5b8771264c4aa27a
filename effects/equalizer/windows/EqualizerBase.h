#pragma once

#include "widgets/windows/FramelessWindow.h"

#include <QString>

// The frameless window type of every list-equalizer window. It reports each
// change as an attribute triple and takes the values that come from the device
// and from the other panels through the operations below, which the main
// window calls directly.
class EqualizerBase : public FramelessWindow
{
    Q_OBJECT

public:
    explicit EqualizerBase(QWidget* parent = nullptr);

    // The equalizer on or off; with send the window reports it.
    virtual void setSwitch(bool on, bool send) = 0;
    // Which curves the chart draws.
    virtual void setStateTarget(bool on) = 0;
    virtual void setStateSource(bool on) = 0;
    virtual void setStateEachFilter(bool on) = 0;
    virtual void setStateCombined(bool on) = 0;
    virtual void setStateFiltered(bool on) = 0;
    // Non-zero: the compensated variants of the curves; 0: the raw ones.
    virtual void setFilteredType(int compensated) = 0;
    // Loads a target or source frequency-response file.
    virtual void importTargetCurve(const QString& path) = 0;
    virtual void importSourceCurve(const QString& path) = 0;
    // Gains in dB.
    virtual void setGainInputLeft(float dB) = 0;
    virtual void setGainInputRight(float dB) = 0;
    virtual void setGainOutputLeft(float dB) = 0;
    virtual void setGainOutputRight(float dB) = 0;
    // Meter levels in tenths of a dB as the device reports them.
    virtual void setInputLevelLeft(int tenths) = 0;
    virtual void setInputLevelRight(int tenths) = 0;
    virtual void setOutputLevelLeft(int tenths) = 0;
    virtual void setOutputLevelRight(int tenths) = 0;

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);
};
