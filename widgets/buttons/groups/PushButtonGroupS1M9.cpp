/*
 * Implements the picture-drawn microphone selector over PushButtonGroupBase: setState shows the
 * frame picture for the selected row and hands the selection bookkeeping to changeSelection; a
 * click selects its row through setState with the report on.
 */
#include "PushButtonGroupS1M9.h"

using PushButtonGroupTable::kS1M9;

PushButtonGroupS1M9::PushButtonGroupS1M9(QWidget* parent)
    : PushButtonGroupBase({kS1M9.className, kS1M9.form, PushButtonGroupTable::keyNames(kS1M9), kS1M9.font, {}, {}},
                          parent)
{
    setState(QStringLiteral("Mic1"), QStringLiteral("1"), false);
    setLanguage(QStringLiteral("English"));
}

PushButtonGroupS1M9& PushButtonGroupS1M9::setState(const QString& button, const QString& state, bool emitSignal)
{
    // indexOf gives -1 for an unknown name, so 0 here means no such row; rows map to 1, 2 and 3.
    const int index = indexOf(button) + 1;
    if (index == 0) {
        return *this;
    }
    // The row number picks the picture from the table's images, -1 when none is listed.
    showFramePicture(kS1M9.set, kS1M9.images.value(index, -1));
    changeSelection(mSelectedButton, button, state, emitSignal);
    return *this;
}

void PushButtonGroupS1M9::clicked(int index, bool checked)
{
    Q_UNUSED(checked);
    // The checked state means nothing here; the picture shows the selection.
    setState(nameAt(index), QStringLiteral("1"), true);
}
