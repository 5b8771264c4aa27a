/*
 * Provides a MainWindow_Base subclass whose overrides answer the base's connection hooks by
 * writing attributes to a DeviceZQ40, and count each call in public fields that tests read. Frames
 * the device emits go to takeFrame, which passes authentication replies to the base's
 * takeAuthAnswer and heartbeat replies to setHeartBeatReceived; these base methods drive the rest
 * of the connection. applyAuthResult turns the mode result into label text. The destructor stops
 * the connection while the device child still exists.
 */
#pragma once

// A stand-in console window for the connection tests and the simulated
// program: a MainWindow_Base over the real ZQ40 device object that
// authenticates, keeps the heartbeat and records what the base asks of it.

#include "connect/MainWindow_Base.h"
#include "device/CommandId.h"
#include "device/DeviceZQ40.h"
#include "device/ZQ40Command.h"

#include <QLabel>
#include <QStringList>

class SimulatedConsole : public MainWindow_Base
{
public:
    // takeFrame compares each frame's command against these two ids, and tests also count written
    // frames against kAuthentication.
    static constexpr quint16 kAuthentication = CommandId::make(ZQ40::cmdS, ZQ40::Sc_running, ZQ40::Sa_connect_state);
    static constexpr quint16 kHeartbeat = CommandId::make(ZQ40::cmdS, ZQ40::Sc_running, ZQ40::Sa_PC_Wake_Up);

    // heartBeat ends up in the base's mHeartBeatEnabled; the device is handed to the base with
    // setDevice before its frame signal is connected here.
    explicit SimulatedConsole(QWidget* parent = nullptr, bool heartBeat = true) : MainWindow_Base(parent)
    {
        mZQ40 = new DeviceZQ40(this);
        setDevice(mZQ40, QStringLiteral("ZQ40"));
        mHeartBeatEnabled = heartBeat;
        QObject::connect(mZQ40, &DeviceType1::newFrameReceived, this,
                         [this](DeviceType1::FrameInfo frame) { takeFrame(frame); });
        mLabel = new QLabel(this);
        mLabel->setAlignment(Qt::AlignCenter);
        mLabel->setStyleSheet(QStringLiteral("QLabel { background: #1f1f1f; color: white; font-size: 20px; }"));
        setCentralWidget(mLabel);
        resize(640, 400);
        setWindowTitle(QStringLiteral("ZQ Control Center"));
    }
    // stopConnection must run in this body, because Qt deletes the child DeviceZQ40 only later, in
    // ~QObject.
    ~SimulatedConsole() override { stopConnection(); }

    // Tests read these records directly: results holds every value applyAuthResult received, audio
    // holds "attribute=value" strings, and each counter counts calls to one hook.
    QList<int> results;
    QStringList audio;
    int authRequests = 0;
    int heartbeats = 0;
    int missed = 0;
    int detached = 0;
    int shown = 0;

protected:
    // Each request sets the device's MainWindow/Auth attribute to "1"; the base decides when and
    // how often this runs.
    void startAuth() override
    {
        ++authRequests;
        mZQ40->in_fieldSystem_attributeChanged(QStringLiteral("MainWindow"), QStringLiteral("Auth"),
                                               QStringLiteral("1"));
    }
    void sendHeartBeat() override
    {
        ++heartbeats;
        mZQ40->in_fieldSystem_attributeChanged(QStringLiteral("MainWindow"), QStringLiteral("HeartBeat"),
                                               QStringLiteral("1"));
    }
    void applyAuthResult(int result) override
    {
        results.append(result);
        // The index is result + 1, so -1 shows "No answer" and 0 to 3 show the four pages. For
        // example, result 2 gives pages[3], "Game page"; any value outside -1..3 shows "Unknown
        // mode".
        static const char* const pages[] = {"Factory page", "No answer", "Prof page", "Game page", "HiFi page"};
        mLabel->setText(QStringLiteral("ZQ40 console stand-in\n%1")
                            .arg(QLatin1String(result >= -1 && result <= 3 ? pages[result + 1] : "Unknown mode")));
    }
    void detachDevice() override
    {
        ++detached;
        // After this disconnect, takeFrame no longer sees replies from a device the base has let
        // go of.
        QObject::disconnect(mZQ40, &DeviceType1::newFrameReceived, this, nullptr);
    }
    void heartBeatMissed() override { ++missed; }
    void onUSBAudioAttribute(QString attribute, QString value) override
    {
        audio.append(attribute + QLatin1Char('=') + value);
    }
    void afterShow() override { ++shown; }

private:
    void takeFrame(const DeviceType1::FrameInfo& frame)
    {
        // Every frame is counted first, including frames whose command matches neither id.
        countFrame();
        if (frame.command == kAuthentication) {
            takeAuthAnswer(frame.value);
        } else if (frame.command == kHeartbeat) {
            setHeartBeatReceived();
        }
    }

    DeviceZQ40* mZQ40 = nullptr;
    QLabel* mLabel = nullptr;
};
