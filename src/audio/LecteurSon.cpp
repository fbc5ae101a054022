/*
 * Opens a sound file or a byte span, screens its header and announced format against fixed limits,
 * then decodes it with libsndfile in bounded blocks. libsndfile reads through a virtual I/O table
 * whose callbacks work on the reader's Source, either with pread on a descriptor or with memcpy
 * from memory. Src.Curseur is the byte position those callbacks share. Ouvre and OuvreMemoire
 * reset everything with Ferme and then call Demarre, which peeks at the first bytes, opens the
 * decoder and checks the format; any failure there closes the reader again. LitBloc, LitMono and
 * Place need a successful open and keep Pos in frames.
 */
#include "audio/LecteurSon.h"

#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Zent::Audio {

namespace {

// Little-endian 32-bit value from four bytes; bytes 10 00 00 00 give 16.
std::uint32_t Le32(const unsigned char* p)
{
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

bool Marque(std::span<const unsigned char> o, std::size_t position, const char* texte)
{
    const std::size_t n = std::strlen(texte);
    // A span too short for the text gives false, so header checks never read past the bytes they
    // were given.
    return o.size() >= position + n && std::memcmp(o.data() + position, texte, n) == 0;
}

// Decoder input over a file descriptor or bytes in memory.
using Source = LecteurSon::Source;

sf_count_t TailleSource(void* s) { return static_cast<Source*>(s)->Taille; }

sf_count_t PlaceSource(sf_count_t decalage, int depuis, void* s)
{
    Source& src = *static_cast<Source*>(s);
    // Follows the seek whence convention; a target past Taille is accepted, and reads from there
    // return 0.
    const std::int64_t base = depuis == SEEK_CUR ? src.Curseur : depuis == SEEK_END ? src.Taille : 0;
    const std::int64_t cible = base + decalage;
    if (cible < 0)
        return -1;
    src.Curseur = cible;
    return cible;
}

sf_count_t LitSource(void* ptr, sf_count_t nombre, void* s)
{
    Source& src = *static_cast<Source*>(s);
    // Reads at or past the end return 0 bytes, which the decoder takes as end of file.
    if (nombre <= 0 || src.Curseur >= src.Taille)
        return 0;
    // The count is capped at the bytes left, so a read never goes past Taille.
    const std::int64_t n = std::min<std::int64_t>(nombre, src.Taille - src.Curseur);
    if (src.Fd < 0) {
        std::memcpy(ptr, src.Memoire.data() + src.Curseur, static_cast<std::size_t>(n));
        src.Curseur += n;
        return n;
    }
    std::int64_t fait = 0;
    while (fait < n) {
        // pread takes an explicit offset, so the descriptor's own file offset is never used; the
        // loop repeats on short reads.
        const ssize_t r = pread(src.Fd, static_cast<char*>(ptr) + fait, static_cast<std::size_t>(n - fait),
                                static_cast<off_t>(src.Curseur + fait));
        // On error or a premature end the loop stops, and only the bytes actually read are counted
        // and returned.
        if (r <= 0)
            break;
        fait += r;
    }
    src.Curseur += fait;
    return fait;
}

// The source is read-only: writes report 0 bytes.
sf_count_t EcritSource(const void*, sf_count_t, void*) { return 0; }
sf_count_t OuSource(void* s) { return static_cast<Source*>(s)->Curseur; }

// Order follows the SF_VIRTUAL_IO fields: length, seek, read, write, tell.
SF_VIRTUAL_IO EntreesSorties{TailleSource, PlaceSource, LitSource, EcritSource, OuSource};

// Bytes handed to VerifieEnTete, so the WAV chunk walk only sees chunks that start in the first 64
// KiB.
constexpr std::size_t TailleEnTete = 64 * 1024;

} // namespace

ErreurSon VerifieEnTete(std::span<const unsigned char> o, std::uint64_t taille)
{
    if (taille == 0 || o.empty())
        return ErreurSon::Vide;
    // MPEG-4 files (AAC/M4A) start with an 'ftyp' box; raw AAC with an
    // ADTS sync word, whose layer bits are 0 where an MP3 frame's are not.
    if (Marque(o, 4, "ftyp"))
        return ErreurSon::FormatNonPrisEnCharge;
    // The mask keeps the sync and layer bits: 0xF1 masks to 0xF0 and is refused, while an MP3 byte
    // 0xFB masks to 0xF2 and passes.
    if (o.size() >= 2 && o[0] == 0xFF && (o[1] & 0xF6) == 0xF0)
        return ErreurSon::FormatNonPrisEnCharge;
    if (Marque(o, 0, "RIFF") && Marque(o, 8, "WAVE")) {
        // The decoder quietly plays a cut WAV up to where it ends: say so
        // instead, from the data chunk's announced size.
        std::uint64_t position = 12;
        while (position + 8 <= o.size()) {
            const std::uint64_t longueur = Le32(o.data() + position + 4);
            if (Marque(o, static_cast<std::size_t>(position), "data")) {
                // Streaming writers leave 0 or all ones when they do not know.
                if (longueur != 0 && longueur != 0xFFFFFFFFu && position + 8 + longueur > taille)
                    return ErreurSon::Tronque;
                break;
            }
            // A 16-byte fmt chunk at 12 moves the walk to 36; a 17-byte chunk is padded and moves
            // it 26 bytes.
            position += 8 + longueur + (longueur & 1);
        }
        // After a break the position still fits in the peeked bytes; otherwise a chunk header past
        // the file's size means the chunks announce more bytes than the file holds.
        if (position + 8 > taille)
            return ErreurSon::Tronque;
    }
    return ErreurSon::Aucune;
}

ErreurSon VerifieFormat(const FormatSon& f)
{
    // The range checks run before the frame count so that Frequence is positive when it multiplies
    // DureeMax.
    if (f.Canaux < 1 || f.Canaux > CanauxMax || f.Frequence < FrequenceMin || f.Frequence > FrequenceMax)
        return ErreurSon::HorsLimites;
    if (f.Trames <= 0)
        return ErreurSon::Vide;
    // At 48000 Hz the limit is 86400 × 48000 = 4,147,200,000 frames.
    if (static_cast<double>(f.Trames) > DureeMax * f.Frequence)
        return ErreurSon::HorsLimites;
    return ErreurSon::Aucune;
}

LecteurSon::~LecteurSon() { Ferme(); }

// Can be called repeatedly: each handle is checked first, and Src = {} puts Fd back to -1.
void LecteurSon::Ferme()
{
    if (Fichier)
        sf_close(Fichier);
    Fichier = nullptr;
    if (Src.Fd >= 0)
        close(Src.Fd);
    Src = {};
    Fmt = {};
    Pos = 0;
}

ErreurSon LecteurSon::Ouvre(const std::string& chemin)
{
    Ferme();
    Src.Fd = open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    // Only regular files pass, since their size from fstat becomes Taille, which the seek and
    // end-of-file logic depend on.
    if (Src.Fd < 0 || fstat(Src.Fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        Ferme();
        return ErreurSon::Introuvable;
    }
    Src.Taille = st.st_size;
    return Demarre();
}

ErreurSon LecteurSon::OuvreMemoire(std::span<const unsigned char> octets)
{
    Ferme();
    Src.Memoire = octets;
    Src.Taille = static_cast<std::int64_t>(octets.size());
    return Demarre();
}

ErreurSon LecteurSon::Demarre()
{
    std::array<unsigned char, TailleEnTete> tampon{};
    // The peek goes through the same read callback as the decoder, so both file and memory sources
    // are handled alike.
    const sf_count_t lus = LitSource(tampon.data(), static_cast<sf_count_t>(tampon.size()), &Src);
    // The peek moved the cursor, and the decoder must start again at byte 0.
    Src.Curseur = 0;
    ErreurSon e = VerifieEnTete(std::span(tampon.data(), static_cast<std::size_t>(lus)),
                                static_cast<std::uint64_t>(Src.Taille));
    if (e == ErreurSon::Aucune) {
        SF_INFO info{};
        Fichier = sf_open_virtual(&EntreesSorties, SFM_READ, &info, &Src);
        if (!Fichier)
            e = ErreurSon::Illisible;
        else {
            // FormatSon field order: rate, channels, announced frames.
            Fmt = {info.samplerate, info.channels, info.frames};
            e = VerifieFormat(Fmt);
        }
    }
    if (e != ErreurSon::Aucune)
        Ferme();
    return e;
}

ErreurSon LecteurSon::LitBloc(std::vector<float>& bloc, std::int64_t trames, std::int64_t& lues)
{
    lues = 0;
    bloc.clear();
    if (!Fichier)
        return ErreurSon::Lecture;
    // At most the frames left before the announced end and at most TramesBlocMax; with Trames
    // 100000, Pos 90000 and a request of 20000, 10000 are read.
    const std::int64_t voulues = std::clamp<std::int64_t>(std::min(trames, Fmt.Trames - Pos), 0, TramesBlocMax);
    if (voulues == 0)
        return ErreurSon::Aucune;
    // The buffer is sized for interleaved samples, frames times channels, then shrunk to what was
    // decoded.
    bloc.resize(static_cast<std::size_t>(voulues * Fmt.Canaux));
    lues = sf_readf_float(Fichier, bloc.data(), voulues);
    if (lues < 0)
        lues = 0;
    bloc.resize(static_cast<std::size_t>(lues * Fmt.Canaux));
    Pos += lues;
    // voulues never exceeds what the header announced, so fewer frames from the decoder mean the
    // file ended early.
    return lues < voulues ? ErreurSon::Tronque : ErreurSon::Aucune;
}

ErreurSon LecteurSon::LitMono(std::vector<float>& bloc, std::int64_t trames, std::int64_t& lues)
{
    // Decodes into the member buffer, which keeps its capacity from one call to the next.
    const ErreurSon e = LitBloc(Entrelace, trames, lues);
    // The floor of 1 keeps the division meaningful when no file is open; then lues is 0 and
    // nothing is mixed.
    const std::size_t c = static_cast<std::size_t>(std::max(Fmt.Canaux, 1));
    bloc.resize(static_cast<std::size_t>(lues));
    for (std::size_t i = 0; i < bloc.size(); ++i) {
        float somme = 0.0f;
        for (std::size_t k = 0; k < c; ++k)
            somme += Entrelace[i * c + k];
        // Plain average of the channels: a stereo frame of 0.2 and 0.6 gives 0.4.
        bloc[i] = somme / static_cast<float>(c);
    }
    return e;
}

ErreurSon LecteurSon::Place(std::int64_t trame)
{
    // Frame Fmt.Trames itself is allowed: it places the reader at the end, where LitBloc then
    // returns no frames.
    if (!Fichier || trame < 0 || trame > Fmt.Trames)
        return ErreurSon::Lecture;
    if (sf_seek(Fichier, trame, SEEK_SET) < 0)
        return ErreurSon::Lecture;
    Pos = trame;
    return ErreurSon::Aucune;
}

} // namespace Zent::Audio
