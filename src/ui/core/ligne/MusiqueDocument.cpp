#include "ui/core/ligne/MusiqueDocument.h"

#include "audio/Avancement.h"

#include <cmath>

namespace Zent::Ligne {

namespace {

constexpr TexteBilingue TexteChargement{"Chargement de la musique : %i %%", "Loading the music: %i %%"};

} // namespace

MusiqueDocument::MusiqueDocument() : Cache(Audio::DossierCache()) {}

MusiqueDocument::~MusiqueDocument() = default;

void MusiqueDocument::Charge(const std::string& cheminAbsolu)
{
    if (cheminAbsolu == Chemin)
        return;
    Tache.reset(); // cancels the previous load and waits for it
    EnCoursDeLecture.reset();
    Chemin = cheminAbsolu;
    Resultat = {};
    if (Chemin.empty()) {
        EtatCourant = EtatMusique::Aucune;
        return;
    }
    EtatCourant = EtatMusique::Chargement;
    auto resultat = std::make_shared<Audio::ResultatCretes>();
    EnCoursDeLecture = resultat;
    Tache = std::make_unique<Audio::TacheSon>([resultat, chemin = Chemin, cache = Cache](Audio::Avancement& a) {
        *resultat = Audio::CretesDuFichier(chemin, cache, &a);
    });
}

bool MusiqueDocument::Sonde()
{
    if (!Tache || !Tache->Finie())
        return false;
    Tache->Attends();
    Tache.reset();
    Resultat = std::move(*EnCoursDeLecture);
    EnCoursDeLecture.reset();
    EtatCourant = Resultat.Erreur == Audio::ErreurSon::Aucune ? EtatMusique::Chargee : EtatMusique::Erreur;
    if (EtatCourant == EtatMusique::Erreur)
        Resultat.Cretes = {};
    if (OnFin)
        OnFin();
    return true;
}

void MusiqueDocument::Attends()
{
    if (Tache)
        Tache->Attends();
    Sonde();
}

double MusiqueDocument::Progression() const { return Tache ? Tache->Proportion() : 0.0; }

std::string MusiqueDocument::TexteProgression(Langue langue) const
{
    if (!EnCours())
        return {};
    return Formate(TexteChargement.Selon(langue), {static_cast<int>(std::floor(Progression() * 100.0))});
}

} // namespace Zent::Ligne
