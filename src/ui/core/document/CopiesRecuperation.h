#pragma once

#include "device/Horloge.h"
#include "files/VerrouRecuperation.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Zent {

class TFenetreEnfant;

// Keeps a recovery copy of each document changed since it was loaded or
// saved. The first change arms a deadline and the copy is written when it
// passes, whether the user is still editing or not, so a copy is never more
// than DelaiMax behind. The show is copied on the caller's thread (its
// bytes, a few milliseconds for a full show) and written, synced and renamed
// on a worker thread, so the window never waits for the disk.
class CopiesRecuperation {
public:
    static constexpr std::int64_t DelaiMax = 5000;  // ms from a change to its copy
    // Ticks come this often at most (the window's timer): the deadline
    // leaves room for one.
    static constexpr std::int64_t PeriodeTic = 200;
    using HeureMurale = std::function<std::int64_t()>; // nanoseconds since 1970

    CopiesRecuperation(std::string dossier, const Horloge& horloge, HeureMurale heure = {});
    // Writes what is still queued (a removal on close included), then stops.
    ~CopiesRecuperation();
    CopiesRecuperation(const CopiesRecuperation&) = delete;
    CopiesRecuperation& operator=(const CopiesRecuperation&) = delete;

    // The document was edited.
    void Change(TFenetreEnfant& document);
    // Copies the documents whose deadline has come.
    void Tic();
    // Saved: nothing left to recover, the copy goes.
    void Enregistre(TFenetreEnfant& document);
    // Closed (saved or not): the copy goes, the document is forgotten.
    void Ferme(TFenetreEnfant& document);
    // A recovered document keeps the copy it came from, and its lock.
    void Adopte(TFenetreEnfant& document, std::string chemin, Fichier::VerrouFichier verrou);

    // The recovery file of the document, empty when it has none.
    std::string CheminDe(const TFenetreEnfant& document) const;
    std::optional<std::int64_t> Echeance(const TFenetreEnfant& document) const;
    // Waits until the worker has done everything queued.
    void Attend();
    // Copies that could not be written; each is tried again DelaiMax later
    // with the show as it is then.
    int Echecs() const;
    // Told on the window's thread when copies start failing (a full disk, a
    // folder gone), with the folder and errno; told again only once no
    // document was left with a failed copy (written since, saved or closed).
    using Alerte = std::function<void(const std::string& dossier, int erreur)>;
    void SurEchec(Alerte alerte) { AlerteEchec = std::move(alerte); }
    const std::string& Dossier() const { return Repertoire; }

private:
    struct Suivi {
        std::string Chemin;
        Fichier::VerrouFichier Verrou;
        std::optional<std::int64_t> Echeance;
        std::int64_t DernierChangement = 0;
        bool Echoue = false; // its last copy did not reach the disk
    };
    struct Tache {
        std::string Chemin;
        std::optional<std::string> Octets; // none: remove the file and its lock
        Fichier::VerrouFichier Verrou;
    };
    void Retire(Suivi& suivi);
    void Poste(Tache tache);
    void Travaille();

    std::string Repertoire;
    const Horloge& LHorloge;
    HeureMurale Heure;
    std::map<const TFenetreEnfant*, Suivi> Documents;
    Alerte AlerteEchec;
    bool Averti = false, AlerteOuverte = false;

    mutable std::mutex Garde;
    std::condition_variable Signal, Fini;
    std::deque<Tache> Taches;
    bool EnCours = false, Arret = false;
    int NbEchecs = 0;
    // From the worker to the next tick, in order: each copy written (true)
    // or refused (false), and the last refusal's errno.
    std::vector<std::pair<std::string, bool>> Ecritures;
    int DerniereErreur = 0;
    std::thread Ouvrier;
};

} // namespace Zent
