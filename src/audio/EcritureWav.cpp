/*
 * Writes a 16-bit WAV through a temporary file beside the target. Ouvre creates a uniquely named
 * temporary, Ecrit appends interleaved frames, and Termine closes it and renames it onto the final
 * path. Every failure, and the destructor, goes through Abandonne, which closes and deletes the
 * temporary.
 */
#include "audio/EcritureWav.h"

#include <sndfile.h>

#include <cstdio>
#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

namespace Zent::Audio {

EcrivainWav::~EcrivainWav() { Abandonne(); }

// Abandonne resets both Fichier and Provisoire, so calling it again does nothing.
void EcrivainWav::Abandonne()
{
    if (Fichier)
        sf_close(Fichier);
    Fichier = nullptr;
    if (!Provisoire.empty())
        std::remove(Provisoire.c_str());
    Provisoire.clear();
}

ErreurSon EcrivainWav::Ouvre(const std::string& chemin, int frequence, int canaux)
{
    Abandonne();
    Final = chemin;
    Canaux = canaux;
    std::string modele = chemin + ".XXXXXX";
    // mkstemp replaces the trailing XXXXXX in place and creates the file with mode 0600, which
    // fchmod widens.
    const int fd = mkstemp(modele.data());
    if (fd < 0)
        return ErreurSon::Ecriture;
    Provisoire = modele;
    fchmod(fd, 0644);
    SF_INFO info{};
    info.samplerate = frequence;
    info.channels = canaux;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    // With SF_TRUE, libsndfile closes the descriptor itself in sf_close.
    Fichier = sf_open_fd(fd, SFM_WRITE, &info, SF_TRUE);
    if (!Fichier) {
        close(fd);
        Abandonne();
        return ErreurSon::Ecriture;
    }
    // Full scale without wrapping around.
    sf_command(Fichier, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    return ErreurSon::Aucune;
}

ErreurSon EcrivainWav::Ecrit(const std::vector<float>& echantillons)
{
    if (!Fichier)
        return ErreurSon::Ecriture;
    // Samples beyond the last whole frame are not written.
    const sf_count_t trames = static_cast<sf_count_t>(echantillons.size()) / Canaux;
    if (sf_writef_float(Fichier, echantillons.data(), trames) != trames) {
        Abandonne();
        return ErreurSon::Ecriture;
    }
    return ErreurSon::Aucune;
}

ErreurSon EcrivainWav::Termine()
{
    if (!Fichier)
        return ErreurSon::Ecriture;
    sf_write_sync(Fichier);
    const int fermeture = sf_close(Fichier);
    Fichier = nullptr;
    // The rename happens only after a successful close, so the final name never points at an
    // unfinished file.
    if (fermeture != 0 || std::rename(Provisoire.c_str(), Final.c_str()) != 0) {
        Abandonne();
        return ErreurSon::Ecriture;
    }
    // Cleared so that a later Abandonne does not remove a file at that path.
    Provisoire.clear();
    return ErreurSon::Aucune;
}

} // namespace Zent::Audio
