/*
 * Builds the older Audio page as a form placed by hand. Form::setUp stacks three row widgets
 * (icon, label, control) in one column with a spacer between them. The constructor wraps the two
 * combos in HostChoice objects, wires each control and hides the buffer-size and safe-mode rows.
 * resizeEvent places each row's parts from the row sizes and fits one font to the page height. A
 * chosen entry reaches attributeChanged through choose, and notifications reach setLanguage and
 * setThemeColor through appSettingsChanged.
 */
#include "settings/WidgetAudio1.h"

#include "app/GlobalFont.h"
#include "connect/USBAudioAPI.h"
#include "settings/FormPageLayout.h"
#include "settings/SwitchTint.h"
#include "widgets/selectors/ComboBoxS1M3.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

// The widgets of the form, row by row.
struct WidgetAudio1::Form
{
    struct Row
    {
        QWidget* widget = nullptr;
        QLabel* icon = nullptr;
        QLabel* label = nullptr;
    };

    QGridLayout* gridLayout = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    Row rows[AudioSettings::RowCount];
    ComboBoxS1M3* comboBox1 = nullptr;
    ComboBoxS1M3* comboBox2 = nullptr;
    QPushButton* button3 = nullptr;

    void setUp(QWidget* page);
};

void WidgetAudio1::Form::setUp(QWidget* page)
{
    // A name given by the parent is kept; only an unnamed page gets the form's name.
    if (page->objectName().isEmpty()) {
        page->setObjectName(QStringLiteral("WidgetAudio1"));
    }
    // This is only a starting size: resizeEvent derives every placement from the row sizes it
    // finds.
    page->resize(565, 311);
    const FormPageLayout::Grid layout = FormPageLayout::build(page, 22, 90, 132);
    gridLayout = layout.grid;
    verticalLayout = layout.column;

    // The form's own label texts; a language notification gives the page's.
    const char* const formTexts[] = {"BrightnesSample Rates", "Buffer Size", "Safe mode"};
    // Each row's widget, icon and label are named by its 1-based number, so the sample-rate row
    // has "widget1", "icon1" and "label1". A spacer goes before every row but the first, so the
    // column holds row, spacer, row, spacer, row: five items, with the rows at even indexes.
    for (int i = 0; i < AudioSettings::RowCount; ++i) {
        const QString number = QString::number(i + 1);
        Row& row = rows[i];
        row.widget = new QWidget(page);
        row.widget->setObjectName(QStringLiteral("widget") + number);
        row.icon = new QLabel(row.widget);
        row.icon->setObjectName(QStringLiteral("icon") + number);
        row.icon->setStyleSheet(QStringLiteral("image: url(%1);")
                                    .arg(QString::fromLatin1(AudioSettings::look(AudioSettings::Row(i)).icon)));
        row.label = new QLabel(QString::fromLatin1(formTexts[i]), row.widget);
        row.label->setObjectName(QStringLiteral("label") + number);
        if (i > 0) {
            verticalLayout->addItem(FormPageLayout::columnSpacer());
        }
        verticalLayout->addWidget(row.widget);
    }
    // The controls are children of their row widgets and get no layout; resizeEvent gives them
    // their geometry.
    comboBox1 = new ComboBoxS1M3(rows[0].widget, Qt::AlignRight | Qt::AlignVCenter);
    comboBox1->setObjectName(QStringLiteral("comboBox1"));
    comboBox2 = new ComboBoxS1M3(rows[1].widget, Qt::AlignRight | Qt::AlignVCenter);
    comboBox2->setObjectName(QStringLiteral("comboBox2"));
    button3 = new QPushButton(rows[2].widget);
    button3->setObjectName(QStringLiteral("button3"));
    // Checkable so that clicked carries the new on/off state, which the constructor's handler
    // sends.
    button3->setCheckable(true);
    button3->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    FormPageLayout::showSwitch(*button3);
}

WidgetAudio1::WidgetAudio1(QWidget* parent, const QString& observerName)
    : QWidget(parent), AppSettingsObserver(observerName), mForm(std::make_unique<Form>())
{
    using AudioSettings::Row;
    mForm->setUp(this);
    setStyleSheet(QStringLiteral("color:white"));
    // The choices are set here because the combos exist only after setUp; the members start with
    // no combo.
    mSampleRate = AudioSettings::HostChoice(Row::SampleRate, mForm->comboBox1);
    mBufferSize = AudioSettings::HostChoice(Row::BufferSize, mForm->comboBox2);
    connect(mForm->comboBox1, &QComboBox::activated, this, [this] { choose(mSampleRate, Row::SampleRate); });
    connect(mForm->comboBox2, &QComboBox::activated, this, [this] { choose(mBufferSize, Row::BufferSize); });
    // The device is switched first, then the change is announced under the safe-mode attribute as
    // "1" or "0".
    connect(mForm->button3, &QPushButton::clicked, this, [this](bool checked) {
        USBAudioAPI::instance().setSafeModeOfActiveDevice(checked);
        emit attributeChanged(objectName(), QString::fromLatin1(AudioSettings::look(Row::SafeMode).attribute),
                              checked ? QStringLiteral("1") : QStringLiteral("0"));
    });
    // Hidden row widgets stay in the column, so the item indexes used for the stretches below
    // still hold.
    mForm->rows[Row::BufferSize].widget->hide();
    mForm->rows[Row::SafeMode].widget->hide();
    // The sample-rate row (item 0) gets stretch 1 and the spacers at items 1 and 3 get stretch 2;
    // the hidden rows at items 2 and 4 keep stretch 0.
    mForm->verticalLayout->setStretch(0, 1);
    for (int i : {1, 3}) {
        mForm->verticalLayout->setStretch(i, 2);
    }
}

WidgetAudio1::~WidgetAudio1() = default;

void WidgetAudio1::choose(AudioSettings::HostChoice& choice, AudioSettings::Row row)
{
    // An empty value from the choice means there is nothing to send, so no signal leaves.
    const QString value = choice.choose();
    if (!value.isEmpty()) {
        emit attributeChanged(objectName(), QString::fromLatin1(AudioSettings::look(row).attribute), value);
    }
}

void WidgetAudio1::setSampleRates(const QList<unsigned>& rates, unsigned current)
{
    mSampleRate.fill(rates, current, AudioSettings::HostChoice::Fill::FirstEntry, mTooltipLanguage);
}

void WidgetAudio1::setBufferSizes(const QList<unsigned>& sizes, unsigned current)
{
    mBufferSize.fill(sizes, current, AudioSettings::HostChoice::Fill::FirstEntry, mTooltipLanguage);
}

void WidgetAudio1::setSafeMode(bool on)
{
    mForm->button3->setChecked(on);
}

void WidgetAudio1::setLanguage(const QString& language)
{
    if (language != QLatin1String("English") && language != QLatin1String("Chinese")) {
        return;
    }
    // The language is stored before retranslating, so later fills use the same language for their
    // tooltips.
    mTooltipLanguage = language;
    for (int i = 0; i < AudioSettings::RowCount; ++i) {
        mForm->rows[i].label->setText(AudioSettings::caption(AudioSettings::Row(i), language));
    }
    mSampleRate.retranslate(language);
    mBufferSize.retranslate(language);
}

void WidgetAudio1::setThemeColor(const QColor& colour)
{
    SwitchTint::apply(colour, {mForm->button3});
}

int WidgetAudio1::sampleRate() const
{
    return mSampleRate.value();
}

int WidgetAudio1::bufferSize() const
{
    return mBufferSize.value();
}

bool WidgetAudio1::safeMode() const
{
    return mForm->button3->isChecked();
}

void WidgetAudio1::appSettingsChanged(QString objectName, QString attribute, QString value)
{
    Q_UNUSED(objectName)
    if (attribute == QLatin1String("Language")) {
        setLanguage(value);
    } else if (attribute == QLatin1String("Theme")) {
        setThemeColor(QColor::fromString(value));
    }
}

void WidgetAudio1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    using AudioSettings::Row;
    const Form::Row* rows = mForm->rows;
    const QSize first = rows[Row::SampleRate].widget->size();
    // Every size comes from the sample-rate row. For a 500 x 50 row, edge = 6, band = 38 (the icon
    // square and the control height) and gap = 10.
    const int edge = int(0.12 * first.height());
    const int band = first.height() - 2 * edge;
    const int gap = int(0.02 * first.width());
    // The label runs from beside the icon to the gap before the row's control.
    const auto place = [&](const Form::Row& row, QWidget* control, int controlWidth) {
        const int width = row.widget->width();
        row.icon->setGeometry(0, edge, band, band);
        // In that 500-wide row the combo is 100 wide, so the label gets 500 - 100 - 10 - 48 = 342.
        row.label->setGeometry(band + gap, edge, width - controlWidth - gap - (band + gap), band);
        // The safe-mode switch is not pinned to the band; it is placed after the call at the full
        // row height.
        if (control != mForm->button3) {
            FormPageLayout::pin(control, QRect(width - controlWidth, edge, controlWidth, band));
        }
    };
    place(rows[Row::SampleRate], mForm->comboBox1, int(0.2 * first.width()));
    // The buffer-size combo is 15% of its own row's width, while the sample-rate combo is 20% of
    // the first row's width.
    place(rows[Row::BufferSize], mForm->comboBox2, int(0.15 * rows[Row::BufferSize].widget->width()));
    const QSize third = rows[Row::SafeMode].widget->size();
    place(rows[Row::SafeMode], mForm->button3, 2 * third.height());
    // The switch sits at the right edge and is twice as wide as its row is high, so a 30-high row
    // gives a 60 x 30 button whose icon fills it.
    mForm->button3->setGeometry(third.width() - 2 * third.height(), 0, 2 * third.height(), third.height());
    mForm->button3->setIconSize(mForm->button3->size());

    // The point size is fitted to 5.3% of the page height, starting from a copy of the current
    // font. Only the labels and the two combos take it, because the switch has no text.
    QFont fitted = mFont;
    mFont.setPointSize(GlobalFont::fitPointSizeToHeight(fitted, int(0.053 * height())));
    for (const Form::Row& row : mForm->rows) {
        row.label->setFont(mFont);
    }
    mForm->comboBox1->setFont(mFont);
    mForm->comboBox2->setFont(mFont);
}
