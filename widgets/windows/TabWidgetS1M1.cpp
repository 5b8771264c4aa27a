/*
 * Joins the shadowed frameless base with the shared tab behaviour, fixing a dark grey line and
 * light grey text for the tab row. It takes only the language from settings, and its moves go
 * through only while movableNow allows them.
 */
#include "widgets/windows/TabWidgetS1M1.h"

#include "widgets/windows/CustomTabBar.h"
#include "widgets/windows/DesignSize.h"

namespace {

// One design size shared by every window of this class.
DesignSize gDesignSize(450, 290);

} // namespace

TabWidgetS1M1::TabWidgetS1M1(QWidget* parent, const QString& name)
    : FramelessWindow(parent), TabWindowCommon(this, name, gDesignSize)
{
    mWidgetBody->setTabBarColors("#444444", "#aaaaaa", "#00d37f");
}

void TabWidgetS1M1::setTabStretch(const QList<int>& weights)
{
    mWidgetBody->tabBar()->setStretch(weights);
}

void TabWidgetS1M1::setThemeColor(const QColor& color)
{
    // Only the accent follows the theme; the line and text stay as set in the constructor.
    mWidgetBody->setTabBarColors("#444444", "#aaaaaa", TabWindowBody::rgba(color));
}

void TabWidgetS1M1::appSettingsChanged(QString objectName, QString attribute, QString value)
{
    Q_UNUSED(objectName);
    // Every other attribute, the theme included, is ignored here.
    if (attribute == QLatin1String("Language")) {
        setLanguage(value);
    }
}

void TabWidgetS1M1::moveBy(QPointF delta)
{
    if (movableNow()) {
        FramelessWindow::moveBy(delta);
    }
}
