#pragma once

#include "panels/DuckingFrame.h"
#include "panels/FloatingDialog.h"

#include <QVariant>

#include <array>
#include <memory>
#include <optional>

class J57_PrivateWidget1_1;
class QLabel;
class QPushButton;

// The J57's ducking dialog: the channel header of the inputs, the four
// ducking parameters, the ducking switch and, for each of IN 1 and IN 2, the
// ducking map (which of AUX, BT, OTG and Playback 1/2 .. 9/10 its ducking
// acts on), sent as an 8-bit mask ("MapIN1", "MapIN2"). Every change is
// stored first; a commit then sends what differs from what it last sent, and
// the work state of an input ("IN1WorkState", "IN2WorkState": switch on and
// a source in its map) whenever the switch or its map went out.
class J57_PrivateWidget1 : public FloatingDialog
{
    Q_OBJECT

public:
    // The map cells in the order of their workspace keys.
    enum Cell
    {
        IN1AUX,
        IN2AUX,
        IN1BT,
        IN2BT,
        IN1OTG,
        IN2OTG,
        Playback1_2IN1,
        Playback1_2IN2,
        Playback3_4IN1,
        Playback3_4IN2,
        Playback5_6IN1,
        Playback5_6IN2,
        Playback7_8IN1,
        Playback7_8IN2,
        Playback9_10IN1,
        Playback9_10IN2,
        CellCount
    };

    explicit J57_PrivateWidget1(QWidget* parent = nullptr, const QString& name = QString());
    ~J57_PrivateWidget1() override;

    // A switch state from outside: shown silently; with send stored and
    // committed; never sent by a later commit; stored as "0" or "1"; with
    // sendWorkState both work states go out.
    void setDuckingSwitch(bool on, bool send, bool sendWorkState);
    // The dial only: nothing is stored or sent.
    void setParameter(DuckingFrame::Parameter parameter, float value);
    void setThreshold(float value, bool) { setParameter(DuckingFrame::Threshold, value); }
    void setAttack(float value, bool) { setParameter(DuckingFrame::Attack, value); }
    void setReduction(float value, bool) { setParameter(DuckingFrame::Reduction, value); }
    void setRelease(float value, bool) { setParameter(DuckingFrame::Release, value); }
    // With send the cell is set as by a click (stored and committed when it
    // changes), then its input's work state goes out; without, it is only shown.
    void setCell(Cell cell, bool checked, bool send);
    void setIN1AUX(bool checked, bool send) { setCell(IN1AUX, checked, send); }
    void setIN2AUX(bool checked, bool send) { setCell(IN2AUX, checked, send); }
    void setIN1BT(bool checked, bool send) { setCell(IN1BT, checked, send); }
    void setIN2BT(bool checked, bool send) { setCell(IN2BT, checked, send); }
    void setIN1OTG(bool checked, bool send) { setCell(IN1OTG, checked, send); }
    void setIN2OTG(bool checked, bool send) { setCell(IN2OTG, checked, send); }
    void setPlayback1_2IN1(bool checked, bool send) { setCell(Playback1_2IN1, checked, send); }
    void setPlayback1_2IN2(bool checked, bool send) { setCell(Playback1_2IN2, checked, send); }
    void setPlayback3_4IN1(bool checked, bool send) { setCell(Playback3_4IN1, checked, send); }
    void setPlayback3_4IN2(bool checked, bool send) { setCell(Playback3_4IN2, checked, send); }
    void setPlayback5_6IN1(bool checked, bool send) { setCell(Playback5_6IN1, checked, send); }
    void setPlayback5_6IN2(bool checked, bool send) { setCell(Playback5_6IN2, checked, send); }
    void setPlayback7_8IN1(bool checked, bool send) { setCell(Playback7_8IN1, checked, send); }
    void setPlayback7_8IN2(bool checked, bool send) { setCell(Playback7_8IN2, checked, send); }
    void setPlayback9_10IN1(bool checked, bool send) { setCell(Playback9_10IN1, checked, send); }
    void setPlayback9_10IN2(bool checked, bool send) { setCell(Playback9_10IN2, checked, send); }
    // The rows Playback 3/4 to 9/10.
    void setPlayback3To10Visible(bool visible);
    // Names the channel header (object and observer names).
    void setInputName(const QString& name);

    DialS1M5* dial(DuckingFrame::Parameter parameter) const;
    const DuckingFrame::DialBlock& dialBlock(DuckingFrame::Parameter parameter) const;
    QPushButton* cellButton(Cell cell) const;
    QPushButton* switchButton() const;
    QPushButton* closeButton() const;
    J57_PrivateWidget1_1* header() const;
    static QString cellKey(Cell cell);

public slots:
    // Stores the value under the attribute (the object name is not used)
    // and commits.
    void in_mWidgetListAll_attributeChanged(QString objectName, QString attribute, QString value);
    void on_buttonOFF_toggled(bool checked);
    void loadSettings() override;

protected:
    void relayout() override;
    void fontChanged() override;

private:
    struct Form;

    void commitChanges();
    void sendWorkState(int input);
    // The mask of an input (1 or 2) from its stored flags.
    std::optional<int> duckingMapMask(int input);
    void resetSentValues();
    // A stored value; without a workspace file only the value that is being
    // committed is known.
    std::optional<QVariant> stored(const QString& key);

    std::unique_ptr<Form> ui;
    std::array<double, DuckingFrame::ParameterCount> mLastParameters;
    int mLastDuckingSwitch;
    int mLastMapIN1;
    int mLastMapIN2;
    // The attribute and value being committed.
    QString mPendingKey;
    QString mPendingValue;
};
