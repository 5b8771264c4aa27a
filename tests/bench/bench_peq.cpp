// PEQ engine speed:
// - channel response points per second, ten shelves and cuts (biquads) and
//   ten peaks, sampled over the graph's 2048 frequencies;
// - the response CSV of a ten-band set, built in memory;
// - importing an EQ file of nearly 2 MiB, as line text and as a comma table.
#include "peq/engine/EQCurveCalculator.h"
#include "peq/engine/EqFileExport.h"
#include "peq/engine/EqFileImport.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <cmath>

namespace {

using Calc = EQCurveCalculator;

// Ten bands whose second field grows by a factor of 1.9 from 30 (band 9 lands near 9682), with
// -6.0 on even bands and 4.5 on odd ones, and a fourth field rising by 0.4 from 0.5 to 4.1.
// Without peaks, the types cycle through the four biquad kinds, so each kind appears two or three
// times.
Calc::BandList tenBands(bool peaks)
{
    const Calc::BandType biquads[] = {Calc::LowShelf, Calc::HighShelf, Calc::HighCut, Calc::LowCut};
    Calc::BandList bands;
    for (int i = 0; i < 10; ++i) {
        const Calc::BandType type = peaks ? Calc::Peak : biquads[i % 4];
        bands << Calc::Band{type, 30.0 * std::pow(1.9, i), i % 2 ? 4.5 : -6.0, 0.5 + 0.4 * i, false};
    }
    return bands;
}

// Both channels get the same bands in Linked mode, and each iteration evaluates every grid
// frequency once. Items processed is therefore iterations times the grid size, and the reported
// rate is response points per second.
void channelResponse(benchmark::State& state, bool peaks)
{
    const Calc::BandList bands = tenBands(peaks);
    QVector<double> positions;
    QVector<double> grid;
    Calc::buildFrequencyGrid(2048, positions, grid);
    for (auto _ : state) {
        for (const double f : grid) {
            benchmark::DoNotOptimize(Calc::channelResponseDb(bands, bands, Calc::Linked, -1, -3.0, f));
        }
    }
    state.SetItemsProcessed(state.iterations() * grid.size());
}

void BM_ChannelResponse_TenShelvesAndCuts(benchmark::State& state)
{
    channelResponse(state, false);
}
BENCHMARK(BM_ChannelResponse_TenShelvesAndCuts);

void BM_ChannelResponse_TenPeaks(benchmark::State& state)
{
    channelResponse(state, true);
}
BENCHMARK(BM_ChannelResponse_TenPeaks);

void BM_ResponseCsv_TenBands(benchmark::State& state)
{
    Calc::EqSet set;
    // Bands 0 to 4 are shelves and cuts and bands 5 to 9 are peaks, so one set mixes both kinds at
    // the same frequencies tenBands gives.
    set.left = tenBands(false).mid(0, 5) + tenBands(true).mid(5);
    set.right = set.left;
    set.preampLeft = set.preampRight = -4;
    for (auto _ : state) {
        benchmark::DoNotOptimize(responseCsvText(set, Calc::Linked));
    }
}
BENCHMARK(BM_ResponseCsv_TenBands)->Unit(benchmark::kMillisecond);

// An EQ file just under 2 MiB made of one line repeated.
void importLargeFile(benchmark::State& state, const QByteArray& header, const QByteArray& line)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.txt"));
    QByteArray text = header;
    // Whole lines are appended only while the total stays at or under 2 MiB, so the file never
    // passes that size and no line is cut short.
    while (text.size() + line.size() <= 2 * 1024 * 1024) {
        text += line;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
        state.SkipWithError("cannot write the EQ file");
        return;
    }
    file.close();
    for (auto _ : state) {
        Calc::EqSet set;
        // Each iteration reads and parses the file from disk into a fresh set; a refusal ends the
        // run with an error instead of timing partial work.
        if (!importEqFile(path, set)) {
            state.SkipWithError("the EQ file was refused");
            return;
        }
        benchmark::DoNotOptimize(set);
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}

void BM_ImportEqFile_2MiB_LineText(benchmark::State& state)
{
    importLargeFile(state, "Preamp: -6.5 dB\n", "Filter 3: ON PK Fc 1000 Hz Gain -3.5 dB Q 1.41\n");
}
BENCHMARK(BM_ImportEqFile_2MiB_LineText)->Unit(benchmark::kMillisecond);

void BM_ImportEqFile_2MiB_Table(benchmark::State& state)
{
    importLargeFile(state, "id,enabled,type,freq,gain,q\n", "3,true,LSC,105.5,5.5,0.7071\n");
}
BENCHMARK(BM_ImportEqFile_2MiB_Table)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
