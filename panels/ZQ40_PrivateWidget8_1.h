#pragma once

#include <QPushButton>

#include <memory>

class QLabel;

// One card of the first-start mode chooser: a large selectable button with a
// check mark, a picture, the mode's title and a description, in the mode's
// accent colours while selected and dimmed otherwise.
class ZQ40_PrivateWidget8_1 : public QPushButton
{
    Q_OBJECT

public:
    explicit ZQ40_PrivateWidget8_1(QWidget* parent = nullptr);
    ~ZQ40_PrivateWidget8_1() override;

    // 0 Hifi, 1 Game, 2 Pro Audio; restyles the card as not selected.
    void setMode(int mode);
    // Size factor of the check mark and the texts; restyles as the card is.
    void setScale(double scale);
    // "English" or "Chinese"; any other language empties the texts.
    void setLanguage(const QString& language);
    void updateStyle(bool selected);

    int mode() const { return mMode; }
    double scale() const { return mScale; }
    QLabel* checkMark() const;
    QLabel* picture() const;
    QLabel* title() const;
    QLabel* description() const;

private:
    struct Form;

    std::unique_ptr<Form> ui;
    int mMode = 0;
    double mScale = 1.0;
};
