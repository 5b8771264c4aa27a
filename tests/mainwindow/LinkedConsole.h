#pragma once

#include "app/AppSettingsSubject.h"
#include "app/WorkspaceSubject.h"
#include "device/DeviceZQ40.h"
#include "device/USBHidDevice.h"
#include "mainwindow/MainWindow_ZQ40.h"
#include "support/SimulatedZQ40.h"

#include <QApplication>
#include <QSettings>

#include <memory>

// A fresh settings store in English without a workspace file or observers,
// as each console test starts.
inline void resetConsoleStore()
{
    WorkspaceSubject::instance().closeFile();
    WorkspaceSubject::instance().clearObservers();
    QSettings().clear();
    AppSettingsSubject::writeSetting("Language", QStringLiteral("English"));
    AppSettingsSubject::instance().initSettings();
    AppSettingsSubject::writeSetting("AutoStartOnBoot", false);
}

// The store of resetConsoleStore() at scale 1.
inline void resetConsoleStoreAtScaleOne()
{
    resetConsoleStore();
    AppSettingsSubject::writeSetting("ScaleFactor", 1.0);
}

// A console whose device object runs over a quiet simulated ZQ40, so that
// the frames a test causes are the only ones written.
class LinkedConsole
{
public:
    LinkedConsole()
    {
        mSim.setAnswersAuthentication(false);
        mSim.setAnswersHeartbeat(false);
        window = std::make_unique<MainWindow_ZQ40>();
        mOpen = USBHidDevice::instance().open(DeviceZQ40::kVendorId, DeviceZQ40::kProductId);
        if (mOpen) {
            window->mDevice->start();
        }
    }
    ~LinkedConsole() { window.reset(); }
    bool isOpen() const { return mOpen; }
    SimulatedZQ40& sim() { return mSim; }
    DeviceZQ40& device() { return *window->mDevice; }
    // The reports written since the last call, in order.
    QList<QByteArray> written() { return mSim.reportsBeforeMark(*window->mDevice); }
    // written(), decoded into frames.
    QList<SimulatedZQ40::FrameInfo> writtenFrames()
    {
        QList<SimulatedZQ40::FrameInfo> frames;
        for (const QByteArray& report : written()) {
            frames << SimulatedZQ40::outputFrame(report);
        }
        return frames;
    }

    // The frames of one command class written since the last call, as (command, value).
    QList<QPair<quint16, qint32>> frames(int commandClass)
    {
        QList<QPair<quint16, qint32>> frames;
        for (const SimulatedZQ40::FrameInfo& frame : writtenFrames()) {
            if (frame.command >> 12 == commandClass) {
                frames << qMakePair(quint16(frame.command), qint32(frame.value));
            }
        }
        return frames;
    }

    std::unique_ptr<MainWindow_ZQ40> window;

private:
    SimulatedZQ40 mSim;
    bool mOpen = false;
};
