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
    /// Copies of one picture are equal, and so are two null ones.
    [[nodiscard]] bool operator==(const Texture& other) const { return m_data == other.m_data; }

    /// A part of this picture, as a rule sharing its memory; null if `area`, in the picture's pixels, is not
    /// wholly inside it.
    [[nodiscard]] Texture frame(const QRect& area) const;

    /// The same picture with every one of its pixels, held compressed: for a picture that is kept long and
    /// shown at few sizes. Each rendition is still made from all of its pixels, which are unpacked for that
    /// moment only. It shares nothing with this one.
    [[nodiscard]] Texture packed() const;
    [[nodiscard]] bool isPacked() const;

    /// From now on this picture and its copies hold their pixels as `same`, the same picture held another
    /// way, does: so that one packed on another thread takes the place of this one where it is shown. The
    /// renditions made so far are kept.
    void takePixelsOf(const Texture& same);

    /// The picture to show at `size`: multiplied by `tint`, and scaled down smoothly if it is larger.
    [[nodiscard]] QImage rendition(QSizeF size, QRgb tint = NO_TINT) const;

private:
    struct Data;
    std::shared_ptr<Data> m_data;
};

} // namespace velmora
