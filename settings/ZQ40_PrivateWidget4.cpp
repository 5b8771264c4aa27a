/*
 * Builds the device page as a tree with display, output and advanced sections plus top-level mode,
 * device language and factory-reset rows. There is a full variant and a themed one that drops the
 * level-meter, output-range and memory rows and offers thirteen key functions in an order of its
 * own. Every combo reports through in_comboBox_currentIndexChanged as attributeChanged under the
 * combo's object name: its index, or for the three key-function combos the device code held in
 * their item data. The output-range menu is multi-check, and its checked entries leave as one
 * low-byte mask. Language and Theme broadcasts re-text and re-tint the page, and
 * resizeEvent(nullptr) reruns sizing.
 */
#include "settings/ZQ40_PrivateWidget4.h"

#include "settings/AccentButtonStyle.h"
#include "settings/OutRangeMenu.h"
#include "settings/SettingsTreeRows.h"
#include "settings/SettingsTreeSizing.h"
#include "settings/SwitchTint.h"
#include "widgets/Restyle.h"
#include "widgets/selectors/ComboBoxS1M3.h"

#include <QAction>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// The non-themed variant keeps this accent on the reset button throughout, since setThemeColor
// stores a new colour only when themed.
const QColor kDefaultAccent(0, 211, 127);

// The functions a key of the device can take, by code. The themed variant
// offers thirteen of them in an order of its own, partly under other names.
struct KeyFunction
{
    // The value the device uses for the function; in the full variant it is also the list
    // position.
    int code;
    const char* english;
    const char* chinese;
    int themedPosition; // -1: not offered by the themed variant
    // The themed variant's English name; the Chinese name is shared by both variants.
    const char* themedEnglish;
};

// Codes 0 to 15 each appear once, and themed positions 0 to 12 each appear once, which
// keyFunctions relies on to fill every slot of either list.
const KeyFunction kKeyFunctions[] = {
    {0, "IN1 Hi-Z", "输入1高阻", 7, "IN1 INST"},
    {1, "IN2 Hi-Z", "输入2高阻", 8, "IN2 INST"},
    {2, "IN2 Headset", "输入2耳麦", 9, "IN2 MIC"},
    {3, "IN1 48V", "输入1 48V", 10, "IN1 48V"},
    {4, "IN2 48V", "输入2 48V", 11, "IN2 48V"},
    {5, "IN1 Mute", "输入1静音", 0, "IN1 Mute"},
    {6, "IN2 Mute", "输入2静音", 1, "IN2 Mute"},
    {7, "IN1+2 Mute", "输入1+2静音", 12, "IN1+2 Mute"},
    {8, "IN1 EQ", "输入1EQ", -1, nullptr},
    {9, "IN2 EQ", "输入2EQ", -1, nullptr},
    {10, "Output EQ", "输出EQ", -1, nullptr},
    {11, "HP Gain", "耳放增益", 5, "Gain"},
    {12, "Output Select", "输出选择", 2, "Output select"},
    {13, "Output Mute", "输出静音", 6, "Output Mute"},
    {14, "Brightness", "亮度选择", 3, "Brightness"},
    {15, "Screen Off", "息屏", 4, "Dim screen"},
};
// It equals the number of entries with a themed position, so every slot of the themed list gets
// filled.
constexpr int kThemedKeyFunctions = 13;

// The key-function entries of a variant, in list order, with their codes.
struct KeyFunctionList
{
    QList<int> codes;
    QStringList english;
    QStringList chinese;
};

KeyFunctionList keyFunctions(bool themed)
{
    // The lists are sized first and each entry is placed by its position, so list order comes from
    // the positions, not the table order. Example: in the themed variant, position 0 gets code 5,
    // "IN1 Mute", and the three EQ entries are skipped.
    KeyFunctionList list;
    const int size = themed ? kThemedKeyFunctions : int(std::size(kKeyFunctions));
    list.codes.resize(size);
    list.english.resize(size);
    list.chinese.resize(size);
    for (const KeyFunction& function : kKeyFunctions) {
        const int position = themed ? function.themedPosition : function.code;
        if (position < 0) {
            continue;
        }
        list.codes[position] = function.code;
        list.english[position] = QString::fromUtf8(themed ? function.themedEnglish : function.english);
        list.chinese[position] = QString::fromUtf8(function.chinese);
    }
    return list;
}

// The two memory modes shared by the volume and PEQ combos, in the same order in both languages.
QStringList memoryEnglish()
{
    return {QStringLiteral("Without"), QStringLiteral("Follow Output")};
}
QStringList memoryChinese()
{
    return {QStringLiteral("无"), QStringLiteral("跟随输出")};
}

} // namespace

ZQ40_PrivateWidget4::ZQ40_PrivateWidget4(bool themed, QWidget* parent, const QString& observerName)
    : CustomTreeWidget(parent), AppSettingsObserver(observerName), mThemed(themed), mThemeColor(kDefaultAccent)
{
    // The full variant never reads the stored colour.
    if (mThemed) {
        // Without a stored theme colour the accent stays the default one.
        const QColor stored = QColor::fromString(value("ZQ40/Theme").toString());
        if (stored.isValid()) {
            mThemeColor = stored;
        }
    }
    setHeaderHidden(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    buildRows();
    // The reset button gets its sheet as soon as it exists, before the first sizing pass.
    updateResetButtonStyle();

    mMenuOutRange = new OutRangeMenu(this);
    // eventFilter routes every event of the menu to filterRangeMenu.
    mMenuOutRange->installEventFilter(this);
    // The menu entries carry the same English and Chinese names as the Output Select combo.
    mTexts.setControlTexts(mMenuOutRange, OutRangeMenu::englishNames(), OutRangeMenu::chineseNames());
    // The first entry starts checked so the mask is not zero at start; this needs the menu to hold
    // at least one action.
    mMenuOutRange->actions().constFirst()->setChecked(true);

    connectControls();

    mSizingParts = SettingsTreeParts::of(mTexts, 50);
    // The output-range button is null in the themed variant, so only buttons that exist join the
    // sizing parts.
    for (QPushButton* button :
         {mPushButtonDisplay, mPushButtonOutputConfig, mPushButtonAdvanced, mPushButtonOutRange}) {
        if (button) {
            mSizingParts.iconButtons.append(button);
        }
    }
    // The auto-off switch is the only switch sized and tinted.
    mSizingParts.switches = {mPushButtonAutoOff};
    mSizingParts.textButton = mPushButtonReset;
}

ZQ40_PrivateWidget4::~ZQ40_PrivateWidget4() = default;

void ZQ40_PrivateWidget4::buildRows()
{
    SettingsTreeRows rows(*this, mTexts);
    // A section returns its item, under which the following rows are placed, and its header
    // button.
    const auto display =
        rows.section(QStringLiteral(":/Icon/show.png"), QStringLiteral("Display"), QStringLiteral("显示"));
    mPushButtonDisplay = display.control;
    mComboBoxLuminance = rows.combo(display.item, QString(), QStringLiteral("Brightness"), QStringLiteral("亮度"),
                                    QStringLiteral("Luminance"),
                                    {QStringLiteral("Dim"), QStringLiteral("Normal"), QStringLiteral("Bright")},
                                    {QStringLiteral("暗"), QStringLiteral("正常"), QStringLiteral("亮")})
                             .control;
    // The themed variant skips the rows in this and the other "if (!mThemed)" blocks, and their
    // pointers stay null.
    if (!mThemed) {
        mComboBoxVUStyle =
            rows.combo(display.item, QString(), QStringLiteral("Level Meter Style"), QStringLiteral("电平表样式"),
                       QStringLiteral("VUStyle"), {QStringLiteral("White"), QStringLiteral("Color")},
                       {QStringLiteral("白色"), QStringLiteral("彩色")})
                .control;
    }

    const auto output = rows.section(QStringLiteral(":/Icon/outSetting.png"), QStringLiteral("Ouput Config"),
                                     QStringLiteral("输出设置"));
    mPushButtonOutputConfig = output.control;
    mComboBoxOutputSelect =
        rows.combo(output.item, QString(), QStringLiteral("Output Select"), QStringLiteral("输出选择"),
                   QStringLiteral("OutputSelect"), OutRangeMenu::englishNames(), OutRangeMenu::chineseNames())
            .control;
    if (!mThemed) {
        mPushButtonOutRange =
            rows.expand(output.item, QString(), QStringLiteral("Output Option"), QStringLiteral("输出范围")).control;
    }

    const auto advanced =
        rows.section(QStringLiteral(":/Icon/advance.png"), QStringLiteral("Advanced"), QStringLiteral("高级"));
    mPushButtonAdvanced = advanced.control;
    mPushButtonAutoOff = rows.onOff(advanced.item, QString(), QStringLiteral("Auto Power"),
                                    QStringLiteral("自动开关机"), QStringLiteral("AutoOff"))
                             .control;
    if (!mThemed) {
        mComboBoxVolumeMemory =
            rows.combo(advanced.item, QString(), QStringLiteral("Volume Memory"), QStringLiteral("音量记忆方式"),
                       QStringLiteral("VolumeMemory"), memoryEnglish(), memoryChinese())
                .control;
        mComboBoxPEQMemory =
            rows.combo(advanced.item, QString(), QStringLiteral("PEQ Memory"), QStringLiteral("PEQ记忆方式"),
                       QStringLiteral("PEQMemory"), memoryEnglish(), memoryChinese())
                .control;
    }
    // All three key combos share one list; row order differs between variants, so the codes are
    // attached as item data below.
    const KeyFunctionList functions = keyFunctions(mThemed);
    mComboBoxRotateDbClick =
        rows.combo(advanced.item, QString(), QStringLiteral("Knob Double-Press"), QStringLiteral("旋钮双击功能"),
                   QStringLiteral("RotateDbClick"), functions.english, functions.chinese)
            .control;
    mComboBoxLongPressUp =
        rows.combo(advanced.item, QString(), QStringLiteral("Up Button Long-Press"), QStringLiteral("长按上按键功能"),
                   QStringLiteral("LongPressUp"), functions.english, functions.chinese)
            .control;
    mComboBoxLongPressDown =
        rows.combo(advanced.item, QString(), QStringLiteral("Down Button Long-Press"), QStringLiteral("长按下按键功能"),
                   QStringLiteral("LongPressDown"), functions.english, functions.chinese)
            .control;
    for (ComboBoxS1M3* combo : {mComboBoxRotateDbClick, mComboBoxLongPressUp, mComboBoxLongPressDown}) {
        // Item i gets the code of list position i, up to the shorter of the two; for example
        // themed item 2 gets code 12.
        for (int i = 0; i < qMin(combo->count(), int(functions.codes.size())); ++i) {
            combo->setItemData(i, functions.codes.at(i), Qt::UserRole);
        }
    }

    mComboBoxModeSelect =
        rows.combo(nullptr, QStringLiteral(":/Icon/ModeSelect.png"), QStringLiteral("Mode Select"),
                   QStringLiteral("模式选择"), QStringLiteral("ModeSelect"),
                   {QStringLiteral("HIFI mode"), QStringLiteral("Game mode"), QStringLiteral("Pro audio mode")},
                   {QStringLiteral("HIFI模式"), QStringLiteral("电竞模式"), QStringLiteral("专业模式")})
            .control;
    mComboBoxDeviceLang =
        rows.combo(nullptr, QStringLiteral(":/Icon/deviceLang.png"), QStringLiteral("Device Language"),
                   QStringLiteral("设备语言"), QStringLiteral("DeviceLang"),
                   {QStringLiteral("English"), QStringLiteral("Chinese(simplified)")},
                   {QStringLiteral("英文"), QStringLiteral("简体中文")})
            .control;

    const auto reset = rows.button(QStringLiteral(":/Icon/factoryReset"), QStringLiteral("Reset to factory default"),
                                   QStringLiteral("恢复出厂设置"), QStringLiteral("Reset"), QStringLiteral("恢复出厂"));
    mItemReset = reset.item;
    mPushButtonReset = reset.control;
    mPushButtonReset->setText(QStringLiteral("恢复出厂"));
}

void ZQ40_PrivateWidget4::connectControls()
{
    // Each toggle goes to in_mMenuOutRange_triggered, which sends the whole mask, not the single
    // entry.
    connect(mMenuOutRange, &QMenu::triggered, this, &ZQ40_PrivateWidget4::in_mMenuOutRange_triggered);
    if (mPushButtonOutRange) {
        // The button only opens the menu; the values leave from the menu's triggered handler.
        connect(mPushButtonOutRange, &QPushButton::clicked, this,
                [this] { mMenuOutRange->openBelow(*mPushButtonOutRange); });
    }
    // Only the ComboBoxS1M3 controls among mTexts' controls get the handler. currentIndexChanged
    // also fires on setCurrentIndex, so a selection made without blocked signals is sent on like a
    // user change.
    for (QObject* control : mTexts.controls()) {
        if (auto* combo = qobject_cast<ComboBoxS1M3*>(control)) {
            connect(combo, &QComboBox::currentIndexChanged, this,
                    [this, combo](int index) { in_comboBox_currentIndexChanged(combo, index); });
        }
    }
    // The page only requests factoryReset; it resets nothing itself.
    connect(mPushButtonReset, &QPushButton::clicked, this,
            [this] { emit attributeChanged(objectName(), QStringLiteral("factoryReset"), QStringLiteral("1")); });
    connect(mPushButtonAutoOff, &QPushButton::clicked, this, [this](bool checked) {
        emit attributeChanged(objectName(), QStringLiteral("AutoOff"),
                              checked ? QStringLiteral("1") : QStringLiteral("0"));
    });
}

void ZQ40_PrivateWidget4::setName(const QString& name)
{
    // The object name becomes the first argument of every attributeChanged, and the observer name
    // is set to match.
    setObjectName(name);
    setObserverName(name);
}

void ZQ40_PrivateWidget4::setFont(const QFont& font)
{
    mFont = font;
    // The sizing pass reruns so the new font reaches every row and the range menu.
    resizeEvent(nullptr);
}

void ZQ40_PrivateWidget4::setKeyFunction(ComboBoxS1M3* combo, int code)
{
    // Blocking the page silences attributeChanged for the whole call, on top of the combo block
    // inside selectByData.
    const QSignalBlocker blocker(this);
    selectByData(combo, code);
}

void ZQ40_PrivateWidget4::selectByData(QComboBox* combo, int code)
{
    // The lookup is by device code in Qt::UserRole, so it works with either variant's order; a
    // code with no entry, such as 8 in the themed variant, leaves the selection unchanged.
    const int index = combo->findData(code, Qt::UserRole, Qt::MatchExactly);
    if (index >= 0) {
        // Blocking the combo keeps currentIndexChanged from reaching
        // in_comboBox_currentIndexChanged.
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(index);
    }
}

void ZQ40_PrivateWidget4::setLuminance(int index)
{
    SettingsTreeRows::selectSilently(*this, mComboBoxLuminance, index);
}

void ZQ40_PrivateWidget4::setVUStyle(int index)
{
    SettingsTreeRows::selectSilently(*this, mComboBoxVUStyle, index);
}

void ZQ40_PrivateWidget4::setOutputSelect(int index)
{
    SettingsTreeRows::selectSilently(*this, mComboBoxOutputSelect, index);
}

void ZQ40_PrivateWidget4::setOutRange(int mask)
{
    // One bit for each menu entry.
    const int entries = (1 << OutRangeMenu::kEntries) - 1;
    // Only the low byte counts, read as a signed 8-bit value.
    const int low = qint8(mask & 0xFF);
    // With no entry bit set the mask falls back to 1; for example an incoming 0x100 has a low byte
    // of 0, so 1 is used.
    mMenuOutRange->setMask((low & entries) ? low : 1);
}

void ZQ40_PrivateWidget4::setAutoOff(bool on)
{
    mPushButtonAutoOff->setChecked(on);
}

void ZQ40_PrivateWidget4::setVolumeMemory(int index)
{
    SettingsTreeRows::selectSilently(*this, mComboBoxVolumeMemory, index);
}

void ZQ40_PrivateWidget4::setPEQMemory(int index)
{
    SettingsTreeRows::selectSilently(*this, mComboBoxPEQMemory, index);
}

void ZQ40_PrivateWidget4::setRotateDbClick(int code)
{
    setKeyFunction(mComboBoxRotateDbClick, code);
}

void ZQ40_PrivateWidget4::setLongPressUp(int code)
{
    setKeyFunction(mComboBoxLongPressUp, code);
}

void ZQ40_PrivateWidget4::setLongPressDown(int code)
{
    setKeyFunction(mComboBoxLongPressDown, code);
}

void ZQ40_PrivateWidget4::setModeSelect(int index)
{
    SettingsTreeRows::selectSilently(*this, mComboBoxModeSelect, index);
}

void ZQ40_PrivateWidget4::setDeviceLang(int index)
{
    SettingsTreeRows::selectSilently(*this, mComboBoxDeviceLang, index);
}

void ZQ40_PrivateWidget4::setThemeColor(const QColor& colour)
{
    // When SwitchTint::apply reports failure nothing changes; otherwise the switch is tinted in
    // both variants, but only the themed one takes the colour for the reset button.
    if (!SwitchTint::apply(colour, {mPushButtonAutoOff})) {
        return;
    }
    if (mThemed) {
        mThemeColor = colour;
        updateResetButtonStyle();
    }
}

void ZQ40_PrivateWidget4::appSettingsChanged(QString objectName, QString attribute, QString value)
{
    Q_UNUSED(objectName)
    if (attribute == QLatin1String("Language")) {
        // The sizing pass follows so the rows fit the new text lengths.
        mLanguage = value;
        mTexts.apply(mLanguage);
        resizeEvent(nullptr);
    } else if (attribute == QLatin1String("Theme")) {
        // A value QColor cannot parse gives an invalid colour, which setThemeColor ignores.
        setThemeColor(QColor::fromString(value));
    }
}

bool ZQ40_PrivateWidget4::isKeyFunctionCombo(const QObject* combo) const
{
    // The three key-function combos are told apart by pointer.
    return combo == mComboBoxRotateDbClick || combo == mComboBoxLongPressUp || combo == mComboBoxLongPressDown;
}

void ZQ40_PrivateWidget4::in_comboBox_currentIndexChanged(ComboBoxS1M3* combo, int index)
{
    // Ordinary combos send their index as it stands.
    int value = index;
    if (isKeyFunctionCombo(combo)) {
        // An index of -1 or an item without a code sends nothing.
        const QVariant code = index >= 0 ? combo->itemData(index, Qt::UserRole) : QVariant();
        if (!code.isValid()) {
            return;
        }
        value = code.toInt();
    }
    // The attribute is the combo's object name, and the value is decimal text.
    emit attributeChanged(objectName(), combo->objectName(), QString::number(value));
}

void ZQ40_PrivateWidget4::in_mMenuOutRange_triggered(QAction* action)
{
    // The mask is read after the toggle, so it already includes the change. Example: with one
    // entry checked, clicking it gives 0, so that entry is checked again and nothing is sent.
    const int mask = mMenuOutRange->mask() & 0xFF;
    if (mask == 0) {
        // One entry always stays checked.
        action->setChecked(true);
        return;
    }
    // The menu's object name is the attribute.
    emit attributeChanged(objectName(), mMenuOutRange->objectName(), QString::number(mask));
}

bool ZQ40_PrivateWidget4::eventFilter(QObject* watched, QEvent* event)
{
    // Menu events reach the base filter only through the last line of filterRangeMenu.
    if (watched == mMenuOutRange) {
        return filterRangeMenu(event);
    }
    return CustomTreeWidget::eventFilter(watched, event);
}

// The range menu stays open while entries are toggled: keys that choose and
// clicks inside it toggle the entry without closing it.
bool ZQ40_PrivateWidget4::filterRangeMenu(QEvent* event)
{
    QMenu* menu = mMenuOutRange;
    // WA_NoMouseReplay keeps the press that closes the popup from being replayed to the widget
    // beneath it; it is set again on every event.
    menu->setAttribute(Qt::WA_NoMouseReplay);
    if (event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        // Navigation keys fall through to the base filter and the menu's own handling.
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Up:
        case Qt::Key_Down:
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            // The active entry toggles and the key is consumed, so the menu does not handle it and
            // close.
            if (QAction* action = menu->activeAction(); action && action->isEnabled()) {
                action->trigger();
            }
            return true;
        case Qt::Key_Escape:
            // Escape closes the menu here, then falls through to the base filter.
            menu->close();
            break;
        default:
            // Any other key is swallowed, so typing cannot pick or close anything.
            return true;
        }
    } else if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The position is in the menu's coordinates, since the event is delivered to the menu.
        const QPoint at = mouse->position().toPoint();
        if (menu->rect().contains(at)) {
            // Only the left button toggles; a release of any button inside the menu is consumed so
            // it stays open, while releases outside go on to the base filter.
            if (mouse->button() == Qt::LeftButton) {
                if (QAction* action = menu->actionAt(at); action && action->isEnabled()) {
                    action->trigger();
                }
            }
            return true;
        }
    }
    return CustomTreeWidget::eventFilter(menu, event);
}

void ZQ40_PrivateWidget4::resizeEvent(QResizeEvent* event)
{
    if (!sizingDue(event)) {
        return;
    }
    // The metrics of this pass also style the range menu, so its entries follow the same sizes as
    // the rows.
    const SettingsTreeMetrics metrics = SettingsTreeSizing::apply(*this, mFont, mSizingParts);
    SettingsTreeSizing::styleCheckMenu(*mMenuOutRange, mFont, metrics);
    // The reset sheet depends on the button height, so it is rebuilt after sizing; doItemsLayout
    // then lays out the rows at their new heights.
    updateResetButtonStyle();
    doItemsLayout();
}

void ZQ40_PrivateWidget4::updateResetButtonStyle()
{
    // The themed variant puts contrasting text on its theme colour, and the full one puts white
    // text on the default accent.
    restyle(mPushButtonReset,
            AccentButtonStyle::sheet(mThemeColor, mPushButtonReset->height(),
                                     mThemed ? AccentButtonStyle::Text::Contrast : AccentButtonStyle::Text::White));
}
