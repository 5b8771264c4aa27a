#pragma once

#include "app/AppSettingsObserver.h"
#include "app/WorkspaceObserver.h"
#include "widgets/windows/FramelessWindow2.h"

#include <QTimer>

#include <array>
#include <memory>

class DialS1M9;
class PushButtonS2M1;
class QLabel;

// The CUSTOM tone dialog of the Game page's audio boost: the Low, Mid, High
// and Gain knobs, each change sent as ("Custom", key, integer text) and kept
// in the Game workspace under the dialog's group. Device reports come back
// through setLow and its twins with send off, so they are never echoed. A
// workspace load clamps the stored values to the knobs' ranges and sends all
// four; before the first load nothing is known and nothing is sent.
class ZQ40_PrivateWidget6 : public FramelessWindow2, public WorkspaceObserver, public AppSettingsObserver
{
    Q_OBJECT

public:
    enum Knob
    {
        Low,
        Mid,
        High,
        Gain,
        KnobCount
    };

    // The value of a member or last-sent value that was never set.
    static constexpr float kUnknown = -2147483648.0f;
    static constexpr int kReportStoreMs = 1000;

    explicit ZQ40_PrivateWidget6(QWidget* parent = nullptr, const QString& name = QString());
    ~ZQ40_PrivateWidget6() override;

    // Object name and both observer names.
    ZQ40_PrivateWidget6& setName(const QString& name);
    // The dialog, its title and the four knobs.
    ZQ40_PrivateWidget6& setFont(const QFont& font);
    // Minimum size 325 x 110 (with the first window's shadow) times the factor.
    ZQ40_PrivateWidget6& setScaleFactor(double factor);

    // Device reports (send false) and owner changes: value, workspace key and
    // knob; with send the change goes out, without it counts as sent. A
    // report is stored at once, and the reports that follow it within
    // kReportStoreMs in one write at the end of that time (IN 1's compressor
    // input turns the Gain knob as often as the unit reports its levels).
    ZQ40_PrivateWidget6& setKnobValue(Knob knob, double value, bool send);
    ZQ40_PrivateWidget6& setLow(double value, bool send) { return setKnobValue(Low, value, send); }
    ZQ40_PrivateWidget6& setMid(double value, bool send) { return setKnobValue(Mid, value, send); }
    ZQ40_PrivateWidget6& setHigh(double value, bool send) { return setKnobValue(High, value, send); }
    ZQ40_PrivateWidget6& setGain(double value, bool send) { return setKnobValue(Gain, value, send); }

    // Sends every value that differs from the one last sent.
    void commitChanges();
    // Sends every known value, sent before or not.
    void sendAll();

    // The knobs' own settings; a knob value set here is shown only (nothing
    // stored or sent), a saved value is stored only (knob and sending untouched).
    ZQ40_PrivateWidget6& setKnobDefault(Knob knob, double value);
    ZQ40_PrivateWidget6& setKnobRange(Knob knob, double minimum, double maximum);
    ZQ40_PrivateWidget6& setKnobStep(Knob knob, double step);
    ZQ40_PrivateWidget6& setKnobDial(Knob knob, double value);
    ZQ40_PrivateWidget6& saveKnob(Knob knob, double value);
    ZQ40_PrivateWidget6& setLowDefault(double value) { return setKnobDefault(Low, value); }
    ZQ40_PrivateWidget6& setMidDefault(double value) { return setKnobDefault(Mid, value); }
    ZQ40_PrivateWidget6& setHighDefault(double value) { return setKnobDefault(High, value); }
    ZQ40_PrivateWidget6& setGainDefault(double value) { return setKnobDefault(Gain, value); }
    ZQ40_PrivateWidget6& setLowRange(double minimum, double maximum) { return setKnobRange(Low, minimum, maximum); }
    ZQ40_PrivateWidget6& setMidRange(double minimum, double maximum) { return setKnobRange(Mid, minimum, maximum); }
    ZQ40_PrivateWidget6& setHighRange(double minimum, double maximum) { return setKnobRange(High, minimum, maximum); }
    ZQ40_PrivateWidget6& setGainRange(double minimum, double maximum) { return setKnobRange(Gain, minimum, maximum); }
    ZQ40_PrivateWidget6& setLowStep(double step) { return setKnobStep(Low, step); }
    ZQ40_PrivateWidget6& setMidStep(double step) { return setKnobStep(Mid, step); }
    ZQ40_PrivateWidget6& setHighStep(double step) { return setKnobStep(High, step); }
    ZQ40_PrivateWidget6& setGainStep(double step) { return setKnobStep(Gain, step); }
    ZQ40_PrivateWidget6& setLowDial(double value) { return setKnobDial(Low, value); }
    ZQ40_PrivateWidget6& setMidDial(double value) { return setKnobDial(Mid, value); }
    ZQ40_PrivateWidget6& setHighDial(double value) { return setKnobDial(High, value); }
    ZQ40_PrivateWidget6& setGainDial(double value) { return setKnobDial(Gain, value); }
    ZQ40_PrivateWidget6& saveLow(double value) { return saveKnob(Low, value); }
    ZQ40_PrivateWidget6& saveMid(double value) { return saveKnob(Mid, value); }
    ZQ40_PrivateWidget6& saveHigh(double value) { return saveKnob(High, value); }
    ZQ40_PrivateWidget6& saveGain(double value) { return saveKnob(Gain, value); }
    ZQ40_PrivateWidget6& saveValue(const QString& key, const QVariant& value);

    // An invalid colour changes nothing.
    void setThemeColor(const QColor& color) override;
    void loadSettings() override;
    void appSettingsChanged(QString objectName, QString attribute, QString value) override;

    DialS1M9* dial(Knob knob) const;
    QLabel* titleLabel() const;
    PushButtonS2M1* closeButton() const;
    QWidget* body() const { return mBody; }
    float knobValue(Knob knob) const { return mValues[knob]; }
    float lastSent(Knob knob) const { return mSent[knob]; }
    double scaleFactor() const { return mScaleFactor; }
    // The attribute and workspace key of a knob ("Low" ...).
    static QString key(Knob knob);

public slots:
    void in_widgetDial_Low_valueChanged(double value);
    void in_widgetDial_Mid_valueChanged(double value);
    void in_widgetDial_High_valueChanged(double value);
    void in_widgetDial_Gain_valueChanged(double value);
    // Stores the reported values that waited.
    void in_mStoreTimer_timeout();

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Form;

    void takeUserValue(Knob knob, double value);
    // Writes a knob's value to the workspace; a reported one that waited is
    // so written already.
    void store(Knob knob, double value);
    void storeReported(Knob knob, double value);
    void emitValue(Knob knob);
    void relayout();

    std::unique_ptr<Form> ui;
    QWidget* mBody;
    QColor mThemeColor{255, 241, 162};
    double mScaleFactor = 1.0;
    std::array<float, KnobCount> mValues;
    std::array<float, KnobCount> mSent;
    QTimer mStoreTimer;
    std::array<bool, KnobCount> mStorePending{};
};
