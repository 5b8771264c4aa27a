#pragma once

// The S1 origin strips and the origin input strips one at a time, made by
// class name the way a field would set them up (named "Origin_X", default
// channel name "X", enabled, the application font), registered with the
// workspace subject, every triple recorded without the strip's name; and
// the user's hands on their controls.

#include "InputStripFixture.h"
#include "app/WorkspaceSubject.h"
#include "strips/origin/InputS2Strip.h"
#include "strips/origin/OriginAutoGainStrip.h"
#include "strips/origin/OriginMicFaderStrip.h"
#include "strips/origin/OriginS1M12.h"
#include "strips/origin/OriginStereoStrip.h"
#include "widgets/buttons/groups/PushButtonGroupS1M4.h"
#include "widgets/buttons/rows/PushButtonS1M7.h"
#include "widgets/buttons/rows/PushButtonS1M8.h"
#include "widgets/buttons/rows/PushButtonS1M9.h"
#include "widgets/dials/DialS1M5.h"
#include "widgets/dials/DialS1M6.h"
#include "widgets/sliders/HSliderS2M1.h"
#include "widgets/sliders/VSliderS1M1.h"
#include "widgets/sliders/VSliderS1M2.h"

#include <QMetaType>
#include <QPushButton>

namespace OriginS1 {

// Calls f with the strip as its family class.
template <typename F> void asFamily(QWidget* strip, F f)
{
    if (auto* mic = qobject_cast<OriginMicFaderStrip*>(strip)) {
        f(*mic);
    } else if (auto* autoGain = qobject_cast<OriginAutoGainStrip*>(strip)) {
        f(*autoGain);
    } else if (auto* dial = qobject_cast<OriginS1M12*>(strip)) {
        f(*dial);
    } else if (auto* stereo = qobject_cast<OriginStereoStrip*>(strip)) {
        f(*stereo);
    } else if (auto* input = qobject_cast<InputS2Strip*>(strip)) {
        f(*input);
    }
}

inline OriginBase* make(const QString& type)
{
    auto* strip = static_cast<OriginBase*>(QMetaType::fromName(type.toLatin1()).create());
    asFamily(strip, [](auto& family) { family.setName("Origin_X").setFont(GlobalFont::font()); });
    strip->setDefaultChannelName("X");
    strip->setEnableSilent(true);
    return strip;
}

// MUTE clicked as the user would.
inline void clickMute(QWidget* strip)
{
    if (auto* row = strip->findChild<PushButtonS1M8*>()) {
        row->in_mPushButtonMUTE_clicked();
    } else if (auto* row = strip->findChild<PushButtonS1M9*>()) {
        row->in_mPushButtonMUTE_clicked();
    } else if (auto* row = strip->findChild<PushButtonS1M7*>()) {
        row->in_mPushButtonMUTE_clicked();
    } else if (auto* group = strip->findChild<PushButtonGroupS1M4*>()) {
        group->setState("MUTE", group->getState("MUTE") == "1" ? "0" : "1", true);
    } else {
        strip->findChild<QPushButton*>("buttonMute")->click();
    }
}

// The GAIN control moved by the user to the value.
inline void moveGain(QWidget* strip, float value)
{
    if (auto* fader = strip->findChild<VSliderS1M1*>()) {
        fader->setValue(int(value));
        emit fader->valueChanged(fader->value());
    } else if (auto* fader = strip->findChild<VSliderS1M2*>()) {
        fader->setValue(value);
        emit fader->valueChanged(fader->value());
    } else if (auto* dial = strip->findChild<DialS1M5*>()) {
        dial->setValue(value);
        emit dial->valueChanged(dial->value());
    } else if (auto* dial = strip->findChild<DialS1M6*>()) {
        dial->setValue(value);
        emit dial->valueChanged(dial->value());
    } else if (auto* slider = strip->findChild<HSliderS2M1*>()) {
        slider->setValue(int(value));
        emit slider->valueChanged(slider->value());
    }
}

// One strip in the workspace, its triples recorded without its name.
struct Console
{
    OriginBase* strip;
    TripleLog log;

    explicit Console(const QString& type) : strip(make(type))
    {
        log.listen(strip);
        WorkspaceSubject::instance().addObserver(dynamic_cast<WorkspaceObserver*>(strip));
    }
    ~Console()
    {
        WorkspaceSubject::instance().clearObservers();
        delete strip;
    }
    QStringList take() { return log.take().replaceInStrings("Origin_X ", ""); }
};

} // namespace OriginS1
