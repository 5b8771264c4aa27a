/*
 * Drives a toggle group whose whole frame shows one picture per combination of checked buttons.
 * Each button owns bit 1 << index of mStateMask. setState updates that bit, shows the picture the
 * table maps for the mask, and sets the button's checked flag.
 */
#include "PushButtonGroupMask.h"

#include <QFrame>
#include <QPushButton>

namespace {

// The buttons' text colours by state, in the group's one sheet rather than a
// sheet per button, which each button would parse and keep for itself.
const char* const kStateColours =
    "QPushButton { color: rgb(161, 161, 161); }QPushButton:checked { color: rgb(222, 222, 222); }";

} // namespace

PushButtonGroupMask::PushButtonGroupMask(const PushButtonGroupTable::FrameGroup& table, QWidget* parent)
    : PushButtonGroupBase({table.className, table.form, PushButtonGroupTable::keyNames(table), table.font,
                           table.filtered, QLatin1String(kStateColours)},
                          parent),
      mTable(table)
{
    for (const PushButtonGroupTable::Key& key : table.keys) {
        setState(key.name, QStringLiteral("0"), false);
    }
    setLanguage(QStringLiteral("English"));
}

PushButtonGroupMask& PushButtonGroupMask::setState(const QString& button, const QString& state, bool emitSignal)
{
    const int index = indexOf(button);
    if (index < 0) {
        return *this;
    }
    // Index 2 is bit 4; with buttons 0 and 2 on, the mask is 5.
    const int bit = 1 << index;
    const bool on = state.toInt(nullptr, 10) != 0;
    mStateMask = on ? (mStateMask | bit) : (mStateMask & ~bit);
    // A mask with no picture in the table shows no picture.
    showFramePicture(mTable.set, mTable.images.value(mStateMask, -1));
    QPushButton* pushButton = PushButtonGroupBase::button(index);
    pushButton->setChecked(on);
    if (emitSignal) {
        emit stateChanged(button, state);
    }
    return *this;
}

QString PushButtonGroupMask::getState(const QString& button) const
{
    const QPushButton* pushButton = PushButtonGroupBase::button(button);
    return pushButton && pushButton->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

void PushButtonGroupMask::clicked(int index, bool checked)
{
    // A click has already toggled the button, so setChecked here repeats it; the mask and the
    // picture follow.
    setState(nameAt(index), QString::number(checked), true);
}
