/*
 * Holds the fixed table of language keys with their built-in French texts, and lets callers walk
 * it or look a key up. all() exposes the table in its written order. A hash from key to row index,
 * built on first use, serves indexOf. builtinText goes from key to index to row.
 */
#include "core/text/LanguageKeys.h"

#include <QHash>
#include <array>

namespace languagekeys {

namespace {

// The built-in texts are the program's French wording exactly as users have always seen it,
// misspellings included.
constexpr auto kKeys = std::to_array<Key>({
    // Tabs and the two stepping buttons.
    {"Onglet01", "Acceuil", false},
    {"Onglet02", "Etape 01", false},
    {"Onglet03", "Etape 02", false},
    {"Onglet04", "Etape 03", false},
    {"Onglet05", "Etape 04", false},
    {"Onglet06", "Etape Final", false},
    {"Onglet07", "Précédent", false},
    {"Onglet08", "Suivant", false},
    // Titles.
    {"Titre01", "Version Française", true},
    {"Titre02", "Sélection d'ouverture et de fermeture:", true},
    {"Titre03", "Sélection des écrans principaux:", true},
    {"Titre04", "Sélection des écrans d'informations et de lecture:", true},
    {"Titre05", "Finitions du skin:", true},
    {"Titre06", "Sélection d'un model de commande:", false},
    {"Titre07", "Aperçus", false},
    {"Titre08", "Sélection des icônes:", false},
    {"Titre09", "Enregistrement du Skin:", true},
    {"Titre10", "Mode Avancée: Edition du fichier skin.ini:", false},
    // Sub-titles.
    {"STitre01", "Sélection de l'écran de lancement:", true},
    {"STitre02", "Sélection de l'audio d'ouverture:", true},
    {"STitre03", "Sélection de l'audio de fermeture:", true},
    {"STitre04", "Sélection de la barre des menus:", true},
    {"STitre05", "Sélection de l'écran de navigation:", true},
    {"STitre06", "Sélection de l'écran du bureau:", true},
    {"STitre07", "Sélection des fenêtres d'information:", true},
    {"STitre08", "Sélection de l'écran de lecture des textes:", true},
    {"STitre09", "Options de l'interface: Couleurs et Thème", true},
    {"STitre10", "Sélection d'un model de commande et d'icône", true},
    {"STitre11", "Options d'affichage de prévisualisation:", true},
    {"STitre12", "Position du menu déroulant", true},
    {"STitre13", "Barre de progression", true},
    {"STitre14", "Autres", true},
    {"STitre15", "Sélection des bouttons de commandes:", false},
    {"STitre16", "Sélection de la taille de la barre de progression:", false},
    {"STitre17", "Options de sauvegarde pour votre skin:", true},
    {"STitre18", "Options du format d'enregistrement du fichier: skin.ini", true},
    {"STitre19", "Options d'enregistrement du skin", true},
    {"STitre20", "Enregistrer directement dans le dossier collection", true},
    {"STitre21", "Enregistrer directement dans votre carte Micro SD (OS3 SP4 et plus)", true},
    {"STitre22", "Enregistrer dans un autre emplacement", true},
    {"STitre23", "Edition de la barre de menu:", false},
    {"STitre24", "Alternative au fond des menus déroulant (ClientBG)(170x170 pixels)", false},
    {"STitre25", "Edition de l'écran de navigation et du bureau:", false},
    {"STitre26", "Autres options:", false},
    // Step notes.
    {"Ligne02001", "Nom du fichier: logo.bmp Taille (en pixel): 256x192", true},
    {"Ligne02002", "Les commandes de déplacement sont utilisables uniquement pour les importations",
     true},
    {"Ligne02003", "Nom du fichier: startup.mp3", true},
    {"Ligne02004", "Nom du fichier: shutdown.mp3", true},
    {"Ligne02005",
     "Les testes audio nécessite Window Media Player pour pouvoir tester les fichiers.", true},
    {"Ligne03001", "Nom du fichier: scmenu.bmp Taille (en pixel): 256x 24", true},
    {"Ligne03002", "Nom du fichier: c_file.bmp Taille (en pixel): 256x192", true},
    {"Ligne03003", "Nom du fichier: desktop.bmp Taille (en pixel): 256x192", true},
    {"Ligne04001", "Nom du fichier: client.bmp Taille (en pixel): 256x192", true},
    {"Ligne04002", "Nom du fichier: c_text.bmp Taille (en pixel): 256x192", true},
    {"Ligne05001", "Les options d'affichage n'affectent pas le skin.", true},
    // Card folder status.
    {"Ligne06001", "En attente", false},
    {"Ligne06002", "Dossier: OK", false},
    {"Ligne06003", "Dossier: Non", false},
    // The card's drive list: a volume that does not answer, one that cannot be written to.
    {"Code01070", "(ne répond pas)", false, true},
    {"Code01071", "(lecture seule)", false, true},
    // Colour editor labels.
    {"Ligne07001", "Curseur des menus", false},
    {"Ligne07002", "Texte du menu actif", false},
    {"Ligne07003", "Texte du menu inactif", false},
    {"Ligne07004", "Barre verticale des menus", false},
    {"Ligne07005", "Curseur des sous-menu", false},
    {"Ligne07006", "Texte des sous-menu actif", false},
    {"Ligne07007", "Texte des sous-menu inactif", false},
    {"Ligne07008", "Désignateur de sous-menu", false},
    {"Ligne07009", "Fond des menus déroulants", false},
    {"Ligne07010", "Contour gauche et supérieur", false},
    {"Ligne07011", "Contour droit et inférieur", false},
    {"Ligne07012", "Curseur de selection des fichiers", false},
    {"Ligne07013", "Curseur du fichier lut précédant", false},
    {"Ligne07014", "Texte du fichier selectionné", false},
    {"Ligne07015", "Texte des fichiers non selectionné", false},
    {"Ligne07016", "Texte des barres de titre active", false},
    {"Ligne07017", "Ombre du texte des barres de titre", false},
    {"Ligne07018", "Texte des barres de titre inactives", false},
    {"Ligne07019", "Texte des fenêtres d'informations", false},
    {"Ligne07020", "Fond de la barre de titre active", false},
    {"Ligne07021", "Barre de titre active", false},
    {"Ligne07022", "Ombre des Barre de titre actives", false},
    {"Ligne07023", "Fond des barres de titre inactives", false},
    {"Ligne07024", "Barre de titre inactive", false},
    {"Ligne07025", "Ombre des Barres de titre inactives", false},
    {"Ligne07026", "Fond du bureau", false},
    {"Ligne07027", "Fond de la barre de progression(1)", false},
    {"Ligne07028", "Fond de la barre de progression(2)", false},
    {"Ligne07029", "Fond de la barre de défilement (sb_body)", false},
    {"Ligne07030", "Fond de la fenêtre texte", false},
    {"Ligne07031", "Texte dans les fenêtres textes", false},
    {"Ligne07032", "Couleur du texte dans les fenêtres textes", false},
    // Icon labels.
    {"Ligne08001", "Dossier", false},
    {"Ligne08002", "Dossier Parent", false},
    {"Ligne08003", "NDS", false},
    {"Ligne08004", "GBA", false},
    {"Ligne08005", "Sauvegarde", false},
    {"Ligne08006", "Inconnus", false},
    {"Ligne08007", "Texte", false},
    {"Ligne08008", "Image", false},
    {"Ligne08009", "Video", false},
    {"Ligne08010", "Audio", false},
    // Buttons, check boxes, option buttons and list texts; there is no CMD06.
    {"CMD01", "Nouveau", false},
    {"CMD02", "Ouvrir un skin éxistant", false},
    {"CMD03", "Ouvrir le dossier Collection", false},
    {"CMD04", "Actualisation", false},
    {"CMD05", "Sélectionnez un skin existant:", false},
    {"CMD07", "Sélectionnez un model existant", false},
    {"CMD08", "Importer", false},
    {"CMD09", "Teste audio: startup.mp3", false},
    {"CMD10", "Teste audio: shutdown.mp3", false},
    {"CMD11", "Zone cachée du c_File.bmp", false},
    {"CMD12", "Mode A", false},
    {"CMD13", "Mode B", false},
    {"CMD14", "Mode C", false},
    {"CMD15", "Fenetre d'information principale", false},
    {"CMD16", "Fenetre d'aide", false},
    {"CMD17", "Fenetre de lecture des médias", false},
    {"CMD18", "Ouvrir un fichier skin.ini", false},
    {"CMD19", "Edition du fichier skin.ini", false},
    {"CMD20", "Commandes", false},
    {"CMD21", "Icônes", false},
    {"CMD22", "Texte des menus", false},
    {"CMD23", "Curseur des menus visible", false},
    {"CMD24", "Curseur des menus réduit", false},
    {"CMD25", "Menu déroulant visible", false},
    {"CMD26", "Icônes principales", false},
    {"CMD27", "Icônes supplémentaires", false},
    {"CMD28", "Fenêtre d'informations", false},
    {"CMD29", "Barre de progression", false},
    {"CMD30", "Gauche", false},
    {"CMD31", "Droite", false},
    {"CMD32", "Defaut", false},
    {"CMD33", "0%", false},
    {"CMD34", "30%", false},
    {"CMD35", "50%", false},
    {"CMD36", "70%", false},
    {"CMD37", "100%", false},
    {"CMD38", "Prendre un Screenshot", false},
    {"CMD39", "Ouvrir le dossier ScreenShots", false},
    {"CMD40", "Grande taille 256x16 pixels (recommandée)", false},
    {"CMD41", "Petite taille 16x16 pixels", false},
    {"CMD42", "Skin au format de l'OS 3 SP4", false},
    {"CMD43", "Skin au format de l'OS 3 SP3", false},
    {"CMD44", "Enregistrement du fichier skin.ini vers...", false},
    {"CMD45", "Actualiser", false},
    {"CMD46", "Création du skin complet vers...", false},
    {"CMD47", "Retour", false},
    {"CMD48", "Enregistrer", false},
    {"CMD49", "Atelier Photo", false},
    {"CMD50", "Affichage Standard", false},
    {"CMD51", "Affichage logo/c_file", false},
    {"CMD52", "Affichage client/c_text", false},
    {"CMD53", "Informations du dateur", false},
    {"CMD54", "Couleurs de la console", false, true},
    // Sample menu words of the preview.
    {"Skin01", "Sauver", false},
    {"Skin02", "Autres", false},
    {"Skin03", "Options", false},
    {"Skin04", "Aide", false},
    // Messages and dialog titles.
    {"Code01001", "Ouverture d'un skin existant", false},
    {"Code01002", "Importation d'un skin", false},
    {"Code01003", "Ouverture d'un dossier", false},
    {"Code01004", "Voulez-vous ouvrir le dossier", false},
    {"Code01005", "contenant les collections de Trelvane ?", false},
    {"Code01006", "Enregistrement du fichier skin.ini", false},
    {"Code01007", "Un fichier '.ini' de ce nom existe déjà", false},
    {"Code01008", "Voulez-vous le remplacer ?", false},
    {"Code01009", "Vous avez annuler l'enregistrement !", false},
    {"Code01010", "Enregistrement du fichier skin.ini terminé !", false},
    {"Code01011", "Une erreur c'est produite !", false},
    {"Code01012", "Enregistrement du skin", false},
    {"Code01013", "Un skin de ce nom existe déjà", false},
    {"Code01014", "Voulez-vous le remplacer ?", false},
    {"Code01015", "Image Icônes", false},
    {"Code01016", "Image Commandes", false},
    {"Code01017", "Skin.ini", false},
    {"Code01018", "Audio StartUp", false},
    {"Code01019", "Audio ShutDown", false},
    {"Code01020", "Enregistrement du skin terminé !", false},
    {"Code01021", "Sélectionnez un skin existant:", false},
    {"Code01022", "Sélectionnez un model existant", false},
    {"Code01023", "Select your language:", false},
    {"Code01024", "Importer une image", false},
    {"Code01025", "Importation d'image", false},
    {"Code01026", "Importer un fichier audio", false},
    {"Code01027", "Importation audio", false},
    {"Code01028", "Importer un fichier", false},
    {"Code01029", "Importation skin.ini", false},
    {"Code01030", "Exporter un fichier", false},
    {"Code01031", "Fichier", false},
    {"Code01032", "Voulez-vous qu'en même créer le dossier avec le skin ?", false},
    {"Code01033", "(Dossier: Collection si manquant)", false},
    {"Code01034", "Vous avez refusez la création du dossier et du skin", false},
    {"Code01035", "Le dossier de destination est disponible:", false},
    {"Code01036", "Voulez-vous enregistrer le skin à cet emplacement ?", false},
    {"Code01037", "Impossible de trouver le dossier de destination", false},
    {"Code01038", "Il est possible que votre version de L'OS 3 ne soit pas en SP4", false},
    {"Code01039", "Voulez-vous qu'en même créer le dossier avec le skin ?", false},
    {"Code01040", "(Dossier: scshell si manquant et le dossier: skin si manquant)", false},
    {"Code01041", "Création du skin", false},
    {"Code01042", "Screenshot terminé", false},
    {"Code01043", "contenant les screenshots de Trelvane ?", false},
    {"Code01044",
     "Le skin a des modifications qui ne sont pas enregistrées. Voulez-vous les enregistrer ?",
     false, true},
    {"Code01045",
     "Ce skin contient %1 fichiers que la carte ne lit pas ; l'enregistrer les corrige.", false,
     true},
    {"Code01046", "Toutes les images", false, true},
    {"Code01047", "Impossible de trouver le dossier: Collection", false, true},
    {"Code01048", "Images des menus", false, true},
    // What opening a skin archive may have to say, and the archive filter of the open dialog.
    {"Code01049", "Impossible d'ouvrir cette archive.", false, true},
    {"Code01050", "Cette archive contient plusieurs skins. Lequel ouvrir ?", false, true},
    {"Code01051", "Fichiers de l'archive laissés de côté : %1", false, true},
    {"Code01052", "Archives de skin", false, true},
    // When the desktop has no file manager to show a folder with.
    {"Code01053", "Impossible d'ouvrir le dossier %1 : aucun gestionnaire de fichiers n'a répondu.",
     false, true},
    // Controls added since: the fit and fill buttons of the screen pictures, the recent skins.
    {"CMD55", "Ajuster", false, true},
    {"CMD56", "Remplir", false, true},
    {"CMD57", "Skins ouverts récemment", false, true},
    // The rest of what the windows show, so that a language file reaches every text: the menu
    // background choice, the chooser's pages and icon file names, the thanks, the step
    // sliders' tip, the picker's channel letters and the colour editor's caption.
    {"CMD58", "Utilser une couleur simple ", false, true},
    {"CMD59", "Utiliser une image comme fond", false, true},
    {"CMD60", "Page 1/2 (Commandes)", false, true},
    {"CMD61", "Page 2/2 (Icones)", false, true},
    {"CMD62", "Nom du fichier: %1", false, true},
    {"CMD63", "Merci à la communauté SCDS1 et à tous les créateurs de skins.", false, true},
    {"CMD64", "Pas des flèches (pixels)", false, true},
    {"CMD65", "R", false, true},
    {"CMD66", "V", false, true},
    {"CMD67", "B", false, true},
    {"CMD68", "Trelvane SCDS1 (Editeur skin.ini)", false, true},
    // The export button of "Etape Final", for skins shared as archives.
    {"CMD69", "Exporter en .zip...", false, true},
});

// The hash is built inside a function-local static, so it is made once on the first lookup. The
// language guarantees that this one-time start is also correct when several threads call it.
const QHash<QString, int>& indexTable() {
    static const QHash<QString, int> table = [] {
        QHash<QString, int> t;
        t.reserve(qsizetype(kKeys.size()));
        // Rows are inserted in table order. QHash::insert replaces an existing key, so if a key
        // were written twice, the later row's index would be the one found.
        for (qsizetype i = 0; i < qsizetype(kKeys.size()); ++i) {
            const std::string_view k = kKeys[size_t(i)].key;
            // Keys are read as Latin-1. Every key in the table is plain ASCII, so this gives the
            // same text as UTF-8 would.
            t.insert(QString::fromLatin1(k.data(), qsizetype(k.size())), int(i));
        }
        return t;
    }();
    return table;
}

}  // namespace

// The span covers the whole constexpr array. It stays valid for the program's life, and its order
// is the order of the rows above.
std::span<const Key> all() { return kKeys; }

// An unknown key gives -1. Letter case counts, so "onglet01" does not find "Onglet01". Each call
// copies the view into a QString for the hash lookup.
int indexOf(QStringView key) { return indexTable().value(key.toString(), -1); }

// An unknown key gives an empty string rather than the key itself.
QString builtinText(QStringView key) {
    const int i = indexOf(key);
    if (i < 0) return {};
    // The built-in texts hold accented letters such as "Précédent", so they are decoded as UTF-8,
    // unlike the keys.
    const std::string_view text = kKeys[size_t(i)].builtin;
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

}  // namespace languagekeys
