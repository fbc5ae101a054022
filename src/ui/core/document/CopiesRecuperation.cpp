/*
 * Keeps a recovery file up to date for each edited document. Tic runs on the window's thread: it
 * copies the show's bytes for documents whose deadline has passed and queues the write. Poste
 * queues the work, and Travaille on a worker thread writes or removes the files. The queue, the
 * write reports (Ecritures), the failure count and the stop flag are shared under Garde. The
 * worker sends each write's result back through Ecritures, and the next Tic reads it. Enregistre,
 * Ferme and Adopte queue removals through Retire. Attend blocks until the queue is drained.
 */
#include "ui/core/document/CopiesRecuperation.h"

#include "files/FichierRecuperation.h"
#include "ui/core/document/TFenetreEnfant.h"

#include <algorithm>
#include <cerrno>
#include <chrono>

namespace Zent {

CopiesRecuperation::CopiesRecuperation(std::string dossier, const Horloge& horloge, HeureMurale heure)
    : Repertoire(std::move(dossier)), LHorloge(horloge), Heure(std::move(heure))
{
    // With no wall clock given, the time stamped on copies is the system clock in nanoseconds
    // since the epoch.
    if (!Heure)
        Heure = [] {
            return static_cast<std::int64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                                 std::chrono::system_clock::now().time_since_epoch())
                                                 .count());
        };
    // Started last in the body, so every member the worker reads already exists.
    Ouvrier = std::thread([this] { Travaille(); });
}

CopiesRecuperation::~CopiesRecuperation()
{
    {
        // Arret is set under the lock so the worker cannot miss it between testing its wait
        // predicate and sleeping.
        std::lock_guard<std::mutex> verrou(Garde);
        Arret = true;
    }
    Signal.notify_all();
    // The worker only returns once the queue is empty, so joining here waits for every queued
    // write and removal.
    Ouvrier.join();
}

void CopiesRecuperation::Change(TFenetreEnfant& document)
{
    // The first change creates the document's entry.
    Suivi& suivi = Documents[&document];
    suivi.DernierChangement = Heure();
    // The deadline is armed only once, so later edits do not push it back. Example: a change at
    // tick 10000 arms 10000 + 5000 - 200 = 14800, and the first tick at or after 14800 writes the
    // copy.
    if (!suivi.Echeance)
        suivi.Echeance = LHorloge.Tic() + DelaiMax - PeriodeTic;
}

void CopiesRecuperation::Tic()
{
    const std::int64_t maintenant = LHorloge.Tic();
    // The retry deadline for a copy that failed now, one full delay away.
    const std::int64_t reprise = maintenant + DelaiMax - PeriodeTic;
    std::vector<std::pair<std::string, bool>> ecritures;
    int erreur = 0;
    {
        std::lock_guard<std::mutex> garde(Garde);
        // Swapping takes every report the worker produced since the last tick and leaves its list
        // empty, holding the lock only briefly.
        ecritures.swap(Ecritures);
        // This errno is passed to the alert unless a failed file creation below replaces it.
        erreur = DerniereErreur;
    }
    bool nouvelEchec = false;
    for (auto& [document, suivi] : Documents) {
        // Only what the worker did for the document's current copy counts:
        // a saved or closed show has nothing left to protect.
        for (const auto& [chemin, ecrite] : ecritures)
            if (!suivi.Chemin.empty() && chemin == suivi.Chemin) {
                // The reports come in order, so the last one for this path decides Echoue.
                nouvelEchec = nouvelEchec || !ecrite;
                suivi.Echoue = !ecrite;
            }
        // A copy the disk refused is tried again, edits or not: the show
        // would otherwise stay unprotected until the next keystroke.
        if (suivi.Echoue && !suivi.Echeance)
            suivi.Echeance = reprise;
        if (!suivi.Echeance || *suivi.Echeance > maintenant)
            continue;
        // Cleared before the write: the next change arms a fresh deadline.
        suivi.Echeance.reset();
        // No recovery file yet (first copy, or the previous one was removed): create one, with its
        // lock, in the folder.
        if (suivi.Chemin.empty()) {
            auto [chemin, verrou] = Fichier::NouvelleRecuperation(Repertoire);
            if (chemin.empty()) {
                // An empty path means creation failed. errno is read at once, before any other
                // call can change it.
                erreur = errno;
                nouvelEchec = true;
                suivi.Echoue = true;
                suivi.Echeance = reprise;
                std::lock_guard<std::mutex> garde(Garde);
                // NbEchecs is also updated by the worker, hence the lock.
                ++NbEchecs;
                continue;
            }
            suivi.Chemin = std::move(chemin);
            suivi.Verrou = std::move(verrou);
        }
        // The copy is taken on this thread. Only the finished bytes cross to the worker.
        Fichier::Recuperation copie = document->CopieRecuperation();
        copie.DernierChangement = suivi.DernierChangement;
        Poste({suivi.Chemin, Fichier::ContenuRecuperation(copie), {}});
    }
    // Once no document has a failed copy, a later failure may raise the alert again.
    if (std::none_of(Documents.begin(), Documents.end(), [](const auto& d) { return d.second.Echoue; }))
        Averti = false;
    // Last, out of the loop: the alert runs a nested event loop, in which
    // ticks go on; one box at a time.
    if (nouvelEchec && !Averti && !AlerteOuverte) {
        // AlerteOpen stays true while the callback runs, so a tick from its nested loop does not
        // open a second box.
        Averti = AlerteOuverte = true;
        if (AlerteEchec)
            AlerteEchec(Repertoire, erreur);
        AlerteOuverte = false;
    }
}

void CopiesRecuperation::Retire(Suivi& suivi)
{
    // Clearing the deadline and the failure stops any retry for a file that is about to go.
    suivi.Echeance.reset();
    suivi.Echoue = false;
    if (suivi.Chemin.empty())
        return;
    // std::exchange leaves Chemin empty, so the next copy creates a new file. The lock moves into
    // the task, and the worker releases it with the file.
    Poste({std::exchange(suivi.Chemin, {}), std::nullopt, std::move(suivi.Verrou)});
}

void CopiesRecuperation::Enregistre(TFenetreEnfant& document)
{
    // Saving keeps the entry: a later edit arms a new deadline and creates a new file.
    const auto it = Documents.find(&document);
    if (it != Documents.end())
        Retire(it->second);
}

void CopiesRecuperation::Ferme(TFenetreEnfant& document)
{
    const auto it = Documents.find(&document);
    if (it == Documents.end())
        return;
    // The removal is queued before the entry goes, since the path and the lock live in the entry.
    Retire(it->second);
    Documents.erase(it);
}

void CopiesRecuperation::Adopte(TFenetreEnfant& document, std::string chemin, Fichier::VerrouFichier verrou)
{
    // Any copy the document already had is removed first. The adopted file then becomes its copy,
    // with no deadline until the next change.
    Suivi& suivi = Documents[&document];
    Retire(suivi);
    suivi.Chemin = std::move(chemin);
    suivi.Verrou = std::move(verrou);
}

std::string CopiesRecuperation::CheminDe(const TFenetreEnfant& document) const
{
    const auto it = Documents.find(&document);
    // Unknown documents give an empty path and no deadline.
    return it == Documents.end() ? std::string() : it->second.Chemin;
}

std::optional<std::int64_t> CopiesRecuperation::Echeance(const TFenetreEnfant& document) const
{
    const auto it = Documents.find(&document);
    return it == Documents.end() ? std::nullopt : it->second.Echeance;
}

void CopiesRecuperation::Poste(Tache tache)
{
    {
        std::lock_guard<std::mutex> garde(Garde);
        // A copy still waiting for the disk is replaced by the newer one.
        const auto ancienne = std::find_if(Taches.begin(), Taches.end(), [&tache](const Tache& t) {
            // Only two writes to the same path merge. A queued removal is never overwritten, and a
            // write never replaces one, so removals keep their order.
            return t.Chemin == tache.Chemin && t.Octets && tache.Octets;
        });
        if (ancienne != Taches.end())
            ancienne->Octets = std::move(tache.Octets);
        else
            Taches.push_back(std::move(tache));
    }
    // Notified after releasing the lock, so the woken worker does not block on Garde.
    Signal.notify_all();
}

void CopiesRecuperation::Attend()
{
    std::unique_lock<std::mutex> garde(Garde);
    // EnCours covers a task already taken off the queue but still on disk, which an empty queue
    // alone would miss.
    Fini.wait(garde, [this] { return Taches.empty() && !EnCours; });
}

int CopiesRecuperation::Echecs() const
{
    std::lock_guard<std::mutex> garde(Garde);
    return NbEchecs;
}

void CopiesRecuperation::Travaille()
{
    std::unique_lock<std::mutex> garde(Garde);
    for (;;) {
        // The loop goes on while tasks remain even after Arret, so stopping drains the queue.
        Signal.wait(garde, [this] { return Arret || !Taches.empty(); });
        if (Taches.empty()) {
            if (Arret)
                return;
            continue;
        }
        Tache tache = std::move(Taches.front());
        Taches.pop_front();
        EnCours = true;
        // The lock is released during disk I/O, so Tic and Poste never wait for the disk.
        garde.unlock();
        bool ok = true;
        int erreur = 0;
        if (tache.Octets) {
            ok = Fichier::EcritFichierSur(tache.Chemin, *tache.Octets);
            // errno is captured right after the write, before relocking can touch it.
            erreur = errno;
        } else {
            Fichier::SupprimeRecuperation(tache.Chemin, tache.Verrou);
        }
        garde.lock();
        EnCours = false;
        // Removals report nothing back. Only writes affect a document's failure state.
        if (tache.Octets)
            Ecritures.emplace_back(tache.Chemin, ok);
        if (!ok) {
            ++NbEchecs;
            DerniereErreur = erreur;
        }
        // Waiters in Attend are woken once the queue is empty, and EnCours is already false at
        // that point.
        if (Taches.empty())
            Fini.notify_all();
    }
}

} // namespace Zent
