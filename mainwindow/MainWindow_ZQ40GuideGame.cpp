// The Game page's tour: seven steps over the IN 1, PLAYBACK 1/2 and MAIN OUT
// units in the Game look, coloured with the theme colour. Two of its
// pictures are muted copies of the mute buttons, the third the opened
// AudioBoost menu.

#include "mainwindow/MainWindow_ZQ40.h"

#include "app/AppSettingsSubject.h"
#include "app/GlobalFont.h"
#include "fields/columns/FieldOriginS1M2.h"
#include "mainwindow/Ui_MainWindow_ZQ40.h"
#include "mainwindow/guide/GuideTour.h"
#include "mainwindow/guide/ZQ40_PrivateWidget9.h"
#include "strips/origin/OriginS2M1.h"
#include "strips/origin/OriginS2M2.h"
#include "strips/origin/OriginS2M4.h"
#include "widgets/buttons/PushButtonS2M1.h"
#include "widgets/selectors/GrabMenu.h"

#include <QCoreApplication>
#include <QFile>

#include <memory>

namespace {

// The two mute pictures are saved as soon as the tour is set up. The enhancement picture is saved
// only in its step's prepare. The finish handler deletes all three.
const QString kInputMutePicture = QStringLiteral("zq40_game_guide_input_mute.png");
const QString kPlaybackMutePicture = QStringLiteral("zq40_game_guide_playback_mute.png");
const QString kEnhancementPicture = QStringLiteral("zq40_game_guide_playback_enhancement.png");

// An outlined, solid highlight; rounded with radius 2 unless an ellipse.
GuideTarget solid(std::function<QRect()> globalRect, int shape = 0)
{
    // The outline is left at GuideTarget's default. An ellipse, shape 1, gets radius 0; every
    // other shape gets radius 2.
    GuideTarget target;
    target.globalRect = std::move(globalRect);
    target.shape = shape;
    target.dashed = false;
    target.radius = shape == 1 ? 0 : 2;
    return target;
}

// A step without arrow whose bubble stands right of its first highlight,
// its top heightHalves halves of the highlight's height above it.
GuideTourStep gameStep(GuideText title, QList<GuideText> texts, QList<GuideTarget> targets, int heightHalves = 1)
{
    // Steps built here get no arrow. heightHalves is 1 unless the caller passes a different value.
    GuideTourStep step{title, std::move(texts), std::move(targets)};
    step.heightHalves = heightHalves;
    step.arrowSide = 0;
    step.arrowNum = 0;
    return step;
}

} // namespace

void MainWindow_ZQ40::showGameGuide()
{
    if (mCurrentPage != 1) {
        return;
    }
    // The finish handler below writes false to this key, so the tour runs only once until the key
    // is set again.
    if (!GuideTour::pending("ZQ40/GameTeachingTips")) {
        return;
    }
    // Unlike the Prof tour, the window's width is not pinned here.
    createGuide(1, GlobalFont::font());

    // The mute buttons in their muted look, whatever their state: pictures of
    // copies that never appear on screen.
    {
        // The copies are owned here and deleted at the end of the block, after their pictures have
        // been taken.
        const std::unique_ptr<QWidget> inputMute(mGameInputIN1->cloneMuteTopRightButton(true));
        const std::unique_ptr<QWidget> playbackMute(mGamePlaybackPB12->cloneMuteButton(true));
        // With this attribute, show() polishes and lays out the copies without putting a window on
        // screen.
        inputMute->setAttribute(Qt::WA_DontShowOnScreen);
        playbackMute->setAttribute(Qt::WA_DontShowOnScreen);
        inputMute->show();
        playbackMute->show();
        // Events queued by show() are handled before grab(), so the pictures show the finished
        // copies.
        QCoreApplication::processEvents();
        mGuide->savePicture(kInputMutePicture, inputMute->grab());
        mGuide->savePicture(kPlaybackMutePicture, playbackMute->grab());
    }
    // The order is fixed: index 0 is the input mute, 1 the playback mute and 2 the enhancement
    // menu. The targets below pick their pictures by these indices.
    const QStringList pictures = {mGuide->picturePath(kInputMutePicture), mGuide->picturePath(kPlaybackMutePicture),
                                  mGuide->picturePath(kEnhancementPicture)};
    // The list is captured by value. The enhancement file is deleted too, even if its step never
    // saved it.
    connect(mGuide.get(), &ZQ40_PrivateWidget9::sigFinish, this, [pictures] {
        AppSettingsSubject::writeSetting("ZQ40/GameTeachingTips", false);
        for (const QString& picture : pictures) {
            QFile::remove(picture);
        }
    });

    const QColor theme = QColor::fromString(AppSettingsSubject::readSetting("ZQ40/Theme").toString());
    GuideStepInfo colours;
    colours.borderColor = theme;
    // An alpha of 127 out of 255 makes the theme-coloured border about half transparent.
    colours.borderColor.setAlpha(127);
    colours.fillColor = QColor(14, 14, 12);
    colours.accentColor = theme;
    colours.buttonColor = QColor(37, 35, 27);
    colours.buttonHoverColor = QColor(37, 35, 27);

    GuideTarget inputMute = solid([this] { return mGameInputIN1->muteTopRightGlobalRect(); });
    inputMute.imagePath = pictures.at(0);
    // The imageRect returns the highlight rectangle unchanged, so the muted copy is drawn exactly
    // over the live button.
    inputMute.imageRect = [](const QRect& r) { return r; };
    GuideTarget playbackMute = solid([this] { return mGamePlaybackPB12->muteButtonGlobalRect(); });
    playbackMute.imagePath = pictures.at(1);
    playbackMute.imageRect = [](const QRect& r) { return r; };

    // The OUTPUT column's title down to the end of the MAIN OUT unit, with
    // the AudioBoost menu opened under its type button.
    QSize enhancementSize;
    // The rectangle runs from the top-left of the OUTPUT column's title to the inclusive
    // bottom-right of the MAIN OUT unit.
    GuideTarget output = solid([this] {
        return QRect(ui->PageGameFieldOutput->titleGlobalRect().topLeft(),
                     mGameOutputHP->mapToGlobal(QPoint(mGameOutputHP->width() - 1, mGameOutputHP->height() - 1)));
    });
    output.imagePath = pictures.at(2);
    output.imageRect = [this, &enhancementSize](const QRect&) {
        // The anchor is moved into the overlay's coordinates and shifted 1 pixel up and left. For
        // example, an anchor at overlay point (400, 200) puts the picture at (399, 199), at the
        // size that prepare stored.
        return QRect(mGuide->mapFromGlobal(mGameOutputHP->typeButtonMenuAnchor()) - QPoint(1, 1), enhancementSize);
    };

    // heightHalves is 0 for this step.
    GuideTourStep enhancement = gameStep({"回放增强效果", "Playback Enhancement Effect"},
                                         {{"增强电竞听声辨位。", "Positional audio boost."},
                                          {"LOW/MID/HIGH：由弱到强。", "LOW/MID/HIGH: weak to strong."},
                                          {"CUSTOM：手动调节。", "CUSTOM: tune."},
                                          {"BYPASS：保留原始监听。", "BYPASS: original sound."}},
                                         {output}, 0);
    // The AudioBoost menu is grabbed only when this step comes up, and its size is stored before
    // imageRect reads it.
    enhancement.prepare = [this, &enhancementSize] {
        const QPixmap menu = mGameOutputHP->audioBoostMenuPixmap();
        enhancementSize = logicalSize(menu);
        mGuide->savePicture(kEnhancementPicture, menu);
    };

    // The seven steps run in table order: gain, routing, input, voice effects, mute, enhancement,
    // then output controls, with heightHalves 16 for the last step.
    const QList<GuideTourStep> steps = {
        gameStep({"话筒输入音量", "Microphone Input Gain"},
                 {{"调节输入增益。", "Set input gain."}, {"避免削波和声音过弱。", "Avoid clipping or low levels."}},
                 {solid([this] { return mGameInputIN1->gainKnobGlobalRect(); }, 1)}),
        gameStep({"通道输出开关", "Channel Output Switches"},
                 {{"输出到耳机、OTG 或内录。", "Headphones/OTG/loopback."},
                  {"可同时选择多个输出。", "Multiple outputs allowed."},
                  {"无声时检查耳机监听灯。", "Silent? Check the headphone light."}},
                 {solid([this] { return mGameInputIN1->routingButtonsGlobalRect(); })}),
        gameStep({"输入切换", "Input Switching"},
                 {{"XLR：动圈/电容麦；TRRS：CTIA 耳麦；高阻：乐器。",
                   "XLR: dynamic/condenser; TRRS: CTIA headset; High-Z: instruments."},
                  {"48 V 仅供需要幻象供电的电容麦。", "48 V: phantom for condensers only."},
                  {"耳麦固定提供 2.5 V 偏置，与 48 V 无关。", "Headset: fixed 2.5 V bias; not 48 V."},
                  {"动圈麦不需要 48 V。", "Dynamic mics: no 48 V."},
                  {"插拔前关闭 48 V 并降低音量。", "Cables: 48 V off; volume down."}},
                 {solid([this] { return mGameInputIN1->inputButtonsGlobalRect(); })}),
        gameStep({"语音效果", "Voice Effects"},
                 {{"降噪、语音增强、Ducking。", "Noise reduction, voice enhancement, ducking."},
                  {"Ducking 说话时降低其他音源。", "Ducking lowers other audio."},
                  {"处理越强，变化越明显。", "Stronger = more change."}},
                 {solid([this] { return mGameInputIN1->effectDialsGlobalRect(); })}),
        gameStep({"静音按钮", "Mute Button"},
                 {{"M/MUTE：静音。", "M/MUTE: mute."},
                  {"再次点击或调节音量取消静音。", "Tap or change volume to unmute."},
                  {"路由和效果不变。", "Routing/effects unchanged."}},
                 {inputMute, playbackMute}),
        enhancement,
        gameStep({"输出快捷控制", "Output Quick Controls"},
                 {{"M：静音。", "M: mute."},
                  {"G：切换耳机增益。", "G: headphone gain."},
                  {"6.35/3.5：控制耳机输出，音箱用线路输出。", "6.35/3.5: headphones; speakers: line out."},
                  {"点亮=启用，熄灭=关闭或静音。", "Lit on; unlit off/mute."}},
                 {solid([this] { return mGameOutputHP->outputButtonsGlobalRect(); })}, 16),
    };
    // The theme-based colours replace the overlay's own colours for every step.
    GuideTour::addSteps(*mGuide, steps, colours);
    startGuide();
}
