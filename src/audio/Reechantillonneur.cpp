/*
 * Wraps libsamplerate for mono rate conversion and builds FluxMusique on top of LecteurSon.
 * FluxMusique::Ouvre opens the file, creates a converter only when the rate differs, and either
 * queues leading silence or seeks to the start frame. Lit then gives out exactly the requested
 * number of frames. It takes pending silence first, then frames from Attente, and refills Attente
 * with mono blocks passed through or converted. Fin is latched once the reader returns no frames;
 * after that the rest of each request stays zero.
 */
#include "audio/Reechantillonneur.h"

#include <samplerate.h>

#include <algorithm>
#include <cmath>

namespace Zent::Audio {

Reechantillonneur::Reechantillonneur(int frequenceEntree, int frequenceSortie)
    : Rapport(static_cast<double>(frequenceSortie) / frequenceEntree)
{
    int erreur = 0;
    // On failure Etat stays null, which Valide reports; the error code is not kept.
    Etat = src_new(SRC_SINC_MEDIUM_QUALITY, 1, &erreur);
}

Reechantillonneur::~Reechantillonneur()
{
    if (Etat)
        src_delete(Etat);
}

bool Reechantillonneur::Traite(const std::vector<float>& entree, bool fin, std::vector<float>& sortie)
{
    if (!Etat)
        return false;
    std::size_t pris = 0;
    // Sized for the whole input at the ratio plus a margin; if it still fills up, the loop below
    // runs again.
    std::vector<float> tampon(static_cast<std::size_t>(std::ceil((static_cast<double>(entree.size()) + 64) * Rapport)) + 256);
    for (;;) {
        SRC_DATA d{};
        d.data_in = entree.data() + pris;
        d.input_frames = static_cast<long>(entree.size() - pris);
        d.data_out = tampon.data();
        d.output_frames = static_cast<long>(tampon.size());
        d.end_of_input = fin ? 1 : 0;
        d.src_ratio = Rapport;
        if (src_process(Etat, &d) != 0)
            return false;
        pris += static_cast<std::size_t>(d.input_frames_used);
        sortie.insert(sortie.end(), tampon.begin(), tampon.begin() + d.output_frames_gen);
        // Done when the input is used up and, at the end, the filter is empty.
        if (pris >= entree.size() && (!fin || d.output_frames_gen == 0))
            return true;
        // A pass that neither consumed nor produced anything ends the loop instead of spinning.
        if (d.input_frames_used == 0 && d.output_frames_gen == 0)
            return true;
    }
}

ErreurSon FluxMusique::Ouvre(const std::string& chemin, int frequenceSortie, double debut)
{
    if (const ErreurSon e = Lecteur.Ouvre(chemin); e != ErreurSon::Aucune)
        return e;
    const int f = Lecteur.Format().Frequence;
    if (f != frequenceSortie) {
        // A converter left from an earlier Ouvre is replaced only when the rate differs.
        Conversion = std::make_unique<Reechantillonneur>(f, frequenceSortie);
        if (!Conversion->Valide())
            return ErreurSon::Lecture;
    }
    Silence = 0;
    Fin = false;
    Attente.clear();
    if (debut < 0) {
        // Leading silence is counted in output frames: debut -2 at 44100 Hz gives 88200 silent
        // frames.
        Silence = std::llround(-debut * frequenceSortie);
        return ErreurSon::Aucune;
    }
    // A positive start is converted with the file's own rate, since the reader seeks in its
    // frames.
    const std::int64_t trame = std::llround(debut * f);
    if (trame >= Lecteur.Format().Trames) {
        // Starting past the music's end gives only silence.
        Fin = true;
        return ErreurSon::Aucune;
    }
    return Lecteur.Place(trame);
}

ErreurSon FluxMusique::Lit(std::vector<float>& sortie, std::int64_t trames)
{
    sortie.assign(static_cast<std::size_t>(trames), 0.0f);
    // Pending silence is used up first and may span several calls.
    std::size_t rempli = static_cast<std::size_t>(std::min(Silence, trames));
    Silence -= static_cast<std::int64_t>(rempli);
    while (rempli < sortie.size()) {
        if (!Attente.empty()) {
            const std::size_t n = std::min(Attente.size(), sortie.size() - rempli);
            std::copy_n(Attente.begin(), n, sortie.begin() + static_cast<std::ptrdiff_t>(rempli));
            Attente.erase(Attente.begin(), Attente.begin() + static_cast<std::ptrdiff_t>(n));
            rempli += n;
            continue;
        }
        if (Fin)
            break;
        std::int64_t lues = 0;
        if (const ErreurSon e = Lecteur.LitMono(Bloc, 8192, lues); e != ErreurSon::Aucune)
            return e;
        // A reader error, including Tronque, ends the call before this point; 0 frames means the
        // music is over.
        Fin = lues == 0;
        if (!Conversion)
            Attente.swap(Bloc);
        else if (!Conversion->Traite(Bloc, Fin, Attente))
            return ErreurSon::Lecture;
    }
    return ErreurSon::Aucune;
}

} // namespace Zent::Audio
