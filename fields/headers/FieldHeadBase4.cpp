/*
 * Lays out a header bar with its logo hidden and the settings and configuration buttons drawn as
 * plain hover buttons. The layout runs right to left from the settings button. Widgets butt closer
 * together here than on the other bars: the selector touches the configuration button, and each
 * caption ends a tenth of the height before its selector. The configuration button's indicator
 * icon is cleared. Icon sizes follow the buttons' size on every resize.
 */
#include "fields/headers/FieldHeadBase4.h"

#include "widgets/FitText.h"
#include "widgets/selectors/ComboBoxS2M2.h"
#include "widgets/selectors/toolbuttons/ToolButtonS1M4.h"

#include <QTimer>

namespace {

const QString kPlainButton = QStringLiteral("QPushButton {   background-color: transparent;}");

} // namespace

FieldHeadBase4::FieldHeadBase4(QWidget* parent)
    : FieldHeadWorkspaceBar(parent, new ComboBoxS2M2, new ToolButtonS1M4, configCaption())
{
    showPicture(mLabelLogo, QStringLiteral(":/Icon/QRLogo.svg"));
    mLabelLogo.hide();
    // The transparent background is combined with the shared hover style, so only hovering shows a
    // fill.
    mPushButtonSave.setStyleSheet(kPlainButton + kButtonHover);
    mPushButtonSettings.setStyleSheet(kPlainButton + kButtonHover);
    toolButtonWorkspace()->setIndicatorIcon(QString());
    buildMenu(*toolButtonWorkspace());
}

ComboBoxS2M2* FieldHeadBase4::comboBoxWorkspace() const
{
    return static_cast<ComboBoxS2M2*>(workspaceSelector());
}

ToolButtonS1M4* FieldHeadBase4::toolButtonWorkspace() const
{
    return static_cast<ToolButtonS1M4*>(configButton());
}

void FieldHeadBase4::setConfigButtonIcon(const QPixmap& picture)
{
    toolButtonWorkspace()->setIcon(QIcon(picture));
}

void FieldHeadBase4::setSettingsButtonIcon(const QPixmap& picture)
{
    mPushButtonSettings.setIcon(QIcon(picture));
}

void FieldHeadBase4::resizeEvent(QResizeEvent*)
{
    const int w = width();
    const int h = height();
    const int u = h / 10;
    const float p = float(h / 100.0);
    // The square buttons are 1.2 times the bar's height: below their top
    // margin, their lower part is cut off at the bar's lower edge.
    const int q = int(120 * p);
    const int t1 = int(9 * p);
    const int g = int(68 * p);
    const int t2 = int(16 * p);

    mLabelLogo.setGeometry(int(0.4 * h), int(p + p), 8 * h, h);
    // At h = 100 the button is 120 square at w - 120, rateWidth is int(3.8 * 68) = 258, and
    // rateLeft is w - 120 - 20 - 258 = w - 398.
    mPushButtonSettings.setGeometry(w - q, t1, q, q);
    mPushButtonSettings.setIconSize(QSize(q, q));
    const int rateWidth = int(3.8 * g);
    const int rateLeft = mPushButtonSettings.x() - 2 * u - rateWidth;
    mComboBoxSampleRate.setGeometry(rateLeft, t2, rateWidth, g);
    fitCaption(mLabelSampleRate, g);
    // The caption width comes from the label's own size after fitting, not from fitCaption's
    // return.
    mLabelSampleRate.adjustSize();
    const int c1 = mLabelSampleRate.width();
    // A caption whose line is taller than the row stands centred on it, so
    // no letter is cut.
    FitText::placeLine(mLabelSampleRate, QRect(rateLeft - u - c1, t2, c1, g));
    const int toolLeft = mLabelSampleRate.x() - q;
    toolButtonWorkspace()->setGeometry(toolLeft, t1, q, q);
    // The button's own resize handling sets its icon size first.
    QTimer::singleShot(0, this, [this, q] { toolButtonWorkspace()->setIconSize(QSize(q, q)); });
    // No gap is left here: the selector's right edge meets the button's left edge.
    const int selectorLeft = toolLeft - 9 * g;
    comboBoxWorkspace()->setGeometry(selectorLeft, t2, 9 * g, g);
    fitCaption(mLabelConfig, g);
    mLabelConfig.adjustSize();
    const int c2 = mLabelConfig.width();
    FitText::placeLine(mLabelConfig, QRect(selectorLeft - u - c2, t2, c2, g));
    applyMenuFont();
}

void FieldHeadBase4::applyMenuFont()
{
    toolButtonWorkspace()->setMenuFont(mFont);
}
