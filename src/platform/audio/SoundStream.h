#pragma once

#include "platform/audio/Audio.h"

#include <QBuffer>

#include <sndfile.h>

namespace velmora {

/// Decodes a sound piece by piece, with its offset and its loops unrolled.
class SoundStream
{
public:
    SoundStream(const Sound& sound, const Playback& playback);

    /// False unless the sound decodes, is mono or stereo and lasts beyond the offset.
    [[nodiscard]] bool isValid() const { return m_file != nullptr; }
    [[nodiscard]] int channels() const { return m_info.channels; }
    [[nodiscard]] int sampleRate() const { return m_info.samplerate; }

    /// The next `frames` frames, interleaved; fewer at the end.
    [[nodiscard]] std::vector<float> read(int frames);

private:
    bool startPass();

    QBuffer m_encoded;
    SF_INFO m_info = {};
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> m_file = {nullptr, sf_close};
    sf_count_t m_firstFrame = 0;
    int m_passesLeft;
};

} // namespace velmora
