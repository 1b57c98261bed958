/*
 * Plays one stream through a few OpenAL buffers that go round. The constructor fills and queues
 * them and starts the source; feed() takes back those that have been played, refills them and
 * queues them again. A buffer for which the stream has nothing left stays out of the queue, so an
 * empty queue means that the sound is over, or was never valid.
 */
#include "platform/audio/Voice.h"

#include <AL/alext.h>

namespace velmora {

namespace {

// The four buffers thus hold half a second. At 44100 Hz each takes 5512 frames.
constexpr int BUFFERS_PER_SECOND = 8;

} // namespace

Voice::Voice(const Sound& sound, const Playback& playback)
    : m_stream(sound, playback)
    , m_loops(playback.loops > 1)
{
    alGenSources(1, &m_source);
    alGenBuffers(static_cast<ALsizei>(m_buffers.size()), m_buffers.data());
    // Written so that a volume that is no number is silent.
    alSourcef(m_source, AL_GAIN,
              playback.volume > 0 ? static_cast<float>(std::min(playback.volume, 1.0)) : 0);
    if (m_stream.isValid()) {
        for (const ALuint buffer : m_buffers)
            enqueue(buffer);
    }
    alSourcePlay(m_source);
}

Voice::~Voice()
{
    // The source goes first, because a buffer that is still queued on a source cannot be deleted.
    alDeleteSources(1, &m_source);
    alDeleteBuffers(static_cast<ALsizei>(m_buffers.size()), m_buffers.data());
}

bool Voice::feed()
{
    // Asked first: restarting a source that ran dry after the loop below would repeat its last buffers.
    const bool playing = sourceValue(AL_SOURCE_STATE) == AL_PLAYING;
    for (ALint played = sourceValue(AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(m_source, 1, &buffer);
        enqueue(buffer);
    }
    if (sourceValue(AL_BUFFERS_QUEUED) == 0)
        return false;
    // A source that ran dry has stopped, and queueing more buffers does not start it again.
    if (!playing)
        alSourcePlay(m_source);
    return true;
}

ALint Voice::sourceValue(ALenum name) const
{
    ALint value = 0;
    alGetSourcei(m_source, name, &value);
    return value;
}

void Voice::enqueue(ALuint buffer)
{
    const std::vector<float> samples = m_stream.read(m_stream.sampleRate() / BUFFERS_PER_SECOND);
    if (samples.empty())
        return;
    alBufferData(buffer, m_stream.channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32,
                 samples.data(), static_cast<ALsizei>(samples.size() * sizeof(float)), m_stream.sampleRate());
    alSourceQueueBuffers(m_source, 1, &buffer);
}

} // namespace velmora
