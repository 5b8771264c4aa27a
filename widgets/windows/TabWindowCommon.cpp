/*
 * Joins a FramelessWindowBase to a TabWindowBody. The constructor makes the body under the
 * window's content parent, installs it as the window content and sets the window's starting size
 * rules. Pages are made under the body's stacked widget. setScaleFactor sets both the window's
 * minimum size and its current size.
 */
#include "widgets/windows/TabWindowCommon.h"

#include "widgets/windows/DesignSize.h"
#include "widgets/windows/FramelessWindowBase.h"

#include <QDebug>
#include <QStackedWidget>

TabWindowCommon::TabWindowCommon(FramelessWindowBase* window, const QString& name, DesignSize& design)
    : AppSettingsObserver(name), mWidgetBody(new TabWindowBody(window->contentParent())), mWindow(window),
      mDesign(design)
{
    window->setKeepAspectRatio(true);
    window->setMinimumSize(350, 250);
    window->setStretch(1, 11);
    window->setContentWidget(mWidgetBody);
}

QWidget* TabWindowCommon::pageParent() const
{
    return mWidgetBody->stackedWidget();
}

void TabWindowCommon::setName(const QString& name)
{
    mWindow->setObjectName(name);
    setObserverName(name);
}

void TabWindowCommon::setScaleFactor(double factor)
{
    if (!DesignSize::usable(factor)) {
        qWarning().noquote()
            << QString("%1::setScaleFactor // ignoring the unusable factor").arg(mWindow->metaObject()->className())
            << factor;
        return;
    }
    mScaleFactor = factor;
    mWindow->setMinimumSize(mDesign.scaled(mWindow->shadowSize(), factor));
    // Resizing to the new minimum makes the window exactly the scaled size, whether it was larger
    // or smaller before.
    mWindow->resize(mWindow->minimumSize());
}

bool TabWindowCommon::movableNow() const
{
    // A drag moves the window only while Qt reports the cursor over the title bar widget.
    return mWindow->titleBar()->testAttribute(Qt::WA_UnderMouse);
}
