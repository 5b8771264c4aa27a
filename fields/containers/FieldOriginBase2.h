#pragma once

#include "StripField.h"
#include "strips/base/OriginBase.h"

#include <functional>

class WorkspaceObserver;

// A column of unit strips stacked from the top, scrolling vertically, on
// black, with no panel and no "+" box. It makes its own three input units
// (two microphone inputs, the second without its microphone selectors, and
// a stereo input) and registers them with the workspace subject; it takes
// them off again when it goes, so no later workspace load reaches them.
class FieldOriginBase2 : public StripField
{
    Q_OBJECT

public:
    // Makes the field's own strips as children of the given widget.
    using StripMaker = std::function<QList<OriginBase*>(QWidget* parent)>;

    explicit FieldOriginBase2(QWidget* parent = nullptr);
    ~FieldOriginBase2() override;

    // Another maker of the three input units (none: the column's own inputs),
    // for every field made after it.
    static void setStripMaker(StripMaker maker);

    FieldOriginBase2& setWidgetList(const QList<OriginBase*>& strips)
    {
        setStrips(QList<StripBase*>(strips.cbegin(), strips.cend()));
        return *this;
    }

private:
    QList<WorkspaceObserver*> mRegistered;
};
