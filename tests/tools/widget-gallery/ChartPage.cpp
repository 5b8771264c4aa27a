// Gallery page of the chart view: the dB axes of the compressor with its
// three transfer curves and two handles on their guides, and the frequency
// axes of the equalizer with a few band curves, in both languages.

#include "Gallery.h"

#include "app/GlobalFont.h"
#include "widgets/chart/Chart.h"

#include <QLabel>

#include <cmath>

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 300;
constexpr int kCaption = 24;

QWidget* host(const QString& caption)
{
    QWidget* page = Gallery::Shooter::page(kWidth + 20, kHeight + kCaption + 20);
    auto* label = new QLabel(caption, page);
    QFont font = GlobalFont::font();
    font.setPixelSize(13);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: #a1a1a1;"));
    label->setGeometry(10, 6, kWidth, kCaption - 6);
    return page;
}

Chart* chartOn(QWidget* page)
{
    auto* chart = new Chart(page);
    chart->setGeometry(10, kCaption + 10, kWidth, kHeight);
    return chart;
}

QFont labelFont()
{
    QFont font = GlobalFont::font();
    font.setPixelSize(12);
    return font;
}

// A compressor at -24 dB with a ratio of 4, the level at -12 dB.
void compressor(Gallery::Shooter& shooter, const QString& language, const QString& caption)
{
    QWidget* page = host(caption);
    Chart* chart = chartOn(page);
    const QColor green(67, 207, 124);
    chart->setupDbAxes();
    chart->addLineSeries("Green", green, 2, Qt::SolidLine)
        .addLineSeries("Red", green, 2, Qt::SolidLine)
        .addLineSeries("Gray", QColor(142, 142, 142), 2, Qt::SolidLine)
        .setLineSeriesData("Gray", {{-48, -48}, {0, 0}})
        .setLineSeriesData("Green", {{-48, -48}, {-24, -24}})
        .setLineSeriesData("Red", {{-24, -24}, {0, -18}})
        .addHandle("CompressorS1M1Default", ":/Icon/CompressHandle.png", {-24, -24})
        .addHandle("CompressorS1M1Default1", ":/Icon/CompressHandle1.png", {-12, -21})
        .setFont(labelFont());
    shooter.shoot("Chart-dB-" + language, page);
    delete page;
}

// Two bands of an equalizer and their sum, on spline curves.
void equalizer(Gallery::Shooter& shooter, const QString& language, const QString& caption)
{
    QWidget* page = host(caption);
    Chart* chart = chartOn(page);
    chart->setupFrequencyAxes().setFont(labelFont());
    // The sum first, so the dashed band curves are drawn over it.
    chart->addSplineSeries("Sum", QColor(67, 207, 124), 2, Qt::SolidLine)
        .addSplineSeries("1", QColor(0x21, 0x77, 0xda), 2, Qt::DashLine)
        .addSplineSeries("2", QColor(0xe9, 0xc4, 0x6a), 2, Qt::DashLine);
    QList<QPointF> low;
    QList<QPointF> high;
    QList<QPointF> sum;
    for (int i = 0; i <= 60; ++i) {
        const double frequency = 20 * std::pow(1100.0, i / 60.0);
        const double octaves = std::log2(frequency / 120);
        const double peak = 8 * std::exp(-octaves * octaves / 1.5);
        const double shelf = -6 / (1 + std::pow(4000 / frequency, 2));
        low << QPointF(frequency, peak);
        high << QPointF(frequency, shelf);
        sum << QPointF(frequency, peak + shelf);
    }
    chart->setSplineSeriesData("1", low).setSplineSeriesData("2", high).setSplineSeriesData("Sum", sum);
    shooter.shoot("Chart-frequency-" + language, page);
    delete page;
}

void render(Gallery::Shooter& shooter)
{
    for (const QString& language : Gallery::languages()) {
        shooter.setLanguage(language);
        const bool chinese = language == QLatin1String("Chinese");
        compressor(shooter, language, chinese ? QStringLiteral("压缩器") : QStringLiteral("Compressor"));
        equalizer(shooter, language, chinese ? QStringLiteral("均衡器") : QStringLiteral("Equalizer"));
    }
}

const bool kRegistered =
    Gallery::addPage({QStringLiteral("Chart"), Gallery::shotNames({"Chart-dB", "Chart-frequency"}), &render, {1, 2}});

} // namespace
