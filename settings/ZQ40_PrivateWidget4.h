#pragma once

#include "app/AppSettingsObserver.h"
#include "settings/CustomTreeWidget.h"
#include "settings/SettingsTreeSizing.h"
#include "settings/SettingsTreeTexts.h"

#include <QColor>
#include <QFont>

class ComboBoxS1M3;
class OutRangeMenu;
class QAction;
class QComboBox;
class QPushButton;

// The "Device" tab of the Prof and Game settings windows: the settings that
// live in the ZQ40 itself (display, output configuration and range, auto
// power, memories, key functions, mode, device language, factory reset) as
// collapsible sections of rows. The Game window's instance is themed: fewer
// rows, a shorter key-function list, and the Game page's theme as accent.
//
// Every user change leaves as attributeChanged("SettingsDevice", attribute,
// value) with the control's objectName as attribute and a decimal value; the
// setters carry the device's reports and send nothing. Sizes follow the
// tree's own size (440 x 244 design size).
class ZQ40_PrivateWidget4 : public CustomTreeWidget, public AppSettingsObserver
{
    Q_OBJECT

public:
    explicit ZQ40_PrivateWidget4(bool themed, QWidget* parent = nullptr, const QString& observerName = QString());
    ~ZQ40_PrivateWidget4() override;

    void setName(const QString& name);
    void setFont(const QFont& font);

    void setLuminance(int index);
    void setVUStyle(int index);
    void setOutputSelect(int index);
    // Bit i checks range entry i; a mask without any entry shows "All" alone.
    void setOutRange(int mask);
    void setAutoOff(bool on);
    void setVolumeMemory(int index);
    void setPEQMemory(int index);
    // Key functions by their code; a code the variant does not offer changes nothing.
    void setRotateDbClick(int code);
    void setLongPressUp(int code);
    void setLongPressDown(int code);
    void setModeSelect(int index);
    void setDeviceLang(int index);
    // Tints the switch; the themed instance also takes the colour as accent.
    // An invalid colour changes nothing.
    void setThemeColor(const QColor& colour);
    // The accent: rgb(0, 211, 127), or the stored theme colour of a themed tree.
    QColor themeColor() const { return mThemeColor; }

    void appSettingsChanged(QString objectName, QString attribute, QString value) override;

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildRows();
    void connectControls();
    void updateResetButtonStyle();

    void setKeyFunction(ComboBoxS1M3* combo, int code);
    static void selectByData(QComboBox* combo, int code);
    bool isKeyFunctionCombo(const QObject* combo) const;

    void in_comboBox_currentIndexChanged(ComboBoxS1M3* combo, int index);
    void in_mMenuOutRange_triggered(QAction* action);
    bool filterRangeMenu(QEvent* event);

    QFont mFont;
    bool mThemed = false;
    QColor mThemeColor;
    QString mLanguage;
    SettingsTreeTexts mTexts;
    SettingsTreeParts mSizingParts;

    QPushButton* mPushButtonDisplay = nullptr;
    ComboBoxS1M3* mComboBoxLuminance = nullptr;
    ComboBoxS1M3* mComboBoxVUStyle = nullptr;
    QPushButton* mPushButtonOutputConfig = nullptr;
    ComboBoxS1M3* mComboBoxOutputSelect = nullptr;
    QPushButton* mPushButtonOutRange = nullptr;
    OutRangeMenu* mMenuOutRange = nullptr;
    QPushButton* mPushButtonAdvanced = nullptr;
    QPushButton* mPushButtonAutoOff = nullptr;
    ComboBoxS1M3* mComboBoxVolumeMemory = nullptr;
    ComboBoxS1M3* mComboBoxPEQMemory = nullptr;
    ComboBoxS1M3* mComboBoxRotateDbClick = nullptr;
    ComboBoxS1M3* mComboBoxLongPressUp = nullptr;
    ComboBoxS1M3* mComboBoxModeSelect = nullptr;
    ComboBoxS1M3* mComboBoxLongPressDown = nullptr;
    ComboBoxS1M3* mComboBoxDeviceLang = nullptr;
    QTreeWidgetItem* mItemReset = nullptr;
    QPushButton* mPushButtonReset = nullptr;
};
