/*
 * Supplies the About page's two-language texts, the rectangles of each row's title, value and
 * buttons, and the version checks that compare installed firmware and software with the fetched
 * update data. Version strings are compared part by part as numbers, and software versions are
 * shown with a Beta suffix unless their last part is 0. A manual firmware update goes through a
 * file dialog, then through checks on existence, type, readability and the dialog's name filter,
 * before its canonical path is returned. runCheck asks an updater to fetch, optionally pumps
 * events through settle, and reports whether the page still exists; settle's pause is one value
 * for the whole file, set through setSettlePauseMs.
 */
#include "settings/AboutSettings.h"

#include "connect/UpdaterBase.h"
#include "connect/UpdaterFirmwareM1.h"
#include "connect/UpdaterFirmwareM2.h"
#include "connect/UpdaterSoftware.h"
#include "settings/UpdateCheckGate.h"
#include "widgets/FileDialogs.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QJsonObject>
#include <QPointer>
#include <QRegularExpression>
#include <QStringList>
#include <QThread>

#include <array>

namespace {

// An English and a Chinese form of one text, both read as UTF-8 by pick.
struct Texts
{
    const char* english;
    const char* chinese;
};

// Indexed by Row, so the order must follow the Row enumeration; at() throws on an index outside
// the table.
const std::array<Texts, AboutSettings::RowCount> kTitles = {{
    {"Model", "设备型号"},
    {"Hardware version", "设备硬件版本"},
    {"Firmware version", "设备固件版本"},
    {"Software version", "设备软件版本"},
    {"Official website", "访问官网"},
}};
// Indexed directly by the state value in stateText.
const Texts kStates[] = {{"Check", "检查更新"}, {"Update", "更新"}, {"Retry", "重试"}};
const Texts kManual = {"Manual", "手动更新"};
const Texts kManualDialog = {"Open Firmware Update File", "打开固件升级文件"};
const Texts kFetchFailed = {"  =>  Fetch failed", "  =>  获取失败"};
const Texts kFetching = {"  =>  Fetching...", "  =>  获取中..."};

// Pause between settle's event rounds; shared by every caller and changed only through
// setSettlePauseMs.
int gSettlePauseMs = 50;

QString pick(const Texts& texts, bool chinese)
{
    return QString::fromUtf8(chinese ? texts.chinese : texts.english);
}

// The version text at a path of the update data; empty when any level is missing or no text.
QString latestAt(const QStringList& path)
{
    QJsonObject level = UpdaterBase::updateData();
    // Each level but the last is taken as an object, and a missing key or non-object value yields
    // an empty object, so the final lookup then gives an empty string; {Device, model, Version}
    // reads updateData()[Device][model][Version].
    for (int i = 0; i + 1 < path.size(); ++i) {
        level = level.value(path.at(i)).toObject();
    }
    return level.value(path.last()).toString();
}

// The decimal number of a version part; 0 when it is none or beyond the int range.
int partValue(const QString& part)
{
    // Only plain digit strings count, so "", "2a", "-1" and " 3" all give 0; toInt then fails only
    // on values too large for int, which also give 0.
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    if (!digits.match(part).hasMatch()) {
        return 0;
    }
    bool ok = false;
    const int value = part.toInt(&ok);
    return ok ? value : 0;
}

// The name patterns of a dialog filter: "Name (a*.x b*.y);;Other (*.z)" or bare "*.x *.y".
QStringList filterPatterns(const QString& filter)
{
    QStringList patterns;
    // Each entry's pattern list is its first bracketed group, or the whole entry when it has none;
    // "Firmware (*.bin *.img);;All (*)" gives *.bin, *.img and *.
    static const QRegularExpression inBrackets(QStringLiteral("\\(([^)]*)\\)"));
    for (const QString& entry : filter.split(QStringLiteral(";;"), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch match = inBrackets.match(entry);
        const QString list = match.hasMatch() ? match.captured(1) : entry;
        patterns += list.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    return patterns;
}

} // namespace

QString AboutSettings::title(Row row, bool chinese)
{
    return pick(kTitles.at(size_t(row)), chinese);
}

QString AboutSettings::manualText(bool chinese)
{
    return pick(kManual, chinese);
}

QString AboutSettings::manualDialogTitle(bool chinese)
{
    return pick(kManualDialog, chinese);
}

QString AboutSettings::stateText(int state, bool chinese)
{
    // States outside Idle..FetchFailed give an empty text instead of reading past kStates.
    return state >= Idle && state <= FetchFailed ? pick(kStates[state], chinese) : QString();
}

QString AboutSettings::fetchFailedText(bool chinese)
{
    return pick(kFetchFailed, chinese);
}

QString AboutSettings::fetchingText(bool chinese)
{
    return pick(kFetching, chinese);
}

QString AboutSettings::websiteHost(bool chinese)
{
    return QString::fromLatin1(chinese ? kWebsiteHostCn : kWebsiteHost);
}

QUrl AboutSettings::websiteUrl(bool chinese)
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(websiteHost(chinese));
    url.setPath(QStringLiteral("/"));
    return url;
}

AboutSettings::RowPlacement AboutSettings::placeRow(Row row, const QSize& size, bool chinese, bool buttonsFillBand)
{
    const int w = size.width();
    // Worked example at 1000 x 100: mh 12, band 76, bh 57 when buttons do not fill the band, top
    // 21, hw 500, mw 120, g 20.
    const int mh = int(0.12 * size.height());
    const int band = size.height() - 2 * mh;
    const int bh = buttonsFillBand ? band : int(0.75 * band);
    const int top = mh + (band - bh) / 2;
    const int hw = int(0.5 * w);
    const int mw = int(0.12 * w);
    const int g = int(0.02 * w);
    RowPlacement place;
    int titleEnd = w;
    switch (row) {
    case Model:
    case Hardware:
        titleEnd = hw;
        place.value = QRect(hw, mh, w - hw, band);
        break;
    // With those numbers update sits at x 880 and manual at 740, both 120 wide; the value takes
    // 500 from x 220 and the title the first 220.
    case Firmware:
        place.update = QRect(w - mw, top, mw, bh);
        place.manual = QRect(w - 2 * mw - g, top, mw, bh);
        titleEnd = w - 2 * mw - 2 * g - hw;
        place.value = QRect(titleEnd, mh, hw, band);
        break;
    case Software:
        place.update = QRect(w - mw, top, mw, bh);
        titleEnd = w - mw - g - hw;
        place.value = QRect(titleEnd, mh, hw, band);
        break;
    case Website:
        // The website button takes the right 21 percent in Chinese and 25 percent otherwise, so x
        // 790 to 1000 in Chinese at width 1000.
        titleEnd = w - int(w * (chinese ? 0.21 : 0.25));
        place.update = QRect(titleEnd, top, w - titleEnd, bh);
        break;
    default:
        break;
    }
    // The title always starts at the left edge and ends where the row's value or buttons begin;
    // qMax keeps its width from going negative.
    place.title = QRect(0, mh, qMax(0, titleEnd), band);
    return place;
}

int AboutSettings::compareVersions(const QString& a, const QString& b)
{
    // Parts are compared left to right as numbers and a missing part counts as 0: 1.10 is above
    // 1.9, 1.2 equals 1.2.0, and 1.2a equals 1.0.
    const QStringList left = a.split(QLatin1Char('.'));
    const QStringList right = b.split(QLatin1Char('.'));
    const qsizetype parts = qMax(left.size(), right.size());
    for (qsizetype i = 0; i < parts; ++i) {
        const int x = partValue(left.value(i));
        const int y = partValue(right.value(i));
        if (x != y) {
            return x < y ? -1 : 1;
        }
    }
    return 0;
}

QString AboutSettings::withBeta(const QString& version)
{
    // Only a version whose last dot part is exactly 0 is shown bare: 1.3.0 stays, 1.3.2 becomes
    // 1.3.2 Beta.
    return version.split(QLatin1Char('.')).last() == QLatin1String("0") ? version : version + QStringLiteral(" Beta");
}

UpdaterBase* AboutSettings::firmwareUpdater()
{
    // Type 1 selects the M2 updater; every other value falls back to M1.
    if (gFirmwareUpdaterType == 1) {
        return UpdaterFirmwareM2::instance();
    }
    return UpdaterFirmwareM1::instance();
}

QString AboutSettings::installedFirmware()
{
    return firmwareUpdater()->version();
}

QString AboutSettings::installedSoftwareText()
{
    return withBeta(UpdaterSoftware::instance()->version());
}

AboutSettings::RowCheck AboutSettings::checkFirmware(const QString& model, bool chinese)
{
    const QString installed = installedFirmware();
    // With no installed firmware version there is nothing to report, so a default RowCheck is
    // returned.
    if (installed.isEmpty()) {
        return {};
    }
    // An empty latest version is reported as FetchFailed with the installed version kept in the
    // text; an older installed version gives text such as V1.2  =>  V1.3 with Available, and an
    // equal or newer one gives Idle.
    const QString latest = latestAt({QStringLiteral("Device"), model, QStringLiteral("Version")});
    if (latest.isEmpty()) {
        return {QStringLiteral("V") + installed + fetchFailedText(chinese), FetchFailed};
    }
    if (compareVersions(installed, latest) < 0) {
        return {QStringLiteral("V%1  =>  V%2").arg(installed, latest), Available};
    }
    return {QStringLiteral("V") + installed, Idle};
}

AboutSettings::RowCheck AboutSettings::checkSoftware(bool chinese)
{
    const QString installed = UpdaterSoftware::instance()->version();
    // Versions are compared raw while the texts show both with the Beta suffix where it applies;
    // unlike checkFirmware, an empty installed version gets no early return.
    const QString latest =
        latestAt({QStringLiteral("Software"), UpdaterSoftware::platformKey(), QStringLiteral("Version")});
    if (latest.isEmpty()) {
        return {QStringLiteral("V") + withBeta(installed) + fetchFailedText(chinese), FetchFailed};
    }
    if (compareVersions(installed, latest) < 0) {
        return {QStringLiteral("V%1  =>  V%2").arg(withBeta(installed), withBeta(latest)), Available};
    }
    return {QStringLiteral("V") + withBeta(installed), Idle};
}

QString AboutSettings::checkedFirmwareFile(const QString& path, const QString& filter)
{
    const QFileInfo info(path);
    const auto refuse = [&path](const char* why) {
        qWarning().noquote() << "AboutSettings::checkedFirmwareFile //" << why << path;
        return QString();
    };
    // Checks run in this order; the first failure logs its reason with the path and returns an
    // empty string.
    if (path.isEmpty() || !info.exists()) {
        return refuse("no such file:");
    }
    if (!info.isFile()) {
        return refuse("not a regular file:");
    }
    if (!info.isReadable()) {
        return refuse("not readable:");
    }
    bool named = false;
    // Patterns are shell wildcards matched against the file name only, ignoring case; one match is
    // enough, and a filter with no patterns refuses every file.
    for (const QString& pattern : filterPatterns(filter)) {
        const QRegularExpression expression(QRegularExpression::wildcardToRegularExpression(pattern),
                                            QRegularExpression::CaseInsensitiveOption);
        named = named || expression.match(info.fileName()).hasMatch();
    }
    if (!named) {
        return refuse("not a firmware file name:");
    }
    // The canonical path resolves symbolic links and relative parts of the accepted file.
    return info.canonicalFilePath();
}

QString AboutSettings::chooseFirmwareFile(bool chinese, const QString& filter)
{
    const QString chosen =
        FileDialogs::openFile(manualDialogTitle(chinese), QCoreApplication::applicationDirPath(), filter);
    // A cancelled dialog returns empty without logging; a chosen file must still pass
    // checkedFirmwareFile.
    return chosen.isEmpty() ? QString() : checkedFirmwareFile(chosen, filter);
}

bool AboutSettings::runCheck(QObject* page, UpdaterBase* updater, bool settleAfter)
{
    // The gate object lives until the function returns, spanning both the fetch and the settle.
    const UpdateCheckGate::Check check;
    // If the page is destroyed during the fetch or the events settle pumps, the QPointer turns
    // null and the result is false, so the caller must not touch the page then.
    const QPointer<QObject> alive(page);
    updater->fetchUpdateData();
    if (settleAfter) {
        settle();
    }
    return !alive.isNull();
}

void AboutSettings::setSettlePauseMs(int milliseconds)
{
    // Negative pauses are clamped to 0, which leaves settle only processing events.
    gSettlePauseMs = qMax(0, milliseconds);
}

void AboutSettings::settle()
{
    // Each of the kSettleRounds rounds sleeps, then handles pending events; with the default 50 ms
    // the wait is 50 ms per round.
    for (int i = 0; i < kSettleRounds; ++i) {
        QThread::msleep(gSettlePauseMs);
        QCoreApplication::processEvents();
    }
}
