/*
 * Reads an encoded recording from memory through libsndfile and hands it out as float frames, pass
 * after pass. The constructor opens it and moves to the offset; read() then calls startPass() at
 * the end of a pass until none is left. read() needs a valid stream, since it uses m_file
 * unchecked.
 */
#include "platform/audio/SoundStream.h"

#include "platform/core/Numbers.h"

namespace velmora {

namespace {

QBuffer& bufferOf(void* data)
{
    return *static_cast<QBuffer*>(data);
}

sf_count_t seekBuffer(sf_count_t offset, int whence, void* data)
{
    QBuffer& buffer = bufferOf(data);
    const qint64 origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? buffer.pos() : buffer.size();
    buffer.seek(std::clamp<qint64>(origin + offset, 0, buffer.size()));
    return buffer.pos();
}

SF_VIRTUAL_IO bufferAccess = {
    .get_filelen = [](void* data) -> sf_count_t { return bufferOf(data).size(); },
    .seek = seekBuffer,
    .read = [](void* target, sf_count_t count, void* data) -> sf_count_t {
        return bufferOf(data).read(static_cast<char*>(target), count);
    },
    .tell = [](void* data) -> sf_count_t { return bufferOf(data).pos(); },
};

} // namespace

SoundStream::SoundStream(const Sound& sound, const Playback& playback)
    : m_passesLeft(std::max(playback.loops, 1))
{
    m_encoded.setData(sound.encoded());
    m_encoded.open(QIODevice::ReadOnly);
    m_file.reset(sf_open_virtual(&bufferAccess, SFM_READ, &m_info, &m_encoded));
    // The sample rate is known only once the file is open. An offset of 1500 ms at 44100 Hz gives
    // frame 66150.
    m_firstFrame = std::max(toInt(playback.offsetMs * sampleRate() / 1000), 0);
    // The null check must come first, as startPass() seeks in the file. It also uses up the first
    // pass.
    if (!m_file || channels() > 2 || m_firstFrame >= m_info.frames || !startPass())
        m_file.reset();
}

std::vector<float> SoundStream::read(int frames)
{
    std::vector<float> samples(static_cast<size_t>(frames) * channels());
    sf_count_t filled = 0;
    // A pass that gives nothing ends the stream, or a damaged endless sound would spin here.
    for (bool newPass = false; filled < frames;) {
        // With two passes of 100 frames and 250 asked for, this gives 100, 0, 100 and 0, and 200
        // frames are returned.
        const sf_count_t count = sf_readf_float(m_file.get(), &samples[filled * channels()], frames - filled);
        if (count <= 0 && (newPass || !startPass()))
            break;
        newPass = count <= 0;
        filled += std::max<sf_count_t>(count, 0);
    }
    samples.resize(filled * channels());
    return samples;
}

bool SoundStream::startPass()
{
    if (m_passesLeft == 0)
        return false;
    --m_passesLeft;
    // Later passes start at the offset too, not at the beginning of the recording.
    return sf_seek(m_file.get(), m_firstFrame, SEEK_SET) >= 0;
}

} // namespace velmora
