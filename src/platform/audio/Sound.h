#pragma once

#include <QByteArray>

namespace velmora {

/// An Ogg Vorbis recording. It is cheap to make and to copy: nothing is decoded until it plays. An empty or
/// damaged one plays nothing.
class Sound
{
public:
    Sound() = default;

    /// `QByteArray::fromRawData` of an embedded resource spares the copy.
    explicit Sound(QByteArray encoded)
        : m_encoded(std::move(encoded))
    {}

    [[nodiscard]] const QByteArray& encoded() const { return m_encoded; }

private:
    QByteArray m_encoded;
};

} // namespace velmora
