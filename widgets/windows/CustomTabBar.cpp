/*
 * A row of checkable push buttons placed by hand rather than by a layout. addTab and setStretch
 * each store their input and call layoutTabs, and resizeEvent calls it too, so the placement
 * follows the bar's width. Placement fits the font of every button it places to that button's
 * height. A click goes through in_mButtonAll_clicked, which checks only that button and emits
 * currentChanged with its index in mButtons.
 */
#include "widgets/windows/CustomTabBar.h"

#include "app/GlobalFont.h"

#include <QPainter>
#include <QStyleOption>

CustomTabBar::CustomTabBar(QWidget* parent) : QWidget(parent), mButtonGroup(new QButtonGroup(this))
{
    mButtonGroup->setExclusive(true);
}

CustomTabBar& CustomTabBar::addTab(const QString& title)
{
    auto* button = new QPushButton(title, this);
    button->setCheckable(true);
    mButtonGroup->addButton(button, -1);
    connect(button, &QPushButton::clicked, this, [this, button] { in_mButtonAll_clicked(button); });
    mButtons.append(button);
    button->show();
    layoutTabs();
    // The first tab added starts checked and is announced as index 0; later tabs start unchecked.
    if (mButtons.size() == 1) {
        button->setChecked(true);
        emit currentChanged(0);
    }
    return *this;
}

CustomTabBar& CustomTabBar::setStretch(const QList<int>& stretch)
{
    mStretch = stretch;
    layoutTabs();
    return *this;
}

void CustomTabBar::layoutTabs()
{
    const int n = int(mButtons.size());
    if (n == 0) {
        return;
    }
    const int barWidth = width();
    const int barHeight = height();
    if (!mStretch.isEmpty()) {
        double sum = 0.0;
        for (int entry : mStretch) {
            sum += entry;
        }
        // Entries alternate gap, tab, gap, tab and are scaled to the bar's width: stretch
        // {1,2,1,2,1} on 700 pixels gives unit 100, so the tabs sit at x 100 and 400, each 200
        // wide. A zero sum gives every entry zero width.
        const double unit = sum != 0.0 ? barWidth / sum : 0.0;
        QList<int> pixels;
        pixels.reserve(mStretch.size());
        for (int entry : mStretch) {
            pixels.append(int(entry * unit));
        }
        // A button is placed only when both its gap and its width entry exist.
        int x = 0;
        for (int i = 0; i < n && 2 * i + 1 < pixels.size(); ++i) {
            x += pixels[2 * i];
            mButtons[i]->setGeometry(x, 0, pixels[2 * i + 1], barHeight);
            fitTabFont(mButtons[i]);
            x += pixels[2 * i + 1];
        }
        return;
    }
    // Without stretch, the integer division leaves up to n - 1 pixels unused at the right.
    const int share = barWidth / n;
    for (int i = 0; i < n; ++i) {
        mButtons[i]->setGeometry(i * share, 0, share, barHeight);
        fitTabFont(mButtons[i]);
    }
}

void CustomTabBar::fitTabFont(QWidget* button)
{
    QFont fitted = font();
    fitted.setPixelSize(GlobalFont::fitPixelSizeToHeight(font(), int(0.75 * button->height())));
    button->setFont(fitted);
}

void CustomTabBar::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void CustomTabBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutTabs();
}

void CustomTabBar::in_mButtonAll_clicked(QPushButton* button)
{
    const int index = int(mButtons.indexOf(button));
    if (index < 0) {
        return;
    }
    for (int i = 0; i < mButtons.size(); ++i) {
        mButtons[i]->setChecked(i == index);
    }
    emit currentChanged(index);
}
