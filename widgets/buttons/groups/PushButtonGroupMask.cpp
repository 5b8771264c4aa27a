#include "PushButtonGroupMask.h"
#include "widgets/Restyle.h"

#include <QFrame>
#include <QPushButton>

const QString PushButtonGroupMask::kOnStyle = QStringLiteral("QPushButton { color: rgb(222, 222, 222); }");
const QString PushButtonGroupMask::kOffStyle = QStringLiteral("QPushButton { color: rgb(161, 161, 161); }");

PushButtonGroupMask::PushButtonGroupMask(const PushButtonGroupTable::FrameGroup& table, QWidget* parent)
    : PushButtonGroupBase(
          {table.className, table.form, PushButtonGroupTable::keyNames(table), table.font, table.filtered}, parent),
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
    const int bit = 1 << index;
    const bool on = state.toInt(nullptr, 10) != 0;
    mStateMask = on ? (mStateMask | bit) : (mStateMask & ~bit);
    showFramePicture(mTable.set, mTable.images.value(mStateMask, -1));
    QPushButton* pushButton = PushButtonGroupBase::button(index);
    pushButton->setChecked(on);
    restyle(pushButton, on ? kOnStyle : kOffStyle);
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
    setState(nameAt(index), QString::number(checked), true);
}
