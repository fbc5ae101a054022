/*
 * Runs a rehearsal of the show against the document's playback clock. TRepetition observes the
 * document, and each time or plan change calls Recalcule, which rebuilds the schedule (Horaire)
 * and rereads the presses already kept. Actualise then compares each shot's time with the playhead
 * to light the timeline, find the next press and detect the end. In operator mode each Appuie
 * records a press for the next sequence, and that sequence's shots fire at the press time plus
 * their RetardAbsolu. Tape edits the show instead, moving the next manual press or inserting a
 * manual shot, as one undo step. Status text and change notices go out through OnStatut and
 * OnChange.
 */
#include "ui/core/ligne/Repetition.h"

#include "model/CQ52.h"
#include "model/PlanFeu.h"
#include "model/Temps.h"
#include "ui/core/document/NomsEtapes.h"
#include "ui/core/document/TFenetreEnfant.h"
#include "ui/core/ligne/HorlogeLecture.h"
#include "ui/core/ligne/TLigneTemps.h"
#include "ui/core/ligne/TextesLigne.h"
#include "ui/core/ligne/TextesRepetition.h"

#include <cmath>
#include <memory>

namespace Zent::Ligne {

namespace {

// A playhead this far before the last press is a rewind, not the jitter
// of the sound device's clock.
constexpr double ToleranceRetour = 0.05;

// One character as a string, so the separator can be passed to Formate as a %s argument.
std::string Separe(char separateur) { return std::string(1, separateur); }

// |n| tenths as 12,3 s, 1:05,3 or 1:00:00,0.
std::string TexteDixiemes(long long n, char separateur)
{
    // Splits n tenths into hours, minutes, seconds and tenths. For example, n = 653 gives m 1, s
    // 5, d 3 and reads 1:05,3, while n = 123 gives s 12, d 3 and reads 12,3 s.
    const long long h = n / 36000, m = (n / 600) % 60, s = (n / 10) % 60, d = n % 10;
    const std::string sep = Separe(separateur);
    if (h > 0)
        return Formate("%i:%02i:%02i%s%i", {h, m, s, sep, d});
    // From 600 tenths (one minute) upward, minutes are shown and the unit is dropped; below that,
    // only seconds with the unit.
    if (n >= 600)
        return Formate("%i:%02i%s%i", {m, s, sep, d});
    return Formate("%i%s%i s", {s, sep, d});
}

// A time of the show, also before its start (a press in the lead-in).
std::string TexteInstant(double secondes, char separateur)
{
    // The sign is tested after ArrondiDixieme. SecondToString always gets the magnitude, and a
    // leading minus marks a press made before the show's start.
    const double t = ArrondiDixieme(secondes);
    return t < 0 ? "-" + SecondToString(-t, separateur) : SecondToString(t, separateur);
}

// +0,3, -0,2, 0,0: signed seconds with a tenth.
std::string TexteEcart(double ecart, char separateur)
{
    // Rounded to whole tenths with a half going away from zero. For example, 0.26 gives n 3 and
    // reads +0,3, and -0.04 gives n 0 and reads 0,0 with no sign.
    const long long n = std::llround(ecart * 10);
    const long long a = n < 0 ? -n : n;
    return Formate("%s%i%s%i", {n > 0 ? "+" : n < 0 ? "-" : "", a / 10, Separe(separateur), a % 10});
}

const TexteBilingue& Verdict(double ecart)
{
    // Rounds exactly as TexteEcart does, so the verdict always agrees with the sign shown: 0.04 s
    // late reads 0,0 and on time.
    const long long n = std::llround(ecart * 10);
    return n > 0 ? VerdictRetard : n < 0 ? VerdictAvance : VerdictALHeure;
}

NomEtape NomBilingue(const TexteBilingue& texte, std::int32_t tir)
{
    // Formats each language's template with the shot number, giving an undo step name in both
    // languages.
    return {Formate(texte.Selon(Francais), {tir}), Formate(texte.Selon(Anglais), {tir})};
}

} // namespace

// Reel minus Prevu, so a press after its planned time is positive (late).
double AppuiRepete::Ecart() const { return ArrondiDixieme(Reel - Prevu); }

// Registers as an observer so time and plan changes reach Recalcule, then computes once so the
// schedule and lights are ready before the first tick.
TRepetition::TRepetition(TFenetreEnfant& document, TLigneTemps& ligne) : Document(document), Ligne(ligne)
{
    Document.AjouteObservateur(*this);
    Recalcule();
}

// Unregisters and clears the timeline's lights so no shot stays lit once the rehearsal is gone;
// Ligne must therefore still be alive here.
TRepetition::~TRepetition()
{
    Document.RetireObservateur(*this);
    Ligne.SetAllumes({});
}

// With no playback, the playhead reads 0 and EnLecture is false.
double TRepetition::Position() const { return Document.Lecture() ? Document.Lecture()->Position() : 0.0; }

bool TRepetition::EnLecture() const { return Document.Lecture() && Document.Lecture()->EnLecture(); }

// Press k always belongs to the k-th sequence. After a plan change, presses beyond the new
// sequence count are dropped, and the kept ones get their Tir and Prevu read again by index while
// their Reel stays as pressed.
void TRepetition::Recalcule()
{
    const Spectacle& show = Document.GetSpectacle();
    Horaire.Calcule(show.Programme, show.Plan);
    // The presses made keep their place; what they pressed is read again.
    const auto& sequences = Horaire.Sequences();
    if (Presses.size() > sequences.size())
        Presses.resize(sequences.size());
    for (std::size_t k = 0; k < Presses.size(); ++k) {
        Presses[k].Tir = sequences[k].Premier;
        Presses[k].Prevu = sequences[k].Appui;
    }
    // Lights and the next press are refreshed first, then the panel is told.
    Actualise();
    Change();
}

std::optional<double> TRepetition::TempsOperateur(std::int32_t tir) const
{
    // Presses is indexed by sequence, so a sequence at or past Presses.size() has not been pressed
    // yet and its shots have no time.
    const auto s = static_cast<std::size_t>(Horaire.SequenceDuTir(tir));
    if (s >= Presses.size())
        return std::nullopt;
    // From the press, whatever the plan said.
    return Presses[s].Reel + Document.GetSpectacle().Programme.Tir(tir).RetardAbsolu;
}

void TRepetition::Actualise()
{
    const double position = Position();
    // Only a playhead more than 0.05 s before the last press counts as a rewind: with a last press
    // at 20.0, 19.97 keeps it and 19.9 drops it. The loop drops every press later than the
    // playhead.
    if (Operateur && !Presses.empty() && position < Presses.back().Reel - ToleranceRetour) {
        // A rewind (a loop, a click on the ruler): the presses after the
        // playhead have not happened yet.
        while (!Presses.empty() && Presses.back().Reel > position)
            Presses.pop_back();
        Change();
    }
    // A paused playback with the playhead past 0 keeps its lights; at 0 or with no playback,
    // nothing is lit.
    const bool actif = EnLecture() || (Document.Lecture() && position > 0);
    const std::int32_t n = Horaire.NbTirs();
    std::vector<char> allumes(static_cast<std::size_t>(n), 0);
    // Starts false when there are no shots, so an empty show never counts as all fired.
    bool tous = n > 0;
    for (std::int32_t i = 0; i < n; ++i) {
        // In operator mode the time comes from the presses (none while the sequence waits);
        // otherwise it comes from the plan's schedule.
        const std::optional<double> t = Operateur ? TempsOperateur(i) : std::optional<double>(Horaire.TempsTir(i));
        allumes[static_cast<std::size_t>(i)] = actif && t && *t <= position;
        tous = tous && allumes[static_cast<std::size_t>(i)];
    }

    const auto& sequences = Horaire.Sequences();
    // Reset to Tir -1 on each call, so "none left" holds unless a candidate is found below.
    Suivant = {};
    if (Operateur) {
        // In operator mode the next press is always the sequence after the last one pressed, even
        // when its planned time has already passed (a negative Decompte).
        if (Presses.size() < sequences.size()) {
            const SequenceTemps& s = sequences[Presses.size()];
            Suivant = {s.Premier, s.Appui, s.Appui - position};
        }
    } else {
        // The earliest press still to come (presses need not follow shot order).
        for (const SequenceTemps& s : sequences)
            if (s.Appui >= position && (Suivant.Tir < 0 || s.Appui < Suivant.Prevu))
                Suivant = {s.Premier, s.Appui, s.Appui - position};
    }

    // Finished needs every sequence pressed and every shot lit. The status is announced once, on
    // the change to finished, and every change either way notifies the panel.
    const bool fini = Operateur && Presses.size() == sequences.size() && tous;
    if (fini != Fini) {
        Fini = fini;
        if (Fini)
            Statue(Formate(TexteRepetitionFinie.Selon(Document.GetLangue()), {static_cast<int>(Presses.size())}));
        Change();
    }
    // The timeline is only handed the lights when they differ, so a steady tick does not redraw.
    if (allumes != Allumage) {
        Allumage = std::move(allumes);
        Ligne.SetAllumes(Allumage);
    }
}

// Checked in this order: no playback, then nothing left (the finished count when finished, else no
// press), then the next shot with its planned time.
std::string TRepetition::TexteProchain() const
{
    const Langue langue = Document.GetLangue();
    if (!Document.Lecture())
        return TexteSansLecture.Selon(langue);
    if (Suivant.Tir < 0)
        return Fini ? Formate(TexteRepetitionFinie.Selon(langue), {static_cast<int>(Presses.size())})
                    : TexteAucunAppui.Selon(langue);
    return Formate(TexteProchainAppui.Selon(langue),
                   {Suivant.Tir, TexteInstant(Suivant.Prevu, Document.TableTemps().SeparateurDecimal())});
}

std::string TRepetition::TexteDecompte() const
{
    // Empty when there is nothing to count down to.
    if (!Document.Lecture() || Suivant.Tir < 0)
        return {};
    return TexteDecompte(Suivant.Decompte, Document.TableTemps().SeparateurDecimal());
}

std::string TRepetition::TexteDecompte(double secondes, char separateur)
{
    // Away from zero: a countdown reads 0,0 only at the press itself.
    const double dixiemes = secondes * 10;
    // Rounds away from zero. For example, 0.01 s gives ceil(0.1 - 1e-6) = 1, read 0,1 s, and -0.01
    // gives -1, read -0,1 s. The 1e-6 keeps an exact tenth stored as 12.000000001 from becoming
    // 13.
    const long long n = dixiemes >= 0 ? static_cast<long long>(std::ceil(dixiemes - 1e-6))
                                      : static_cast<long long>(std::floor(dixiemes + 1e-6));
    return n < 0 ? "-" + TexteDixiemes(-n, separateur) : TexteDixiemes(n, separateur);
}

// ---- Operator mode ----------------------------------------------------------------

void TRepetition::SetModeOperateur(bool operateur)
{
    // Any call, even with the same value, clears the presses through Recommence.
    Operateur = operateur;
    Recommence();
}

void TRepetition::Recommence()
{
    // Lights go back to the plan's schedule, or to unlit sequences waiting in operator mode.
    Presses.clear();
    Fini = false;
    Actualise();
    Change();
}

bool TRepetition::Appuie()
{
    const Langue langue = Document.GetLangue();
    // Refused in this order: outside operator mode, no playback running, every sequence already
    // pressed.
    if (!Operateur)
        return Refuse(RefusHorsModeOperateur.Selon(langue));
    if (!EnLecture())
        return Refuse(RefusSansLecture.Selon(langue));
    // Run before appending, so a rewind since the last tick drops later presses first and the new
    // press goes to the right sequence.
    Actualise();
    const auto& sequences = Horaire.Sequences();
    if (Presses.size() >= sequences.size())
        return Refuse(RefusToutesParties.Selon(langue));
    const SequenceTemps& s = sequences[Presses.size()];
    // Keeps the planned press and the playhead as pressed. For example, planned 12.0 and pressed
    // 12.3 report +0,3 with the late verdict.
    Presses.push_back({s.Premier, s.Appui, Position()});
    const AppuiRepete& a = Presses.back();
    const char sep = Document.TableTemps().SeparateurDecimal();
    Statue(Formate(TexteSequencePartie.Selon(langue), {a.Tir, TexteEcart(a.Ecart(), sep) + " " + Verdict(a.Ecart()).Selon(langue)}));
    // Runs again so the sequence just pressed lights its shots at once.
    Actualise();
    Change();
    return true;
}

std::vector<std::string> TRepetition::TitresTableau() const
{
    const Langue l = Document.GetLangue();
    return {ColonneTir.Selon(l), ColonnePrevu.Selon(l), ColonneReel.Selon(l), ColonneEcart.Selon(l), ColonneVerdict.Selon(l)};
}

// One row per press, in press order, with columns in TitresTableau's order.
std::vector<std::vector<std::string>> TRepetition::LignesTableau() const
{
    const Langue l = Document.GetLangue();
    const char sep = Document.TableTemps().SeparateurDecimal();
    std::vector<std::vector<std::string>> lignes;
    for (const AppuiRepete& a : Presses)
        lignes.push_back({std::to_string(a.Tir), TexteInstant(a.Prevu, sep), TexteInstant(a.Reel, sep),
                          TexteEcart(a.Ecart(), sep), Verdict(a.Ecart()).Selon(l)});
    return lignes;
}

// ---- Tapping ----------------------------------------------------------------------

bool TRepetition::Tape()
{
    // Refused without running playback, or when the playhead rounds to before 0.
    const Langue langue = Document.GetLangue();
    if (!EnLecture())
        return Refuse(RefusSansLecture.Selon(langue));
    const double position = Position();
    const double temps = ArrondiDixieme(position);
    if (temps < 0)
        return Refuse(LimiteDebut.Selon(langue));
    // As a click in the timeline: a value being typed in the table is taken first.
    Document.TableTemps().ValidationDonnee();
    // The rounded time is what gets written; PlaceAppui also gets the raw playhead to choose which
    // press moves.
    return Insertion ? InsereTir(temps) : PlaceAppui(temps, position);
}

bool TRepetition::PlaceAppui(double temps, double position)
{
    const Langue langue = Document.GetLangue();
    const char sep = Document.TableTemps().SeparateurDecimal();
    Spectacle& show = Document.GetSpectacle();
    const auto& sequences = Horaire.Sequences();
    std::int32_t tir = -1;
    // Starts at k = 1, so the first sequence's press is never placed by tapping. It takes the
    // first sequence by index whose planned press is strictly after the playhead. For example,
    // with presses 0, 5, 12 and the playhead at 7.4, the third sequence's press moves to 7.4.
    for (std::size_t k = 1; k < sequences.size() && tir < 0; ++k)
        if (sequences[k].Appui > position)
            tir = sequences[k].Premier;
    if (tir < 0)
        return Refuse(RefusAucunManuel.Selon(langue));
    // Edited on a copy, so a refusal leaves the show's plan unchanged.
    PlanSpectacle plan = show.Plan;
    if (plan.SetTempsAppui(show.Programme, tir, temps) != Succes)
        return Refuse(Formate(RefusAppuiTape.Selon(langue), {tir, TexteInstant(temps, sep)}));
    // The undo point is taken before the plan is replaced, so undo brings back the previous
    // presses.
    Document.PrendEtatAnnulation(true, NomBilingue(EtapeAppui, tir));
    show.Plan = std::move(plan);
    Applique();
    Statue(Formate(TexteAppuiTape.Selon(langue), {tir, TexteInstant(temps, sep)}));
    return true;
}

bool TRepetition::InsereTir(double temps)
{
    const Langue langue = Document.GetLangue();
    const char sep = Document.TableTemps().SeparateurDecimal();
    Spectacle& show = Document.GetSpectacle();
    CQ52& programme = show.Programme;
    const auto& sequences = Horaire.Sequences();
    if (sequences.empty())
        return Refuse(RefusAucunManuel.Selon(langue));

    // The sequence running at that moment: the last pressed by then. The
    // new shot goes after its last shot, never inside it.
    std::size_t courante = 0;
    // Takes the latest press at or before temps, with a tie going to the higher index; it stays 0
    // when none is that early. For example, presses 0, 8, 4 and temps 6 pick index 2, and the new
    // shot goes after that sequence's last shot.
    for (std::size_t k = 0; k < sequences.size(); ++k)
        if (sequences[k].Appui <= temps && sequences[k].Appui >= sequences[courante].Appui)
            courante = k;
    const std::int32_t apres = sequences[courante].Dernier;

    // Refused when the programme already holds NbTirMax shots.
    if (programme.GetNbTirs() >= static_cast<std::uint32_t>(NbTirMax))
        return Refuse(RefusProgrammePlein.Selon(langue));
    // Marks every channel any shot uses, ignoring values outside 0..NbVoieMax-1, then takes the
    // lowest channel that is neither used nor a backup channel.
    std::vector<char> prises(NbVoieMax, 0);
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(programme.GetNbTirs()); ++i)
        if (programme.Tir(i).Voie >= 0 && programme.Tir(i).Voie < NbVoieMax)
            prises[static_cast<std::size_t>(programme.Tir(i).Voie)] = 1;
    std::int32_t voie = 0;
    while (voie < NbVoieMax && (prises[static_cast<std::size_t>(voie)] || programme.EstVoieSecours(voie)))
        ++voie;
    if (voie == NbVoieMax)
        return Refuse(RefusAucuneVoie.Selon(langue));

    // Built aside: a refusal anywhere leaves the show as it was.
    auto copie = std::make_unique<CQ52>();
    copie->Copie(programme);
    // The inserted shot takes the number right after apres. It gets the free channel and a zero
    // delay, and the first failing code is shown in the refusal.
    const std::int32_t nouveau = apres + 1;
    CodeRetour code = copie->InsertTirs(apres, 1, false, true, true);
    if (code == Succes)
        code = copie->SetNumeroVoie(nouveau, voie);
    if (code == Succes)
        code = copie->SetRetard(nouveau, 0.0, false);
    if (code != Succes)
        return Refuse(Formate(RefusInsertion.Selon(langue), {static_cast<int>(code)}));
    PlanSpectacle plan = show.Plan;
    // RecalePlan fits the plan to the copy, using the correspondence for one shot inserted after
    // apres; then the new shot's press is set.
    RecalePlan(plan, *copie, CorrespondanceInsertion(apres, 1));
    if (plan.SetTempsAppui(*copie, nouveau, temps) != Succes)
        return Refuse(Formate(RefusAppuiTape.Selon(langue), {nouveau, TexteInstant(temps, sep)}));

    // The undo point is taken before the programme and plan are both replaced together.
    Document.PrendEtatAnnulation(true, NommeEtape(GenreEtape::InsertionTir, apres));
    programme.Copie(*copie);
    show.Plan = std::move(plan);
    Applique();
    Statue(Formate(TexteTirInsere.Selon(langue), {nouveau, TexteInstant(temps, sep), voie}));
    return true;
}

void TRepetition::Applique()
{
    // Everything that follows an edit made outside the table is left to the document.
    Document.ChangementHorsTable();
}

// ---- Status ------------------------------------------------------------------------

bool TRepetition::Refuse(const std::string& texte)
{
    // Returns false so callers can return the refusal directly.
    Statue(texte);
    return false;
}

void TRepetition::Statue(const std::string& texte)
{
    // Kept even without a callback, so Statut() still reads the last message.
    TexteStatut = texte;
    if (OnStatut)
        OnStatut(texte);
}

void TRepetition::Change()
{
    if (OnChange)
        OnChange();
}

} // namespace Zent::Ligne
