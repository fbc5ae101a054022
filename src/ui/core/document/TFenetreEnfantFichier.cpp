// The document's program file and verification operations.
#include "files/CaptionDocument.h"
#include "files/ChargementFeu.h"
#include "files/EcrivainProgramme.h"
#include "files/FichierPlan.h"
#include "files/FichierRecuperation.h"
#include "files/Verification.h"
#include "ui/core/document/AfficheChargement.h"
#include "ui/core/document/TFenetreEnfant.h"

#include <filesystem>
#include <sstream>
#include <system_error>

namespace Zent {

bool TFenetreEnfant::EcritureFichier()
{
    // Without a path nothing is written and no message is shown; the caller must set the file name
    // first.
    if (CheminFichier.empty())
        return false;
    // The plan first; should the program then fail, the plan names the manual
    // shots it was made for and is never applied to others.
    if (!Fichier::EcritPlan(CheminFichier, Show.Plan, Show.Programme) ||
        !Fichier::EcritFichierProgramme(CheminFichier, Show, Separateur)) {
        Erreur(Fichier::TexteErreurEnregistrement(LangueCourante));
        // The path is cleared after a failed write, so the next save returns false until a new
        // name is set.
        CheminFichier.clear();
        return false;
    }
    Titrefenetre = Fichier::CaptionDocument(CheminFichier);
    SetModifie(false);
    // The written file's size and date become the fingerprint that CopieRecuperation carries.
    const Fichier::EmpreinteFichier disque = Fichier::EmpreinteDe(CheminFichier);
    TailleDisque = disque.Taille;
    DateDisque = disque.Date;
    return true;
}

bool TFenetreEnfant::LectureFichier(const std::string& chemin)
{
    // A refused load returns before the fingerprint and the plan are read.
    if (!AppliqueLecture(Fichier::ChargeSpectacle(chemin, Show, LangueCourante, Separateur)))
        return false;
    const Fichier::EmpreinteFichier disque = Fichier::EmpreinteDe(chemin);
    TailleDisque = disque.Taille;
    DateDisque = disque.Date;
    // The plan is read after the program because it is matched against Show.Programme's shots.
    const Fichier::LecturePlan lecture = Fichier::LitPlan(chemin, Show.Programme, Show.Plan);
    const std::string texte = Fichier::TexteLecturePlan(lecture, chemin, LangueCourante);
    if (!texte.empty())
        Msg.Affiche(GenreMessage::Avertissement, texte, Boutons::Ok);
    // AppliqueLecture already notified, but the plan was read after it, so its views are told
    // again.
    Notifie(ChangePlan);
    return true;
}

bool TFenetreEnfant::LectureFlux(std::istream& flux)
{
    // A stream gives no fingerprint and no plan, and the path is left unchanged.
    return AppliqueLecture(Fichier::ChargeSpectacle(flux, Show, LangueCourante, Separateur));
}

Fichier::Recuperation TFenetreEnfant::CopieRecuperation() const
{
    Fichier::Recuperation copie;
    copie.Nom = Titrefenetre;
    copie.CheminUtilisateur = CheminFichier;
    copie.Empreinte = {TailleDisque, DateDisque};
    copie.Programme = Fichier::ContenuProgramme(Show, Separateur);
    // A default plan is not kept, and copie.Plan stays empty, which LectureRecuperation reads as
    // having no plan.
    if (!Show.Plan.ParDefaut()) {
        PlanSpectacle plan = Show.Plan;
        // The copy may be opened from anywhere: a relative music name would
        // then name another file.
        if (!plan.Musique.Chemin.empty() && plan.Musique.Chemin[0] != '/') {
            namespace fs = std::filesystem;
            std::error_code e;
            const fs::path base =
                CheminFichier.empty() ? fs::current_path(e) : fs::path(CheminFichier).parent_path();
            plan.Musique.Chemin = (base / plan.Musique.Chemin).lexically_normal().string();
        }
        copie.Plan = Fichier::TextePlan(plan, Show.Programme);
    }
    return copie;
}

bool TFenetreEnfant::LectureRecuperation(const Fichier::Recuperation& copie)
{
    std::istringstream flux(copie.Programme);
    if (!LectureFlux(flux))
        return false;
    if (!copie.Plan.empty()) {
        const Fichier::LecturePlan lecture = Fichier::LitPlanTexte(copie.Plan, Show.Programme, Show.Plan);
        const std::string texte = Fichier::TexteLecturePlan(lecture, copie.CheminUtilisateur, LangueCourante);
        if (!texte.empty())
            Msg.Affiche(GenreMessage::Avertissement, texte, Boutons::Ok);
        Notifie(ChangePlan);
    }
    // The user's path and fingerprint are set after the load, so Save later replaces the user's
    // file, and the show stays modified from AppliqueLecture.
    CheminFichier = copie.CheminUtilisateur;
    TailleDisque = copie.Empreinte.Taille;
    DateDisque = copie.Empreinte.Date;
    return true;
}

bool TFenetreEnfant::AppliqueLecture(const Fichier::CompteRenduChargement& compteRendu)
{
    AfficheCompteRendu(Msg, compteRendu);
    if (!compteRendu.Charge) {
        // The report has already been shown at this point.
        SetModifie(false); // closing the refused window asks nothing
        return false;
    }
    // While this flag is set, the fills below set the modified flag without counting as edits.
    EnChargement = true;
    // The views fill once, from the show.
    for (int k = 0; k < NbVoieSecours; ++k)
        EcritChampSecours(k);
    Table.ActulaiserAffichage();
    // A channel the program refused shows as the file named it, so that
    // verification reports it.
    for (std::size_t n = 0; n < compteRendu.VoiesLues.size(); ++n) {
        const auto j = static_cast<std::int32_t>(n);
        if (compteRendu.VoiesLues[n] != Programme.Tir(j).Voie)
            Table.SetCellule(Rang(ColonneTemps::Voie), j + 1, std::to_string(compteRendu.VoiesLues[n]));
    }
    if (!ListeSatelites.EstVide()) {
        // The outputs tab comes first, then one tab per satellite in list order. This assumes the
        // affectation grid already exists.
        AjouteOngletSorties();
        for (std::size_t n = 0; n < ListeSatelites.Nombre(); ++n)
            ListeOnglets.push_back(ListeSatelites[n].GetNomSatelite());
        Affectation->GestionAffichageSatelite();
    }
    SetModifie(true); // a loaded window counts as changed
    EnChargement = false;
    Notifie(ChangeTemps | ChangeSatelites | ChangePlan);
    return true;
}

Fichier::TexteAffiche TFenetreEnfant::TexteAfficheTable() const
{
    // Row tir+1 matches the header offset used when the cells are filled.
    return [this](ColonneTemps colonne, std::int32_t tir) { return Table.Cellule(Rang(colonne), tir + 1); };
}

void TFenetreEnfant::VerificationProgramme()
{
    // Pending input is taken over first, so verification sees what is typed.
    ValidationSaisies();
    Fichier::VerificationProgramme(Show, LangueCourante, Erreurs, Avertissements, TexteAfficheTable());
}

void TFenetreEnfant::AfficheVerification()
{
    VerificationProgramme();
    // Nothing is shown when both lists are empty or when there is no host.
    if (Erreurs.empty() && Avertissements.empty())
        return;
    if (Hote)
        Hote->AfficheListeVerification(*this);
}

} // namespace Zent
