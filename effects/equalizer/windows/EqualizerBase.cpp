/*
 * Constructs the abstract base window on a frameless window.
 */
#include "effects/equalizer/windows/EqualizerBase.h"

EqualizerBase::EqualizerBase(QWidget* parent) : FramelessWindow(parent) {}
