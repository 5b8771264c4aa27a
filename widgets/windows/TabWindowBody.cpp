/*
 * Stacks a CustomTabBar over a QStackedWidget and keeps them on the same index through the
 * currentChanged connection, which needs pages and tabs added in pairs in the same order, as
 * addTab does. Tab titles per language are held here and written into the bar's buttons by
 * setLanguage, while colours and font go to the bar directly.
 */
#include "widgets/windows/TabWindowBody.h"

#include "widgets/windows/CustomTabBar.h"

#include <QStackedWidget>
#include <QVBoxLayout>

TabWindowBody::TabWindowBody(QWidget* parent)
    : QWidget(parent), mTabBar(new CustomTabBar(this)), mStackedWidget(new QStackedWidget(this)),
      mLayout(new QVBoxLayout(this))
{
    // Four tabs: outer gaps 60, inner gaps 64, tabs 72.
    mTabBar->setStretch({60, 72, 64, 72, 64, 72, 64, 72, 60});
    // With no margins or spacing, the tab row and pages fill the body, and the stretch factors
    // share its height 20 : 244, about 7.6 % to the row.
    mLayout->setContentsMargins(0, 0, 0, 0);
    mLayout->setSpacing(0);
    mLayout->addWidget(mTabBar, 20);
    mLayout->addWidget(mStackedWidget, 244);
    // The page index follows the tab index directly, so page n must be the one added with tab n.
    connect(mTabBar, &CustomTabBar::currentChanged, mStackedWidget, &QStackedWidget::setCurrentIndex);
}

void TabWindowBody::addTab(QWidget* page, const QString& title)
{
    mStackedWidget->addWidget(page);
    // The page comes first, so that when adding the first tab makes it current, the page for that
    // index already exists.
    mTabBar->addTab(title);
}

void TabWindowBody::setTabFont(const QFont& font)
{
    mFont = font;
    mTabBar->setFont(font);
    // The tabs are laid out again for the new font.
    mTabBar->layoutTabs();
}

void TabWindowBody::setTabBarColors(const QString& line, const QString& text, const QString& accent)
{
    // %3 is used for the checked tab's text and underline and for hovered text, while the QWidget
    // rule draws the bar's bottom line in %1.
    mTabBar->setStyleSheet(QString("QWidget{border-radius:0px;border-bottom:1px solid %1;}"
                                   "QPushButton{border:none;background:transparent;color:%2;padding-bottom:8px;}"
                                   "QPushButton:checked{color:%3;border-bottom:1px solid %3;}"
                                   "QPushButton:hover{color:%3;}")
                               .arg(line, text, accent));
}

QString TabWindowBody::rgba(const QColor& color, int alpha)
{
    // Alpha is the fourth value, an integer from 0 to 255; QColor(164, 164, 164) with the default
    // gives rgba(164, 164, 164, 255).
    return QString("rgba(%1, %2, %3, %4)").arg(color.red()).arg(color.green()).arg(color.blue()).arg(alpha);
}

void TabWindowBody::setLanguage(const QString& language)
{
    const auto titles = mTabTitles.constFind(language);
    if (titles == mTabTitles.constEnd()) {
        return;
    }
    const QList<QPushButton*>& buttons = mTabBar->buttons();
    for (const auto& [index, title] : *titles) {
        // Indices outside the tabs added so far are skipped.
        if (index >= 0 && index < buttons.size()) {
            buttons[index]->setText(title);
        }
    }
}
