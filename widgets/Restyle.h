#pragma once

class QString;
class QWidget;

// Sets a widget's style sheet only when its text differs from the one it
// has. Setting a style sheet, even the same one, re-polishes the widget and
// its children (and decodes any picture the sheet names again), which layout
// and state passes that run on every resize or report cannot afford.
// Returns whether the sheet changed.
bool restyle(QWidget& widget, const QString& sheet);
bool restyle(QWidget* widget, const QString& sheet);
