// The Import and Export menus of the HiFi page: measured and target curves
// and EQ files brought in (into the library folders, the software EQ or a
// device slot), and the shown EQ written out as a response table, an EQ text
// file or into a device slot. Every file is asked for through FileDialogs.

#include "hifi/HIFI_Widget.h"

#include "hifi/HifiMessageBox.h"
#include "hifi/HifiText.h"
#include "hifi/SoftwareEqStore.h"
#include "peq/graphwidget/EQGraphWidget.h"
#include "widgets/FileDialogs.h"

#include <QFileInfo>

namespace {

struct Message
{
    HifiText title;
    HifiText text;
};

const HifiText kCurveFilter = {"Curve Files (*.txt *.csv)", "曲线文件 (*.txt *.csv)"};
const HifiText kEqFilter = {"EQ Configuration Files (*.txt *.csv);;All Files (*)",
                            "EQ 配置文件 (*.txt *.csv);;所有文件 (*)"};
const HifiText kCurveHint = {
    "The curve file must contain at least 8 distinct points from 20-20000 Hz; the first two "
    "values on each line are frequency in Hz and response in dB.",
    "曲线文件需包含至少 8 个 20-20000 Hz 范围内的不同频点，每行前两个数值为频率 Hz 和响应 dB。"};
const HifiText kEqHint = {"Use REW/EAPO Filter text, a Generic filter table, or a filter CSV with standard headers; "
                          "JSON is not supported.",
                          "请使用 REW/EAPO Filter 文本、Generic 表格或带标准表头的滤波器 CSV；JSON 不支持。"};
const HifiText kNotCopied = {"Unable to copy the file to the application's Workspace directory.",
                             "无法将文件复制到应用程序 Workspace 目录。"};
const HifiText kExportedTo = {"Exported to: %1", "已导出：%1"};

// Index 0 the source curve, 1 the target curve.
const HifiText kCurveCaption[] = {{"Import Source", "导入 Source"}, {"Import Target", "导入 Target"}};
const Message kCurveRejected[] = {{{"Failed to Import Source Curve", "导入 Source 曲线失败"}, kCurveHint},
                                  {{"Failed to Import Target Curve", "导入 Target 曲线失败"}, kCurveHint}};
const Message kCurveNotCopied[] = {{{"Failed to Save Source Curve", "保存 Source 曲线失败"}, kNotCopied},
                                   {{"Failed to Save Target Curve", "保存 Target 曲线失败"}, kNotCopied}};

const HifiText kLocalCaption = {"Import EQ Locally", "导入滤波参数到本地"};
const Message kEqRejected = {{"Failed to Import EQ", "导入 EQ 失败"}, kEqHint};
const Message kEqNotCopied = {{"Failed to Save EQ", "保存 EQ 失败"}, kNotCopied};
const HifiText kDeviceCaption = {"Import EQ to Device", "导入滤波参数到设备"};
const Message kDeviceEqRejected = {{"Failed to Import EQ to Device", "导入设备 EQ 失败"}, kEqHint};

struct Export
{
    HifiText caption;
    HifiText defaultName;
    HifiText filter;
    const char* suffix;
    HifiText doneTitle;
    Message failed;
};

const Export kResponseExport = {{"Export Frequency Response", "导出频响曲线"},
                                {"Frequency Response.csv", "频响曲线导出.csv"},
                                {"CSV Files (*.csv)", "CSV 文件 (*.csv)"},
                                "csv",
                                {"Frequency Response Exported", "导出频响曲线完成"},
                                {{"Failed to Export Frequency Response", "导出频响曲线失败"},
                                 {"Unable to write to the destination CSV file.", "无法写入目标 CSV 文件。"}}};
const Export kEqExport = {{"Export EQ", "导出 EQ"},
                          {"EQ.txt", "滤波参数导出.txt"},
                          {"EQ Text Files (*.txt);;All Files (*)", "EQ 文本文件 (*.txt);;所有文件 (*)"},
                          "txt",
                          {"EQ Exported", "导出 EQ 完成"},
                          {{"Failed to Export EQ", "导出 EQ 失败"},
                           {"Unable to write to the destination EQ text file.", "无法写入目标 EQ 文本文件。"}}};

const HifiText kCurrentEq = {"the current EQ configuration", "当前 EQ 配置"};

void warn(HIFI_Widget* page, const Message& message)
{
    showPageMessageBox(page, QMessageBox::Warning, message.title.in(page->isChinese()),
                       message.text.in(page->isChinese()));
}

// The chosen path with the export's suffix on a name that has none; empty
// when the person cancelled.
QString askExportPath(HIFI_Widget* page, const Export& kind)
{
    const bool zh = page->isChinese();
    return FileDialogs::saveFile(kind.caption.in(zh), kind.defaultName.in(zh), kind.filter.in(zh),
                                 QString::fromLatin1(kind.suffix), page);
}

void reportExport(HIFI_Widget* page, const Export& kind, const QString& path, bool written)
{
    if (written) {
        const bool zh = page->isChinese();
        showPageMessageBox(page, QMessageBox::Information, kind.doneTitle.in(zh), kExportedTo.in(zh).arg(path));
    } else {
        warn(page, kind.failed);
    }
}

} // namespace

void HIFI_Widget::importSourceCurve()
{
    importCurve(SoftwareEqStore::Source);
}

void HIFI_Widget::importTargetCurve()
{
    importCurve(SoftwareEqStore::Target);
}

void HIFI_Widget::importCurve(int category)
{
    const int which = category == SoftwareEqStore::Source ? 0 : 1;
    const QString path =
        FileDialogs::openFile(kCurveCaption[which].in(mChinese), QString(), kCurveFilter.in(mChinese), this);
    if (path.isEmpty()) {
        return;
    }
    if (!loadCurveFile(category, path)) {
        warn(this, kCurveRejected[which]);
        return;
    }
    const QString copy = copyIntoLibrary(path, category);
    if (copy.isEmpty()) {
        // The curve stays in use from where it was chosen, and comes back from
        // there at the next start.
        saveCurveSelection(category, true, path);
        warn(this, kCurveNotCopied[which]);
        return;
    }
    addLibraryItem(category, copy);
    loadCurveFile(category, copy);
    saveCurveSelection(category, true, copy);
}

void HIFI_Widget::importEqLocally()
{
    const QString path = FileDialogs::openFile(kLocalCaption.in(mChinese), QString(), kEqFilter.in(mChinese), this);
    if (path.isEmpty()) {
        return;
    }
    if (!loadSoftwareEqFile(path, true)) {
        warn(this, kEqRejected);
        return;
    }
    // The host EQ is selected first, so the set that follows never lands in
    // the device set the device has selected.
    send(QStringLiteral("PEQSelection"), QStringLiteral("-1"));
    sendEqSetToDevice();
    mSoftwareEqLoaded = true;
    const QString copy = copyIntoLibrary(path, SoftwareEqStore::Preset);
    if (copy.isEmpty()) {
        // Recorded, so it loads at the next start; it lies outside the Preset
        // folder, so edits go to the device and are never written into it.
        saveSoftwareEqSelection(true, path, QFileInfo(path).completeBaseName());
        warn(this, kEqNotCopied);
        return;
    }
    addLibraryItem(SoftwareEqStore::Preset, copy);
    showSelectedFileName(SoftwareEqStore::Preset, copy);
    saveSoftwareEqSelection(true, copy, QFileInfo(copy).completeBaseName());
}

void HIFI_Widget::importEqToDevice()
{
    const QString path = FileDialogs::openFile(kDeviceCaption.in(mChinese), QString(), kEqFilter.in(mChinese), this);
    if (path.isEmpty()) {
        return;
    }
    EQCurveCalculator::EqSet set;
    if (!mEqGraph->parseEqFile(path, set)) {
        warn(this, kDeviceEqRejected);
        return;
    }
    askDeviceSlotAndTransfer(set, QFileInfo(path).absoluteFilePath(), true);
}

void HIFI_Widget::exportFrequencyResponse()
{
    const QString path = askExportPath(this, kResponseExport);
    if (!path.isEmpty()) {
        reportExport(this, kResponseExport, path, mEqGraph->saveResponseCurve(path));
    }
}

void HIFI_Widget::exportEq()
{
    const QString path = askExportPath(this, kEqExport);
    if (!path.isEmpty()) {
        reportExport(this, kEqExport, path, mEqGraph->saveEqFile(path));
    }
}

void HIFI_Widget::exportEqToDevice()
{
    askDeviceSlotAndTransfer(mEqGraph->currentEqData(), kCurrentEq.in(mChinese), false);
}
