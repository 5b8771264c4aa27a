/*
 * Joins the self-painted frameless base with the shared tab behaviour. The theme colour tints both
 * the frame, through the base, and the tab row, and settings may change either the language or the
 * theme.
 */
#include "widgets/windows/TabWidgetS1M2.h"

#include "widgets/windows/DesignSize.h"

#include <QDebug>
#include <QStackedWidget>

namespace {

DesignSize gDesignSize(442, 290);

} // namespace

TabWidgetS1M2::TabWidgetS1M2(QWidget* parent, const QString& name)
    : FramelessWindow2(parent), TabWindowCommon(this, name, gDesignSize)
{
    mWidgetBody->setTabBarColors("rgb(93,89,69)", "#aaaaaa", "#00d37f");
    // Pages are shown without a border.
    mWidgetBody->stackedWidget()->setStyleSheet("border:none;");
}

void TabWidgetS1M2::setThemeColor(const QColor& color)
{
    FramelessWindow2::setThemeColor(color);
    // The bar's line is the colour lightened to 130 % at alpha 30 out of 255, the text a fixed
    // grey, and the accent the colour itself.
    mWidgetBody->setTabBarColors(TabWindowBody::rgba(color.lighter(130), 30),
                                 TabWindowBody::rgba(QColor(164, 164, 164)), TabWindowBody::rgba(color));
}

void TabWidgetS1M2::appSettingsChanged(QString objectName, QString attribute, QString value)
{
    Q_UNUSED(objectName);
    if (attribute == QLatin1String("Language")) {
        setLanguage(value);
    } else if (attribute == QLatin1String("Theme")) {
        // A value that gives no valid colour returns before setThemeColor, so the frame and tabs
        // keep their colours.
        const QColor color = QColor::fromString(value);
        if (!color.isValid()) {
            qWarning() << "TabWidgetS1M2::appSettingsChanged // keeping the theme, unreadable colour" << value;
            return;
        }
        setThemeColor(color);
    }
}

void TabWidgetS1M2::moveBy(QPointF delta)
{
    // While movableNow() is false, drags are dropped; otherwise the base's move runs as usual.
    if (movableNow()) {
        FramelessWindow2::moveBy(delta);
    }
}
