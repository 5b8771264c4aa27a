#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

class CustomTabBar;
class QStackedWidget;
class QVBoxLayout;

// The body of the tab windows: a row of tabs over a stack of pages that share
// their index, and the tab titles per language. TabWidgetS1M1 and
// TabWidgetS1M2 put it into their frameless bases. The pages take the room
// the window's scaled size leaves them, whatever the tab or the rows shown:
// a page with more rows than that holds scrolls.
class TabWindowBody : public QWidget
{
    Q_OBJECT

public:
    // Language name to (tab index, title) pairs.
    using TabTitles = QHash<QString, QList<QPair<int, QString>>>;

    explicit TabWindowBody(QWidget* parent = nullptr);

    // Appends the page, then its tab; the first tab makes its page current.
    void addTab(QWidget* page, const QString& title);
    void setTabFont(const QFont& font);
    const QFont& tabFont() const { return mFont; }
    void setTabTitles(const TabTitles& titles) { mTabTitles = titles; }
    const TabTitles& tabTitles() const { return mTabTitles; }
    // Titles of the language whose index names a tab; other entries and
    // languages without titles change nothing.
    void setLanguage(const QString& language);

    // The tab row's look: the bar's bottom line, the tab text and the accent
    // of the current and hovered tab, each a style-sheet colour.
    void setTabBarColors(const QString& line, const QString& text, const QString& accent);
    static QString rgba(const QColor& color, int alpha = 255);

    CustomTabBar* tabBar() const { return mTabBar; }
    QStackedWidget* stackedWidget() const { return mStackedWidget; }

private:
    QFont mFont;
    CustomTabBar* mTabBar;
    QStackedWidget* mStackedWidget;
    QVBoxLayout* mLayout;
    TabTitles mTabTitles;
};
