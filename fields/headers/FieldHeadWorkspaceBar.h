#pragma once

#include "widgets/indicators/BatteryS1M1.h"
#include "widgets/selectors/ComboBoxS1M2.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

class ComboBoxWorkspaceBase;
class ItemMenuButton;

// What the workspace header bars of the Prof and Game pages share: logo,
// "Config" caption with the workspace selector, the configuration tool button
// and its menu (new, load, save, save as, templates, recent configurations),
// the sample-rate caption and selector and the settings button, plus a save
// button, a download button, a battery and a buffer-size selector that stay
// hidden. The bar holds no workspace logic: it fills its selectors and menus
// from the lists it is given and reports every user action as one triple on
// attributeChanged. The page bars add their looks and layouts; the
// controllers derived from them act on the triples.
class FieldHeadWorkspaceBar : public QWidget
{
    Q_OBJECT

public:
    using Texts = QHash<QString, QString>;

    FieldHeadWorkspaceBar& setFont(const QFont& font);
    FieldHeadWorkspaceBar& setLanguage(const QString& language);
    // Fills the workspace selector, which reports ("ItemChanged", current)
    // before this returns, and hides its New Workspace row (the menu offers
    // creation instead).
    FieldHeadWorkspaceBar& setWorkspaceList(const QStringList& names, const QString& current);
    FieldHeadWorkspaceBar& setSampleRateList(const QList<quint32>& rates, quint32 current);
    FieldHeadWorkspaceBar& setBufferSizeList(const QList<quint32>& sizes, quint32 current);
    // Paths of the configuration templates and recent configurations, in menu order.
    FieldHeadWorkspaceBar& setTemplateList(const QStringList& paths);
    FieldHeadWorkspaceBar& setHistoryList(const QStringList& paths);
    FieldHeadWorkspaceBar& setBackgroundColor(const QColor& color);
    FieldHeadWorkspaceBar& setBatteryLevel(int level);
    FieldHeadWorkspaceBar& setBatteryCharging(bool charging);

    const QString& language() const { return mLanguage; }
    const QStringList& templateList() const { return mTemplateList; }
    const QStringList& historyList() const { return mHistoryList; }
    ComboBoxWorkspaceBase* workspaceSelector() const { return mSelector; }
    ItemMenuButton* configButton() const { return mMenuButton; }

    // Entries of the configuration menu: action names and their texts.
    static const QString kMenuTemplate;
    static const QString kMenuRecently;
    static const QString kActionNew;
    static const QString kActionOpen;
    static const QString kActionSave;
    static const QString kActionSaveAs;
    static const QString kActionTemplateSaveAs;
    static const QString kActionTemplate;
    static const QString kActionHistory;
    static Texts texts(const QString& english, const QString& chinese);
    // The caption of the configuration bars' selector: "Config", "配置".
    static Texts configCaption();
    // Looks the header bars share: the grey captions and the hover frame of
    // the picture buttons.
    static const QString kCaptionStyle;
    static const QString kButtonHover;
    // A header's logo or picture button on a transparent background with the
    // picture drawn as a sheet's "image: url(path)" draws it, but from the
    // process's one copy (WidgetPicture): a sheet's image is decoded anew for
    // each header, and the pictures the style caches for it are keyed by that
    // copy, so each console would leave its own behind in the picture cache.
    static void showPicture(QLabel& label, const QString& path);
    static void showPicture(QPushButton& button, const QString& path);
    // The row of the factory bar and of the selector bar, right to left from
    // the settings button: logo, settings button, battery (side and top in
    // hundredths of the height), sample-rate selector and caption, the
    // caption in font fitted to the selector's height.
    struct AudioRow
    {
        QLabel& logo;
        QPushButton& settings;
        BatteryS1M1& battery;
        ComboBoxS1M2& rate;
        QLabel& caption;
    };
    static void placeAudioRow(const QSize& size, QFont& font, const AudioRow& row, int batterySide, int batteryTop);
    // Fills a bar with its background colour, without a pen.
    static void paintBackground(QWidget& bar, const QColor& color);
    // Fits the point size of a bar's font to a caption height and gives the
    // caption that font; returns the caption's width at that height.
    static int fitCaption(QFont& font, QLabel& caption, int height);
    // The template submenu's fixed entry, "Save as Template...".
    static void addTemplateSaveAs(ItemMenuButton& button);
    // Rebuilds the recent-configurations submenu: one entry "ActionHistory<i>"
    // per path, titled with its file name.
    static void fillHistory(ItemMenuButton& button, const QStringList& paths);
    // The list entry of a numbered action name ("ActionTemplate2"), or -1.
    static int indexOf(const QString& actionName, const QString& prefix, const QStringList& list);

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);

public slots:
    void in_mPushButtonAll_clicked();
    void in_mComboBoxAll_attributeChanged(QString objectName, QString attribute, QString value);
    // The configuration menu's entries; a bar with other entries overrides it.
    virtual void in_mToolButtonWorkspace_actionChanged(QString actionName);
    void in_mToolButtonWorkspace_actionRemoved(QString actionName);

protected:
    // The bar takes the page's workspace selector and configuration button;
    // caption is the selector's caption per language ("Config" and "配置").
    FieldHeadWorkspaceBar(QWidget* parent, ComboBoxWorkspaceBase* selector, ItemMenuButton* menuButton,
                          const Texts& caption);

    // The top of the configuration menu; a template because the page's
    // button adds its own entries.
    template <typename ToolButton> static void buildMenu(ToolButton& button)
    {
        button.addAction(kActionNew, texts(QStringLiteral("New Config"), QStringLiteral("新建配置")));
        button.addAction(kActionOpen, texts(QStringLiteral("Load Config"), QStringLiteral("读取配置")));
        button.addAction(kActionSave, texts(QStringLiteral("Save Config"), QStringLiteral("保存配置")));
        button.addAction(kActionSaveAs, texts(QStringLiteral("Save Config As"), QStringLiteral("另存为配置")));
        button.addSeparator();
        button.addMenu(kMenuTemplate, texts(QStringLiteral("Config Templates"), QStringLiteral("配置模板")));
        addTemplateSaveAs(button);
        button.addSeparator();
        button.addMenu(kMenuRecently, texts(QStringLiteral("Recent Configs..."), QStringLiteral("最近使用的配置...")));
    }

    void paintEvent(QPaintEvent* event) override;
    // The configuration menu in mFont (the page's button type sets it).
    virtual void applyMenuFont() = 0;

    // The pictures of the Prof-style bars: the logo, the save and settings
    // buttons, the configuration button's icon and its drop-down mark.
    void usePictures(const QString& logoPath);
    // Where the logo's drawing ends (its picture is wider than what it draws);
    // the logo's left edge for a bar without a logo picture.
    int logoInkRight() const;

    // fitCaption with mFont.
    int fitCaption(QLabel& caption, int height);
    // Runs the page's layout again with the current size.
    void relayout();

    QFont mFont;
    QString mLanguage = QStringLiteral("Chinese");
    QColor mColorBackground = QColor(31, 31, 31);
    QLabel mLabelLogo;
    QString mLogoPicture;
    QLabel mLabelConfig;
    QLabel mLabelSampleRate;
    QLabel mLabelBufferSize;
    ComboBoxS1M2 mComboBoxSampleRate;
    ComboBoxS1M2 mComboBoxBufferSize;
    BatteryS1M1 mBattery;
    QPushButton mPushButtonSave;
    QPushButton mPushButtonDownload;
    QPushButton mPushButtonSettings;
    QStringList mTemplateList;
    QStringList mHistoryList;
    // A bar whose menu creates workspaces hides the selector's New Workspace row.
    bool mHidesNewItemRow = true;

private:
    void askDownload();

    ComboBoxWorkspaceBase* mSelector;
    ItemMenuButton* mMenuButton;
    Texts mCaption;
};
