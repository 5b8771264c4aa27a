#pragma once

class PushButtonS2M1;
class QString;
class QWidget;

// A Game image button from ":/Icon/<image>Normal.png", "Checked" and
// "Hover" (also the pressed picture), unchecked, without focus, in the
// Preferred size policy; its tint follows whoever owns it.
PushButtonS2M1* makeGameImageButton(QWidget* parent, const QString& objectName, const QString& image);
