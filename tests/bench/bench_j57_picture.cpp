// The J57's animated device picture at 410 x 854: one frame of the
// animation is a tick (fold the start, draw the end) and the paint that
// follows it (the picture and the run of lights). The animation ticks every
// 50 ms, so a frame must cost well under 1 ms to stay out of the way; the
// picture is rendered once per size, and the first frame at a new size pays
// for that rendering.
#include "app/GlobalFont.h"
#include "panels/J57_PrivateWidget6.h"
#include "resources/ResourceBundle.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

namespace {

constexpr QSize kSize(410, 854);

void BM_PictureTickAndPaint(benchmark::State& state)
{
    J57_PrivateWidget6 picture;
    picture.resize(kSize);
    picture.show();
    picture.seedRandom(1);
    QImage image(kSize, QImage::Format_ARGB32_Premultiplied);
    picture.render(&image);
    for (auto _ : state) {
        picture.tick();
        picture.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PictureTickAndPaint)->Unit(benchmark::kMicrosecond);

// A frame at a size the picture has not been drawn at: it renders the picture.
void BM_PictureFrameAtNewSize(benchmark::State& state)
{
    J57_PrivateWidget6 picture;
    picture.show();
    QImage image(kSize, QImage::Format_ARGB32_Premultiplied);
    bool large = false;
    for (auto _ : state) {
        large = !large;
        picture.resize(large ? kSize : kSize - QSize(1, 1));
        picture.tick();
        picture.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PictureFrameAtNewSize)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (!GlobalFont::install(ResourceBundle::applicationFonts())) {
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
