#pragma once

#include "widgets/sliders/PanScale.h"

#include <QColor>
#include <QFont>
#include <QWidget>

class QLineEdit;

// The pan control of the input strips, painted by hand: a dark plate, a grey
// track with a green handle and, below it, an entry showing the position as
// "C", "L<n>" or "R<n>" (0 full left, 100 centre, 200 full right). A click on
// the track jumps there (the outer 5 % to the end), a drag on the handle
// follows half the mouse travel, the wheel and the arrow keys step by one and
// a double-click goes to the default. User changes emit valueChanged.
class HSliderS1M1 : public QWidget
{
    Q_OBJECT

public:
    explicit HSliderS1M1(QWidget* parent = nullptr);
    ~HSliderS1M1() override;

    // Clamped; an unchanged value does nothing (not even rewrite the entry).
    void setValue(float value, bool emitSignal);
    void setDefaultValue(float value);
    void setFont(const QFont& font);

    float value() const { return mValue; }

signals:
    void valueChanged(float value);

public slots:
    void in_mLineEdit_editingFinished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    PanScale::Layout mLayout;
    bool mDragging = false;
    float mValue = PanScale::kCentre;
    float mDefaultValue = PanScale::kCentre;
    QFont mFont;
    // Drag positions are held in half pixels: the handle follows half the
    // mouse travel.
    static constexpr int kDragScale = 2;
    QColor mBackgroundColor = QColor(60, 60, 60);
    QColor mTrackColor = QColor(102, 102, 102);
    QColor mHandleColor = QColor(67, 207, 124);
    QPoint mDragAnchor;
    QPoint mPressPosition;
    QLineEdit* mLineEdit = nullptr;
};
