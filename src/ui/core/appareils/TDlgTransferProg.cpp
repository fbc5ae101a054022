#include "ui/core/appareils/TDlgTransferProg.h"

#include "ui/core/appareils/TDlgTransferProgTextes.h"

#include <charconv>
#include <cstring>

namespace Zent {

namespace {

namespace X = TexteTransfert;

constexpr int IntervalleAttente = 2000;
constexpr int IntervalleConnexion = 1500;
constexpr int IntervalleTransfert = 200;
// 600 shot entries, 4 backup channels, the name and the marker.
constexpr int MaximumProgression = NbTirMax + NbVoieSecours + 2;

std::string NomLu(const std::array<char, LgNomEmplacement>& nom)
{
    return std::string(nom.data(), strnlen(nom.data(), nom.size()));
}

IssueAppareil IssueDeCode(std::uint32_t code)
{
    switch (code) {
    case ErreurMauvaisType: return IssueAppareil::MauvaisAppareil;
    case ErreurNumeroSerie: return IssueAppareil::NumeroSerieRefuse;
    case ErreurEeprom: return IssueAppareil::RelectureEchouee;
    default: return IssueAppareil::ErreurTransmission;
    }
}

} // namespace

TDlgTransferProg::TDlgTransferProg(VueAppareil& vue, AccesPorts acces)
    : MachineAppareil(vue), Acces(std::move(acces)), Selecteur(Acces.Source)
{
    Reinitialise();
}

TDlgTransferProg::~TDlgTransferProg() = default;

void TDlgTransferProg::SetLangue(Langue langue)
{
    if (!LangueValide(langue) || langue == LangueCourante)
        return;
    LangueCourante = langue;
    Selecteur.SetLangue(langue);
    Reinitialise();
}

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
    Nom = nom.substr(0, std::min(nom.find('\0'), std::size_t{24}));
    Nom.resize(24, ' ');
}

std::uint32_t TDlgTransferProg::NumSerieDeTexte(const std::string& texte)
{
    const std::string_view t = Elague(texte, " ");
    std::uint32_t n = 0;
    const auto [fin, erreur] = std::from_chars(t.data(), t.data() + t.size(), n);
    return erreur == std::errc() && fin == t.data() + t.size() ? n : 0;
}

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
    EtapeCourante = 0;
    Minuterie(true);
    ChoixEnCours = false;
}

void TDlgTransferProg::FormActivate()
{
    Vue.VideJournal();
    Reinitialise();
}

// A click that reached the worker after the button was disabled (a double
// click) counts for nothing, as on a disabled button.
void TDlgTransferProg::ButtonConnectionClick()
{
    if (!Etat(IdControle::ButtonConnection).Actif)
        return;
    if (ChoixEnCours)
        ValideEmplacement();
    else
        Connexion();
}

void TDlgTransferProg::Connexion()
{
    OublieFin(); // a new run
    EtatEcriture = Ecriture::Aucune;
    Minuterie(false);
    Montre(IdControle::LabelProgression, false, Etat(IdControle::LabelProgression).Actif);
    Montre(IdControle::ProgressionBar, false, Etat(IdControle::ProgressionBar).Actif);
    Position = 0;
    Vue.Progression(0, MaximumProgression, Position);
    Ligne(" ");
    Ligne(X::Recherche);
    EtapeCourante = 1;
    if (LaConsole) {
        LaConsole->Lien().SetNumeroPort(Selecteur.GetNumeroPortChoisi());
        LaConsole->Lien().OuvrePort();
    }
    if (!LaConsole || !LaConsole->Lien().PortOuvert()) {
        Termine(false, LaConsole ? LaConsole->GetDerniereErreur() : ErrPortFerme, EtapeCourante);
        PrecisFin(IssueAppareil::ErreurPort,
                  ModeTransfert == ModeEnvoiProgramme ? std::optional(EtatEmplacement::Inchange) : std::nullopt);
        Vue.Message(GenreMessage::Information, T(X::PortInvalide), Boutons::Ok);
        return;
    }
    SetIntervalle(IntervalleConnexion);
    Minuterie(true);
    Autorise(IdControle::ButtonConnection, false);
    Autorise(IdControle::BoutonAnulation, true);
}

void TDlgTransferProg::ValideEmplacement()
{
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
    EtatEcriture = Ecriture::Aucune;
    NbEchecs = 0;
    EmplacementEnCours = EmplacementChoisi;
    ArretVide = true;
    EtapeCourante = EtapeVidage;
    Minuterie(true);
}

// A stop is taken at once: the timer goes off before anything else, so no
// step runs after it; only the slot's marker may be read to tell the user
// what the slot now holds.
void TDlgTransferProg::Arrete(bool boite)
{
    Minuterie(false);
    if (DerniereFin() || EtapeCourante == 0)
        return;
    std::optional<EtatEmplacement> etat;
    if (ModeTransfert == ModeEnvoiProgramme)
        etat = ConstateEmplacement(false);
    Termine(false, 0, EtapeCourante);
    PrecisFin(IssueAppareil::Annule, etat);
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
    ArretListe();
    Arrete(false);
    if (LaConsole)
        LaConsole->Deconnecte();
}

// Quit's stop, asked nothing: what Quit tells of the console is told here too.
void TDlgTransferProg::ArretSansQuestion()
{
    ButtonQuitterClick();
    if (LaConsole) { // even while Quit is disabled
        LaConsole->Deconnecte();
        LaConsole->Lien().FermePort();
    }
}

void TDlgTransferProg::Progresse(int pas)
{
    Position += pas;
    Vue.Progression(0, MaximumProgression, Position);
}

void TDlgTransferProg::Avance(int pas) { EtapeCourante = pas; }

void TDlgTransferProg::Pas()
{
    const std::string appareil = NomAppareil();
    if (!LaConsole && EtapeCourante != 0) {
        Erreur(ErreurTransmission);
        return;
    }
    switch (EtapeCourante) {
    case 0: {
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
    case 1:
        SuitPontBranche(LaConsole->Lien(), Selecteur);
        if (EssaieConnexion(LaConsole->Lien(), X::Connecte))
            Avance(2);
        return;
    case 2:
        Ligne(X::VerifType);
        if (LaConsole->VerifieTypeAppareil() == ErrTypeAppareil) {
            Erreur(ErreurMauvaisType);
            return;
        }
        Ligne(Formate(T(X::BonType), {appareil}));
        Ligne(" ");
        Avance(3);
        return;
    case 3:
        EtapeNumeroSerie();
        return;
    case 4:
        if (LaConsole->Lien().ChangeVitesse(9600) != 0) {
            Erreur(ErreurTransmission);
            return;
        }
        Avance(5);
        SetIntervalle(IntervalleTransfert);
        return;
    case 5:
        Avance(ModeTransfert == ModeEnvoiProgramme   ? 6
               : ModeTransfert == ModeEcritureListe ? 20
               : ModeTransfert == ModeLectureListe  ? 17
                                                    : 16);
        return;
    case 6:
        IndexCourant = 0;
        Avance(7);
        Ligne(" ");
        Ligne(Formate(T(X::LectureNoms), {appareil}));
        Emplacements.clear();
        EmplacementCoche = -1;
        Vue.Elements(IdControle::RadioGroupChoixMemProg, Emplacements);
        return;
    case 7:
        EtapeNomEmplacement();
        return;
    case 8:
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
        Avance(9);
        return;
    case 9:
        return;
    case 10:
        if (LaConsole->EcritNomEmplacement(EmplacementChoisi, Nom) != 0) {
            Erreur(ErreurTransmission);
            return;
        }
        Avance(EtapeRelectureNom);
        return;
    case 11:
        if (LaConsole->EcritVoiesSecoursEmplacement(EmplacementChoisi) != 0)
            Erreur(ErreurTransmission);
        Avance(12);
        return;
    case 12:
        switch (JugeRelecture(LaConsole->VerifieVoiesSecoursEmplacement(EmplacementChoisi) == 0)) {
        case Relu::Bonne:
            Progresse(NbVoieSecours);
            IndexCourant = 0;
            Avance(13);
            break;
        case Relu::Abandon:
            Erreur(ErreurEeprom);
            [[fallthrough]];
        case Relu::Reecrire:
            Avance(11);
            break;
        }
        return;
    case 13: {
        std::int32_t dernier = IndexCourant;
        if (LaConsole->EcritPageTirs(EmplacementChoisi, dernier) != 0)
            Erreur(ErreurTransmission);
        FinPage = dernier + 1;
        Avance(14);
        return;
    }
    case 14:
        switch (JugeRelecture(LaConsole->VerifiePageTirs(EmplacementChoisi, IndexCourant) == 0)) {
        case Relu::Bonne:
            Progresse(FinPage - IndexCourant);
            IndexCourant = FinPage;
            Avance(IndexCourant < NbTirMax ? 13 : 15);
            break;
        case Relu::Abandon:
            Erreur(ErreurEeprom);
            [[fallthrough]];
        case Relu::Reecrire:
            Avance(13);
            break;
        }
        return;
    case 15:
        EtapeEcritureMarque(1);
        return;
    case 17:
        EtapeLectureListe(true);
        return;
    case 18:
        EtapeLectureListe(false);
        return;
    case 19:
        Ligne(" ");
        Ligne(X::ListeLue);
        Avance(16);
        return;
    case 20:
        EtapeEcritureListe(true);
        return;
    case 21:
        EtapeEcritureListe(false);
        return;
    case 22:
        Ligne(" ");
        Ligne(X::ListeEcrite);
        Avance(16);
        return;
    // The slot reads as empty from the clearing on, until the final marker
    // is written and read back: a cut in between never leaves a slot that
    // reads as programmed over a mix of two shows.
    case EtapeVidage:
        EtapeEcritureMarque(0);
        return;
    case EtapeRelectureVidage:
        if (RelectureBonne(LaConsole->VerifieMarqueEmplacement(EmplacementChoisi, 0), EtapeVidage)) {
            EtatEcriture = Ecriture::Vide;
            Avance(10);
        }
        return;
    case EtapeRelectureNom:
        if (RelectureBonne(LaConsole->VerifieNomEmplacement(EmplacementChoisi, Nom), 10)) {
            Progresse(1);
            Avance(11);
        }
        return;
    case EtapeRelectureMarque:
        if (RelectureBonne(LaConsole->VerifieMarqueEmplacement(EmplacementChoisi, 1), 15)) {
            EtatEcriture = Ecriture::Programme;
            ArretVide = false;
            Progresse(1);
            Avance(16);
        }
        return;
    default: // 16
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
        Erreur(ErreurTransmission);
        return;
    }
    Avance(valeur == 0 ? EtapeRelectureVidage : EtapeRelectureMarque);
}

bool TDlgTransferProg::RelectureBonne(CodeRetour lu, int reecriture)
{
    switch (JugeRelecture(lu == 0)) {
    case Relu::Bonne:
        return true;
    case Relu::Abandon:
        Erreur(ErreurEeprom);
        [[fallthrough]];
    case Relu::Reecrire:
        Avance(reecriture);
        return false;
    }
    return false;
}

EtatEmplacement TDlgTransferProg::ConstateEmplacement(bool apresErreur)
{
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
    if (marque[0] < 1 || marque[0] > 3)
        return EtatEmplacement::Vide;
    // Nothing but the marker is written before the clearing is confirmed.
    return EtatEcriture == Ecriture::Vidage ? EtatEmplacement::Inchange : EtatEmplacement::Programme;
}

std::string TDlgTransferProg::TexteEmplacement(EtatEmplacement etat) const
{
    const auto texte = [this](const TexteBilingue& t) { return Formate(T(t), {EmplacementChoisi}); };
    switch (etat) {
    case EtatEmplacement::Inchange: return EtatEcriture == Ecriture::Aucune ? std::string() : texte(X::EmplacementInchange);
    case EtatEmplacement::Vide: return texte(X::EmplacementVide);
    case EtatEmplacement::Programme: return texte(X::EmplacementProgramme);
    case EtatEmplacement::Inconnu:
        return texte(EtatEcriture == Ecriture::Vidage ? X::EmplacementVideOuInchange : X::EmplacementProgrammeOuVide);
    }
    return {};
}

std::string TDlgTransferProg::QuestionAvantArret() const
{
    if (!ArretVide)
        return {};
    return Formate(T(X::QuestionArret), {EmplacementEnCours.load()});
}

void TDlgTransferProg::EtapeNumeroSerie()
{
    Ligne(X::DemandeSerie);
    std::uint32_t numero = 0;
    LaConsole->LitNumeroSerie(numero);
    Ligne(Formate(T(X::NumeroSerie), {numero}));
    if (ModeTransfert != ModeEnvoiProgramme) {
        Avance(4);
        return;
    }
    if (numero == NumSerieEnregistre) {
        Ligne(" ");
        IndexCourant = 0;
        SetIntervalle(IntervalleTransfert);
        Avance(4);
        return;
    }
    const std::string appareil = NomAppareil();
    PoseQuestion(GenreMessage::Avertissement, Formate(T(X::QuestionSerie), {numero, appareil, NumSerieEnregistre, appareil}),
            Boutons::OuiNon, [this](Reponse reponse) {
                if (reponse == Reponse::Oui) {
                    IndexCourant = 0;
                    SetIntervalle(IntervalleTransfert);
                    Avance(4);
                    Minuterie(true);
                } else {
                    EnFile(EvenementAppareil::Genre::Erreur, ErreurNumeroSerie);
                }
            });
}

void TDlgTransferProg::EtapeNomEmplacement()
{
    std::array<char, LgNomEmplacement> nom{};
    if (LaConsole->LitNomEmplacement(IndexCourant, nom) != 0) {
        Erreur(ErreurTransmission);
        return;
    }
    const std::string texte = LaConsole->EmplacementProgramme(IndexCourant) ? NomLu(nom) : std::string(1, ' ');
    Emplacements.push_back(Formate(T(X::Element), {IndexCourant, texte}));
    Vue.Elements(IdControle::RadioGroupChoixMemProg, Emplacements);
    if (++IndexCourant >= NbEmplacements)
        Avance(8);
}

void TDlgTransferProg::FinListe(std::uint32_t etat)
{
    Minuterie(false);
    EnFile(EvenementAppareil::Genre::Erreur, ErreurTransmission, etat);
}

// A read cut or refused leaves the program's list as it was: the numbers
// read land in it only once the console's whole list is read.
void TDlgTransferProg::EtapeLectureListe(bool debut)
{
    if (debut) {
        Ligne(" ");
        Ligne(X::LectureListe);
        if (const CodeRetour code = LaConsole->DebutLectureListe(); code != 0) {
            FinListe(code == ErrListeConsoleTropLongue ? ListeTropLongue : ListeNonLue);
            return;
        }
        Avance(18);
        return;
    }
    if (LaConsole->SuiteLectureListe())
        return;
    if (LaConsole->GetDerniereErreur() != 0)
        FinListe(ListeNonLue);
    else
        Avance(19);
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
        Avance(21);
        return;
    }
    const bool suite = LaConsole->SuiteEcritureListe();
    if (LaConsole->GetDerniereErreur() != 0)
        FinListe(LaConsole->CompteFinalEnvoye() ? ListePeutEtreVide : ListeVide);
    else if (!suite)
        Avance(22);
}

void TDlgTransferProg::Traite(const EvenementAppareil& e)
{
    if (ModeTransfert == ModeEcritureListe || ModeTransfert == ModeLectureListe) {
        TraiteListe(e);
        return;
    }
    const bool envoi = ModeTransfert == ModeEnvoiProgramme;
    ArretVide = false;
    if (e.Type == EvenementAppareil::Genre::Reussite) {
        Termine(true, 0, e.Etape);
        PrecisFin(IssueAppareil::Reussite, envoi ? std::optional(EtatEmplacement::Programme) : std::nullopt);
        EvenementSucces();
    } else {
        // Before the disconnection: the slot's marker may need reading again.
        const std::optional<EtatEmplacement> etat =
            envoi && LaConsole ? std::optional(ConstateEmplacement(true)) : std::nullopt;
        Termine(false, e.Code, e.Etape);
        PrecisFin(IssueDeCode(e.Code), etat);
        EvenementErreur(e.Code, etat ? TexteEmplacement(*etat) : std::string());
    }
}

std::string TDlgTransferProg::TexteErreur(std::uint32_t code, Langue langue)
{
    switch (code) {
    case ErreurMauvaisType: return X::StatutType.Selon(langue);
    case ErreurTransmission: return X::StatutTransmission.Selon(langue);
    case ErreurNumeroSerie: return X::StatutSerie.Selon(langue);
    case ErreurEeprom: return X::StatutEeprom.Selon(langue);
    default: return {};
    }
}

void TDlgTransferProg::EvenementErreur(std::uint32_t code, const std::string& emplacement)
{
    if (LaConsole)
        LaConsole->Deconnecte();
    Ligne(" ");
    if (const std::string statut = TexteErreur(code, LangueCourante); !statut.empty())
        Ligne(statut);
    if (!emplacement.empty())
        Ligne(emplacement);
    const std::string appareil = NomAppareil();
    std::string message;
    switch (code) {
    case ErreurMauvaisType: message = Formate(T(X::MessageType), {appareil, appareil}); break;
    case ErreurTransmission: message = T(X::MessageTransmission); break;
    case ErreurNumeroSerie: break;
    case ErreurEeprom: message = T(X::MessageEeprom); break;
    default: message = T(X::MessageAutre); break;
    }
    if (!emplacement.empty())
        message += (message.empty() ? "" : "\n\n\r") + emplacement;
    Vue.Joue(Son::Erreur);
    if (ModeTransfert == ModeEnvoiProgramme) {
        if (!message.empty())
            Vue.Message(GenreMessage::Erreur, message, Boutons::Ok);
    } else {
        Ligne(" ");
        Ligne(message);
    }
    for (int i = 0; i < 4; ++i)
        Ligne(" ");
    Reinitialise();
}

void TDlgTransferProg::EvenementSucces()
{
    Vue.Joue(Son::Defaut);
    if (ModeTransfert == ModeEnvoiProgramme) {
        Vue.Message(GenreMessage::Information, Formate(T(X::Reussite), {NomAppareil()}), Boutons::Oui);
        Reinitialise();
    } else {
        Ligne(X::TransfertReussi);
        Vue.Ferme();
    }
}

} // namespace Zent
