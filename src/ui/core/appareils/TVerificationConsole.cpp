/*
 * Drives the console verification dialog as a step machine: each call of Pas performs one step of
 * the current EtapeVerification and picks the next with Avance, and the code stops the timer
 * (Minuterie) wherever it waits for the user. A run waits for a port, connects, checks the device
 * type and serial number and raises the speed. It then reads the slot names, lets the user pick
 * one slot or all programmed ones, reads each slot page by page, and optionally reads the search
 * list. Every page and the list are read again until two reads agree (Concorde). Success and
 * errors come back as queued events to Traite, which concludes the run, builds a verdict against
 * the show from SetSpectacle or a read-back program, and resets the dialog through Reinitialise.
 */
#include "ui/core/appareils/TVerificationConsole.h"

#include "files/EcritureSure.h"
#include "model/texte/Cp1252.h"
#include "ui/core/appareils/BilanVerification.h"
#include "ui/core/appareils/TDlgTransferProgTextes.h"
#include "ui/core/appareils/TVerificationConsoleTextes.h"

#include <algorithm>
#include <cstring>
#include <ctime>

namespace Zent {

namespace {

namespace X = TexteTransfert;
namespace V = TexteVerification;
using E = EtapeVerification;

// Timer interval while waiting for a port to appear; IntervalleConnexion is used between
// connection attempts.
constexpr int IntervalleAttente = 2000;
constexpr int IntervalleConnexion = 1500;
// A read waits for its bytes within its tick: between ticks the window only
// needs time to draw.
constexpr int IntervalleLecture = 50;
// Bytes asked for per LitBloc call; the last page of a slot is shorter, since EtapeLecturePage
// cuts it at TailleEmplacementConsole.
constexpr int TaillePage = 128;
// Slots start on a page: 19 whole pages, then the last entry alone.
constexpr int PagesParEmplacement = static_cast<int>((TailleEmplacementConsole + TaillePage - 1) / TaillePage);

// strnlen stops at the array's end, so a name that fills all LgNomEmplacement chars with no
// terminator is kept whole rather than overrun.
std::string NomLu(const std::array<char, LgNomEmplacement>& nom)
{
    return std::string(nom.data(), strnlen(nom.data(), nom.size()));
}

// Each row ties an end code to the outcome it concludes with, its status line and its message
// pair; a refused serial number has an empty message pair.
constexpr LigneFin LignesFins[] = {
    {CodeFin::MauvaisType, IssueAppareil::MauvaisAppareil, X::StatutType, X::MessageType},
    {CodeFin::Transmission, IssueAppareil::ErreurTransmission, X::StatutTransmission, X::MessageTransmission},
    {CodeFin::NumeroSerie, IssueAppareil::NumeroSerieRefuse, V::StatutSerie, {"", ""}},
    {CodeFin::LecturesDiscordantes, IssueAppareil::ErreurTransmission, V::StatutDiscordance, V::MessageDiscordance},
};
// Fins hands this table to the base class, with X::MessageAutre passed alongside the rows.
const TableFins TableVerification{LignesFins, X::MessageAutre};

} // namespace

// Selecteur is built from Acces.Source after the move into Acces, so Acces must be declared before
// Selecteur for the member to be ready. The console writes into Brouillon, which EtapeLectureListe
// later reads for the search list.
TVerificationConsole::TVerificationConsole(VueAppareil& vue, AccesPorts acces)
    : MachineEtapes(vue), Acces(std::move(acces)), Selecteur(Acces.Source)
{
    LaConsole = std::make_unique<ConsoleZent>(Brouillon, Acces.NouveauPort(), Acces.LHorloge);
    LaConsole->Lien().SetRegistre(Acces.Source.Registre());
    Reinitialise();
}

TVerificationConsole::~TVerificationConsole() = default;

void TVerificationConsole::SetLangue(Langue langue)
{
    // Invalid or unchanged languages are ignored; a real change goes through Reinitialise, so it
    // also puts a running dialog back to waiting.
    if (!LangueValide(langue) || langue == LangueCourante)
        return;
    LangueCourante = langue;
    Selecteur.SetLangue(langue);
    Reinitialise();
}

void TVerificationConsole::SetMode(ModeVerification mode)
{
    // Only the texts change here; Pas and the reading steps read Mode when they run.
    Mode = mode;
    AppliqueTextes();
}

void TVerificationConsole::AppliqueTextes()
{
    // Sets a control's text and its help, leaving the help empty when no help text is given.
    const auto texte = [this](IdControle id, const TexteBilingue& t, const TexteBilingue* aide) {
        Controle(id, [&](EtatControle& e) {
            e.Texte = T(t);
            e.Aide = aide ? T(*aide) : std::string();
        });
    };
    const TexteBilingue& titre = Mode == ModeVerification::Relecture ? V::TitreRelecture : V::Titre;
    Controle(IdControle::Fenetre, [&](EtatControle& e) { e.Texte = Formate(T(titre), {NomAppareil()}); });
    texte(IdControle::LabelStatus, X::LabelStatus, nullptr);
    texte(IdControle::EditStatus, {"", ""}, &X::AideStatus);
    texte(IdControle::ButtonConnection, X::Connecter, &X::AideConnecter);
    texte(IdControle::ButtonTous, V::Tous, &V::AideTous);
    texte(IdControle::BoutonAnulation, X::Annuler, &X::AideAnnuler);
    texte(IdControle::ButtonQuitter, X::Quitter, &X::AideQuitter);
    texte(IdControle::RadioGroupChoixMemProg, X::Emplacements, nullptr);
    texte(IdControle::LabelProgression, X::LabelProgression, nullptr);
    texte(IdControle::ProgressionBar, {"", ""}, &X::AideProgression);
    texte(IdControle::ButtonEnregistrer, V::Enregistrer, &V::AideEnregistrer);
    texte(IdControle::ButtonImprimer, V::Imprimer, &V::AideImprimer);
    // A verdict already shown is redrawn so its lines follow the new language or mode.
    if (LeBilan)
        MontreBilan();
}

void TVerificationConsole::SetSpectacle(const Spectacle& show, bool documentModifie, const std::string& fichier)
{
    Show = show;
    ShowModifie = documentModifie;
    FichierShow = fichier;
}

// The verdict in its controls: the differences with the first one
// selected by the view, the verdict line, the search list's below it.
void TVerificationConsole::MontreBilan()
{
    const AffichageVerdict a = Affichage(*LeBilan, LangueCourante);
    Vue.Elements(IdControle::ListeDifferences, a.Differences);
    Controle(IdControle::LabelVerdict, [&](EtatControle& e) {
        e.Texte = a.Verdict;
        e.Visible = e.Actif = true;
    });
    Controle(IdControle::LabelListe, [&](EtatControle& e) {
        e.Texte = a.Liste;
        e.Visible = e.Actif = !a.Liste.empty();
    });
    Montre(IdControle::ListeDifferences, true, true);
    Montre(IdControle::ButtonEnregistrer, true, true);
    Montre(IdControle::ButtonImprimer, true, true);
}

void TVerificationConsole::CacheBilan()
{
    for (const IdControle id : {IdControle::LabelVerdict, IdControle::ListeDifferences, IdControle::LabelListe,
                                IdControle::ButtonEnregistrer, IdControle::ButtonImprimer})
        Montre(id, false, false);
}

void TVerificationConsole::ButtonEnregistrerClick(const std::string& chemin)
{
    // An empty path or a disabled save button does nothing; on a write failure the path is
    // converted to Cp1252 to match the message texts.
    if (chemin.empty() || !Etat(IdControle::ButtonEnregistrer).Actif)
        return;
    if (!EnregistreBilan(chemin))
        Vue.Message(GenreMessage::Erreur, Formate(T(V::NonEcrit), {Utf8VersCp1252(chemin)}), Boutons::Ok);
}

std::vector<std::string> TVerificationConsole::LignesBilan() const
{
    return LeBilan ? LignesVerification(*LeBilan, LangueCourante) : std::vector<std::string>{};
}

bool TVerificationConsole::EnregistreBilan(const std::string& chemin) const
{
    // Lines are kept in Cp1252 and converted to UTF-8 one by one, each ended with a newline,
    // before a single write of the whole text.
    if (!LeBilan)
        return false;
    std::string texte;
    for (const std::string& ligne : LignesBilan())
        texte += Cp1252VersUtf8(ligne) + "\n";
    return Fichier::EcritFichierSur(chemin, texte);
}

// Puts the dialog back to its first step: instructions shown, progress and choice hidden, verdict
// hidden, timer running at the waiting interval.
void TVerificationConsole::Reinitialise()
{
    AppliqueTextes();
    const std::string appareil = NomAppareil();
    Consigne(Formate(T(X::Branchez), {appareil}));
    Consigne(Formate(T(X::Allumez), {appareil}));
    Consigne(V::AppuyezConnecter);
    Montre(IdControle::LabelStatus, true, true);
    Montre(IdControle::EditStatus, true, true);
    Montre(IdControle::RadioGroupChoixMemProg, false, false);
    Montre(IdControle::ButtonTous, false, false);
    Montre(IdControle::LabelProgression, false, false);
    Montre(IdControle::ProgressionBar, false, false);
    Montre(IdControle::BoutonAnulation, true, true);
    Montre(IdControle::ButtonQuitter, true, true);
    // Connect is enabled only when the selector reports the manufacturer's port.
    Montre(IdControle::ButtonConnection, true, Selecteur.PortFabricant());
    CacheBilan();
    SetIntervalle(IntervalleAttente);
    Avance(E::Attente);
    Minuterie(true);
    ChoixEnCours = false;
}

void TVerificationConsole::FormActivate()
{
    // Clears the log before Reinitialise writes its instructions.
    Vue.VideJournal();
    Reinitialise();
}

void TVerificationConsole::ButtonConnectionClick()
{
    if (!Etat(IdControle::ButtonConnection).Actif)
        return;
    // The connect button does double duty: during the slot choice PresenteChoix relabels it, and
    // it then validates the chosen slot.
    if (ChoixEnCours)
        ValideEmplacement();
    else
        Connexion();
}

// During the choice: every programmed slot is compared instead of one.
void TVerificationConsole::ButtonTousClick()
{
    if (!Etat(IdControle::ButtonTous).Actif || !ChoixEnCours)
        return;
    // Mode stays at TousEmplacements for later runs until SetMode changes it.
    Mode = ModeVerification::TousEmplacements;
    ChoixEnCours = false;
    Montre(IdControle::RadioGroupChoixMemProg, false, false);
    Montre(IdControle::ButtonTous, false, false);
    Autorise(IdControle::ButtonConnection, false);
    ApresNoms();
    Minuterie(true);
}

void TVerificationConsole::Connexion()
{
    // Forgets every result of an earlier run before a new connection, so a failed run leaves no
    // old verdict or list behind.
    OublieFin();
    Minuterie(false);
    NumSerieLu = 0;
    Programmes.clear();
    AFaire.clear();
    Lus.clear();
    Liste.reset();
    LeBilan.reset();
    LeRelu.reset();
    CacheBilan();
    Rejetees = 0;
    Position = 0;
    // Maximum starts at 1 so the progress bar never gets a zero maximum.
    Maximum = 1;
    Montre(IdControle::LabelProgression, false, Etat(IdControle::LabelProgression).Actif);
    Montre(IdControle::ProgressionBar, false, Etat(IdControle::ProgressionBar).Actif);
    Vue.Progression(0, Maximum, Position);
    Ligne(" ");
    Ligne(X::Recherche);
    Avance(E::Connexion);
    LaConsole->Lien().SetNumeroPort(Selecteur.GetNumeroPortChoisi());
    LaConsole->Lien().OuvrePort();
    if (!LaConsole->Lien().PortOuvert()) {
        // On a port that will not open, the run is concluded with the console's last error, and
        // the timer stays off.
        Conclut(IssueAppareil::ErreurPort, LaConsole->GetDerniereErreur(), EtapeCourante);
        Vue.Message(GenreMessage::Information, T(X::PortInvalide), Boutons::Ok);
        return;
    }
    SetIntervalle(IntervalleConnexion);
    Minuterie(true);
    Autorise(IdControle::ButtonConnection, false);
    Autorise(IdControle::BoutonAnulation, true);
}

void TVerificationConsole::ValideEmplacement()
{
    // EmplacementCoche is -1 after DebutNoms, so no choice or a stale index outside the name list
    // is refused with a sound and a message.
    if (EmplacementCoche < 0 || EmplacementCoche >= static_cast<int>(Emplacements.size())) {
        Vue.Joue(Son::Erreur);
        Ligne(" ");
        Ligne(X::PasDeChoix1);
        Vue.Message(GenreMessage::Erreur, T(X::PasDeChoixBoite), Boutons::Ok);
        return;
    }
    ChoixEnCours = false;
    Montre(IdControle::RadioGroupChoixMemProg, false, false);
    Montre(IdControle::ButtonTous, false, false);
    Autorise(IdControle::ButtonConnection, false);
    Ligne(" ");
    Ligne(Formate(T(X::Choisi), {EmplacementCoche}));
    // Only the chosen slot is read; ApresNoms sizes the progress bar from it.
    AFaire = {EmplacementCoche};
    ApresNoms();
    Minuterie(true);
}

void TVerificationConsole::Arrete()
{
    Minuterie(false);
    // Nothing is concluded when an end is already recorded or the dialog is only waiting for a
    // port.
    if (DerniereFin() || Courante() == E::Attente)
        return;
    Conclut(IssueAppareil::Annule, 0, EtapeCourante);
}

void TVerificationConsole::BoutonAnulationClick()
{
    if (!Etat(IdControle::BoutonAnulation).Actif)
        return;
    Arrete();
    Autorise(IdControle::ButtonConnection, true);
    // Cancel disconnects but leaves the port open; Quit also closes it.
    LaConsole->Deconnecte();
    Vue.Ferme();
}

void TVerificationConsole::ButtonQuitterClick()
{
    if (!Etat(IdControle::ButtonQuitter).Actif)
        return;
    Arrete();
    Autorise(IdControle::ButtonConnection, true);
    LaConsole->Deconnecte();
    LaConsole->Lien().FermePort();
    Vue.Ferme();
}

void TVerificationConsole::FormClose()
{
    Arrete();
    LaConsole->Deconnecte();
}

void TVerificationConsole::ArretSansQuestion()
{
    // ButtonQuitterClick returns early when its button is disabled, so the disconnect and close
    // are repeated here to take effect anyway.
    ButtonQuitterClick();
    LaConsole->Deconnecte();
    LaConsole->Lien().FermePort();
}

void TVerificationConsole::Progresse()
{
    ++Position;
    Vue.Progression(0, Maximum, Position);
}

void TVerificationConsole::Pas()
{
    const std::string appareil = NomAppareil();
    // Each case does one step and returns; a failed step calls Erreur and does not advance.
    switch (Courante()) {
    case E::Attente: {
        // Only a change of port is reported; the connect button follows whether the chosen port is
        // the manufacturer's.
        const bool modifie = Selecteur.PortModifie();
        SignalePontsApparus(Selecteur);
        if (!modifie)
            return;
        Ligne(" ");
        if (Selecteur.GetNumeroPortChoisi() > 0 && Selecteur.PortFabricant()) {
            Ligne(X::AppareilBranche);
            Ligne(X::PortParDefaut);
            Autorise(IdControle::ButtonConnection, true);
        } else {
            Ligne(Formate(T(X::PasDAppareil), {appareil}));
            Autorise(IdControle::ButtonConnection, false);
        }
        return;
    }
    case E::Connexion:
        SuitPontBranche(LaConsole->Lien(), Selecteur);
        // Once connected, ticks come every IntervalleLecture so reads follow each other quickly.
        if (EssaieConnexion(LaConsole->Lien(), X::Connecte)) {
            SetIntervalle(IntervalleLecture);
            Avance(E::Identification);
        }
        return;
    case E::Identification:
        Ligne(X::VerifType);
        if (const CodeRetour code = LaConsole->VerifieTypeAppareil(); code != 0) {
            // Only ErrTypeAppareil means a wrong device; any other nonzero code is a transmission
            // error.
            Erreur(code == ErrTypeAppareil ? CodeFin::MauvaisType : CodeFin::Transmission);
            return;
        }
        Ligne(Formate(T(X::BonType), {appareil}));
        Ligne(" ");
        Avance(E::NumeroSerie);
        return;
    case E::NumeroSerie:
        EtapeNumeroSerie();
        return;
    case E::Vitesse:
        // A nonzero return from ChangeVitesse is a transmission error.
        if (LaConsole->Lien().ChangeVitesse(9600) != 0) {
            Erreur(CodeFin::Transmission);
            return;
        }
        Avance(E::Aiguillage);
        return;
    case E::Aiguillage:
        // ListeSeule skips the slot names and slot reads and goes straight to the search list.
        Avance(Mode == ModeVerification::ListeSeule ? E::DebutLectureListe : E::DebutNoms);
        return;
    case E::DebutNoms:
        IndexCourant = 0;
        Ligne(" ");
        Ligne(Formate(T(X::LectureNoms), {appareil}));
        Emplacements.clear();
        EmplacementCoche = -1;
        Vue.Elements(IdControle::RadioGroupChoixMemProg, Emplacements);
        Avance(E::LectureNoms);
        return;
    case E::LectureNoms:
        EtapeNomEmplacement();
        return;
    case E::PresenteChoix:
        // The timer stops here; ValideEmplacement or ButtonTousClick restarts it.
        Minuterie(false);
        Montre(IdControle::RadioGroupChoixMemProg, true, true);
        // Read-back takes a single slot, so the all-slots button is hidden in that mode.
        Montre(IdControle::ButtonTous, Mode != ModeVerification::Relecture, Mode != ModeVerification::Relecture);
        Controle(IdControle::ButtonConnection, [&](EtatControle& e) {
            e.Texte = T(V::Lire);
            e.Actif = true;
        });
        ChoixEnCours = true;
        Consigne(" ");
        Consigne(V::Choisissez);
        Consigne(V::ValidezPourLire);
        Avance(E::ChoixEmplacement);
        return;
    case E::ChoixEmplacement:
        // Nothing to do while the user chooses.
        return;
    case E::DebutEmplacement:
        // Slots are taken from the front of AFaire, one per DebutEmplacement.
        EmplacementCourant = AFaire.front();
        AFaire.erase(AFaire.begin());
        PageCourante = 0;
        Octets.clear();
        Essais.clear();
        Ligne(" ");
        Ligne(Formate(T(V::LectureEmplacement), {EmplacementCourant}));
        Avance(E::LecturePage);
        return;
    case E::LecturePage:
        EtapeLecturePage();
        return;
    case E::EmplacementLu: {
        // The pages add up to exactly TailleEmplacementConsole bytes, so the copy fills the array.
        std::array<std::uint8_t, TailleEmplacementConsole> octets{};
        std::copy(Octets.begin(), Octets.end(), octets.begin());
        Lus.push_back({EmplacementCourant, ContenuDeOctets(octets)});
        ApresEmplacement();
        return;
    }
    case E::DebutLectureListe:
        Ligne(" ");
        Ligne(V::LectureListe);
        // Essais is cleared so list reads are compared only with each other, not with a slot page.
        Essais.clear();
        if (LaConsole->DebutLectureListe() != 0) {
            Erreur(CodeFin::Transmission);
            return;
        }
        Avance(E::LectureListe);
        return;
    case E::LectureListe:
        EtapeLectureListe();
        return;
    case E::Fin:
        // The bar is set full even if fewer steps were counted.
        Position = Maximum;
        Vue.Progression(0, Maximum, Position);
        Ligne(" ");
        Ligne(V::Lu);
        LaConsole->Deconnecte();
        Minuterie(false);
        // Success is queued as an event so Traite concludes the run.
        EnFile(EvenementAppareil::Genre::Reussite);
        return;
    }
}

void TVerificationConsole::EtapeNumeroSerie()
{
    Ligne(X::DemandeSerie);
    std::uint32_t numero = 0;
    if (LaConsole->LitNumeroSerie(numero) != 0) {
        Erreur(CodeFin::Transmission);
        return;
    }
    NumSerieLu = numero;
    Ligne(Formate(T(X::NumeroSerie), {numero}));
    // Read back into a new show, a slot belongs to no show yet: any console will do.
    if (Mode == ModeVerification::Relecture || !NumSerieAttendu || numero == *NumSerieAttendu) {
        Avance(E::Vitesse);
        return;
    }
    const std::string appareil = NomAppareil();
    PoseQuestion(GenreMessage::Avertissement,
                 Formate(T(V::QuestionSerie), {numero, appareil, *NumSerieAttendu, appareil}), Boutons::OuiNon,
                 [this](Reponse reponse) {
                     // Yes goes on with the speed change and restarts the timer; no queues a
                     // serial-number error event for Traite.
                     if (reponse == Reponse::Oui) {
                         Avance(E::Vitesse);
                         Minuterie(true);
                     } else {
                         EnFile(EvenementAppareil::Genre::Erreur, CodeFin::NumeroSerie);
                     }
                 });
}

void TVerificationConsole::EtapeNomEmplacement()
{
    std::array<char, LgNomEmplacement> nom{};
    if (LaConsole->LitNomEmplacement(IndexCourant, nom) != 0) {
        Erreur(CodeFin::Transmission);
        return;
    }
    // EmplacementProgramme returns only a flag, so its failure is seen through GetDerniereErreur.
    const bool programme = LaConsole->EmplacementProgramme(IndexCourant);
    if (LaConsole->GetDerniereErreur() != 0) {
        Erreur(CodeFin::Transmission);
        return;
    }
    if (programme)
        Programmes.push_back(IndexCourant);
    // An unprogrammed slot is listed with a single space for its name.
    Emplacements.push_back(Formate(T(X::Element), {IndexCourant, programme ? NomLu(nom) : std::string(1, ' ')}));
    Vue.Elements(IdControle::RadioGroupChoixMemProg, Emplacements);
    // One slot name per tick until all NbEmplacements are read.
    if (++IndexCourant < NbEmplacements)
        return;
    // All-slots mode and an imposed slot skip the user's choice.
    if (Mode == ModeVerification::TousEmplacements) {
        ApresNoms();
    } else if (Impose) {
        AFaire = {*Impose};
        ApresNoms();
    } else {
        Avance(E::PresenteChoix);
    }
}

// The slots to read are known: every programmed one in the all-slots mode.
void TVerificationConsole::ApresNoms()
{
    if (Mode == ModeVerification::TousEmplacements) {
        AFaire = Programmes;
        if (AFaire.empty()) {
            Ligne(" ");
            Ligne(V::AucunProgramme);
        }
    }
    // Progress counts one tick per page of every slot to read plus one for the list: two slots and
    // the list give 2 × PagesParEmplacement + 1; no slot and no list still give 1.
    Maximum = std::max<int>(1, static_cast<int>(AFaire.size()) * PagesParEmplacement + (AvecListe ? 1 : 0));
    Position = 0;
    Montre(IdControle::LabelProgression, true, true);
    Montre(IdControle::ProgressionBar, true, true);
    Vue.Progression(0, Maximum, Position);
    ApresEmplacement();
}

void TVerificationConsole::ApresEmplacement()
{
    // Order of work: the remaining slots, then the list if asked, then the end.
    if (!AFaire.empty())
        Avance(E::DebutEmplacement);
    else if (AvecListe)
        Avance(E::DebutLectureListe);
    else
        Avance(E::Fin);
}

bool TVerificationConsole::Concorde(std::vector<std::uint8_t> lu)
{
    // A read is accepted as soon as it equals any earlier one. Example: reads A, B, A accept A on
    // the third call and add 1 rejected read (B); two equal reads in a row add 0.
    if (std::find(Essais.begin(), Essais.end(), lu) != Essais.end()) {
        Accepte = std::move(lu);
        Rejetees += static_cast<int>(Essais.size()) - 1;
        Essais.clear();
        return true;
    }
    Essais.push_back(std::move(lu));
    // After LecturesMax reads with no two alike, the run ends with a mismatch error and all of
    // them count as rejected.
    if (static_cast<int>(Essais.size()) >= LecturesMax) {
        Rejetees += LecturesMax;
        Erreur(CodeFin::LecturesDiscordantes);
    } else if (Essais.size() > 1) {
        Ligne(Formate(T(V::Relecture), {static_cast<int>(Essais.size()), PageCourante}));
    }
    return false;
}

void TVerificationConsole::EtapeLecturePage()
{
    const int debut = PageCourante * TaillePage;
    // Example: with a 128-byte page, page 2 starts at byte 256 of the slot, read at
    // BaseEmplacement plus 256.
    const int taille = std::min(TaillePage, static_cast<int>(TailleEmplacementConsole) - debut);
    std::vector<std::uint8_t> lu(static_cast<std::size_t>(taille));
    if (LaConsole->LitBloc(static_cast<std::uint16_t>(BaseEmplacement(EmplacementCourant) + debut), lu.data(), taille) != 0) {
        Erreur(CodeFin::Transmission);
        return;
    }
    // A read that does not yet agree leaves PageCourante unchanged, so the next tick reads the
    // same page again.
    if (!Concorde(std::move(lu)))
        return;
    Octets.insert(Octets.end(), Accepte.begin(), Accepte.end());
    Progresse();
    const bool premiere = PageCourante++ == 0;
    const bool fini = PageCourante >= PagesParEmplacement;
    // The marker is in the first page: a slot that is not programmed is
    // read back into a show only when the user says so.
    if (premiere && Mode == ModeVerification::Relecture && (Octets[0] < 1 || Octets[0] > 3)) {
        DemandeRelecture(Octets[0]);
        if (fini)
            Avance(E::EmplacementLu);
        return;
    }
    if (fini)
        Avance(E::EmplacementLu);
}

void TVerificationConsole::DemandeRelecture(int marque)
{
    PoseQuestion(GenreMessage::Avertissement, Formate(T(V::QuestionNonProgramme), {EmplacementCourant, marque}),
                 Boutons::OuiNon, [this](Reponse reponse) {
                     // Yes restarts the timer and the read goes on; no disconnects, concludes as
                     // cancelled and resets the dialog.
                     if (reponse == Reponse::Oui) {
                         Minuterie(true);
                         return;
                     }
                     LaConsole->Deconnecte();
                     Conclut(IssueAppareil::Annule, 0, EtapeCourante);
                     Reinitialise();
                 });
}

// The whole list, read again until two whole reads give the same numbers.
void TVerificationConsole::EtapeLectureListe()
{
    // True means more of the list is still coming, so the step stays here.
    if (LaConsole->SuiteLectureListe())
        return;
    if (LaConsole->GetDerniereErreur() != 0) {
        Erreur(CodeFin::Transmission);
        return;
    }
    std::vector<std::uint8_t> octets;
    std::vector<std::uint32_t> numeros;
    const TypeTableauNumSerie& liste = Brouillon.ListeRecherche;
    for (std::size_t i = 0; i < liste.Nombre(); ++i) {
        numeros.push_back(liste.GetNumSerie(i));
        // Each serial number goes in as four bytes, lowest first (0x01020304 gives 04 03 02 01),
        // and the count of discarded numbers is added at the end, so two reads match only if both
        // agree.
        for (int b = 0; b < 4; ++b)
            octets.push_back(static_cast<std::uint8_t>(numeros.back() >> (8 * b)));
    }
    octets.push_back(static_cast<std::uint8_t>(LaConsole->NumerosEcartes()));
    if (!Concorde(std::move(octets))) {
        // A new read starts only while the run is still in this step with the timer on and no end
        // recorded.
        if (!DerniereFin() && Courante() == E::LectureListe && MinuterieActive()) {
            if (LaConsole->DebutLectureListe() != 0)
                Erreur(CodeFin::Transmission);
        }
        return;
    }
    Liste = std::move(numeros);
    Progresse();
    Avance(E::Fin);
}

void TVerificationConsole::Traite(const EvenementAppareil& e)
{
    if (e.Type == EvenementAppareil::Genre::Reussite) {
        Conclut(IssueAppareil::Reussite, 0, e.Etape);
        Vue.Joue(Son::Defaut);
        // A slot read back becomes a new document: the window's work is done.
        if (Mode == ModeVerification::Relecture) {
            // The read-back program is built from this dialog's state before it closes.
            LeRelu = std::make_shared<const ProgrammeRelu>(RelectureDe(*this));
            Vue.Ferme();
            return;
        }
        // Reinitialise hides the verdict controls, so the verdict is built and shown after it to
        // stay visible.
        Reinitialise();
        if (Show) {
            LeBilan = std::make_shared<const Verification>(
                BilanVerification(*this, *Show, ShowModifie, FichierShow, std::time(nullptr)));
            MontreBilan();
        }
        return;
    }
    // Codes without a row in the table conclude as transmission errors.
    Conclut(IssueDe(e.Code, IssueAppareil::ErreurTransmission), e);
    LaConsole->Deconnecte();
    Ligne(" ");
    if (const std::string statut = StatutDe(e.Code); !statut.empty())
        Ligne(statut);
    Vue.Joue(Son::Erreur);
    // The status line and message are written only when not empty.
    if (const std::string message = BoiteDe(e.Code, NomAppareil()); !message.empty()) {
        Ligne(" ");
        Ligne(message);
    }
    Reinitialise();
}

const TableFins& TVerificationConsole::Fins() const { return TableVerification; }

std::uint32_t TVerificationConsole::CodeSansReponse() const
{
    const CodeRetour code = LaConsole->GetDerniereErreur();
    // Falls back to ErrSilence when the console recorded no error of its own.
    return code != 0 ? code : ErrSilence;
}

} // namespace Zent
