/*
 * Opens a serial device for this process alone, as raw 8 data bits, even parity and one stop bit
 * with parity checking, then moves bytes through a non-blocking descriptor. Each wait is done by
 * poll() against a deadline fixed when the call starts. Ouvre must come first: every other method
 * returns EBADF, or 0 for VitesseLue, while Fd is -1. The settings found at opening are kept in
 * Sauve and VitesseSauvee, so that Ferme(true) or the destructor can put them back.
 */
#include "device/PortPosix.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace Zent {

namespace {

using Horloge = std::chrono::steady_clock;

// Milliseconds left before the deadline, clamped at 0. For example, a deadline 250 ms ahead gives
// 250, and one already past gives 0. A remainder under 1 ms truncates to 0, so the caller treats
// it as expired.
int Restant(Horloge::time_point echeance)
{
    const auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(echeance - Horloge::now()).count();
    return reste < 0 ? 0 : static_cast<int>(reste);
}

// Modem lines and exclusivity: a pseudo-terminal refuses some of these.
bool Tolere(int erreur) { return erreur == ENOTTY || erreur == EINVAL; }

} // namespace

// Destruction restores the line settings that were found at opening.
PortPosix::~PortPosix() { Ferme(true); }

int PortPosix::Ouvre(const std::string& chemin)
{
    // Any previous descriptor is closed without restoring its settings.
    Ferme(false);
    // O_NONBLOCK makes read and write return EAGAIN instead of blocking, so every wait goes
    // through poll. O_NOCTTY keeps the port from becoming the controlling terminal.
    const int fd = ::open(chemin.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno;
    // Another program must not share the port.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int e = errno;
        ::close(fd);
        // A flock held elsewhere is reported as EBUSY, which ExpliqueRefus turns into the Occupe
        // cause.
        return e == EWOULDBLOCK ? EBUSY : e;
    }
    if (::ioctl(fd, TIOCEXCL) != 0 && !Tolere(errno)) {
        const int e = errno;
        ::close(fd);
        return e;
    }
    termios t{};
    if (::tcgetattr(fd, &t) != 0) {
        const int e = errno;
        ::close(fd);
        return e;
    }
    // A line left at a speed termios cannot name (BOTHER, as our own
    // termios2 speeds leave it) makes tcsetattr fail with EINVAL: speak in
    // standard speeds here and restore the exact one through termios2.
    VitesseSauvee = LitVitesse(fd);
    ::cfsetispeed(&t, B9600);
    ::cfsetospeed(&t, B9600);
    // Sauve holds the original settings with 9600 speeds; the exact original speed goes back
    // through VitesseSauvee.
    Sauve = t;
    SauveValide = true;
    ::cfmakeraw(&t);
    // Eight data bits, even parity (PARENB set, PARODD cleared), one stop bit, no hardware flow
    // control, modem lines ignored, receiver on.
    t.c_cflag &= ~static_cast<tcflag_t>(CSIZE | CSTOPB | PARODD | CRTSCTS);
    t.c_cflag |= CS8 | PARENB | CLOCAL | CREAD;
    // With INPCK set and neither IGNPAR nor PARMRK, a byte received with bad parity is delivered
    // as a NUL.
    t.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY | IGNPAR | PARMRK);
    t.c_iflag |= INPCK;
    // Combined with O_NONBLOCK, a read returns whatever has arrived, or EAGAIN.
    t.c_cc[VMIN] = 1;
    t.c_cc[VTIME] = 0;
    if (::tcsetattr(fd, TCSANOW, &t) != 0) {
        const int e = errno;
        ::close(fd);
        return e;
    }
    // DTR is dropped and RTS raised; a pseudo-terminal's refusal of either is tolerated.
    int lignes = TIOCM_DTR;
    if (::ioctl(fd, TIOCMBIC, &lignes) != 0 && !Tolere(errno)) {
        const int e = errno;
        ::close(fd);
        return e;
    }
    lignes = TIOCM_RTS;
    if (::ioctl(fd, TIOCMBIS, &lignes) != 0 && !Tolere(errno)) {
        const int e = errno;
        ::close(fd);
        return e;
    }
    // Fd is set only after every step has succeeded; each earlier failure closes the descriptor
    // itself.
    Fd = fd;
    // The line's real speed is set through termios2, and that result becomes Ouvre's result.
    return SetVitesse(9600);
}

int PortPosix::Ferme(bool restaure)
{
    if (Fd < 0)
        return 0;
    if (restaure && SauveValide) {
        ::tcsetattr(Fd, TCSANOW, &Sauve);
        if (VitesseSauvee > 0)
            AppliqueVitesse(Fd, VitesseSauvee);
    }
    // Fd is cleared even when close fails, so the port always counts as closed afterwards.
    const int resultat = ::close(Fd) == 0 ? 0 : errno;
    Fd = -1;
    SauveValide = false;
    return resultat;
}

int PortPosix::SetVitesse(int baud) { return Fd < 0 ? EBADF : AppliqueVitesse(Fd, baud); }

int PortPosix::VitesseLue() const { return Fd < 0 ? 0 : LitVitesse(Fd); }

int PortPosix::Purge()
{
    if (Fd < 0)
        return EBADF;
    // Discards both the input and the output queues; a pseudo-terminal's refusal counts as
    // success.
    return ::tcflush(Fd, TCIOFLUSH) == 0 || Tolere(errno) ? 0 : errno;
}

int PortPosix::Ecrit(const std::uint8_t* octets, std::size_t nombre, int delaiMs)
{
    if (Fd < 0)
        return EBADF;
    // delaiMs bounds the whole buffer, not each write.
    const auto echeance = Horloge::now() + std::chrono::milliseconds(delaiMs);
    std::size_t faits = 0;
    while (faits < nombre) {
        const ssize_t n = ::write(Fd, octets + faits, nombre - faits);
        if (n > 0) {
            faits += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN)
            return errno;
        // The kernel took nothing, so wait until the port can take more bytes or the deadline
        // passes. On ETIMEDOUT, part of the buffer may already have gone out.
        pollfd p{Fd, POLLOUT, 0};
        const int reste = Restant(echeance);
        if (reste == 0)
            return ETIMEDOUT;
        const int r = ::poll(&p, 1, reste);
        if (r < 0 && errno != EINTR)
            return errno;
        if (r > 0 && (p.revents & (POLLERR | POLLHUP)))
            return EIO;
    }
    return 0;
}

// A delaiMs of 0 still tries one read before answering Silence.
Lecture PortPosix::Lit(std::uint8_t& octet, int delaiMs, int& erreur)
{
    erreur = 0;
    if (Fd < 0) {
        erreur = EBADF;
        return Lecture::Erreur;
    }
    const auto echeance = Horloge::now() + std::chrono::milliseconds(delaiMs);
    for (;;) {
        const ssize_t n = ::read(Fd, &octet, 1);
        if (n == 1)
            return Lecture::Octet;
        // End of file means the other end hung up.
        if (n == 0)
            return Lecture::Raccroche;
        if (errno == EIO)
            return Lecture::Raccroche; // the other end of a pseudo-terminal went away
        if (errno != EAGAIN && errno != EINTR) {
            erreur = errno;
            return Lecture::Erreur;
        }
        const int reste = Restant(echeance);
        if (reste == 0)
            return Lecture::Silence;
        pollfd p{Fd, POLLIN, 0};
        const int r = ::poll(&p, 1, reste);
        if (r < 0 && errno != EINTR) {
            erreur = errno;
            return Lecture::Erreur;
        }
        // A hang-up with data still pending loops back, so the remaining bytes are read first.
        if (r > 0 && (p.revents & POLLHUP) && !(p.revents & POLLIN))
            return Lecture::Raccroche;
    }
}

} // namespace Zent
