/*
 * Runs one step per timer tick for a device dialog, then drains the events that step queued, so a
 * step's outcome is handled only after the step returns. A step needing the user parks its
 * continuation in Suite with the timer off, and Repond resumes it. Conclut records the run's end
 * in Fin, refined by the dialog's table of ends. Control states live in a name-keyed map, and the
 * view hears only of real changes. Connection attempts are grouped into series over consecutive
 * ticks, and their log lines are rewritten in place rather than appended.
 */
#include "ui/core/appareils/MachineAppareil.h"

#include "ui/core/appareils/TexteRefusPort.h"

#include <algorithm>

namespace Zent {

void MachineAppareil::Tick()
{
    if (!Active)
        return;
    // Events queued during this tick carry the step the tick started at, even if Pas advances
    // EtapeCourante.
    EtapeDuPas = EtapeCourante;
    ++NumeroTick;
    Pas();
    TraiteFile();
}

void MachineAppareil::PoseQuestion(GenreMessage genre, const std::string& texte, Boutons boutons,
                                   std::function<void(Reponse)> suite)
{
    // The timer goes off first, so no tick can run a step while the question waits.
    Minuterie(false);
    Question = QuestionAppareil{genre, texte, boutons};
    Suite = std::move(suite);
}

void MachineAppareil::Repond(Reponse reponse)
{
    // With no pending question, an answer is ignored.
    if (!Question)
        return;
    Question.reset();
    // The continuation is moved out before it runs, so a continuation that asks again through
    // PoseQuestion sets a fresh Suite that is not then cleared.
    const std::function<void(Reponse)> suite = std::move(Suite);
    Suite = nullptr;
    suite(reponse);
    TraiteFile();
}

void MachineAppareil::Arret()
{
    Question.reset();
    Suite = nullptr;
    Minuterie(false);
    // The timer is already off when the dialog's stop runs, and any events that stop queues are
    // handled right after it.
    ArretSansQuestion();
    TraiteFile();
}

AttenteAppareil MachineAppareil::Attente() const
{
    // Checked in this order, an ended run reports Fin even if a question or choice is still
    // recorded.
    if (Fin)
        return AttenteAppareil::Fin;
    if (Question)
        return AttenteAppareil::Reponse;
    if (ChoixAttendu())
        return AttenteAppareil::Choix;
    if (!Active)
        return AttenteAppareil::Rien;
    return EnConnexion() ? AttenteAppareil::Connexion : AttenteAppareil::Travail;
}

void MachineAppareil::AbandonneConnexion()
{
    // Read before the stop, which lets the link go.
    const std::uint32_t code = CodeSansReponse();
    // The step is taken here too, so the end names the step the attempts were at.
    const int etape = EtapeCourante;
    Arret();
    Conclut(IssueAppareil::PasDeConnexion, code, etape);
}

void MachineAppareil::Conclut(IssueAppareil issue, std::uint32_t code, int etape,
                              std::optional<EtatEmplacement> emplacement)
{
    Fin = FinAppareil{};
    // Both Reussite and NonConfirme count as success.
    Fin->Reussi = IssueReussie(issue);
    Fin->Code = code;
    Fin->Etape = etape;
    Fin->Issue = issue;
    Fin->Emplacement = emplacement;
    // Scripts get the raw code unless the table overload replaces it.
    Fin->CodeScripts = code;
}

void MachineAppareil::Conclut(IssueAppareil issue, const EvenementAppareil& e, std::optional<EtatEmplacement> emplacement)
{
    Conclut(issue, e.Code, e.Etape, emplacement);
    const LigneFin* ligne = Fins().Cherche(e.Code);
    if (!ligne)
        return;
    // A row without Liaison marks the code as the dialog's own; with Liaison, scripts get the
    // link's code instead. For example, a row for code 8 with Liaison 5 sets CodeScripts to 5.
    Fin->CodeDuDialogue = !ligne->Liaison;
    Fin->CodeScripts = ligne->Liaison.value_or(e.Code);
    Fin->Sens = T(ligne->Statut);
}

const TableFins& MachineAppareil::Fins() const
{
    // With the default empty table every lookup misses: IssueDe returns `autre`, StatutDe is
    // empty, and BoiteDe formats an empty text.
    static const TableFins aucune{{}, {"", ""}};
    return aucune;
}

IssueAppareil MachineAppareil::IssueDe(std::uint32_t code, IssueAppareil autre) const
{
    const LigneFin* ligne = Fins().Cherche(code);
    return ligne ? ligne->Issue : autre;
}

std::string MachineAppareil::StatutDe(std::uint32_t code) const
{
    const LigneFin* ligne = Fins().Cherche(code);
    return ligne ? T(ligne->Statut) : std::string();
}

std::string MachineAppareil::BoiteDe(std::uint32_t code, const std::string& appareil) const
{
    const LigneFin* ligne = Fins().Cherche(code);
    // Both placeholders receive the same device name.
    return Formate(T(ligne ? ligne->Boite : Fins().BoiteAutre), {appareil, appareil});
}

const EtatControle& MachineAppareil::EtatNomme(std::string_view nom) const
{
    const auto i = Controles.find(nom);
    // The map is mutable so this const lookup can insert a default state, which is visible, active
    // and empty. The returned reference stays valid because std::map does not move its nodes.
    return i != Controles.end() ? i->second : Controles.emplace(std::string(nom), EtatControle{}).first->second;
}

void MachineAppareil::ControleNomme(std::string_view nom, const std::function<void(EtatControle&)>& modifie)
{
    auto i = Controles.find(nom);
    if (i == Controles.end())
        i = Controles.emplace(std::string(nom), EtatControle{}).first;
    EtatControle& etat = i->second;
    // The copy lets the view be told only when the modifier actually changed something.
    const EtatControle avant = etat;
    modifie(etat);
    if (!(etat == avant))
        Vue.Controle(nom, etat);
}

void MachineAppareil::Minuterie(bool active)
{
    // An unchanged state makes no call to the view.
    if (active == Active)
        return;
    Active = active;
    Vue.Minuterie(Active, IntervalleMs);
}

void MachineAppareil::SetIntervalle(int ms)
{
    if (ms == IntervalleMs)
        return;
    IntervalleMs = ms;
    Vue.Minuterie(Active, IntervalleMs);
}

void MachineAppareil::Erreur(std::uint32_t code)
{
    Minuterie(false);
    EnFile(EvenementAppareil::Genre::Erreur, code);
}

void MachineAppareil::EnFile(EvenementAppareil::Genre genre, std::uint32_t code, std::uint32_t valeur)
{
    File.push_back({genre, code, valeur, EtapeDuPas});
}

void MachineAppareil::TraiteFile()
{
    // Each event is popped before it is handled, so events a handler queues run in this same loop.
    while (!File.empty()) {
        const EvenementAppareil e = File.front();
        File.pop_front();
        Traite(e);
    }
}

bool MachineAppareil::EssaieConnexion(Liaison& lien, const TexteBilingue& connecte)
{
    if (!TenteConnexion(lien))
        return false;
    Ligne(connecte);
    Ligne(" ");
    return true;
}

bool MachineAppareil::TenteConnexion(Liaison& lien)
{
    const std::int32_t numero = lien.GetNumeroPort();
    const std::string port = TConfPort::Libelle(numero, lien.CheminPort());
    // A series is the attempts of ticks that follow each other; a silent
    // device otherwise looks like a dialog that stopped trying.
    if (NbTentatives == 0 || TickTentative + 1 != NumeroTick) {
        NbTentatives = 0;
        DebutTentatives = lien.GetHorloge().Tic();
        LigneCompte = ConseilMontre = PartiSignale = false;
        RefusMontre.clear();
        MontreTentatives(port, 0, false, {});
    }
    TickTentative = NumeroTick;
    const CodeRetour code = lien.Connecte(1);
    // Success ends the series, so the next failure starts a new one.
    if (code == 0) {
        NbTentatives = 0;
        return true;
    }
    ++NbTentatives;
    const std::string refus = ExpliqueRefus(lien, code);
    // A refused port is not a silent device: the cable hint would mislead.
    MontreTentatives(port, NbTentatives, refus.empty() && lien.GetHorloge().Tic() - DebutTentatives >= DelaiConseilMs,
                     refus);
    return false;
}

std::string MachineAppareil::ExpliqueRefus(const Liaison& lien, CodeRetour code)
{
    const auto refus = Zent::ExpliqueRefus(static_cast<int>(code), lien.CheminPort(), *Droits);
    return refus ? TexteRefus(*refus, LangueCourante) : std::string();
}

void MachineAppareil::MontreTentatives(const std::string& port, int tentatives, bool conseil, const std::string& refus)
{
    if (tentatives == 0) {
        Ligne(Formate(T(TexteConnexion::PortEssaye), {port}));
        return;
    }
    const std::string compte = Formate(T(TexteConnexion::Tentatives), {tentatives});
    // The hints go above the count, which stays the last line.
    std::vector<std::string> indications;
    // A refusal is shown only when it differs from the last one; RefusMontre also records an empty
    // text, so a refusal that comes back after another failure is shown again.
    if (!refus.empty() && refus != RefusMontre)
        indications.push_back(refus);
    RefusMontre = refus;
    if (conseil && !ConseilMontre) {
        ConseilMontre = true;
        indications.push_back(T(TexteConnexion::Conseil));
    }
    // When the count line is last, the first hint overwrites it and the count is appended below:
    // "attempts: 3" becomes the hint, followed by "attempts: 4".
    for (std::size_t i = 0; i < indications.size(); ++i) {
        if (i == 0 && LigneCompte)
            Vue.RemplaceDerniereLigne(indications[i]);
        else
            Ligne(indications[i]);
    }
    if (!indications.empty())
        Ligne(compte);
    else if (LigneCompte)
        Vue.RemplaceDerniereLigne(compte);
    else
        Ligne(compte);
    LigneCompte = true;
}

void MachineAppareil::SignalePontsApparus(const TConfPort& selecteur)
{
    const auto& apparus = selecteur.PontsApparus();
    // Nothing is said unless at least two bridges appeared and a port is chosen.
    if (apparus.size() < 2 || selecteur.IndexPortChoisi() < 0)
        return;
    std::string liste;
    for (const std::string& p : apparus)
        liste += (liste.empty() ? "" : ", ") + p;
    Ligne(" ");
    Ligne(Formate(T(TexteConnexion::PontsApparus),
                  {liste, selecteur.ListePorts()[static_cast<std::size_t>(selecteur.IndexPortChoisi())]}));
}

void MachineAppareil::SuitPontBranche(Liaison& lien, TConfPort& selecteur)
{
    // Only while the port is closed and the selector's list changed.
    if (lien.PortOuvert() || !selecteur.PortModifie())
        return;
    const auto& ports = selecteur.ListePorts();
    const bool present = std::any_of(ports.begin(), ports.end(), [&](const std::string& l) {
        return TConfPort::NumeroPortDeTexte(l) == lien.GetNumeroPort();
    });
    // Said once per series, and only after a failed attempt.
    if (!present && !PartiSignale && NbTentatives > 0) {
        PartiSignale = true;
        const std::int32_t numero = lien.GetNumeroPort();
        Ligne(Formate(T(TexteConnexion::PortParti), {TConfPort::Libelle(numero, lien.CheminPort())}));
        LigneCompte = false; // the count goes on below
    }
    if (selecteur.IndexPortChoisi() < 0)
        return;
    // Only a bridge that was not there before: another device's bridge,
    // chosen because this one went away, is not followed.
    const std::string& choisi = selecteur.ListePorts()[static_cast<std::size_t>(selecteur.IndexPortChoisi())];
    const auto& apparus = selecteur.PontsApparus();
    // Nothing happens when the chosen port is not a newly appeared bridge, or is already the
    // link's port.
    if (std::find(apparus.begin(), apparus.end(), choisi) == apparus.end() ||
        selecteur.GetNumeroPortChoisi() == lien.GetNumeroPort())
        return;
    lien.SetNumeroPort(selecteur.GetNumeroPortChoisi());
    NbTentatives = 0; // a new series names the new port
}

MachineAppareil::Relu MachineAppareil::JugeRelecture(bool bonne)
{
    if (bonne) {
        NbEchecs = 0;
        return Relu::Bonne;
    }
    // With EchecsTolere at 4, failures one to four give Reecrire and the fifth in a row gives
    // Abandon.
    return ++NbEchecs > EchecsTolere ? Relu::Abandon : Relu::Reecrire;
}

} // namespace Zent
