// Gallery page of the HiFi page's library lists: the preset menu with a
// hovered local preset and the device section, the same menu with the
// rename editor open, and the source curve menu with long file names and
// the delete cross under the mouse, in both languages.

#include "Gallery.h"

#include "hifi/HIFI_Widget.h"
#include "hifi/library/LibraryRows.h"
#include "hifi/topbar/TopbarDropdownButton.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QStandardPaths>
#include <QTest>

#include <cmath>

namespace {

// The size of the host and of the HiFi page inside it.
constexpr int kWidth = 1400;
constexpr int kHeight = 800;

// mkpath creates the whole folder chain first. An existing file is truncated. If the file cannot
// be opened, nothing is written and no error is given.
void writeFile(const QString& folder, const QString& name, const QByteArray& bytes)
{
    QDir().mkpath(folder);
    QFile file(QDir(folder).filePath(name));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(bytes);
    }
}

// Fills preset folder 0 with five copies of one EQ and curve folder 1 with four copies of one
// curve. The names mix numbers (2 and 10), long names and Chinese names.
void fillLibrary()
{
    const QByteArray eq = "Preamp: -2 dB\nFilter 1: ON LSC Fc 100 Hz Gain 4 dB Q 0.7\n";
    for (const char* name :
         {"Bass Boost.txt", "Vocal 2.txt", "Vocal 10.txt", "Late night listening, quiet room.txt", "人声增强.txt"}) {
        writeFile(HIFI_Widget::libraryFolder(0), QString::fromUtf8(name), eq);
    }
    QByteArray curve;
    // Each frequency is int(hz × 1.3) + 1: 20, 27, 36, 47 and so on, until it passes 20000. The
    // curve is a ±2 dB sine of the frequency.
    for (int hz = 20; hz <= 20000; hz = int(hz * 1.3) + 1) {
        curve += QByteArray::number(hz) + " " + QByteArray::number(2.0 * std::sin(hz / 900.0)) + "\n";
    }
    for (const char* name : {"HD 600 left channel measured on the GRAS 45CA rig.txt", "Room 2.csv",
                             "客厅测量 右声道 2024 年 3 月 第二次.txt", "Room 10.csv"}) {
        writeFile(HIFI_Widget::libraryFolder(1), QString::fromUtf8(name), curve);
    }
}

// A linear search for the first row whose text matches exactly. It returns nullptr when no row
// matches.
QListWidgetItem* rowNamed(QListWidget* list, const QString& text)
{
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->text() == text) {
            return list->item(i);
        }
    }
    return nullptr;
}

void render(Gallery::Shooter& shooter)
{
    // The test data folder, so no person's library is touched.
    QStandardPaths::setTestModeEnabled(true);
    for (const QString& language : Gallery::languages()) {
        shooter.setLanguage(language);
        // The folder is cleared and filled again, so each language starts from the same library.
        QDir(HIFI_Widget::hifiFolder()).removeRecursively();
        fillLibrary();
        // Set before the page is built, as each page in the gallery does.
        qputenv("QRCC_EQ_FORCE_CPU", "1");
        QWidget* host = Gallery::Shooter::page(kWidth, kHeight);
        auto* page = new HIFI_Widget(host);
        page->setGeometry(0, 0, kWidth, kHeight);
        page->setDeviceEqSetNames({QStringLiteral("EQ1"), QStringLiteral("EQ2"), QStringLiteral("EQ3")});
        // The host is shown and settled before any menu opens from it.
        host->show();
        Gallery::Shooter::settle();

        auto* presetButton = page->findChild<TopbarDropdownButton*>(QStringLiteral("topbar.preset"));
        auto* presets = page->findChild<QListWidget*>(QStringLiteral("topbar.preset.list"));
        presetButton->openMenu();
        Gallery::Shooter::settle();
        // The hover marks the "Vocal 2" row's duplicate zone. The menu is passed to the shot
        // because it is a window of its own.
        page->setPresetHover(rowNamed(presets, QStringLiteral("Vocal 2")), LibraryRows::DuplicateZone);
        shooter.shoot(QStringLiteral("PresetMenu-%1").arg(language), host, {presetButton->menu()});

        // The rename editor opens on one row while the hover moves to the Chinese row's delete
        // zone, so one picture shows both.
        page->beginPresetRename(rowNamed(presets, QStringLiteral("Bass Boost")));
        page->setPresetHover(rowNamed(presets, QString::fromUtf8("人声增强")), LibraryRows::DeleteZone);
        Gallery::Shooter::settle();
        shooter.shoot(QStringLiteral("PresetRename-%1").arg(language), host, {presetButton->menu()});
        // The editor is ended and the preset menu closed before the source menu opens.
        page->endPresetRename();
        presetButton->menu()->close();

        auto* sourceButton = page->findChild<TopbarDropdownButton*>(QStringLiteral("topbar.source"));
        auto* curves = page->findChild<QListWidget*>(QStringLiteral("topbar.source.list"));
        sourceButton->openMenu();
        Gallery::Shooter::settle();
        // The second curve row. The mouse goes 14 px in from the viewport's right edge, at the
        // row's vertical centre, by a real mouse-move event.
        QListWidgetItem* hovered = curves->item(1);
        const QRect rect = curves->visualItemRect(hovered);
        QTest::mouseMove(curves->viewport(), QPoint(curves->viewport()->width() - 14, rect.center().y()));
        Gallery::Shooter::settle();
        shooter.shoot(QStringLiteral("CurveMenu-%1").arg(language), host, {sourceButton->menu()});
        sourceButton->menu()->close();
        delete host;
    }
    // After every language: the test folder is removed, test mode is turned off and the shooter
    // goes back to English.
    QDir(HIFI_Widget::hifiFolder()).removeRecursively();
    QStandardPaths::setTestModeEnabled(false);
    shooter.setLanguage(QStringLiteral("English"));
}

const bool kRegistered = Gallery::addPage(
    {QStringLiteral("HiFiLibrary"),
     Gallery::shotNames({QStringLiteral("PresetMenu"), QStringLiteral("PresetRename"), QStringLiteral("CurveMenu")}),
     &render,
     {1, 2}});

} // namespace
