// The HiFi page's EQ over the simulated unit, through the console as the
// program builds it: the unit's PEQ upload arrives on the page without an
// echo, a node drag reaches both channels' registers at every move, and a
// local preset (Default, or an EQ file imported locally while a device set
// is shown) deselects the device set before any band goes out.

#include "hifi/HIFI_Widget.h"
#include "mainwindow/LinkedConsole.h"
#include "peq/GraphEvents.h"
#include "peq/graphwidget/EQGraphWidget.h"
#include "support/FileDialogAnswers.h"
#include "support/PeqUploadFrames.h"
#include "support/TestMain.h"

#include <QAbstractButton>
#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

using Frame = SimulatedZQ40::FrameInfo;

constexpr quint16 kPeqSelection = 0x1341;
constexpr quint16 kLeft = 0x1500;
constexpr quint16 kRight = 0x1400;
// Band parameters: gain 3, state 5, at (band + 1) x 16.
constexpr quint16 reg(int band, int parameter)
{
    return quint16((band + 1) * 16 + parameter);
}

// Three sets of ten flat peaks, band b of set s at 100 (s + 1) + 150 b Hz;
// set 1 selected.
QByteArray uploadImage()
{
    std::array<PeqUploadFrames::Set, 3> sets;
    for (int s = 0; s < 3; ++s) {
        for (int b = 0; b < 10; ++b) {
            for (auto* bands : {&sets[size_t(s)].left, &sets[size_t(s)].right}) {
                PeqUploadFrames::Band& band = (*bands)[size_t(b)];
                band.frequency = 100 * (s + 1) + 150 * b;
                band.gainTenths = 0;
            }
        }
    }
    return PeqUploadFrames::image(1, false, sets);
}

// The unit uploads its sets, as after a sync.
void upload(SimulatedZQ40& unit)
{
    unit.injectFrame(PeqUploadFrames::kStartEnd, 1);
    for (qint32 chunk : PeqUploadFrames::chunks(uploadImage())) {
        unit.injectFrame(PeqUploadFrames::kChunk, chunk);
    }
    unit.injectFrame(PeqUploadFrames::kStartEnd, 0);
}

// The frames of the HiFi EQ registers (0x13nn to 0x15nn) among those written.
QList<Frame> eqFrames(LinkedConsole& console)
{
    QList<Frame> frames;
    for (const Frame& frame : console.writtenFrames()) {
        if (frame.command >= 0x1300 && frame.command < 0x1600) {
            frames << frame;
        }
    }
    return frames;
}

// The index of the first written band frame (0x14nn or 0x15nn), or -1.
int firstBandFrame(const QList<Frame>& frames)
{
    for (int i = 0; i < frames.size(); ++i) {
        if (frames[i].command >= 0x1400 && frames[i].command < 0x1600) {
            return i;
        }
    }
    return -1;
}

int indexOf(const QList<Frame>& frames, quint16 command, qint32 value)
{
    for (int i = 0; i < frames.size(); ++i) {
        if (frames[i].command == command && frames[i].value == value) {
            return i;
        }
    }
    return -1;
}

} // namespace

class tst_MainWindowZQ40HiFiEq : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        resetConsoleStore();
        AppSettingsSubject::writeSetting("ScaleFactor", 1.0);
        QDir(HIFI_Widget::hifiFolder()).removeRecursively();
    }

    void uploadSelectsTheSetWithoutAnEcho()
    {
        LinkedConsole console;
        QVERIFY(console.isOpen());
        console.window->switchMode(3);
        HIFI_Widget& page = *console.window->mHiFiPage;
        console.written();
        upload(console.sim());
        QTRY_COMPARE(page.currentDeviceEqSet(), 1);
        auto* peqButton = page.findChild<QAbstractButton*>(QStringLiteral("sidebar.mode.eq"));
        QVERIFY(peqButton);
        QCOMPARE(peqButton->text(), QStringLiteral("EQ2"));
        QCOMPARE(page.graph()->currentEqData().left.at(2).freq, 500.0);
        QVERIFY(console.written().isEmpty());
    }

    void nodeDragWritesBothChannelsAtEveryMove()
    {
        LinkedConsole console;
        QVERIFY(console.isOpen());
        console.window->switchMode(3);
        HIFI_Widget& page = *console.window->mHiFiPage;
        upload(console.sim());
        QTRY_COMPARE(page.currentDeviceEqSet(), 1);
        console.window->resize(2025, 967);
        console.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(console.window.get()));
        EQGraphWidget& graph = *page.graph();
        const QPointF node = graph.bandNodePosition(*graph.bandAt(2));
        console.written();
        graphEvents::press(graph, node);
        for (const double step : {-20.0, -40.0}) {
            graphEvents::move(graph, node + QPointF(0, step));
            const QList<Frame> frames = eqFrames(console);
            QCOMPARE(frames.size(), 4);
            const QList<quint16> commands{frames[0].command, frames[1].command, frames[2].command, frames[3].command};
            QCOMPARE(commands, (QList<quint16>{quint16(kLeft | reg(2, 3)), quint16(kRight | reg(2, 3)),
                                               quint16(kLeft | reg(2, 5)), quint16(kRight | reg(2, 5))}));
            // Upwards is a boost, sent in tenths of a dB on both channels.
            QVERIFY(frames[0].value > 0);
            QCOMPARE(frames[1].value, frames[0].value);
            QCOMPARE(frames[0].value, qRound(graph.bandAt(2)->gain * 10));
        }
        graphEvents::release(graph, node + QPointF(0, -40));
    }

    void localPresetsDeselectTheDeviceSetFirst()
    {
        LinkedConsole console;
        QVERIFY(console.isOpen());
        console.window->switchMode(3);
        HIFI_Widget& page = *console.window->mHiFiPage;
        page.setPeqSelection(1);
        console.written();

        // Default from the preset list.
        auto* presets = page.findChild<QListWidget*>(QStringLiteral("topbar.preset.list"));
        QVERIFY(presets);
        const QList<QListWidgetItem*> rows = presets->findItems(QStringLiteral("Default"), Qt::MatchExactly);
        QCOMPARE(rows.size(), 1);
        presets->setCurrentItem(rows.first());
        emit presets->itemClicked(rows.first());
        QList<Frame> frames = eqFrames(console);
        const int deselect = indexOf(frames, kPeqSelection, -1);
        QVERIFY2(deselect >= 0, "no PEQ selection -1 written");
        const int firstBand = firstBandFrame(frames);
        QVERIFY(firstBand < 0 || deselect < firstBand);

        // An EQ file imported locally while a device set is shown.
        page.setPeqSelection(2);
        console.written();
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("Room.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Preamp: -3 dB\nFilter 1: ON PK Fc 120 Hz Gain -4.5 dB Q 2\n");
        file.close();
        FileDialogAnswers dialogs;
        dialogs.answer(file.fileName());
        auto* import = page.findChild<QToolButton*>(QStringLiteral("topbar.import"));
        QVERIFY(import);
        const QList<QAction*> actions = import->menu()->actions();
        auto local = std::find_if(actions.begin(), actions.end(), [](const QAction* action) {
            return action->text() == QLatin1String("Import EQ Locally");
        });
        QVERIFY(local != actions.end());
        (*local)->trigger();
        frames = eqFrames(console);
        const int importDeselect = indexOf(frames, kPeqSelection, -1);
        QVERIFY2(importDeselect >= 0, "no PEQ selection -1 written on import");
        const int importBand = firstBandFrame(frames);
        QVERIFY(importBand > importDeselect);
    }
};

ZQ_TEST_MAIN(tst_MainWindowZQ40HiFiEq)
#include "tst_MainWindowZQ40HiFiEq.moc"
