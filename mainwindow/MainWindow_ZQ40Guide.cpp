// The guided tours of the pages: the tour host's creation and start, and the
// Prof page's tour. The Game and HiFi tours are in their own files; every
// tour's steps are a table that GuideTour turns into the host's steps.

#include "mainwindow/MainWindow_ZQ40.h"

#include "app/AppSettingsSubject.h"
#include "app/GlobalFont.h"
#include "fields/columns/FieldEffectS1M1.h"
#include "fields/columns/FieldMixerS1M1.h"
#include "mainwindow/Ui_MainWindow_ZQ40.h"
#include "mainwindow/guide/GuideStepBaseWidget.h"
#include "mainwindow/guide/GuideTour.h"
#include "mainwindow/guide/ZQ40_PrivateWidget9.h"
#include "panels/ZQ40_PrivateWidget3.h"
#include "panels/effectsunit/ZQ40_PrivateWidget1.h"
#include "strips/input/InputS1M7.h"
#include "strips/input/InputS1M8.h"
#include "strips/mixer/MixerS1M5.h"
#include "strips/routing/LoopbackS1M3.h"
#include "widgets/selectors/GrabMenu.h"

#include <QFile>

namespace {

// The name under which step 7's prepare saves the opened loopback menu's picture; picturePath
// turns it into the full path that the loopback highlight draws and that finishProfGuide deletes.
const QString kProfLoopbackPicture = QStringLiteral("zq40_prof_guide_loopback.png");

// A widget's whole area on screen, top-left and inclusive bottom-right.
QRect wholeGlobalRect(const QWidget& widget)
{
    // Both corners are mapped, and QRect counts both ends as inside. For example, a 100 by 40
    // widget whose top-left is at global (10, 20) gives the corners (10, 20) and (109, 59), which
    // is still 100 by 40.
    return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.mapToGlobal(QPoint(widget.width() - 1, widget.height() - 1)));
}

// A dashed, outlined rounded rectangle of radius 4, the Prof tour's usual highlight.
GuideTarget dashed(std::function<QRect()> globalRect, GuideTarget::Grow grow)
{
    // Only the rectangle source and the grow mode are set; the rest of the look comes from
    // GuideTarget's own defaults.
    GuideTarget target;
    target.globalRect = std::move(globalRect);
    target.grow = grow;
    return target;
}

} // namespace

void MainWindow_ZQ40::showPageGuide()
{
    // Page 1 is Game, 2 is Prof and 3 is HiFi. Any other page has no tour, so nothing happens.
    // Each tour function also checks the page itself.
    switch (mCurrentPage) {
    case 1:
        showGameGuide();
        break;
    case 2:
        showProfGuide();
        break;
    case 3:
        showHiFiGuide();
        break;
    default:
        break;
    }
}

void MainWindow_ZQ40::createGuide(int style, const QFont& font)
{
    // The old overlay is destroyed before the new one is built, so two overlays never exist at
    // once. Its sigFinish connections go with it.
    mGuide.reset();
    // The style is 0 for the Prof and HiFi tours and 1 for the Game tour. As a child of the
    // window, the overlay is deleted with it.
    mGuide = std::make_unique<ZQ40_PrivateWidget9>(style, this);
    // The overlay is sized once, to the window's size at this moment.
    mGuide->setGeometry(0, 0, width(), height());
    mGuide->setFont(font);
    // The step bubble may be missing. When it exists, it gets the same font, the window's current
    // scale factor and the saved language.
    GuideStepBaseWidget* bubble = mGuide->mGuideStepWidget;
    if (bubble) {
        bubble->setFont(font);
        bubble->setScaleFactor(scaleInEffect());
        bubble->setLanguage(AppSettingsSubject::readSetting("Language").toString());
        bubble->update();
    }
}

void MainWindow_ZQ40::startGuide()
{
    // Every tour calls createGuide first, so a missing overlay means there is nothing to run.
    if (!mGuide) {
        return;
    }
    // Without steps the overlay is still shown and raised, but no step is started and mRunning is
    // left as it was.
    if (!mGuide->mSteps.isEmpty()) {
        mGuide->mCurrentIndex = 0;
        mGuide->mRunning = true;
        mGuide->showStep();
    }
    mGuide->show();
    // raise is needed because the overlay is a child of the window; it puts the overlay above the
    // window's other children.
    mGuide->raise();
}

void MainWindow_ZQ40::showProfGuide()
{
    // This guard keeps calls from elsewhere, such as a settings page, from running the Prof tour
    // on another page.
    if (mCurrentPage != 2) {
        return;
    }
    // finishProfGuide writes false to this same key when the tour ends.
    if (!GuideTour::pending("ZQ40/ProfTeachingTips")) {
        return;
    }
    // The window's width is pinned while the tour runs, because the overlay was sized to it only
    // once. finishProfGuide frees the width again.
    setFixedWidth(width());
    createGuide(0, GlobalFont::font());
    // The path is captured by value, so the finish handler can still delete the picture after this
    // function has returned.
    const QString picture = mGuide->picturePath(kProfLoopbackPicture);
    connect(mGuide.get(), &ZQ40_PrivateWidget9::sigFinish, this, [this, picture] { finishProfGuide(picture); });

    using Grow = GuideTarget::Grow;
    // The gain dial gets a plain highlight of shape 1, with no outline, no dash and no rounding.
    GuideTarget dial;
    dial.globalRect = [this] { return mInputIN1->dialGlobalRect(); };
    dial.shape = 1;
    dial.outlined = false;
    dial.dashed = false;
    dial.radius = 0;

    GuideTarget fxStrip = dashed([this] { return wholeGlobalRect(*mMixerFX); }, Grow::All);
    GuideTarget sendArea = dashed(
        [this] {
            // This rectangle runs from the effect field's top-left corner to the bottom-right
            // corner of the send controls.
            return QRect(ui->PageProfFieldEffect->mapToGlobal(QPoint(0, 0)),
                         mEffect->sendControlsGlobalRect().bottomRight());
        },
        Grow::None);

    // step7.prepare fills this with the menu picture's logical size. The loopback highlight's
    // imageRect reads it when placing the picture.
    QSize loopbackSize;
    GuideTarget loopback = dashed([this] { return mLoopbackLB12->audioSourceMenuGlobalRect(); }, Grow::Sideways);
    loopback.imagePath = picture;
    // The picture sits below the audio source button, at the highlight's left edge. For example,
    // with a highlight top of 300 and a button height of 24, its top-left corner is at (r.left(),
    // 324).
    loopback.imageRect = [this, &loopbackSize](const QRect& r) {
        return QRect(QPoint(r.left(), r.top() + mLoopbackLB12->audioSourceButtonHeight()), loopbackSize);
    };

    // Each step is built from a title pair (Chinese, English), a list of text pairs and the list
    // of rectangles to highlight.
    GuideTourStep step1{{"输入增益", "Input Gain"}, {{"调节当前输入增益。", "Adjust input gain."}}, {dial}};
    GuideTourStep step2{{"输入切换", "Input Switching"},
                        {{"XLR：接动圈/电容麦；TRRS：CTIA 耳麦；INST：高阻乐器输入。",
                          "XLR: dynamic/condenser; TRRS: CTIA headset; High-Z: instruments."},
                         {"48 V 为电容麦提供 48 V 幻象电源。", "48 V: phantom for condensers only."},
                         {"耳麦固定提供 2.5 V 偏置电压，与 48 V 无关。", "Headset: fixed 2.5 V bias; not 48 V."},
                         {"动圈麦不需要 48 V。", "Dynamic mics: no 48 V."},
                         {"插拔前关闭 48 V 并降低音量。", "Cables: 48 V off; volume down."}},
                        {dashed([this] { return mInputIN2->controlsGlobalRect(); }, Grow::All)}};
    GuideTourStep step3{{"输入效果链", "Input Effects Chain"},
                        {{"麦克风效果：NC、EQ、COMP、EXP、DUCKING。", "Mic effects: NC/EQ/COMP/EXP/DUCKING."},
                         {"单击切换开关。", "Click to toggle."},
                         {"双击或右键进入详细设置。", "Double/right-click for details."}},
                        {dashed([this] { return mInputIN2->effectButtonsGlobalRect(); }, Grow::All)}};
    GuideTourStep step4{{"输入通道快捷控制", "Input Channel Controls"},
                        {{"AUTO：自动检测并设置麦克风增益。", "AUTO: detect and set mic gain."},
                         {"SOLO：单独监听；MUTE：静音。", "SOLO: monitor alone; MUTE: mute."},
                         {"Ø：反转信号相位。", "Ø: reverse phase."}},
                        {dashed([this] { return mInputIN2->soloMuteButtonsGlobalRect(); }, Grow::Sideways)}};
    GuideTourStep step5{{"切换混音器", "Switch Mixers"},
                        {{"Mix A/B/C 共用输入源。", "Mix A/B/C share inputs."},
                         {"各混音器可独立设置音量、声像、静音和路由。", "Set volume, pan, mute, routing per mix."},
                         {"可分别用于监听、直播或录音。", "Use for monitoring, streaming, or recording."}},
                        {dashed([this] { return ui->PageProfFieldMixer->titleGlobalRect(); }, Grow::All)}};
    step5.standLeft(-20);
    GuideTourStep step6{{"发送类效果区与FX通道", "Send Effects & FX Channel"},
                        {{"为输入添加延迟/混响。", "Add delay/reverb."},
                         {"处理后的信号汇总到 FX 通道。", "Processed signal goes to the FX channel."},
                         {"可调节 FX 电平、声像、静音和独奏。", "Adjust FX level, pan, mute, or solo."}},
                        {fxStrip, sendArea}};
    // The FX strip is explained even when the user hid it; the end hides it again.
    step6.prepare = [this] {
        // The flag records that the tour showed the strip. finishProfGuide then hides only a strip
        // that the tour itself showed, never one the user had open.
        if (mMixerFX->isHidden()) {
            mGuideFxShown = true;
            ui->PageProfFieldMixer->in_mWidgetAddition_attributeChanged(QStringLiteral("FX"), QString(), QString());
        }
    };
    step6.standLeft(0);
    step6.arrowDen = 3;
    GuideTourStep step7{{"选择内录来源", "Select Loopback Source"},
                        {{"选择哪些信号被内录到电脑里：混音器、硬件输入、电脑回放或效果。",
                          "Choose mixer, hardware, playback, or effects."},
                         {"例：将 Mix A 路由到 Loopback 1/2，用于 DAW、直播或录屏。",
                          "Route Mix A to Loopback 1/2 for DAW, streaming, or capture."}},
                        {loopback}};
    // The menu is grabbed when step 7 comes up, not when the tour starts. Its size must be stored
    // before imageRect reads it.
    step7.prepare = [this, &loopbackSize] {
        const QPixmap menu = mLoopbackLB12->audioSourceMenuPixmap();
        loopbackSize = logicalSize(menu);
        mGuide->savePicture(kProfLoopbackPicture, menu);
    };
    GuideTourStep step8{{"模拟输出开关", "Analog Output Switch"},
                        {{"切换模拟输出。点亮=启用，熄灭=关闭/静音。", "Toggle outputs: lit = on; unlit = off/mute."},
                         {"切换前请降低耳机或音箱音量。", "Lower headphone/speaker volume first."}},
                        {dashed([this] { return mOutputHP->typeSelectorGlobalRect(); }, Grow::All),
                         dashed([this] { return mOutputHP->outputButtonsGlobalRect(); }, Grow::None)}};
    step8.standLeft(-20);
    step8.arrowDen = 1;

    // The steps are added in the order shown. A default GuideStepInfo keeps the overlay's own
    // colours, whereas the Game and HiFi tours pass theirs.
    GuideTour::addSteps(*mGuide, {step1, step2, step3, step4, step5, step6, step7, step8}, GuideStepInfo());
    // This must come after addSteps, because startGuide starts a step only when there are steps.
    startGuide();
}

void MainWindow_ZQ40::finishProfGuide(const QString& picture)
{
    // The key is set to false so that GuideTour::pending no longer lets the tour start.
    AppSettingsSubject::writeSetting("ZQ40/ProfTeachingTips", false);
    // If step 7 was never reached, the file was never saved and QFile::remove simply returns
    // false.
    QFile::remove(picture);
    // The page's least width again, at the factor its size rule gives now.
    setMinimumWidth(int(pageScale(2) * 1110));
    // This lifts the upper limit that setFixedWidth set when the tour started.
    setMaximumWidth(QWIDGETSIZE_MAX);
    if (mGuideFxShown) {
        mGuideFxShown = false;
        // The strip is hidden through the same mixer field that step 6 used to show it.
        ui->PageProfFieldMixer->in_mWidgetListAll_attributeChanged(QStringLiteral("FX"), QStringLiteral("Hide"),
                                                                   QString());
    }
}
