#include "app/FailureReason.h"

#include <cerrno>
#include <cstring>

#include "core/text/LanguageTexts.h"

namespace failurereason {

namespace {

// A system error and the key of its words. Qt names a few errors in fixed English words
// whatever the system's language; the others come from the C library, which may speak the
// system's language: both forms are recognised.
struct Known {
    int error;
    const char* english;
    const char16_t* key;
};

constexpr Known kKnown[] = {
    {ENOSPC, "No space left on device", u"Code01095"},
    {EROFS, "Read-only file system", u"Code01096"},
    {EACCES, "Permission denied", u"Code01097"},
    {ENOENT, "No such file or directory", u"Code01098"},
    {EIO, "Input/output error", u"Code01099"},
    {EEXIST, "File exists", u"Code01100"},
    {ENAMETOOLONG, "File name too long", u"Code01101"},
    {ENOTDIR, "Not a directory", u"Code01102"},
    {EISDIR, "Is a directory", u"Code01103"},
};

}  // namespace

QString reason(const safewrite::Failure& failure, const LanguageTexts& texts) {
    const QString given = failure.reason.trimmed();
    for (const Known& known : kKnown) {
        if (given != QLatin1String(known.english) &&
            given != QString::fromLocal8Bit(std::strerror(known.error)).trimmed())
            continue;
        const QString said = texts.text(known.key);
        return said.isEmpty() ? failure.reason : said;
    }
    return failure.reason;
}

QString message(const safewrite::Failure& failure, const LanguageTexts& texts) {
    return failure.path + QStringLiteral(": ") + reason(failure, texts);
}

}  // namespace failurereason
