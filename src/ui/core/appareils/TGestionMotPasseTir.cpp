/*
 * Writes a numeric firing password into a console. Two entries are checked locally, then a
 * timer-driven step machine runs over a fresh ConsoleZent: connect, check the device type, raise
 * the link speed, write, read back, finish. Pas runs one step per tick. Failures are queued with
 * EnFile and handled in Traite, which returns the dialog to rest, reports the outcome through
 * Conclut and the TableMotPasse table, and releases the console. Repos tells idle from running.
 * Entame records that write bytes have gone out, so a later failure or stop is reported as an
 * unknown password rather than a cancel. Acquitte records whether the last write was acknowledged.
 */
#include "ui/core/appareils/TGestionMotPasseTir.h"


namespace Zent {

namespace {

constexpr TexteBilingue Titre{"Nouveau mot de passe", "New password"};
constexpr TexteBilingue Saisie1{"Mot de passe d'autorisation de tir : ", "Firing mode password : "};
constexpr TexteBilingue Saisie2{"Vérification du mot de passe : ", "Enter password again for checking : "};
constexpr TexteBilingue Quitter{"&Quitter", "&Exit"};
constexpr TexteBilingue Annuler{"&Annuler", "&Cancel"};
constexpr TexteBilingue Valider{"&Valider", "&Valid"};
constexpr TexteBilingue Saisissez{"Vous devez saisir le mot de passe", "You must enter the password : "};
constexpr TexteBilingue Differents{
    "Vous venez de saisir deux fois un mot de passe.\nLes deux saisies de ce mot de passe sont differentes.\nPour "
    "Programmer les deux saisies du mot de passe doivent être identiques.\nLa programmation du nouveau mot de passe "
    "est annulée.\nUne fois la correction effectuée vous pourrez programmer le mot de passe",
    "You have enter two times a password.\n\rThe two passwords you enter are different.\n\rThe programming of the "
    "new password is canceled.\n\rOnce the correction done, you can set password."};
constexpr TexteBilingue Longueur{
    "Le mot de passe que vous avez saisi comporte seulement %i chiffre(s).\nLe mot de passe doit contenir %i "
    "chiffres obligatoirement.",
    "The password you enter has only %i digit.\n\rThe password must have %i digits."};
constexpr TexteBilingue PasQueDesChiffres{"Le mot de passe ne doit contenir que des chiffres.",
                                          "The password must contain digits only."};
constexpr TexteBilingue Connexion{"Connexion à l'appareil %s", "Connection to the %s unit"};
constexpr TexteBilingue Connecte{"Appareil %s connecté", "%s unit is connected"};
constexpr TexteBilingue Reussie{"Transmission réussie", "Transfert Successfully"};
constexpr TexteBilingue StatutType{"Mauvais type d'appareil", "Wrong type of device"};
constexpr TexteBilingue MessageType{
    "Le type d'appareil ne correspond pas à un appareil de type %s.\n\n\rL'appareil n'est pas un %s",
    "Device type is not a %s unit"};
constexpr TexteBilingue StatutTransmission{"Erreur de transmission", "Tranfer error"};
constexpr TexteBilingue MessageTransmission{
    "Une erreur de transmission est survenue.\n\n\r Vous pouvez essayer de recommencer un autre transfert.",
    "An error of date transfer occured.\n\r Try again another transfer."};
constexpr TexteBilingue MessageAutre{"Une erreur s'est produite", "An error occured"};
constexpr TexteBilingue StatutInconnu{"Mot de passe inconnu : écrivez-le à nouveau",
                                      "Password unknown: write it again"};
constexpr TexteBilingue MessageInconnu{
    "Le mot de passe de la console n'est peut-être plus ni l'ancien ni le nouveau.\nÉcrivez à nouveau le nouveau "
    "mot de passe.",
    "The console's password may now be neither the old nor the new one.\nWrite the new password again."};
constexpr TexteBilingue StatutNonConfirme{"Mot de passe écrit, non confirmé", "Password written, not confirmed"};
constexpr TexteBilingue MessageNonConfirme{
    "Le mot de passe a été écrit mais n'a pas pu être confirmé : la console n'a pas répondu à sa relecture.",
    "The password was written but could not be confirmed: the console did not answer its read-back."};
constexpr TexteBilingue QuestionArret{
    "Le mot de passe est en cours d'écriture : l'arrêter maintenant peut laisser dans la console un mot de passe qui "
    "n'est ni l'ancien ni le nouveau.\nArrêter quand même ?",
    "The password is being written: stopping now may leave the console with a password that is neither the old "
    "nor the new one.\nStop anyway?"};

// The dialog's two codes are the link's for scripts: 0 its wrong device,
// 1 a transfer error; any other code is the link's own.
constexpr LigneFin LignesFins[] = {
    {CodeFin::MotPasseMauvaisType, IssueAppareil::MauvaisAppareil, StatutType, MessageType, ErrTypeAppareil},
    {CodeFin::MotPasseTransmission, IssueAppareil::ErreurTransmission, StatutTransmission, MessageTransmission,
     Code(CodeFin::MotPasseTransmission)},
};
const TableFins TableMotPasse{LignesFins, MessageAutre};

using E = EtapeMotPasse;

// The tick interval given to SetIntervalle: one step of Pas per tick.
constexpr int IntervalleMotPasse = 1000;

} // namespace

// Droits points into Acces.Source, so the source must outlive the dialog.
TGestionMotPasseTir::TGestionMotPasseTir(VueAppareil& vue, AccesPorts acces) : MachineEtapes(vue), Acces(std::move(acces))
{
    Droits = &Acces.Source.Droits();
    SetIntervalle(IntervalleMotPasse);
    AppliqueTextes();
    Statut(T(Saisissez));
}

TGestionMotPasseTir::~TGestionMotPasseTir() = default;

void TGestionMotPasseTir::SetLangue(Langue langue)
{
    // While a run is under way the status line is left alone, so its progress text is not replaced
    // by the entry prompt.
    if (!LangueValide(langue) || langue == LangueCourante)
        return;
    LangueCourante = langue;
    AppliqueTextes();
    if (Repos)
        Statut(T(Saisissez));
}

void TGestionMotPasseTir::AppliqueTextes()
{
    const auto texte = [this](IdControle id, const std::string& t) { Controle(id, [&](EtatControle& e) { e.Texte = t; }); };
    Controle(IdControle::Fenetre, [&](EtatControle& e) { e.Texte = T(Titre); });
    texte(IdControle::LabelEditMotPasse1, T(Saisie1));
    texte(IdControle::LabelEditMotPasse2, T(Saisie2));
    Controle(IdControle::ButtonAnnulerQuitter, [&](EtatControle& e) { e.Texte = T(Repos ? Quitter : Annuler); });
    Controle(IdControle::ButtonProgrammer, [&](EtatControle& e) { e.Texte = T(Valider); });
}

void TGestionMotPasseTir::Statut(const std::string& texte)
{
    Controle(IdControle::StaticTextStatus, [&](EtatControle& e) {
        e.Texte = texte;
        e.Statut = true;
    });
}

// Unlike the search list's entry, Tab is refused here.
bool TGestionMotPasseTir::LabelEditMotPasse1KeyPress(char touche)
{
    if ((touche >= '0' && touche <= '9') || touche == '\b' || touche == '\r' || touche == '\n')
        return true;
    Vue.Joue(Son::Avertissement);
    return false;
}

// The inactive button marks a run under way, so a second click cannot start a second run. The
// entries are trimmed and written back to the fields, then checked in order: equality, digits
// only, length. For example "12a4" typed twice is reported as non-digits, not as too short.
void TGestionMotPasseTir::ButtonProgrammerClick(const std::string& saisie1, const std::string& saisie2)
{
    if (!Etat(IdControle::ButtonProgrammer).Actif)
        return;
    const std::string a(Elague(saisie1, " ")), b(Elague(saisie2, " "));
    Controle(IdControle::LabelEditMotPasse1, [&](EtatControle& e) { e.Saisie = a; });
    Controle(IdControle::LabelEditMotPasse2, [&](EtatControle& e) { e.Saisie = b; });
    if (a != b) {
        Vue.Joue(Son::Erreur);
        Vue.Message(GenreMessage::Erreur, T(Differents), Boutons::Ok);
        return;
    }
    // A pasted entry gets past the key filter: a letter is named as such,
    // not counted as a missing digit.
    if (a.find_first_not_of("0123456789") != std::string::npos) {
        Vue.Joue(Son::Erreur);
        Vue.Message(GenreMessage::Erreur, T(PasQueDesChiffres), Boutons::Ok);
        return;
    }
    if (a.size() != LongueurMotPasse) {
        Vue.Joue(Son::Erreur);
        Vue.Message(GenreMessage::Erreur, Formate(T(Longueur), {static_cast<int>(a.size()), LongueurMotPasse}), Boutons::Ok);
        return;
    }
    // std::stoul cannot throw here: the text is non-empty and holds digits only.
    Valeur = static_cast<unsigned>(std::stoul(a));
    Autorise(IdControle::ButtonProgrammer, false);
    Repos = false;
    Controle(IdControle::ButtonAnnulerQuitter, [&](EtatControle& e) { e.Texte = T(Annuler); });
    Statut(Formate(T(Connexion), {CQ52::GetNomAppareil()}));
    Avance(E::Connexion);
    Entame = Acquitte = false;
    NbEchecs = 0;
    // The console object and the link are created anew for each run. The timer starts last,
    // because Pas does nothing while Console is null.
    Programme = std::make_unique<CQ52>();
    Console = std::make_unique<ConsoleZent>(*Programme, Acces.NouveauPort(), Acces.LHorloge);
    Console->Lien().SetRegistre(Acces.Source.Registre());
    Console->Lien().SetNumeroPort(NumeroPort);
    Console->Lien().OuvrePort();
    OublieFin();
    Minuterie(true);
}

// Console was built over *Programme, so it is released first.
void TGestionMotPasseTir::LibereConsole()
{
    if (Console)
        Console->Deconnecte();
    Console.reset();
    Programme.reset();
}

void TGestionMotPasseTir::RetourAuRepos()
{
    Autorise(IdControle::ButtonProgrammer, true);
    Minuterie(false);
    Repos = true;
    Controle(IdControle::ButtonAnnulerQuitter, [&](EtatControle& e) { e.Texte = T(Quitter); });
}

void TGestionMotPasseTir::Pas()
{
    if (!Console)
        return;
    const std::string appareil = CQ52::GetNomAppareil();
    switch (Courante()) {
    case E::Connexion:
        // TenteConnexion is called again on each tick until it reports a connection.
        if (TenteConnexion(Console->Lien())) {
            Statut(Formate(T(Connecte), {appareil}));
            Avance(E::Identification);
        }
        return;
    case E::Identification:
        // A wrong device stops the ticks before its event is queued, so Pas runs no further step.
        if (Console->VerifieTypeAppareil() != 0) {
            Minuterie(false);
            EnFile(EvenementAppareil::Genre::Erreur, CodeFin::MotPasseMauvaisType);
            return;
        }
        Avance(E::Vitesse);
        return;
    case E::Vitesse:
        if (const CodeRetour code = Console->Lien().ChangeVitesse(115200); code != 0)
            EnFile(EvenementAppareil::Genre::Erreur, code);
        else
            Avance(E::Ecriture);
        return;
    case E::Ecriture: {
        // From the first byte sent, the console may hold half of each code:
        // only a read-back tells, so a failure then goes to it too.
        const CodeRetour code = Console->EcritMotPasseTir(static_cast<std::uint16_t>(Valeur), Entame);
        // Entame, as it stands after the call, decides the path: a failure before any byte leaves
        // the old password, and later failures still go to the read-back.
        Acquitte = code == 0;
        if (code != 0 && !Entame)
            EnFile(EvenementAppareil::Genre::Erreur, code); // the old password is still in place
        else
            Avance(E::Relecture);
        return;
    }
    case E::Relecture: {
        std::uint16_t lu = 0;
        if (const CodeRetour code = Console->LitMotPasseTir(lu); code != 0) {
            Minuterie(false);
            // Never read before: a write acknowledged but not read back is
            // unconfirmed, not failed.
            if (Acquitte)
                EnFile(EvenementAppareil::Genre::Fin, code);
            else
                EnFile(EvenementAppareil::Genre::Erreur, code, MotPasseIncertain);
            return;
        }
        // JugeRelecture picks one of three ways: a match ends the run and clears Entame, Abandon
        // reports an unknown password, and anything else writes again.
        const Relu verdict = JugeRelecture(lu == Valeur);
        if (verdict == Relu::Bonne) {
            Entame = false;
            Avance(E::Fin);
        } else if (verdict == Relu::Abandon) {
            Minuterie(false);
            EnFile(EvenementAppareil::Genre::Erreur, ErrRelecture, MotPasseIncertain);
        } else {
            Avance(E::Ecriture);
        }
        return;
    }
    case E::Fin:
        Statut(T(Reussie));
        RetourAuRepos();
        LibereConsole();
        // The console is released before Conclut, so the success is reported with no port still
        // open.
        Conclut(IssueAppareil::Reussite, 0, Numero(E::Fin));
        return;
    }
}

// The status line lists, one per line, the port tried, the attempt count when above zero, any
// refusal text and the advice when asked for.
void TGestionMotPasseTir::MontreTentatives(const std::string& port, int tentatives, bool conseil,
                                           const std::string& refus)
{
    std::string texte = Formate(T(Connexion), {CQ52::GetNomAppareil()}) + " - " +
                        Formate(T(TexteConnexion::PortEssaye), {port});
    if (tentatives > 0)
        texte += "\n" + Formate(T(TexteConnexion::Tentatives), {tentatives});
    if (!refus.empty())
        texte += "\n" + refus;
    if (conseil)
        texte += "\n" + T(TexteConnexion::Conseil);
    Statut(texte);
}

const TableFins& TGestionMotPasseTir::Fins() const { return TableMotPasse; }

IssueAppareil TGestionMotPasseTir::IssueErreur(const EvenementAppareil& e) const
{
    // MotPasseIncertain is the marker Pas attaches when the console's password can no longer be
    // known.
    if (e.Valeur == MotPasseIncertain)
        return IssueAppareil::MotPasseInconnu;
    // Below the link's own codes: a system error number from the port.
    return IssueDe(e.Code, e.Code < ErrBlocVide ? IssueAppareil::ErreurPort : IssueAppareil::ErreurTransmission);
}

void TGestionMotPasseTir::Traite(const EvenementAppareil& e)
{
    // Every queued event ends the run, so the dialog goes back to rest before the outcome is
    // shown.
    RetourAuRepos();
    if (e.Type == EvenementAppareil::Genre::Fin) {
        // A Fin event only comes from a read-back that failed after an acknowledged write: it is a
        // warning, not an error.
        Conclut(IssueAppareil::NonConfirme, e.Code, e.Etape);
        Statut(T(StatutNonConfirme));
        Vue.Joue(Son::Avertissement);
        Vue.Message(GenreMessage::Avertissement, T(MessageNonConfirme), Boutons::Ok);
        LibereConsole();
        return;
    }
    const IssueAppareil issue = IssueErreur(e);
    Conclut(issue, e);
    // The status keeps its current text when the table has none for this code.
    if (issue == IssueAppareil::MotPasseInconnu)
        Statut(T(StatutInconnu));
    else if (const std::string statut = StatutDe(e.Code); !statut.empty())
        Statut(statut);
    Vue.Joue(Son::Erreur);
    Vue.Message(GenreMessage::Erreur,
                issue == IssueAppareil::MotPasseInconnu ? T(MessageInconnu) : BoiteDe(e.Code, CQ52::GetNomAppareil()),
                Boutons::Ok);
    LibereConsole();
}

std::string TGestionMotPasseTir::QuestionAvantArret() const
{
    // An empty text means no question is asked; the question is asked only while running after
    // write bytes have gone out.
    return !Repos && Entame ? T(QuestionArret) : std::string();
}

void TGestionMotPasseTir::ArretEnCours()
{
    // When idle there is no run to report.
    if (Repos)
        return;
    // Stopped between a byte sent and a good read-back: the console's code is not known.
    if (!Entame) {
        // Before any byte is sent the old password is still in place, so the stop counts as a
        // cancel.
        Conclut(IssueAppareil::Annule, 0, EtapeCourante);
        return;
    }
    Conclut(IssueAppareil::MotPasseInconnu, 0, EtapeCourante);
    Statut(T(StatutInconnu));
}

void TGestionMotPasseTir::ButtonAnnulerQuitterClick()
{
    // When idle the same button closes the dialog; while running it only stops the run.
    if (Repos) {
        Vue.Ferme();
        return;
    }
    ArretEnCours();
    RetourAuRepos();
    Console.reset(); // its link disconnects and closes the port
    Programme.reset();
}

// What a stop between a write and its read-back leaves is said here too.
void TGestionMotPasseTir::ArretSansQuestion()
{
    ArretEnCours();
    if (!Repos)
        RetourAuRepos();
    Console.reset(); // its link disconnects and closes the port
    Programme.reset();
}

void TGestionMotPasseTir::FormClose()
{
    // Runs whether or not a run is under way: the button is enabled and the ticks stopped
    // unconditionally before the console objects go.
    ArretEnCours();
    Autorise(IdControle::ButtonProgrammer, true);
    Minuterie(false);
    Console.reset();
    Programme.reset();
}

} // namespace Zent
