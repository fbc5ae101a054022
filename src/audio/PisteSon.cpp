/*
 * Builds and writes WAV cue tracks: a click at each shot, or countdown beeps before each manual
 * press, placed on show time and optionally laid over a music file. ClicsDesTirs and
 * CompteDesAppuis turn the show's timing into tones; PisteRendu and PisteRepere wrap them in a
 * DescriptionPiste with its start and end. EcritPiste opens the music at the show time of the
 * track's first frame. It then works block by block: it synthesizes the tones, reads as many music
 * frames, mixes them or interleaves them, and writes to the WAV. After each block it reports
 * progress and checks for cancellation.
 */
#include "audio/PisteSon.h"

#include "audio/EcritureWav.h"
#include "audio/Reechantillonneur.h"
#include "files/CheminMusique.h"
#include "model/TempsFeu.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>

namespace Zent::Audio {

namespace {

constexpr double FrequenceClic = 2000.0;
constexpr double FrequenceBipCourt = 1000.0;
constexpr double FrequenceBipLong = 1500.0;
// 2 ms linear ramps at both ends of each tone.
constexpr double Fondu = 0.002;       // ramps against crackles
constexpr float NiveauBip = 0.8f;
constexpr float NiveauMusiqueMelee = 0.5f;
constexpr double Tolerance = 1e-6;    // times are on a tenth grid
// Frames written per step of EcritPiste; progress and cancellation are checked once per block.
constexpr std::int64_t TramesBloc = 8192;

// Adds the tones over [premiere, premiere + n) frames.
void AjouteBips(const DescriptionPiste& p, std::int64_t premiere, std::vector<float>& tons)
{
    const auto n = static_cast<std::int64_t>(tons.size());
    const double f = p.Frequence;
    for (const Bip& b : p.Bips) {
        // Frame indices count from the track's first frame; at 44100 Hz with p.Debut at -3, a tone
        // at show time 0 starts at frame 132300.
        const std::int64_t debut = std::llround((b.Debut - p.Debut) * f);
        const std::int64_t fin = debut + std::llround(b.Duree * f);
        const std::int64_t de = std::max(debut, premiere);
        const std::int64_t a = std::min(fin, premiere + n);
        // Only the overlap of the tone with this block is filled; overlapping tones add up.
        for (std::int64_t k = de; k < a; ++k) {
            const double t = static_cast<double>(k - debut) / f;
            // Rises over the first 2 ms and falls over the last 2 ms; 1 ms into a tone the
            // envelope is 0.5.
            const double enveloppe = std::min({1.0, t / Fondu, (b.Duree - t) / Fondu});
            tons[static_cast<std::size_t>(k - premiere)] +=
                NiveauBip * static_cast<float>(enveloppe * std::sin(2 * std::numbers::pi * b.Frequence * t));
        }
    }
}

} // namespace

std::vector<Bip> ClicsDesTirs(const TempsSpectacle& temps)
{
    std::vector<Bip> clics;
    for (std::int32_t i = 0; i < temps.NbTirs(); ++i)
        clics.push_back({temps.TempsTir(i), DureeClic, FrequenceClic});
    // The duplicate removal below only merges neighbours, so the clicks must be sorted first.
    std::sort(clics.begin(), clics.end(), [](const Bip& a, const Bip& b) { return a.Debut < b.Debut; });
    // Shots at the same moment make one click, not a louder one.
    clics.erase(std::unique(clics.begin(), clics.end(),
                            [](const Bip& a, const Bip& b) { return std::abs(a.Debut - b.Debut) < Tolerance; }),
                clics.end());
    return clics;
}

CompteARebours CompteDesAppuis(const TempsSpectacle& temps)
{
    CompteARebours c;
    std::vector<const SequenceTemps*> seqs;
    for (const SequenceTemps& s : temps.Sequences())
        seqs.push_back(&s);
    // A stable sort keeps the show's order for presses at the same time.
    std::stable_sort(seqs.begin(), seqs.end(), [](auto* a, auto* b) { return a->Appui < b->Appui; });
    // With this start, a first press at 0 keeps all three short beeps at -3, -2 and -1, the
    // track's first frames.
    double finPrecedent = -AvanceCompte; // the track's start
    bool premier = true;
    for (const SequenceTemps* s : seqs) {
        const double appui = s->Appui;
        // The gap is measured from the previous press, the start of its long beep; presses at 10
        // and 12 are 2 s apart, under 3.5, so the second one is listed.
        if (!premier && appui - (finPrecedent - DureeBipLong) < EcartAppuiMin - Tolerance)
            c.TropProches.push_back(s->Premier);
        for (int k = 3; k >= 1; --k) {
            const double t = appui - k;
            // With presses at 10 and 12, the previous long beep ends at 10.5, so beeps at 9 and 10
            // are dropped and only 11 is kept.
            if (t >= finPrecedent - Tolerance)
                c.Bips.push_back({t, DureeBipCourt, FrequenceBipCourt});
        }
        c.Bips.push_back({appui, DureeBipLong, FrequenceBipLong});
        finPrecedent = appui + DureeBipLong;
        premier = false;
    }
    return c;
}

std::string CheminMusique(const std::string& cheminSpectacle, const std::string& cheminPlan)
{
    return Fichier::CheminMusiqueAbsolu(cheminPlan, cheminSpectacle);
}

DescriptionPiste PisteRendu(const TempsSpectacle& temps, const std::string& musique, double decalage)
{
    DescriptionPiste p;
    p.Frequence = FrequencePiste;
    p.Bips = ClicsDesTirs(temps);
    p.Musique = musique;
    p.Decalage = decalage;
    // With a music file and decalage 2, music time 0 is show time -2, so the track starts at -2; a
    // negative decalage still starts at 0.
    p.Debut = musique.empty() ? 0.0 : std::min(0.0, TempsSpectacleDeMusique(0.0, decalage));
    double fin = temps.Duree();
    for (const Bip& b : p.Bips)
        fin = std::max(fin, b.Debut + b.Duree);
    // EcritPiste may stretch this end further to the music's own end.
    p.Fin = fin + TraineFin;
    return p;
}

DescriptionPiste PisteRepere(const CompteARebours& compte, const std::string& musique, double decalage,
                             bool separees)
{
    DescriptionPiste p;
    p.Frequence = FrequencePiste;
    p.Bips = compte.Bips;
    p.Musique = separees ? musique : std::string();
    p.Decalage = decalage;
    p.Separees = separees;
    // Begins with the earliest beep any countdown can have, so a press at 0 keeps its full
    // countdown.
    p.Debut = -AvanceCompte;
    double fin = 0.0;
    for (const Bip& b : p.Bips)
        fin = std::max(fin, b.Debut + b.Duree);
    p.Fin = fin + TraineFin;
    return p;
}

ErreurSon EcritPiste(const DescriptionPiste& p, const std::string& sortie, bool& erreurMusique, Avancement* avancement)
{
    erreurMusique = false;
    FluxMusique musique;
    double fin = p.Fin;
    if (!p.Musique.empty()) {
        // The music is positioned at the music time of the track's first frame, so frame 0 of both
        // lines up.
        const ErreurSon e = musique.Ouvre(p.Musique, p.Frequence, TempsMusique(p.Debut, p.Decalage));
        if (e != ErreurSon::Aucune) {
            erreurMusique = true;
            return e;
        }
        // The end is only ever moved later, never earlier than Fin.
        fin = std::max(fin, TempsSpectacleDeMusique(musique.Format().Duree(), p.Decalage));
    }
    // At least one frame is written; from -3 to 10 at 44100 Hz that is 573300 frames.
    const std::int64_t total = std::max<std::int64_t>(1, std::llround((fin - p.Debut) * p.Frequence));
    EcrivainWav wav;
    if (wav.Ouvre(sortie, p.Frequence, p.Separees ? 2 : 1) != ErreurSon::Aucune)
        return ErreurSon::Ecriture;
    if (avancement)
        avancement->Total.store(total);
    std::vector<float> tons, son, sortieBloc;
    for (std::int64_t premiere = 0; premiere < total; premiere += TramesBloc) {
        // A cancel returns before Termine, so the output is left unfinished.
        if (avancement && avancement->Annule.load())
            return ErreurSon::Annule;
        const std::int64_t n = std::min(TramesBloc, total - premiere);
        tons.assign(static_cast<std::size_t>(n), 0.0f);
        AjouteBips(p, premiere, tons);
        son.assign(static_cast<std::size_t>(n), 0.0f);
        if (!p.Musique.empty())
            if (const ErreurSon e = musique.Lit(son, n); e != ErreurSon::Aucune) {
                erreurMusique = true;
                return e;
            }
        if (p.Separees) {
            sortieBloc.resize(static_cast<std::size_t>(2 * n));
            for (std::size_t k = 0; k < static_cast<std::size_t>(n); ++k) {
                sortieBloc[2 * k] = son[k];
                sortieBloc[2 * k + 1] = tons[k];
            }
        } else {
            sortieBloc.resize(static_cast<std::size_t>(n));
            for (std::size_t k = 0; k < static_cast<std::size_t>(n); ++k)
                sortieBloc[k] = NiveauMusiqueMelee * son[k] + tons[k];
        }
        if (wav.Ecrit(sortieBloc) != ErreurSon::Aucune)
            return ErreurSon::Ecriture;
        if (avancement)
            avancement->Fait.store(premiere + n);
    }
    // Termine's result becomes the result of the whole write.
    return wav.Termine();
}

} // namespace Zent::Audio
