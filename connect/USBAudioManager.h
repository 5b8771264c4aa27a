#pragma once

#include <QObject>
#include <QTimer>

// Watches the active device's sample rate, buffer size and safe mode, which the
// host may change behind the program's back, and reports each change as an
// attribute pair ("SampleRate", "BufferSize", "SafeMode" with a decimal value).
class USBAudioManager : public QObject
{
    Q_OBJECT

public:
    static USBAudioManager& instance();

    // Polls once at once, then every interval.
    void start();
    // Stops polling and forgets the reported values, so the next start reports all three.
    void stop();
    bool isRunning() const { return mTimer.isActive(); }
    // 500 ms; tests shorten it.
    void setInterval(int milliseconds) { mTimer.setInterval(milliseconds); }

signals:
    void attributeChanged(QString attribute, QString value);

private slots:
    void in_mTimer_timeout();

private:
    USBAudioManager();

    QTimer mTimer;
    int mSampleRate = -1;
    int mBufferSize = -1;
    int mSafeMode = -1;
};
