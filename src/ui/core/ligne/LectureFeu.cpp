/*
 * Plays a show on the sound device when it can and on a monotonic clock when it cannot, keeping
 * one playhead in show time. Each run starts in Demarre from Tete and ends in Coupe, which folds
 * the time heard back into Tete; a setting changed while playing runs Coupe, the change, then
 * Demarre, so the device is asked again from the current position. Position adds the time heard at
 * the run's speed and wraps it into the loop when one was active at the start. Surveille hands a
 * failed device over to the silent clock.
 */
#include "ui/core/ligne/LectureFeu.h"

#include "ui/core/ligne/TextesLecture.h"

#include <chrono>
#include <cmath>

namespace Zent::Ligne {

double SourceTempsSysteme::Maintenant() const
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

LectureSpectacle::LectureSpectacle(SourceTemps& temps, SortieSon* son) : Temps(temps), Son(son) {}

LectureSpectacle::~LectureSpectacle()
{
    if (SurSon)
        Son->Arrete();
}

double LectureSpectacle::Avance(double ecoule) const
{
    // Negative elapsed time counts as zero. Loop 10 to 14, run from 12, 5 s heard: t = 17, then 10
    // + fmod(3, 4) = 13.
    const double t = Tete + std::max(0.0, ecoule) * Vitesse;
    if (!BoucleActive || t < BoucleFin)
        return t;
    // The device plays the passage again from its start at each end.
    return BoucleDebut + std::fmod(t - BoucleFin, BoucleFin - BoucleDebut);
}

double LectureSpectacle::Position() const
{
    // Outside a run, Tete is the playhead itself.
    if (Etat_ != EtatLecture::Lecture)
        return Tete;
    return Avance(SurSon ? Son->Ecoule() : Temps.Maintenant() - Origine);
}

void LectureSpectacle::Demarre()
{
    const MusiqueLecture musique = OnMusique ? OnMusique() : MusiqueLecture{};
    // A playhead outside the loop jumps to its start, so a looped run always begins inside the
    // passage.
    if (Boucle() && (Tete < BoucleDebut || Tete >= BoucleFin))
        Tete = BoucleDebut;
    BoucleActive = Boucle();
    SurSon = false;
    if (!Son)
        Silence = RaisonSilence::Desactivee;
    else if (musique.Chemin.empty())
        Silence = RaisonSilence::SansMusique;
    else {
        DemandeSon d;
        d.Musique = musique.Chemin;
        // The device is asked in music time: show time plus Decalage, loop and clicks alike.
        d.Debut = Tete + musique.Decalage;
        d.Vitesse = Vitesse;
        if (BoucleActive) {
            d.BoucleDebut = BoucleDebut + musique.Decalage;
            d.BoucleFin = BoucleFin + musique.Decalage;
        }
        if (AvecClics)
            for (const double b : musique.Battements)
                d.Clics.push_back(b + musique.Decalage);
        // Any result but Joue leaves the run on the silent clock, with its reason.
        switch (Son->Demarre(d)) {
        case ResultatSon::Joue:
            SurSon = true;
            Silence = RaisonSilence::Aucune;
            break;
        case ResultatSon::SansSortie: Silence = RaisonSilence::SansSortie; break;
        case ResultatSon::MusiqueIllisible: Silence = RaisonSilence::MusiqueIllisible; break;
        }
    }
    Origine = Temps.Maintenant();
    Etat_ = EtatLecture::Lecture;
    DejaJoue = true;
}

void LectureSpectacle::Coupe()
{
    // Read before SurSon clears, since Position still needs the device's elapsed time.
    Tete = Position();
    if (SurSon)
        Son->Arrete();
    SurSon = false;
}

void LectureSpectacle::Relance()
{
    // Not playing: nothing to restart, observers are only told.
    if (Etat_ != EtatLecture::Lecture)
        return Signale();
    Coupe();
    Demarre();
    Signale();
}

void LectureSpectacle::Signale()
{
    if (OnChange)
        OnChange();
}

void LectureSpectacle::Joue()
{
    if (Etat_ == EtatLecture::Lecture)
        return;
    Demarre();
    Signale();
}

void LectureSpectacle::Pause()
{
    if (Etat_ != EtatLecture::Lecture)
        return;
    Coupe();
    // Coupe leaves the state at Lecture; it moves to Pause only after.
    Etat_ = EtatLecture::Pause;
    Signale();
}

void LectureSpectacle::Bascule()
{
    if (Etat_ == EtatLecture::Lecture)
        Pause();
    else
        Joue();
}

void LectureSpectacle::Place(double tempsSpectacle)
{
    // A non-finite time leaves the playhead where it is.
    if (!std::isfinite(tempsSpectacle))
        return;
    const bool joue = Etat_ == EtatLecture::Lecture;
    if (joue)
        Coupe();
    Tete = tempsSpectacle;
    if (joue)
        Demarre();
    Signale();
}

void LectureSpectacle::SetDemiVitesse(bool demi)
{
    if (demi == DemiVitesse())
        return;
    if (Etat_ == EtatLecture::Lecture)
        Coupe();
    Vitesse = demi ? 0.5 : 1.0;
    if (Etat_ == EtatLecture::Lecture)
        Demarre();
    Signale();
}

bool LectureSpectacle::SetBoucle(double debut, double fin)
{
    // A bad or too short passage clears any loop instead.
    if (!std::isfinite(debut) || !std::isfinite(fin) || fin - debut < DureeBoucleMin) {
        SansBoucle();
        return false;
    }
    if (Etat_ == EtatLecture::Lecture)
        Coupe();
    BoucleDebut = debut;
    BoucleFin = fin;
    if (Etat_ == EtatLecture::Lecture)
        Demarre();
    Signale();
    return true;
}

void LectureSpectacle::SansBoucle()
{
    if (!Boucle())
        return;
    if (Etat_ == EtatLecture::Lecture)
        Coupe();
    BoucleDebut = BoucleFin = 0.0;
    BoucleActive = false;
    if (Etat_ == EtatLecture::Lecture)
        Demarre();
    Signale();
}

void LectureSpectacle::SetClics(bool clics)
{
    if (clics == AvecClics)
        return;
    AvecClics = clics;
    // Clicks are part of the device request, so a run in progress starts again to take them.
    Relance();
}

void LectureSpectacle::Surveille()
{
    // Only a run on the device can fail this way.
    if (Etat_ != EtatLecture::Lecture || !SurSon || !Son->EnPanne())
        return;
    // The last position the device gave goes on, silently.
    Tete = Position();
    Son->Arrete();
    SurSon = false;
    // The silent clock counts from the handover, with Tete as the new start.
    Origine = Temps.Maintenant();
    Silence = RaisonSilence::Panne;
    Signale();
}

std::string LectureSpectacle::Statut(Langue langue) const
{
    if (!DejaJoue)
        return {};
    switch (Silence) {
    case RaisonSilence::Aucune: return {};
    case RaisonSilence::SansMusique: return SilenceSansMusique.Selon(langue);
    case RaisonSilence::SansSortie: return SilenceSansSortie.Selon(langue);
    case RaisonSilence::Desactivee: return SilenceDesactivee.Selon(langue);
    case RaisonSilence::MusiqueIllisible: return SilenceMusiqueIllisible.Selon(langue);
    case RaisonSilence::Panne: return SilencePanne.Selon(langue);
    }
    return {};
}

} // namespace Zent::Ligne
