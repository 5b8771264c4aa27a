/*
 * Implements the XLR/Mic-HP choice over PushButtonGroupBase, whose buttons here only take clicks.
 * setState paints each button's lit or dark picture itself and leaves tracking and reporting the
 * selection to changeSelection. A click selects its button through setState with the report on.
 */
#include "PushButtonGroupS1M14.h"
#include "widgets/WidgetPicture.h"

#include <QPushButton>

using PushButtonGroupTable::kS1M14;

PushButtonGroupS1M14::PushButtonGroupS1M14(QWidget* parent)
    : PushButtonGroupBase({kS1M14.className, kS1M14.form, PushButtonGroupTable::keyNames(kS1M14), {}, {}, {}}, parent)
{
    // Starts on XLR without a report, which also gives every button its first picture.
    setState(QStringLiteral("XLR"), QStringLiteral("1"), false);
    setLanguage(QStringLiteral("English"));
}

PushButtonGroupS1M14& PushButtonGroupS1M14::setState(const QString& button, const QString& state, bool emitSignal)
{
    // An unknown name skips the repainting, yet changeSelection below still records it as the
    // selection.
    if (indexOf(button) >= 0) {
        for (int index = 0; index < kS1M14.keys.size(); ++index) {
            // For button "XLR" the XLR key gets its on picture and every other key its off
            // picture.
            const PushButtonGroupTable::KeyImages& key = kS1M14.keys[index];
            // From the one decoded copy of the picture: a sheet's image would
            // be decoded, and its drawn sizes cached, again for each button.
            WidgetPicture::showOnButton(
                *PushButtonGroupBase::button(index),
                QStringLiteral(":/") +
                    PushButtonGroupTable::pictureName(kS1M14.set, key.key.name == button ? key.on : key.off));
        }
    }
    changeSelection(mSelectedButton, button, state, emitSignal);
    return *this;
}

void PushButtonGroupS1M14::clicked(int index, bool checked)
{
    Q_UNUSED(checked);
    // The checked state is ignored because the pictures show the selection; a click on the
    // selected button reaches changeSelection with an unchanged name.
    setState(nameAt(index), QStringLiteral("1"), true);
}
