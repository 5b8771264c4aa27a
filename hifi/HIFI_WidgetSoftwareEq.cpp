// The software EQ "MST" of the HiFi page: the EQ file it is loaded from (a
// local preset or Default.txt), its write-back after every edit, the saved
// selection in "software_eq.ini", the device's request for the host EQ, and
// the saved source and target curves.

#include "hifi/HIFI_Widget.h"

#include "hifi/HifiMessageBox.h"
#include "hifi/SoftwareEqStore.h"
#include "hifi/topbar/TopbarChannelSelector.h"
#include "hifi/topbar/TopbarDropdownButton.h"
#include "peq/engine/EqFileExport.h"
#include "peq/graphwidget/EQGraphWidget.h"

#include <QDir>
#include <QFileInfo>
#include <QScopedValueRollback>

namespace {

SoftwareEqStore store()
{
    return SoftwareEqStore(HIFI_Widget::hifiFolder());
}

const QString kMst = QStringLiteral("MST");
const QString kDefault = QStringLiteral("Default");

} // namespace

QString HIFI_Widget::libraryFolder(int category)
{
    return store().libraryFolder(category);
}

QString HIFI_Widget::defaultPresetPath()
{
    return store().defaultPresetPath();
}

void HIFI_Widget::saveSoftwareEqSelection(bool software, const QString& path, const QString& text)
{
    mSoftwareEqPath = software && !path.isEmpty() ? QDir::cleanPath(path) : QString();
    store().saveSelection(software, mSoftwareEqPath, text);
}

void HIFI_Widget::restoreSoftwareEqSelection(bool force)
{
    const SoftwareEqStore::Selection saved = store().selection();
    if (!force && !saved.software) {
        return;
    }
    if (saved.path.isEmpty()) {
        loadDefaultPreset(true);
        return;
    }
    bool loaded = false;
    {
        const QScopedValueRollback<bool> updating(mGraphUpdating, true);
        loaded = mEqGraph->importEqToSoftware(saved.path);
    }
    if (!loaded) {
        qWarning("HIFI_Widget::restoreSoftwareEqSelection // the saved EQ file no longer loads");
        mSoftwareEqLoaded = false;
        mSoftwareEqPath.clear();
        return;
    }
    mSoftwareEqLoaded = true;
    mSoftwareEqPath = QDir::cleanPath(saved.path);
    syncPreFaderFromGraph();
    showPeqButtonText(kMst);
    const QString shown = saved.text.isEmpty() ? QFileInfo(saved.path).completeBaseName() : saved.text;
    mToolButtonPreset->setText(shown);
    mToolButtonPreset->updateGeometry();
    mToolButtonPreset->repaint();
    if (force && !saved.software) {
        saveSoftwareEqSelection(true, mSoftwareEqPath, shown);
    }
}

bool HIFI_Widget::loadSoftwareEqFile(const QString& path, bool quietGraph)
{
    bool loaded = false;
    {
        const QScopedValueRollback<bool> updating(mGraphUpdating, true);
        QSignalBlocker blocker(mEqGraph);
        if (!quietGraph) {
            blocker.unblock();
        }
        loaded = mEqGraph->importEqToSoftware(path);
    }
    if (!loaded) {
        return false;
    }
    showPeqButtonText(kMst);
    if (mViewSettingsRead && !mEqGraph->saveSettings(softwareEqIniPath())) {
        // In Chinese whatever the language, as the device's own tools show it.
        showPageMessageBox(this, QMessageBox::Warning, QStringLiteral("保存软件 EQ 失败"),
                           QStringLiteral("无法写入 Workspace/ZQ40/Hifi/software_eq.ini。"));
    }
    syncPreFaderFromGraph();
    refreshDeviceTransferActions();
    return true;
}

bool HIFI_Widget::writeEmptyPresetFile(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    return QDir().mkpath(folder) &&
           writeTextFile(path, eqFileText(EQCurveCalculator::EqSet(), EQCurveCalculator::Linked));
}

bool HIFI_Widget::ensureDefaultPresetFile()
{
    const QString path = defaultPresetPath();
    if (QFileInfo::exists(path)) {
        return true;
    }
    // The file first: the shown set is emptied only once Default.txt holds
    // the empty set, so a failed write never leaves an emptied set that the
    // next edit would write over the preset loaded before.
    if (!writeEmptyPresetFile(path)) {
        qWarning("HIFI_Widget::ensureDefaultPresetFile // cannot write %s", qPrintable(path));
        return false;
    }
    const QScopedValueRollback<bool> updating(mGraphUpdating, true);
    mEqGraph->setSoftwareEqData(EQCurveCalculator::EqSet());
    mEqGraph->showSoftwareEq();
    return true;
}

bool HIFI_Widget::loadDefaultPreset(bool saveSelection)
{
    ensureDefaultPresetFile();
    const QString path = defaultPresetPath();
    if (!loadSoftwareEqFile(path, false)) {
        showPageMessageBox(this, QMessageBox::Warning, QStringLiteral("加载 Default EQ 失败"),
                           QStringLiteral("无法读取 Workspace/ZQ40/Hifi/Preset/Default.txt。"));
        return false;
    }
    mToolButtonPreset->setText(kDefault);
    mToolButtonPreset->updateGeometry();
    mToolButtonPreset->repaint();
    mSoftwareEqLoaded = true;
    mSoftwareEqPath = QDir::cleanPath(path);
    if (saveSelection) {
        saveSoftwareEqSelection(true, path, kDefault);
    }
    return true;
}

void HIFI_Widget::selectSoftwareEq()
{
    mSoftwareEqLoaded = false;
    restoreSoftwareEqSelection(true);
    if (!mSoftwareEqLoaded) {
        loadDefaultPreset(true);
    }
    mEqGraph->loadSettings(softwareEqIniPath());
    showGraphChannelMode();
    showPeqButtonText(kMst);
}

void HIFI_Widget::onSoftwareEqDataChanged()
{
    if (mViewSettingsRead) {
        mEqGraph->saveSettings(softwareEqIniPath());
    }
    // Only files of the Preset folder are written back: a file loaded from
    // anywhere else is read, never rewritten.
    if (!mGraphUpdating && mEqGraph->activeEqSetIndex() < 0 && !mSoftwareEqPath.isEmpty() &&
        store().isWriteBackTarget(mSoftwareEqPath)) {
        mEqGraph->saveEqFile(mSoftwareEqPath);
    }
}

void HIFI_Widget::restoreCurveSelection()
{
    mEqGraph->clearSourceCurve();
    mEqGraph->clearTargetCurve();
    for (int category : {int(SoftwareEqStore::Source), int(SoftwareEqStore::Target)}) {
        const SoftwareEqStore::CurveRecord saved = store().curve(category);
        const bool loaded = saved.imported && !saved.path.isEmpty() && loadCurveFile(category, saved.path);
        saveCurveSelection(category, loaded, loaded ? saved.path : QString());
    }
}

void HIFI_Widget::saveCurveSelection(int category, bool imported, const QString& path)
{
    store().saveCurve(category, imported, path);
}

bool HIFI_Widget::loadSourceCurveFile(const QString& path)
{
    return loadCurveFile(SoftwareEqStore::Source, path);
}

bool HIFI_Widget::loadTargetCurveFile(const QString& path)
{
    return loadCurveFile(SoftwareEqStore::Target, path);
}

bool HIFI_Widget::loadCurveFile(int category, const QString& path)
{
    const bool source = category == SoftwareEqStore::Source;
    if (!(source ? mEqGraph->loadSourceCurve(path) : mEqGraph->loadTargetCurve(path))) {
        return false;
    }
    setCurveButtonText(source ? mToolButtonSource : mToolButtonTarget, QFileInfo(path).fileName());
    if (source) {
        mEqGraph->setSourceVisible(true);
    } else {
        mEqGraph->setTargetVisible(true);
    }
    return true;
}
