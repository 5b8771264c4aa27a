// The HiFi page's tour: nine steps over the PEQ graph, the top bar's menus
// and the device card, in blue. Four steps show pictures of things that are
// not on screen: the opened Import, Export and preset menus (the preset menu
// with an example preset) and the graph with one demonstration band, drawn
// only when its step is shown (it is as large as the plot).

#include "mainwindow/MainWindow_ZQ40.h"

#include "app/AppSettingsSubject.h"
#include "app/UiFontFamilies.h"
#include "hifi/HIFI_Widget.h"
#include "mainwindow/guide/GuideTour.h"
#include "mainwindow/guide/ZQ40_PrivateWidget9.h"
#include "peq/graphwidget/EQGraphWidget.h"
#include "widgets/selectors/GrabMenu.h"

#include <QFile>
#include <QPointer>
#include <QToolButton>

#include <cmath>

namespace {

QMenu* menuOf(QWidget* button)
{
    auto* toolButton = qobject_cast<QToolButton*>(button);
    return toolButton ? toolButton->menu() : nullptr;
}

// The HiFi tour's highlight: a dashed rounded rectangle of radius 4 around
// one operation's rectangle, with a picture when one is given.
GuideTarget hifiTarget(std::function<QRect()> globalRect)
{
    GuideTarget target;
    target.globalRect = std::move(globalRect);
    return target;
}

// A menu picture drawn at the button's left edge, 6 pixels below it.
GuideTarget withMenuPicture(GuideTarget target, const QString& path, QSize size)
{
    target.imagePath = path;
    target.imageRect = [size](const QRect& r) { return QRect(QPoint(r.left(), r.bottom() + 6), size); };
    return target;
}

// A step whose bubble stands right of its reference rectangle, raised by
// lift pixels, the arrow at the rectangle's middle.
GuideTourStep rightOf(GuideText title, QList<GuideText> texts, QList<GuideTarget> targets, int lift, int arrowAdd,
                      bool byUnion = false)
{
    GuideTourStep step{title, std::move(texts), std::move(targets)};
    step.dy = -lift;
    step.arrowAdd = arrowAdd;
    step.byUnion = byUnion;
    return step;
}

// A step whose bubble stands left of a top-bar button, its arrow at the button's middle.
GuideTourStep leftOfButton(GuideText title, GuideText text, GuideTarget target)
{
    GuideTourStep step{title, {text}, {std::move(target)}};
    step.standLeft(0);
    step.heightHalves = 1;
    return step;
}

} // namespace

void MainWindow_ZQ40::showHiFiGuide()
{
    if (mCurrentPage != 3 || mHiFiPage == nullptr || !GuideTour::pending("ZQ40/HiFiTeachingTips")) {
        return;
    }
    QFont font;
    font.setFamilies(uiFontFamilies());
    font.setPixelSize(12);
    font.setWeight(QFont::Normal);
    createGuide(0, font);

    HIFI_Widget& page = *mHiFiPage;
    const QPixmap importMenu = grabMenu(page.importButton(), menuOf(page.importButton()));
    const QString importPath = mGuide->savePicture(QStringLiteral("zq40_hifi_guide_import.png"), importMenu);
    const QPixmap exportMenu = grabMenu(page.exportButton(), menuOf(page.exportButton()));
    const QString exportPath = mGuide->savePicture(QStringLiteral("zq40_hifi_guide_export.png"), exportMenu);
    // The demonstration graph is drawn when its step is first shown.
    const GraphGuidePreview graph = page.graph()->guideDemoLayout();
    // The example preset is in the list only while its menu is grabbed.
    const QPixmap presetMenu = grabMenu(page.presetButton(), menuOf(page.presetButton()), nullptr,
                                        [&page] { page.insertGuidePreviewPreset(); });
    page.removeGuidePreviewPreset();
    const QString presetPath = mGuide->savePicture(QStringLiteral("zq40_hifi_guide_preset.png"), presetMenu);

    const QStringList pictures = {importPath, exportPath, presetPath};
    connect(mGuide.get(), &ZQ40_PrivateWidget9::sigFinish, this, [pictures] {
        AppSettingsSubject::writeSetting("ZQ40/HiFiTeachingTips", false);
        for (const QString& picture : pictures) {
            QFile::remove(picture);
        }
    });

    const QColor blue = QColor::fromString("#337BFF");
    GuideStepInfo colours;
    colours.borderColor = blue;
    colours.accentColor = blue;
    colours.buttonColor = blue;
    colours.buttonHoverColor = QColor::fromString("#5CA5FF");

    GuideTarget plot = hifiTarget([&page] { return page.eqPlotGlobalRect(); });
    plot.imagePath = QStringLiteral("zq40_hifi_guide_eqgraph");
    plot.drawPicture = [eqGraph = QPointer<EQGraphWidget>(page.graph())] {
        return eqGraph ? eqGraph->renderGuideDemo().demoPlot : QPixmap();
    };
    plot.imageRect = [size = graph.demoSize](const QRect& r) { return QRect(r.topLeft(), size); };
    GuideTourStep curve{{"EQ 曲线操控", "EQ Curve Control"},
                        {{"拖动控制点调节频率/增益/Q。", "Drag points to adjust frequency/gain/Q."},
                         {"右键切换滤波器类型或删除频段。", "Right-click to change filter type or delete a band."},
                         {"双击空白处新建频段。", "Double-click empty space to add a band."}},
                        {plot}};
    // The bubble's arrow points at the demonstration band's node.
    curve.standLeft(-40);
    curve.offset = QPoint(int(std::lround(graph.demoBandAnchor.x())), int(std::lround(graph.demoBandAnchor.y())));
    curve.arrowNum = 0;
    curve.arrowAdd = 40;

    const QList<GuideTourStep> steps = {
        leftOfButton({"导入", "Import"},
                     {"导入源频响、目标曲线或 EQ 参数文件，用 EQ 让源频响接近目标。",
                      "Import the source response, target curve, or EQ parameters; use EQ to bring the source closer "
                      "to the target."},
                     withMenuPicture(hifiTarget([&page] { return page.importButtonGlobalRect(); }), importPath,
                                     logicalSize(importMenu))),
        curve,
        rightOf({"声道与前级", "Channel & Preamp"},
                {{"切换 L+R/L/R 声道。", "Select L+R/L/R."},
                 {"拖动 PRE 衰减前级增益，避免 PEQ 削波。", "Drag PRE to attenuate pre-gain and prevent PEQ clipping."},
                 {"双击复位为 0 dB。", "Double-click to reset to 0 dB."}},
                {hifiTarget([&page] { return page.channelSelectorGlobalRect(); }),
                 hifiTarget([&page] { return page.preampControlGlobalRect(); })},
                20, 20),
        leftOfButton({"导出", "Export"},
                     {"导出频响曲线、EQ 参数文件，或将 EQ 参数导出到设备。",
                      "Export the response curve, EQ parameter file, or EQ parameters to the device."},
                     withMenuPicture(hifiTarget([&page] { return page.exportButtonGlobalRect(); }), exportPath,
                                     logicalSize(exportMenu))),
        leftOfButton({"预设管理", "Preset Management"},
                     {"管理本地与设备预设：新建/复制/删除/导出到设备",
                      "Manage local & device presets: create/copy/delete/export to device."},
                     withMenuPicture(hifiTarget([&page] { return page.presetButtonGlobalRect(); }), presetPath,
                                     logicalSize(presetMenu))),
        rightOf({"设备音量", "Device Volume"},
                {{"旋钮调节设备输出音量，拖拽或滚轮操作，双击恢复默认值。",
                  "The dial adjusts output volume. Drag or scroll to change; double-click to reset."}},
                {hifiTarget([&page] { return page.volumeDialGlobalRect(); })}, 10, 10),
        rightOf({"输入源", "Input Source"},
                {{"切换USB/OTG输入源，上方显示当前采样率。",
                  "Switch USB/OTG input source; current sample rate shown above."}},
                {hifiTarget([&page] { return page.sampleRateLabelGlobalRect(); }),
                 hifiTarget([&page] { return page.inputButtonsGlobalRect(); })},
                0, 0, true),
        rightOf({"输出切换", "Output Switch"},
                {{"独立切换 3.5/6.35 耳机和线路输出，可同时开启。",
                  "Toggle 3.5/6.35 headphone and line outputs independently; multiple outputs may be active."},
                 {"点亮=启用，静音键关闭全部输出。", "Lit = active; mute silences all outputs."}},
                {hifiTarget([&page] { return page.muteButtonGlobalRect(); }),
                 hifiTarget([&page] { return page.outputButtonsGlobalRect(); })},
                65, 55, true),
        rightOf({"增益、PEQ与PCM滤波器", "Gain, PEQ & PCM Filter"},
                {{"GAIN 切换耳放增益。", "GAIN switches headphone gain."},
                 {"MST 表示使用软件 EQ，可切换设备 EQ 配置。",
                  "MST indicates that host EQ is active and lets you switch the device EQ profile."},
                 {"F1-F3 选择 PCM 滤波器。", "F1-F3 select PCM filters."}},
                {hifiTarget([&page] { return page.modeButtonsGlobalRect(); })}, 20, 20),
    };
    GuideTour::addSteps(*mGuide, steps, colours);
    startGuide();
}
