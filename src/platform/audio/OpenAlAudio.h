#pragma once

#include "platform/audio/Audio.h"

#include <QThread>

#include <AL/alc.h>

namespace velmora {

class Mixer;

/// Sound through OpenAL Soft. The first use starts a thread that opens the device and does all the decoding.
/// Without a device nothing is played.
class OpenAlAudio : public Audio
{
public:
    /// Called once, on the audio thread. Null if there is no device.
    using OpenOutput = std::function<ALCcontext*()>;

    explicit OpenAlAudio(OpenOutput openOutput = openDefaultOutput);
    ~OpenAlAudio() override;

    /// A desktop's sound server always mixes, and has no mute switch but its own.
    void setMode(Mode) override {}
    void preload() override;
    SoundChannel play(const Sound& sound, const Playback& playback = {}) override;

private:
    [[nodiscard]] static ALCcontext* openDefaultOutput();
    void withMixer(std::function<void(Mixer&)> command);

    OpenOutput m_openOutput;
    quint64 m_lastId = 0;
    QThread m_thread;
    /// These two belong to the audio thread.
    QObject m_inbox;
    std::unique_ptr<Mixer> m_mixer;
    Lifetime m_lifetime;
};

} // namespace velmora
