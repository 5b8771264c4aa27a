/*
 * Lays out the Prof page's header bar right to left from the settings button on each resize. Each
 * widget's x is taken from the one placed before it, so the order of steps matters. setLogo stores
 * the path as well as showing it.
 */
#include "fields/headers/FieldHeadBase3.h"

#include "widgets/FitText.h"
#include "widgets/selectors/ComboBoxS2M3.h"
#include "widgets/selectors/toolbuttons/ToolButtonS1M2.h"

FieldHeadBase3::FieldHeadBase3(QWidget* parent)
    : FieldHeadWorkspaceBar(parent, new ComboBoxS2M3, new ToolButtonS1M2, configCaption())
{
    // mLogoPath's initializer has already run when the constructor body reads it here.
    usePictures(mLogoPath);
    buildMenu(*toolButtonWorkspace());
}

ComboBoxS2M3* FieldHeadBase3::comboBoxWorkspace() const
{
    return static_cast<ComboBoxS2M3*>(workspaceSelector());
}

ToolButtonS1M2* FieldHeadBase3::toolButtonWorkspace() const
{
    return static_cast<ToolButtonS1M2*>(configButton());
}

FieldHeadBase3& FieldHeadBase3::setLogo(const QString& path)
{
    mLogoPath = path;
    showPicture(mLabelLogo, mLogoPath);
    return *this;
}

void FieldHeadBase3::resizeEvent(QResizeEvent*)
{
    const int w = width();
    const int h = height();
    const int u = h / 10;
    const float p = float(h / 100.0);
    const int s = int(80 * p);
    const int g = int(68 * p);
    const int t1 = int(10 * p);
    const int t2 = int(16 * p);

    mLabelLogo.setGeometry(int(0.4 * h), int(p + p), 8 * h, h);
    // At h = 100, with u = 10 and s = 80, the button sits at w - 120, and rateLeft becomes w - 120
    // - 120 - 272 = w - 512.
    mPushButtonSettings.setGeometry(w - 4 * u - s, t1, s, s);
    const int rateWidth = 4 * g;
    const int rateLeft = mPushButtonSettings.x() - 12 * u - rateWidth;
    mComboBoxSampleRate.setGeometry(rateLeft, t2, rateWidth, g);
    const int c1 = fitCaption(mLabelSampleRate, g);
    FitText::placeLine(mLabelSampleRate, QRect(rateLeft - 2 * u - c1, t2, c1, g));
    const int toolWidth = int(1.3 * s);
    const int toolLeft = mLabelSampleRate.x() - 12 * u - toolWidth;
    toolButtonWorkspace()->setGeometry(toolLeft, t1, toolWidth, s);
    // The selector is nine row heights wide and ends 2u left of the button.
    const int selectorLeft = toolLeft - 2 * u - 9 * g;
    comboBoxWorkspace()->setGeometry(selectorLeft, t2, 9 * g, g);
    const int c2 = fitCaption(mLabelConfig, g);
    FitText::placeLine(mLabelConfig, QRect(selectorLeft - 2 * u - c2, t2, c2, g));
    applyMenuFont();
}

void FieldHeadBase3::applyMenuFont()
{
    toolButtonWorkspace()->setMenuFont(mFont);
}
