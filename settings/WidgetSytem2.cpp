/*
 * Builds a settings tree page whose rows each pair a tree item with one control, made by
 * SettingsTreeRows and registered in mTexts for bilingual titles. User actions go through the
 * slots of connectControls, which either store a setting through SystemSettings or emit
 * attributeChanged with the page's object name. Setters only move the controls, and the combos
 * listen to activated, which setCurrentIndex does not emit. Broadcasts from the application arrive
 * in appSettingsChanged. Every font, text or colour change ends in resizeEvent(nullptr), which
 * reruns the sizing pass over mSizingParts and then restyles and relays out the rows.
 */
#include "settings/WidgetSytem2.h"

#include "settings/AccentButtonStyle.h"
#include "settings/FormPageLayout.h"
#include "settings/SettingsTreeRows.h"
#include "settings/SwitchTint.h"
#include "settings/SystemSettings.h"
#include "widgets/Restyle.h"
#include "widgets/selectors/ComboBoxS1M3.h"

#include <QEvent>
#include <QPixmap>
#include <QPushButton>

namespace {

// The row's look entry supplies the icon path as Latin-1 text and both titles as UTF-8.
QString iconOf(SystemSettings::Row row)
{
    return QString::fromLatin1(SystemSettings::look(row).icon);
}

QString englishOf(SystemSettings::Row row)
{
    return QString::fromUtf8(SystemSettings::look(row).english);
}

QString chineseOf(SystemSettings::Row row)
{
    return QString::fromUtf8(SystemSettings::look(row).chinese);
}

} // namespace

WidgetSytem2::WidgetSytem2(QWidget* parent, const QString& observerName)
    : CustomTreeWidget(parent), AppSettingsObserver(observerName),
      mThemeColor(QColor::fromString(value("ZQ40/Theme").toString()))
{
    setHeaderHidden(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    buildRows();
    SystemSettings::fillLanguages(*mComboBoxLanguage);
    mComboBoxLanguage->setCurrentIndex(0);
    SystemSettings::fillScales(*mComboBoxScale);
    mPushButtonFilteredFr->setChecked(true);
    // The Re-enter, theme and preamp rows start hidden; only showTeachingTipsRow, showThemeRow and
    // setFilteredFrRowVisible bring them back.
    mItemTeachingTips->setHidden(true);
    mItemTheme->setHidden(true);
    mItemFilteredFr->setHidden(true);
    connectControls();

    // The sizing parts must name every control the sizing pass scales; the switches list is also
    // the set that setSwitchImages and applyThemeToSwitches touch, so a new switch row belongs in
    // it too.
    mSizingParts = SettingsTreeParts::of(mTexts, 40);
    mSizingParts.iconButtons = {mPushButtonTheme};
    mSizingParts.switches = {mPushButtonFilteredFr, mPushButtonFollowSystem, mPushButtonAutoSave, mPushButtonAutoStart,
                             mPushButtonAutoCheck};
    mSizingParts.textButton = mPushButtonReenter;
    // With mLanguage still "English", this applies the English titles and runs the first sizing
    // pass.
    retranslate();
    // The follow-system row is hidden only after that first pass; setFollowSystemRowHidden can
    // show it again.
    mItemFollowSystem->setHidden(true);
}

WidgetSytem2::~WidgetSytem2() = default;

void WidgetSytem2::buildRows()
{
    using SystemSettings::Row;
    // Each SettingsTreeRows call returns the new item and its control; the page keeps the item to
    // hide or show the row and the control to read and set it, and a null parent makes the row
    // top-level.
    SettingsTreeRows rows(*this, mTexts);
    const auto reenter =
        rows.button(iconOf(Row::TeachingTips), englishOf(Row::TeachingTips), chineseOf(Row::TeachingTips),
                    QStringLiteral("Re-enter"), QStringLiteral("再次进入"));
    mItemTeachingTips = reenter.item;
    mPushButtonReenter = reenter.control;

    // The language names read the same in both languages; the scales are numbers.
    const auto combo = [&rows](Row row, const QString& attribute, const QStringList& entries) {
        return rows.combo(nullptr, iconOf(row), englishOf(row), chineseOf(row), attribute, entries, entries);
    };
    const auto language = combo(Row::Language, QStringLiteral("Language"), SystemSettings::languageNames());
    mItemLanguage = language.item;
    mComboBoxLanguage = language.control;

    const auto theme = rows.expand(nullptr, iconOf(Row::Theme), englishOf(Row::Theme), chineseOf(Row::Theme));
    mItemTheme = theme.item;
    mPushButtonTheme = theme.control;

    const auto scale = combo(Row::Scale, QStringLiteral("Scale"), SystemSettings::scaleNames());
    mItemScale = scale.item;
    mComboBoxScale = scale.control;

    // The attribute given to each switch row is the same name its click emits in connectControls.
    const auto onOff = [&rows](Row row, const QString& attribute) {
        return rows.onOff(nullptr, iconOf(row), englishOf(row), chineseOf(row), attribute);
    };
    const auto filteredFr = onOff(Row::FilteredFr, QStringLiteral("FilteredFrAffectedByPreamp"));
    mItemFilteredFr = filteredFr.item;
    mPushButtonFilteredFr = filteredFr.control;
    const auto followSystem = onOff(Row::FollowSystem, QStringLiteral("FollowSystem"));
    mItemFollowSystem = followSystem.item;
    mPushButtonFollowSystem = followSystem.control;
    const auto autoSave = onOff(Row::AutoSave, QStringLiteral("AutoSaveWorkspace"));
    mItemAutoSave = autoSave.item;
    mPushButtonAutoSave = autoSave.control;
    const auto autoStart = onOff(Row::AutoStart, QStringLiteral("AutoStart"));
    mItemAutoStart = autoStart.item;
    mPushButtonAutoStart = autoStart.control;
    const auto autoCheck = onOff(Row::AutoCheck, QStringLiteral("AutoCheckUpdate"));
    mItemAutoCheck = autoCheck.item;
    mPushButtonAutoCheck = autoCheck.control;
}

void WidgetSytem2::connectControls()
{
    // Re-enter asks for the guided tips again with TeachingTips set to 1; nothing is stored here.
    connect(mPushButtonReenter, &QPushButton::clicked, this,
            [this] { emit attributeChanged(objectName(), QStringLiteral("TeachingTips"), QStringLiteral("1")); });
    // activated fires only on a user choice, so setLanguage's selection never reaches
    // chooseLanguage; the language leaves through SystemSettings, not through attributeChanged.
    connect(mComboBoxLanguage, &QComboBox::activated, this,
            [this] { SystemSettings::chooseLanguage(mComboBoxLanguage->currentData().toString()); });
    connect(mComboBoxScale, &QComboBox::activated, this, [this] {
        // chooseScale turns the entry's data into the factor text that is emitted as
        // InterfaceScale.
        const QString factor = SystemSettings::chooseScale(mComboBoxScale->currentData().toString());
        emit attributeChanged(objectName(), QStringLiteral("InterfaceScale"), factor);
    });
    connect(mPushButtonFilteredFr, &QPushButton::clicked, this, [this](bool checked) {
        emit attributeChanged(objectName(), QStringLiteral("FilteredFrAffectedByPreamp"),
                              checked ? QStringLiteral("1") : QStringLiteral("0"));
    });
    connect(mPushButtonFollowSystem, &QPushButton::clicked, this, [this](bool checked) {
        // storeSwitch writes the switch under its settings key and returns the value text that is
        // emitted.
        emit attributeChanged(objectName(), QStringLiteral("FollowSystem"),
                              SystemSettings::storeSwitch("FollowSystemScale", checked));
    });
    connect(mPushButtonAutoSave, &QPushButton::clicked, this, [this](bool checked) {
        emit attributeChanged(objectName(), QStringLiteral("AutoSaveWorkspace"),
                              SystemSettings::chooseAutoSave(checked));
    });
    connect(mPushButtonAutoStart, &QPushButton::clicked, this, [this](bool checked) {
        // The switch and the emitted value follow the state chooseAutoStart returns, which can
        // differ from the click.
        const bool enabled = SystemSettings::chooseAutoStart(checked);
        mPushButtonAutoStart->setChecked(enabled);
        emit attributeChanged(objectName(), QStringLiteral("AutoStart"),
                              enabled ? QStringLiteral("1") : QStringLiteral("0"));
    });
    connect(mPushButtonAutoCheck, &QPushButton::clicked, this, [this](bool checked) {
        emit attributeChanged(objectName(), QStringLiteral("AutoCheckUpdate"),
                              SystemSettings::storeSwitch("AutoCheckForUpdates", checked));
    });
    // The swatch button does not pick a colour itself; it only asks for the palette with
    // ShowPalette.
    connect(mPushButtonTheme, &QPushButton::clicked, this,
            [this] { emit attributeChanged(objectName(), QStringLiteral("ShowPalette"), QStringLiteral("1")); });
}

void WidgetSytem2::setName(const QString& name)
{
    // The object name becomes the first argument of every attributeChanged, and the observer name
    // is set to match.
    setObjectName(name);
    setObserverName(name);
}

void WidgetSytem2::setFont(const QFont& font)
{
    mFont = font;
    // The sizing pass reruns so the new font reaches every row.
    resizeEvent(nullptr);
}

void WidgetSytem2::setLanguage(const QString& code)
{
    // selectByData leaves the selection as it is when no entry carries the code; setLanguageCode
    // re-texts the page either way.
    SystemSettings::selectByData(*mComboBoxLanguage, code);
    setLanguageCode(code);
}

void WidgetSytem2::setLanguageCode(const QString& code)
{
    mLanguage = code;
    retranslate();
}

void WidgetSytem2::setScaleFactor(float factor)
{
    // scaleText converts the factor to the data text of the scale entries, so only a factor with
    // an entry selects anything.
    SystemSettings::selectByData(*mComboBoxScale, SystemSettings::scaleText(factor));
}

void WidgetSytem2::setFollowSystemScale(bool on)
{
    mPushButtonFollowSystem->setChecked(on);
}

void WidgetSytem2::setAutoSaveWorkspace(bool on)
{
    mPushButtonAutoSave->setChecked(on);
}

void WidgetSytem2::setAutoCheckForUpdates(bool on)
{
    mPushButtonAutoCheck->setChecked(on);
}

void WidgetSytem2::setFilteredFrAffectedByPreamp(bool on)
{
    mPushButtonFilteredFr->setChecked(on);
}

void WidgetSytem2::setAutoStartOnBoot(bool on)
{
    mPushButtonAutoStart->setChecked(on);
    // The switch first shows the requested state, then the state applyAutoStart reports after
    // writing or removing the login entry.
    mPushButtonAutoStart->setChecked(SystemSettings::applyAutoStart(on));
}

void WidgetSytem2::setAutoStartChecked(bool on)
{
    mPushButtonAutoStart->setChecked(on);
}

void WidgetSytem2::setThemeColor(const QColor& colour)
{
    mThemeColor = colour;
    updateReenterButtonStyle();
}

void WidgetSytem2::setSwitchImages(const QString& onImage, const QString& offImage)
{
    // Only the switches listed in mSizingParts get the images, each with a transparent background.
    for (QPushButton* button : std::as_const(mSizingParts.switches)) {
        FormPageLayout::showSwitch(*button, onImage, offImage, QStringLiteral("QPushButton{background:transparent;}"));
    }
}

void WidgetSytem2::showTeachingTipsRow()
{
    mItemTeachingTips->setHidden(false);
}

void WidgetSytem2::showThemeRow()
{
    mItemTheme->setHidden(false);
}

void WidgetSytem2::setFilteredFrRowVisible(bool visible)
{
    mItemFilteredFr->setHidden(!visible);
}

void WidgetSytem2::hideAutoSaveRow()
{
    mItemAutoSave->setHidden(true);
}

void WidgetSytem2::setFollowSystemRowHidden(bool hidden)
{
    mItemFollowSystem->setHidden(hidden);
}

void WidgetSytem2::refreshLayout()
{
    resizeEvent(nullptr);
}

QString WidgetSytem2::language() const
{
    return mComboBoxLanguage->currentData().toString();
}

float WidgetSytem2::scaleFactor() const
{
    return mComboBoxScale->currentData().toFloat();
}

bool WidgetSytem2::followSystemScale() const
{
    return mPushButtonFollowSystem->isChecked();
}

bool WidgetSytem2::filteredFrAffectedByPreamp() const
{
    return mPushButtonFilteredFr->isChecked();
}

bool WidgetSytem2::autoSaveWorkspace() const
{
    return mPushButtonAutoSave->isChecked();
}

bool WidgetSytem2::autoStartOnBoot() const
{
    return mPushButtonAutoStart->isChecked();
}

bool WidgetSytem2::autoCheckForUpdates() const
{
    return mPushButtonAutoCheck->isChecked();
}

void WidgetSytem2::appSettingsChanged(QString objectName, QString attribute, QString value)
{
    // Only Theme and Language are handled, whoever sent them.
    Q_UNUSED(objectName)
    if (attribute == QLatin1String("Theme")) {
        // A value QColor cannot parse gives an invalid colour, which applyThemeToSwitches ignores.
        applyThemeToSwitches(QColor::fromString(value));
    } else if (attribute == QLatin1String("Language")) {
        // setLanguage both selects the language entry and re-texts the page.
        setLanguage(value);
    }
}

void WidgetSytem2::retranslate()
{
    // Titles fall back to English; the language and scale entries read the
    // same in every language.
    mTexts.apply(mLanguage, SettingsTreeTexts::Missing::English);
    // The sizing pass follows so the rows fit the lengths of the new texts.
    resizeEvent(nullptr);
}

void WidgetSytem2::applyThemeToSwitches(const QColor& colour)
{
    // When the tint cannot be applied, the stored accent stays as it was and no sizing pass runs.
    if (!SwitchTint::apply(colour, mSizingParts.switches)) {
        return;
    }
    mThemeColor = colour;
    // The sizing pass restyles Re-enter and repaints the swatch in the new colour.
    resizeEvent(nullptr);
}

void WidgetSytem2::showSwatch()
{
    // The pixmap takes the button's current size, which is why the sizing pass paints the swatch
    // after resizing the buttons.
    QPixmap swatch(mPushButtonTheme->size());
    swatch.fill(mThemeColor);
    mPushButtonTheme->setIcon(QIcon(swatch));
}

// The swatch is an expand-style button: the base swaps in the arrow images
// under the mouse, and the page puts its colour back at once.
bool WidgetSytem2::eventFilter(QObject* watched, QEvent* event)
{
    // The base filter runs first, so the swatch painted next replaces any image it set on Enter or
    // Leave.
    const bool result = CustomTreeWidget::eventFilter(watched, event);
    if (watched == mPushButtonTheme && (event->type() == QEvent::Enter || event->type() == QEvent::Leave)) {
        showSwatch();
    }
    return result;
}

void WidgetSytem2::resizeEvent(QResizeEvent* event)
{
    // sizingDue decides whether this event needs a pass; the null events sent by the setters go
    // through the same check.
    if (!sizingDue(event)) {
        return;
    }
    // Buttons are resized first because the Re-enter sheet and the swatch both depend on the new
    // sizes; doItemsLayout then lays out the rows at their new heights.
    SettingsTreeSizing::apply(*this, mFont, mSizingParts);
    updateReenterButtonStyle();
    showSwatch();
    doItemsLayout();
}

void WidgetSytem2::updateReenterButtonStyle()
{
    // The sheet is built for the button's current height, so it is redone after each size change
    // as well as on a new colour.
    restyle(mPushButtonReenter,
            AccentButtonStyle::sheet(mThemeColor, mPushButtonReenter->height(), AccentButtonStyle::Text::Contrast));
}
