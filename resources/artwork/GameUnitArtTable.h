#pragma once

#include <QSize>
#include <QString>

#include <array>

// The image buttons of the Game page's units: each button has a normal, a
// checked and a hover picture ("Icon/<name>Normal.png" ...), monochrome with
// alpha so that the button recolours them with the theme colour; the mute
// buttons' checked pictures keep their own colours. The units size their
// buttons by these pictures' shapes.
namespace GameUnitArtTable {

enum class Glyph
{
    Headphones,
    Phone,
    Live,
    Headset,
    Microphone,
    Guitar,
    Text,
    Speaker,
    Jack635,
    Jack35,
};

struct Button
{
    const char* name;
    QSize size;
    Glyph glyph;
    // The caption for Glyph::Text and the small caption under a jack or a speaker.
    const char* text;
    // A mute button: its checked picture is drawn in its own colours.
    bool mute;
};

// Routing buttons are 3:2, input buttons square, the wide mute a pill, the
// main output's row 4:5 so that a caption fits under the symbol.
constexpr QSize kRoutingSize{96, 64};
constexpr QSize kInputSize{64, 64};
constexpr QSize kMuteSize{120, 48};
constexpr QSize kCornerMuteSize{48, 48};
constexpr QSize kMainRowSize{64, 80};
constexpr QSize kSettingsSize{48, 48};
constexpr QSize kCrossFeedSize{64, 64};
// The dial box's BYPASS key and the boost selector's five type keys, in the
// shapes of the buttons that show them.
constexpr QSize kBypassSize{184, 40};
constexpr QSize kTypeSize{136, 40};

inline const std::array<Button, 20>& buttons()
{
    static const std::array<Button, 20> table{{
        {"GameBtnHP", kRoutingSize, Glyph::Headphones, "", false},
        {"GameBtnPhone", kRoutingSize, Glyph::Phone, "", false},
        {"GameBtnLive", kRoutingSize, Glyph::Live, "", false},
        {"GameBtnHPMic", kInputSize, Glyph::Headset, "", false},
        {"GameBtnMic", kInputSize, Glyph::Microphone, "", false},
        {"GameBtnGuitar", kInputSize, Glyph::Guitar, "", false},
        {"GameBtn48v", kInputSize, Glyph::Text, "48V", false},
        {"GameBtnMute", kMuteSize, Glyph::Text, "MUTE", true},
        {"GameBtnMainMute2", kCornerMuteSize, Glyph::Speaker, "", true},
        {"GameBtnMainMute1", kMainRowSize, Glyph::Speaker, "MUTE", true},
        {"GameBtnMainGain", kMainRowSize, Glyph::Text, "GAIN", false},
        {"GameBtnMain635", kMainRowSize, Glyph::Jack635, "6.35", false},
        {"GameBtnMain35", kMainRowSize, Glyph::Jack35, "3.5", false},
        {"GameBtnMainLine", kMainRowSize, Glyph::Text, "LINE", false},
        {"GameBtnBypass", kBypassSize, Glyph::Text, "BYPASS", false},
        {"GameBtnTypeLow", kTypeSize, Glyph::Text, "LOW", false},
        {"GameBtnTypeMid", kTypeSize, Glyph::Text, "MID", false},
        {"GameBtnTypeHigh", kTypeSize, Glyph::Text, "HIGH", false},
        {"GameBtnTypeCustom", kTypeSize, Glyph::Text, "CUSTOM", false},
        {"GameBtnTypeBypass", kTypeSize, Glyph::Text, "BYPASS", false},
    }};
    return table;
}

constexpr std::array<const char*, 3> kStates{"Normal", "Checked", "Hover"};

inline QString pictureName(const Button& button, const char* state)
{
    return QStringLiteral("Icon/") + QLatin1String(button.name) + QLatin1String(state) + QStringLiteral(".png");
}

constexpr const char* kSettings = "Icon/Settings.png";
// The border behind the dial box and the boost selector: white with alpha,
// recoloured through its alpha with the theme colour.
constexpr QSize kBorderSize{1944, 438};
constexpr const char* kBorder = "Image/Border/GameBorder.png";
// The frame laid over the Game tour's Next button, stretched to the button.
constexpr const char* kButtonBorder = "Icon/GameBtnBorderOn.png";
constexpr QSize kButtonBorderSize{96, 24};
constexpr std::array<const char*, 3> kCrossFeed{"Icon/Cross feedNormal.png", "Icon/Cross feedHover.png",
                                                "Icon/Cross feedPressed.png"};

} // namespace GameUnitArtTable
