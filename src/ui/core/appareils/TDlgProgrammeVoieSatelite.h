#pragma once

#include "device/SateliteHalvex.h"
#include "model/TypeListeSatelites.h"
#include "ui/core/appareils/AccesPorts.h"
#include "ui/core/appareils/ChoixSatelite.h"
#include "ui/core/appareils/MachineAppareil.h"
#include "ui/core/appareils/TConfPort.h"

#include <memory>
#include <string>
#include <vector>

namespace Zent {

// The channel-table dialog's steps, by their numbers.
enum class EtapeSatelite : int {
    Attente = 0, // no run: the port and the satellite are chosen
    Connexion = 1,
    Identification = 2,
    NumeroSerie = 3,
    Question = 4, // a question on the serial number or the version is open
    VersionCarte = 5,
    VersionLogiciel = 6,
    Vitesse = 7,
    ModeProgrammation = 8,
    DebutTable = 9,
    EcritureTable = 10, // one output word a tick
    Relecture = 11,
    Fin = 100,
};

// The satellite channel-table dialog: the user picks a satellite of the
// show, the dialog connects to it, checks its type, serial number and
// software version, writes its 60 output words at 56000 baud and reads
// them back (steps 9 and 10 write, 11 reads back, 100 ends).
class TDlgProgrammeVoieSatelite : public MachineEtapes<EtapeSatelite> {
public:
    // The dialog's controls, by their names in the front end.
    enum class IdControle {
        Fenetre, LabelChoixSateliteProg, ComboBoxListeSatelite, MemoInformation,
        ButtonProgrammerSatelite, ButtonConfigPort, ButtonQuitter,
        Nombre
    };
    static constexpr std::array<NomDeControle<IdControle>, 7> NomsDesControles{{
        {IdControle::Fenetre, "TDlgProgrammeVoieSatelite"},
        {IdControle::LabelChoixSateliteProg, "LabelChoixSateliteProg"},
        {IdControle::ComboBoxListeSatelite, "ComboBoxListeSatelite"},
        {IdControle::MemoInformation, "MemoInformation"},
        {IdControle::ButtonProgrammerSatelite, "ButtonProgrammerSatelite"},
        {IdControle::ButtonConfigPort, "ButtonConfigPort"},
        {IdControle::ButtonQuitter, "ButtonQuitter"},
    }};
    static_assert(TableControlesValide(NomsDesControles));
    friend constexpr std::string_view NomControle(IdControle id) { return NomDansTable(NomsDesControles, id); }
    std::vector<std::string_view> NomsControles() const override { return NomsDeTable(NomsDesControles); }

    TDlgProgrammeVoieSatelite(VueAppareil& vue, AccesPorts acces);
    ~TDlgProgrammeVoieSatelite() override;

    void SetLangue(Langue langue);
    void SetListeSatelites(Sate::TypeListeSatelites* liste);

    void ComboBoxListeSateliteChange(int index);
    void ButtonProgrammerSateliteClick();
    void ButtonConfigPortClick();
    void ButtonQuitterClick();
    void FormActivate() { RemplitListe(); }
    void FormClose() override;

    int EtatSatelite() const { return EtapeCourante; }
    const std::vector<std::string>& ElementsListe() const { return Choix.Elements(); }
    Sate::CQ31* SateliteChoisi() const { return Choisi; }
    double Progression() const { return Compte; }
    TConfPort& SelecteurPort() { return Selecteur; }
    std::string QuestionAvantArret() const override;

protected:
    void Pas() override;
    void Traite(const EvenementAppareil& evenement) override;
    void ArretSansQuestion() override;
    const TableFins& Fins() const override;
    bool EnConnexion() const override { return Courante() == EtapeSatelite::Connexion; }
    std::uint32_t CodeSansReponse() const override { return Choisi ? ErrSilence : ErrPasDeConnexion; }

private:
    void AppliqueTextes();
    void Instructions(bool titre);
    void RemplitListe();
    void Demande(CodeFin question, std::uint32_t valeur);
    void ControlesLibres();
    std::string TexteProgression() const;
    void EtapeRelecture();
    // An error after the table's first word: the outputs written stay.
    void ErreurTable(CodeFin code);
    void ArretEnCours();
    IssueAppareil IssueErreur(const EvenementAppareil& e) const;
    static constexpr std::uint32_t TableTouchee = 1; // an error event's value

    AccesPorts Acces;
    TConfPort Selecteur;
    ChoixSatelite Choix;
    Sate::CQ31* Choisi = nullptr;
    std::unique_ptr<SateliteHalvex> Appareil;
    double Compte = 0;
    std::uint32_t Relue = 0;   // the next output to read back
    bool TableEntamee = false; // the module's table is not what it was nor what was asked
};

} // namespace Zent
