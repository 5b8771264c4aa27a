#pragma once

#include "app/AppSettingsObserver.h"
#include "app/WorkspaceObserver.h"
#include "strips/base/EffectBase.h"

#include <QFont>
#include <QList>
#include <QPointF>
#include <QString>

#include <memory>

struct PerTypeTable;

// The J57's input and effects panel: five columns in one frame. Level
// faders for IN1, IN2, AUX, BT and OTG; noise reduction (NC1, NC2 or bypass,
// a level per type); the compressor with its curve; reverb (STUDIO, LIVE,
// HALL or bypass, dry/wet, room, decay and width per type); and the effect
// meter (FX IN, FX OUT) with MUTE FX.
//
// Levels, noise reduction, reverb and MUTE FX live in the panel's workspace
// group; every user change is stored, then sent at once as
// attributeChanged(objectName(), attribute, value), with no comparison
// against what was sent before. The compressor stores nothing and a load
// does not touch it. A workspace load writes the defaults of a new group,
// brings the stored values into their controls' ranges, shows them and sends
// the whole panel. The setters mirror the device and send nothing.
class J57_PrivateWidget3 : public EffectBase, public WorkspaceObserver, public AppSettingsObserver
{
    Q_OBJECT

public:
    explicit J57_PrivateWidget3(QWidget* parent = nullptr, const QString& name = QString());
    ~J57_PrivateWidget3() override;

    // The object name (first field of every triple) and both observer names.
    J57_PrivateWidget3& setName(const QString& name);
    // The panel font, for every child; the sizes are fitted at the next resize.
    J57_PrivateWidget3& setFont(const QFont& font);

    // Store and show a level (dB) without sending; the fader clamps what it cannot show.
    J57_PrivateWidget3& setInput1Level(int level);
    J57_PrivateWidget3& setInput2Level(int level);
    J57_PrivateWidget3& setAuxLevel(int level);
    J57_PrivateWidget3& setBluetoothLevel(int level);
    J57_PrivateWidget3& setOtgLevel(int level);
    J57_PrivateWidget3& setInput1Range(int minimum, int maximum);
    J57_PrivateWidget3& setInput2Range(int minimum, int maximum);
    J57_PrivateWidget3& setAuxRange(int minimum, int maximum);
    J57_PrivateWidget3& setBluetoothRange(int minimum, int maximum);
    J57_PrivateWidget3& setOtgRange(int minimum, int maximum);
    // Tenths of dB; 1 means clip.
    J57_PrivateWidget3& setVolumeMeterLeft(int level);
    J57_PrivateWidget3& setVolumeMeterRight(int level);
    J57_PrivateWidget3& setMuteFX(bool on);

    QString noiseReductionType();
    QString reverbType();
    // A type as a load applies it: nothing is sent; with loadLevel (loadValues)
    // the type's stored values go to the knobs.
    J57_PrivateWidget3& setNoiseReductionType(const QString& type, bool loadLevel);
    J57_PrivateWidget3& setReverbType(const QString& type, bool loadValues);
    // Store a value under the stored type and show it without sending.
    J57_PrivateWidget3& setNoiseReductionLevel(int level);
    J57_PrivateWidget3& setDryWet(float value);
    J57_PrivateWidget3& setRoom(float value);
    J57_PrivateWidget3& setDecay(float value);
    J57_PrivateWidget3& setWidth(float value);
    J57_PrivateWidget3& setNoiseReductionTitleText(const QString& text);
    J57_PrivateWidget3& setReverbTitleText(const QString& text);

    // The compressor: shown, and sent only with send.
    J57_PrivateWidget3& setThreshold(float value, bool send);
    J57_PrivateWidget3& setGain(float value, bool send);
    J57_PrivateWidget3& setCompressorBypass(bool on, bool send);

    // The level text of a fader: "-∞" at -90, a sign before positive levels.
    static QString levelText(int level);

    void commitChanges() override;
    void loadSettings() override;
    void appSettingsChanged(QString objectName, QString attribute, QString value) override;

public slots:
    // The compressor's transfer curve (dB in and out) in three segments, its
    // working point, the handle to show there and the handle to hide.
    J57_PrivateWidget3& setCompressCurve(QList<QPointF>& CurveGreen, QList<QPointF>& CurveRed,
                                         QList<QPointF>& CurveGray, QPointF& handle, QString visibleHanlde,
                                         QString hiddenHandle);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Form;
    enum Strip
    {
        Input1,
        Input2,
        Aux,
        Bluetooth,
        Otg,
        StripCount
    };

    void connectControls();
    void setLevel(Strip strip, int level);
    void in_fader_valueChanged(Strip strip, int level);
    void showMuteFx(bool on);

    // The effect sections (noise reduction and reverb), per type.
    void selectNoiseReduction(const QString& type);
    void selectReverb(const QString& type);
    void showNoiseReduction(const QString& type);
    void showReverb(const QString& type);
    void enableReverbKnobs(bool on);
    void changeValue(const PerTypeTable& table, int quantity, float value);
    void storeValue(const PerTypeTable& table, int quantity, float value);
    float stored(const PerTypeTable& table, int quantity, const QString& type);
    void showReverbValues(const QString& type);
    void writeDefaults();
    void clampStored();

    void layoutColumns();
    void applyFonts();

    std::unique_ptr<Form> mUi;
    QFont mFont;
    QString mLastReverbType;
    QString mLastNCType;
    int mDefaultInputLevel = 0;
    int mDefaultPlaybackLevel = -90;
    bool mSendOnLoad = true;
};
