#pragma once

#include <QWidget>

#include <array>
#include <functional>

// The channel selector that sits on the EQ graph's top-left corner: a dot
// whose line forks into an upper and a lower branch. The left half selects
// both channels linked ("L+R"), the right half "L" above the middle and "R"
// below. A press and release on the same segment selects it and calls the
// page back, also when it was already selected.
class TopbarChannelSelector : public QWidget
{
public:
    explicit TopbarChannelSelector(QWidget* parent = nullptr);

    void setMode(int mode);
    int mode() const { return mMode; }
    void setSelectedHandler(std::function<void(int)> handler);
    void setToolTips(const QString& linked, const QString& left, const QString& right);
    QString segmentToolTip(int segment) const;
    // The segment under a point of the widget, -1 outside.
    int segmentAt(const QPointF& point) const;
    int hovered() const { return mHovered; }
    int pressed() const { return mPressed; }

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int mMode = 0;
    std::function<void(int)> mOnSelected;
    int mHovered = -1;
    int mPressed = -1;
    std::array<QString, 3> mToolTips;
};
