#pragma once

#include "device/ConsoleZent.h"
#include "ui/core/appareils/AccesPorts.h"
#include "ui/core/appareils/MachineAppareil.h"
#include "ui/core/appareils/TConfPort.h"

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace Zent {

inline constexpr int ModeEnvoiProgramme = 0;
inline constexpr int ModeEcritureListe = 1;
inline constexpr int ModeLectureListe = 2;
inline constexpr int ModeAucun = 3;

// The transfer dialog's steps, by their numbers. The steps that make a
// slot safe to cut are numbered after the others: the marker is cleared
// (and read back) before the name, the name and the final marker are read
// back after they are written.
enum class EtapeTransfert : int {
    Attente = 0,           // no run: a device plugged in is looked for
    Connexion = 1,
    Identification = 2,
    NumeroSerie = 3,
    Vitesse = 4,
    Aiguillage = 5,        // to the mode's first step
    DebutNoms = 6,
    LectureNoms = 7,       // one slot's name a tick
    PresenteChoix = 8,
    ChoixEmplacement = 9,  // the user picks the slot and validates
    EcritureNom = 10,
    EcritureSecours = 11,
    RelectureSecours = 12,
    EcriturePage = 13,
    RelecturePage = 14,
    EcritureMarque = 15,
    Fin = 16,
    DebutLectureListe = 17,
    LectureListe = 18,
    ListeLue = 19,
    DebutEcritureListe = 20,
    EcritureListe = 21,
    ListeEcrite = 22,
    Vidage = 23,
    RelectureVidage = 24,
    RelectureNom = 25,
    RelectureMarque = 26,
};

// The console transfer dialog: uploads a program into one of the console's
// four slots (mode 0), writes (1) or reads (2) the satellite search list.
class TDlgTransferProg : public MachineEtapes<EtapeTransfert> {
public:
    // The dialog's controls, by their names in the front end.
    enum class IdControle {
        Fenetre, LabelStatus, EditStatus, ButtonConnection,
        BoutonAnulation, ButtonQuitter, RadioGroupChoixMemProg, LabelProgression,
        ProgressionBar,
        Nombre
    };
    static constexpr std::array<NomDeControle<IdControle>, 9> NomsDesControles{{
        {IdControle::Fenetre, "TDlgTransferProg"},
        {IdControle::LabelStatus, "LabelStatus"},
        {IdControle::EditStatus, "EditStatus"},
        {IdControle::ButtonConnection, "ButtonConnection"},
        {IdControle::BoutonAnulation, "BoutonAnulation"},
        {IdControle::ButtonQuitter, "ButtonQuitter"},
        {IdControle::RadioGroupChoixMemProg, "RadioGroupChoixMemProg"},
        {IdControle::LabelProgression, "LabelProgression"},
        {IdControle::ProgressionBar, "ProgressionBar"},
    }};
    static_assert(TableControlesValide(NomsDesControles));
    friend constexpr std::string_view NomControle(IdControle id) { return NomDansTable(NomsDesControles, id); }
    std::vector<std::string_view> NomsControles() const override { return NomsDeTable(NomsDesControles); }

    TDlgTransferProg(VueAppareil& vue, AccesPorts acces);
    ~TDlgTransferProg() override;

    void SetLangue(Langue langue);
    void SetModeTransfert(int mode) { ModeTransfert = mode > ModeAucun || mode < 0 ? ModeAucun : mode; }
    void SetConsole(CQ52* console);
    void SetNomProgramme(const std::string& nom);
    void SetNumSerieEnregistre(std::uint32_t numero) { NumSerieEnregistre = numero; }
    // The document's serial number field: its decimal value, 0 when empty or not a number.
    static std::uint32_t NumSerieDeTexte(const std::string& texte);

    void ButtonConnectionClick();
    void BoutonAnulationClick();
    void ButtonQuitterClick();
    void FormActivate();
    void FormClose() override;
    // The slot the user picks in the list; -1 none.
    void ChoisitEmplacement(int index) { EmplacementCoche = index; }

    int EtatTransfert() const { return EtapeCourante; }
    bool ChoixEmplacementEnCours() const { return ChoixEnCours; }
    const std::string& NomProgramme() const { return Nom; }
    int GetModeTransfert() const { return ModeTransfert; }
    const std::vector<std::string>& ElementsEmplacements() const { return Emplacements; }
    int PositionProgression() const { return Position; }
    TConfPort& SelecteurPort() { return Selecteur; }
    ConsoleZent* Console() { return LaConsole.get(); }
    // Non-empty from the slot's validation until its final marker is
    // confirmed: stopping then leaves the slot empty. Safe from any thread.
    std::string QuestionAvantArret() const override;

protected:
    void Pas() override;
    void Traite(const EvenementAppareil& evenement) override;
    void ArretSansQuestion() override;
    const TableFins& Fins() const override;
    bool EnConnexion() const override { return Courante() == EtapeTransfert::Connexion; }
    bool ChoixAttendu() const override { return ChoixEnCours && Courante() == EtapeTransfert::ChoixEmplacement; }
    std::uint32_t CodeSansReponse() const override;

private:
    void Reinitialise();
    void AppliqueTextes();
    void Connexion();
    void ValideEmplacement();
    void EvenementErreur(std::uint32_t code, const std::string& emplacement);
    void EvenementSucces();
    void EtapeNumeroSerie();
    void EtapeNomEmplacement();
    void EtapeLectureListe(bool debut);
    void EtapeEcritureListe(bool debut);
    // A list run's end on an error, with what the console's list now is.
    void FinListe(std::uint32_t etat);
    void TraiteListe(const EvenementAppareil& evenement);
    void ErreurListe(const EvenementAppareil& evenement);
    // A stop during a list run ends it as cancelled; in the middle of a
    // write it says that the console's list is left empty.
    void ArretListe();
    enum EtatListe : std::uint32_t { ListeNonLue, ListeTropLongue, ListeVide, ListePeutEtreVide };
    void Progresse(int pas);
    std::string NomAppareil() const { return CQ52::GetNomAppareil(); }
    void EtapeEcritureMarque(std::uint8_t valeur);
    // A read-back's result: true when good; else the step goes back to its
    // write, or the upload stops with error 10 at the fifth failure in a row.
    bool RelectureBonne(CodeRetour lu, EtapeTransfert reecriture);
    // Cancel, Quit or the window's close while a run goes on: the run ends
    // here, and the user is told what the slot now holds.
    void Arrete(bool boite);
    // What the chosen slot holds now; reads the marker again where a write
    // into it was not confirmed.
    EtatEmplacement ConstateEmplacement(bool apresErreur);
    static constexpr int LecturesAccordMax = 5;
    // The line that tells it, empty when there is nothing to tell.
    std::string TexteEmplacement(EtatEmplacement etat) const;

    AccesPorts Acces;
    TConfPort Selecteur;
    CQ52* Programme = nullptr;
    std::unique_ptr<ConsoleZent> LaConsole;
    int ModeTransfert = ModeAucun;
    std::string Nom = std::string(24, ' ');
    std::uint32_t NumSerieEnregistre = 0;
    bool ChoixEnCours = false;
    int EmplacementCoche = -1;
    int EmplacementChoisi = 0;
    std::int32_t IndexCourant = 0;
    std::int32_t FinPage = 0;
    int Position = 0;
    std::vector<std::string> Emplacements;
    // How far the writes into the chosen slot went: nothing yet, the
    // clearing sent, the slot confirmed empty, the final marker sent, the
    // marker confirmed.
    enum class Ecriture { Aucune, Vidage, Vide, Marquage, Programme };
    Ecriture EtatEcriture = Ecriture::Aucune;
    std::atomic<bool> ArretVide{false};
    std::atomic<int> EmplacementEnCours{0};
};

} // namespace Zent
