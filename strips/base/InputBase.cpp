/*
 * Defines the button names that InputBase passes to setButtonState and buttonState.
 */
#include "InputBase.h"

const QString InputBase::kSolo = QStringLiteral("SOLO");
const QString InputBase::kMute = QStringLiteral("MUTE");

InputBase::InputBase(QWidget* parent) : Solo(parent) {}
