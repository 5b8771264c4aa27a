#pragma once

#include <QFont>
#include <QList>
#include <QRgb>
#include <QWidget>

class QLabel;
class QPushButton;

// The push-button rows: plain widgets that own flat text buttons, place them
// themselves from percentages of their own size, draw every look with style
// sheets and report each user change as (button, state). A button is either
// a toggle, which flips at each click, or a member of an exclusive group, of
// which the chosen one is shown by a green pill (or a coloured box) and
// clicked again does nothing. Owners drive the rows back with setters that
// never emit; the AndNotify setters run the button's click instead.
//
// Each row class is a table (its buttons in the order of its ButtonID, its
// groups, its radius rule and its layout) and the named wrappers below.
class PushButtonRow : public QWidget
{
    Q_OBJECT

public:
    // How an exclusive group shows its chosen member.
    enum class Choice
    {
        Pill, // a pill left of a left-aligned caption, green and white when chosen
        Box,  // a box filled with the group's colour when chosen
    };
    struct Button
    {
        QString key;     // names the member: "MUTE" is mPushButtonMUTE
        QString caption; // fixed: rows have no language of their own
        int group;       // -1: a toggle; otherwise the number of its exclusive group
        QRgb on;         // the box colour of a toggle that is on or of a chosen Box member
    };
    struct Spec
    {
        QList<Button> buttons;
        QList<Choice> groups;
        int fixedRadius;    // > 0: every box has this radius; 0: the layout sets it
        bool styledAtStart; // toggles show the 3-pixel off look until the first layout
        void (*layout)(PushButtonRow& row);
    };

    // The buttons' texts and font, the pills (nullptr for buttons without one)
    // and the state of each button, in the order of the row's ButtonID.
    QPushButton* pushButton(int id) const { return mButtons[id]; }
    QLabel* pill(int id) const { return mPills[id]; }
    bool state(int id) const { return mStates[id]; }
    int radius() const { return mRadius; }

protected:
    PushButtonRow(const Spec& spec, QWidget* parent);

    // Emits the row class's buttonStateChanged(ButtonID, bool).
    virtual void notify(int id, bool state) = 0;

    void resizeEvent(QResizeEvent* event) override;

    // The click of a button: a toggle flips and reports; a member of a group
    // not yet chosen becomes chosen and reports true.
    void click(int id);
    // Chooses a member without the test and without a report.
    void select(int id);
    void setToggle(int id, bool on);
    // Stores the opposite state, then clicks, so the button ends at on and reports it.
    void setToggleAndNotify(int id, bool on);
    void setRowFont(const QFont& font);
    void setWidthPercent(int percent);

private:
    friend struct PushButtonRowLayout;

    // Lays the row out again for its current size and repaints.
    void relayout();
    void restyle(int id);

    const Spec& mSpec;
    QFont mFont;
    QList<bool> mStates;
    QList<QPushButton*> mButtons;
    QList<QLabel*> mPills;
    int mRadius = 0;
    int mButtonWidthPercent = 40;
};

// The named wrappers of a row class over PushButtonRow, under the names the
// owners know them by. Key is the button's key, Row the class.
#define ZQ_PUSH_BUTTON_ROW(Row)                                                                                        \
    Row& setFont(const QFont& font)                                                                                    \
    {                                                                                                                  \
        setRowFont(font);                                                                                              \
        return *this;                                                                                                  \
    }
#define ZQ_PUSH_BUTTON_ROW_WIDTH(Row)                                                                                  \
    Row& setButtonWidthPercent(int percent)                                                                            \
    {                                                                                                                  \
        setWidthPercent(percent);                                                                                      \
        return *this;                                                                                                  \
    }
#define ZQ_ROW_TOGGLE(Row, Key)                                                                                        \
    void in_mPushButton##Key##_clicked()                                                                               \
    {                                                                                                                  \
        click(button##Key);                                                                                            \
    }                                                                                                                  \
    Row& setState##Key(bool on)                                                                                        \
    {                                                                                                                  \
        setToggle(button##Key, on);                                                                                    \
        return *this;                                                                                                  \
    }                                                                                                                  \
    bool getState##Key() const                                                                                         \
    {                                                                                                                  \
        return state(button##Key);                                                                                     \
    }
#define ZQ_ROW_TOGGLE_NOTIFY(Row, Key)                                                                                 \
    ZQ_ROW_TOGGLE(Row, Key)                                                                                            \
    Row& setState##Key##AndNotify(bool on)                                                                             \
    {                                                                                                                  \
        setToggleAndNotify(button##Key, on);                                                                           \
        return *this;                                                                                                  \
    }
#define ZQ_ROW_CHOICE(Row, Key)                                                                                        \
    void in_mPushButton##Key##_clicked()                                                                               \
    {                                                                                                                  \
        click(button##Key);                                                                                            \
    }                                                                                                                  \
    Row& select##Key()                                                                                                 \
    {                                                                                                                  \
        select(button##Key);                                                                                           \
        return *this;                                                                                                  \
    }                                                                                                                  \
    bool getState##Key() const                                                                                         \
    {                                                                                                                  \
        return state(button##Key);                                                                                     \
    }
