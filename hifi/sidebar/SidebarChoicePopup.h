#pragma once

#include <QFrame>
#include <QStringList>

#include <functional>

class QListWidget;

// The choice list that the PEQ and filter buttons of the HiFi sidebar open:
// a pop-up as wide as its button, four rows high at most (then it scrolls),
// below the button or above it near the screen's bottom. A click on a row
// reports the row and closes the pop-up, which deletes itself.
class SidebarChoicePopup : public QFrame
{
public:
    static constexpr int kRowHeight = 28;
    static constexpr int kGap = 4;

    SidebarChoicePopup(QWidget* parent, const QStringList& choices, std::function<void(int)> onChosen);
    ~SidebarChoicePopup() override;

    void showBelow(QWidget* anchor);
    // The place showBelow takes for a pop-up of this height under anchor,
    // within the available area of its screen.
    static QPoint placeFor(QWidget* anchor, const QSize& size, const QRect& available);

    QListWidget* list() const { return mList; }
    void choose(int row);

private:
    QListWidget* mList = nullptr;
    std::function<void(int)> mOnChosen;
    QStringList mChoices;
};
