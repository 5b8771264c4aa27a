/*
 * Each widget gets at most one WidgetPicture child, found again by its object name, which holds
 * the urls and filters the widget's paint events. show() and showOnButton() create it only for a
 * non-empty url, store the urls and ask for a repaint. eventFilter() then draws the picture either
 * over a button after the button has painted itself, or onto a plain widget before that widget's
 * own painting.
 */
#include "widgets/WidgetPicture.h"

#include "widgets/SharedResources.h"

#include <QAbstractButton>
#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

WidgetPicture::WidgetPicture(QWidget& widget) : QObject(&widget)
{
    setObjectName(QStringLiteral("WidgetPicture"));
    widget.installEventFilter(this);
}

WidgetPicture* WidgetPicture::of(const QWidget& widget)
{
    // Only direct children are searched, so the picture object of a nested widget is never taken
    // for this widget's.
    return widget.findChild<WidgetPicture*>(QStringLiteral("WidgetPicture"), Qt::FindDirectChildrenOnly);
}

WidgetPicture* WidgetPicture::forUrl(QWidget& widget, const QString& url)
{
    WidgetPicture* picture = of(widget);
    // An empty url never creates the object, but an existing object is still returned so that its
    // url can be cleared.
    if (picture == nullptr && !url.isEmpty()) {
        picture = new WidgetPicture(widget);
    }
    return picture;
}

void WidgetPicture::show(QWidget& widget, const QString& url)
{
    WidgetPicture* picture = forUrl(widget, url);
    // A null picture here means an empty url on a widget that has no picture, so there is nothing
    // to clear.
    if (picture == nullptr || picture->mUrl == url) {
        return;
    }
    picture->mUrl = url;
    widget.update();
}

void WidgetPicture::showOnButton(QAbstractButton& button, const QString& url, const QString& checkedUrl,
                                 const QString& pressedUrl)
{
    WidgetPicture* picture = forUrl(button, url);
    if (picture == nullptr) {
        return;
    }
    // An empty checked url falls back to url, so a checked button shows its unchecked picture; an
    // empty pressed url stays empty and is resolved at paint time.
    const QString checked = checkedUrl.isEmpty() ? url : checkedUrl;
    if (picture->mOverButton && picture->mUrl == url && picture->mCheckedUrl == checked &&
        picture->mPressedUrl == pressedUrl) {
        return;
    }
    picture->mOverButton = true;
    picture->mUrl = url;
    picture->mCheckedUrl = checked;
    picture->mPressedUrl = pressedUrl;
    button.update();
}

QString WidgetPicture::url(const QWidget& widget)
{
    const WidgetPicture* picture = of(widget);
    return picture == nullptr ? QString() : picture->mUrl;
}

void WidgetPicture::paintOverButton(QAbstractButton& button, QEvent* event) const
{
    // The button paints first (a filter returning true keeps the event from
    // reaching it a second time), as the sheet draws its image last.
    static_cast<QObject&>(button).event(event);
    // Pressed wins over checked: a checked button held down shows the pressed picture when one is
    // set, otherwise the checked one.
    const QString& url = button.isDown() && !mPressedUrl.isEmpty() ? mPressedUrl
                         : button.isChecked()                      ? mCheckedUrl
                                                                   : mUrl;
    QStyleOptionButton option;
    option.initFrom(&button);
    // The state flags make subElementRect return the contents rectangle of the current state.
    if (button.isDown()) {
        option.state |= QStyle::State_Sunken;
    } else if (button.isChecked()) {
        option.state |= QStyle::State_On;
    }
    const QRect contents = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    QPainter painter(&button);
    paintSharedPicture(painter, url, contents);
}

bool WidgetPicture::eventFilter(QObject* watched, QEvent* event)
{
    // Once the url is empty nothing is drawn, buttons included, and the event goes on untouched.
    if (event->type() != QEvent::Paint || mUrl.isEmpty()) {
        return false;
    }
    if (mOverButton) {
        // This cast holds because only showOnButton() sets mOverButton, and it is always given a
        // QAbstractButton.
        paintOverButton(*static_cast<QAbstractButton*>(watched), event);
        return true;
    }
    // The background is drawn before the paint event reaches the widget, and
    // the widget's own painting (a frame, a label's text) comes after it.
    auto* widget = static_cast<QWidget*>(watched);
    QPainter painter(widget);
    paintSharedPicture(painter, mUrl, widget->rect());
    return false;
}
