#include "FieldOriginBase2.h"

#include "app/WorkspaceObserver.h"
#include "app/WorkspaceSubject.h"
#include "strips/origin/InputS2M1.h"
#include "strips/origin/InputS2M2.h"

namespace {

FieldOriginBase2::StripMaker& stripMaker()
{
    static FieldOriginBase2::StripMaker maker;
    return maker;
}

// The column's own inputs: two microphone inputs, the second without its
// source buttons, and the auxiliary input. Each has a name of its own (its
// workspace group) and its default channel name.
QList<OriginBase*> makeInputs(QWidget* parent)
{
    auto* in1 = new InputS2M1(parent);
    in1->setName(QStringLiteral("Origin_IN1"));
    in1->setDefaultChannelName(QStringLiteral("IN 1"));
    auto* in2 = new InputS2M1(parent);
    in2->hideMicButtons().setName(QStringLiteral("Origin_IN2"));
    in2->setDefaultChannelName(QStringLiteral("IN 2"));
    auto* aux = new InputS2M2(parent);
    aux->setName(QStringLiteral("Origin_AUX"));
    aux->setDefaultChannelName(QStringLiteral("AUX"));
    return {in1, in2, aux};
}

} // namespace

FieldOriginBase2::FieldOriginBase2(QWidget* parent) : StripField(Shape::Vertical, parent)
{
    const QList<OriginBase*> made = stripMaker() ? stripMaker()(&contentWidget()) : makeInputs(&contentWidget());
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
