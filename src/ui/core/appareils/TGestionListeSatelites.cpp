/*
 * Keeps a list of satellite serial numbers in the dialog's own console object
 * (LaConsole.ListeRecherche) and mirrors it in Rangees, the grid's rows: row 0 is the title and
 * row i shows list entry i-1, while an empty list shows as the title plus one blank row. The list
 * changes through typed entries, files or a modal transfer over a console object. Each of these
 * paths changes the list first, then rebuilds or edits the rows, calls MontreGrille, and enables
 * or disables the add, entry and remove controls by whether the list is empty or full. Control
 * states live in Controles and reach the view by name.
 */
#include "ui/core/appareils/TGestionListeSatelites.h"

#include "files/ListeFichier.h"
#include "ui/core/appareils/TDlgTransferProg.h"

#include <cstdio>

namespace Zent {

namespace {

using IdControle = TGestionListeSatelites::IdControle;

constexpr TexteBilingue Titre{"Gestion de la liste des satellites", "Management of the satellite list"};
constexpr TexteBilingue LabelSaisie{"Zone de Saisie :", "Text box"};
constexpr TexteBilingue AideSaisie{"Zone de saisie du numéro de série que vous voulez ajouter.",
                                   "Text box of the serial number you want to add "};
constexpr TexteBilingue TitreGrille{"Numéro de série :", " Serial Number :"};
struct TexteBouton {
    IdControle id;
    TexteBilingue texte, aide;
};
constexpr TexteBouton Boutons_[] = {
    {IdControle::ButtonAjoutNumSerie, {"&Ajouter", "&Add"},
     {"Permet d'ajouter un numero de série à la liste", "Allows to add a serial number in the list"}},
    {IdControle::ButtonSuprNumSerie, {"&Supression", "&Remove"},
     {"Après la sélection d'une cellule en appuyant sur cette touche vous effacez la cellule correspondante",
      "After to have selected a cell with this button you erase the corresponding cell"}},
    {IdControle::ButtonVideTableau, {"&Tout Effacer", "&Delete all"},
     {"Le bouton permet d'effacer tout les numéros de série contenu dans le tableau",
      "This button allows to delete all the serial numbers in the table"}},
    {IdControle::ButtonOuvrFichierNumSerie, {"&Ouvrir", "&Open"},
     {"Fonction permettant d'ouvrir un fichier de numero de série", "Function allows to open a file of serial numbers"}},
    {IdControle::ButtonSauvegardeFichier, {"&Enregistrer", "&Save"},
     {"Fonction permettant de sauvegarder la liste des numéros de série sur le disque dur",
      "Function allows to save the list of serial numbers on hard disk"}},
    {IdControle::ButtonLectNumSerieVexaZentora, {"&Lecture Mémoire", "&Memory reading"},
     {"Bouton de lecture de la mémoire de l'Zentora pour récupérer les numéros de serie enregistrés des satellites ",
      "Button to read Zentora memory for recovering the serial numbers memorized in the satellites"}},
    {IdControle::ButtonSauvNumSerieVexaZentora, {"&Sauve en Memoire ", "&Save in memory"},
     {"Bouton de sauvegarde en mémoire de l'Zentora des numéros de serie des satellites ",
      "Button to saving in Zentora memory the serial numbers of satellites"}},
    {IdControle::ButtonQuitterListeNumSerie, {"&Quitter", "Escape"},
     {"Le bouton permet de quitter la boite de dialogue", "Button allows to escape from the dialog box"}},
};
constexpr TexteBilingue Invalide_{
    "Le numéro de serie que vous venez de rentrer n'est pas un numéro de série valide pour un satellite Halvex.",
    "The serial number entered isn't valid for a Halvex satellite."};
constexpr TexteBilingue DejaLa_{
    "Le numéro de série est déjà dans la liste.\r\nLe numéro de série ne sera pas enregistré dans la liste à nouveau.",
    "Serial number already in the list, it will be not memorised again."};
constexpr TexteBilingue LigneTitre{"La cellule que vous vennez de selectionner ne peut être effacée",
                                   "The cell selected can't be deleted"};
constexpr TexteBilingue LigneAbsente{"La cellule selectionnée n'existe pas ", "The cell selected don't exist "};
constexpr TexteBilingue Perte{
    "Si vous continuez, Vous perdrez les numéros de série contenus dans le tableau.\n\r Pour continuer choisir Ok, "
    "Sinon choisir Annuler.",
    "If you continue, you will lost the serial numbers in the table. \n\rTo continue select OK, otherwise select "
    "Delete "};
// The file dialogs' filters, in the form the platform's dialogs take.
constexpr TexteBilingue Filtre{
    "Fichiers supportés (*.txt *.csv *.TXT *.CSV);;Fichiers texte (*.txt *.TXT);;Fichiers csv (*.csv *.CSV);;Ficher "
    "de sauvegarde (*.bak *.Bak *.BAK)",
    "File types supported (*.txt *.csv *.TXT *.CSV);;Text files (*.txt *.TXT);;csv files (*.csv *.CSV);;Backup files "
    "(*.bak *.Bak *.BAK)"};
constexpr TexteBilingue Inaccessible{"Le fichier n'est pas accessible \n\n\r L'opération en cours ne sera pas effectuée",
                                     "File is not accessible.\n\n\rThe current operation will be aborted"};
constexpr TexteBilingue Complete{
    "Le liste de numéros de série, enregistrable dans l'Zentora, est complète.\n\rMais, le fichier de numéros de série "
    "n'est pas lu complètement.\n\rLa liste comprend tous les numéros de série jusqu'au numéro de série %010u "
    "inclus.",
    "The list of serial numbers can be recorded in Zentora is complete.n\rBut the file of serial numbers isn't read "
    "completely.\n\rThe list contain all the serial numbers to %010u included. "};

// Zero-pads to ten digits, e.g. 42 gives "0000000042"; the largest 32-bit value has ten digits, so
// the 16-byte buffer always holds it with its terminator.
std::string DixChiffres(std::uint32_t n)
{
    char texte[16];
    std::snprintf(texte, sizeof texte, "%010lu", static_cast<unsigned long>(n));
    return texte;
}

constexpr TexteBilingue NonLue{
    "La liste de la console n'a pas été lue entièrement : rien n'en est gardé, votre liste est inchangée.",
    "The console's list was not read whole: nothing of it is kept, your list is unchanged."};
constexpr TexteBilingue ConsoleVidee{
    "La liste de recherche de la console est peut-être vide maintenant : écrivez-la à nouveau.",
    "The console's search list may now be empty: write it again."};

} // namespace

// Starts as an empty list, the title row plus a blank row, with Remove disabled because there is
// no entry to remove.
TGestionListeSatelites::TGestionListeSatelites(VueListeSatelites& vue) : Vue(vue)
{
    Rangees = {T(TitreGrille), ""};
    AppliqueTextes();
    Controle(IdControle::ButtonSuprNumSerie, false);
    MontreGrille();
}

void TGestionListeSatelites::SetLangue(Langue langue)
{
    // An invalid language, or the one already in use, changes nothing and sends nothing to the
    // view.
    if (!LangueValide(langue) || langue == LangueCourante)
        return;
    LangueCourante = langue;
    AppliqueTextes();
}

// Unlike Controle, this pushes every control it names to the view even when its state is
// unchanged, so a language switch reaches them all; the title row is renamed and the grid shown
// again as well.
void TGestionListeSatelites::AppliqueTextes()
{
    const auto texte = [this](IdControle id, const std::string& t, const std::string& aide) {
        EtatControle& e = Controles[id];
        e.Texte = t;
        e.Aide = aide;
        Vue.Controle(NomControle(id), e);
    };
    texte(IdControle::Fenetre, T(Titre), "");
    texte(IdControle::LabeledEditSaisieNumSerie, T(LabelSaisie), T(AideSaisie));
    for (const TexteBouton& b : Boutons_)
        texte(b.id, T(b.texte), T(b.aide));
    Rangees[0] = T(TitreGrille);
    MontreGrille();
}

// Sends a control to the view only when its enabled state really changes; repeated calls with the
// same value are silent.
void TGestionListeSatelites::Controle(IdControle id, bool actif)
{
    EtatControle& e = Controles[id];
    if (e.Actif == actif)
        return;
    e.Actif = actif;
    Vue.Controle(NomControle(id), e);
}

void TGestionListeSatelites::MontreGrille() { Vue.Grille(Rangees); }

// The add button and the entry field are always switched together, so typing is never allowed
// while adding is refused, or the reverse.
void TGestionListeSatelites::SaisiePossible(bool possible)
{
    Controle(IdControle::ButtonAjoutNumSerie, possible);
    Controle(IdControle::LabeledEditSaisieNumSerie, possible);
}

void TGestionListeSatelites::Erreur(const TexteBilingue& texte)
{
    Vue.Message(GenreMessage::Erreur, T(texte), Boutons::Abandon);
}

// Returning true lets the key reach the field; any other key is refused with a warning sound.
bool TGestionListeSatelites::LabeledEditSaisieNumSerieKeyPress(char touche)
{
    if ((touche >= '0' && touche <= '9') || touche == '\b' || touche == '\t' || touche == '\r' || touche == '\n')
        return true;
    Vue.Joue(Son::Avertissement);
    return false;
}

// Out-of-range rows are refused too. The chosen row becomes Courante, which Remove acts on. Its
// text goes into the entry field, so picking the blank row of an empty list puts an empty text
// there.
bool TGestionListeSatelites::ListeNumeroSerieSelectCell(int ligne)
{
    if (ligne <= 0 || ligne >= static_cast<int>(Rangees.size()))
        return false;
    Courante = ligne;
    EtatControle& e = Controles[IdControle::LabeledEditSaisieNumSerie];
    e.Saisie = Rangees[static_cast<std::size_t>(ligne)];
    Vue.Controle(NomControle(IdControle::LabeledEditSaisieNumSerie), e);
    return true;
}

// Reads only the leading digits, e.g. "12ab" gives 12 and "" gives 0. The loop stops once the
// value passes 32 bits, so "99999999999" stops after ten digits at 9999999999 and is clamped to
// 4294967295. The list itself then decides whether the number is in range, already present or does
// not fit. On success the blank row of an empty list is filled, or a new row is appended.
int TGestionListeSatelites::AjouteNumSerieGrille(const std::string& texte)
{
    std::uint64_t valeur = 0;
    for (std::size_t i = 0; i < texte.size() && texte[i] >= '0' && texte[i] <= '9' && valeur <= 0xFFFFFFFFu; ++i)
        valeur = valeur * 10 + static_cast<std::uint64_t>(texte[i] - '0');
    // Beyond 32 bits no accepted range holds it.
    const auto numero = static_cast<std::uint32_t>(std::min<std::uint64_t>(valeur, 0xFFFFFFFFu));
    switch (LaConsole.ListeRecherche.AjouteNumSerie(numero)) {
    case ErrNumSerieHorsPlages: return Invalide;
    case ErrNumSerieDansListe: return DejaLa;
    case ErrListePleine: return DejaPleine;
    default: break;
    }
    if (!Rangees[1].empty())
        Rangees.push_back(DixChiffres(numero));
    else
        Rangees[1] = DixChiffres(numero);
    MontreGrille();
    // AjouteEtPleine tells the caller that this number filled the list, so entry must now be
    // closed.
    return LaConsole.ListeRecherche.ListeRecherchePleine() ? AjouteEtPleine : Ajoute;
}

void TGestionListeSatelites::ButtonAjoutNumSerieClick(const std::string& saisie)
{
    // A full list, whether it was already full or just became full, disables entry without showing
    // a box.
    switch (AjouteNumSerieGrille(saisie)) {
    case Invalide: Erreur(Invalide_); break;
    case DejaLa: Erreur(DejaLa_); break;
    case DejaPleine:
    case AjouteEtPleine: SaisiePossible(false); break;
    default: break;
    }
    Controle(IdControle::ButtonSuprNumSerie, true);
}

// Row r stands for list entry r-1. Courante 0 is the title row and cannot be deleted; a Courante
// past the last row (r >= n) is reported as a missing row.
void TGestionListeSatelites::ButtonSuprNumSerieClick()
{
    const int r = Courante, n = static_cast<int>(Rangees.size());
    if (r == 0) {
        Erreur(LigneTitre);
        return;
    }
    if (r >= n) {
        Erreur(LigneAbsente);
        return;
    }
    // With two rows the list holds at most one entry, so it is emptied rather than erased. This
    // keeps the blank row that stands for an empty list.
    if (n == 2) {
        LaConsole.ListeRecherche.Vide();
        Rangees[1].clear();
        Controle(IdControle::ButtonSuprNumSerie, false);
    } else {
        // The last row, or any other: the rows below move up by one.
        LaConsole.ListeRecherche.SupprimeNumSerie(static_cast<std::size_t>(r - 1));
        Rangees.erase(Rangees.begin() + r);
        // Keeps the selection on an existing row, e.g. with three rows, removing row 2 leaves two
        // rows and Courante becomes 1.
        Courante = std::min(Courante, static_cast<int>(Rangees.size()) - 1);
    }
    // After a removal the list has room again, so entry is reopened.
    SaisiePossible(true);
    MontreGrille();
}

// Also forgets the file name, so the next save proposes no name.
void TGestionListeSatelites::VideListe()
{
    Rangees = {T(TitreGrille), ""};
    Courante = 1;
    LaConsole.ListeRecherche.Vide();
    NomFichier.clear();
    MontreGrille();
}

bool TGestionListeSatelites::ConfirmePerteListe()
{
    // An empty list is never asked about, since nothing would be lost.
    if (LaConsole.ListeRecherche.Nombre() == 0)
        return true;
    return Vue.Message(GenreMessage::Confirmation, T(Perte), Boutons::OkAnnuler) == Reponse::Ok;
}

// The loss is confirmed before the file dialog opens, so cancelling either one leaves the list as
// it was.
void TGestionListeSatelites::ButtonOuvrFichierNumSerieClick()
{
    if (!ConfirmePerteListe())
        return;
    const std::string chemin = Vue.FichierAOuvrir(T(Filtre));
    if (!chemin.empty())
        ChargeFichier(chemin);
}

// NomFichier takes the trimmed path even when the read then fails; on failure the list itself is
// left untouched.
bool TGestionListeSatelites::ChargeFichier(const std::string& chemin)
{
    NomFichier = std::string(Elague(chemin, " "));
    const auto texte = Fichier::LitFichierListe(NomFichier);
    if (!texte) {
        Vue.Message(GenreMessage::Erreur, T(Inaccessible), Boutons::Ok);
        return false;
    }
    ChargeTexte(*texte);
    return true;
}

// The list is cleared first, so a text that yields no number leaves an empty list with its blank
// row.
void TGestionListeSatelites::ChargeTexte(std::string_view texte)
{
    VideListe();
    const Fichier::ListeChargee chargee = Fichier::ChargeListe(texte);
    auto& liste = LaConsole.ListeRecherche;
    liste = chargee.Liste;
    if (liste.Nombre() > 0) {
        Rangees = {T(TitreGrille)};
        for (std::size_t i = 0; i < liste.Nombre(); ++i)
            Rangees.push_back(DixChiffres(liste.GetNumSerie(i)));
        MontreGrille();
    }
    // Complete means the file held more numbers than the list takes; the box names the last number
    // kept, and entry is closed because the list is full.
    if (chargee.Complete) {
        Vue.Message(GenreMessage::Information, Formate(T(Complete), {liste.GetNumSerie(liste.Nombre() - 1)}),
                    Boutons::Ok);
        SaisiePossible(false);
        Controle(IdControle::ButtonSuprNumSerie, true);
        return;
    }
    Controle(IdControle::ButtonSuprNumSerie, liste.Nombre() > 0);
    SaisiePossible(!liste.ListeRecherchePleine());
}

// The current file name is offered as the proposed save path.
void TGestionListeSatelites::ButtonSauvegardeFichierClick()
{
    const std::string chemin = Vue.FichierAEnregistrer(NomFichier, T(Filtre));
    if (!chemin.empty())
        EnregistreFichier(chemin);
}

// NomFichier becomes the name Fichier::NomFichierListe derives from the path, before the write and
// whatever its result.
bool TGestionListeSatelites::EnregistreFichier(const std::string& chemin)
{
    NomFichier = Fichier::NomFichierListe(chemin);
    if (!Fichier::EcritListe(NomFichier, LaConsole.ListeRecherche)) {
        Vue.Message(GenreMessage::Erreur, T(Inaccessible), Boutons::Ok);
        return false;
    }
    return true;
}

void TGestionListeSatelites::ButtonLectNumSerieVexaZentoraClick()
{
    if (!ConfirmePerteListe())
        return;
    // Read into a console object of its own: the user's list is replaced
    // only by a whole read.
    CQ52 lue;
    // A missing result means the transfer window was closed before its run ended; both this case
    // and a failed run leave the user's list unchanged.
    const auto fin = Vue.Transfert(ModeLectureListe, lue, LangueCourante);
    if (!fin || !fin->Reussi) {
        Vue.Message(GenreMessage::Information, T(NonLue), Boutons::Ok);
        return;
    }
    VideListe();
    auto& liste = LaConsole.ListeRecherche;
    liste = lue.ListeRecherche;
    // A single entry equal to MarqueListeVide is the console's form of an empty list, so the list
    // is emptied.
    if (liste.Nombre() == 1 && liste.GetNumSerie(0) == MarqueListeVide)
        liste.Vide();
    if (liste.Nombre() == 0)
        return;
    Rangees = {T(TitreGrille)};
    for (std::size_t i = 0; i < liste.Nombre(); ++i)
        Rangees.push_back(std::to_string(liste.GetNumSerie(i)));
    MontreGrille();
    Controle(IdControle::ButtonSuprNumSerie, true);
    SaisiePossible(!liste.ListeRecherchePleine());
}

void TGestionListeSatelites::ButtonSauvNumSerieVexaZentoraClick()
{
    auto& liste = LaConsole.ListeRecherche;
    // The console is never sent an empty list: this number stands for one.
    const bool marque = liste.Nombre() == 0 && liste.AjouteNumSerie(MarqueListeVide) == 0;
    const auto fin = Vue.Transfert(ModeEcritureListe, LaConsole, LangueCourante);
    if (marque)
        liste.Vide();
    // The transfer's log said it; the box makes sure it is seen once the
    // transfer window is gone.
    if (fin && fin->Issue == IssueAppareil::ListeLaisseeVide) {
        Vue.Joue(Son::Erreur);
        Vue.Message(GenreMessage::Erreur, T(ConsoleVidee), Boutons::Ok);
    }
}

} // namespace Zent
