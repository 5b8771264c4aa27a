/*
 * Builds and drives the low, wide input strip in both forms. The constructor creates the slider,
 * the switches, the meters and, in the microphone form only, the exclusive source group, all as
 * children of the name bar's frame; it then wires their signals and lays them out. Each user
 * action stores its value with saveValue and then calls commitChanges, which passes every
 * control's current state to commitValue together with its last-sent copy. loadSettings resets
 * those copies, writes defaults only for a new group, shows the stored values with commit off,
 * then turns commit back on and commits once. layOut derives all geometry, fonts and style sheets
 * from the strip's size, and runs at construction, after setFont and on every resize.
 */
#include "InputS2Strip.h"

#include "app/GlobalFont.h"
#include "widgets/FitText.h"
#include "widgets/SharedResources.h"
#include "widgets/meters/VolumeMeterS2M1.h"
#include "widgets/sliders/HSliderS2M1.h"

#include <QButtonGroup>
#include <QFrame>
#include <QIcon>
#include <QLineEdit>
#include <QPair>
#include <QPushButton>
#include <QResizeEvent>

namespace {

const QString kMute = QStringLiteral("MUTE");
const QString k48V = QStringLiteral("48V");
const QString kMic = QStringLiteral("MIC");
// The default source: the constructor checks it, and loadSettings writes it for a new group.
const QString kMic1 = QStringLiteral("Mic1");
// The sources: the value a button stands for (its object name) and its caption.
const QPair<QString, QString> kSources[] = {
    {QStringLiteral("Mic1"), QStringLiteral("Mic 1")},
    {QStringLiteral("Mic35"), QStringLiteral("Mic-3.5")},
    {QStringLiteral("MicHP"), QStringLiteral("Mic-HP")},
};

// A switch's look; the radius may carry a fraction.
QString switchStyle(double radius, const char* checkedBackground)
{
    // The radius is a double, so a radius of 2.5 gives "2.5px". %2 is the checked background,
    // which differs between MUTE and 48V.
    return QStringLiteral("QPushButton {   color: rgb(161, 161, 161);   background-color: rgb(60, 60, 60);   "
                          "border-radius: %1px;}QPushButton:checked {   color: rgb(229, 229, 229);   "
                          "background-color: %2;}QPushButton:hover {   border: 2px solid gray;}")
        .arg(radius)
        .arg(QLatin1String(checkedBackground));
}

// Transparent, left-aligned captions. layOut passes a fifth of the first source button's width,
// which is the same share the icon's width takes.
QString sourceStyle(double padding)
{
    return QStringLiteral("QPushButton {   color: rgb(161, 161, 161);   background-color: transparent;   "
                          "text-align: left;   padding-left: %1px;}QPushButton:hover {   color: rgb(255, 255, "
                          "255);}")
        .arg(padding);
}

// The rightmost pixel column of a placed child.
int rightEdge(const QWidget* widget)
{
    // The -1 is needed because x() + width() is the first column past the widget: x 30 and width
    // 27 give 56. layOut starts the next widget at this column, so neighbours share one pixel
    // column.
    return widget->x() + widget->width() - 1;
}

// A copy of the font at the size fitted to a height, times the share.
QFont fitted(const QFont& font, int height, double share)
{
    QFont copy = font;
    // The fitted size is multiplied by the share and truncated. With max, a tiny strip never gets
    // a point size of zero or less.
    copy.setPointSize(std::max(1, int(GlobalFont::fitPointSizeToHeight(std::as_const(font), height) * share)));
    return copy;
}

} // namespace

// The slider can be built in the initializer list because its parent, the name bar's frame,
// already exists once the base is constructed.
InputS2Strip::InputS2Strip(const QString& className, Form form, QWidget* parent, const QString& name)
    : NamedChannel(parent, name), mForm(form), mSlider(new HSliderS2M1(mNameBar->frame()))
{
    // An object name that is already set is kept. Only an empty one falls back to the class name
    // passed in.
    if (objectName().isEmpty()) {
        setObjectName(className);
    }
    setWindowTitle(QStringLiteral("Form"));
    mNameBar->setClosable(false);
    mNameBar->setFitMargin(12);
    mNameBar->edit()->setText(form == Form::Microphone ? QStringLiteral("IN 1") : QStringLiteral("AUX"));
    mSlider->setObjectName(QStringLiteral("slider"));
    if (form == Form::Microphone) {
        // In the auxiliary form mButton48V stays null, and set48V, commitChanges and layOut test
        // for that.
        mButton48V = makeButton(QStringLiteral("button48V"), QStringLiteral("48V"));
    }
    mButtonMute = makeButton(QStringLiteral("buttonMute"), QStringLiteral("MUTE"));
    // The list length sets the meter count. setMeterLevel uses index 0 in the microphone form;
    // setMeterLevelTop and setMeterLevelBottom use 0 and 1 in the auxiliary form.
    const QStringList meterNames = form == Form::Microphone
                                       ? QStringList{QStringLiteral("volume")}
                                       : QStringList{QStringLiteral("volumeTop"), QStringLiteral("volumeBottom")};
    for (const QString& meterName : meterNames) {
        auto* meter = new VolumeMeterS2M1(mNameBar->frame());
        meter->setObjectName(meterName);
        // A low meter: the bar moves to its top and the scale under it takes
        // the rest, as its digits would be dots at the meter's own proportions.
        meter->setHorizontalProportions(50, 36, 2, 44);
        mMeters << meter;
    }
    setMinimumSize(226, form == Form::Microphone ? 60 : 40);
    // Starting at the minimum size gives the first layOut a defined size to work from.
    resize(minimumSize());
    mNameBar->frame()->setStyleSheet(QStringLiteral("QFrame {   background-color: #161616;   border-radius: 8px;}"));
    mNameBar->edit()->setStyleSheet(
        QStringLiteral("QLineEdit {   color: rgb(161, 161, 161);   background-color: transparent;   border-radius: "
                       "5px;   selection-color: rgb(0, 121, 107);   selection-background-color: rgb(224, 247, 250);}"));
    if (form == Form::Microphone) {
        mMicGroup = new QButtonGroup(this);
        // Exclusive, so at most one source is checked; commitChanges reads that one back as MIC.
        mMicGroup->setExclusive(true);
        for (const auto& source : kSources) {
            QPushButton* button = makeButton(source.first, source.second);
            mMicButtons << button;
            mMicGroup->addButton(button);
        }
        // Mic1 is checked and lit before any stored value is loaded.
        showMic(kMic1);
        connect(mMicGroup, &QButtonGroup::buttonClicked, this, &InputS2Strip::in_mMicGroup_buttonClicked);
        // Connected only in this branch, because the auxiliary form has no 48V button.
        connect(mButton48V, &QPushButton::clicked, this, &InputS2Strip::on_button48V_clicked);
    }
    connect(mButtonMute, &QPushButton::clicked, this, &InputS2Strip::on_buttonMute_clicked);
    // setGain blocks this signal, so only a user's move of the slider stores and commits.
    connect(mSlider, &HSliderS2M1::valueChanged, this, &InputS2Strip::on_slider_valueChanged);
    layOut();
}

InputS2Strip::~InputS2Strip() = default;

QPushButton* InputS2Strip::makeButton(const QString& objectName, const QString& text)
{
    auto* button = new QPushButton(text, mNameBar->frame());
    button->setObjectName(objectName);
    button->setCheckable(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

InputS2Strip& InputS2Strip::setFont(const QFont& font)
{
    mFont = font;
    layOut();
    update();
    return *this;
}

void InputS2Strip::hideSources()
{
    // In the auxiliary form the list is empty, so nothing happens. layOut still places and styles
    // the hidden buttons.
    for (QPushButton* button : std::as_const(mMicButtons)) {
        button->hide();
    }
}

void InputS2Strip::setMeterLevel(int level)
{
    // A call that does not match the form is ignored; otherwise the microphone form would index a
    // second meter it does not have.
    if (mForm == Form::Microphone) {
        mMeters[0]->setLevel(level);
    }
}

void InputS2Strip::setMeterLevelTop(int level)
{
    if (mForm == Form::Auxiliary) {
        mMeters[0]->setLevel(level);
    }
}

void InputS2Strip::setMeterLevelBottom(int level)
{
    if (mForm == Form::Auxiliary) {
        mMeters[1]->setLevel(level);
    }
}

void InputS2Strip::setMute(bool on)
{
    // setChecked does not emit clicked, so the value is stored and committed here rather than by
    // the click handler.
    mButtonMute->setChecked(on);
    saveValue(kMute, on);
    commitChanges();
}

void InputS2Strip::set48V(bool on)
{
    // In the auxiliary form there is no 48V button, so the call does nothing.
    if (!mButton48V) {
        return;
    }
    mButton48V->setChecked(on);
    saveValue(k48V, on);
    commitChanges();
}

void InputS2Strip::setGain(float gain)
{
    // The blocker suppresses valueChanged, so nothing is stored or committed here. int() truncates
    // toward zero: 12.9 becomes 12, and -3.7 becomes -3.
    const QSignalBlocker quiet(mSlider);
    mSlider->setValue(int(gain));
}

void InputS2Strip::showMic(const QString& mic)
{
    // Every icon is darkened first, so only the matched source ends up green. An unknown name
    // leaves all icons dark, while the group's checked button stays as it was.
    for (QPushButton* button : std::as_const(mMicButtons)) {
        button->setIcon(sharedIcon(QStringLiteral(":/Icon/VerticalRoundedRectBlack.png")));
    }
    for (QPushButton* button : std::as_const(mMicButtons)) {
        if (button->objectName() == mic) {
            button->setChecked(true);
            button->setIcon(sharedIcon(QStringLiteral(":/Icon/VerticalRoundedRectGreen.png")));
        }
    }
}

void InputS2Strip::in_mMicGroup_buttonClicked(QAbstractButton* button)
{
    // The button's object name, taken from the first entry of kSources, is the value that is
    // stored and sent.
    const QString mic = button->objectName();
    showMic(mic);
    saveValue(kMic, mic);
    commitChanges();
}

void InputS2Strip::on_button48V_clicked(bool checked)
{
    saveValue(k48V, checked);
    commitChanges();
}

void InputS2Strip::on_buttonMute_clicked(bool checked)
{
    saveValue(kMute, checked);
    commitChanges();
}

void InputS2Strip::on_slider_valueChanged(int value)
{
    saveValue(kGain, value);
    commitChanges();
}

void InputS2Strip::commitChanges()
{
    // Nothing goes out while commit is off, as it is during loadSettings, or while the strip is
    // disabled.
    if (!isCommitEnabled() || !isEnable()) {
        return;
    }
    if (mMicGroup) {
        const QAbstractButton* checked = mMicGroup->checkedButton();
        // With no source checked, an empty string is committed as MIC.
        commitValue(mMicLast, checked ? checked->objectName() : QString(), kMic);
    }
    // The switches are committed as 0 or 1; the gain is the slider's whole-dB value converted to
    // float.
    commitValue(mMuteLast, int(mButtonMute->isChecked()), kMute);
    if (mButton48V) {
        commitValue(m48VLast, int(mButton48V->isChecked()), k48V);
    }
    commitValue(mGainLast, float(mSlider->value()), kGain);
}

void InputS2Strip::loadSettings()
{
    if (!settings()) {
        // Without a workspace, the last-sent copies and the commit state are left untouched.
        qWarning("%s::loadSettings // no workspace open", qPrintable(objectName()));
        return;
    }
    // With every copy reset, the commit at the end treats each value as not yet sent.
    mMicLast.reset();
    mMuteLast.reset();
    m48VLast.reset();
    mGainLast.reset();
    // Commit stays off until every stored value is on the controls, so no partial state goes out.
    setCommitEnabled(false);
    if (!hasMarker()) {
        // A new group; a stored one is never overwritten.
        setValue(WorkspaceObserver::observerName(), true);
        setValue(kChannelName, defaultChannelName());
        if (mForm == Form::Microphone) {
            setValue(kMic, kMic1);
            setValue(k48V, false);
        }
        setValue(kMute, false);
        setValue(kGain, 0);
    }
    // The stored name is shown on the field.
    mNameBar->showName(value(kChannelName).toString());
    if (mForm == Form::Microphone) {
        showMic(value(kMic).toString());
        mButton48V->setChecked(value(k48V).toBool());
    }
    mButtonMute->setChecked(value(kMute).toBool());
    // The gain is stored as an int and shown through setGain, so the slider's signal stays
    // blocked.
    setGain(float(value(kGain).toInt()));
    if (isSaveEchoEnabled()) {
        echoSaved(kChannelName, value(kChannelName).toString());
        echoSaved(QStringLiteral("Enable"), isEnable());
        if (mForm == Form::Microphone) {
            echoSaved(kMic, value(kMic).toString());
            echoSaved(k48V, value(k48V).toBool());
        }
        echoSaved(kMute, value(kMute).toBool());
        // GAIN is echoed as text, while the switches are echoed as bools.
        echoSaved(kGain, value(kGain).toString());
    }
    setCommitEnabled(true);
    // The final commit sends the loaded state.
    commitChanges();
}

void InputS2Strip::resizeEvent(QResizeEvent* event)
{
    NamedChannel::resizeEvent(event);
    // The base handles the event first; then every child is re-placed for the new size.
    layOut();
}

void InputS2Strip::layOut()
{
    const int W = width();
    const int H = height();
    const Percent w(W);
    const Percent h(H);
    const QRect name(0, 0, w.times(13), H);
    // This button's height sizes the switch font: 48V in the microphone form, MUTE in the
    // auxiliary form.
    QPushButton* firstSwitch = mButton48V ? mButton48V : mButtonMute;
    if (mForm == Form::Microphone) {
        // In the microphone form, 48V sits above MUTE in the same column, just right of the name
        // column.
        mButton48V->setGeometry(name.right(), h.times(20), w.times(12), h.times(25));
        mButtonMute->setGeometry(mButton48V->x(), h.times(55), w.times(12), h.times(25));
    } else {
        mButtonMute->setGeometry(name.right(), h.timesDouble(31.25), w.times(12), h.timesDouble(37.5));
    }
    // The slider and the meters start five units to the right of MUTE's right edge.
    const int x = int(float(rightEdge(mButtonMute)) + 5.0f * w.unit());
    if (mForm == Form::Microphone) {
        mSlider->setGeometry(x, h.times(10), w.times(70), h.times(20));
        mMeters[0]->setGeometry(x, h.times(33), w.times(70), h.times(35));
        // The sources form a row under the meter, starting at MUTE's right edge. Each following
        // button starts five units after the previous button's right edge.
        int left = rightEdge(mButtonMute);
        for (QPushButton* button : std::as_const(mMicButtons)) {
            button->setGeometry(left, h.times(76), w.times(20), h.times(20));
            left = int(float(rightEdge(button)) + 5.0f * w.unit());
        }
    } else {
        // In the auxiliary form the column is stacked top to bottom as meter, slider, meter.
        mMeters[0]->setGeometry(x, h.timesDouble(7.5), w.times(70), h.times(25));
        mSlider->setGeometry(x, h.timesDouble(32.5), w.times(70), h.times(35));
        mMeters[1]->setGeometry(x, h.timesDouble(67.5), w.times(70), h.times(25));
    }

    // The name's size follows the column's width; the switches' and the
    // sources' their heights.
    mNameBar->placeEdit(name, fitted(mFont, name.width(), 0.4));
    // ... and no wider than the narrowest caption's room ("MUTE").
    const QFont switches = FitText::shrinkPixelsToFit(fitted(mFont, firstSwitch->height(), 0.7), mButtonMute->text(),
                                                      QSize(mButtonMute->width() - 4, QWIDGETSIZE_MAX));
    // The radius follows the height's unit, so the corners scale with the strip's height.
    const double radius = double(5.0f * h.unit());
    mButtonMute->setFont(switches);
    mButtonMute->setStyleSheet(switchStyle(radius, "rgb(149, 40, 37)"));
    if (mButton48V) {
        mButton48V->setFont(switches);
        mButton48V->setStyleSheet(switchStyle(radius, "rgb(234, 78, 80)"));
    }
    if (!mMicButtons.isEmpty()) {
        // Every source button gets the same font, fitted to the first button's height; all of them
        // have that height.
        const QFont sources = fitted(mFont, mMicButtons[0]->height(), 0.8);
        for (QPushButton* button : std::as_const(mMicButtons)) {
            button->setFont(sources);
            button->setStyleSheet(sourceStyle(double(mMicButtons[0]->width()) * 0.2));
            button->setIconSize(QSize(int(button->width() * 0.2), int(button->height() * 0.8)));
        }
    }
}
