#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QIcon>
#include <QMargins>
#include <QString>
#include <QToolButton>

#include <memory>

class QAbstractButton;
class QLabel;
class QMenu;
class QWidgetAction;

// The item-menu tool buttons (ToolButtonS1M2, ToolButtonS1M4, ToolButtonS1M5):
// an icon button that opens, on press, a menu of named entries with texts per
// language, grouped in named submenus and separated by separators. A
// deletable entry is a row with its text and a dustbin. The button reports a
// chosen entry with actionChanged and a dustbin click with actionRemoved, each
// with the entry's name; it keeps no current entry and never changes its icon.
// Texts from outside the program (template and file names) are shown as plain
// text everywhere.
//
// The members differ only in their menus' look and in the kind of their rows:
// template rows (highlighted by the "menuActive" property, a self-tracking
// dustbin, elided texts with the full text as tool tip, the menu font, a
// dustbin that only signals, every menu restyled) or hover rows (highlighted
// by ":hover", a plain dustbin, whole texts, the button's own font, a dustbin
// that removes its entry and then signals, only the top menu styled).
class ItemMenuButton : public QToolButton
{
    Q_OBJECT

public:
    using Texts = QHash<QString, QString>;

    ~ItemMenuButton() override;

    void addMenu(const QString& name, const Texts& texts);
    // Nothing when no submenu has that name.
    void addMenuAction(const QString& menuName, const QString& name, const Texts& texts, bool deletable);
    void addSeparator();
    void addMenuSeparator(const QString& menuName);
    // Takes every item out of the submenu at once (the objects go when the
    // event loop runs); the submenu, its name and titles stay.
    void clearMenu(const QString& menuName);
    // Retitles entries and submenus; a language a table lacks gives an empty text.
    void setLanguage(const QString& language);
    // The small icon drawn in the lower right corner while the menu has items.
    void setIndicatorIcon(const QString& imagePath);
    void setTextColor(const QColor& color);
    void setSelectedColor(const QColor& color);

    const QString& language() const { return mLanguage; }
    QMenu* subMenu(const QString& name) const { return mMenus.value(name); }
    QLabel* entryLabel(QAction* action) const { return mActionLabels.value(action); }
    QWidget* entryRow(QAction* action) const { return mActionRows.value(action); }
    QAbstractButton* entryDustbin(QAction* action) const { return mActionButtons.value(action); }
    // Where the indicator icon is drawn.
    QRect indicatorRect() const;
    // Side of the submenu arrow for a button height: height x ratio rounded, at least 1.
    static int arrowSide(int height, double ratio);
    // A tool tip that shows the text exactly as it is.
    static QString plainToolTip(const QString& text);

signals:
    void actionChanged(QString actionName);
    void actionRemoved(QString actionName);

protected:
    enum class Rows
    {
        Template,
        Hover
    };

    ItemMenuButton(QWidget* parent, std::unique_ptr<QMenu> menu, Rows rows);

    // Padding of the menu items and margins of the rows.
    static constexpr QMargins kItemMargins{10, 5, 10, 5};

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    // The style sheet of the menus.
    virtual QString menuStyleSheet() const = 0;
    // A new, empty submenu whose parent is the top menu.
    virtual QMenu* newSubmenu();

    void addEntry(const QString& name, const Texts& texts, bool deletable);
    void setIconRatio(double main, double indicator);
    void setMenuFont(const QFont& font);
    void setOwnFont(const QFont& font);
    void setBackgroundColor(const QColor& color);
    void setSeparatorColor(const QColor& color);
    // Icon size and menu style from the button's size and the colours.
    void relayout();
    void updateMenuStyle();
    void updateRowStyles();
    QList<QMenu*> submenus() const { return mMenuTexts.keys(); }

    std::unique_ptr<QMenu> mMenu;
    QColor mColorBackground{45, 45, 45};
    QColor mColorText{166, 166, 166};
    QColor mColorSelected{66, 66, 66};
    QColor mColorSeparator{62, 62, 62};

private:
    QFont entryFont() const;
    QString rowStyleSheet() const;
    void createAction(QMenu* parentMenu, const QString& name, const Texts& texts, bool deletable);
    void createRow(QMenu* parentMenu, QWidgetAction* action, const QString& text);
    void fitDeleteButton(QAbstractButton* button);
    void updateEntryLabel(QAction* action);
    void forget(QAction* action);
    void colorsChanged();

    Rows mRows;
    QString mLanguage = QStringLiteral("English");
    QHash<QAction*, Texts> mActionTexts;
    QHash<QAction*, QLabel*> mActionLabels;
    QHash<QAction*, QWidget*> mActionRows;
    QHash<QAction*, QAbstractButton*> mActionButtons;
    QHash<QMenu*, Texts> mMenuTexts;
    QHash<QString, QMenu*> mMenus;
    double mMainIconWeight = 3.0;
    double mIndicatorIconWeight = 1.0;
    QIcon mIndicatorIcon;
    QFont mFont;
};
