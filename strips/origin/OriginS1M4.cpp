/*
 * Builds the send-effect unit's frame, its two exclusive button groups and its dry/wet dial, and
 * turns each user change into a stored value followed by a commit. A commit compares the workspace
 * values with the mDryWetLast, mNCTypeLast and mReverbTypeLast copies of what was sent, and emits
 * only what differs. Whenever either effect type changes, it then pushes the whole kRouting table.
 * loadSettings clears those copies first, so the commit that ends a load compares against cleared
 * copies. Device reports come in through setNCType and setReverbType, which update the copies
 * directly and push the routing without sending the type. Layout is proportional: resizeEvent
 * places the frame, and layOutControls then scales every child and refits the fonts.
 */
#include "OriginS1M4.h"

#include "app/GlobalFont.h"
#include "widgets/dials/DialS1M1.h"

#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include <array>
#include <cmath>
#include <limits>

namespace {

// These are the effect objects on the device side. The strings of kNCType, kReverbType and kDryWet
// serve both as workspace keys and as the attribute names sent.
const QString kEffectNC = QStringLiteral("Effect_NC");
const QString kEffectReverb = QStringLiteral("Effect_Reverb");
const QString kNCType = QStringLiteral("NCType");
const QString kReverbType = QStringLiteral("ReverbType");
const QString kDryWet = QStringLiteral("DryWet");
// This is the caption of both OFF buttons and the value commitMixerRouting tests. A type stored or
// reported as anything else counts as that effect being on.
const QString kOff = QStringLiteral("OFF");

// The mixer routing an effect change pushes, in the order it is sent: the
// input pair's four cross points of mixes A to C, then the effect return's
// straight ones. 33554432 is unity (2^25), 16777216 half amplitude.
struct Route
{
    const char* strip;
    const char* attribute;
    // effectOn is sent while either type last sent is not OFF, and bothOff when both are OFF. All
    // values are decimal text, sent as they stand.
    const char* effectOn;
    const char* bothOff;
};
// The whole table is sent on every routing push, even when the on/off state is the same as before.
constexpr std::array<Route, 18> kRouting{{
    {"Mixer_IN12", "MixA_GainMLCL", "0", "16777216"},
    {"Mixer_IN12", "MixA_GainMLCR", "0", "16777216"},
    {"Mixer_IN12", "MixA_GainMRCL", "0", "16777216"},
    {"Mixer_IN12", "MixA_GainMRCR", "0", "16777216"},
    {"Mixer_IN12", "MixB_GainMLCL", "0", "16777216"},
    {"Mixer_IN12", "MixB_GainMLCR", "0", "16777216"},
    {"Mixer_IN12", "MixB_GainMRCL", "0", "16777216"},
    {"Mixer_IN12", "MixB_GainMRCR", "0", "16777216"},
    {"Mixer_IN12", "MixC_GainMLCL", "0", "16777216"},
    {"Mixer_IN12", "MixC_GainMLCR", "0", "16777216"},
    {"Mixer_IN12", "MixC_GainMRCL", "0", "16777216"},
    {"Mixer_IN12", "MixC_GainMRCR", "0", "16777216"},
    {"Mixer_FX", "MixA_GainMLCL", "33554432", "0"},
    {"Mixer_FX", "MixA_GainMRCR", "33554432", "0"},
    {"Mixer_FX", "MixB_GainMLCL", "33554432", "0"},
    {"Mixer_FX", "MixB_GainMRCR", "33554432", "0"},
    {"Mixer_FX", "MixC_GainMLCL", "33554432", "0"},
    {"Mixer_FX", "MixC_GainMRCR", "33554432", "0"},
}};

// The eight choice buttons: name, caption (also the value chosen), whether
// it chooses the noise reduction, and its place in the control area in
// hundredths of the area's width (x, w) and height (y, h).
struct Choice
{
    const char* objectName;
    const char* text;
    // Chooses which exclusive group the constructor adds the button to. Within each group, the
    // first entry added is the button checked at start and the fallback for an unknown report.
    bool noiseReduction;
    double x;
    double y;
    double width;
    double height;
};
// Order matters here. mButtons is built in this order, layOutControls pairs mButtons[i] with
// kChoices[i], and kNC3 indexes into it.
constexpr std::array<Choice, 8> kChoices{{
    {"buttonNCOFF", "OFF", true, 32, 3, 36, 6},
    {"buttonNC1", "NC1", true, 32, 12, 36, 6},
    {"buttonNC2", "NC2", true, 32, 21, 36, 6},
    {"buttonNC3", "NC3", true, 32, 30, 36, 6},
    {"buttonReverbOFF", "OFF", false, 12, 78, 35, 6},
    {"buttonSTU", "STU", false, 12, 88, 35, 6},
    {"buttonLive", "LIVE", false, 55, 78, 35, 6},
    {"buttonHALL", "HALL", false, 55, 88, 35, 6},
}};
// Index of buttonNC3 in both kChoices and mButtons.
constexpr int kNC3 = 3;

// Marks mDryWetLast as unsent. No float widened to double equals it, so the next commitChanges
// always sends DryWet.
constexpr double kNotSent = std::numeric_limits<double>::max();
constexpr int kButtonMinimumHeight = 15;

// Six significant digits: 0.5 gives "0.5" and 12.3456789 gives "12.3457". The sent DryWet and its
// save echo both go through this, so they read the same.
QString number(double value)
{
    return QString::number(value, 'g', 6);
}

QString labelStyle()
{
    return QStringLiteral("background: rgb(46,46,46);color: rgb(161,161,161);border-radius: 5px;");
}

// The font at the given share of the largest pixel size whose line fits the height.
QFont fitted(QFont font, int height, int percent)
{
    // Example: if the largest size whose line fits a 20 px label is 16, percent 80 gives 12. The
    // max keeps very small heights at 1 px instead of 0.
    font.setPixelSize(std::max(1, GlobalFont::fitPixelSizeToHeight(std::as_const(font), height) * percent / 100));
    return font;
}

} // namespace

OriginS1M4::OriginS1M4(QWidget* parent, const QString& name)
    : OriginPanelUnit(parent, name), mButtonGroupNC(new QButtonGroup(this)), mButtonGroupReverb(new QButtonGroup(this))
{
    // A name given by the caller is kept; only an empty one falls back to the class name.
    if (objectName().isEmpty()) {
        setObjectName(QStringLiteral("OriginS1M4"));
    }
    resize(168, 270);
    mFrame = new QFrame(this);
    mFrame->setObjectName(QStringLiteral("frame"));
    mFrame->setFrameShape(QFrame::StyledPanel);
    mFrame->setFrameShadow(QFrame::Raised);
    mFrame->setMinimumSize(80, 220);
    mFrame->setStyleSheet(QStringLiteral("background: rgba(22, 22, 22, 1);border-radius: 8px;"));
    mLabelNC = new QLabel(QStringLiteral("NC"), mFrame);
    mLabelNC->setObjectName(QStringLiteral("labelNC"));
    mArea = new QWidget(mFrame);
    mArea->setObjectName(QStringLiteral("widget"));
    mDial = new DialS1M1(mArea);
    mDial->setObjectName(QStringLiteral("DialReverb"));
    mDial->setBackgroundColor(Qt::transparent);
    mDial->setArcVisible(false);
    mLabelReverb = new QLabel(QStringLiteral("Reverb"), mArea);
    mLabelReverb->setObjectName(QStringLiteral("labelReverb"));
    mLabelDialLeft = new QLabel(QStringLiteral("Dry"), mArea);
    mLabelDialLeft->setObjectName(QStringLiteral("labelDialLeft"));
    mLabelDialLeft->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mLabelDialRight = new QLabel(QStringLiteral("Wet"), mArea);
    mLabelDialRight->setObjectName(QStringLiteral("labelDialRight"));
    mLabelDialRight->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (QLabel* label : {mLabelNC, mLabelReverb}) {
        label->setAlignment(Qt::AlignCenter);
        label->setMinimumHeight(20);
        label->setStyleSheet(labelStyle());
    }
    for (QLabel* label : {mLabelDialLeft, mLabelDialRight}) {
        label->setStyleSheet(QStringLiteral("background: transparent; color: rgb(161,161,161)"));
    }
    // Each caption is also the value stored and sent, because the group handlers pass
    // button->text().
    for (const Choice& choice : kChoices) {
        auto* button = new QPushButton(QLatin1String(choice.text), mArea);
        button->setObjectName(QLatin1String(choice.objectName));
        button->setCheckable(true);
        button->setMinimumHeight(kButtonMinimumHeight);
        (choice.noiseReduction ? mButtonGroupNC : mButtonGroupReverb)->addButton(button);
        mButtons.append(button);
    }
    mButtonGroupNC->setExclusive(true);
    mButtonGroupReverb->setExclusive(true);
    // Each group starts with its first button, an OFF, checked. loadSettings later shows the
    // stored choice.
    mButtonGroupNC->buttons().constFirst()->setChecked(true);
    mButtonGroupReverb->buttons().constFirst()->setChecked(true);

    // buttonClicked fires on clicks, not on setChecked, so showing a loaded or reported type does
    // not re-enter this change path.
    connect(mButtonGroupNC, &QButtonGroup::buttonClicked, this, [this](QAbstractButton* button) {
        in_mWidgetListAll_attributeChanged(objectName(), kNCType, button->text());
    });
    connect(mButtonGroupReverb, &QButtonGroup::buttonClicked, this, [this](QAbstractButton* button) {
        in_mWidgetListAll_attributeChanged(objectName(), kReverbType, button->text());
    });
    // The float goes through number() before storage, so the workspace holds DryWet as text with
    // six significant digits.
    connect(mDial, &DialS1M1::valueChanged, this,
            [this](float value) { in_mWidgetListAll_attributeChanged(objectName(), kDryWet, number(value)); });
    // Clears the sent copies before the first commit.
    resetLastSent();
    // Hidden only after the groups are built, so NC3 keeps its place in the NC group and in
    // mButtons, and layOutControls still gives it a geometry.
    mButtons[kNC3]->hide();
}

void OriginS1M4::resetLastSent()
{
    mDryWetLast = kNotSent;
    mNCTypeLast = QStringLiteral("");
    mReverbTypeLast = QStringLiteral("");
}

void OriginS1M4::in_mWidgetListAll_attributeChanged(QString objectName, QString attribute, QString value)
{
    Q_UNUSED(objectName);
    setValue(attribute, value);
    commitChanges();
    // The echo runs after commitChanges, so it carries the copy just sent. A change equal to the
    // sent copy echoes that unchanged copy.
    if (!isSaveEchoEnabled()) {
        return;
    }
    if (attribute == kNCType) {
        emit attributeChanged(kEffectNC, QStringLiteral("Save_NCType"), mNCTypeLast);
    } else if (attribute == kReverbType) {
        emit attributeChanged(kEffectReverb, QStringLiteral("Save_ReverbType"), mReverbTypeLast);
    } else if (attribute == kDryWet) {
        emit attributeChanged(kEffectReverb, QStringLiteral("Save_DryWet"), number(mDryWetLast));
    }
}

void OriginS1M4::commitChanges()
{
    // DryWet is compared and sent on its own, before the type checks, and it never triggers
    // routing.
    const double dryWet = double(value(kDryWet).toFloat());
    if (!(dryWet == mDryWetLast)) {
        mDryWetLast = dryWet;
        emit attributeChanged(kEffectReverb, kDryWet, number(dryWet));
    }
    const QString nc = value(kNCType).toString();
    const QString reverb = value(kReverbType).toString();
    // Routing is pushed only when at least one type changed.
    if (nc == mNCTypeLast && reverb == mReverbTypeLast) {
        return;
    }
    if (nc != mNCTypeLast) {
        mNCTypeLast = nc;
        emit attributeChanged(kEffectNC, kNCType, nc);
    }
    if (reverb != mReverbTypeLast) {
        mReverbTypeLast = reverb;
        emit attributeChanged(kEffectReverb, kReverbType, reverb);
    }
    // Runs after both copies are updated, so the effect-on test sees the new pair.
    commitMixerRouting();
}

void OriginS1M4::commitMixerRouting()
{
    // Nothing sent yet counts as on, as any type but OFF does.
    const bool effectOn = mNCTypeLast != kOff || mReverbTypeLast != kOff;
    // Example: NC OFF with reverb HALL counts as on, so the twelve Mixer_IN12 points go as 0 and
    // the six Mixer_FX ones as 33554432.
    for (const Route& route : kRouting) {
        emit attributeChanged(QLatin1String(route.strip), QLatin1String(route.attribute),
                              QLatin1String(effectOn ? route.effectOn : route.bothOff));
    }
}

void OriginS1M4::loadSettings()
{
    resetLastSent();
    writeDefaultsIfNew({{kNCType, kOff}, {kReverbType, kOff}, {kDryWet, 0}});
    const QString nc = value(kNCType).toString();
    const QString reverb = value(kReverbType).toString();
    const float dryWet = value(kDryWet).toFloat();
    // Passing false means an unknown stored type leaves the current check as it is instead of
    // forcing OFF.
    showType(mButtonGroupNC, nc, false);
    showType(mButtonGroupReverb, reverb, false);
    mDial->setValue(dryWet);
    echoLoadStart();
    if (isSaveEchoEnabled()) {
        // Unlike the change path, which echoes the sent copies, this echo carries the loaded
        // values.
        emit attributeChanged(kEffectReverb, QStringLiteral("Save_DryWet"), number(double(dryWet)));
        emit attributeChanged(kEffectNC, QStringLiteral("Save_NCType"), nc);
        emit attributeChanged(kEffectReverb, QStringLiteral("Save_ReverbType"), reverb);
    }
    commitChanges();
}

void OriginS1M4::showType(QButtonGroup* group, const QString& type, bool offWhenUnknown)
{
    // Matching is by caption, so a type must be spelled exactly as a button caption. The first
    // match wins.
    const QList<QAbstractButton*> buttons = group->buttons();
    for (QAbstractButton* button : buttons) {
        if (button->text() == type) {
            button->setChecked(true);
            return;
        }
    }
    if (offWhenUnknown) {
        // The first button of each group is its OFF.
        buttons.constFirst()->setChecked(true);
    }
}

OriginS1M4& OriginS1M4::setNCType(const QString& type)
{
    // The copy is updated before setValue, so the next commit sees no difference and does not send
    // the reported type back.
    mNCTypeLast = type;
    showType(mButtonGroupNC, type, true);
    setValue(kNCType, type);
    // Routing is pushed on every report, even when the type equals the previous one.
    commitMixerRouting();
    return *this;
}

OriginS1M4& OriginS1M4::setReverbType(const QString& type)
{
    mReverbTypeLast = type;
    showType(mButtonGroupReverb, type, true);
    setValue(kReverbType, type);
    commitMixerRouting();
    return *this;
}

OriginS1M4& OriginS1M4::setFont(const QFont& font)
{
    setDescendantsFont(font);
    return *this;
}

OriginS1M4& OriginS1M4::setHeightRatio(int titleRatio, int bodyRatio)
{
    mTitleHeightRatio = titleRatio;
    mBodyHeightRatio = bodyRatio;
    return *this;
}

void OriginS1M4::resizeEvent(QResizeEvent* event)
{
    OriginPanelUnit::resizeEvent(event);
    // The frame is placed first, because layOutControls sizes everything from mFrame's new width
    // and height.
    mFrame->setGeometry(panelRect(size()));
    layOutControls();
}

void OriginS1M4::layOutControls()
{
    // u and v are hundredths of the frame. With the ratios 8 and 92 on a 250 px frame, the title
    // gets 20 px and the area 230 px.
    const double u = mFrame->width() / 100.0;
    const double v = mFrame->height() / 100.0;
    mLabelNC->setGeometry(0, 0, int(100 * u), int(mTitleHeightRatio * v));
    mArea->setGeometry(0, int(mTitleHeightRatio * v), int(100 * u), int(mBodyHeightRatio * v));
    // On a 150 x 230 area, buttonNC1 (32, 12, 36, 6) lands at x 48 and y 27, 54 wide and 13 high.
    const double a = mArea->width() / 100.0;
    const double b = mArea->height() / 100.0;
    for (qsizetype i = 0; i < mButtons.size(); ++i) {
        const Choice& choice = kChoices[size_t(i)];
        mButtons[i]->setGeometry(int(choice.x * a), int(choice.y * b), int(choice.width * a), int(choice.height * b));
    }
    mLabelReverb->setGeometry(0, int(40 * b), int(100 * a), int(8 * b));
    // The dial is square and sized from the width alone, so its height does not follow b.
    mDial->setGeometry(int(31 * a), int(52 * b), int(42 * a), int(42 * a));
    // Dry and Wet sit three quarters of the way down the dial.
    const int labelTop = int(52 * b) + int(0.75 * 42 * a);
    mLabelDialLeft->setGeometry(0, labelTop, int(35 * a), int(7 * b));
    mLabelDialRight->setGeometry(int(70 * a), labelTop, int(35 * a), int(7 * b));

    // Both dial labels share one font, fitted to the left label's height.
    const QFont dialFont = fitted(mLabelDialLeft->font(), mLabelDialLeft->height(), 90);
    mLabelDialLeft->setFont(dialFont);
    mLabelDialRight->setFont(dialFont);
    for (QLabel* label : {mLabelNC, mLabelReverb}) {
        label->setFont(fitted(label->font(), label->height(), 80));
    }
    for (QPushButton* button : std::as_const(mButtons)) {
        button->setFont(fitted(button->font(), button->height(), 85));
        // The corner radius grows with height: 3 px at the 15 px minimum, 6 px at 30 px.
        const QString radius =
            QString::number(double(button->height()) / kButtonMinimumHeight * 3, 'g', QLocale::FloatingPointShortest);
        button->setStyleSheet(
            QStringLiteral("QPushButton{background: rgb(60,60,60);color: rgb(161,161,161);border-radius: %1px;}"
                           "QPushButton:hover {border: 2px solid gray;border-radius: 3px;}"
                           "QPushButton:checked{color: rgb(229, 229, 229);background-color: rgb(21, 140, 132);}")
                .arg(radius));
    }
}
