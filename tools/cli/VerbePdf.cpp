// zentora-cli pdf SHOW.tir -o OUT.pdf [--report times|outputs|satellite|presses]
//   [--satellite NAME] [--type 0|1|2] [--lang fr|en]
//   [--paper A5|A4|A3|Letter|Legal] [--landscape]
// Drawing needs Qt: the verb runs zentora-pdf (built beside zentora-cli,
// installed under libexec) with the same arguments and ends with its exit
// code.
#include "Options.h"
#include "Verbes.h"

#include "files/MemeFichier.h"
#include "model/texte/Cp1252.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <system_error>

#include <unistd.h>

namespace ZentCli {

int VerbePdf(const std::vector<std::string>& arguments)
{
    // A report never lands on the show it reads: any other argument naming
    // the -o file is refused before drawing starts.
    for (std::size_t k = 0; k + 1 < arguments.size(); ++k) {
        if (arguments[k] != "-o")
            continue;
        const std::string& sortie = arguments[k + 1];
        for (std::size_t j = 0; j < arguments.size(); ++j)
            if (j != k && j != k + 1 && !arguments[j].empty() && arguments[j][0] != '-' &&
                Zent::Fichier::MemeFichier(arguments[j], sortie)) {
                const auto lang = std::find(arguments.begin(), arguments.end(), "--lang");
                const bool anglais = lang != arguments.end() && lang + 1 != arguments.end() && lang[1] == "en";
                std::cerr << "zentora-cli: "
                          << Zent::Cp1252VersUtf8(Zent::Formate(
                                 Zent::Fichier::MsgSortieSurSpectacle.Selon(anglais ? Zent::Anglais : Zent::Francais),
                                 {sortie}))
                          << '\n';
                return SortieUsage;
            }
    }
    std::error_code e;
    const auto ici = std::filesystem::read_symlink("/proc/self/exe", e).parent_path();
    // Beside zentora-cli in a build folder; installed, under libexec.
    std::string dessin = (ici / "zentora-pdf").string();
    if (::access(dessin.c_str(), X_OK) != 0)
        dessin = (ici / ZENTORA_DESSIN_INSTALLE / "zentora-pdf").lexically_normal().string();
    std::vector<std::string> a = {dessin};
    a.insert(a.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& x : a)
        argv.push_back(x.data());
    argv.push_back(nullptr);
    execv(dessin.c_str(), argv.data());
    std::cerr << "zentora-cli: " << dessin << ": " << std::strerror(errno)
              << " (pdf needs the desktop build, which makes zentora-pdf)\n";
    return SortieUsage;
}

} // namespace ZentCli
