// zentora-cli pdf SHOW.tir -o OUT.pdf [--report times|outputs|satellite]
//   [--satellite NAME] [--type 0|1|2] [--lang fr|en]
//   [--paper A5|A4|A3|Letter|Legal] [--landscape]
// Drawing needs Qt: the verb runs zentora-pdf, installed beside zentora-cli,
// with the same arguments and ends with its exit code.
#include "Options.h"
#include "Verbes.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <system_error>

#include <unistd.h>

namespace ZentCli {

int VerbePdf(const std::vector<std::string>& arguments)
{
    std::error_code e;
    const auto ici = std::filesystem::read_symlink("/proc/self/exe", e).parent_path();
    const std::string dessin = (ici / "zentora-pdf").string();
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
