/*
 * Plays sounds of a constant level through OpenAlAudio into a loopback device and measures what
 * comes out. The device renders when listen() asks for samples, so the waiting helpers drive the
 * playback by calling it over and over. Levels add up in the mix: 0.4 times the volume of each
 * sound tells which ones are playing, and counting loud samples tells for how long.
 */
#include "platform/audio/OpenAlAudio.h"

#include "platform/audio/Mixer.h"
#include "platform/storage/Files.h"
#include "support/Wait.h"

#include <QTemporaryDir>

#include <AL/alext.h>
#include <gmock/gmock.h>
#include <sndfile.h>

namespace velmora {
namespace {

using namespace std::chrono_literals;

constexpr int rate = 22050;

/// A constant level, so that the mix shows how long and how loud it plays.
Sound level(double seconds)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("level.ogg");
    SF_INFO info = {.samplerate = rate, .channels = 2, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    SNDFILE* file = sf_open(qPrintable(path), SFM_WRITE, &info);
    // Two interleaved channels: 0.2 seconds are 4410 frames, or 8820 samples. sf_write_float
    // counts samples, not frames.
    const std::vector<float> samples(2 * static_cast<size_t>(seconds * rate), 0.4F);
    sf_write_float(file, samples.data(), std::ssize(samples));
    // Closing writes out the end of the file, so it has to come before the read.
    sf_close(file);
    return Sound(*Files::read(path));
}

/// Plays into a loopback device, whose time passes only as the test listens.
class OpenAlAudioTest : public testing::Test
{
protected:
    ALCcontext* openLoopback()
    {
        const ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 rate,
                                 0};
        ALCdevice* loopback = alcLoopbackOpenDeviceSOFT(nullptr);
        ALCcontext* context = alcCreateContext(loopback, format);
        // Set last, so that listen() doesn't render before the device has its context.
        device = loopback;
        return context;
    }

    /// Hears the next 10 ms, and gives their mean level.
    double listen()
    {
        // 22050 / 100 is cut to 220 frames, which are 440 samples. Until the device is open they
        // stay 0 and count as silence.
        std::array<float, 2 * (rate / 100)> samples = {};
        if (device)
            alcRenderSamplesSOFT(device, samples.data(), samples.size() / 2);
        secondsHeard +=
            std::ranges::count_if(samples, [](float sample) { return sample > 0.1; }) / (2.0 * rate);
        return std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size();
    }

    bool hearsLevel(double expected)
    {
        return waitUntil([&] { return std::abs(listen() - expected) < 0.02; });
    }

    bool hearsSeconds(double seconds)
    {
        return waitUntil([&] { return listen(), secondsHeard >= seconds; });
    }

    std::atomic<ALCdevice*> device = nullptr;
    double secondsHeard = 0;
    // Declared last, hence destroyed first, while the device member that its callback sets still
    // exists.
    OpenAlAudio audio{[this] { return openLoopback(); }};
};

TEST_F(OpenAlAudioTest, PlaysEveryPassFromTheOffsetAndThenEnds)
{
    audio.play(level(0.8), {.offsetMs = 300, .loops = 3});
    // Three passes of 0.8 - 0.3 = 0.5 seconds make 1.5; with the offset in the first pass alone it
    // would be 2.1.
    ASSERT_TRUE(hearsSeconds(1.45));
    EXPECT_FALSE(waitUntil([&] { return listen(), secondsHeard > 1.55; }, 400ms));
}

TEST_F(OpenAlAudioTest, LoopsAtItsVolumeUntilStopped)
{
    SoundChannel channel = audio.play(level(0.2), {.loops = Playback::untilStopped, .volume = 0.5});
    ASSERT_TRUE(hearsSeconds(1.2));
    EXPECT_TRUE(hearsLevel(0.2));
    channel.stop();
    channel.stop();
    // The commands keep their order, so this level is reached only without the first sound.
    audio.play(level(0.2), {.loops = Playback::untilStopped, .volume = 0.2});
    EXPECT_TRUE(hearsLevel(0.08));
}

TEST_F(OpenAlAudioTest, OneShotsGiveWayToEachOtherButLeaveALoopAlone)
{
    const Sound sound = level(2);
    audio.play(sound, {.loops = Playback::untilStopped, .volume = 0.5});
    for (size_t i = 0; i < 2 * Mixer::mostVoices; ++i)
        audio.play(sound, {.volume = 0});
    audio.play(sound);
    // The loop gives 0.2 and the last one-shot 0.4. A loop pushed out would leave 0.4, a refused
    // one-shot 0.2.
    EXPECT_TRUE(hearsLevel(0.6));
}

TEST_F(OpenAlAudioTest, PlaysNothingOfBadInputAndCarriesOn)
{
    const Sound sound = level(0.2);
    audio.play(Sound());
    audio.play(Sound("not a sound"), {.loops = Playback::untilStopped});
    audio.play(Sound(sound.encoded().first(200)), {.loops = Playback::untilStopped});
    audio.play(sound, {.offsetMs = 1e30, .loops = Playback::untilStopped});
    audio.play(sound, {.loops = Playback::untilStopped, .volume = NAN});
    audio.play(sound, {.offsetMs = NAN, .loops = Playback::untilStopped, .volume = 0.5});
    // The last sound alone is heard, at 0.4 * 0.5: a NaN offset doesn't silence it, while a NaN
    // volume silences the one before.
    EXPECT_TRUE(hearsLevel(0.2));
}

TEST(OpenAlAudio, TriesTheDeviceOnceOnFirstUseAndRunsOnWithoutOne)
{
    std::atomic<int> attempts = 0;
    SoundChannel outliving;
    {
        OpenAlAudio audio([&] { return ++attempts, nullptr; });
        waitFor(20ms);
        EXPECT_EQ(attempts, 0);
        audio.play(level(0.1)).stop();
        outliving = audio.play(level(0.1));
    }
    // The channel is used after its player is gone, and stopping it then must have no effect.
    outliving.stop();
    EXPECT_EQ(attempts, 1);
}

} // namespace
} // namespace velmora
