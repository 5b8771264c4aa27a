#pragma once

#include <QComboBox>
#include <QFont>

// The plain list selector of the page header bars (sample rate, buffer size). Once
// the owner has made an item current, every later choice is reported as
// ("ItemChanged", text); refilling the list switches reporting off again.
class ComboBoxS1M2 : public QComboBox
{
    Q_OBJECT

public:
    explicit ComboBoxS1M2(QWidget* parent = nullptr);

    ComboBoxS1M2& setFont(const QFont& font);
    ComboBoxS1M2& setItems(const QStringList& items);
    ComboBoxS1M2& setItemsWithCurrent(const QStringList& items, const QString& current);
    ComboBoxS1M2& setCurrentItem(const QString& text);

    void showPopup() override;
    void hidePopup() override;

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);

public slots:
    void in_mComboBox_currentTextChanged(const QString& text);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The font fitted to the height, smaller where an item would not fit the
    // width; a hidden box fits its items when it is shown.
    void fitItems();

    QFont mFont;
    bool mItemSet = false;
};
