/*
 * Declares the painted menu selector: its setters chain, its accessors expose the menus and the
 * last shown state, and actionChanged and rectChanged report picks and the painted extent.
 */
#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QPixmap>
#include <QRectF>
#include <QWidget>

class MenuTransparent;

// A painted selector: shows the current choice (its text, or its icon in the theme
// colour) centred with a small arrow beside it, and opens a translucent menu of
// actions and submenus of actions on a click.
class ComboBoxS2M1 : public QWidget
{
    Q_OBJECT

public:
    explicit ComboBoxS2M1(QWidget* parent = nullptr);

    ComboBoxS2M1& setFont(const QFont& font);
    ComboBoxS2M1& addMenu(const QString& title);
    ComboBoxS2M1& addAction(const QString& text);
    ComboBoxS2M1& addMenuAction(const QString& menuTitle, const QString& text, const QString& iconPath = QString());
    ComboBoxS2M1& setThemeColor(const QColor& color);
    ComboBoxS2M1& setCurrentAction(const QString& text);
    ComboBoxS2M1& setCurrentMenuAction(const QString& menuTitle, const QString& text);
    void setCurrentDisplay(const QString& text, const QPixmap& pixmap);

    MenuTransparent* menu() const { return mMenu; }
    // Holds only the submenus made by addMenu.
    const QList<MenuTransparent*>& subMenus() const { return mSubMenus; }
    // The text last shown, which setCurrentDisplay may have set without any action.
    QString currentText() const { return mText; }
    // The content and arrow as last painted; empty before the first paint.
    QRectF contentRect() const { return mContentRect; }

signals:
    // Emitted only for menu picks, never for the setCurrent methods.
    void actionChanged(QString actionName);
    void rectChanged(QRectF rect);

public slots:
    void in_mMenu_triggered(QAction* action);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QAction* topLevelAction(const QString& text) const;
    QMenu* subMenu(const QString& title) const;
    void showAction(QAction* action);
    void placeSubMenu(MenuTransparent* subMenu);

    // The arrow's left edge, set by each paint.
    double mArrowX = 0.0;
    double mArrowWidth = 0.0;
    double mArrowHeight = 0.0;
    QRectF mContentRect;
    MenuTransparent* mMenu = nullptr;
    QList<MenuTransparent*> mSubMenus;
    QFont mFont;
    // The widest text added so far, the one the fonts are fitted to.
    QString mWidestText;
    QString mText;
    QPixmap mPixmap;
    QColor mThemeColor = QColor(255, 243, 176);
};
