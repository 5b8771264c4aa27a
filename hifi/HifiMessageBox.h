#pragma once

#include <QMessageBox>

#include <functional>

// The message boxes of the HiFi page: plain text always (file names reach
// them and must never be taken for markup), an OK button, the dark or light
// sheet of the colour scheme, restyled while open when the scheme changes.
// Every modal box of the page runs through run(), which tests replace so that
// no person has to answer.
namespace HifiMessageBox {

using Runner = std::function<int(QMessageBox&)>;

// The box runs modally; the result is its exec() result.
int run(QMessageBox& box);
// Replaces how boxes run (an empty runner restores exec()).
void setRunner(Runner runner);

QString styleSheet(bool dark);

} // namespace HifiMessageBox

void showPageMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text);
