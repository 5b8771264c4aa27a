/*
 * Builds the main-output equalizer window from fixed fader ranges and a background picture.
 */
#include "effects/equalizer/windows/EqualizerS1M1.h"

#include <QApplication>
#include <QSvgRenderer>

namespace {

const EqualizerWindow::Form kForm{"EqualizerS1M1", QSize(692, 529), false};
// Input fader from 0 to -60 dB with default 0; output fader from 9 to -90 dB with default -30.
// Neither shows infinity at its minimum.
const EqualizerOutputWindow::Faders kFaders{{{0, 0, -60, -60}, 0, false}, {{9, -10, -52, -90}, -30, false}};

} // namespace

EqualizerS1M1::EqualizerS1M1(const QString& name, QWidget* parent) : EqualizerOutputWindow(name, parent, kForm, kFaders)
{
}

QSvgRenderer& EqualizerS1M1::background() const
{
    // Created once on first use and parented to the application, so all instances share it.
    static QSvgRenderer* const renderer = new QSvgRenderer(QStringLiteral(":/Icon/EqBackgroundOut.svg"), qApp);
    return *renderer;
}
