#pragma once

#include <QColor>
#include <QComboBox>

// A read-only selector: its closed state shows the current text in a disabled line
// edit with the owner's alignment; its list rows are centred. A press anywhere on it
// opens the list. Owners listen to QComboBox's own change notifications.
class ComboBoxS1M3 : public QComboBox
{
    Q_OBJECT

public:
    explicit ComboBoxS1M3(QWidget* parent = nullptr, Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter);

    ComboBoxS1M3& setFont(const QFont& font);
    ComboBoxS1M3& setIndicatorScale(double scale);
    ComboBoxS1M3& setTextColor(const QColor& color);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyLook();

    QObject* mPopupFrame = nullptr;
    double mIndicatorScale = 1.0;
    QColor mTextColor = Qt::white;
};
