#pragma once

#include "connect/DeviceConnectorViewBase.h"

class QCheckBox;
class QGridLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;

// The connection view of the ZQ series: thirteen pages in a stack, white
// texts that follow the view's height, and the buttons and check boxes of the
// update pages. A page's widgets are made the first time the page is shown or
// filled in; most starts only ever show one or two of them.
class DeviceConnectorViewS1M1 : public DeviceConnectorViewBase
{
    Q_OBJECT

public:
    enum Page
    {
        PageNoDevice = 0,
        PageConnecting = 1,
        PageDriverMissing = 2,
        PageConnectionFailed = 3,
        PageMultipleDevices = 4,
        PageCheckingUpdates = 5,
        PageSoftwareOffer = 6,
        PageNetworkError = 7,
        PageProgress = 8,
        PageSoftwareDownloadFailed = 9,
        PageFirmwareDownloadFailed = 10,
        PageFirmwareFailed = 11,
        PageFirmwareSucceeded = 12,
        PageCount = 13
    };

    explicit DeviceConnectorViewS1M1(QWidget* parent = nullptr);
    ~DeviceConnectorViewS1M1() override;

    void setFont(QFont font) override;
    void setLanguage(QString language) override;
    void setVersion(QString current, QString latest) override;
    void setProgressText(QString text) override;
    void setProgressMessage(QString text) override;
    void setProgressValue(int value) override;
    int currentPage() override;
    void setPage(int index) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void on_Page6PushButton1_clicked();
    void on_Page6PushButton2_clicked();
    void on_Page6CheckBox_stateChanged(int state);
    void on_Page7PushButton1_clicked();
    void on_Page7PushButton2_clicked();
    void on_Page7CheckBox_stateChanged(int state);
    void on_Page9PushButton1_clicked();
    void on_Page9PushButton2_clicked();
    void on_Page9CheckBox_stateChanged(int state);
    void on_PageAPushButton1_clicked();
    void on_PageAPushButton2_clicked();
    void on_PageBPushButton_clicked();
    void on_PageCPushButton_clicked();

private:
    void buildForm();
    QWidget* page(int index);
    void buildPage(QWidget* page, int index);
    void buildMessagePage(QWidget* page);
    void buildOfferPage(QWidget* page);
    void buildProgressPage(QWidget* page);
    void buildButtonPage(QWidget* page, const QString& labelName, const QStringList& buttonNames, bool withCheckBox);
    QGridLayout* addPageLayout(QWidget* page, const QList<int>& rowStretches);
    QLabel* addLabel(QGridLayout* layout, int row, const QString& name, const char* styleSheet);
    void addSpacer(QGridLayout* layout, int row);
    void addButtonRow(QGridLayout* layout, int row, const QStringList& names);
    void addCheckBoxRow(QGridLayout* layout, int row);
    void connectButtons(QWidget* page);
    void fitToHeight();
    void dressPage(QWidget* page);
    // Sets the texts of the language; building, also the placeholders of
    // the texts that the owner sets later.
    void translatePage(QWidget* page, bool building);
    void showVersions();
    void reportUpdate(const QString& page, const QString& value);
    static QString checkBoxValue(int state);
    static QString versionSuffix(const QString& version);

    QStackedWidget* stackedWidget = nullptr;
    QList<QWidget*> mBuiltPages;
    QLabel* mPage6Label1 = nullptr;
    QLabel* mPage6Label2 = nullptr;
    QLabel* mPage8Label1 = nullptr;
    QLabel* mPage8Label2 = nullptr;
    QProgressBar* mPage8ProgressBar = nullptr;
    QFont mFont;
    // Whether mFont has been fitted to the view's height (from the first show on).
    bool mFitted = false;
    QString mLanguage;
    // The versions of the offer, written anew when the language changes.
    QString mCurrentVersion;
    QString mLatestVersion;
    bool mVersionsSet = false;
    bool mEnglish = true;
};
