// Gallery page of the HiFi page's EQ sets and software EQ: a local EQ file
// imported into the software EQ "MST" (with a source curve), and the slot
// chooser of Export EQ to Device over the page, in both languages.

#include "Gallery.h"

#include "hifi/HIFI_Widget.h"
#include "hifi/HifiMessageBox.h"
#include "widgets/FileDialogs.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>

namespace {

constexpr int kWidth = 1400;
constexpr int kHeight = 800;

QString writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(bytes);
    }
    return path;
}

void render(Gallery::Shooter& shooter)
{
    // The page keeps its files in the data folder: the test one here, so the
    // pictures start from an empty library and no person's files are touched.
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir dir;
    const QString eq =
        writeFile(dir.filePath(QStringLiteral("Living Room.txt")),
                  "Preamp: -3.5 dB\nFilter 1: ON LSC Fc 105 Hz Gain 4.5 dB Q 0.7\n"
                  "Filter 2: ON PK Fc 240 Hz Gain -3 dB Q 1.8\nFilter 3: ON PK Fc 2800 Hz Gain 2 dB Q 2\n"
                  "Filter 4: ON HSC Fc 9000 Hz Gain -2.5 dB Q 0.7\n");
    QByteArray curve;
    for (int hz = 20; hz <= 20000; hz = int(hz * 1.25) + 1) {
        curve += QByteArray::number(hz) + " " + QByteArray::number(3.0 * std::sin(hz / 700.0)) + "\n";
    }
    const QString measured = writeFile(dir.filePath(QStringLiteral("Measured.csv")), curve);

    for (const QString& language : Gallery::languages()) {
        shooter.setLanguage(language);
        QDir(HIFI_Widget::hifiFolder()).removeRecursively();
        qputenv("QRCC_EQ_FORCE_CPU", "1");
        QWidget* host = Gallery::Shooter::page(kWidth, kHeight);
        auto* page = new HIFI_Widget(host);
        page->setGeometry(0, 0, kWidth, kHeight);
        page->setDeviceEqSetNames({QStringLiteral("EQ1"), QStringLiteral("EQ2"), QStringLiteral("EQ3")});
        page->setPcmFilterNames({QStringLiteral("F1"), QStringLiteral("F2"), QStringLiteral("F3")});
        page->setSampleRate(QStringLiteral("PCM 96K"), true);
        page->setOutputSelection(5);

        QStringList answers{measured, eq};
        const FileDialogs::Handler previous =
            FileDialogs::setHandler([&answers](const FileDialogs::Request&) { return answers.takeFirst(); });
        page->importSourceCurve();
        page->importEqLocally();
        shooter.shoot(QStringLiteral("Mst-%1").arg(language), host);

        HifiMessageBox::setRunner([&](QMessageBox& box) {
            box.show();
            Gallery::Shooter::settle();
            box.move(host->mapToGlobal(QPoint(480, 320)));
            shooter.shoot(QStringLiteral("SlotChooser-%1").arg(language), host, {&box});
            return int(QMessageBox::Cancel);
        });
        page->exportEqToDevice();
        HifiMessageBox::setRunner({});
        FileDialogs::setHandler(previous);
        delete host;
    }
    QDir(HIFI_Widget::hifiFolder()).removeRecursively();
    QStandardPaths::setTestModeEnabled(false);
    shooter.setLanguage(QStringLiteral("English"));
}

const bool kRegistered = Gallery::addPage({QStringLiteral("HiFiEqSets"),
                                           Gallery::shotNames({QStringLiteral("Mst"), QStringLiteral("SlotChooser")}),
                                           &render,
                                           {1, 2}});

} // namespace
