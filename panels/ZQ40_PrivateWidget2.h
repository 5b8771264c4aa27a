#pragma once

#include "panels/DuckingDials.h"
#include "panels/DuckingFrame.h"
#include "panels/FloatingDialog.h"

#include <array>
#include <memory>

class DialS1M5;
class J57_PrivateWidget1_1;
class QLabel;
class QPushButton;

// The ZQ40's ducking window: the IN 1 + IN 2 channel header with its two
// level bars, the four ducking parameters that both inputs share
// (Threshold, Attack, Reduction, Release), a ducking switch per input and,
// per input, the ducking map: which of OTG IN and Playback 1/2 .. 7/8 its
// ducking acts on, sent as a 5-bit mask ("MapIN1", "MapIN2"). Every change is
// stored in the window's workspace group and sent as (name, attribute, value);
// device reports come back through the setters with send false.
class ZQ40_PrivateWidget2 : public FloatingDialog, public DuckingDials
{
    Q_OBJECT

public:
    using Parameter = DuckingFrame::Parameter;
    static constexpr Parameter Threshold = DuckingFrame::Threshold;
    static constexpr Parameter Attack = DuckingFrame::Attack;
    static constexpr Parameter Reduction = DuckingFrame::Reduction;
    static constexpr Parameter Release = DuckingFrame::Release;
    static constexpr int ParameterCount = DuckingFrame::ParameterCount;
    // The switches and the map cells, in the order of their workspace keys.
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
        IN1Playback7_8,
        IN2Playback7_8,
        ToggleCount
    };

    explicit ZQ40_PrivateWidget2(QWidget* parent = nullptr, const QString& name = QString());
    ~ZQ40_PrivateWidget2() override;

    // The scale factor sizes it from 531 x 416 (with the shadow of 5); the
    // font goes to every widget in it and to the channel header.

    // The dial shows the value limited to its range; the value as given is
    // stored and, with send, sent.
    void setParameter(Parameter parameter, float value, bool send);
    void setThreshold(bool send, float value) { setParameter(Threshold, value, send); }
    void setAttack(bool send, float value) { setParameter(Attack, value, send); }
    void setReduction(bool send, float value) { setParameter(Reduction, value, send); }
    void setRelease(bool send, float value) { setParameter(Release, value, send); }

    // The button, then the stored "true"/"false"; with send the switch goes
    // out as "1"/"0", a cell as its input's whole mask.
    void setToggle(Toggle toggle, bool on, bool send);
    void setDuckingSwitchIN1(bool on, bool send) { setToggle(DuckingSwitchIN1, on, send); }
    void setDuckingSwitchIN2(bool on, bool send) { setToggle(DuckingSwitchIN2, on, send); }
    void setIN1OTGIN(bool on, bool send) { setToggle(IN1OTGIN, on, send); }
    void setIN2OTGIN(bool on, bool send) { setToggle(IN2OTGIN, on, send); }
    void setIN1Playback1_2(bool on, bool send) { setToggle(IN1Playback1_2, on, send); }
    void setIN2Playback1_2(bool on, bool send) { setToggle(IN2Playback1_2, on, send); }
    void setIN1Playback3_4(bool on, bool send) { setToggle(IN1Playback3_4, on, send); }
    void setIN2Playback3_4(bool on, bool send) { setToggle(IN2Playback3_4, on, send); }
    void setIN1Playback5_6(bool on, bool send) { setToggle(IN1Playback5_6, on, send); }
    void setIN2Playback5_6(bool on, bool send) { setToggle(IN2Playback5_6, on, send); }
    void setIN1Playback7_8(bool on, bool send) { setToggle(IN1Playback7_8, on, send); }
    void setIN2Playback7_8(bool on, bool send) { setToggle(IN2Playback7_8, on, send); }
    // Bits 0..4 to the input's five cells in bit order; higher bits are ignored.
    void setMapIN1(unsigned mask, bool send);
    void setMapIN2(unsigned mask, bool send);
    // The mask of an input (1 or 2) as its cells show it.
    unsigned mapMask(int input) const;

    // Levels in tenths of a dB as the device reports them, to the header's bars.
    void setVolumeMeterIN1(int level);
    void setVolumeMeterIN2(int level);

    void setInputName(const QString& name);
    void setInputChannelName(const QString& name);

    QWidget* dialBlock(Parameter parameter) const;
    QLabel* dialTitle(Parameter parameter) const;
    QPushButton* button(Toggle toggle) const;
    QPushButton* closeButton() const;
    QLabel* titleLabel() const;
    QLabel* mapTitleLabel() const;
    J57_PrivateWidget1_1* header() const;
    static QString parameterKey(Parameter parameter);
    static QString toggleKey(Toggle toggle);

public slots:
    // Stores a non-empty value under the attribute; then, with send, "true"
    // and "false" become "1" and "0", a switch goes out as it is, a cell
    // ("IN1..." or "IN2...") as its input's mask, anything else as it is.
    void in_mWidgetListAll_attributeChanged(QString objectName, QString attribute, QString value,
                                            bool isSendSig = true);
    void loadSettings() override;

protected:
    void relayout() override;
    void fontChanged() override;
    const DuckingFrame::DialArea& dialArea() const override;

private:
    struct Form;

    void sendMap(int input);
    void setMap(int input, unsigned mask, bool send);

    std::unique_ptr<Form> ui;
};
