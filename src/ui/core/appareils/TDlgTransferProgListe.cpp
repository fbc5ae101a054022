#include "ui/core/appareils/TDlgTransferProg.h"
#include "ui/core/appareils/TDlgTransferProgTextes.h"

// The ends of the search list runs (modes 1 and 2): what the console's list,
// or the list read, now is.
namespace Zent {

namespace {

namespace X = TexteTransfert;

constexpr TexteBilingue ListeVidee{"La liste de recherche de la console est maintenant vide : écrivez-la à nouveau.",
                                   "The console's search list is now empty: write it again."};
constexpr TexteBilingue ListePeutEtreVidee{
    "La liste de recherche de la console est peut-être vide maintenant : écrivez-la à nouveau.",
    "The console's search list may now be empty: write it again."};
constexpr TexteBilingue RienLu{"La liste de la console n'a pas été lue entièrement : rien n'en est gardé.",
                               "The console's list was not read whole: nothing of it is kept."};
constexpr TexteBilingue TropLongue{
    "La console annonce plus de 100 numéros de série : sa liste n'a pas été lue, rien n'en est gardé.",
    "The console reports more than 100 serial numbers: its list was not read, nothing of it is kept."};
constexpr TexteBilingue Ecartes{
    "%u numéro(s) de la liste de la console ont été écartés (hors des plages acceptées ou répétés) : la liste "
    "affichée n'est pas toute la liste de la console.",
    "%u number(s) of the console's list were left out (out of the accepted ranges or repeated): the list shown is "
    "not the console's whole list."};

} // namespace

void TDlgTransferProg::TraiteListe(const EvenementAppareil& e)
{
    if (e.Type == EvenementAppareil::Genre::Reussite) {
        Conclut(IssueAppareil::Reussite, 0, e.Etape);
        if (ModeTransfert == ModeLectureListe && LaConsole && LaConsole->NumerosEcartes() > 0) {
            const std::string texte = Formate(T(Ecartes), {LaConsole->NumerosEcartes()});
            Ligne(texte);
            Vue.Joue(Son::Avertissement);
            Vue.Message(GenreMessage::Avertissement, texte, Boutons::Ok);
        }
        EvenementSucces();
        return;
    }
    const bool vide = e.Valeur == ListeVide || e.Valeur == ListePeutEtreVide;
    Conclut(vide ? IssueAppareil::ListeLaisseeVide : IssueDe(e.Code, IssueAppareil::ErreurTransmission), e);
    if (e.Code != Code(CodeFin::Transmission) || e.Type != EvenementAppareil::Genre::Erreur) {
        EvenementErreur(e.Code, std::string());
        return;
    }
    ErreurListe(e);
}

// As every error of a list run, in the log; what the list now is comes last.
void TDlgTransferProg::ErreurListe(const EvenementAppareil& e)
{
    if (LaConsole)
        LaConsole->Deconnecte();
    Ligne(" ");
    Ligne(X::StatutTransmission);
    Ligne(" ");
    Ligne(e.Valeur == ListeTropLongue  ? T(TropLongue)
          : e.Valeur == ListeVide      ? T(ListeVidee)
          : e.Valeur == ListePeutEtreVide ? T(ListePeutEtreVidee)
          : ModeTransfert == ModeLectureListe ? T(RienLu)
                                              : T(X::MessageTransmission));
    Vue.Joue(Son::Erreur);
    for (int i = 0; i < 4; ++i)
        Ligne(" ");
    Reinitialise();
}

// A stop during a list run is a cancel; in the middle of a write it says
// that the console's list is left empty. The timer may already be off (a
// stop that asks nothing): the run goes on until its end.
void TDlgTransferProg::ArretListe()
{
    const bool liste = ModeTransfert == ModeEcritureListe || ModeTransfert == ModeLectureListe;
    if (!liste || DerniereFin() || Courante() == EtapeTransfert::Attente)
        return;
    // Between the count zeroed and the last chunk with the count.
    if (ModeTransfert != ModeEcritureListe || Courante() != EtapeTransfert::EcritureListe) {
        Conclut(IssueAppareil::Annule, 0, EtapeCourante);
        return;
    }
    Conclut(IssueAppareil::ListeLaisseeVide, 0, EtapeCourante);
    Ligne(" ");
    Ligne(ListeVidee);
}

} // namespace Zent
