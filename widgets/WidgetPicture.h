#pragma once

#include <QObject>
#include <QString>

class QWidget;

// A resource picture drawn over a widget's background as a style sheet's
// "image: url(...)" draws it (scaled down to fit the widget keeping its
// proportions, centred, never scaled up), but from the one decoded copy the
// process keeps per picture (sharedIcon). A sheet's image is decoded again
// for every widget that names it and each time its sheet is set, which for
// the large pictures of the button groups and selectors costs megabytes.
// GUI thread only.
class WidgetPicture : public QObject
{
public:
    // Shows the picture of a resource url on the widget from its next paint
    // on (empty: none); the same url again changes nothing.
    static void show(QWidget& widget, const QString& url);
    // The url the widget shows; empty when none.
    static QString url(const QWidget& widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit WidgetPicture(QWidget& widget);
    static WidgetPicture* of(const QWidget& widget);

    QString mUrl;
};
