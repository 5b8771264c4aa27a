#pragma once

#include "widgets/indicators/BatteryS1M1.h"
#include "widgets/selectors/toolbuttons/ToolButtonS1M5.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

// What the header bars with a workspace name field share: the logo at the
// left; at the right the settings button, the configuration button whose menu
// opens, saves and saves as configuration files and holds the template and
// recent-configuration submenus, the page's audio selectors and a name field
// that shows only while a name is wanted (a new configuration, a
// configuration to save, a workspace to save as, a template). The bar saves
// the workspace and writes a new configuration itself; everything else it
// reports as one triple on attributeChanged, for its controller.
//
// A typed name becomes a file name only after the workspace name check; a
// save that fails sends nothing on, and an existing configuration file is
// replaced only after the overwrite question.
class FieldHeadNameBar : public QWidget
{
    Q_OBJECT

public:
    // What the open name field is for.
    enum EditMode
    {
        EditNone = 0,
        EditNewConfig = 1,
        EditSaveConfig = 2,
        EditSaveAs = 3,
        EditTemplate = 4
    };

    FieldHeadNameBar& setFont(const QFont& font);
    FieldHeadNameBar& setLanguage(const QString& language);
    // The logo's picture; its width follows the picture's proportions.
    FieldHeadNameBar& setLogo(const QString& path);
    FieldHeadNameBar& setBatteryLevel(int level);
    FieldHeadNameBar& setBatteryCharging(bool charging);
    // Template names, in menu order.
    FieldHeadNameBar& setTemplateList(const QStringList& templates);
    // Paths of the recent configurations, in menu order.
    FieldHeadNameBar& setHistoryList(const QStringList& paths);
    // Reports ("Workspace", "ItemChanged", the working workspace's name) when
    // its file is there, so that the controller loads it.
    FieldHeadNameBar& reloadWorkspace();
    // Opens a configuration file and its working workspace; a path that is
    // not there falls back to the working workspace, which is created only
    // when it is missing (a stored one is never replaced).
    FieldHeadNameBar& openConfig(const QString& path);
    // Opens the name field with text for the mode.
    void startNameEdit(int mode, const QString& text);

    const QString& language() const { return mLanguage; }
    const QStringList& templateList() const { return mTemplateList; }
    const QStringList& historyList() const { return mHistoryList; }
    const QString& saveDirectory() const { return mSaveDirectory; }
    int editMode() const { return mEditMode; }
    QLineEdit* nameField() { return &mLineEditWorkspace; }
    ToolButtonS1M5* toolButtonWorkspace() { return &mToolButtonWorkspace; }

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);
    void updateHistory();

public slots:
    void in_UpdateHistory();
    void in_mPushButtonAll_clicked();
    void in_mToolButtonWorkspace_actionChanged(QString actionName);
    void in_mToolButtonWorkspace_actionRemoved(QString actionName);
    void in_mLineEditWorkspace_editingFinished();

protected:
    explicit FieldHeadNameBar(QWidget* parent);

    // Logo, settings button and configuration button, then the page's
    // selectors (layoutSelectors), then the name field left of them.
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    // Places the page's selectors right to left from the configuration
    // button's left edge and returns their left edge. m is a tenth of the
    // height, small and large the selector and button heights, tops their y.
    struct Metrics
    {
        int m;
        int small;
        int large;
        int smallTop;
        int largeTop;
    };
    virtual int layoutSelectors(int right, const Metrics& metrics) = 0;
    // The font and language of the page's selectors.
    virtual void applySelectorFont() = 0;
    virtual void applySelectorLanguage(bool chinese) = 0;

    // Runs the layout again with the current size.
    void relayout();
    // The point size of mFont fitted to a height.
    void fitFont(int height);

    QFont mFont;
    QString mLanguage = QStringLiteral("Chinese");
    QColor mColorBackground = QColor(31, 31, 31);
    QString mLogoPath = QStringLiteral(":/Icon/QRLogo_2.svg");
    QLabel mLabelLogo;
    QPushButton mPushButtonSettings;
    ToolButtonS1M5 mToolButtonWorkspace;
    BatteryS1M1 mBattery;
    QLineEdit mLineEditWorkspace;
    QString mSaveDirectory;
    QStringList mTemplateList;
    QStringList mHistoryList;
    int mEditMode = EditNone;

private:
    // Asks for the folder of a new configuration; false when cancelled.
    bool chooseSaveDirectory();
    void saveConfig();
    // The name typed for mode 2: a new configuration file in the chosen
    // folder, which becomes the open configuration, then Save and Download.
    void saveConfigNamed(const QString& name);
    void fillHistory();
    void emitWorkspace(const QString& attribute, const QString& value);
    void warn(const char* method, const QString& text) const;
};
