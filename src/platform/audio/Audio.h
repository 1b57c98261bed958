#pragma once

#include "platform/audio/Sound.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Service.h"

#include <limits>

namespace velmora {

struct Playback {
    static constexpr int untilStopped = std::numeric_limits<int>::max();

    /// Where in the sound each pass starts.
    double offsetMs = 0;
    /// How often the sound is played in all; 0 plays it once too.
    int loops = 0;
    double volume = 1;
};

/// A handle on one playing of a sound. Dropping it lets the sound play on.
class SoundChannel
{
public:
    SoundChannel() = default;
    explicit SoundChannel(Callback stop)
        : m_stop(std::move(stop))
    {}

    /// Harmless if the channel is empty or the sound has ended.
    void stop() { runIfSet(std::exchange(m_stop, {})); }

private:
    Callback m_stop;
};

/// The device's sound output. No call waits for the device or for decoding.
class Audio : public Service<Audio>
{
public:
    /// Ambient sounds mix with those of other apps and follow the device's mute switch.
    enum class Mode { Media, Ambient };

    virtual void setMode(Mode mode) = 0;

    /// Gets the output ready, so that the first sound of a game starts without delay.
    virtual void preload() = 0;

    virtual SoundChannel play(const Sound& sound, const Playback& playback = {}) = 0;
};

} // namespace velmora
