#pragma once

#include "panels/FloatingDialog.h"
#include "panels/TapTempo.h"

#include <memory>

class DialS1M5;
class QPushButton;
class YW3_PrivateWidget_Echo_Chart;

// The YW3's echo dialog: the tap chart on the left; on the right the Time,
// Feedback, Output and Dry/Wet knobs, the direction button ("L" / "R"), tap
// tempo, the channel and ping-pong buttons. Every change takes one path,
// in_attributeChanged: stored first, then sent with the dialog's name; there
// is no last-sent copy, so every knob step goes out.
class YW3_PrivateWidget_Echo : public FloatingDialog
{
    Q_OBJECT

public:
    explicit YW3_PrivateWidget_Echo(QWidget* parent = nullptr, const QString& name = QString());
    ~YW3_PrivateWidget_Echo() override;

    // Each sets its control without its signals, passes the value on to the
    // chart where it draws it, stores the value's text and, with send, sends it.
    void setDirectionLeft(bool left, bool send);
    void setDelay(int ms, bool send);
    // Sent and stored rounded to whole numbers.
    void setFeedback(float value, bool send);
    void setOutput(int value, bool send);
    void setMix(float value, bool send);
    void setPingPong(bool on, bool send);
    void setChannel(bool on, bool send);

    TapTempo& tapTempo() { return mTapTempo; }
    YW3_PrivateWidget_Echo_Chart* chart() const;
    DialS1M5* timeDial() const;
    DialS1M5* feedbackDial() const;
    DialS1M5* outputDial() const;
    DialS1M5* mixDial() const;
    QPushButton* directionButton() const;
    QPushButton* tapButton() const;
    QPushButton* channelButton() const;
    QPushButton* pingPongButton() const;
    QPushButton* closeButton() const;

public slots:
    // The object name is not used: a non-empty value is stored as it is;
    // with isSendSig the triple goes out, an empty value too.
    void in_attributeChanged(QString objectName, QString attribute, QString value, bool isSendSig);
    void in_attributeChanged(QString objectName, QString attribute, QString value);
    void loadSettings() override;

protected:
    void relayout() override;

private:
    struct Form;

    void tap();
    void setChecked(QPushButton* button, bool on);
    void setKnob(DialS1M5* knob, float value);

    std::unique_ptr<Form> ui;
    TapTempo mTapTempo;
    bool mDirectionLeft = true;
};
