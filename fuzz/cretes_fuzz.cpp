// Any bytes given as a peaks cache file are refused or read to peaks that
// write back to the very same bytes; never a crash or an allocation past
// what the bytes hold.
#include "audio/CacheCretes.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    using namespace Zent::Audio;
    // The key the file claims, so that the fuzzer gets past the key check.
    CleSon cle;
    if (taille >= 32) {
        std::memcpy(&cle.Taille, donnees + 8, 8);
        std::memcpy(&cle.Modification, donnees + 16, 8);
        std::memcpy(&cle.Empreinte, donnees + 24, 8);
    }
    const auto lu = LitOctetsCretes(std::span<const unsigned char>(donnees, taille), cle);
    if (!lu)
        return 0;
    const std::string ecrit = OctetsCretes(*lu, cle);
    if (ecrit.size() != taille || std::memcmp(ecrit.data(), donnees, taille) != 0)
        std::abort();
    return 0;
}
