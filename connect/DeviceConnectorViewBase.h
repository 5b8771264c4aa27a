#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

// The page view of one device series inside the connection window: it shows
// the pages for no device, connecting, a failed connection, several devices
// and the update flow, and reports the user's clicks as attribute triples.
// The connection window decides which page shows and fills in the texts.
class DeviceConnectorViewBase : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    virtual void setFont(QFont font) = 0;
    virtual void setLanguage(QString language) = 0;
    virtual void setVersion(QString current, QString latest) = 0;
    virtual void setProgressText(QString text) = 0;
    virtual void setProgressMessage(QString text) = 0;
    virtual void setProgressValue(int value) = 0;
    virtual int currentPage() = 0;
    virtual void setPage(int index) = 0;

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);
};
