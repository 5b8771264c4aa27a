// Update requests of the console: the factory page's two buttons and the
// about pages of the three settings windows. The window never updates
// anything itself: a firmware request from an about page restarts the unit
// into its update mode, waits until the unit or its update volume is listed
// again and then hands the update to the connection window, as do the
// factory buttons and a software request at once.

#include "mainwindow/MainWindow_ZQ40.h"

#include "app/AppSettingsSubject.h"
#include "connect/USBAudioAPI.h"
#include "device/DeviceZQ40.h"
#include "mainwindow/UpdateModeWait.h"
#include "platform/PrivacySettings.h"
#include "settings/WidgetAbout2.h"
#include "widgets/FileDialogs.h"

#include <QDir>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace {

const QString kModel = QStringLiteral("ZQ40");
const QString kUpdateFirmware = QStringLiteral("UpdateFirmware");
const QString kUpdateSoftware = QStringLiteral("UpdateSoftware");

bool chinese()
{
    return AppSettingsSubject::readSetting("Language").toString() == QLatin1String("Chinese");
}

} // namespace

const QString& MainWindow_ZQ40::firmwareFileFilter()
{
    static const QString kFilter = QStringLiteral("ZQ40_FW Files (ZQ40_FW*.Quorlan ZQ40_FW*.zip)");
    return kFilter;
}

void MainWindow_ZQ40::on_PageFctyPushButton1_clicked()
{
    emit attributeChanged(kModel, kUpdateFirmware, QString());
}

void MainWindow_ZQ40::on_PageFctyPushButton2_clicked()
{
    const QString title = chinese() ? QStringLiteral("选择固件文件") : QStringLiteral("Select Firmware File");
    const QString path = FileDialogs::openFile(title, QString(), firmwareFileFilter(), this);
    if (!path.isEmpty()) {
        emit attributeChanged(kModel, kUpdateFirmware, path);
    }
}

void MainWindow_ZQ40::connectAboutPage(WidgetAbout2& page, AboutForward forward)
{
    connect(&page, &WidgetAbout2::attributeChanged, this,
            [this, forward](QString objectName, QString attribute, QString value) {
                onAboutUpdateRequest(objectName, attribute, value, forward);
            });
}

void MainWindow_ZQ40::onAboutUpdateRequest(const QString& objectName, const QString& attribute, const QString& value,
                                           AboutForward forward)
{
    if (attribute == kUpdateSoftware) {
        emit attributeChanged(kModel, kUpdateSoftware, QString());
        return;
    }
    if (attribute != kUpdateFirmware) {
        return;
    }
    // The wait runs the event loop.
    const Busy busy(*this);
    // The unit restarts into its update mode; its link ends here.
    (mDevice.get()->*forward)(objectName, attribute, value);
    mDevice->stop();
    switch (UpdateModeWait::waitForDevice(this, kModel, [this] { return checkUpdateVolumeAccess(); })) {
    case UpdateModeWait::Result::Found:
        emit attributeChanged(kModel, kUpdateFirmware, value);
        break;
    case UpdateModeWait::Result::TimedOut:
        UpdateModeWait::showTimeout(this);
        break;
    case UpdateModeWait::Result::WindowGone:
    case UpdateModeWait::Result::Refused:
        break;
    }
}

bool MainWindow_ZQ40::checkUpdateVolumeAccess()
{
    const QList<VolumeInfo> volumes = USBAudioAPI::instance().mountedVolumes();
    for (const VolumeInfo& volume : volumes) {
        if (volume.fileSystemType != QLatin1String("msdos") || volume.displayName != kModel || !volume.valid ||
            !volume.ready) {
            continue;
        }
        const QString info = QDir::cleanPath(QDir(volume.rootPath).filePath(QStringLiteral("DeviceInfo.json")));
        if (PrivacySettings::readRefused(info)) {
            qWarning() << "MainWindow_ZQ40::checkUpdateVolumeAccess // reading" << info << "is not permitted";
            showVolumeAccessBox();
            return false;
        }
    }
    return true;
}

void MainWindow_ZQ40::showVolumeAccessBox()
{
    const bool zh = chinese();
    // On the heap: the window, its parent, may go while the box is open.
    QPointer<QMessageBox> box = new QMessageBox(
        QMessageBox::Warning,
        zh ? QStringLiteral("无法访问移动磁盘") : QStringLiteral("Cannot access removable volume"),
        zh ? QStringLiteral(
                 "固件升级需要访问设备的移动磁盘。\n请在“系统设置 → 隐私与安全性 → 文件与文件夹”中找到本应用，"
                 "并打开“可移除宗卷”，然后重试固件升级。")
           : QStringLiteral("Firmware updates require access to the device's removable volume.\nIn System Settings → "
                            "Privacy & Security → Files and Folders, find this app and enable Removable Volumes, then "
                            "retry the firmware update."),
        QMessageBox::NoButton, this);
    box->setStyleSheet(UpdateModeWait::messageBoxStyle());
    QPushButton* cancel =
        box->addButton(zh ? QStringLiteral("取消") : QStringLiteral("Cancel"), QMessageBox::RejectRole);
    box->setEscapeButton(cancel);
    // Where the system has no such page, the box offers only Cancel.
    QPushButton* open = nullptr;
    if (!PrivacySettings::removableVolumesPage().isEmpty()) {
        open = box->addButton(zh ? QStringLiteral("打开系统设置") : QStringLiteral("Open System Settings"),
                              QMessageBox::ActionRole);
    }
    // A message box sizes itself to its text and lays itself out anew with each
    // button; a spacer across its grid holds it at 560 pixels or more.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
        grid->addItem(new QSpacerItem(560, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
    box->exec();
    if (!box) {
        return;
    }
    const bool openPage = open && box->clickedButton() == open;
    delete box;
    if (openPage) {
        PrivacySettings::openRemovableVolumesPage();
    }
}
