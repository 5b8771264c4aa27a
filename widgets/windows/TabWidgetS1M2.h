#pragma once

#include "widgets/windows/FramelessWindow2.h"
#include "widgets/windows/TabWindowCommon.h"

// A settings window of tabs over pages on the self-painted frameless base;
// tab titles follow the language setting, frame and tabs the theme colour.
// Design size 442 x 290.
class TabWidgetS1M2 : public FramelessWindow2, public TabWindowCommon
{
    Q_OBJECT

public:
    explicit TabWidgetS1M2(QWidget* parent = nullptr, const QString& name = QString());

    using TabWindowCommon::setFont;
    // The frame's colours, then the tab row's.
    void setThemeColor(const QColor& color) override;

    // "Language", and "Theme" when the value reads as a colour.
    void appSettingsChanged(QString objectName, QString attribute, QString value) override;

public slots:
    void moveBy(QPointF delta) override;

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);
};
