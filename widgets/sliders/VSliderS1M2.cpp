/*
 * Drives a vertical dB fader whose slider counts half-dB steps down from 0, the maximum.
 * ZonedFaderRules turns steps into dB, text and snapped positions. Setters, the wheel, keys and
 * double-clicks all go through commitValue, which writes a value into the entry and commits it, so
 * each change takes one path: committedStep, the slider's valueChanged, snapping and then
 * showStep. mEmitSignal is false during construction and inside setters, and mLastValue holds back
 * repeats, so only user changes that move the value emit valueChanged.
 */
#include "widgets/sliders/VSliderS1M2.h"

#include "widgets/Restyle.h"
#include "widgets/SharedPatternValidator.h"
#include "widgets/Teardown.h"

#include <QDebug>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSlider>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

VSliderS1M2::VSliderS1M2(QWidget* parent) : QWidget(parent)
{
    FaderLayout::createParts(this, mLineEdit, mSlider, Qt::Vertical);
    mLineEdit->installEventFilter(this);
    mLineEdit->setValidator(
        new SharedPatternValidator(QStringLiteral("^([-+]?(?:[0-9]+(?:\\.[0-9])?))|[-+]∞|[-+]$"), this));
    connect(mLineEdit, &QLineEdit::textChanged, this, &VSliderS1M2::in_mLineEdit_textChanged);
    connect(mLineEdit, &QLineEdit::editingFinished, this, &VSliderS1M2::in_mLineEdit_editingFinished);
    connect(mSlider, &QSlider::valueChanged, this, &VSliderS1M2::in_mSlider_valueChanged);
    // Default zones are maximum 0, thresholds -10 and -20, and minimum -30, so the slider runs
    // from step -60 to 0.
    setZonedRange(0, -10, -20, -30);
    setDefaultValue(0);
    setValue(0);
    // Everything above runs silently. From here on, user changes emit valueChanged.
    mEmitSignal = true;
}

VSliderS1M2::~VSliderS1M2()
{
    beginTeardown(*this);
}

VSliderS1M2& VSliderS1M2::setZonedRange(int maximum, int threshold1, int threshold2, int minimum)
{
    // Refused zones leave the rules, range and value unchanged.
    if (!ZonedRange::isValid(maximum, threshold1, threshold2, minimum)) {
        qWarning().noquote() << QStringLiteral("VSliderS1M2::setZonedRange // zones out of order: %1 %2 %3 %4")
                                    .arg(maximum)
                                    .arg(threshold1)
                                    .arg(threshold2)
                                    .arg(minimum);
        return *this;
    }
    // The fader keeps its value in dB as far as the new range has it.
    const float previous = value();
    mRules = ZonedFaderRules(maximum, threshold1, threshold2, minimum);
    {
        // Changing the range can move the slider's step and run in_mSlider_valueChanged. Silencing
        // stops that run from emitting.
        QScopedValueRollback<bool> silent(mEmitSignal, false);
        mSlider->setRange(mRules.lowestStep(), 0);
    }
    // The step keeps its number while its meaning can shift. Moving the maximum from 0 to 10 with
    // the value at -25 makes step -50 mean -15, so -25 is recommitted, which gives step -70.
    return setValue(previous);
}

VSliderS1M2& VSliderS1M2::setDefaultValue(float value)
{
    mDefaultValue = value;
    return *this;
}

VSliderS1M2& VSliderS1M2::setValue(float value)
{
    // NaN would pass through std::clamp unchanged, so it is dropped here first.
    if (std::isnan(value)) {
        return *this;
    }
    const ZonedRange& zones = mRules.zones();
    QScopedValueRollback<bool> silent(mEmitSignal, false);
    // Going through the entry text makes a set value settle on its zone's grid just as a typed one
    // does. mEmitSignal stays false through the nested slider change.
    commitValue(std::clamp(double(value), zones.minimum, zones.maximum));
    return *this;
}

VSliderS1M2& VSliderS1M2::setSectionPercents(int edit, int spacing, int slider)
{
    mSections = {edit, spacing, slider};
    return *this;
}

VSliderS1M2& VSliderS1M2::setInfinityAtMax(bool infinity)
{
    mInfinityAtMaximum = infinity;
    // Only the entry is rewritten for the current step. The value does not change.
    showStep(mSlider->value());
    return *this;
}

VSliderS1M2& VSliderS1M2::setInfinityAtMin(bool infinity)
{
    mInfinityAtMinimum = infinity;
    showStep(mSlider->value());
    return *this;
}

VSliderS1M2& VSliderS1M2::setEditorVisible(bool visible)
{
    mLineEdit->setVisible(visible);
    return *this;
}

float VSliderS1M2::value() const
{
    // Step 0 is the maximum and each step is half a dB. With maximum 0, step -21 is -10.5.
    return mRules.valueAt(mSlider->value());
}

void VSliderS1M2::showStep(int step)
{
    // The infinity text appears only at the slider's exact ends. The minimum is checked first.
    if (step == mSlider->minimum() && mInfinityAtMinimum) {
        mLineEdit->setText(QStringLiteral("-∞"));
    } else if (step == mSlider->maximum() && mInfinityAtMaximum) {
        mLineEdit->setText(QStringLiteral("+∞"));
    } else {
        mLineEdit->setText(mRules.text(mRules.valueAt(step)));
    }
}

void VSliderS1M2::in_mSlider_valueChanged(int step)
{
    // A step the rules move elsewhere is neither shown nor reported here.
    const int snapped = mRules.snapped(step);
    if (snapped != step) {
        // The slider's change runs this again at the snapped position.
        mSlider->setValue(snapped);
        return;
    }
    showStep(step);
    const float value = mRules.valueAt(step);
    // mLastValue also follows silent changes. A user change that lands on the value a setter left
    // therefore emits nothing.
    if (value != mLastValue) {
        mLastValue = value;
        if (mEmitSignal) {
            emit valueChanged(value);
        }
    }
}

void VSliderS1M2::in_mLineEdit_textChanged(const QString& text)
{
    // checked only chops characters from the end. setText runs this slot again with the shorter
    // text, and checked then leaves that text as it is.
    const QString settled = mRules.checked(text);
    if (settled != text) {
        mLineEdit->setText(settled);
    }
}

void VSliderS1M2::in_mLineEdit_editingFinished()
{
    const int current = mSlider->value();
    const int target = mRules.committedStep(mLineEdit->text(), current);
    // The slider emits nothing for an unchanged step, so the slot is called directly. This
    // rewrites the entry in the rules' text, for example after "+" or "-".
    if (target == current) {
        in_mSlider_valueChanged(current);
    } else {
        mSlider->setValue(target);
    }
    mLineEdit->clearFocus();
}

void VSliderS1M2::commitValue(double value)
{
    // entryText never writes an exponent, so read() can parse what commitValue puts in the entry.
    mLineEdit->setText(ZonedFaderRules::entryText(value));
    in_mLineEdit_editingFinished();
}

bool VSliderS1M2::filterEntry(QEvent* event)
{
    // Return and Enter finish an edit just as losing focus does.
    const bool finishing =
        event->type() == QEvent::FocusOut ||
        (event->type() == QEvent::KeyPress && (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return ||
                                               static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter));
    if (finishing) {
        // An empty entry commits at once. committedStep keeps the current step for empty text, so
        // the current value's text comes back.
        if (mLineEdit->text().isEmpty()) {
            in_mLineEdit_editingFinished();
        }
        // "-5." is not a complete number; the entry finishes with "-5".
        if (mLineEdit->text().endsWith(QLatin1Char('.'))) {
            mLineEdit->setText(mLineEdit->text().chopped(1));
        }
    }
    // The event is never consumed, so the entry still handles the key or focus change itself.
    return false;
}

bool VSliderS1M2::filterSlider(QEvent* event)
{
    // A disabled slider gets none of the wheel, key or double-click handling below.
    if (!mSlider->isEnabled()) {
        return false;
    }
    switch (event->type()) {
    case QEvent::Wheel:
        // Wheel targets come from the zones' step sizes and are committed through the entry so
        // they snap. The event is consumed so the slider does not also move by its own steps.
        commitValue(mRules.wheelTarget(value(), static_cast<QWheelEvent*>(event)->angleDelta().y()));
        return true;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Home, End and the page keys are swallowed, so on the keyboard only the arrow keys move
        // this fader.
        if (key == Qt::Key_Home || key == Qt::Key_End || key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
            return true;
        }
        // Keys without a target fall through to the slider.
        if (const std::optional<double> target = mRules.keyTarget(value(), key)) {
            commitValue(*target);
            return true;
        }
        return false;
    }
    case QEvent::MouseButtonDblClick:
        // The default goes through the entry like any commit, so committedStep clamps it into the
        // zones.
        commitValue(mDefaultValue);
        return true;
    default:
        return false;
    }
}

bool VSliderS1M2::eventFilter(QObject* watched, QEvent* event)
{
    // Every entry event goes to filterEntry, which never consumes it.
    if (watched == mLineEdit) {
        return filterEntry(event);
    }
    if (watched == mSlider && filterSlider(event)) {
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void VSliderS1M2::resizeEvent(QResizeEvent*)
{
    FaderLayout::layOut(this, mLineEdit, mSlider, mSections, mFont, QStringLiteral("+9.0"));
    restyle(mSlider, FaderLayout::sliderStyle(mSlider->width()));
}
