#pragma once

#include "peq/engine/EQCurveCalculator.h"

#include <QFrame>
#include <QIcon>
#include <QList>
#include <QStringList>

#include <memory>

class EQGraphWidget;
class JumpScrollBar;
class PluginShellPanel;
class PreFaderSlider;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPoint;
class QPushButton;
class QAbstractButton;
class QAction;
class QTimer;
class QWidgetAction;
class SidebarChoicePopup;
class SidebarMeterWidget;
class SidebarSplitDropdownButton;
class SidebarVolumeDial;
class TopbarChannelSelector;
class TopbarDropdownButton;

// The HiFi page of the ZQ40 console: a sidebar of device controls (volume,
// level, input, GAIN, PEQ, PCM filter, outputs and mute), a top bar of EQ
// file, preset and curve controls, and the PEQ graph below the top bar with
// the channel selector on its corner. Device state comes in through the
// setters; every user action leaves as attributeChanged("HIFI_Widget", ...).
class HIFI_Widget : public QFrame
{
    Q_OBJECT
public:
    explicit HIFI_Widget(QWidget* parent = nullptr);
    ~HIFI_Widget() override;

    // Shared operations.
    void refreshPreLabel();
    void syncPreFaderFromGraph();
    void refreshDeviceTransferActions();
    static void setCurveButtonText(QWidget* button, const QString& text);
    static QString preampValueText(int tenths);
    void showPreampValue();

    // Look and language.
    void applyPageStyleSheet();
    void applyLanguage(const QString& language);
    void applyToolTips();
    bool isChinese() const { return mChinese; }
    static QString toolTipColour();
    // A tool tip that carries a file or preset name: never read as markup.
    static QString escapedToolTip(const QString& text);

    // Device interface: called by the main window, none of them sends.
    void setDeviceVolume(double v);
    void setMeterLevelLeft(double v);
    void setMeterLevelRight(double v);
    void setInputSource(int v);
    void setGainChecked(bool on);
    void setSampleRate(const QString& text, bool isPcm);
    void setPeqEnabled(bool on);
    void setPcmFilterNames(const QStringList& names);
    void setPcmFilterIndex(int v);
    int pcmFilterIndex() const { return mPcmFilterIndex; }
    void setMuteChecked(bool on);
    void setOutputSelection(int code);
    void setJack35Checked(bool on);
    void setJack635Checked(bool on);
    void setSpeakerChecked(bool on);
    int outputFlags() const { return mOutputFlags; }
    void setFilteredFrAffectedByPreamp(bool on);
    bool filteredFrAffectedByPreamp() const;
    void setClippingIndicatorEnabled(bool on);
    void setDeviceVolumeStep(int step);
    void updateEqEffectState();
    // The device EQ sets (HIFI_WidgetEqSets.cpp): their names (one per
    // device slot), band counts and contents, the selected one (shown on the
    // PEQ and preset buttons) and the channel mode; none of these sends.
    void setDeviceEqSetNames(const QStringList& names);
    void setEqSetBandCounts(int set, int left, int right);
    void setDeviceEqSet(int set, const EQCurveCalculator::EqSet& data);
    void setPeqSelection(int n);
    void setChannelMode(int mode);
    int currentDeviceEqSet() const { return mCurrentDeviceEqSet; }
    QList<int> leftBandCounts() const { return mLeftBandCounts; }
    QList<int> rightBandCounts() const { return mRightBandCounts; }
    // Senders: the shown set whole (channel mode, preamps, every band of both
    // channels), or the software set when it is the one shown.
    void sendSoftwareEqToDevice();
    void sendEqSetToDevice();
    void sendBandsToDevice(const EQCurveCalculator::BandList& bands, const QString& letter);
    // The slot chooser, then the set into the chosen device slot.
    void askDeviceSlotAndTransfer(const EQCurveCalculator::EqSet& data, const QString& name, bool isImport);
    void transferEqSetToDeviceSlot(int slot, const EQCurveCalculator::EqSet& data, const QString& name, bool isImport);
    void setPreampTenths(double v);

    // The software EQ "MST" and the state file (HIFI_WidgetSoftwareEq.cpp).
    static QString libraryFolder(int category);
    static QString defaultPresetPath();
    void saveSoftwareEqSelection(bool software, const QString& path, const QString& text);
    void restoreSoftwareEqSelection(bool force);
    bool loadSoftwareEqFile(const QString& path, bool quietGraph);
    bool ensureDefaultPresetFile();
    bool loadDefaultPreset(bool saveSelection);
    void selectSoftwareEq();
    void restoreCurveSelection();
    void saveCurveSelection(int category, bool imported, const QString& path);
    bool loadSourceCurveFile(const QString& path);
    bool loadTargetCurveFile(const QString& path);
    bool softwareEqLoaded() const { return mSoftwareEqLoaded; }
    QString softwareEqPath() const { return mSoftwareEqPath; }

    // The library folders (HIFI_WidgetLibrary.cpp).
    void scanLibraryFolders();
    QString copyIntoLibrary(const QString& source, int category);
    void addLibraryItem(int category, const QString& path);
    void showSelectedFileName(int category, const QString& path);
    static bool naturalLess(const QString& a, const QString& b);
    static bool libraryNameLess(const QString& a, const QString& b);

    // The preset list (HIFI_WidgetPresets.cpp): choosing a row, and the
    // actions of its zones: create, rename, duplicate, export to a device
    // slot and delete.
    bool activatePresetItem(QListWidgetItem* row, bool closeMenu);
    void createLocalPreset();
    void beginPresetRename(QListWidgetItem* row);
    void renameLocalPreset(QListWidgetItem* row, const QString& text);
    void endPresetRename();
    void duplicateLocalPreset(QListWidgetItem* row);
    void exportLocalPresetToDevice(QListWidgetItem* row);
    void deleteLocalPreset(QListWidgetItem* row);
    bool isLocalPresetItem(const QListWidgetItem* row) const;
    QString presetItemFilePath(const QListWidgetItem* row) const;
    QListWidgetItem* neighbourLocalPresetItem(QListWidgetItem* row) const;
    QString presetZoneToolTip(int code) const;
    QListWidgetItem* presetRenameItem() const { return mPresetRenameItem; }

    // The list views (HIFI_WidgetLists.cpp): zones, hover and press on the
    // preset list, the curve lists with their delete zones, the list heights.
    int presetRowZoneAt(QListWidgetItem* row, const QPoint& point) const;
    void setPresetHover(QListWidgetItem* item, int zone);
    void refreshPresetHoverAtCursor();
    QListWidgetItem* presetHoverItem() const { return mPresetHoverItem; }
    int presetHoverZone() const { return mPresetHoverZone; }
    void setCurveDeleteHover(QListWidget* list, QListWidgetItem* item, bool inZone);
    bool selectCurveFromItem(int category, QListWidgetItem* item);
    void deleteCurveFile(int category, QListWidgetItem* item);
    void fitCurveListHeight(QMenu* menu, QListWidget* list, QAction* action, QWidget* anchor);
    void fitPresetListHeight();

    // The Import and Export menus (HIFI_WidgetImportExport.cpp).
    void importSourceCurve();
    void importTargetCurve();
    void importEqLocally();
    void importEqToDevice();
    void exportFrequencyResponse();
    void exportEq();
    void exportEqToDevice();

    // Output codes of the device (1..7) and the page's output bits (bit 0
    // speaker, bit 1 6.35 jack, bit 2 3.5 jack); 0 for a code outside 1..7.
    static int outputFlagsForCode(int code);
    static int outputCodeForFlags(int flags);

    // Preset list rows (row kinds: 0 local header, 1 preset, 2 separator,
    // 3 device header).
    void addPresetSectionRow(int rowKind, const QString& text);
    void addPresetItemRow(int presetId, const QString& text, const QString& path);

    // Guided tour.
    QRect importButtonGlobalRect() const;
    QRect exportButtonGlobalRect() const;
    QRect eqPlotGlobalRect() const;
    QRect channelSelectorGlobalRect() const;
    QRect preampControlGlobalRect() const;
    QRect presetButtonGlobalRect() const;
    QRect volumeDialGlobalRect() const;
    QRect sampleRateLabelGlobalRect() const;
    QRect inputButtonsGlobalRect() const;
    QRect muteButtonGlobalRect() const;
    QRect outputButtonsGlobalRect() const;
    QRect modeButtonsGlobalRect() const;
    QWidget* importButton() const;
    QWidget* exportButton() const;
    QWidget* presetButton() const;
    void insertGuidePreviewPreset();
    void removeGuidePreviewPreset();
    QListWidgetItem* guidePreviewItem() const { return mItemGuidePreview; }

    EQGraphWidget* graph() const { return mEqGraph; }
    // Where the page keeps its files and the state file shared with the graph.
    static QString hifiFolder();
    static QString softwareEqIniPath();

    static QIcon makeSpeakerIcon(const QColor& color);
    static QFrame* buildSidebarCard(QWidget* parent, const QString& name, const QString& title,
                                    QHBoxLayout** headerLayout);
    static QPushButton* makeSidebarButton(QWidget* parent, const QString& name, const QString& text,
                                          const QString& role);
    static QAbstractButton* makeSidebarSplitButton(QWidget* parent, const QString& name, const QString& text,
                                                   const QString& colorRole);
    static QLabel* makeTopbarFieldLabel(QWidget* parent, const QString& name, const QString& text, int width);
    static QWidget* makeTopbarField(QWidget* parent, const QString& name, QWidget* title, QWidget* button);

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildShell();
    QWidget* buildRightColumn(QWidget* parent);
    QWidget* buildGraphArea(QWidget* parent);
    void connectUiSignals();
    void connectDeviceControls();
    void placeChannelSelector();
    void onSettingsAttribute(const QString& objectName, const QString& attribute, const QString& value);
    void send(const QString& attribute, const QString& value);

    // Sidebar.
    QFrame* buildSidebar(QWidget* parent);
    QWidget* buildSidebarLogo(QWidget* parent);
    QWidget* createDeviceVolumeWidget(QWidget* parent);
    QWidget* buildModeCard(QWidget* parent);
    QFrame* buildOutputCard(QWidget* parent);

    // Top bar.
    QFrame* buildTopBar(QWidget* parent);
    QWidget* buildPreControl(QWidget* parent);
    void buildCurveMenu(QWidget* parent, const QString& listName, QMenu** menu, QListWidget** list,
                        QWidgetAction** action);
    QWidget* buildSettingsButton(QWidget* parent);
    static void setUpMenuList(QListWidget* list);

    // Device controls.
    void onVolumeDialChanged(double v);
    void onJackClicked(QPushButton* button, int bit);
    void onSpeakerClicked();
    void onFilterClicked();
    void showFilterName();

    // EQ sets.
    void connectEqSignals();
    void sendPerChannel(const QString& attribute, const QString& value);
    void onBandRemoved();
    void onChannelSelected(int mode);
    void showGraphChannelMode();
    void onPreFaderChanged(int value);
    void removeDevicePresetRows();
    void showPeqButtonText(const QString& text);

    // Preset and curve lists.
    void addLibraryItems(int category, QStringList paths);
    void connectLibraryLists();
    void preparePresetMenu();
    void prepareCurveMenu(int category);
    void onPresetItemChanged(QListWidgetItem* row);
    bool presetViewportEvent(QEvent* event);
    bool curveViewportEvent(int category, QEvent* event);
    void runPresetZone(int zone, QListWidgetItem* row, const QPoint& point);
    bool adoptLocalPreset(const QString& path, const QString& text);
    QListWidgetItem* defaultPresetItem() const;
    void forgetPresetRow(const QListWidgetItem* row);
    void showListToolTipLater(const QString& text);
    void fitListHeight(QMenu* menu, QListWidget* list, QAction* action, QWidget* anchor, int height);
    int curveCategoryOf(const QObject* viewport) const;
    QListWidget* curveList(int category) const;
    QMenu* curveMenu(int category) const;
    TopbarDropdownButton* curveButton(int category) const;

    // Software EQ.
    void onSoftwareEqDataChanged();
    bool loadCurveFile(int category, const QString& path);
    void importCurve(int category);
    bool writeEmptyPresetFile(const QString& path);
    void openChoicePopup(SidebarSplitDropdownButton* button, const QStringList& choices,
                         std::function<void(int)> onChosen);

    QFrame* mFrameSidebar = nullptr;
    SidebarVolumeDial* mDialVolume = nullptr;
    QLabel* mLabelSampleRate = nullptr;
    SidebarMeterWidget* mMeterLevel = nullptr;
    QPushButton* mPushButtonUsb = nullptr;
    QPushButton* mPushButtonOtg = nullptr;
    QPushButton* mPushButtonGain = nullptr;
    SidebarSplitDropdownButton* mSplitButtonPeq = nullptr;
    SidebarSplitDropdownButton* mSplitButtonFilter = nullptr;
    QPushButton* mPushButtonJack35 = nullptr;
    QPushButton* mPushButtonJack635 = nullptr;
    QPushButton* mPushButtonSpeaker = nullptr;
    QPushButton* mPushButtonMute = nullptr;
    QFrame* mFrameTopBar = nullptr;
    TopbarChannelSelector* mChannelSelector = nullptr;
    QLabel* mLabelPre = nullptr;
    PreFaderSlider* mSliderPre = nullptr;
    QTimer* mTimerPreLabel = nullptr;
    bool mPreHovered = false;
    TopbarDropdownButton* mToolButtonImport = nullptr;
    TopbarDropdownButton* mToolButtonExport = nullptr;
    QMenu* mMenuImport = nullptr;
    QMenu* mMenuExport = nullptr;
    QLabel* mLabelPresetTitle = nullptr;
    TopbarDropdownButton* mToolButtonPreset = nullptr;
    QMenu* mMenuPreset = nullptr;
    QWidgetAction* mWidgetActionPreset = nullptr;
    QListWidget* mListWidgetPreset = nullptr;
    QListWidgetItem* mItemLocalHeader = nullptr;
    QListWidgetItem* mItemDeviceHeader = nullptr;
    QListWidgetItem* mItemGuidePreview = nullptr;
    QListWidgetItem* mPresetHoverItem = nullptr;
    int mPresetHoverZone = 0;
    QListWidgetItem* mPresetPressedItem = nullptr;
    int mPresetPressedZone = 0;
    QListWidgetItem* mPresetRenameItem = nullptr;
    QString mPresetRenameOldText;
    QString mPresetRenameOldPath;
    bool mSuppressItemChanged = false;
    QMenu* mMenuSource = nullptr;
    QListWidget* mListWidgetSource = nullptr;
    QWidgetAction* mWidgetActionSource = nullptr;
    QMenu* mMenuTarget = nullptr;
    QListWidget* mListWidgetTarget = nullptr;
    QWidgetAction* mWidgetActionTarget = nullptr;
    QLabel* mLabelSourceTitle = nullptr;
    TopbarDropdownButton* mToolButtonSource = nullptr;
    QLabel* mLabelTargetTitle = nullptr;
    TopbarDropdownButton* mToolButtonTarget = nullptr;
    QPushButton* mPushButtonSettings = nullptr;
    EQGraphWidget* mEqGraph = nullptr;
    bool mChinese = false;

    bool mStreamIsPcm = true;
    QStringList mPcmFilterNames;
    int mPcmFilterIndex = 0;
    int mOutputFlags = 0;
    QStringList mDeviceEqSetNames;
    int mCurrentDeviceEqSet = 0;
    QList<int> mLeftBandCounts;
    QList<int> mRightBandCounts;
    bool mSoftwareEqLoaded = false;
    QString mSoftwareEqPath;
    bool mGraphUpdating = false;
    // False until the graph has read its view settings at construction: the
    // view is not saved before then, so a start never overwrites it.
    bool mViewSettingsRead = false;
};
