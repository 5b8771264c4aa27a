/*
 * Runs the CUSTOM tone dialog's four knobs, keeping three views of each value in step: the dial,
 * the workspace key and what was last sent to the device. A user turn goes through takeUserValue,
 * which records the value in mValues, writes it to the workspace and lets commitChanges send every
 * knob whose value differs from mSent. Owner calls and device reports come in through
 * setKnobValue; a report is marked as already sent, and its workspace writes are throttled by
 * mStoreTimer and mStorePending. loadSettings seeds and clamps the stored values and then forces
 * all four out. A resize of the body reruns relayout, which scales the title row and the dials.
 */
#include "panels/ZQ40_PrivateWidget6.h"

#include "app/GlobalFont.h"
#include "panels/GameDialog.h"
#include "widgets/buttons/PushButtonS2M1.h"
#include "widgets/dials/DialS1M9.h"
#include "widgets/windows/DesignSize.h"

#include <QDebug>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSettings>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Design size handed to GameDialog::applyScaleFactor by setScaleFactor.
DesignSize gDesignSize(315, 100);

// One row per knob: key is both the sent attribute and the workspace key, and the other two fields
// are the captions for the two languages.
struct KnobText
{
    const char* key;
    const char* english;
    const char* chinese;
};

// Indexed by Knob, so the rows must stay in the enum's order.
constexpr std::array<KnobText, ZQ40_PrivateWidget6::KnobCount> kKnobs{{
    {"Low", "Low", "低频"},
    {"Mid", "Mid", "中频"},
    {"High", "High", "高频"},
    {"Gain", "Gain", "增强"},
}};

// Six significant digits with the 'g' format: 3.0 gives "3", 12.5 gives "12.5", and 1234567 gives
// "1.23457e+06".
QString number(float value)
{
    return QString::number(double(value), 'g', 6);
}

} // namespace

struct ZQ40_PrivateWidget6::Form
{
    explicit Form(QWidget* body);

    QVBoxLayout* verticalLayout;
    QWidget* widgetTop;
    QHBoxLayout* horizontalLayout_2;
    QWidget* widgetTopSpacing;
    QLabel* labelTitle;
    PushButtonS2M1* buttonClose;
    QWidget* widgetBottom;
    QHBoxLayout* horizontalLayout;
    std::array<DialS1M9*, KnobCount> dials;
};

ZQ40_PrivateWidget6::Form::Form(QWidget* body)
{
    if (body->objectName().isEmpty()) {
        body->setObjectName("ZQ40_PrivateWidget6");
    }
    // The top and bottom widgets share the height 25:75, the split that relayout sizes against.
    body->resize(600, 200);
    verticalLayout = new QVBoxLayout(body);
    verticalLayout->setObjectName("verticalLayout");
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    widgetTop = new QWidget(body);
    widgetTop->setObjectName("widgetTop");
    horizontalLayout_2 = new QHBoxLayout(widgetTop);
    horizontalLayout_2->setObjectName("horizontalLayout_2");
    horizontalLayout_2->setSpacing(0);
    horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
    widgetTopSpacing = new QWidget(widgetTop);
    widgetTopSpacing->setObjectName("widgetTopSpacing");
    horizontalLayout_2->addWidget(widgetTopSpacing);
    // Two expanding spacers on either side of the title keep it centred between the spacing widget
    // and the close button.
    horizontalLayout_2->addItem(new QSpacerItem(260, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    labelTitle = new QLabel("CUSTOM", widgetTop);
    labelTitle->setObjectName("labelTitle");
    labelTitle->setAlignment(Qt::AlignCenter);
    labelTitle->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout_2->addWidget(labelTitle);
    horizontalLayout_2->addItem(new QSpacerItem(260, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttonClose = new PushButtonS2M1(widgetTop);
    buttonClose->setObjectName("buttonClose");
    buttonClose->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    horizontalLayout_2->addWidget(buttonClose, 0, Qt::AlignRight | Qt::AlignTop);
    verticalLayout->addWidget(widgetTop, 25);

    widgetBottom = new QWidget(body);
    widgetBottom->setObjectName("widgetBottom");
    horizontalLayout = new QHBoxLayout(widgetBottom);
    horizontalLayout->setObjectName("horizontalLayout");
    for (int knob = 0; knob < KnobCount; ++knob) {
        dials[knob] = new DialS1M9(widgetBottom);
        dials[knob]->setObjectName(QString("widgetDial_%1").arg(QLatin1String(kKnobs[knob].key)));
        dials[knob]->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        horizontalLayout->addWidget(dials[knob], 0, Qt::AlignVCenter);
    }
    verticalLayout->addWidget(widgetBottom, 75);
}

ZQ40_PrivateWidget6::ZQ40_PrivateWidget6(QWidget* parent, const QString& name)
    : FramelessWindow2(parent), WorkspaceObserver(name), AppSettingsObserver(name), mBody(new QWidget)
{
    // Both arrays start at the marker, so sendAll skips every knob until it is given a value, and
    // a first real value always differs from mSent.
    mValues.fill(kUnknown);
    mSent.fill(kUnknown);
    ui = std::make_unique<Form>(mBody);
    GameDialog::setUpWindow(*this, mBody, true);
    setCornerLengthRatio(0.05f);
    setCornerWidthRatio(0.025f);
    // The top row and the knobs follow the body's size.
    mBody->installEventFilter(this);
    connect(ui->buttonClose, &QPushButton::clicked, this, &QWidget::close);
    ui->labelTitle->setStyleSheet(QString("color:%1;").arg(mThemeColor.name()));
    ui->buttonClose->setImages(":/Icon/GameBtnClose.png", ":/Icon/GameBtnClose.png", ":/Icon/GameBtnClose.png",
                               ":/Icon/GameBtnClose.png");
    ui->buttonClose->setChecked(false);
    for (int knob = 0; knob < KnobCount; ++knob) {
        // Captions start in the Chinese text, and appSettingsChanged swaps them when a Language
        // setting arrives.
        ui->dials[knob]->setStep(1.0).setArcMode(0).setCaption(QString::fromUtf8(kKnobs[knob].chinese));
        ui->dials[knob]->setCaptionHeightRatio(0.25);
    }
    connect(ui->dials[Low], &DialS1M9::valueChanged, this, &ZQ40_PrivateWidget6::in_widgetDial_Low_valueChanged);
    connect(ui->dials[Mid], &DialS1M9::valueChanged, this, &ZQ40_PrivateWidget6::in_widgetDial_Mid_valueChanged);
    connect(ui->dials[High], &DialS1M9::valueChanged, this, &ZQ40_PrivateWidget6::in_widgetDial_High_valueChanged);
    connect(ui->dials[Gain], &DialS1M9::valueChanged, this, &ZQ40_PrivateWidget6::in_widgetDial_Gain_valueChanged);
    // Single-shot, so storeReported can treat "timer active" as "a report was stored less than
    // kReportStoreMs ago".
    mStoreTimer.setSingleShot(true);
    mStoreTimer.setInterval(kReportStoreMs);
    connect(&mStoreTimer, &QTimer::timeout, this, &ZQ40_PrivateWidget6::in_mStoreTimer_timeout);
}

ZQ40_PrivateWidget6::~ZQ40_PrivateWidget6() = default;

QString ZQ40_PrivateWidget6::key(Knob knob)
{
    return QString::fromLatin1(kKnobs[knob].key);
}

DialS1M9* ZQ40_PrivateWidget6::dial(Knob knob) const
{
    return ui->dials[knob];
}

QLabel* ZQ40_PrivateWidget6::titleLabel() const
{
    return ui->labelTitle;
}

PushButtonS2M1* ZQ40_PrivateWidget6::closeButton() const
{
    return ui->buttonClose;
}

ZQ40_PrivateWidget6& ZQ40_PrivateWidget6::setName(const QString& name)
{
    setObjectName(name);
    WorkspaceObserver::setObserverName(name);
    AppSettingsObserver::setObserverName(name);
    return *this;
}

ZQ40_PrivateWidget6& ZQ40_PrivateWidget6::setFont(const QFont& font)
{
    QWidget::setFont(font);
    ui->labelTitle->setFont(font);
    for (DialS1M9* dial : ui->dials) {
        dial->setFont(font);
    }
    return *this;
}

ZQ40_PrivateWidget6& ZQ40_PrivateWidget6::setScaleFactor(double factor)
{
    // mScaleFactor changes only when applyScaleFactor reports success, so a rejected factor leaves
    // the old one in effect.
    if (GameDialog::applyScaleFactor(*this, gDesignSize, factor)) {
        mScaleFactor = factor;
    }
    return *this;
}

void ZQ40_PrivateWidget6::in_widgetDial_Low_valueChanged(double value)
{
    takeUserValue(Low, value);
}

void ZQ40_PrivateWidget6::in_widgetDial_Mid_valueChanged(double value)
{
    takeUserValue(Mid, value);
}

void ZQ40_PrivateWidget6::in_widgetDial_High_valueChanged(double value)
{
    takeUserValue(High, value);
}

void ZQ40_PrivateWidget6::in_widgetDial_Gain_valueChanged(double value)
{
    takeUserValue(Gain, value);
}

// A dial turn is stored at once rather than throttled, and the send goes through commitChanges, so
// an unchanged value is not sent twice.
void ZQ40_PrivateWidget6::takeUserValue(Knob knob, double value)
{
    mValues[knob] = float(value);
    store(knob, value);
    commitChanges();
}

void ZQ40_PrivateWidget6::store(Knob knob, double value)
{
    // Clearing the flag first stops a later timeout from writing this knob again over a value that
    // has just been stored.
    mStorePending[knob] = false;
    WorkspaceObserver::setValue(key(knob), value);
}

// The first report writes at once and starts the timer. Reports at 200 ms and 600 ms only mark the
// knob as pending. At 1000 ms the timeout writes mValues, which holds the 600 ms value, because
// setKnobValue updates mValues before calling here.
void ZQ40_PrivateWidget6::storeReported(Knob knob, double value)
{
    if (mStoreTimer.isActive()) {
        mStorePending[knob] = true;
        return;
    }
    store(knob, value);
    mStoreTimer.start();
}

void ZQ40_PrivateWidget6::in_mStoreTimer_timeout()
{
    bool stored = false;
    for (int knob = 0; knob < KnobCount; ++knob) {
        if (mStorePending[knob]) {
            store(Knob(knob), mValues[knob]);
            stored = true;
        }
    }
    // A stream of reports goes on being stored once a period.
    if (stored) {
        // If a period passes with nothing pending, the timer stays stopped and the next report is
        // written at once again.
        mStoreTimer.start();
    }
}

void ZQ40_PrivateWidget6::emitValue(Knob knob)
{
    emit attributeChanged(objectName(), key(knob), number(mValues[knob]));
}

void ZQ40_PrivateWidget6::commitChanges()
{
    for (int knob = 0; knob < KnobCount; ++knob) {
        // A NaN on either side counts as a change.
        if (!(mValues[knob] == mSent[knob])) {
            // mSent is updated before the emit, so a slot that calls commitChanges again during
            // the signal does not send the same knob twice.
            mSent[knob] = mValues[knob];
            emitValue(Knob(knob));
        }
    }
}

void ZQ40_PrivateWidget6::sendAll()
{
    // A value never set is not a value: the device would read the marker as 0.
    for (int knob = 0; knob < KnobCount; ++knob) {
        if (mValues[knob] != kUnknown) {
            emitValue(Knob(knob));
        }
    }
}

ZQ40_PrivateWidget6& ZQ40_PrivateWidget6::setKnobValue(Knob knob, double value, bool send)
{
    // mValues is set before the store is chosen, because a throttled store later writes whatever
    // mValues holds.
    mValues[knob] = float(value);
    if (send) {
        store(knob, value);
    } else {
        storeReported(knob, value);
    }
    ui->dials[knob]->setValue(value, false);
    if (send) {
        commitChanges();
    } else {
        // Marking a report as sent means a later commitChanges does not echo it back to the
        // device.
        mSent[knob] = mValues[knob];
    }
    return *this;
}

ZQ40_PrivateWidget6& ZQ40_PrivateWidget6::setKnobDefault(Knob knob, double value)
{
    ui->dials[knob]->setDefaultValue(value);
    return *this;
}

ZQ40_PrivateWidget6& ZQ40_PrivateWidget6::setKnobRange(Knob knob, double minimum, double maximum)
{
    ui->dials[knob]->setRange(minimum, maximum);
    return *this;
}

ZQ40_PrivateWidget6& ZQ40_PrivateWidget6::setKnobStep(Knob knob, double step)
{
    ui->dials[knob]->setStep(step);
    return *this;
}

ZQ40_PrivateWidget6& ZQ40_PrivateWidget6::setKnobDial(Knob knob, double value)
{
    ui->dials[knob]->setValue(value, false);
    return *this;
}

ZQ40_PrivateWidget6& ZQ40_PrivateWidget6::saveKnob(Knob knob, double value)
{
    // mSent is left alone, so a later commitChanges sends this value if it differs from the last
    // one sent.
    mValues[knob] = float(value);
    store(knob, value);
    return *this;
}

ZQ40_PrivateWidget6& ZQ40_PrivateWidget6::saveValue(const QString& key, const QVariant& value)
{
    WorkspaceObserver::setValue(key, value);
    return *this;
}

void ZQ40_PrivateWidget6::loadSettings()
{
    QSettings* file = settings();
    if (!file) {
        return;
    }
    const QString marker = objectName();
    // The marker is looked up inside the observer's group, so the first load in a fresh workspace
    // seeds the marker and a 0 for every knob before anything is read.
    file->beginGroup(WorkspaceObserver::observerName());
    const bool known = file->contains(marker);
    file->endGroup();
    if (!known) {
        WorkspaceObserver::setValue(marker, true);
        for (int knob = 0; knob < KnobCount; ++knob) {
            WorkspaceObserver::setValue(key(Knob(knob)), 0);
        }
    }
    for (int knob = 0; knob < KnobCount; ++knob) {
        DialS1M9* dial = ui->dials[knob];
        // A missing key or a text that is no whole number reads 0; a number
        // outside the knob's range (an edited file) goes no further than its ends.
        const int stored = WorkspaceObserver::value(key(Knob(knob))).toInt();
        // With a range of -12..12, a stored 15 becomes 12 and the warning below is logged; a
        // stored 5 passes through unchanged.
        const double value = qBound(dial->minimum(), double(stored), dial->maximum());
        if (value != stored) {
            qWarning().noquote() << QString("ZQ40_PrivateWidget6::loadSettings // %1 %2 outside %3..%4, taken as %5")
                                        .arg(key(Knob(knob)))
                                        .arg(stored)
                                        .arg(dial->minimum())
                                        .arg(dial->maximum())
                                        .arg(value);
        }
        // The clamped value is written back, so the workspace is left holding what the dial shows.
        mValues[knob] = float(value);
        store(Knob(knob), value);
    }
    for (int knob = 0; knob < KnobCount; ++knob) {
        ui->dials[knob]->setValue(mValues[knob], false);
        // Every value differs from its last-sent one, so all four go out.
        mSent[knob] = mValues[knob] == 0 ? 1 : 0;
    }
    commitChanges();
}

// Any Language other than English or Chinese is ignored, and a Theme text that does not parse
// gives an invalid colour, which setThemeColor drops.
void ZQ40_PrivateWidget6::appSettingsChanged(QString objectName, QString attribute, QString value)
{
    Q_UNUSED(objectName);
    if (attribute == QLatin1String("Language")) {
        const bool english = value == QLatin1String("English");
        if (!english && value != QLatin1String("Chinese")) {
            return;
        }
        ui->labelTitle->setText(english ? QStringLiteral("CUSTOM") : QStringLiteral("自定义"));
        for (int knob = 0; knob < KnobCount; ++knob) {
            ui->dials[knob]->setCaption(QString::fromUtf8(english ? kKnobs[knob].english : kKnobs[knob].chinese));
        }
    } else if (attribute == QLatin1String("Theme")) {
        setThemeColor(QColor::fromString(value));
    }
}

void ZQ40_PrivateWidget6::setThemeColor(const QColor& color)
{
    if (!color.isValid()) {
        return;
    }
    mThemeColor = color;
    ui->labelTitle->setStyleSheet(QString("color:%1;").arg(color.name()));
    ui->buttonClose->setTintColor(color);
    for (DialS1M9* dial : ui->dials) {
        GameDialog::tintDial(*dial, color);
    }
    // The base class is told last, after the title, close button and dials have taken the colour.
    FramelessWindow2::setThemeColor(color);
}

bool ZQ40_PrivateWidget6::eventFilter(QObject* watched, QEvent* event)
{
    // Only resizes of the body trigger relayout; every event still goes on to the base filter.
    if (watched == mBody && event->type() == QEvent::Resize) {
        relayout();
    }
    return FramelessWindow2::eventFilter(watched, event);
}

void ZQ40_PrivateWidget6::relayout()
{
    const int w = mBody->width();
    const int h = mBody->height();
    // q is the top row's quarter of the height. For a 315 x 100 body: q = 25, spacing 10, close
    // button 12, side margins 5, top margin 2, title 20 high, bottom row 75, and dials min(52, 55)
    // = 52.
    const double q = h * 0.25;
    const int spacing = int(0.4 * q);
    ui->widgetTopSpacing->setFixedSize(spacing, spacing);
    const int close = int(0.5 * q);
    ui->buttonClose->setFixedSize(close, close);
    const int side = int(w * 0.0161);
    ui->horizontalLayout_2->setContentsMargins(side, int(w * 0.009), side, 0);
    ui->labelTitle->setFixedHeight(int(0.8 * q));
    ui->widgetBottom->setFixedHeight(int(h * 0.75));
    const int knob = std::min(w / 6, int(h * 0.55));
    for (DialS1M9* dial : ui->dials) {
        dial->setFixedSize(knob, knob);
    }
    QFont font = ui->labelTitle->font();
    // The title's point size is refitted to 80% of the label's height on every resize.
    font.setPointSize(GlobalFont::fitPointSizeToHeight(std::as_const(font), int(0.8 * ui->labelTitle->height())));
    ui->labelTitle->setFont(font);
}
