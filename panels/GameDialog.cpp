/*
 * Helpers shared by the small floating dialogs. They cover the one-time window set-up, the theme
 * tint of a knob, and the rule that sizes a window from its design size and a scale factor.
 */
#include "panels/GameDialog.h"

#include "widgets/dials/DialS1M9.h"
#include "widgets/windows/DesignSize.h"
#include "widgets/windows/FramelessWindowBase.h"

#include <QDebug>

namespace GameDialog {

namespace {

constexpr int kShadowSize = 5;

QColor withAlpha(QColor color, double alpha)
{
    // setAlphaF replaces whatever alpha the colour had, so the tints come out at the fixed shares
    // even from a half-transparent theme colour.
    color.setAlphaF(float(alpha));
    return color;
}

} // namespace

void setUpWindow(FramelessWindowBase& window, QWidget* body, bool splash)
{
    if (splash) {
        window.setWindowFlags(window.windowFlags() | Qt::SplashScreen);
    }
    window.setTitleBarMode(1);
    window.setShadowSize(kShadowSize);
    window.setKeepAspectRatio(true);
    window.setResizable(false);
    window.setContentWidget(body);
}

void tintDial(DialS1M9& dial, const QColor& color)
{
    dial.setTextColor(color);
    dial.setScaleColors(withAlpha(color, 0.2), color);
    dial.setKnobBorderColor(withAlpha(color, 0.5));
    dial.setKnobColor(withAlpha(color, 0.3));
}

bool applyScaleFactor(FramelessWindowBase& window, DesignSize& design, double factor)
{
    if (!DesignSize::usable(factor)) {
        qWarning().noquote() << QString("%1::setScaleFactor // ignoring the unusable factor")
                                    .arg(QString::fromLatin1(window.metaObject()->className()))
                             << factor;
        return false;
    }
    window.setMinimumSize(design.scaled(window.shadowSize(), factor));
    // Resizing to the new minimum puts the window at exactly the scaled design size, including
    // when the factor shrinks it.
    window.resize(window.minimumSize());
    return true;
}

} // namespace GameDialog
