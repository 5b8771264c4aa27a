#include "widgets/selectors/PopupAtSelector.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>

#include <algorithm>

PopupAtSelector::PopupAtSelector(QComboBox& comboBox, Width width)
    : QObject(&comboBox), mComboBox(comboBox), mWidth(width)
{
}

void PopupAtSelector::keep(QComboBox& comboBox, Width width)
{
    if (comboBox.findChild<PopupAtSelector*>(QString(), Qt::FindDirectChildrenOnly)) {
        return;
    }
    auto* placer = new PopupAtSelector(comboBox, width);
    comboBox.view()->window()->installEventFilter(placer);
}

QRect PopupAtSelector::place(const QRect& selector, QSize size, const QRect& area)
{
    QRect list(QPoint(selector.left(), selector.bottom() + 1), size);
    if (area.isEmpty()) {
        return list;
    }
    const int below = area.bottom() - selector.bottom();
    const int above = selector.top() - area.top();
    if (size.height() > below) {
        if (size.height() <= above) {
            list.moveBottom(selector.top() - 1);
        } else if (above > below) {
            list.setHeight(above);
            list.moveBottom(selector.top() - 1);
        } else {
            list.setHeight(std::max(below, 0));
        }
    }
    // Sideways: the right edge comes in first, so a list wider than the
    // screen keeps its left edge on it.
    if (list.right() > area.right()) {
        list.moveRight(area.right());
    }
    if (list.left() < area.left()) {
        list.moveLeft(area.left());
    }
    return list;
}

bool PopupAtSelector::eventFilter(QObject* watched, QEvent* event)
{
    // The show event comes before the window system shows the window.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        placeList(*static_cast<QWidget*>(watched));
    }
    return QObject::eventFilter(watched, event);
}

void PopupAtSelector::placeList(QWidget& popup)
{
    QSize size = popup.size();
    if (mWidth == Width::Selector) {
        popup.setFixedWidth(mComboBox.width());
        size.setWidth(mComboBox.width());
    }
    const QRect selector(mComboBox.mapToGlobal(QPoint(0, 0)), mComboBox.size());
    QScreen* screen = QGuiApplication::screenAt(selector.center());
    if (!screen) {
        screen = mComboBox.screen();
    }
    popup.setGeometry(place(selector, size, screen ? screen->availableGeometry() : QRect()));
    // The rows, and the widgets on them, take the list's new size before
    // they are first drawn.
    if (QLayout* layout = popup.layout()) {
        layout->activate();
    }
    mComboBox.view()->doItemsLayout();
}
