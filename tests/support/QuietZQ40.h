#pragma once

#include <QByteArray>
#include <QList>

#include <initializer_list>
#include <memory>
#include <utility>

class DeviceZQ40;
class SimulatedZQ40;

// A started DeviceZQ40 over a simulated ZQ40 that stays quiet: it answers
// neither authentication nor heartbeats, so the only frames written are the
// ones a test causes. For tests that check the exact frames of a control.
class QuietZQ40
{
public:
    QuietZQ40();
    ~QuietZQ40();
    QuietZQ40(const QuietZQ40&) = delete;
    QuietZQ40& operator=(const QuietZQ40&) = delete;

    // False when the link could not be opened.
    bool isOpen() const;
    SimulatedZQ40& sim() const;
    DeviceZQ40& device() const;
    // The reports written since the last call, in order (a mark frame ends them).
    QList<QByteArray> written() const;
    // The output reports of (command, value) pairs, in order, to compare with written().
    static QList<QByteArray> frames(std::initializer_list<std::pair<quint16, qint32>> list);

private:
    std::unique_ptr<SimulatedZQ40> mSim;
    std::unique_ptr<DeviceZQ40> mDevice;
    bool mOpen = false;
};
