#pragma once

#include "panels/DuckingDials.h"
#include "panels/DuckingFrame.h"
#include "panels/FloatingDialog.h"

#include <array>
#include <memory>

class QLabel;
class QPushButton;
class VolumeMeterS1M1;

// The YW3's ducking dialog: the IN 1 level meter, the four ducking
// parameters and the ducking map of IN 1 (OTG, Playback 1/2, 3/4, 5/6), sent
// as a 4-bit mask ("MapIN1"). Every change takes one path,
// in_attributeChanged: stored first, then sent with the dialog's name.
class YW3_PrivateWidget_Ducking : public FloatingDialog, public DuckingDials
{
    Q_OBJECT

public:
    enum MapCell
    {
        OTG,
        Playback1_2,
        Playback3_4,
        Playback5_6,
        MapCellCount
    };

    explicit YW3_PrivateWidget_Ducking(QWidget* parent = nullptr, const QString& name = QString());
    ~YW3_PrivateWidget_Ducking() override;

    // The dial shows the value limited to its range; the value as given is
    // stored and, with send, sent.
    void setParameter(DuckingFrame::Parameter parameter, float value, bool send);
    void setThreshold(float value, bool send) { setParameter(DuckingFrame::Threshold, value, send); }
    void setAttack(float value, bool send) { setParameter(DuckingFrame::Attack, value, send); }
    void setReduction(float value, bool send) { setParameter(DuckingFrame::Reduction, value, send); }
    void setRelease(float value, bool send) { setParameter(DuckingFrame::Release, value, send); }
    // The button, then its flag stored; with send the whole mask goes out.
    void setMapCell(MapCell cell, bool on, bool send);
    void setMapOTG(bool on, bool send) { setMapCell(OTG, on, send); }
    void setMapPlayback1_2(bool on, bool send) { setMapCell(Playback1_2, on, send); }
    void setMapPlayback3_4(bool on, bool send) { setMapCell(Playback3_4, on, send); }
    void setMapPlayback5_6(bool on, bool send) { setMapCell(Playback5_6, on, send); }
    // Bits 0..3 to the four cells in bit order, each with send.
    void setMapIN1(unsigned mask, bool send);
    // The mask of the stored flags (of the buttons while no workspace file is open).
    unsigned mapIN1();

    void setInputTitle(const QString& title);
    void setMapChannelText(const QString& text);
    // Level in tenths of a dB as the device reports it (1 is clip).
    void setInputLevel(int level);

    const DuckingFrame::DialBlock& dialBlock(DuckingFrame::Parameter parameter) const;
    QPushButton* mapButton(MapCell cell) const;
    QPushButton* closeButton() const;
    VolumeMeterS1M1* meter() const;
    static QString mapKey(MapCell cell);

public slots:
    // The object name is not used. "true" and "false" become "1" and "0";
    // a map flag (an attribute with "IN1", not "DuckingSwitchIN1") is stored
    // as a bool (true for a non-zero integer), anything else as its text
    // unless empty; with isSendSig a map flag sends the whole "MapIN1",
    // anything else itself.
    void in_attributeChanged(QString objectName, QString attribute, QString value, bool isSendSig);
    void in_attributeChanged(QString objectName, QString attribute, QString value);
    void loadSettings() override;

protected:
    void relayout() override;
    const DuckingFrame::DialArea& dialArea() const override;

private:
    struct Form;

    std::unique_ptr<Form> ui;
};
