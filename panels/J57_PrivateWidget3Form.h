#pragma once

// The children of J57_PrivateWidget3, as its form names them: the frame with
// its five columns (the faders, noise reduction, the compressor, reverb and
// the effect meter) and the texts of both languages. The columns' children
// have no layout: the panel places them; only the pictures hold grids that
// centre their buttons over the drawn keys.

#include "panels/J57_PrivateWidget3.h"

#include "effects/panels/CompressorSection.h"
#include "effects/panels/PerTypeTable.h"
#include "widgets/LanguageTexts.h"
#include "widgets/buttons/pictures/PictureSelector.h"
#include "widgets/dials/DialS1M1.h"
#include "widgets/dials/DialS1M5.h"
#include "widgets/meters/VolumeMeterS1M7.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <array>
#include <memory>

struct J57_PrivateWidget3::Form
{
    // Quantities of the per-type tables.
    static constexpr int kLevel = 0;
    static constexpr int kDryWet = 0;
    static constexpr int kDecay = 1;
    static constexpr int kRoom = 2;
    static constexpr int kWidth = 3;

    struct LevelStrip
    {
        QLabel* name = nullptr;
        QSlider* fader = nullptr;
        QLabel* value = nullptr;
        QString key; // workspace key and attribute
    };

    QVBoxLayout* verticalLayout = nullptr;
    QFrame* frameMain = nullptr;
    QHBoxLayout* columnsLayout = nullptr;
    // "widget1", "widget2", "widget5", "widget3", "widget4", left to right.
    std::array<QWidget*, 5> columns{};

    std::array<LevelStrip, StripCount> strips;

    QLineEdit* lineEditNoiseReduction = nullptr;
    DialS1M5* dialNoiseReduction = nullptr;
    QLabel* labelNoiseClass = nullptr;
    std::unique_ptr<PictureSelector> ncPair;
    QPushButton* pushButtonNC3 = nullptr;
    std::unique_ptr<PictureSelector> ncBypass;

    std::unique_ptr<CompressorSection> compressor;

    QLineEdit* lineEditReverb = nullptr;
    DialS1M5* dialDryWet = nullptr;
    QLabel* labelDry = nullptr;
    QLabel* labelWet = nullptr;
    QLabel* labelRoomSize = nullptr;
    QLabel* labelDecayRate = nullptr;
    QLabel* labelWidth = nullptr;
    DialS1M1* dialRoom = nullptr;
    DialS1M1* dialDecay = nullptr;
    DialS1M1* dialWidth = nullptr;
    std::unique_ptr<PictureSelector> reverbColumn;

    QLabel* labelFxIn = nullptr;
    QLabel* labelFxOut = nullptr;
    VolumeMeterS1M7* meter = nullptr;
    std::unique_ptr<PictureSelector> muteFx;

    LanguageTexts texts;

    void setupUi(J57_PrivateWidget3* panel);

    // The captions that take the room-size caption's font.
    QList<QWidget*> captions() const;
    // The buttons over the pictures, which take the MUTE FX button's font.
    QList<QPushButton*> pictureButtons() const;
};
