/*
 * Records the first SIGINT or SIGTERM in an atomic that a running verb polls through SignalRecu.
 * On any later signal, it writes a message prepared beforehand and ends the process at once. The
 * guard's constructor prepares that message, resets the record and saves the previous handlers;
 * its destructor puts those handlers back.
 */
#include "Signaux.h"

#include "model/texte/Cp1252.h"

#include <atomic>
#include <csignal>
#include <cstring>
#include <unistd.h>

namespace ZentCli {

namespace {

// 0 means no signal yet; the handler stores the first signal's number here.
std::atomic<int> Recu{0};
// Prepared before any signal: the handler may only write it.
char MessageSecond[256];
std::size_t LongueurSecond = 0;
struct sigaction AncienInt, AncienTerm;

extern "C" void SurSignal(int signal)
{
    int attendu = 0;
    // The exchange succeeds only while Recu is still 0, so only the first signal is recorded.
    // Every later signal, even a repeat of the same one, falls through to the exit.
    if (Recu.compare_exchange_strong(attendu, signal))
        return;
    // A second signal: no more waiting on the device.
    [[maybe_unused]] const ssize_t n = write(STDERR_FILENO, MessageSecond, LongueurSecond);
    // _exit may be called from a handler and skips atexit work and stream flushing; e.g. SIGINT
    // (2) ends with 130.
    _exit(SortieSignal(signal));
}

} // namespace

GardeSignaux::GardeSignaux(Zent::Langue langue)
{
    const std::string texte =
        Zent::Cp1252VersUtf8(Zent::TexteBilingue{"zentora-cli : arrêt immédiat ; l'appareil est peut-être encore connecté.\n",
                                                 "zentora-cli: stopped at once; the device may still be connected.\n"}
                                 .Selon(langue));
    LongueurSecond = std::min(texte.size(), sizeof MessageSecond);
    std::memcpy(MessageSecond, texte.data(), LongueurSecond);
    // Cleared so that a signal seen under an earlier guard does not end this verb.
    Recu = 0;
    struct sigaction action {};
    action.sa_handler = SurSignal;
    sigemptyset(&action.sa_mask);
    // With SA_RESTART, system calls interrupted by the first signal resume instead of failing with
    // EINTR; the verb notices the signal by polling.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, &AncienInt);
    sigaction(SIGTERM, &action, &AncienTerm);
}

GardeSignaux::~GardeSignaux()
{
    sigaction(SIGINT, &AncienInt, nullptr);
    sigaction(SIGTERM, &AncienTerm, nullptr);
}

int SignalRecu() { return Recu.load(); }

int SortieSignal(int signal) { return 128 + signal; }

} // namespace ZentCli
