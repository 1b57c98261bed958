#pragma once

#include <QImage>

#include <memory>

namespace velmora {

/// A picture in main memory, cheap to copy. Its sizes are in stage pixels. Everything that shows it at one
/// size and tint shares one scaled copy and one GPU texture.
class Texture
{
public:
    static constexpr QRgb NO_TINT = 0xFFFFFF;

    Texture() = default;
    explicit Texture(QImage image);

    [[nodiscard]] bool isNull() const { return !m_data; }
    [[nodiscard]] QSizeF size() const;
    [[nodiscard]] double width() const { return size().width(); }
    [[nodiscard]] double height() const { return size().height(); }
    /// What it holds, which is fewer than its size where it was reduced.
    [[nodiscard]] QSize pixels() const;

    /// Copies of one picture are equal, and so are two null ones.
    [[nodiscard]] bool operator==(const Texture& other) const { return m_data == other.m_data; }

    /// A part of this picture, as a rule sharing its memory; null if `area`, in the picture's pixels, is not
    /// wholly inside it.
    [[nodiscard]] Texture frame(const QRect& area) const;

    /// The same picture at the same size, scaled down smoothly to hold no more than `pixels` on either side:
    /// for a picture that is never shown from more. It shares nothing with this one, unless it would be no
    /// smaller, in which case it is this one.
    [[nodiscard]] Texture reducedTo(QSize pixels) const;

    /// From now on this picture and its copies show the pixels of `smaller`, the same picture at the same
    /// size with fewer pixels: so that one reduced on another thread takes the place of this one where it is
    /// shown.
    void takePixelsOf(const Texture& smaller);

    /// The picture to show at `size`: multiplied by `tint`, and scaled down smoothly if it is larger.
    [[nodiscard]] QImage rendition(QSizeF size, QRgb tint = NO_TINT) const;

private:
    struct Data;
    std::shared_ptr<Data> m_data;
};

} // namespace velmora
