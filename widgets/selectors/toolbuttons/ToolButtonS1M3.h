#pragma once

#include "widgets/selectors/toolbuttons/DropDownButton.h"

#include <QColor>
#include <QHash>
#include <QPoint>
#include <QRect>
#include <QSize>

class QCheckBox;

// An image button that opens a list of check-box rows, one per item, with
// texts per language. The list opens right-aligned under the button and stays
// on the screen. Toggling a box changes only that box.
class ToolButtonS1M3 : public DropDownButton
{
    Q_OBJECT

public:
    explicit ToolButtonS1M3(QWidget* parent = nullptr);

    // An unchecked row showing the name; the texts serve setLanguage.
    ToolButtonS1M3& addItem(const QString& name, const QHash<QString, QString>& texts);
    // Rows with a text for the language show it; others keep theirs.
    ToolButtonS1M3& setLanguage(const QString& language);
    ToolButtonS1M3& setImage(const QString& path);
    ToolButtonS1M3& setTextColor(const QColor& color);
    ToolButtonS1M3& setFont(const QFont& font);

    QCheckBox* checkBox(const QString& name) const { return mCheckBoxes.value(name); }

    // Where a list of the size opens for a button whose bottom-right corner is
    // at corner (global), inside the available screen area.
    static QPoint listPosition(const QSize& list, const QPoint& corner, int buttonHeight, const QRect& available);
    // Vertical padding of the check boxes for a button of that height.
    static int checkBoxPadding(int height);

public slots:
    void in_mMenu_triggered(QAction* action) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString mImage;
    QHash<QString, QCheckBox*> mCheckBoxes;
    QHash<QString, QHash<QString, QString>> mItemTexts;
};
