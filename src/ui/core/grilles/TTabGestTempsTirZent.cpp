/*
 * Time table of shots. Row 0 holds the titles, row i+1 shows shot i of the model given to
 * SetZentora, and while fewer than NbTirMax shots exist a last entry row offers a new one. Keys
 * and pasted text only set Saisie. The text reaches the model through AppliqueCourante and the
 * Applique* method for its column when the user presses Tab or Enter, moves to another cell,
 * clicks, leaves the grid or changes language. Each model change first takes an undo point through
 * ActiveMenuUndo, then reports the model's result code and restores the old text when refused.
 * ActulaiserAffichage rebuilds every row inside one Lot.
 */
#include "ui/core/grilles/TTabGestTempsTirZent.h"

#include "model/texte/TexteColonneTemps.h"
#include "model/texte/TextesTableTemps.h"

#include "model/texte/MessagesTemps.h"
#include "model/texte/Saisie.h"

#include <algorithm>
#include <limits>

namespace Zent {

namespace {

constexpr TexteBilingue MsgPasEntier{"La Valeur saisie n'est pas un entier positif",
                                     "Th evalue entered is a not a positive integer"};
constexpr TexteBilingue MsgVoieInexistante{
    " Le numero de la voie %i que vous avez choisi pour le tir n°%i n'existe pas.\n\r L'ancien numero de voie va "
    "être remis.",
    " The way number %i you have selected for the shot N°%i does'nt exist\n\rThe previous number will be put again."};
constexpr TexteBilingue MsgVoieSecours{
    "Le numéro de voie %i est utilisé comme voie de secours et ne peut donc pas être utilisé comme une voie de "
    "tir.\n\rLe Tir n°%i va reprendre le numéro de voie %i.",
    "The way N°%i is already used for a backup way and so it can't used for a current way.\n\rThe shot N°%i will "
    "be again the way number %i"};
constexpr TexteBilingue MsgVoieUtilisee{
    "ATTENTION!!!\n\rLa voie n°%i du tir n°%i est déjà utilisée en tant que voie de tir.\n\r",
    "WARNING!!!\n\rThe way N°%i of shot N°%i is already used."};
constexpr TexteBilingue MsgPasNombre{"La Valeur saisie n'est pas un nombre", "The value entered is not a number"};
// Grid column of each ColonneTemps, as given by Rang.
constexpr int ColTir = Rang(ColonneTemps::Tir), ColVoie = Rang(ColonneTemps::Voie), ColType = Rang(ColonneTemps::Type),
              ColRetard = Rang(ColonneTemps::Retard), ColAbsolu = Rang(ColonneTemps::RetardAbsolu),
              ColHms = Rang(ColonneTemps::Hms), ColDescription = Rang(ColonneTemps::Description);
constexpr std::uint32_t CouleurDepart = 0xC2B869;
constexpr std::uint32_t GrisClair = 0xCCCCCC;

// Only ASCII digits count; KeyPress refuses signs and spaces in number columns.
bool EstChiffre(char c) { return c >= '0' && c <= '9'; }

// The grid keeps its current column within its columns.
ColonneTemps Colonne(int col) { return static_cast<ColonneTemps>(col); }

} // namespace

TTabGestTempsTirZent::TTabGestTempsTirZent(Messages& messages, Sons& sons, char separateurDecimal)
    : GrilleTexte(NbColonnesTemps, 3), Msg(messages), Sonore(sons), Separateur(separateurDecimal)
{
    ListeType.Items = {TexteManuel.Selon(LangueCourante), TexteAutomatique.Selon(LangueCourante)};
    for (ColonneTemps c : ColonnesTemps)
        SetCellule(Rang(c), 0, TitreColonneTemps(c).Selon(LangueCourante));
    const std::string manuel = TextTypeTir(TirManuel);
    // The start row, then an entry row, until a program is shown.
    const auto initial = [&](ColonneTemps c, bool depart) -> std::string {
        switch (c) {
        case ColonneTemps::Tir:
            return depart ? "0" : "1";
        case ColonneTemps::Voie:
            return depart ? "0" : "??";
        case ColonneTemps::Type:
            return manuel;
        case ColonneTemps::Retard:
        case ColonneTemps::RetardAbsolu:
        case ColonneTemps::Hms:
            return "0";
        case ColonneTemps::Description:
            break;
        }
        return "";
    };
    for (ColonneTemps c : ColonnesTemps) {
        SetCellule(Rang(c), 1, initial(c, true));
        SetCellule(Rang(c), 2, initial(c, false));
    }
    PlaceCourante(ColRetard, 1);
}

// A null model is accepted and leaves the rows as they are; a non-null one is displayed at once.
void TTabGestTempsTirZent::SetZentora(CQ52* modele)
{
    Modele = modele;
    if (Modele)
        ActulaiserAffichage();
}

void TTabGestTempsTirZent::SetLangue(Langue langue)
{
    // Invalid or unchanged languages do nothing. Pending input is applied while the old texts
    // still stand.
    if (!LangueValide(langue) || langue == LangueCourante)
        return;
    ValidationDonnee();
    FermeEditeur(); // its text would stay in the other language
    LangueCourante = langue;
    ActulaiserAffichage();
    ListeType.Items = {TexteManuel.Selon(langue), TexteAutomatique.Selon(langue)};
    // The type list is not a cell, so views learn of its new items only through this mark.
    MarqueCourante();
}

void TTabGestTempsTirZent::SetModeCreationVoie(int mode)
{
    // Any value other than the two shot types is ignored and the previous mode stays.
    if (mode == TirManuel || mode == TirAutomatique)
        ModeCreationVoie = static_cast<TypeTypeDeTir>(mode);
}

std::string TTabGestTempsTirZent::SecondToString(double secondes) const
{
    return Zent::SecondToString(secondes, Separateur);
}

std::string TTabGestTempsTirZent::Decimal(double valeur) const { return TexteDecimal(valeur, Separateur); }

std::string TTabGestTempsTirZent::TextTypeTir(TypeTypeDeTir type) const
{
    return (type == TirAutomatique ? TexteAutomatique : TexteManuel).Selon(LangueCourante);
}

// Widens each column to its title's width plus 5 pixels and never narrows it. The type column is
// measured with the automatic label instead, and the Hms column with a pattern of a long time
// using the current separator.
void TTabGestTempsTirZent::ElargitColonnes()
{
    for (int c = 0; c < NbColonnesTemps; ++c) {
        std::string mesure = Cellule(c, 0);
        if (c == ColType)
            mesure = TextTypeTir(TirAutomatique);
        else if (c == ColHms)
            mesure = Formate("0000:00:00%s0", {std::string(1, Separateur)});
        SetLargeurColonne(c, std::max(LargeurColonne(c), LargeurTexte(mesure) + 5));
    }
}

// Rewrites only the three time columns of grid row `ligne`, which shows shot ligne - 1. A model is
// required.
void TTabGestTempsTirZent::EcritTemps(int ligne)
{
    for (ColonneTemps c : {ColonneTemps::Retard, ColonneTemps::RetardAbsolu, ColonneTemps::Hms})
        SetCellule(Rang(c), ligne, TexteColonneTemps(*Modele, ligne - 1, c, LangueCourante, Separateur));
}

// The texts the reports print too.
void TTabGestTempsTirZent::EcritLigne(std::int32_t index)
{
    for (ColonneTemps c : ColonnesTemps)
        SetCellule(Rang(c), index + 1, TexteColonneTemps(*Modele, index, c, LangueCourante, Separateur));
}

void TTabGestTempsTirZent::ActulaiserAffichage()
{
    if (!Modele)
        return;
    // Everything below, including the row count change, reaches the views as one push when `lot`
    // is destroyed.
    const Lot lot(*this);
    const std::int32_t n = NbTirs();
    // A full program has no entry row.
    SetRowCount(n < NbTirMax ? n + 2 : n + 1);
    for (ColonneTemps c : ColonnesTemps)
        SetCellule(Rang(c), 0, TitreColonneTemps(c).Selon(LangueCourante));
    ElargitColonnes();
    for (std::int32_t i = 0; i < n; ++i)
        EcritLigne(i);
    // The entry row is refilled because SetRowCount keeps whatever text the old rows held.
    if (n < NbTirMax)
        InitValeurLigneSansNumVoie(n);
}

void TTabGestTempsTirZent::InitValeurLigneSansNumVoie(std::int32_t index)
{
    const int ligne = index + 1;
    // Nothing is written when the row lies beyond the grid, as in a full program that has no entry
    // row.
    if (ligne >= GetRowCount())
        return;
    for (ColonneTemps c : ColonnesTemps) {
        std::string texte;
        switch (c) {
        case ColonneTemps::Tir:
            texte = std::to_string(index);
            break;
        case ColonneTemps::Voie:
            texte = "??";
            break;
        case ColonneTemps::Type:
            texte = TextTypeTir(TirManuel);
            break;
        case ColonneTemps::Retard:
        case ColonneTemps::RetardAbsolu:
            texte = "0";
            break;
        case ColonneTemps::Hms:
            texte = SecondToString(0);
            break;
        case ColonneTemps::Description:
            break;
        }
        SetCellule(Rang(c), ligne, texte);
    }
}

CodeRetour TTabGestTempsTirZent::RegenAffichTirAutoEtSuiv(int ligne)
{
    // Row 0 is the title row and is refused.
    if (ligne < 1)
        return ErrIndexHorsTable;
    // Reads the records directly: a redisplay must not touch the model's last error.
    for (int l = ligne; l < GetRowCount() && l - 1 < NbTirMax && !Modele->Tir(l - 1).Inactif; ++l) {
        // The first row is always rewritten, then each following row while the model says it is
        // chained. The loop also stops at the grid's end, at NbTirMax or at an inactive shot. With
        // rows 3 and 4 chained and row 5 not, ligne 2 rewrites rows 2, 3 and 4.
        if (l > ligne && !Modele->TirAutoEnchaine(l - 1))
            break;
        EcritTemps(l);
    }
    return Succes;
}

void TTabGestTempsTirZent::Message(GenreMessage genre, const std::string& texte)
{
    Msg.Affiche(genre, texte, Boutons::Ok);
}

void TTabGestTempsTirZent::Change()
{
    if (OnTableauChange)
        OnTableauChange();
}

void TTabGestTempsTirZent::ActiveMenuUndo(bool notifier, const NomEtape& nom, int fusion)
{
    // Without a model or a history, edits take no undo point. `notifier` decides whether
    // OnAnnulation hears of the new step.
    if (!Modele || !Historique)
        return;
    Historique->PrendPoint(nom, {}, fusion);
    if (notifier && OnAnnulation)
        OnAnnulation();
}

void TTabGestTempsTirZent::AnnuleDerniereAction(ChoixAnnulation* choix)
{
    // The editor closes whatever happens. The table is rebuilt only when the history actually
    // undid a step.
    FermeEditeur(); // the rows change under it
    if (Modele && Historique && Historique->Annule(choix))
        ActulaiserAffichage();
}

void TTabGestTempsTirZent::RefaireDerniereAction(ChoixAnnulation* choix)
{
    FermeEditeur();
    // Redo stops here when nothing can be redone; otherwise the listener is told and the table is
    // rebuilt.
    if (!Modele || !Historique || !Historique->RetablissementPossible())
        return;
    Historique->Refait(choix);
    if (OnAnnulation)
        OnAnnulation();
    ActulaiserAffichage();
}

// ---- Applying edits -------------------------------------------------------

void TTabGestTempsTirZent::AppliqueCourante(bool avecAnnulationDescription)
{
    const int ligne = Row();
    // Row 0 is the title row and is never applied.
    if (ligne < 1 || !Modele)
        return;
    switch (Colonne(Col())) {
    case ColonneTemps::Voie:
        AppliqueVoie(ligne);
        break;
    case ColonneTemps::Type:
        AppliqueType(ligne, ListeType.Index);
        break;
    case ColonneTemps::Retard:
        AppliqueRetard(ligne);
        break;
    case ColonneTemps::RetardAbsolu:
        AppliqueRetardAbsolu(ligne);
        break;
    case ColonneTemps::Description:
        AppliqueDescription(ligne, avecAnnulationDescription);
        break;
    case ColonneTemps::Tir:
    case ColonneTemps::Hms:
        break; // no input
    }
}

void TTabGestTempsTirZent::AppliqueVoie(int ligne)
{
    const std::int32_t i = ligne - 1;
    const auto saisi = LitEntierSaisi(Cellule(ColVoie, ligne));
    Saisie = false;
    // Non-numeric input is refused with a message, and the cell shows the model's channel again.
    if (!saisi) {
        Message(GenreMessage::Erreur, MsgPasEntier.Selon(LangueCourante));
        SetCellule(ColVoie, ligne, std::to_string(Modele->GetNumeroVoie(i)));
        return;
    }
    const std::int32_t ancienne = Modele->GetNumeroVoie(i);
    // Nothing is applied, and no message is shown, when the model does not accept the shot's
    // present channel number.
    if (!Modele->NumeroVoieValide(ancienne))
        return;
    // A number beyond 32 bits is as invalid as any other out-of-range channel.
    const long long v = *saisi;
    // For example, 5000000000 goes to the model as -1.
    const std::int32_t voie =
        v < 0 || v > std::numeric_limits<std::int32_t>::max() ? -1 : static_cast<std::int32_t>(v);
    // The undo point is taken before the model call, whatever that call returns.
    ActiveMenuUndo(true, NommeEtape(GenreEtape::Voie, i));
    const CodeRetour code = Modele->SetNumeroVoie(i, voie);
    const Langue l = LangueCourante;
    // Refusals put the old channel back in the cell. An already used channel only warns, and the
    // new value stays.
    switch (code) {
    case Succes:
        break;
    case ErrVoieInvalide:
        SetCellule(ColVoie, ligne, std::to_string(ancienne));
        Message(GenreMessage::Erreur, Formate(MsgVoieInexistante.Selon(l), {v, i}));
        break;
    case ErrVoieDeSecours:
        SetCellule(ColVoie, ligne, std::to_string(ancienne));
        Message(GenreMessage::Erreur, Formate(MsgVoieSecours.Selon(l), {v, i, ancienne}));
        break;
    case ErrVoieDejaUtilisee:
        Message(GenreMessage::Avertissement, Formate(MsgVoieUtilisee.Selon(l), {v, i}));
        break;
    case ErrIndexHorsTable:
    case ErrTirInactif:
        Message(GenreMessage::Erreur, Formate(MsgTirInactif.Selon(l), {i}));
        break;
    default:
        SetCellule(ColVoie, ligne, std::to_string(ancienne));
        Message(GenreMessage::Erreur, Formate(MsgErreurInattendue.Selon(l), {Modele->GetDerniereErreur()}));
        break;
    }
}

void TTabGestTempsTirZent::AppliqueType(int ligne, int item)
{
    const std::int32_t i = ligne - 1;
    // The start row and inactive shots never change type; Saisie is cleared in every case.
    // Otherwise the plan is realigned with an identity mapping because no shot moved. The cell
    // then shows the type the model actually kept, and the chained times below are rewritten.
    if (ligne > 1 && Modele->TirActif(i)) {
        ActiveMenuUndo(true, NommeEtape(GenreEtape::Type, i));
        // Item 0 is manual and 1 automatic, the order in which ListeType.Items is filled.
        const bool manuel = item == 0;
        Modele->SetTypeTir(i, manuel, false);
        RecalePlanSur(CorrespondanceIdentique());
        SetCellule(ColType, ligne, TextTypeTir(Modele->Tir(i).Manuel ? TirManuel : TirAutomatique));
        RegenAffichTirAutoEtSuiv(ligne);
    }
    Saisie = false;
}

void TTabGestTempsTirZent::SignaleResultatTemps(CodeRetour code, int ligne, int colonne, double saisi,
                                                const std::string& ancien)
{
    // Adjusted values and moved following times count as done, so the cell is not restored and the
    // chain is redisplayed. Any other code puts the old text back. A remark is shown whenever
    // MessageResultatTemps returns one, done or not.
    const bool fait = code == Succes || code == ErrValeurAjustee || code == ErrTempsSuivantsDeplaces;
    if (!fait)
        SetCellule(colonne, ligne, ancien);
    if (const auto remarque = MessageResultatTemps(LangueCourante, *Modele, code, ligne - 1, saisi, Separateur))
        Affiche(Msg, *remarque);
    if (fait)
        RegenAffichTirAutoEtSuiv(ligne);
}

void TTabGestTempsTirZent::AppliqueRetard(int ligne)
{
    const std::int32_t i = ligne - 1;
    const auto saisi = LitNombreSaisi(Cellule(ColRetard, ligne));
    Saisie = false;
    // The old text is taken before the call, rounded to tenths like the display, so a refusal can
    // restore it.
    const std::string ancien = Decimal(ArrondiDixieme(Modele->GetRetard(i)));
    if (!saisi) {
        SetCellule(ColRetard, ligne, ancien);
        Message(GenreMessage::Avertissement, MsgPasNombre.Selon(LangueCourante));
        return;
    }
    // Input is rounded with ArrondiDixieme, the same rounding the restored text uses.
    const double x = ArrondiDixieme(*saisi);
    ActiveMenuUndo(true, NommeEtape(GenreEtape::Retard, i));
    SignaleResultatTemps(Modele->SetRetard(i, x, false), ligne, ColRetard, x, ancien);
}

void TTabGestTempsTirZent::AppliqueRetardAbsolu(int ligne)
{
    const std::int32_t i = ligne - 1;
    const auto saisi = LitNombreSaisi(Cellule(ColAbsolu, ligne));
    Saisie = false;
    if (!saisi) {
        Message(GenreMessage::Avertissement, MsgPasNombre.Selon(LangueCourante));
        SetCellule(ColAbsolu, ligne, Decimal(ArrondiDixieme(Modele->GetRetardAbsolu(i))));
        return;
    }
    ChangementRetardAbsolu(i, ArrondiDixieme(*saisi), true);
}

// Returns the model's code, or ErrTirInactif without a model. With `avecAnnulation` false no undo
// point is taken here.
CodeRetour TTabGestTempsTirZent::ChangementRetardAbsolu(std::int32_t index, double temps, bool avecAnnulation)
{
    if (!Modele)
        return ErrTirInactif;
    const std::string ancien = Decimal(ArrondiDixieme(Modele->GetRetardAbsolu(index)));
    if (avecAnnulation)
        ActiveMenuUndo(true, NommeEtape(GenreEtape::RetardAbsolu, index));
    const CodeRetour code = Modele->SetRetardAbsolu(index, temps, false);
    SignaleResultatTemps(code, index + 1, ColAbsolu, temps, ancien);
    return code;
}

void TTabGestTempsTirZent::AppliqueDescription(int ligne, bool avecAnnulation)
{
    // Any text is accepted and no result is checked. ValidationDonnee applies through this path
    // without an undo point.
    if (avecAnnulation)
        ActiveMenuUndo(true, NommeEtape(GenreEtape::Description, ligne - 1));
    Modele->SetDescription(ligne - 1, Cellule(ColDescription, ligne));
    Saisie = false;
}

bool TTabGestTempsTirZent::ValidationDonnee()
{
    // Returns true when nothing was pending and false when pending input has just been applied.
    if (!Saisie || !Modele)
        return true;
    AppliqueCourante(false);
    Saisie = false;
    // Its text is taken: left open, leaving it would apply the text again.
    FermeEditeur();
    ActulaiserAffichage();
    // The document must learn of the change, or closing would not ask to save it.
    Change();
    return false;
}

void TTabGestTempsTirZent::AnnuleSaisie()
{
    if (!Saisie || !Modele)
        return;
    Saisie = false;
    // Typed text is discarded by rewriting the row from the model. Rows with no shot behind them,
    // like the entry row, are left as they are.
    if (Row() >= 1 && Row() - 1 < NbTirs())
        EcritLigne(Row() - 1);
}

// ---- Selection and the entry row -----------------------------------------

void TTabGestTempsTirZent::AjoutLigneEnFinDeTabSiNessecaire(int col, int lig)
{
    const std::int32_t n = NbTirs();
    // Only a selection in the entry row's channel column grows the program: with 4 shots, row 5 in
    // column Voie appends a shot. Any other column of that row returns before the redisplay, and
    // any other row just redisplays the table.
    if (lig == n + 1 && n < NbTirMax) {
        if (col != ColVoie)
            return;
        ActiveMenuUndo(true, NommeEtape(GenreEtape::AjoutTir, n));
        Change();
        // The new shot becomes automatic only when the insertion succeeded and the creation mode
        // asks for it.
        if (Modele->InsertTirs(n - 1, 1, true, true, true) == Succes && ModeCreationVoie == TirAutomatique)
            Modele->SetTypeTir(n, false, true);
        RecalePlanSur(CorrespondanceIdentique()); // appended: no shot moved
    }
    ActulaiserAffichage();
}

bool TTabGestTempsTirZent::SelectCell(int col, int lig)
{
    if (!Modele)
        return false;
    // Refused cells are the start row's channel and type, and the whole Hms column, which takes no
    // input.
    if ((lig == 1 && (col == ColVoie || col == ColType)) || col == ColHms)
        return false;
    if (Col() == ColType)
        ListeType.Visible = false;
    // Moving away from a cell being typed in applies it, with an undo point, before the move.
    if (Saisie && (col != Col() || lig != Row())) {
        Saisie = false;
        AppliqueCourante(true);
        Change();
    }
    AjoutLigneEnFinDeTabSiNessecaire(col, lig);
    const std::int32_t n = NbTirs();
    // In the entry row only the channel column can become current; other cells there are refused
    // after the redisplay.
    if (n < NbTirMax && lig == n + 1 && col != ColVoie)
        return false;
    if (OnLigneSelectionnee)
        OnLigneSelectionnee(lig);
    return true;
}

// Remembers whether the key just pressed was the keypad decimal key, for the KeyPress that
// follows.
void TTabGestTempsTirZent::KeyDown(ToucheBas touche) { ToucheDecimale = touche == ToucheBas::PaveDecimal; }

void TTabGestTempsTirZent::KeyPress(char& touche)
{
    // The keypad's decimal key, "," and "." all type the user's separator in a time.
    if (ToucheDecimale || ((Col() == ColRetard || Col() == ColAbsolu) && EstSeparateurDecimal(touche)))
        touche = Separateur;
    // Setting `touche` to 0 swallows the key. Number columns take digits and backspace, and the
    // two time columns also take the separator. Tab or Enter applies pending input and calls
    // Change; anything else is swallowed with a warning sound. The type column takes only Tab and
    // Enter, and the description takes every key.
    const bool validation = touche == ToucheTab || touche == ToucheEntree;
    switch (Colonne(Col())) {
    case ColonneTemps::Voie:
    case ColonneTemps::Retard:
    case ColonneTemps::RetardAbsolu: {
        const bool accepte = EstChiffre(touche) || touche == ToucheRetour || (Col() != ColVoie && touche == Separateur);
        if (accepte) {
            Saisie = true;
        } else if (validation) {
            if (Saisie) {
                Saisie = false;
                AppliqueCourante(true);
            }
            // Change runs on every validation key, even with nothing pending.
            Change();
        } else {
            touche = 0;
            Sonore.Joue(Son::Avertissement);
        }
        break;
    }
    case ColonneTemps::Type:
        if (!validation)
            touche = 0;
        break;
    case ColonneTemps::Description:
        if (validation) {
            if (Saisie) {
                Saisie = false;
                AppliqueDescription(Row(), true);
            }
            Change();
        } else {
            Saisie = true;
        }
        break;
    case ColonneTemps::Tir:
    case ColonneTemps::Hms:
        break;
    }
}

std::string TTabGestTempsTirZent::GetEditText(int col, int lig)
{
    if (col == ColType && lig > 0 && Modele) {
        const std::int32_t i = lig - 1;
        // The list opens on item 1 only for an active automatic shot. Inactive shots and rows past
        // NbTirMax open on item 0.
        ListeType.Index = i < NbTirMax && !Modele->Tir(i).Inactif && !Modele->Tir(i).Manuel ? 1 : 0;
        ListeType.Visible = true;
        MarqueCourante();
    }
    return Cellule(col, lig);
}

void TTabGestTempsTirZent::SetEditText(int col, int lig, const std::string& texte)
{
    // Text that arrives without keys (pasted) is an edit all the same.
    if (texte != Cellule(col, lig) && col != ColType && col != ColHms && col != ColTir)
        Saisie = true;
    GrilleTexte::SetEditText(col, lig, texte);
}

void TTabGestTempsTirZent::ChoixListeDeroulante(int item)
{
    ListeType.Visible = false;
    EditorMode = false;
    // Any item other than 0 or 1 only closes the list.
    if (item != 0 && item != 1) {
        MarqueCourante();
        return;
    }
    ListeType.Index = item;
    AppliqueType(Row(), item);
    Change();
    MarqueCourante();
}

void TTabGestTempsTirZent::FermeEditeur()
{
    // Publishes only when an editor or the list was actually open, so repeated calls cost nothing.
    if (!EditorMode && !ListeType.Visible)
        return;
    EditorMode = false;
    ListeType.Visible = false;
    MarqueCourante();
}

void TTabGestTempsTirZent::ClicLigne(int col, int lig)
{
    if (!Modele || lig < FixedRows || lig >= GetRowCount() || col < 0 || col >= GetColCount() || CelluleAtteignable(col, lig))
        return;
    // A pending edit is applied before the click moves anything.
    if (Saisie) {
        Saisie = false;
        AppliqueCourante(true);
        Change();
    }
    FermeEditeur();
    // The entry row is no shot: the click selects nothing there.
    if (lig > NbTirs())
        return;
    // The move skips the SelectCell hook, so a click never creates a shot. MarqueCourante
    // publishes even when the cell did not move.
    PlaceCourante(col, lig);
    MarqueCourante();
    if (OnLigneSelectionnee)
        OnLigneSelectionnee(lig);
}

void TTabGestTempsTirZent::Exit()
{
    // Leaving the grid commits the edit: a cell must never show a value the
    // model does not hold.
    if (!ListeType.Visible)
        ValidationDonnee();
}

// ---- Insertion, deletion -------------------------------------------------

void TTabGestTempsTirZent::InsertLigneApresSelect()
{
    if (!Modele || Row() < 1)
        return;
    ValidationDonnee(); // what is being typed is taken first, not thrown away
    FermeEditeur();
    ActiveMenuUndo(true, NommeEtape(GenreEtape::InsertionTir, Row() - 1));
    Modele->InsertTirs(Row() - 1, 1, false, ModeCreationVoie == TirManuel, false);
    // Success is read from the model's last error, not from a returned code. Only then is the plan
    // shifted by one insertion at Row() - 1 and the table rebuilt.
    if (Modele->GetDerniereErreur() == Succes) {
        RecalePlanSur(CorrespondanceInsertion(Row() - 1, 1));
        ActulaiserAffichage();
        Change(); // the program changed: the document must ask before closing
    }
}

void TTabGestTempsTirZent::SupprLigneSelect()
{
    if (!Modele || Row() < 1)
        return;
    ValidationDonnee(); // what is being typed is taken first, not thrown away
    FermeEditeur();
    ActiveMenuUndo(true, NommeEtape(GenreEtape::SuppressionTir, Row() - 1));
    Modele->SupprTir(Row() - 1);
    if (Modele->GetDerniereErreur() == Succes) {
        RecalePlanSur(CorrespondanceSuppression(Row() - 1));
        ActulaiserAffichage();
        // The current row is pulled back to the new last shot: with 5 shots and row 5 current,
        // deleting leaves 4 shots and row 4.
        PlaceCourante(Col(), std::min(Row(), NbTirs()));
        Change();
    }
}

void TTabGestTempsTirZent::RecalePlanSur(const CorrespondanceTirs& correspondance)
{
    // Without a plan or a model nothing is realigned.
    if (Plan && Modele)
        RecalePlan(*Plan, *Modele, correspondance);
}

// ---- Texts for files and printing ----------------------------------------

void TTabGestTempsTirZent::TextTitreColone(std::vector<std::string>& textes) const
{
    textes.clear();
    for (ColonneTemps c : ColonnesTemps)
        textes.push_back(TitreColonneTemps(c).Selon(LangueCourante));
}

bool TTabGestTempsTirZent::TextLigneDeTir(std::int32_t index, std::vector<std::string>& textes) const
{
    const int ligne = index + 1;
    // A negative index, or a row beyond the grid, gives false and leaves `textes` untouched.
    if (index < 0 || ligne >= GetRowCount())
        return false;
    textes.clear();
    for (int c = 0; c < NbColonnesTemps; ++c)
        textes.push_back(Cellule(c, ligne));
    return true;
}

void TTabGestTempsTirZent::TextPourDefTailleColone(std::vector<std::string>& textes) const
{
    TextTitreColone(textes);
    // On a tie the first argument wins, and lengths are byte counts.
    const auto plusLong = [](const std::string& a, const std::string& b) { return a.size() >= b.size() ? a : b; };
    // The type column is sized for the longest of its title and both labels, and the Hms column
    // for its title and every time shown. Other columns keep their titles.
    textes[ColType] = plusLong(plusLong(textes[ColType], TextTypeTir(TirAutomatique)), TextTypeTir(TirManuel));
    for (int l = 1; l < GetRowCount(); ++l)
        textes[ColHms] = plusLong(textes[ColHms], Cellule(ColHms, l));
}

void TTabGestTempsTirZent::TextPlusLongParColone(std::vector<std::string>& textes) const
{
    // Every row below the titles counts, the entry row included.
    textes.assign(static_cast<std::size_t>(GetColCount()), std::string());
    for (int l = 1; l < GetRowCount(); ++l)
        for (int c = 0; c < GetColCount(); ++c)
            if (Cellule(c, l).size() > textes[static_cast<std::size_t>(c)].size())
                textes[static_cast<std::size_t>(c)] = Cellule(c, l);
}

void TTabGestTempsTirZent::CalculLargeurMaxDescription(int largeurClient)
{
    int total = 0;
    for (int c = 0; c < GetColCount(); ++c)
        total += LargeurColonne(c);
    // Widens only the description column, so the columns fill the client width less one pixel.
    // Widths totaling 500 in a 600-pixel client add 99 to the description. It never shrinks.
    if (total < largeurClient)
        SetLargeurColonne(ColDescription, LargeurColonne(ColDescription) + largeurClient - total - 1);
}

void TTabGestTempsTirZent::Resize(int largeurClient) { CalculLargeurMaxDescription(largeurClient); }

StyleCellule TTabGestTempsTirZent::Style(int col, int lig) const
{
    StyleCellule style;
    // Description cells are left-aligned with a 5-pixel indent, the title included.
    if (col == ColDescription) {
        style.Aligne = Alignement::Gauche;
        style.RetraitGauche = 5;
    }
    if (lig < 1 || col < 1 || !Modele)
        return style;
    // The start row gets CouleurDepart, with GrisClair in its type cell. Type cells of manual
    // shots get GrisClair. All other cells keep the toolkit's colours.
    if (lig == 1) {
        style.ParDefaut = false;
        style.Fond = col == ColType ? GrisClair : CouleurDepart;
    } else if (col == ColType && lig - 1 < NbTirs() && Modele->Tir(lig - 1).Manuel) {
        style.ParDefaut = false;
        style.Fond = GrisClair;
    }
    return style;
}

} // namespace Zent
