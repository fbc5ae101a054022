/*
 * Finds the installed user guide by normalising a path from the program folder and trying the
 * requested language's page before the other language's.
 */
#include "ui/core/principal/Guide.h"

#include <filesystem>

namespace Zent {

std::string CheminGuide(const std::string& dossierProgramme, Langue langue)
{
    namespace fs = std::filesystem;
    const fs::path dossier = (fs::path(dossierProgramme) / ".." / "share" / "zentora-suite" / "guide").lexically_normal();
    // English tries en then fr; any other language tries fr then en.
    const char* langues[] = {langue == Anglais ? "en" : "fr", langue == Anglais ? "fr" : "en"};
    for (const char* code : langues) {
        const fs::path page = dossier / ("guide-" + std::string(code) + ".html");
        std::error_code e;
        if (fs::is_regular_file(page, e))
            return page.string();
    }
    return {};
}

} // namespace Zent
