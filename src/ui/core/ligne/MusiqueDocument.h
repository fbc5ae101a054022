#pragma once

#include "audio/CacheCretes.h"
#include "audio/Cretes.h"
#include "audio/ErreurSon.h"
#include "model/texte/Textes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Zent::Audio {
class TacheSon;
}

namespace Zent::Ligne {

enum class EtatMusique { Aucune, Chargement, Chargee, Erreur };

// The music of one document as the window uses it: its waveform's peaks and
// what a player needs to open it. The file is read on a worker thread; the
// window's thread takes the result over in Sonde(), so that nothing here is
// read while the worker writes it. Going away cancels a load and waits for it.
class MusiqueDocument {
public:
    MusiqueDocument();
    ~MusiqueDocument();
    MusiqueDocument(const MusiqueDocument&) = delete;
    MusiqueDocument& operator=(const MusiqueDocument&) = delete;

    // Where the peaks are kept between runs (the user's cache by default).
    void SetDossierCache(std::string dossier) { Cache = std::move(dossier); }

    // Starts reading `cheminAbsolu`, a load under way being cancelled;
    // empty forgets the music. The same path again changes nothing.
    void Charge(const std::string& cheminAbsolu);
    // On the window's thread: takes a finished load over and calls OnFin;
    // true when it did.
    bool Sonde();
    // Waits for the worker, then Sonde() (tests and closing).
    void Attends();

    EtatMusique Etat() const { return EtatCourant; }
    bool EnCours() const { return EtatCourant == EtatMusique::Chargement; }
    // 0 to 1 while loading.
    double Progression() const;
    // "Loading the music: 42 %", empty when not loading.
    std::string TexteProgression(Langue langue) const;

    // The file the plan names, resolved: what a player opens.
    const std::string& CheminAbsolu() const { return Chemin; }
    bool Chargee() const { return EtatCourant == EtatMusique::Chargee; }
    double Duree() const { return Resultat.Cretes.Format.Duree(); }
    int Frequence() const { return Resultat.Cretes.Format.Frequence; }
    int Canaux() const { return Resultat.Cretes.Format.Canaux; }
    std::int64_t Trames() const { return Resultat.Cretes.Format.Trames; }
    // Empty unless Chargee().
    const Audio::CretesSon& Cretes() const { return Resultat.Cretes; }
    bool DuCache() const { return Resultat.DuCache; }
    // Why the last load gave no music (Aucune otherwise).
    Audio::ErreurSon Erreur() const { return Resultat.Erreur; }

    // Called on the window's thread when a load ends, loaded or not.
    std::function<void()> OnFin;

private:
    std::string Cache;
    std::string Chemin;
    EtatMusique EtatCourant = EtatMusique::Aucune;
    Audio::ResultatCretes Resultat;
    // The worker writes only there until it has finished.
    std::shared_ptr<Audio::ResultatCretes> EnCoursDeLecture;
    std::unique_ptr<Audio::TacheSon> Tache;
};

} // namespace Zent::Ligne
