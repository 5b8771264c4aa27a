#pragma once

#include <QWidget>

// The row of a deletable menu entry: highlighted (dynamic property
// "menuActive", which the row style sheet paints) while the pointer is over it
// or its menu reports its entry as hovered, and never while hidden.
class TemplateMenuRow : public QWidget
{
    Q_OBJECT

public:
    explicit TemplateMenuRow(QWidget* parent = nullptr);

    void setMenuActive(bool active);
    bool isMenuActive() const;

protected:
    bool event(QEvent* event) override;
};
