/*
 * Drives a group of independent toggles, each showing its own off, on or disabled picture from the
 * table's picture set. Both direct calls and clicks go through setState, which sets the checked
 * flag and refreshes the picture through showLook. setKeyEnabled records whether a key is enabled
 * and stops filtering a disabled key's clicks.
 */
#include "PushButtonGroupKeys.h"

#include "ButtonClickFilter.h"
#include "widgets/WidgetPicture.h"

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
    // Base-10 parse: "0", "" or "abc" give off and "2" gives on, and the signal still carries "2".
    pushButton->setChecked(state.toInt(nullptr, 10) != 0);
    showLook(index);
    if (emitSignal) {
        emit stateChanged(button, state);
    }
    return *this;
}

void PushButtonGroupKeys::showLook(int index)
{
    const PushButtonGroupTable::KeyImages& key = mTable.keys[index];
    QPushButton& pushButton = *PushButtonGroupBase::button(index);
    // Disabled wins over checked; a key without a disabled picture is never marked disabled,
    // because setKeyEnabled ignores it.
    const int k = !mEnabled[index] ? key.disabled : pushButton.isChecked() ? key.on : key.off;
    // From the one decoded copy of the picture: a sheet's image would be
    // decoded again for each button.
    WidgetPicture::showOnButton(pushButton, QStringLiteral(":/") + PushButtonGroupTable::pictureName(mTable.set, k));
}

QString PushButtonGroupKeys::getState(const QString& button) const
{
    const QPushButton* pushButton = PushButtonGroupBase::button(button);
    return pushButton && pushButton->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

void PushButtonGroupKeys::clicked(int index, bool checked)
{
    // The bool becomes "1" or "0".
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
    showLook(index);
    if (clickFilter() && mTable.filtered.contains(button)) {
        clickFilter()->setFiltering(pushButton, enabled);
    }
}

QRect PushButtonGroupKeys::globalRect(const QString& first, const QString& last) const
{
    const QPushButton* from = PushButtonGroupBase::button(first);
    const QPushButton* to = PushButtonGroupBase::button(last);
    // Both corners are inclusive: a 40 x 20 last button contributes its pixel at (39, 19).
    return QRect(from->mapToGlobal(QPoint(0, 0)), to->mapToGlobal(QPoint(to->width() - 1, to->height() - 1)));
}
