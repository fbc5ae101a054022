#pragma once

#include "device/ConsoleZent.h"
#include "device/ContenuEmplacement.h"
#include "ui/core/appareils/AccesPorts.h"
#include "model/FeuArtifice.h"
#include "ui/core/appareils/MachineAppareil.h"
#include "ui/core/appareils/TConfPort.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Zent {

struct ProgrammeRelu;
struct Verification;

// What a read-only run reads: the chosen slot, every programmed slot, a
// slot to turn back into a show, or the search list alone.
enum class ModeVerification { Emplacement, TousEmplacements, Relecture, ListeSeule };

// The read-only check's steps, by their numbers (scripts see them).
enum class EtapeVerification : int {
    Attente = 0,
    Connexion = 1,
    Identification = 2,
    NumeroSerie = 3,
    Vitesse = 4,
    Aiguillage = 5,
    DebutNoms = 6,
    LectureNoms = 7,   // one slot's name and marker a tick
    PresenteChoix = 8,
    ChoixEmplacement = 9,
    DebutEmplacement = 10,
    LecturePage = 11,  // one read of one 128-byte page a tick
    EmplacementLu = 12,
    DebutLectureListe = 13,
    LectureListe = 14,
    Fin = 15,
};

// A slot as read, by its number.
struct EmplacementLu {
    int Numero = 0;
    ContenuEmplacement Contenu;
};

// The console check: reads slots and the search list into a scratch
// program and never sends a memory write. A line carries no checksum, so
// every block is read until two reads agree (at most five), and a console
// that never gives the same bytes twice ends the run with a read error
// rather than with a difference that is not there.
class TVerificationConsole : public MachineEtapes<EtapeVerification> {
public:
    enum class IdControle {
        Fenetre, LabelStatus, EditStatus, ButtonConnection, ButtonTous,
        BoutonAnulation, ButtonQuitter, RadioGroupChoixMemProg, LabelProgression,
        ProgressionBar, LabelVerdict, ListeDifferences, LabelListe, ButtonEnregistrer, ButtonImprimer,
        Nombre
    };
    static constexpr std::array<NomDeControle<IdControle>, 15> NomsDesControles{{
        {IdControle::Fenetre, "TVerificationConsole"},
        {IdControle::LabelStatus, "LabelStatus"},
        {IdControle::EditStatus, "EditStatus"},
        {IdControle::ButtonConnection, "ButtonConnection"},
        {IdControle::ButtonTous, "ButtonTous"},
        {IdControle::BoutonAnulation, "BoutonAnulation"},
        {IdControle::ButtonQuitter, "ButtonQuitter"},
        {IdControle::RadioGroupChoixMemProg, "RadioGroupChoixMemProg"},
        {IdControle::LabelProgression, "LabelProgression"},
        {IdControle::ProgressionBar, "ProgressionBar"},
        {IdControle::LabelVerdict, "LabelVerdict"},
        {IdControle::ListeDifferences, "ListeDifferences"},
        {IdControle::LabelListe, "LabelListe"},
        {IdControle::ButtonEnregistrer, "ButtonEnregistrer"},
        {IdControle::ButtonImprimer, "ButtonImprimer"},
    }};
    static_assert(TableControlesValide(NomsDesControles));
    friend constexpr std::string_view NomControle(IdControle id) { return NomDansTable(NomsDesControles, id); }
    std::vector<std::string_view> NomsControles() const override { return NomsDeTable(NomsDesControles); }

    static constexpr int LecturesMax = 5;

    TVerificationConsole(VueAppareil& vue, AccesPorts acces);
    ~TVerificationConsole() override;

    void SetLangue(Langue langue);
    void SetMode(ModeVerification mode);
    ModeVerification GetMode() const { return Mode; }
    // The search list is read too, after the slots.
    void SetAvecListe(bool avec) { AvecListe = avec; }
    // The show's serial number: another console asks before anything is read.
    void SetNumSerieAttendu(std::optional<std::uint32_t> numero) { NumSerieAttendu = numero; }
    // A slot given in advance (a verb's --slot): no choice is waited for.
    void SetEmplacementImpose(std::optional<int> emplacement) { Impose = emplacement; }
    // The show a dialog compares with (the document, its pending edit
    // applied): a run that succeeds shows its verdict in the controls.
    void SetSpectacle(const Spectacle& show, bool documentModifie, const std::string& fichier);

    void ButtonConnectionClick();
    void ButtonTousClick();
    void BoutonAnulationClick();
    void ButtonQuitterClick();
    void FormActivate();
    void FormClose() override;
    void ChoisitEmplacement(int index) { EmplacementCoche = index; }

    int EtatVerification() const { return EtapeCourante; }
    const std::vector<std::string>& ElementsEmplacements() const { return Emplacements; }
    TConfPort& SelecteurPort() { return Selecteur; }

    // What the last run read; meaningful once it succeeded.
    std::uint32_t NumeroSerieLu() const { return NumSerieLu; }
    const std::vector<EmplacementLu>& EmplacementsLus() const { return Lus; }
    // The slots the console marks as programmed, from the names' pass.
    const std::vector<int>& EmplacementsProgrammes() const { return Programmes; }
    // The console's search list, when it was read.
    const std::optional<std::vector<std::uint32_t>>& ListeLue() const { return Liste; }
    // How many reads of a block disagreed with every other read, over the run.
    int LecturesRejetees() const { return Rejetees; }
    // The last verdict shown, and its record as text lines (for a file or a page).
    const Verification* Bilan() const { return LeBilan.get(); }
    // The same, for a printing job that outlives the run.
    std::shared_ptr<const Verification> BilanPartage() const { return LeBilan; }
    std::vector<std::string> LignesBilan() const;
    // Saves the record as a text file (UTF-8); false when it cannot be written.
    bool EnregistreBilan(const std::string& chemin) const;
    // Save: the file the user chose (empty: cancelled); a failure is said.
    void ButtonEnregistrerClick(const std::string& chemin);
    // The show a read back made, once it succeeded.
    const ProgrammeRelu* Relu() const { return LeRelu.get(); }

protected:
    void Pas() override;
    void Traite(const EvenementAppareil& evenement) override;
    void ArretSansQuestion() override;
    const TableFins& Fins() const override;
    bool EnConnexion() const override { return Courante() == EtapeVerification::Connexion; }
    bool ChoixAttendu() const override { return ChoixEnCours && Courante() == EtapeVerification::ChoixEmplacement; }
    std::uint32_t CodeSansReponse() const override;

private:
    void Reinitialise();
    void AppliqueTextes();
    void Connexion();
    void ValideEmplacement();
    void EtapeNumeroSerie();
    void EtapeNomEmplacement();
    void ApresNoms();
    void EtapeLecturePage();
    void EtapeLectureListe();
    // One more read of the block under way: true once two reads agree
    // (Accepte holds them), false to read again; the run ends with a read
    // error at the fifth read without agreement.
    bool Concorde(std::vector<std::uint8_t> lu);
    void DemandeRelecture(int marque);
    void ApresEmplacement();
    void Progresse();
    void Arrete();
    void MontreBilan();
    void CacheBilan();
    std::string NomAppareil() const { return CQ52::GetNomAppareil(); }

    AccesPorts Acces;
    TConfPort Selecteur;
    CQ52 Brouillon; // the console object's program: never the document's
    std::unique_ptr<ConsoleZent> LaConsole;
    ModeVerification Mode = ModeVerification::Emplacement;
    bool AvecListe = false;
    std::optional<std::uint32_t> NumSerieAttendu;
    std::optional<int> Impose;
    bool ChoixEnCours = false;
    int EmplacementCoche = -1;
    std::vector<std::string> Emplacements;

    // The run's reads.
    std::uint32_t NumSerieLu = 0;
    std::vector<int> Programmes;
    std::vector<int> AFaire; // slots still to read
    std::vector<EmplacementLu> Lus;
    std::optional<std::vector<std::uint32_t>> Liste;
    int IndexCourant = 0;
    int EmplacementCourant = 0;
    int PageCourante = 0;
    std::vector<std::uint8_t> Octets;              // the slot's bytes accepted so far
    std::vector<std::vector<std::uint8_t>> Essais; // the reads of the block under way
    std::vector<std::uint8_t> Accepte;
    int Rejetees = 0;
    int Position = 0, Maximum = 1;
    std::optional<Spectacle> Show;
    bool ShowModifie = false;
    std::string FichierShow;
    // Held apart so that this header needs none of the comparison's.
    std::shared_ptr<const Verification> LeBilan;
    std::shared_ptr<const ProgrammeRelu> LeRelu;
};

} // namespace Zent
