#pragma once

#include <QPen>

// Changes one attribute of a series' pen and keeps the others: the pen is
// read, changed and set back.
template <typename Series, typename Change> void changeSeriesPen(Series* series, Change change)
{
    QPen pen = series->pen();
    change(pen);
    series->setPen(pen);
}
