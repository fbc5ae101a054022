/*
 * Holds the main window's logic apart from its widgets. Static tables give each Action its
 * bilingual caption and hints, and list the menus and the tool bar. TMainForm drives a
 * CadrePrincipal through its virtual calls to switch actions on and off, create, remove and close
 * document windows, and ask for file names. New, opened and recovered documents are each made by
 * NouvelleFenetre and followed by EtatAvecDocument. Saving ends in EcritEtOublieCopie, and closing
 * is a deferred two-step protocol that EnFermeture carries through an exit. The CopiesRecuperation
 * exists only after ActiveRecuperation, and the methods that use it check it first.
 */
#include "ui/core/principal/TMainForm.h"

#include "files/CaptionDocument.h"
#include "files/Configuration.h"
#include "model/texte/Cp1252.h"
#include "model/texte/SensCodes.h"

#include <filesystem>
#include <system_error>

namespace Zent {

namespace fs = std::filesystem;

namespace {

// One action's caption and hint in both languages; Texte turns the pair into a caption, a tool tip
// and a status text.
struct TextesBilingues {
    TexteBilingue caption;
    TexteBilingue hint; // "short|long", or one text for both; empty: the caption
};

// An empty hint pair: Texte then falls back to the caption without its '&' and outer spaces.
constexpr TexteBilingue Vide{"", ""};

// Indexed by Action.
constexpr TextesBilingues TextesActions[] = {
    {{"&Nouveau", "&New"}, {"Nouveau programme|Nouveau", "New File|New "}},
    {{"&Ouvrir...", "&Open..."}, {"Ouvrir programme|Ouvrir", "Open file|File "}},
    {{"&Enregistrer", "&Save"}, {"Enregistrer programme|Enregistrer", "Save file|Save"}},
    {{"Enregistrer &sous...", "Save as..."}, Vide},
    {{"&Fermer", "Close"}, Vide},
    {{"&Configuration imprimante...", "Printer &settings "}, Vide},
    {{"&Imprimer", "&Print"}, Vide},
    {{"&Aperçu avant impression", "Print pre&view"},
     {"Montre les pages que l'impression donnera", "Shows the pages the printing will give"}},
    {{"E&xporter en PDF...", "E&xport PDF..."},
     {"Enregistre les pages de l'impression dans un fichier PDF", "Saves the printed pages as a PDF file"}},
    {{"Imprimer la feuille des a&ppuis...", "Print the press s&heet..."},
     {"Imprime pour l'opérateur chaque appui à son heure du spectacle",
      "Prints for the operator each key press at its time in the show"}},
    {{"Feuille des appuis en P&DF...", "Press sheet as P&DF..."},
     {"Enregistre la feuille des appuis dans un fichier PDF", "Saves the press sheet as a PDF file"}},
    {{"Exporter la &ligne de temps...", "Export the &timeline..."},
     {"Enregistre la ligne de temps du spectacle en image PNG ou en page PDF",
      "Saves the show's timeline as a PNG picture or a PDF page"}},
    {{"Exporter le tableau en CS&V...", "Export the table as CS&V..."},
     {"Enregistre le tableau des tirs pour un tableur", "Saves the shot table for a spreadsheet"}},
    {{"&Importer un tableau CSV...", "&Import a CSV table..."},
     {"Crée un programme à partir d'un tableau CSV", "Makes a program from a CSV table"}},
    {{"&Quitter", "&Exit"}, Vide},
    {{"&Défaire", "&Undo"}, {"&Défaire", "&Undo"}},
    {{"&Refaire", "&Redo"}, {"&Refaire", "&Redo"}},
    {{"&Couper", "&Cut"}, {"Supprime la sélection", "Remove the selection"}},
    {{"Co&pier", "Co&py"}, {"Copier", "Copy"}},
    {{"C&oller", "P&aste"}, {"Coller", "Paste"}},
    {{"&Supprimer le Tir", "Re&move the shot"},
     {"Supprime le tir (la ligne) dont une des cellules est selectionnée", "Delete the shot where one cell is selected"}},
    {{"&Insérer un Tir", "&Insert a shot"},
     {"Insertion d'un tir en dessous du tir selectionné.", "Inserting of a shot below the selected shot"}},
    {{"Créer une &Rafale", "Create a new &Burst"}, {"Lance le gestionnaire de rafale.", "Start the gust mode"}},
    {{"&Ajout Satellite", "A&dd satellite"},
     {"Ajoute un satellite pour la gestion des voies et des tirs.",
      "Add a satellite for the management of the ways and shots"}},
    {{"Suppression Satellite", "Delete satellite"},
     {"Supprime un satellite pour la gestion des voies et des tirs.",
      "Delete a satellite for the management of the ways and shots"}},
    {{"&Configuration", "&Configuration"}, Vide},
    {{"Code &Secret du Tir", "&Firing password"}, Vide},
    {{"&Transfert du programme", "Program &Transfer"}, Vide},
    {{"&Verification du Programme", "&Check the program "}, Vide},
    {{"&Gestion des Listes de Satellites", "&List of serial numbers of satellites"},
     {"Gestion des numéros de série des satellites", "Management of the serial numbers of satellites"}},
    {{"&Programmer Satellite", "&Program satellite"},
     {"Permet de programmer le tableau des voies dans le satellite", "Allows to program the ways board in the satellite"}},
    {{"Comparer &avec un satellite", "Compare &with a satellite"},
     {"Lit la table des voies d'un satellite et la compare au programme, sans rien y écrire",
      "Reads a satellite's channel table and compares it with the show, writing nothing into it"}},
    {{"C&omparer avec la console...", "C&ompare with the console..."},
     {"Vérifie sans rien écrire que la console contient le programme", "Checks without writing that the console holds the show"}},
    {{"&Lire un programme de la console...", "&Read a program from the console..."},
     {"Crée un programme à partir d'un emplacement de la console", "Makes a program from a console slot"}},
    {{"&Mosaïque", "&Mozaic"}, Vide},
    {{"&Cascade", "&Cascading"}, Vide},
    {{"&Tout réorganiser", "Reorganize All"}, Vide},
    {{"&Guide de l'utilisateur", "&User guide"}, Vide},
    {{"&A propos...", "&About..."}, Vide},
    {{"&Choisir la musique...", "&Choose the music..."},
     {"Choisit le fichier son sur lequel le spectacle est conçu", "Chooses the sound file the show is designed on"}},
    {{"&Décalage de la musique...", "Music &offset..."},
     {"Le moment de la musique où le spectacle commence", "The moment of the music where the show starts"}},
    {{"&Retirer la musique", "&Remove the music"},
     {"Le spectacle n'a plus de musique", "The show has no music any more"}},
    {{"&Détecter les battements", "&Detect the beats"},
     {"Place un repère à chaque battement de la musique du spectacle", "Places a mark at every beat of the show's music"}},
};
// Texte indexes this table by the action's number, so it needs one entry per Action in the enum's
// order; an action added without its texts stops the build.
static_assert(std::size(TextesActions) == NbActions);

// Each text holds two filters joined by ';;'.
constexpr TexteBilingue FiltreOuvrir{"Fichier programme (*.tir *.TIR);;Fichier backup (*.bak *.BAK *.Bak)",
                                     "Program File (*.tir *.TIR);;Backup File(*.bak *.BAK *.Bak)"};
constexpr TexteBilingue FiltreEnregistrer{"Fichier programme (*.tir *.TIR)", "Program File (*.tir *.TIR)"};
// The %s takes the name given by NomAffiche; both languages keep the same single placeholder.
constexpr TexteBilingue MsgInexistant{"Le fichier \"%s\" n'existe pas! \n\n\r Voulez vous le créer?",
                                      "The file \"%s\" does'nt exist! \n\n\r Would you create it?"};
constexpr TexteBilingue MsgExisteDeja{"Le fichier \"%s\" existe déjà! \n\n\r Voulez vous le remplacer?",
                                      "The File \"%s\" already exists! \n\n\r Do you want to replace it?"};
// Shown by SetLangue when EcritLangue fails; the %s is the configuration path converted to
// Windows-1252.
constexpr TexteBilingue MsgConfiguration{
    "Le fichier de configuration %s n'a pas pu être écrit.\n\rLa langue ne sera pas mémorisée.",
    "The configuration file %s could not be written.\n\rThe language will not be remembered."};
// Shown by the failure callback set in ActiveRecuperation; a nonzero error adds its meaning on a
// further line.
constexpr TexteBilingue MsgCopiesImpossibles{
    "Les copies de récupération ne peuvent pas être écrites dans %s.\nEn cas de panne, ce qui n'est pas enregistré "
    "sera perdu : enregistrez votre travail. L'éditeur réessaiera toutes les 5 secondes.",
    "The recovery copies cannot be written to %s.\nAfter a crash, what is not saved will be lost: save your work. "
    "The editor will try again every 5 seconds."};

// Enabled by New and Open, disabled again with the last document.
constexpr Action AvecDocument[] = {
    Action::Rafale, Action::InsererTir, Action::AjoutSatelite, Action::Imprimer, Action::ConfigImprimante,
    Action::Apercu, Action::ExportPdf, Action::ImprimerAppuis, Action::ExportAppuis, Action::ExportLigne, Action::ExportCsv,
    Action::EnregistrerSous, Action::Enregistrer, Action::Fermer, Action::Mosaique, Action::Cascade,
    Action::Reorganiser, Action::Transfert, Action::Verification, Action::ComparerConsole,
    Action::ChoisirMusique, Action::DecalageMusique, Action::RetirerMusique,
    Action::DetecterBattements,
};

// Takes its text by value and removes every '&' mnemonic marker, so "Co&pier" gives "Copier".
std::string SansAmpersand(std::string texte)
{
    std::erase(texte, '&');
    return texte;
}

// Trims only spaces, not tabs or line breaks, from both ends; empty or all-space text gives empty.
// Example: "Printer &settings " without '&' gives "Printer settings".
std::string Elague(const std::string& texte)
{
    const std::size_t debut = texte.find_first_not_of(' ');
    if (debut == std::string::npos)
        return {};
    return texte.substr(debut, texte.find_last_not_of(' ') - debut + 1);
}

// Names of files are the file system's bytes (UTF-8 here); shown in a
// message or a caption they become Windows-1252 like every other text.
std::string NomAffiche(const fs::path& chemin) { return Utf8VersCp1252(chemin.filename().string()); }

// When fs::absolute fails, the given path is only normalised, so callers always get a path and no
// exception.
fs::path Absolu(const fs::path& chemin)
{
    std::error_code ec;
    const fs::path absolu = fs::absolute(chemin, ec);
    return (ec ? chemin : absolu).lexically_normal();
}

// False also when the check itself fails, since the error code is not passed on.
bool Existe(const fs::path& chemin)
{
    std::error_code ec;
    return fs::exists(chemin, ec);
}

} // namespace

// The hint, or the cleaned caption when the hint is empty, is cut at its first '|': the part
// before becomes the tool tip, the part after the status text; without '|' both get the whole
// hint. Example: "Nouveau programme|Nouveau" gives "Nouveau programme" and "Nouveau"; English
// Fermer gives "Close" for both. The action must be below NbActions: SeparateurMenu would index
// past the table.
TexteAction TMainForm::Texte(Action action, Langue l)
{
    const TextesBilingues& t = TextesActions[static_cast<std::size_t>(action)];
    TexteAction texte;
    texte.Caption = t.caption.Selon(l);
    std::string hint = t.hint.Selon(l);
    if (hint.empty())
        hint = Elague(SansAmpersand(texte.Caption));
    const std::size_t barre = hint.find('|');
    texte.Bulle = SansAmpersand(barre == std::string::npos ? hint : hint.substr(0, barre));
    texte.Statut = SansAmpersand(barre == std::string::npos ? hint : hint.substr(barre + 1));
    return texte;
}

// Built once on the first call and kept for the program's life. SeparateurMenu entries mark
// separator lines; the language menu has no items here.
const std::vector<MenuPrincipal>& TMainForm::Menus()
{
    using A = Action;
    static const std::vector<MenuPrincipal> menus = {
        {"FileMenu", {"&Fichier", "&File"},
         {A::Nouveau, A::Ouvrir, A::Enregistrer, A::EnregistrerSous, A::Fermer, SeparateurMenu, A::ConfigImprimante,
          A::Imprimer, A::Apercu, A::ExportPdf, A::ImprimerAppuis, A::ExportAppuis, A::ExportLigne, SeparateurMenu, A::ImportCsv, A::ExportCsv, SeparateurMenu, A::Quitter}},
        {"EditMenu", {"&Edition", "&Edit"},
         {A::Annuler, A::Refaire, SeparateurMenu, A::Couper, A::Copier, A::Coller, SeparateurMenu, A::SupprimerTir,
          A::InsererTir, A::Rafale, A::AjoutSatelite, A::SuppressionSatelite}},
        {"ConnectionMenu", {"&Connexion", "&Connection"},
         {A::ConfigurationPort, A::CodeSecret, A::Transfert, A::Verification, A::ListesSatelites,
          A::ProgrammerSatelite, SeparateurMenu, A::ComparerConsole, A::ComparerSatelite, A::LireConsole}},
        {"ShowMenu", {"&Spectacle", "&Show"},
         {A::ChoisirMusique, A::DecalageMusique, A::RetirerMusique, SeparateurMenu, A::DetecterBattements}},
        {"OptionMenu", {"&Langage", "&Language"}, {}},
        {"WindowItemMenu", {"Fe&nêtre", "&Window"}, {A::Mosaique, A::Cascade, A::Reorganiser}},
        {"HelpMenu", {"&Aide", "&Help"}, {A::Guide, A::APropos}},
    };
    return menus;
}

// Built once on the first call; holds no separators.
const std::vector<Action>& TMainForm::BarreOutils()
{
    using A = Action;
    static const std::vector<Action> barre = {A::Nouveau,      A::Ouvrir,     A::Enregistrer, A::Annuler,
                                              A::Refaire,      A::SupprimerTir, A::InsererTir, A::Rafale,
                                              A::AjoutSatelite, A::SuppressionSatelite};
    return barre;
}

// The title is the same in both languages.
std::string TMainForm::TitreFenetre(Langue l) { return TexteBilingue{"Zentora Suite", "Zentora Suite"}.Selon(l); }
std::string TMainForm::FiltreOuverture(Langue l) { return FiltreOuvrir.Selon(l); }
std::string TMainForm::FiltreEnregistrement(Langue l) { return FiltreEnregistrer.Selon(l); }
std::string TMainForm::FiltreMusique(Langue l)
{
    return TexteBilingue{"Fichiers son (*.wav *.WAV *.flac *.FLAC *.ogg *.OGG *.mp3 *.MP3);;Tous les fichiers (*)",
                         "Sound files (*.wav *.WAV *.flac *.FLAC *.ogg *.OGG *.mp3 *.MP3);;All files (*)"}
        .Selon(l);
}

// The press sheet commands give the Appuis report whatever tab is selected; every other command
// takes the document's tab report, which may be empty.
std::optional<Impression::Rapport> TMainForm::RapportCommande(Action action, const TFenetreEnfant& document)
{
    if (action == Action::ImprimerAppuis || action == Action::ExportAppuis)
        return Impression::Rapport::Appuis;
    return document.RapportOnglet();
}

// The press sheet export proposes its own suffix, so it and the plain PDF export of the same show
// propose different files.
std::string TMainForm::ExtensionPdf(Action action) { return action == Action::ExportAppuis ? ".appuis.pdf" : ".pdf"; }

// Each language's name is written in that language and is not translated.
const std::array<const char*, 2>& TMainForm::NomsLangues()
{
    static const std::array<const char*, 2> noms = {"Français", "English"};
    return noms;
}

// Msg and the port selector come from the root; LangueCourante starts as French until SetLangue
// changes it.
TMainForm::TMainForm(CadrePrincipal& cadre, RacineApplication& racine)
    : Cadre(cadre), Racine(racine), Msg(racine.Msg), Selecteur(racine.Ports)
{
}

// An invalid or unchanged language only re-checks the current one in the menu. Otherwise the
// language is stored, written to the configuration file when one is set, and the frame's texts are
// redone. Each open document then has its pending entries validated before it takes the new
// language and is refreshed.
void TMainForm::SetLangue(Langue langue)
{
    if (!LangueValide(langue) || langue == LangueCourante) {
        Cadre.CocheLangue(LangueCourante);
        return;
    }
    LangueCourante = langue;
    // A file that cannot be written is said, and the switch still completes.
    if (!FichierConfiguration.empty() && !EcritLangue(FichierConfiguration, langue))
        Msg.Affiche(GenreMessage::Erreur,
                    Formate(MsgConfiguration.Selon(langue), {Utf8VersCp1252(FichierConfiguration)}), Boutons::Ok);
    Cadre.AppliqueTextes();
    Cadre.CocheLangue(langue);
    for (TFenetreEnfant* d : Cadre.DocumentsOuverts()) {
        d->ValidationSaisies();
        d->AppliqueLangue(langue);
        Cadre.ActualiseDocument(*d);
    }
}

// Disables every document command and the edit menu, then enables what works without a document:
// port settings, password, satellite lists, New, Open, Exit, guide, about and reading a console.
void TMainForm::EtatSansDocument()
{
    for (Action x : AvecDocument)
        Cadre.ActiveAction(x, false);
    // EtatAvecDocument turns none of these back on; several follow the document's own state
    // through ActiveCommande.
    for (Action x : {Action::Annuler, Action::Refaire, Action::Couper, Action::Copier, Action::Coller,
                     Action::SupprimerTir, Action::SuppressionSatelite, Action::ProgrammerSatelite,
                     Action::ComparerSatelite})
        Cadre.ActiveAction(x, false);
    Cadre.ActiveMenuEdition(false);
    for (Action x : {Action::ConfigurationPort, Action::CodeSecret, Action::ListesSatelites, Action::Nouveau,
                     Action::Ouvrir, Action::Quitter, Action::Guide, Action::APropos, Action::LireConsole})
        Cadre.ActiveAction(x, true);
}

// Leaves undo, delete-shot and the satellite commands other than adding as they are;
// ActiveCommande and the callers set those.
void TMainForm::EtatAvecDocument()
{
    for (Action x : AvecDocument)
        Cadre.ActiveAction(x, true);
    Cadre.ActiveMenuEdition(true);
    Cadre.ActiveAction(Action::ConfigurationPort, true);
}

// Resets the states only once the frame lists no open document.
void TMainForm::DernierDocumentFerme()
{
    if (Cadre.DocumentsOuverts().empty())
        EtatSansDocument();
}

// Creates the window, gives it the current language, and switches off the commands that need a
// selected shot or a satellite until the document or the caller turns them on.
TFenetreEnfant& TMainForm::NouvelleFenetre(const std::string& caption)
{
    TFenetreEnfant& d = Cadre.CreeDocument(caption);
    d.SetCaption(caption);
    d.AppliqueLangue(LangueCourante);
    Cadre.ActiveAction(Action::SupprimerTir, false);
    Cadre.ActiveAction(Action::ProgrammerSatelite, false);
    Cadre.ActiveAction(Action::ComparerSatelite, false);
    Cadre.ActiveAction(Action::SuppressionSatelite, false);
    Cadre.ActualiseDocument(d);
    return d;
}

// The number is taken before the new window exists: with two documents open, the new one is
// NONAME3.
TFenetreEnfant& TMainForm::FileNew()
{
    EtatAvecDocument();
    // The number counts the open documents, so it may repeat after a close.
    TFenetreEnfant& d = NouvelleFenetre("NONAME" + std::to_string(Cadre.DocumentsOuverts().size() + 1));
    // A new show has no satellite, so programming or comparing one stays off.
    Cadre.ActiveAction(Action::ProgrammerSatelite, false);
    Cadre.ActiveAction(Action::ComparerSatelite, false);
    return d;
}

// A cancelled dialog gives an empty name and nothing opens.
void TMainForm::FileOpen()
{
    const std::string nom = Cadre.ChoisitOuverture(FiltreOuverture(LangueCourante));
    if (!nom.empty())
        OuvreFichier(nom);
}

// Returns null when the trimmed name is empty, the file cannot be read, or the user refuses to
// create it.
TFenetreEnfant* TMainForm::OuvreFichier(const std::string& choisi)
{
    std::string nom = Elague(choisi);
    if (nom.empty())
        return nullptr;
    // An extension of at most one character means none: "show" becomes "show.tir".
    if (fs::path(nom).extension().string().size() <= 1)
        nom += ".tir";
    const fs::path chemin = Absolu(nom);
    TFenetreEnfant* document = nullptr;
    // The window exists before reading so LectureFichier has a document to fill. On failure the
    // copy is dropped before RetireDocument, while the document still exists, and no close
    // protocol runs.
    if (Existe(chemin)) {
        document = &NouvelleFenetre(Fichier::CaptionDocument(chemin.string()));
        document->SetNomFichier(chemin.string());
        if (!document->LectureFichier(chemin.string())) {
            // A refused file leaves no window behind.
            if (Copies)
                Copies->Ferme(*document);
            Cadre.RetireDocument(*document);
            DernierDocumentFerme();
            return nullptr;
        }
        Cadre.ActualiseDocument(*document);
    } else {
        const std::string question = Formate(MsgInexistant.Selon(LangueCourante), {NomAffiche(chemin)});
        if (Msg.Affiche(GenreMessage::Confirmation, question, Boutons::OuiNon) != Reponse::Oui)
            return nullptr;
        document = &NouvelleFenetre(Fichier::CaptionDocument(chemin.string()));
        document->SetNomFichier(chemin.string());
    }
    // Both branches end here: a document with satellites can program and compare them at once.
    EtatAvecDocument();
    Cadre.ActiveAction(Action::ProgrammerSatelite, !document->Satelites().EstVide());
    Cadre.ActiveAction(Action::ComparerSatelite, !document->Satelites().EstVide());
    Cadre.ActiveAction(Action::SuppressionSatelite, document->SuppressionSatPossible());
    return document;
}

void TMainForm::FileSave() { Enregistre(Cadre.DocumentCourant(), false); }
void TMainForm::FileSaveAs() { Enregistre(Cadre.DocumentCourant(), true); }

// Pending entries are validated first so the file holds them. Save on a named document writes at
// once; Save as, or an unnamed document, asks for a path, proposing the file name, else the title,
// else the caption converted from Windows-1252 to UTF-8.
void TMainForm::Enregistre(TFenetreEnfant* d, bool sous)
{
    if (!d)
        return;
    d->ValidationSaisies();
    if (!d->NomFichier().empty() && !sous) {
        EcritEtOublieCopie(*d);
        return;
    }
    std::string proposition = d->NomFichier();
    if (proposition.empty())
        proposition = Cp1252VersUtf8(d->Titre().empty() ? d->Caption() : d->Titre());
    const std::string choisi = Cadre.ChoisitEnregistrement(proposition, FiltreEnregistrement(LangueCourante));
    if (choisi.empty()) {
        d->SetNomFichier(std::string());
        return;
    }
    // Confirmation is asked only when the chosen path exists; any answer but OK leaves the
    // document and its name unchanged.
    const fs::path chemin = Absolu(choisi);
    if (Existe(chemin)) {
        const std::string question = Formate(MsgExisteDeja.Selon(LangueCourante), {NomAffiche(chemin)});
        if (Msg.Affiche(GenreMessage::Confirmation, question, Boutons::OkAnnuler) != Reponse::Ok)
            return;
    }
    // The writer keeps the replaced file as the backup.
    d->SetNomFichier(chemin.string());
    EcritEtOublieCopie(*d);
}

void TMainForm::EcritEtOublieCopie(TFenetreEnfant& d)
{
    // A failed save keeps the recovery copy: the show is still only there.
    if (d.EcritureFichier() && Copies)
        Copies->Enregistre(d);
    // The views are refreshed whether or not the write succeeded.
    Cadre.ActualiseDocument(d);
}

// Replaces any earlier copies object. The failure callback captures this and reads LangueCourante
// when it runs, so the warning follows a later language switch.
void TMainForm::ActiveRecuperation(const std::string& dossier)
{
    Copies = std::make_unique<CopiesRecuperation>(dossier, Racine.LHorloge);
    Copies->SurEchec([this](const std::string& lieu, int erreur) {
        std::string texte = Formate(MsgCopiesImpossibles.Selon(LangueCourante), {Utf8VersCp1252(lieu)});
        // A zero error gives the place alone; otherwise the value is read as a device return code
        // and its meaning is added in parentheses.
        if (erreur != 0)
            texte += "\n(" + SensCodeAppareil(static_cast<CodeRetour>(erreur), LangueCourante) + ")";
        Msg.Affiche(GenreMessage::Avertissement, texte, Boutons::Ok);
    });
}

// On a failed read the window is removed and the lock stays in verrou for the caller. On success,
// and only with recovery active, the copies object adopts the document, the path and the lock
// moved out of verrou.
TFenetreEnfant* TMainForm::OuvreRecuperation(const Fichier::Recuperation& copie, const std::string& chemin,
                                             Fichier::VerrouFichier& verrou)
{
    TFenetreEnfant& document = NouvelleFenetre(copie.Nom);
    if (!document.LectureRecuperation(copie)) {
        Cadre.RetireDocument(document);
        DernierDocumentFerme();
        return nullptr;
    }
    if (Copies)
        Copies->Adopte(document, chemin, std::move(verrou));
    Cadre.ActualiseDocument(document);
    EtatAvecDocument();
    Cadre.ActiveAction(Action::ProgrammerSatelite, !document.Satelites().EstVide());
    Cadre.ActiveAction(Action::ComparerSatelite, !document.Satelites().EstVide());
    Cadre.ActiveAction(Action::SuppressionSatelite, document.SuppressionSatPossible());
    return &document;
}

// Closing runs the document's close protocol, which may ask to save; satellite removal goes off
// only if no document is listed after that call.
void TMainForm::FileFermerItemClick()
{
    if (TFenetreEnfant* d = Cadre.DocumentCourant())
        Cadre.FermeDocument(*d);
    if (Cadre.DocumentsOuverts().empty())
        Cadre.ActiveAction(Action::SuppressionSatelite, false);
}

// An exit closes one document at a time: the first is asked to close and false makes the frame
// wait. Each close answer reaches TraiteFermeture, which asks the frame to close again while
// EnFermeture holds, bringing this method back for the next document; with none left, true.
bool TMainForm::FermetureDemandee()
{
    const auto documents = Cadre.DocumentsOuverts();
    if (documents.empty())
        return true;
    EnFermeture = true;
    Cadre.FermeDocument(*documents.front());
    return false;
}

// Compares pointers with the frame's current list, since a deferred answer may come after its
// window is gone.
bool TMainForm::EstOuvert(const TFenetreEnfant* document) const
{
    for (const TFenetreEnfant* d : Cadre.DocumentsOuverts())
        if (d == document)
            return true;
    return false;
}

// Only Fermer drops the copy: Enregistrer keeps it until the save in TraiteFermeture writes the
// file, and Annuler keeps the document open.
void TMainForm::NotifieFermeture(TFenetreEnfant& document, ReponseFermeture reponse)
{
    // The window goes once this returns: its copy goes with it, saved or not.
    if (reponse == ReponseFermeture::Fermer && Copies)
        Copies->Ferme(document);
    // Message 1026: handled after the document's close event has returned.
    TFenetreEnfant* d = &document;
    // A pointer is captured, not the reference; the save case checks it with EstOuvert before
    // using it.
    Cadre.Differe([this, d, reponse] { TraiteFermeture(d, reponse); });
}

void TMainForm::TraiteFermeture(TFenetreEnfant* document, ReponseFermeture reponse)
{
    switch (reponse) {
    case ReponseFermeture::Enregistrer:
        // The document that asked is saved and closed, whichever is active.
        // Its new close sends its own answer, which carries the exit on.
        if (EstOuvert(document)) {
            Enregistre(document, false);
            Cadre.FermeDocument(*document);
        }
        return;
    // Any exit in progress stops; the frame stays open with its remaining documents.
    case ReponseFermeture::Annuler:
        EnFermeture = false;
        return;
    // Outside an exit a closed document needs nothing more; during one the frame is asked to close
    // again, which sends FermetureDemandee to the next document.
    case ReponseFermeture::Fermer:
        if (EnFermeture)
            Cadre.FermeCadre();
        return;
    }
}

// Maps each document command to one frame action, except ProgrammerSatelite, which drives two.
void TMainForm::ActiveCommande(CommandeDocument commande, bool active)
{
    switch (commande) {
    case CommandeDocument::Annuler: Cadre.ActiveAction(Action::Annuler, active); break;
    case CommandeDocument::Refaire: Cadre.ActiveAction(Action::Refaire, active); break;
    case CommandeDocument::SupprimerTir: Cadre.ActiveAction(Action::SupprimerTir, active); break;
    case CommandeDocument::InsererTir: Cadre.ActiveAction(Action::InsererTir, active); break;
    case CommandeDocument::SupprimerSatelite: Cadre.ActiveAction(Action::SuppressionSatelite, active); break;
    // Comparing needs a satellite of the show, as writing does.
    case CommandeDocument::ProgrammerSatelite:
        Cadre.ActiveAction(Action::ProgrammerSatelite, active);
        Cadre.ActiveAction(Action::ComparerSatelite, active);
        break;
    case CommandeDocument::Enregistrer: Cadre.ActiveAction(Action::Enregistrer, active); break;
    }
}

// Only forwards the document to the frame.
void TMainForm::AfficheListeVerification(TFenetreEnfant& document) { Cadre.AfficheListeVerification(document); }

} // namespace Zent
