#pragma once

#include <QObject>
#include <QString>

class QAbstractButton;
class QWidget;

// A resource picture drawn over a widget's background as a style sheet's
// "image: url(...)" draws it (scaled down to fit the widget keeping its
// proportions, centred, never scaled up), but from the one copy the process
// keeps per picture and drawn size (paintSharedPicture). A sheet's image is decoded again
// for every widget that names it and each time its sheet is set, which for
// the large pictures of the button groups and selectors costs megabytes.
// GUI thread only.
class WidgetPicture : public QObject
{
public:
    // Shows the picture of a resource url on the widget from its next paint
    // on (empty: none); the same url again changes nothing.
    static void show(QWidget& widget, const QString& url);
    // Shows the pictures of a button as its sheet's "image: url(...)",
    // ":checked { image: url(...) }" and ":pressed { image: url(...) }" draw
    // them: over the button's own painting (its sheet's background and
    // border), inside the contents rectangle its sheet gives the current state
    // (a hover border shrinks it), the pressed picture while the button is
    // down, the checked one while it is checked (empty: the picture of the
    // state below). The button's sheet keeps its colours and borders and names
    // no image.
    static void showOnButton(QAbstractButton& button, const QString& url, const QString& checkedUrl = QString(),
                             const QString& pressedUrl = QString());
    // The url the widget shows (unchecked, for a button); empty when none.
    static QString url(const QWidget& widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit WidgetPicture(QWidget& widget);
    static WidgetPicture* of(const QWidget& widget);
    // The widget's picture object, made when a picture is given; null for none.
    static WidgetPicture* forUrl(QWidget& widget, const QString& url);
    void paintOverButton(QAbstractButton& button, QEvent* event) const;

    QString mUrl;
    QString mCheckedUrl;
    QString mPressedUrl;
    bool mOverButton = false;
};
