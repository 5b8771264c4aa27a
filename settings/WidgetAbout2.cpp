/*
 * Builds the tree-based About page: each row is a non-selectable top-level item whose widget is a
 * transparent container with a title label, an optional value label and any buttons, placed by
 * hand from AboutSettings::placeRow. setLanguage is the common refresh: it sets every title and
 * button text, re-texts the update buttons from the stored states and runs a sizing pass.
 * resizeEvent sizes the rows through SettingsTreeSizing, sets one font on every text, places each
 * row and restyles the buttons; an event filter re-places a row when its container is resized.
 */
#include "settings/WidgetAbout2.h"

#include "connect/UpdaterSoftware.h"
#include "settings/AccentButtonStyle.h"
#include "settings/SettingsTreeSizing.h"
#include "settings/UpdateCheckGate.h"
#include "widgets/Restyle.h"

#include <QDesktopServices>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace {

// Indexed by AboutSettings::Row, so its order has to follow that enumeration's; the names build
// each row's object names.
const char* const kRowNames[] = {"Model", "Hardware", "Firmware", "Software", "Website"};

// Applied after the accent sheet, so the link keeps no frame or background.
const char kWebsiteStyle[] =
    "QPushButton { text-decoration:underline; background:transparent; border:none; color:white; text-align:right; }";

QLabel* plainLabel(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

WidgetAbout2::WidgetAbout2(QWidget* parent, const QString& observerName)
    : CustomTreeWidget(parent), AppSettingsObserver(observerName), mWebsiteHostCn(AboutSettings::websiteHost(true)),
      mWebsiteHost(AboutSettings::websiteHost(false))
{
    using AboutSettings::Row;
    setHeaderHidden(true);
    // Scrolls by pixels rather than by whole rows, each of which is a tall item widget.
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    buildRow(Row::Model, true);
    buildRow(Row::Hardware, true);
    // Built but its item hidden, so visibleRowCount leaves it out.
    row(Row::Hardware).item->setHidden(true);
    buildRow(Row::Firmware, true);
    mPushButtonManual = addButton(Row::Firmware);
    mPushButtonManual->setObjectName(QStringLiteral("pushButtonManual"));
    mPushButtonFirmware = addButton(Row::Firmware);
    mPushButtonFirmware->setObjectName(QStringLiteral("pushButtonFirmware"));
    buildRow(Row::Software, true);
    mPushButtonSoftware = addButton(Row::Software);
    mPushButtonSoftware->setObjectName(QStringLiteral("pushButtonSoftware"));
    buildRow(Row::Website, false);
    // Assigned last of the buttons: placeRow returns at once while it is null, covering resize
    // events the containers send before every button exists.
    mPushButtonWebsite = addButton(Row::Website);
    mPushButtonWebsite->setObjectName(QStringLiteral("pushButtonWebsite"));
    mPushButtonWebsite->setCursor(Qt::PointingHandCursor);

    connect(mPushButtonManual, &QPushButton::clicked, this, &WidgetAbout2::onManualClicked);
    connect(mPushButtonFirmware, &QPushButton::clicked, this, &WidgetAbout2::onFirmwareClicked);
    connect(mPushButtonSoftware, &QPushButton::clicked, this, &WidgetAbout2::onSoftwareClicked);
    connect(mPushButtonWebsite, &QPushButton::clicked, this, &WidgetAbout2::onWebsiteClicked);
    // Connected before the gate's current state is read, so a check already running still disables
    // the update buttons.
    connect(&UpdateCheckGate::instance(), &UpdateCheckGate::runningChanged, this, &WidgetAbout2::onCheckRunning);
    onCheckRunning(UpdateCheckGate::instance().isRunning());
    // The first texts and sizing pass, only now that every row and button exists.
    setLanguage(mLanguage);
}

WidgetAbout2::~WidgetAbout2() = default;

void WidgetAbout2::buildRow(AboutSettings::Row which, bool withValue)
{
    RowWidgets& r = row(which);
    const QString name = QString::fromLatin1(kRowNames[which]);
    r.container = new QWidget(this);
    r.container->setObjectName(QStringLiteral("widget") + name);
    r.container->setStyleSheet(QStringLiteral("background:transparent; color:white"));
    // The page watches each container's resize events and re-places that row's children in
    // eventFilter.
    r.container->installEventFilter(this);
    r.title = plainLabel(r.container, QStringLiteral("label") + name);
    if (withValue) {
        // The website row is built without a value, leaving r.value null; resizeEvent and placeRow
        // check for it.
        r.value = plainLabel(r.container, QStringLiteral("label") + name + QStringLiteral("Value"));
        r.value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    r.item = new QTreeWidgetItem(this);
    // Rows cannot be selected, so clicks on a row leave no highlight.
    r.item->setFlags(r.item->flags() & ~Qt::ItemIsSelectable);
    // setItemWidget shows the container in column 0 and the tree takes ownership of it.
    setItemWidget(r.item, 0, r.container);
}

QPushButton* WidgetAbout2::addButton(AboutSettings::Row which)
{
    return new QPushButton(row(which).container);
}

void WidgetAbout2::setName(const QString& name)
{
    setObjectName(name);
    setObserverName(name);
}

void WidgetAbout2::setFont(const QFont& font)
{
    mFont = font;
    // Applied at once through a sizing pass, which sizingDue may still skip.
    resizeEvent(nullptr);
}

void WidgetAbout2::setModelName(const QString& name)
{
    row(AboutSettings::Model).value->setText(name);
}

void WidgetAbout2::setHardwareVersion(const QString& version)
{
    row(AboutSettings::Hardware).value->setText(QStringLiteral("V") + version);
}

void WidgetAbout2::setFirmwareFileFilter(const QString& filter)
{
    mFirmwareFileFilter = filter;
}

void WidgetAbout2::setThemeColor(const QColor& colour, bool themed)
{
    if (colour.isValid()) { // a theme text that names no colour keeps the accent
        mThemeColor = colour;
    }
    // Chooses contrasting or white button text in styleButtons; the stored colour gives the
    // accent.
    mThemed = themed;
    resizeEvent(nullptr);
}

bool WidgetAbout2::isChinese() const
{
    return mLanguage == QLatin1String("Chinese");
}

void WidgetAbout2::setLanguage(const QString& language)
{
    using AboutSettings::Row;
    // Unlike the form page, any value other than "Chinese" shows the English texts.
    mLanguage = language;
    const bool chinese = isChinese();
    for (int i = 0; i < AboutSettings::RowCount; ++i) {
        mRows[i].title->setText(AboutSettings::title(Row(i), chinese));
    }
    mPushButtonManual->setText(AboutSettings::manualText(chinese));
    mPushButtonWebsite->setText(chinese ? mWebsiteHostCn : mWebsiteHost);
    refreshUpdateButtons();
    resizeEvent(nullptr);
}

void WidgetAbout2::applyUpdateState(bool firmware)
{
    const bool chinese = isChinese();
    const int state = firmware ? mFirmwareState : mSoftwareState;
    QPushButton* button = firmware ? mPushButtonFirmware : mPushButtonSoftware;
    // A failed fetch replaces the row's value with "V", the installed version and the failure
    // text.
    if (state == AboutSettings::FetchFailed) {
        const QString installed =
            firmware ? AboutSettings::installedFirmware() : AboutSettings::installedSoftwareText();
        row(firmware ? AboutSettings::Firmware : AboutSettings::Software)
            .value->setText(QStringLiteral("V") + installed + AboutSettings::fetchFailedText(chinese));
    }
    // Only Available and FetchFailed keep their own text; every other state shows Idle's, so the
    // button always gets a text for its state.
    const int shown =
        state == AboutSettings::Available || state == AboutSettings::FetchFailed ? state : AboutSettings::Idle;
    button->setText(AboutSettings::stateText(shown, chinese));
}

void WidgetAbout2::setFirmwareUpdateState(int state)
{
    mFirmwareState = state;
    // The new state's button text and a sizing pass both come from setLanguage.
    setLanguage(mLanguage);
}

void WidgetAbout2::setSoftwareUpdateState(int state)
{
    mSoftwareState = state;
    setLanguage(mLanguage);
}

void WidgetAbout2::setFirmwareVersionText(const QString& text)
{
    // No sizing pass here; the next setLanguage or resize places the text.
    row(AboutSettings::Firmware).value->setText(text);
}

void WidgetAbout2::setSoftwareVersionText(const QString& text)
{
    row(AboutSettings::Software).value->setText(text);
}

void WidgetAbout2::refreshUpdateButtons()
{
    applyUpdateState(true);
    applyUpdateState(false);
}

int WidgetAbout2::visibleRowCount() const
{
    int count = 0;
    // Counts top-level items not hidden; with the hardware row hidden, one less than the rows
    // built.
    for (int i = 0; i < topLevelItemCount(); ++i) {
        count += topLevelItem(i)->isHidden() ? 0 : 1;
    }
    return count;
}

void WidgetAbout2::appSettingsChanged(QString objectName, QString attribute, QString value)
{
    Q_UNUSED(objectName)
    if (attribute == QLatin1String("Language")) {
        setLanguage(value);
    }
}

void WidgetAbout2::refreshRows()
{
    const bool chinese = isChinese();
    // The firmware check is given the model value's text; both results are stored, then one
    // setLanguage applies their button texts and sizing.
    const AboutSettings::RowCheck firmware =
        AboutSettings::checkFirmware(row(AboutSettings::Model).value->text(), chinese);
    setFirmwareVersionText(firmware.text);
    mFirmwareState = firmware.state;
    const AboutSettings::RowCheck software = AboutSettings::checkSoftware(chinese);
    setSoftwareVersionText(software.text);
    mSoftwareState = software.state;
    setLanguage(mLanguage);
}

void WidgetAbout2::showEvent(QShowEvent* event)
{
    // A null event comes from a finished check; only real show events reach the base handler.
    if (event) {
        CustomTreeWidget::showEvent(event);
    }
    refreshRows();
}

void WidgetAbout2::onCheckRunning(bool running)
{
    mPushButtonFirmware->setEnabled(!running);
    mPushButtonSoftware->setEnabled(!running);
}

void WidgetAbout2::onFirmwareClicked()
{
    if (UpdateCheckGate::instance().isRunning()) {
        return;
    }
    if (mFirmwareState == AboutSettings::Available) {
        emit attributeChanged(objectName(), QStringLiteral("UpdateFirmware"), QString());
        return;
    }
    // Any state other than Available starts a check here, including states the form page ignores.
    checkFirmware();
}

void WidgetAbout2::onSoftwareClicked()
{
    if (UpdateCheckGate::instance().isRunning()) {
        return;
    }
    if (mSoftwareState == AboutSettings::Available) {
        emit attributeChanged(objectName(), QStringLiteral("UpdateSoftware"), QString());
        return;
    }
    checkSoftware();
}

void WidgetAbout2::checkFirmware()
{
    // The row shows the installed version with the fetching text while runCheck waits; only a
    // check that reports success reloads the rows through showEvent.
    setFirmwareVersionText(QStringLiteral("V") + AboutSettings::installedFirmware() +
                           AboutSettings::fetchingText(isChinese()));
    if (AboutSettings::runCheck(this, AboutSettings::firmwareUpdater(), true)) {
        showEvent(nullptr);
    }
}

void WidgetAbout2::checkSoftware()
{
    setSoftwareVersionText(QStringLiteral("V") + AboutSettings::installedSoftwareText() +
                           AboutSettings::fetchingText(isChinese()));
    // As for firmware, with the software updater.
    if (AboutSettings::runCheck(this, UpdaterSoftware::instance(), true)) {
        showEvent(nullptr);
    }
}

void WidgetAbout2::onManualClicked()
{
    if (UpdateCheckGate::instance().isRunning()) {
        return;
    }
    const QString path = AboutSettings::chooseFirmwareFile(isChinese(), mFirmwareFileFilter);
    if (!path.isEmpty()) {
        emit attributeChanged(objectName(), QStringLiteral("UpdateFirmware"), path);
    }
}

void WidgetAbout2::onWebsiteClicked()
{
    QDesktopServices::openUrl(AboutSettings::websiteUrl(isChinese()));
}

bool WidgetAbout2::eventFilter(QObject* watched, QEvent* event)
{
    // Only resize events of a row container re-place that row; every event is then passed to the
    // base filter.
    if (event->type() == QEvent::Resize) {
        for (int i = 0; i < AboutSettings::RowCount; ++i) {
            if (mRows[i].container == watched) {
                placeRow(AboutSettings::Row(i));
            }
        }
    }
    return CustomTreeWidget::eventFilter(watched, event);
}

void WidgetAbout2::resizeEvent(QResizeEvent* event)
{
    // sizingDue decides whether this event, or a direct call with null, needs a pass.
    if (!sizingDue(event)) {
        return;
    }
    SettingsTreeParts parts;
    // Every item goes to the sizing, the hidden hardware row included.
    for (const RowWidgets& r : mRows) {
        parts.rows.append(r.item);
    }
    SettingsTreeSizing::apply(*this, mFont, parts);
    for (const RowWidgets& r : mRows) {
        r.title->setFont(mFont);
        if (r.value) {
            r.value->setFont(mFont);
        }
    }
    for (QPushButton* button : {mPushButtonManual, mPushButtonFirmware, mPushButtonSoftware, mPushButtonWebsite}) {
        button->setFont(mFont);
    }
    // Items are laid out again and the scroll geometry updated, so the containers take their new
    // sizes before each row is placed from them.
    doItemsLayout();
    updateGeometries();
    for (int i = 0; i < AboutSettings::RowCount; ++i) {
        placeRow(AboutSettings::Row(i));
    }
    // Last, as the sheet's radius follows the software button's height that placeRow just set.
    styleButtons();
}

void WidgetAbout2::placeRow(AboutSettings::Row which)
{
    using AboutSettings::Row;
    const RowWidgets& r = row(which);
    if (!mPushButtonWebsite) {
        return; // the rows are still being built
    }
    const AboutSettings::RowPlacement place = AboutSettings::placeRow(which, r.container->size(), isChinese(), false);
    r.title->setGeometry(place.title);
    if (r.value) {
        r.value->setGeometry(place.value);
    }
    if (which == Row::Firmware) {
        mPushButtonManual->setGeometry(place.manual);
        mPushButtonFirmware->setGeometry(place.update);
    } else if (which == Row::Software) {
        mPushButtonSoftware->setGeometry(place.update);
    } else if (which == Row::Website) {
        mPushButtonWebsite->setGeometry(place.update);
    }
}

void WidgetAbout2::styleButtons()
{
    // One accent sheet, from the theme colour and the software button's height, serves the three
    // action buttons.
    const QString sheet = AccentButtonStyle::sheet(
        mThemeColor, mPushButtonSoftware->height(),
        mThemed ? AccentButtonStyle::Text::Contrast : AccentButtonStyle::Text::White, AccentButtonStyle::Radius::Exact);
    for (QPushButton* button : {mPushButtonManual, mPushButtonFirmware, mPushButtonSoftware}) {
        restyle(button, sheet);
    }
    restyle(mPushButtonWebsite, QString::fromLatin1(kWebsiteStyle));
}
