/*
 * Plays the show's music through Qt's default audio output. Demarre picks a workable format and
 * opens a FluxAudioQt, which renders the playback as mono floats and spreads them over the
 * format's channels and sample type. A QAudioSink then pulls from that stream. The sink's
 * processed time gives the elapsed position. A process-wide flag, set by CoupeSon and read by
 * SonCoupe, tells callers to run without audio.
 */
#include "ui/qt/ligne/SortieAudioQt.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>

#include <algorithm>
#include <atomic>
#include <limits>

namespace Zent {

namespace {

// The flag is process-wide, and no call clears it once set.
std::atomic<bool> SansSon{false};

// Short enough that Pause is heard at once, long enough for a busy window.
constexpr qint64 TamponMicrosecondes = 150000;

} // namespace

void CoupeSon() { SansSon = true; }
bool SonCoupe() { return SansSon; }

FluxAudioQt::FluxAudioQt(const QAudioFormat& format, QObject* parent) : QIODevice(parent), Format(format) {}

Audio::ErreurSon FluxAudioQt::Ouvre(const Audio::ReglageLecture& reglage)
{
    // The stream renders at the sink's rate; the device is opened only on success, so a failed
    // Ouvre leaves it closed.
    const Audio::ErreurSon e = Flux.Ouvre(reglage, Format.sampleRate());
    if (e == Audio::ErreurSon::Aucune)
        open(QIODevice::ReadOnly);
    return e;
}

qint64 FluxAudioQt::bytesAvailable() const
{
    // An endless stream: silence follows the music.
    return std::numeric_limits<int>::max() + QIODevice::bytesAvailable();
}

qint64 FluxAudioQt::readData(char* donnees, qint64 taille)
{
    const int parTrame = Format.bytesPerFrame();
    const int canaux = Format.channelCount();
    // Only whole frames are produced; a request shorter than one frame, or a format with no frame
    // size, returns 0.
    const qint64 trames = parTrame > 0 ? taille / parTrame : 0;
    if (trames <= 0)
        return 0;
    Mono.resize(static_cast<std::size_t>(trames));
    // One mono sample is rendered per frame and copied into every channel.
    Flux.Lit(Mono.data(), trames);
    for (qint64 k = 0; k < trames; ++k) {
        const float v = Mono[static_cast<std::size_t>(k)];
        char* trame = donnees + k * parTrame;
        for (int c = 0; c < canaux; ++c) {
            // Samples in [-1, 1] are scaled to the sample type: 0.5 becomes 16383 in Int16, the
            // default branch, and 191 in UInt8.
            switch (Format.sampleFormat()) {
            case QAudioFormat::Float: reinterpret_cast<float*>(trame)[c] = v; break;
            case QAudioFormat::Int32:
                reinterpret_cast<qint32*>(trame)[c] = static_cast<qint32>(static_cast<double>(v) * 2147483647.0);
                break;
            case QAudioFormat::UInt8: reinterpret_cast<quint8*>(trame)[c] = static_cast<quint8>(128 + v * 127); break;
            default: reinterpret_cast<qint16*>(trame)[c] = static_cast<qint16>(v * 32767); break;
            }
        }
    }
    // A 1002-byte request at 4 bytes per frame gives 250 frames, and 1000 bytes are returned.
    return trames * parTrame;
}

SortieAudioQt::SortieAudioQt() = default;

SortieAudioQt::~SortieAudioQt() { Arrete(); }

Ligne::ResultatSon SortieAudioQt::Demarre(const Ligne::DemandeSon& demande)
{
    // Any earlier playback stops first, so only one output plays at a time.
    Arrete();
    const QAudioDevice appareil = QMediaDevices::defaultAudioOutput();
    if (appareil.isNull())
        return Ligne::ResultatSon::SansSortie;
    QAudioFormat format = appareil.preferredFormat();
    // An out-of-range rate becomes 44100, a missing channel count becomes stereo, and an unknown
    // sample type becomes Int16.
    if (format.sampleRate() < Audio::FrequenceMin || format.sampleRate() > Audio::FrequenceMax)
        format.setSampleRate(44100);
    if (format.channelCount() < 1)
        format.setChannelCount(2);
    if (format.sampleFormat() == QAudioFormat::Unknown)
        format.setSampleFormat(QAudioFormat::Int16);

    Audio::ReglageLecture r;
    r.Musique = demande.Musique;
    r.Debut = demande.Debut;
    r.Vitesse = demande.Vitesse;
    r.BoucleDebut = demande.BoucleDebut;
    r.BoucleFin = demande.BoucleFin;
    r.Clics = demande.Clics;
    // The stream must outlive the sink that reads it; Arrete resets Sortie before Flux.
    Flux = std::make_unique<FluxAudioQt>(format);
    if (Flux->Ouvre(r) != Audio::ErreurSon::Aucune) {
        Flux.reset();
        return Ligne::ResultatSon::MusiqueIllisible;
    }
    Sortie = std::make_unique<QAudioSink>(appareil, format);
    // The buffer holds 150 ms: at 44100 Hz stereo Int16, that is 6615 frames of 4 bytes, or 26460
    // bytes.
    Sortie->setBufferSize(static_cast<qsizetype>(format.bytesForDuration(TamponMicrosecondes)));
    Sortie->start(Flux.get());
    // If start fails, both objects are released and the result is the same as having no device.
    if (Sortie->error() != QAudio::NoError || Sortie->state() == QAudio::StoppedState) {
        Arrete();
        return Ligne::ResultatSon::SansSortie;
    }
    return Ligne::ResultatSon::Joue;
}

void SortieAudioQt::Arrete()
{
    if (Sortie)
        Sortie->stop();
    Sortie.reset();
    Flux.reset();
}

double SortieAudioQt::Ecoule() const
{
    // Microseconds are turned into seconds; the result is 0 before any start or after Arrete.
    return Sortie ? static_cast<double>(Sortie->processedUSecs()) / 1e6 : 0.0;
}

bool SortieAudioQt::EnPanne() const
{
    if (!Sortie)
        return false;
    const QAudio::Error e = Sortie->error();
    // Only these errors count as a breakdown; an underrun does not.
    return e == QAudio::OpenError || e == QAudio::IOError || e == QAudio::FatalError;
}

} // namespace Zent
