#pragma once

#include <QFont>
#include <QMenu>
#include <QString>
#include <QToolButton>
#include <QWidget>

class QAction;

// What the drop-down selector and the check-box menu button share: a tool
// button covering the widget that opens its menu on press (the menu in the
// proxy style of the selector menus), shows its hover look while the menu is
// open, and is laid out again by a synthetic resize whenever a setter changes
// what the layout reads.
class DropDownButton : public QWidget
{
    Q_OBJECT

public:
    QMenu* menu() { return &mMenu; }
    QToolButton* toolButton() { return &mToolButton; }
    const QFont& buttonFont() const { return mFont; }
    const QString& widestText() const { return mWidestText; }
    const QString& textColor() const { return mTextColor; }

    // While the menu is open the button counts as under the mouse (marked one
    // event-loop turn after the menu starts to show, cleared as it hides).
    static void markWhileOpen(QMenu* menu, QWidget* button);

signals:
    void actionChanged(QString actionName);

public slots:
    virtual void in_mMenu_triggered(QAction* action) = 0;

protected:
    explicit DropDownButton(QWidget* parent);

    void storeTextColor(const QColor& color);
    // A resize event of the current size, then a repaint.
    void relayout();

    QMenu mMenu;
    QToolButton mToolButton;
    QFont mFont;
    QString mWidestText;
    QString mTextColor = QStringLiteral("rgb(216, 216, 216)");
};
