/*
 * Serves a byte array as a read-only device that refuses to seek without permission.
 */
#include "platform/net/OneShotBody.h"

namespace velmora {

OneShotBody::OneShotBody(QByteArray content)
    : m_content(std::move(content))
{
    open(ReadOnly | Unbuffered);
}

bool OneShotBody::seek(qint64 position)
{
    // Each attempt uses up the permission, even if the seek itself then fails.
    return std::exchange(m_mayRewind, false) && QIODevice::seek(position);
}

qint64 OneShotBody::readData(char* data, qint64 maxSize)
{
    // At the end of the content this is 0.
    const qint64 count = std::min(maxSize, size() - pos());
    std::copy_n(m_content.constData() + pos(), count, data);
    return count;
}

} // namespace velmora
