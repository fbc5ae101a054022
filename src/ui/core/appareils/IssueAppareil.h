#pragma once

#include "model/CodesErreur.h"
#include "model/texte/Textes.h"

#include <cstdint>
#include <optional>
#include <span>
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

// The outcome's own words, for a line that says how a run ended.
constexpr TexteBilingue TexteIssue(IssueAppareil issue)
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

// Whether an outcome leaves the device holding what was asked.
constexpr bool IssueReussie(IssueAppareil issue)
{
    return issue == IssueAppareil::Reussite || issue == IssueAppareil::NonConfirme;
}

// The codes the device dialogs end with, besides the link's own codes:
// scripts read them as "error", so their numbers never change.
enum class CodeFin : std::uint32_t {
    MotPasseMauvaisType = 0,  // the password dialog's wrong device
    MotPasseTransmission = 1, // the password dialog's transfer error
    VersionRefusee = 2,       // the satellite's software version, answered no
    MauvaisType = 7,
    Transmission = 8,
    NumeroSerie = 9,          // the console's, answered no; the satellite's, out of the ranges
    Eeprom = 10,              // a write read back wrong five times
    NumeroSerieSatelite = 14, // the satellite's serial number, answered no
    LecturesDiscordantes = 15, // a block read five times without two reads agreeing
};

constexpr std::uint32_t Code(CodeFin code) { return static_cast<std::uint32_t>(code); }

// One row of a dialog's table of ends: its code, the outcome the code
// gives unless the step says more, the status line and the box's text
// (empty: none). `Liaison`: the link's code the dialog's code stands for,
// which scripts are given; none when the code is the dialog's own.
struct LigneFin {
    CodeFin Code;
    IssueAppareil Issue;
    TexteBilingue Statut;
    TexteBilingue Boite;
    std::optional<CodeRetour> Liaison = std::nullopt;
};

// A dialog's table of ends, and the box of a code that is not in it.
struct TableFins {
    std::span<const LigneFin> Lignes;
    TexteBilingue BoiteAutre;

    const LigneFin* Cherche(std::uint32_t code) const
    {
        for (const LigneFin& l : Lignes)
            if (Zent::Code(l.Code) == code)
                return &l;
        return nullptr;
    }
};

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
