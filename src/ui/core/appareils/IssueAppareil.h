#pragma once

#include <optional>
#include <string_view>

namespace Zent {

// How a device workflow ended, in one set shared by every device dialog and
// verb. Scripts read the name; it never shares a number with a system error.
enum class IssueAppareil {
    Aucune,              // still running, or never started
    Reussite,            // "success"
    MauvaisAppareil,     // "wrong_device": not the expected kind of device
    ErreurTransmission,  // "transfer_error"
    NumeroSerieRefuse,   // "serial_refused": a different device, not confirmed
    RelectureEchouee,    // "readback_failed": a write read back wrong five times
    EepromErreur,        // "eeprom_error"
    VersionRefusee,      // "version_refused"
    MotPasseInconnu,     // "password_unknown": neither the old nor the new one
    ListeLaisseeVide,    // "list_left_empty": the console's search list is empty
    TablePartielle,      // "table_partial": the satellite's table is partly written
    Annule,              // "cancelled": the user cancelled
    Interrompu,          // "interrupted": a signal ended the verb
    ErreurPort,          // "port_error": the port failed (a system error)
    PasDeConnexion,      // "no_connection": the device never answered
    ProgrammationRefusee, // "programming_refused": the satellite refused its programming mode
    NonConfirme           // "unconfirmed": written and acknowledged, but its read-back could not be read
};

// What the chosen console slot holds once a run ends.
enum class EtatEmplacement { Inchange, Vide, Programme, Inconnu };

constexpr std::string_view NomIssue(IssueAppareil issue)
{
    switch (issue) {
    case IssueAppareil::Aucune: return "none";
    case IssueAppareil::Reussite: return "success";
    case IssueAppareil::MauvaisAppareil: return "wrong_device";
    case IssueAppareil::ErreurTransmission: return "transfer_error";
    case IssueAppareil::NumeroSerieRefuse: return "serial_refused";
    case IssueAppareil::RelectureEchouee: return "readback_failed";
    case IssueAppareil::EepromErreur: return "eeprom_error";
    case IssueAppareil::VersionRefusee: return "version_refused";
    case IssueAppareil::MotPasseInconnu: return "password_unknown";
    case IssueAppareil::ListeLaisseeVide: return "list_left_empty";
    case IssueAppareil::TablePartielle: return "table_partial";
    case IssueAppareil::Annule: return "cancelled";
    case IssueAppareil::Interrompu: return "interrupted";
    case IssueAppareil::ErreurPort: return "port_error";
    case IssueAppareil::PasDeConnexion: return "no_connection";
    case IssueAppareil::ProgrammationRefusee: return "programming_refused";
    case IssueAppareil::NonConfirme: return "unconfirmed";
    }
    return "none";
}

constexpr std::string_view NomEtatEmplacement(EtatEmplacement etat)
{
    switch (etat) {
    case EtatEmplacement::Inchange: return "unchanged";
    case EtatEmplacement::Vide: return "empty";
    case EtatEmplacement::Programme: return "programmed";
    case EtatEmplacement::Inconnu: return "unknown";
    }
    return "unknown";
}

} // namespace Zent
