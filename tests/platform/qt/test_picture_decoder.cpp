// The picture decoder: every format the image readers give comes out as opaque 0xFFRRGGBB rows
// flattened onto white, exactly as a painter's composite onto white would give it; damaged files
// give nothing; and the canvas draws a picture straight from those rows.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "platform/qt/qtcanvas.h"

using namespace platform;

namespace {

// What the decoder used to give: the image composited onto a white RGB32 image.
QImage OverWhite(const QImage& img) {
    QImage flat(img.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter p(&flat);
    p.drawImage(0, 0, img.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    return flat;
}

// A 2 x 1 GIF89a: index 0 red, index 1 green and transparent; the pixels are 0, 1.
QByteArray TransparentGif() {
    const unsigned char bytes[] = {
        'G', 'I', 'F', '8', '9', 'a', 2, 0, 1, 0, 0x80, 0, 0,  // screen 2 x 1, two global colours
        0xFF, 0x00, 0x00, 0x00, 0xFF, 0x00,                    // red, green
        0x21, 0xF9, 0x04, 0x01, 0x00, 0x00, 0x01, 0x00,        // transparent index 1
        0x2C, 0, 0, 0, 0, 2, 0, 1, 0, 0x00,                    // image 2 x 1 at 0, 0
        0x02, 0x02, 0x44, 0x0A, 0x00,                          // LZW: clear, 0, 1, end
        0x3B};
    return QByteArray(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

QImage Gradient(QImage::Format format) {
    QImage img(7, 5, format);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, qRgba(30 * x, 40 * y, 200 - 20 * x, format == QImage::Format_ARGB32 ? 35 * x : 255));
    return img;
}

QImage Paletted() {
    QImage img(5, 3, QImage::Format_Indexed8);
    img.setColorTable({qRgb(0, 0, 0), qRgb(255, 0, 0), qRgb(0, 128, 255), qRgb(12, 34, 56)});
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) img.setPixel(x, y, static_cast<uint>((x + y) % 4));
    return img;
}

class PictureDecoding : public ::testing::Test {
protected:
    std::string Write(const char* name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path.toStdString();
    }
    std::string Save(const char* name, const QImage& img) {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(img.save(path));
        return path.toStdString();
    }
    QTemporaryDir dir;
};

}  // namespace

TEST_F(PictureDecoding, EveryFormatComesOutFlattenedOntoWhite) {
    struct Case {
        const char* file;
        QImage source;
        int tolerance;  // partial alpha may round one step apart from the painter's composite
    };
    const Case cases[] = {
        {"opaque.bmp", Gradient(QImage::Format_RGB32), 0},
        {"paletted.bmp", Paletted(), 0},
        {"opaque.png", Gradient(QImage::Format_RGB32), 0},
        {"alpha.png", Gradient(QImage::Format_ARGB32), 1},
        {"paletted.png", Paletted(), 0},
    };
    for (const auto& c : cases) {
        const auto pic = DecodePictureFile(Save(c.file, c.source));
        ASSERT_TRUE(pic) << c.file;
        EXPECT_EQ(pic->name, c.file);
        const QImage expected = OverWhite(QImage(QString::fromStdString(dir.filePath(c.file).toStdString())));
        ASSERT_EQ(pic->width, expected.width()) << c.file;
        ASSERT_EQ(pic->height, expected.height()) << c.file;
        ASSERT_EQ(pic->pixels.size(), static_cast<std::size_t>(pic->width * pic->height)) << c.file;
        for (int y = 0; y < pic->height; ++y)
            for (int x = 0; x < pic->width; ++x) {
                const QRgb want = expected.pixel(x, y), got = pic->At(x, y);
                EXPECT_EQ(got >> 24, 0xFFu) << c.file << " " << x << "," << y;
                EXPECT_LE(std::abs(qRed(got) - qRed(want)), c.tolerance) << c.file << " " << x << "," << y;
                EXPECT_LE(std::abs(qGreen(got) - qGreen(want)), c.tolerance) << c.file << " " << x << "," << y;
                EXPECT_LE(std::abs(qBlue(got) - qBlue(want)), c.tolerance) << c.file << " " << x << "," << y;
            }
    }
}

TEST_F(PictureDecoding, TransparentGifPixelsBecomeWhite) {
    const auto pic = DecodePictureFile(Write("t.gif", TransparentGif()));
    ASSERT_TRUE(pic);
    ASSERT_EQ(pic->width, 2);
    ASSERT_EQ(pic->height, 1);
    EXPECT_EQ(pic->At(0, 0), 0xFFFF0000u);
    EXPECT_EQ(pic->At(1, 0), 0xFFFFFFFFu);  // would AND to black if it stayed transparent
}

TEST_F(PictureDecoding, DamagedFilesGiveNothingOrAWholePicture) {
    const QByteArray gif = TransparentGif();
    QByteArray bmp;
    {
        const std::string path = Save("whole.bmp", Gradient(QImage::Format_RGB32));
        QFile f(QString::fromStdString(path));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        bmp = f.readAll();
    }
    const std::pair<const char*, QByteArray> cases[] = {
        {"empty.gif", QByteArray()},
        {"noise.gif", QByteArray(300, '\x5A')},
        {"header_only.gif", gif.left(13)},
        {"cut_in_data.gif", gif.left(gif.size() - 4)},
        {"header_only.bmp", bmp.left(54)},
        {"cut_rows.bmp", bmp.left(bmp.size() / 2)},
        {"huge_size.bmp", [&] {
             QByteArray b = bmp;
             b[18] = '\xFF', b[19] = '\xFF', b[20] = '\xFF', b[21] = '\x7F';  // width 2^31 - 1
             return b;
         }()},
    };
    for (const auto& [name, bytes] : cases) {
        const auto pic = DecodePictureFile(Write(name, bytes));
        if (!pic) continue;
        EXPECT_FALSE(pic->IsNull()) << name;
        EXPECT_EQ(pic->pixels.size(), static_cast<std::size_t>(pic->width) * pic->height) << name;
    }
    EXPECT_FALSE(DecodePictureFile(dir.filePath("missing.gif").toStdString()));
}

// A file is read by what its first bytes say, whatever its name says; GIF, BMP and PNG files are
// read without loading the image readers of other formats.
TEST_F(PictureDecoding, FilesAreReadByTheirContentsAndOnlyByTheirOwnReader) {
    QByteArray png, bmp;
    {
        QFile a(QString::fromStdString(Save("a.png", Gradient(QImage::Format_ARGB32))));
        QFile b(QString::fromStdString(Save("b.bmp", Paletted())));
        ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        png = a.readAll();
        bmp = b.readAll();
    }
    const struct {
        const char* file;
        QByteArray bytes;
        QSize size;
    } cases[] = {
        {"png_named.bmp", png, {7, 5}}, {"gif_named.png", TransparentGif(), {2, 1}},
        {"bmp_named.gif", bmp, {5, 3}}, {"no_suffix", png, {7, 5}}, {"bmp_with_png_tail.bmp", bmp + png, {5, 3}},
    };
    for (const auto& c : cases) {
        const std::string path = Write(c.file, c.bytes);
        const QImage image = ReadImageFile(path);
        EXPECT_EQ(image.size(), c.size) << c.file;
        const auto pic = DecodePictureFile(path);
        ASSERT_TRUE(pic) << c.file;
        EXPECT_EQ(QSize(pic->width, pic->height), c.size) << c.file;
    }
    // Transparency stays in the image as read.
    EXPECT_EQ(qAlpha(ReadImageFile(dir.filePath("png_named.bmp").toStdString()).pixel(3, 2)), 105);
    EXPECT_TRUE(ReadImageFile(dir.filePath("missing.png").toStdString()).isNull());
}

// Files made by hand, since writing one through Qt asks every image writer.
TEST_F(PictureDecoding, ReadingGifBmpAndPngAsksNoOtherReader) {
    // A 1 x 1 24-bit BMP: one blue pixel, its row padded to four bytes.
    const unsigned char bmp[] = {'B', 'M', 58, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,  // file header
                                 40, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0, 0, 4, 0, 0, 0,
                                 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // info header
                                 0xFF, 0, 0, 0};
    // A 1 x 1 PNG, 8-bit RGBA: chunks of length, type, data and CRC-32.
    auto crc = [](const QByteArray& b) {
        quint32 c = 0xFFFFFFFFu;
        for (char ch : b) {
            c ^= static_cast<unsigned char>(ch);
            for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
        }
        return ~c;
    };
    auto be32 = [](quint32 v) {
        const char b[] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
        return QByteArray(b, 4);
    };
    auto chunk = [&](const char* type, const QByteArray& data) {
        const QByteArray body = QByteArray(type) + data;
        return be32(static_cast<quint32>(data.size())) + body + be32(crc(body));
    };
    const QByteArray row("\0\x10\x20\x30\x80", 5);  // filter none, then R, G, B, A
    const QByteArray png = QByteArray("\x89PNG\r\n\x1a\n", 8) +
                           chunk("IHDR", be32(1) + be32(1) + QByteArray("\x08\x06\0\0\0", 5)) +
                           chunk("IDAT", qCompress(row).mid(4)) + chunk("IEND", {});
    const struct {
        const char* file;
        QByteArray bytes;
        QRgb pixel;
    } cases[] = {
        {"one.bmp", QByteArray(reinterpret_cast<const char*>(bmp), sizeof bmp), qRgb(0, 0, 255)},
        {"one.png", png, qRgba(0x10, 0x20, 0x30, 0x80)},
        {"two.gif", TransparentGif(), qRgb(255, 0, 0)},
    };
    for (const auto& c : cases) {
        const QImage image = ReadImageFile(Write(c.file, c.bytes));
        ASSERT_FALSE(image.isNull()) << c.file;
        EXPECT_EQ(image.convertToFormat(QImage::Format_ARGB32).pixel(0, 0), c.pixel) << c.file;
    }
    QFile maps("/proc/self/maps");
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    EXPECT_FALSE(mapped.contains("libqjpeg")) << "the JPEG reader was asked";
    EXPECT_FALSE(mapped.contains("libqico")) << "the ICO reader was asked";
}

TEST(PictureView, SharesTheRowsAndPadsAShortBuffer) {
    const Picture pic{"p", 2, 2, {0xFF102030u, 0xFF405060u, 0xFF708090u, 0xFFA0B0C0u}};
    const QImage view = PictureView(pic);
    EXPECT_EQ(view.constBits(), reinterpret_cast<const uchar*>(pic.pixels.data()));  // no copy
    EXPECT_EQ(view.pixel(1, 1), 0xFFA0B0C0u);

    const Picture shortPic{"short", 2, 3, {0xFF000000u, 0xFF000000u, 0xFF000000u}};  // one row and a half
    QImage canvas(4, 4, QImage::Format_RGB32);
    canvas.fill(Qt::red);
    {
        QtCanvasDC dc(canvas);
        dc.DrawPicture(shortPic, 1, 1, SRCCOPY);
    }
    EXPECT_EQ(canvas.pixel(1, 1), 0xFF000000u);
    EXPECT_EQ(canvas.pixel(2, 2), 0xFFFFFFFFu);  // missing rows draw white
    EXPECT_EQ(canvas.pixel(0, 0), 0xFFFF0000u);
    EXPECT_TRUE(PictureToImage(shortPic).constBits() != nullptr);

    // A size no image can have draws nothing.
    const Picture huge{"huge", 1 << 30, 1 << 30, {0xFF000000u}};
    {
        QtCanvasDC dc(canvas);
        dc.DrawPicture(huge, 0, 0, SRCCOPY);
        dc.StretchPicture(huge, CRect(0, 0, 4, 4), CRect(0, 0, 2, 2), SRCAND);
    }
    EXPECT_EQ(canvas.pixel(0, 0), 0xFFFF0000u);
    EXPECT_TRUE(PictureToImage(huge).isNull());
}

TEST_F(PictureDecoding, DeferredPicturesKnowTheirSizeAndDecodeOnceOnFirstUse) {
    InstallQtPictureDecoder();
    Save("bars.bmp", Gradient(QImage::Format_RGB32));
    Write("t.gif", TransparentGif());
    Write("noise.gif", QByteArray(300, '\x5A'));
    const std::string folder = dir.path().toStdString();

    const auto bmp = ReadDeferredPicture(folder, "BARS.BMP");  // found case-insensitively
    ASSERT_TRUE(bmp);
    EXPECT_FALSE(bmp->IsDecoded());
    EXPECT_EQ(bmp->width(), 7);
    EXPECT_EQ(bmp->height(), 5);
    // The file is gone before the first use: the picture comes from the bytes read earlier.
    ASSERT_TRUE(QFile::remove(dir.filePath("bars.bmp")));
    const PicturePtr decoded = bmp->Get();
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(bmp->IsDecoded());
    EXPECT_EQ(decoded->name, "bars.bmp");
    EXPECT_EQ(decoded->width, 7);
    EXPECT_EQ(decoded->pixels.size(), 35u);
    EXPECT_EQ(bmp->Get(), decoded);  // decoded once, then kept

    const auto gif = ReadDeferredPicture(folder, "t.gif");
    ASSERT_TRUE(gif);
    EXPECT_EQ(gif->width(), 2);
    ASSERT_TRUE(gif->Get());
    EXPECT_EQ(gif->Get()->At(1, 0), 0xFFFFFFFFu);

    EXPECT_FALSE(ReadDeferredPicture(folder, "noise.gif"));    // no readable header
    EXPECT_FALSE(ReadDeferredPicture(folder, "missing.gif"));
    EXPECT_FALSE(ReadDeferredPicture(folder, "../t.gif"));     // not a plain file name
}

TEST_F(PictureDecoding, APackedDeferredPictureDecodesAsTheFileDoes) {
    InstallQtPictureDecoder();
    QImage table(300, 120, QImage::Format_RGB32);  // white with a few lines, like the table pictures
    table.fill(Qt::white);
    for (int y = 0; y < 120; y += 20)
        for (int x = 0; x < 300; ++x) table.setPixel(x, y, qRgb(0, 0, 0));
    table.setPixel(17, 33, qRgb(200, 10, 99));
    Save("table.bmp", table);
    const auto whole = DecodePictureFile(dir.filePath("table.bmp").toStdString());
    ASSERT_TRUE(whole);
    const auto deferred = ReadDeferredPicture(dir.path().toStdString(), "table.bmp");
    ASSERT_TRUE(deferred);
    EXPECT_LT(deferred->Compact(), 300u * 120 * 3 / 6);
    ASSERT_TRUE(deferred->Get());
    EXPECT_EQ(deferred->Get()->pixels, whole->pixels);
    EXPECT_EQ(deferred->Compact(), 0u);  // decoded: nothing left to pack
}

TEST_F(PictureDecoding, AFileDecoderInstalledAloneDecodesDeferredPicturesAtOnce) {
    Write("any.gif", QByteArray("x"));
    int calls = 0;
    SetPictureDecoder([&](const std::string&) {
        ++calls;
        return std::make_shared<const Picture>(Picture{"fake", 3, 2, std::vector<std::uint32_t>(6, 0xFFFFFFFFu)});
    });
    const auto pic = ReadDeferredPicture(dir.path().toStdString(), "any.gif");
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(pic);
    EXPECT_TRUE(pic->IsDecoded());
    EXPECT_EQ(pic->width(), 3);
    EXPECT_EQ(pic->Get()->name, "fake");
    InstallQtPictureDecoder();
}
