/*
 * Passes commands from the caller's thread to a mixer that is made, used and destroyed on a thread
 * of its own. They are posted to m_inbox, which lives on that thread, so they run there in the
 * order posted. Without a mixer they are dropped.
 */
#include "platform/audio/OpenAlAudio.h"

#include "platform/audio/Mixer.h"
#include "platform/core/Trace.h"

namespace velmora {

OpenAlAudio::OpenAlAudio(OpenOutput openOutput)
    : m_openOutput(std::move(openOutput))
{
    m_thread.setObjectName("audio");
    m_inbox.moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::started, &m_inbox, [this] {
        if (ALCcontext* context = m_openOutput())
            m_mixer = std::make_unique<Mixer>(*context);
        else
            trace() << "No sound device";
    });
    QObject::connect(&m_thread, &QThread::finished, &m_inbox, [this] { m_mixer.reset(); });
}

OpenAlAudio::~OpenAlAudio()
{
    // The thread emits finished itself before it ends, so the mixer is gone once wait() returns.
    m_thread.quit();
    m_thread.wait();
}

void OpenAlAudio::preload()
{
    m_thread.start();
}

SoundChannel OpenAlAudio::play(const Sound& sound, const Playback& playback)
{
    if (sound.encoded().isEmpty())
        return {};
    // Starting a running thread does nothing. On the first start the mixer is made before the
    // event loop reaches the command posted below.
    preload();
    const quint64 id = ++m_lastId;
    withMixer([id, sound, playback](Mixer& mixer) { mixer.play(id, sound, playback); });
    return SoundChannel(m_lifetime.guard([this, id] { withMixer([id](Mixer& mixer) { mixer.stop(id); }); }));
}

ALCcontext* OpenAlAudio::openDefaultOutput()
{
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device)
        return nullptr;
    ALCcontext* context = alcCreateContext(device, nullptr);
    // No context means that nobody else will close the device.
    if (!context)
        alcCloseDevice(device);
    return context;
}

void OpenAlAudio::withMixer(std::function<void(Mixer&)> command)
{
    QMetaObject::invokeMethod(&m_inbox, [this, command = std::move(command)] {
        if (m_mixer)
            command(*m_mixer);
    });
}

} // namespace velmora
