// The Game page: its input, playback and output rows, its themed settings
// window with the theme palette and the CUSTOM tone dialog, and the tint of
// the page's own separators and pictures.

#include "mainwindow/MainWindow_ZQ40.h"

#include "app/AppSettingsSubject.h"
#include "app/GlobalFont.h"
#include "device/DeviceZQ40.h"
#include "fields/columns/FieldOriginS1M2.h"
#include "mainwindow/ConsoleSettings.h"
#include "mainwindow/ThemeHistory.h"
#include "mainwindow/Ui_MainWindow_ZQ40.h"
#include "panels/ZQ40_PrivateWidget6.h"
#include "settings/WidgetAbout2.h"
#include "settings/WidgetAudio2.h"
#include "settings/WidgetSytem2.h"
#include "settings/ZQ40_PrivateWidget4.h"
#include "strips/origin/OriginS2M1.h"
#include "strips/origin/OriginS2M2.h"
#include "strips/origin/OriginS2M4.h"
#include "strips/origin/OriginS2M5.h"
#include "widgets/GameThemePixmaps.h"
#include "widgets/windows/PaletteWindow.h"
#include "widgets/windows/TabWidgetS1M2.h"

#include <QFrame>

namespace {

// Sets up the Game page. A shared helper styles each of the three fields, input, playback and
// output, with a title, background and spacing. Each setup method then configures that field's
// units, hands them to the field as both its widget list and default visible list, and registers
// field and units with AppSettingsSubject and mObserversGame. The themed settings window is built
// only once, on first need; the CUSTOM tone and palette windows are prepared up front and follow
// the console's scale. Palette picks go through ThemeHistory before the theme changes, and
// applyGameTheme tints the page's separators and pictures.
const QColor kGameBackground(18, 19, 23);
// The colour of a first run's theme, rgb(255, 241, 162).
const QString kDefaultTheme = QColor(255, 241, 162).name();

// A Game row: its title per language, its share of the height for the title
// and the gap between units.
void setUpGameField(FieldOriginS1M2& field, const char* name, const QString& english, const QString& chinese,
                    float titleHeight, float spacing)
{
    // Titles are keyed first by language name, then by the "FieldTitle" attribute.
    const FieldOriginS1M2::LanguageTexts titles = {
        {QStringLiteral("Chinese"), {{QStringLiteral("FieldTitle"), chinese}}},
        {QStringLiteral("English"), {{QStringLiteral("FieldTitle"), english}}}};
    field.setName(QString::fromLatin1(name))
        .setLanguageTexts(titles)
        .setBackgroundColor(kGameBackground)
        .setTitleHeight(titleHeight)
        .setAdditionButtonSize(90, 25)
        .setStripAreaVisible(false)
        .setAdditionVisible(false)
        .setFont(GlobalFont::font());
    // The gap between units, a bottom margin of 5 and a transparent scroll bar finish the shared
    // look.
    field.setStripSpacing(spacing).setBottomMargin(5).setScrollBarColor(Qt::transparent);
}

} // namespace

void MainWindow_ZQ40::setupGameInputField()
{
    FieldOriginS1M2* field = ui->PageGameFieldInput;
    // The input field uses a title share of 8 and a spacing of 2.7, where the other two use 10 and
    // 3.
    setUpGameField(*field, "FieldInput", QStringLiteral("INPUT"), QStringLiteral("输入"), 8, 2.7f);
    // Qt::UniqueConnection keeps a repeated setup from adding a second connection to the device
    // slot.
    connect(field, &FieldOriginS1M2::attributeChanged, mDevice.get(), &DeviceZQ40::in_fieldInput_attributeChanged,
            Qt::UniqueConnection);

    const struct
    {
        OriginS2M1* unit;
        int type;
        const char* name;
        const char* channel;
    } inputs[] = {{mGameInputIN1.get(), 0, "Input_IN1", "IN 1"}, {mGameInputIN2.get(), 1, "Input_IN2", "IN 2"}};
    for (const auto& input : inputs) {
        // Each of de-noise, voice boost and ducking turns off at its minimum. The gain spans 0 to
        // 88 with a default of 26, against -99 to 0 and 0 for OTG IN.
        input.unit->setDeNoiseOffAtMin(true)
            .setVoiceBoostOffAtMin(true)
            .setDuckingOffAtMin(true)
            .setType(input.type)
            .setTitleHeightRatio(17, 192)
            .setGainRange(0, 88)
            .setGainDefault(26)
            .setName(QString::fromLatin1(input.name))
            .setDefaultChannelName(QString::fromLatin1(input.channel))
            .setSaveEchoEnabled(false);
    }
    OriginS2M1& otgIn = *mGameInputOTGIN;
    // OTG IN is the only input without the phone button.
    otgIn.setPhoneButtonVisible(false);
    otgIn.setDeNoiseOffAtMin(true)
        .setVoiceBoostOffAtMin(true)
        .setDuckingOffAtMin(true)
        .setType(2)
        .setTitleHeightRatio(17, 192)
        .setGainRange(-99, 0)
        .setGainDefault(0)
        .setName(QStringLiteral("Input_OTGIN"))
        .setDefaultChannelName(QStringLiteral("OTG IN"))
        .setSaveEchoEnabled(false);

    // The field takes the units as OriginBase pointers, while the loop below needs them as
    // OriginS2M1 to set the font.
    const QList<OriginBase*> units = {mGameInputIN1.get(), mGameInputIN2.get(), mGameInputOTGIN.get()};
    for (OriginS2M1* unit : {mGameInputIN1.get(), mGameInputIN2.get(), mGameInputOTGIN.get()}) {
        unit->setFont(GlobalFont::font());
    }
    field->setWidgetList(units);
    field->setDefaultVisibleList(units);
    // Each field and unit is both kept in mObserversGame and added to the global settings subject.
    mObserversGame << field << mGameInputIN1.get() << mGameInputIN2.get() << mGameInputOTGIN.get();
    AppSettingsSubject::instance().addObserver(field).addObservers(
        {mGameInputIN1.get(), mGameInputIN2.get(), mGameInputOTGIN.get()});
}

void MainWindow_ZQ40::setupGamePlaybackField()
{
    FieldOriginS1M2* field = ui->PageGameFieldPlayback;
    setUpGameField(*field, "FieldPlayback", QStringLiteral("PLAYBACK"), QStringLiteral("播放"), 10, 3);
    // Playback reports go to the same device slot as the input field's.
    connect(field, &FieldOriginS1M2::attributeChanged, mDevice.get(), &DeviceZQ40::in_fieldInput_attributeChanged,
            Qt::UniqueConnection);

    const struct
    {
        OriginS2M2* unit;
        const char* name;
        const char* channel;
    } playbacks[] = {{mGamePlaybackPB12.get(), "Mixer_PB12", "PLAYBACK 1/2"},
                     {mGamePlaybackPB34.get(), "Mixer_PB34", "PLAYBACK 3/4"},
                     {mGamePlaybackPB56.get(), "Mixer_PB56", "PLAYBACK 5/6"}};
    QList<OriginBase*> units;
    for (const auto& playback : playbacks) {
        // All three playbacks share a gain of -90 to 12, a default of 0 and the 17:154 title
        // ratio.
        playback.unit->setName(QString::fromLatin1(playback.name))
            .setTitleHeightRatio(17, 154)
            .setGainRange(-90, 12)
            .setGainDefault(0)
            .setDefaultChannelName(QString::fromLatin1(playback.channel))
            .setSaveEchoEnabled(false);
    }
    // Collects the units in table order, which is the order the field shows them in.
    for (const auto& playback : playbacks) {
        playback.unit->setFont(GlobalFont::font());
        units << playback.unit;
    }
    field->setWidgetList(units);
    field->setDefaultVisibleList(units);
    mObserversGame << field << mGamePlaybackPB12.get() << mGamePlaybackPB34.get() << mGamePlaybackPB56.get();
    AppSettingsSubject::instance().addObserver(field).addObservers(
        {mGamePlaybackPB12.get(), mGamePlaybackPB34.get(), mGamePlaybackPB56.get()});
}

void MainWindow_ZQ40::setupGameOutputField()
{
    FieldOriginS1M2* field = ui->PageGameFieldOutput;
    setUpGameField(*field, "FieldOutput", QStringLiteral("OUTPUT"), QStringLiteral("输出"), 10, 3);

    OriginS2M4& hp = *mGameOutputHP;
    hp.setName(QStringLiteral("Output_HP")).setTitleHeightRatio(17, 154);
    // The headphone output takes four range values and defaults to -30.
    hp.setGainRange(0, -10, -99, -99).setGainDefault(-30);
    hp.setDefaultChannelName(QStringLiteral("MAIN OUT")).setSaveEchoEnabled(false);

    OriginS2M5& otgOut = *mGameOutputOTGOUT;
    otgOut.setCaptionIcon(QStringLiteral(":/Icon/GameBtnPhoneChecked.png"))
        .setName(QStringLiteral("Output_OTGOUT"))
        .setTitleHeightRatio(17, 154)
        .setGainRange(-99, 0);
    // Only OTG OUT unmutes when its gain moves; the recording below does not.
    otgOut.setUnmuteOnGain(true);
    otgOut.setDefaultChannelName(QStringLiteral("OTG OUT")).setSaveEchoEnabled(false);

    // A recording keeps its mute whatever its gain does.
    OriginS2M5& recording = *mGameOutputRECORDING;
    recording.setCaptionIcon(QStringLiteral(":/Icon/GameBtnLiveChecked.png"))
        .setName(QStringLiteral("Output_RECORDING"))
        .setTitleHeightRatio(17, 154)
        .setGainRange(-99, 0)
        .setDefaultChannelName(QStringLiteral("RECORDING"))
        .setSaveEchoEnabled(false);

    const QList<OriginBase*> units = {mGameOutputHP.get(), mGameOutputOTGOUT.get(), mGameOutputRECORDING.get()};
    // Each output is upcast to GameUnitFrame so that one loop can set the font on all three types.
    for (GameUnitFrame* unit :
         {static_cast<GameUnitFrame*>(mGameOutputHP.get()), static_cast<GameUnitFrame*>(mGameOutputOTGOUT.get()),
          static_cast<GameUnitFrame*>(mGameOutputRECORDING.get())}) {
        unit->setFont(GlobalFont::font());
    }
    field->setWidgetList(units);
    field->setDefaultVisibleList(units);
    mObserversGame << field << mGameOutputHP.get() << mGameOutputOTGOUT.get() << mGameOutputRECORDING.get();
    AppSettingsSubject::instance().addObserver(field).addObservers(
        {mGameOutputHP.get(), mGameOutputOTGOUT.get(), mGameOutputRECORDING.get()});
}

void MainWindow_ZQ40::ensureGameSettings()
{
    // Builds the window at most once; release() follows only that first build, after the window
    // exists.
    if (!mGameSettingsWindow) {
        buildGameSettings();
        mGameSettingsCalls.release();
    }
}

void MainWindow_ZQ40::buildGameSettings()
{
    mGameSettingsWindow = std::make_unique<TabWidgetS1M2>(this);
    // The four Game pages go into the one window, with the system and device pages' changes routed
    // to the handlers below.
    buildSettingsPages(*mGameSettingsWindow, *mGameSettingsWindow, true,
                       {mGameSystemPage, mGameAudioPage, mGameAboutPage, mGameDevicePage},
                       &MainWindow_ZQ40::in_mGameSystemPage_attributeChanged,
                       &MainWindow_ZQ40::in_mGameDevicePage_attributeChanged);
}

void MainWindow_ZQ40::setupGameSettings()
{
    AppSettingsSubject& settings = AppSettingsSubject::instance();
    const QFont font = GlobalFont::font();

    // The tone dialog starts hidden, takes a gain of 0 to 36 and is parented to this window only
    // on its first show.
    mCustomToneDialog->hide();
    mCustomToneDialog->setName(QStringLiteral("Custom")).setFont(font).setGainRange(0, 36);
    mCustomToneDialog->setParentAtFirstShow(this);
    followConsoleScale(
        *mCustomToneDialog, [this](double factor) { mCustomToneDialog->setScaleFactor(factor); }, false);
    settings.addObserver(mCustomToneDialog.get());
    mObserversGame << mCustomToneDialog.get();

    // Hidden until the system page's ShowPalette toggles it.
    mPaletteWindow->hide();
    // The swatches show the stored picks from the start, not only after the next one.
    mPaletteWindow->setCommonColors(settings.themeHistory());
    mPaletteWindow->setParentAtFirstShow(this);
    followConsoleScale(
        *mPaletteWindow, [this](double factor) { mPaletteWindow->setScaleFactor(factor); }, false);
    connect(mPaletteWindow.get(), &PaletteWindow::attributeChanged, this,
            &MainWindow_ZQ40::in_mPaletteWindow_attributeChanged);
    settings.addObserver(mPaletteWindow.get());
}

void MainWindow_ZQ40::in_mGameSystemPage_attributeChanged(QString objectName, QString attribute, QString value)
{
    Q_UNUSED(objectName);
    Q_UNUSED(value);
    // ShowPalette toggles the palette window. TeachingTips stores the flag, closes the settings
    // window and starts the guide.
    if (attribute == QLatin1String("ShowPalette")) {
        mPaletteWindow->setVisible(!mPaletteWindow->isVisible());
    } else if (attribute == QLatin1String("TeachingTips")) {
        AppSettingsSubject::writeSetting("ZQ40/GameTeachingTips", true);
        mGameSettingsWindow->close();
        showGameGuide();
    }
}

void MainWindow_ZQ40::in_mGameDevicePage_attributeChanged(QString objectName, QString attribute, QString value)
{
    Q_UNUSED(objectName);
    if (attribute == QLatin1String("OutputSelect")) {
        // The page's choice counts from 0 and the output's config from 1: a choice of "0" gives 1,
        // and text that is not a number also gives 1.
        mGameOutputHP->setOutputDeviceConfig(value.toInt() + 1, true);
    }
}

void MainWindow_ZQ40::in_mPaletteWindow_attributeChanged(QString objectName, QString attribute, QString value)
{
    Q_UNUSED(objectName);
    if (attribute != QLatin1String("ThemeChanged")) {
        return;
    }
    AppSettingsSubject& settings = AppSettingsSubject::instance();
    const ThemeHistory::Pick pick =
        ThemeHistory::pick(settings.themeHistory(), settings.invalidThemeIndex(), value, kDefaultTheme);
    // A changed history and index are saved even when the pick is not applied.
    if (pick.changed) {
        settings.setInvalidThemeIndex(pick.index);
        settings.setThemeHistory(pick.history);
    }
    if (!pick.applied) {
        return;
    }
    // Once the pick is applied, the swatches show the new history before the theme changes for
    // every observer.
    mPaletteWindow->setCommonColors(pick.history);
    settings.modifyTheme(value);
}

void MainWindow_ZQ40::applyGameTheme(const QString& colourName)
{
    const QColor colour = QColor::fromString(colourName);
    // Text that is not a colour leaves the separators and pictures as they were.
    if (!colour.isValid()) {
        qWarning() << "MainWindow_ZQ40::applyGameTheme // not a colour:" << colourName;
        return;
    }
    // An alpha of 30 out of 255 keeps the tint faint: the default theme gives rgba(255, 241,
    // 162,30).
    const QString style = QStringLiteral("background:rgba(%1, %2, %3,30);border: none;")
                              .arg(colour.red())
                              .arg(colour.green())
                              .arg(colour.blue());
    ui->line->setStyleSheet(style);
    ui->line_2->setStyleSheet(style);
    // The pictures take the full colour, not the faint separator tint.
    GameThemePixmaps::tint(colour);
}
