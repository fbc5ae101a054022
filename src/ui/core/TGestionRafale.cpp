/*
 * Models the dialog that writes a burst of shots into a program. Edits go to a working copy made
 * from the target, and each setter checks and clamps its value. Each setter then refreshes the
 * field texts that depend on it. Changing the first shot or the shot count recomputes the
 * acceleration bounds and re-checks the acceleration. Ok writes the burst into the working copy
 * and copies it back into the target.
 */
#include "ui/core/TGestionRafale.h"

#include "model/Saisie.h"
#include "model/Temps.h"

#include <algorithm>
#include <cmath>

namespace Zent {

namespace {

constexpr TexteBilingue Titre{"Génération d'une rafale", "Creating of a burst"};
constexpr TexteBilingue LabelPremierTir{"Numéro du 1er Tir", "Number of the 1st shot"};
constexpr TexteBilingue LabelNbTirs{"Nombre de tirs de la rafale", "Number of shots in the burst"};
constexpr TexteBilingue LabelPremiereVoie{"Numéro de la 1ère voie", "Number of the 1st way"};
constexpr TexteBilingue LabelDecalage{"Decalage du 1er Tir", "Positioning of the 1st shot"};
constexpr TexteBilingue LabelType{"Type du 1er Tir", "1st shot type"};
constexpr TexteBilingue ItemManuel{"Manuel", "Manual"};
constexpr TexteBilingue ItemAutomatique{"Automatique", "Automatic"};
constexpr TexteBilingue LabelTemps{"Temps entre 2 Tirs", "Time between 2 shots"};
constexpr TexteBilingue LabelAcceleration{"Accélération", "Increasing speed"};
constexpr TexteBilingue LabelInsertion{"Insertion de tirs", "Shots insert"};
constexpr TexteBilingue AideInsertion{
    "Doit être coché si vous voulez que les lignes de la rafale soient ajoutées, sinon écrase les voies existantes",
    "Must be selected if you want to add the burst, if no the burst replace the current shots"};
constexpr TexteBilingue Ok_{"&Ok", "&Ok"};
constexpr TexteBilingue Annuler{"&Annuler", "&Cancel"};

constexpr std::int32_t PremierTirMax = NbTirMax - 2; // a salvo has two shots at least
// The highest channel number a field accepts.
constexpr std::int32_t VoieMax = NbVoieMax - 1;

// y in whole tenths, truncated toward zero.
double TronqueDixieme(double y) { return std::trunc(y / 0.1) * 0.1; }

} // namespace

TGestionRafale::Textes TGestionRafale::LesTextes() const
{
    const auto t = [this](const TexteBilingue& x) { return x.Selon(LangueCourante); };
    return {t(Titre),     t(LabelPremierTir), t(LabelNbTirs), t(LabelPremiereVoie), t(LabelDecalage),
            t(LabelType), t(ItemManuel),      t(ItemAutomatique), t(LabelTemps),    t(LabelAcceleration),
            t(LabelInsertion), t(AideInsertion), t(Ok_),       t(Annuler)};
}

// The value fields of the six fields are reset: first shot 0..0, shot count 2..NbTirMax, channel
// 0..VoieMax, and the decimal fields 0..0. Setting a target later widens the first shot's maximum,
// and then all six texts are redrawn.
void TGestionRafale::Reinitialise()
{
    Premier = 0;
    Voie = 0;
    Nombre = 2;
    Offset = 0;
    Manuel = true;
    TypeFige = true;
    Intervalle = 0.1;
    Accel = 0;
    BorneMin = BorneMax = 0;
    Insertion = true;
    Mod(Champ::PremierTir) = {"", true, true, 0, 0};
    Mod(Champ::NbTirs) = {"", true, true, 2, NbTirMax};
    Mod(Champ::PremiereVoie) = {"", false, true, 0, VoieMax};
    Mod(Champ::Decalage) = {"", true, true, 0, 0};
    Mod(Champ::TempsEntre2Tirs) = {"", true, true, 0, 0};
    Mod(Champ::Acceleration) = {"", false, true, 0, 0};
    for (int c = 0; c < 6; ++c)
        Montre(static_cast<Champ>(c));
}

// A valid new language resets every value, not just the texts.
void TGestionRafale::SetLangue(Langue langue)
{
    if (!LangueValide(langue) || langue == LangueCourante)
        return;
    LangueCourante = langue;
    Reinitialise();
}

// Only the texts change; the stored values keep full precision.
void TGestionRafale::SetSeparateur(char separateur)
{
    Separateur = separateur;
    for (int c = 0; c < 6; ++c)
        Montre(static_cast<Champ>(c));
}

void TGestionRafale::Montre(Champ champ)
{
    EtatChamp& e = Mod(champ);
    switch (champ) {
    case Champ::PremierTir: e.Texte = std::to_string(Premier); break;
    case Champ::NbTirs: e.Texte = std::to_string(Nombre); break;
    case Champ::PremiereVoie: e.Texte = std::to_string(Voie); break;
    // The offset field is shown and active only for a manual first shot.
    case Champ::Decalage:
        e.Texte = TexteDecimal(ArrondiDixieme(Offset), Separateur);
        e.Visible = e.Actif = Manuel;
        break;
    case Champ::TempsEntre2Tirs: e.Texte = TexteDecimal(ArrondiDixieme(Intervalle), Separateur); break;
    case Champ::Acceleration: e.Texte = TexteDecimal(ArrondiDixieme(Accel), Separateur); break;
    }
}

// Setting the same target again changes nothing. A null target keeps the old working copy. A new
// target is copied, and the first shot is reset to 0 with 2 shots.
void TGestionRafale::SetCible(CQ52* cible)
{
    if (cible == Cible)
        return;
    Cible = cible;
    if (!Cible)
        return;
    Travail.Copie(*Cible);
    SetPremierTir(0);
    SetNbTirs(2);
}

void TGestionRafale::SetPremierTir(std::int32_t a)
{
    // First shot 0 always goes through, even when it is already current, so that SetCible reloads
    // shot 0's values.
    if (!Cible || (a == static_cast<std::int32_t>(Premier) && a != 0))
        return;
    const auto n = static_cast<std::int32_t>(Cible->GetNbTirs());
    // The first shot must be an existing shot or the append position n, and at most PremierTirMax.
    // Anything else just redraws the old value.
    if (a < 0 || a > PremierTirMax || !(Cible->TirActif(a) || a == n)) {
        Montre(Champ::PremierTir);
        return;
    }
    // The append position: the shot is made in the working copy.
    if (a == n && !Travail.TirActif(a))
        Travail.CreerTir(a);
    const bool existe = Travail.TirActif(a);
    Premier = static_cast<std::uint32_t>(a);
    // The first shot can range up to the append position, within PremierTirMax.
    Mod(Champ::PremierTir).Max = std::min(n, PremierTirMax);
    Voie = existe ? Travail.GetNumeroVoie(a) : 0;
    SetPremiereVoie(Voie);
    Manuel = existe ? Travail.GetTypeTir(a) : true;
    TypeFige = a == 0;
    // The burst must fit from a: with a at NbTirMax − 3, at most 3 shots, and the current count
    // shrinks to that.
    Mod(Champ::NbTirs).Max = NbTirMax - a;
    Nombre = std::min<std::uint32_t>(Nombre, static_cast<std::uint32_t>(NbTirMax - a));
    Offset = existe ? Travail.GetRetardAbsolu(a) : 0;
    // An existing shot brings its own delay as the interval, and a new one keeps the current
    // interval. Bornes and SetAcceleration then re-check the acceleration against the new bounds.
    SetTempsEntre2Tirs(existe ? Travail.GetRetard(a) : Intervalle);
    Bornes();
    SetAcceleration(Accel);
    for (int c = 0; c < 6; ++c)
        Montre(static_cast<Champ>(c));
}

void TGestionRafale::SetNbTirs(std::int32_t n)
{
    // A count under 2, or one that runs past NbTirMax from the first shot, is ignored.
    if (n >= 2 && n <= NbTirMax - static_cast<std::int32_t>(Premier)) {
        Nombre = static_cast<std::uint32_t>(n);
        Bornes();
        SetAcceleration(Accel);
    }
    Montre(Champ::NbTirs);
}

void TGestionRafale::SetPremiereVoie(std::int32_t v)
{
    if (!Cible)
        Voie = 0;
    else if (v >= 0 && v <= VoieMax)
        Voie = v;
    // Shot 0's channel is always 0, and the field stays inactive while the first shot is 0.
    if (Premier == 0)
        Voie = 0;
    Mod(Champ::PremiereVoie).Actif = Premier != 0;
    Montre(Champ::PremiereVoie);
}

void TGestionRafale::RadioGroupType1erTirClick(int item)
{
    // Item 1 is automatic and any other item is manual. A fixed type, which is the case for first
    // shot 0, ignores the click.
    if (TypeFige)
        return;
    Manuel = item != 1;
    Montre(Champ::Decalage);
}

void TGestionRafale::SetType1erTir(bool manuel)
{
    if (manuel == Manuel || !Cible)
        return;
    // Shot 0 is forced to manual.
    if (Premier == 0)
        manuel = true;
    // The type is written into the working copy at once, so the offset read back reflects it.
    Travail.SetTypeTir(static_cast<std::int32_t>(Premier), manuel, true);
    Manuel = manuel;
    Offset = Travail.GetRetardAbsolu(static_cast<std::int32_t>(Premier));
    BorneAcceleration();
    Montre(Champ::Decalage);
}

void TGestionRafale::SetDecalage(double t)
{
    const auto i = static_cast<std::int32_t>(Premier);
    // The offset is accepted only within the working copy's minimum and maximum absolute delay for
    // the first shot.
    if (Cible && t != Offset && t >= Travail.GetRetardAbsoluMin(i) && t <= Travail.GetRetardAbsoluMax(i))
        Offset = t;
    Montre(Champ::Decalage);
}

void TGestionRafale::SetTempsEntre2Tirs(double t)
{
    t = ArrondiDixieme(t);
    // The rounded interval must lie within [RetardMinAuto, RetardMax]. A value outside this range
    // is dropped and the old one redrawn.
    if (t >= RetardMinAuto && t <= RetardMax) {
        Intervalle = t;
        Bornes();
        BorneAcceleration();
    }
    Montre(Champ::TempsEntre2Tirs);
}

void TGestionRafale::SetAcceleration(double a)
{
    EtatChamp& e = Mod(Champ::Acceleration);
    // Acceleration needs three shots or more, and with fewer it is held at 0 and disabled.
    if (Nombre < 3) {
        Accel = 0;
        e.Actif = false;
        Montre(Champ::Acceleration);
        return;
    }
    e.Actif = true;
    a = ArrondiDixieme(a);
    // An out-of-bounds value is dropped, and BorneAcceleration then pulls the kept value into
    // range.
    if (DansBornes(a))
        Accel = a;
    Montre(Champ::Acceleration);
    BorneAcceleration();
}

// The bounds keep the last delay, Intervalle − (Nombre − 2)·Accel, within [RetardMinAuto,
// RetardMax]. With 5 shots and Intervalle 1.0 above RetardMinAuto, BorneMax is 1.0/3 truncated to
// 0.3. Truncation toward zero keeps both bounds inside the range.
void TGestionRafale::Bornes()
{
    if (Nombre < 3) {
        BorneMin = BorneMax = 0;
        return;
    }
    const double pas = static_cast<double>(Nombre - 2);
    BorneMax = TronqueDixieme((Intervalle - RetardMinAuto) / pas);
    BorneMin = -TronqueDixieme((RetardMax - Intervalle) / pas);
}

void TGestionRafale::BorneAcceleration()
{
    if (DansBornes(Accel))
        return;
    // A positive or zero acceleration snaps to BorneMax and a negative one to BorneMin.
    Accel = Accel >= 0 ? BorneMax : BorneMin;
    Montre(Champ::Acceleration);
}

void TGestionRafale::Saisie(Champ champ, const std::string& texte)
{
    const EtatChamp& e = Etat(champ);
    switch (champ) {
    case Champ::PremierTir:
    case Champ::NbTirs:
    case Champ::PremiereVoie: {
        // Integer fields are checked against the field's own Min and Max before the setter runs.
        // Text that does not parse, or falls out of range, is replaced by the current value.
        const auto v = LitEntierSaisi(texte);
        if (!v || *v < e.Min || *v > e.Max) {
            Montre(champ);
            return;
        }
        const auto n = static_cast<std::int32_t>(*v);
        champ == Champ::PremierTir ? SetPremierTir(n) : champ == Champ::NbTirs ? SetNbTirs(n) : SetPremiereVoie(n);
        return;
    }
    default:
        break;
    }
    const auto v = LitNombreSaisi(texte);
    if (!v) {
        Montre(champ);
        return;
    }
    champ == Champ::Decalage          ? SetDecalage(*v)
    : champ == Champ::TempsEntre2Tirs ? SetTempsEntre2Tirs(*v)
                                      : SetAcceleration(*v);
}

void TGestionRafale::Pas(Champ champ, int sens)
{
    const int s = sens >= 0 ? 1 : -1;
    // Values past max wrap to min and values below min wrap to max, so stepping up from the last
    // first shot gives 0.
    const auto tourne = [](long long v, long long min, long long max) { return v > max ? min : v < min ? max : v; };
    const EtatChamp& e = Etat(champ);
    switch (champ) {
    case Champ::PremierTir:
        SetPremierTir(static_cast<std::int32_t>(tourne(static_cast<long long>(Premier) + s, e.Min, e.Max)));
        return;
    case Champ::NbTirs:
        SetNbTirs(static_cast<std::int32_t>(tourne(static_cast<long long>(Nombre) + s, e.Min, e.Max)));
        return;
    case Champ::PremiereVoie:
        if (e.Actif)
            SetPremiereVoie(static_cast<std::int32_t>(tourne(Voie + s, 0, VoieMax)));
        return;
    case Champ::Decalage: {
        if (!Cible)
            return;
        const auto i = static_cast<std::int32_t>(Premier);
        const double min = Travail.GetRetardAbsoluMin(i), max = Travail.GetRetardAbsoluMax(i);
        double t = Offset + s * PasRetard;
        // The 0.01 margin absorbs rounding in the decimal steps, and clamp then keeps the wrapped
        // value in range.
        if (t < min - 0.01)
            t = max;
        else if (t > max + 0.01)
            t = min;
        Offset = std::clamp(t, min, max);
        Montre(champ);
        return;
    }
    case Champ::TempsEntre2Tirs: {
        double t = Intervalle + s * PasRetard;
        if (t < RetardMinAuto - 0.01)
            t = RetardMax;
        else if (t > RetardMax + 0.01)
            t = RetardMinAuto;
        SetTempsEntre2Tirs(t);
        return;
    }
    case Champ::Acceleration: {
        if (!e.Actif)
            return;
        double a = Accel + s * PasRetard;
        if (a > BorneMax + 0.01)
            a = BorneMin;
        else if (a < BorneMin - 0.01)
            a = BorneMax;
        SetAcceleration(a);
        return;
    }
    }
}

// Digits and the backspace, tab and return keys always pass. Decimal fields also accept either
// separator key, mapped to the user's separator, and a minus sign except for the offset. Any other
// key beeps and returns 0.
char TGestionRafale::Touche(Champ champ, char touche, char separateur, Sons& sons)
{
    const bool entier = champ == Champ::PremierTir || champ == Champ::NbTirs || champ == Champ::PremiereVoie;
    if ((touche >= '0' && touche <= '9') || touche == '\b' || touche == '\t' || touche == '\r' || touche == '\n')
        return touche;
    if (!entier) {
        // Either separator key, the keypad's or the main keyboard's, types
        // the user's separator, as in the time table.
        if (EstSeparateurDecimal(touche))
            return separateur;
        if (touche == '-' && champ != Champ::Decalage)
            return touche;
    }
    sons.Joue(Son::Avertissement);
    return 0;
}

bool TGestionRafale::Ok()
{
    if (!Cible)
        return false;
    // The same flag p goes to every write into the working copy.
    const bool p = GardeTempsSuivants;
    const auto premier = static_cast<std::int32_t>(Premier);
    const auto n = static_cast<std::int32_t>(Nombre);
    Travail.SetTypeTir(premier, Manuel, p);
    Travail.SetNumeroVoie(premier, Voie);
    int e = 0;
    // A manual first shot keeps its absolute offset, and the following delays start at e = 0. An
    // automatic one takes the interval as its delay, and the next shot starts at e = 1.
    if (Manuel) {
        Travail.SetRetardAbsolu(premier, Offset, p);
    } else {
        Travail.SetRetard(premier, Intervalle, p);
        e = 1;
    }
    // With Insertion set, n − 1 shots are inserted after the first shot. Without it, the burst
    // overwrites the shots that follow.
    if (Insertion)
        Travail.InsertTirs(premier, n - 1, p, true, false);
    std::int32_t c = Voie;
    for (std::int32_t j = premier + 1; j <= premier + n - 1; ++j) {
        // The next channel, over the backup channels, on to 0 after the last.
        do
            c = c + 1 > VoieMax ? 0 : c + 1;
        while (Travail.EstVoieSecours(c));
        // With Intervalle 1.0, Accel 0.2 and a manual first shot, the next shots get delays of
        // 1.0, 0.8 and 0.6.
        const double x = Intervalle - e * Accel;
        if (Travail.TirActif(j))
            Travail.SetNumeroVoie(j, c);
        else
            Travail.CreerTirVoie(j, c);
        // Every shot after the first is automatic, whatever it was before.
        Travail.SetTypeTir(j, false, p);
        Travail.SetRetard(j, x, p);
        ++e;
    }
    // The target changes only here, once the whole burst is in the working copy.
    Cible->Copie(Travail);
    return true;
}

} // namespace Zent
