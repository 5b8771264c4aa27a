#pragma once

#include "widgets/windows/FramelessWindow.h"
#include "widgets/windows/TabWindowCommon.h"

// A settings window of tabs over pages on the shadowed frameless base; tab
// titles follow the language setting. Design size 450 x 290.
class TabWidgetS1M1 : public FramelessWindow, public TabWindowCommon
{
    Q_OBJECT

public:
    explicit TabWidgetS1M1(QWidget* parent = nullptr, const QString& name = QString());

    using TabWindowCommon::setFont;
    // Weights gap, tab, gap, ..., gap of the tab row.
    void setTabStretch(const QList<int>& weights);
    // Only the tab row takes the colour.
    void setThemeColor(const QColor& color);

    void appSettingsChanged(QString objectName, QString attribute, QString value) override;

public slots:
    void moveBy(QPointF delta) override;

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);
};
