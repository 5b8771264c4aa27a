#pragma once

#include <QColor>
#include <QComboBox>

// A read-only selector: its closed state shows the current text in a disabled line
// edit with the owner's alignment; its list rows are centred. A press anywhere on it
// opens the list. Owners listen to QComboBox's own change notifications.
//
// Its style sheet never depends on its size: pages resize their selectors on
// every resize of the window, and a new sheet re-polishes the selector with
// its hidden list. The arrow, sized from the height, is painted by the box
// itself (its hover image while the mouse is over the arrow's strip), and
// the list's scroll bar takes its width when the list opens.
class ComboBoxS1M3 : public QComboBox
{
    Q_OBJECT

public:
    // The text colour is best given here: a later one re-polishes the box
    // with its line edit and list.
    explicit ComboBoxS1M3(QWidget* parent = nullptr, Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter,
                          const QColor& textColor = Qt::white);

    ComboBoxS1M3& setFont(const QFont& font);
    ComboBoxS1M3& setIndicatorScale(double scale);
    ComboBoxS1M3& setTextColor(const QColor& color);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void showPopup() override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The sheet follows the text colour only; the line edit leaves the
    // arrow's strip free.
    void applySheet();
    void fitLineEdit();
    // The side of the square arrow at the right end, exact and as painted.
    double arrowExtent() const;
    int arrowSide() const;
    // The arrow's strip at the right end, as tall as the box.
    QRect arrowStrip() const;

    QObject* mPopupFrame = nullptr;
    double mIndicatorScale = 1.0;
    bool mArrowHovered = false;
    QColor mTextColor;
};
