/*
 * Encodes small pictures, decodes them whole, shrunk or damaged, and checks size, format and
 * colour. Refusal shows as a null image, or as an empty optional from the PNG reader that works
 * without Qt. Helpers build unusual PNG chunks and watch standard error, since a decoder can
 * complain there without failing. The last tests hold the two PNG readers against each other.
 */
#include "platform/storage/ImageCodec.h"

#include "support/Photos.h"

#include <QBuffer>
#include <QtEndian>

#include <gmock/gmock.h>

namespace velmora {
namespace {

QImage filled(QSize size, const QColor& colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

TEST(ImageCodec, KeepsColourAndTransparencyInTheLeastMemory)
{
    const QImage png = decodeImage(encodePng(filled({4, 2}, QColor(255, 0, 0, 128))));
    EXPECT_EQ(png.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(png.pixelColor(3, 1), QColor(255, 0, 0, 128));
    const QImage opaquePng =
        decodeImage(encodePng(filled({4, 2}, QColor(0, 128, 255)).convertedTo(QImage::Format_RGB32)));
    // Without transparency three bytes a pixel are enough, although the picture went in with four.
    EXPECT_EQ(opaquePng.format(), QImage::Format_RGB888);
    EXPECT_EQ(opaquePng.pixelColor(3, 1), QColor(0, 128, 255));
    // An empty size asks for no shrinking. Both ways through the decoder must end in the same
    // compact format.
    for (const QSize cover : {QSize(), QSize(2, 1)}) {
        const QImage jpeg = decodeImage(encodeJpeg(filled({4, 2}, Qt::blue)), cover);
        EXPECT_EQ(jpeg.format(), QImage::Format_RGB888);
        // JPEG loses a little colour, hence the tolerance.
        EXPECT_NEAR(jpeg.pixelColor(0, 0).blue(), 255, 2);
    }
}

TEST(ImageCodec, ShrinksAsFarAsItStillCoversAndNeverEnlarges)
{
    const QImage image = filled({400, 200}, Qt::red);
    for (const QByteArray& bytes : {encodePng(image), encodeJpeg(image)}) {
        // The larger of the two ratios decides: 50 / 200 = 0.25 gives 100 by 50, and 200 / 400 =
        // 0.5 gives 200 by 100. For 50 by 300 it would be 1.5, which is held at 1.
        EXPECT_EQ(decodeImage(bytes, {50, 50}).size(), QSize(100, 50));
        EXPECT_EQ(decodeImage(bytes, {200, 10}).size(), QSize(200, 100));
        EXPECT_EQ(decodeImage(bytes, {50, 300}).size(), QSize(400, 200));
    }
}

TEST(ImageCodec, RefusesOtherKindsDamageAndHugePictures)
{
    QBuffer bitmap;
    filled({4, 4}, Qt::red).save(&bitmap, "bmp");
    // At one bit a pixel, 36 million pixels make a small file, so the refusal must go by the
    // dimensions and not by the bytes. Asking for 8 by 8 does not help, as the source size counts.
    QImage huge(6000, 6000, QImage::Format_Mono);
    huge.fill(0);
    for (const QByteArray& bytes :
         {QByteArray(), QByteArray("<html>"), bitmap.data(), encodePng(huge),
          encodePng(filled({64, 64}, Qt::red)).first(70), encodeJpeg(filled({64, 64}, Qt::red)).chopped(20),
          QByteArray("\xff\xd8\xff")}) {
        EXPECT_TRUE(decodeImage(bytes, {8, 8}).isNull()) << bytes.size();
    }
}

/// The picture with a chunk of `type` after its header, which is the first chunk.
QByteArray withChunk(const QByteArray& png, const QByteArray& type, const QByteArray& data)
{
    // The signature takes 8 bytes. The header chunk takes 25: 4 for the length, 4 for the type, 13
    // of data and 4 for the checksum.
    constexpr qsizetype AFTER_HEADER = 8 + 25;
    QByteArray chunk(4, '\0');
    // The length counts the data alone, without type or checksum, and PNG stores it big-endian.
    qToBigEndian<quint32>(quint32(data.size()), chunk.data());
    chunk += type + data;
    quint32 crc = 0xffffffffU;
    // The checksum covers type and data, so the 4 length bytes are skipped. It must be right, or
    // the chunk would be rejected for that instead of for its contents.
    for (const char byte : chunk.sliced(4)) {
        crc ^= uchar(byte);
        // Subtracting the lowest bit from 0 gives a mask of all ones or all zeros, which applies
        // the polynomial only when that bit is set.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320U & (0U - (crc & 1U)));
    }
    QByteArray sum(4, '\0');
    qToBigEndian<quint32>(~crc, sum.data());
    return png.first(AFTER_HEADER) + chunk + sum + png.sliced(AFTER_HEADER);
}

/// Decodes while it watches standard error, where libpng and Qt's message handler write.
QImage decodeInSilence(const QByteArray& bytes)
{
    testing::internal::CaptureStderr();
    QImage image = decodeImage(bytes);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << bytes.size();
    return image;
}

TEST(ImageCodec, RefusesAPictureCutShortWithoutAWordOnStandardError)
{
    // libpng reports a picture that ends too soon on standard error itself, where no message handler sees it,
    // and the JPEG decoder fills in what is missing with grey.
    const QByteArray png = encodePng(filled({64, 64}, Qt::red));
    const QByteArray jpeg = encodeJpeg(filled({64, 64}, Qt::red));
    const QByteArray photo = photoWithThumbnail({256, 192});
    const QByteArray progressive = photoWithThumbnail({256, 192}, true);
    // The thumbnail carries an end marker of its own, so finding one somewhere does not prove that
    // the picture is whole.
    ASSERT_GE(photo.count("\xff\xd9"), 2);
    // The last 12 bytes of a PNG are its end chunk, and the last 2 of a JPEG its end marker. These
    // cuts leave the pixels intact and must be refused all the same.
    for (const QByteArray& bytes :
         {png.first(70), png.first(png.size() / 2), png.chopped(12), png.chopped(1),
          jpeg.first(jpeg.size() / 2), jpeg.chopped(2), photo.first(photo.size() / 2), photo.chopped(1),
          photo.chopped(2), progressive.first(progressive.size() * 3 / 4), progressive.chopped(2)})
        EXPECT_TRUE(decodeInSilence(bytes).isNull()) << bytes.size();
    // What follows the end of a whole picture is no harm.
    for (const QByteArray& bytes : {png + "\0\0trailing", photo, photo + "\0\0trailing", progressive})
        EXPECT_FALSE(decodeInSilence(bytes).isNull()) << bytes.size();
}

TEST(ImageCodec, ShowsAWholePngWhoseColourProfileLibpngDislikesWithoutAWord)
{
    const QByteArray png = encodePng(filled({8, 8}, QColor(0, 128, 255)));
    // qCompress() puts a 4-byte length before the zlib stream; a PNG profile holds the stream
    // alone.
    const QByteArray profile = qCompress(QByteArray(300, 'x')).sliced(4);
    for (const QByteArray& disliked : {withChunk(png, "iCCP", "Broken\0\0" + profile),
                                       withChunk(png, "iCCP", "Short\0\0" + qCompress("icc").sliced(4))}) {
        const QImage image = decodeInSilence(disliked);
        EXPECT_EQ(image.size(), QSize(8, 8));
        EXPECT_EQ(image.pixelColor(7, 7), QColor(0, 128, 255));
    }
}

std::optional<PngPixels> decodeWithoutQt(const QByteArray& bytes)
{
    // The reader gets a view of the caller's bytes and no copy.
    const auto* start = reinterpret_cast<const std::byte*>(bytes.constData());
    return decodePngWithoutQt({start, start + bytes.size()});
}

TEST(ImageCodec, ThePngReaderWithoutQtGivesThePixelsOfQtsReader)
{
    // Across 256 columns the first row runs through each alpha value under a fixed colour, and the
    // second runs through them backwards while the colour changes too.
    QImage everyAlpha(256, 3, QImage::Format_ARGB32);
    for (int x = 0; x < 256; ++x) {
        everyAlpha.setPixel(x, 0, qRgba(255, 128, 7, x));
        everyAlpha.setPixel(x, 1, qRgba(x, 255 - x, 77, 255 - x));
        everyAlpha.setPixel(x, 2, qRgba(1, 254, x, x / 2));
    }
    QImage palette = everyAlpha.convertToFormat(QImage::Format_Indexed8);
    // Makes sure that the palette has a fully transparent entry, whatever the conversion chose.
    palette.setColor(0, qRgba(0, 0, 0, 0));
    const QImage kinds[] = {everyAlpha, palette, everyAlpha.convertToFormat(QImage::Format_RGB32),
                            everyAlpha.convertToFormat(QImage::Format_Grayscale8)};
    for (const QImage& kind : kinds) {
        const QByteArray png = encodePng(kind);
        const QImage early = imageOf(decodeWithoutQt(png));
        EXPECT_TRUE(isCompact(early) || early.hasAlphaChannel()) << kind.format();
        // The readers may pick different formats, so both results are brought to one before their
        // pixels are compared.
        EXPECT_EQ(early.convertedTo(QImage::Format_ARGB32_Premultiplied),
                  decodeImage(png).convertedTo(QImage::Format_ARGB32_Premultiplied))
            << kind.format();
    }
}

TEST(ImageCodec, ThePngReaderWithoutQtRefusesDamageHugePicturesAndSixteenBits)
{
    QImage huge(6000, 6000, QImage::Format_Mono);
    huge.fill(0);
    for (const QByteArray& bytes :
         {QByteArray(), encodeJpeg(filled({8, 8}, Qt::red)), encodePng(huge),
          encodePng(filled({64, 64}, Qt::red)).first(70), encodePng(filled({64, 64}, Qt::red)).chopped(20),
          encodePng(filled({8, 8}, Qt::red).convertedTo(QImage::Format_RGBA64))})
        EXPECT_FALSE(decodeWithoutQt(bytes)) << bytes.size();
    // A refusal passes through imageOf() as a null image, so callers need no check in between.
    EXPECT_TRUE(imageOf(std::nullopt).isNull());
}

} // namespace
} // namespace velmora
