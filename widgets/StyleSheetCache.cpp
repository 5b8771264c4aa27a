#include "widgets/StyleSheetCache.h"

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

// Qt marks each widget whose destruction the style watches (every widget
// it styles itself) with Qt::WA_StyleSheet; the parts it leaves to their
// owner's rules go without the mark.
bool watchedByStyle(const QWidget& widget)
{
    return widget.testAttribute(Qt::WA_StyleSheet);
}

} // namespace

void forgetPartsWhenGone(QWidget& window)
{
    QWidget* caches = nullptr;
    for (QWidget* part : window.findChildren<QWidget*>()) {
        if (watchedByStyle(*part)) {
            continue;
        }
        if (!caches) {
            caches = makeWitness(window);
        }
        // Passed on as the witness's own notification, which reaches the
        // caches' clean-up with the part's address. A widget the style never
        // reached has no entries, and its notification drops nothing.
        QObject::connect(part, &QObject::destroyed, caches, [caches](QObject* gone) { emit caches->destroyed(gone); });
    }
}

} // namespace StyleSheetCache
