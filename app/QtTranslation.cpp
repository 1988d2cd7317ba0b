/*
 * Swaps the translator for Qt's own texts to match the language a language file names. follow
 * removes the translator installed before, then matches the name against Qt's English and native
 * language names. For any language but English it loads the qtbase translation from Qt's
 * translations folder. The translator and its code sit in one function-local static, which current
 * reads.
 */
#include "app/QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace qttranslation {

namespace {

// Owns the installed translator; code is empty while none is installed.
struct Installed {
    std::unique_ptr<QTranslator> translator;
    QString code;
};

Installed& installed() {
    static Installed current;
    return current;
}

// The language a language file's name stands for: AnyLanguage when the name is none.
QLocale::Language languageNamed(const QString& name) {
    if (name.trimmed().isEmpty()) return QLocale::AnyLanguage;
    for (int l = QLocale::C + 1; l <= QLocale::LastLanguage; ++l) {
        const auto language = QLocale::Language(l);
        if (QLocale::languageToString(language).compare(name, Qt::CaseInsensitive) == 0)
            return language;
        const QLocale locale(language);
        // A language whose locale Qt builds as another language is matched by its English name
        // only.
        if (locale.language() == language &&
            locale.nativeLanguageName().compare(name, Qt::CaseInsensitive) == 0)
            return language;
    }
    return QLocale::AnyLanguage;
}

}  // namespace

QString follow(const QString& language) {
    Installed& now = installed();
    // The old translator goes first, so English or a failed load leaves Qt's texts untranslated.
    if (now.translator) {
        QCoreApplication::removeTranslator(now.translator.get());
        now.translator.reset();
        now.code.clear();
    }
    const QLocale::Language named = languageNamed(language);
    // Qt's texts are written in English: English needs no translation.
    if (named == QLocale::AnyLanguage || named == QLocale::English) return {};
    auto loaded = std::make_unique<QTranslator>();
    if (!loaded->load(QLocale(named), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return {};
    QCoreApplication::installTranslator(loaded.get());
    // The translator must outlive its installation, so the static holds it.
    now.translator = std::move(loaded);
    now.code = QLocale::languageToCode(named);
    return now.code;
}

QString current() { return installed().code; }

}  // namespace qttranslation
