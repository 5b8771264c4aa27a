#pragma once

#include "widgets/windows/TabWindowBody.h"

class FramelessWindowBase;
class QColor;
class QWidget;
class TabWindowCommon;
class WidgetSytem2;

// What the console's Prof and Game settings windows share.
namespace ConsoleSettings {

// The four tabs' titles per language: system, device, audio, about.
TabWindowBody::TabTitles tabTitles();

// A settings window of the console: a hidden frameless child of the main
// window without edge resizing, named "Settings", in the application font,
// with the per-language titles and the four pages in tab order.
void setUpWindow(FramelessWindowBase& frame, TabWindowCommon& tabs, QWidget* owner, QWidget* system, QWidget* device,
                 QWidget* audio, QWidget* about);

// Fills a system page from the application settings, without a message:
// language, accent, the theme row when asked for, the scale in effect (the
// factor the console is shown at), the four switches and the tour row.
void fillSystemPage(WidgetSytem2& page, const QColor& accent, bool withThemeRow, double scale);

} // namespace ConsoleSettings
