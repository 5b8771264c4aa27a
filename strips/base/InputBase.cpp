#include "InputBase.h"

InputBase::InputBase(QWidget* parent) : Solo(parent) {}
