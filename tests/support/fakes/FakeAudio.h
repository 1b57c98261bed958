/*
 * Keeps a list of play requests and hands back a channel for each, which marks its entry as
 * stopped.
 */
#pragma once

#include "platform/audio/Audio.h"

namespace velmora {

/// Records what is played and stopped.
class FakeAudio : public Audio
{
public:
    struct Played {
        Sound sound;
        Playback playback;
        bool stopped = false;
    };

    void setMode(Mode newMode) override { mode = newMode; }
    void preload() override { preloaded = true; }

    SoundChannel play(const Sound& sound, const Playback& playback = {}) override
    {
        played.push_back({sound, playback});
        // An index is captured because a growing vector moves its entries. The range check covers
        // a test that has cleared the list.
        return SoundChannel(m_lifetime.guard([this, index = played.size() - 1] {
            if (index < played.size())
                played[index].stopped = true;
        }));
    }

    Mode mode = Mode::Media;
    bool preloaded = false;
    std::vector<Played> played;

private:
    Lifetime m_lifetime;
};

} // namespace velmora
