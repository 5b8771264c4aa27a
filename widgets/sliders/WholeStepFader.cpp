/*
 * Keeps a fader's entry and slider in step. The slider's valueChanged writes textOf into the entry
 * and reports the value; a finished edit turns the text into a value through committedValue,
 * clamps it and sets the slider. Derived classes supply the three text rules and call
 * startReporting at the end of their construction. mEmitSignal stays false until then and inside
 * applyRange and applyValue, so only user changes emit. Wheel, key and double-click handling on
 * the slider goes to FaderLayout::filterWholeSteps with mDefaultValue.
 */
#include "widgets/sliders/WholeStepFader.h"

#include "widgets/SharedPatternValidator.h"
#include "widgets/Teardown.h"

#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSlider>

#include <algorithm>

WholeStepFader::WholeStepFader(Qt::Orientation orientation, QWidget* parent) : QWidget(parent)
{
    FaderLayout::createParts(this, mLineEdit, mSlider, orientation);
    mSlider->setPageStep(5);
    connect(mLineEdit, &QLineEdit::editingFinished, this, &WholeStepFader::in_mLineEdit_editingFinished);
    connect(mSlider, &QSlider::valueChanged, this, &WholeStepFader::in_mSlider_valueChanged);
}

WholeStepFader::~WholeStepFader()
{
    // A focused entry finishes its edit when the fader's window goes, after
    // the fader's own classes are gone.
    beginTeardown(*this);
}

int WholeStepFader::value() const
{
    return mSlider->value();
}

int WholeStepFader::minimum() const
{
    return mSlider->minimum();
}

int WholeStepFader::maximum() const
{
    return mSlider->maximum();
}

void WholeStepFader::applyRange(int minimum, int maximum)
{
    maximum = std::max(minimum, maximum);
    // The old validator is deleted only after the new one is installed, so the entry never points
    // at a deleted one. The const_cast is needed because validator() returns a const pointer.
    QValidator* previous = const_cast<QValidator*>(mLineEdit->validator());
    mLineEdit->setValidator(new SharedPatternValidator(patternOf(minimum, maximum), this));
    delete previous;
    QScopedValueRollback<bool> silent(mEmitSignal, false);
    // setRange can move the value into the new range, which runs in_mSlider_valueChanged silently.
    mSlider->setRange(minimum, maximum);
    // The text is rewritten even when the value stays, because the end texts depend on the range.
    refreshText();
}

void WholeStepFader::applyValue(int value)
{
    QScopedValueRollback<bool> silent(mEmitSignal, false);
    // QSlider clamps into its range and runs the slot only if the value actually changes.
    mSlider->setValue(value);
}

void WholeStepFader::refreshText()
{
    mLineEdit->setText(textOf(mSlider->value()));
}

void WholeStepFader::in_mSlider_valueChanged(int value)
{
    mLineEdit->setText(textOf(value));
    // mLastValue also follows silent changes. A user change back to where a setter left the value
    // therefore emits nothing.
    if (value != mLastValue) {
        mLastValue = value;
        if (mEmitSignal) {
            emit valueChanged(value);
        }
    }
}

void WholeStepFader::in_mLineEdit_editingFinished()
{
    // This clamp holds even if a committedValue override returns a value outside the range.
    const int target = std::clamp(committedValue(mLineEdit->text()), mSlider->minimum(), mSlider->maximum());
    if (target == mSlider->value()) {
        // An unchanged target still runs the slot, so an entry left at "+" or "-" shows the
        // value's text again.
        in_mSlider_valueChanged(target);
    } else {
        mSlider->setValue(target);
    }
    mLineEdit->clearFocus();
}

bool WholeStepFader::eventFilter(QObject* watched, QEvent* event)
{
    // Only slider events that filterWholeSteps handles are consumed.
    if (watched == mSlider && FaderLayout::filterWholeSteps(mSlider, event, mDefaultValue)) {
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
