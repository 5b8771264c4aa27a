#include "widgets/StyleSheetCache.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QWidget>

namespace StyleSheetCache {

namespace {

// A hidden child of the window, made last so that it goes after every other
// part of it. Polished, it has the style connect its `destroyed`
// notification to the caches' clean-up, which takes the address of the
// widget gone; its own sheet keeps a style-sheet style, and with it those
// caches, alive until it goes.
QWidget* makeWitness(QWidget& window)
{
    auto* witness = new QWidget(&window);
    witness->setObjectName(QStringLiteral("zq_styleSheetCacheWitness"));
    witness->hide();
    witness->setStyleSheet(QStringLiteral(" "));
    witness->ensurePolished();
    return witness;
}

// The widgets the style leaves to their owner's rules (the same tests the
// style makes), when they have no sheet of their own.
bool unstyledPart(const QWidget& widget)
{
    if (!widget.styleSheet().isEmpty()) {
        return false;
    }
    const QWidget* owner = widget.parentWidget();
    if (!owner) {
        return false;
    }
    if (const auto* area = qobject_cast<const QAbstractScrollArea*>(owner)) {
        if (area->viewport() == &widget) {
            return true;
        }
    }
    if (qobject_cast<const QLineEdit*>(&widget)) {
        return qobject_cast<const QComboBox*>(owner) || qobject_cast<const QAbstractSpinBox*>(owner);
    }
    return qobject_cast<const QFrame*>(&widget) && qobject_cast<const QComboBox*>(owner);
}

} // namespace

void forgetPartsWhenGone(QWidget& window)
{
    QWidget* caches = nullptr;
    for (QWidget* part : window.findChildren<QWidget*>()) {
        if (!unstyledPart(*part)) {
            continue;
        }
        if (!caches) {
            caches = makeWitness(window);
        }
        // Passed on as the witness's own notification, which reaches the
        // caches' clean-up with the part's address.
        QObject::connect(part, &QObject::destroyed, caches, [caches](QObject* gone) { emit caches->destroyed(gone); });
    }
}

} // namespace StyleSheetCache
