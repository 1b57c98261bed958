#pragma once

#include "platform/audio/Voice.h"

#include <QTimer>

#include <AL/alc.h>

#include <map>

namespace velmora {

/// An open sound device and the voices that play on it. It lives on the audio thread. A little after the last
/// voice has ended, it pauses the device and no timer runs.
class Mixer
{
public:
    static constexpr size_t mostVoices = 16;

    /// Takes over the context and its device.
    explicit Mixer(ALCcontext& context);
    ~Mixer();

    /// Ids must rise. With every voice taken, the oldest that does not loop gives way, or nothing is played.
    void play(quint64 id, const Sound& sound, const Playback& playback);
    void stop(quint64 id) { m_voices.erase(id); }

private:
    bool makeRoom();
    void feed();

    ALCcontext* m_context;
    ALCdevice* m_device;
    std::map<quint64, Voice> m_voices;
    QTimer m_feeder;
    QTimer m_pauser;
};

} // namespace velmora
