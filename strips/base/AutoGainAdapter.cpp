/*
 * Keeps the one installed wizard factory, turns a measured level into a gain, and finds a square
 * on the main window for placing the wizard.
 */
#include "AutoGainAdapter.h"

#include "app/AppSettingsSubject.h"

#include <QRect>
#include <QWidget>

namespace {

AutoGainAdapter::Factory& installedFactory()
{
    // This local static starts as an empty function, so create returns null until setFactory
    // installs one.
    static AutoGainAdapter::Factory factory;
    return factory;
}

} // namespace

void AutoGainAdapter::setFactory(Factory factory)
{
    installedFactory() = std::move(factory);
}

std::unique_ptr<AutoGainAdapter> AutoGainAdapter::create()
{
    const Factory& factory = installedFactory();
    return factory ? factory() : nullptr;
}

float AutoGainAdapter::gainFor(int level, Rule rule)
{
    if (rule == Rule::Stepped) {
        // Integer division truncates toward zero: -255 / -10 gives 25, and 25 - 5 gives 20.
        return float(level / -10 - 5);
    }
    // For -105, -10.5 - 1 is -11.5, int makes that -11, and -6 + 11 gives 5.
    return float(-6 - int(float(level) / 10.0f - 1));
}

QRect AutoGainAdapter::mainWindowSquare()
{
    const QWidget* window = AppSettingsSubject::instance().mainWindow();
    if (!window) {
        return {};
    }
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    window->geometry().getCoords(&left, &top, &right, &bottom);
    const int height = window->geometry().height();
    // Only the height is used for the side, which keeps the area square. For a window at 0,0 that
    // is 1200 x 900, the centre is (599, 449) and the side is 300, so the square starts at (449,
    // 299).
    const int x = (left + right) / 2 - height / 6;
    const int y = (top + bottom) / 2 - height / 6;
    return {x, y, height / 3, height / 3};
}
