/*
 * Links the area entry's upper line to its area series at construction.
 */
#include "widgets/chart/ScrollSeriesEntry.h"

ScrollAreaEntry::ScrollAreaEntry()
{
    mArea.setUpperSeries(&mUpper);
}
