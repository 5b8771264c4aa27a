#pragma once

#include "effects/equalizer/windows/EqualizerWindow.h"

#include <array>

class QGridLayout;
class VSliderS1M2;
class VolumeMeterS1M5;

// The equalizer window of an output: an INPUT column (meter and the input
// gain, the equalizer's pre-gain), the panel, and an OUTPUT column (meter and
// the output gain). The input gain is one value: what the fader shows is what
// the curves draw, what is stored and what is sent, whether it came from the
// fader, the device, a workspace or an imported filter file. The window keeps
// copies of the imported target and source curves beside the workspace
// files. The variants differ only in the ranges of their faders.
class EqualizerOutputWindow : public EqualizerWindow
{
public:
    struct Fader
    {
        std::array<int, 4> zones; // maximum, threshold 1, threshold 2, minimum
        float defaultValue;
        bool infinityAtMin;
    };
    struct Faders
    {
        Fader input;
        Fader output;
    };

    EqualizerOutputWindow* setGainOutputRange(int maximum, int threshold1, int threshold2, int minimum);
    EqualizerOutputWindow* setGainOutputZones(int maximum, int threshold1, int threshold2, int minimum,
                                              int defaultValue);
    EqualizerOutputWindow* setGainOutputInfinityAtMin(bool on);

    // A band value from another panel: the row only; nothing is drawn,
    // stored or sent.
    void setBandValue(const QString& band, const QString& attribute, const QString& value);
    // Stores the input fader's value and draws with it.
    void saveGainInput();

    void loadSettings() override;

    // The device's input gain moves the fader and the curves; nothing is
    // stored or sent.
    void setGainInputLeft(float dB) override;
    void setGainInputRight(float dB) override;
    void setGainOutputLeft(float dB) override;
    void setGainOutputRight(float dB) override;
    void setInputLevelLeft(int tenths) override;
    void setInputLevelRight(int tenths) override;
    void setOutputLevelLeft(int tenths) override;
    void setOutputLevelRight(int tenths) override;

    VSliderS1M2* inputFader() const { return mInput.fader; }
    VSliderS1M2* outputFader() const { return mOutput.fader; }
    VolumeMeterS1M5* inputMeter() const { return mInput.meter; }
    VolumeMeterS1M5* outputMeter() const { return mOutput.meter; }
    QLabel* inputLabel() const { return mInput.label; }
    QLabel* outputLabel() const { return mOutput.label; }
    // Where the copies of the imported curves live ("_EQTargetFile.csv",
    // "_EQSourceFile.csv" after it); empty without a workspace file.
    QString curveFileBase() const;

protected:
    EqualizerOutputWindow(const QString& name, QWidget* parent, const Form& form, const Faders& faders);

    void sizeColumns(int width) override;
    void layoutColumns() override;
    void fitColumnFonts() override;
    void in_widgetEqPanel_attributeChanged(const QString& objectName, const QString& attribute,
                                           const QString& value) override;
    // The file's pre-gain counts as a move of the input fader to it.
    void in_widgetEqPanel_importPreGain(double preGain) override;

private:
    struct Column
    {
        QWidget* widget = nullptr;
        QLabel* label = nullptr;
        QGridLayout* grid = nullptr;
        VolumeMeterS1M5* meter = nullptr;
        VSliderS1M2* fader = nullptr;
        float defaultValue = 0; // the value a double-click and a new group give
    };

    struct ColumnNames
    {
        const char* column;
        const char* label;
        const char* english;
        const char* chinese;
        const char* grid;
        const char* meter;
        const char* fader;
    };

    Column buildColumn(const ColumnNames& names, const Fader& settings);
    void setInputGain(float dB);
    // Replaces the copy only once the whole file is copied; the copy itself chosen is kept.
    void copyCurveFile(const QString& suffix, const QString& path);
    void importCurveCopies();
    void in_slider_valueChanged(float dB);
    void in_slider_2_valueChanged(float dB);

    Column mInput;
    Column mOutput;
};
