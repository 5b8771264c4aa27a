#pragma once

// The Prof page's input column as the ZQ40 main window sets it up: IN 1,
// IN 2 and OTG IN in the real input column, registered with the workspace
// subject in the main window's order, every strip triple recorded, and a
// scripted automatic-gain wizard in place of the real one.

#include "app/GlobalFont.h"
#include "app/WorkspaceSubject.h"
#include "fields/columns/FieldInputS1M1.h"
#include "strips/base/AutoGainAdapter.h"
#include "strips/input/InputS1M7.h"
#include "strips/input/InputS1M8.h"
#include "strips/input/InputS1M9.h"

#include <QFont>
#include <QRect>
#include <QStringList>

#include <climits>
#include <functional>

// Emits Start when told to, records levels and returns the chosen result;
// no modal loop, no waiting.
class ScriptedAutoGain : public AutoGainAdapter
{
public:
    // Every wizard made, in the order the strips were made.
    static QList<ScriptedAutoGain*>& made()
    {
        static QList<ScriptedAutoGain*> list;
        return list;
    }
    static void install()
    {
        setFactory([] {
            auto wizard = std::make_unique<ScriptedAutoGain>();
            made() << wizard.get();
            return wizard;
        });
    }

    ScriptedAutoGain() = default;
    ~ScriptedAutoGain() override { made().removeOne(this); }

    bool start = true;
    int result = INT_MIN;
    std::function<void()> whileMeasuring;
    QList<float> levels;
    QString language;
    QHash<QString, QString> channelNames;
    int runs = 0;
    QRect geometry;

    int exec() override
    {
        ++runs;
        if (start && mHandler) {
            mHandler(QStringLiteral("Start"), QStringLiteral("1"));
        }
        if (whileMeasuring) {
            whileMeasuring();
        }
        return result;
    }
    void setGeometry(const QRect& rect) override { geometry = rect; }
    void addLevel(float level) override { levels << level; }
    void setLanguage(const QString& value) override { language = value; }
    void setChannelNames(const QHash<QString, QString>& names) override { channelNames = names; }
    void setFont(const QFont&) override {}
    void setMessageHandler(MessageHandler handler) override { mHandler = std::move(handler); }

private:
    MessageHandler mHandler;
};

// Every triple of the strips, as "objectName attribute value", in order.
class TripleLog : public QObject
{
public:
    void listen(StripBase* strip)
    {
        connect(strip, &StripBase::attributeChanged, this,
                [this](const QString& objectName, const QString& attribute, const QString& value) {
                    mTriples << objectName + QLatin1Char(' ') + attribute + QLatin1Char(' ') + value;
                });
    }
    QStringList take()
    {
        const QStringList taken = mTriples;
        mTriples.clear();
        return taken;
    }

private:
    QStringList mTriples;
};

struct InputConsole
{
    FieldInputS1M1 column{nullptr, QStringLiteral("FieldInput")};
    InputS1M7 in1;
    InputS1M8 in2;
    InputS1M9 otg;
    TripleLog log;

    InputConsole()
    {
        column.setName(QStringLiteral("FieldInput"));
        in1.setName("Input_IN1");
        in1.setDefaultChannelName("IN 1");
        in1.setSaveEchoEnabled(false);
        in1.setFont(GlobalFont::font())
            .setGainRange(0, 88)
            .setGainDefault(26)
            .setNameEditable(false)
            .setUnmuteOnGainChange(true)
            .setOverlayVisible(true)
            .setAutoGainChannelNames({{"Chinese", "输入1"}, {"English", "IN1"}});
        in2.setName("Input_IN2");
        in2.setDefaultChannelName("IN 2");
        in2.setSaveEchoEnabled(false);
        in2.setFont(GlobalFont::font())
            .setGainRange(0, 88)
            .setGainDefault(26)
            .setNameEditable(false)
            .setUnmuteOnGainChange(true)
            .setOverlayVisible(true)
            .setAutoGainChannelNames({{"Chinese", "输入2"}, {"English", "IN2"}});
        otg.setName("Input_OTGIN");
        otg.setDefaultChannelName("OTG IN");
        otg.setSaveEchoEnabled(false);
        otg.setFont(GlobalFont::font())
            .setGainRange(0, 0, -99, -99)
            .setGainDefault(0)
            .setNameEditable(false)
            .setUnmuteOnGainChange(true)
            .setOverlayVisible(true);
        column.setAdditionVisible(true);
        const QList<InputBase*> strips{&in1, &in2, &otg};
        // Heard before the column, so each message comes before what it causes.
        for (InputBase* strip : strips) {
            log.listen(strip);
        }
        column.setWidgetList(strips).setDefaultVisibleList(strips);
        WorkspaceSubject::instance().addObservers({&column, &in1, &in2, &otg});
    }
    ~InputConsole() { WorkspaceSubject::instance().clearObservers(); }
};
