/*
 * Runs the registered benchmarks on Qt's offscreen platform, which must be chosen before the
 * application object exists, and shows times in milliseconds by default.
 */
#include "platform/display/Stage.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    velmora::Stage::prepareProcess();
    const QGuiApplication application(argc, argv);
    QCoreApplication::setApplicationName("velmora");

    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
