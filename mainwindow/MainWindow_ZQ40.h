#pragma once

#include "connect/MainWindow_Base.h"
#include "device/DeviceType1.h"
#include "mainwindow/PendingCalls.h"
#include "widgets/windows/ScreenScale.h"

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QTimer>

#include <memory>

class CompressorS1M1;
class DeviceConnector;
class QColor;
class QFont;
class DenoiseS1M1;
class DeviceZQ40;
class EqualizerS1M1;
class EqualizerS1M2;
class FramelessWindowBase;
class ExpanderS1M1;
class FramelessWindow;
class GIFViewer;
class HIFI_Widget;
class InputS1M7;
class InputS1M8;
class InputS1M9;
class LoopbackS1M3;
class MixerS1M5;
class OriginS2M1;
class OriginS2M2;
class OriginS2M4;
class OriginS2M5;
class OutputS1M5;
class PaletteWindow;
class TabWidgetS1M1;
class TabWidgetS1M2;
class TabWindowCommon;
class Ui_MainWindow_ZQ40;
class WidgetAbout2;
class WidgetAudio2;
class WidgetSytem2;
class WorkspaceObserver;
class ZQ40_PrivateWidget1;
class ZQ40_PrivateWidget2;
class ZQ40_PrivateWidget3;
class ZQ40_PrivateWidget4;
class ZQ40_PrivateWidget6;
class ZQ40_PrivateWidget7;
class ZQ40_PrivateWidget9;

// The console window of the ZQ40: the device object, the factory, Game,
// Prof and HiFi pages in one stack, every strip, effect dialog and settings
// window of the console, and the busy window shown while a workspace or the
// device's state loads. The constructor builds every member, places and
// wires them (dialogs and headers, the Prof columns, the Game rows) and hands
// the device to the connection of its base; the settings windows are built
// when first opened, the floating effect windows become its children then.
// Closing the window only hides it and its floating windows.
class MainWindow_ZQ40 : public MainWindow_Base
{
    Q_OBJECT

public:
    explicit MainWindow_ZQ40(QWidget* parent = nullptr);
    ~MainWindow_ZQ40() override;

    // The connection window's creator of the ZQ40's console: a child of the
    // connection window that is still a top-level window, with the program's
    // icon and title, on the connection window's screen. The connection window
    // deletes it when the connection ends, and with itself.
    static MainWindow_ZQ40* create(DeviceConnector* connectionWindow);

    // Centres the busy window over this one, 12 % of its height square, and
    // starts its spinner; the window is painted before this returns.
    void showLoading();
    // Hides the busy window 10 s from now (at the latest), through mTimerLoading.
    void startLoadingTimeout();
    void in_mTimerLoading_timeout();

    // Re-tints the Game page's separators and the shared Game pictures; a
    // name that is not a colour leaves the current tint.
    void applyGameTheme(const QString& colourName);

    // The size rules of the pages, at the current "ScaleFactor" or, where the
    // window's screen does not hold the page at it, at the largest scale step
    // that fits there (pageScale); each sets the scale in effect.
    void applyFactoryPageSize();
    void applyGamePageSize();
    void applyProfPageSize();
    void applyHiFiPageSize();

    // Shows a stacked page (0 factory, 1 Game, 2 Prof, 3 HiFi) and applies its
    // size rule; the windows of the page it leaves close (closePageWindows).
    void showPage(int page);

    // The guided tours of the pages: each runs on its own page while its
    // "ZQ40/<page>TeachingTips" key is absent or true, and writes it false
    // when it ends by Finish or Skip. showPageGuide runs the current page's.
    void showPageGuide();
    void showProfGuide();
    void showGameGuide();
    void showHiFiGuide();
    // A fresh, empty tour host over the whole window (replacing the last one)
    // with the bubble's font, "ScaleFactor" and "Language".
    void createGuide(int style, const QFont& font);
    // Shows the built tour from its first step.
    void startGuide();

    // --- The connection's side of the window (Connection, Modes, Reports and HiFi files).
    // Makes a page current (0 factory, 1 Game, 2 Prof, 3 HiFi) with its workspaces, device
    // connections and handlers, and asks the device for its whole state.
    void switchMode(int page);
    // Builds the HiFi page the first time it is called.
    void ensureHiFiPage();
    // Builds the HiFi page's settings window with its pages the first time it
    // is called; what reached them before (the unit's HiFi menu reports, the
    // page's choices, language and theme broadcasts) is applied then.
    void ensureHiFiSettings();
    // Build the Prof and the Game settings window with their pages the first
    // time they are called; what reached them before (reports, the unit's
    // audio settings, language and theme broadcasts) is applied then.
    void ensureProfSettings();
    void ensureGameSettings();
    // "Unlock", the PCM and DSD rates for 1..13, empty above.
    static QString streamFormatName(quint8 code);
    // The HiFi tree's balance (-19..19 half-dB steps) of the device's code:
    // 500 and more per step to the right, 5 per step to the left; codes
    // between the two ranges pass unchanged.
    static int balanceOfDeviceCode(qint32 code);
    // The colour a source name shows in: its mix's colour, grey for any other source.
    QColor sourceColour(const QString& source) const;
    // The file-dialog filter of the firmware images.
    static const QString& firmwareFileFilter();

    bool eventFilter(QObject* watched, QEvent* event) override;

protected slots:
    void in_mDevice_newFrameReceived(DeviceType1::FrameInfo frame);

private slots:
    // The factory page's firmware updates: online, and from a chosen file.
    void on_PageFctyPushButton1_clicked();
    void on_PageFctyPushButton2_clicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

    // The connection steps of the base.
    void startAuth() override;
    void sendHeartBeat() override;
    void applyAuthResult(int result) override;
    void detachDevice() override;
    void heartBeatMissed() override;
    void onUSBAudioAttribute(QString attribute, QString value) override;
    void afterShow() override;
    void connectionStopped() override;

private:
    void setupDialogs();
    void setupFactoryHead();
    void setupProfHead();
    void setupGameHead();
    void setupProfInputField();
    void setupProfMixerField();
    void setupProfEffectField();
    void setupProfLoopbackField();
    void setupProfOutputField();
    void setupGameInputField();
    void setupGamePlaybackField();
    void setupGameOutputField();
    void setupGameSettings();
    void buildProfSettings();
    void buildGameSettings();
    // The pages of one settings window, as the members that own them.
    struct SettingsPages
    {
        std::unique_ptr<WidgetSytem2>& system;
        std::unique_ptr<WidgetAudio2>& audio;
        std::unique_ptr<WidgetAbout2>& about;
        std::unique_ptr<ZQ40_PrivateWidget4>& device;
    };
    using PageSlot = void (MainWindow_ZQ40::*)(QString, QString, QString);
    // Builds the four pages of the Prof or the Game settings window into it and
    // wires them: names, fonts, the system page filled from the settings (the
    // Game one with its theme row), the about page in the page's accent, the
    // device page's changes to the unit, every window and page observing the
    // application settings. The two slots take the system and device pages' changes.
    void buildSettingsPages(FramelessWindowBase& frame, TabWindowCommon& tabs, bool game, const SettingsPages& pages,
                            PageSlot systemSlot, PageSlot deviceSlot);
    void buildHiFiSettings();
    // A settings broadcast for the observers of a settings window not built yet.
    enum class SettingsWindow
    {
        Prof,
        Game,
        HiFi
    };
    void keepBroadcast(PendingCalls& calls, SettingsWindow window, const QString& attribute, const QString& value);
    // Whether the HiFi tree's selection sending `list` has an entry `index`,
    // built or not.
    bool hifiTreeHolds(const QString& list, int index) const;
    // A change of the HiFi tree, made once it is built; the latest change of
    // a key replaces the one kept before.
    void toHiFiTree(const QString& key, const std::function<void(ZQ40_PrivateWidget7&)>& change);
    // A change of a page both settings windows have, made in each once it is
    // built; the latest change of a key replaces the one kept before.
    template <typename Page>
    void toBothSettings(const QString& key, std::unique_ptr<Page> MainWindow_ZQ40::*prof,
                        std::unique_ptr<Page> MainWindow_ZQ40::*game, const std::function<void(Page&)>& change)
    {
        mProfSettingsCalls.call(key, [this, prof, change] { change(*(this->*prof)); });
        mGameSettingsCalls.call(key, [this, game, change] { change(*(this->*game)); });
    }
    void toDeviceTrees(const QString& key, const std::function<void(ZQ40_PrivateWidget4&)>& change);
    void toAudioPages(const QString& key, const std::function<void(WidgetAudio2&)>& change);

    // The status bar, spacings, margins and separators that follow the
    // window's size, each set only when it changes.
    void applyWindowMetrics();
    // The size rule of a page; a fixed size of width x 645, scaled.
    void applyPageSize(int page);
    // A fixed size of the page's width x 645, scaled.
    void applyFixedPageSize(int page);
    // The factor a page (0 to 3) is shown at on the window's screen.
    double pageScale(int page) const;
    // The screen's space changed: the current page's size rule again, and its
    // factor for the floating windows and the system pages.
    void screenSpaceChanged() override;
    // A floating window of the console: it takes the factor the console is
    // shown at through apply (as far as the window itself fits its screen),
    // now when `now`, and at every later change of that factor.
    void followConsoleScale(FramelessWindowBase& window, const ScreenScale::Apply& apply, bool now);
    // Hands the scale in effect to the floating windows and the system pages
    // (their UI Scale selectors show it); only when it changed unless `always`.
    void applyScaleInEffect(bool always);
    // The floating windows that follow the main window when it is minimised.
    QList<FramelessWindow*> minimiseFollowers() const;
    // The floating windows of a page (0 factory, 1 Game, 2 Prof, 3 HiFi): its
    // settings window, once built, and its effect, tone and colour windows.
    QList<QWidget*> pageWindows(int page) const;
    // Closes what the console leaves with a page: its floating windows, the
    // windows opened from the page or from them, and every open pop-up list.
    void closePageWindows(int page);

    void in_WorkspaceSubject_attributeChanged(QString objectName, QString attribute, QString value);
    void in_AppSettingsSubject_attributeChanged(QString objectName, QString attribute, QString value);
    void in_mProfSystemPage_attributeChanged(QString objectName, QString attribute, QString value);
    void in_mProfDevicePage_attributeChanged(QString objectName, QString attribute, QString value);
    void in_PageProfFieldHead_attributeChanged(QString objectName, QString attribute, QString value);
    void in_PageGameFieldHead_attributeChanged(QString objectName, QString attribute, QString value);
    void in_mGameSystemPage_attributeChanged(QString objectName, QString attribute, QString value);
    void in_mGameDevicePage_attributeChanged(QString objectName, QString attribute, QString value);
    void in_mPaletteWindow_attributeChanged(QString objectName, QString attribute, QString value);
    // Tints a routing strip's source button, whenever it takes a source, with
    // the colour of the mix it takes (grey for any other source).
    template <typename Strip> void followSourceColour(Strip* strip);
    void changeScaleFactor(const QString& value);
    void changeLanguage(const QString& value);
    // The factory page's pictures in mFactoryLanguage; set only while the
    // page is current, as the notice alone decodes to megabytes.
    void applyFactoryImages();

public:
    // The members in the order they are built.
    std::unique_ptr<Ui_MainWindow_ZQ40> ui;
    std::unique_ptr<DeviceZQ40> mDevice;
    // Built by ensureProfSettings(), none before; calls for them wait in mProfSettingsCalls.
    std::unique_ptr<TabWidgetS1M1> mProfSettingsWindow;
    std::unique_ptr<WidgetSytem2> mProfSystemPage;
    std::unique_ptr<WidgetAudio2> mProfAudioPage;
    std::unique_ptr<WidgetAbout2> mProfAboutPage;
    std::unique_ptr<ZQ40_PrivateWidget4> mProfDevicePage;
    PendingCalls mProfSettingsCalls;
    // 0 factory, 1 Game, 2 Prof, 3 HiFi.
    int mCurrentPage = 2;
    // Workspace observers of the Prof and Game pages, in loading order.
    QList<WorkspaceObserver*> mObserversProf;
    QList<WorkspaceObserver*> mObserversGame;
    QList<int> mFirmwareVersions = QList<int>(6, 0);
    std::unique_ptr<ZQ40_PrivateWidget2> mDucking;
    std::unique_ptr<EqualizerS1M2> mEqIN1;
    std::unique_ptr<EqualizerS1M2> mEqIN2;
    std::unique_ptr<EqualizerS1M1> mEqHP;
    std::unique_ptr<CompressorS1M1> mCompressorIN1;
    std::unique_ptr<CompressorS1M1> mCompressorIN2;
    std::unique_ptr<ExpanderS1M1> mExpanderIN1;
    std::unique_ptr<ExpanderS1M1> mExpanderIN2;
    std::unique_ptr<DenoiseS1M1> mDenoiseIN1;
    std::unique_ptr<DenoiseS1M1> mDenoiseIN2;
    std::unique_ptr<FramelessWindow> mLoadingWindow;
    std::unique_ptr<GIFViewer> mLoadingGif;
    // True while a workspace file is applied.
    bool mEqHpLoading = false;
    int mOutputConfig = -1;
    std::unique_ptr<InputS1M7> mInputIN1;
    std::unique_ptr<InputS1M8> mInputIN2;
    std::unique_ptr<InputS1M9> mInputOTGIN;
    std::unique_ptr<MixerS1M5> mMixerIN12;
    std::unique_ptr<MixerS1M5> mMixerOTGIN;
    std::unique_ptr<MixerS1M5> mMixerFX;
    std::unique_ptr<MixerS1M5> mMixerPB12;
    std::unique_ptr<MixerS1M5> mMixerPB34;
    std::unique_ptr<MixerS1M5> mMixerPB56;
    std::unique_ptr<MixerS1M5> mMixerPB78;
    std::unique_ptr<LoopbackS1M3> mLoopbackLB12;
    std::unique_ptr<LoopbackS1M3> mLoopbackLB34;
    std::unique_ptr<LoopbackS1M3> mLoopbackLB56;
    std::unique_ptr<ZQ40_PrivateWidget3> mOutputHP;
    std::unique_ptr<OutputS1M5> mOutputOTGOUT;
    std::unique_ptr<ZQ40_PrivateWidget1> mEffect;
    bool mGuideFxShown = false;
    std::unique_ptr<OriginS2M1> mGameInputIN1;
    std::unique_ptr<OriginS2M1> mGameInputIN2;
    std::unique_ptr<OriginS2M1> mGameInputOTGIN;
    std::unique_ptr<OriginS2M2> mGamePlaybackPB12;
    std::unique_ptr<OriginS2M2> mGamePlaybackPB34;
    std::unique_ptr<OriginS2M2> mGamePlaybackPB56;
    std::unique_ptr<OriginS2M4> mGameOutputHP;
    std::unique_ptr<OriginS2M5> mGameOutputOTGOUT;
    std::unique_ptr<OriginS2M5> mGameOutputRECORDING;
    std::unique_ptr<ZQ40_PrivateWidget6> mCustomToneDialog;
    std::unique_ptr<PaletteWindow> mPaletteWindow;
    // Built by ensureGameSettings(), none before; calls for them wait in mGameSettingsCalls.
    std::unique_ptr<TabWidgetS1M2> mGameSettingsWindow;
    std::unique_ptr<WidgetSytem2> mGameSystemPage;
    std::unique_ptr<WidgetAudio2> mGameAudioPage;
    std::unique_ptr<WidgetAbout2> mGameAboutPage;
    std::unique_ptr<ZQ40_PrivateWidget4> mGameDevicePage;
    PendingCalls mGameSettingsCalls;
    // Built the first time the HiFi page is entered; a child of PageHiFi.
    HIFI_Widget* mHiFiPage = nullptr;
    bool mHiFiPageCreated = false;
    // Built by ensureHiFiSettings(), none before; calls for them wait in mHiFiSettingsCalls.
    std::unique_ptr<TabWidgetS1M1> mHiFiSettingsWindow;
    std::unique_ptr<WidgetSytem2> mHiFiSystemPage;
    std::unique_ptr<WidgetAbout2> mHiFiAboutPage;
    std::unique_ptr<ZQ40_PrivateWidget7> mHiFiDevicePage;
    PendingCalls mHiFiSettingsCalls;
    QByteArray mPeqUpload;
    // The guard on the busy window: single shot, 10 s.
    QTimer mTimerLoading;
    // The host of the last tour (hidden once it ended), with its pictures.
    std::unique_ptr<ZQ40_PrivateWidget9> mGuide;

private:
    // Whether the settings broadcast has seen a scale-factor change.
    bool mScaleChangeSeen = false;
    // The factor of the floating windows, for those built later.
    double mFloatingScale = 1.0;
    // The floating windows' scales, in the order of the scale broadcast.
    QList<QPointer<ScreenScale>> mFloatingScales;
    // The last language broadcast with factory pictures.
    QString mFactoryLanguage;

    // The window's own background; its children keep theirs (a sheet for
    // every child would make each plain container paint under its meters).
    // Painted over the window sheet's black: a new sheet on the window would
    // re-polish every widget of every page.
    void setWindowBackground(const QColor& color);
    QColor mWindowBackground;

    // --- The connection's side of the window.
    void enterProfPage();
    void enterGamePage();
    void openPageWorkspace(const QString& folder, const QString& prefix);
    void connectProfHandlers();
    void connectGameHandlers();
    void setEffectsAvailable(bool available);
    void handleSystemFrame(const DeviceType1::FrameInfo& frame);
    // The channel, EQ and effect classes (Channels and Effects files).
    void handleInputFrame(const DeviceType1::FrameInfo& frame);
    void handleOutputFrame(const DeviceType1::FrameInfo& frame);
    void handleMixerFrame(const DeviceType1::FrameInfo& frame);
    void handleLoopbackFrame(const DeviceType1::FrameInfo& frame);
    void handlePlaybackFrame(const DeviceType1::FrameInfo& frame);
    void handleInputEqFrame(const DeviceType1::FrameInfo& frame);
    void handleOutputEqFrame(const DeviceType1::FrameInfo& frame);
    void handleEffectFrame(const DeviceType1::FrameInfo& frame);
    void handleFxFrame(const DeviceType1::FrameInfo& frame);
    // Update requests of the about pages (Updates file): each page forwards a
    // firmware request to its own device slot.
    using AboutForward = void (DeviceZQ40::*)(QString, QString, QString);
    void connectAboutPage(WidgetAbout2& page, AboutForward forward);
    void onAboutUpdateRequest(const QString& objectName, const QString& attribute, const QString& value,
                              AboutForward forward);
    // False, after telling the user, when the system withholds the update volume from the program.
    bool checkUpdateVolumeAccess();
    void showVolumeAccessBox();
    void handleRunningReport(int reg, qint32 value);
    void handleVersionReport(int reg, qint32 value);
    void handleHiFiReport(int reg, qint32 value);
    void offerFirmwareUpdate(const QString& current);
    void acceptFirmwareUpdate();
    void applyPeqUpload();
    void setupHiFiPage();
    void in_mHiFiPage_attributeChanged(QString objectName, QString attribute, QString value);
    void in_mHiFiSystemPage_attributeChanged(QString objectName, QString attribute, QString value);
    void in_mHiFiDevicePage_attributeChanged(QString objectName, QString attribute, QString value);
    // Pages whose handlers are connected: each handler once per window.
    bool mProfHandlersConnected = false;
    bool mGameHandlersConnected = false;
    // The Prof output panel and its EQ dialog kept in step.
    void in_mEqHP_attributeChanged(QString objectName, QString attribute, QString value);
    void in_mOutputHP_attributeChanged(QString objectName, QString attribute, QString value);
    // The end of the Prof tour: the key, its picture, the width limits and the FX strip.
    void finishProfGuide(const QString& picture);
};
