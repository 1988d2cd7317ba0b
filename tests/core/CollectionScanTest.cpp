// The collection and language lists: one order on every system (by name, letter case aside),
// and the user's names merged with the shipped ones.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "core/assembly/CollectionScan.h"

// Qt Test runs each private slot as a test, and runs each slot that has a _data companion once for
// every row that companion adds.
class CollectionScanTest : public QObject {
    Q_OBJECT

private slots:
    void namesAreSortedWithoutRegardToLetterCase_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("sorted");
        // Folded, these read ambre, bleu, minuit, zinc, so the original spellings come out in that
        // order.
        QTest::newRow("mixed case") << QStringList{"minuit", "Ambre", "Zinc", "bleu"}
                                    << QStringList{"Ambre", "bleu", "minuit", "Zinc"};
        // Names that are equal once folded fall back to their exact code: "AMBRE" comes before
        // "Ambre" because 'M' (0x4D) is below 'm' (0x6D).
        QTest::newRow("case alone differs")
            << QStringList{"ambre", "AMBRE", "Ambre"} << QStringList{"AMBRE", "Ambre", "ambre"};
        // A name that is the start of another comes first. A blank (0x20) sorts before a hyphen
        // (0x2D), so "Nuit bleue" comes before "Nuit-2".
        QTest::newRow("prefix first") << QStringList{"Nuit bleue", "nuit", "Nuit-2"}
                                      << QStringList{"nuit", "Nuit bleue", "Nuit-2"};
        // Digits compare character by character, not as numbers, so "skin10" comes before "Skin2"
        // because '1' is below '2'.
        QTest::newRow("digits and extensions")
            << QStringList{"skin10", "Skin2", "notes.txt", "skin1"}
            << QStringList{"notes.txt", "skin1", "skin10", "Skin2"};
        // Letters compare by their code once folded, not by any system's language rules.
        QTest::newRow("accented letters") << QStringList{"été", "ÉTÉ", "Zèbre", "eau"}
                                          << QStringList{"eau", "Zèbre", "ÉTÉ", "été"};
        QTest::newRow("empty") << QStringList{} << QStringList{};
    }
    void namesAreSortedWithoutRegardToLetterCase() {
        QFETCH(QStringList, names);
        QFETCH(QStringList, sorted);
        // Whatever order the file system gives, the list comes out the same.
        std::sort(names.begin(), names.end());
        // Sorting first lets std::next_permutation walk every ordering (24 for four names) and
        // stop after the last one. An empty list still runs the body once, because the condition
        // is tested after it.
        do {
            // Each pass sorts a copy, so the permutation state held in names stays intact.
            QStringList list = names;
            collection::sortNames(list);
            QCOMPARE(list, sorted);
        } while (std::next_permutation(names.begin(), names.end()));
    }

    void theCollectionFolderIsListedInNameOrder() {
        QTemporaryDir dir;
        QDir root(dir.path());
        // Folders and a plain file share one list in the same order as sortNames. The dot file is
        // absent from the expected list.
        for (const char* folder : {"zinc", "Minuit", "ambre", "Bleu"})
            QVERIFY(root.mkdir(QString::fromUtf8(folder)));
        for (const char* file : {"Notes.txt", ".hidden"}) {
            QFile f(root.filePath(QString::fromUtf8(file)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QCOMPARE(collection::listEntries(dir.path()),
                 (QStringList{"ambre", "Bleu", "Minuit", "Notes.txt", "zinc"}));
        // A folder that does not exist gives an empty list rather than a failure.
        QCOMPARE(collection::listEntries(dir.path() + QStringLiteral("/missing")), QStringList());
    }

    // Own names come first and shipped names second. The merge keeps one copy of each exact name
    // and sorts the result the way sortNames does.
    void theUsersNamesAndTheShippedOnesMakeOneList_data() {
        QTest::addColumn<QStringList>("own");
        QTest::addColumn<QStringList>("shipped");
        QTest::addColumn<QStringList>("merged");
        QTest::newRow("apart") << QStringList{"Mine", "bleu"} << QStringList{"Ambre", "Minuit"}
                               << QStringList{"Ambre", "bleu", "Mine", "Minuit"};
        QTest::newRow("shared name once")
            << QStringList{"Ambre", "Mine"} << QStringList{"Ambre", "Minuit"}
            << QStringList{"Ambre", "Mine", "Minuit"};
        // Only exact matches merge, so names that differ by letter case both stay, the upper-case
        // spelling first.
        QTest::newRow("letter case differs")
            << QStringList{"ambre"} << QStringList{"Ambre"} << QStringList{"Ambre", "ambre"};
        // Portable use lists the one folder twice.
        QTest::newRow("same folder")
            << QStringList{"Ambre", "Minuit"} << QStringList{"Ambre", "Minuit"}
            << QStringList{"Ambre", "Minuit"};
        QTest::newRow("no user data yet")
            << QStringList{} << QStringList{"Minuit", "Ambre"} << QStringList{"Ambre", "Minuit"};
        QTest::newRow("nothing shipped")
            << QStringList{"Mine"} << QStringList{} << QStringList{"Mine"};
    }
    void theUsersNamesAndTheShippedOnesMakeOneList() {
        QFETCH(QStringList, own);
        QFETCH(QStringList, shipped);
        QFETCH(QStringList, merged);
        QCOMPARE(collection::mergeNames(own, shipped), merged);
    }
};

QTEST_GUILESS_MAIN(CollectionScanTest)
#include "CollectionScanTest.moc"
