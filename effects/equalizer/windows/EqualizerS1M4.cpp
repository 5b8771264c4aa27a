/*
 * Sets up an output equalizer window from its form and its two fader specs and supplies its
 * background picture; the rest comes from EqualizerOutputWindow.
 */
#include "effects/equalizer/windows/EqualizerS1M4.h"

#include <QApplication>
#include <QSvgRenderer>

namespace {

const EqualizerWindow::Form kForm{"EqualizerS1M4", QSize(692, 529), false};
const EqualizerOutputWindow::Faders kFaders{{{12, 12, -12, -12}, 0, false}, {{0, 0, -80, -80}, 0, true}};

} // namespace

EqualizerS1M4::EqualizerS1M4(const QString& name, QWidget* parent) : EqualizerOutputWindow(name, parent, kForm, kFaders)
{
}

QSvgRenderer& EqualizerS1M4::background() const
{
    // Made on the first paint and parented to the application, so it outlives each window that
    // shares it.
    static QSvgRenderer* const renderer = new QSvgRenderer(QStringLiteral(":/Icon/EqBackgroundOut.svg"), qApp);
    return *renderer;
}
