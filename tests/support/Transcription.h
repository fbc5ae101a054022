#pragma once

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace ZentTest {

// A trace written by ZENTORA_TRACE, without times and paths, one command
// per line: a line begins with each byte the host sends that is neither an
// acknowledgement (0x84) nor a hexadecimal digit of an argument, and holds
// everything that crosses the line until the next one, each direction
// change marked ('>' host to device, '<' device to host). A change on the
// wire then reads as a diff of the commands it touches.
inline std::string Transcription(const std::string& trace)
{
    const auto argument = [](unsigned v) { return v == 0x84 || (v >= 0x30 && v <= 0x39) || (v >= 0x41 && v <= 0x46); };
    std::istringstream lignes(trace);
    std::ostringstream sortie;
    std::string ligne, sens;
    bool debut = true;
    while (std::getline(lignes, ligne)) {
        std::istringstream mots(ligne);
        std::string temps, chemin, s, octet;
        mots >> temps >> chemin >> s;
        while (mots >> octet) {
            const unsigned v = static_cast<unsigned>(std::strtoul(octet.c_str(), nullptr, 16));
            if (s == ">" && !argument(v) && !debut) {
                sortie << '\n';
                sens.clear();
            }
            if (s != sens)
                sortie << (debut || sens.empty() ? "" : " ") << s;
            sortie << ' ' << octet;
            sens = s;
            debut = false;
        }
    }
    sortie << '\n';
    return sortie.str();
}

// The trace file against the golden transcript `golden`: empty when they
// agree, else what to do. With ZENTORA_NOUVELLE_TRANSCRIPTION set, the
// golden file is written instead (review its diff before keeping it).
inline std::string CompareTranscription(const std::string& fichierTrace, const std::string& golden, bool& ecrite)
{
    std::ifstream f(fichierTrace);
    const std::string obtenue = Transcription(std::string(std::istreambuf_iterator<char>(f), {}));
    ecrite = std::getenv("ZENTORA_NOUVELLE_TRANSCRIPTION") != nullptr;
    if (ecrite) {
        std::ofstream(golden) << obtenue;
        return {};
    }
    std::ifstream g(golden);
    const std::string attendue(std::istreambuf_iterator<char>(g), {});
    if (obtenue == attendue)
        return {};
    return "the bytes on the wire changed; if on purpose, run with ZENTORA_NOUVELLE_TRANSCRIPTION=1 and review the diff of " +
           golden + "\nobtained:\n" + obtenue.substr(0, 4000);
}

} // namespace ZentTest
