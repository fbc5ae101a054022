#pragma once

#include "audio/ErreurSon.h"

#include <cstdint>
#include <string>
#include <vector>

typedef struct sf_private_tag SNDFILE;

namespace Zent::Audio {

// Writes a 16-bit WAV block by block beside its final name, which it takes
// only when complete: a failed or stopped write leaves no half file there.
class EcrivainWav {
public:
    EcrivainWav() = default;
    ~EcrivainWav();
    EcrivainWav(const EcrivainWav&) = delete;
    EcrivainWav& operator=(const EcrivainWav&) = delete;

    ErreurSon Ouvre(const std::string& chemin, int frequence, int canaux);
    // Interleaved frames.
    ErreurSon Ecrit(const std::vector<float>& echantillons);
    ErreurSon Termine();

private:
    void Abandonne();

    SNDFILE* Fichier = nullptr;
    std::string Final;
    std::string Provisoire;
    int Canaux = 0;
};

} // namespace Zent::Audio
