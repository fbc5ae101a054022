#pragma once

#include "audio/Avancement.h"
#include "audio/ErreurSon.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

typedef struct sf_private_tag SNDFILE;

namespace Zent::Audio {

struct FormatSon {
    int Frequence = 0;       // frames per second
    int Canaux = 0;
    std::int64_t Trames = 0; // frames announced by the header
    double Duree() const { return Frequence > 0 ? static_cast<double>(Trames) / Frequence : 0.0; }
};

// What a sound file may be before anything is allocated for it.
inline constexpr int CanauxMax = 16;
inline constexpr int FrequenceMin = 8000;
inline constexpr int FrequenceMax = 384000;
inline constexpr double DureeMax = 24 * 3600.0;
// Frames of one read: buffers never grow past this times the channels.
inline constexpr std::int64_t TramesBlocMax = 1 << 16;

// Checks on the first bytes of a file (up to 64 KiB) and its size, before
// any decoder sees it: an empty file, a container we do not decode
// (AAC/M4A), a WAV whose data chunk runs past the end of the file.
ErreurSon VerifieEnTete(std::span<const unsigned char> debut, std::uint64_t taille);
// The limits above.
ErreurSon VerifieFormat(const FormatSon& format);

// Reads a sound file in blocks, never whole. Every sound file the program
// reads comes through here.
class LecteurSon {
public:
    LecteurSon() = default;
    ~LecteurSon();
    LecteurSon(const LecteurSon&) = delete;
    LecteurSon& operator=(const LecteurSon&) = delete;

    ErreurSon Ouvre(const std::string& chemin);
    // The same over bytes in memory, which must outlive the reader.
    ErreurSon OuvreMemoire(std::span<const unsigned char> octets);

    const FormatSon& Format() const { return Fmt; }
    std::int64_t Position() const { return Pos; }

    // Up to `trames` frames (at most TramesBlocMax), interleaved, into
    // `bloc`; `lues` is 0 at the end. Tronque when the file ends before the
    // frames its header announces.
    ErreurSon LitBloc(std::vector<float>& bloc, std::int64_t trames, std::int64_t& lues);
    // The same, channels mixed to one.
    ErreurSon LitMono(std::vector<float>& bloc, std::int64_t trames, std::int64_t& lues);
    ErreurSon Place(std::int64_t trame);

    // Internal: where the decoder's bytes come from.
    struct Source {
        int Fd = -1;
        std::span<const unsigned char> Memoire;
        std::int64_t Taille = 0;
        std::int64_t Curseur = 0;
    };

private:
    ErreurSon Demarre();
    void Ferme();

    Source Src;
    SNDFILE* Fichier = nullptr;
    FormatSon Fmt;
    std::int64_t Pos = 0;
    std::vector<float> Entrelace;
};

} // namespace Zent::Audio
