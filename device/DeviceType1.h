#pragma once

#include "device/DeviceBase.h"

#include <QByteArray>
#include <QMetaType>
#include <QString>

#include <deque>
#include <functional>
#include <mutex>

// A device that speaks the 15-byte frame protocol: output reports are the frame
// behind report number 0, input reports are a frame and one spare byte.
//
// Frame: 22 33 op aux1 aux2 command(2, big-endian) value(4, big-endian) 00 00 66 77.
//
// The read thread queues the frames it parses; one delivery on the object's
// own thread then emits newFrameReceived for each frame in the queue, in
// order, so a burst of reports wakes that thread once rather than once a
// report, and receivers there are called directly. Stopping the device drops
// the frames not delivered yet.
class DeviceType1 : public DeviceBase
{
    Q_OBJECT

public:
    struct FrameInfo
    {
        quint16 command = 0;
        qint32 value = 0;
        quint8 aux1 = 0x01;
        quint8 aux2 = 0x01;
        quint8 op = 0x20;

        friend bool operator==(const FrameInfo& a, const FrameInfo& b)
        {
            return a.command == b.command && a.value == b.value && a.aux1 == b.aux1 && a.aux2 == b.aux2 && a.op == b.op;
        }
        friend bool operator!=(const FrameInfo& a, const FrameInfo& b) { return !(a == b); }
    };
    using FrameFormatter = std::function<QString(const FrameInfo&)>;

    static constexpr int kReportSize = 16;

    // The 16-byte output buffer of a frame (report number 0, then the frame).
    static QByteArray encodeFrame(const FrameInfo& frame);
    // Accepts exactly 16 bytes with header, trailer and a non-zero command id.
    static bool parseReport(const unsigned char* data, int length, FrameInfo* frame);

    // Workspace bookkeeping of the panels and strips ("Save_..."), never sent to the device.
    static bool isWorkspaceBookkeeping(const QString& attribute);

    explicit DeviceType1(QObject* parent = nullptr);
    ~DeviceType1() override;

    // Queues the frame for the sender thread; never blocks beyond the queue lock.
    void sendFrame(FrameInfo frame);
    void sendData(const QByteArray& bytes);

    // A debug text of a frame; empty unless the model installs one.
    void setFrameFormatter(FrameFormatter formatter) { mFrameFormatter = std::move(formatter); }
    const FrameFormatter& frameFormatter() const { return mFrameFormatter; }

signals:
    // Emitted on the object's own thread, once a report.
    void newFrameReceived(DeviceType1::FrameInfo frame);

protected:
    int readFrame() override;
    void linkStopped() override;

private:
    void deliverFrames();

    FrameFormatter mFrameFormatter;
    // Frames read and not yet delivered, and whether a delivery is posted
    // that has not begun yet.
    std::mutex mInboxMutex;
    std::deque<FrameInfo> mInbox;
    bool mDeliveryPosted = false;
};

Q_DECLARE_METATYPE(DeviceType1::FrameInfo)
