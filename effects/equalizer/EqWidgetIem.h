#pragma once

#include "effects/equalizer/EqWidgetItemData.h"

#include <QFont>
#include <QFrame>

class ComboBoxS1M3;
class DialS1M5;
class QCheckBox;
class QLabel;
class QVariant;

// The column that edits one band of the list equalizer: the band number, a
// filter-type selector, gain, frequency and Q knobs and a switch, top to
// bottom. Every user edit is reported once through dataChanged with the
// fields it changed marked in the data's mask; setters never report.
class EqWidgetIem : public QFrame
{
    Q_OBJECT

public:
    EqWidgetIem(int index, QWidget* parent = nullptr);

    EqWidgetIem* setFont(const QFont& font);
    // Lays the controls out for the row's current size.
    void setScaleFactor(double factor);
    // The number shown and reported; the data's own index stays.
    void setIndex(int index);
    // "English" or "Chinese": the type entries. Other languages change nothing.
    void setLanguage(const QString& language);
    // One field from its text form ("Type", "Gain", "Freq", "Q", "Switch");
    // a number that is no finite number reads as 0.
    void setValue(const QString& attribute, const QString& value);
    void setData(const EqWidgetItemData& data);
    EqWidgetItemData data() const { return mData; }
    // The gain knob works for every type but lowpass and highpass.
    void updateGainEnabled();

    // The controls, for the owner's layout checks and for tests.
    QLabel* indexLabel() const { return mLabelIndex; }
    ComboBoxS1M3* typeSelector() const { return mComboBoxType; }
    DialS1M5* gainDial() const { return mDialGain; }
    DialS1M5* freqDial() const { return mDialFreq; }
    DialS1M5* qDial() const { return mDialQ; }
    QCheckBox* switchBox() const { return mCheckBoxSwitch; }

signals:
    void dataChanged(int index, EqWidgetItemData data);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    using FieldSetter = void (EqWidgetIem::*)(const QVariant& value);

    void setupUi();
    void setupConnections();
    void relayout();
    // Runs the setter of the field, reports the data with its mask, and
    // clears the mask once the receivers have read it.
    void report(EqWidgetItemData::Field field, const QVariant& value);
    void takeType(const QVariant& value);
    void takeGain(const QVariant& value);
    void takeFreq(const QVariant& value);
    void takeQ(const QVariant& value);
    void takeSwitch(const QVariant& value);
    void takeKnobValue(float& field, float value, EqWidgetItemData::Field bit);

    int mIndex;
    EqWidgetItemData mData;
    QFont mFont;
    double mScaleFactor = 1.0;
    QLabel* mLabelIndex = nullptr;
    ComboBoxS1M3* mComboBoxType = nullptr;
    DialS1M5* mDialGain = nullptr;
    DialS1M5* mDialFreq = nullptr;
    DialS1M5* mDialQ = nullptr;
    QCheckBox* mCheckBoxSwitch = nullptr;
};
