#pragma once

#include "platform/audio/SoundStream.h"

#include <AL/al.h>

#include <array>

namespace velmora {

/// One sound playing on an OpenAL source, of which only the next half second is decoded. It needs a current
/// context for all its life.
class Voice
{
public:
    Voice(const Sound& sound, const Playback& playback);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    [[nodiscard]] bool loops() const { return m_loops; }

    /// Replaces what has been played, and starts the source if it stands. False once all has been heard.
    bool feed();

private:
    [[nodiscard]] ALint sourceValue(ALenum name) const;
    void enqueue(ALuint buffer);

    SoundStream m_stream;
    bool m_loops;
    ALuint m_source = 0;
    std::array<ALuint, 4> m_buffers = {};
};

} // namespace velmora
