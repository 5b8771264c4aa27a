#pragma once

#include <QSize>

// The console window's own pictures: the factory page's notice and its two
// update buttons in English and Chinese (the page's style sheets fit them to
// their boxes, so they are drawn at twice the size they are shown), and the
// Game page's collapse and expand chevrons in white, which the theme tints.
namespace ConsoleArtTable {

inline constexpr QSize kNoticeSize(1200, 480);
inline constexpr QSize kButtonSize(300, 120);
inline constexpr int kChevronSide = 48;

struct FactoryPicture
{
    const char* name;
    QSize size;
};

inline constexpr FactoryPicture kFactoryPictures[] = {
    {":/Image/FactoryNoticeEN.png", kNoticeSize},       {":/Image/FactoryNoticeCN.png", kNoticeSize},
    {":/Image/FactoryUpdateOnlineEN.png", kButtonSize}, {":/Image/FactoryUpdateOnlineCN.png", kButtonSize},
    {":/Image/FactoryUpdateManualEN.png", kButtonSize}, {":/Image/FactoryUpdateManualCN.png", kButtonSize},
};

inline constexpr const char* kCollapse = ":/Icon/GameCollapse.png";
inline constexpr const char* kExpand = ":/Icon/GameExpand.png";

} // namespace ConsoleArtTable
