/*
 * Builds and runs the reverb panel: a left frame with the meter, input and type buttons, dry/wet
 * knob, MUTE and its Dry/Wet labels, and a right frame with the Room and Decay knobs, their
 * captions and the navigation button. User actions store a value in the panel's workspace group
 * and call commitChanges, which reads every value back and hands it to commitValue with its
 * last-sent tracker. Device reports go the other way: into the tracker, the widget and the store.
 * The navigation button does nothing until loadSettings has set the display mode, and resizeEvent
 * and paneRect lay out from that mode.
 */
#include "EffectS1M2.h"

#include "EffectFrame.h"
#include "StoredRange.h"
#include "app/GlobalFont.h"
#include "widgets/Restyle.h"
#include "widgets/dials/DialS1M3.h"
#include "widgets/meters/VolumeMeterS1M1.h"

#include <QDebug>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QSignalBlocker>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Workspace keys shared by stores, commits and echoes; kNavigation holds the right pane's mode as
// 0 or 1.
const QString kReverbChannel = QStringLiteral("ReverbChannel");
const QString kReverbType = QStringLiteral("ReverbType");
const QString kDryWet = QStringLiteral("DryWet");
const QString kRoom = QStringLiteral("Room");
const QString kDecay = QStringLiteral("Decay");
const QString kNavigation = QStringLiteral("NavigationDisplayMode");
const QString kNavigationStyle = QStringLiteral("QPushButton {border-image: url(:/Icon/NavigationButton.png);}");

// key refers to one of the constants above, which are defined earlier in this file and so exist
// before the array that refers to them is built.
struct ButtonKey
{
    const QString& key;
    const char* text;
};
// The first button slot indexes this array by button ID, so entry i must carry the key and text
// for ID i. Entries 0 to 3 store an input under ReverbChannel and entries 4 to 7 store a type
// under ReverbType.
const std::array<ButtonKey, 8> kButtonKeys{{{kReverbChannel, "NC"},
                                            {kReverbChannel, "IN1"},
                                            {kReverbChannel, "IN2"},
                                            {kReverbChannel, "IN12"},
                                            {kReverbType, "OFF"},
                                            {kReverbType, "STU"},
                                            {kReverbType, "LIVE"},
                                            {kReverbType, "HALL"}}};

// The label is owned by parent, so the frame deletes it along with itself.
QLabel* label(QWidget* parent, const char* name, const char* text, Qt::Alignment alignment)
{
    auto* created = new QLabel(QLatin1String(text), parent);
    created->setObjectName(QLatin1String(name));
    created->setAlignment(alignment);
    return created;
}

DialS1M3* knob(QWidget* parent, const char* name)
{
    auto* dial = new DialS1M3(parent);
    dial->setObjectName(QLatin1String(name));
    return dial;
}

} // namespace

// Members are built in their header declaration order, which puts the two frames first. Every
// control after them is parented to one of the frames, so reordering the fields would hand those
// controls frames that are not yet built.
EffectS1M2::EffectS1M2(QWidget* parent, const QString& name)
    : NamedChannel(parent, name), mFrameLeft(new QFrame(mNameBar->frame())), mFrameRight(new QFrame(mNameBar->frame())),
      mMeter(new VolumeMeterS1M1(mFrameLeft)), mButtons(new PushButtonS1M5(mFrameLeft)),
      mDryWet(knob(mFrameLeft, "widgetDial")), mMute(new PushButtonS1M7(mFrameLeft)),
      mDry(label(mFrameLeft, "labelDry", "Dry", Qt::AlignRight | Qt::AlignVCenter)),
      mWet(label(mFrameLeft, "labelWet", "Wet", Qt::AlignLeft | Qt::AlignVCenter)),
      mRoom(knob(mFrameRight, "widgetDialRoom")), mDecay(knob(mFrameRight, "widgetDialDecay")),
      mNavigation(new QPushButton(mFrameRight)),
      mRoomCaption(label(mFrameRight, "labelRoom", "Room", Qt::AlignHCenter | Qt::AlignBottom)),
      mSize(label(mFrameRight, "labelSize", "Size", Qt::AlignHCenter | Qt::AlignTop)),
      mSmall(label(mFrameRight, "labelSmall", "Small", Qt::AlignLeft | Qt::AlignVCenter)),
      mLarge(label(mFrameRight, "labelLarge", "Large", Qt::AlignRight | Qt::AlignVCenter)),
      mDecayCaption(label(mFrameRight, "labelDecay", "Decay", Qt::AlignHCenter | Qt::AlignBottom)),
      mRate(label(mFrameRight, "labelRate", "Rate", Qt::AlignHCenter | Qt::AlignTop)),
      mMin(label(mFrameRight, "labelMin", "Min", Qt::AlignRight | Qt::AlignVCenter)),
      mMax(label(mFrameRight, "labelMax", "Max", Qt::AlignLeft | Qt::AlignVCenter))
{
    setObjectName(QStringLiteral("EffectS1M2"));
    setWindowTitle(QStringLiteral("Form"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The panel starts at its minimum size; resizeEvent scales every control from the 220 px
    // minimum height.
    setMinimumSize(160, 220);
    resize(minimumSize());
    // The name editor lies on the left pane, above its background.
    mNameBar->edit()->setParent(mFrameLeft);
    mFrameLeft->setObjectName(QStringLiteral("frameLeft"));
    mFrameLeft->setStyleSheet(
        QStringLiteral("QFrame {   background-color: #161616;   border-radius: 8px;   color:rgb(161,161,161);}"));
    mFrameRight->setObjectName(QStringLiteral("frameRight"));
    mFrameRight->setStyleSheet(QStringLiteral("QFrame {   border-radius: 8px;   color:rgb(64, 63, 63);}"));
    // The right frame starts k px inside the left pane (11 when expanded), so raising the left
    // frame lets its rounded edge cover that overlap.
    mFrameLeft->raise();
    mFrameRight->lower();
    mMeter->setObjectName(QStringLiteral("widgetVolumeMeter"));
    mMeter->setHorizontalProportions(23, 30, 6, 35);
    mMeter->setScaleTicksHidden(true);
    mButtons->setObjectName(QStringLiteral("widgetPushButtonGroup1"));
    mMute->setObjectName(QStringLiteral("widgetPushButtonGroup2"));
    // Dry/wet runs 0..99, and loadSettings clamps the stored value into this range.
    mDryWet->setRange(0, 99);
    mRoom->setKnobBorderColor(QColor(204, 204, 204));
    mDecay->setKnobBorderColor(QColor(204, 204, 204));
    mNavigation->setObjectName(QStringLiteral("pushButtonNavigation"));
    mNavigation->setMinimumSize(8, 35);
    mNavigation->setFocusPolicy(Qt::NoFocus);

    // Every control change goes to a slot that stores and then commits; the navigation click
    // toggles the right pane.
    connect(mButtons, &PushButtonS1M5::buttonStateChanged, this,
            &EffectS1M2::in_widgetPushButtonGroup1_buttonStateChanged);
    connect(mDryWet, &DialS1M3::valueChanged, this, &EffectS1M2::in_widgetDial_valueChanged);
    connect(mDecay, &DialS1M3::valueChanged, this, &EffectS1M2::in_widgetDialDecay_valueChanged);
    connect(mRoom, &DialS1M3::valueChanged, this, &EffectS1M2::in_widgetDialRoom_valueChanged);
    connect(mMute, &PushButtonS1M7::buttonStateChanged, this,
            &EffectS1M2::in_widgetPushButtonGroup2_buttonStateChanged);
    connect(mNavigation, &QPushButton::clicked, this, &EffectS1M2::on_pushButtonNavigation_clicked);
}

// setLabelTexts assigns its texts in this order: the left pane's Dry and Wet first, then the right
// pane's captions.
QList<QLabel*> EffectS1M2::labels() const
{
    return {mDry, mWet, mRoomCaption, mSize, mSmall, mLarge, mDecayCaption, mRate, mMin, mMax};
}

void EffectS1M2::setNavigationDisplayMode(int mode)
{
    // An unchanged mode needs no relayout. Before the first load both values are -1, so a toggle
    // (-1) does nothing then.
    if (mode == mNavigationDisplayMode) {
        return;
    }
    if (mode < -1 || mode > 1) {
        qWarning().noquote() << "EffectS1M2::setNavigationDisplayMode //" << objectName() << "no mode" << mode;
        return;
    }
    // Toggle: 1 becomes 0, and anything else, including the initial -1, becomes 1.
    if (mode == -1) {
        mode = mNavigationDisplayMode == 1 ? 0 : 1;
    }
    mNavigationDisplayMode = mode;
    const bool expanded = mode == 1;
    // 88 is the collapsed left pane at minimum height (160 × 0.5 = 80) plus the navigation
    // button's 8 px minimum width.
    setMinimumWidth(expanded ? 160 : 88);
    restyle(*mNavigation, kNavigationStyle);
    // Only the right pane's texts and knobs are hidden; the navigation button stays visible so the
    // pane can be reopened.
    for (QWidget* control :
         {static_cast<QWidget*>(mRoomCaption), static_cast<QWidget*>(mSize), static_cast<QWidget*>(mSmall),
          static_cast<QWidget*>(mLarge), static_cast<QWidget*>(mDecayCaption), static_cast<QWidget*>(mRate),
          static_cast<QWidget*>(mMin), static_cast<QWidget*>(mMax), static_cast<QWidget*>(mRoom),
          static_cast<QWidget*>(mDecay)}) {
        control->setVisible(expanded);
    }
    // Tells the owner that the width changed, then lays this panel out again for the new mode.
    emit attributeChanged(defaultChannelName(), QStringLiteral("Resize"), QString());
    relayout();
}

void EffectS1M2::on_pushButtonNavigation_clicked()
{
    // Before the first load the panel has no mode to toggle and stores none.
    if (mNavigationDisplayMode != 0 && mNavigationDisplayMode != 1) {
        return;
    }
    setNavigationDisplayMode(-1);
    // The mode is stored after the toggle, so the next load reopens the pane as the user left it.
    saveValue(kNavigation, mNavigationDisplayMode);
}

EffectS1M2& EffectS1M2::setFont(const QFont& font)
{
    // mFont is the base for resizeEvent's fitting, which overwrites its point size for each
    // control. The meter, input buttons and MUTE keep the font as given, while the knobs and
    // labels get it refitted by relayout.
    mFont = font;
    mMeter->setFont(font);
    mButtons->setFont(font);
    mDryWet->setFont(font);
    mMute->setFont(font);
    relayout();
    update();
    return *this;
}

EffectS1M2& EffectS1M2::setMeterLevel(int tenths)
{
    // The meter is driven as one channel; only the left level is set.
    mMeter->setLevelLeft(tenths);
    return *this;
}

EffectS1M2& EffectS1M2::resetMeter()
{
    mMeter->reset();
    return *this;
}

EffectS1M2& EffectS1M2::releaseMeter()
{
    mMeter->releaseLevels();
    return *this;
}

EffectS1M2& EffectS1M2::setLabelTexts(const QStringList& texts)
{
    const QList<QLabel*> all = labels();
    if (texts.size() == all.size()) {
        for (int i = 0; i < all.size(); ++i) {
            all[i]->setText(texts[i]);
        }
    }
    return *this;
}

void EffectS1M2::showChannel(const QString& channel)
{
    // Anything else, including "NC" and an empty or unknown value, selects NC.
    if (channel == QLatin1String("IN1")) {
        mButtons->selectIN1();
    } else if (channel == QLatin1String("IN2")) {
        mButtons->selectIN2();
    } else if (channel == QLatin1String("IN12")) {
        mButtons->selectIN12();
    } else {
        mButtons->selectNC();
    }
}

void EffectS1M2::showType(const QString& type)
{
    // Unknown types show as OFF.
    if (type == QLatin1String("STU")) {
        mButtons->selectSTU();
    } else if (type == QLatin1String("LIVE")) {
        mButtons->selectLIVE();
    } else if (type == QLatin1String("HALL")) {
        mButtons->selectHALL();
    } else {
        mButtons->selectOFF();
    }
}

void EffectS1M2::showKnob(DialS1M3* dial, float value)
{
    // Blocks valueChanged so that showing a value does not run the knob's slot, which would store
    // the value and commit it back.
    const QSignalBlocker quiet(dial);
    dial->setValue(value);
}

EffectS1M2& EffectS1M2::setReverbChannel(const QString& channel)
{
    // Recording the report in the tracker first makes it count as sent. A later commit then sends
    // this key only once the stored value differs.
    mLastReverbChannel.set(channel);
    showChannel(channel);
    saveValue(kReverbChannel, channel);
    return *this;
}

EffectS1M2& EffectS1M2::setReverbType(const QString& type)
{
    mLastReverbType.set(type);
    showType(type);
    saveValue(kReverbType, type);
    return *this;
}

EffectS1M2& EffectS1M2::setDryWet(float value)
{
    mLastDryWet.set(value);
    showKnob(mDryWet, value);
    saveValue(kDryWet, value);
    return *this;
}

EffectS1M2& EffectS1M2::setRoom(float value)
{
    mLastRoom.set(value);
    showKnob(mRoom, value);
    saveValue(kRoom, value);
    return *this;
}

EffectS1M2& EffectS1M2::setDecay(float value)
{
    mLastDecay.set(value);
    showKnob(mDecay, value);
    saveValue(kDecay, value);
    return *this;
}

EffectS1M2& EffectS1M2::setMute(int mute)
{
    mLastMute.set(mute);
    // Any nonzero report shows MUTE on, while the store keeps the integer as reported.
    mMute->setStateMUTE(mute != 0);
    saveValue(kMuteAttribute, mute);
    return *this;
}

void EffectS1M2::in_widgetPushButtonGroup1_buttonStateChanged(PushButtonS1M5::ButtonID button, bool state)
{
    // A press and a release both store the button's text; for example, ID 5 stores ReverbType
    // "STU". An ID outside the table stores nothing but still commits.
    Q_UNUSED(state);
    if (button >= 0 && size_t(button) < kButtonKeys.size()) {
        saveValue(kButtonKeys[button].key, QString::fromLatin1(kButtonKeys[button].text));
    }
    commitChanges();
}

void EffectS1M2::in_widgetDial_valueChanged(float value)
{
    saveValue(kDryWet, value);
    commitChanges();
}

void EffectS1M2::in_widgetDialRoom_valueChanged(float value)
{
    // Room and Decay are stored with their fractions and are cut to whole numbers only in
    // commitChanges, so 12.7 is sent as 12.
    saveValue(kRoom, value);
    commitChanges();
}

void EffectS1M2::in_widgetDialDecay_valueChanged(float value)
{
    saveValue(kDecay, value);
    commitChanges();
}

void EffectS1M2::in_widgetPushButtonGroup2_buttonStateChanged(PushButtonS1M7::ButtonID button, bool state)
{
    if (button != PushButtonS1M7::buttonMUTE) {
        return;
    }
    // MUTE is stored as a bool, and commitChanges turns it into 0 or 1.
    saveValue(kMuteAttribute, state);
    commitChanges();
}

void EffectS1M2::commitChanges()
{
    // Commits stay off throughout loadSettings, so no value goes out while the panel is
    // half-loaded.
    if (!isCommitEnabled()) {
        return;
    }
    // A disabled panel only forces MUTE to 1. Its other values stay in the store for a later
    // commit once the panel is enabled.
    if (!isEnable()) {
        commitValue(mLastMute, 1, kMuteAttribute);
        return;
    }
    // Values are sent in this order, each compared with its tracker: channel, type, dry/wet, mute,
    // then Room and Decay truncated toward zero.
    commitValue(mLastReverbChannel, value(kReverbChannel).toString(), kReverbChannel);
    commitValue(mLastReverbType, value(kReverbType).toString(), kReverbType);
    commitValue(mLastDryWet, value(kDryWet).toFloat(), kDryWet);
    commitValue(mLastMute, int(value(kMuteAttribute).toBool()), kMuteAttribute);
    commitValue(mLastRoom, std::trunc(value(kRoom).toFloat()), kRoom);
    commitValue(mLastDecay, std::trunc(value(kDecay).toFloat()), kDecay);
}

void EffectS1M2::loadSettings()
{
    // Forgetting what was sent makes the commit at the end of the load send every value afresh.
    mLastReverbChannel.reset();
    mLastReverbType.reset();
    mLastDryWet.reset();
    mLastRoom.reset();
    mLastDecay.reset();
    mLastMute.reset();
    setCommitEnabled(false);
    // When startGroup returns true, the group is seeded with defaults: input NC, type OFF, every
    // knob at 0, unmuted and the pane collapsed.
    if (EffectFrame::startGroup(*this, defaultChannelName())) {
        setValue(kReverbChannel, QStringLiteral("NC"));
        setValue(kReverbType, QStringLiteral("OFF"));
        setValue(kDryWet, 0);
        setValue(kRoom, 0);
        setValue(kDecay, 0);
        setValue(kMuteAttribute, false);
        setValue(kNavigation, 0);
    }
    // Every stored number into its knob's range, and a mode the panel does
    // not have (a click before a load once stored -1) taken as collapsed.
    const float dryWet = StoredRange::clamp(*this, kDryWet, mDryWet->minimum(), mDryWet->maximum(), false);
    const float room = StoredRange::clamp(*this, kRoom, mRoom->minimum(), mRoom->maximum(), false);
    const float decay = StoredRange::clamp(*this, kDecay, mDecay->minimum(), mDecay->maximum(), false);
    const QVariant mode = value(kNavigation);
    // The check compares the value's text, so anything whose text is not "0" or "1" is replaced by
    // 0.
    if (mode.toString() != QLatin1String("0") && mode.toString() != QLatin1String("1")) {
        qWarning().noquote() << "EffectS1M2::loadSettings //" << WorkspaceObserver::observerName() << kNavigation
                             << mode.toString() << "-> 0";
        setValue(kNavigation, 0);
    }
    const QString name = value(kChannelName).toString();
    const QString channel = value(kReverbChannel).toString();
    const QString type = value(kReverbType).toString();
    const bool mute = value(kMuteAttribute).toBool();
    mNameBar->showName(name);
    showChannel(channel);
    showType(type);
    // The mode starts at -1, so the first load always applies the mode, emits Resize and lays out.
    // Later loads skip this step when the mode is unchanged.
    setNavigationDisplayMode(value(kNavigation).toInt());
    showKnob(mDryWet, dryWet);
    showKnob(mRoom, room);
    showKnob(mDecay, decay);
    mMute->setStateMUTE(mute);
    if (isSaveEchoEnabled()) {
        echoSaved(kChannelName, name);
        echoSaved(QStringLiteral("Enable"), isEnable());
        echoSaved(kReverbChannel, channel);
        echoSaved(kReverbType, type);
        echoSaved(kDryWet, value(kDryWet));
        echoSaved(kRoom, value(kRoom));
        echoSaved(kDecay, value(kDecay));
        echoSaved(kMuteAttribute, mute);
        echoSaved(kNavigation, value(kNavigation));
    }
    // Commits are enabled only after every widget shows the loaded state. The commit then sends
    // all values, or only MUTE on if the panel is disabled.
    setCommitEnabled(true);
    commitChanges();
}

void EffectS1M2::appSettingsChanged(QString objectName, QString attribute, QString value)
{
    // The labels are the form's own texts; the owner may set others (setLabelTexts).
    Q_UNUSED(objectName);
    Q_UNUSED(attribute);
    Q_UNUSED(value);
}

void EffectS1M2::relayout()
{
    // A resize event whose old and new sizes are both the current size reruns the layout without a
    // real resize.
    QResizeEvent event(size(), size());
    resizeEvent(&event);
}

QRect EffectS1M2::paneRect() const
{
    // Before the first load k is -1. For example, when expanded at width 160 (k = 11), the pane
    // starts at x 69 and is 91 px wide, less the navigation button.
    const int k = mNavigationDisplayMode == 1 ? 11 : (mNavigationDisplayMode == 0 ? 0 : -1);
    return QRect(width() / 2 - k, 0, width() / 2 + k - mNavigation->width(), height());
}

void EffectS1M2::resizeEvent(QResizeEvent* event)
{
    Q_UNUSED(event);
    const int W = width();
    const int H = height();
    // s scales from the minimum height: a height of 440 gives s = 2, and heights below 220 count
    // as 220.
    const float s = float(std::max(H, minimumHeight())) / float(minimumHeight());
    int L = -1;
    int k = -1;
    int P = -1;
    int N = mNavigation->width();
    // Expanded, the panes split the width and N is whatever the collapsed left pane would leave: W
    // 320, H 440 gives L 160, N 176 − 160 = 16, P 160. Collapsed, the left pane is s·80 wide and
    // the rest goes to the navigation strip: W 176, H 440 gives L 160, N 16, P 16. Before the
    // first load, L, k and P stay -1.
    if (mNavigationDisplayMode == 1) {
        L = W / 2;
        N = int(88 * s - float(L));
        k = 11;
        P = L;
    } else if (mNavigationDisplayMode == 0) {
        L = int(s * 160 * 0.5f);
        N = W - L;
        k = 0;
        P = W - L;
    }
    mFrameLeft->setGeometry(0, 0, L, H);
    // w and h are one hundredth of the left pane's width and of the height, so the factors below
    // are percentages.
    const float w = float(L) / 100.0f;
    const float h = float(H) / 100.0f;
    // e, returned by layoutName, is the top at which the meter, the input buttons and the
    // navigation button all start.
    const int e = EffectFrame::layoutName(*mNameBar, L, H, mFont, int(float(W) * 0.04f));
    // d is the top of the dry/wet and Decay knobs, 1% below the 58%-tall meter; u is a knob's
    // height and t a label's height.
    const int d = e + int(58 * h) + int(h);
    const int u = int(18 * h);
    const int t = int(6 * h);
    mMeter->setGeometry(int(13 * w), e, int(32 * w), int(58 * h));
    mButtons->setGeometry(int(13 * w) + int(32 * w) + int(6 * w), e, int(42 * w), int(58 * h));
    // MUTE sits 4% below the bottom of the dry/wet knob.
    mMute->setGeometry(0, d + u + int(4 * h), L, t);
    mDryWet->setGeometry(0, d, L, u);
    // Dry and Wet take the two side strips left when a centre of m = min(L, u) is kept free, and
    // they rise 6 px into the knob's bottom.
    const int m = std::min(L, u);
    mDry->setGeometry(0, d + u - 6, (L - m) / 2, t);
    mWet->setGeometry((L - m) / 2 + m, d + u - 6, (L - m) / 2, t);

    mFrameRight->setGeometry(L - k, 0, P + k, H);
    // The navigation button's width is clipped at 0 and its height is 15% of H. It sits at the
    // right end of the right frame.
    mNavigation->setFixedSize(std::max(0, N), 15 * H / 100);
    mNavigation->move(k + P - N, e);
    // R is the right frame's width left of the navigation button. Room's captions stack above its
    // knob at e + 40, and the Decay row lines up with the dry/wet knob at d.
    const int R = P - N;
    mRoomCaption->setGeometry(k, e + 40 - 2 * t, R, t);
    mSize->setGeometry(k, e + 40 - t, R, t);
    mRoom->setGeometry(k, e + 40, R, u);
    mSmall->setGeometry(k, e + 40 + u - 6, R / 2, t);
    mLarge->setGeometry(k + R / 2, e + 40 + u - 6, R / 2, t);
    mDecayCaption->setGeometry(k, d - 2 * t, R, t);
    mRate->setGeometry(k, d - t, R, t);
    mDecay->setGeometry(k, d, P - k, u);
    mMin->setGeometry(k, d + u - 6, (R - m) / 2, t);
    mMax->setGeometry(k + (R - m) / 2 + m, d + u - 6, (R - m) / 2, t);

    // fit overwrites mFont's point size to suit one control's height. Each control below therefore
    // gets its own size, and mFont ends up with the last control's size.
    const auto fit = [this](QWidget* control) {
        mFont.setPointSize(std::max(1, GlobalFont::fitPointSizeToHeight(std::as_const(mFont), control->height())));
    };
    for (QWidget* control : {static_cast<QWidget*>(mDryWet), static_cast<QWidget*>(mDry), static_cast<QWidget*>(mWet),
                             static_cast<QWidget*>(mRoom), static_cast<QWidget*>(mRoomCaption),
                             static_cast<QWidget*>(mSize), static_cast<QWidget*>(mSmall), static_cast<QWidget*>(mLarge),
                             static_cast<QWidget*>(mDecay), static_cast<QWidget*>(mDecayCaption),
                             static_cast<QWidget*>(mRate), static_cast<QWidget*>(mMin), static_cast<QWidget*>(mMax)}) {
        fit(control);
        // QWidget::setFont is not virtual, so the knobs need the cast to receive the font through
        // DialS1M3's own setFont.
        if (auto* dial = qobject_cast<DialS1M3*>(control)) {
            dial->setFont(mFont);
        } else {
            control->setFont(mFont);
        }
    }
}

void EffectS1M2::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    // The right frame's style sets no background, so this grey rounded rect at paneRect shows
    // behind the right pane's controls.
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(128, 128, 128));
    painter.drawRoundedRect(paneRect(), 8, 8);
}
