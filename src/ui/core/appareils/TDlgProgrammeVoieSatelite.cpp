/*
 * Runs the dialog that writes a satellite's channel table over a serial link, as a step machine
 * driven by a timer. While idle, each tick of Pas polls the port selector. The Program button
 * builds the device and starts the steps: connect, check the type, check the serial number, read
 * the board and software versions, raise the link speed, enter programming mode, write one table
 * word per tick, read the table back, and finish. Questions, errors and ends are queued as events
 * and handled in Traite, which records the outcome and frees the controls. TableEntamee, shared by
 * the writing, read-back and stop paths, tells whether the module now holds a partly written
 * table.
 */
#include "ui/core/appareils/TDlgProgrammeVoieSatelite.h"

namespace Zent {

namespace {

// Each pair holds the French text first, then the English one; T chooses by the current language.
constexpr TexteBilingue Titre{"Programmation de la table des voies du satellite",
                              "Programming of the addressing table of ways of satellite"};
constexpr TexteBilingue LabelChoix{"Choix du Satellite :", "Choice of the satellite :"};
constexpr TexteBilingue AideChoix{
    "Permet de choisir le satellite que l'on veut programmer (Nom satellite ; Numero Série)",
    "Allows to choose the satellite to be programmed (Satellite name ; Serial number)"};
constexpr TexteBilingue AideMemo{"Informations sur le déroulement des opérations.",
                                 "Informations about the progress of operations"};
constexpr TexteBilingue Ecriture{"&Ecriture Voies", "Writing lines"};
constexpr TexteBilingue AideEcriture{"Permet de prgrammer le satellite choisi", "Allows to program the selected satellite"};
constexpr TexteBilingue ConfigPort{"&Configuration du Port", "&Serial port settings"};
constexpr TexteBilingue AideConfigPort{"Permet de selectionner le port com", "Allows to select the com port"};
constexpr TexteBilingue Quitter{"&Quitter", "&Exit"};
constexpr TexteBilingue AideQuitter{"Quitte la boite de dialogue", "Exit the dialog box"};

constexpr TexteBilingue TitreInstructions{" PROGRAMMATION DE LA TABLE DES VOIES ", "PROGRAMMING OF THE TABLE OF WAYS"};
constexpr TexteBilingue PourProgrammer{"Pour programmer votre satellite : ", "For programming your satellite : "};
constexpr TexteBilingue Instruction1{"-> Choisir le satellite dans la liste déroulante", "-> Choose the satellite in the list"};
constexpr TexteBilingue Instruction2{"-> Connecter votre satellite %s au PC", "-> Connect your satellite %s to the PC"};
constexpr TexteBilingue Instruction3{"-> Allumer votre satellite %s.", "-> Power on your satellite %s."};
constexpr TexteBilingue Instruction4{"-> Choisir le port serie (si bouton < %s > inactif).",
                                     "-> Choose serial port (if button < %s > off)."};
constexpr TexteBilingue Instruction5{"-> Appuyer sur le bouton < %s >.", "-> Press on button < %s >."};

constexpr TexteBilingue Connecte{"Appareil connecté", "Device Connected"};
constexpr TexteBilingue VerifType{"Vérification du type d'appareil.", "Checking of the unit."};
constexpr TexteBilingue BonType{"Vous avez bien connecté un appareil %s.", "You have connected the %s unit."};
constexpr TexteBilingue NumeroSerie{"Le numéro de série est : %010u.", "Serial number is : %010u."};
constexpr TexteBilingue VersionCarte{" La version du circuit est %u ", "Electronic board version is %u "};
constexpr TexteBilingue VersionLogiciel{" La version du logiciel est %u.%u", "Software version is  %u.%u"};
constexpr TexteBilingue Debut{"Nous débutons l'enregistrement du tableau des voies dans le satellite",
                              "We begin the recording of addressing table of ways"};
constexpr TexteBilingue Progression_{"Le tableau est écrit à %03.1f%% ", "The table is written at %03.1f%% "};
constexpr TexteBilingue Reussie{"Transmission réussie", "Transfert successfully"};
constexpr TexteBilingue Relecture{"Relecture de la table des voies", "Reading the channel table back"};
constexpr TexteBilingue Reecriture{"La sortie %u est écrite à nouveau", "Output %u is written again"};
constexpr TexteBilingue Partielle{"la table des voies du satellite est maintenant en partie écrite : écrivez-la à nouveau",
                                  "the satellite's channel table is now partly written: write it again"};
constexpr TexteBilingue NonConfirmee{
    "La table des voies a été écrite mais n'a pas pu être confirmée : le satellite n'a pas répondu à sa relecture.",
    "The channel table was written but could not be confirmed: the satellite did not answer its read-back."};
constexpr TexteBilingue QuestionArret{
    "La table des voies est en cours d'écriture : l'arrêter maintenant la laisse en partie écrite.\nArrêter quand "
    "même ?",
    "The channel table is being written: stopping now leaves it partly written.\nStop anyway?"};

constexpr TexteBilingue QuestionSerie{
    " ATTENTION!! Le numéro de série du satellite est %u. Le numéro de série enregistré pour ce programme est "
    "%u.\nLes deux numéros de série sont différents.\n Voulez vous programmer le satellite tout de même?",
    "Warning! Serial number of satellite is %u. The number recorded is %u. Still programming ?"};
constexpr TexteBilingue QuestionVersion{
    " ATTENTION!! La version %u.%u du logiciel du satellite n'est pas compatible avec l'attribution des voies à "
    "chaque sortie.\nLa version nécessaire est la version %u.%u. Vous devez faire une mise à jour du satellite pour "
    "que cela fonctionne.\nVoulez vous tout de même effectuer la programmation des voies?",
    "Warning! the firmware version %u.%u of satellite don't allows addressing the outputs. It will doesnt work, you "
    "must do an update. "};

constexpr TexteBilingue StatutType{"Mauvais type d'appareil", "Wrong unit type"};
constexpr TexteBilingue MessageType{
    "Le type d'appareil ne correspond pas à un appareil %s.\n\n\rL'appareil n'est pas un appareil %s!",
    "The device is not a %s unit.\n\n\rThe device is not a %s unit."};
constexpr TexteBilingue StatutTransmission{"Erreur de transmission", "Transfer error"};
constexpr TexteBilingue MessageTransmission{
    "Une erreur de transmission est survenue.\n\n\r Vous pouvez essayer de recommencer un autre transfert.",
    "A error transfer  occured.\n\n\r Try again another transfert"};
constexpr TexteBilingue StatutSerie{"Programmation abandonnée! Mauvais numéro de série.",
                                    "Programming failed! wrong serial number."};
constexpr TexteBilingue StatutEeprom{"Erreur d'écriture en E²PROM", "EEPROM write error"};
constexpr TexteBilingue MessageEeprom{
    "Une erreur d'écriture en EEPROM est survenue.\n\n\r Vous pouvez essayer de recommencer un autre transfert.\n\r",
    "A writting eeprom error occured.\n\n\r Try again another transfert"};
constexpr TexteBilingue MessageAutre{"Une erreur s'est produite", "An error occured "};

constexpr TexteBilingue DonneesReussies{" Le transfert des données est reussi.", "Data transfer succesfull"};
constexpr TexteBilingue Debranchez{" Le transfert est fini, vous pouvez déconnecter votre satellite %s.",
                                   "Data transfer is finished, you can unplug your satellite %s."};
constexpr TexteBilingue UneAutre{"Enregistrer une autre table de voies", "Recording another addressing table of ways"};

// The dialog's ends; the answers no to its questions end the run without
// a status line or a box.
constexpr LigneFin LignesFins[] = {
    {CodeFin::MauvaisType, IssueAppareil::MauvaisAppareil, StatutType, MessageType},
    {CodeFin::Transmission, IssueAppareil::ErreurTransmission, StatutTransmission, MessageTransmission},
    {CodeFin::NumeroSerie, IssueAppareil::NumeroSerieRefuse, StatutSerie, {"", ""}},
    {CodeFin::Eeprom, IssueAppareil::RelectureEchouee, StatutEeprom, MessageEeprom},
    {CodeFin::NumeroSerieSatelite, IssueAppareil::NumeroSerieRefuse, {"", ""}, {"", ""}},
    {CodeFin::VersionRefusee, IssueAppareil::VersionRefusee, {"", ""}, {"", ""}},
};
// Pairs each end code with its outcome, status line and box text; empty texts mean that end shows
// neither. MessageAutre is the general error text given with it.
const TableFins TableSatelite{LignesFins, MessageAutre};

using E = EtapeSatelite;

// Timer periods: idle polling of the ports, connection attempts, and table steps.
constexpr int IntervalleAttente = 2000;
constexpr int IntervalleConnexion = 300;
constexpr int IntervalleTable = 100;
// The link speed set after the versions are read and before programming mode.
constexpr int VitesseTable = 56000;
constexpr std::uint32_t SortiesParRelecture = 10; // words read back per tick
// End event flags: the table written and read back, the run stopped, the
// table written but its read-back unreadable.
constexpr std::uint32_t FinReussie = 1, FinArretee = 0, FinNonConfirmee = 2;

} // namespace

// PortModifie runs a first search, so the selector already holds a port and the current bridges
// before idle polling starts. The Program button stays disabled until both a satellite and a port
// are chosen.
TDlgProgrammeVoieSatelite::TDlgProgrammeVoieSatelite(VueAppareil& vue, AccesPorts acces)
    : MachineEtapes(vue), Acces(std::move(acces)), Selecteur(Acces.Source)
{
    Droits = &Acces.Source.Droits();
    Selecteur.PortModifie();
    Avance(E::Attente);
    SetIntervalle(IntervalleAttente);
    Minuterie(true);
    AppliqueTextes();
    Autorise(IdControle::ButtonProgrammerSatelite, false);
    Instructions(true);
}

TDlgProgrammeVoieSatelite::~TDlgProgrammeVoieSatelite() = default;

void TDlgProgrammeVoieSatelite::SetLangue(Langue langue)
{
    // Changing the language clears the log and writes the instructions again in the new language.
    if (!LangueValide(langue) || langue == LangueCourante)
        return;
    LangueCourante = langue;
    Selecteur.SetLangue(langue);
    AppliqueTextes();
    Vue.VideJournal();
    Instructions(true);
}

void TDlgProgrammeVoieSatelite::AppliqueTextes()
{
    const auto texte = [this](IdControle id, const TexteBilingue& t, const TexteBilingue& aide) {
        Controle(id, [&](EtatControle& e) {
            e.Texte = T(t);
            e.Aide = T(aide);
        });
    };
    Controle(IdControle::Fenetre, [&](EtatControle& e) { e.Texte = T(Titre); });
    texte(IdControle::LabelChoixSateliteProg, LabelChoix, AideChoix);
    Controle(IdControle::ComboBoxListeSatelite, [&](EtatControle& e) { e.Aide = T(AideChoix); });
    Controle(IdControle::MemoInformation, [&](EtatControle& e) { e.Aide = T(AideMemo); });
    texte(IdControle::ButtonProgrammerSatelite, Ecriture, AideEcriture);
    texte(IdControle::ButtonConfigPort, ConfigPort, AideConfigPort);
    texte(IdControle::ButtonQuitter, Quitter, AideQuitter);
}

void TDlgProgrammeVoieSatelite::Instructions(bool titre)
{
    if (titre) {
        // The header is written only when asked for; after a run, the steps are listed again
        // without it.
        Consigne(TitreInstructions);
        Consigne(" ");
        Consigne(PourProgrammer);
    }
    const std::string modele = Sate::ModeleSatelite, bouton = T(Ecriture);
    Consigne(Instruction1);
    Consigne(Formate(T(Instruction2), {modele}));
    Consigne(Formate(T(Instruction3), {modele}));
    Consigne(Formate(T(Instruction4), {bouton}));
    Consigne(Formate(T(Instruction5), {bouton}));
}

void TDlgProgrammeVoieSatelite::SetListeSatelites(Sate::TypeListeSatelites* liste)
{
    Choix.SetListe(liste);
    RemplitListe();
}

void TDlgProgrammeVoieSatelite::RemplitListe()
{
    Choix.Remplit();
    Vue.Elements(IdControle::ComboBoxListeSatelite, Choix.Elements());
}

void TDlgProgrammeVoieSatelite::ComboBoxListeSateliteChange(int index)
{
    Choix.Choisit(index);
    // Program needs both a chosen satellite and a present port.
    Autorise(IdControle::ButtonProgrammerSatelite, Choix.Choisi() && Selecteur.PortPresent());
}

void TDlgProgrammeVoieSatelite::ButtonConfigPortClick()
{
    if (!Etat(IdControle::ButtonConfigPort).Actif)
        return;
    Selecteur.SetLangue(LangueCourante);
    Vue.ConfigurePort(Selecteur);
    if (Choix.Choisi())
        Autorise(IdControle::ButtonProgrammerSatelite, true);
}

void TDlgProgrammeVoieSatelite::ButtonProgrammerSateliteClick()
{
    Sate::CQ31* trouve = Choix.Satelite();
    if (!Etat(IdControle::ButtonProgrammerSatelite).Actif || !trouve)
        return;
    Autorise(IdControle::ButtonConfigPort, false);
    // The device is rebuilt only for a different satellite, or when none exists yet. Giving the
    // link the source's registry lets it turn port numbers into paths.
    if (trouve != Choisi || !Appareil) {
        Appareil.reset();
        Choisi = trouve;
        Appareil = std::make_unique<SateliteHalvex>(*Choisi, Acces.NouveauPort(), Acces.LHorloge);
        Appareil->Lien().SetRegistre(Acces.Source.Registre());
    }
    Autorise(IdControle::ButtonProgrammerSatelite, false);
    Autorise(IdControle::ComboBoxListeSatelite, false);
    Avance(E::Connexion);
    Appareil->Lien().SetNumeroPort(Selecteur.GetNumeroPortChoisi());
    // Clearing the last end matters because ArretEnCours reports nothing while an end is recorded;
    // TableEntamee starts false because nothing has been written in this run.
    OublieFin();
    TableEntamee = false;
    SetIntervalle(IntervalleConnexion);
    Minuterie(true);
}

void TDlgProgrammeVoieSatelite::ButtonQuitterClick()
{
    // The stop is recorded before the timer stops, while the current step still says what was
    // interrupted.
    ArretEnCours();
    Minuterie(false); // no step after the stop
    if (Appareil)
        Appareil->Lien().Deconnecte();
    Vue.Ferme();
}

void TDlgProgrammeVoieSatelite::FormClose()
{
    ArretEnCours();
    Minuterie(false);
    if (Appareil)
        Appareil->Lien().Deconnecte();
}

// Quit's stop, asked nothing: what Quit tells of the satellite is told here too.
void TDlgProgrammeVoieSatelite::ArretSansQuestion()
{
    // Goes through Quit so the same outcome is recorded, then also closes the port.
    ButtonQuitterClick();
    if (Appareil) {
        Appareil->Lien().Deconnecte();
        Appareil->Lien().FermePort();
    }
}

std::string TDlgProgrammeVoieSatelite::TexteProgression() const
{
    return Formate(T(Progression_), {Compte / Sate::NbLigneSatelite * 100.0});
}

void TDlgProgrammeVoieSatelite::ErreurTable(CodeFin code)
{
    Minuterie(false);
    // Every table error carries TableTouchee, so IssueErreur and Traite report what the module may
    // now hold.
    EnFile(EvenementAppareil::Genre::Erreur, code, TableTouchee);
}

// Every word written is read back with the byte command the serial number
// and versions are read with; a difference is written again, five times at
// most.
void TDlgProgrammeVoieSatelite::EtapeRelecture()
{
    if (Relue == 0 && NbEchecs == 0)
        Ligne(Relecture);
    // Up to SortiesParRelecture words are checked per tick, starting again at Relue on each call.
    for (std::uint32_t n = 0; n < SortiesParRelecture && Relue < Sate::NbLigneSatelite; ++n) {
        bool conforme = false;
        if (Appareil->RelitSortie(Relue, conforme) != 0) {
            // The module was never asked for its table before: an unreadable
            // word is unconfirmed, not a failed write.
            Appareil->Lien().Deconnecte();
            Minuterie(false);
            EnFile(EvenementAppareil::Genre::Fin, FinNonConfirmee);
            return;
        }
        switch (JugeRelecture(conforme)) {
        // A good word moves on to the next one within the same tick.
        case Relu::Bonne:
            ++Relue;
            continue;
        case Relu::Abandon:
            ErreurTable(CodeFin::Eeprom);
            return;
        case Relu::Reecrire:
            // From here on the module holds a rewritten word, so a stop is reported as a partial
            // table. Returning makes the same Relue be read again on the next tick.
            TableEntamee = true;
            Ligne(Formate(T(Reecriture), {Relue}));
            if (Appareil->EcritSortie(Relue) != 0)
                ErreurTable(CodeFin::Transmission);
            return; // read again on the next tick
        }
    }
    if (Relue >= Sate::NbLigneSatelite) {
        // The whole table matched, so the module holds nothing partial.
        TableEntamee = false;
        Avance(E::Fin);
    }
}

void TDlgProgrammeVoieSatelite::Demande(CodeFin question, std::uint32_t valeur)
{
    // The Question step does nothing in Pas, so the run waits for the answer.
    Avance(E::Question);
    EnFile(EvenementAppareil::Genre::Question, question, valeur);
}

void TDlgProgrammeVoieSatelite::Pas()
{
    if (Courante() == E::Attente) {
        // While idle, each tick searches the ports again and reports newly plugged bridges; the
        // button is recomputed only when the chosen port changed.
        const bool modifie = Selecteur.PortModifie();
        SignalePontsApparus(Selecteur);
        if (!modifie)
            return;
        Autorise(IdControle::ButtonProgrammerSatelite, Selecteur.PortPresent() && Choix.Choisi());
        return;
    }
    if (!Appareil || !Choisi)
        return;
    const std::string nom = Sate::LibelleTypeSatelite;
    switch (Courante()) {
    case E::Attente:
        return;
    case E::Connexion:
        SuitPontBranche(Appareil->Lien(), Selecteur);
        // The connection is retried on each tick until it succeeds.
        if (EssaieConnexion(Appareil->Lien(), Connecte))
            Avance(E::Identification);
        return;
    case E::Identification:
        Ligne(VerifType);
        if (Appareil->VerifieTypeAppareil() == ErrTypeAppareil) {
            Erreur(CodeFin::MauvaisType);
            return;
        }
        Ligne(Formate(T(BonType), {nom}));
        Ligne(" ");
        Avance(E::NumeroSerie);
        return;
    case E::NumeroSerie: {
        std::uint32_t numero = 0;
        Appareil->LitNumeroSerie(numero);
        Ligne(Formate(T(NumeroSerie), {numero}));
        // An invalid number ends the run. A valid number that belongs to another satellite asks
        // the user whether to go on.
        if (!Sate::NumSerieSateliteValide(numero))
            Erreur(CodeFin::NumeroSerie);
        else if (Choisi->EstNumSerie(numero))
            Avance(E::VersionCarte);
        else
            Demande(CodeFin::NumeroSerieSatelite, numero);
        return;
    }
    case E::Question:
        return;
    case E::VersionCarte: {
        int version = 0;
        Appareil->LitVersionCarte(version);
        Ligne(Formate(T(VersionCarte), {version}));
        Avance(E::VersionLogiciel);
        return;
    }
    case E::VersionLogiciel: {
        int majeure = 0, mineure = 0;
        Appareil->LitVersionLogiciel(majeure, mineure);
        Ligne(Formate(T(VersionLogiciel), {majeure, mineure}));
        // Software version 3.5 or later is required. Anything older is packed as
        // majeure·65536+mineure for the question; for example, 3.4 gives 196612, which Traite
        // splits with >>16 and &0xFFFF.
        if (majeure > 3 || (majeure == 3 && mineure >= 5))
            Avance(E::Vitesse);
        else
            Demande(CodeFin::VersionRefusee, static_cast<std::uint32_t>(majeure) * 65536u + static_cast<std::uint32_t>(mineure));
        return;
    }
    case E::Vitesse:
        // The versions are read at the link's speed before the change; the table steps then run on
        // the short period.
        if (Appareil->Lien().ChangeVitesse(VitesseTable) != 0) {
            Erreur(CodeFin::Transmission);
            return;
        }
        Avance(E::ModeProgrammation);
        SetIntervalle(IntervalleTable);
        return;
    case E::ModeProgrammation:
        if (Appareil->EntreModeProgrammation() != 0) {
            // A module that refuses programming mode is not the expected device.
            Erreur(CodeFin::MauvaisType);
            return;
        }
        Ligne(" ");
        Ligne(Debut);
        Avance(E::DebutTable);
        return;
    case E::DebutTable:
        Appareil->DebutEcritureTableVoies();
        SetIntervalle(IntervalleTable);
        Avance(E::EcritureTable);
        Compte = 0;
        Ligne(" ");
        Ligne(TexteProgression());
        return;
    case E::EcritureTable:
        // From the first word on, a stop leaves the outputs already written.
        TableEntamee = true;
        if (Appareil->SuiteEcritureTableVoies() != 0) {
            ErreurTable(CodeFin::Transmission);
            return;
        }
        Compte += 1;
        // When the device reports the table written, the read-back starts from the first word with
        // no failures counted.
        if (Appareil->TableVoiesEcrite()) {
            Avance(E::Relecture);
            Relue = 0;
            NbEchecs = 0;
        }
        // The progress line is replaced rather than added, so the log shows one percentage that
        // keeps updating.
        Vue.RemplaceDerniereLigne(TexteProgression());
        return;
    case E::Relecture:
        EtapeRelecture();
        return;
    case E::Fin:
        Ligne(Reussie);
        Appareil->Lien().Deconnecte();
        Minuterie(false);
        Ligne(" ");
        EnFile(EvenementAppareil::Genre::Fin, FinReussie);
        return;
    }
}

const TableFins& TDlgProgrammeVoieSatelite::Fins() const { return TableSatelite; }

void TDlgProgrammeVoieSatelite::ControlesLibres()
{
    Autorise(IdControle::ButtonConfigPort, true);
    Autorise(IdControle::ButtonProgrammerSatelite, true);
    Autorise(IdControle::ComboBoxListeSatelite, true);
    Avance(E::Attente);
    SetIntervalle(IntervalleAttente);
}

// The table's outcome, but where the step or the table's state says more.
IssueAppareil TDlgProgrammeVoieSatelite::IssueErreur(const EvenementAppareil& e) const
{
    const IssueAppareil issue = IssueDe(e.Code, IssueAppareil::ErreurTransmission);
    // Example: a module that refuses programming mode is ended as a wrong device, but is reported
    // as a refused programming. A transmission error after the table was touched is reported as a
    // partial table.
    if (issue == IssueAppareil::MauvaisAppareil && e.Etape == Numero(E::ModeProgrammation))
        return IssueAppareil::ProgrammationRefusee;
    if (issue == IssueAppareil::ErreurTransmission && e.Valeur == TableTouchee)
        return IssueAppareil::TablePartielle;
    return issue;
}

void TDlgProgrammeVoieSatelite::Traite(const EvenementAppareil& e)
{
    const std::string nom = Sate::LibelleTypeSatelite;
    switch (e.Type) {
    // Plays the warning sound, then asks the question that matches the event's code.
    case EvenementAppareil::Genre::Question: {
        Ligne(" ");
        Vue.Joue(Son::Avertissement);
        std::string question;
        if (e.Code == Code(CodeFin::NumeroSerieSatelite))
            question = Formate(T(QuestionSerie), {e.Valeur, Choisi ? Choisi->GetNumSerie() : 0u});
        else if (e.Code == Code(CodeFin::VersionRefusee))
            question = Formate(T(QuestionVersion), {e.Valeur >> 16, e.Valeur & 0xFFFF, 3, 5});
        // Refusing records the outcome named by the question's code. It then runs the end with
        // FinArretee, which records nothing more and only rewrites the instructions and frees the
        // controls.
        const auto refus = [this, e] {
            // The question's code tells scripts what stopped the run.
            Conclut(IssueDe(e.Code, IssueAppareil::NumeroSerieRefuse), e);
            Traite({EvenementAppareil::Genre::Fin, FinArretee, 0, e.Etape});
        };
        // A code with no question text is treated as a refusal straight away.
        if (question.empty()) {
            refus();
            return;
        }
        PoseQuestion(GenreMessage::Confirmation, question, Boutons::OuiNon, [this, e, refus](Reponse reponse) {
            if (reponse == Reponse::Oui) {
                // Yes resumes at the step after the one asked about: version reading after the
                // serial number, and the speed change after the version.
                Avance(e.Code == Code(CodeFin::NumeroSerieSatelite) ? E::VersionCarte : E::Vitesse);
                Minuterie(true);
                return;
            }
            if (Appareil)
                Appareil->Lien().Deconnecte();
            Minuterie(false);
            refus();
        });
        return;
    }
    case EvenementAppareil::Genre::Fin:
        // A stopped end records no outcome here; it was already recorded by the refusal.
        if (e.Code == FinReussie)
            Conclut(IssueAppareil::Reussite, 0, e.Etape);
        else if (e.Code == FinNonConfirmee)
            Conclut(IssueAppareil::NonConfirme, Appareil ? Appareil->GetDerniereErreur() : 0, e.Etape);
        Vue.Joue(e.Code == FinNonConfirmee ? Son::Avertissement : Son::Defaut);
        if (e.Code == FinReussie)
            Ligne(DonneesReussies);
        if (e.Code == FinNonConfirmee) {
            Ligne(NonConfirmee);
            Vue.Message(GenreMessage::Avertissement, T(NonConfirmee), Boutons::Ok);
        }
        // Every end tells the user to unplug, then lists the steps again for another table.
        Consigne(Formate(T(Debranchez), {std::string(Sate::ModeleSatelite)}));
        Consigne(" ");
        Consigne("---------------------------");
        Consigne(UneAutre);
        Consigne(" ");
        Instructions(false);
        ControlesLibres();
        return;
    default: {
        // Errors are recorded, then the link is dropped before the log and the box are written.
        const IssueAppareil issue = IssueErreur(e);
        Conclut(issue, e);
        if (Appareil)
            Appareil->Lien().Deconnecte();
        Ligne(" ");
        std::string message = BoiteDe(e.Code, nom);
        if (const std::string statut = StatutDe(e.Code); !statut.empty())
            Ligne(statut);
        // What the module now holds comes last in the log and in the box.
        if (e.Valeur == TableTouchee) {
            Ligne(Partielle);
            message += "\n\n" + T(Partielle);
            // The partial-table note has been given, so a later stop does not repeat it.
            TableEntamee = false;
        }
        Vue.Joue(Son::Erreur);
        if (!message.empty())
            Vue.Message(GenreMessage::Erreur, message, Boutons::Ok);
        ControlesLibres();
        return;
    }
    }
}

std::string TDlgProgrammeVoieSatelite::QuestionAvantArret() const
{
    // Only a running timer during the table steps warrants asking before a stop; otherwise no
    // question is asked.
    const bool ecriture =
        Courante() == E::DebutTable || Courante() == E::EcritureTable || Courante() == E::Relecture;
    return MinuterieActive() && ecriture ? T(QuestionArret) : std::string();
}

// A stop during a run (Quit, Escape, the window closed, the application
// quitting) is a cancel; between two words of the table it says what the
// module now holds before the link goes. The timer may already be off (a
// stop that asks nothing, a question open): the run goes on until its end.
void TDlgProgrammeVoieSatelite::ArretEnCours()
{
    // Nothing is reported when the run already has an end or never started.
    if (DerniereFin() || Courante() == E::Attente)
        return;
    // A stop outside writing and read-back is a cancel. During those steps, it is a partial table
    // once a word has been written or rewritten; otherwise the table is reported as written but
    // unconfirmed.
    if (Courante() != E::EcritureTable && Courante() != E::Relecture)
        Conclut(IssueAppareil::Annule, 0, EtapeCourante);
    else if (TableEntamee) {
        Conclut(IssueAppareil::TablePartielle, 0, EtapeCourante);
        Ligne(Partielle);
    } else {
        Conclut(IssueAppareil::NonConfirme, 0, EtapeCourante);
        Ligne(NonConfirmee);
    }
    TableEntamee = false;
}

} // namespace Zent
