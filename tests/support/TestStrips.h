#pragma once

// Small strips for the tests of the strip columns: one per strip base, with a
// fixed minimum size, a close button that sends "Hide", a SOLO and a MUTE
// under the solo rule where the base has them, and one journal, shared by
// all of them, of the calls they get (commits, mute changes, mix loads).

#include "app/WorkspaceObserver.h"
#include "strips/base/EffectBase.h"
#include "strips/base/InputBase.h"
#include "strips/base/LoopbackBase.h"
#include "strips/base/MixerBase.h"
#include "strips/base/OriginBase.h"
#include "strips/base/OutputBase.h"

#include <QPainter>
#include <QSize>
#include <QStringList>

namespace TestStrips {

// The calls of every test strip, in order.
QStringList& journal();

} // namespace TestStrips

template <class Base> class TestStrip : public Base
{
public:
    explicit TestStrip(const QString& channel, QSize minimum = QSize(100, 500), QWidget* parent = nullptr)
        : Base(parent)
    {
        this->setObjectName(channel);
        this->setDefaultChannelName(channel);
        this->setMinimumSize(minimum);
    }

    // The hover close button over the name.
    void clickClose() { emit this->attributeChanged(this->defaultChannelName(), QStringLiteral("Hide"), "1"); }
    // The strip's minimum size changed.
    void resizeTo(QSize minimum)
    {
        this->setMinimumSize(minimum);
        emit this->attributeChanged(this->objectName(), QStringLiteral("Resize"), QString());
    }

    void commitChanges() override
    {
        TestStrips::journal() << QStringLiteral("%1 commit enable=%2").arg(this->objectName()).arg(this->isEnable());
    }

protected:
    // A plain card with the channel name, so pictures show where the strip stands.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QColor(70, 70, 70));
        painter.setBrush(QColor(40, 40, 40));
        painter.drawRoundedRect(QRectF(this->rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
        painter.setPen(QColor(200, 200, 200));
        painter.drawText(this->rect().adjusted(0, 8, 0, 0), Qt::AlignHCenter | Qt::AlignTop,
                         this->defaultChannelName());
    }
};

// A mono strip under the solo rule: SOLO and MUTE buttons, always linked.
template <class Base> class TestSoloStrip : public TestStrip<Base>
{
public:
    explicit TestSoloStrip(const QString& channel, QSize minimum = QSize(100, 500), QWidget* parent = nullptr)
        : TestStrip<Base>(channel, minimum, parent)
    {
        this->loadSoloState(true, false, false, false, false, false, false);
    }

    bool solo = false;
    bool mute = false;
    bool storedMute = false;

    // A user click on SOLO or MUTE.
    void clickSolo() { changeSoloState(!solo); }
    void clickMute() { changeMuteState(!mute); }

protected:
    void setSoloState(bool state) override { solo = state; }
    void setSoloStateLeft(bool) override {}
    void setSoloStateRight(bool) override {}
    void setMuteState(bool state) override { mute = state; }
    void setMuteStateLeft(bool) override {}
    void setMuteStateRight(bool) override {}
    void changeSoloState(bool state) override
    {
        solo = state;
        this->handleSoloChange();
    }
    void changeSoloStateLeft(bool) override {}
    void changeSoloStateRight(bool) override {}
    void changeMuteState(bool state) override
    {
        mute = state;
        TestStrips::journal() << QStringLiteral("%1 mute=%2").arg(this->objectName()).arg(state);
        if (this->handleMuteChange()) {
            storedMute = mute;
        }
    }
    void changeMuteStateLeft(bool) override {}
    void changeMuteStateRight(bool) override {}
    bool soloState() override { return solo; }
    bool soloStateLeft() override { return false; }
    bool soloStateRight() override { return false; }
    bool muteState() override { return mute; }
    bool muteStateLeft() override { return false; }
    bool muteStateRight() override { return false; }
};

// An input strip: its SOLO and MUTE are buttons by name.
class TestInputStrip : public TestStrip<InputBase>
{
public:
    explicit TestInputStrip(const QString& channel, QSize minimum = QSize(100, 500), QWidget* parent = nullptr)
        : TestStrip<InputBase>(channel, minimum, parent)
    {
        loadSoloState(true, false, false, false, false, false, false);
    }

    bool solo = false;
    bool mute = false;
    bool storedMute = false;

    void clickSolo() { setButtonState(kSolo, !solo, true); }
    void clickMute() { setButtonState(kMute, !mute, true); }

protected:
    void setButtonState(const QString& button, bool on, bool asClick) override
    {
        if (button == kSolo) {
            solo = on;
            if (asClick) {
                handleSoloChange();
            }
        } else if (button == kMute) {
            mute = on;
            if (asClick) {
                TestStrips::journal() << QStringLiteral("%1 mute=%2").arg(objectName()).arg(on);
                if (handleMuteChange()) {
                    storedMute = mute;
                }
            }
        }
    }
    bool buttonState(const QString& button) override { return button == kSolo ? solo : button == kMute && mute; }
};
using TestEffectStrip = TestStrip<EffectBase>;
using TestLoopbackStrip = TestStrip<LoopbackBase>;
using TestOutputStrip = TestStrip<OutputBase>;
using TestOriginStrip = TestStrip<OriginBase>;

// A mixer strip: loading a mix is journalled with the count it sees then.
class TestMixerStrip : public TestSoloStrip<MixerBase>
{
public:
    using TestSoloStrip<MixerBase>::TestSoloStrip;

    void loadMix(QString mix) override
    {
        TestStrips::journal() << QStringLiteral("%1 loadMix %2 count=%3").arg(objectName(), mix).arg(soloCount());
    }
};

// A unit strip that is a workspace observer of its own, as the field that
// makes its own strips registers them.
class TestObservedOriginStrip : public TestOriginStrip, public WorkspaceObserver
{
public:
    TestObservedOriginStrip(const QString& channel, QWidget* parent)
        : TestOriginStrip(channel, QSize(200, 100), parent), WorkspaceObserver(channel)
    {
    }
    void loadSettings() override { TestStrips::journal() << objectName() + QStringLiteral(" loadSettings"); }
};

// An input strip that keeps its SOLO and MUTE in its own workspace group and
// restores them against its column's count, as the real strips do.
class TestPersistedInputStrip : public TestInputStrip, public WorkspaceObserver
{
public:
    explicit TestPersistedInputStrip(const QString& channel) : TestInputStrip(channel), WorkspaceObserver(channel) {}

    void clickSolo()
    {
        TestInputStrip::clickSolo();
        setValue("SOLO", solo);
    }
    void clickMute()
    {
        TestInputStrip::clickMute();
        setValue("MUTE", storedMute);
    }
    void loadSettings() override
    {
        loadSoloState(true, value("SOLO").toBool(), false, false, value("MUTE").toBool(), false, false);
    }
};
