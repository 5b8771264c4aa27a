/*
 * Collects the owner and its children that are not widgets as receivers, then removes each of them
 * as an event filter of, and as a connected receiver from, the owner and every object under it.
 */
#include "widgets/Teardown.h"

#include <QObject>

void beginTeardown(QObject& owner)
{
    QObjectList receivers{&owner};
    for (QObject* child : owner.children()) {
        if (!child->isWidgetType()) {
            receivers.append(child);
        }
    }
    QObjectList parts = owner.findChildren<QObject*>();
    // The owner is a part too, since findChildren returns only its descendants.
    parts.prepend(&owner);
    for (QObject* part : parts) {
        for (QObject* receiver : receivers) {
            part->removeEventFilter(receiver);
            QObject::disconnect(part, nullptr, receiver, nullptr);
        }
    }
}
