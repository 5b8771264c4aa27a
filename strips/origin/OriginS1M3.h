#pragma once

#include "OriginPanelUnit.h"

class MenuS1M1;
class QToolButton;

// The ducking and configuration menu unit: a "Duck" menu with the ducking
// switch (stored, and sent when it differs from what was sent last), a
// "Config" menu whose choices (save to or load from a user slot, the
// Professional switch) and the "Router Manuals" button are passed on as they
// happen and stored nowhere.
class OriginS1M3 : public OriginPanelUnit
{
    Q_OBJECT

public:
    explicit OriginS1M3(QWidget* parent = nullptr, const QString& name = QString());

    void commitChanges() override;
    void loadSettings() override;

    // A device report: shown (text and switch), stored and taken as sent.
    OriginS1M3& setDuckingSwitch(bool on);
    OriginS1M3& setFont(const QFont& font);
    void resetLastSent();
    // Stores the value under the attribute, commits and echoes.
    void changeAttribute(const QString& objectName, const QString& attribute, const QString& value);
    // For "DuckingSwitch": the stored state taken as sent, and its echo.
    void echoSavedValue(const QString& attribute);

    MenuS1M1* duckMenu() const { return mMenuDuck; }
    MenuS1M1* configMenu() const { return mMenuConfig; }
    QToolButton* routerButton() const { return mToolButtonRouterManuals; }
    QWidget* panel() const { return mWidgetPanel; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void in_mMenuDuck_attributeChanged(const QString& objectName, const QString& attribute, const QString& value);
    void in_mMenuConfig_attributeChanged(const QString& objectName, const QString& attribute, const QString& value);
    void in_mToolButtonRouterManuals_clicked(bool checked);
    void showDuckingSwitch(bool on);

    QWidget* mWidgetPanel;
    MenuS1M1* mMenuDuck;
    MenuS1M1* mMenuConfig;
    QToolButton* mToolButtonRouterManuals;
    int mDuckingSwitchLast;
};
