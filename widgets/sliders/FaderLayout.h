#pragma once

#include <QRect>
#include <QString>

class QEvent;
class QFont;
class QLineEdit;
class QSlider;
class QWidget;

// What the faders with an entry field share: the entry above a vertical
// slider laid out by section percentages of the widget height, the entry's
// fitted font and style, the slider style with the fader cap, and the slider
// keys that step whole units.
namespace FaderLayout {

// Entry height, gap and slider height in per cent of the widget height.
struct Sections
{
    int edit = 8;
    int spacing = 2;
    int slider = 90;
};

struct Vertical
{
    QRect entry;
    QRect slider;
};

// The entry across the top; the slider 80 % of the width wide, centred, one
// per cent of the height shorter than its section.
Vertical vertical(const QSize& size, const Sections& sections);

// The entry's style: grey text on transparent, corners of width / 5.
QString entryStyle(int widgetWidth);

// The slider's style: a dark groove a quarter of the slider wide, light below
// the cap, the cap ":/Icon/SliderHandle.png" 0.7 slider widths high.
QString sliderStyle(int sliderWidth);

// The slider's style with a cap image of its own: heightRatio slider widths
// high and as wide as the image's aspect makes it.
QString imageHandleSliderStyle(int sliderWidth, const QString& imagePath, double heightRatio);

// Creates the entry (centred text) and the slider as children of the host
// and makes the host filter the slider's events.
void createParts(QWidget* host, QLineEdit*& entry, QSlider*& slider, Qt::Orientation orientation);

// Places entry and slider on the host by the sections, fits the entry font
// to the sample text in the entry (shrunk to show it whole) and applies it
// and the entry style. The slider style is the caller's.
void layOut(QWidget* host, QLineEdit* entry, QSlider* slider, const Sections& sections, QFont& entryFont,
            const QString& sample);

// Lowers the font's point size (down to the smallest size of the font fits)
// until the sample shows whole in a line edit of that size: across within
// its frame and margins, and its glyphs within its height where the line
// edit centres the line. The fits of the entries measure the whole entry and
// enlarge by a fifth, which would let a wide or tall text lose its edges.
void shrinkToEntry(QFont& font, const QString& sample, const QLineEdit* entry, const QSize& size);

// The slider keys of the whole-unit faders, for events of an enabled slider:
// the wheel moves whole notches (a part of a notch moves nothing), Home, End,
// PageUp and PageDown do nothing, a double-click goes to the default value.
// True when the event is consumed.
bool filterWholeSteps(QSlider* slider, QEvent* event, int defaultValue);

} // namespace FaderLayout
