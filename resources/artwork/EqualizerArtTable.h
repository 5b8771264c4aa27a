#pragma once

// The pictures of the list equalizer's panel and band rows, by resource name
// (without ":/") and size, for the artwork program and the artwork test.
namespace EqualizerArtTable {

struct Picture
{
    const char* name;
    int width;
    int height;
};

// The header toggle is 3.6 times as wide as it is high; the menu button is square.
constexpr Picture kPullUp{"Icon/pullUp.png", 144, 40};
constexpr Picture kPullDown{"Icon/pullDown.png", 144, 40};
constexpr Picture kMore{"Icon/more.png", 96, 96};
// The band switch: the project's check-box drawings as pictures.
constexpr Picture kCheckBoxChecked{"Icon/CheckBox_Checked.png", 64, 64};
constexpr Picture kCheckBoxUnchecked{"Icon/CheckBox_Uncheck.png", 64, 64};

constexpr Picture kPictures[] = {kPullUp, kPullDown, kMore, kCheckBoxChecked, kCheckBoxUnchecked};

} // namespace EqualizerArtTable
