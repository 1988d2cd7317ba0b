// Measures the steps a user waits for: loading a whole skin, syncing the three previews,
// painting a preview, reading and writing skin.ini, and reading the largest text files the
// editor accepts (with the peak memory they take).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app/Editor.h"
#include "core/skinini/SkinIniReader.h"
#include "core/skinini/SkinIniWriter.h"
#include "core/text/LanguageTexts.h"
#include "core/text/TextFile.h"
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

// The peak resident memory of the process. Linux lets a process reset its peak
// (/proc/self/clear_refs), so each measurement starts from the memory in use before it; where
// that is refused, getrusage's all-time peak stands in and only a growth beyond it shows.
class PeakMemory {
public:
    PeakMemory() {
        QFile reset(QStringLiteral("/proc/self/clear_refs"));
        m_reset = reset.open(QIODevice::WriteOnly) && reset.write("5") == 1;
        m_before = m_reset ? statusKiB("VmRSS:") : maxRssKiB();
    }
    // How far the peak rose above the memory in use at construction, in MiB.
    double aboveMiB() const {
        const qint64 peak = m_reset ? statusKiB("VmHWM:") : maxRssKiB();
        return double(qMax<qint64>(0, peak - m_before)) / 1024.0;
    }

private:
    static qint64 statusKiB(const char* key) {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly | QIODevice::Text)) return 0;
        for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
            if (line.startsWith(key))
                return line.mid(qsizetype(qstrlen(key))).trimmed().split(' ').value(0).toLongLong();
        }
        return 0;
    }
    static qint64 maxRssKiB() {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_maxrss;
    }

    bool m_reset = false;
    qint64 m_before = 0;
};

// A text file of exactly the largest size the editor reads, made of `pattern` over and over.
QString largestFile(const char* name, const QByteArray& pattern) {
    static QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(name));
    if (QFile::exists(path)) return path;
    QByteArray bytes;
    bytes.reserve(textfile::maxBytes);
    while (bytes.size() + pattern.size() <= textfile::maxBytes) bytes += pattern;
    bytes += pattern.left(textfile::maxBytes - bytes.size());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
    return path;
}

void reportFile(benchmark::State& state, const QString& path, const PeakMemory& peak) {
    state.counters["file_MiB"] = double(QFileInfo(path).size()) / (1024.0 * 1024.0);
    state.counters["peak_above_MiB"] = peak.aboveMiB();
}

// 16 MiB of short lines: one letter on each (the most lines), or a Title on each (a value kept
// on every line).
void ReadLargestSkinIni(benchmark::State& state, const char* name, const char* line) {
    const QString path = largestFile(name, line);
    const PeakMemory peak;
    for (auto _ : state) {
        skinini::ColourSlots table;
        benchmark::DoNotOptimize(skinini::readFile(path, table));
    }
    reportFile(state, path, peak);
}
BENCHMARK_CAPTURE(ReadLargestSkinIni, letters, "letters.ini", "x\r\n")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(ReadLargestSkinIni, titles, "titles.ini", "Title=y\r\n")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// 16 MiB of lines holding a single "*": an entry with an empty key on every line.
void ReadLargestLanguageFile(benchmark::State& state) {
    const QString path = largestFile("Language.ini", "*\r\n");
    const PeakMemory peak;
    for (auto _ : state) {
        LanguageTexts texts;
        benchmark::DoNotOptimize(texts.loadFile(path));
    }
    reportFile(state, path, peak);
}
BENCHMARK(ReadLargestLanguageFile)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
