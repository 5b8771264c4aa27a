#include "device/DeviceType1.h"

#include "device/USBHidDevice.h"

#include <QDebug>
#include <QPointer>

#include <utility>

namespace {
constexpr unsigned char kHeader1 = 0x22;
constexpr unsigned char kHeader2 = 0x33;
constexpr unsigned char kTrailer1 = 0x66;
constexpr unsigned char kTrailer2 = 0x77;
} // namespace

QByteArray DeviceType1::encodeFrame(const FrameInfo& frame)
{
    const auto value = static_cast<quint32>(frame.value);
    const char bytes[kReportSize] = {0,
                                     char(kHeader1),
                                     char(kHeader2),
                                     char(frame.op),
                                     char(frame.aux1),
                                     char(frame.aux2),
                                     char(frame.command >> 8),
                                     char(frame.command & 0xFF),
                                     char(value >> 24),
                                     char((value >> 16) & 0xFF),
                                     char((value >> 8) & 0xFF),
                                     char(value & 0xFF),
                                     0,
                                     0,
                                     char(kTrailer1),
                                     char(kTrailer2)};
    return QByteArray(bytes, kReportSize);
}

bool DeviceType1::parseReport(const unsigned char* data, int length, FrameInfo* frame)
{
    if (length != kReportSize || !data) {
        return false;
    }
    if (data[0] != kHeader1 || data[1] != kHeader2 || data[13] != kTrailer1 || data[14] != kTrailer2) {
        return false;
    }
    const auto command = static_cast<quint16>((data[5] << 8) | data[6]);
    if (command == 0) {
        return false;
    }
    const quint32 value = (quint32(data[7]) << 24) | (quint32(data[8]) << 16) | (quint32(data[9]) << 8) | data[10];
    frame->command = command;
    frame->value = static_cast<qint32>(value);
    frame->op = data[2];
    frame->aux1 = data[3];
    frame->aux2 = data[4];
    return true;
}

bool DeviceType1::isWorkspaceBookkeeping(const QString& attribute)
{
    return attribute.startsWith(QLatin1String("Save_"));
}

DeviceType1::DeviceType1(QObject* parent) : DeviceBase(parent)
{
    qRegisterMetaType<DeviceType1::FrameInfo>();
}

DeviceType1::~DeviceType1()
{
    // The read thread calls readFrame(), which lives in this part of the object.
    stop();
}

void DeviceType1::sendFrame(FrameInfo frame)
{
    sendData(encodeFrame(frame));
}

void DeviceType1::sendData(const QByteArray& bytes)
{
    queueOutput(bytes);
}

int DeviceType1::readFrame()
{
    // Room for longer reports, so that one of the wrong length is seen as such.
    constexpr int kReadBufferSize = 64;
    unsigned char buffer[kReadBufferSize] = {};
    const int result = USBHidDevice::instance().read(buffer, kReadBufferSize);
    if (result == -1) {
        return -1;
    }
    FrameInfo frame;
    if (!parseReport(buffer, result, &frame)) {
        if (result > 0) {
            qWarning() << "DeviceType1::readFrame // dropped a malformed input report of" << result << "bytes";
        }
        return 0;
    }
    bool post = false;
    {
        std::scoped_lock lock(mInboxMutex);
        mInbox.push_back(frame);
        post = !std::exchange(mDeliveryPosted, true);
    }
    if (post) {
        QMetaObject::invokeMethod(this, &DeviceType1::deliverFrames, Qt::QueuedConnection);
    }
    return 1;
}

void DeviceType1::linkStopped()
{
    // A delivery still posted finds the inbox empty.
    std::scoped_lock lock(mInboxMutex);
    mInbox.clear();
}

// Frames are taken one at a time: a receiver that runs an event loop (a
// message box) lets the frames read meanwhile through, in order, by a
// delivery of their own, and one that destroys the device ends the delivery.
void DeviceType1::deliverFrames()
{
    {
        std::scoped_lock lock(mInboxMutex);
        mDeliveryPosted = false;
    }
    const QPointer<DeviceType1> alive(this);
    while (alive) {
        FrameInfo frame;
        {
            std::scoped_lock lock(mInboxMutex);
            if (mInbox.empty()) {
                return;
            }
            frame = mInbox.front();
            mInbox.pop_front();
        }
        emit newFrameReceived(frame);
    }
}
