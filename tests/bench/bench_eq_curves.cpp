// The list equalizer's response model under what its panel does: a drag
// changes one band per step (the band's response, Combined and the Filtered
// curves), a rebuilt list sets all ten bands, the pre-gain control recomputes
// Combined and the Filtered curves, and a measured response of 2,000 rows is
// read from a file into the grid.
#include "effects/equalizer/EqualizerTool.h"

#include "bench/BenchmarkRun.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cmath>

namespace {

QList<EqualizerBand> tenBands(double shift)
{
    QList<EqualizerBand> bands;
    for (int i = 1; i <= 10; ++i)
        bands.append(
            EqualizerBand{QString::number(i), true, i % 5, 31.25 * std::pow(2.0, i - 1) + shift, i - 5.5, 1.2});
    return bands;
}

void oneBandChanged(benchmark::State& state)
{
    EqualizerTool tool;
    tool.setBands(tenBands(0), 48000);
    EqualizerBand band = tenBands(0)[4];
    int step = 0;
    for (auto _ : state) {
        band.freq = 400 + step++ % 400; // a drag along the frequency axis
        tool.setBands({band}, 48000);
        benchmark::DoNotOptimize(tool.curve("FilteredCompensated")->constData());
    }
}
BENCHMARK(oneBandChanged)->Unit(benchmark::kMicrosecond);

void tenBandsSet(benchmark::State& state)
{
    EqualizerTool tool;
    const QList<EqualizerBand> first = tenBands(0);
    const QList<EqualizerBand> second = tenBands(3);
    bool flip = false;
    for (auto _ : state) {
        tool.setBands((flip = !flip) ? first : second, 48000);
        benchmark::DoNotOptimize(tool.curve("Combined")->constData());
    }
}
BENCHMARK(tenBandsSet)->Unit(benchmark::kMicrosecond);

void preGainSet(benchmark::State& state)
{
    EqualizerTool tool;
    tool.setBands(tenBands(0), 48000);
    double preGain = 0;
    for (auto _ : state) {
        tool.setPreGain(preGain = preGain > -10 ? preGain - 0.5 : 0);
        benchmark::DoNotOptimize(tool.curve("Combined")->constData());
    }
}
BENCHMARK(preGainSet)->Unit(benchmark::kMicrosecond);

void responseFileImported(benchmark::State& state)
{
    const QString path = QDir::temp().filePath("bench_eq_curves.csv");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        state.SkipWithError("cannot write the response file");
        return;
    }
    file.write("fre(Hz),raw(dB),phase\n");
    for (int row = 0; row < 2000; ++row) {
        const double frequency = 10 * std::pow(2400.0, row / 1999.0);
        file.write(QByteArray::number(frequency, 'g', 8) + ',' + QByteArray::number(3 * std::sin(row / 40.0), 'g', 6) +
                   ",0\n");
    }
    file.close();
    EqualizerTool tool;
    tool.setBands(tenBands(0), 48000);
    for (auto _ : state)
        benchmark::DoNotOptimize(tool.importCurve("Source", path));
    QFile::remove(path);
}
BENCHMARK(responseFileImported)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return runBenchmarks(&argc, argv);
}
