#include "connect/DeviceConnectorViewS1M1.h"

#include "app/GlobalFont.h"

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

void setWidgetText(QWidget* widget, const QString& text)
{
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(text);
    }
}

QFont resized(QFont font, int pointDelta)
{
    font.setPointSize(qMax(1, font.pointSize() + pointDelta));
    return font;
}
} // namespace

DeviceConnectorViewS1M1::DeviceConnectorViewS1M1(QWidget* parent) : DeviceConnectorViewBase(parent)
{
    buildForm();
    applyStyleSheets();
    setLanguage(kEnglish);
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

    // Pages 0 to 5: one line of text between two spacers.
    for (int page = PageNoDevice; page <= PageCheckingUpdates; ++page) {
        const QString name = QStringLiteral("Page%1").arg(page);
        auto* layout = static_cast<QGridLayout*>(addPage(name, {9, 3, 12})->layout());
        addSpacer(layout, 0);
        mMainLabels.append(addLabel(layout, 1, name + QStringLiteral("Label1")));
        addSpacer(layout, 2);
    }

    auto* page6 = static_cast<QGridLayout*>(addPage(QStringLiteral("Page6"), {13, 5, 1, 5, 5, 7, 12, 5, 10})->layout());
    mMainLabels.append(addLabel(page6, 0, QStringLiteral("Page6LabelTitle")));
    mPage6Label1 = addLabel(page6, 1, QStringLiteral("Page6Label1"));
    mMainLabels.append(mPage6Label1);
    addSpacer(page6, 2);
    mPage6Label2 = addLabel(page6, 3, QStringLiteral("Page6Label2"));
    addSpacer(page6, 4);
    const QList<QPushButton*> page6Buttons = addButtonRow(
        page6, 5, QStringLiteral("Page6"), {QStringLiteral("Page6PushButton1"), QStringLiteral("Page6PushButton2")});
    addSpacer(page6, 6);
    QCheckBox* page6CheckBox = addCheckBoxRow(page6, 7, QStringLiteral("Page6"));
    addSpacer(page6, 8);

    QList<QPushButton*> page7Buttons;
    QCheckBox* page7CheckBox = addRetryPage(QStringLiteral("Page7"), page7Buttons);
    addProgressPage();
    QList<QPushButton*> page9Buttons;
    QCheckBox* page9CheckBox = addRetryPage(QStringLiteral("Page9"), page9Buttons);

    auto* pageA = static_cast<QGridLayout*>(addPage(QStringLiteral("PageA"), {19, 5, 5, 7, 27})->layout());
    addSpacer(pageA, 0);
    mMainLabels.append(addLabel(pageA, 1, QStringLiteral("PageALabel1")));
    addSpacer(pageA, 2);
    const QList<QPushButton*> pageAButtons = addButtonRow(
        pageA, 3, QStringLiteral("PageA"), {QStringLiteral("PageAPushButton1"), QStringLiteral("PageAPushButton2")});
    addSpacer(pageA, 4);

    QPushButton* okButtons[2] = {};
    const QString okPages[2] = {QStringLiteral("PageB"), QStringLiteral("PageC")};
    for (int i = 0; i < 2; ++i) {
        auto* layout = static_cast<QGridLayout*>(addPage(okPages[i], {19, 5, 5, 7, 27})->layout());
        addSpacer(layout, 0);
        mMainLabels.append(addLabel(layout, 1, okPages[i] + QStringLiteral("Label")));
        addSpacer(layout, 2);
        okButtons[i] = addButtonRow(layout, 3, okPages[i], {okPages[i] + QStringLiteral("PushButton")}).constFirst();
        addSpacer(layout, 4);
    }
    stackedWidget->setCurrentIndex(PageNoDevice);

    connect(page6Buttons.at(0), &QPushButton::clicked, this, &DeviceConnectorViewS1M1::on_Page6PushButton1_clicked);
    connect(page6Buttons.at(1), &QPushButton::clicked, this, &DeviceConnectorViewS1M1::on_Page6PushButton2_clicked);
    connect(page6CheckBox, &QCheckBox::stateChanged, this, &DeviceConnectorViewS1M1::on_Page6CheckBox_stateChanged);
    connect(page7Buttons.at(0), &QPushButton::clicked, this, &DeviceConnectorViewS1M1::on_Page7PushButton1_clicked);
    connect(page7Buttons.at(1), &QPushButton::clicked, this, &DeviceConnectorViewS1M1::on_Page7PushButton2_clicked);
    connect(page7CheckBox, &QCheckBox::stateChanged, this, &DeviceConnectorViewS1M1::on_Page7CheckBox_stateChanged);
    connect(page9Buttons.at(0), &QPushButton::clicked, this, &DeviceConnectorViewS1M1::on_Page9PushButton1_clicked);
    connect(page9Buttons.at(1), &QPushButton::clicked, this, &DeviceConnectorViewS1M1::on_Page9PushButton2_clicked);
    connect(page9CheckBox, &QCheckBox::stateChanged, this, &DeviceConnectorViewS1M1::on_Page9CheckBox_stateChanged);
    connect(pageAButtons.at(0), &QPushButton::clicked, this, &DeviceConnectorViewS1M1::on_PageAPushButton1_clicked);
    connect(pageAButtons.at(1), &QPushButton::clicked, this, &DeviceConnectorViewS1M1::on_PageAPushButton2_clicked);
    connect(okButtons[0], &QPushButton::clicked, this, &DeviceConnectorViewS1M1::on_PageBPushButton_clicked);
    connect(okButtons[1], &QPushButton::clicked, this, &DeviceConnectorViewS1M1::on_PageCPushButton_clicked);
}

QCheckBox* DeviceConnectorViewS1M1::addRetryPage(const QString& name, QList<QPushButton*>& buttons)
{
    // A message, Cancel and Retry, and the check box.
    auto* layout = static_cast<QGridLayout*>(addPage(name, {19, 5, 5, 7, 12, 5, 10})->layout());
    addSpacer(layout, 0);
    mMainLabels.append(addLabel(layout, 1, name + QStringLiteral("Label1")));
    addSpacer(layout, 2);
    buttons =
        addButtonRow(layout, 3, name, {name + QStringLiteral("PushButton1"), name + QStringLiteral("PushButton2")});
    addSpacer(layout, 4);
    QCheckBox* checkBox = addCheckBoxRow(layout, 5, name);
    addSpacer(layout, 6);
    return checkBox;
}

void DeviceConnectorViewS1M1::addProgressPage()
{
    QWidget* page = addPage(QStringLiteral("Page8"), {25, 10, 6, 1, 4, 10, 40});
    auto* layout = static_cast<QGridLayout*>(page->layout());
    addSpacer(layout, 0);
    mPage8Label1 = addLabel(layout, 1, QStringLiteral("Page8Label1"));
    mMainLabels.append(mPage8Label1);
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
    progressRow->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 0);
    progressRow->addWidget(mPage8ProgressBar, 0, 1);
    progressRow->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    progressRow->setColumnStretch(0, 10);
    progressRow->setColumnStretch(1, 25);
    progressRow->setColumnStretch(2, 10);
    layout->addLayout(progressRow, 3, 0);
    addSpacer(layout, 4);
    mPage8Label2 = addLabel(layout, 5, QStringLiteral("Page8Label2"));
    addSpacer(layout, 6);
}

QWidget* DeviceConnectorViewS1M1::addPage(const QString& name, const QList<int>& rowStretches)
{
    auto* page = new QWidget(stackedWidget);
    page->setObjectName(name);
    auto* layout = new QGridLayout(page);
    layout->setObjectName(name + QStringLiteral("Layout"));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int row = 0; row < rowStretches.size(); ++row) {
        layout->setRowStretch(row, rowStretches.at(row));
    }
    stackedWidget->addWidget(page);
    return page;
}

QLabel* DeviceConnectorViewS1M1::addLabel(QGridLayout* layout, int row, const QString& name)
{
    auto* label = new QLabel(layout->parentWidget());
    label->setObjectName(name);
    label->setLineWidth(0);
    label->setAlignment(Qt::AlignCenter);
    // Long messages wrap rather than run out of the window; the row grows for them.
    label->setWordWrap(true);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    layout->addWidget(label, row, 0);
    return label;
}

void DeviceConnectorViewS1M1::addSpacer(QGridLayout* layout, int row)
{
    layout->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), row, 0);
}

QList<QPushButton*> DeviceConnectorViewS1M1::addButtonRow(QGridLayout* layout, int row, const QString& page,
                                                          const QStringList& names)
{
    // Two buttons: columns 13, 8, 1, 8, 13; one button: 100, 40, 100.
    const QList<int> stretches = names.size() == 2 ? QList<int>{13, 8, 1, 8, 13} : QList<int>{100, 40, 100};
    auto* buttonRow = new QGridLayout;
    buttonRow->setObjectName(page + QStringLiteral("ButtonLayout"));
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(0);
    QList<QPushButton*> buttons;
    for (int column = 0; column < stretches.size(); ++column) {
        buttonRow->setColumnStretch(column, stretches.at(column));
        if (column % 2 == 0) {
            buttonRow->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, column);
            continue;
        }
        auto* button = new QPushButton(layout->parentWidget());
        button->setObjectName(names.at(column / 2));
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        button->setFocusPolicy(Qt::NoFocus);
        buttonRow->addWidget(button, 0, column);
        buttons.append(button);
        mPushButtons.append(button);
    }
    layout->addLayout(buttonRow, row, 0);
    return buttons;
}

QCheckBox* DeviceConnectorViewS1M1::addCheckBoxRow(QGridLayout* layout, int row, const QString& page)
{
    auto* checkRow = new QGridLayout;
    checkRow->setObjectName(page + QStringLiteral("CheckBoxLayout"));
    checkRow->setContentsMargins(0, 0, 0, 0);
    checkRow->setSpacing(0);
    auto* checkBox = new QCheckBox(layout->parentWidget());
    checkBox->setObjectName(page + QStringLiteral("CheckBox"));
    checkBox->setFocusPolicy(Qt::NoFocus);
    checkRow->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 0);
    checkRow->addWidget(checkBox, 0, 1);
    checkRow->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    checkRow->setColumnStretch(0, 2);
    checkRow->setColumnStretch(1, 5);
    checkRow->setColumnStretch(2, 10);
    layout->addLayout(checkRow, row, 0);
    mCheckBoxes.append(checkBox);
    return checkBox;
}

void DeviceConnectorViewS1M1::applyStyleSheets()
{
    for (QLabel* label : std::as_const(mMainLabels)) {
        label->setStyleSheet(QString::fromLatin1(kWhiteLabelStyle));
    }
    mPage6Label2->setStyleSheet(QString::fromLatin1(kGreyLabelStyle));
    mPage8Label2->setStyleSheet(QString::fromLatin1(kGreyLabelStyle));
    for (QPushButton* button : std::as_const(mPushButtons)) {
        const bool primary = !button->objectName().endsWith(QLatin1String("PushButton1"));
        button->setStyleSheet(QString::fromLatin1(primary ? kPrimaryButtonStyle : kSecondaryButtonStyle));
    }
    for (QCheckBox* checkBox : std::as_const(mCheckBoxes)) {
        checkBox->setStyleSheet(
            QString::fromLatin1(kCheckBoxStyle)
                .arg(QStringLiteral("rgb(102, 102, 102)"), QStringLiteral("6px"), QStringLiteral("20px")));
    }
    mPage8ProgressBar->setStyleSheet(QString::fromLatin1(kProgressBarStyle));
}

void DeviceConnectorViewS1M1::resizeEvent(QResizeEvent* event)
{
    DeviceConnectorViewBase::resizeEvent(event);
    const int h = height();
    mFont.setPointSize(GlobalFont::fitPointSizeToHeight(std::as_const(mFont), h / 12));
    for (QLabel* label : std::as_const(mMainLabels)) {
        label->setFont(mFont);
    }
    for (QPushButton* button : std::as_const(mPushButtons)) {
        button->setFont(mFont);
    }
    const QFont smaller = resized(mFont, -2);
    mPage6Label2->setFont(smaller);
    const QString checkBoxStyle =
        QString::fromLatin1(kCheckBoxStyle)
            .arg(QStringLiteral("rgb(255, 255, 255)"), QString::number(h * 0.02) + QStringLiteral("px"),
                 QString::number(h * 0.05) + QStringLiteral("px"));
    for (QCheckBox* checkBox : std::as_const(mCheckBoxes)) {
        checkBox->setFont(smaller);
        checkBox->setStyleSheet(checkBoxStyle);
    }
    mPage8Label2->setFont(resized(mFont, -4));
}

void DeviceConnectorViewS1M1::setFont(QFont font)
{
    mFont = font;
    QResizeEvent event(size(), size());
    resizeEvent(&event);
    update();
}

void DeviceConnectorViewS1M1::setLanguage(QString language)
{
    mLanguage = language;
    const bool english = language == kEnglish;
    if (!english && language != kChinese) {
        return;
    }
    for (const PageText& text : kTexts) {
        setWidgetText(findChild<QWidget*>(QLatin1String(text.widget)),
                      QString::fromUtf8(english ? text.english : text.chinese));
    }
}

QString DeviceConnectorViewS1M1::versionSuffix(const QString& version)
{
    return version.section(QLatin1Char('.'), -1) == QLatin1String("0") ? QString() : QStringLiteral(" Beta");
}

void DeviceConnectorViewS1M1::setVersion(QString current, QString latest)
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
    mPage6Label1->setText(available + latest + versionSuffix(latest));
    mPage6Label2->setText(installed + current + versionSuffix(current));
}

void DeviceConnectorViewS1M1::setProgressText(QString text)
{
    mPage8Label1->setText(text);
}

void DeviceConnectorViewS1M1::setProgressMessage(QString text)
{
    mPage8Label2->setText(text);
}

void DeviceConnectorViewS1M1::setProgressValue(int value)
{
    mPage8ProgressBar->setValue(value);
}

int DeviceConnectorViewS1M1::currentPage()
{
    return stackedWidget->currentIndex();
}

void DeviceConnectorViewS1M1::setPage(int index)
{
    if (index < 0 || index >= stackedWidget->count()) {
        qWarning() << "DeviceConnectorViewS1M1::setPage // no page" << index;
        return;
    }
    stackedWidget->setCurrentIndex(index);
}

QString DeviceConnectorViewS1M1::checkBoxValue(int state)
{
    return state == Qt::Checked ? QStringLiteral("AutoCheckOFF") : QStringLiteral("AutoCheckON");
}

void DeviceConnectorViewS1M1::reportUpdate(const QString& page, const QString& value)
{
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
    reportUpdate(QStringLiteral("PageB"), QStringLiteral("Cancel"));
}

void DeviceConnectorViewS1M1::on_PageCPushButton_clicked()
{
    reportUpdate(QStringLiteral("PageC"), QStringLiteral("Cancel"));
}
