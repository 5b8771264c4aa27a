#pragma once

#include <QPixmap>
#include <QWidget>

// The small tab on the side of the YW3 console that folds its side panel out
// and in: a frameless 20 x 68 window showing the export picture while the
// panel is folded in and the close picture while it is out. A left press is
// reported at once; who owns the panel sets the state in answer.
class YW3_SideFloatingButton : public QWidget
{
    Q_OBJECT

public:
    explicit YW3_SideFloatingButton(QWidget* parent = nullptr);

    // Shows the close picture when true, the export picture when false.
    void setExpanded(bool expanded);
    bool isExpanded() const { return mExpanded; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void loadPicture();

    bool mExpanded = false;
    QPixmap mPixmap;
};
