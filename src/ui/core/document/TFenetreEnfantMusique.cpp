// The document's music: chosen, removed, its offset, and its loading.
#include "files/CheminMusique.h"
#include "model/texte/Cp1252.h"
#include "ui/core/document/TFenetreEnfant.h"

#include <cmath>

namespace Zent {

namespace {

// The offset's bound in seconds is 24 * 3600 = 86400, one day either way.
const NomEtape EtapeMusique{"musique", "music"};
constexpr double DecalageMax = 24 * 3600.0;

constexpr TexteBilingue MsgSansMusique{
    "%s\nLe spectacle reste sans musique ; le nom du fichier est gardé pour le prochain enregistrement.",
    "%s\nThe show stays without music; the file name is kept for the next save."};

} // namespace

// Every music change goes through here. An identical plan returns before any undo point is taken,
// so a no-op leaves no step. Otherwise ValidationSaisies runs, the undo point is taken, the plan
// is set, and the table and the observers are told.
void TFenetreEnfant::ChangeMusique(const MusiquePlan& musique)
{
    if (musique == Show.Plan.Musique)
        return;
    ValidationSaisies();
    PrendEtatAnnulation(true, EtapeMusique);
    Show.Plan.SetMusique(musique);
    TableauOnChange();
    Notifie(ChangePlan);
}

void TFenetreEnfant::ChoisitMusique(const std::string& cheminAbsolu)
{
    if (cheminAbsolu.empty())
        return;
    MusiquePlan musique = Show.Plan.Musique;
    musique.Chemin = cheminAbsolu;
    ChangeMusique(musique);
}

void TFenetreEnfant::RetireMusique()
{
    // The offset and the beat marks stay: the user may have set them by
    // hand and choose the same music again.
    MusiquePlan musique = Show.Plan.Musique;
    musique.Chemin.clear();
    ChangeMusique(musique);
}

CodeRetour TFenetreEnfant::SetDecalageMusique(double decalage)
{
    // NaN and infinities fail isfinite. A value like 90000 or -90000 fails the 86400 bound.
    if (!std::isfinite(decalage) || std::fabs(decalage) > DecalageMax)
        return ErrRetardHorsLimites;
    MusiquePlan musique = Show.Plan.Musique;
    // The offset is rounded to the millisecond: 1.23456 becomes round(1234.56) / 1000 = 1.235.
    musique.Decalage = std::round(decalage * 1000.0) / 1000.0;
    ChangeMusique(musique);
    return Succes;
}

void TFenetreEnfant::SuitMusique()
{
    // The stored path is resolved against the document's path. The player reloads only when the
    // result differs from what it holds, so repeated calls do nothing.
    const std::string chemin = Fichier::CheminMusiqueAbsolu(Show.Plan.Musique.Chemin, CheminFichier);
    if (chemin == Son.CheminAbsolu())
        return;
    Son.Charge(chemin);
    // The list is copied before the loop, so an observer's answer may add or remove observers
    // without breaking the iteration.
    const std::vector<ObservateurSpectacle*> observateurs = Observateurs;
    for (ObservateurSpectacle* o : observateurs)
        o->MusiqueChange();
}

void TFenetreEnfant::FinMusique()
{
    const Audio::ErreurSon erreur = Son.Erreur();
    // A cancelled load is not reported; only a real failure warns the user. The observers are told
    // in every case, failure or not.
    if (erreur != Audio::ErreurSon::Aucune && erreur != Audio::ErreurSon::Annule) {
        const std::string texte = Audio::TexteErreurSon(erreur, Utf8VersCp1252(Son.CheminAbsolu()), LangueCourante);
        Msg.Affiche(GenreMessage::Avertissement, Formate(MsgSansMusique.Selon(LangueCourante), {texte}), Boutons::Ok);
    }
    const std::vector<ObservateurSpectacle*> observateurs = Observateurs;
    for (ObservateurSpectacle* o : observateurs)
        o->MusiqueChange();
}

} // namespace Zent
