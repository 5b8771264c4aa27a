#pragma once

#include "app/AppSettingsObserver.h"
#include "app/WorkspaceObserver.h"
#include "widgets/windows/FramelessWindow2.h"

#include <array>
#include <memory>

class DialS1M9;
class PushButtonS2M1;
class QLabel;
class VolumeMeterS2M2;

// The second form of the ZQ40's ducking dialog, in the theme colour: the four
// shared parameters (Threshold, Attack, Reduction, Release), a ducking switch
// per input, the ducking map of IN1 and IN2 over OTG IN and Playback 1/2, 3/4
// and 5/6, and the input meter. Every change is kept in the dialog's group of
// the workspace and sent as (name, attribute, value); a map change sends the
// whole mask of its input: bits 0..3 from the cells, bit 4 (Playback 7/8,
// which has no cell) from the workspace. Device reports come back through the
// setters with send off.
class ZQ40_PrivateWidget5 : public FramelessWindow2, public WorkspaceObserver, public AppSettingsObserver
{
    Q_OBJECT

public:
    enum Parameter
    {
        Threshold,
        Attack,
        Reduction,
        Release,
        ParameterCount
    };
    // The toggles, in the order of their keys' table.
    enum Toggle
    {
        DuckingSwitchIN1,
        DuckingSwitchIN2,
        IN1OTGIN,
        IN2OTGIN,
        IN1Playback1_2,
        IN2Playback1_2,
        IN1Playback3_4,
        IN2Playback3_4,
        IN1Playback5_6,
        IN2Playback5_6,
        ToggleCount
    };

    explicit ZQ40_PrivateWidget5(QWidget* parent = nullptr, const QString& name = QString());
    ~ZQ40_PrivateWidget5() override;

    // Object name (the first field of every triple and the workspace group)
    // and both observer names.
    void setName(const QString& name);
    // The dialog, every widget in it, and the meter.
    void setFont(const QFont& font);
    // Minimum size 374 x 252 (with the first window's shadow) times the factor.
    void setScaleFactor(double factor);
    void setMeterName(const QString& name);
    void setChannelName(const QString& text);
    void setMeterLevelLeft(int level);
    void setMeterLevelRight(int level);

    // A parameter from the owner or the device: the knob (when the value is
    // in its range), the workspace and, with send, the device.
    void setParameter(Parameter parameter, float value, bool send);
    void setParameterRange(Parameter parameter, float minimum, float maximum);
    void setParameterDefault(Parameter parameter, float value);
    float parameterDefault(Parameter parameter) const;
    void setParameterLeftText(Parameter parameter, const QString& text);
    void setParameterRightText(Parameter parameter, const QString& text);

    void setThreshold(float value, bool send) { setParameter(Threshold, value, send); }
    void setAttack(float value, bool send) { setParameter(Attack, value, send); }
    void setReduction(float value, bool send) { setParameter(Reduction, value, send); }
    void setRelease(float value, bool send) { setParameter(Release, value, send); }
    void setThresholdRange(float minimum, float maximum) { setParameterRange(Threshold, minimum, maximum); }
    void setAttackRange(float minimum, float maximum) { setParameterRange(Attack, minimum, maximum); }
    void setReductionRange(float minimum, float maximum) { setParameterRange(Reduction, minimum, maximum); }
    void setReleaseRange(float minimum, float maximum) { setParameterRange(Release, minimum, maximum); }
    void setThresholdDefault(float value) { setParameterDefault(Threshold, value); }
    void setAttackDefault(float value) { setParameterDefault(Attack, value); }
    void setReductionDefault(float value) { setParameterDefault(Reduction, value); }
    void setReleaseDefault(float value) { setParameterDefault(Release, value); }
    float thresholdDefault() const { return parameterDefault(Threshold); }
    float attackDefault() const { return parameterDefault(Attack); }
    float reductionDefault() const { return parameterDefault(Reduction); }
    float releaseDefault() const { return parameterDefault(Release); }
    void setThresholdLeftText(const QString& text) { setParameterLeftText(Threshold, text); }
    void setThresholdRightText(const QString& text) { setParameterRightText(Threshold, text); }
    void setAttackLeftText(const QString& text) { setParameterLeftText(Attack, text); }
    void setAttackRightText(const QString& text) { setParameterRightText(Attack, text); }
    void setReductionLeftText(const QString& text) { setParameterLeftText(Reduction, text); }
    void setReductionRightText(const QString& text) { setParameterRightText(Reduction, text); }
    void setReleaseLeftText(const QString& text) { setParameterLeftText(Release, text); }
    void setReleaseRightText(const QString& text) { setParameterRightText(Release, text); }

    // A toggle: flag, button and workspace, sent with send (a map cell sends
    // its input's mask). The State form sets the flag only, the Checked form
    // the button only.
    void setToggle(Toggle toggle, bool on, bool send);
    void setToggleState(Toggle toggle, bool on);
    void setToggleChecked(Toggle toggle, bool on);
#define ZQ40_DUCKING_TOGGLE(name)                                                                                      \
    void set##name(bool on, bool send)                                                                                 \
    {                                                                                                                  \
        setToggle(name, on, send);                                                                                     \
    }                                                                                                                  \
    void set##name##State(bool on)                                                                                     \
    {                                                                                                                  \
        setToggleState(name, on);                                                                                      \
    }                                                                                                                  \
    void set##name##Checked(bool on)                                                                                   \
    {                                                                                                                  \
        setToggleChecked(name, on);                                                                                    \
    }
    ZQ40_DUCKING_TOGGLE(DuckingSwitchIN1)
    ZQ40_DUCKING_TOGGLE(DuckingSwitchIN2)
    ZQ40_DUCKING_TOGGLE(IN1OTGIN)
    ZQ40_DUCKING_TOGGLE(IN2OTGIN)
    ZQ40_DUCKING_TOGGLE(IN1Playback1_2)
    ZQ40_DUCKING_TOGGLE(IN2Playback1_2)
    ZQ40_DUCKING_TOGGLE(IN1Playback3_4)
    ZQ40_DUCKING_TOGGLE(IN2Playback3_4)
    ZQ40_DUCKING_TOGGLE(IN1Playback5_6)
    ZQ40_DUCKING_TOGGLE(IN2Playback5_6)
#undef ZQ40_DUCKING_TOGGLE

    // Bits 0..3 of the mask to the four cells of the input, in order, each
    // with the send flag; bit 4 and above are not the cells'.
    void setMapIN1(int mask, bool send);
    void setMapIN2(int mask, bool send);
    // Stores a non-empty text under the key.
    void saveValue(const QString& key, const QString& text);

    // An invalid colour changes nothing.
    void setThemeColor(const QColor& color) override;
    void moveBy(QPointF delta) override;
    void loadSettings() override;
    void appSettingsChanged(QString objectName, QString attribute, QString value) override;

    DialS1M9* dial(Parameter parameter) const;
    QLabel* caption(Parameter parameter) const;
    PushButtonS2M1* button(Toggle toggle) const;
    PushButtonS2M1* closeButton() const;
    VolumeMeterS2M2* meter() const;
    QWidget* body() const
    {
        return mBody;
    }
    bool toggleState(Toggle toggle) const
    {
        return mFlags[toggle];
    }
    // The mask of an input (1 or 2) as it is sent now.
    int mapMask(int input);
    double scaleFactor() const
    {
        return mScaleFactor;
    }
    QColor themeColor() const
    {
        return mThemeColor;
    }
    static QString parameterName(Parameter parameter);
    static QString toggleKey(Toggle toggle);

public slots:
    // Stores a non-empty value under the attribute, then with send: "true" and
    // "false" become "1" and "0"; a switch goes out as it is, anything naming
    // an input goes out as that input's mask, the rest as it is.
    void in_mWidgetListAll_attributeChanged(QString objectName, QString attribute, QString value,
                                            bool isSendSig = true);
    void on_buttonSwitchIN1_clicked();
    void on_buttonSwitchIN2_clicked();
    void on_IN1OTG_clicked();
    void on_IN2OTG_clicked();
    void on_playback1_2IN1_clicked();
    void on_playback1_2IN2_clicked();
    void on_playback3_4IN1_clicked();
    void on_playback3_4IN2_clicked();
    void on_playback5_6IN1_clicked();
    void on_playback5_6IN2_clicked();

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Form;

    void toggleClicked(Toggle toggle);
    void sendMap(int input);
    void setMap(int input, int mask, bool send);
    void applyThemeStyles();
    void relayout();

    std::unique_ptr<Form> ui;
    QWidget* mBody;
    QColor mThemeColor{0xff, 0xf1, 0xa2};
    double mScaleFactor = 1.0;
    std::array<bool, ToggleCount> mFlags{};
};
