/*
 * Builds a strip's pair of meters, peak or level, with each kind's proportions, then gives both
 * sides their object names, an expanding size policy and hidden scale ticks.
 */
#include "StripMeters.h"

#include "widgets/meters/VolumeMeterS1M10.h"
#include "widgets/meters/VolumeMeterS1M4.h"
#include "widgets/meters/VolumeMeterS1M5.h"
#include "widgets/meters/VolumeMeterS1M9.h"

StripMeters StripMeters::make(QWidget* parent, Kind kind)
{
    StripMeters meters{nullptr, nullptr, {}};
    if (kind == Kind::Peak) {
        auto* left = new VolumeMeterS1M9(parent);
        auto* right = new VolumeMeterS1M10(parent);
        // The left meter is cast to the right one's type so one loop can set both; the peak list
        // below needs the same conversion.
        for (VolumeMeterS1M10* meter : {static_cast<VolumeMeterS1M10*>(left), right}) {
            meter->setHorizontalProportions(23, 30, 6, 35);
            meter->setVerticalProportions(8, 3, 2, 2, 85, 0);
        }
        meters = {left, right, {left, right}};
    } else {
        auto* left = new VolumeMeterS1M4(parent);
        auto* right = new VolumeMeterS1M5(parent);
        for (VolumeMeterS1M4* meter : {left, static_cast<VolumeMeterS1M4*>(right)}) {
            meter->setHorizontalProportions(43, 8, 20, 15, 14);
            meter->setVerticalProportions(2, 2, 94, 2);
        }
        // The level pair leaves the peak list empty.
        meters = {left, right, {}};
    }
    meters.left->setObjectName(QStringLiteral("widgetLinkedMeterLeft"));
    meters.right->setObjectName(QStringLiteral("widgetLinkedMeterRight"));
    for (VolumeMeterPair* meter : {meters.left, meters.right}) {
        meter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        meter->setScaleTicksHidden(true);
    }
    return meters;
}
