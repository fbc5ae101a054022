#pragma once

#include "device/SateliteHalvex.h"
#include "model/TypeListeSatelites.h"
#include "ui/core/appareils/AccesPorts.h"
#include "ui/core/appareils/ChoixSatelite.h"
#include "ui/core/appareils/ComparaisonSatelite.h"
#include "ui/core/appareils/MachineAppareil.h"
#include "ui/core/appareils/TConfPort.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Zent {

// The satellite comparison's steps, by their numbers.
enum class EtapeVerifSatelite : int {
    Attente = 0, // no run: the port and the satellite are chosen
    Connexion = 1,
    Identification = 2,
    NumeroSerie = 3,
    Question = 4, // the serial number question is open
    Lecture = 5,  // output words read, several a tick
    Fin = 100,
};

// Compares a satellite module's channel table with a satellite of the show
// without writing anything into it: the user picks the satellite, the
// dialog connects, checks the type and the serial number, reads the 60
// output words with the byte read command at the line's first speed and
// compares them. It never enters programming mode nor sends a byte write.
class TDlgVerifieSatelite : public MachineEtapes<EtapeVerifSatelite> {
public:
    enum class IdControle {
        Fenetre, LabelChoixSatelite, ComboBoxListeSatelite, MemoInformation, LabelVerdict, ListeDifferences,
        ButtonComparer, ButtonConfigPort, ButtonQuitter,
        Nombre
    };
    static constexpr std::array<NomDeControle<IdControle>, 9> NomsDesControles{{
        {IdControle::Fenetre, "TDlgVerifieSatelite"},
        {IdControle::LabelChoixSatelite, "LabelChoixSatelite"},
        {IdControle::ComboBoxListeSatelite, "ComboBoxListeSatelite"},
        {IdControle::MemoInformation, "MemoInformation"},
        {IdControle::LabelVerdict, "LabelVerdict"},
        {IdControle::ListeDifferences, "ListeDifferences"},
        {IdControle::ButtonComparer, "ButtonComparer"},
        {IdControle::ButtonConfigPort, "ButtonConfigPort"},
        {IdControle::ButtonQuitter, "ButtonQuitter"},
    }};
    static_assert(TableControlesValide(NomsDesControles));
    friend constexpr std::string_view NomControle(IdControle id) { return NomDansTable(NomsDesControles, id); }
    std::vector<std::string_view> NomsControles() const override { return NomsDeTable(NomsDesControles); }

    TDlgVerifieSatelite(VueAppareil& vue, AccesPorts acces);
    ~TDlgVerifieSatelite() override;

    void SetLangue(Langue langue);
    void SetListeSatelites(Sate::TypeListeSatelites* liste);

    void ComboBoxListeSateliteChange(int index);
    void ButtonComparerClick();
    void ButtonConfigPortClick();
    void ButtonQuitterClick();
    void FormActivate() { RemplitListe(); }
    void FormClose() override;

    int EtatVerification() const { return EtapeCourante; }
    const std::vector<std::string>& ElementsListe() const { return Choix.Elements(); }
    Sate::CQ31* SateliteChoisi() const { return Choisi; }
    TConfPort& SelecteurPort() { return Selecteur; }
    // The last run's comparison, once its 60 words were read.
    const std::optional<ComparaisonSatelite>& Resultat() const { return Comparaison; }

protected:
    void Pas() override;
    void Traite(const EvenementAppareil& evenement) override;
    void ArretSansQuestion() override;
    const TableFins& Fins() const override;
    bool EnConnexion() const override { return Courante() == EtapeVerifSatelite::Connexion; }
    std::uint32_t CodeSansReponse() const override { return Choisi ? ErrSilence : ErrPasDeConnexion; }

private:
    void AppliqueTextes();
    void Instructions(bool titre);
    void RemplitListe();
    void MontreResultat();
    void DebutLecture();
    void EtapeLecture();
    void ControlesLibres();
    void ArretEnCours();
    std::string TexteProgression() const;

    AccesPorts Acces;
    TConfPort Selecteur;
    ChoixSatelite Choix;
    Sate::CQ31* Choisi = nullptr;
    std::unique_ptr<SateliteHalvex> Appareil;
    MotsSatelite Mots{};
    std::uint32_t Lue = 0;     // the next output to read
    int Lectures = 0;          // reads of that output that disagreed so far
    std::uint16_t Precedent = 0;
    std::optional<ComparaisonSatelite> Comparaison;
};

} // namespace Zent
