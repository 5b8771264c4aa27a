#pragma once

#include "app/AppSettingsObserver.h"
#include "settings/CustomTreeWidget.h"
#include "settings/SettingsTreeSizing.h"
#include "settings/SettingsTreeTexts.h"

#include <QColor>
#include <QFont>
#include <QStringList>

#include <memory>

class ComboBoxS1M3;
class OutRangeMenu;
class QPushButton;

// The "Device" page of the HiFi page's settings window: the ZQ40's display,
// input, output, PEQ, key, mode, language and factory-reset settings of the
// HiFi mode as four collapsible sections and four top-level rows.
//
// Every user change leaves as attributeChanged("SettingsDevice", attribute,
// value): a combo box's objectName and the entry index, a switch's "1"/"0",
// the range mask, the balance in half decibels (-19..19), "factoryReset".
// The setters mirror the device and the HiFi page and send nothing. Sizes
// follow the tree's own size (440 x 244 design size).
class ZQ40_PrivateWidget7 : public CustomTreeWidget, public AppSettingsObserver
{
    Q_OBJECT

public:
    explicit ZQ40_PrivateWidget7(QWidget* parent = nullptr, const QString& observerName = QString());
    ~ZQ40_PrivateWidget7() override;

    // The entries of the selection sending `attribute`, known before any
    // page is built: none for the PEQ selection, whose entries setPEQList()
    // gives, and for an attribute no selection sends.
    struct Entries
    {
        QStringList english;
        QStringList chinese;
    };
    static Entries entries(const QString& attribute);

    void setName(const QString& name);
    void setFont(const QFont& font);
    // The image style of the PEQ and auto-power switches.
    void setSwitchImages(const QString& onImage, const QString& offImage);
    // The names of the device's EQ sets, entries of the PEQ selection.
    void setPEQList(const QStringList& names);

    void setLuminance(int index);
    void setIconStyle(int index);
    void setVUStyle(int index);
    void setInputSelection(int index);
    void setOutputSelect(int index);
    // Entry i checked when bit i is set.
    void setOutRange(int mask);
    void setPCMFilter(int index);
    void setGain(int index);
    void setBalance(int value);
    void setVolumeStep(int index);
    void setPolarity(int index);
    void setPEQ(int on);
    // A negative index shows "Local config" (a set that is none of the list's).
    void setPEQSelection(int index);
    void setAutoOff(bool on);
    void setVolumeMemory(int index);
    void setPEQMemory(int index);
    void setKnobButton(int index);
    void setLongPressUp(int index);
    void setPressDown(int index);
    void setLongPressDown(int index);
    void setModeSelect(int index);
    void setDeviceLang(int index);
    // Tints the two switches; an invalid colour changes nothing.
    void setThemeColor(const QColor& colour);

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
    void setIndex(ComboBoxS1M3* combo, int index);
    void setBalanceText(int value);
    void showLocalConfig();
    bool filterBalanceSlider(QEvent* event);

    QFont mFont;
    const QColor mThemeColor;
    QString mLanguage;
    SettingsTreeTexts mTexts;
    SettingsTreeParts mSizingParts;

    QPushButton* mPushButtonDisplay = nullptr;
    ComboBoxS1M3* mComboBoxLuminance = nullptr;
    ComboBoxS1M3* mComboBoxIconStyle = nullptr;
    ComboBoxS1M3* mComboBoxVUStyle = nullptr;
    ComboBoxS1M3* mComboBoxInputSelection = nullptr;
    QPushButton* mPushButtonOutputConfig = nullptr;
    ComboBoxS1M3* mComboBoxOutputSelect = nullptr;
    QPushButton* mPushButtonOutRange = nullptr;
    OutRangeMenu* mMenuOutRange = nullptr;
    ComboBoxS1M3* mComboBoxPCMFilter = nullptr;
    ComboBoxS1M3* mComboBoxGain = nullptr;
    std::unique_ptr<SliderRow> mSliderRowBalance;
    ComboBoxS1M3* mComboBoxVolumeStep = nullptr;
    ComboBoxS1M3* mComboBoxPolarity = nullptr;
    QPushButton* mPushButtonPEQSettings = nullptr;
    QPushButton* mPushButtonPEQ = nullptr;
    ComboBoxS1M3* mComboBoxPEQSelection = nullptr;
    QPushButton* mPushButtonAdvanced = nullptr;
    QPushButton* mPushButtonAutoOff = nullptr;
    ComboBoxS1M3* mComboBoxVolumeMemory = nullptr;
    ComboBoxS1M3* mComboBoxPEQMemory = nullptr;
    ComboBoxS1M3* mComboBoxKnobButton = nullptr;
    ComboBoxS1M3* mComboBoxLongPressUp = nullptr;
    ComboBoxS1M3* mComboBoxPressDown = nullptr;
    ComboBoxS1M3* mComboBoxLongPressDown = nullptr;
    ComboBoxS1M3* mComboBoxModeSelect = nullptr;
    ComboBoxS1M3* mComboBoxDeviceLang = nullptr;
    QPushButton* mPushButtonReset = nullptr;
};
