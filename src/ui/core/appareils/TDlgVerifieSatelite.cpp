/*
 * Compares a satellite's channel table with the show without writing into the satellite. The user
 * picks a satellite in the combo box and presses Compare, which builds or reuses a SateliteHalvex
 * link and starts a timer-driven run. Pas goes through Connexion, Identification and NumeroSerie,
 * waits in Question when the serial number differs, reads the table a few outputs per tick in
 * Lecture, and at Fin builds the result with CompareSatelite. Results, questions and errors come
 * back as queued events that Traite turns into the verdict, the differences list, sounds and
 * boxes. Both its end and error branches return to Attente through ControlesLibres, and Quit,
 * close and a stop without question conclude a running comparison as cancelled.
 */
#include "ui/core/appareils/TDlgVerifieSatelite.h"

namespace Zent {

namespace {

// In each pair the French text comes first and the English one second; AppliqueTextes,
// Instructions and the log pick one through T.
constexpr TexteBilingue Titre{"Comparer avec un satellite", "Compare with a satellite"};
constexpr TexteBilingue LabelChoix{"Choix du Satellite :", "Choice of the satellite :"};
constexpr TexteBilingue AideChoix{"Permet de choisir le satellite à comparer (Nom satellite ; Numero Série)",
                                  "Allows to choose the satellite to compare (Satellite name ; Serial number)"};
constexpr TexteBilingue AideMemo{"Informations sur le déroulement des opérations.",
                                 "Informations about the progress of operations"};
constexpr TexteBilingue AideVerdict{"Ce que le satellite contient par rapport au programme",
                                    "What the satellite holds compared with the show"};
constexpr TexteBilingue AideDifferences{"Les sorties dont la voie diffère entre le satellite et le programme",
                                        "The outputs whose channel differs between the satellite and the show"};
constexpr TexteBilingue Comparer{"&Comparer", "&Compare"};
constexpr TexteBilingue AideComparer{
    "Lit la table des voies du satellite choisi et la compare au programme, sans rien y écrire",
    "Reads the chosen satellite's channel table and compares it with the show, writing nothing into it"};
constexpr TexteBilingue ConfigPort{"&Configuration du Port", "&Serial port settings"};
constexpr TexteBilingue AideConfigPort{"Permet de selectionner le port com", "Allows to select the com port"};
constexpr TexteBilingue Quitter{"&Quitter", "&Exit"};
constexpr TexteBilingue AideQuitter{"Quitte la boite de dialogue", "Exit the dialog box"};

constexpr TexteBilingue TitreInstructions{" COMPARAISON DE LA TABLE DES VOIES ", "COMPARISON OF THE CHANNEL TABLE"};
constexpr TexteBilingue RienEcrit{"Rien n'est écrit dans le satellite : sa table des voies est seulement lue.",
                                  "Nothing is written into the satellite: its channel table is only read."};
constexpr TexteBilingue PourComparer{"Pour comparer votre satellite : ", "To compare your satellite : "};
constexpr TexteBilingue Instruction1{"-> Choisir le satellite dans la liste déroulante", "-> Choose the satellite in the list"};
// Instruction2 and Instruction3 take the satellite model; Instruction4 and Instruction5 take the
// Compare button's caption in the current language, as Instructions fills them.
constexpr TexteBilingue Instruction2{"-> Connecter votre satellite %s au PC", "-> Connect your satellite %s to the PC"};
constexpr TexteBilingue Instruction3{"-> Allumer votre satellite %s.", "-> Power on your satellite %s."};
constexpr TexteBilingue Instruction4{"-> Choisir le port serie (si bouton < %s > inactif).",
                                     "-> Choose serial port (if button < %s > off)."};
constexpr TexteBilingue Instruction5{"-> Appuyer sur le bouton < %s >.", "-> Press on button < %s >."};

constexpr TexteBilingue Connecte{"Appareil connecté", "Device Connected"};
constexpr TexteBilingue VerifType{"Vérification du type d'appareil.", "Checking of the unit."};
constexpr TexteBilingue BonType{"Vous avez bien connecté un appareil %s.", "You have connected the %s unit."};
constexpr TexteBilingue NumeroSerie{"Le numéro de série est : %010u.", "Serial number is : %010u."};
constexpr TexteBilingue LectureTable{"Lecture de la table des voies du satellite", "Reading the satellite's channel table"};
// Filled by TexteProgression with Lue / NbLigneSatelite * 100; %% prints a literal percent sign,
// so half the table read shows 50.0%.
constexpr TexteBilingue Progression_{"La table est lue à %03.1f%% ", "The table is read at %03.1f%% "};
// The %u is the index of the output being read, Lue.
constexpr TexteBilingue Discordance{"Cinq lectures de la sortie %u ne concordent pas.",
                                    "Five reads of output %u do not agree."};
// The first %u is the serial number read from the satellite; the second is the chosen satellite's
// recorded number, or 0 when no satellite is chosen.
constexpr TexteBilingue QuestionSerie{
    " ATTENTION!! Le numéro de série du satellite est %u. Le numéro de série enregistré pour ce programme est "
    "%u.\nLes deux numéros de série sont différents.\n Voulez vous comparer le satellite tout de même?",
    "Warning! The satellite's serial number is %u. The number recorded for this show is %u.\nThe two serial numbers "
    "differ.\nCompare anyway?"};

constexpr TexteBilingue StatutType{"Mauvais type d'appareil", "Wrong unit type"};
constexpr TexteBilingue MessageType{
    "Le type d'appareil ne correspond pas à un appareil %s.\n\n\rL'appareil n'est pas un appareil %s!",
    "The device is not a %s unit.\n\n\rThe device is not a %s unit."};
constexpr TexteBilingue StatutTransmission{"Erreur de transmission", "Transfer error"};
constexpr TexteBilingue MessageTransmission{
    "Une erreur de transmission est survenue pendant la lecture.\n\nRien n'a été écrit dans le satellite : vous "
    "pouvez recommencer la comparaison.",
    "A transfer error occurred while reading.\n\nNothing was written into the satellite: you can compare again."};
constexpr TexteBilingue MessageAutre{"Une erreur s'est produite", "An error occured "};

constexpr TexteBilingue Debranchez{" La comparaison est finie, vous pouvez déconnecter votre satellite %s.",
                                   "The comparison is finished, you can unplug your satellite %s."};
constexpr TexteBilingue UneAutre{"Comparer une autre table de voies", "Comparing another channel table"};

// The refused serial number ends the run with nothing read, without a
// status line or a box.
constexpr LigneFin LignesFins[] = {
    {CodeFin::MauvaisType, IssueAppareil::MauvaisAppareil, StatutType, MessageType},
    {CodeFin::Transmission, IssueAppareil::ErreurTransmission, StatutTransmission, MessageTransmission},
    {CodeFin::NumeroSerieSatelite, IssueAppareil::NumeroSerieRefuse, {"", ""}, {"", ""}},
};
// Fins returns this table; Traite's error branch takes the status line, the box and the issue from
// it by the event's code. The empty texts of the serial number row make that end log no status
// line and show no box.
const TableFins TableVerification{LignesFins, MessageAutre};

using E = EtapeVerifSatelite;

// One tick interval per phase, passed to SetIntervalle: a slow one while waiting, which only
// watches the ports; a middle one while connecting; a fast one while reading.
constexpr int IntervalleAttente = 2000;
constexpr int IntervalleConnexion = 300;
constexpr int IntervalleLecture = 100;
// At most this many outputs are accepted per reading tick; rereads of a doubtful word do not count
// toward it.
constexpr std::uint32_t SortiesParTick = 10;
// A word the show does not expect is read again until two reads agree;
// five reads that never agree are a read error, never a false difference.
constexpr int LecturesMax = 5;
// End event flags: the table read and compared, the run stopped.
constexpr std::uint32_t FinComparee = 1, FinArretee = 0;

std::uint8_t AdresseSortie(std::uint32_t sortie)
{
    // Output words lie two bytes apart from AdresseTableVoies, so output 3 is read at
    // AdresseTableVoies + 6; the cast keeps the address in 8 bits.
    return static_cast<std::uint8_t>(AdresseTableVoies + 2 * sortie);
}

} // namespace

TDlgVerifieSatelite::TDlgVerifieSatelite(VueAppareil& vue, AccesPorts acces)
    : MachineEtapes(vue), Acces(std::move(acces)), Selecteur(Acces.Source)
{
    // Called once here, with its result dropped; the waiting step then polls it on every tick and
    // acts only on a change.
    Selecteur.PortModifie();
    Avance(E::Attente);
    SetIntervalle(IntervalleAttente);
    Minuterie(true);
    AppliqueTextes();
    // Compare stays disabled until a satellite is chosen and a port is present (see the combo
    // change and the waiting tick).
    Autorise(IdControle::ButtonComparer, false);
    Instructions(true);
}

TDlgVerifieSatelite::~TDlgVerifieSatelite() = default;

void TDlgVerifieSatelite::SetLangue(Langue langue)
{
    // An invalid language, or the one already in use, rebuilds nothing, so the log is kept.
    if (!LangueValide(langue) || langue == LangueCourante)
        return;
    LangueCourante = langue;
    Selecteur.SetLangue(langue);
    AppliqueTextes();
    // The log is cleared and the instructions are written again in the new language; an existing
    // comparison is shown again so that the verdict and the differences follow the language too.
    Vue.VideJournal();
    Instructions(true);
    if (Comparaison)
        MontreResultat();
}

void TDlgVerifieSatelite::AppliqueTextes()
{
    // texte sets a control's caption and help text; aide sets only the help text, so the combo,
    // the memo and the two result controls keep their content.
    const auto texte = [this](IdControle id, const TexteBilingue& t, const TexteBilingue& aide) {
        Controle(id, [&](EtatControle& e) {
            e.Texte = T(t);
            e.Aide = T(aide);
        });
    };
    const auto aide = [this](IdControle id, const TexteBilingue& t) {
        Controle(id, [&](EtatControle& e) { e.Aide = T(t); });
    };
    Controle(IdControle::Fenetre, [&](EtatControle& e) { e.Texte = T(Titre); });
    texte(IdControle::LabelChoixSatelite, LabelChoix, AideChoix);
    aide(IdControle::ComboBoxListeSatelite, AideChoix);
    aide(IdControle::MemoInformation, AideMemo);
    aide(IdControle::LabelVerdict, AideVerdict);
    aide(IdControle::ListeDifferences, AideDifferences);
    texte(IdControle::ButtonComparer, Comparer, AideComparer);
    texte(IdControle::ButtonConfigPort, ConfigPort, AideConfigPort);
    texte(IdControle::ButtonQuitter, Quitter, AideQuitter);
}

void TDlgVerifieSatelite::Instructions(bool titre)
{
    if (titre) {
        Consigne(TitreInstructions);
        Consigne(RienEcrit);
        Consigne(" ");
        Consigne(PourComparer);
    }
    const std::string modele = Sate::ModeleSatelite, bouton = T(Comparer);
    Consigne(Instruction1);
    Consigne(Formate(T(Instruction2), {modele}));
    Consigne(Formate(T(Instruction3), {modele}));
    Consigne(Formate(T(Instruction4), {bouton}));
    Consigne(Formate(T(Instruction5), {bouton}));
}

void TDlgVerifieSatelite::SetListeSatelites(Sate::TypeListeSatelites* liste)
{
    // Choix keeps the list pointer and the combo is refilled straight away from it.
    Choix.SetListe(liste);
    RemplitListe();
}

void TDlgVerifieSatelite::RemplitListe()
{
    Choix.Remplit();
    Vue.Elements(IdControle::ComboBoxListeSatelite, Choix.Elements());
}

void TDlgVerifieSatelite::ComboBoxListeSateliteChange(int index)
{
    Choix.Choisit(index);
    // Compare is enabled only when a satellite is chosen and the selector sees a port; otherwise
    // it is disabled.
    Autorise(IdControle::ButtonComparer, Choix.Choisi() && Selecteur.PortPresent());
}

void TDlgVerifieSatelite::ButtonConfigPortClick()
{
    // Ignored while the button is disabled, as it is for the length of a run.
    if (!Etat(IdControle::ButtonConfigPort).Actif)
        return;
    Selecteur.SetLangue(LangueCourante);
    Vue.ConfigurePort(Selecteur);
    // After the port dialog, a chosen satellite is enough to enable Compare.
    if (Choix.Choisi())
        Autorise(IdControle::ButtonComparer, true);
}

void TDlgVerifieSatelite::ButtonComparerClick()
{
    Sate::CQ31* trouve = Choix.Satelite();
    if (!Etat(IdControle::ButtonComparer).Actif || !trouve)
        return;
    // A new link is built only when the choice changed or no link exists; otherwise the same link
    // is reused. The old link is destroyed before the new one opens its port.
    if (trouve != Choisi || !Appareil) {
        Appareil.reset();
        Choisi = trouve;
        Appareil = std::make_unique<SateliteHalvex>(*Choisi, Acces.NouveauPort(), Acces.LHorloge);
        Appareil->Lien().SetRegistre(Acces.Source.Registre());
    }
    // All three inputs stay disabled for the run. The previous result, verdict and differences are
    // cleared so that a failed run shows no earlier verdict.
    Autorise(IdControle::ButtonConfigPort, false);
    Autorise(IdControle::ButtonComparer, false);
    Autorise(IdControle::ComboBoxListeSatelite, false);
    Comparaison.reset();
    Controle(IdControle::LabelVerdict, [](EtatControle& e) { e.Texte.clear(); });
    Vue.Elements(IdControle::ListeDifferences, {});
    Avance(E::Connexion);
    // The port number is taken at each run, so a port chosen since the last run applies.
    Appareil->Lien().SetNumeroPort(Selecteur.GetNumeroPortChoisi());
    // Clears the previous run's end, so that DerniereFin in ArretEnCours treats this run as
    // ongoing.
    OublieFin();
    SetIntervalle(IntervalleConnexion);
    Minuterie(true);
}

void TDlgVerifieSatelite::ButtonQuitterClick()
{
    // The run is concluded as cancelled before the link is dropped and the window closes.
    ArretEnCours();
    Minuterie(false); // no step after the stop
    if (Appareil)
        Appareil->Lien().Deconnecte();
    Vue.Ferme();
}

void TDlgVerifieSatelite::FormClose()
{
    ArretEnCours();
    Minuterie(false);
    if (Appareil)
        Appareil->Lien().Deconnecte();
}

void TDlgVerifieSatelite::ArretSansQuestion()
{
    // Quits as the Quit button does, then also closes the link's port.
    ButtonQuitterClick();
    if (Appareil) {
        Appareil->Lien().Deconnecte();
        Appareil->Lien().FermePort();
    }
}

// Reading changes nothing in the module: a stop at any step is a cancel.
void TDlgVerifieSatelite::ArretEnCours()
{
    // Nothing is concluded when the run has already ended or none is running.
    if (DerniereFin() || Courante() == E::Attente)
        return;
    Conclut(IssueAppareil::Annule, 0, EtapeCourante);
}

std::string TDlgVerifieSatelite::TexteProgression() const
{
    // The division is done in double, so a partial table gives a fraction instead of 0.
    return Formate(T(Progression_), {static_cast<double>(Lue) / Sate::NbLigneSatelite * 100.0});
}

void TDlgVerifieSatelite::DebutLecture()
{
    Avance(E::Lecture);
    SetIntervalle(IntervalleLecture);
    // The counters start again at output 0. The progress line logged last is the one EtapeLecture
    // replaces on each tick.
    Lue = 0;
    Lectures = 0;
    Ligne(" ");
    Ligne(LectureTable);
    Ligne(TexteProgression());
}

void TDlgVerifieSatelite::EtapeLecture()
{
    // n counts only accepted outputs, so a reread stays on the same output within the tick. The
    // loop ends after SortiesParTick accepted outputs or at the end of the table.
    for (std::uint32_t n = 0; n < SortiesParTick && Lue < Sate::NbLigneSatelite;) {
        std::uint16_t mot = 0;
        // Any non-zero return ends the run as a transmission error.
        if (Appareil->LitMotMemoire(AdresseSortie(Lue), mot) != 0) {
            Erreur(CodeFin::Transmission);
            return;
        }
        const bool attendu = mot == MotAttendu(*Choisi, Lue);
        // A word equal to the show's expected word is accepted at once; any other word must be
        // read twice alike. For example, with 0x12 expected, a read of 0x13 sets Precedent and
        // Lectures to 1, and a second 0x13 is kept as a real difference. Reads of 0x13, 0x14,
        // 0x15, 0x16 and 0x17 reach Lectures 5 and stop the run.
        if (attendu || (Lectures > 0 && mot == Precedent)) {
            Mots[Lue] = mot;
            ++Lue;
            ++n;
            Lectures = 0;
            continue;
        }
        Precedent = mot;
        if (++Lectures >= LecturesMax) {
            Ligne(Formate(T(Discordance), {Lue}));
            Erreur(CodeFin::Transmission);
            return;
        }
    }
    // The progress line is rewritten in place. Once every output is read, the next tick runs Fin.
    Vue.RemplaceDerniereLigne(TexteProgression());
    if (Lue >= Sate::NbLigneSatelite)
        Avance(E::Fin);
}

void TDlgVerifieSatelite::Pas()
{
    // While waiting, each tick only watches the ports, reports bridges that appeared, and
    // re-evaluates Compare when the port set changed.
    if (Courante() == E::Attente) {
        const bool modifie = Selecteur.PortModifie();
        SignalePontsApparus(Selecteur);
        if (modifie)
            Autorise(IdControle::ButtonComparer, Selecteur.PortPresent() && Choix.Choisi());
        return;
    }
    // Without a link or a chosen satellite, the run steps do nothing.
    if (!Appareil || !Choisi)
        return;
    switch (Courante()) {
    case E::Attente:
    // While the serial number question is open, the timer keeps ticking but does nothing until the
    // answer comes.
    case E::Question:
        return;
    case E::Connexion:
        // Follows a bridge that was just plugged in, then retries the connection on each tick
        // until it succeeds.
        SuitPontBranche(Appareil->Lien(), Selecteur);
        if (EssaieConnexion(Appareil->Lien(), Connecte))
            Avance(E::Identification);
        return;
    case E::Identification:
        Ligne(VerifType);
        if (Appareil->VerifieTypeAppareil() != 0) {
            // Only the wrong-type error code ends as a wrong unit; any other failure is a
            // transmission error.
            Erreur(Appareil->GetDerniereErreur() == ErrTypeAppareil ? CodeFin::MauvaisType : CodeFin::Transmission);
            return;
        }
        Ligne(Formate(T(BonType), {std::string(Sate::LibelleTypeSatelite)}));
        Ligne(" ");
        Avance(E::NumeroSerie);
        return;
    case E::NumeroSerie: {
        std::uint32_t numero = 0;
        if (Appareil->LitNumeroSerie(numero) != 0) {
            Erreur(CodeFin::Transmission);
            return;
        }
        Ligne(Formate(T(NumeroSerie), {numero}));
        // A matching serial number starts reading in the same tick. Otherwise the read number goes
        // out as the question event's value, which Traite puts into QuestionSerie.
        if (Choisi->EstNumSerie(numero)) {
            DebutLecture();
            return;
        }
        Avance(E::Question);
        EnFile(EvenementAppareil::Genre::Question, CodeFin::NumeroSerieSatelite, numero);
        return;
    }
    case E::Lecture:
        EtapeLecture();
        return;
    case E::Fin:
        // The link is disconnected and the timer stopped before the end event is queued, so no
        // further step runs after the comparison.
        Comparaison = CompareSatelite(*Choisi, Mots);
        Appareil->Lien().Deconnecte();
        Minuterie(false);
        EnFile(EvenementAppareil::Genre::Fin, FinComparee);
        return;
    }
}

const TableFins& TDlgVerifieSatelite::Fins() const { return TableVerification; }

void TDlgVerifieSatelite::ControlesLibres()
{
    Autorise(IdControle::ButtonConfigPort, true);
    Autorise(IdControle::ButtonComparer, true);
    Autorise(IdControle::ComboBoxListeSatelite, true);
    Avance(E::Attente);
    SetIntervalle(IntervalleAttente);
}

// The verdict in its label, the differences in their list and in the log.
void TDlgVerifieSatelite::MontreResultat()
{
    const std::string verdict = Comparaison->Verdict(LangueCourante);
    Controle(IdControle::LabelVerdict, [&](EtatControle& e) { e.Texte = verdict; });
    Vue.Elements(IdControle::ListeDifferences, Comparaison->Lignes(LangueCourante));
}

void TDlgVerifieSatelite::Traite(const EvenementAppareil& e)
{
    switch (e.Type) {
    case EvenementAppareil::Genre::Question: {
        Ligne(" ");
        Vue.Joue(Son::Avertissement);
        const std::string question = Formate(T(QuestionSerie), {e.Valeur, Choisi ? Choisi->GetNumSerie() : 0u});
        // The answer comes later, so the event is captured by value. Yes starts reading and
        // restarts the timer. No disconnects, concludes the run as a refused serial number and
        // passes it straight to the Fin branch as a stopped end, which shows no verdict.
        PoseQuestion(GenreMessage::Confirmation, question, Boutons::OuiNon, [this, e](Reponse reponse) {
            if (reponse == Reponse::Oui) {
                DebutLecture();
                Minuterie(true);
                return;
            }
            if (Appareil)
                Appareil->Lien().Deconnecte();
            Minuterie(false);
            Conclut(IssueAppareil::NumeroSerieRefuse, e);
            Traite({EvenementAppareil::Genre::Fin, FinArretee, 0, e.Etape});
        });
        return;
    }
    case EvenementAppareil::Genre::Fin:
        // Only a completed comparison concludes as a success here; a stopped end just plays the
        // default sound.
        if (e.Code == FinComparee && Comparaison) {
            Conclut(IssueAppareil::Reussite, 0, e.Etape);
            // The differences are in their own list; the log keeps the verdict.
            Ligne(" ");
            Ligne(Comparaison->Verdict(LangueCourante));
            MontreResultat();
            // The default sound means an identical table; a warning means differences were found.
            Vue.Joue(Comparaison->Identique() ? Son::Defaut : Son::Avertissement);
        } else {
            Vue.Joue(Son::Defaut);
        }
        Consigne(" ");
        Consigne(Formate(T(Debranchez), {std::string(Sate::ModeleSatelite)}));
        Consigne(" ");
        Consigne("---------------------------");
        Consigne(UneAutre);
        Consigne(" ");
        // Instructions are repeated without their title, then the controls are freed and the
        // dialog waits again.
        Instructions(false);
        ControlesLibres();
        return;
    default: {
        // The run is concluded with the issue for its code, and the link is dropped. An empty
        // status line or box text logs or shows nothing.
        Conclut(IssueDe(e.Code, IssueAppareil::ErreurTransmission), e);
        if (Appareil)
            Appareil->Lien().Deconnecte();
        Ligne(" ");
        const std::string message = BoiteDe(e.Code, Sate::LibelleTypeSatelite);
        if (const std::string statut = StatutDe(e.Code); !statut.empty())
            Ligne(statut);
        Vue.Joue(Son::Erreur);
        if (!message.empty())
            Vue.Message(GenreMessage::Erreur, message, Boutons::Ok);
        ControlesLibres();
        return;
    }
    }
}

} // namespace Zent
