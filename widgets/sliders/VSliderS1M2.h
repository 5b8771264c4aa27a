#pragma once

#include "widgets/sliders/FaderLayout.h"
#include "widgets/sliders/ZonedFaderRules.h"

#include <QFont>
#include <QWidget>

class QLineEdit;
class QSlider;

// The output and equalizer fader: a vertical fader in dB whose resolution
// follows its zones (half dB near the top, whole dB in the middle, even dB
// at the bottom), with an entry above it that checks every keystroke against
// the zones. Setters never emit; a user change (drag, wheel, arrow keys,
// double-click to the default, a committed entry) emits valueChanged once
// the shown value changes.
class VSliderS1M2 : public QWidget
{
    Q_OBJECT

public:
    explicit VSliderS1M2(QWidget* parent = nullptr);
    ~VSliderS1M2() override;

    // The zone bounds in dB, maximum >= threshold1 >= threshold2 >= minimum
    // (other orders are refused). The entry follows only when the value had
    // to move into the new range; owners follow with setValue.
    VSliderS1M2& setZonedRange(int maximum, int threshold1, int threshold2, int minimum);
    // The value a double-click on the slider commits.
    VSliderS1M2& setDefaultValue(float value);
    // Clamped into the range and settled on its zone's grid; never emits. A
    // value that is not a number is ignored.
    VSliderS1M2& setValue(float value);
    VSliderS1M2& setSectionPercents(int edit, int spacing, int slider);
    VSliderS1M2& setInfinityAtMax(bool infinity);
    VSliderS1M2& setInfinityAtMin(bool infinity);
    VSliderS1M2& setEditorVisible(bool visible);

    float value() const;
    float defaultValue() const { return mDefaultValue; }
    const ZonedFaderRules& rules() const { return mRules; }

signals:
    void valueChanged(float value);

public slots:
    void in_mSlider_valueChanged(int step);
    void in_mLineEdit_textChanged(const QString& text);
    void in_mLineEdit_editingFinished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool filterEntry(QEvent* event);
    bool filterSlider(QEvent* event);
    // Writes the value into the entry and commits it, as if typed.
    void commitValue(double value);
    void showStep(int step);

    QLineEdit* mLineEdit = nullptr;
    QSlider* mSlider = nullptr;
    QFont mFont;
    bool mInfinityAtMaximum = false;
    bool mInfinityAtMinimum = false;
    bool mEmitSignal = false;
    float mLastValue = 0;
    float mDefaultValue = 0;
    ZonedFaderRules mRules;
    FaderLayout::Sections mSections;
};
