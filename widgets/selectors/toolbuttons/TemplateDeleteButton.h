#pragma once

#include <QPushButton>

// The dustbin of a deletable menu entry. It tracks the pointer itself (a
// widget inside a menu gets no reliable hover state from the platform), draws
// its hover look from that, and takes clicks on its whole square. It never
// takes keyboard focus, so entries are deleted by mouse only.
class TemplateDeleteButton : public QPushButton
{
    Q_OBJECT

public:
    explicit TemplateDeleteButton(QWidget* parent = nullptr);

    bool isHovered() const { return mHovered; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    bool mHovered = false;
};
