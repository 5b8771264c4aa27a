/*
 * A base for the ducking dialogs that reaches each of the four parameter dials and its two range
 * labels through the dialog's DialArea. Every per-parameter call goes through dial, minimumLabel
 * or maximumLabel, which pick the block by the Parameter value. The named helpers only fix that
 * argument, so setAttackRange(0, 500) is setParameterRange(Attack, 0, 500) and ends in that
 * block's DialS1M5::setRange. The deriving class supplies dialArea. Its area must exist before any
 * of these calls and must outlive them.
 */
#pragma once

#include "panels/DuckingFrame.h"

class DialS1M5;
class QString;

// The ducking dialogs' four parameter dials, reached by parameter or by the
// parameter's name: ranges, defaults (the double-click values) and the range
// labels under each dial. A dialog holds the dial area; this reads it.
class DuckingDials
{
public:
    // The returned dial and labels belong to the dialog's dial area, not to this object.
    DialS1M5* dial(DuckingFrame::Parameter parameter) const;
    QLabel* minimumLabel(DuckingFrame::Parameter parameter) const;
    QLabel* maximumLabel(DuckingFrame::Parameter parameter) const;

    void setParameterRange(DuckingFrame::Parameter parameter, float minimum, float maximum);
    void setParameterDefault(DuckingFrame::Parameter parameter, float value);
    float parameterDefault(DuckingFrame::Parameter parameter) const;
    void setParameterMinText(DuckingFrame::Parameter parameter, const QString& text);
    void setParameterMaxText(DuckingFrame::Parameter parameter, const QString& text);

    // The twenty named helpers below only choose the Parameter; any change of behaviour belongs in
    // the setParameter and parameterDefault calls they forward to.
    void setThresholdRange(float minimum, float maximum)
    {
        setParameterRange(DuckingFrame::Threshold, minimum, maximum);
    }
    void setAttackRange(float minimum, float maximum) { setParameterRange(DuckingFrame::Attack, minimum, maximum); }
    void setReductionRange(float minimum, float maximum)
    {
        setParameterRange(DuckingFrame::Reduction, minimum, maximum);
    }
    void setReleaseRange(float minimum, float maximum) { setParameterRange(DuckingFrame::Release, minimum, maximum); }
    void setThresholdDefault(float value) { setParameterDefault(DuckingFrame::Threshold, value); }
    void setAttackDefault(float value) { setParameterDefault(DuckingFrame::Attack, value); }
    void setReductionDefault(float value) { setParameterDefault(DuckingFrame::Reduction, value); }
    void setReleaseDefault(float value) { setParameterDefault(DuckingFrame::Release, value); }
    float thresholdDefault() const { return parameterDefault(DuckingFrame::Threshold); }
    float attackDefault() const { return parameterDefault(DuckingFrame::Attack); }
    float reductionDefault() const { return parameterDefault(DuckingFrame::Reduction); }
    float releaseDefault() const { return parameterDefault(DuckingFrame::Release); }
    void setThresholdMinText(const QString& text) { setParameterMinText(DuckingFrame::Threshold, text); }
    void setThresholdMaxText(const QString& text) { setParameterMaxText(DuckingFrame::Threshold, text); }
    void setAttackMinText(const QString& text) { setParameterMinText(DuckingFrame::Attack, text); }
    void setAttackMaxText(const QString& text) { setParameterMaxText(DuckingFrame::Attack, text); }
    void setReductionMinText(const QString& text) { setParameterMinText(DuckingFrame::Reduction, text); }
    void setReductionMaxText(const QString& text) { setParameterMaxText(DuckingFrame::Reduction, text); }
    void setReleaseMinText(const QString& text) { setParameterMinText(DuckingFrame::Release, text); }
    void setReleaseMaxText(const QString& text) { setParameterMaxText(DuckingFrame::Release, text); }

protected:
    // Only a deriving dialog can make or destroy one. Because the destructor is protected, code
    // cannot delete a dialog through a DuckingDials pointer, so the destructor need not be
    // virtual.
    DuckingDials() = default;
    ~DuckingDials() = default;
    // With copying deleted here, a deriving class gets no implicit copy constructor or copy
    // assignment either.
    DuckingDials(const DuckingDials&) = delete;
    DuckingDials& operator=(const DuckingDials&) = delete;

    // The dialog's dial area; built with the dialog, it lives as long.
    virtual const DuckingFrame::DialArea& dialArea() const = 0;
};
