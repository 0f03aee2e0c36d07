// Opening a schedule window and drawing it, as a double-click does:
// compute, build the window, lay it out and paint it once.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "ui/ScheduleWindow.h"

namespace {

void OpenAndDrawThirtyYears(benchmark::State& state) {
    const tellarby::ScheduleTerms terms{10000000, 78670, 8750, 30, 0};
    const tellarby::RegionalSettings settings = tellarby::RegionalSettings::unitedStates();
    QImage image(820, 640, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        ScheduleWindow window(tellarby::computeSchedule(terms), settings);
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.resize(820, 640);
        QPainter painter(&image);
        window.render(&painter);
        benchmark::DoNotOptimize(image.constBits());
    }
}

BENCHMARK(OpenAndDrawThirtyYears)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
