// Any bytes, read as a device dialog's run (the dialog, its choices, the
// device's faults, the user's answers and stop), end in the dialog's final
// event within the tick budget with the device holding what the user was
// told; never a crash, a hang or a sanitizer report.
#include "HarnaisAppareils.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    const std::string faute = ZentFuzz::JoueAppareil(donnees, taille);
    if (!faute.empty()) {
        std::fprintf(stderr, "%s\n", faute.c_str());
        std::abort();
    }
    return 0;
}
