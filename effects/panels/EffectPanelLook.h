#pragma once

#include <QString>

class QFont;
class QLineEdit;

// What the unframed effect panels (noise reduction, reverb per type,
// compressor) and the J57 columns share of their look: the disabled title
// line edit fitted to its height, and the panel's style sheet.
namespace EffectPanelLook {

// The title font: the point size fitted to the title's height, 3 less and
// then smaller by steps for larger sizes; the font is rewritten and set on the title.
void fitTitle(QLineEdit& title, QFont& font);

// Text rgb(222, 222, 222) on #161616 with 8 px corners, transparent labels,
// the title with top corners of the radius, push buttons' text grey and light while checked.
QString panelSheet(double radius);
// The compressor's: grey labels instead of the light panel text.
QString compressorSheet(double radius);

// The languages the panels switch their texts to; any other value changes nothing.
bool isLanguage(const QString& value);

} // namespace EffectPanelLook
