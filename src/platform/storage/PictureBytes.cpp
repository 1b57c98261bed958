#include "platform/storage/PictureBytes.h"

#include <QtEndian>

#include <vector>

namespace velmora {

namespace {

constexpr QByteArrayView PNG_SIGNATURE("\x89PNG\r\n\x1a\n");
/// A chunk's length and type before its data, and its check sum after.
constexpr qsizetype CHUNK_HEAD = 8;
constexpr qsizetype CHUNK_TAIL = 4;

struct Chunk {
    qsizetype start = 0;
    qsizetype end = 0;
    QByteArrayView type;
};

/// Calls `each` with every chunk in turn; false if the chunks stop short of the closing one.
template <typename Each>
bool forEachChunk(QByteArrayView png, Each each)
{
    if (!png.startsWith(PNG_SIGNATURE))
        return false;
    for (qsizetype at = PNG_SIGNATURE.size(); png.size() - at >= CHUNK_HEAD + CHUNK_TAIL;) {
        const auto length = qFromBigEndian<quint32>(png.data() + at);
        if (length > quint32(png.size() - at - CHUNK_HEAD - CHUNK_TAIL))
            return false;
        const Chunk chunk{at, at + CHUNK_HEAD + qsizetype(length) + CHUNK_TAIL, png.sliced(at + 4, 4)};
        each(chunk);
        if (chunk.type == "IEND")
            return true;
        at = chunk.end;
    }
    return false;
}

constexpr uchar MARKER = 0xff;
constexpr uchar START_OF_SCAN = 0xda;
constexpr uchar END_OF_PICTURE = 0xd9;

/// Markers that stand alone, without a length: a temporary one, and the restarts inside a scan.
bool standsAlone(uchar code)
{
    constexpr uchar TEMPORARY = 0x01;
    constexpr uchar FIRST_RESTART = 0xd0;
    constexpr uchar LAST_RESTART = 0xd7;
    return code == TEMPORARY || (code >= FIRST_RESTART && code <= LAST_RESTART);
}

uchar byteAt(QByteArrayView bytes, qsizetype at)
{
    return uchar(bytes[at]);
}

/// Where the marker after a scan's coded data begins, or the end of the bytes. Inside the data a marker byte
/// is followed by a stuffed zero, or by a restart.
qsizetype afterCodedData(QByteArrayView jpeg, qsizetype at)
{
    for (; (at = jpeg.indexOf(char(MARKER), at)) >= 0 && at + 1 < jpeg.size(); ++at) {
        const uchar next = byteAt(jpeg, at + 1);
        if (next != 0 && next != MARKER && !standsAlone(next))
            return at;
    }
    return jpeg.size();
}

} // namespace

bool isWholePng(QByteArrayView bytes)
{
    return forEachChunk(bytes, [](const Chunk&) {});
}

bool isWholeJpeg(QByteArrayView bytes)
{
    if (!bytes.startsWith("\xff\xd8"))
        return false;
    bool scanned = false;
    for (qsizetype at = 2; at < bytes.size() && byteAt(bytes, at) == MARKER;) {
        while (at < bytes.size() && byteAt(bytes, at) == MARKER)
            ++at;
        if (at == bytes.size())
            return false;
        const uchar code = byteAt(bytes, at++);
        if (code == END_OF_PICTURE)
            return scanned;
        if (standsAlone(code))
            continue;
        if (bytes.size() - at < 2)
            return false;
        const qsizetype length = qFromBigEndian<quint16>(bytes.data() + at);
        if (length < 2 || length > bytes.size() - at)
            return false;
        at += length;
        if (code == START_OF_SCAN) {
            scanned = true;
            at = afterCodedData(bytes, at);
        }
    }
    return false;
}

QByteArray withoutColourProfile(const QByteArray& png)
{
    std::vector<Chunk> profiles;
    const bool whole = forEachChunk(png, [&](const Chunk& chunk) {
        if (chunk.type == "iCCP")
            profiles.push_back(chunk);
    });
    if (!whole || profiles.empty())
        return png;
    QByteArray kept = png;
    // From the last, so that the places of the others hold.
    while (!profiles.empty()) {
        kept.remove(profiles.back().start, profiles.back().end - profiles.back().start);
        profiles.pop_back();
    }
    return kept;
}

} // namespace velmora
