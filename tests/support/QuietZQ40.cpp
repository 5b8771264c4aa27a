/*
 * Builds a simulated ZQ40 that answers neither authentication nor heartbeats. It opens the HID
 * link by the device's vendor and product ids and starts the device only when that open succeeded.
 */
#include "support/QuietZQ40.h"

#include "device/DeviceZQ40.h"
#include "device/USBHidDevice.h"
#include "support/SimulatedZQ40.h"

QuietZQ40::QuietZQ40() : mSim(std::make_unique<SimulatedZQ40>())
{
    // Set before the device starts, so its startup requests get no answer.
    mSim->setAnswersAuthentication(false);
    mSim->setAnswersHeartbeat(false);
    mDevice = std::make_unique<DeviceZQ40>();
    mOpen = USBHidDevice::instance().open(mDevice->vendorId(), mDevice->productId());
    if (mOpen) {
        mDevice->start();
    }
}

// The device goes first: it stops its link before the simulation closes it.
QuietZQ40::~QuietZQ40()
{
    mDevice.reset();
}

bool QuietZQ40::isOpen() const
{
    return mOpen;
}

SimulatedZQ40& QuietZQ40::sim() const
{
    return *mSim;
}

DeviceZQ40& QuietZQ40::device() const
{
    return *mDevice;
}

QList<QByteArray> QuietZQ40::written() const
{
    // Reports the simulation received from this device up to the mark frame.
    return mSim->reportsBeforeMark(*mDevice);
}

QList<QByteArray> QuietZQ40::frames(std::initializer_list<std::pair<quint16, qint32>> list)
{
    QList<QByteArray> out;
    for (const auto& [command, value] : list) {
        // Each pair becomes the report the simulation builds for it, in list order.
        out << SimulatedZQ40::outputReport(command, value);
    }
    return out;
}
