/*
 * Shows the ZQ40's device settings as a tree of collapsible sections: display, input, output with
 * a balance slider, PEQ, advanced key functions and memories, mode, device language and factory
 * reset. buildRows creates every row through SettingsTreeRows and registers its texts with mTexts.
 * connectControls then turns user edits into attributeChanged(objectName(), control objectName,
 * decimal value). The set* methods mirror values reported from elsewhere, using silent selection,
 * signal blockers or non-user signals so those values are not sent back. appSettingsChanged
 * handles Language and Theme, and resizeEvent rescales everything through SettingsTreeSizing.
 */
#include "settings/ZQ40_PrivateWidget7.h"

#include "settings/AccentButtonStyle.h"
#include "settings/FormPageLayout.h"
#include "settings/OutRangeMenu.h"
#include "settings/SettingsTreeRows.h"
#include "settings/SwitchTint.h"
#include "widgets/Restyle.h"
#include "widgets/selectors/ComboBoxS1M3.h"

#include <QAction>
#include <QHash>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QWheelEvent>

#include <cmath>

namespace {

// Starting value of mThemeColor, which only the constructor assigns, so the reset button's accent
// style always uses it; the balance groove repeats the same rgb(51,123,255) as a literal in its
// style sheet.
const QColor kAccent(51, 123, 255);
// Balance slider runs from -19 to 19, and each step shows as 0.5 dB, so the ends read "L 9.5dB"
// and "R 9.5dB".
constexpr int kBalanceRange = 19;
// angleDelta units in one standard wheel notch, so 240 counts as two balance steps.
constexpr int kWheelNotch = 120;

// Nine key functions; a key combo emits the position in this list, so the English and Chinese
// lists must stay in the same order and be the same length.
QStringList keyFunctionsEnglish()
{
    return {QStringLiteral("Input Selection"), QStringLiteral("Output Select"), QStringLiteral("Brightness"),
            QStringLiteral("Dim Screen"),      QStringLiteral("Mute"),          QStringLiteral("PEQ Selection"),
            QStringLiteral("PCM Filter"),      QStringLiteral("Gain"),          QStringLiteral("PEQ On/Off")};
}

QStringList keyFunctionsChinese()
{
    return {QStringLiteral("输入选择"),  QStringLiteral("输出选择"), QStringLiteral("亮度选择"),
            QStringLiteral("息屏"),      QStringLiteral("静音"),     QStringLiteral("PEQ选择"),
            QStringLiteral("PCM滤波器"), QStringLiteral("耳放增益"), QStringLiteral("PEQ开关")};
}

// Three memory choices, shared by the volume and PEQ memory rows; the emitted index is the
// position here.
QStringList memoryEnglish()
{
    return {QStringLiteral("Without"), QStringLiteral("Follow Output"), QStringLiteral("Follow Input")};
}

QStringList memoryChinese()
{
    return {QStringLiteral("无"), QStringLiteral("跟随输出"), QStringLiteral("跟随输入")};
}

// Formats with the fewest digits that still round-trip the double, so style sheets get "7.4" or
// "12" rather than padded decimals.
QString shortest(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace

ZQ40_PrivateWidget7::ZQ40_PrivateWidget7(QWidget* parent, const QString& observerName)
    : CustomTreeWidget(parent), AppSettingsObserver(observerName), mThemeColor(kAccent)
{
    // Rows must exist before the steps below, which dereference the slider row and the reset
    // button.
    setHeaderHidden(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    buildRows();

    QSlider* slider = mSliderRowBalance->slider;
    // Hover tracking is needed so the style sheet's handle:hover image can take effect.
    slider->setAttribute(Qt::WA_Hover);
    // The tree filters the slider's wheel and double-click events; see filterBalanceSlider.
    slider->installEventFilter(this);
    slider->setRange(-kBalanceRange, kBalanceRange);
    slider->setSingleStep(1);
    slider->setValue(0);
    // Matches what setBalanceText writes for a centred value of 0.
    mSliderRowBalance->label->setText(QStringLiteral("C"));

    mPushButtonReset->setText(QStringLiteral("恢复出厂"));
    updateResetButtonStyle();

    // The menu is created after buildRows but before connectControls, which connects to it;
    // connecting earlier would use a null pointer.
    mMenuOutRange = new OutRangeMenu(this);
    mMenuOutRange->installEventFilter(this);
    // Registering the menu's actions with mTexts lets a language change retranslate them along
    // with the rows.
    mTexts.setControlTexts(mMenuOutRange, OutRangeMenu::englishNames(), OutRangeMenu::chineseNames());

    connectControls();

    mSizingParts = SettingsTreeParts::of(mTexts, 40);
    // Section and expand buttons are sized as icon buttons, the two on/off buttons as switches,
    // and the reset button as a text button.
    mSizingParts.iconButtons = {mPushButtonDisplay, mPushButtonOutputConfig, mPushButtonOutRange, mPushButtonAdvanced,
                                mPushButtonPEQSettings};
    mSizingParts.switches = {mPushButtonAutoOff, mPushButtonPEQ};
    mSizingParts.textButton = mPushButtonReset;
}

ZQ40_PrivateWidget7::~ZQ40_PrivateWidget7() = default;

// An attribute missing from the table, such as PEQSelection, returns default Entries, so its combo
// starts empty until setPEQList fills it.
ZQ40_PrivateWidget7::Entries ZQ40_PrivateWidget7::entries(const QString& attribute)
{
    static const QHash<QString, Entries> kEntries = {
        {QStringLiteral("Luminance"),
         {{QStringLiteral("Dim"), QStringLiteral("Normal"), QStringLiteral("Bright")},
          {QStringLiteral("暗"), QStringLiteral("正常"), QStringLiteral("亮")}}},
        {QStringLiteral("IconStyle"),
         {{QStringLiteral("Filling"), QStringLiteral("Wireframe")}, {QStringLiteral("填充"), QStringLiteral("线框")}}},
        {QStringLiteral("VUStyle"),
         {{QStringLiteral("White"), QStringLiteral("Color")}, {QStringLiteral("白色"), QStringLiteral("彩色")}}},
        {QStringLiteral("InputSelection"),
         {{QStringLiteral("OTG"), QStringLiteral("USB-C")}, {QStringLiteral("OTG"), QStringLiteral("USB-C")}}},
        {QStringLiteral("OutputSelect"), {OutRangeMenu::englishNames(), OutRangeMenu::chineseNames()}},
        {QStringLiteral("PCMFilter"),
         {{QStringLiteral("F-1: Fast Roll-Off (Default)"), QStringLiteral("F-2: Slow Roll-Off"),
           QStringLiteral("F-3: Minimum Phase")},
          {QStringLiteral("F-1：快速滚降（默认）"), QStringLiteral("F-2：慢速滚降"), QStringLiteral("F-3：最小相位")}}},
        {QStringLiteral("Gain"),
         {{QStringLiteral("Low"), QStringLiteral("High")}, {QStringLiteral("低"), QStringLiteral("高")}}},
        {QStringLiteral("VolumeStep"),
         {{QStringLiteral("0.5dB"), QStringLiteral("1dB")}, {QStringLiteral("0.5dB"), QStringLiteral("1dB")}}},
        {QStringLiteral("Polarity"),
         {{QStringLiteral("Normal"), QStringLiteral("Inverted")}, {QStringLiteral("标准"), QStringLiteral("反相")}}},
        {QStringLiteral("VolumeMemory"), {memoryEnglish(), memoryChinese()}},
        {QStringLiteral("PEQMemory"), {memoryEnglish(), memoryChinese()}},
        {QStringLiteral("KnobButton"), {keyFunctionsEnglish(), keyFunctionsChinese()}},
        {QStringLiteral("LongPressUp"), {keyFunctionsEnglish(), keyFunctionsChinese()}},
        {QStringLiteral("PressDown"), {keyFunctionsEnglish(), keyFunctionsChinese()}},
        {QStringLiteral("LongPressDown"), {keyFunctionsEnglish(), keyFunctionsChinese()}},
        {QStringLiteral("ModeSelect"),
         {{QStringLiteral("HIFI mode"), QStringLiteral("Game mode"), QStringLiteral("Pro audio mode")},
          {QStringLiteral("HIFI模式"), QStringLiteral("电竞模式"), QStringLiteral("专业模式")}}},
        {QStringLiteral("DeviceLang"),
         {{QStringLiteral("English"), QStringLiteral("Chinese(simplified)")},
          {QStringLiteral("英文"), QStringLiteral("简体中文")}}}};
    return kEntries.value(attribute);
}

void ZQ40_PrivateWidget7::buildRows()
{
    SettingsTreeRows rows(*this, mTexts);
    // Looks up the entry lists by the attribute name, which rows.combo also receives;
    // connectControls later emits the combo's objectName.
    const auto combo = [&](QTreeWidgetItem* parent, const QString& iconPath, const QString& english,
                           const QString& chinese, const QString& attribute) {
        const Entries listed = entries(attribute);
        return rows.combo(parent, iconPath, english, chinese, attribute, listed.english, listed.chinese).control;
    };
    const auto display =
        rows.section(QStringLiteral(":/Icon/show.png"), QStringLiteral("Display"), QStringLiteral("显示"));
    mPushButtonDisplay = display.control;
    mComboBoxLuminance = combo(display.item, QString(), QStringLiteral("Brightness"), QStringLiteral("亮度"),
                               QStringLiteral("Luminance"));
    mComboBoxIconStyle = combo(display.item, QString(), QStringLiteral("Icon Style"), QStringLiteral("图标样式"),
                               QStringLiteral("IconStyle"));
    mComboBoxVUStyle = combo(display.item, QString(), QStringLiteral("Level Meter Style"), QStringLiteral("电平表样式"),
                             QStringLiteral("VUStyle"));
    // A null parent puts the row at top level rather than inside a section.
    mComboBoxInputSelection = combo(nullptr, QStringLiteral(":/Icon/inSetting.png"), QStringLiteral("Input Selection"),
                                    QStringLiteral("输入选择"), QStringLiteral("InputSelection"));

    const auto output = rows.section(QStringLiteral(":/Icon/outSetting.png"), QStringLiteral("Ouput Config"),
                                     QStringLiteral("输出设置"));
    mPushButtonOutputConfig = output.control;
    mComboBoxOutputSelect = combo(output.item, QString(), QStringLiteral("Output Select"), QStringLiteral("输出选择"),
                                  QStringLiteral("OutputSelect"));
    mPushButtonOutRange =
        rows.expand(output.item, QString(), QStringLiteral("Output Option"), QStringLiteral("输出范围")).control;
    mComboBoxPCMFilter = combo(output.item, QString(), QStringLiteral("PCM Filter"), QStringLiteral("PCM滤波器"),
                               QStringLiteral("PCMFilter"));
    mComboBoxGain =
        combo(output.item, QString(), QStringLiteral("Gain"), QStringLiteral("耳放增益"), QStringLiteral("Gain"));
    // The balance row is built by hand rather than through rows; its slider's objectName,
    // "Balance", matches the attribute the slider emits.
    QTreeWidgetItem* balance = addSliderItem(output.item, QString(), 0);
    mTexts.setItemTexts(balance, QStringLiteral("Channel Balance"), QStringLiteral("通道平衡度"));
    mSliderRowBalance.reset(sliderRow(balance));
    mSliderRowBalance->slider->setObjectName(QStringLiteral("Balance"));
    mComboBoxVolumeStep = combo(output.item, QString(), QStringLiteral("Volume Step"), QStringLiteral("音量步进设置"),
                                QStringLiteral("VolumeStep"));
    mComboBoxPolarity = combo(output.item, QString(), QStringLiteral("Polarity"), QStringLiteral("极性设置"),
                              QStringLiteral("Polarity"));

    const auto peq =
        rows.section(QStringLiteral(":/Icon/show.png"), QStringLiteral("PEQ Settings"), QStringLiteral("PEQ配置"));
    mPushButtonPEQSettings = peq.control;
    mPushButtonPEQ =
        rows.onOff(peq.item, QString(), QStringLiteral("PEQ"), QStringLiteral("PEQ"), QStringLiteral("PEQ")).control;
    mComboBoxPEQSelection = combo(peq.item, QString(), QStringLiteral("PEQ Selection"), QStringLiteral("PEQ选择"),
                                  QStringLiteral("PEQSelection"));

    const auto advanced =
        rows.section(QStringLiteral(":/Icon/advance.png"), QStringLiteral("Advanced"), QStringLiteral("高级"));
    mPushButtonAdvanced = advanced.control;
    mPushButtonAutoOff = rows.onOff(advanced.item, QString(), QStringLiteral("Auto Power"),
                                    QStringLiteral("自动开关机"), QStringLiteral("AutoOff"))
                             .control;
    mComboBoxVolumeMemory = combo(advanced.item, QString(), QStringLiteral("Volume Memory"),
                                  QStringLiteral("音量记忆方式"), QStringLiteral("VolumeMemory"));
    mComboBoxPEQMemory = combo(advanced.item, QString(), QStringLiteral("PEQ Memory"), QStringLiteral("PEQ记忆方式"),
                               QStringLiteral("PEQMemory"));
    mComboBoxKnobButton = combo(advanced.item, QString(), QStringLiteral("Knob Button"),
                                QStringLiteral("短按旋钮按键功能"), QStringLiteral("KnobButton"));
    mComboBoxLongPressUp = combo(advanced.item, QString(), QStringLiteral("Up Button Long-Press"),
                                 QStringLiteral("长按上按键功能"), QStringLiteral("LongPressUp"));
    mComboBoxPressDown = combo(advanced.item, QString(), QStringLiteral("Down Button Short-Press"),
                               QStringLiteral("短按下按键功能"), QStringLiteral("PressDown"));
    mComboBoxLongPressDown = combo(advanced.item, QString(), QStringLiteral("Down Button Long-Press"),
                                   QStringLiteral("长按下按键功能"), QStringLiteral("LongPressDown"));

    mComboBoxModeSelect = combo(nullptr, QStringLiteral(":/Icon/ModeSelect.png"), QStringLiteral("Mode Select"),
                                QStringLiteral("模式选择"), QStringLiteral("ModeSelect"));
    mComboBoxDeviceLang = combo(nullptr, QStringLiteral(":/Icon/deviceLang.png"), QStringLiteral("Device Language"),
                                QStringLiteral("设备语言"), QStringLiteral("DeviceLang"));
    mPushButtonReset = rows.button(QStringLiteral(":/Icon/factoryReset"), QStringLiteral("Reset to factory default"),
                                   QStringLiteral("恢复出厂设置"), QStringLiteral("Reset"), QStringLiteral("恢复出厂"))
                           .control;
}

void ZQ40_PrivateWidget7::connectControls()
{
    // The triggering action is ignored; the menu's whole check mask goes out as one decimal
    // number.
    connect(mMenuOutRange, &QMenu::triggered, this, [this] {
        emit attributeChanged(objectName(), mMenuOutRange->objectName(), QString::number(mMenuOutRange->mask()));
    });
    connect(mPushButtonOutRange, &QPushButton::clicked, this,
            [this] { mMenuOutRange->openBelow(*mPushButtonOutRange); });
    // Only ComboBoxS1M3 controls registered with mTexts get an index signal; other registered
    // controls are skipped here and wired below.
    for (QObject* control : mTexts.controls()) {
        if (auto* combo = qobject_cast<ComboBoxS1M3*>(control)) {
            // currentIndexChanged also fires on programmatic changes, which is why the setters
            // select silently or block the combo.
            connect(combo, &QComboBox::currentIndexChanged, this, [this, combo](int index) {
                emit attributeChanged(objectName(), combo->objectName(), QString::number(index));
            });
        }
    }
    // Reset sends the fixed attribute "factoryReset" with "1" instead of the button's objectName.
    connect(mPushButtonReset, &QPushButton::clicked, this,
            [this] { emit attributeChanged(objectName(), QStringLiteral("factoryReset"), QStringLiteral("1")); });
    for (QPushButton* button : {mPushButtonPEQ, mPushButtonAutoOff}) {
        // clicked fires only for user toggles, not for setChecked, so setPEQ and setAutoOff do not
        // echo back through this path.
        connect(button, &QPushButton::clicked, this, [this, button](bool checked) {
            emit attributeChanged(objectName(), button->objectName(),
                                  checked ? QStringLiteral("1") : QStringLiteral("0"));
        });
    }
    // valueChanged fires for every change, including wheel notches, double-click centring and
    // setBalance; the label is always updated, but setBalance blocks the emit.
    connect(mSliderRowBalance->slider, &QSlider::valueChanged, this, [this](int value) {
        setBalanceText(value);
        emit attributeChanged(objectName(), QStringLiteral("Balance"), QString::number(value));
    });
}

void ZQ40_PrivateWidget7::setName(const QString& name)
{
    // The name becomes the first argument of every attributeChanged and the observer name used for
    // app settings.
    setObjectName(name);
    setObserverName(name);
}

void ZQ40_PrivateWidget7::setFont(const QFont& font)
{
    mFont = font;
    // A null event re-runs sizing with the new font without any real resize.
    resizeEvent(nullptr);
}

void ZQ40_PrivateWidget7::setSwitchImages(const QString& onImage, const QString& offImage)
{
    FormPageLayout::showSwitch(*mPushButtonPEQ, onImage, offImage);
    FormPageLayout::showSwitch(*mPushButtonAutoOff, onImage, offImage);
}

void ZQ40_PrivateWidget7::setPEQList(const QStringList& names)
{
    // Blocking stops the clear and refill from emitting index changes as if the user had picked a
    // preset.
    const QSignalBlocker blocker(mComboBoxPEQSelection);
    mComboBoxPEQSelection->clear();
    mComboBoxPEQSelection->addItems(names);
}

void ZQ40_PrivateWidget7::setLuminance(int index)
{
    SettingsTreeRows::selectSilently(*this, mComboBoxLuminance, index);
}

void ZQ40_PrivateWidget7::setIconStyle(int index)
{
    SettingsTreeRows::selectSilently(*this, mComboBoxIconStyle, index);
}

void ZQ40_PrivateWidget7::setVUStyle(int index)
{
    SettingsTreeRows::selectSilently(*this, mComboBoxVUStyle, index);
}

void ZQ40_PrivateWidget7::setInputSelection(int index)
{
    SettingsTreeRows::selectSilently(*this, mComboBoxInputSelection, index);
}

void ZQ40_PrivateWidget7::setOutputSelect(int index)
{
    SettingsTreeRows::selectSilently(*this, mComboBoxOutputSelect, index);
}

void ZQ40_PrivateWidget7::setOutRange(int mask)
{
    mMenuOutRange->setMask(mask);
}

void ZQ40_PrivateWidget7::setPCMFilter(int index)
{
    SettingsTreeRows::selectSilently(*this, mComboBoxPCMFilter, index);
}

void ZQ40_PrivateWidget7::setGain(int index)
{
    SettingsTreeRows::selectSilently(*this, mComboBoxGain, index);
}

void ZQ40_PrivateWidget7::setBalance(int value)
{
    // Blocks only this tree's own signals, so the slider's valueChanged still runs setBalanceText
    // while attributeChanged is suppressed.
    const QSignalBlocker blocker(this);
    mSliderRowBalance->slider->setValue(value);
}

void ZQ40_PrivateWidget7::setVolumeStep(int index)
{
    SettingsTreeRows::selectSilently(*this, mComboBoxVolumeStep, index);
}

void ZQ40_PrivateWidget7::setPolarity(int index)
{
    SettingsTreeRows::selectSilently(*this, mComboBoxPolarity, index);
}

void ZQ40_PrivateWidget7::setPEQ(int on)
{
    mPushButtonPEQ->setChecked(on != 0);
}

void ZQ40_PrivateWidget7::setPEQSelection(int index)
{
    const QSignalBlocker blocker(mComboBoxPEQSelection);
    // A negative index means no preset: the combo is cleared and shows the local-config text
    // instead.
    if (index >= 0) {
        mComboBoxPEQSelection->setCurrentIndex(index);
    } else {
        mComboBoxPEQSelection->setCurrentIndex(-1);
        showLocalConfig();
    }
}

void ZQ40_PrivateWidget7::setAutoOff(bool on)
{
    mPushButtonAutoOff->setChecked(on);
}

void ZQ40_PrivateWidget7::setVolumeMemory(int index)
{
    SettingsTreeRows::selectSilently(*this, mComboBoxVolumeMemory, index);
}

void ZQ40_PrivateWidget7::setPEQMemory(int index)
{
    SettingsTreeRows::selectSilently(*this, mComboBoxPEQMemory, index);
}

void ZQ40_PrivateWidget7::setKnobButton(int index)
{
    SettingsTreeRows::selectSilently(*this, mComboBoxKnobButton, index);
}

void ZQ40_PrivateWidget7::setLongPressUp(int index)
{
    SettingsTreeRows::selectSilently(*this, mComboBoxLongPressUp, index);
}

void ZQ40_PrivateWidget7::setPressDown(int index)
{
    SettingsTreeRows::selectSilently(*this, mComboBoxPressDown, index);
}

void ZQ40_PrivateWidget7::setLongPressDown(int index)
{
    SettingsTreeRows::selectSilently(*this, mComboBoxLongPressDown, index);
}

void ZQ40_PrivateWidget7::setModeSelect(int index)
{
    SettingsTreeRows::selectSilently(*this, mComboBoxModeSelect, index);
}

void ZQ40_PrivateWidget7::setDeviceLang(int index)
{
    SettingsTreeRows::selectSilently(*this, mComboBoxDeviceLang, index);
}

void ZQ40_PrivateWidget7::setThemeColor(const QColor& colour)
{
    // Only the two switches are tinted; mThemeColor and the reset button keep the constructor's
    // accent.
    SwitchTint::apply(colour, {mPushButtonAutoOff, mPushButtonPEQ});
}

void ZQ40_PrivateWidget7::appSettingsChanged(QString objectName, QString attribute, QString value)
{
    Q_UNUSED(objectName)
    if (attribute == QLatin1String("Language")) {
        mLanguage = value;
        mTexts.apply(mLanguage);
        // The local-config text is rewritten in the new language when no preset is selected.
        if (mComboBoxPEQSelection->currentIndex() < 0) {
            showLocalConfig();
        }
        // Redraws the balance label so its L/R or 左/右 side follows the new language.
        setBalanceText(mSliderRowBalance->slider->value());
        // New texts change widths, so sizing is re-run with a null event.
        resizeEvent(nullptr);
    } else if (attribute == QLatin1String("Theme")) {
        setThemeColor(QColor::fromString(value));
    }
}

void ZQ40_PrivateWidget7::setBalanceText(int value)
{
    QString text = QStringLiteral("C");
    // Example: value -3 gives "L 1.5dB", or "左 1.5dB" when mLanguage is exactly "Chinese"; any
    // other language uses L and R.
    if (value != 0) {
        const bool chinese = mLanguage == QLatin1String("Chinese");
        const QString side = value > 0 ? (chinese ? QStringLiteral("右") : QStringLiteral("R"))
                                       : (chinese ? QStringLiteral("左") : QStringLiteral("L"));
        text = side + QLatin1Char(' ') + QString::number(qAbs(value) * 0.5, 'f', 1) + QStringLiteral("dB");
    }
    mSliderRowBalance->label->setText(text);
}

void ZQ40_PrivateWidget7::showLocalConfig()
{
    mComboBoxPEQSelection->setEditText(mLanguage == QLatin1String("Chinese") ? QStringLiteral("本地配置")
                                                                             : QStringLiteral("Local config"));
}

bool ZQ40_PrivateWidget7::eventFilter(QObject* watched, QEvent* event)
{
    // Set on each menu event so the press that closes the popup is not replayed to the widget
    // underneath, such as the range button.
    if (watched == mMenuOutRange) {
        mMenuOutRange->setAttribute(Qt::WA_NoMouseReplay);
    } else if (mSliderRowBalance && watched == mSliderRowBalance->slider && filterBalanceSlider(event)) {
        return true;
    }
    return CustomTreeWidget::eventFilter(watched, event);
}

// Whole wheel notches move the balance by a step each, a double-click centres
// it; smaller wheel turns are the slider's own.
bool ZQ40_PrivateWidget7::filterBalanceSlider(QEvent* event)
{
    QSlider* slider = mSliderRowBalance->slider;
    if (event->type() == QEvent::Wheel) {
        // Only the vertical wheel component is read.
        const int dy = static_cast<QWheelEvent*>(event)->angleDelta().y();
        // Smaller high-resolution deltas, such as 60, fall through to the slider's own handling.
        if (qAbs(dy) >= kWheelNotch) {
            // Integer division truncates toward zero, so -200 moves one step left; QSlider clamps
            // the result to ±19.
            slider->setValue(slider->value() + dy / kWheelNotch);
            return true;
        }
    } else if (event->type() == QEvent::MouseButtonDblClick) {
        // Centring emits Balance 0 through valueChanged when the value actually changes.
        slider->setValue(0);
        return true;
    }
    return false;
}

void ZQ40_PrivateWidget7::resizeEvent(QResizeEvent* event)
{
    // setFont and appSettingsChanged pass a null event here to force sizing outside a real resize.
    if (!sizingDue(event)) {
        return;
    }
    const SettingsTreeMetrics metrics = SettingsTreeSizing::apply(*this, mFont, mSizingParts);
    // The range menu is styled with the same metrics so its check entries match the rows.
    SettingsTreeSizing::styleCheckMenu(*mMenuOutRange, mFont, metrics);
    // Restyled after sizing because the accent sheet depends on the reset button's current height.
    updateResetButtonStyle();

    const QFontMetrics filterFont(mComboBoxPCMFilter->font());
    int widest = 0;
    for (int i = 0; i < mComboBoxPCMFilter->count(); ++i) {
        widest = qMax(widest, filterFont.horizontalAdvance(mComboBoxPCMFilter->itemText(i)));
    }
    // Fits the longest filter name plus room for the arrow: with icon 20 the minimum is 18 +
    // widest + 5.
    mComboBoxPCMFilter->setMinimumWidth(int(std::lround(0.9 * metrics.icon)) + widest + 5);

    QLabel* label = mSliderRowBalance->label;
    label->setFont(mFont);
    restyle(label, QStringLiteral("color:rgba(255,255,255,1)"));
    QSlider* slider = mSliderRowBalance->slider;
    // Slider takes 11% of the tree's width and the icon height.
    slider->setFixedSize(int(width() * 0.11), metrics.icon);
    const int h = slider->height();
    const double tenth = h / 10.0;
    // With h = 20, the groove radius is 2 (integer 20/7), the margins are 7.4 px, and the handle
    // is 12 px wide; the handle's negative margins let it overhang the groove's margins.
    restyle(slider, QStringLiteral("QSlider{background-color:transparent;}"
                                   "QSlider::groove:horizontal{background:rgb(51,123,255);border-radius:%1px;"
                                   "margin-top:%2px;margin-bottom:%2px;}"
                                   "QSlider::add-page:horizontal{background:rgb(61,61,61);border-radius:%1px;"
                                   "margin-top:%2px;margin-bottom:%2px;}"
                                   "QSlider::handle:horizontal{image:url(:/Icon/SliderHandle.png);width:%3px;"
                                   "margin:-%2px -0px -%2px -0px;}"
                                   "QSlider::handle:horizontal:hover{image:url(:/Icon/SliderHandleHover.png);}")
                        .arg(QString::number(h / 7), shortest(tenth * 3.7), shortest(tenth * 6)));

    // The PEQ preset combo width follows the row height, 2.8 rows wide.
    mComboBoxPEQSelection->setFixedWidth(int(metrics.row * 2.8));
    // Forces the items to lay out again after the row widgets changed size.
    doItemsLayout();
}

void ZQ40_PrivateWidget7::updateResetButtonStyle()
{
    // Uses the button's present height, so it must run after sizing has set that height.
    restyle(mPushButtonReset,
            AccentButtonStyle::sheet(mThemeColor, mPushButtonReset->height(), AccentButtonStyle::Text::White));
}
