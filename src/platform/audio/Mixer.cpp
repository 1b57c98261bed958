/*
 * Feeds the playing voices from one repeating timer and leaves it to a second, single-shot timer
 * to pause the device after a silence. play() wakes the device and starts the feeder; feed() runs
 * until no voice is left, then stops itself and arms the pauser.
 */
#include "platform/audio/Mixer.h"

#include <AL/alext.h>

namespace velmora {

using namespace std::chrono_literals;

Mixer::Mixer(ALCcontext& context)
    : m_context(&context)
    , m_device(alcGetContextsDevice(&context))
{
    alcMakeContextCurrent(m_context);
    m_feeder.setInterval(60ms);
    m_feeder.callOnTimeout([this] { feed(); });

    // Pausing at once would cut off what the device has not played yet.
    m_pauser.setInterval(2s);
    m_pauser.setSingleShot(true);
    m_pauser.callOnTimeout([this] { alcDevicePauseSOFT(m_device); });
    m_pauser.start();
}

Mixer::~Mixer()
{
    // Sources and buffers can only be deleted while their context is current, so the voices go
    // before it.
    m_voices.clear();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(m_context);
    alcCloseDevice(m_device);
}

void Mixer::play(quint64 id, const Sound& sound, const Playback& playback)
{
    if (!makeRoom())
        return;
    if (!m_feeder.isActive()) {
        // The feeder stands only while a pause is pending or done, so both are undone here.
        m_pauser.stop();
        alcDeviceResumeSOFT(m_device);
        m_feeder.start();
    }
    m_voices.try_emplace(id, sound, playback);
}

bool Mixer::makeRoom()
{
    if (m_voices.size() < mostVoices)
        return true;
    const auto oldest =
        std::ranges::find_if(m_voices, [](const auto& entry) { return !entry.second.loops(); });
    // The map is sorted by id, so the first voice found that does not loop is the oldest.
    if (oldest == m_voices.end())
        return false;
    m_voices.erase(oldest);
    return true;
}

void Mixer::feed()
{
    for (auto voice = m_voices.begin(); voice != m_voices.end();)
        voice = voice->second.feed() ? std::next(voice) : m_voices.erase(voice);
    if (m_voices.empty()) {
        m_feeder.stop();
        m_pauser.start();
    }
}

} // namespace velmora
