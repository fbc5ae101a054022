#include "ErreurAppareil.h"

#include "Options.h"

#include "model/texte/Cp1252.h"
#include "model/texte/SensCodes.h"
#include "ui/core/appareils/TDlgProgrammeVoieSatelite.h"

#include <nlohmann/json.hpp>

#include <iostream>

namespace ZentCli {

using namespace Zent;

namespace {

// Each outcome's own words, for the verbs' error line.
TexteBilingue TexteIssue(IssueAppareil issue)
{
    switch (issue) {
    case IssueAppareil::MauvaisAppareil: return {"mauvais type d'appareil", "wrong unit type"};
    case IssueAppareil::ErreurTransmission: return {"erreur de transmission", "transfer error"};
    case IssueAppareil::NumeroSerieRefuse: return {"numéro de série refusé", "serial number refused"};
    case IssueAppareil::RelectureEchouee: return {"relecture en échec cinq fois", "read back wrong five times"};
    case IssueAppareil::EepromErreur: return {"erreur d'écriture en E²PROM", "EEPROM write error"};
    case IssueAppareil::VersionRefusee: return {"version du logiciel du satellite refusée", "satellite software version refused"};
    case IssueAppareil::MotPasseInconnu:
        return {"le mot de passe de la console est inconnu : écrivez-le de nouveau",
                "the console's password is unknown: write it again"};
    case IssueAppareil::ListeLaisseeVide:
        return {"la liste de recherche de la console est vide : écrivez-la de nouveau",
                "the console's search list is empty: write it again"};
    case IssueAppareil::TablePartielle:
        return {"la table des voies du satellite est en partie écrite : écrivez-la de nouveau",
                "the satellite's channel table is partly written: write it again"};
    case IssueAppareil::Annule: return {"annulé", "cancelled"};
    case IssueAppareil::Interrompu:
        return {"interrompu par un signal ; l'appareil a été déconnecté", "interrupted by a signal; the device was disconnected"};
    case IssueAppareil::ErreurPort: return {"le port série a échoué", "the serial port failed"};
    case IssueAppareil::PasDeConnexion: return {"l'appareil ne répond pas", "the device does not answer"};
    case IssueAppareil::ProgrammationRefusee:
        return {"le satellite refuse le mode programmation", "the satellite refused its programming mode"};
    case IssueAppareil::NonConfirme:
        return {"écrit, mais la relecture n'a pas pu le confirmer", "written, but it could not be confirmed by reading it back"};
    case IssueAppareil::Reussite: return {"succès", "success"};
    case IssueAppareil::Aucune: break;
    }
    return {"", ""};
}

constexpr int SortieSigInt = 130;
constexpr int SortieSigTerm = 143;

} // namespace

RapportAppareil Rapport(const FinAppareil& fin, OrigineCode origine, const std::string& sens)
{
    RapportAppareil r;
    r.Code = fin.Code;
    r.Etape = fin.Etape;
    r.Origine = origine;
    r.Issue = fin.Issue;
    r.Emplacement = fin.Emplacement;
    r.Sens = sens;
    return r;
}

bool ErreurSysteme(const RapportAppareil& r)
{
    return r.Origine == OrigineCode::Liaison && r.Issue != IssueAppareil::Interrompu && r.Code != Succes &&
           r.Code != ErrBlocVide && r.Code < 100000;
}

IssueAppareil IssueDuCode(const RapportAppareil& r)
{
    if (r.Issue != IssueAppareil::Aucune)
        return r.Issue;
    if (r.Origine == OrigineCode::Dialogue) {
        switch (r.Code) {
        case ErreurMauvaisType: return IssueAppareil::MauvaisAppareil;
        case ErreurTransmission: return IssueAppareil::ErreurTransmission;
        case ErreurNumeroSerie:
        case QuestionNumSerieSat: return IssueAppareil::NumeroSerieRefuse;
        case ErreurEeprom: return IssueAppareil::RelectureEchouee;
        case QuestionVersionSat:
            if (r.Satelite)
                return IssueAppareil::VersionRefusee;
            break;
        default: break;
        }
        return IssueAppareil::ErreurTransmission;
    }
    if (ErreurSysteme(r))
        return IssueAppareil::ErreurPort;
    switch (r.Code) {
    case ErrPasDeConnexion:
    case ErrSilence: return IssueAppareil::PasDeConnexion;
    case ErrTypeAppareil: return IssueAppareil::MauvaisAppareil;
    case ErrPortFerme: return IssueAppareil::ErreurPort;
    default: return IssueAppareil::ErreurTransmission;
    }
}

int ErreurAppareil(const RapportAppareil& r, Langue langue)
{
    const IssueAppareil issue = IssueDuCode(r);
    const bool systeme = ErreurSysteme(r);
    // A system error's text only for a system error; otherwise the
    // dialog's words, the outcome's, or the link code's meaning.
    std::string sens = r.Sens;
    if (systeme)
        sens = SensCodeAppareil(r.Code, langue);
    else if (sens.empty() && r.Origine == OrigineCode::Dialogue)
        sens = TexteIssue(issue).Selon(langue);
    else if (sens.empty() && (issue == IssueAppareil::Interrompu || issue == IssueAppareil::Annule))
        sens = TexteIssue(issue).Selon(langue);
    else if (sens.empty())
        sens = SensCodeAppareil(r.Code, langue);
    if (r.Emplacement && *r.Emplacement != EtatEmplacement::Inchange)
        sens += Formate(TexteBilingue{" (emplacement : %s)", " (slot: %s)"}.Selon(langue),
                        {std::string(NomEtatEmplacement(*r.Emplacement))});
    const TexteBilingue ligne{"zentora-cli : erreur %u à l'étape %i : %s", "zentora-cli: error %u at step %i: %s"};
    nlohmann::ordered_json json{{"error", r.Code}, {"step", r.Etape}, {"outcome", std::string(NomIssue(issue))}};
    if (r.Emplacement)
        json["slot_state"] = std::string(NomEtatEmplacement(*r.Emplacement));
    if (systeme)
        json["errno"] = r.Code;
    std::cerr << Cp1252VersUtf8(Formate(ligne.Selon(langue), {r.Code, r.Etape, sens})) << '\n' << json.dump() << '\n';
    if (issue == IssueAppareil::Interrompu)
        return r.Code == SortieSigTerm ? SortieSigTerm : SortieSigInt;
    return SortieAppareil;
}

int ErreurAppareil(CodeRetour code, int etape, Langue langue)
{
    RapportAppareil r;
    r.Code = code;
    r.Etape = etape;
    return ErreurAppareil(r, langue);
}

} // namespace ZentCli
