/*
 * Drives the salvo dialog: each setter checks its value against ranges taken from the working copy
 * Travail and the other fields, keeps the old value when refused, and ends in Montre, which
 * rewrites the field's text and range and tells the view. SetCible copies the target and restarts
 * at shot 0 with two shots. The acceleration bounds follow the shot count and the interval, so
 * changes to those recompute them. Ok builds on a trial copy and writes Travail and the target
 * only when the salvo went in whole.
 */
#include "ui/core/dialogues/TGestionRafale.h"

#include "model/texte/Saisie.h"
#include "model/Temps.h"

#include <algorithm>
#include <cmath>
#include <optional>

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
constexpr TexteBilingue MsgPlage{"Valeurs admises : %s", "Accepted values: %s"};
constexpr TexteBilingue MsgDebutImpossible{
    "Aucune rafale ne peut commencer au tir %i : une rafale de deux tirs au moins doit tenir dans les 600 tirs du "
    "programme.",
    "No burst can start at shot %i: a burst of two shots at least must fit in the 600 shots of the program."};
constexpr TexteBilingue MsgInsertionImpossible{
    "Seuls %i des %i tirs de la rafale à insérer après le tir %i peuvent l'être.",
    "Only %i of the %i shots of the burst to insert after shot %i can be inserted."};
constexpr TexteBilingue QuestionEcraser{"Écrire la rafale par-dessus les tirs suivants ?",
                                        "Write the burst over the following shots?"};

constexpr std::int32_t PremierTirMax = NbTirMax - 2; // a salvo has two shots at least
constexpr std::int32_t VoieMax = NbVoieMax - 1;

// y in whole tenths, truncated toward zero.
double TronqueDixieme(double y) { return std::trunc(y / 0.1) * 0.1; }

} // namespace

TGestionRafale::Textes TGestionRafale::LesTextes() const
{
    // The struct is filled in declaration order, so this list must follow the fields of Textes one
    // for one.
    const auto t = [this](const TexteBilingue& x) { return x.Selon(LangueCourante); };
    return {t(Titre),     t(LabelPremierTir), t(LabelNbTirs), t(LabelPremiereVoie), t(LabelDecalage),
            t(LabelType), t(ItemManuel),      t(ItemAutomatique), t(LabelTemps),    t(LabelAcceleration),
            t(LabelInsertion), t(AideInsertion), t(Ok_),       t(Annuler)};
}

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
    // Fields in order are Texte, Actif, Visible, Min, Max, Plage, Refuse. The first shot's spinner
    // stays at 0 until a target sets its Max, the channel field is disabled because shot 0 keeps
    // channel 0, and the acceleration is disabled because two shots have none.
    Mod(Champ::PremierTir) = {"", true, true, 0, 0, "", false};
    Mod(Champ::NbTirs) = {"", true, true, 2, NbTirMax, "", false};
    Mod(Champ::PremiereVoie) = {"", false, true, 0, VoieMax, "", false};
    Mod(Champ::Decalage) = {"", true, true, 0, 0, "", false};
    Mod(Champ::TempsEntre2Tirs) = {"", true, true, 0, 0, "", false};
    Mod(Champ::Acceleration) = {"", false, true, 0, 0, "", false};
    for (int c = 0; c < 6; ++c)
        Montre(static_cast<Champ>(c));
    AnnonceChoix();
}

void TGestionRafale::Annonce(Champ champ)
{
    if (LaVue)
        LaVue->ChampChange(champ);
}

void TGestionRafale::AnnonceChoix()
{
    if (LaVue)
        LaVue->ChoixChanges();
}

void TGestionRafale::SetInsertion(bool insertion)
{
    Insertion = insertion;
    AnnonceChoix();
}

void TGestionRafale::SetLangue(Langue langue)
{
    if (!LangueValide(langue) || langue == LangueCourante)
        return;
    LangueCourante = langue;
    // A new language goes through Reinitialise, resetting every value and field to its defaults,
    // range texts included; the target and the working copy are left as they are.
    Reinitialise();
}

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
    case Champ::Decalage:
        e.Texte = TexteDecimal(ArrondiDixieme(Offset), Separateur);
        // The offset is shown and editable only for a manual first shot.
        e.Visible = e.Actif = Manuel;
        break;
    case Champ::TempsEntre2Tirs: e.Texte = TexteDecimal(ArrondiDixieme(Intervalle), Separateur); break;
    case Champ::Acceleration: e.Texte = TexteDecimal(ArrondiDixieme(Accel), Separateur); break;
    }
    const auto [min, max] = PlageDe(champ);
    const bool entier = champ == Champ::PremierTir || champ == Champ::NbTirs || champ == Champ::PremiereVoie;
    const auto texte = [&](double v) {
        return entier ? std::to_string(static_cast<long long>(v)) : TexteDecimal(ArrondiDixieme(v), Separateur);
    };
    // Equal bounds show one value, e.g. "Valeurs admises : 0" for the first shot before a target;
    // otherwise "min .. max".
    e.Plage = Formate(MsgPlage.Selon(LangueCourante), {min == max ? texte(min) : texte(min) + " .. " + texte(max)});
    Annonce(champ);
}

std::pair<double, double> TGestionRafale::PlageDe(Champ champ)
{
    const EtatChamp& e = Etat(champ);
    const auto i = static_cast<std::int32_t>(Premier);
    switch (champ) {
    case Champ::PremierTir:
    case Champ::NbTirs: return {e.Min, e.Max};
    case Champ::PremiereVoie: return e.Actif ? std::pair<double, double>{0, VoieMax} : std::pair<double, double>{0, 0};
    case Champ::Decalage:
        return Cible ? std::pair{Travail.GetRetardAbsoluMin(i), Travail.GetRetardAbsoluMax(i)} : std::pair{0.0, 0.0};
    case Champ::TempsEntre2Tirs: return {RetardMinAuto, RetardMax};
    case Champ::Acceleration: break;
    }
    return {BorneMin, BorneMax};
}

void TGestionRafale::SetCible(CQ52* cible)
{
    // The same target keeps the edits in progress; a null target is recorded but the fields keep
    // their values.
    if (cible == Cible)
        return;
    Cible = cible;
    if (!Cible)
        return;
    Travail.Copie(*Cible);
    // SetPremierTir never skips 0 as unchanged, so shot 0 of the new copy is checked and loaded
    // even when Premier was already 0.
    SetPremierTir(0);
    SetNbTirs(2);
}

void TGestionRafale::SetPremierTir(std::int32_t a)
{
    // The same nonzero shot is ignored; 0 is never taken as unchanged, which lets SetCible reload
    // shot 0.
    if (!Cible || (a == static_cast<std::int32_t>(Premier) && a != 0))
        return;
    const auto n = static_cast<std::int32_t>(Cible->GetNbTirs());
    // A start needs an active shot of the target or the append position n, and room for two shots.
    if (a < 0 || a > PremierTirMax || !(Cible->TirActif(a) || a == n)) {
        Montre(Champ::PremierTir);
        return;
    }
    // The append position: the shot is made in the working copy.
    if (a == n && !Travail.TirActif(a))
        Travail.CreerTir(a);
    const bool existe = Travail.TirActif(a);
    Premier = static_cast<std::uint32_t>(a);
    // E.g. with 5 shots the spinner runs 0 .. 5, 5 being the append position.
    Mod(Champ::PremierTir).Max = std::min(n, PremierTirMax);
    Voie = existe ? Travail.GetNumeroVoie(a) : 0;
    SetPremiereVoie(Voie);
    Manuel = existe ? Travail.GetTypeTir(a) : true;
    TypeFige = a == 0;
    Mod(Champ::NbTirs).Max = NbTirMax - a;
    // The count is cut to what fits after a: at PremierTirMax only 2 shots remain.
    Nombre = std::min<std::uint32_t>(Nombre, static_cast<std::uint32_t>(NbTirMax - a));
    Offset = existe ? Travail.GetRetardAbsolu(a) : 0;
    SetTempsEntre2Tirs(existe ? Travail.GetRetard(a) : Intervalle);
    // Bornes runs again because the count may have changed even when the interval above was
    // refused; SetAcceleration then refits the acceleration, or disables it under 3 shots.
    Bornes();
    SetAcceleration(Accel);
    for (int c = 0; c < 6; ++c)
        Montre(static_cast<Champ>(c));
    AnnonceChoix();
}

void TGestionRafale::SetNbTirs(std::int32_t n)
{
    // Accepted from 2 up to the shots left after the first; otherwise only the field is redrawn
    // with the old count.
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
    if (Premier == 0)
        Voie = 0;
    Mod(Champ::PremiereVoie).Actif = Premier != 0;
    Montre(Champ::PremiereVoie);
}

void TGestionRafale::RadioGroupType1erTirClick(int item)
{
    // The type's own bounds and value: the offset of a manual shot is its time.
    if (!TypeFige)
        SetType1erTir(item != 1);
    // Answered even when refused: the clicked button shows the type kept.
    AnnonceChoix();
}

void TGestionRafale::SetType1erTir(bool manuel)
{
    if (manuel == Manuel || !Cible)
        return;
    if (Premier == 0)
        manuel = true;
    Travail.SetTypeTir(static_cast<std::int32_t>(Premier), manuel, true);
    Manuel = manuel;
    Offset = Travail.GetRetardAbsolu(static_cast<std::int32_t>(Premier));
    BorneAcceleration();
    Montre(Champ::Decalage);
    AnnonceChoix();
}

void TGestionRafale::SetDecalage(double t)
{
    const auto i = static_cast<std::int32_t>(Premier);
    // The offset is not rounded to tenths and must lie within the working copy's absolute-time
    // bounds for the first shot; an equal value is ignored.
    if (Cible && t != Offset && t >= Travail.GetRetardAbsoluMin(i) && t <= Travail.GetRetardAbsoluMax(i))
        Offset = t;
    Montre(Champ::Decalage);
}

void TGestionRafale::SetTempsEntre2Tirs(double t)
{
    t = ArrondiDixieme(t);
    if (t >= RetardMinAuto && t <= RetardMax) {
        Intervalle = t;
        // Both acceleration bounds depend on the interval, so they are recomputed and the
        // acceleration refitted.
        Bornes();
        BorneAcceleration();
    }
    Montre(Champ::TempsEntre2Tirs);
}

void TGestionRafale::SetAcceleration(double a)
{
    EtatChamp& e = Mod(Champ::Acceleration);
    // Under 3 shots the acceleration is forced to 0 and disabled: after a manual first shot,
    // Genere applies e * Accel with e reaching 1 only at the third shot.
    if (Nombre < 3) {
        Accel = 0;
        e.Actif = false;
        Montre(Champ::Acceleration);
        return;
    }
    e.Actif = true;
    a = ArrondiDixieme(a);
    if (DansBornes(a))
        Accel = a;
    Montre(Champ::Acceleration);
    // A value refused while the bounds moved can leave the old acceleration outside them; this
    // pulls it to the edge.
    BorneAcceleration();
}

void TGestionRafale::Bornes()
{
    if (Nombre < 3) {
        BorneMin = BorneMax = 0;
        return;
    }
    // The shot at step e gets Intervalle - e * Accel, and e goes up to Nombre - 2 after a manual
    // first shot, so the room down to RetardMinAuto and up to RetardMax is shared over Nombre - 2
    // steps. E.g. a room of 0.95 over 3 steps gives 0.3166, truncated to 0.3, so the last interval
    // stays inside the limit.
    const double pas = static_cast<double>(Nombre - 2);
    BorneMax = TronqueDixieme((Intervalle - RetardMinAuto) / pas);
    BorneMin = -TronqueDixieme((RetardMax - Intervalle) / pas);
}

void TGestionRafale::BorneAcceleration()
{
    if (DansBornes(Accel))
        return;
    // An out-of-range acceleration goes to the bound on its own side: zero or positive to
    // BorneMax, negative to BorneMin.
    Accel = Accel >= 0 ? BorneMax : BorneMin;
    Montre(Champ::Acceleration);
}

bool TGestionRafale::Saisie(Champ champ, const std::string& texte, Sons& sons)
{
    EtatChamp& e = Mod(champ);
    const bool entier = champ == Champ::PremierTir || champ == Champ::NbTirs || champ == Champ::PremiereVoie;
    std::optional<double> v;
    if (entier) {
        if (const auto n = LitEntierSaisi(texte); n && *n >= e.Min && *n <= e.Max)
            v = static_cast<double>(*n);
    } else if (const auto x = LitNombreSaisi(texte)) {
        // The interval and the acceleration are taken in tenths.
        const double t = champ == Champ::Decalage ? *x : ArrondiDixieme(*x);
        // The range test uses the tenth-rounded value for the interval and the acceleration, but
        // the raw value is passed on and the setter rounds it itself.
        const auto [min, max] = PlageDe(champ);
        // The acceleration gets the same 0.01 tolerance as DansBornes, so a bound computed in
        // floating point is not refused.
        const double marge = champ == Champ::Acceleration ? 0.01 : 1e-9;
        if (t >= min - marge && t <= max + marge)
            v = *x;
    }
    e.Refuse = !v;
    if (!v) {
        sons.Joue(Son::Avertissement);
        // Montre puts the last accepted value back in the field.
        Montre(champ);
        return false;
    }
    const auto n = static_cast<std::int32_t>(*v);
    switch (champ) {
    case Champ::PremierTir: SetPremierTir(n); break;
    case Champ::NbTirs: SetNbTirs(n); break;
    case Champ::PremiereVoie: SetPremiereVoie(n); break;
    case Champ::Decalage: SetDecalage(*v); break;
    case Champ::TempsEntre2Tirs: SetTempsEntre2Tirs(*v); break;
    case Champ::Acceleration: SetAcceleration(*v); break;
    }
    Annonce(champ); // taken, or kept as it was: the refusal shown beside it goes
    return true;
}

void TGestionRafale::Pas(Champ champ, int sens)
{
    const int s = sens >= 0 ? 1 : -1;
    if (Mod(champ).Refuse) {
        Mod(champ).Refuse = false;
        Annonce(champ);
    }
    // Integer fields wrap: one past Max gives Min and one below Min gives Max, e.g. the count
    // going up from its Max comes back to 2.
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
        // The offset steps by PasRetard and is set directly, not through SetDecalage; past a bound
        // by more than 0.01 it wraps to the other one, and the clamp absorbs smaller float drift.
        double t = Offset + s * PasRetard;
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

bool TGestionRafale::PremierTirPossible(CQ52& programme, std::int32_t index)
{
    const auto n = static_cast<std::int32_t>(programme.GetNbTirs());
    return index >= 0 && index <= PremierTirMax && (index == n || programme.TirActif(index));
}

std::string TGestionRafale::TexteDebutImpossible(std::int32_t index) const
{
    return Formate(MsgDebutImpossible.Selon(LangueCourante), {index});
}

std::string TGestionRafale::TexteInsertionImpossible() const
{
    return Formate(MsgInsertionImpossible.Selon(LangueCourante),
                   {Inserables, static_cast<std::int32_t>(Nombre) - 1, static_cast<std::int32_t>(Premier)});
}

void TGestionRafale::Genere(CQ52& m, bool insertion)
{
    const bool p = GardeTempsSuivants;
    const auto premier = static_cast<std::int32_t>(Premier);
    const auto n = static_cast<std::int32_t>(Nombre);
    // The first shot is rewritten in place: manual keeps its absolute time Offset, automatic takes
    // the interval and starts e at 1, so the next shot already gets one acceleration less.
    m.SetTypeTir(premier, Manuel, p);
    m.SetNumeroVoie(premier, Voie);
    int e = 0;
    if (Manuel) {
        m.SetRetardAbsolu(premier, Offset, p);
    } else {
        m.SetRetard(premier, Intervalle, p);
        e = 1;
    }
    // Inserted after the first shot, shots premier + 1 .. premier + n - 1 are filled below;
    // written over, the loop reuses or creates those shots.
    if (insertion)
        m.InsertTirs(premier, n - 1, p, true, false);
    std::int32_t c = Voie;
    // E.g. from channel 3 with channel 4 a backup channel, the next shot takes 5; after VoieMax
    // the channel wraps to 0.
    for (std::int32_t j = premier + 1; j <= premier + n - 1; ++j) {
        // The next channel, over the backup channels, on to 0 after the last.
        do
            c = c + 1 > VoieMax ? 0 : c + 1;
        while (m.EstVoieSecours(c));
        // E.g. Intervalle 1.0 and Accel 0.2 after a manual first shot give 1.0, 0.8, 0.6 to the
        // following shots; a negative acceleration lengthens them.
        const double x = Intervalle - e * Accel;
        if (m.TirActif(j))
            m.SetNumeroVoie(j, c);
        else
            m.CreerTirVoie(j, c);
        m.SetTypeTir(j, false, p);
        m.SetRetard(j, x, p);
        ++e;
    }
}

CorrespondanceTirs TGestionRafale::CorrespondanceEcrite() const
{
    // Written over, the shots keep their places; the type changes are seen
    // from the program itself.
    if (!Insertion)
        return CorrespondanceIdentique();
    return CorrespondanceInsertion(static_cast<std::int32_t>(Premier), static_cast<std::int32_t>(Nombre) - 1);
}

TGestionRafale::IssueRafale TGestionRafale::Ok()
{
    if (!Cible)
        return IssueRafale::SansCible;
    // A trial copy, so a refused insertion leaves Travail and the target untouched.
    CQ52 essai;
    essai.Copie(Travail);
    Genere(essai, Insertion);
    // The model gives up an insertion in several ways (full program, a
    // replay refused, a result code of 0 for an abandon): the shot count
    // alone tells whether the shots went in.
    const auto avant = static_cast<std::int32_t>(Travail.GetNbTirs());
    if (Insertion && static_cast<std::int32_t>(essai.GetNbTirs()) != avant + static_cast<std::int32_t>(Nombre) - 1) {
        // The insertion is retried with only the shots the program has room for. E.g. avant =
        // NbTirMax - 3 and Nombre 10 give place 3, so a 4-shot salvo is tried, and Inserables
        // becomes 3 only if it goes in whole.
        const std::int32_t place = std::min(static_cast<std::int32_t>(Nombre) - 1, NbTirMax - avant);
        Inserables = 0;
        if (place > 0) {
            const std::uint32_t nombre = Nombre;
            Nombre = static_cast<std::uint32_t>(place + 1);
            essai.Copie(Travail);
            Genere(essai, true);
            Nombre = nombre;
            if (static_cast<std::int32_t>(essai.GetNbTirs()) == avant + place)
                Inserables = place;
        }
        return IssueRafale::InsertionImpossible;
    }
    // Travail takes the result first, so later edits start from what the target now holds.
    Travail.Copie(essai);
    Cible->Copie(Travail);
    return IssueRafale::Ecrite;
}

bool TGestionRafale::Valide(Messages& messages)
{
    IssueRafale issue = Ok();
    if (issue != IssueRafale::InsertionImpossible)
        return issue == IssueRafale::Ecrite;
    const std::string question = TexteInsertionImpossible() + "\n" + QuestionEcraser.Selon(LangueCourante);
    if (messages.Affiche(GenreMessage::Confirmation, question, Boutons::OuiNon) != Reponse::Oui)
        return false;
    // Yes switches to writing over, telling the view, and builds again; the write-over result is
    // returned as is.
    SetInsertion(false);
    issue = Ok();
    return issue == IssueRafale::Ecrite;
}

} // namespace Zent
