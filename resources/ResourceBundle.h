#pragma once

#include <QStringList>

// Paths into the compiled-in resource bundle.
namespace ResourceBundle {

// The fonts the program registers at start-up, in order.
QStringList applicationFonts();

} // namespace ResourceBundle
