/*
 * Transfers data to a console: it connects over the chosen port, checks the device type and serial
 * number, switches the line speed, then either sends a program into a memory slot the user picks
 * or reads or writes the console's list, as ModeTransfert says. Pas runs the current step, Avance
 * picks the next, and Minuterie and SetIntervalle pace it. Ends are queued with EnFile and reach
 * Traite, which records them with Conclut and tells the user. While a program is sent,
 * EtatEcriture records how far the slot's writes got, so that a stop or an error can say what the
 * slot holds. Each button handler first checks that its own button is enabled.
 */
#include "ui/core/appareils/TDlgTransferProg.h"

#include "ui/core/appareils/TDlgTransferProgTextes.h"

#include "device/ContenuEmplacement.h"

#include <charconv>
#include <cstring>

namespace Zent {

namespace {

namespace X = TexteTransfert;

// Pauses between steps: Reinitialise sets the first while waiting for a port, Connexion sets the
// second while connecting, and the third is used once the serial number is accepted.
constexpr int IntervalleAttente = 2000;
constexpr int IntervalleConnexion = 1500;
constexpr int IntervalleTransfert = 200;
// 600 shot entries, 4 backup channels, the name and the marker.
constexpr int MaximumProgression = NbTirMax + NbVoieSecours + 2;

// A name may fill the whole array with no terminating zero: strnlen stops at the first zero or at
// the array's end, so bytes "AB\0…" give "AB" and a full array is taken whole.
std::string NomLu(const std::array<char, LgNomEmplacement>& nom)
{
    return std::string(nom.data(), strnlen(nom.data(), nom.size()));
}

// The dialog's ends: a code not in the table is a transfer error with the
// box of another error.
constexpr LigneFin LignesFins[] = {
    {CodeFin::MauvaisType, IssueAppareil::MauvaisAppareil, X::StatutType, X::MessageType},
    {CodeFin::Transmission, IssueAppareil::ErreurTransmission, X::StatutTransmission, X::MessageTransmission},
    {CodeFin::NumeroSerie, IssueAppareil::NumeroSerieRefuse, X::StatutSerie, {"", ""}},
    {CodeFin::Eeprom, IssueAppareil::RelectureEchouee, X::StatutEeprom, X::MessageEeprom},
};
// The serial-number row has an empty box text; that end is queued only after the user has answered
// No to the serial-number question.
const TableFins TableTransfert{LignesFins, X::MessageAutre};

using E = EtapeTransfert;

} // namespace

// Reinitialise shows the waiting controls and starts the timer at Attente, so the dialog polls the
// port as soon as it exists.
TDlgTransferProg::TDlgTransferProg(VueAppareil& vue, AccesPorts acces)
    : MachineEtapes(vue), Acces(std::move(acces)), Selecteur(Acces.Source)
{
    Droits = &Acces.Source.Droits();
    Reinitialise();
}

TDlgTransferProg::~TDlgTransferProg() = default;

// An invalid language, or the one already in use, changes nothing. Any other language redoes the
// texts and puts the dialog back in its waiting state.
void TDlgTransferProg::SetLangue(Langue langue)
{
    if (!LangueValide(langue) || langue == LangueCourante)
        return;
    LangueCourante = langue;
    Selecteur.SetLangue(langue);
    Reinitialise();
}

// The old console goes before the new one is made. With a null console, Connexion ends with
// ErrPortFerme and Pas ends every step but Attente as a transmission error.
void TDlgTransferProg::SetConsole(CQ52* console)
{
    LaConsole.reset();
    Programme = console;
    if (Programme) {
        LaConsole = std::make_unique<ConsoleZent>(*Programme, Acces.NouveauPort(), Acces.LHorloge);
        LaConsole->Lien().SetRegistre(Acces.Source.Registre());
    }
}

void TDlgTransferProg::SetNomProgramme(const std::string& nom)
{
    Nom = NomProgrammeEnvoye(nom);
}

// The text left by Elague must be decimal digits only. " 1234" gives 1234, while "12a" (from_chars
// stops before the end), an empty text or an overflowing number all give 0. This means "0" and a
// bad text cannot be told apart.
std::uint32_t TDlgTransferProg::NumSerieDeTexte(const std::string& texte)
{
    const std::string_view t = Elague(texte, " ");
    std::uint32_t n = 0;
    const auto [fin, erreur] = std::from_chars(t.data(), t.data() + t.size(), n);
    return erreur == std::errc() && fin == t.data() + t.size() ? n : 0;
}

// The edit box and the progress bar get an empty text and only a help text. The window title
// carries the device name.
void TDlgTransferProg::AppliqueTextes()
{
    const std::string appareil = NomAppareil();
    const auto texte = [this](IdControle id, const TexteBilingue& t, const TexteBilingue* aide) {
        Controle(id, [&](EtatControle& e) {
            e.Texte = T(t);
            e.Aide = aide ? T(*aide) : std::string();
        });
    };
    Controle(IdControle::Fenetre, [&](EtatControle& e) { e.Texte = Formate(T(X::Titre), {appareil}); });
    texte(IdControle::LabelStatus, X::LabelStatus, nullptr);
    texte(IdControle::EditStatus, {"", ""}, &X::AideStatus);
    texte(IdControle::ButtonConnection, X::Connecter, &X::AideConnecter);
    texte(IdControle::BoutonAnulation, X::Annuler, &X::AideAnnuler);
    texte(IdControle::ButtonQuitter, X::Quitter, &X::AideQuitter);
    texte(IdControle::RadioGroupChoixMemProg, X::Emplacements, nullptr);
    texte(IdControle::LabelProgression, X::LabelProgression, nullptr);
    texte(IdControle::ProgressionBar, {"", ""}, &X::AideProgression);
}

// Puts the dialog back in its waiting state. ChoixEnCours is cleared, so the next Connect click
// connects again rather than validating a slot. Connect is enabled only when the selector reports
// a manufacturer port.
void TDlgTransferProg::Reinitialise()
{
    AppliqueTextes();
    const std::string appareil = NomAppareil();
    Consigne(Formate(T(X::Branchez), {appareil}));
    Consigne(Formate(T(X::Allumez), {appareil}));
    Consigne(X::AppuyezConnecter);
    Montre(IdControle::LabelStatus, true, true);
    Montre(IdControle::EditStatus, true, true);
    Montre(IdControle::RadioGroupChoixMemProg, false, false);
    Montre(IdControle::LabelProgression, false, false);
    Montre(IdControle::ProgressionBar, false, false);
    Montre(IdControle::BoutonAnulation, true, true);
    Montre(IdControle::ButtonQuitter, true, true);
    Montre(IdControle::ButtonConnection, true, Selecteur.PortFabricant());
    SetIntervalle(IntervalleAttente);
    Avance(E::Attente);
    Minuterie(true);
    ChoixEnCours = false;
}

void TDlgTransferProg::FormActivate()
{
    // The log is emptied before the waiting instructions are written again.
    Vue.VideJournal();
    Reinitialise();
}

// A click that reached the worker after the button was disabled (a double
// click) counts for nothing, as on a disabled button.
void TDlgTransferProg::ButtonConnectionClick()
{
    if (!Etat(IdControle::ButtonConnection).Actif)
        return;
    // ChoixEnCours is set at PresenteChoix, where this same button is relabelled Valider.
    if (ChoixEnCours)
        ValideEmplacement();
    else
        Connexion();
}

void TDlgTransferProg::Connexion()
{
    OublieFin(); // a new run
    // No slot write yet: a stop from here on reports the slot as unchanged, and TexteEmplacement
    // prints nothing for it.
    EtatEcriture = Ecriture::Aucune;
    Minuterie(false);
    // The progress controls are hidden but keep their enabled state.
    Montre(IdControle::LabelProgression, false, Etat(IdControle::LabelProgression).Actif);
    Montre(IdControle::ProgressionBar, false, Etat(IdControle::ProgressionBar).Actif);
    Position = 0;
    Vue.Progression(0, MaximumProgression, Position);
    Ligne(" ");
    Ligne(X::Recherche);
    Avance(E::Connexion);
    if (LaConsole) {
        LaConsole->Lien().SetNumeroPort(Selecteur.GetNumeroPortChoisi());
        LaConsole->Lien().OuvrePort();
    }
    // A missing console or a port that did not open ends the run at once. With no console the code
    // is ErrPortFerme.
    if (!LaConsole || !LaConsole->Lien().PortOuvert()) {
        const CodeRetour code = LaConsole ? LaConsole->GetDerniereErreur() : ErrPortFerme;
        // A port refused to this user says why and what to do, in the log
        // and in the box.
        const std::string refus = LaConsole ? ExpliqueRefus(LaConsole->Lien(), code) : std::string();
        if (!refus.empty())
            Ligne(refus);
        // EtapeCourante is already Connexion here. Only the send mode records that the slot is
        // unchanged.
        Conclut(IssueAppareil::ErreurPort, code, EtapeCourante,
                ModeTransfert == ModeEnvoiProgramme ? std::optional(EtatEmplacement::Inchange) : std::nullopt);
        Vue.Message(GenreMessage::Information, refus.empty() ? T(X::PortInvalide) : T(X::PortInvalide) + "\n\n" + refus,
                    Boutons::Ok);
        return;
    }
    // Once the port is open, Connect is disabled so that a second click cannot start a second run,
    // and Cancel becomes the way out.
    SetIntervalle(IntervalleConnexion);
    Minuterie(true);
    Autorise(IdControle::ButtonConnection, false);
    Autorise(IdControle::BoutonAnulation, true);
}

void TDlgTransferProg::ValideEmplacement()
{
    // EmplacementCoche is -1 from DebutNoms until the user ticks a slot. With nothing ticked,
    // Validate only warns, and the run stays at the choice.
    if (EmplacementCoche < 0 || EmplacementCoche >= static_cast<int>(Emplacements.size())) {
        Vue.Joue(Son::Erreur);
        Ligne(" ");
        Ligne(X::PasDeChoix1);
        Ligne(X::PasDeChoix2);
        Vue.Message(GenreMessage::Erreur, T(X::PasDeChoixBoite), Boutons::Ok);
        return;
    }
    EmplacementChoisi = EmplacementCoche;
    Ligne(" ");
    Ligne(Formate(T(X::Choisi), {EmplacementChoisi}));
    std::array<char, LgNomEmplacement> ancien{};
    // When this read fails, the name read while listing the slots is shown.
    if (LaConsole->LitNomEmplacement(EmplacementChoisi, ancien) != 0)
        ancien = LaConsole->NomEnCache(EmplacementChoisi);
    Ligne(Formate(T(X::AncienNom), {NomLu(ancien)}));
    Ligne(Formate(T(X::NouveauNom), {Nom}));
    Autorise(IdControle::ButtonConnection, false);
    Montre(IdControle::LabelProgression, true, true);
    Montre(IdControle::ProgressionBar, true, true);
    Position = 0;
    Vue.Progression(0, MaximumProgression, Position);
    Montre(IdControle::RadioGroupChoixMemProg, false, false);
    // ArretVide set here makes QuestionAvantArret ask before any stop. It stays set until the
    // final marker is confirmed, a stop is taken or Traite records an end.
    EtatEcriture = Ecriture::Aucune;
    NbEchecs = 0;
    EmplacementEnCours = EmplacementChoisi;
    ArretVide = true;
    // The timer was stopped at PresenteChoix. The writes start by clearing the slot's marker.
    Avance(E::Vidage);
    Minuterie(true);
}

// A stop is taken at once: the timer goes off before anything else, so no
// step runs after it; only the slot's marker may be read to tell the user
// what the slot now holds.
void TDlgTransferProg::Arrete(bool boite)
{
    Minuterie(false);
    // Nothing is concluded when an end is already recorded or no run has started.
    if (DerniereFin() || Courante() == E::Attente)
        return;
    std::optional<EtatEmplacement> etat;
    if (ModeTransfert == ModeEnvoiProgramme)
        etat = ConstateEmplacement(false);
    Conclut(IssueAppareil::Annule, 0, EtapeCourante, etat);
    ArretVide = false;
    if (const std::string texte = etat ? TexteEmplacement(*etat) : std::string(); !texte.empty()) {
        Ligne(" ");
        Ligne(texte);
        if (boite)
            Vue.Message(GenreMessage::Avertissement, texte, Boutons::Ok);
    }
}

void TDlgTransferProg::BoutonAnulationClick()
{
    if (!Etat(IdControle::BoutonAnulation).Actif)
        return;
    // Cancel disconnects the console but leaves its port open; Quit also closes it.
    ArretListe();
    Arrete(true);
    Autorise(IdControle::ButtonConnection, true);
    if (LaConsole)
        LaConsole->Deconnecte();
    Vue.Ferme();
}

void TDlgTransferProg::ButtonQuitterClick()
{
    if (!Etat(IdControle::ButtonQuitter).Actif)
        return;
    ArretListe();
    Arrete(true);
    Autorise(IdControle::ButtonConnection, true);
    if (LaConsole) {
        LaConsole->Deconnecte();
        LaConsole->Lien().FermePort();
    }
    Vue.Ferme();
}

// The window goes (its close, or the application quitting): no box, the
// log says what the slot holds.
void TDlgTransferProg::FormClose()
{
    // Stops with no message box, so a window closing never waits on the user.
    ArretListe();
    Arrete(false);
    if (LaConsole)
        LaConsole->Deconnecte();
}

// Quit's stop, asked nothing: what Quit tells of the console is told here too.
void TDlgTransferProg::ArretSansQuestion()
{
    // ButtonQuitterClick returns at once while Quit is disabled.
    ButtonQuitterClick();
    if (LaConsole) { // even while Quit is disabled
        LaConsole->Deconnecte();
        LaConsole->Lien().FermePort();
    }
}

// Position grows only here and at Fin. For a full send with 600 shots and 4 backup channels, it
// grows by 1 for the name, 4 for the backup channels, 600 over the pages (when they end at
// NbTirMax) and 1 for the marker, which makes 606, the maximum.
void TDlgTransferProg::Progresse(int pas)
{
    Position += pas;
    Vue.Progression(0, MaximumProgression, Position);
}

void TDlgTransferProg::Pas()
{
    const std::string appareil = NomAppareil();
    // Without a console, every step but waiting ends as a transmission error.
    if (!LaConsole && Courante() != E::Attente) {
        Erreur(CodeFin::Transmission);
        return;
    }
    switch (Courante()) {
    case E::Attente: {
        // The change flag is read before SignalePontsApparus runs. Only a change of port writes to
        // the log and toggles Connect, so an idle tick prints nothing.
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
        // The run stays at Connexion, trying again each tick, until EssaieConnexion returns true.
        if (EssaieConnexion(LaConsole->Lien(), X::Connecte))
            Avance(E::Identification);
        return;
    case E::Identification:
        Ligne(X::VerifType);
        // Only ErrTypeAppareil counts as the wrong device; any other code goes on to the serial
        // number.
        if (LaConsole->VerifieTypeAppareil() == ErrTypeAppareil) {
            Erreur(CodeFin::MauvaisType);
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
        // A speed change that fails ends the run; otherwise the transfer pace is set.
        if (LaConsole->Lien().ChangeVitesse(9600) != 0) {
            Erreur(CodeFin::Transmission);
            return;
        }
        Avance(E::Aiguillage);
        SetIntervalle(IntervalleTransfert);
        return;
    case E::Aiguillage:
        // Any mode other than the three named goes straight to Fin.
        Avance(ModeTransfert == ModeEnvoiProgramme   ? E::DebutNoms
               : ModeTransfert == ModeEcritureListe ? E::DebutEcritureListe
               : ModeTransfert == ModeLectureListe  ? E::DebutLectureListe
                                                    : E::Fin);
        return;
    case E::DebutNoms:
        IndexCourant = 0;
        Avance(E::LectureNoms);
        Ligne(" ");
        Ligne(Formate(T(X::LectureNoms), {appareil}));
        // The slot list is rebuilt from scratch on each run, and any earlier tick is forgotten.
        Emplacements.clear();
        EmplacementCoche = -1;
        Vue.Elements(IdControle::RadioGroupChoixMemProg, Emplacements);
        return;
    case E::LectureNoms:
        EtapeNomEmplacement();
        return;
    case E::PresenteChoix:
        // The timer stops, so the run waits for the Validate click. ChoixEmplacement does nothing
        // if a tick still comes.
        Minuterie(false);
        Montre(IdControle::RadioGroupChoixMemProg, true, true);
        Controle(IdControle::ButtonConnection, [&](EtatControle& e) {
            e.Texte = T(X::Valider);
            e.Actif = true;
        });
        ChoixEnCours = true;
        for (const char* ligne : {" ", " ", " "})
            Consigne(ligne);
        Consigne(X::TitreChoix);
        Consigne(" ");
        Consigne(" ");
        Consigne(X::Choisissez);
        Consigne(X::ValidezPourTransferer);
        Avance(E::ChoixEmplacement);
        return;
    case E::ChoixEmplacement:
        return;
    case E::EcritureNom:
        if (LaConsole->EcritNomEmplacement(EmplacementChoisi, Nom) != 0) {
            Erreur(CodeFin::Transmission);
            return;
        }
        Avance(E::RelectureNom);
        return;
    case E::EcritureSecours:
        if (LaConsole->EcritVoiesSecoursEmplacement(EmplacementChoisi) != 0)
            Erreur(CodeFin::Transmission);
        Avance(E::RelectureSecours);
        return;
    case E::RelectureSecours:
        // A good read-back counts the backup channels in the progress and starts the pages at shot
        // 0. Reecrire writes them again. Abandon records an Eeprom end, then also falls into the
        // rewrite.
        switch (JugeRelecture(LaConsole->VerifieVoiesSecoursEmplacement(EmplacementChoisi) == 0)) {
        case Relu::Bonne:
            Progresse(NbVoieSecours);
            IndexCourant = 0;
            Avance(E::EcriturePage);
            break;
        case Relu::Abandon:
            Erreur(CodeFin::Eeprom);
            [[fallthrough]];
        case Relu::Reecrire:
            Avance(E::EcritureSecours);
            break;
        }
        return;
    case E::EcriturePage: {
        // dernier goes in as the page's first shot and comes back as its last. If it comes back as
        // 15 from 0, FinPage is 16, and a good read-back adds 16 to the progress and starts the
        // next page at 16.
        std::int32_t dernier = IndexCourant;
        if (LaConsole->EcritPageTirs(EmplacementChoisi, dernier) != 0)
            Erreur(CodeFin::Transmission);
        FinPage = dernier + 1;
        Avance(E::RelecturePage);
        return;
    }
    case E::RelecturePage:
        switch (JugeRelecture(LaConsole->VerifiePageTirs(EmplacementChoisi, IndexCourant) == 0)) {
        case Relu::Bonne:
            Progresse(FinPage - IndexCourant);
            IndexCourant = FinPage;
            // Pages go on until IndexCourant reaches NbTirMax; then the final marker is written.
            Avance(IndexCourant < NbTirMax ? E::EcriturePage : E::EcritureMarque);
            break;
        case Relu::Abandon:
            Erreur(CodeFin::Eeprom);
            [[fallthrough]];
        case Relu::Reecrire:
            Avance(E::EcriturePage);
            break;
        }
        return;
    case E::EcritureMarque:
        EtapeEcritureMarque(1);
        return;
    case E::DebutLectureListe:
        EtapeLectureListe(true);
        return;
    case E::LectureListe:
        EtapeLectureListe(false);
        return;
    case E::ListeLue:
        Ligne(" ");
        Ligne(X::ListeLue);
        Avance(E::Fin);
        return;
    case E::DebutEcritureListe:
        EtapeEcritureListe(true);
        return;
    case E::EcritureListe:
        EtapeEcritureListe(false);
        return;
    case E::ListeEcrite:
        Ligne(" ");
        Ligne(X::ListeEcrite);
        Avance(E::Fin);
        return;
    // The slot reads as empty from the clearing on, until the final marker
    // is written and read back: a cut in between never leaves a slot that
    // reads as programmed over a mix of two shows.
    case E::Vidage:
        // Marker 0 clears the slot before anything of the new program is written.
        EtapeEcritureMarque(0);
        return;
    case E::RelectureVidage:
        // Once the clearing is read back, a stop reports the slot as empty.
        if (RelectureBonne(LaConsole->VerifieMarqueEmplacement(EmplacementChoisi, 0), E::Vidage)) {
            EtatEcriture = Ecriture::Vide;
            Avance(E::EcritureNom);
        }
        return;
    case E::RelectureNom:
        if (RelectureBonne(LaConsole->VerifieNomEmplacement(EmplacementChoisi, Nom), E::EcritureNom)) {
            Progresse(1);
            Avance(E::EcritureSecours);
        }
        return;
    case E::RelectureMarque:
        // The confirmed marker makes the slot programmed, and from here a stop no longer asks
        // first.
        if (RelectureBonne(LaConsole->VerifieMarqueEmplacement(EmplacementChoisi, 1), E::EcritureMarque)) {
            EtatEcriture = Ecriture::Programme;
            ArretVide = false;
            Progresse(1);
            Avance(E::Fin);
        }
        return;
    case E::Fin:
        // The bar is filled outright, and the console is disconnected before the success event is
        // queued for Traite.
        Position = MaximumProgression;
        Vue.Progression(0, MaximumProgression, Position);
        Ligne(X::Reussie);
        LaConsole->Deconnecte();
        Minuterie(false);
        Ligne(" ");
        Ligne(" ");
        EnFile(EvenementAppareil::Genre::Reussite);
        return;
    }
}

void TDlgTransferProg::EtapeEcritureMarque(std::uint8_t valeur)
{
    // Counted as sent before the bytes go: a write cut halfway may have landed.
    EtatEcriture = valeur == 0 ? Ecriture::Vidage : Ecriture::Marquage;
    if (LaConsole->EcritMarqueEmplacement(EmplacementChoisi, valeur) != 0) {
        Erreur(CodeFin::Transmission);
        return;
    }
    // Each marker write is followed by its own read-back step.
    Avance(valeur == 0 ? E::RelectureVidage : E::RelectureMarque);
}

// Returns true only for a good read-back. Otherwise it has already chosen the rewrite step (after
// recording an Eeprom end on Abandon), so callers advance only on true.
bool TDlgTransferProg::RelectureBonne(CodeRetour lu, EtapeTransfert reecriture)
{
    switch (JugeRelecture(lu == 0)) {
    case Relu::Bonne:
        return true;
    case Relu::Abandon:
        Erreur(CodeFin::Eeprom);
        [[fallthrough]];
    case Relu::Reecrire:
        Avance(reecriture);
        return false;
    }
    return false;
}

EtatEmplacement TDlgTransferProg::ConstateEmplacement(bool apresErreur)
{
    // States reached by a confirmed read-back answer without touching the console.
    switch (EtatEcriture) {
    case Ecriture::Aucune: return EtatEmplacement::Inchange;
    case Ecriture::Vide: return EtatEmplacement::Vide;
    case Ecriture::Programme: return EtatEmplacement::Programme;
    case Ecriture::Vidage:
    case Ecriture::Marquage: break;
    }
    // A marker write that was not confirmed: while the link works, the
    // console says what it holds (a late answer of the failed exchange is
    // let go first); a dead link leaves two possibilities.
    if (apresErreur)
        LaConsole->Lien().VideLigne();
    std::array<std::uint8_t, 3> marque{};
    if (LaConsole->LitMarqueEmplacement(EmplacementChoisi, marque) != 0)
        return EtatEmplacement::Inconnu;
    // After an error (five read-backs that disagreed, a line that failed)
    // one read is no proof: the marker is read until two reads agree, as
    // the check reads its blocks, and is unknown when they never do.
    if (apresErreur) {
        bool accord = false;
        // With n starting at 1, at most LecturesAccordMax − 1 further reads are made, and each one
        // is compared with the read before it.
        for (int n = 1; n < LecturesAccordMax && !accord; ++n) {
            std::array<std::uint8_t, 3> encore{};
            if (LaConsole->LitMarqueEmplacement(EmplacementChoisi, encore) != 0)
                return EtatEmplacement::Inconnu;
            accord = encore == marque;
            marque = encore;
        }
        if (!accord)
            return EtatEmplacement::Inconnu;
    }
    // A first byte outside 1 to 3 means empty. After a clearing, for example, a 0 gives Vide,
    // while a 2 means the old marker still stands.
    if (marque[0] < 1 || marque[0] > 3)
        return EtatEmplacement::Vide;
    // Nothing but the marker is written before the clearing is confirmed.
    return EtatEcriture == Ecriture::Vidage ? EtatEmplacement::Inchange : EtatEmplacement::Programme;
}

std::string TDlgTransferProg::TexteEmplacement(EtatEmplacement etat) const
{
    const auto texte = [this](const TexteBilingue& t) { return Formate(T(t), {EmplacementChoisi}); };
    switch (etat) {
    // A slot never written gives no text, so Arrete logs nothing and shows no box.
    case EtatEmplacement::Inchange: return EtatEcriture == Ecriture::Aucune ? std::string() : texte(X::EmplacementInchange);
    case EtatEmplacement::Vide: return texte(X::EmplacementVide);
    case EtatEmplacement::Programme: return texte(X::EmplacementProgramme);
    case EtatEmplacement::Inconnu:
        // When the clearing was sent, the slot is empty or unchanged; when the final marker was
        // sent, it is programmed or empty.
        return texte(EtatEcriture == Ecriture::Vidage ? X::EmplacementVideOuInchange : X::EmplacementProgrammeOuVide);
    }
    return {};
}

std::string TDlgTransferProg::QuestionAvantArret() const
{
    if (!ArretVide)
        return {};
    // EmplacementEnCours is read with load; it is set at validation.
    return Formate(T(X::QuestionArret), {EmplacementEnCours.load()});
}

void TDlgTransferProg::EtapeNumeroSerie()
{
    Ligne(X::DemandeSerie);
    std::uint32_t numero = 0;
    LaConsole->LitNumeroSerie(numero);
    Ligne(Formate(T(X::NumeroSerie), {numero}));
    // Only a program send checks the number against the one recorded.
    if (ModeTransfert != ModeEnvoiProgramme) {
        Avance(E::Vitesse);
        return;
    }
    if (numero == NumSerieEnregistre) {
        Ligne(" ");
        IndexCourant = 0;
        SetIntervalle(IntervalleTransfert);
        Avance(E::Vitesse);
        return;
    }
    const std::string appareil = NomAppareil();
    // On Yes, the callback restarts the timer at Vitesse. On No, it queues the serial-number end,
    // whose box text is empty.
    PoseQuestion(GenreMessage::Avertissement, Formate(T(X::QuestionSerie), {numero, appareil, NumSerieEnregistre, appareil}),
            Boutons::OuiNon, [this](Reponse reponse) {
                if (reponse == Reponse::Oui) {
                    IndexCourant = 0;
                    SetIntervalle(IntervalleTransfert);
                    Avance(E::Vitesse);
                    Minuterie(true);
                } else {
                    EnFile(EvenementAppareil::Genre::Erreur, CodeFin::NumeroSerie);
                }
            });
}

void TDlgTransferProg::EtapeNomEmplacement()
{
    std::array<char, LgNomEmplacement> nom{};
    if (LaConsole->LitNomEmplacement(IndexCourant, nom) != 0) {
        Erreur(CodeFin::Transmission);
        return;
    }
    // A slot the console does not report as programmed is listed with a single space as its name.
    const std::string texte = LaConsole->EmplacementProgramme(IndexCourant) ? NomLu(nom) : std::string(1, ' ');
    Emplacements.push_back(Formate(T(X::Element), {IndexCourant, texte}));
    Vue.Elements(IdControle::RadioGroupChoixMemProg, Emplacements);
    // One slot is read per tick; after the last, the choice is shown.
    if (++IndexCourant >= NbEmplacements)
        Avance(E::PresenteChoix);
}

void TDlgTransferProg::FinListe(std::uint32_t etat)
{
    Minuterie(false);
    // The list state travels in the error event's value, for TraiteListe to read.
    EnFile(EvenementAppareil::Genre::Erreur, CodeFin::Transmission, etat);
}

// A read cut or refused leaves the program's list as it was: the numbers
// read land in it only once the console's whole list is read.
void TDlgTransferProg::EtapeLectureListe(bool debut)
{
    if (debut) {
        Ligne(" ");
        Ligne(X::LectureListe);
        if (const CodeRetour code = LaConsole->DebutLectureListe(); code != 0) {
            // A list too long for the program is told apart from any other refusal.
            FinListe(code == ErrListeConsoleTropLongue ? ListeTropLongue : ListeNonLue);
            return;
        }
        Avance(E::LectureListe);
        return;
    }
    // SuiteLectureListe returns true while more remains to read.
    if (LaConsole->SuiteLectureListe())
        return;
    if (LaConsole->GetDerniereErreur() != 0)
        FinListe(ListeNonLue);
    else
        Avance(E::ListeLue);
}

// The count is zeroed first and written last: from the zeroing on, a
// failure leaves the console's list empty (or, at the count's own write,
// perhaps whole).
void TDlgTransferProg::EtapeEcritureListe(bool debut)
{
    if (debut) {
        Ligne(" ");
        Ligne(X::EcritureListe);
        if (LaConsole->DebutEcritureListe() != 0) {
            FinListe(ListePeutEtreVide);
            return;
        }
        Avance(E::EcritureListe);
        return;
    }
    const bool suite = LaConsole->SuiteEcritureListe();
    // Any error after the start ends the run. The value tells whether the final count had already
    // been sent.
    if (LaConsole->GetDerniereErreur() != 0)
        FinListe(LaConsole->CompteFinalEnvoye() ? ListePeutEtreVide : ListeVide);
    else if (!suite)
        Avance(E::ListeEcrite);
}

void TDlgTransferProg::Traite(const EvenementAppareil& e)
{
    // List modes have their own ending, and the slot bookkeeping below does not apply to them.
    if (ModeTransfert == ModeEcritureListe || ModeTransfert == ModeLectureListe) {
        TraiteListe(e);
        return;
    }
    const bool envoi = ModeTransfert == ModeEnvoiProgramme;
    // Any end, success or error, means a stop no longer needs to ask first.
    ArretVide = false;
    if (e.Type == EvenementAppareil::Genre::Reussite) {
        Conclut(IssueAppareil::Reussite, 0, e.Etape, envoi ? std::optional(EtatEmplacement::Programme) : std::nullopt);
        EvenementSucces();
    } else {
        // Before the disconnection: the slot's marker may need reading again.
        const std::optional<EtatEmplacement> etat =
            envoi && LaConsole ? std::optional(ConstateEmplacement(true)) : std::nullopt;
        // A code not known to IssueDe counts as a transmission error.
        Conclut(IssueDe(e.Code, IssueAppareil::ErreurTransmission), e, etat);
        EvenementErreur(e.Code, etat ? TexteEmplacement(*etat) : std::string());
    }
}

const TableFins& TDlgTransferProg::Fins() const { return TableTransfert; }

std::uint32_t TDlgTransferProg::CodeSansReponse() const
{
    // The console's last error stands in for silence when there is one.
    const CodeRetour code = LaConsole ? LaConsole->GetDerniereErreur() : 0;
    return code != 0 ? code : ErrSilence;
}

void TDlgTransferProg::EvenementErreur(std::uint32_t code, const std::string& emplacement)
{
    if (LaConsole)
        LaConsole->Deconnecte();
    Ligne(" ");
    if (const std::string statut = StatutDe(code); !statut.empty())
        Ligne(statut);
    if (!emplacement.empty())
        Ligne(emplacement);
    std::string message = BoiteDe(code, NomAppareil());
    // The slot's state is added to the box text, separated from it only when the box already holds
    // text.
    if (!emplacement.empty())
        message += (message.empty() ? "" : "\n\n\r") + emplacement;
    Vue.Joue(Son::Erreur);
    // Only a program send uses a box; the list modes write the message into the log.
    if (ModeTransfert == ModeEnvoiProgramme) {
        if (!message.empty())
            Vue.Message(GenreMessage::Erreur, message, Boutons::Ok);
    } else {
        Ligne(" ");
        Ligne(message);
    }
    for (int i = 0; i < 4; ++i)
        Ligne(" ");
    // After an error, the dialog waits again, ready for a new Connect.
    Reinitialise();
}

void TDlgTransferProg::EvenementSucces()
{
    Vue.Joue(Son::Defaut);
    // After a program is sent, the dialog returns to waiting so that another send can start; a
    // list transfer instead closes the window.
    if (ModeTransfert == ModeEnvoiProgramme) {
        Vue.Message(GenreMessage::Information, Formate(T(X::Reussite), {NomAppareil()}), Boutons::Oui);
        Reinitialise();
    } else {
        Ligne(X::TransfertReussi);
        Vue.Ferme();
    }
}

} // namespace Zent
