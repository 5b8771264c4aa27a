#pragma once

#include "widgets/sliders/FaderLayout.h"

#include <QFont>
#include <QWidget>

class QLineEdit;
class QSlider;

// A fader whose slider holds whole numbers, with an entry that shows the
// value as text and takes a typed one. Setters never emit; a user change (a
// drag, the wheel by whole notches, the arrow keys, a double-click to the
// default, a committed entry) emits valueChanged once the value differs from
// the last one shown. What the text says and what a typed text asks for are
// each fader's own.
class WholeStepFader : public QWidget
{
    Q_OBJECT

public:
    ~WholeStepFader() override;

    int value() const;
    int minimum() const;
    int maximum() const;
    // The value a double-click restores.
    int defaultValue() const { return mDefaultValue; }

signals:
    void valueChanged(int value);

public slots:
    void in_mSlider_valueChanged(int value);
    void in_mLineEdit_editingFinished();

protected:
    WholeStepFader(Qt::Orientation orientation, QWidget* parent);

    // The entry's text for a value.
    virtual QString textOf(int value) const = 0;
    // The entry's validator pattern for a range.
    virtual QString patternOf(int minimum, int maximum) const = 0;
    // The value a committed entry text asks for.
    virtual int committedValue(const QString& text) const = 0;

    // Installs a fresh validator for the range and moves the value into it
    // silently; a maximum below the minimum is taken as the minimum.
    void applyRange(int minimum, int maximum);
    // Sets the slider (which clamps) without reporting.
    void applyValue(int value);
    // Rewrites the entry for the current value, after a change of its text.
    void refreshText();
    // Ends the construction: from here on user changes are reported.
    void startReporting() { mEmitSignal = true; }

    bool eventFilter(QObject* watched, QEvent* event) override;

    QLineEdit* mLineEdit = nullptr;
    QSlider* mSlider = nullptr;
    QFont mFont;
    FaderLayout::Sections mSections;
    int mDefaultValue = 0;

private:
    bool mEmitSignal = false;
    int mLastValue = 0;
};
