/*
 * Holds the design grids and the size arithmetic of the effects unit, without touching any widget.
 * Each grid pairs a section's object name and design size with the design rectangles of its
 * children. place() scales one such rectangle to the section's real size. The other functions
 * derive the spacing, the split of the middle section and the process button's square from panel
 * sizes.
 */
#include "EffectUnitLayout.h"

namespace EffectUnitLayout {

const QList<Grid>& grids()
{
    // Built on the first call and never changed, so the grid and cell indices that EffectUnitSizer
    // keeps into it stay valid.
    static const QList<Grid> table{
        {"widget1",
         QSize(182, 277),
         {{"labelInput1", 0, 0, 90, 23},
          {"labelInput2", 90, 0, 90, 23},
          {"dialIN1", 0, 27, 90, 33},
          {"dialIN2", 90, 27, 90, 33},
          {"valueIN1", 0, 60, 90, 19},
          {"valueIN2", 90, 60, 90, 19},
          {"sliderInput1", 31, 84, 28, 171},
          {"sliderInput2", 121, 84, 28, 171},
          {"labelInputLevel1", 31, 259, 28, 13},
          {"labelInputLevel2", 121, 259, 28, 13}}},
        {"widgetDelay",
         QSize(97, 277),
         {{"lineEditDelay", 0, 0, kFull, 22},
          {"dialDryDelay", 23, 36, 50, 50},
          {"labelDry_2", 0, 65, 25, 14},
          {"labelDelay", 72, 65, 25, 14},
          {"btnTime", 34, 95, 28, 11},
          {"dialTime", 34, 106, 28, 32},
          {"btnTap", 71, 113, 17, 17},
          {"lineEditTime", 30, 138, 37, 7.5},
          {"labelFeedback", 0, 156, kFull, 11},
          {"dialFeedback", 34, 167, 28, 32},
          {"btnDelayPingpong", 29, 219, 38, 14},
          {"btnDelayChannel", 29, 237, 38, 14},
          {"btnDelayBypass", 29, 255, 38, 14}}},
        {"widgetReverb",
         QSize(97, 277),
         {{"lineEditReverb", 0, 0, kFull, 22},
          {"dialDryWet", 23, 36, 50, 49},
          {"labelDry", 7, 65, 16, 14},
          {"labelWet", 73, 65, 16, 14},
          {"labelRoomSize", 0, 93, kFull, 11},
          {"dialRoom", 33, 104, 29, 31},
          {"labelDecayRate", 0, 143, 48, 11},
          {"labelWidth", 48, 143, 48, 11},
          {"dialDecay", 9, 154, 29, 31},
          {"dialWidth", 57, 154, 29, 31},
          {"btnReverbStudio", 29, 201, 38, 14},
          {"btnReverbLive", 29, 219, 38, 14},
          {"btnReverbHall", 29, 237, 38, 14},
          {"btnReverbBypass", 29, 255, 38, 14}}},
        {"widget3",
         QSize(84, 277),
         {{"labelFxIn", 9, 0, 18, 19},
          {"labelFxOut", 45, 0, 18, 19},
          {"widgetVolumeMeter", 8, 27, 56, 219},
          {"sliderFX", 65, 36, 14, 207},
          {"labelSliderFX", 65, 255, 14, 14},
          {"pushButtonMuteFx", 15, 255, 38, 14}}},
    };
    return table;
}

QRect place(const Cell& cell, const QSize& grid, const QSize& section)
{
    // Separate x and y factors let a cell stretch unevenly when the section's aspect differs from
    // the grid's. For example, the 97x277 delay grid in a 194x554 section turns dialDryDelay
    // (23,36,50,50) into (46,72,100,100).
    const double sx = double(section.width()) / grid.width();
    const double sy = double(section.height()) / grid.height();
    // A kFull cell takes the section's whole width unscaled; every such cell starts at x 0.
    const int width = cell.width == kFull ? section.width() : int(cell.width * sx);
    return QRect(int(cell.x * sx), int(cell.y * sy), width, int(cell.height * sy));
}

int spacing(int panelHeight)
{
    // A 500 px panel gives int(6.0) = 6.
    return int(panelHeight * 1.2 / 100);
}

QRect delaySection(const QSize& effects, int spacing)
{
    // A width of 400 with spacing 6 gives (400-6)/2 = 197; an odd remainder is dropped.
    return QRect(0, 0, (effects.width() - spacing) / 2, effects.height());
}

QRect reverbSection(const QSize& effects, int spacing)
{
    // right() is left + width - 1, so a 197-wide delay section ends at 196. The reverb section
    // then starts at 202 and ends at 398 within a 400 width.
    const QRect delay = delaySection(effects, spacing);
    // One spacing after the delay section's right edge (its last column).
    return QRect(delay.right() + spacing, 0, delay.width(), effects.height());
}

QRect processButton(int delayRightEdge, int effectsHeight)
{
    // Side and top scale 19 and 228 out of the 277-unit design height. A height of 554 gives a 38
    // px side at y 456, with x at the edge minus 19.
    const int side = int(19.0 / 277.0 * effectsHeight);
    return QRect(delayRightEdge - side / 2, int(228.0 / 277.0 * effectsHeight), side, side);
}

int labelPointSize(int fittedMinus3)
{
    // Examples: 10 gives 9, 14 gives 12 and 20 gives 17, while 7 and 22 are returned unchanged.
    if (fittedMinus3 >= 8 && fittedMinus3 <= 11) {
        return fittedMinus3 - 1;
    }
    if (fittedMinus3 >= 12 && fittedMinus3 <= 16) {
        return fittedMinus3 - 2;
    }
    if (fittedMinus3 >= 17 && fittedMinus3 <= 21) {
        return fittedMinus3 - 3;
    }
    return fittedMinus3;
}

} // namespace EffectUnitLayout
