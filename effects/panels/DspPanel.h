#pragma once

#include "strips/base/EffectBase.h"
#include "strips/base/NamedChannel.h"

#include <QColor>
#include <QList>
#include <QSize>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class DialS1M10;
class LanguageTexts;
class QLabel;
class QPushButton;

// One effect value of a DSP panel: its workspace key and the range and reset
// value of the knob that shows it.
struct DspValue
{
    QString key;
    float minimum;
    float maximum;
    float reset;
    // A load leaves it unsent (it goes out with the load's commit); the
    // others are taken as sent when the load applies them.
    bool pendingOnLoad;
};

// One knob: the values it moves together, the attribute they go out as and
// how the knob shows them.
struct DspKnob
{
    QString dial;
    QString label;
    QString attribute;
    QList<int> values;
    std::function<float(const QList<float>&)> sent;
    // Low end of the band, high end, the value.
    std::function<std::array<float, 3>(const QList<float>&)> shown;
    QList<int> switches;        // one switch, or two that colour the knob by how many are on
    std::array<float, 3> steps; // drag, wheel, key
    int decimals;               // -1: whole steps
    const char* english;
    const char* chinese;
    QString settingsButton; // empty: none
    QString settingsTarget; // first field of its ("Show", "1")
};

struct DspSwitch
{
    QString key;
    bool defaultOn;
};

struct DspTable
{
    QString className;
    QSize minimum;
    float initialValue; // values and last-sent copies before the first load
    QList<DspValue> values;
    QList<DspKnob> knobs;
    QList<DspSwitch> switches;
    const char* titleEnglish;
    const char* titleChinese;
    float titleHeight;    // in units of the panel's height / 273
    QString captionStyle; // the captions' style until a switch colours them (empty: none)
};

// The frame, values, switches and commit shared by the DSP panels (EffectS1M6,
// EffectS1M7), driven by the panel's table. The shared name bar carries the
// read-only title and the hover close button, which hides itself and asks
// (objectName, "Hide", "1"). Knobs move their values together; a user move
// stores them (echoed "Save_" + key while save echo is on) and commits. The
// setters mirror the device: a value setter stores and shows and takes the
// value as sent unless told to keep it pending; a switch setter colours the
// knob and its caption and stores the switch, never sending it. A commit
// sends each knob's attribute whose values changed, then "Bypass". A load
// writes a new group's defaults, brings the values into their knobs' ranges,
// applies them (only pending ones go out), the switches and the bypass.
class DspPanel : public NamedChannel<DspPanel, EffectBase>
{
    Q_OBJECT

public:
    ~DspPanel() override;

    DialS1M10* dial(int knob) const { return mDials.at(knob); }
    QLabel* caption(int knob) const { return mCaptions.at(knob); }
    QPushButton* settingsButton(int knob) const { return mSettings.at(knob); }
    QPushButton* bypassButton() const { return mBypassButton; }
    float effectValue(int index) const { return mValues.at(index); }
    bool isBypassed() const { return mBypass; }

    void loadSettings() override;
    void appSettingsChanged(QString objectName, QString attribute, QString value) override;

public slots:
    void commitChanges() override;

protected:
    DspPanel(QWidget* parent, const QString& name, const DspTable& table);

    void applyFont(const QFont& font);
    // Bypass taken as sent, stored, shown; never sent by this path.
    void applyBypass(bool on);
    // Nothing when the value is the one held (a NaN always differs); else
    // held, taken as sent unless keepPending, stored and shown.
    void applyValue(int index, float value, bool keepPending);
    void applySwitches(const QList<int>& switches, const QList<bool>& on);

    // The frame at scale s (the height / 273): title, close button, corners,
    // bypass button. Returns the caption height trunc(12 s).
    int layoutFrame(float s);
    // The captions' font for their height; returns the font.
    QFont captionFont(int height);

    static QColor stateColour(int on, int of);

private:
    void showKnob(int knob);
    int knobOf(int value) const;
    void updateBypassStyle();
    void userMoved(int knob, float value);

    const DspTable& mTable;
    QList<DialS1M10*> mDials;
    QList<QLabel*> mCaptions;
    QList<QPushButton*> mSettings;
    QPushButton* mBypassButton;
    QList<float> mValues;
    QList<float> mLastSent;
    QList<bool> mSwitches;
    bool mBypass = false;
    bool mLastBypass = false;
    std::unique_ptr<LanguageTexts> mTexts;
};
