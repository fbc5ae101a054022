#pragma once

#include "device/ConsoleZent.h"
#include "ui/core/appareils/AccesPorts.h"
#include "ui/core/appareils/MachineAppareil.h"

#include <memory>
#include <string>

namespace Zent {

inline constexpr int LongueurMotPasse = 4;

// The password dialog's steps, by their numbers: the read-back was added
// after the end's number was given.
enum class EtapeMotPasse : int {
    Connexion = 0,
    Identification = 1,
    Vitesse = 2,
    Ecriture = 3,
    Fin = 4,
    Relecture = 5,
};

// The firing password dialog: two entries of the four digits, then a run
// on a fresh console object that connects, identifies the console, raises
// the speed, writes the code (step 3) and reads it back (step 5) before the
// end (step 4).
class TGestionMotPasseTir : public MachineEtapes<EtapeMotPasse> {
public:
    // The dialog's controls, by their names in the front end.
    enum class IdControle {
        Fenetre, LabelEditMotPasse1, LabelEditMotPasse2, ButtonAnnulerQuitter,
        ButtonProgrammer, StaticTextStatus,
        Nombre
    };
    static constexpr std::array<NomDeControle<IdControle>, 6> NomsDesControles{{
        {IdControle::Fenetre, "TGestionMotPasseTir"},
        {IdControle::LabelEditMotPasse1, "LabelEditMotPasse1"},
        {IdControle::LabelEditMotPasse2, "LabelEditMotPasse2"},
        {IdControle::ButtonAnnulerQuitter, "ButtonAnnulerQuitter"},
        {IdControle::ButtonProgrammer, "ButtonProgrammer"},
        {IdControle::StaticTextStatus, "StaticTextStatus"},
    }};
    static_assert(TableControlesValide(NomsDesControles));
    friend constexpr std::string_view NomControle(IdControle id) { return NomDansTable(NomsDesControles, id); }
    std::vector<std::string_view> NomsControles() const override { return NomsDeTable(NomsDesControles); }

    TGestionMotPasseTir(VueAppareil& vue, AccesPorts acces);
    ~TGestionMotPasseTir() override;

    void SetNumeroPort(std::int32_t numero)
    {
        if (numero > 0)
            NumeroPort = numero;
    }
    void SetLangue(Langue langue);
    // The keys the two entries take: digits, backspace and Enter; any other
    // is refused with a warning beep.
    bool LabelEditMotPasse1KeyPress(char touche);
    // The two entries as typed.
    void ButtonProgrammerClick(const std::string& saisie1, const std::string& saisie2);
    void ButtonAnnulerQuitterClick();
    void FormClose() override;

    int EtatMotPasse() const { return EtapeCourante; }
    bool Inactif() const { return Repos; }
    unsigned ValeurMotPasse() const { return Valeur; }
    std::string QuestionAvantArret() const override;

protected:
    void Pas() override;
    void Traite(const EvenementAppareil& evenement) override;
    void ArretSansQuestion() override;
    const TableFins& Fins() const override;
    bool EnConnexion() const override { return !Repos && Courante() == EtapeMotPasse::Connexion; }
    // The attempts go to the status line: this dialog has no log.
    void MontreTentatives(const std::string& port, int tentatives, bool conseil, const std::string& refus) override;

private:
    void AppliqueTextes();
    void Statut(const std::string& texte);
    void RetourAuRepos();
    void LibereConsole();
    void ArretEnCours();
    IssueAppareil IssueErreur(const EvenementAppareil& e) const;
    // An error event's value: the console's password is no longer known.
    static constexpr std::uint32_t MotPasseIncertain = 1;

    AccesPorts Acces;
    std::int32_t NumeroPort = 1;
    bool Repos = true;
    unsigned Valeur = 0;
    bool Entame = false;   // a byte of the new code went out, not yet read back good
    bool Acquitte = false; // the last write was acknowledged whole
    std::unique_ptr<CQ52> Programme;
    std::unique_ptr<ConsoleZent> Console;
};

} // namespace Zent
