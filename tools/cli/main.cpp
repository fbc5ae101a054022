// zentora-cli: the editor's shows and devices without a window.
#include "Options.h"
#include "Verbes.h"

#include <algorithm>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    using namespace ZentCli;
    if (argc < 2)
        return Usage();
    const std::string premier = argv[1];
    if (premier == "--help" || (premier == "help" && argc == 2))
        return Aide();
    if (premier == "--version")
        return Version("zentora-cli");
    if (premier == "help")
        return argc == 3 ? AideVerbe(argv[2]) : Usage();
    for (const Verbe& verbe : LesVerbes)
        if (premier == verbe.Nom) {
            const std::vector<std::string> arguments(argv + 2, argv + argc);
            // Asked anywhere among a verb's arguments, help wins over running it.
            if (std::find(arguments.begin(), arguments.end(), "--help") != arguments.end())
                return AideVerbe(premier);
            return verbe.Fonction(arguments);
        }
    return Usage();
}
