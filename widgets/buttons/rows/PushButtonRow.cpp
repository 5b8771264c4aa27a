/*
 * Builds a row of flat text buttons from its Spec, with pill labels for members of Pill groups,
 * and connects each button to click. mStates holds every button's state; click, select and
 * setToggle change it and then restyle, and only click calls notify. Placement is left to
 * spec.layout at each resize, and relayout reruns it after the font or width changes.
 */
#include "PushButtonRow.h"

#include "PushButtonRowStyle.h"
#include "widgets/Restyle.h"

#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>

PushButtonRow::PushButtonRow(const Spec& spec, QWidget* parent)
    : QWidget(parent), mSpec(spec), mStates(spec.buttons.size(), false), mPills(spec.buttons.size(), nullptr)
{
    setStyleSheet(PushButtonRowStyle::flatButtons());
    for (int id = 0; id < spec.buttons.size(); ++id) {
        const Button& button = spec.buttons[id];
        auto* pushButton = new QPushButton(button.caption, this);
        pushButton->setObjectName(QStringLiteral("mPushButton") + button.key);
        mButtons.append(pushButton);
    }
    for (int id = 0; id < spec.buttons.size(); ++id) {
        const Button& button = spec.buttons[id];
        // button.group indexes spec.groups, so each group number needs an entry there.
        if (button.group >= 0 && spec.groups[button.group] == Choice::Pill) {
            mPills[id] = new QLabel(this);
            mPills[id]->setObjectName(QStringLiteral("mLabel") + button.key);
        }
    }
    // Group members are styled at once, all unchosen at start; a toggle gets its own sheet only
    // when styledAtStart, otherwise it keeps the row's sheet until restyled.
    for (int id = 0; id < spec.buttons.size(); ++id) {
        if (spec.buttons[id].group >= 0) {
            restyle(id);
        } else if (spec.styledAtStart) {
            mButtons[id]->setStyleSheet(PushButtonRowStyle::toggle(3, false, spec.buttons[id].on));
        }
        // id is captured by value, so each button clicks its own index.
        connect(mButtons[id], &QPushButton::clicked, this, [this, id] { click(id); });
    }
}

void PushButtonRow::resizeEvent(QResizeEvent* event)
{
    Q_UNUSED(event);
    // All placement is done by the spec's layout; the event's sizes are not used.
    mSpec.layout(*this);
}

void PushButtonRow::relayout()
{
    // Runs the layout directly with equal old and new sizes, without going through Qt's event
    // delivery.
    QResizeEvent event(size(), size());
    resizeEvent(&event);
    update();
}

void PushButtonRow::restyle(int id)
{
    const Button& button = mSpec.buttons[id];
    const bool on = mStates[id];
    if (mPills[id]) {
        ::restyle(mPills[id], PushButtonRowStyle::pill(on));
        ::restyle(mButtons[id], PushButtonRowStyle::caption(on));
        return;
    }
    // fixedRadius > 0 wins; otherwise mRadius, which is 0 until something sets it.
    const int radius = mSpec.fixedRadius > 0 ? mSpec.fixedRadius : mRadius;
    ::restyle(mButtons[id], PushButtonRowStyle::toggle(radius, on, button.on));
}

void PushButtonRow::click(int id)
{
    // A chosen member clicked again returns without restyle or report.
    if (mSpec.buttons[id].group >= 0) {
        if (mStates[id]) {
            return;
        }
        select(id);
        notify(id, true);
        return;
    }
    mStates[id] = !mStates[id];
    restyle(id);
    notify(id, mStates[id]);
}

void PushButtonRow::select(int id)
{
    const int group = mSpec.buttons[id].group;
    for (int member = 0; member < mSpec.buttons.size(); ++member) {
        if (mSpec.buttons[member].group == group) {
            // Sets every member of the same group, only id to true; other groups and toggles are
            // untouched.
            mStates[member] = member == id;
            restyle(member);
        }
    }
}

void PushButtonRow::setToggle(int id, bool on)
{
    mStates[id] = on;
    restyle(id);
}

void PushButtonRow::setToggleAndNotify(int id, bool on)
{
    // For on true: false is stored, click flips it to true, restyles and reports true.
    mStates[id] = !on;
    click(id);
}

void PushButtonRow::setRowFont(const QFont& font)
{
    // Stored first, so the layout run by relayout reads the new font.
    mFont = font;
    relayout();
}

void PushButtonRow::setWidthPercent(int percent)
{
    // Stored first, so the layout run by relayout reads the new percentage.
    mButtonWidthPercent = percent;
    relayout();
}
