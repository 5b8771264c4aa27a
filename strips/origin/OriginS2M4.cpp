/*
 * Builds the Game page's main output unit. It has an audio boost selector, plus a settings button
 * that shows only for CUSTOM. A row holds mute, device gain and the btnLine, btn635 and btn35
 * output switches, and a corner button cycles three cross-feed modes. The switches live in
 * mOutputDeviceState as a bit mask, but the device gets the configuration OutputConfigs derives
 * from that mask, and after a switch click the mask is redrawn from that configuration. Every
 * change is saved at once and goes out through commitChanges. Configuration, device gain, boost
 * and cross-feed each go only when they differ from their last-sent record, and loadSettings sets
 * those records apart so that a load sends them.
 */
#include "OriginS2M4.h"

#include "strips/base/OutputConfigs.h"
#include "widgets/buttons/PushButtonS2M1.h"
#include "widgets/dials/DialS1M8.h"
#include "widgets/indicators/FrameViewS1M1.h"
#include "widgets/selectors/ComboBoxS2M1.h"
#include "widgets/selectors/GrabMenu.h"
#include "widgets/selectors/MenuTransparent.h"

#include <QBoxLayout>
#include <QLabel>

namespace {

constexpr double kReferenceHeight = 206;
constexpr double kTopBand = 22;
constexpr double kTypeRowHeight = 15;
constexpr double kKnobBandHeight = 80;
constexpr double kButtonRowHeight = 32;

// These alias the output bits of OutputConfigs, and kSwitchBits covers all three switches. The
// switch setters leave any other bits of mOutputDeviceState untouched.
constexpr int kLineBit = OutputConfigs::kLine;
constexpr int kHp635Bit = OutputConfigs::kHp635;
constexpr int kHp35Bit = OutputConfigs::kHp35;
constexpr int kSwitchBits = OutputConfigs::kAllOutputs;
// Indices into audioBoostNames: 3 is CUSTOM and 4 is BYPASS.
constexpr int kCustom = 3;
constexpr int kBypass = 4;

const QString kDeviceGainKey = QStringLiteral("DeviceGain");
const QString kConfigKey = QStringLiteral("OutputDeviceConfig");
const QString kStateKey = QStringLiteral("OutputDeviceState");
const QString kAudioBoostKey = QStringLiteral("AudioBoost");
const QString kCrossFeedKey = QStringLiteral("CrossFeed");

} // namespace

// These are the selector's entries in order; a boost value is an index into this list, so the
// position here is the number sent as AudioBoost.
const QStringList& OriginS2M4::audioBoostNames()
{
    static const QStringList names{QStringLiteral("LOW"), QStringLiteral("MID"), QStringLiteral("HIGH"),
                                   QStringLiteral("CUSTOM"), QStringLiteral("BYPASS")};
    return names;
}

OriginS2M4::OriginS2M4(QWidget* parent, const QString& name)
    : GameUnitFrame(parent, name,
                    {"OriginS2M4", QSize(235, 407), QSize(118, 154), kReferenceHeight, LevelMix::Larger, -600.0f,
                     "GameBtnMainMute1"})
{
    auto* typeRow = new QHBoxLayout;
    typeRow->setObjectName(QStringLiteral("horizontalLayout"));
    widget_btnGroup1 = makeRow(QStringLiteral("widget_btnGroup1"), typeRow);
    btnType = new ComboBoxS2M1(widget_btnGroup1);
    btnType->setObjectName(QStringLiteral("btnType"));
    typeRow->addWidget(btnType, 0, Qt::AlignCenter);
    // The settings button sits on the background rather than in the type row's layout, so
    // layOutRows and placeCustomPopup position it by hand.
    btnCustomPopup = makeButton(background(), QStringLiteral("btnCustomPopup"), QString());
    btnCustomPopup->setImages(QStringLiteral(":/Icon/Settings.png"), QStringLiteral(":/Icon/Settings.png"),
                              QStringLiteral(":/Icon/Settings.png"), QStringLiteral(":/Icon/Settings.png"));
    btnCustomPopup->setCheckable(false);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    widget_btnGroup2 = makeRow(QStringLiteral("widget_btnGroup2"), buttonRow);
    btnGain = makeButton(widget_btnGroup2, QStringLiteral("btnGain"), QStringLiteral("GameBtnMainGain"));
    btn635 = makeButton(widget_btnGroup2, QStringLiteral("btn635"), QStringLiteral("GameBtnMain635"));
    btn35 = makeButton(widget_btnGroup2, QStringLiteral("btn35"), QStringLiteral("GameBtnMain35"));
    btnLine = makeButton(widget_btnGroup2, QStringLiteral("btnLine"), QStringLiteral("GameBtnMainLine"));
    buttonRow->addStretch();
    // Mute comes first and Line last, which lets outputButtonsGlobalRect span the whole row from
    // those two buttons.
    for (PushButtonS2M1* button : {muteButton(), btnGain, btn635, btn35, btnLine}) {
        buttonRow->addWidget(button, 0, Qt::AlignVCenter);
    }
    buttonRow->addStretch();

    topRightWidget = new QWidget(background());
    topRightWidget->setObjectName(QStringLiteral("topRightWidget"));
    auto* corner = new QVBoxLayout(topRightWidget);
    corner->setObjectName(QStringLiteral("verticalLayout_2"));
    corner->setContentsMargins(0, 0, 0, 0);
    btnCrossFeed = makeButton(topRightWidget, QStringLiteral("btnCrossFeed"), QString(), false);
    btnCrossFeed->setImages(QStringLiteral(":/Icon/Cross feedNormal.png"),
                            QStringLiteral(":/Icon/Cross feedNormal.png"), QStringLiteral(":/Icon/Cross feedHover.png"),
                            QStringLiteral(":/Icon/Cross feedPressed.png"));
    btnCrossFeed->setCheckable(false);
    labelCrossFeed = new QLabel(topRightWidget);
    labelCrossFeed->setObjectName(QStringLiteral("labelCrossFeed"));
    labelCrossFeed->setAlignment(Qt::AlignCenter);
    corner->addWidget(btnCrossFeed, 0, Qt::AlignHCenter);
    corner->addWidget(labelCrossFeed);

    connect(btnType, &ComboBoxS2M1::actionChanged, this, &OriginS2M4::in_btnType_actionChanged);
    // placeCustomPopup puts the settings button 3 pixels right of the rectangle the selector
    // reports.
    connect(btnType, &ComboBoxS2M1::rectChanged, this, &OriginS2M4::placeCustomPopup);
    connect(btnGain, &QAbstractButton::clicked, this, &OriginS2M4::on_btnGain_clicked);
    connect(btn635, &QAbstractButton::clicked, this, &OriginS2M4::on_btn635_clicked);
    connect(btn35, &QAbstractButton::clicked, this, &OriginS2M4::on_btn35_clicked);
    connect(btnLine, &QAbstractButton::clicked, this, &OriginS2M4::on_btnLine_clicked);
    connect(btnCustomPopup, &QAbstractButton::clicked, this, &OriginS2M4::on_btnCustomPopup_clicked);
    connect(btnCrossFeed, &QAbstractButton::clicked, this, &OriginS2M4::on_btnCrossFeed_clicked);
    setCaptionIcon(QStringLiteral(":/Icon/GameBtnHPChecked.png"));
    for (const QString& boost : audioBoostNames()) {
        btnType->addAction(boost);
    }
}

OriginS2M4& OriginS2M4::setDeviceGain(bool on, bool send)
{
    adoptSwitch(mDeviceGain, mDeviceGainLast, kDeviceGainKey, on, send, btnGain);
    return *this;
}

// This stores and saves only: the button keeps its face and nothing is sent.
OriginS2M4& OriginS2M4::storeDeviceGain(bool on)
{
    mDeviceGain = on;
    saveValue(kDeviceGainKey, on);
    return *this;
}

OriginS2M4& OriginS2M4::showDeviceGain(bool on)
{
    btnGain->setChecked(on);
    return *this;
}

int OriginS2M4::outputDeviceConfigFromState(int mask)
{
    // Only the three switch bits take part, and the configuration is chosen with kNoSync.
    return OutputConfigs::configForOutputs(mask & kSwitchBits, OutputConfigs::kNoSync);
}

int OriginS2M4::outputDeviceStateFromConfig(int config)
{
    return OutputConfigs::outputsOf(config);
}

OriginS2M4& OriginS2M4::setOutputDeviceConfig(int config, bool send)
{
    mOutputDeviceConfig = config;
    saveValue(kConfigKey, config);
    // The switches are redrawn from the new configuration. With send set, the commit sends it as
    // CurrentConfig if it differs from the last one sent.
    return setOutputDeviceState(outputDeviceStateFromConfig(config), send);
}

OriginS2M4& OriginS2M4::setOutputDeviceState(bool line, bool hp635, bool hp35, bool send)
{
    return setOutputDeviceState((line ? kLineBit : 0) | (hp635 ? kHp635Bit : 0) | (hp35 ? kHp35Bit : 0), send);
}

OriginS2M4& OriginS2M4::setOutputDeviceState(int mask, bool send)
{
    // The mask itself is not among the values commitChanges sends. send only triggers a commit of
    // whatever else has changed, such as a new mOutputDeviceConfig.
    setOutputDeviceStateMask(mask);
    if (send) {
        commitChanges();
    }
    return *this;
}

OriginS2M4& OriginS2M4::setOutputDeviceStateMask(int mask)
{
    // Bits outside kSwitchBits survive, and only the three switch bits are taken from mask.
    mOutputDeviceState = (mOutputDeviceState & ~kSwitchBits) | (mask & kSwitchBits);
    saveValue(kStateKey, mOutputDeviceState);
    showOutputSwitches();
    return *this;
}

OriginS2M4& OriginS2M4::setOutputDeviceStateForConfig(int config, bool send)
{
    return setOutputDeviceState(outputDeviceStateFromConfig(config), send);
}

OriginS2M4& OriginS2M4::setLine(bool on, bool send)
{
    const int state = on ? mOutputDeviceState | kLineBit : mOutputDeviceState & ~kLineBit;
    // An unchanged mask returns at once, with nothing saved, redrawn or sent.
    return state == mOutputDeviceState ? *this : setOutputDeviceState(state, send);
}

OriginS2M4& OriginS2M4::setHeadphone635(bool on, bool send)
{
    const int state = on ? mOutputDeviceState | kHp635Bit : mOutputDeviceState & ~kHp635Bit;
    return state == mOutputDeviceState ? *this : setOutputDeviceState(state, send);
}

OriginS2M4& OriginS2M4::setHeadphone35(bool on, bool send)
{
    const int state = on ? mOutputDeviceState | kHp35Bit : mOutputDeviceState & ~kHp35Bit;
    return state == mOutputDeviceState ? *this : setOutputDeviceState(state, send);
}

void OriginS2M4::showOutputSwitches()
{
    btnLine->setChecked(mOutputDeviceState & kLineBit);
    btn635->setChecked(mOutputDeviceState & kHp635Bit);
    btn35->setChecked(mOutputDeviceState & kHp35Bit);
}

OriginS2M4& OriginS2M4::setAudioBoost(int index, bool send)
{
    mAudioBoost = index;
    saveValue(kAudioBoostKey, index);
    showAudioBoost(index);
    if (send) {
        commitChanges();
    } else {
        // Without a send, the index is recorded as already sent, so a later commit does not send
        // it.
        mAudioBoostLast.set(index);
    }
    return *this;
}

OriginS2M4& OriginS2M4::storeAudioBoost(int index)
{
    mAudioBoost = index;
    saveValue(kAudioBoostKey, index);
    return *this;
}

OriginS2M4& OriginS2M4::showAudioBoost(int index)
{
    // A value outside the list keeps the selector's face.
    if (index >= 0 && index < audioBoostNames().size()) {
        btnType->setCurrentAction(audioBoostNames().at(index));
    }
    // The settings button shows only for CUSTOM, and an index outside the list hides it too.
    btnCustomPopup->setVisible(index == kCustom);
    return *this;
}

OriginS2M4& OriginS2M4::setCrossFeed(int mode, bool send)
{
    mCrossFeed = mode;
    saveValue(kCrossFeedKey, mode);
    showCrossFeed(mode);
    if (send) {
        commitChanges();
    } else {
        // The mode is marked as sent for the same reason as in setAudioBoost.
        mCrossFeedLast.set(mode);
    }
    return *this;
}

OriginS2M4& OriginS2M4::storeCrossFeed(int mode)
{
    mCrossFeed = mode;
    saveValue(kCrossFeedKey, mode);
    return *this;
}

OriginS2M4& OriginS2M4::showCrossFeed(int mode)
{
    static const QStringList names{QStringLiteral("OFF"), QStringLiteral("STUDIO"), QStringLiteral("ROOM")};
    // A mode outside 0 to 2 leaves the label empty instead of indexing past the list.
    labelCrossFeed->setText(mode >= 0 && mode < names.size() ? names.at(mode) : QString());
    return *this;
}

QPixmap OriginS2M4::audioBoostMenuPixmap()
{
    // The menu is widened to at least the selector's width before the picture is taken, so the
    // picture is never narrower than the selector.
    btnType->menu()->setMinimumWidth(btnType->width());
    return grabMenu(btnType, btnType->menu());
}

QPoint OriginS2M4::typeButtonMenuAnchor() const
{
    // This is the selector's bottom-left corner in global coordinates; height - 1 is its last
    // pixel row.
    return btnType->mapToGlobal(QPoint(0, btnType->height() - 1));
}

QRect OriginS2M4::outputButtonsGlobalRect() const
{
    return globalSpan(muteButton(), btnLine);
}

void OriginS2M4::in_btnType_actionChanged(QString action)
{
    // Text that is not one of the boost names is ignored.
    const int index = int(audioBoostNames().indexOf(action));
    if (index < 0) {
        return;
    }
    mAudioBoost = index;
    saveValue(kAudioBoostKey, index);
    btnCustomPopup->setVisible(index == kCustom);
    commitChanges();
}

void OriginS2M4::on_btnGain_clicked()
{
    toggleSwitch(mDeviceGain, mDeviceGainLast, kDeviceGainKey, btnGain);
}

void OriginS2M4::on_btn635_clicked()
{
    outputSwitchClicked(kHp635Bit);
}

void OriginS2M4::on_btn35_clicked()
{
    outputSwitchClicked(kHp35Bit);
}

void OriginS2M4::on_btnLine_clicked()
{
    outputSwitchClicked(kLineBit);
}

void OriginS2M4::outputSwitchClicked(int bit)
{
    // When this switch is the only output on, the click is refused. showOutputSwitches redraws all
    // three buttons from the unchanged mask, which undoes any toggle the click made on the button.
    if ((mOutputDeviceState & kSwitchBits) == bit) {
        // The last output on stays on.
        showOutputSwitches();
        return;
    }
    mOutputDeviceState ^= bit;
    saveValue(kStateKey, mOutputDeviceState);
    showOutputSwitches();
    // mOutputDeviceConfig is not updated yet, so this commit sends no new configuration. The new
    // one goes out through the setOutputDeviceState call below.
    commitChanges();
    const int derived = outputDeviceConfigFromState(mOutputDeviceState);
    if (derived != mOutputDeviceConfig) {
        mOutputDeviceConfig = derived;
        saveValue(kConfigKey, derived);
        // The switches are redrawn from the derived configuration's outputs, which replace the
        // clicked combination. The commit then sends the new CurrentConfig.
        setOutputDeviceState(outputDeviceStateFromConfig(derived), true);
    }
}

void OriginS2M4::on_btnCustomPopup_clicked()
{
    send(QStringLiteral("CUSTOM"), QStringLiteral("Show"));
}

void OriginS2M4::on_btnCrossFeed_clicked()
{
    // The modes cycle 0, 1, 2, 0. Adding 3 keeps a negative stored mode in range: -2 gives (-1 +
    // 3) % 3 = 2.
    const int mode = ((mCrossFeed + 1) % 3 + 3) % 3;
    showCrossFeed(mode);
    mCrossFeed = mode;
    saveValue(kCrossFeedKey, mode);
    commitChanges();
}

void OriginS2M4::placeCustomPopup(const QRectF& content)
{
    // The row's x and the selector's x carry content into background coordinates, with a 3-pixel
    // gap after it. The vertical position set by layOutRows stays.
    btnCustomPopup->move(int(widget_btnGroup1->x() + btnType->x() + content.x() + content.width() + 3.0),
                         btnCustomPopup->y());
}

void OriginS2M4::commitChanges()
{
    if (!canSend()) {
        return;
    }
    commitMute();
    commitGain();
    commitValue(mOutputDeviceConfigLast, mOutputDeviceConfig, QStringLiteral("CurrentConfig"));
    // Device gain goes out as 1 or 0, with the words On or Off beside it.
    commitChoice(mDeviceGainLast, mDeviceGain ? 1 : 0, QStringLiteral("GainDevice"),
                 mDeviceGain ? QStringLiteral("On") : QStringLiteral("Off"));
    commitValue(mAudioBoostLast, mAudioBoost, kAudioBoostKey);
    commitValue(mCrossFeedLast, mCrossFeed, kCrossFeedKey);
}

void OriginS2M4::loadSettings()
{
    setCommitEnabled(false);
    // A fresh unit starts unmuted, without device gain, on configuration 1 and state 1, with
    // BYPASS and cross-feed off.
    writeDefaultsIfNew({{kGainKey, gainKnob()->defaultValue()},
                        {kMuteKey, false},
                        {kDeviceGainKey, false},
                        {kConfigKey, 1},
                        {kStateKey, 1},
                        {kAudioBoostKey, kBypass},
                        {kCrossFeedKey, 0}});
    showStoredCaption();
    loadGain();
    loadMute();
    mDeviceGain = value(kDeviceGainKey).toBool();
    saveValue(kDeviceGainKey, mDeviceGain);
    // readChoice limits each stored number to its range: configurations 0 to 7, boost 0 to 4 and
    // cross-feed 0 to 2. The state may be any non-negative mask.
    mOutputDeviceConfig = readChoice(kConfigKey, 1, 0, 7);
    mOutputDeviceState = readChoice(kStateKey, 1, 0, INT_MAX);
    mAudioBoost = readChoice(kAudioBoostKey, kBypass, 0, kBypass);
    saveValue(kAudioBoostKey, mAudioBoost);
    mCrossFeed = readChoice(kCrossFeedKey, 0, 0, 2);
    saveValue(kCrossFeedKey, mCrossFeed);
    saveValue(kConfigKey, mOutputDeviceConfig);
    // The stored switches give way to those of the configuration.
    setOutputDeviceState(outputDeviceStateFromConfig(mOutputDeviceConfig), false);

    btnGain->setChecked(mDeviceGain);
    showAudioBoost(mAudioBoost);
    showCrossFeed(mCrossFeed);

    // Each last-sent record is set apart from the loaded value: config + 1 for the configuration,
    // and -1, outside every valid index, for boost and cross-feed. That way the commit below sends
    // all four.
    mDeviceGainLast.set(differentFrom(mDeviceGain));
    mOutputDeviceConfigLast.set(mOutputDeviceConfig + 1);
    mAudioBoostLast.set(-1);
    mCrossFeedLast.set(-1);
    setCommitEnabled(true);
    commitChanges();
}

void OriginS2M4::appSettingsChanged(QString objectName, QString attribute, QString value)
{
    GameUnitFrame::appSettingsChanged(objectName, attribute, value);
    // Only the theme colour is handled here, and a colour that does not parse changes nothing.
    if (attribute != QLatin1String("Theme")) {
        return;
    }
    const QColor color = QColor::fromString(value);
    if (!color.isValid()) {
        return;
    }
    btnCrossFeed->setTintColor(color);
    // An opaque colour is written as #RRGGBB and a translucent one as #AARRGGBB, so the alpha is
    // kept only when it matters.
    labelCrossFeed->setStyleSheet(
        QStringLiteral("color:%1").arg(color.name(color.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb)));
}

void OriginS2M4::fontApplied(const QFont& font)
{
    btnType->setFont(font);
    btnCustomPopup->setFont(font);
    fitLabelFont();
}

void OriginS2M4::fitLabelFont()
{
    QFont label = mFont;
    // The font is one twenty-third of the unit's width, and at least 1 pixel: a unit 235 wide
    // gives 10, and one under 23 wide still gets 1.
    label.setPixelSize(std::max(1, width() / 23));
    labelCrossFeed->setFont(label);
}

void OriginS2M4::themeApplied(const QColor& color)
{
    btnType->setThemeColor(color);
}

void OriginS2M4::layOutRows(Rows& rows)
{
    const QRect typeRow = rows.band(2 * kTopBand, kTypeRowHeight);
    widget_btnGroup1->setGeometry(typeRow);
    // The selector takes 70% of the row. The settings button gets a square of 80% of the row
    // height (12 in a 15-high row), fitted to its image. It sits vertically centred at the row's
    // right end until placeCustomPopup moves it sideways.
    btnType->setFixedSize(int(0.7 * typeRow.width()), typeRow.height());
    const int side = int(0.8 * typeRow.height());
    const QSize popup = aspectFit(btnCustomPopup->normalImageSize(), QSize(side, side));
    btnCustomPopup->setFixedSize(popup);
    btnCustomPopup->move(typeRow.right() - popup.width(), typeRow.top() + (typeRow.height() - popup.height()) / 2);

    gainKnob()->setGeometry(rows.next(kKnobBandHeight, 0.1));

    const QRect buttons = rows.next(kButtonRowHeight, 0.2);
    widget_btnGroup2->setGeometry(buttons);
    // Each of the five buttons fits its image into a fifth of the row width less 20%: a row 200
    // wide gives boxes 32 wide.
    const QSize box(int(int(buttons.width() / 5) * 0.8), buttons.height());
    int used = 0;
    for (PushButtonS2M1* button : {muteButton(), btnGain, btn635, btn35, btnLine}) {
        const QSize fitted = aspectFit(button->normalImageSize(), box);
        button->setFixedSize(fitted);
        used += fitted.width();
    }
    // Spacing is the leftover width over 6, capped at a third of a box and never below zero. A
    // 200-wide row with five 32-wide buttons gives min(10, 40 / 6 = 6) = 6.
    widget_btnGroup2->layout()->setSpacing(std::max(0, std::min(box.width() / 3, (buttons.width() - used) / 6)));

    const int w = width();
    const int h = height();
    // The corner block sits at fixed fractions of the unit. A unit 235 wide puts it at x = 183 and
    // 37 wide, with a 37-pixel square cross-feed button.
    topRightWidget->setGeometry(int(0.78 * w), int(0.4 * h), int(0.16 * w), int(0.2 * h));
    btnCrossFeed->setFixedSize(int(0.16 * w), int(0.16 * w));
    // The label font depends on width(), so it is refit on every layout.
    fitLabelFont();
}
