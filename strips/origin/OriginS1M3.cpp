/*
 * Runs a centred dark panel with three controls: the Duck menu with one switch, the Config menu,
 * and a checkable Router Manuals button. The Config menu offers Save and Load for two user slots,
 * plus Professional. Only the ducking switch is stored: a click stores it, commits it and echoes
 * it. commitChanges sends it only when it differs from mDuckingSwitchLast. Config picks and the
 * button go out at once and are never stored. setDuckingSwitch takes a device report as already
 * sent, and loadSettings clears the marker so its closing commit always sends.
 */
#include "OriginS1M3.h"

#include "app/GlobalFont.h"
#include "widgets/selectors/MenuS1M1.h"

#include <QToolButton>

#include <climits>

namespace {

const QString kDuckingSwitch = QStringLiteral("DuckingSwitch");
// No switch value is ever INT_MAX, so after a reset the next commit always sends.
constexpr int kNotSent = INT_MAX;

} // namespace

OriginS1M3::OriginS1M3(QWidget* parent, const QString& name)
    : OriginPanelUnit(parent, name), mWidgetPanel(new QWidget(this)), mDuckingSwitchLast(kNotSent)
{
    mWidgetPanel->setStyleSheet(QStringLiteral("background: rgba(31, 31, 31, 1);border-radius: 8px;"));
    mWidgetPanel->setMinimumSize(80, 220);

    mMenuDuck = new MenuS1M1(mWidgetPanel, QStringLiteral("Duck"));
    mMenuDuck->mMenuSide = 1;
    mMenuDuck->addItem({QStringLiteral("OFF"), kDuckingSwitch, true});
    mMenuDuck->setHeightRatio(40, 60).setFontScale(0.5);

    const QList<MenuS1M1::Item> userSlots{{QStringLiteral("User1"), QStringLiteral("User1"), true},
                                          {QStringLiteral("User2"), QStringLiteral("User2"), true}};
    mMenuConfig = new MenuS1M1(mWidgetPanel, QStringLiteral("Config"));
    mMenuConfig->mMenuSide = 1;
    mMenuConfig->addItem({QStringLiteral("Save"), QStringLiteral("Save"), true}, userSlots)
        .addItem({QStringLiteral("Load"), QStringLiteral("Load"), true}, userSlots)
        .addItem({QStringLiteral("Professional"), QStringLiteral("Professional"), true});
    mMenuConfig->setHeightRatio(14, 86).setFontScale(0.5);
    // The menus and the button take the heights the panel gives them, also at
    // its smallest, so none reaches past the panel.
    mMenuDuck->setMinimumHeight(0);
    mMenuConfig->setMinimumHeight(0);

    mToolButtonRouterManuals = new QToolButton(mWidgetPanel);
    mToolButtonRouterManuals->setText(QStringLiteral("Router Manuals"));
    mToolButtonRouterManuals->setCheckable(true);
    mToolButtonRouterManuals->setStyleSheet(
        QStringLiteral("QToolButton{color: rgba(161, 161, 161, 1);border-radius: 5px;background:rgba(22, 22, 22, 1);}"
                       "QToolButton:checked{color: rgba(255, 255, 255, 1);}"));

    connect(mMenuDuck, &MenuS1M1::attributeChanged, this, &OriginS1M3::in_mMenuDuck_attributeChanged);
    connect(mMenuConfig, &MenuS1M1::attributeChanged, this, &OriginS1M3::in_mMenuConfig_attributeChanged);
    connect(mToolButtonRouterManuals, &QToolButton::clicked, this, &OriginS1M3::in_mToolButtonRouterManuals_clicked);
}

void OriginS1M3::in_mMenuDuck_attributeChanged(const QString& objectName, const QString& attribute,
                                               const QString& value)
{
    Q_UNUSED(objectName);
    if (attribute != kDuckingSwitch) {
        return;
    }
    mMenuDuck->setItemText(kDuckingSwitch,
                           value == QLatin1String("true") ? QStringLiteral("ON") : QStringLiteral("OFF"));
    // The item text follows the value at once; storing, sending and echoing go through
    // changeAttribute.
    changeAttribute(this->objectName(), kDuckingSwitch, value);
}

void OriginS1M3::in_mMenuConfig_attributeChanged(const QString& objectName, const QString& attribute,
                                                 const QString& value)
{
    Q_UNUSED(objectName);
    // Config picks go out exactly as the menu gives them, with nothing stored or compared.
    send(attribute, value);
}

void OriginS1M3::in_mToolButtonRouterManuals_clicked(bool checked)
{
    send(QStringLiteral("RouterManuals"), checked ? QStringLiteral("ON") : QStringLiteral("OFF"));
}

void OriginS1M3::changeAttribute(const QString& objectName, const QString& attribute, const QString& value)
{
    Q_UNUSED(objectName);
    setValue(attribute, value);
    commitChanges();
    echoSavedValue(attribute);
}

void OriginS1M3::echoSavedValue(const QString& attribute)
{
    if (attribute != kDuckingSwitch) {
        return;
    }
    const bool on = value(kDuckingSwitch).toBool();
    // Marks the stored state as sent. After changeAttribute the commit already did this, and
    // setDuckingSwitch relies on it.
    mDuckingSwitchLast = on ? 1 : 0;
    if (isSaveEchoEnabled()) {
        echoSaved(kDuckingSwitch, on);
    }
}

void OriginS1M3::commitChanges()
{
    const int on = value(kDuckingSwitch).toBool() ? 1 : 0;
    if (on != mDuckingSwitchLast) {
        mDuckingSwitchLast = on;
        send(kDuckingSwitch, switchText(on != 0));
    }
}

void OriginS1M3::loadSettings()
{
    resetLastSent();
    // A new workspace starts with ducking on.
    writeDefaultsIfNew({{kDuckingSwitch, true}});
    const bool on = value(kDuckingSwitch).toBool();
    showDuckingSwitch(on);
    echoLoadStart();
    if (isSaveEchoEnabled()) {
        echoSaved(kDuckingSwitch, on);
    }
    // The marker was reset above, so this commit always sends the loaded state.
    commitChanges();
}

OriginS1M3& OriginS1M3::setDuckingSwitch(bool on)
{
    mDuckingSwitchLast = on ? 1 : 0;
    // The switch shows the reported state too, so the next click sends the
    // opposite of what the device has.
    showDuckingSwitch(on);
    setValue(kDuckingSwitch, on ? QStringLiteral("true") : QStringLiteral("false"));
    echoSavedValue(kDuckingSwitch);
    return *this;
}

void OriginS1M3::showDuckingSwitch(bool on)
{
    mMenuDuck->setItemChecked(kDuckingSwitch, on);
    mMenuDuck->setItemText(kDuckingSwitch, on ? QStringLiteral("ON") : QStringLiteral("OFF"));
}

OriginS1M3& OriginS1M3::setFont(const QFont& font)
{
    QWidget::setFont(font);
    setDescendantsFont(font);
    return *this;
}

void OriginS1M3::resetLastSent()
{
    mDuckingSwitchLast = kNotSent;
}

void OriginS1M3::resizeEvent(QResizeEvent* event)
{
    OriginPanelUnit::resizeEvent(event);
    mWidgetPanel->setGeometry(panelRect(size()));
    // u and v are one percent of the panel. Duck fills the top 20 %, Config 25 to 85 % and the
    // button the bottom 10 %.
    const double u = mWidgetPanel->width() / 100.0;
    const double v = mWidgetPanel->height() / 100.0;
    mMenuDuck->setGeometry(0, 0, int(100 * u), int(20 * v));
    mMenuConfig->setGeometry(0, int(25 * v), int(100 * u), int(60 * v));
    mToolButtonRouterManuals->setGeometry(0, int(90 * v), int(100 * u), int(10 * v));
    QFont font = mToolButtonRouterManuals->font();
    // The button text takes 55 % of the size fitted to its height, at least 1 px; a fitted 20 px
    // gives 11.
    font.setPixelSize(std::max(
        1, GlobalFont::fitPixelSizeToHeight(std::as_const(font), mToolButtonRouterManuals->height()) * 55 / 100));
    mToolButtonRouterManuals->setFont(font);
}
