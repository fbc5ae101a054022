#pragma once

#include <string>
#include <vector>

namespace ZentCli {

// One function per verb, each in a file of its own; the arguments follow
// the verb's name.
#define ZENTORA_VERBE(nom, fonction, usage, ...) int fonction(const std::vector<std::string>& arguments);
#include "ListeVerbes.h"
#undef ZENTORA_VERBE

// The verbs by name.
struct Verbe {
    const char* Nom;
    int (*Fonction)(const std::vector<std::string>&);
};
inline constexpr Verbe LesVerbes[] = {
#define ZENTORA_VERBE(nom, fonction, usage, ...) {nom, fonction},
#include "ListeVerbes.h"
#undef ZENTORA_VERBE
};

} // namespace ZentCli
