// The preset list of the HiFi page: choosing a local preset, Default or a
// device set, and the actions of the rows' zones: a new empty preset, the
// inline rename with its naming rules, a copy under a free name, the export
// into a device slot and the delete, with the messages of each failure.

#include "hifi/HIFI_Widget.h"

#include "hifi/HifiMessageBox.h"
#include "hifi/HifiText.h"
#include "hifi/SoftwareEqStore.h"
#include "hifi/library/LibraryRows.h"
#include "hifi/topbar/TopbarDropdownButton.h"
#include "peq/graphwidget/EQGraphWidget.h"

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QTimer>
#include <QToolTip>

#include <algorithm>

using namespace LibraryRows;

namespace {

struct Message
{
    HifiText title;
    HifiText text;
};

const Message kCreateFailed = {{"Failed to Save Local Preset", "保存本地配置失败"},
                               {"Unable to write to the destination EQ text file.", "无法写入目标 EQ 文本文件。"}};
const Message kDuplicateFailed = {
    {"Failed to Duplicate Local Preset", "复制本地配置失败"},
    {"Unable to copy the file to the application's Workspace directory.", "无法将文件复制到应用程序 Workspace 目录。"}};
const Message kExportFailed = {
    {"Failed to Export EQ to Device", "导出设备 EQ 失败"},
    {"Unable to read the filter parameters from this local preset.", "无法读取该本地配置的滤波参数。"}};
const HifiText kBadName = {"The file name cannot be empty or contain \\ / : * ? \" < > |",
                           "文件名不能为空，也不能包含 \\ / : * ? \" < > |"};
const HifiText kNameTaken = {"A local preset with this name already exists", "已存在同名本地配置"};
const HifiText kRenameFailed = {"Unable to rename the local preset file", "无法重命名本地配置文件"};
// In Chinese whatever the language.
const char* const kDeleteFailed = "无法删除预设文件：%1";

// Index = zone code.
const HifiText kZoneToolTips[] = {{"", ""},
                                  {"Create Local Preset", "新建本地配置"},
                                  {"Rename Local Preset", "重命名本地配置"},
                                  {"Duplicate Local Preset", "复制本地配置"},
                                  {"Export to Device", "导出到设备"},
                                  {"Delete Local Preset", "删除本地配置"}};

const QString kNewPreset = QStringLiteral("New Preset.txt");

void warn(HIFI_Widget* page, const Message& message)
{
    showPageMessageBox(page, QMessageBox::Warning, message.title.in(page->isChinese()),
                       message.text.in(page->isChinese()));
}

bool isBadName(const QString& name)
{
    static const QRegularExpression forbidden(QStringLiteral("[<>:\"/\\\\|?*\\x{0}-\\x{1f}]"));
    return name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
           name.endsWith(QLatin1Char('.')) || name.contains(forbidden);
}

// Another file of the folder has the name, in any case: two presets whose
// names differ only in case would be one file where names ignore case.
bool nameTaken(const QString& folder, const QString& fileName)
{
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    return std::any_of(names.begin(), names.end(),
                       [&](const QString& name) { return name.compare(fileName, Qt::CaseInsensitive) == 0; });
}

} // namespace

QString HIFI_Widget::presetZoneToolTip(int code) const
{
    return code >= CreateZone && code <= DeleteZone ? kZoneToolTips[code].in(mChinese) : QString();
}

bool HIFI_Widget::isLocalPresetItem(const QListWidgetItem* row) const
{
    return row != nullptr && row->data(kRowKindRole).toInt() == PresetRow &&
           presetKindOf(row->data(kIdRole).toInt()) == LocalFile && !row->data(kPathRole).toString().isEmpty();
}

QString HIFI_Widget::presetItemFilePath(const QListWidgetItem* row) const
{
    if (row == nullptr) {
        return {};
    }
    switch (presetKindOf(row->data(kIdRole).toInt())) {
    case LocalFile:
        return QDir::cleanPath(row->data(kPathRole).toString());
    case DefaultPreset:
        return defaultPresetPath();
    default:
        return {};
    }
}

QListWidgetItem* HIFI_Widget::neighbourLocalPresetItem(QListWidgetItem* row) const
{
    const int place = mListWidgetPreset->row(row);
    if (place < 0) {
        return nullptr;
    }
    for (int above = place - 1; above >= 0; --above) {
        if (isLocalPresetItem(mListWidgetPreset->item(above))) {
            return mListWidgetPreset->item(above);
        }
    }
    for (int below = place + 1; below < mListWidgetPreset->count(); ++below) {
        if (isLocalPresetItem(mListWidgetPreset->item(below))) {
            return mListWidgetPreset->item(below);
        }
    }
    return nullptr;
}

QListWidgetItem* HIFI_Widget::defaultPresetItem() const
{
    for (int place = 0; place < mListWidgetPreset->count(); ++place) {
        QListWidgetItem* row = mListWidgetPreset->item(place);
        if (row->data(kRowKindRole).toInt() == PresetRow && presetKindOf(row->data(kIdRole).toInt()) == DefaultPreset) {
            return row;
        }
    }
    return nullptr;
}

bool HIFI_Widget::adoptLocalPreset(const QString& path, const QString& text)
{
    // The host EQ is selected first: the bands that loading the file sends
    // never land in the device set the device has selected.
    send(QStringLiteral("PEQSelection"), QStringLiteral("-1"));
    if (!loadSoftwareEqFile(path, false)) {
        qWarning("HIFI_Widget::adoptLocalPreset // cannot load %s", qPrintable(path));
        return false;
    }
    mSoftwareEqLoaded = true;
    showSelectedFileName(SoftwareEqStore::Preset, path);
    saveSoftwareEqSelection(true, path, text);
    return true;
}

bool HIFI_Widget::activatePresetItem(QListWidgetItem* row, bool closeMenu)
{
    bool result = false;
    if (row != nullptr && row->data(kRowKindRole).toInt() == PresetRow) {
        const int id = row->data(kIdRole).toInt();
        const QString path = row->data(kPathRole).toString();
        switch (presetKindOf(id)) {
        case LocalFile:
            if (!path.isEmpty()) {
                result = adoptLocalPreset(QDir::cleanPath(path), row->text());
            }
            break;
        case DeviceSet:
            send(QStringLiteral("PEQSelection"), QString::number(id & 0xffff));
            setPeqSelection(id & 0xffff);
            result = true;
            break;
        case DefaultPreset:
            send(QStringLiteral("PEQSelection"), QStringLiteral("-1"));
            result = loadDefaultPreset(true);
            break;
        default:
            break;
        }
    }
    if (closeMenu) {
        mMenuPreset->close();
    }
    return result;
}

void HIFI_Widget::createLocalPreset()
{
    mMenuPreset->close();
    const QString folder = libraryFolder(SoftwareEqStore::Preset);
    const QString path = QDir::cleanPath(QDir(folder).filePath(SoftwareEqStore::freeFileName(folder, kNewPreset)));
    // The file first: only a preset that exists is listed and loaded, so a
    // failed write leaves the set shown and the preset it writes back to.
    if (!writeEmptyPresetFile(path)) {
        qWarning("HIFI_Widget::createLocalPreset // cannot write %s", qPrintable(path));
        warn(this, kCreateFailed);
        return;
    }
    addLibraryItem(SoftwareEqStore::Preset, path);
    fitPresetListHeight();
    adoptLocalPreset(path, QFileInfo(path).completeBaseName());
}

void HIFI_Widget::duplicateLocalPreset(QListWidgetItem* row)
{
    const QString source = presetItemFilePath(row);
    const QString copy = source.isEmpty() ? QString() : copyIntoLibrary(source, SoftwareEqStore::Preset);
    if (copy.isEmpty()) {
        warn(this, kDuplicateFailed);
        return;
    }
    addLibraryItem(SoftwareEqStore::Preset, copy);
    fitPresetListHeight();
    adoptLocalPreset(copy, QFileInfo(copy).completeBaseName());
}

void HIFI_Widget::exportLocalPresetToDevice(QListWidgetItem* row)
{
    const QString path = presetItemFilePath(row);
    EQCurveCalculator::EqSet set;
    if (path.isEmpty() || !mEqGraph->parseEqFile(path, set)) {
        warn(this, kExportFailed);
        return;
    }
    mMenuPreset->close();
    // The slot chooser opens once the menu has gone.
    const QString name = QFileInfo(path).absoluteFilePath();
    QTimer::singleShot(0, this, [this, set, name] { askDeviceSlotAndTransfer(set, name, false); });
}

void HIFI_Widget::deleteLocalPreset(QListWidgetItem* row)
{
    if (!isLocalPresetItem(row)) {
        return;
    }
    const QString path = QDir::cleanPath(row->data(kPathRole).toString());
    if (!mSoftwareEqPath.isEmpty() && path == QDir::cleanPath(mSoftwareEqPath)) {
        // In use: its neighbour (or Default) takes over before the file goes.
        QListWidgetItem* neighbour = neighbourLocalPresetItem(row);
        if (neighbour == nullptr) {
            neighbour = defaultPresetItem();
        }
        // Through its row: the host EQ is selected before Default's bands go.
        const bool replaced = neighbour != nullptr ? activatePresetItem(neighbour, false) : loadDefaultPreset(true);
        if (!replaced) {
            qWarning("HIFI_Widget::deleteLocalPreset // no preset takes over from %s", qPrintable(path));
            return;
        }
    }
    if (!QFile::remove(path)) {
        qWarning("HIFI_Widget::deleteLocalPreset // cannot remove %s", qPrintable(path));
        QToolTip::showText(QCursor::pos(), escapedToolTip(QString::fromUtf8(kDeleteFailed).arg(path)),
                           mListWidgetPreset->viewport());
        return;
    }
    setPresetHover(nullptr, NoZone);
    mPresetPressedItem = nullptr;
    mPresetPressedZone = NoZone;
    forgetPresetRow(row);
    delete mListWidgetPreset->takeItem(mListWidgetPreset->row(row));
    mListWidgetPreset->clearSelection();
    mListWidgetPreset->setCurrentRow(-1);
    fitPresetListHeight();
}

void HIFI_Widget::beginPresetRename(QListWidgetItem* row)
{
    if (!isLocalPresetItem(row)) {
        return;
    }
    if (mPresetRenameItem != nullptr) {
        endPresetRename();
    }
    setPresetHover(nullptr, NoZone);
    mPresetRenameItem = row;
    mPresetRenameOldText = row->text();
    mPresetRenameOldPath = row->data(kPathRole).toString();
    {
        const QScopedValueRollback<bool> quiet(mSuppressItemChanged, true);
        row->setData(kRenamingRole, true);
        row->setFlags(row->flags() | Qt::ItemIsEditable);
    }
    mListWidgetPreset->viewport()->setCursor(Qt::ArrowCursor);
    mListWidgetPreset->setCurrentItem(row);
    mListWidgetPreset->editItem(row);
}

void HIFI_Widget::onPresetItemChanged(QListWidgetItem* row)
{
    if (mSuppressItemChanged || row == nullptr || row != mPresetRenameItem) {
        return;
    }
    if (row->text() != mPresetRenameOldText) {
        renameLocalPreset(row, row->text());
    }
}

void HIFI_Widget::renameLocalPreset(QListWidgetItem* row, const QString& text)
{
    if (row == nullptr || row != mPresetRenameItem) {
        return;
    }
    QString name = text.trimmed();
    if (name.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive)) {
        name.chop(4);
        name = name.trimmed();
    }
    const auto refuse = [this](const HifiText& message) {
        endPresetRename();
        showListToolTipLater(message.in(mChinese));
    };
    if (isBadName(name)) {
        refuse(kBadName);
        return;
    }
    const QFileInfo old(mPresetRenameOldPath);
    const QString suffix = old.suffix();
    const QString fileName = suffix.isEmpty() ? name : name + QLatin1Char('.') + suffix;
    const QString newPath = QDir::cleanPath(QDir(old.absolutePath()).filePath(fileName));
    const QString oldPath = QDir::cleanPath(mPresetRenameOldPath);
    if (newPath.compare(oldPath, Qt::CaseInsensitive) != 0 && nameTaken(old.absolutePath(), fileName)) {
        refuse(kNameTaken);
        return;
    }
    if (newPath != oldPath && !QFile::rename(oldPath, newPath)) {
        qWarning("HIFI_Widget::renameLocalPreset // cannot rename %s", qPrintable(oldPath));
        refuse(kRenameFailed);
        return;
    }
    {
        const QScopedValueRollback<bool> quiet(mSuppressItemChanged, true);
        row->setText(name);
        row->setData(kPathRole, newPath);
        row->setData(kRenamingRole, false);
        row->setFlags(row->flags() & ~Qt::ItemIsEditable);
    }
    mPresetRenameItem = nullptr;
    mPresetRenameOldText.clear();
    mPresetRenameOldPath.clear();
    if (mSoftwareEqPath.compare(oldPath, Qt::CaseInsensitive) == 0) {
        showSelectedFileName(SoftwareEqStore::Preset, newPath);
        saveSoftwareEqSelection(true, newPath, name);
    }
}

void HIFI_Widget::endPresetRename()
{
    QListWidgetItem* row = mPresetRenameItem;
    if (row != nullptr) {
        const QScopedValueRollback<bool> quiet(mSuppressItemChanged, true);
        row->setText(mPresetRenameOldText);
        row->setData(kPathRole, mPresetRenameOldPath);
        row->setData(kRenamingRole, false);
        row->setFlags(row->flags() & ~Qt::ItemIsEditable);
    }
    mPresetRenameItem = nullptr;
    mPresetRenameOldText.clear();
    mPresetRenameOldPath.clear();
    mListWidgetPreset->viewport()->setCursor(Qt::ArrowCursor);
    refreshPresetHoverAtCursor();
    mListWidgetPreset->viewport()->update();
}

void HIFI_Widget::showListToolTipLater(const QString& text)
{
    // After the row is back: the editor closing would hide it at once.
    const QPointer<QWidget> viewport = mListWidgetPreset->viewport();
    QTimer::singleShot(0, this, [viewport, text] {
        if (viewport != nullptr) {
            QToolTip::showText(QCursor::pos(), HIFI_Widget::escapedToolTip(text), viewport);
        }
    });
}
