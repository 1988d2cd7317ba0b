// Measures the steps a user waits for: loading a whole skin, syncing the three previews,
// painting a preview, and reading and writing skin.ini.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>

#include "app/Editor.h"
#include "core/skinini/SkinIniReader.h"
#include "core/skinini/SkinIniWriter.h"
#include "ui/lanceur/Lanceur.h"
#include "ui/widgets/PreviewView.h"

namespace {

// One editor on the DATA laid out beside the benchmark, started as the program starts.
Editor& editor() {
    static Editor* e = [] {
        auto* created = new Editor(EditorSetup::forApplication());
        created->StartupSequence();
        return created;
    }();
    return *e;
}

void StartEditor(benchmark::State& state) {
    for (auto _ : state) {
        Editor e(EditorSetup::forApplication());
        e.StartupSequence();
    }
}
BENCHMARK(StartEditor)->Unit(benchmark::kMillisecond);

void LoadDefaultSkin(benchmark::State& state) {
    Editor& e = editor();
    for (auto _ : state) e.SkinLoader();
}
BENCHMARK(LoadDefaultSkin)->Unit(benchmark::kMillisecond);

void SyncPreviews(benchmark::State& state) {
    Editor& e = editor();
    for (auto _ : state) e.PreviewSync();
}
BENCHMARK(SyncPreviews)->Unit(benchmark::kMillisecond);

void PaintMainPreview(benchmark::State& state) {
    PreviewView* view = editor().lanceur().preview();
    for (auto _ : state) benchmark::DoNotOptimize(view->render());
}
BENCHMARK(PaintMainPreview)->Unit(benchmark::kMicrosecond);

void ReadSkinIni(benchmark::State& state) {
    QFile file(editor().state().DefaultSkin() + QStringLiteral("skin.ini"));
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    for (auto _ : state) {
        skinini::ColourSlots table;
        skinini::readBytes(bytes, table);
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(ReadSkinIni)->Unit(benchmark::kMicrosecond);

void FormatSkinIni(benchmark::State& state) {
    const auto field = [](std::string_view name) {
        return QString::fromLatin1(name.data(), qsizetype(name.size()));
    };
    for (auto _ : state) benchmark::DoNotOptimize(skinini::format(skinini::Layout::SP4, field));
}
BENCHMARK(FormatSkinIni)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
