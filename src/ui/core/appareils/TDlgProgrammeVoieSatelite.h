#pragma once

#include "device/SateliteHalvex.h"
#include "model/TypeListeSatelites.h"
#include "ui/core/appareils/MachineAppareil.h"
#include "ui/core/appareils/TConfPort.h"
#include "ui/core/appareils/TDlgTransferProg.h"

#include <memory>
#include <string>
#include <vector>

namespace Zent {

inline constexpr int QuestionNumSerieSat = 14;
inline constexpr int QuestionVersionSat = 2;

// The satellite channel-table dialog: the user picks a satellite of the
// show, the dialog connects to it, checks its type, serial number and
// software version, writes its 60 output words at 56000 baud and reads
// them back (steps 9 and 10 write, 11 reads back, 100 ends).
class TDlgProgrammeVoieSatelite : public MachineAppareil {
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
    const std::vector<std::string>& ElementsListe() const { return Elements; }
    Sate::CQ31* SateliteChoisi() const { return Choisi; }
    double Progression() const { return Compte; }
    TConfPort& SelecteurPort() { return Selecteur; }
    // The status line of an error code, empty when it has none.
    static std::string TexteErreur(std::uint32_t code, Langue langue);
    std::string QuestionAvantArret() const override;

protected:
    void Pas() override;
    void Traite(const EvenementAppareil& evenement) override;
    void ArretSansQuestion() override;

private:
    void AppliqueTextes();
    void Instructions(bool titre);
    void RemplitListe();
    void Demande(int code, std::uint32_t valeur);
    void ControlesLibres();
    std::string TexteProgression() const;
    void EtapeRelecture();
    // An error after the table's first word: the outputs written stay.
    void ErreurTable(std::uint32_t code);
    void ArretEnCours();
    static IssueAppareil IssueErreur(const EvenementAppareil& e);
    static constexpr std::uint32_t TableTouchee = 1; // an error event's value

    AccesPorts Acces;
    TConfPort Selecteur;
    Sate::TypeListeSatelites* Liste = nullptr;
    Sate::CQ31* Choisi = nullptr;
    std::unique_ptr<SateliteHalvex> Appareil;
    std::vector<std::string> Elements;
    int Index = -1;
    double Compte = 0;
    std::uint32_t Relue = 0;   // the next output to read back
    bool TableEntamee = false; // the module's table is not what it was nor what was asked
};

} // namespace Zent
