#pragma once

#include <QPushButton>
#include <QWidget>

// One row of a workspace selector's list: a transparent strip whose delete button
// (a square of 90 % of the row height, 1 % of the width from the right edge) asks
// for the row's workspace to be deleted. Rows of the action entries hide the button.
class ComboBoxWorkspaceItem : public QWidget
{
    Q_OBJECT

public:
    ComboBoxWorkspaceItem& setDeleteButtonVisible(bool visible);
    QPushButton* deleteButton() const { return mButtonDelete; }

signals:
    void deleteClicked(QString item);

protected:
    explicit ComboBoxWorkspaceItem(QWidget* parent);

    void resizeEvent(QResizeEvent* event) override;
    // Called from every resize with the side of the square delete button.
    virtual void deleteButtonResized(int side);

    QPushButton* mButtonDelete = nullptr;

private:
    void in_mButtonDelete_clicked();
};
