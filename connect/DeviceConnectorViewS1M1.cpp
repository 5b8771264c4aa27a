/*
 * Builds the S1M1 connection view as a stack of pages, one per page index, where only empty
 * placeholders exist at first. page() fills a page in with its labels, buttons and check box the
 * first time it is shown or written to. Texts come from kTexts in the language set by setLanguage.
 * Fonts are fitted to the view's height once it shows and are reapplied to every built page, and
 * the version and progress setters write into widgets kept in member pointers. Clicks and check
 * box changes go out through attributeChanged as the page name, "Update" and an action value.
 */
#include "connect/DeviceConnectorViewS1M1.h"

#include "app/GlobalFont.h"
#include "widgets/Restyle.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QSpacerItem>
#include <QStackedWidget>

namespace {
const QString kEnglish = QStringLiteral("English");
const QString kChinese = QStringLiteral("Chinese");
const QString kUpdate = QStringLiteral("Update");

const char* const kWhiteLabelStyle = "QLabel {   color: rgb(255, 255, 255);}";
const char* const kGreyLabelStyle = "QLabel {   color: rgb(102, 102, 102);}";
const char* const kSecondaryButtonStyle = "QPushButton {   background-color: rgb(48, 48, 48);   color: rgb(255, 255, "
                                          "255);   border: none;   border-radius: 8px;}";
const char* const kPrimaryButtonStyle = "QPushButton {   background-color: rgb(1, 150, 65);   color: rgb(255, 255, "
                                        "255);   border: none;   border-radius: 8px;}";
// %1 is the text colour, %2 the spacing and %3 the indicator's width and height; dressPage fills
// them in from the view's height.
const char* const kCheckBoxStyle =
    "QCheckBox {    color: %1;    spacing: %2;}QCheckBox::indicator {    width: %3;    height: %3;}"
    "QCheckBox::indicator:unchecked {    image: url(:/Icon/CheckBox_Uncheck.svg);}"
    "QCheckBox::indicator:checked {    image: url(:/Icon/CheckBox_Checked.svg);}";
const char* const kProgressBarStyle = "QProgressBar {   background-color: rgb(51, 51, 51);   border: none;   "
                                      "border-radius: 2px;}QProgressBar::chunk {   background-color: rgb(3, 149, "
                                      "65);   border-radius: 2px;}";

// The texts of every widget, by language.
struct PageText
{
    const char* widget;
    const char* english;
    const char* chinese;
};

// Entries are matched against object names, so an entry does nothing until its widget is built.
// The Page8 entries are placeholders that are written only when the progress page is first built
// (see isProgressText).
const PageText kTexts[] = {
    {"Page0Label1", "No device connected", "无设备连接"},
    {"Page1Label1", "Connecting to device...", "设备连接中......"},
    {"Page2Label1", "Please install the driver", "请安装驱动"},
    {"Page3Label1", "Connection failed", "连接失败"},
    {"Page4Label1", "Multiple devices detected. Please disconnect extra devices.",
     "检测到多个设备，请断开不必要的设备"},
    {"Page5Label1", "Checking for updates......", "检查更新中......"},
    {"Page6LabelTitle", "Software Update", "软件更新"},
    {"Page6Label1", "Available version : V0.1.0", "最新版本 : V0.1.0"},
    {"Page6Label2", "Current version : V0.0.0", "当前版本 : V0.0.0"},
    {"Page7Label1", "Network error", "网络错误"},
    {"Page8Label1", "ProgressText", "进度文本"},
    {"Page8Label2", "ProgressMessages", "进度信息"},
    {"Page9Label1", "Download failed.", "下载失败"},
    {"PageALabel1", "Download failed.", "下载失败"},
    {"PageBLabel", "DFU failed. Please restart the device and try again.", "固件升级失败，请重启设备重试升级"},
    {"PageCLabel", "DFU successful. Please restart the device.", "固件升级成功，请重启设备"},
    {"Page6PushButton1", "Cancel", "取消"},
    {"Page7PushButton1", "Cancel", "取消"},
    {"Page9PushButton1", "Cancel", "取消"},
    {"PageAPushButton1", "Cancel", "取消"},
    {"Page6PushButton2", "Update", "更新"},
    {"Page7PushButton2", "Retry", "重试"},
    {"Page9PushButton2", "Retry", "重试"},
    {"PageAPushButton2", "Retry", "重试"},
    {"PageBPushButton", "Ok", "确定"},
    {"PageCPushButton", "Ok", "确定"},
    {"Page6CheckBox", "Don't check for updates", "不再检查更新"},
    {"Page7CheckBox", "Don't check for updates", "不再检查更新"},
    {"Page9CheckBox", "Don't check for updates", "不再检查更新"},
};

// Labels and any QAbstractButton, check boxes included, take the text; other widgets are left as
// they are.
void setWidgetText(QWidget* widget, const QString& text)
{
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(text);
    }
}

bool isProgressText(const char* widget)
{
    return qstrcmp(widget, "Page8Label1") == 0 || qstrcmp(widget, "Page8Label2") == 0;
}

QFont resized(QFont font, int pointDelta)
{
    // The size is clamped to at least 1 point. For example, a 10-point font with delta -4 becomes
    // 6, and a 3-point font with -4 becomes 1.
    font.setPointSize(qMax(1, font.pointSize() + pointDelta));
    return font;
}
} // namespace

DeviceConnectorViewS1M1::DeviceConnectorViewS1M1(QWidget* parent) : DeviceConnectorViewBase(parent)
{
    // The stack must exist before setPage, which looks the index up in stackedWidget; the view
    // then starts in English.
    buildForm();
    setLanguage(kEnglish);
    setPage(PageNoDevice);
}

DeviceConnectorViewS1M1::~DeviceConnectorViewS1M1() = default;

void DeviceConnectorViewS1M1::buildForm()
{
    if (objectName().isEmpty()) {
        setObjectName(QStringLiteral("DeviceConnectorViewS1M1"));
    }
    setWindowTitle(QStringLiteral("Form"));
    resize(300, 200);
    setMinimumSize(30, 20);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->setSpacing(0);
    stackedWidget = new QStackedWidget(this);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    stackedWidget->setLineWidth(0);
    gridLayout->addWidget(stackedWidget, 0, 0);
    // Empty pages hold the places; page() fills one in when it is first needed.
    for (int index = 0; index < PageCount; ++index) {
        auto* page = new QWidget(stackedWidget);
        // The name is "Page" plus the index in upper-case hexadecimal, so 10 gives "PageA" and 12
        // "PageC". buildPage, kTexts and the slot tables in connectButtons all rely on these
        // names.
        page->setObjectName(QStringLiteral("Page") + QString::number(index, 16).toUpper());
        stackedWidget->addWidget(page);
    }
}

QWidget* DeviceConnectorViewS1M1::page(int index)
{
    QWidget* page = stackedWidget->widget(index);
    // mBuiltPages records the filled-in pages, so each page is built, connected and translated
    // only once. The translation passes building = true so the progress placeholders are written
    // too.
    if (!mBuiltPages.contains(page)) {
        buildPage(page, index);
        connectButtons(page);
        translatePage(page, true);
        // Before the first show there is no fit yet: the show fits and dresses
        // every page. After it, a page made while hidden takes the fit at once.
        if (mFitted) {
            dressPage(page);
        }
        mBuiltPages.append(page);
    }
    return page;
}

void DeviceConnectorViewS1M1::buildPage(QWidget* page, int index)
{
    const QString name = page->objectName();
    // Any index without its own case gets a single message line, named after the page plus
    // "Label1".
    switch (index) {
    case PageSoftwareOffer:
        buildOfferPage(page);
        break;
    case PageNetworkError:
    case PageSoftwareDownloadFailed:
        // These two pages carry the "Don't check for updates" box; the firmware download failure
        // page has the same buttons without it.
        buildButtonPage(page, name + QStringLiteral("Label1"),
                        {name + QStringLiteral("PushButton1"), name + QStringLiteral("PushButton2")}, true);
        break;
    case PageProgress:
        buildProgressPage(page);
        break;
    case PageFirmwareDownloadFailed:
        buildButtonPage(page, name + QStringLiteral("Label1"),
                        {name + QStringLiteral("PushButton1"), name + QStringLiteral("PushButton2")}, false);
        break;
    case PageFirmwareFailed:
    case PageFirmwareSucceeded:
        // The label and button of these pages have no number in their names, which matches their
        // entries in kTexts and the slot table.
        buildButtonPage(page, name + QStringLiteral("Label"), {name + QStringLiteral("PushButton")}, false);
        break;
    default:
        buildMessagePage(page);
        break;
    }
}

void DeviceConnectorViewS1M1::buildMessagePage(QWidget* page)
{
    // One line of text between two spacers.
    QGridLayout* layout = addPageLayout(page, {9, 3, 12});
    addSpacer(layout, 0);
    addLabel(layout, 1, page->objectName() + QStringLiteral("Label1"), kWhiteLabelStyle);
    addSpacer(layout, 2);
}

void DeviceConnectorViewS1M1::buildOfferPage(QWidget* page)
{
    // Nine rows: title, available version, a thin gap, installed version, gap, buttons, gap, check
    // box and end gap. mPage6Label1 and mPage6Label2 keep the version labels for showVersions.
    QGridLayout* layout = addPageLayout(page, {13, 5, 1, 5, 5, 7, 12, 5, 10});
    addLabel(layout, 0, QStringLiteral("Page6LabelTitle"), kWhiteLabelStyle);
    mPage6Label1 = addLabel(layout, 1, QStringLiteral("Page6Label1"), kWhiteLabelStyle);
    addSpacer(layout, 2);
    mPage6Label2 = addLabel(layout, 3, QStringLiteral("Page6Label2"), kGreyLabelStyle);
    addSpacer(layout, 4);
    addButtonRow(layout, 5, {QStringLiteral("Page6PushButton1"), QStringLiteral("Page6PushButton2")});
    addSpacer(layout, 6);
    addCheckBoxRow(layout, 7);
    addSpacer(layout, 8);
}

void DeviceConnectorViewS1M1::buildButtonPage(QWidget* page, const QString& labelName, const QStringList& buttonNames,
                                              bool withCheckBox)
{
    // A message and a row of buttons, and on the pages of the update check
    // the check box that turns it off.
    QGridLayout* layout =
        addPageLayout(page, withCheckBox ? QList<int>{19, 5, 5, 7, 12, 5, 10} : QList<int>{19, 5, 5, 7, 27});
    addSpacer(layout, 0);
    addLabel(layout, 1, labelName, kWhiteLabelStyle);
    addSpacer(layout, 2);
    addButtonRow(layout, 3, buttonNames);
    addSpacer(layout, 4);
    if (withCheckBox) {
        addCheckBoxRow(layout, 5);
        addSpacer(layout, 6);
    }
}

void DeviceConnectorViewS1M1::buildProgressPage(QWidget* page)
{
    // The bar's column has stretch 25 between two of 10, so it spans 25/45 of the width. The two
    // labels are kept for setProgressText and setProgressMessage.
    QGridLayout* layout = addPageLayout(page, {25, 10, 6, 1, 4, 10, 40});
    addSpacer(layout, 0);
    mPage8Label1 = addLabel(layout, 1, QStringLiteral("Page8Label1"), kWhiteLabelStyle);
    addSpacer(layout, 2);
    auto* progressRow = new QGridLayout;
    progressRow->setContentsMargins(0, 0, 0, 0);
    progressRow->setSpacing(0);
    mPage8ProgressBar = new QProgressBar(page);
    mPage8ProgressBar->setObjectName(QStringLiteral("Page8ProgressBar"));
    mPage8ProgressBar->setMinimumSize(1, 1);
    mPage8ProgressBar->setRange(0, 100);
    mPage8ProgressBar->setValue(0);
    mPage8ProgressBar->setAlignment(Qt::AlignCenter);
    mPage8ProgressBar->setTextVisible(false);
    mPage8ProgressBar->setStyleSheet(QString::fromLatin1(kProgressBarStyle));
    progressRow->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 0);
    progressRow->addWidget(mPage8ProgressBar, 0, 1);
    progressRow->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    progressRow->setColumnStretch(0, 10);
    progressRow->setColumnStretch(1, 25);
    progressRow->setColumnStretch(2, 10);
    layout->addLayout(progressRow, 3, 0);
    addSpacer(layout, 4);
    mPage8Label2 = addLabel(layout, 5, QStringLiteral("Page8Label2"), kGreyLabelStyle);
    addSpacer(layout, 6);
}

QGridLayout* DeviceConnectorViewS1M1::addPageLayout(QWidget* page, const QList<int>& rowStretches)
{
    // Margins and spacing are zero, so only the row stretches, applied in order, set the
    // proportions.
    auto* layout = new QGridLayout(page);
    layout->setObjectName(page->objectName() + QStringLiteral("Layout"));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int row = 0; row < rowStretches.size(); ++row) {
        layout->setRowStretch(row, rowStretches.at(row));
    }
    return layout;
}

QLabel* DeviceConnectorViewS1M1::addLabel(QGridLayout* layout, int row, const QString& name, const char* styleSheet)
{
    auto* label = new QLabel(layout->parentWidget());
    label->setObjectName(name);
    label->setLineWidth(0);
    label->setAlignment(Qt::AlignCenter);
    // Long messages wrap rather than run out of the window; the row grows for them.
    label->setWordWrap(true);
    // Ignored horizontally, so a long text cannot widen the page; it wraps to the width the layout
    // gives.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    label->setStyleSheet(QString::fromLatin1(styleSheet));
    layout->addWidget(label, row, 0);
    return label;
}

void DeviceConnectorViewS1M1::addSpacer(QGridLayout* layout, int row)
{
    // The spacer expands vertically from no minimum height, so spacers share the spare height by
    // their row stretch.
    layout->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), row, 0);
}

void DeviceConnectorViewS1M1::addButtonRow(QGridLayout* layout, int row, const QStringList& names)
{
    // Two buttons: columns 13, 8, 1, 8, 13; one button: 100, 40, 100.
    const QList<int> stretches = names.size() == 2 ? QList<int>{13, 8, 1, 8, 13} : QList<int>{100, 40, 100};
    QWidget* page = layout->parentWidget();
    auto* buttonRow = new QGridLayout;
    buttonRow->setObjectName(page->objectName() + QStringLiteral("ButtonLayout"));
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(0);
    for (int column = 0; column < stretches.size(); ++column) {
        buttonRow->setColumnStretch(column, stretches.at(column));
        // Even columns hold spacers and odd columns hold buttons, with name index column / 2. With
        // two names, column 1 takes the first and column 3 the second; with one name, column 1
        // takes it.
        if (column % 2 == 0) {
            buttonRow->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, column);
            continue;
        }
        auto* button = new QPushButton(page);
        button->setObjectName(names.at(column / 2));
        // Ignored in both directions, so the button's size comes only from the stretches and not
        // from its text.
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        button->setFocusPolicy(Qt::NoFocus);
        // Cancel is the quiet button; the others are green.
        const bool primary = !button->objectName().endsWith(QLatin1String("PushButton1"));
        button->setStyleSheet(QString::fromLatin1(primary ? kPrimaryButtonStyle : kSecondaryButtonStyle));
        buttonRow->addWidget(button, 0, column);
    }
    layout->addLayout(buttonRow, row, 0);
}

void DeviceConnectorViewS1M1::addCheckBoxRow(QGridLayout* layout, int row)
{
    QWidget* page = layout->parentWidget();
    auto* checkRow = new QGridLayout;
    checkRow->setObjectName(page->objectName() + QStringLiteral("CheckBoxLayout"));
    checkRow->setContentsMargins(0, 0, 0, 0);
    checkRow->setSpacing(0);
    auto* checkBox = new QCheckBox(page);
    checkBox->setObjectName(page->objectName() + QStringLiteral("CheckBox"));
    checkBox->setFocusPolicy(Qt::NoFocus);
    checkRow->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 0);
    checkRow->addWidget(checkBox, 0, 1);
    checkRow->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    // Stretches 2, 5 and 10 set the check box left of centre.
    checkRow->setColumnStretch(0, 2);
    checkRow->setColumnStretch(1, 5);
    checkRow->setColumnStretch(2, 10);
    layout->addLayout(checkRow, row, 0);
}

void DeviceConnectorViewS1M1::connectButtons(QWidget* page)
{
    using View = DeviceConnectorViewS1M1;
    static const struct
    {
        const char* name;
        void (View::*slot)();
    } buttonSlots[] = {
        {"Page6PushButton1", &View::on_Page6PushButton1_clicked},
        {"Page6PushButton2", &View::on_Page6PushButton2_clicked},
        {"Page7PushButton1", &View::on_Page7PushButton1_clicked},
        {"Page7PushButton2", &View::on_Page7PushButton2_clicked},
        {"Page9PushButton1", &View::on_Page9PushButton1_clicked},
        {"Page9PushButton2", &View::on_Page9PushButton2_clicked},
        {"PageAPushButton1", &View::on_PageAPushButton1_clicked},
        {"PageAPushButton2", &View::on_PageAPushButton2_clicked},
        {"PageBPushButton", &View::on_PageBPushButton_clicked},
        {"PageCPushButton", &View::on_PageCPushButton_clicked},
    };
    static const struct
    {
        const char* name;
        void (View::*slot)(int);
    } checkBoxSlots[] = {
        {"Page6CheckBox", &View::on_Page6CheckBox_stateChanged},
        {"Page7CheckBox", &View::on_Page7CheckBox_stateChanged},
        {"Page9CheckBox", &View::on_Page9CheckBox_stateChanged},
    };
    // Each page reaches this method once, from page(), so no slot is connected twice; only the
    // page that holds a named widget gets its connection.
    for (const auto& entry : buttonSlots) {
        if (auto* button = page->findChild<QPushButton*>(QLatin1String(entry.name))) {
            connect(button, &QPushButton::clicked, this, entry.slot);
        }
    }
    for (const auto& entry : checkBoxSlots) {
        if (auto* checkBox = page->findChild<QCheckBox*>(QLatin1String(entry.name))) {
            connect(checkBox, &QCheckBox::stateChanged, this, entry.slot);
        }
    }
}

void DeviceConnectorViewS1M1::dressPage(QWidget* page)
{
    // Main texts take the view's font; the version installed and the check
    // boxes are two points smaller, the progress message four.
    const QFont smaller = resized(mFont, -2);
    for (QLabel* label : page->findChildren<QLabel*>()) {
        // The installed-version label is two points smaller and the progress message four; every
        // other label takes the fitted font.
        label->setFont(label == mPage6Label2 ? smaller : label == mPage8Label2 ? resized(mFont, -4) : mFont);
    }
    for (QPushButton* button : page->findChildren<QPushButton*>()) {
        button->setFont(mFont);
    }
    // Spacing and indicator size follow the view's height: at 400 pixels the spacing is 8px and
    // the indicator 20px.
    const int h = height();
    const QString checkBoxStyle =
        QString::fromLatin1(kCheckBoxStyle)
            .arg(QStringLiteral("rgb(255, 255, 255)"), QString::number(h * 0.02) + QStringLiteral("px"),
                 QString::number(h * 0.05) + QStringLiteral("px"));
    for (QCheckBox* checkBox : page->findChildren<QCheckBox*>()) {
        checkBox->setFont(smaller);
        restyle(checkBox, checkBoxStyle);
    }
}

void DeviceConnectorViewS1M1::translatePage(QWidget* page, bool building)
{
    for (const PageText& text : kTexts) {
        // The progress texts are the owner's (the placeholders only fill a new
        // page): a change of language keeps them until the next report.
        if (!building && isProgressText(text.widget)) {
            continue;
        }
        // A name that the page does not hold is skipped, so the whole table can be passed over
        // every page.
        if (auto* widget = page->findChild<QWidget*>(QLatin1String(text.widget))) {
            setWidgetText(widget, QString::fromUtf8(mEnglish ? text.english : text.chinese));
        }
    }
}

void DeviceConnectorViewS1M1::resizeEvent(QResizeEvent* event)
{
    DeviceConnectorViewBase::resizeEvent(event);
    // Hidden, the view may pass through sizes it never shows at; each size
    // tried in a fit is a font engine of its own, so fitting waits for the show.
    if (isVisible()) {
        fitToHeight();
    }
}

void DeviceConnectorViewS1M1::showEvent(QShowEvent* event)
{
    DeviceConnectorViewBase::showEvent(event);
    fitToHeight();
}

void DeviceConnectorViewS1M1::fitToHeight()
{
    // The target height is a twelfth of the view's height: a 360-pixel view asks GlobalFont for a
    // size that fits 30 pixels. mFitted then lets page() dress pages built later.
    mFont.setPointSize(GlobalFont::fitPointSizeToHeight(std::as_const(mFont), height() / 12));
    mFitted = true;
    for (QWidget* page : std::as_const(mBuiltPages)) {
        dressPage(page);
    }
}

void DeviceConnectorViewS1M1::setFont(QFont font)
{
    mFont = font;
    // Once a fit exists it is kept while hidden too: a new font is fitted
    // at once, to the view's present height.
    if (isVisible() || mFitted) {
        fitToHeight();
        update();
    }
}

void DeviceConnectorViewS1M1::setLanguage(QString language)
{
    mLanguage = language;
    const bool english = language == kEnglish;
    // An unknown language is still stored in mLanguage, so showVersions writes nothing for it,
    // while the other texts keep their last language.
    if (!english && language != kChinese) {
        return;
    }
    mEnglish = english;
    for (QWidget* page : std::as_const(mBuiltPages)) {
        translatePage(page, false);
    }
    // translatePage has just written the kTexts placeholders onto the version labels, so the real
    // versions are written again here.
    if (mVersionsSet) {
        showVersions();
    }
}

QString DeviceConnectorViewS1M1::versionSuffix(const QString& version)
{
    // Only a last dot-separated part of exactly "0" drops the suffix: "1.4.0" shows as it is and
    // "1.4.2" as "1.4.2 Beta". A version with no dot is its own last part, so "3" gets " Beta".
    return version.section(QLatin1Char('.'), -1) == QLatin1String("0") ? QString() : QStringLiteral(" Beta");
}

void DeviceConnectorViewS1M1::setVersion(QString current, QString latest)
{
    mCurrentVersion = current;
    mLatestVersion = latest;
    mVersionsSet = true;
    // The offer page is built first, since showVersions writes through mPage6Label1 and
    // mPage6Label2.
    page(PageSoftwareOffer);
    showVersions();
}

void DeviceConnectorViewS1M1::showVersions()
{
    QString available;
    QString installed;
    if (mLanguage == kEnglish) {
        available = QStringLiteral("Available version : V");
        installed = QStringLiteral("Current version : V");
    } else if (mLanguage == kChinese) {
        available = QStringLiteral("最新版本 : V");
        installed = QStringLiteral("当前版本 : V");
    } else {
        return;
    }
    mPage6Label1->setText(available + mLatestVersion + versionSuffix(mLatestVersion));
    mPage6Label2->setText(installed + mCurrentVersion + versionSuffix(mCurrentVersion));
}

void DeviceConnectorViewS1M1::setProgressText(QString text)
{
    // page() builds the progress page on first use, so mPage8Label1 exists even before the page
    // has been shown.
    page(PageProgress);
    mPage8Label1->setText(text);
}

void DeviceConnectorViewS1M1::setProgressMessage(QString text)
{
    page(PageProgress);
    mPage8Label2->setText(text);
}

void DeviceConnectorViewS1M1::setProgressValue(int value)
{
    page(PageProgress);
    mPage8ProgressBar->setValue(value);
}

int DeviceConnectorViewS1M1::currentPage()
{
    return stackedWidget->currentIndex();
}

void DeviceConnectorViewS1M1::setPage(int index)
{
    // An index outside the stack is only logged, and the current page stays.
    if (index < 0 || index >= stackedWidget->count()) {
        qWarning() << "DeviceConnectorViewS1M1::setPage // no page" << index;
        return;
    }
    // Fill the page in while it is still hidden, so that its widgets show with it.
    page(index);
    stackedWidget->setCurrentIndex(index);
}

QString DeviceConnectorViewS1M1::checkBoxValue(int state)
{
    // The box reads "Don't check for updates", so a checked box turns the automatic check off.
    return state == Qt::Checked ? QStringLiteral("AutoCheckOFF") : QStringLiteral("AutoCheckON");
}

void DeviceConnectorViewS1M1::reportUpdate(const QString& page, const QString& value)
{
    // The page name goes out as objectName and "Update" as the attribute; the value is the action,
    // such as "Cancel" or "RetryFetch".
    emit attributeChanged(page, kUpdate, value);
}

void DeviceConnectorViewS1M1::on_Page6PushButton1_clicked()
{
    reportUpdate(QStringLiteral("Page6"), QStringLiteral("Cancel"));
}

void DeviceConnectorViewS1M1::on_Page6PushButton2_clicked()
{
    reportUpdate(QStringLiteral("Page6"), QStringLiteral("UpdateSoftware"));
}

void DeviceConnectorViewS1M1::on_Page6CheckBox_stateChanged(int state)
{
    reportUpdate(QStringLiteral("Page6"), checkBoxValue(state));
}

void DeviceConnectorViewS1M1::on_Page7PushButton1_clicked()
{
    reportUpdate(QStringLiteral("Page7"), QStringLiteral("Cancel"));
}

void DeviceConnectorViewS1M1::on_Page7PushButton2_clicked()
{
    reportUpdate(QStringLiteral("Page7"), QStringLiteral("RetryFetch"));
}

void DeviceConnectorViewS1M1::on_Page7CheckBox_stateChanged(int state)
{
    reportUpdate(QStringLiteral("Page7"), checkBoxValue(state));
}

void DeviceConnectorViewS1M1::on_Page9PushButton1_clicked()
{
    reportUpdate(QStringLiteral("Page9"), QStringLiteral("Cancel"));
}

void DeviceConnectorViewS1M1::on_Page9PushButton2_clicked()
{
    reportUpdate(QStringLiteral("Page9"), QStringLiteral("RetryDownloadSoftware"));
}

void DeviceConnectorViewS1M1::on_Page9CheckBox_stateChanged(int state)
{
    reportUpdate(QStringLiteral("Page9"), checkBoxValue(state));
}

void DeviceConnectorViewS1M1::on_PageAPushButton1_clicked()
{
    reportUpdate(QStringLiteral("PageA"), QStringLiteral("Cancel"));
}

void DeviceConnectorViewS1M1::on_PageAPushButton2_clicked()
{
    reportUpdate(QStringLiteral("PageA"), QStringLiteral("RetryDownloadFirmware"));
}

void DeviceConnectorViewS1M1::on_PageBPushButton_clicked()
{
    // The Ok buttons of both DFU result pages report Cancel as their action.
    reportUpdate(QStringLiteral("PageB"), QStringLiteral("Cancel"));
}

void DeviceConnectorViewS1M1::on_PageCPushButton_clicked()
{
    reportUpdate(QStringLiteral("PageC"), QStringLiteral("Cancel"));
}
