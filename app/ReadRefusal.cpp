/*
 * Builds and shows the notice that a file the user named was not read, from the problem
 * RegularFile reports. reason() turns that problem into a clause, message() puts it after the
 * path, and show() puts the message in a box. refused() opens the file against a size limit and
 * shows the notice only when the file is there but could not be opened. A missing file returns
 * false with nothing shown.
 */
#include "app/ReadRefusal.h"

#include "core/state/RegularFile.h"
#include "core/text/LanguageTexts.h"
#include "ui/widgets/Prompts.h"

namespace readrefusal {

namespace {

// Why the file was not read, as a clause of the message.
QString reason(const LanguageTexts& texts, const RegularFile& file) {
    using Problem = RegularFile::Problem;
    // The limit is given in bytes and shown in whole mebibytes, rounded up: a limit of 1,500,000
    // gives (1,500,000 + 1,048,575) / 1,048,576 = 2, and exactly 1,048,576 gives 1.
    constexpr qint64 mebibyte = 1 << 20;
    QString why;
    switch (file.problem()) {
        case Problem::None:
            return {};
        case Problem::NamedPipe:
            why = texts.text(u"Code01076");
            break;
        case Problem::Device:
            why = texts.text(u"Code01077");
            break;
        case Problem::Socket:
            why = texts.text(u"Code01078");
            break;
        case Problem::Folder:
            why = texts.text(u"Code01079");
            break;
        case Problem::NotRegular:
            why = texts.text(u"Code01080");
            break;
        case Problem::TooLarge:
            why = texts.text(u"Code01081").arg((file.limit() + mebibyte - 1) / mebibyte);
            break;
        case Problem::Missing:
            why = texts.text(u"Code01082");
            break;
        case Problem::Unopenable:
            why = texts.text(u"Code01083").arg(file.systemReason());
            break;
    }
    // When the path was a link, the clause is wrapped with the link's target, so the reason shown
    // is the target's.
    if (!file.linkTarget().isEmpty()) why = texts.text(u"Code01084").arg(why, file.linkTarget());
    return why;
}

}  // namespace

QString message(const LanguageTexts& texts, const RegularFile& file) {
    return texts.text(u"Code01075").arg(file.path(), reason(texts, file));
}

void show(QWidget* parent, const LanguageTexts& texts, const RegularFile& file) {
    prompts::notify(parent, QStringLiteral("Trelvane SCDS1"), message(texts, file));
}

bool refused(QWidget* parent, const LanguageTexts& texts, const QString& path, qint64 limit) {
    const RegularFile file(path, limit);
    if (file.isOpen() || file.problem() == RegularFile::Problem::Missing) return false;
    show(parent, texts, file);
    return true;
}

}  // namespace readrefusal
