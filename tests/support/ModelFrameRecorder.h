#pragma once

#include "device/CommandId.h"
#include "device/DeviceType1.h"
#include "device/USBHidDevice.h"
#include "support/SimulatedZQ40.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtTest>

#include <memory>

// Runs the device object of a J57 or YW3 over the simulated unit and records
// the output reports each slot call writes, for the map tests. The simulated
// unit only answers to the ZQ40's ids, so the link is opened with those; the
// device object writes through whatever handle is open. Each call is followed
// by a mark frame: the reports written before the mark are that call's own, so
// a triple that sends nothing is seen as such at once.
class ModelFrameRecorder
{
public:
    explicit ModelFrameRecorder(std::unique_ptr<DeviceType1> device)
        : mSim(std::make_unique<SimulatedZQ40>()), mDevice(std::move(device))
    {
        mSim->setAnswersAuthentication(false);
        mSim->setAnswersHeartbeat(false);
    }

    // A recorder of a new device object of the model; the pointer stays valid while the recorder lives.
    template <typename Model> static std::unique_ptr<ModelFrameRecorder> create(Model** device)
    {
        auto owned = std::make_unique<Model>();
        *device = owned.get();
        return std::make_unique<ModelFrameRecorder>(std::move(owned));
    }

    ~ModelFrameRecorder()
    {
        // The device object stops its threads and closes the link while the unit is still there.
        mDevice.reset();
        mSim.reset();
    }

    // Opens the link and starts the device object's threads.
    bool start()
    {
        if (!USBHidDevice::instance().open(SimulatedZQ40::kVendorId, SimulatedZQ40::kProductId))
            return false;
        mDevice->start();
        return true;
    }

    // The ids and firmware threshold of a J57 or YW3 (the maker's vendor id) and no frame formatter.
    void verifyIdentity(int productId, const QString& firmwareThreshold) const
    {
        QCOMPARE(mDevice->vendorId(), 0x152A);
        QCOMPARE(mDevice->productId(), productId);
        QCOMPARE(mDevice->firmwareThreshold(), firmwareThreshold);
        QVERIFY(!mDevice->frameFormatter());
    }

    // The reports written since the last call, up to the mark that this call queues.
    QList<QByteArray> framesAfter() { return mSim->reportsBeforeMark(*mDevice); }
    // Calls the equalizer slot with band names, attributes and values inside and
    // outside the band layout of the panel.
    void sweepEqualizerBands(const QString& panel)
    {
        const QStringList bands = {"0", "1", "10", "11", "-1", "+1", " 1", "01", "A", "", "3@4", "@3", "99999999999"};
        const QStringList attributes = {"Switch", "Type", "Gain", "Freq", "Q", "LGain", "RQ", "Save_Gain", "", "gain"};
        const QStringList values = {"1", "-4.5", "nan", "-1e40", "1e40", "x"};
        for (const QString& band : bands) {
            for (const QString& attribute : attributes) {
                for (const QString& value : values) {
                    QMetaObject::invokeMethod(mDevice.get(), "in_Equalizer_attributeChanged", Qt::DirectConnection,
                                              Q_ARG(QString, panel + "@" + band), Q_ARG(QString, attribute),
                                              Q_ARG(QString, value));
                }
            }
        }
    }

    // Calls the mixer slot with every strip and point name, at a value far
    // outside any gain range.
    void sweepMixerPoints(const QStringList& strips, const QStringList& points)
    {
        for (const QString& strip : strips) {
            for (const QString& point : points) {
                QMetaObject::invokeMethod(mDevice.get(), "in_fieldMixer_attributeChanged", Qt::DirectConnection,
                                          Q_ARG(QString, strip), Q_ARG(QString, point), Q_ARG(QString, "-1e40"));
            }
        }
    }

    // Some frames were written since the last call, and each went to the class,
    // one of the groups and a register in the range.
    void verifyCommandsWithin(int commandClass, const QList<int>& groups, int firstRegister, int lastRegister)
    {
        const QList<QByteArray> written = framesAfter();
        QVERIFY(!written.isEmpty());
        for (const QByteArray& report : written) {
            const auto command = quint16(quint8(report.at(6)) << 8 | quint8(report.at(7)));
            const int reg = CommandId::registerOf(command);
            QVERIFY2(CommandId::classOf(command) == commandClass && groups.contains(CommandId::groupOf(command)) &&
                         reg >= firstRegister && reg <= lastRegister,
                     qPrintable(QString::number(command, 16)));
        }
    }

    // A table of triples and the frames each writes: the slot's name, the triple
    // and the frames as "2304=61 2504=-1" (command id in hexadecimal, value in
    // decimal, in order; empty for none).
    static void addColumns()
    {
        QTest::addColumn<QByteArray>("slot");
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("frames");
    }

    static void addRow(const char* slot, const QString& objectName, const QString& attribute, const QString& value,
                       const QString& frames)
    {
        const QString name = QStringLiteral("%1 %2/%3 '%4'").arg(QLatin1String(slot), objectName, attribute, value);
        QTest::newRow(qPrintable(name)) << QByteArray(slot) << objectName << attribute << value << frames;
    }

    // Calls the slot of the current row with its triple and compares the reports written.
    void verifyRow()
    {
        QFETCH(QByteArray, slot);
        QFETCH(QString, objectName);
        QFETCH(QString, attribute);
        QFETCH(QString, value);
        QFETCH(QString, frames);
        QVERIFY(QMetaObject::invokeMethod(mDevice.get(), slot.constData(), Qt::DirectConnection,
                                          Q_ARG(QString, objectName), Q_ARG(QString, attribute),
                                          Q_ARG(QString, value)));
        QCOMPARE(framesAfter(), reports(frames));
    }

    // The output reports of frames written as "2304=61 2504=-1": the command id
    // in hexadecimal and the value in decimal, in order.
    static QList<QByteArray> reports(const QString& frames)
    {
        QList<QByteArray> result;
        for (const QString& frame : frames.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QStringList parts = frame.split(QLatin1Char('='));
            result.append(SimulatedZQ40::outputReport(quint16(parts.at(0).toUInt(nullptr, 16)), parts.at(1).toInt()));
        }
        return result;
    }

private:
    std::unique_ptr<SimulatedZQ40> mSim;
    std::unique_ptr<DeviceType1> mDevice;
};
