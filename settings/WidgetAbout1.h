#pragma once

#include "app/AppSettingsObserver.h"

#include <QFont>
#include <QWidget>

#include <memory>

// The older, form-based About page: the rows of WidgetAbout2 (model, a hidden
// hardware row, firmware with "Manual" and update buttons, software with an
// update button, the website) as a column of row widgets. No window builds
// it. It keeps the texts of a language it does not know, knows no theme, and
// its software check reads the data as soon as the fetch returns.
class WidgetAbout1 : public QWidget, public AppSettingsObserver
{
    Q_OBJECT

public:
    explicit WidgetAbout1(QWidget* parent = nullptr, const QString& observerName = QString());
    ~WidgetAbout1() override;

    void setName(const QString& name);
    // Kept for the next sizing pass.
    void setFont(const QFont& font);
    void setModelName(const QString& name);
    void setHardwareVersion(const QString& version);
    void setFirmwareFileFilter(const QString& filter);
    // "English" or "Chinese" texts; any other value is kept but changes no text.
    void setLanguage(const QString& language);
    // A state other than Check, Update and Retry leaves the button's text and does nothing on a click.
    void setFirmwareUpdateState(int state);
    void setSoftwareUpdateState(int state);
    void setFirmwareVersionText(const QString& text);
    void setSoftwareVersionText(const QString& text);
    // The row widgets in the column.
    int rowCount() const;

    void appSettingsChanged(QString objectName, QString attribute, QString value) override;

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Form;

    void applyUpdateState(bool firmware);
    // Places the rows' titles, values and buttons and fits their texts: the
    // page's font, made smaller where a text would not fit its room.
    void layOutRows();
    void onFirmwareClicked();
    void onSoftwareClicked();
    void onManualClicked();
    void onWebsiteClicked();
    void onCheckRunning(bool running);

    std::unique_ptr<Form> mForm;
    QFont mFont;
    int mSoftwareState = 0;
    int mFirmwareState = 0;
    QString mLanguage = QStringLiteral("English");
    QString mFirmwareFileFilter;
    const QString mWebsiteHostCn;
    const QString mWebsiteHost;
};
