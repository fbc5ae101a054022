#pragma once

#include <string>
#include <vector>

namespace ZentCli {

// One function per verb, each in a file of its own; the arguments follow
// the verb's name.
#define ZENTORA_VERBE(nom, fonction, usage) int fonction(const std::vector<std::string>& arguments);
#include "ListeVerbes.h"
#undef ZENTORA_VERBE

// The verbs by name, in the order the usage text lists them.
struct Verbe {
    const char* Nom;
    int (*Fonction)(const std::vector<std::string>&);
    const char* Usage;
};
inline constexpr Verbe LesVerbes[] = {
#define ZENTORA_VERBE(nom, fonction, usage) {nom, fonction, usage},
#include "ListeVerbes.h"
#undef ZENTORA_VERBE
};

} // namespace ZentCli
