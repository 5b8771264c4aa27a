#include "PushButtonGroupKeys.h"

#include "ButtonClickFilter.h"
#include "widgets/Restyle.h"

#include <QPushButton>

PushButtonGroupKeys::PushButtonGroupKeys(const PushButtonGroupTable::KeyGroup& table, QWidget* parent)
    : PushButtonGroupBase({table.className, table.form, PushButtonGroupTable::keyNames(table), {}, table.filtered, {}},
                          parent),
      mTable(table), mEnabled(table.keys.size(), true)
{
    for (const PushButtonGroupTable::KeyImages& key : table.keys) {
        setState(key.key.name, QStringLiteral("0"), false);
    }
    setLanguage(QStringLiteral("English"));
}

PushButtonGroupKeys& PushButtonGroupKeys::setState(const QString& button, const QString& state, bool emitSignal)
{
    const int index = indexOf(button);
    if (index < 0) {
        return *this;
    }
    QPushButton* pushButton = PushButtonGroupBase::button(index);
    pushButton->setChecked(state.toInt(nullptr, 10) != 0);
    restyle(pushButton, look(index));
    if (emitSignal) {
        emit stateChanged(button, state);
    }
    return *this;
}

QString PushButtonGroupKeys::look(int index) const
{
    const PushButtonGroupTable::KeyImages& key = mTable.keys[index];
    if (!mEnabled[index]) {
        return keyStyle(mTable.set, key.disabled);
    }
    return keyStyle(mTable.set, PushButtonGroupBase::button(index)->isChecked() ? key.on : key.off);
}

QString PushButtonGroupKeys::getState(const QString& button) const
{
    const QPushButton* pushButton = PushButtonGroupBase::button(button);
    return pushButton && pushButton->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

void PushButtonGroupKeys::clicked(int index, bool checked)
{
    setState(nameAt(index), QString::number(checked), true);
}

void PushButtonGroupKeys::setKeyEnabled(const QString& button, bool enabled)
{
    const int index = indexOf(button);
    if (index < 0 || mTable.keys[index].disabled < 0) {
        return;
    }
    QPushButton* pushButton = PushButtonGroupBase::button(index);
    mEnabled[index] = enabled;
    pushButton->setEnabled(enabled);
    restyle(pushButton, look(index));
    if (clickFilter() && mTable.filtered.contains(button)) {
        clickFilter()->setFiltering(pushButton, enabled);
    }
}

QRect PushButtonGroupKeys::globalRect(const QString& first, const QString& last) const
{
    const QPushButton* from = PushButtonGroupBase::button(first);
    const QPushButton* to = PushButtonGroupBase::button(last);
    return QRect(from->mapToGlobal(QPoint(0, 0)), to->mapToGlobal(QPoint(to->width() - 1, to->height() - 1)));
}
