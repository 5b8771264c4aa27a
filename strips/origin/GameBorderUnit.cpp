/*
 * Base for the small Game boxes. The constructor names the widget and both observers, and setName
 * renames all three. A valid theme colour, whether set directly or through the "Theme" setting,
 * reaches the subclass's themeApplied before the border. Each paint draws the border first, and
 * each resize lays out the subclass's controls and marks the border dirty.
 */
#include "GameBorderUnit.h"

#include <QPainter>
#include <QResizeEvent>

GameBorderUnit::GameBorderUnit(QWidget* parent, const QString& name, const char* objectName, GameBorder::Fit fit)
    : OriginBase(parent), WorkspaceObserver(name), AppSettingsObserver(name), mBorder(this, fit)
{
    setObjectName(QLatin1String(objectName));
    setWindowTitle(QStringLiteral("Form"));
}

GameBorderUnit& GameBorderUnit::setName(const QString& name)
{
    setObjectName(name);
    WorkspaceObserver::setObserverName(name);
    AppSettingsObserver::setObserverName(name);
    return *this;
}

GameBorderUnit& GameBorderUnit::setThemeColor(const QColor& color)
{
    if (color.isValid()) {
        themeApplied(color);
        mBorder.setColor(color);
    }
    return *this;
}

void GameBorderUnit::appSettingsChanged(QString objectName, QString attribute, QString value)
{
    Q_UNUSED(objectName);
    if (attribute == QLatin1String("Theme")) {
        setThemeColor(QColor::fromString(value));
    }
}

void GameBorderUnit::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        mBorder.paint(painter, size(), devicePixelRatioF());
    }
    QWidget::paintEvent(event);
}

void GameBorderUnit::resizeEvent(QResizeEvent* event)
{
    layOut(event->size());
    mBorder.markDirty();
}
