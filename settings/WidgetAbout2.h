#pragma once

#include "app/AppSettingsObserver.h"
#include "settings/AboutSettings.h"
#include "settings/CustomTreeWidget.h"

#include <QColor>
#include <QFont>

class QLabel;
class QPushButton;

// The "About" tab of the three settings windows: the model, the installed
// firmware and software versions against the update data the updaters keep,
// the buttons that check for updates or ask for one ("Update" and, for
// firmware, "Manual" with a chosen file), and the maker's website.
//
// Requests leave as attributeChanged("SettingsAbout", "UpdateFirmware" |
// "UpdateSoftware", file path or empty); the main window carries them out.
// Every text is shown as plain text: versions come from the download server.
// Sizes follow the page's own size (440 x 244 design size).
class WidgetAbout2 : public CustomTreeWidget, public AppSettingsObserver
{
    Q_OBJECT

public:
    explicit WidgetAbout2(QWidget* parent = nullptr, const QString& observerName = QString());
    ~WidgetAbout2() override;

    void setName(const QString& name);
    void setFont(const QFont& font);
    // The model shown, and the key of its firmware in the update data.
    void setModelName(const QString& name);
    void setHardwareVersion(const QString& version);
    void setFirmwareFileFilter(const QString& filter);
    // The accent of the three update buttons; themed: their text black or
    // white by contrast, else white.
    void setThemeColor(const QColor& colour, bool themed);
    void setLanguage(const QString& language);
    void setFirmwareUpdateState(int state);
    void setSoftwareUpdateState(int state);
    void setFirmwareVersionText(const QString& text);
    void setSoftwareVersionText(const QString& text);
    // Both update buttons in the state and language, without a sizing pass.
    void refreshUpdateButtons();
    int visibleRowCount() const;

    void appSettingsChanged(QString objectName, QString attribute, QString value) override;

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Reads the update data again (never the network) into both update rows.
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct RowWidgets
    {
        QTreeWidgetItem* item = nullptr;
        QWidget* container = nullptr;
        QLabel* title = nullptr;
        QLabel* value = nullptr;
    };

    RowWidgets& row(AboutSettings::Row row) { return mRows[row]; }
    void buildRow(AboutSettings::Row which, bool withValue);
    QPushButton* addButton(AboutSettings::Row which);
    bool isChinese() const;
    void applyUpdateState(bool firmware);
    void refreshRows();
    void placeRow(AboutSettings::Row which);
    void styleButtons();
    // The checks: a fetch, a settling pause, then the rows read the data again.
    void checkFirmware();
    void checkSoftware();
    void onFirmwareClicked();
    void onSoftwareClicked();
    void onManualClicked();
    void onWebsiteClicked();
    void onCheckRunning(bool running);

    QFont mFont;
    QColor mThemeColor = QColor(0, 211, 127);
    bool mThemed = false;
    int mSoftwareState = AboutSettings::Idle;
    int mFirmwareState = AboutSettings::Idle;
    QString mLanguage = QStringLiteral("English");
    QString mFirmwareFileFilter;
    const QString mWebsiteHostCn;
    const QString mWebsiteHost;

    RowWidgets mRows[AboutSettings::RowCount];
    QPushButton* mPushButtonManual = nullptr;
    QPushButton* mPushButtonFirmware = nullptr;
    QPushButton* mPushButtonSoftware = nullptr;
    QPushButton* mPushButtonWebsite = nullptr;
};
