#pragma once

#include <QIODevice>

namespace velmora {

/// A request body that can be read once. When a connection closes without a reply, Qt rewinds the body and
/// sends the request again, though the server may have acted on it; with this body the request fails instead.
class OneShotBody : public QIODevice
{
public:
    explicit OneShotBody(QByteArray content);

    /// Lets the next rewind succeed.
    void allowRewind() { m_mayRewind = true; }

    [[nodiscard]] qint64 size() const override { return m_content.size(); }
    bool seek(qint64 position) override;

private:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

    QByteArray m_content;
    bool m_mayRewind = false;
};

} // namespace velmora
