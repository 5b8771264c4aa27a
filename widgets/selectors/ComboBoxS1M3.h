#pragma once

#include <QBasicTimer>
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
//
// The list, its frame and its row delegate are made when the list first
// opens (or when view() is first asked for): QComboBox makes them on a change
// of font or style, or of the entries under AdjustToContents, so the box
// keeps them from those paths until then, fits its width to its entries
// itself and lets the items, the current index and text, the keyboard and
// the change notifications work on QComboBox's own model alone.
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
    // The list opens in a frameless, shadowless pop-up with a see-through
    // background, for lists that draw their own rounded frame.
    ComboBoxS1M3& setFramelessPopup();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void showPopup() override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The list and its frame, when made (by this box or by a caller of view()).
    QWidget* builtPopupFrame() const;
    // Gives the list its delegate, its uniform rows and the frame its filter,
    // once, before it first shows.
    void preparePopup();
    // The sheet follows the text colour only; the line edit leaves the
    // arrow's strip free.
    void applySheet();
    void fitLineEdit();
    // The side of the square arrow at the right end, exact and as painted.
    double arrowExtent() const;
    int arrowSide() const;
    // The arrow's strip at the right end, as tall as the box.
    QRect arrowStrip() const;
    // The closed box fitting its widest entry, before the arrow's strip.
    QSize contentsHint() const;
    void entriesChanged();

    QWidget* mPopupFrame = nullptr;
    double mIndicatorScale = 1.0;
    bool mArrowHovered = false;
    bool mFramelessPopup = false;
    QColor mTextColor;
    mutable QSize mContentsHint;
    // A box takes its new size a moment after its entries change, once for a
    // run of changes, unless its owner resizes it meanwhile.
    QBasicTimer mFitTimer;
};
