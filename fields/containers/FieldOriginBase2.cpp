#include "FieldOriginBase2.h"

#include "app/WorkspaceObserver.h"
#include "app/WorkspaceSubject.h"

namespace {

FieldOriginBase2::StripMaker& stripMaker()
{
    static FieldOriginBase2::StripMaker maker;
    return maker;
}

} // namespace

FieldOriginBase2::FieldOriginBase2(QWidget* parent) : StripField(Shape::Vertical, parent)
{
    if (!stripMaker()) {
        return;
    }
    const QList<OriginBase*> made = stripMaker()(&contentWidget());
    QList<StripBase*> strips;
    for (OriginBase* strip : made) {
        strips << strip;
        if (auto* observer = dynamic_cast<WorkspaceObserver*>(strip)) {
            WorkspaceSubject::instance().addObserver(observer);
            mRegistered << observer;
        }
    }
    adoptStrips(strips);
}

FieldOriginBase2::~FieldOriginBase2()
{
    for (WorkspaceObserver* observer : std::as_const(mRegistered)) {
        WorkspaceSubject::instance().removeObserver(observer);
    }
}

void FieldOriginBase2::setStripMaker(StripMaker maker)
{
    stripMaker() = std::move(maker);
}
