/*
 * Builds a bordered Game box with a DialS1M9 dial and a BYPASS button side by side in a grid. Dial
 * moves and button clicks store their value in the settings and commit. commitChanges sends
 * "Bypass" before "Value", each through its last-sent holder. setValue and setBypass without send
 * mark the value as already sent, so a device report is not echoed back. layOut sizes both widgets
 * and the margins from the box's size.
 */
#include "OriginS2M6.h"

#include "GameImageButton.h"
#include "widgets/buttons/PushButtonS2M1.h"
#include "widgets/dials/DialS1M9.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include <cmath>

namespace {

const QString kValue = QStringLiteral("Value");
const QString kBypass = QStringLiteral("Bypass");

// Takes the colour by value and returns a copy with its alpha set on the 0 to 1 scale. The theme
// colour itself stays unchanged.
QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(float(alpha));
    return color;
}

} // namespace

OriginS2M6::OriginS2M6(QWidget* parent, const QString& name)
    : GameBorderUnit(parent, name, "OriginS2M6", GameBorder::Fit::Stretched)
{
    resize(366, 82);
    setMinimumSize(366, 82);
    gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    gridLayout->addLayout(row, 0, 0);
    widgetDial = new DialS1M9(this);
    widgetDial->setObjectName(QStringLiteral("widgetDial"));
    widgetDial->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    row->addWidget(widgetDial);
    btnBypass = makeGameImageButton(this, QStringLiteral("btnBypass"), QStringLiteral("GameBtnBypass"));
    btnBypass->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    btnBypass->setMinimumSize(75, 24);
    QFont font = btnBypass->font();
    font.setPointSize(8);
    btnBypass->setFont(font);
    btnBypass->setText(QStringLiteral("BYPASS"));
    btnBypass->setAccessibleName(QStringLiteral("BYPASS"));
    row->addWidget(btnBypass);
    connect(btnBypass, &QAbstractButton::clicked, this, &OriginS2M6::on_btnBypass_clicked);
    connect(widgetDial, &DialS1M9::valueChanged, this, &OriginS2M6::in_widgetDial_valueChanged);
}

void OriginS2M6::commitChanges()
{
    if (!canSend()) {
        return;
    }
    commitSwitch(mBypassLast, mBypass, kBypass);
    commitValue(mValueLast, mValue, kValue);
}

void OriginS2M6::loadSettings()
{
    setCommitEnabled(false);
    writeDefaultsIfNew({{kValue, 0}, {kBypass, false}});
    // Whole numbers: a stored fraction comes back cut, a number that is not
    // finite as 0.
    const double stored = value(kValue).toDouble();
    // For example, a stored 2.7 becomes 2 and -2.7 becomes -2. Infinity or NaN becomes 0. The
    // cleaned number is then written back to the store.
    mValue = std::isfinite(stored) ? float(std::trunc(stored)) : 0.0f;
    saveValue(kValue, mValue);
    mBypass = value(kBypass).toBool();
    saveValue(kBypass, mBypass);
    // The dial is given the loaded value with false, just as setValue does, so loading does not go
    // through the dial's value handler.
    widgetDial->setValue(mValue, false);
    showBypass(mBypass);
    setCommitEnabled(true);
    commitChanges();
}

OriginS2M6& OriginS2M6::setFont(const QFont& font)
{
    mFont = font;
    btnBypass->setFont(font);
    widgetDial->setFont(font);
    return *this;
}

OriginS2M6& OriginS2M6::setCaption(const QString& text)
{
    widgetDial->setCaption(text);
    return *this;
}

OriginS2M6& OriginS2M6::setArcMode(int mode)
{
    widgetDial->setArcMode(mode);
    return *this;
}

OriginS2M6& OriginS2M6::setValueDefault(float value)
{
    widgetDial->setDefaultValue(value);
    return *this;
}

OriginS2M6& OriginS2M6::setValueRange(float minimum, float maximum)
{
    widgetDial->setRange(minimum, maximum);
    return *this;
}

OriginS2M6& OriginS2M6::setValueStep(float step)
{
    widgetDial->setStep(step);
    return *this;
}

OriginS2M6& OriginS2M6::setValue(float value, bool send)
{
    storeValue(value);
    widgetDial->setValue(value, false);
    if (send) {
        commitChanges();
    } else {
        // Without send, the value is recorded as the last one sent, so the next commit only sends
        // it if it changes again.
        mValueLast.set(value);
    }
    return *this;
}

OriginS2M6& OriginS2M6::storeValue(float value)
{
    mValue = value;
    saveValue(kValue, value);
    return *this;
}

OriginS2M6& OriginS2M6::setBypass(bool bypass, bool send)
{
    storeBypass(bypass);
    showBypass(bypass);
    if (send) {
        commitChanges();
    } else {
        mBypassLast.set(bypass ? 1 : 0);
    }
    return *this;
}

OriginS2M6& OriginS2M6::storeBypass(bool bypass)
{
    mBypass = bypass;
    saveValue(kBypass, bypass);
    return *this;
}

OriginS2M6& OriginS2M6::showBypass(bool bypass)
{
    // The button is lit when the box is not bypassed, so the button's checked state is the
    // opposite of the bypass flag.
    btnBypass->setChecked(!bypass);
    return *this;
}

void OriginS2M6::on_btnBypass_clicked()
{
    // If the last bypass sent was 0, this click asks for bypass, and the other way round. The
    // button's state is set explicitly, whatever the click itself toggled.
    const bool bypass = mBypassLast.value() == 0;
    showBypass(bypass);
    storeBypass(bypass);
    commitChanges();
}

void OriginS2M6::in_widgetDial_valueChanged(double value)
{
    storeValue(float(value));
    commitChanges();
}

void OriginS2M6::themeApplied(const QColor& color)
{
    btnBypass->setTintColor(color);
    widgetDial->setTextColor(color);
    widgetDial->setScaleColors(withAlpha(color, 0.2), color);
    widgetDial->setKnobBorderColor(withAlpha(color, 0.5));
    widgetDial->setKnobColor(withAlpha(color, 0.3));
}

void OriginS2M6::layOut(const QSize& size)
{
    const int w = size.width();
    const int h = size.height();
    // For a box of 366 by 82, the side margin is int(73.2) = 73 and the top margin is int(11.48) =
    // 11. The dial is 59 by 59 and the button is int(79.056) = 79 by int(17.712) = 17.
    const int side = int((w - 0.6 * w) * 0.5);
    const int top = int((h - 0.72 * h) * 0.5);
    gridLayout->setContentsMargins(side, top, side, top);
    widgetDial->setFixedSize(int(0.72 * h), int(0.72 * h));
    btnBypass->setFixedSize(int(0.6 * w * 0.36), int(0.72 * h * 0.3));
}
