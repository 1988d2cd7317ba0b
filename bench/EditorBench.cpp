// Measures the steps a user waits for, each beside its floor (the same work done by Qt alone):
// start-up to the first painted window, loading and saving a whole skin, a keystroke in a colour
// field, the command line's render and check, reading the largest text files and importing a
// large photo. A table at the end gives every figure with its floor, their ratio and the goal.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QProcessEnvironment>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <cstdint>
#include <vector>

#include "app/Editor.h"
#include "bench/ChildProcess.h"
#include "bench/Summary.h"
#include "core/pictures/ImageFile.h"
#include "core/skin/ScreenPlacing.h"
#include "core/skin/Skin.h"
#include "core/skin/SkinLoader.h"
#include "core/skin/SkinRender.h"
#include "core/skin/SkinSaver.h"
#include "core/skin/SkinThumbnail.h"
#include "core/skinini/SkinIniReader.h"
#include "core/skinini/SkinIniWriter.h"
#include "core/state/FileLookup.h"
#include "core/state/SkinLayout.h"
#include "core/text/LanguageTexts.h"
#include "core/text/StringViews.h"
#include "core/text/TextFile.h"
#include "ui/ini/LanceurINI.h"
#include "ui/lanceur/Lanceur.h"
#include "ui/photo/LanceurPhoto.h"
#include "ui/widgets/PreviewView.h"
#include "ui/widgets/TabControl.h"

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

QString defaultSkin() { return editor().state().DefaultSkin(); }
QString sampleSkin() { return editor().state().paths.collectionSkin(QStringLiteral("Minuit")); }

enum class Folder { Default, Sample };
QString folderOf(Folder folder) { return folder == Folder::Default ? defaultSkin() : sampleSkin(); }

QString binary(const char* name) {
    return QCoreApplication::applicationDirPath() + u'/' + QString::fromLatin1(name);
}

// Every picture a load of `folder` decodes: each file of the layout from the folder or else from
// the default skin, and the GIF companion beside each icon and command bitmap.
QStringList loadedFiles(const QString& folder) {
    const QString defaults = defaultSkin();
    auto ownOrDefault = [&](const QString& name) {
        const QString own = filelookup::findFile(folder, name);
        return own.isEmpty() ? filelookup::findFile(defaults, name) : own;
    };
    QStringList files;
    auto add = [&files](const QString& path, bool companion) {
        if (path.isEmpty()) return;
        files << path;
        if (!companion) return;
        if (const QString gif = skinloader::companionOf(path); !gif.isEmpty()) files << gif;
    };
    for (const skinlayout::ScreenPicture& screen : skinlayout::screenPictures)
        add(ownOrDefault(qs(screen.file)), false);
    for (const skinlayout::Icon& icon : skinlayout::icons) add(ownOrDefault(qs(icon.file)), true);
    for (const skinlayout::CommandBitmap& command : skinlayout::commandBitmaps)
        add(ownOrDefault(qs(command.read)), true);
    return files;
}

// The sample skin opened as the command line opens it (on top of the default skin).
const Skin& sampleDocument() {
    static Skin* skin = [] {
        auto* opened = new Skin;
        skinrender::open(*opened, defaultSkin(), defaultSkin());
        skinrender::open(*opened, sampleSkin(), defaultSkin());
        return opened;
    }();
    return *skin;
}

// ---- Whole programs ----------------------------------------------------------------------------

// The environment of the programs started: drawing offscreen, with a HOME and run-time folder
// of their own so that nothing they do touches the user's data.
const QStringList& childEnvironment() {
    static QTemporaryDir home;
    static const QStringList environment = [] {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME",
                                 "XDG_STATE_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_DIRS"})
            e.remove(QString::fromLatin1(name));
        const QString runtime = home.filePath(QStringLiteral("runtime"));
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        e.insert(QStringLiteral("HOME"), home.path());
        e.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return e.toStringList();
    }();
    return environment;
}

// Runs the program once untimed (files cached, first-run folders made), then once an iteration.
// Each iteration's time is the program's CPU time (user + system); its peak memory and wall
// time are counters. An exit status above `highestGoodExit` stops the benchmark.
void runProgram(benchmark::State& state, const QString& program, const QStringList& arguments,
                const QStringList& extraEnvironment = {}, int highestGoodExit = 0) {
    const QStringList environment = childEnvironment() + extraEnvironment;
    const auto good = [highestGoodExit](const childprocess::Usage& u) {
        return u.started && u.exitCode <= highestGoodExit;
    };
    if (!good(childprocess::run(program, arguments, environment))) {
        state.SkipWithError(qPrintable(QStringLiteral("%1 did not run").arg(program)));
    }
    double peak = 0;
    double wall = 0;
    for (auto _ : state) {
        const childprocess::Usage usage = childprocess::run(program, arguments, environment);
        if (!good(usage)) {
            state.SkipWithError(qPrintable(QStringLiteral("%1 failed").arg(program)));
            break;
        }
        state.SetIterationTime(usage.cpuSeconds);
        peak += usage.peakMiB;
        wall += usage.wallSeconds * 1e3;
    }
    state.counters["peak_MiB"] = benchmark::Counter(peak, benchmark::Counter::kAvgIterations);
    state.counters["wall_ms"] = benchmark::Counter(wall, benchmark::Counter::kAvgIterations);
}

enum class Program { Editor, BareWindow };

// From the start of the process to the main window painted once, and the program ended.
void Startup(benchmark::State& state, Program program) {
    if (program == Program::Editor) {
        runProgram(state, binary("trelvane"), {},
                   {QStringLiteral("TRELVANE_QUIT_AFTER_FIRST_PAINT=1")});
    } else {
        const QSize size = editor().lanceur().size();
        runProgram(state, binary("trelvane_bench_window"),
                   {QString::number(size.width()), QString::number(size.height())});
    }
}
BENCHMARK_CAPTURE(Startup, editor, Program::Editor)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK_CAPTURE(Startup, bare_window, Program::BareWindow)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

// trelvane-cli check on the sample skin, beside a plain program reading every file of it.
void CliCheck(benchmark::State& state) {
    // A finding is an exit status of 1: the check still ran whole.
    runProgram(state, binary("trelvane-cli"), {QStringLiteral("check"), sampleSkin()}, {}, 1);
}
BENCHMARK(CliCheck)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void CliCheckFloor(benchmark::State& state) {
    QStringList arguments{QStringLiteral("read")};
    QDirIterator files(sampleSkin(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) arguments << files.next();
    runProgram(state, binary("trelvane_bench_files"), arguments);
}
BENCHMARK(CliCheckFloor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// trelvane-cli render of the sample skin. Its floor: a graphical program decoding the files the
// picture is made of, each once, plus the studio picture painted and encoded in memory
// (StudioPicture below).
void CliRender(benchmark::State& state) {
    const QTemporaryDir out;
    runProgram(state, binary("trelvane-cli"),
               {QStringLiteral("render"), sampleSkin(), QStringLiteral("-o"),
                out.filePath(QStringLiteral("studio.png"))});
}
BENCHMARK(CliRender)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void CliRenderDecodeFloor(benchmark::State& state) {
    runProgram(state, binary("trelvane_bench_files"),
               QStringList{QStringLiteral("decode")} + loadedFiles(sampleSkin()));
}
BENCHMARK(CliRenderDecodeFloor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void StudioPicture(benchmark::State& state) {
    const Skin& skin = sampleDocument();
    for (auto _ : state) {
        const QImage picture = skinrender::studio(skin, displayoptions::View::Standard, false);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(StudioPicture)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// One thumbnail of the collection's list: made from the skin's files (the first time, or after
// a change), or read back from the cache. The list makes them outside the window thread after
// the first paint, so Startup above does not include them.
void Thumbnail(benchmark::State& state, bool kept) {
    QTemporaryDir cache;
    const QString folder = cache.filePath(QStringLiteral("Thumbnails"));
    if (kept) skinthumbnail::cached(folder, sampleSkin(), defaultSkin());
    for (auto _ : state) {
        if (!kept) {
            state.PauseTiming();
            QDir(folder).removeRecursively();
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(skinthumbnail::cached(folder, sampleSkin(), defaultSkin()));
    }
}
BENCHMARK_CAPTURE(Thumbnail, made, false)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Thumbnail, from_cache, true)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// The editor started inside this process (no window shown): its windows and controls built and
// the default skin loaded.
void StartEditor(benchmark::State& state) {
    for (auto _ : state) {
        Editor e(EditorSetup::forApplication());
        e.StartupSequence();
    }
}
BENCHMARK(StartEditor)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// ---- Loading and saving a skin -----------------------------------------------------------------

// The core's load without windows: skin.ini and every picture into a skin document.
void LoadSkinCore(benchmark::State& state, Folder which) {
    const QString folder = folderOf(which);
    const QString ini = filelookup::findFile(folder, QStringLiteral("skin.ini"));
    Skin skin;
    for (auto _ : state) {
        skinloader::readIni(skin, ini);
        benchmark::DoNotOptimize(skinloader::loadPictures(skin, folder, defaultSkin()));
    }
}
BENCHMARK_CAPTURE(LoadSkinCore, default, Folder::Default)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadSkinCore, sample, Folder::Sample)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// The editor's whole load: the core's, and the previews the load fills at once.
void LoadSkinEditor(benchmark::State& state, Folder which) {
    Editor& e = editor();
    WorkingState& working = e.state();
    const QString folder = working.SkinFolder;
    const QString ini = working.SkinIniPath;
    working.SkinFolder = folderOf(which);
    working.SkinIniPath = filelookup::findFile(working.SkinFolder, QStringLiteral("skin.ini"));
    for (auto _ : state) e.SkinLoader();
    working.SkinFolder = folder;
    working.SkinIniPath = ini;
    e.SkinLoader();
}
BENCHMARK_CAPTURE(LoadSkinEditor, default, Folder::Default)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadSkinEditor, sample, Folder::Sample)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// The floor of a load: the same picture files decoded with QImage alone, and skin.ini's bytes.
void DecodeSkinFiles(benchmark::State& state, Folder which) {
    const QStringList files = loadedFiles(folderOf(which));
    const QString ini = filelookup::findFile(folderOf(which), QStringLiteral("skin.ini"));
    for (auto _ : state) {
        for (const QString& path : files) benchmark::DoNotOptimize(QImage(path));
        QFile file(ini);
        file.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(file.readAll());
    }
    state.counters["files"] = double(files.size());
}
BENCHMARK_CAPTURE(DecodeSkinFiles, default, Folder::Default)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecodeSkinFiles, sample, Folder::Sample)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// The sample skin saved whole into a folder, again and again over itself: on the machine's own
// disk, or on a small card-like volume (a tmpfs of 16 MiB mounted for the run, as root; the
// folder TRELVANE_BENCH_CARD names instead when set).
void SaveSkin(benchmark::State& state, bool card) {
    const Skin& skin = sampleDocument();
    const QTemporaryDir dir;
    QString folder = dir.path();
    bool mounted = false;
    if (card) {
        folder = qEnvironmentVariable("TRELVANE_BENCH_CARD");
        if (folder.isEmpty()) {
            folder = dir.path();
            mounted = QProcess::execute(QStringLiteral("mount"),
                                        {QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                         QStringLiteral("-o"), QStringLiteral("size=16m"),
                                         QStringLiteral("trelvane-bench"), folder}) == 0;
            if (!mounted) {
                state.SkipWithError("no card-like volume: run as root, or set TRELVANE_BENCH_CARD");
                return;
            }
        }
    }
    auto unmount = qScopeGuard([&] {
        if (mounted) QProcess::execute(QStringLiteral("umount"), {folder});
    });
    skinsaver::Questions questions;
    questions.replaceFolder = [] { return true; };
    questions.replaceIni = [](const QString&) { return true; };
    for (auto _ : state) {
        const skinsaver::Result result = skinsaver::save(
            skin, folder + u'/', QStringLiteral("Saved"), skinini::Layout::SP4, questions);
        if (result.outcome != skinsaver::Outcome::Done) {
            state.SkipWithError("the skin could not be saved");
            break;
        }
    }
}
BENCHMARK_CAPTURE(SaveSkin, folder, false)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SaveSkin, card, true)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// The floor of a save: the same bitmaps written with QImage::save as BMP, the same skin.ini
// bytes written, the same jingles copied; nothing else.
void WriteSameFiles(benchmark::State& state) {
    const Skin& skin = sampleDocument();
    const QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    QDir().mkpath(folder + qs(skinlayout::iconFolder));
    QList<std::pair<QString, QImage>> bitmaps;
    auto add = [&](const QString& name, std::string_view working) {
        bitmaps.append({folder + name, skin.picture(qs(working)).displayed()});
    };
    for (const skinlayout::ScreenPicture& screen : skinlayout::screenPictures)
        add(qs(screen.file), screen.file);
    if (skin.menuPicture()) add(qs(skinlayout::submenu.file), skinlayout::submenu.file);
    for (const skinlayout::Icon& icon : skinlayout::icons) add(qs(icon.file), icon.file);
    for (const skinlayout::CommandBitmap& command : skinlayout::commandBitmaps)
        add(qs(command.written), command.read);
    const QByteArray ini = skinini::format(
        skinini::Layout::SP4, [&skin](std::string_view field) { return skin.text(qs(field)); });
    const std::pair<QString, QString> jingles[] = {
        {skin.jingle(Skin::Jingle::Startup), folder + qs(skinlayout::startupJingle)},
        {skin.jingle(Skin::Jingle::Shutdown), folder + qs(skinlayout::shutdownJingle)}};

    for (auto _ : state) {
        for (const auto& [path, image] : bitmaps) image.save(path, "BMP");
        QFile file(folder + qs(skinlayout::skinIni));
        file.open(QIODevice::WriteOnly);
        file.write(ini);
        file.close();
        for (const auto& [source, target] : jingles) {
            QFile::remove(target);
            QFile::copy(source, target);
        }
    }
    state.counters["bitmaps"] = double(bitmaps.size());
}
BENCHMARK(WriteSameFiles)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// ---- The previews ------------------------------------------------------------------------------

// A change of the information screen, as a load or an undo makes it: the three previews and
// the information tab's excerpt follow.
void PreviewsFollowAPicture(benchmark::State& state) {
    Editor& e = editor();
    const QString client = QStringLiteral("client.bmp");
    bool dark = false;
    for (auto _ : state) {
        dark = !dark;
        e.skin().editPicture(client, [dark](WorkingPicture& p) {
            p.setBackground(dark ? Qt::darkBlue : Qt::darkGreen);
        });
    }
}
BENCHMARK(PreviewsFollowAPicture)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

void PaintMainPreview(benchmark::State& state) {
    PreviewView* view = editor().lanceur().preview();
    for (auto _ : state) benchmark::DoNotOptimize(view->render());
}
BENCHMARK(PaintMainPreview)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

// Counts the paint events the watched widgets receive.
class PaintCounter : public QObject {
public:
    std::uint64_t paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// How the previews follow a keystroke: not at all, rendered whole into a picture, or repainted
// by their windows as the program does (shown offscreen, only the area the change touched).
enum class Repaint { None, WholeRender, Windows };

// One keystroke in a colour field of the colour editor: the field's text changes (alternately
// to one of two colours), the skin and the previews follow, the step the keystroke makes is
// recorded, and the three previews are repainted as `repaint` says.
void Keystroke(benchmark::State& state, Repaint repaint) {
    Editor& e = editor();
    auto* field = e.ini().control<QLineEdit>(QStringLiteral("FileSelectCursor"));
    const QString original = field->text();
    const QString typed[] = {QStringLiteral("2D7CD0"), QStringLiteral("2D7CD1")};
    PreviewView* const views[] = {e.lanceur().preview(), e.ini().preview(), e.photo().preview()};
    PaintCounter counter;
    if (repaint == Repaint::Windows) {
        // The main window's preview lies on one of its tabs: that tab is brought forward.
        for (auto* tabs : e.lanceur().findChildren<TabControl*>())
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->page(i)->isAncestorOf(views[0])) tabs->setCurrentIndex(i);
        for (PreviewView* view : views) {
            view->window()->show();
            view->installEventFilter(&counter);
        }
        QCoreApplication::processEvents();
        counter.paints = 0;
    }
    std::uint64_t n = 0;
    for (auto _ : state) {
        field->setText(typed[n++ & 1]);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        if (repaint == Repaint::WholeRender)
            for (PreviewView* view : views) benchmark::DoNotOptimize(view->render());
        else if (repaint == Repaint::Windows)
            // The windows' pending repaints, as the event loop would deliver them.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }
    if (repaint == Repaint::Windows) {
        // Each keystroke must have repainted each preview once: otherwise the figure would
        // measure nothing.
        if (counter.paints != 3 * n)
            state.SkipWithError(
                ("the previews were not each repainted: " + std::to_string(counter.paints) +
                 " paints for " + std::to_string(n) + " keystrokes")
                    .c_str());
        state.counters["paints_per_keystroke"] = n ? double(counter.paints) / double(n) : 0.0;
        for (PreviewView* view : views) {
            view->removeEventFilter(&counter);
            view->window()->hide();
        }
    }
    field->setText(original);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}
BENCHMARK_CAPTURE(Keystroke, field_only, Repaint::None)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Keystroke, three_previews_whole, Repaint::WholeRender)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Keystroke, three_windows_repaint, Repaint::Windows)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMicrosecond);

// ---- skin.ini ----------------------------------------------------------------------------------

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

// ---- Peak memory -------------------------------------------------------------------------------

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

// ---- The largest text files --------------------------------------------------------------------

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
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(ReadLargestSkinIni, titles, "titles.ini", "Title=y\r\n")
    ->MeasureProcessCPUTime()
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
BENCHMARK(ReadLargestLanguageFile)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The floor of the three above: the same file's bytes read with QFile alone.
void ReadFileBytes(benchmark::State& state, const char* name, const char* line) {
    const QString path = largestFile(name, line);
    const PeakMemory peak;
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(file.readAll());
    }
    reportFile(state, path, peak);
}
BENCHMARK_CAPTURE(ReadFileBytes, letters, "letters.ini", "x\r\n")
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(ReadFileBytes, titles, "titles.ini", "Title=y\r\n")
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(ReadFileBytes, language, "Language.ini", "*\r\n")
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// ---- Importing a large photo -------------------------------------------------------------------

// A 24-megapixel JPEG (6000x4000) of gradients and noise, made once.
QString largePhoto() {
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("photo.jpg"));
    if (QFile::exists(path)) return path;
    QImage image(6000, 4000, QImage::Format_RGB32);
    std::uint32_t noise = 2463534242u;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            line[x] = qRgb((x * 255 / image.width()) ^ int(noise & 15),
                           (y * 255 / image.height()) ^ int((noise >> 4) & 15),
                           ((x + y) & 255) ^ int((noise >> 8) & 15));
        }
    }
    image.save(path, "JPEG", 90);
    return path;
}

// An import as the main screens tab makes it: the file read, the picture put into a screen's
// natural-size source and drawn into its working picture at the top-left corner.
void ImportPhoto(benchmark::State& state) {
    const QString path = largePhoto();
    const skinlayout::ScreenPicture& screen = skinlayout::screenPictures[3];
    const QString source = qs(screen.sourceKey);
    const QString working = qs(screen.file);
    const PeakMemory peak;
    for (auto _ : state) {
        Skin skin;
        const std::optional<QImage> picture = imagefile::read(path);
        if (!picture) {
            state.SkipWithError("the photo could not be read");
            break;
        }
        const QPoint at(0, 0);
        skin.editPicture(source, [&picture](WorkingPicture& p) { p.setSize(picture->size()); });
        skin.editPicture(source, [&picture](WorkingPicture& p) { p.setPicture(*picture); });
        skin.editPicture(working, [](WorkingPicture& p) { p.empty(); });
        skin.setOffset(working, at);
        skin.editPicture(working, [&picture, at](WorkingPicture& p) { p.drawAt(*picture, at); });
        benchmark::DoNotOptimize(skin.picture(working));
    }
    state.counters["peak_above_MiB"] = peak.aboveMiB();
}
BENCHMARK(ImportPhoto)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Its floor: the same file decoded with QImageReader alone.
void DecodePhoto(benchmark::State& state) {
    const QString path = largePhoto();
    const PeakMemory peak;
    for (auto _ : state) {
        QImageReader reader(path);
        benchmark::DoNotOptimize(reader.read());
    }
    state.counters["peak_above_MiB"] = peak.aboveMiB();
}
BENCHMARK(DecodePhoto)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Ten imports of the same camera photo into one screen, each an edit of the skin as the picture
// tabs make it: what the history keeps for them, beside one decoded photo.
void TenImportsHistory(benchmark::State& state) {
    const QString path = largePhoto();
    const PeakMemory peak;
    double historyMiB = 0;
    for (auto _ : state) {
        Skin skin;
        for (int i = 0; i < 10; ++i) {
            const std::optional<QImage> picture = imagefile::read(path);
            QFile file(path);
            if (!picture || !file.open(QIODevice::ReadOnly)) {
                state.SkipWithError("the photo could not be read");
                return;
            }
            Skin::Edit edit(skin, Skin::EditKind::Import, QStringLiteral("ImgDesktop"));
            screenplacing::import(skin, skinlayout::screenPictures[3], *picture, file.readAll());
        }
        historyMiB = double(skin.history().memoryUsed()) / (1 << 20);
    }
    state.counters["history_MiB"] = historyMiB;
    state.counters["decoded_photo_MiB"] = 6000.0 * 4000 * 4 / (1 << 20);
    state.counters["peak_above_MiB"] = peak.aboveMiB();
}
BENCHMARK(TenImportsHistory)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// ---- The closing table -------------------------------------------------------------------------

std::vector<benchsummary::Row> summaryRows() {
    using benchsummary::Goal;
    using benchsummary::Quantity;
    using Kind = Quantity::Kind;
    const auto cpu = [](const char* name) { return Quantity{name, Kind::CpuTime, {}}; };
    const auto real = [](const char* name) { return Quantity{name, Kind::RealTime, {}}; };
    const auto counter = [](const char* name, const char* c) {
        return Quantity{name, Kind::Counter, c};
    };
    const auto atMost = [](double ratio) { return Goal{Goal::Kind::AtMostRatio, ratio}; };
    const Goal none{};
    return {
        {"start-up to first paint, CPU",
         real("Startup/editor"),
         {real("Startup/bare_window")},
         atMost(1.5)},
        {"start-up to first paint, peak memory",
         counter("Startup/editor", "peak_MiB"),
         {counter("Startup/bare_window", "peak_MiB")},
         atMost(1.3)},
        {"load default skin, core loader",
         cpu("LoadSkinCore/default"),
         {cpu("DecodeSkinFiles/default")},
         atMost(1.2)},
        {"load default skin, Editor::SkinLoader",
         cpu("LoadSkinEditor/default"),
         {cpu("DecodeSkinFiles/default")},
         atMost(1.2)},
        {"load sample skin Minuit, core loader",
         cpu("LoadSkinCore/sample"),
         {cpu("DecodeSkinFiles/sample")},
         atMost(1.2)},
        {"load sample skin Minuit, Editor::SkinLoader",
         cpu("LoadSkinEditor/sample"),
         {cpu("DecodeSkinFiles/sample")},
         atMost(1.2)},
        {"save whole skin, CPU", cpu("SaveSkin/folder"), {cpu("WriteSameFiles")}, atMost(1.2)},
        {"save whole skin, wall time", real("SaveSkin/folder"), {real("WriteSameFiles")}, none},
        {"save whole skin to a card-like volume, CPU", cpu("SaveSkin/card"), {}, none},
        {"save whole skin to a card-like volume, wall time", real("SaveSkin/card"), {}, none},
        {"keystroke in a colour field, no repaint", cpu("Keystroke/field_only"), {}, none},
        {"keystroke, three previews rendered whole",
         cpu("Keystroke/three_previews_whole"),
         {},
         none},
        {"keystroke, three windows repaint their previews",
         cpu("Keystroke/three_windows_repaint"),
         {},
         Goal{Goal::Kind::BelowSeconds, 0.5e-3}},
        {"trelvane-cli check Minuit, CPU", real("CliCheck"), {real("CliCheckFloor")}, none},
        {"trelvane-cli check Minuit, peak memory",
         counter("CliCheck", "peak_MiB"),
         {counter("CliCheckFloor", "peak_MiB")},
         none},
        {"trelvane-cli render Minuit, CPU",
         real("CliRender"),
         {real("CliRenderDecodeFloor"), cpu("StudioPicture")},
         none},
        {"trelvane-cli render Minuit, peak memory",
         counter("CliRender", "peak_MiB"),
         {counter("CliRenderDecodeFloor", "peak_MiB")},
         none},
        {"read 16 MiB skin.ini (letters), CPU",
         cpu("ReadLargestSkinIni/letters"),
         {cpu("ReadFileBytes/letters")},
         none},
        {"read 16 MiB skin.ini (letters), peak above",
         counter("ReadLargestSkinIni/letters", "peak_above_MiB"),
         {counter("ReadFileBytes/letters", "peak_above_MiB")},
         none},
        {"read 16 MiB skin.ini (titles), CPU",
         cpu("ReadLargestSkinIni/titles"),
         {cpu("ReadFileBytes/titles")},
         none},
        {"read 16 MiB skin.ini (titles), peak above",
         counter("ReadLargestSkinIni/titles", "peak_above_MiB"),
         {counter("ReadFileBytes/titles", "peak_above_MiB")},
         none},
        {"read 16 MiB language file, CPU",
         cpu("ReadLargestLanguageFile"),
         {cpu("ReadFileBytes/language")},
         none},
        {"read 16 MiB language file, peak above",
         counter("ReadLargestLanguageFile", "peak_above_MiB"),
         {counter("ReadFileBytes/language", "peak_above_MiB")},
         none},
        {"import 24-megapixel JPEG, CPU", cpu("ImportPhoto"), {cpu("DecodePhoto")}, atMost(1.1)},
        {"import 24-megapixel JPEG, peak above",
         counter("ImportPhoto", "peak_above_MiB"),
         {counter("DecodePhoto", "peak_above_MiB")},
         atMost(1.1)},
        // At most one decoded photo plus the ten files the steps keep: well under the photo.
        {"history of ten 24-megapixel imports",
         counter("TenImportsHistory", "history_MiB"),
         {counter("TenImportsHistory", "decoded_photo_MiB")},
         atMost(1.0)},
    };
}

}  // namespace

int main(int argc, char** argv) {
    // Forked before anything else, so that the programs it starts report their own memory.
    childprocess::startHelper();
    // The benchmark never needs a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Three repetitions taken in a random order by default, so that the table's figures and
    // floors see the same disturbances of a shared machine; flags given on the command line
    // come after these and win.
    std::vector<char*> arguments{argv[0]};
    char repetitions[] = "--benchmark_repetitions=3";
    char interleaving[] = "--benchmark_enable_random_interleaving=true";
    arguments.push_back(repetitions);
    arguments.push_back(interleaving);
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    int count = int(arguments.size());
    arguments.push_back(nullptr);
    benchmark::Initialize(&count, arguments.data());
    benchsummary::Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printTable(summaryRows());
    benchmark::Shutdown();
    return 0;
}
