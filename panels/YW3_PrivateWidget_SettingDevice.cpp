/*
 * Shows the device settings as a header-less tree with two combo rows, brightness and mode select,
 * built by SettingsTreeRows, which registers their texts in mTexts. A user's pick is emitted as
 * attributeChanged with the widget's objectName, the combo's objectName and the index as text.
 * setLuminance and setModeSelect select silently through SettingsTreeRows::selectSilently. A
 * "Language" app setting reapplies the texts and reruns the sizing, which resizeEvent performs
 * only when sizingDue allows it.
 */
#include "panels/YW3_PrivateWidget_SettingDevice.h"

#include "settings/SettingsTreeRows.h"
#include "widgets/selectors/ComboBoxS1M3.h"

#include <QAbstractItemView>

YW3_PrivateWidget_SettingDevice::YW3_PrivateWidget_SettingDevice(QWidget* parent, const QString& name)
    : CustomTreeWidget(parent), AppSettingsObserver(name)
{
    setHeaderHidden(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    SettingsTreeRows rows(*this, mTexts);
    // The arguments are the icon, the English and Chinese row titles, the combo's name and the
    // English and Chinese items. Only the combo is kept.
    mComboLuminance = rows.combo(nullptr, QStringLiteral(":/Icon/luminance.svg"), QStringLiteral("Brightness"),
                                 QStringLiteral("亮度"), QStringLiteral("Luminance"),
                                 {QStringLiteral("Dim"), QStringLiteral("Normal"), QStringLiteral("Bright")},
                                 {QStringLiteral("暗"), QStringLiteral("正常"), QStringLiteral("亮")})
                          .control;
    mComboModeSelect = rows.combo(nullptr, QStringLiteral(":/Icon/ModeSelect.png"), QStringLiteral("Mode Select"),
                                  QStringLiteral("模式选择"), QStringLiteral("ModeSelect"),
                                  {QStringLiteral("Original Sound mode"), QStringLiteral("Effect mode")},
                                  {QStringLiteral("原声模式"), QStringLiteral("效果模式")})
                           .control;
    for (ComboBoxS1M3* combo : {mComboLuminance, mComboModeSelect}) {
        connect(combo, &QComboBox::currentIndexChanged, this, [this, combo](int index) {
            // The index goes out as decimal text, for example "2" for the third item, under the
            // combo's objectName.
            emit attributeChanged(objectName(), combo->objectName(), QString::number(index));
        });
    }
    // The sizing parts are built from the registered texts, then their topRowPer244 field is
    // overridden.
    mSizingParts = SettingsTreeParts::of(mTexts, 40);
    mSizingParts.topRowPer244 = 32;
}

void YW3_PrivateWidget_SettingDevice::setLuminance(int index)
{
    SettingsTreeRows::selectSilently(*this, mComboLuminance, index);
}

void YW3_PrivateWidget_SettingDevice::setModeSelect(int index)
{
    SettingsTreeRows::selectSilently(*this, mComboModeSelect, index);
}

void YW3_PrivateWidget_SettingDevice::appSettingsChanged(QString objectName, QString attribute, QString value)
{
    Q_UNUSED(objectName)
    if (attribute != QLatin1String("Language")) {
        return;
    }
    mLanguage = value;
    mTexts.apply(mLanguage);
    // Resizing is rerun without an event so the sizes follow the new texts.
    resizeEvent(nullptr);
}

void YW3_PrivateWidget_SettingDevice::resizeEvent(QResizeEvent* event)
{
    // sizingDue decides whether sizes are recomputed. If they are, the font and parts are applied
    // and the rows are laid out again.
    if (!sizingDue(event)) {
        return;
    }
    SettingsTreeSizing::apply(*this, mFont, mSizingParts);
    doItemsLayout();
}
