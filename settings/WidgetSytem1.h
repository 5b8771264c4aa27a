#pragma once

#include "app/AppSettingsObserver.h"

#include <QColor>
#include <QFont>
#include <QWidget>

#include <memory>

class QSpacerItem;

// The earlier, form-based System page: the preferences of WidgetSytem2 as a
// column of row widgets between spacers instead of a tree. No window builds
// it. It keeps the same settings, broadcasts and attributes; its
// instructional-hints row carries a switch, and rows that are shown or hidden
// bring their spacer with them so the column stays evenly spaced.
class WidgetSytem1 : public QWidget, public AppSettingsObserver
{
    Q_OBJECT

public:
    explicit WidgetSytem1(QWidget* parent = nullptr, const QString& observerName = QString());
    ~WidgetSytem1() override;

    // Selects the entry of the code; the texts change only by retranslate().
    void setLanguage(const QString& code);
    // "English" or "Chinese" titles; any other code changes nothing.
    void retranslate(const QString& code);
    void setTeachingTips(bool on);
    void setScaleFactor(float factor);
    void setFollowSystemScale(bool on);
    void setAutoSaveWorkspace(bool on);
    void setAutoCheckForUpdates(bool on);
    void setFilteredFrAffectedByPreamp(bool on);
    void setAutoStartOnBoot(bool on);
    void setAutoStartChecked(bool on);
    void setSwitchImages(const QString& onImage, const QString& offImage);
    // The tinted switch images on the six switches; an invalid colour changes nothing.
    void applyThemeToSwitches(const QColor& colour);

    void showThemeRow();
    void showTeachingTipsRow();
    void hideAutoSaveRow();
    void setFilteredFrRowVisible(bool visible);
    int visibleRowCount() const;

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
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Form;
    enum RowFlag
    {
        ThemeShown,
        TeachingTipsShown,
        AutoSaveShown,
        FilteredFrShown,
        RowFlagCount
    };

    void connectControls();
    // The row's spacer goes back into the column next to the row, or out of it.
    void putSpacer(QSpacerItem* spacer, QWidget* besideRow, bool below);
    void takeSpacer(QSpacerItem* spacer);
    void renewStretches();

    std::unique_ptr<Form> mForm;
    QFont mFont;
    bool mRowFlags[RowFlagCount] = {false, false, true, false};
    QColor mThemeColor = Qt::white;
    float mLabelFontRatio = 0.053f;
};
