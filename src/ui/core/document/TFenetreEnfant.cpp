/*
 * Holds the logic of one show's document window. This covers the header fields, the backup
 * channels of keys F5 to F8, the creation-mode and priority choices, and the tab list: tab 0 is
 * the time table, tab 1 the outputs assignment (only while satellites exist), and tabs 2 and on
 * are one per satellite, named after it. Edits go through the tables, which take undo points in
 * the shared HistoriqueAnnulation. The window then marks itself modified and informs the host
 * (menu commands, tips, closing) and the registered observers (time, satellites, plan, current
 * shot, language). Undo, redo and the shot commands work only while the time tab is shown.
 */
#include "ui/core/document/TFenetreEnfant.h"

#include "model/texte/Saisie.h"
#include "model/texte/TextesVues.h"

#include <algorithm>

namespace Zent {

namespace {

constexpr TexteBilingue MsgSecoursInvalide{
    "Le numero de voie de secours %i n'est pas valide\n\r  -Il n'est pas compris entre %i et %i \n\r",
    "The backup way number %i is not valid.\n\r  -It is not located between %i and %i. \n\r"};
constexpr TexteBilingue MsgDejaSecours{
    "La voie n°%i est déjà une voie de secours.\n\rVous devez choisir une autre voie de secours pour le bouton F%i",
    "The way N°%i is already a backup way.\n\rYou must select another backup way for the pushbutton F%i."};
constexpr TexteBilingue MsgSauvegarder{"Voulez-vous sauvegarder le fichier %s ?", "Do you want to save the file %s ?"};

constexpr const TexteBilingue& OngletTemps = NomVueTemps;
constexpr const TexteBilingue& OngletSorties = NomVueSorties;

bool EstChiffre(char c) { return c >= '0' && c <= '9'; }
// Digits and the three editing keys named here are the only keys the numeric fields accept.
bool ToucheDeChamp(char c) { return EstChiffre(c) || c == ToucheRetour || c == ToucheTab || c == ToucheEntree; }

} // namespace

TextesFenetreEnfant TFenetreEnfant::Textes(Langue l)
{
    TextesFenetreEnfant t;
    t.LabelTitre = TexteBilingue{"Nom du feu d'artifice :", "Name of the show :"}.Selon(l);
    t.HintTitre = Formate(TexteBilingue{"Nom qui sera affiché dans l'%s", "Name will be displayed in the %s "}.Selon(l),
                          {CQ52::GetNomAppareil()});
    t.LabelVersion = EtiquetteVersion.Selon(l);
    t.HintVersion = TexteBilingue{"Version du programme", "Program version"}.Selon(l);
    t.LabelNumSerie = EtiquetteNumSerie.Selon(l);
    t.HintNumSerie = TexteBilingue{"Contient le numéro de série", "Include the serial number"}.Selon(l);
    t.TitreSecours = TexteBilingue{"Voie de secours :", "Backup way :"}.Selon(l);
    // Keys 0 to 3 are labelled F5 to F8.
    for (int k = 0; k < 4; ++k) {
        t.LabelsSecours[static_cast<std::size_t>(k)] = Formate(TexteBilingue{"Touche F%i :", "Key F%i :"}.Selon(l), {k + 5});
        t.HintsSecours[static_cast<std::size_t>(k)] =
            Formate(TexteBilingue{"Definition de la voie pour le bouton de secours n°F%i",
                                  "Setting the backup way for the pushbutton N°F%i"}
                        .Selon(l),
                    {k + 5});
    }
    t.CaptionModeCreation = TexteBilingue{"Mode de création de voies", "Way Craeting mode"}.Selon(l);
    const std::string modeItem = TexteBilingue{"Mode %s", "%s Mode"}.Selon(l);
    t.ItemsModeCreation = {Formate(modeItem, {TexteBilingue{"Manuel", "Manual"}.Selon(l)}),
                           Formate(modeItem, {TexteBilingue{"Automatique", "Automatic"}.Selon(l)})};
    t.CaptionPriorite = TexteBilingue{"Gestion du Temps", "Time management"}.Selon(l);
    t.HintPriorite =
        TexteBilingue{"Permet de choisir entre l'utilistation du temps total ou du temps entre 2 voies pour les "
                      "calculs lors des modifcations de temps",
                      "Choose the Total time or the Time between 2 ways for the calculation during modifications of "
                      "timing"}
            .Selon(l);
    t.ItemsPriorite = {TexteBilingue{"Temps total prioritaire", "Total time priority"}.Selon(l),
                       TexteBilingue{"Retard voie prioritaire", "Way delay priority"}.Selon(l)};
    t.OngletTemps = OngletTemps.Selon(l);
    t.OngletSorties = OngletSorties.Selon(l);
    return t;
}

TFenetreEnfant::TFenetreEnfant(Messages& messages, Sons& sons, char separateurDecimal, HoteDocument* hote)
    : Msg(messages), Sonore(sons), Separateur(separateurDecimal), Hote(hote), Table(messages, sons, separateurDecimal)
{
    // A new document starts with only the time tab.
    ListeOnglets.push_back(OngletTemps.Selon(LangueCourante));
    for (int k = 0; k < 4; ++k)
        EcritChampSecours(k);
    Table.OnTableauChange = [this] {
        TableauOnChange();
        Notifie(ChangeTemps);
    };
    Table.OnAnnulation = [this] { PrendEtatAnnulation(false); };
    // Row `ligne` shows shot `ligne - 1`, and deleting is allowed only past row 1. Example: row 1
    // tells the observers shot 0 and disables the delete command.
    Table.OnLigneSelectionnee = [this](int ligne) {
        Commande(CommandeDocument::SupprimerTir, ligne > 1);
        NotifieTirCourant(ligne - 1);
    };
    // The table takes undo points in this history and edits this plan and this program.
    Table.SetHistorique(&Historique);
    Table.SetPlan(&Show.Plan);
    Table.SetZentora(&Programme);
    TableSatelite.OnChange = [this] {
        TableauOnChange();
        Notifie(ChangeSatelites);
    };
    Son.OnFin = [this] { FinMusique(); };
}

void TFenetreEnfant::Commande(CommandeDocument commande, bool active)
{
    if (Hote)
        Hote->ActiveCommande(commande, active);
}

void TFenetreEnfant::SetModifie(bool modifie)
{
    // The host hears about the modified flag only when it flips.
    const bool change = modifie != Modifie;
    Modifie = modifie;
    if (change && Hote)
        Hote->ModificationChange(*this);
    // Every modification made outside loading counts and is reported, even when the flag was
    // already set. The recovery copies follow these reports.
    if (modifie && !EnChargement) {
        ++Changements;
        if (Hote)
            Hote->DocumentChange(*this);
    }
}

void TFenetreEnfant::Erreur(const std::string& texte) { Msg.Affiche(GenreMessage::Erreur, texte, Boutons::Ok); }

void TFenetreEnfant::AppliqueLangue(Langue langue)
{
    if (!LangueValide(langue) || langue == LangueCourante)
        return;
    LangueCourante = langue;
    ListeOnglets[0] = OngletTemps.Selon(langue);
    // Tab 1 is renamed only while it is the outputs tab. Without satellites, the list holds the
    // time tab alone.
    if (ListeOnglets.size() > 1 && !ListeSatelites.EstVide())
        ListeOnglets[1] = OngletSorties.Selon(langue);
    Table.SetLangue(langue);
    TableSatelite.SetLangue(langue);
    if (Affectation)
        Affectation->SetLangue(langue);
    DitNomsAnnulation(IndexOnglet == 0); // the steps' names in the new language
    // Observers are told from a copy, in case one leaves while being told.
    const std::vector<ObservateurSpectacle*> observateurs = Observateurs;
    for (ObservateurSpectacle* o : observateurs)
        o->LangueChange();
}

// ---- Header fields ---------------------------------------------------------

void TFenetreEnfant::StringTitreChange(const std::string& texte)
{
    // The title is cut to LongueurTitreMax characters; the version is stored as typed.
    ChampTitre = texte.substr(0, LongueurTitreMax);
    SetModifie(true);
}

void TFenetreEnfant::VersionChange(const std::string& texte)
{
    ChampVersion = texte;
    SetModifie(true);
}

void TFenetreEnfant::NumeroSerieChange(const std::string& texte)
{
    ChampNumSerie = texte.substr(0, LongueurNumSerieMax);
    SetModifie(true);
}

void TFenetreEnfant::NumeroSerieKeyPress(char& touche)
{
    SetModifie(true); // any key counts, even a refused one
    if (!ToucheDeChamp(touche)) {
        // Setting the key to 0 swallows it, so the field never receives it.
        touche = 0;
        Sonore.Joue(Son::Avertissement);
    }
}

// ---- Backup fields -----------------------------------------------------------

void TFenetreEnfant::EcritChampSecours(int k)
{
    // Resyncs the field with the program's channel for key F(k+5) and drops any pending text. k
    // must be 0 to 3.
    ChampSecours& champ = ChampsSecours[static_cast<std::size_t>(k)];
    champ.Position = Programme.VoiesDeSecours()[static_cast<std::size_t>(k)];
    champ.Texte = std::to_string(champ.Position);
    champ.Modifie = false;
}

void TFenetreEnfant::SecoursChange(int k, const std::string& texte)
{
    if (k < 0 || k >= NbVoieSecours)
        return;
    ChampSecours& champ = ChampsSecours[static_cast<std::size_t>(k)];
    // Only the text is recorded. The program changes when PriseEnCompteSecours takes the field
    // over.
    champ.Texte = texte.substr(0, LongueurVoieSecoursMax);
    champ.Modifie = true;
}

void TFenetreEnfant::LabelEditVoieSecourKeyPress(char& touche)
{
    if (!ToucheDeChamp(touche)) {
        touche = 0;
        Sonore.Joue(Son::Avertissement);
    }
}

void TFenetreEnfant::LabelEditVoieSecourChange() { PriseEnCompteSecours(); }

void TFenetreEnfant::PriseEnCompteSecours()
{
    for (int k = 0; k < NbVoieSecours; ++k) {
        ChampSecours& champ = ChampsSecours[static_cast<std::size_t>(k)];
        if (!champ.Modifie)
            continue;
        champ.Modifie = false;
        // Text that does not parse counts as -1 and is then refused as an invalid channel.
        const long long saisi = LitEntierSaisi(champ.Texte).value_or(-1);
        const std::int32_t actuelle = Programme.VoiesDeSecours()[static_cast<std::size_t>(k)];
        if (saisi == actuelle) {
            champ.Texte = std::to_string(saisi);
            return; // the following fields wait for the next take-over
        }
        // Clamping keeps the cast to 32 bits from overflowing. The message still shows the number
        // as typed.
        const auto n = static_cast<std::int32_t>(std::clamp<long long>(saisi, -1, 1000000));
        if (!Programme.NumeroVoieValide(n)) {
            Erreur(Formate(MsgSecoursInvalide.Selon(LangueCourante), {saisi, 0, NbVoieMax - 1}));
            EcritChampSecours(k);
        } else if (Programme.EstVoieSecours(n)) {
            Erreur(Formate(MsgDejaSecours.Selon(LangueCourante), {n, k + 5}));
            EcritChampSecours(k);
        } else {
            SetModifie(true);
            // The undo point is taken before the program changes, so undo gives back the old
            // channel.
            PrendEtatAnnulation(true, NommeEtape(GenreEtape::VoieSecours, k + 5));
            Programme.SetVoieSecours(k, n);
            // Channel 0 is refused by the model: show the channel the key kept.
            EcritChampSecours(k);
            Notifie(ChangeTemps);
        }
    }
}

bool TFenetreEnfant::UpDownVoieSecourChangingEx(int k, int p, SensFleche sens)
{
    if (k < 0 || k >= NbVoieSecours)
        return false;
    ChampSecours& champ = ChampsSecours[static_cast<std::size_t>(k)];
    // A position the field already shows changes nothing.
    if (p == champ.Position)
        return false;
    const std::int32_t actuelle = Programme.VoiesDeSecours()[static_cast<std::size_t>(k)];
    // Past the last channel the arrows wrap. Going up from the top lands on 0, and going down
    // below 0 lands on the last channel.
    if (p != actuelle) {
        if (p > NbVoieMax - 1) {
            p = 0;
            sens = SensFleche::Haut;
        } else if (p < 0) {
            p = NbVoieMax - 1;
            sens = SensFleche::Bas;
        }
        // Channel 0 can never be a backup channel: the arrows skip it with
        // the channels of the other keys.
        const int pas = sens == SensFleche::Bas ? -1 : 1;
        // Stops on the first channel that is neither 0 nor another key's, or on the key's own
        // channel. Example: a key on 7 pressed up to 8, where 8 belongs to another key, moves on
        // to 9.
        while (p != actuelle && (p == 0 || Programme.EstVoieSecours(p)))
            p = (p + pas + NbVoieMax) % NbVoieMax;
    }
    champ.Position = p;
    champ.Texte = std::to_string(p);
    champ.Modifie = true;
    // The arrow's choice goes through the same checks and undo point as a typed value.
    PriseEnCompteSecours();
    return true;
}

// ---- Choices, tabs ---------------------------------------------------------

void TFenetreEnfant::RadioGroupModeCreationClick(int item)
{
    // Item 0 is manual creation and item 1 automatic; any other item is ignored.
    if (item != 0 && item != 1)
        return;
    ItemModeCreation = item;
    Table.SetModeCreationVoie(item == 0 ? TirManuel : TirAutomatique);
}

void TFenetreEnfant::RadioGroupPrioriteClick(int item)
{
    // The priority choice is only stored. Rafale reads it, and undo carries it back and forth.
    if (item == 0 || item == 1)
        ItemPriorite = item;
}

void TFenetreEnfant::TabControlTableauChange(int index)
{
    if (index < 0 || index >= static_cast<int>(ListeOnglets.size()))
        return;
    IndexOnglet = index;
    AfficheOnglet();
}

// 0 for the time tab, 1 for outputs, 2 for any satellite tab.
int TFenetreEnfant::TypeOngletCourant() const { return IndexOnglet <= 0 ? 0 : IndexOnglet == 1 ? 1 : 2; }

void TFenetreEnfant::AfficheOnglet()
{
    const bool temps = IndexOnglet == 0;
    // Outside the time tab, undo and redo are disabled and their tips lose the step names.
    if (!temps) {
        Commande(CommandeDocument::Annuler, false);
        Commande(CommandeDocument::Refaire, false);
        DitNomsAnnulation(false);
    }
    Commande(CommandeDocument::SupprimerTir, temps);
    Commande(CommandeDocument::InsererTir, temps);
    // Cleared on every tab change and looked up again by tab name only for a satellite tab.
    SateliteVue = nullptr;
    if (temps) {
        VueCourante = VueOnglet::TableTemps;
    } else if (IndexOnglet == 1) {
        VueCourante = VueOnglet::Affectation;
        if (Affectation)
            Affectation->GestionAffichageSatelite();
    } else {
        VueCourante = VueOnglet::Satelite;
        SateliteVue = ListeSatelites.RechSatelite(ListeOnglets[static_cast<std::size_t>(IndexOnglet)]);
        TableSatelite.SetSatelite(SateliteVue);
    }
}

void TFenetreEnfant::TableauOnChange()
{
    SetModifie(true);
    // Any change of the tables makes the document savable again.
    Commande(CommandeDocument::Enregistrer, true);
}

void TFenetreEnfant::PlanModifie()
{
    TableauOnChange();
    Notifie(ChangePlan);
}

// ---- Undo and redo -----------------------------------------------------------

int TFenetreEnfant::EtatAnnulation() const
{
    // 1 when undo is possible, even if redo is too; 2 when only redo is possible; 0 otherwise.
    return Historique.AnnulationPossible() ? 1 : Historique.RetablissementPossible() ? 2 : 0;
}

void TFenetreEnfant::MiseAJourCommandesAnnulation()
{
    Commande(CommandeDocument::Annuler, Historique.AnnulationPossible());
    Commande(CommandeDocument::Refaire, Historique.RetablissementPossible());
    DitNomsAnnulation(true);
}

void TFenetreEnfant::DitNomsAnnulation(bool nommes)
{
    if (Hote)
        Hote->NommeAnnulation(BulleAnnulation(false, nommes ? Historique.NomAnnulation() : NomEtape{}, LangueCourante),
                              BulleAnnulation(true, nommes ? Historique.NomRetablissement() : NomEtape{}, LangueCourante));
}

void TFenetreEnfant::PrendEtatAnnulation(bool copie, const NomEtape& nom, int fusion)
{
    // With copie, the table takes the snapshot. Without it, the table has already taken it and
    // called back through OnAnnulation.
    if (copie)
        Table.ActiveMenuUndo(false, nom, fusion);
    // The choices go back with the step the table has just taken.
    Historique.NoteChoix(ChoixCourants());
    MiseAJourCommandesAnnulation();
}

void TFenetreEnfant::InsereTir()
{
    if (IndexOnglet == 0)
        Table.InsertLigneApresSelect();
}

void TFenetreEnfant::SupprimeTir()
{
    // The outputs and satellite tabs show no shot row to delete.
    if (IndexOnglet == 0)
        Table.SupprLigneSelect();
}

void TFenetreEnfant::Annuler()
{
    // Validating first turns a half-typed value into its own step, which this undo then takes
    // back.
    ValidationSaisies(); // a value being typed is an edit like any other
    // The history holds time-table steps only, so undo does nothing on the other tabs.
    if (!Historique.AnnulationPossible() || IndexOnglet != 0)
        return;
    ChoixAnnulation choix = ChoixCourants();
    // `choix` goes in with the current choices and comes back with the ones to restore.
    Table.AnnuleDerniereAction(&choix);
    RemetEtat(choix);
}

void TFenetreEnfant::Refaire()
{
    ValidationSaisies();
    if (!Historique.RetablissementPossible() || IndexOnglet != 0)
        return;
    ChoixAnnulation choix = ChoixCourants();
    Table.RefaireDerniereAction(&choix);
    RemetEtat(choix);
}

void TFenetreEnfant::RemetEtat(ChoixAnnulation choix)
{
    // Going through the click handler also passes the creation mode on to the table.
    RadioGroupModeCreationClick(choix.Creation0 ? 0 : 1);
    ItemPriorite = choix.Priorite0 ? 0 : 1;
    // The backup channels may have been restored with the program, so the fields are re-read.
    for (int k = 0; k < NbVoieSecours; ++k)
        EcritChampSecours(k);
    MiseAJourCommandesAnnulation();
    TableauOnChange(); // the program differs from what was saved
    Notifie(ChangeTemps | ChangeSatelites | ChangePlan);
}

void TFenetreEnfant::AjouteObservateur(ObservateurSpectacle& observateur)
{
    // An observer added twice is told once. Only its address is kept, so it must be removed before
    // it is destroyed.
    if (std::find(Observateurs.begin(), Observateurs.end(), &observateur) == Observateurs.end())
        Observateurs.push_back(&observateur);
}

void TFenetreEnfant::RetireObservateur(ObservateurSpectacle& observateur)
{
    std::erase(Observateurs, &observateur);
}

void TFenetreEnfant::Notifie(unsigned changements)
{
    // A plan change first brings the music in line with the plan.
    if (changements & ChangePlan)
        SuitMusique();
    // A copy: an observer may leave while it is told.
    const std::vector<ObservateurSpectacle*> observateurs = Observateurs;
    for (ObservateurSpectacle* o : observateurs) {
        // Each observer hears the time change, then satellites, then plan.
        if (changements & ChangeTemps)
            o->TempsChanges();
        if (changements & ChangeSatelites)
            o->SatelitesChanges();
        if (changements & ChangePlan)
            o->PlanChange();
    }
}

void TFenetreEnfant::NotifieTirCourant(int tir)
{
    const std::vector<ObservateurSpectacle*> observateurs = Observateurs;
    for (ObservateurSpectacle* o : observateurs)
        o->TirCourantChange(tir);
}

// ---- Window events -----------------------------------------------------------

void TFenetreEnfant::ValidationSaisies()
{
    // The backup fields are always taken over, then only the editor of the tab on show.
    PriseEnCompteSecours();
    if (IndexOnglet == 0)
        Table.ValidationDonnee();
    else if (IndexOnglet == 1 && Affectation)
        Affectation->ValidationDonnee();
    else if (IndexOnglet >= 2)
        TableSatelite.ValidationDonnee();
}

void TFenetreEnfant::FormMouseMove()
{
    // While the output selector is open on the outputs tab, only the backup fields are taken over,
    // and the assignment editor is left alone.
    if (IndexOnglet == 1 && Affectation && Affectation->Selecteur().Visible)
        PriseEnCompteSecours();
    else
        ValidationSaisies();
}

void TFenetreEnfant::Rafale(TGestionRafale& rafale, const std::function<bool()>& montre)
{
    // What is being typed is taken first: left open, the cell editor would
    // later write its text over the salvo.
    Table.ValidationDonnee();
    Table.FermeEditeur();
    // The salvo starts where the cursor is, or not at all.
    const int premier = IndexTirSelectionne();
    // No salvo can start at the selected shot: the user is told why and nothing changes.
    if (!TGestionRafale::PremierTirPossible(Show.Programme, premier)) {
        Msg.Affiche(GenreMessage::Erreur, rafale.TexteDebutImpossible(premier), Boutons::Ok);
        return;
    }
    // The undo point is taken before the dialog runs, so it holds the show without the salvo.
    PrendEtatAnnulation(true, NommeEtape(GenreEtape::Rafale, static_cast<int>(rafale.NbTirs())));
    rafale.SetCible(&Show.Programme);
    rafale.SetPremierTir(premier);
    rafale.SetGardeTempsSuivants(ItemPriorite == 0);
    // `montre` runs the salvo dialog. True means the salvo was written into the program.
    const bool ok = montre();
    if (ok)
        RecalePlan(Show.Plan, Show.Programme, rafale.CorrespondanceEcrite());
    // Named by the size the user chose; a cancelled salvo leaves no step that would undo nothing.
    if (ok)
        Historique.Renomme(NommeEtape(GenreEtape::Rafale, static_cast<int>(rafale.NbTirs())));
    else
        Historique.RetireDernier();
    Rafraichit();
    if (ok) {
        SetModifie(true);
        Notifie(ChangeTemps);
    }
}

void TFenetreEnfant::ChangementHorsTable()
{
    // Used after the program changed outside the table: commands, backup fields and the grid are
    // refreshed, then the change is reported.
    Rafraichit();
    TableauOnChange();
    Notifie(ChangeTemps | ChangePlan);
}

void TFenetreEnfant::Rafraichit()
{
    MiseAJourCommandesAnnulation();
    for (int k = 0; k < NbVoieSecours; ++k)
        EcritChampSecours(k);
    Table.ActulaiserAffichage();
}

void TFenetreEnfant::FormActivate()
{
    // Shot commands and undo belong to the time tab only.
    const bool temps = IndexOnglet == 0;
    // Deleting needs a shot row selected past the first row, as in the row selection handler.
    Commande(CommandeDocument::SupprimerTir, temps && Table.Row() > 1);
    Commande(CommandeDocument::InsererTir, temps);
    Commande(CommandeDocument::SupprimerSatelite, SuppressionSatPossible());
    Commande(CommandeDocument::ProgrammerSatelite, !ListeSatelites.EstVide());
    if (temps) {
        MiseAJourCommandesAnnulation();
    } else {
        Commande(CommandeDocument::Annuler, false);
        Commande(CommandeDocument::Refaire, false);
        DitNomsAnnulation(false);
    }
}

ReponseFermeture TFenetreEnfant::FormClose()
{
    ReponseFermeture reponse = ReponseFermeture::Fermer;
    if (Modifie) {
        // Any answer other than Yes or No, such as closing the box, cancels the close.
        switch (Msg.Affiche(GenreMessage::Confirmation, Formate(MsgSauvegarder.Selon(LangueCourante), {Titrefenetre}),
                            Boutons::OuiNonAnnuler)) {
        case Reponse::Oui:
            reponse = ReponseFermeture::Enregistrer;
            break;
        case Reponse::Non:
            reponse = ReponseFermeture::Fermer;
            break;
        default:
            reponse = ReponseFermeture::Annuler;
            break;
        }
    }
    // The host is told in every case, including a close with nothing to save.
    if (Hote)
        Hote->NotifieFermeture(*this, reponse);
    return reponse;
}

// ---- Satellites ----------------------------------------------------------------

CodeRetour TFenetreEnfant::ControleNouveauSatelite(const std::string& nom, std::uint32_t numSerie,
                                                  int soixantaine) const
{
    // The show decides. A non-zero code is an error unless it is AvertNumSerieVide.
    return Show.ControleNouveauSatelite(nom, numSerie, soixantaine);
}

void TFenetreEnfant::AjouteOngletSorties()
{
    // The outputs tab goes at index 1, so satellite tabs start at 2.
    ListeOnglets.insert(ListeOnglets.begin() + 1, OngletSorties.Selon(LangueCourante));
    // The assignment view is created with the first outputs tab and kept after it goes, so a later
    // one reuses it.
    if (!Affectation) {
        Affectation = std::make_unique<TTabGestTirVoieSat>(Sonore);
        Affectation->SetLangue(LangueCourante);
        Affectation->SetZentora(&Programme);
        Affectation->SetListeSatelites(&ListeSatelites);
        Affectation->OnChange = [this] {
            TableauOnChange();
            Notifie(ChangeSatelites);
        };
    }
}

CodeRetour TFenetreEnfant::AjoutSatelite(const std::string& saisi, std::uint32_t numSerie, int soixantaine)
{
    SetModifie(true); // also when refused
    const std::string nom(Elague(saisi)); // stored as the file gives it back
    const CodeRetour code = ControleNouveauSatelite(nom, numSerie, soixantaine);
    // An empty serial number is only a warning: the satellite is added and the warning returned.
    if (code != 0 && code != AvertNumSerieVide)
        return code;
    if (ListeSatelites.EstVide())
        AjouteOngletSorties();
    ListeSatelites.Ajoute(std::make_unique<Sate::CQ31>(nom, numSerie, soixantaine));
    // The tab carries the trimmed name, the name SuppressionSatelite and AfficheOnglet look up.
    ListeOnglets.push_back(nom);
    // Affectation exists here, since the first satellite created it.
    Affectation->GestionAffichageSatelite();
    // The selected tab index does not change; its view is set up again.
    AfficheOnglet();
    Notifie(ChangeSatelites);
    return code;
}

bool TFenetreEnfant::SuppressionSatelite(const std::string& nom)
{
    Sate::CQ31* satelite = ListeSatelites.RechSatelite(nom);
    if (!satelite)
        return false;
    // Nothing may keep showing the satellite about to be destroyed.
    if (SateliteVue == satelite)
        SateliteVue = nullptr;
    if (TableSatelite.GetSatelite() == satelite)
        TableSatelite.SetSatelite(nullptr);
    ListeSatelites.Supprime(satelite);
    if (Affectation)
        Affectation->GestionAffichageSatelite();
    Notifie(ChangeSatelites);
    // Only satellite tabs: a satellite may be named like a fixed tab of the other language.
    if (ListeOnglets.size() <= 2)
        return false;
    const auto onglet = std::find(ListeOnglets.begin() + 2, ListeOnglets.end(), nom);
    if (onglet == ListeOnglets.end())
        return false;
    const auto indexSupprime = static_cast<int>(onglet - ListeOnglets.begin());
    ListeOnglets.erase(onglet);
    // Once the last satellite tab goes, the outputs tab goes too, leaving the time tab alone.
    if (ListeOnglets.size() == 2) {
        ListeOnglets.erase(ListeOnglets.begin() + 1);
        Commande(CommandeDocument::SupprimerSatelite, false);
    }
    // The selected tab went with the satellite: the last one takes over.
    if (indexSupprime == IndexOnglet || IndexOnglet >= static_cast<int>(ListeOnglets.size()))
        IndexOnglet = static_cast<int>(ListeOnglets.size()) - 1;
    else if (indexSupprime < IndexOnglet)
        --IndexOnglet;
    AfficheOnglet();
    SetModifie(true);
    return true;
}

// True only while satellites exist and their tabs are in the list.
bool TFenetreEnfant::SuppressionSatPossible() const { return !ListeSatelites.EstVide() && ListeOnglets.size() > 1; }

std::string TFenetreEnfant::NomSateliteOngletCourant() const
{
    // Empty on the time and outputs tabs.
    return IndexOnglet >= 2 ? ListeOnglets[static_cast<std::size_t>(IndexOnglet)] : std::string();
}

} // namespace Zent
