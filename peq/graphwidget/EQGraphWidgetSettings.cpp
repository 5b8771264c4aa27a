// The graph's part of the HiFi page's settings file: the view options in the
// group View and the software set's preamps in the group Preamp. Keys of the
// older layout are read only as fallbacks and removed on save.
#include "peq/graphwidget/EQGraphWidget.h"

#include "peq/graph/GraphMath.h"
#include "platform/files/FileLog.h"
#include "platform/files/SettingsFile.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// Indexed by the stored axisScaleMode: 0, 1 and 2 give a vertical range of 6, 12 and 30 dB.
// saveSettings maps the current range back to one of these indexes.
const double kAxisRanges[] = {6.0, 12.0, 30.0};

} // namespace

// Every value is read into a local before the widget is touched. A missing, refused or unreadable
// file therefore returns false and leaves the view as it was.
bool EQGraphWidget::loadSettings(const QString& path)
{
    if (!QFileInfo::exists(path)) {
        return false;
    }
    SettingsFile file(path);
    if (file.isRefused()) {
        FileLog::failed("EQGraphWidget::loadSettings", QStringLiteral("file refused"), path, file.refusal());
        return false;
    }
    file.beginGroup(QStringLiteral("View"));
    // Each key falls back to the widget's current value, so a key absent from the file keeps what
    // is already shown.
    const bool source = file.value(QStringLiteral("sourceVisible"), sourceVisible).toBool();
    const bool target = file.value(QStringLiteral("targetVisible"), targetVisible).toBool();
    const bool each = file.value(QStringLiteral("eachFilterVisible"), eachFilterVisible).toBool();
    const bool combined = file.value(QStringLiteral("combinedFilterVisible"), combinedFilterVisible).toBool();
    const bool filtered = file.value(QStringLiteral("filteredFrVisible"), filteredFrVisible).toBool();
    const bool affected = file.value(QStringLiteral("filteredFrAffectedByPreamp"), filteredFrAffectedByPreamp).toBool();
    // Any positive stored mode reads as 1 and anything else reads as 0, so only two compensation
    // modes ever come from the file.
    const int compensation = file.value(QStringLiteral("compensationMode"), compensationMode).toInt() > 0 ? 1 : 0;
    // Both modes are clamped into 0..2. An out-of-range value can then neither index past
    // kAxisRanges nor make an undefined ChannelMode. axisScaleMode defaults to 1, the 12 dB range.
    const int mode = std::clamp(file.value(QStringLiteral("channelMode"), 0).toInt(), 0, 2);
    // The older single preamp key is used only as the default for both channels in the Preamp
    // group.
    const double oldPreamp = file.value(QStringLiteral("preampSliderDb"), 0.0).toDouble();
    const int axis = std::clamp(file.value(QStringLiteral("axisScaleMode"), 1).toInt(), 0, 2);
    file.endGroup();
    file.beginGroup(QStringLiteral("Preamp"));
    // Example: a file holding only View/preampSliderDb = -3 gives left = right = -3, each passed
    // through clampGainDb.
    const double left = clampGainDb(file.value(QStringLiteral("leftDb"), oldPreamp).toDouble());
    const double right = clampGainDb(file.value(QStringLiteral("rightDb"), oldPreamp).toDouble());
    file.endGroup();
    if (file.status() != QSettings::NoError) {
        qWarning("EQGraphWidget::loadSettings // cannot read %s", qPrintable(path));
        return false;
    }

    // Set while the setters run and cleared before the single softwareEqDataChanged at the end.
    signalsSuppressed = true;
    setSourceVisible(source);
    setTargetVisible(target);
    setEachFilterVisible(each);
    setCombinedFilterVisible(combined);
    setFilteredFrVisible(filtered);
    setFilteredFrAffectedByPreamp(affected);
    setCompensationMode(compensation);
    setChannelMode(ChannelMode(mode), false);
    setGainRange(kAxisRanges[axis]);
    // The preamps are always written into the software set. The redraw, the clipping update and
    // preampChanged happen only while activeEqSet is negative.
    softwareEq.preampLeft = left;
    softwareEq.preampRight = right;
    if (activeEqSet < 0) {
        invalidateBandVisuals();
        updateClippingState();
        update();
        emit preampChanged();
    }
    signalsSuppressed = false;
    emit softwareEqDataChanged();
    return true;
}

// Creates the folder if needed. Returns false when the folder cannot be made or the file cannot be
// written.
bool EQGraphWidget::saveSettings(const QString& path) const
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        qWarning("EQGraphWidget::saveSettings // cannot make the folder %s", qPrintable(folder));
        return false;
    }
    SettingsFile file(path);
    // Drops the older layout: the whole SoftwareEq group, plus View/gainRangeDb and
    // View/preampSliderDb. Their values now live in axisScaleMode and the Preamp group.
    file.remove(QStringLiteral("SoftwareEq"));
    file.beginGroup(QStringLiteral("View"));
    file.remove(QStringLiteral("gainRangeDb"));
    file.remove(QStringLiteral("preampSliderDb"));
    // channelMode is stored only while activeEqSet is negative. Otherwise the key is removed, so a
    // later load falls back to mode 0.
    if (activeEqSet < 0) {
        file.setValue(QStringLiteral("channelMode"), int(channelMode));
    } else {
        file.remove(QStringLiteral("channelMode"));
    }
    file.setValue(QStringLiteral("sourceVisible"), sourceVisible);
    file.setValue(QStringLiteral("targetVisible"), targetVisible);
    file.setValue(QStringLiteral("eachFilterVisible"), eachFilterVisible);
    file.setValue(QStringLiteral("combinedFilterVisible"), combinedFilterVisible);
    file.setValue(QStringLiteral("filteredFrVisible"), filteredFrVisible);
    file.setValue(QStringLiteral("filteredFrAffectedByPreamp"), filteredFrAffectedByPreamp);
    file.setValue(QStringLiteral("compensationMode"), compensationMode > 0 ? 1 : 0);
    // Exact comparisons map 6 dB to 0 and 30 dB to 2. Any other range is stored as 1. Example: a
    // 20 dB range is saved as 1 and loads back as 12 dB.
    file.setValue(QStringLiteral("axisScaleMode"), gainRangeDb == 6.0 ? 0 : gainRangeDb == 30.0 ? 2 : 1);
    file.endGroup();
    file.beginGroup(QStringLiteral("Preamp"));
    file.setValue(QStringLiteral("leftDb"), softwareEq.preampLeft);
    file.setValue(QStringLiteral("rightDb"), softwareEq.preampRight);
    file.endGroup();
    // Nothing reaches disk before save. On failure the error it fills is logged together with the
    // path.
    SafeFile::Error error;
    if (!file.save(&error)) {
        FileLog::failed("EQGraphWidget::saveSettings", QStringLiteral("cannot write"), path, error);
        return false;
    }
    return true;
}
