#pragma once

#include "app/AppSettingsObserver.h"
#include "settings/CustomTreeWidget.h"
#include "settings/SettingsTreeSizing.h"
#include "settings/SettingsTreeTexts.h"

#include <QColor>
#include <QFont>

class ComboBoxS1M3;
class QPushButton;

// The "System" tab of the three settings windows: interface language and
// scale, workspace auto-save, launch at login and update checks, and the rows
// that only some windows show (the guided tour's "Re-enter", the Game page's
// theme swatch, the HiFi page's preamp switch).
//
// The page writes the application settings itself and hands language and
// scale to AppSettingsSubject for broadcasting; every other user change leaves
// as attributeChanged("SettingsSystem", attribute, value). Setters change the
// controls without sending or storing anything. Sizes follow the page's own
// size (440 x 244 design size).
class WidgetSytem2 : public CustomTreeWidget, public AppSettingsObserver
{
    Q_OBJECT

public:
    explicit WidgetSytem2(QWidget* parent = nullptr, const QString& observerName = QString());
    ~WidgetSytem2() override;

    void setName(const QString& name);
    void setFont(const QFont& font);

    // Selects the entry of the language code (kept when none matches) and
    // re-texts the page in that language (English for any other code).
    void setLanguage(const QString& code);
    // Selects the entry of the factor (1 reads 75 %, 2.25 reads 200 %); a
    // factor that is none of the six changes nothing.
    void setScaleFactor(float factor);
    void setFollowSystemScale(bool on);
    void setAutoSaveWorkspace(bool on);
    void setAutoCheckForUpdates(bool on);
    void setFilteredFrAffectedByPreamp(bool on);
    // Writes or removes the login entry, then shows whether it exists.
    void setAutoStartOnBoot(bool on);
    void setAutoStartChecked(bool on);
    // The accent of "Re-enter" and of the swatch (the swatch at the next pass).
    void setThemeColor(const QColor& colour);
    void setSwitchImages(const QString& onImage, const QString& offImage);

    void showTeachingTipsRow();
    void showThemeRow();
    void setFilteredFrRowVisible(bool visible);
    void hideAutoSaveRow();
    void setFollowSystemRowHidden(bool hidden);
    // Re-texts the page; the language selection stays.
    void setLanguageCode(const QString& code);
    void refreshLayout();

    QString language() const;
    float scaleFactor() const;
    bool followSystemScale() const;
    bool filteredFrAffectedByPreamp() const;
    bool autoSaveWorkspace() const;
    bool autoStartOnBoot() const;
    bool autoCheckForUpdates() const;

    void appSettingsChanged(QString objectName, QString attribute, QString value) override;

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildRows();
    void connectControls();
    void retranslate();
    void updateReenterButtonStyle();
    // The tinted switch images on all five switches; an invalid colour changes nothing.
    void applyThemeToSwitches(const QColor& colour);
    void showSwatch();
    void onSwitchClicked(QPushButton* button, const char* settingKey, const QString& attribute);

    QFont mFont;
    QString mLanguage = QStringLiteral("English");
    QColor mThemeColor;
    SettingsTreeTexts mTexts;
    SettingsTreeParts mSizingParts;

    QTreeWidgetItem* mItemTeachingTips = nullptr;
    QTreeWidgetItem* mItemLanguage = nullptr;
    QTreeWidgetItem* mItemTheme = nullptr;
    QTreeWidgetItem* mItemScale = nullptr;
    QTreeWidgetItem* mItemFilteredFr = nullptr;
    QTreeWidgetItem* mItemFollowSystem = nullptr;
    QTreeWidgetItem* mItemAutoSave = nullptr;
    QTreeWidgetItem* mItemAutoStart = nullptr;
    QTreeWidgetItem* mItemAutoCheck = nullptr;

    QPushButton* mPushButtonReenter = nullptr;
    ComboBoxS1M3* mComboBoxLanguage = nullptr;
    QPushButton* mPushButtonTheme = nullptr;
    ComboBoxS1M3* mComboBoxScale = nullptr;
    QPushButton* mPushButtonFilteredFr = nullptr;
    QPushButton* mPushButtonFollowSystem = nullptr;
    QPushButton* mPushButtonAutoSave = nullptr;
    QPushButton* mPushButtonAutoStart = nullptr;
    QPushButton* mPushButtonAutoCheck = nullptr;
};
