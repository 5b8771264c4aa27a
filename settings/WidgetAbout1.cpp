/*
 * Builds the form-based About page as a column of row widgets, each holding a title label and its
 * value label, buttons or website link, all placed by hand. setLanguage and the update states take
 * their texts from AboutSettings; layOutRows places every title, value and button from
 * AboutSettings::placeRow and shrinks one shared font until the texts fit. resizeEvent refits the
 * page font to the page height before laying out. The state setters and showEvent run resizeEvent
 * and then setLanguage, so sizes and texts are refreshed together. Update and Manual clicks pass
 * UpdateCheckGate first.
 */
#include "settings/WidgetAbout1.h"

#include "app/GlobalFont.h"
#include "connect/UpdaterSoftware.h"
#include "settings/AboutSettings.h"
#include "settings/FormPageLayout.h"
#include "settings/SettingsTreeSizing.h"
#include "settings/UpdateCheckGate.h"
#include "widgets/FitText.h"
#include "widgets/Restyle.h"

#include <QDesktopServices>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// The buttons' green background; resizeEvent fills in the corner radius.
const char kButtonStyle[] = "background:rgba(67, 207, 124, 1);border-radius:%1px";
// Room left beside a value's text, and around a button's text.
constexpr int kValueAir = 8;
// Taken from each button's width, with 2 px from its height, to give the room its text must fit.
constexpr int kButtonPadding = 4;

} // namespace

// The widgets of the form, row by row.
struct WidgetAbout1::Form
{
    QGridLayout* gridLayout = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    // Indexed by AboutSettings::Row, as are the titles; the value labels and buttons below are
    // children of their row's widget.
    QWidget* rows[AboutSettings::RowCount] = {};
    QLabel* titles[AboutSettings::RowCount] = {};
    QLabel* labelModel = nullptr;
    QLabel* labelHard = nullptr;
    QLabel* labelFirmwareTip = nullptr;
    QLabel* labelSoftwareTip = nullptr;
    // button3 is the firmware update button and button3_2 its Manual button; button4 is the
    // software update button and button5 the website link.
    QPushButton* button3 = nullptr;
    QPushButton* button3_2 = nullptr;
    QPushButton* button4 = nullptr;
    QPushButton* button5 = nullptr;

    void setUp(QWidget* page);
};

void WidgetAbout1::Form::setUp(QWidget* page)
{
    // A name set before setUp is kept.
    if (page->objectName().isEmpty()) {
        page->setObjectName(QStringLiteral("WidgetAbout1"));
    }
    page->resize(867, 504);
    const FormPageLayout::Grid layout = FormPageLayout::build(page, 22, 198, 24);
    gridLayout = layout.grid;
    verticalLayout = layout.column;
    const auto label = [](QWidget* parent, const QString& name) {
        auto* result = new QLabel(parent);
        result->setObjectName(name);
        // Plain text shows a model name or version containing markup characters as written.
        result->setTextFormat(Qt::PlainText);
        return result;
    };
    const auto button = [](QWidget* parent, const QString& name) {
        auto* result = new QPushButton(parent);
        result->setObjectName(name);
        return result;
    };
    for (int i = 0; i < AboutSettings::RowCount; ++i) {
        const QString number = QString::number(i + 1);
        rows[i] = new QWidget(page);
        rows[i]->setObjectName(QStringLiteral("widget") + number);
        titles[i] = label(rows[i], QStringLiteral("label") + number);
        // A spacer goes between each pair of rows, never before the first, so the column runs row,
        // spacer, row…: the first spacer sits at index 1, which the constructor relies on.
        if (i > 0) {
            verticalLayout->addItem(FormPageLayout::columnSpacer());
        }
        verticalLayout->addWidget(rows[i]);
    }
    // These go onto their rows' widgets with no layout; layOutRows sets their geometry.
    labelModel = label(rows[AboutSettings::Model], QStringLiteral("labelModel"));
    labelHard = label(rows[AboutSettings::Hardware], QStringLiteral("labelHard"));
    labelFirmwareTip = label(rows[AboutSettings::Firmware], QStringLiteral("labelFirmwareTip"));
    button3 = button(rows[AboutSettings::Firmware], QStringLiteral("button3"));
    button3_2 = button(rows[AboutSettings::Firmware], QStringLiteral("button3_2"));
    button4 = button(rows[AboutSettings::Software], QStringLiteral("button4"));
    labelSoftwareTip = label(rows[AboutSettings::Software], QStringLiteral("labelSoftwareTip"));
    button5 = button(rows[AboutSettings::Website], QStringLiteral("button5"));
    for (QLabel* value : {labelModel, labelHard, labelFirmwareTip, labelSoftwareTip}) {
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // Without a border of its own the button would keep the platform's frame
    // (a dark box) under the transparent background.
    button5->setStyleSheet(
        QStringLiteral("text-decoration: underline;\nbackground:transparent;\nborder:none;\ntext-align: right;"));
    // Every item, rows and spacers alike, gets the same stretch, so the rows share the column's
    // height evenly.
    for (int i = 0; i < verticalLayout->count(); ++i) {
        verticalLayout->setStretch(i, 1);
    }
}

WidgetAbout1::WidgetAbout1(QWidget* parent, const QString& observerName)
    : QWidget(parent), AppSettingsObserver(observerName), mForm(std::make_unique<Form>()),
      mWebsiteHostCn(AboutSettings::websiteHost(true)), mWebsiteHost(AboutSettings::websiteHost(false))
{
    // setUp runs first: every connection and geometry call below uses its widgets.
    mForm->setUp(this);
    mForm->button5->setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("color:white"));
    connect(mForm->button3, &QPushButton::clicked, this, &WidgetAbout1::onFirmwareClicked);
    connect(mForm->button3_2, &QPushButton::clicked, this, &WidgetAbout1::onManualClicked);
    connect(mForm->button4, &QPushButton::clicked, this, &WidgetAbout1::onSoftwareClicked);
    connect(mForm->button5, &QPushButton::clicked, this, &WidgetAbout1::onWebsiteClicked);
    // Connected before the gate's current state is read, so a check already running when the page
    // is built still disables the update buttons.
    connect(&UpdateCheckGate::instance(), &UpdateCheckGate::runningChanged, this, &WidgetAbout1::onCheckRunning);
    onCheckRunning(UpdateCheckGate::instance().isRunning());
    // The hidden hardware row leaves the column, and the spacer under the
    // model row moves to its end, so the shown rows stay evenly spaced.
    QWidget* hardware = mForm->rows[AboutSettings::Hardware];
    hardware->hide();
    mForm->verticalLayout->removeWidget(hardware);
    // Before: model 0, spacer 1, hardware 2, spacer 3, firmware 4…; with hardware removed, index 1
    // is still the spacer under the model row, and it goes to the end.
    mForm->verticalLayout->addItem(mForm->verticalLayout->takeAt(1));
}

WidgetAbout1::~WidgetAbout1() = default;

void WidgetAbout1::setName(const QString& name)
{
    // The object name, sent with every attributeChanged, and the observer name are kept equal.
    setObjectName(name);
    setObserverName(name);
}

void WidgetAbout1::setFont(const QFont& font)
{
    mFont = font;
}

void WidgetAbout1::setModelName(const QString& name)
{
    mForm->labelModel->setText(name);
    // A new model text can change the width its value takes, so the rows are laid out again.
    layOutRows();
}

void WidgetAbout1::setHardwareVersion(const QString& version)
{
    // No layout pass: the hardware row is hidden and layOutRows skips it.
    mForm->labelHard->setText(QStringLiteral("V") + version);
}

void WidgetAbout1::setFirmwareFileFilter(const QString& filter)
{
    mFirmwareFileFilter = filter;
}

void WidgetAbout1::setLanguage(const QString& language)
{
    // Stored even when unknown: other methods only test for "Chinese", so an unknown language
    // picks the English website, dialog and state texts.
    mLanguage = language;
    const bool chinese = language == QLatin1String("Chinese");
    if (!chinese && language != QLatin1String("English")) {
        return;
    }
    for (int i = 0; i < AboutSettings::RowCount; ++i) {
        mForm->titles[i]->setText(AboutSettings::title(AboutSettings::Row(i), chinese));
    }
    mForm->button3_2->setText(AboutSettings::manualText(chinese));
    mForm->button5->setText(chinese ? mWebsiteHostCn : mWebsiteHost);
    // Both update buttons, and on a failed fetch their value labels, are re-texted for the
    // language.
    applyUpdateState(true);
    applyUpdateState(false);
    layOutRows();
}

void WidgetAbout1::applyUpdateState(bool firmware)
{
    const bool chinese = mLanguage == QLatin1String("Chinese");
    const int state = firmware ? mFirmwareState : mSoftwareState;
    // A failed fetch replaces the row's value with "V", the installed version and the failure
    // text.
    if (state == AboutSettings::FetchFailed) {
        const QString installed =
            firmware ? AboutSettings::installedFirmware() : AboutSettings::installedSoftwareText();
        (firmware ? mForm->labelFirmwareTip : mForm->labelSoftwareTip)
            ->setText(QStringLiteral("V") + installed + AboutSettings::fetchFailedText(chinese));
    }
    const QString text = AboutSettings::stateText(state, chinese);
    // An empty state text leaves the button showing its last text.
    if (!text.isEmpty()) {
        (firmware ? mForm->button3 : mForm->button4)->setText(text);
    }
}

void WidgetAbout1::setFirmwareUpdateState(int state)
{
    mFirmwareState = state;
    // resizeEvent refits the font to the page height first; setLanguage then sets the texts for
    // the new state and lays the rows out again with them.
    resizeEvent(nullptr);
    setLanguage(mLanguage);
}

void WidgetAbout1::setSoftwareUpdateState(int state)
{
    mSoftwareState = state;
    resizeEvent(nullptr);
    // As for firmware: refit, then texts and layout.
    setLanguage(mLanguage);
}

void WidgetAbout1::setFirmwareVersionText(const QString& text)
{
    mForm->labelFirmwareTip->setText(text);
    layOutRows();
}

void WidgetAbout1::setSoftwareVersionText(const QString& text)
{
    mForm->labelSoftwareTip->setText(text);
    layOutRows();
}

int WidgetAbout1::rowCount() const
{
    int count = 0;
    // Spacers have no widget and are not counted; with the hardware row taken out in the
    // constructor, this is one less than the rows built.
    for (int i = 0; i < mForm->verticalLayout->count(); ++i) {
        count += mForm->verticalLayout->itemAt(i)->widget() ? 1 : 0;
    }
    return count;
}

void WidgetAbout1::appSettingsChanged(QString objectName, QString attribute, QString value)
{
    // Only the Language attribute is acted on, whatever page the object name names.
    Q_UNUSED(objectName)
    if (attribute == QLatin1String("Language")) {
        setLanguage(value);
    }
}

void WidgetAbout1::showEvent(QShowEvent* event)
{
    Q_UNUSED(event)
    const bool chinese = mLanguage == QLatin1String("Chinese");
    // Each showing re-reads both rows from AboutSettings, firmware first with the model label's
    // text; each result's text and state are applied with a resize and a language pass.
    const AboutSettings::RowCheck firmware = AboutSettings::checkFirmware(mForm->labelModel->text(), chinese);
    setFirmwareVersionText(firmware.text);
    mFirmwareState = firmware.state;
    resizeEvent(nullptr);
    setLanguage(mLanguage);
    const AboutSettings::RowCheck software = AboutSettings::checkSoftware(chinese);
    setSoftwareVersionText(software.text);
    mSoftwareState = software.state;
    resizeEvent(nullptr);
    setLanguage(mLanguage);
}

void WidgetAbout1::onCheckRunning(bool running)
{
    // Only the update buttons are disabled; Manual stays enabled and onManualClicked drops its
    // clicks instead.
    mForm->button3->setEnabled(!running);
    mForm->button4->setEnabled(!running);
}

void WidgetAbout1::onFirmwareClicked()
{
    if (UpdateCheckGate::instance().isRunning()) {
        return;
    }
    // Available emits UpdateFirmware with an empty value; Idle or FetchFailed starts a check, and
    // a check that reports success reloads the rows through showEvent; any other state ignores the
    // click.
    if (mFirmwareState == AboutSettings::Available) {
        emit attributeChanged(objectName(), QStringLiteral("UpdateFirmware"), QString());
    } else if (mFirmwareState == AboutSettings::Idle || mFirmwareState == AboutSettings::FetchFailed) {
        if (AboutSettings::runCheck(this, AboutSettings::firmwareUpdater(), true)) {
            showEvent(nullptr);
        }
    }
}

void WidgetAbout1::onSoftwareClicked()
{
    if (UpdateCheckGate::instance().isRunning()) {
        return;
    }
    if (mSoftwareState == AboutSettings::Available) {
        emit attributeChanged(objectName(), QStringLiteral("UpdateSoftware"), QString());
    } else if (mSoftwareState == AboutSettings::Idle || mSoftwareState == AboutSettings::FetchFailed) {
        // As for firmware, with the software updater and false as runCheck's third argument.
        if (AboutSettings::runCheck(this, UpdaterSoftware::instance(), false)) {
            showEvent(nullptr);
        }
    }
}

void WidgetAbout1::onManualClicked()
{
    if (UpdateCheckGate::instance().isRunning()) {
        return;
    }
    const QString path = AboutSettings::chooseFirmwareFile(mLanguage == QLatin1String("Chinese"), mFirmwareFileFilter);
    // The chosen path goes out as the value of UpdateFirmware; an empty path emits nothing.
    if (!path.isEmpty()) {
        emit attributeChanged(objectName(), QStringLiteral("UpdateFirmware"), path);
    }
}

void WidgetAbout1::onWebsiteClicked()
{
    QDesktopServices::openUrl(AboutSettings::websiteUrl(mLanguage == QLatin1String("Chinese")));
}

void WidgetAbout1::resizeEvent(QResizeEvent* event)
{
    Q_UNUSED(event)
    const QFont fitted = mFont;
    mFont.setPointSize(GlobalFont::fitPointSizeToHeight(fitted, int(height() * 0.053)));
    // Rows first, so the buttons have their new heights when the radii are computed below.
    layOutRows();
    // A radius of a fifth of the height, written in shortest form: 30 px gives "6", 31 px gives
    // "6.2".
    const auto radius = [](int height) {
        return QString::fromLatin1(kButtonStyle)
            .arg(QString::number(0.2 * height, 'g', QLocale::FloatingPointShortest));
    };
    restyle(mForm->button3, radius(mForm->button3->height()));
    restyle(mForm->button3_2, radius(mForm->button4->height()));
    restyle(mForm->button4, radius(mForm->button4->height()));
}

void WidgetAbout1::layOutRows()
{
    using AboutSettings::Row;
    // The model row's size stands for every row, as all rows share the column's stretch.
    const QSize size = mForm->rows[Row::Model]->size();
    const bool chinese = mLanguage == QLatin1String("Chinese");
    // The space kept between a title and its value, e.g. 12 px on a 600 px row.
    const int gap = int(0.02 * size.width());

    // Each row's title on the left and, right-aligned beside it, its value
    // (or the website link), which takes the width its text needs: at most
    // half the row for a value, at least the link's share for the link.
    struct Line
    {
        QLabel* title;
        QWidget* value;
        QString valueText;
        QRect valueBox; // from the row's placement: its right edge and its bounds
        // Zero for values; for the link, its update placement's width, so widthOf never makes the
        // link narrower than that.
        int leastWidth;
    };
    QList<Line> lines;
    QLabel* const values[] = {mForm->labelModel, mForm->labelHard, mForm->labelFirmwareTip, mForm->labelSoftwareTip};
    QList<QPair<QString, QSize>> buttonTexts;
    for (int i = 0; i < AboutSettings::RowCount; ++i) {
        // Each visible row's placement also places its buttons below.
        const AboutSettings::RowPlacement place = AboutSettings::placeRow(Row(i), size, chinese, true);
        // Hidden rows get no line, so their texts never shrink the shared font.
        if (mForm->rows[i]->isHidden()) {
            continue;
        }
        if (i == Row::Website) {
            // The link's box spans the whole row width at its update placement's height, so it can
            // widen leftward as far as its title allows.
            lines.append({mForm->titles[i], mForm->button5, mForm->button5->text(),
                          QRect(0, place.update.top(), size.width(), place.update.height()), place.update.width()});
        } else {
            lines.append({mForm->titles[i], values[i], values[i]->text(), place.value, 0});
        }
        if (i == Row::Firmware) {
            mForm->button3->setGeometry(place.update);
            mForm->button3_2->setGeometry(place.manual);
        } else if (i == Row::Software) {
            mForm->button4->setGeometry(place.update);
        }
    }
    for (QPushButton* button : {mForm->button3, mForm->button3_2, mForm->button4}) {
        // Each button's text with its size less the padding: a 120×30 button offers 116×28.
        buttonTexts.append({button->text(), button->size() - QSize(kButtonPadding, 2)});
    }

    const auto widthOf = [](const QFontMetrics& metrics, const Line& line) {
        // The value text's advance plus kValueAir, kept between leastWidth and the box width: 100
        // px of text in a 300 px box gives 108.
        return qBound(line.leastWidth, metrics.horizontalAdvance(line.valueText) + kValueAir, line.valueBox.width());
    };
    const auto fits = [&](const QFont& font) {
        const QFontMetrics metrics(font);
        for (const Line& line : lines) {
            const int valueWidth = widthOf(metrics, line);
            // The room left of the value: with the box ending at x 599, a 108 px value and a 12 px
            // gap, 600 − 108 − 12 = 480 px.
            const int titleRoom = line.valueBox.right() + 1 - valueWidth - gap;
            // A font fails if any line is taller than its box, its value text plus air is wider
            // than the box, or its title is wider than its room.
            if (metrics.height() > line.valueBox.height() ||
                metrics.horizontalAdvance(line.valueText) + kValueAir > line.valueBox.width() ||
                metrics.horizontalAdvance(line.title->text()) > titleRoom) {
                return false;
            }
        }
        return true;
    };
    QFont shown = mFont;
    // One point at a time until every line fits or GlobalFont::kMinSize is reached; at the minimum
    // the rows use it even if texts still overflow.
    while (shown.pointSize() > GlobalFont::kMinSize && !fits(shown)) {
        shown.setPointSize(shown.pointSize() - 1);
    }
    const QFontMetrics metrics(shown);
    for (const Line& line : lines) {
        const int valueWidth = widthOf(metrics, line);
        const QRect box = line.valueBox;
        // The value is right-aligned to the box's right edge; the title runs from x 0 up to the
        // gap before it, its width never below zero.
        line.value->setGeometry(box.right() + 1 - valueWidth, box.top(), valueWidth, box.height());
        line.title->setGeometry(0, box.top(), qMax(0, box.right() + 1 - valueWidth - gap), box.height());
        line.value->setFont(shown);
        line.title->setFont(shown);
    }
    // The buttons start from the rows' fitted font; the one font FitText::shrinkToFit returns for
    // all three texts is set on every button.
    const QFont buttonFont = FitText::shrinkToFit(shown, buttonTexts);
    for (QPushButton* button : {mForm->button3, mForm->button3_2, mForm->button4}) {
        button->setFont(buttonFont);
    }
}
