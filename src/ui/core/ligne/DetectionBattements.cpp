/*
 * Runs beat detection on the show's music in a background task and applies its result to the plan.
 * Demarre records the music path and starts the task, and refuses while one is running. The window
 * then polls Proportion and Suit, and Annule asks the task to stop. Once the task is done, Suit
 * joins it and reports a cancel or an error. It drops the result if the music changed meanwhile;
 * otherwise it replaces the plan's beats in one undoable step and writes the tempo and beat count
 * to TexteStatut.
 */
#include "ui/core/ligne/DetectionBattements.h"

#include "audio/LecteurSon.h"
#include "model/texte/Cp1252.h"
#include "ui/core/Dialogue.h"
#include "ui/core/document/TFenetreEnfant.h"
#include "ui/core/ligne/BattementsLigne.h"
#include "ui/core/ligne/TextesLigne.h"

#include <algorithm>
#include <charconv>

namespace Zent::Ligne {

namespace {

// One decimal, with the user's decimal mark.
std::string TexteTempo(double tempo, char separateur)
{
    char tampon[32];
    // Fixed notation with one decimal: 120.04 gives "120.0", then '.' becomes the separator.
    const auto r = std::to_chars(tampon, tampon + sizeof tampon, tempo, std::chars_format::fixed, 1);
    std::string texte(tampon, r.ptr);
    std::replace(texte.begin(), texte.end(), '.', separateur);
    return texte;
}

} // namespace

DetectionBattements::DetectionBattements(TFenetreEnfant& document, Messages& messages) : Document(document), Msg(messages) {}

bool DetectionBattements::Demarre()
{
    // Only one detection runs at a time.
    if (Tache)
        return false;
    const Langue langue = Document.GetLangue();
    Chemin = Document.GetSpectacle().Plan.Musique.Chemin;
    if (Chemin.empty()) {
        TexteStatut.clear();
        Msg.Affiche(GenreMessage::Erreur, SansMusique.Selon(langue), Boutons::Ok);
        return false;
    }
    Fichier = FichierMusique(Document);
    TexteStatut = DetectionEnCours.Selon(langue);
    // The task gets its own copy of the file name.
    Tache = std::make_unique<Audio::TacheSon>([this, fichier = Fichier](Audio::Avancement& avancement) {
        Audio::LecteurSon lecteur;
        Audio::Battements battements;
        Audio::ErreurSon e = lecteur.Ouvre(fichier);
        // Detection runs only if the file opened; either failure ends up in Erreur.
        if (e == Audio::ErreurSon::Aucune)
            e = Audio::DetecteBattements(lecteur, battements, &avancement);
        // Read by the window's thread only once the task says it is done.
        Resultat = std::move(battements);
        Erreur = e;
    });
    return true;
}

double DetectionBattements::Proportion() const { return Tache ? Tache->Proportion() : 0.0; }

void DetectionBattements::Annule()
{
    if (Tache)
        Tache->Annule();
}

bool DetectionBattements::Suit()
{
    // Returns false while nothing runs or the task is unfinished; true means this call consumed a
    // finished task.
    if (!Tache || !Tache->Finie())
        return false;
    // Joined and released before the result is read, so a later Demarre can start a new task.
    Tache->Attends();
    Tache.reset();
    const Langue langue = Document.GetLangue();
    if (Erreur == Audio::ErreurSon::Annule) {
        TexteStatut = DetectionAnnulee.Selon(langue);
        return true;
    }
    if (Erreur != Audio::ErreurSon::Aucune) {
        TexteStatut.clear();
        Msg.Affiche(GenreMessage::Erreur, Audio::TexteErreurSon(Erreur, Utf8VersCp1252(Fichier), langue), Boutons::Ok);
        return true;
    }
    Spectacle& show = Document.GetSpectacle();
    // Marks found in another file than the one now chosen would mislead.
    if (show.Plan.Musique.Chemin != Chemin) {
        TexteStatut = MusiqueChangee.Selon(langue);
        return true;
    }
    // A copy is edited and set back through SetMusique; the undo state, labelled in both
    // languages, is taken before the change.
    MusiquePlan musique = show.Plan.Musique;
    // Beats are mapped with the offset current now, not the one from when the detection started.
    musique.Battements = BattementsSurSpectacle(Resultat.Temps, musique.Decalage);
    Document.PrendEtatAnnulation(true, {EtapeReperes.Selon(Francais), EtapeReperes.Selon(Anglais)});
    show.Plan.SetMusique(musique);
    Document.PlanModifie();
    TexteStatut = Formate(TexteResultatTempo.Selon(langue),
                          {TexteTempo(Resultat.Tempo, Document.TableTemps().SeparateurDecimal()),
                           static_cast<int>(musique.Battements.size())});
    return true;
}

} // namespace Zent::Ligne
