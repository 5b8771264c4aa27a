#pragma once

#include <QList>
#include <QRect>
#include <QSize>

// Where the effects unit puts its children: each section has a design grid,
// and every child a rectangle on its section's grid, scaled to the section's
// current size with each product truncated. One routine places them all.
namespace EffectUnitLayout {

struct Cell
{
    const char* name; // object name of the child
    double x;
    double y;
    double width; // kFull: the section's whole width
    double height;
};

inline constexpr double kFull = -1;

struct Grid
{
    const char* section; // object name of the section
    QSize size;          // design units
    QList<Cell> cells;
};

// The four grids: FX inputs, delay, reverb, FX output.
const QList<Grid>& grids();

// The rectangle of a cell in a section of the given size.
QRect place(const Cell& cell, const QSize& grid, const QSize& section);

// The layout spacing of a panel of this height: trunc(height x 1.2 / 100).
int spacing(int panelHeight);
// The delay and reverb sections in the middle section of this size, side by side with the spacing between.
QRect delaySection(const QSize& effects, int spacing);
QRect reverbSection(const QSize& effects, int spacing);
// The process-mode button: a square centred on the delay section's right
// edge (its last column, in panel coordinates), its size and height from the middle section's height.
QRect processButton(int delayRightEdge, int effectsHeight);

// The point size of a section title or caption: the fitted size minus 3,
// one point less for 8..11, two for 12..16, three for 17..21.
int labelPointSize(int fittedMinus3);

} // namespace EffectUnitLayout
