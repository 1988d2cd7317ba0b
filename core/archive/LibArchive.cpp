/*
 * Fills one table of libarchive's functions, once per process. Under TRELVANE_LIBARCHIVE_LATE they
 * are resolved by name from the library loaded at run time; otherwise they are the linked
 * functions' own addresses. load() runs fill() through call_once, so concurrent first callers wait
 * for it and all see the same result. functions() returns the table without loading it.
 */
#include "core/archive/LibArchive.h"

#include <QtGlobal>
#include <mutex>

#ifdef TRELVANE_LIBARCHIVE_LATE
#include <QLibrary>
#endif

namespace libarchive {

namespace {

Functions loaded;
bool available = false;

void fill() {
#ifdef TRELVANE_LIBARCHIVE_LATE
    // The run-time library of the libarchive the program was built against;
    // kept loaded to the end of the program.
    static QLibrary library(QStringLiteral("archive"), 13);  // libarchive 3: libarchive.so.13
    // On failure available stays false and every pointer stays null.
    if (!library.load()) {
        qWarning("Skin archives cannot be read or written: %s", qPrintable(library.errorString()));
        return;
    }
    // Each missing function is warned of, not just the first; the table may then be partly filled,
    // but available stays false.
    bool all = true;
#define TRELVANE_LIBARCHIVE_RESOLVE(name)                                              \
    loaded.name = reinterpret_cast<decltype(&::name)>(library.resolve(#name));         \
    if (!loaded.name) {                                                                \
        qWarning("Skin archives cannot be read or written: libarchive has no " #name); \
        all = false;                                                                   \
    }
    TRELVANE_LIBARCHIVE_FUNCTIONS(TRELVANE_LIBARCHIVE_RESOLVE)
#undef TRELVANE_LIBARCHIVE_RESOLVE
    available = all;
#else
#define TRELVANE_LIBARCHIVE_LINKED(name) loaded.name = &::name;
    TRELVANE_LIBARCHIVE_FUNCTIONS(TRELVANE_LIBARCHIVE_LINKED)
#undef TRELVANE_LIBARCHIVE_LINKED
    available = true;
#endif
}

}  // namespace

bool load() {
    static std::once_flag once;
    std::call_once(once, fill);
    return available;
}

const Functions& functions() { return loaded; }

}  // namespace libarchive
