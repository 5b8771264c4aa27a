#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <QUrl>

class QObject;
class UpdaterBase;

// What the two forms of the About page share: the texts of the rows, the
// version comparison, the update state of a row read from the update data
// that the updaters keep, the website addresses, and the checks of a
// firmware file chosen by hand.
namespace AboutSettings {

enum UpdateState
{
    Idle = 0,        // "Check": up to date, or nothing known to compare
    Available = 1,   // "Update": the update data names a newer version
    FetchFailed = 2, // "Retry": the update data names no version for the row
};

enum Row
{
    Model,
    Hardware,
    Firmware,
    Software,
    Website,
    RowCount
};

// The maker's websites, under the domain of the update server.
inline constexpr const char* kWebsiteHost = "www.quorlan.com";
inline constexpr const char* kWebsiteHostCn = "cn.quorlan.com";

QString title(Row row, bool chinese);
QString manualText(bool chinese);
QString manualDialogTitle(bool chinese);
// "Check", "Update", "Retry" (and their Chinese texts); empty for any other state.
QString stateText(int state, bool chinese);
QString fetchFailedText(bool chinese);
QString fetchingText(bool chinese);
QString websiteHost(bool chinese);
QUrl websiteUrl(bool chinese);

// Where a row's title, value and buttons go in a row of the size: a band
// between margins of 0.12 of the height, values half the width, buttons 0.12
// of it with gaps of 0.02, the website link 0.25 of it (0.21 in Chinese).
// The buttons take 0.75 of the band, centred, or the whole band. Rectangles
// a row does not have are null.
struct RowPlacement
{
    QRect title;
    QRect value;
    QRect manual;
    QRect update; // the update button, or the website link
};
RowPlacement placeRow(Row row, const QSize& size, bool chinese, bool buttonsFillBand);

// Compares dotted versions part by part as decimal numbers: a missing part,
// one that is no number and one beyond the int range count 0. Negative when a
// is older, positive when newer, 0 when they are equal (1.3 = 1.3.0, 01.02 = 1.2).
int compareVersions(const QString& a, const QString& b);
// A software version gets " Beta" unless its last part is exactly "0".
QString withBeta(const QString& version);

// The firmware updater the main window chose, and the installed versions.
UpdaterBase* firmwareUpdater();
QString installedFirmware();
QString installedSoftwareText(); // with its " Beta" suffix

// A row's value text and state from the update data of the moment.
struct RowCheck
{
    QString text;
    int state = Idle;
};
// The firmware row of the model. While the installed version is not known
// yet the row has nothing to compare: "Check" and an empty text.
RowCheck checkFirmware(const QString& model, bool chinese);
RowCheck checkSoftware(bool chinese);

// The file chosen with "Manual", checked: an existing, readable regular file
// whose name matches a pattern of the filter gives its canonical absolute
// path; anything else an empty text and a warning.
QString checkedFirmwareFile(const QString& path, const QString& filter);

// "Manual": the file dialog in the language, then the chosen file checked
// as above; empty when cancelled or refused.
QString chooseFirmwareFile(bool chinese, const QString& filter);

// A check of a page: the update data fetched again by the updater while the
// checks of every page wait (UpdateCheckGate), then, when asked, the settling
// rounds. True when the page still exists afterwards (the local event loops
// may have closed it).
bool runCheck(QObject* page, UpdaterBase* updater, bool settleAfter);

// After a fetch the page lets the program settle before it reads the data:
// ten rounds of a pause and the pending events. Tests shorten the pause.
inline constexpr int kSettleRounds = 10;
void setSettlePauseMs(int milliseconds);
void settle();

} // namespace AboutSettings
