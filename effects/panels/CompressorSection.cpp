/*
 * Builds the compressor part of an effect panel on a host widget: a disabled title field, a chart
 * with three line series and two handles, threshold and gain knobs with end captions and optional
 * value labels, a bypass picture button and a MORE button. Every user change leaves through one
 * changed(attribute, value) signal; the setters update the widgets and emit that same signal only
 * when send is set. layout() places everything as fractions of the host's size and must run again
 * after each resize. setLanguage swaps every registered text at once.
 */
#include "CompressorSection.h"

#include "EffectPanelLook.h"
#include "app/GlobalFont.h"
#include "widgets/LanguageTexts.h"
#include "widgets/buttons/pictures/PictureSelector.h"
#include "widgets/chart/Chart.h"
#include "widgets/dials/DialS1M1.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The label is parented to the host, so Qt deletes it with the host; the section only keeps the
// pointer.
QLabel* label(QWidget* host, const char* name, Qt::Alignment alignment)
{
    auto* created = new QLabel(host);
    created->setObjectName(QLatin1String(name));
    created->setAlignment(alignment);
    return created;
}

DialS1M1* knob(QWidget* host, const char* name, float minimum, float maximum, float reset)
{
    auto* dial = new DialS1M1(host);
    dial->setObjectName(QLatin1String(name));
    // The range is set before the default and start value; for example the threshold knob spans
    // -36 to 0 and starts and resets at -30.
    dial->setRange(minimum, maximum).setDefaultValue(reset).setValue(reset);
    dial->setTextVisible(false).setArcVisible(false);
    return dial;
}

} // namespace

CompressorSection::CompressorSection(QWidget* host, bool valueLabels)
    : QObject(host), mHost(host), mTitle(new QLineEdit(host)), mChart(new Chart(host)),
      mLabelThreshold(label(host, "labelThreshold", Qt::AlignCenter)),
      mThreshold(knob(host, "dialThreshold", -36, 0, -30)),
      mThresholdSmall(label(host, "labelThresholdSmall", Qt::AlignRight | Qt::AlignVCenter)),
      mThresholdLarge(label(host, "labelThresholdLarge", Qt::AlignLeft | Qt::AlignVCenter)),
      mLabelGain(label(host, "labelGain", Qt::AlignCenter)), mGain(knob(host, "dialGain", 0, 36, 0)),
      mGainMin(label(host, "labelGainMin", Qt::AlignRight | Qt::AlignVCenter)),
      mGainMax(label(host, "labelGainMax", Qt::AlignLeft | Qt::AlignVCenter)), mMore(new QPushButton(host)),
      mTexts(std::make_unique<LanguageTexts>())
{
    mTitle->setObjectName(QStringLiteral("lineEditCompress"));
    mTitle->setAlignment(Qt::AlignCenter);
    mTitle->setEnabled(false);
    mChart->setObjectName(QStringLiteral("widgetCompress"));
    mChart->setupDbAxes();
    mChart->addLineSeries(QStringLiteral("Green"), QColor(67, 207, 124), 2, Qt::SolidLine);
    // Green and Red share one colour; they differ only in name and in the data setCompressCurve
    // gives them.
    mChart->addLineSeries(QStringLiteral("Red"), QColor(67, 207, 124), 2, Qt::SolidLine);
    mChart->addLineSeries(QStringLiteral("Gray"), QColor(142, 142, 142), 2, Qt::SolidLine);
    // setCompressCurve shows one of these two handles by name and hides the other.
    const QList<std::pair<QString, QString>> handles{{kHandle, QStringLiteral(":/Icon/CompressHandle.png")},
                                                     {kHandleOnCeiling, QStringLiteral(":/Icon/CompressHandle1.png")}};
    for (const auto& [name, image] : handles) {
        mChart->addHandle(name, image, QPointF(-24, -24));
        mChart->setHandleGuidesVisible(name, false);
        mChart->setHandleLocked(name, true);
    }
    mChart->clearAxisLabels();

    // The value labels exist only when asked for; mGainValue is made together with
    // mThresholdValue, so layout checks only the one.
    if (valueLabels) {
        mThresholdValue = label(host, "labelThresholdValue", Qt::AlignCenter);
        mGainValue = label(host, "labelGainValue", Qt::AlignCenter);
        // The labels are filled at once from the knobs' starting values, -30 and 0.
        showThreshold(mThreshold->value());
        showGain(mGain->value());
    }

    auto* bypassWidget = new QWidget(host);
    bypassWidget->setObjectName(QStringLiteral("compressWidget"));
    mBypass = std::make_unique<PictureSelector>(bypassWidget, PushButtonGroupTable::kBypassSwitch,
                                                QStringLiteral("gridLayout_5"),
                                                QStringList{QStringLiteral("compressBypass")});
    // Only the first button of the group is used, as a checkable toggle whose state isBypassed
    // reads.
    mBypass->button(0)->setCheckable(true);
    // Picture 0 is the look for not bypassed; showBypass picks 1 when on.
    showBypass(false);

    mMore->setObjectName(QStringLiteral("buttonMore"));
    mMore->resize(75, 23);
    mMore->setStyleSheet(QStringLiteral("background:rgba(60, 60, 60, 1);border-radius:2px"));
    // raise() puts it above the bypass widget, which is made after it on the same host. Below a
    // host height of 575 px its 23 px reach into the bypass area, which starts 0.04 * H lower.
    mMore->raise();

    mTexts->add(mTitle, "Compressor", "压缩");
    mTexts->add(mLabelThreshold, "Threshold", "压缩阈值");
    mTexts->add(mThresholdSmall, "Small", "小");
    mTexts->add(mThresholdLarge, "Large", "大");
    mTexts->add(mGainMax, "Max", "大");
    mTexts->add(mGainMin, "Min", "小");
    mTexts->add(mLabelGain, "Gain", "增益");
    mTexts->add(mMore, "MORE", "更多设置");
    // English is applied once here, so every text is filled before any language change arrives.
    setLanguage(QStringLiteral("English"));

    connect(mThreshold, &DialS1M1::valueChanged, this, [this](float value) {
        showThreshold(value);
        emit changed(QStringLiteral("Threshold"), number(value));
    });
    connect(mGain, &DialS1M1::valueChanged, this, [this](float value) {
        showGain(value);
        emit changed(QStringLiteral("Gain"), number(value));
    });
    connect(mBypass->button(0), &QPushButton::clicked, this, [this](bool checked) {
        showBypass(checked);
        // Bypass goes out as "1" or "0", the same as in setBypass.
        emit changed(QStringLiteral("Bypass"), checked ? QStringLiteral("1") : QStringLiteral("0"));
    });
    // MORE carries no state: each click sends Show with the value 1.
    connect(mMore, &QPushButton::clicked, this, [this] { emit changed(QStringLiteral("Show"), QStringLiteral("1")); });
}

CompressorSection::~CompressorSection() = default;

QString CompressorSection::number(float value)
{
    // Up to six significant digits: -30 becomes "-30" and -12.5 becomes "-12.5".
    return QString::number(double(value), 'g', 6);
}

void CompressorSection::showThreshold(float value)
{
    if (mThresholdValue) {
        mThresholdValue->setText(number(value));
    }
}

void CompressorSection::showGain(float value)
{
    if (mGainValue) {
        mGainValue->setText(number(value));
    }
}

void CompressorSection::showBypass(bool on)
{
    mBypass->showPicture(on ? 1 : 0);
}

void CompressorSection::setThreshold(float value, bool send)
{
    mThreshold->setValue(value);
    showThreshold(value);
    if (send) {
        emit changed(QStringLiteral("Threshold"), number(value));
    }
}

void CompressorSection::setGain(float value, bool send)
{
    mGain->setValue(value);
    showGain(value);
    if (send) {
        emit changed(QStringLiteral("Gain"), number(value));
    }
}

void CompressorSection::setBypass(bool on, bool send)
{
    // setChecked does not emit clicked, so the connected lambda does not run and send alone
    // decides whether changed is emitted.
    mBypass->button(0)->setChecked(on);
    showBypass(on);
    if (send) {
        emit changed(QStringLiteral("Bypass"), on ? QStringLiteral("1") : QStringLiteral("0"));
    }
}

bool CompressorSection::isBypassed() const
{
    return mBypass->button(0)->isChecked();
}

void CompressorSection::setCompressCurve(const QList<QPointF>& green, const QList<QPointF>& red,
                                         const QList<QPointF>& gray, const QPointF& handle,
                                         const QString& visibleHandle, const QString& hiddenHandle)
{
    // All three series are replaced whole. The handle named visibleHandle moves to handle and is
    // shown while the other is hidden, so swapping the two names switches the picture.
    mChart->setLineSeriesData(QStringLiteral("Green"), green);
    mChart->setLineSeriesData(QStringLiteral("Red"), red);
    mChart->setLineSeriesData(QStringLiteral("Gray"), gray);
    mChart->setHandlePosition(visibleHandle, handle);
    mChart->setHandleVisible(visibleHandle, true);
    mChart->setHandleVisible(hiddenHandle, false);
}

void CompressorSection::setLanguage(const QString& language)
{
    // A language the look does not know is ignored and the current texts stay.
    if (EffectPanelLook::isLanguage(language)) {
        mTexts->apply(language);
    }
}

void CompressorSection::layout(int width, int height, QFont& font)
{
    const double W = width;
    const double H = height;
    // Everything is a fraction of the host: H = 600 gives a 48 px title and a chart at y = 62 that
    // is 145 px tall.
    mTitle->setGeometry(0, 0, width, int(0.08 * H));
    mChart->setChartMargins(0, 0, 0, 0);
    mChart->setGeometry(int(0.1 * W), int(0.1047 * H), int(0.8 * W), int(0.2419 * H));
    mLabelThreshold->setGeometry(0, int(0.388 * H), width, int(0.04 * H));
    // k is the knob's square side and x centres the knob: W = 300 and H = 600 give k = 60 and x =
    // int((300 - 60) * 0.5) = 120.
    const int k = int(0.1 * H);
    const int x = int((W - 0.1 * H) * 0.5);
    // The end captions run from the panel's edges to the knob's edges.
    const auto besides = [width, k, x](QLabel* left, QLabel* right, int y, int h) {
        left->setGeometry(0, y, x, h);
        // With x = 120 and k = 60 the left caption covers 0 to 119, and the right one starts at
        // 179, the knob's last column, and takes width - 179.
        const int last = x + k - 1;
        right->setGeometry(last, y, width - last, h);
    };
    mThreshold->setGeometry(x, int(0.435 * H), k, k);
    besides(mThresholdSmall, mThresholdLarge, int(0.495 * H), int(0.05 * H));
    mLabelGain->setGeometry(0, int(0.611 * H), width, int(0.04 * H));
    mGain->setGeometry(x, int(0.658 * H), k, k);
    besides(mGainMin, mGainMax, int(0.718 * H), int(0.04 * H));
    if (mThresholdValue) {
        // Each value label sits under its knob, 1% of the height below the knob's bottom edge.
        mThresholdValue->setGeometry(x, int(mThreshold->geometry().bottom() + 0.01 * H), k, int(0.04 * H));
        mGainValue->setGeometry(x, int(mGain->geometry().bottom() + 0.01 * H), k, int(0.04 * H));
    }
    // The bypass size is 19% of the height times 1.2, at a 60:35 ratio: H = 600 gives s = int(114
    // * 1.2) = 136 and a height of 136 * 35 / 60 = 79.
    const int s = int(int(0.19 * H) * 1.2);
    mBypass->widget()->setGeometry((width - s) / 2, int(0.88 * H), s, s * 35 / 60);
    // MORE keeps the 75 x 23 size the constructor gave it and is only moved, centred at 84% of the
    // height.
    mMore->move((width - mMore->width()) / 2, int(0.84 * H));

    EffectPanelLook::fitTitle(*mTitle, font);
    QFont captions = font;
    // Every caption gets the same size, fitted to the threshold caption's text and box and never
    // below 1.
    captions.setPointSize(std::max(
        1, GlobalFont::fitPixelSize(std::as_const(font), mLabelThreshold->text(), mLabelThreshold->geometry())));
    for (QWidget* widget :
         {static_cast<QWidget*>(mLabelThreshold), static_cast<QWidget*>(mThresholdSmall),
          static_cast<QWidget*>(mThresholdLarge), static_cast<QWidget*>(mLabelGain), static_cast<QWidget*>(mGainMin),
          static_cast<QWidget*>(mGainMax), static_cast<QWidget*>(mMore)}) {
        widget->setFont(captions);
    }
    if (mThresholdValue) {
        mThresholdValue->setFont(captions);
        mGainValue->setFont(captions);
    }
}
