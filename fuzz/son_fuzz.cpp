// Any bytes given as a sound file end in an error or in a format within the
// limits, read in bounded blocks to an end; never a crash, a hang or an
// allocation the bytes did not pay for.
#include "audio/LecteurSon.h"

#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    using namespace Zent::Audio;
    const std::span<const unsigned char> octets(donnees, taille);
    LecteurSon l;
    const ErreurSon e = l.OuvreMemoire(octets);
    if (e != ErreurSon::Aucune) {
        if (l.Format().Trames != 0)
            std::abort();
        return 0;
    }
    if (VerifieEnTete(octets, taille) != ErreurSon::Aucune || VerifieFormat(l.Format()) != ErreurSon::Aucune)
        std::abort();
    std::vector<float> bloc;
    std::int64_t total = 0;
    for (;;) {
        std::int64_t lues = 0;
        const ErreurSon r = l.LitMono(bloc, 4096, lues);
        if (lues < 0 || lues > 4096 || static_cast<std::int64_t>(bloc.size()) != lues)
            std::abort();
        total += lues;
        if (total > l.Format().Trames)
            std::abort();
        if (r != ErreurSon::Aucune || lues == 0)
            break;
    }
    return 0;
}
