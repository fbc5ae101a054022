/*
 * Gives every device verb the same failure ending: one readable line in the chosen language and
 * one JSON line, both on stderr, plus the exit code. ErreurSysteme tells whether the code is a
 * system error number, and IssueDuCode names an outcome when the dialog named none. The other
 * overloads build or pass through an end into this path.
 */
#include "ErreurAppareil.h"

#include "Options.h"

#include "model/texte/Cp1252.h"
#include "model/texte/SensCodes.h"

#include <nlohmann/json.hpp>

#include <iostream>

namespace ZentCli {

using namespace Zent;

namespace {

// 128 plus the numbers of SIGINT and SIGTERM.
constexpr int SortieSigInt = 130;
constexpr int SortieSigTerm = 143;

// Whether the code scripts are given is the system's error number of a failed call.
bool ErreurSysteme(const FinAppareil& fin)
{
    const CodeRetour code = fin.CodeScripts;
    // A code below 100000 that is not success or an empty block, not the dialog's own and not an
    // interruption, is read as errno.
    return !fin.CodeDuDialogue && fin.Issue != IssueAppareil::Interrompu && code != Succes && code != ErrBlocVide &&
           code < 100000;
}

// The outcome of a link's code, where no dialog named it.
IssueAppareil IssueDuCode(const FinAppareil& fin)
{
    // An outcome already named by the dialog is kept as it is.
    if (fin.Issue != IssueAppareil::Aucune)
        return fin.Issue;
    if (ErreurSysteme(fin))
        return IssueAppareil::ErreurPort;
    switch (fin.CodeScripts) {
    case ErrPasDeConnexion:
    case ErrSilence: return IssueAppareil::PasDeConnexion;
    case ErrTypeAppareil: return IssueAppareil::MauvaisAppareil;
    case ErrPortFerme: return IssueAppareil::ErreurPort;
    default: return IssueAppareil::ErreurTransmission;
    }
}

} // namespace

int ErreurAppareil(const FinAppareil& fin, Langue langue)
{
    const IssueAppareil issue = IssueDuCode(fin);
    const bool systeme = ErreurSysteme(fin);
    const CodeRetour code = fin.CodeScripts;
    // A system error's text only for a system error; otherwise the dialog's
    // words for its code, the outcome's, or the link code's meaning.
    std::string sens = fin.Sens;
    // The meaning comes from the system error text first, then the dialog's own words, then the
    // outcome's text for dialog codes, success, interruptions or cancels, and finally the link
    // code's meaning.
    if (systeme)
        sens = SensCodeAppareil(code, langue);
    else if (sens.empty() && (fin.CodeDuDialogue || code == Succes || issue == IssueAppareil::Interrompu ||
                              issue == IssueAppareil::Annule))
        sens = TexteIssue(issue).Selon(langue);
    else if (sens.empty())
        sens = SensCodeAppareil(code, langue);
    // The slot state is added to the text unless it is unchanged, yet the JSON gives it whenever
    // it is known.
    if (fin.Emplacement && *fin.Emplacement != EtatEmplacement::Inchange)
        sens += Formate(TexteBilingue{" (emplacement : %s)", " (slot: %s)"}.Selon(langue),
                        {std::string(NomEtatEmplacement(*fin.Emplacement))});
    const TexteBilingue ligne{"zentora-cli : erreur %u à l'étape %i : %s", "zentora-cli: error %u at step %i: %s"};
    // ordered_json keeps the keys in the order error, step, outcome, followed by the optional
    // ones.
    nlohmann::ordered_json json{{"error", code}, {"step", fin.Etape}, {"outcome", std::string(NomIssue(issue))}};
    if (fin.Emplacement)
        json["slot_state"] = std::string(NomEtatEmplacement(*fin.Emplacement));
    if (systeme)
        json["errno"] = code;
    // Only the readable line is converted from CP1252 to UTF-8.
    std::cerr << Cp1252VersUtf8(Formate(ligne.Selon(langue), {code, fin.Etape, sens})) << '\n' << json.dump() << '\n';
    if (issue == IssueAppareil::Interrompu)
        return code == SortieSigTerm ? SortieSigTerm : SortieSigInt;
    return SortieAppareil;
}

int ErreurAppareil(CodeRetour code, int etape, Langue langue)
{
    // The end has no outcome, so IssueDuCode classifies it from the code alone.
    FinAppareil fin;
    fin.Code = fin.CodeScripts = code;
    fin.Etape = etape;
    return ErreurAppareil(fin, langue);
}

int SortieFin(const FinAppareil& fin, Langue langue)
{
    return fin.Reussi ? SortieSucces : ErreurAppareil(fin, langue);
}

} // namespace ZentCli
