#pragma once

#include "audio/FluxLecture.h"
#include "ui/core/ligne/SortieSon.h"

#include <QAudioFormat>
#include <QIODevice>

#include <memory>
#include <vector>

class QAudioSink;

namespace Zent {

// `--no-audio`: every playback runs on the silent clock.
void CoupeSon();
bool SonCoupe();

// The playback stream as the sink pulls it, in the sink's format.
class FluxAudioQt : public QIODevice {
    Q_OBJECT
public:
    explicit FluxAudioQt(const QAudioFormat& format, QObject* parent = nullptr);
    Audio::ErreurSon Ouvre(const Audio::ReglageLecture& reglage);
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* donnees, qint64 taille) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QAudioFormat Format;
    Audio::FluxLecture Flux;
    std::vector<float> Mono;
};

// The default audio output playing a show's music: its played position
// (processedUSecs, which follows what is heard) is the playhead.
class SortieAudioQt : public Ligne::SortieSon {
public:
    SortieAudioQt();
    ~SortieAudioQt() override;
    Ligne::ResultatSon Demarre(const Ligne::DemandeSon& demande) override;
    void Arrete() override;
    double Ecoule() const override;
    bool EnPanne() const override;

private:
    std::unique_ptr<QAudioSink> Sortie;
    std::unique_ptr<FluxAudioQt> Flux;
};

} // namespace Zent
