#pragma once

#include "effects/dynamics/DynamicsDialog.h"

class CompressorTool;

// The compressor editor of one input ("Compressor_IN1", "Compressor_IN2"),
// on the yellow-glow background.
class CompressorS1M1 : public DynamicsDialog
{
    Q_OBJECT

public:
    explicit CompressorS1M1(const QString& name = QString(), QWidget* parent = nullptr);

    const CompressorTool& compressorTool() const;
};
