// Both languages whole: the built-in French offered beside the language files, every text of
// every window and of the editor's own dialogs in the chosen language, Qt's own texts with
// them, and the card status kept across a change of language.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <cerrno>
#include <cstring>

#include "app/FailureReason.h"
#include "app/QtTranslation.h"
#include "core/preview/PreviewElement.h"
#include "core/preview/PreviewScene.h"
#include "core/text/LanguageKeys.h"
#include "support/EditorFixture.h"
#include "ui/commands/LanceurCommandesIcones.h"
#include "ui/ini/LanceurINI.h"
#include "ui/lanceur/Lanceur.h"
#include "ui/photo/LanceurPhoto.h"
#include "ui/widgets/PreviewView.h"
#include "ui/widgets/TabControl.h"

namespace {

QString builtin(const char* key) { return languagekeys::builtinText(QString::fromLatin1(key)); }

// One text a user can read, and where: "LanceurINI/Option1 text".
struct Shown {
    QString where;
    QString text;
};

void add(QList<Shown>& shown, const QObject* o, const char* what, const QString& text) {
    if (!text.isEmpty()) shown.append({o->objectName() + u' ' + QLatin1String(what), text});
}

// Every text of `widget` itself: caption, title, tooltip, items and resting text.
void textsOf(const QWidget* w, QList<Shown>& shown) {
    if (w->isWindow()) add(shown, w, "title", w->windowTitle());
    add(shown, w, "tooltip", w->toolTip());
    if (auto* l = qobject_cast<const QLabel*>(w)) add(shown, w, "text", l->text());
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) add(shown, w, "text", b->text());
    if (auto* g = qobject_cast<const QGroupBox*>(w)) add(shown, w, "title", g->title());
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        add(shown, w, "placeholder", e->placeholderText());
    if (auto* c = qobject_cast<const QComboBox*>(w)) {
        add(shown, w, "resting text", c->placeholderText());
        for (int i = 0; i < c->count(); ++i) add(shown, w, "item", c->itemText(i));
    }
    if (auto* list = qobject_cast<const QListWidget*>(w))
        for (int i = 0; i < list->count(); ++i) add(shown, w, "item", list->item(i)->text());
    if (auto* tabs = qobject_cast<const QTabBar*>(w)) {
        for (int i = 0; i < tabs->count(); ++i) {
            add(shown, w->parentWidget(), "tab", tabs->tabText(i));
            add(shown, w->parentWidget(), "tab tooltip", tabs->tabToolTip(i));
        }
    }
    if (auto* preview = qobject_cast<const PreviewView*>(w))
        for (const PreviewElement* element : preview->scene()->elements())
            if (element->isVisible()) add(shown, element, "preview text", element->text());
}

// Every text a user can read on `window`, each tab of its tab controls shown in turn.
QList<Shown> shownTexts(QWidget& window) {
    QList<Shown> shown;
    auto collect = [&] {
        textsOf(&window, shown);
        for (const QWidget* w : window.findChildren<QWidget*>())
            if (w->isVisibleTo(&window)) textsOf(w, shown);
    };
    const QList<TabControl*> tabControls = window.findChildren<TabControl*>();
    for (TabControl* tabs : tabControls) {
        const int current = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            collect();
        }
        tabs->setCurrentIndex(current);
    }
    if (tabControls.isEmpty()) collect();
    return shown;
}

// The French texts of the design: every key's built-in text that English words otherwise,
// and the captions some controls have before any language is applied. A text with "%1" is
// looked for by its words before the "%1".
QStringList frenchTexts(const LanguageTexts& english) {
    QStringList french{QStringLiteral("Ma Collection"), QStringLiteral("Atelier Photo:"),
                       QStringLiteral("Création du fichier skin.ini vers...")};
    for (const languagekeys::Key& key : languagekeys::all()) {
        const QString name = QString::fromLatin1(key.key.data(), qsizetype(key.key.size()));
        QString text = builtin(key.key.data());
        if (text == english.text(name)) continue;  // "NDS", "Mode A", "100%": no language
        text = text.section(QStringLiteral("%1"), 0, 0).trimmed();
        if (text.size() > 1) french.append(text);
    }
    french.removeDuplicates();
    return french;
}

// What of `shown` is French: a text equal to a French one, or holding a French sentence.
QStringList frenchIn(const QList<Shown>& shown, const QStringList& french) {
    QStringList found;
    for (const Shown& s : shown)
        for (const QString& f : french)
            if (s.text == f || s.text.trimmed() == f || (f.size() >= 12 && s.text.contains(f)))
                found.append(s.where + QStringLiteral(": ") + s.text);
    return found;
}

QList<Shown> textsOfDialog(QWidget* dialog) {
    QList<Shown> shown;
    textsOf(dialog, shown);
    for (const QWidget* w : dialog->findChildren<QWidget*>())
        if (w->isVisibleTo(dialog)) textsOf(w, shown);
    return shown;
}

void chooseLanguage(Editor& e, const QString& name) {
    auto* languages = e.lanceur().control<QComboBox>(QStringLiteral("CblisteLangue"));
    const int index = languages->findText(name);
    QVERIFY2(index >= 0, qPrintable(name));
    languages->setCurrentIndex(index);
    emit languages->activated(index);
    QCoreApplication::processEvents();  // the windows' language-change events, posted by Qt
}

// The buttons of the question asked before unsaved changes are lost: Save, Discard, Cancel.
QStringList closeQuestionButtons(Editor& e) {
    QStringList buttons;
    answer::modal([&buttons](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box) return;
        for (auto b : {QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel})
            buttons.append(box->button(b) ? box->button(b)->text().remove(u'&') : QString());
        box->button(QMessageBox::Cancel)->click();
    });
    e.lanceur().close();
    return buttons;
}

// The label of the file name in the import dialog of the desktop picture.
QString fileDialogNameLabel(Editor& e) {
    QString label;
    answer::modal([&label](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        if (!dialog) return;
        if (auto* l = dialog->findChild<QLabel*>(QStringLiteral("fileNameLabel")))
            label = l->text().remove(u'&');
        dialog->reject();
    });
    e.lanceur().control<QPushButton>(QStringLiteral("CmdImportImageDesktop"))->click();
    return label;
}

}  // namespace

class LanguagesTest : public QObject {
    Q_OBJECT

    struct Started {
        EditorFixture f;
        Editor* e = nullptr;
        LanguageTexts english;
        explicit Started(const QByteArray& options = {}) {
            f.copyData(QStringLiteral("Defaut"));
            f.copyData(QStringLiteral("Language"));
            f.copyData(QStringLiteral("Collection/Ambre"));
            if (!options.isEmpty()) f.writeData(QStringLiteral("Options.ini"), options);
            e = &f.start();
            english.loadFile(sourceData(QStringLiteral("Language/English.ini")));
        }
        QString caption(EditorWindow& w, const char* name) const {
            QObject* o = w.findChild<QObject*>(QString::fromLatin1(name));
            if (auto* b = qobject_cast<QAbstractButton*>(o)) return b->text();
            if (auto* l = qobject_cast<QLabel*>(o)) return l->text();
            return QStringLiteral("<no control %1>").arg(QString::fromLatin1(name));
        }
        QList<EditorWindow*> windows() const {
            return {&e->lanceur(), &e->ini(), &e->commands(), &e->photo()};
        }
    };

private slots:
    void initTestCase() {
        // Qt's French comes from Debian's qt6-translations-l10n (scripts/setup.sh installs it).
        const QString qm =
            QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_fr.qm");
        QVERIFY2(QFile::exists(qm), qPrintable(qm + QStringLiteral(" is missing")));
    }

    // The list offers the built-in French first, beside the files, whatever was chosen.
    void frenchIsAlwaysOfferedAndRestoresEveryText() {
        Started s("Language=English\r\n");
        auto* languages = s.e->lanceur().control<QComboBox>(QStringLiteral("CblisteLangue"));
        QCOMPARE(languages->itemText(0), QStringLiteral("Français"));
        QVERIFY(languages->findText(QStringLiteral("English")) > 0);
        QCOMPARE(s.e->lanceur().wizard()->tabText(0), s.english.text(u"Onglet01"));

        chooseLanguage(*s.e, QStringLiteral("Français"));
        // The tables' controls, the 37 labels set straight at start-up, and the editor's own.
        QCOMPARE(s.e->lanceur().wizard()->tabText(0), builtin("Onglet01"));
        QCOMPARE(s.caption(s.e->lanceur(), "Titre02"), builtin("Titre02"));
        QCOMPARE(s.caption(s.e->lanceur(), "Ligne02005"), builtin("Ligne02005"));
        QCOMPARE(s.caption(s.e->lanceur(), "CmdNouveauSkin"), builtin("CMD01"));
        QCOMPARE(s.caption(s.e->photo(), "Titre11"), builtin("CMD49"));
        QCOMPARE(s.caption(s.e->commands(), "cmdBACK"), builtin("CMD47"));
        QCOMPARE(s.caption(s.e->ini(), "Option1"), builtin("CMD58"));
        QCOMPARE(s.e->ini().windowTitle(), builtin("CMD68"));
        QCOMPARE(s.e->state().TextTable.text(u"Code01044"), builtin("Code01044"));
        QCOMPARE(qttranslation::current(), QStringLiteral("fr"));

        // Remembered as any choice (in Windows-1252, as the options file is), and French again
        // at the next start.
        QFile options(s.f.data(QStringLiteral("Options.ini")));
        QVERIFY(options.open(QIODevice::ReadOnly));
        QCOMPARE(options.readAll(), QByteArray("Language=Fran\xe7"
                                               "ais\r\n"));
        options.close();
        Editor& again = s.f.restart();
        QCOMPARE(again.lanceur().wizard()->tabText(0), builtin("Onglet01"));
        QCOMPARE(s.caption(again.lanceur(), "Titre02"), builtin("Titre02"));
        QCOMPARE(qttranslation::current(), QStringLiteral("fr"));
    }

    // The language chosen is the one of the next run, and the list shows it, whether the editor
    // keeps everything in DATA or the user's data apart.
    void theChoiceIsTheNextRunsLanguage_data() {
        QTest::addColumn<bool>("portable");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("firstTab");
        for (const bool portable : {true, false}) {
            const char* use = portable ? "portable" : "installed";
            QTest::addRow("%s, English", use)
                << portable << QStringLiteral("English") << QStringLiteral("Home");
            QTest::addRow("%s, French", use)
                << portable << QStringLiteral("Français") << builtin("Onglet01");
        }
    }
    void theChoiceIsTheNextRunsLanguage() {
        QFETCH(bool, portable);
        QFETCH(QString, language);
        QFETCH(QString, firstTab);
        EditorFixture f;
        if (!portable) f.keepUserDataApart();
        f.copyData(QStringLiteral("Defaut"));
        f.copyData(QStringLiteral("Language"));
        Editor& first = f.start();
        auto* list = first.lanceur().control<QComboBox>(QStringLiteral("CblisteLangue"));
        QCOMPARE(list->currentIndex(), -1);  // nothing chosen yet: the list invites a choice
        if (language != QStringLiteral("English")) chooseLanguage(first, QStringLiteral("English"));
        chooseLanguage(first, language);

        const QString options = portable ? f.data(QStringLiteral("Options.ini"))
                                         : f.user(QStringLiteral("Options.ini"));
        QVERIFY(QFileInfo(options).isFile());
        Editor& again = f.restart();
        QCOMPARE(again.lanceur().wizard()->tabText(0), firstTab);
        list = again.lanceur().control<QComboBox>(QStringLiteral("CblisteLangue"));
        QCOMPARE(list->currentText(), language);
        QVERIFY(list->isEnabled());
    }

    // A language file named "Français" takes the built-in entry's place: one entry, the file.
    void aFrenchFileTakesTheBuiltinEntrysPlace() {
        EditorFixture f;
        f.copyData(QStringLiteral("Defaut"));
        f.writeData(QStringLiteral("Language/Français.ini"), "Onglet01*Accueil\r\n");
        Editor& e = f.start();
        auto* languages = e.lanceur().control<QComboBox>(QStringLiteral("CblisteLangue"));
        QCOMPARE(languages->count(), 1);
        chooseLanguage(e, QStringLiteral("Français"));
        QCOMPARE(e.lanceur().wizard()->tabText(0), QStringLiteral("Accueil"));
    }

    // In English no window, tab or dialog of the editor shows a French text; the same walk in
    // French finds them, so the walk sees what it looks for.
    void englishLeavesNoFrenchOnAnyWindow() {
        Started s;
        const QStringList french = frenchTexts(s.english);
        QList<Shown> inFrench;
        for (EditorWindow* w : s.windows()) inFrench += shownTexts(*w);
        const QStringList seenInFrench = frenchIn(inFrench, french);
        for (const char* text :
             {"Utilser une couleur simple", "Utiliser une image comme fond", "Page 1/2 (Commandes)",
              "Page 2/2 (Icones)", "Retour", "Nom du fichier: ico/", "Merci à la communauté",
              "Trelvane SCDS1 (Editeur skin.ini)", "Pas des flèches",
              "Sélectionnez un model existant"})
            QVERIFY2(seenInFrench.filter(QString::fromUtf8(text)).size() > 0, text);

        chooseLanguage(*s.e, QStringLiteral("English"));
        QList<Shown> inEnglish;
        for (EditorWindow* w : s.windows()) inEnglish += shownTexts(*w);
        QCOMPARE(inEnglish.size() > 300, true);
        const QStringList left = frenchIn(inEnglish, french);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(u'\n')));

        // The dialogs the editor builds: the question before unsaved changes are lost, an
        // import dialog (title and filters), a question of its own.
        s.e->lanceur().show();
        s.e->lanceur().control<QLineEdit>(QStringLiteral("Title"))->setText(QStringLiteral("x"));
        QList<Shown> dialogs;
        answer::modal([&dialogs](QWidget* w) {
            dialogs += textsOfDialog(w);
            qobject_cast<QMessageBox*>(w)->button(QMessageBox::Cancel)->click();
        });
        s.e->lanceur().close();
        answer::modal([&dialogs](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            dialogs += textsOfDialog(w);
            for (const QString& filter : dialog->nameFilters())
                dialogs.append({QStringLiteral("filter"), filter});
            dialog->reject();
        });
        s.e->lanceur().control<QPushButton>(QStringLiteral("CmdImportImageDesktop"))->click();
        answer::modal([&dialogs](QWidget* w) {
            dialogs += textsOfDialog(w);
            qobject_cast<QMessageBox*>(w)->button(QMessageBox::No)->click();
        });
        s.e->lanceur().control<QPushButton>(QStringLiteral("CmdOpenCollection"))->click();
        QVERIFY(dialogs.size() > 10);
        const QStringList leftInDialogs = frenchIn(dialogs, french);
        QVERIFY2(leftInDialogs.isEmpty(), qPrintable(leftInDialogs.join(u'\n')));
        QVERIFY(std::any_of(dialogs.begin(), dialogs.end(), [&s](const Shown& d) {
            return d.text.startsWith(s.english.text(u"Code01046") + QStringLiteral(" ("));
        }));
    }

    // Qt's own texts follow: the close question's buttons are French in French, English in
    // English, and French again once French is chosen back. (Qt's French for its "Discard"
    // button is "Ne pas tenir compte"; under GNOME, whose theme names it "Close without
    // Saving", Qt's French reads "Fermer sans enregistrer".)
    void qtsOwnTextsFollowTheLanguage() {
        const QStringList french{"Enregistrer", "Ne pas tenir compte", "Annuler"};
        Started s;
        s.e->lanceur().show();
        s.e->lanceur().control<QLineEdit>(QStringLiteral("Title"))->setText(QStringLiteral("x"));
        QCOMPARE(closeQuestionButtons(*s.e), french);
        QCOMPARE(fileDialogNameLabel(*s.e), QStringLiteral("Nom de fichier :"));
        chooseLanguage(*s.e, QStringLiteral("English"));
        QCOMPARE(qttranslation::current(), QString());
        QCOMPARE(closeQuestionButtons(*s.e), (QStringList{"Save", "Discard", "Cancel"}));
        QCOMPARE(fileDialogNameLabel(*s.e), QStringLiteral("File name:"));
        chooseLanguage(*s.e, QStringLiteral("Français"));
        QCOMPARE(closeQuestionButtons(*s.e), french);
        QCOMPARE(fileDialogNameLabel(*s.e), QStringLiteral("Nom de fichier :"));
        QVERIFY(s.e->lanceur().isVisible());  // every question was cancelled
    }

    void qtTranslationsAreFoundByTheLanguagesName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("code");
        QTest::newRow("built-in French") << "Français"
                                         << "fr";
        QTest::newRow("letter case aside") << "FRANÇAIS"
                                           << "fr";
        QTest::newRow("English name") << "German"
                                      << "de";
        QTest::newRow("own name") << "Deutsch"
                                  << "de";
        QTest::newRow("English needs none") << "English"
                                            << "";
        QTest::newRow("no language") << "Klingon"
                                     << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void qtTranslationsAreFoundByTheLanguagesName() {
        QFETCH(QString, name);
        QFETCH(QString, code);
        qttranslation::follow(QStringLiteral("Français"));
        QCOMPARE(qttranslation::follow(name), code);
        QCOMPARE(qttranslation::current(), code);
        // The translation installed before is gone: Qt speaks the new language only.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                 code.isEmpty()  ? QStringLiteral("Cancel")
                 : code == u"fr" ? QStringLiteral("Annuler")
                                 : QStringLiteral("Abbrechen"));
    }

    // The system's reason for a failed write, as the C library words it, is said in the
    // interface language; a reason the editor has no words for is left as the system said it.
    void systemReasonsAreSaidInTheInterfaceLanguage_data() {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("french");
        QTest::addColumn<QString>("english");
        QTest::newRow("no space") << ENOSPC << "Plus d'espace disponible sur le volume"
                                  << "No space left on device";
        QTest::newRow("read-only") << EROFS << "Système de fichiers en lecture seule"
                                   << "Read-only file system";
        QTest::newRow("permission") << EACCES << "Permission refusée"
                                    << "Permission denied";
        QTest::newRow("missing") << ENOENT << "Fichier ou dossier introuvable"
                                 << "No such file or directory";
        QTest::newRow("input/output") << EIO << "Erreur d'entrée/sortie"
                                      << "Input/output error";
        QTest::newRow("exists") << EEXIST << "Le fichier existe déjà"
                                << "File exists";
        QTest::newRow("name too long") << ENAMETOOLONG << "Nom de fichier trop long"
                                       << "File name too long";
        QTest::newRow("not a folder") << ENOTDIR << "Ce n'est pas un dossier"
                                      << "Not a directory";
        QTest::newRow("a folder") << EISDIR << "C'est un dossier"
                                  << "Is a directory";
    }
    void systemReasonsAreSaidInTheInterfaceLanguage() {
        QFETCH(int, error);
        QFETCH(QString, french);
        QFETCH(QString, english);
        const safewrite::Failure failure{QStringLiteral("/card/skin.ini"),
                                         QString::fromLocal8Bit(std::strerror(error))};
        LanguageTexts texts;
        texts.installBuiltin(LanguageTexts::Keys::All);
        QCOMPARE(failurereason::reason(failure, texts), french);
        QCOMPARE(failurereason::message(failure, texts),
                 QStringLiteral("/card/skin.ini: ") + french);
        QVERIFY(texts.loadFile(sourceData(QStringLiteral("Language/English.ini"))));
        QCOMPARE(failurereason::reason(failure, texts), english);

        const safewrite::Failure other{failure.path, QStringLiteral("a folder stands there")};
        QCOMPARE(failurereason::reason(other, texts), other.reason);
    }

    // Started in English, the card status says what start-up's check found, whether the steps
    // were built with the window or at the first look at one.
    void theCardStatusTellsStartUpsCheckInTheLanguage_data() {
        QTest::addColumn<bool>("stepsOnFirstShow");
        QTest::newRow("steps built with the window") << false;
        QTest::newRow("steps built on first show") << true;
    }
    void theCardStatusTellsStartUpsCheckInTheLanguage() {
        QFETCH(bool, stepsOnFirstShow);
        QTemporaryDir card;
        QVERIFY(QDir(card.path()).mkpath(QStringLiteral("scshell/skin")));
        EditorFixture f;
        f.stepsOnFirstShow = stepsOnFirstShow;
        f.copyData(QStringLiteral("Defaut"));
        f.copyData(QStringLiteral("Language"));
        f.writeData(QStringLiteral("Options.ini"), "Language=English\r\n");
        f.volumes = {{QStringLiteral("CARD"), card.path()}};
        f.currentVolumeRoot = card.path();
        Editor& e = f.start();
        e.showMainWindow();
        e.lanceur().wizard()->setCurrentIndex(e.lanceur().wizard()->count() - 1);
        LanguageTexts english;
        QVERIFY(english.loadFile(sourceData(QStringLiteral("Language/English.ini"))));
        auto* status = e.lanceur().control<QLabel>(QStringLiteral("LbResultatCheckFolder"));
        QTRY_COMPARE(status->text(), english.text(u"Ligne06002"));
    }

    // The card status says what the last check found, in the language chosen since.
    void theCardStatusKeepsItsStateAcrossLanguages_data() {
        QTest::addColumn<bool>("hasFolder");
        QTest::newRow("card with the skin folder") << true;
        QTest::newRow("no skin folder") << false;
    }
    void theCardStatusKeepsItsStateAcrossLanguages() {
        QFETCH(bool, hasFolder);
        QTemporaryDir card;
        if (hasFolder) QVERIFY(QDir(card.path()).mkpath(QStringLiteral("scshell/skin")));
        EditorFixture f;
        f.copyData(QStringLiteral("Defaut"));
        f.copyData(QStringLiteral("Language"));
        f.volumes = {{QStringLiteral("CARD"), card.path()}};
        f.currentVolumeRoot = card.path();
        Editor& e = f.start();
        LanguageTexts english;
        QVERIFY(english.loadFile(sourceData(QStringLiteral("Language/English.ini"))));
        auto* status = e.lanceur().control<QLabel>(QStringLiteral("LbResultatCheckFolder"));
        const char* key = hasFolder ? "Ligne06002" : "Ligne06003";
        QTRY_COMPARE(status->text(), builtin(key));
        chooseLanguage(e, QStringLiteral("English"));
        QCOMPARE(status->text(), english.text(QString::fromLatin1(key)));
        // "Actualisation" checks the card again, in the interface language.
        e.lanceur().control<QPushButton>(QStringLiteral("CmdActualise"))->click();
        QTRY_COMPARE(status->text(), english.text(QString::fromLatin1(key)));
        chooseLanguage(e, QStringLiteral("Français"));
        QCOMPARE(status->text(), builtin(key));
        e.lanceur().control<QPushButton>(QStringLiteral("CmdActualiseDriverCard"))->click();
        QTRY_COMPARE(status->text(), builtin(key));
    }
};

QTEST_MAIN(LanguagesTest)
#include "LanguagesTest.moc"
