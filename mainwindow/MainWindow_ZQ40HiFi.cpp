// The HiFi page of the console, built the first time the device's HiFi mode
// is shown, its settings window (system, device and about pages), built the
// first time it is opened, and the handlers that keep the page, the device
// tree and the device in step.

#include "mainwindow/MainWindow_ZQ40.h"

#include "app/AppSettingsSubject.h"
#include "app/UiFontFamilies.h"
#include "device/DeviceZQ40.h"
#include "hifi/HIFI_Widget.h"
#include "mainwindow/ConsoleSettings.h"
#include "mainwindow/Ui_MainWindow_ZQ40.h"
#include "settings/SettingsTreeRows.h"
#include "settings/WidgetAbout2.h"
#include "settings/WidgetSytem2.h"
#include "settings/ZQ40_PrivateWidget7.h"
#include "widgets/windows/TabWidgetS1M1.h"

#include <QGridLayout>
#include <QHash>

namespace {

// This is the same blue, #337BFF, that the HiFi tour uses.
const QColor kHiFiAccent(51, 123, 255);
// Both the system and device pages draw their switches with these two images.
const QString kSwitchOn = QStringLiteral(":/Icon/switchblue.svg");
const QString kSwitchOff = QStringLiteral(":/Icon/switchblueOff.svg");

// The device's EQ sets: the PEQ selection's entries on the page and in the tree.
const QStringList kEqSets = {QStringLiteral("EQ1"), QStringLiteral("EQ2"), QStringLiteral("EQ3")};

// The indices 0 to 2 follow the order in which buildHiFiSettings adds the System, Device and About
// tabs.
TabWindowBody::TabTitles hifiTabTitles()
{
    return {{QStringLiteral("English"),
             {{0, QStringLiteral("System")}, {1, QStringLiteral("Device")}, {2, QStringLiteral("About")}}},
            {QStringLiteral("Chinese"),
             {{0, QStringLiteral("系统设置")}, {1, QStringLiteral("设备设置")}, {2, QStringLiteral("关于")}}}};
}

} // namespace

void MainWindow_ZQ40::ensureHiFiPage()
{
    // The flag makes sure the page is built only once, however often HiFi mode is shown.
    if (!mHiFiPageCreated) {
        setupHiFiPage();
        mHiFiPageCreated = true;
    }
}

void MainWindow_ZQ40::ensureHiFiSettings()
{
    if (!mHiFiSettingsWindow) {
        // The release comes only after the build, because the calls that toHiFiTree hands to
        // mHiFiSettingsCalls dereference mHiFiDevicePage.
        buildHiFiSettings();
        mHiFiSettingsCalls.release();
    }
}

void MainWindow_ZQ40::setupHiFiPage()
{
    mHiFiPage = new HIFI_Widget(ui->PageHiFi);
    ui->gridLayout_11->addWidget(mHiFiPage, 0, 0);
    connect(mHiFiPage, &HIFI_Widget::attributeChanged, this, &MainWindow_ZQ40::in_mHiFiPage_attributeChanged);
    // The same three names go to the device tree in buildHiFiSettings and set the bound in
    // hifiTreeHolds.
    mHiFiPage->setDeviceEqSetNames(kEqSets);
    mHiFiPage->setPcmFilterNames({QStringLiteral("F1"), QStringLiteral("F2"), QStringLiteral("F3")});
}

void MainWindow_ZQ40::buildHiFiSettings()
{
    AppSettingsSubject& settings = AppSettingsSubject::instance();

    QFont font;
    font.setFamilies(uiFontFamilies());
    font.setPixelSize(16);
    font.setWeight(QFont::Bold);

    // The settings window and its pages, made in their places: the window
    // takes the factor the console's other floating windows have.
    mHiFiSettingsWindow = std::make_unique<TabWidgetS1M1>(this);
    TabWidgetS1M1& window = *mHiFiSettingsWindow;
    // All three pages are owned through unique_ptr members and are parented to the window's page
    // area.
    mHiFiSystemPage = std::make_unique<WidgetSytem2>(window.pageParent());
    mHiFiAboutPage = std::make_unique<WidgetAbout2>(window.pageParent());
    mHiFiDevicePage = std::make_unique<ZQ40_PrivateWidget7>(window.pageParent());
    followConsoleScale(
        window, [&window](double factor) { window.setScaleFactor(factor); }, true);
    window.setTabStretch({60, 72, 64, 72, 64, 72, 60});
    window.setThemeColor(kHiFiAccent);
    window.setResizable(false);
    // The window stays hidden until the page sends its "settings" attribute.
    window.hide();
    window.setName(QStringLiteral("Settings"));
    window.setFont(font);
    window.setTabTitles(hifiTabTitles());
    // The tabs are added as System, Device, About, matching title indices 0, 1 and 2.
    window.addTab(mHiFiSystemPage.get(), QStringLiteral("System"));
    window.addTab(mHiFiDevicePage.get(), QStringLiteral("Device"));
    window.addTab(mHiFiAboutPage.get(), QStringLiteral("About"));
    settings.addObserver(&window);

    WidgetSytem2& system = *mHiFiSystemPage;
    system.setName(QStringLiteral("SettingsSystem"));
    system.setFont(font);
    ConsoleSettings::fillSystemPage(system, kHiFiAccent, false, scaleInEffect());
    system.setSwitchImages(kSwitchOn, kSwitchOff);
    // This reads mHiFiPage, so the page must already exist. Later changes come back through
    // in_mHiFiSystemPage_attributeChanged.
    system.setFilteredFrAffectedByPreamp(mHiFiPage->filteredFrAffectedByPreamp());
    system.setFilteredFrRowVisible(true);
    system.hideAutoSaveRow();
    connect(&system, &WidgetSytem2::attributeChanged, this, &MainWindow_ZQ40::in_mHiFiSystemPage_attributeChanged);
    settings.addObserver(&system);

    WidgetAbout2& about = *mHiFiAboutPage;
    about.setName(QStringLiteral("SettingsAbout"));
    about.setFont(font);
    about.setModelName(QStringLiteral("ZQ40"));
    about.setFirmwareFileFilter(firmwareFileFilter());
    about.setThemeColor(kHiFiAccent, false);
    connectAboutPage(about, &DeviceZQ40::in_HIFIMenu_attributeChanged);
    settings.addObserver(&about);

    ZQ40_PrivateWidget7& device = *mHiFiDevicePage;
    device.setName(QStringLiteral("SettingsDevice"));
    device.setFont(font);
    device.setSwitchImages(kSwitchOn, kSwitchOff);
    // With the device as context object, the handler runs in the device object's thread and is
    // disconnected if the device object is destroyed.
    connect(&device, &ZQ40_PrivateWidget7::attributeChanged, mDevice.get(),
            [this](QString objectName, QString attribute, QString value) {
                in_mHiFiDevicePage_attributeChanged(objectName, attribute, value);
            });
    settings.addObserver(&device);

    // The language went out before these pages existed: they take it now.
    const QString language = AppSettingsSubject::readSetting("Language").toString();
    for (AppSettingsObserver* observer :
         {static_cast<AppSettingsObserver*>(&window), static_cast<AppSettingsObserver*>(&system),
          static_cast<AppSettingsObserver*>(&about), static_cast<AppSettingsObserver*>(&device)}) {
        // The object name is left empty. Each observer receives the current language exactly as a
        // settings change would deliver it.
        observer->appSettingsChanged(QString(), QStringLiteral("Language"), language);
    }
    device.setPEQList(kEqSets);
}

bool MainWindow_ZQ40::hifiTreeHolds(const QString& list, int index) const
{
    if (mHiFiDevicePage) {
        // Once the tree exists, it alone decides which entries are valid.
        return SettingsTreeRows::holdsEntry(*mHiFiDevicePage, list, index);
    }
    // Before the tree is built, the limit comes from fixed lists. For PEQSelection there are 3
    // entries, so index 2 holds and index 3 or -1 does not.
    const int entries = list == QLatin1String("PEQSelection") ? int(kEqSets.size())
                                                              : int(ZQ40_PrivateWidget7::entries(list).english.size());
    return index >= 0 && index < entries;
}

void MainWindow_ZQ40::toHiFiTree(const QString& key, const std::function<void(ZQ40_PrivateWidget7&)>& change)
{
    mHiFiSettingsCalls.call(key, [this, change] { change(*mHiFiDevicePage); });
}

void MainWindow_ZQ40::in_mHiFiPage_attributeChanged(QString objectName, QString attribute, QString value)
{
    // A value that is not a number gives 0.
    const int v = value.toInt();
    // The tree's setter for each of the page's choices it shows.
    static const QHash<QString, void (ZQ40_PrivateWidget7::*)(int)> kTreeSetters = {
        {QStringLiteral("OutputSelect"), &ZQ40_PrivateWidget7::setOutputSelect},
        {QStringLiteral("PEQ"), &ZQ40_PrivateWidget7::setPEQ},
        {QStringLiteral("PEQSelection"), &ZQ40_PrivateWidget7::setPEQSelection},
        {QStringLiteral("PCMFilter"), &ZQ40_PrivateWidget7::setPCMFilter},
        {QStringLiteral("Gain"), &ZQ40_PrivateWidget7::setGain},
        {QStringLiteral("InputSelection"), &ZQ40_PrivateWidget7::setInputSelection}};
    if (attribute == QLatin1String("settings")) {
        // The window is built on first use. The "settings" attribute is still forwarded to the
        // device at the end.
        ensureHiFiSettings();
        mHiFiSettingsWindow->show();
    } else if (const auto setter = kTreeSetters.constFind(attribute); setter != kTreeSetters.constEnd()) {
        // The page counts outputs from 1, the tree and the device from 0.
        const bool output = attribute == QLatin1String("OutputSelect");
        // For example, page output 2 becomes tree entry 1, and the device is also sent "1".
        const int shown = output ? v - 1 : v;
        // The setter and value are copied into the lambda, so it can run later, once the tree is
        // built.
        toHiFiTree(attribute, [set = *setter, shown](ZQ40_PrivateWidget7& tree) { (tree.*set)(shown); });
        if (output) {
            value = QString::number(shown);
        }
    }
    // Every attribute reaches the device, including those the page alone handles, after any
    // rewriting above.
    mDevice->in_HIFIMenu_attributeChanged(objectName, attribute, value);
}

void MainWindow_ZQ40::in_mHiFiDevicePage_attributeChanged(QString objectName, QString attribute, QString value)
{
    bool isNumber = false;
    const int v = value.toInt(&isNumber);
    HIFI_Widget& page = *mHiFiPage;
    if (attribute == QLatin1String("Balance")) {
        // Half-dB steps to the device's code: 500 per step right, 5 per step left.
        if (isNumber && v > 0) {
            value = QString::number(v * 500);
        } else if (isNumber && v < 0) {
            value = QString::number(-v * 5);
        }
    } else if (attribute == QLatin1String("OutputSelect")) {
        // The tree counts from 0 and the page from 1, so tree entry 0 selects page output 1.
        page.setOutputSelection(v + 1);
    } else if (attribute == QLatin1String("PCMFilter")) {
        page.setPcmFilterIndex(v);
    } else if (attribute == QLatin1String("PEQ")) {
        page.setPeqEnabled(v != 0);
    } else if (attribute == QLatin1String("PEQSelection")) {
        page.setPeqSelection(v);
    } else if (attribute == QLatin1String("Gain")) {
        page.setGainChecked(v != 0);
    } else if (attribute == QLatin1String("InputSelection")) {
        page.setInputSource(v);
    } else if (attribute == QLatin1String("VolumeStep")) {
        page.setDeviceVolumeStep(v);
    }
    // Only Balance is rewritten; every other value goes to the device as it came.
    mDevice->in_HIFIMenu_attributeChanged(objectName, attribute, value);
}

void MainWindow_ZQ40::in_mHiFiSystemPage_attributeChanged(QString objectName, QString attribute, QString value)
{
    Q_UNUSED(objectName);
    if (attribute == QLatin1String("FilteredFrAffectedByPreamp")) {
        mHiFiPage->setFilteredFrAffectedByPreamp(value.toInt() != 0);
    } else if (attribute == QLatin1String("TeachingTips")) {
        // Setting the key back to true lets GuideTour::pending pass again. The window is closed
        // first so it does not cover the tour.
        AppSettingsSubject::writeSetting("ZQ40/HiFiTeachingTips", true);
        mHiFiSettingsWindow->close();
        showHiFiGuide();
    }
}
