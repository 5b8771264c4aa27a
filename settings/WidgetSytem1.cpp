/*
 * Builds the earlier System page as a form placed by hand: the rows listed in setUp, each with an
 * icon, a title and a control (switch, colour-swatch button or combo), stacked in one column with
 * a spacer between rows. Form::setUp creates the rows and records the four spacers that must leave
 * and return with their rows. The constructor hides the theme, filtered-response and
 * instructional-hints rows, fills both combos and wires every control to attributeChanged. The
 * show and hide methods move those spacers through putSpacer and takeSpacer and then renew the
 * column's stretches. resizeEvent places every row from the language row's size and fits one font
 * to the page.
 */
#include "settings/WidgetSytem1.h"

#include "app/GlobalFont.h"
#include "settings/FormPageLayout.h"
#include "settings/SwitchTint.h"
#include "settings/SystemSettings.h"
#include "widgets/selectors/ComboBoxS1M3.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>

// The widgets of the form, row by row in column order.
struct WidgetSytem1::Form
{
    struct Row
    {
        QWidget* widget = nullptr;
        QLabel* icon = nullptr;
        QLabel* title = nullptr;
        QWidget* control = nullptr;
    };

    QGridLayout* gridLayout = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    Row rows[SystemSettings::RowCount];
    // The spacer below the instructional hints, the language and the preamp
    // rows, and the one above auto-save: the spacers that come and go with
    // their rows.
    QSpacerItem* spacerTeachingTips = nullptr;
    QSpacerItem* spacerTheme = nullptr;
    QSpacerItem* spacerFilteredFr = nullptr;
    QSpacerItem* spacerAutoSave = nullptr;

    // A control is either a ComboBoxS1M3 or a QPushButton depending on the row; these casts do not
    // check, so each must be used only on rows of its kind.
    QPushButton* button(SystemSettings::Row row) const { return static_cast<QPushButton*>(rows[row].control); }
    ComboBoxS1M3* combo(SystemSettings::Row row) const { return static_cast<ComboBoxS1M3*>(rows[row].control); }

    // The switches of the preferences (not the instructional hints').
    QList<QPushButton*> switches() const
    {
        using R = SystemSettings::Row;
        // The instructional-hints switch is left out so setSwitchImages does not restyle it;
        // applyThemeToSwitches adds it back for tinting.
        return {button(R::FollowSystem), button(R::FilteredFr), button(R::AutoSave), button(R::AutoStart),
                button(R::AutoCheck)};
    }

    void setUp(QWidget* page);
};

void WidgetSytem1::Form::setUp(QWidget* page)
{
    using R = SystemSettings::Row;
    if (page->objectName().isEmpty()) {
        page->setObjectName(QStringLiteral("WidgetSytem1"));
    }
    page->resize(787, 401);
    // The form's own names and texts; a language notification gives the page's titles.
    const struct
    {
        R row;
        const char* name;
        const char* text;
    } form[] = {
        {R::TeachingTips, "0", "Instructional Hints"},
        {R::Language, "1", "Language"},
        {R::Theme, "3_2", "Theme Colors"},
        {R::Scale, "2", "UI Scale"},
        {R::FilteredFr, "2_2", "Preamp affects filtered response"},
        {R::FollowSystem, "3", "UI Scales follow OS display setting"},
        {R::AutoSave, "4", "Auto save workspace"},
        {R::AutoStart, "5", "Autorun"},
        {R::AutoCheck, "6", "Auto check for updates"},
    };
    const FormPageLayout::Grid layout = FormPageLayout::build(page, 22, 198, 24);
    gridLayout = layout.grid;
    verticalLayout = layout.column;
    // Rows are created in this table's order, which is also the column order. With a spacer before
    // each row but the first, the nine entries make a column of 17 items.
    for (const auto& entry : form) {
        Row& row = rows[entry.row];
        const QString suffix = QString::fromLatin1(entry.name);
        row.widget = new QWidget(page);
        row.widget->setObjectName(QStringLiteral("widget") + suffix);
        row.icon = new QLabel(row.widget);
        row.icon->setStyleSheet(
            QStringLiteral("image: url(%1);").arg(QString::fromLatin1(SystemSettings::look(entry.row).icon)));
        row.title = new QLabel(QString::fromLatin1(entry.text), row.widget);
        row.title->setObjectName(QStringLiteral("label") + suffix);
        // Language and Scale get combos, the language combo also centred vertically. The theme row
        // gets a plain, non-checkable button used as a colour swatch, and every other row gets a
        // checkable switch.
        if (entry.row == R::Language || entry.row == R::Scale) {
            auto* combo = new ComboBoxS1M3(row.widget, entry.row == R::Language ? Qt::AlignRight | Qt::AlignVCenter
                                                                                : Qt::AlignRight);
            combo->setObjectName(QStringLiteral("comboBox") + suffix);
            row.control = combo;
        } else {
            auto* button = new QPushButton(row.widget);
            button->setObjectName(QStringLiteral("button") + suffix);
            if (entry.row != R::Theme) {
                button->setCheckable(true);
                FormPageLayout::showSwitch(*button);
            }
            row.control = button;
        }
        // The count is above zero from the second row on, so spacers sit only between rows.
        if (verticalLayout->count() > 0) {
            verticalLayout->addItem(FormPageLayout::columnSpacer());
        }
        verticalLayout->addWidget(row.widget);
    }
    button(R::FilteredFr)->setChecked(true);
    // Spacers are found by position: the item just after a row, or for auto-save the one just
    // before it. This must run while every spacer is still in the column, before the constructor
    // takes any out.
    const auto spacerAfter = [this](R row) {
        return static_cast<QSpacerItem*>(verticalLayout->itemAt(verticalLayout->indexOf(rows[row].widget) + 1));
    };
    spacerTeachingTips = spacerAfter(R::TeachingTips);
    spacerTheme = spacerAfter(R::Language);
    spacerFilteredFr = spacerAfter(R::FilteredFr);
    spacerAutoSave =
        static_cast<QSpacerItem*>(verticalLayout->itemAt(verticalLayout->indexOf(rows[R::AutoSave].widget) - 1));
}

WidgetSytem1::WidgetSytem1(QWidget* parent, const QString& observerName)
    : QWidget(parent), AppSettingsObserver(observerName), mForm(std::make_unique<Form>())
{
    using R = SystemSettings::Row;
    mForm->setUp(this);
    setStyleSheet(QStringLiteral("color:white"));
    // The theme and filtered-response rows start hidden with their spacers taken out, so the
    // column closes up; Form keeps the spacer pointers for putSpacer.
    mForm->rows[R::Theme].widget->hide();
    mForm->rows[R::FilteredFr].widget->hide();
    takeSpacer(mForm->spacerTheme);
    takeSpacer(mForm->spacerFilteredFr);
    SystemSettings::fillLanguages(*mForm->combo(R::Language));
    SystemSettings::fillScales(*mForm->combo(R::Scale));
    connectControls();
    // The hints row is hidden the same way, and the stretches are then set for the shortened
    // column.
    mForm->rows[R::TeachingTips].widget->hide();
    takeSpacer(mForm->spacerTeachingTips);
    renewStretches();
}

WidgetSytem1::~WidgetSytem1()
{
    // The spacers out of the column are the page's own.
    for (QSpacerItem* spacer :
         {mForm->spacerTeachingTips, mForm->spacerTheme, mForm->spacerFilteredFr, mForm->spacerAutoSave}) {
        // A spacer still in the column is deleted with the layout; deleting it here as well would
        // free it twice.
        if (mForm->verticalLayout->indexOf(spacer) < 0) {
            delete spacer;
        }
    }
}

void WidgetSytem1::connectControls()
{
    using R = SystemSettings::Row;
    const auto onOff = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    ComboBoxS1M3* language = mForm->combo(R::Language);
    // The combo's data holds the language code, and this page is retitled before chooseLanguage
    // runs.
    connect(language, &QComboBox::activated, this, [this, language] {
        const QString code = language->currentData().toString();
        // Re-texted before the broadcast reaches the other pages.
        appSettingsChanged(objectName(), QStringLiteral("Language"), code);
        SystemSettings::chooseLanguage(code);
    });
    connect(mForm->button(R::TeachingTips), &QPushButton::clicked, this, [this, onOff](bool checked) {
        emit attributeChanged(objectName(), QStringLiteral("TeachingTips"), onOff(checked));
    });
    ComboBoxS1M3* scale = mForm->combo(R::Scale);
    connect(scale, &QComboBox::activated, this, [this, scale] {
        emit attributeChanged(objectName(), QStringLiteral("InterfaceScale"),
                              SystemSettings::chooseScale(scale->currentData().toString()));
    });
    // Follow-system and auto-check are sent as whatever storeSwitch returns for their key, not as
    // the raw state.
    connect(mForm->button(R::FollowSystem), &QPushButton::clicked, this, [this](bool checked) {
        emit attributeChanged(objectName(), QStringLiteral("FollowSystem"),
                              SystemSettings::storeSwitch("FollowSystemScale", checked));
    });
    connect(mForm->button(R::FilteredFr), &QPushButton::clicked, this, [this, onOff](bool checked) {
        emit attributeChanged(objectName(), QStringLiteral("FilteredFrAffectedByPreamp"), onOff(checked));
    });
    connect(mForm->button(R::AutoSave), &QPushButton::clicked, this, [this](bool checked) {
        emit attributeChanged(objectName(), QStringLiteral("AutoSaveWorkspace"),
                              SystemSettings::chooseAutoSave(checked));
    });
    QPushButton* autoStart = mForm->button(R::AutoStart);
    // The switch is set to what chooseAutoStart reports, and that result is what gets sent; if it
    // reports false after a click to turn auto-start on, the switch goes back off.
    connect(autoStart, &QPushButton::clicked, this, [this, autoStart, onOff](bool checked) {
        const bool enabled = SystemSettings::chooseAutoStart(checked);
        autoStart->setChecked(enabled);
        emit attributeChanged(objectName(), QStringLiteral("AutoStart"), onOff(enabled));
    });
    connect(mForm->button(R::AutoCheck), &QPushButton::clicked, this, [this](bool checked) {
        emit attributeChanged(objectName(), QStringLiteral("AutoCheckUpdate"),
                              SystemSettings::storeSwitch("AutoCheckForUpdates", checked));
    });
    connect(mForm->button(R::Theme), &QPushButton::clicked, this, [this, onOff](bool checked) {
        emit attributeChanged(objectName(), QStringLiteral("ShowPalette"), onOff(checked));
    });
}

void WidgetSytem1::setLanguage(const QString& code)
{
    // Selects the entry whose data is the code; titles change through retranslate, not here.
    SystemSettings::selectByData(*mForm->combo(SystemSettings::Language), code);
}

void WidgetSytem1::retranslate(const QString& code)
{
    const bool chinese = code == QLatin1String("Chinese");
    // Only English and Chinese titles exist here; any other code leaves the titles unchanged.
    if (!chinese && code != QLatin1String("English")) {
        return;
    }
    for (int row = 0; row < SystemSettings::RowCount; ++row) {
        const SystemSettings::RowLook& look = SystemSettings::look(SystemSettings::Row(row));
        mForm->rows[row].title->setText(QString::fromUtf8(chinese ? look.chinese : look.english));
    }
}

void WidgetSytem1::setTeachingTips(bool on)
{
    mForm->button(SystemSettings::TeachingTips)->setChecked(on);
}

void WidgetSytem1::setScaleFactor(float factor)
{
    // scaleText turns the factor into the combo's data text before the entry is looked up.
    SystemSettings::selectByData(*mForm->combo(SystemSettings::Scale), SystemSettings::scaleText(factor));
}

void WidgetSytem1::setFollowSystemScale(bool on)
{
    mForm->button(SystemSettings::FollowSystem)->setChecked(on);
}

void WidgetSytem1::setAutoSaveWorkspace(bool on)
{
    mForm->button(SystemSettings::AutoSave)->setChecked(on);
}

void WidgetSytem1::setAutoCheckForUpdates(bool on)
{
    mForm->button(SystemSettings::AutoCheck)->setChecked(on);
}

void WidgetSytem1::setFilteredFrAffectedByPreamp(bool on)
{
    mForm->button(SystemSettings::FilteredFr)->setChecked(on);
}

void WidgetSytem1::setAutoStartOnBoot(bool on)
{
    QPushButton* button = mForm->button(SystemSettings::AutoStart);
    // The switch first shows the request, then whatever applyAutoStart returns.
    button->setChecked(on);
    button->setChecked(SystemSettings::applyAutoStart(on));
}

void WidgetSytem1::setAutoStartChecked(bool on)
{
    // Only the switch is set; applyAutoStart is not called.
    mForm->button(SystemSettings::AutoStart)->setChecked(on);
}

void WidgetSytem1::setSwitchImages(const QString& onImage, const QString& offImage)
{
    for (QPushButton* button : mForm->switches()) {
        FormPageLayout::showSwitch(*button, onImage, offImage);
    }
}

void WidgetSytem1::applyThemeToSwitches(const QColor& colour)
{
    // If the tint is not applied, the swatch colour and the layout stay as they were. Otherwise
    // mThemeColor feeds the swatch pixmap in the resize pass below.
    if (!SwitchTint::apply(colour,
                           QList<QPushButton*>{mForm->button(SystemSettings::TeachingTips)} + mForm->switches())) {
        return;
    }
    mThemeColor = colour;
    resizeEvent(nullptr);
}

void WidgetSytem1::showThemeRow()
{
    // The flags record which optional rows are meant to be shown, and visibleRowCount reads them.
    mRowFlags[ThemeShown] = true;
    mForm->rows[SystemSettings::Theme].widget->show();
    // putSpacer returns at once when the spacer is already in the column, so a repeated call adds
    // no second gap.
    putSpacer(mForm->spacerTheme, mForm->rows[SystemSettings::Language].widget, true);
    renewStretches();
}

void WidgetSytem1::showTeachingTipsRow()
{
    mRowFlags[TeachingTipsShown] = true;
    mForm->rows[SystemSettings::TeachingTips].widget->show();
    // The hints spacer goes back below its own row, between it and the language row.
    putSpacer(mForm->spacerTeachingTips, mForm->rows[SystemSettings::TeachingTips].widget, true);
    renewStretches();
}

void WidgetSytem1::hideAutoSaveRow()
{
    mRowFlags[AutoSaveShown] = false;
    mForm->rows[SystemSettings::AutoSave].widget->hide();
    // The auto-save spacer sits above its row, so taking it out closes the gap to the
    // follow-system row.
    takeSpacer(mForm->spacerAutoSave);
    renewStretches();
}

void WidgetSytem1::setFilteredFrRowVisible(bool visible)
{
    // A call with the current state returns before touching the column.
    if (visible == mRowFlags[FilteredFrShown]) {
        return;
    }
    mRowFlags[FilteredFrShown] = visible;
    QWidget* row = mForm->rows[SystemSettings::FilteredFr].widget;
    row->setVisible(visible);
    if (visible) {
        putSpacer(mForm->spacerFilteredFr, row, true);
    } else {
        takeSpacer(mForm->spacerFilteredFr);
    }
    renewStretches();
}

int WidgetSytem1::visibleRowCount() const
{
    int rows = 0;
    // Hidden rows keep their widgets in the column, so every row widget is counted, and each false
    // flag then takes one off. With nine row widgets and one false flag, the result is 8.
    for (int i = 0; i < mForm->verticalLayout->count(); ++i) {
        rows += mForm->verticalLayout->itemAt(i)->widget() != nullptr;
    }
    for (bool shown : mRowFlags) {
        rows -= !shown;
    }
    return rows;
}

void WidgetSytem1::putSpacer(QSpacerItem* spacer, QWidget* besideRow, bool below)
{
    QVBoxLayout* column = mForm->verticalLayout;
    if (column->indexOf(spacer) >= 0) {
        return;
    }
    const int row = column->indexOf(besideRow);
    // With below set, the spacer goes just after the row; otherwise it goes just before it.
    column->insertItem(below ? row + 1 : row, spacer);
}

void WidgetSytem1::takeSpacer(QSpacerItem* spacer)
{
    QVBoxLayout* column = mForm->verticalLayout;
    const int index = column->indexOf(spacer);
    if (index >= 0) {
        // takeAt hands the item back without deleting it; Form keeps the pointer, and the
        // destructor frees the spacer if it is still out of the column.
        column->takeAt(index);
    }
}

void WidgetSytem1::renewStretches()
{
    // n direct child widgets cover 2n - 1 items (rows and the spacers between them), capped at the
    // column's item count. For example, 9 children give 17, cut to 14 when the column holds 14
    // items. Even with no children the first item gets stretch 1 if the column has one.
    const int children = int(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size());
    const int items = qMin(qMax(2 * children, 2) - 1, mForm->verticalLayout->count());
    for (int i = 0; i < items; ++i) {
        mForm->verticalLayout->setStretch(i, 1);
    }
}

QString WidgetSytem1::language() const
{
    return mForm->combo(SystemSettings::Language)->currentData().toString();
}

float WidgetSytem1::scaleFactor() const
{
    // The data text is read as a float; data that does not parse gives 0.
    return mForm->combo(SystemSettings::Scale)->currentData().toFloat();
}

bool WidgetSytem1::followSystemScale() const
{
    return mForm->button(SystemSettings::FollowSystem)->isChecked();
}

bool WidgetSytem1::filteredFrAffectedByPreamp() const
{
    return mForm->button(SystemSettings::FilteredFr)->isChecked();
}

bool WidgetSytem1::autoSaveWorkspace() const
{
    return mForm->button(SystemSettings::AutoSave)->isChecked();
}

bool WidgetSytem1::autoStartOnBoot() const
{
    return mForm->button(SystemSettings::AutoStart)->isChecked();
}

bool WidgetSytem1::autoCheckForUpdates() const
{
    return mForm->button(SystemSettings::AutoCheck)->isChecked();
}

void WidgetSytem1::appSettingsChanged(QString objectName, QString attribute, QString value)
{
    Q_UNUSED(objectName)
    if (attribute == QLatin1String("Language")) {
        // Language notifications only retitle the rows; the combo's selection is set through
        // setLanguage.
        retranslate(value);
    } else if (attribute == QLatin1String("Theme")) {
        applyThemeToSwitches(QColor::fromString(value));
    }
}

// Every row is placed from the language row: icon square at the left, the
// title after it, the control at the right edge.
void WidgetSytem1::resizeEvent(QResizeEvent* event)
{
    using R = SystemSettings::Row;
    // applyThemeToSwitches calls this with no event; the base handler is then skipped and only the
    // placement runs.
    if (event) {
        QWidget::resizeEvent(event);
    }
    const QWidget* languageRow = mForm->rows[R::Language].widget;
    const int h = languageRow->height();
    const int w = languageRow->width();
    // Margin, gap and icon square come from the language row: for 600 x 40, m = 4, g = 12 and i =
    // 32.
    const int m = int(0.12 * h);
    const int g = int(0.02 * w);
    const int i = h - 2 * m;
    const int switchHeightFull = mForm->rows[R::AutoStart].widget->height();
    // Switches are twice as wide as the auto-start row is high, and lose 10% of their height while
    // the auto-save row is hidden.
    const int sw = 2 * switchHeightFull;
    const int sh = mForm->rows[R::AutoSave].widget->isVisible() ? switchHeightFull : int(0.9 * switchHeightFull);

    for (int row = 0; row < SystemSettings::RowCount; ++row) {
        Form::Row& r = mForm->rows[row];
        const int rowWidth = r.widget->width();
        int controlLeft = rowWidth;
        if (row == R::Language) {
            // The language combo is 20% of the language row's width; the scale combo is 15% of its
            // own row's width.
            const int width = int(0.2 * w);
            controlLeft = rowWidth - width;
            FormPageLayout::pin(r.control, QRect(controlLeft, m, width, i));
        } else if (row == R::Scale) {
            const int width = int(0.15 * rowWidth);
            controlLeft = rowWidth - width;
            FormPageLayout::pin(r.control, QRect(controlLeft, m, width, i));
        } else if (row == R::Theme) {
            auto* swatch = static_cast<QPushButton*>(r.control);
            // The swatch starts 0.8 switch-widths from the right edge, is 0.6 wide and fills the
            // middle 80% of the row height. With sw = 80 in a 40-high row, it starts 64 from the
            // right edge at 48 x 32 and y = 4.
            controlLeft = int(rowWidth - 0.8 * sw);
            swatch->setGeometry(controlLeft, int(0.1 * r.widget->height()), int(0.6 * sw),
                                int(0.8 * r.widget->height()));
            swatch->setIconSize(swatch->size());
            // A pixmap of the swatch's size filled with mThemeColor becomes its icon, so the
            // swatch shows the theme colour.
            QPixmap fill(swatch->size());
            fill.fill(mThemeColor);
            swatch->setIcon(QIcon(fill));
        } else {
            auto* button = static_cast<QPushButton*>(r.control);
            controlLeft = rowWidth - sw;
            button->setGeometry(controlLeft, 0, sw, sh);
            button->setIconSize(button->size());
        }
        r.icon->setGeometry(0, m, i, i);
        // The title runs from after the icon and gap to a gap before the control, and its width
        // never drops below zero.
        r.title->setGeometry(i + g, m, qMax(0, controlLeft - g - (i + g)), i);
    }

    // The point size is fitted to mLabelFontRatio of the page height, starting from a copy of the
    // current font.
    QFont fitted = mFont;
    mFont.setPointSize(GlobalFont::fitPointSizeToHeight(fitted, int(height() * mLabelFontRatio)));
    // On a short page the rows are lower than that font's lines: hold the
    // font to the row's text height so no descender is cut.
    if (QFontMetrics(mFont).height() > i) {
        // A pixel size of at least 1 replaces the point size in this case.
        mFont.setPixelSize(std::max(1, GlobalFont::fitPixelSizeToHeight(fitted, i)));
    }
    for (const Form::Row& r : mForm->rows) {
        r.title->setFont(mFont);
    }
    // Only the titles and the two combos take the font, because the buttons are given no text.
    mForm->combo(R::Language)->setFont(mFont);
    mForm->combo(R::Scale)->setFont(mFont);
}
