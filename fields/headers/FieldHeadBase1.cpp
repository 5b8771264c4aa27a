/*
 * Gives the header bar a workspace menu of seven actions, turns a chosen action into requests, and
 * lays out the right-hand workspace group on each resize. The constructor hands the base a new
 * ComboBoxS1M1 and ToolButtonS1M2, which the two accessors later recover through
 * workspaceSelector() and configButton(). The static casts there hold only because of the types
 * passed here. The resize first places the shared audio row. It then positions the button, the
 * selector and the caption leftwards from the sample-rate caption's x, so that row must be placed
 * first.
 */
#include "fields/headers/FieldHeadBase1.h"

#include "widgets/FitText.h"
#include "widgets/selectors/ComboBoxS1M1.h"
#include "widgets/selectors/toolbuttons/ToolButtonS1M2.h"

namespace {

const QString kClicked = QStringLiteral("Clicked");
const QString kOne = QStringLiteral("1");

} // namespace

FieldHeadBase1::FieldHeadBase1(QWidget* parent)
    : FieldHeadWorkspaceBar(parent, new ComboBoxS1M1, new ToolButtonS1M2,
                            texts(QStringLiteral("Workspace"), QStringLiteral("工作区")))
{
    mHidesNewItemRow = false;
    usePictures(QStringLiteral(":/Icon/QRLogo.svg"));
    ToolButtonS1M2& button = *toolButtonWorkspace();
    button.addAction(QStringLiteral("Action1"), texts(QStringLiteral("Save workspace"), QStringLiteral("保存工作区")));
    button.addAction(QStringLiteral("Action2"),
                     texts(QStringLiteral("Save && download to device"), QStringLiteral("保存工作区并下载到设备")));
    button.addSeparator();
    button.addAction(QStringLiteral("Action3"),
                     texts(QStringLiteral("Save workspace as... "), QStringLiteral("另存为工作区")));
    button.addAction(QStringLiteral("Action4"), texts(QStringLiteral("Save as... && download to device"),
                                                      QStringLiteral("另存为工作区并下载到设备")));
    button.addSeparator();
    button.addAction(QStringLiteral("Action5"),
                     texts(QStringLiteral("Download to device only"), QStringLiteral("仅下载到设备")));
    button.addSeparator();
    button.addAction(QStringLiteral("Action6"),
                     texts(QStringLiteral("Create a new workspace from..."), QStringLiteral("从模板新建工作区")));
    button.addAction(QStringLiteral("Action7"),
                     texts(QStringLiteral("Export workspace template"), QStringLiteral("导出工作区模板")));
    // The battery is part of this bar.
    mBattery.show();
}

ComboBoxS1M1* FieldHeadBase1::comboBoxWorkspace() const
{
    // Valid only because the constructor passed a ComboBoxS1M1 as the selector.
    return static_cast<ComboBoxS1M1*>(workspaceSelector());
}

ToolButtonS1M2* FieldHeadBase1::toolButtonWorkspace() const
{
    return static_cast<ToolButtonS1M2*>(configButton());
}

void FieldHeadBase1::in_mToolButtonWorkspace_actionChanged(QString actionName)
{
    // Download requests go before the save they come with.
    const bool download = actionName == QLatin1String("Action2") || actionName == QLatin1String("Action4") ||
                          actionName == QLatin1String("Action5");
    if (download) {
        emit attributeChanged(QStringLiteral("WorkspaceDownload"), kClicked, kOne);
    }
    // Action5 matches none of the branches below, so it sends only the download request; Action2
    // sends WorkspaceDownload and then WorkspaceSave.
    if (actionName == QLatin1String("Action1") || actionName == QLatin1String("Action2")) {
        emit attributeChanged(QStringLiteral("WorkspaceSave"), kClicked, kOne);
    } else if (actionName == QLatin1String("Action3") || actionName == QLatin1String("Action4")) {
        comboBoxWorkspace()->saveItemAs();
    } else if (actionName == QLatin1String("Action6")) {
        comboBoxWorkspace()->importItem();
    } else if (actionName == QLatin1String("Action7")) {
        comboBoxWorkspace()->exportItem();
    }
}

void FieldHeadBase1::resizeEvent(QResizeEvent*)
{
    placeAudioRow(size(), mFont, {mLabelLogo, mPushButtonSettings, mBattery, mComboBoxSampleRate, mLabelSampleRate}, 50,
                  25);
    // d is a tenth and s a hundredth of the height; at h = 100 they give d = 10, p = 80, u = 68, v
    // = 16 and m = 104.
    const int h = height();
    const int d = h / 10;
    const float s = float(h / 100.0);
    const int p = int(80 * s);
    const int u = int(68 * s);
    const int v = int(16 * s);
    const int m = int(p * 1.3);
    const int t2 = fitCaption(mLabelConfig, u);
    // On a narrow bar the workspace group gives way before its caption runs
    // over the logo's drawing: first the selector narrows, down to 7/18,
    // then the gap to the sample rate closes, down to a sixth.
    const int room = mLabelSampleRate.x() - 12 * d - m - 2 * d - 2 * d - t2 - (logoInkRight() + 2 * d);
    // With u = 68 the selector width stays between 238 and 612; a room of 200 gives w = 238 and
    // gap = max(20, 120 - 38) = 82.
    const int w = qBound(7 * u / 2, room, 9 * u);
    const int gap = qMax(2 * d, 12 * d - qMax(0, 7 * u / 2 - room));
    // The button's right edge stands gap to the left of the sample-rate caption, with its top a
    // tenth of the height down.
    toolButtonWorkspace()->setGeometry(mLabelSampleRate.x() - gap - m, int(10 * s), m, p);
    comboBoxWorkspace()->setGeometry(toolButtonWorkspace()->x() - 2 * d - w, v, w, u);
    // The caption, t2 wide, ends 2d left of the selector, so all three pieces keep 2d between
    // them.
    FitText::placeLine(mLabelConfig, QRect(comboBoxWorkspace()->x() - 2 * d - t2, v, t2, u));
    applyMenuFont();
}

void FieldHeadBase1::applyMenuFont()
{
    toolButtonWorkspace()->setMenuFont(mFont);
}
