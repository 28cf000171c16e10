#include "gifwriter.h"

#include "bmp.h"

#include <QDir>
#include <QFile>
#include <cstdio>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <array>
#include <gif_lib.h>
#include <vector>

namespace rpics {

namespace {

constexpr int kMaxColours = 256;
// Colours kept exactly before the median cut shares out the rest of the palette: at most this
// many, and only colours that cover a real area (flat fills, not the odd antialiased pixel).
constexpr int kExactSlots = 160;
constexpr int kExactMinPixels = 8;

struct Weighted {
    QRgb colour;
    int count;
};

int Channel(QRgb c, int axis) { return axis == 0 ? qRed(c) : axis == 1 ? qGreen(c) : qBlue(c); }

// Median cut (Heckbert 1982): split the box with the widest channel range at its weighted
// median until there are as many boxes as free entries; each box gives its weighted mean.
QVector<QRgb> MedianCut(std::vector<Weighted> colours, int boxes) {
    QVector<QRgb> result;
    if (colours.empty() || boxes <= 0) return result;
    std::vector<std::vector<Weighted>> parts;
    parts.push_back(std::move(colours));
    auto range = [](const std::vector<Weighted>& v, int* axisOut) {
        int best = -1;
        for (int axis = 0; axis < 3; ++axis) {
            int lo = 255, hi = 0;
            for (const auto& w : v) {
                lo = std::min(lo, Channel(w.colour, axis));
                hi = std::max(hi, Channel(w.colour, axis));
            }
            if (hi - lo > best) {
                best = hi - lo;
                *axisOut = axis;
            }
        }
        return best;
    };
    while (static_cast<int>(parts.size()) < boxes) {
        int pick = -1, pickAxis = 0, pickRange = 0;
        for (int i = 0; i < static_cast<int>(parts.size()); ++i) {
            if (parts[i].size() < 2) continue;
            int axis = 0;
            const int r = range(parts[i], &axis);
            if (r > pickRange) {
                pickRange = r;
                pick = i;
                pickAxis = axis;
            }
        }
        if (pick < 0) break;
        auto& v = parts[pick];
        std::sort(v.begin(), v.end(), [pickAxis](const Weighted& a, const Weighted& b) {
            return Channel(a.colour, pickAxis) < Channel(b.colour, pickAxis);
        });
        long long total = 0;
        for (const auto& w : v) total += w.count;
        long long run = 0;
        std::size_t cut = 1;
        for (std::size_t i = 0; i < v.size() - 1; ++i) {
            run += v[i].count;
            cut = i + 1;
            if (run * 2 >= total) break;
        }
        std::vector<Weighted> upper(v.begin() + static_cast<long>(cut), v.end());
        v.resize(cut);
        parts.push_back(std::move(upper));
    }
    for (const auto& v : parts) {
        long long r = 0, g = 0, b = 0, n = 0;
        for (const auto& w : v) {
            r += static_cast<long long>(qRed(w.colour)) * w.count;
            g += static_cast<long long>(qGreen(w.colour)) * w.count;
            b += static_cast<long long>(qBlue(w.colour)) * w.count;
            n += w.count;
        }
        result.push_back(qRgb(int((r + n / 2) / n), int((g + n / 2) / n), int((b + n / 2) / n)));
    }
    return result;
}

int Nearest(const QVector<QRgb>& palette, QRgb c) {
    int best = 0;
    long long bestDist = -1;
    for (int i = 0; i < palette.size(); ++i) {
        const long long dr = qRed(palette[i]) - qRed(c);
        const long long dg = qGreen(palette[i]) - qGreen(c);
        const long long db = qBlue(palette[i]) - qBlue(c);
        // Weights after the eye's sensitivity (green most, blue least).
        const long long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (bestDist < 0 || d < bestDist) {
            bestDist = d;
            best = i;
        }
    }
    return best;
}

}  // namespace

IndexedPicture Quantise(const QImage& source, const QList<QRgb>& keep) {
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    IndexedPicture out;
    out.width = image.width();
    out.height = image.height();

    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) ++counts[row[x] | 0xFF000000u];
    }
    std::vector<Weighted> byCount;
    byCount.reserve(static_cast<std::size_t>(counts.size()));
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) byCount.push_back({it.key(), it.value()});
    std::sort(byCount.begin(), byCount.end(), [](const Weighted& a, const Weighted& b) {
        return a.count != b.count ? a.count > b.count : a.colour < b.colour;
    });

    QVector<QRgb> palette;
    QSet<QRgb> inPalette;
    auto add = [&](QRgb c) {
        c |= 0xFF000000u;
        if (palette.size() < kMaxColours && !inPalette.contains(c)) {
            palette.push_back(c);
            inPalette.insert(c);
        }
    };
    if (byCount.size() <= static_cast<std::size_t>(kMaxColours)) {
        for (const auto& w : byCount) add(w.colour);
    } else {
        for (QRgb c : keep) add(c);
        const long long pixels = static_cast<long long>(image.width()) * image.height();
        const int minCount = static_cast<int>(std::max<long long>(kExactMinPixels, pixels / 2000));
        for (const auto& w : byCount) {
            if (palette.size() >= kExactSlots || w.count < minCount) break;
            add(w.colour);
        }
        std::vector<Weighted> rest;
        for (const auto& w : byCount)
            if (!inPalette.contains(w.colour)) rest.push_back(w);
        for (QRgb c : MedianCut(std::move(rest), kMaxColours - palette.size())) add(c);
    }
    int size = 2;
    while (size < palette.size()) size *= 2;
    while (palette.size() < size) palette.push_back(qRgb(255, 255, 255));
    out.palette = palette;

    QHash<QRgb, unsigned char> index;
    for (int i = palette.size() - 1; i >= 0; --i) index.insert(palette[i], static_cast<unsigned char>(i));
    out.indices.resize(out.width * out.height);
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = row[x] | 0xFF000000u;
            auto it = index.find(c);
            if (it == index.end()) it = index.insert(c, static_cast<unsigned char>(Nearest(palette, c)));
            out.indices[y * out.width + x] = it.value();
        }
    }
    return out;
}

bool WriteGif(const IndexedPicture& picture, const QString& path, QString* error) {
    const QString temp = path + ".part";
    const QByteArray tempName = QFile::encodeName(temp);
    int code = 0;
    GifFileType* gif = EGifOpenFileName(tempName.constData(), false, &code);
    if (!gif) {
        if (error) *error = QStringLiteral("cannot create %1: %2").arg(temp, QString::fromUtf8(GifErrorString(code)));
        return false;
    }
    EGifSetGifVersion(gif, true);
    ColorMapObject* map = GifMakeMapObject(picture.palette.size(), nullptr);
    int background = 0;
    for (int i = 0; i < picture.palette.size(); ++i) {
        map->Colors[i].Red = static_cast<GifByteType>(qRed(picture.palette[i]));
        map->Colors[i].Green = static_cast<GifByteType>(qGreen(picture.palette[i]));
        map->Colors[i].Blue = static_cast<GifByteType>(qBlue(picture.palette[i]));
        if ((picture.palette[i] & 0xFFFFFFu) == 0xFFFFFFu && background == 0 && i > 0) background = i;
    }
    if ((picture.palette[0] & 0xFFFFFFu) == 0xFFFFFFu) background = 0;
    bool ok = EGifPutScreenDesc(gif, picture.width, picture.height, map->BitsPerPixel, background, map) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, picture.width, picture.height, false, nullptr) == GIF_OK;
    std::vector<GifPixelType> row(static_cast<std::size_t>(picture.width));
    for (int y = 0; ok && y < picture.height; ++y) {
        std::copy_n(picture.indices.constData() + y * picture.width, picture.width, row.begin());
        ok = EGifPutLine(gif, row.data(), picture.width) == GIF_OK;
    }
    const int failure = gif->Error;
    if (EGifCloseFile(gif, &code) != GIF_OK) ok = false;
    GifFreeMapObject(map);
    if (!ok) {
        if (error) *error = QStringLiteral("cannot write %1: %2").arg(temp, QString::fromUtf8(GifErrorString(failure ? failure : code)));
        QFile::remove(temp);
        return false;
    }
    // giflib creates its file readable by the owner alone; data files are for everyone to read.
    QFile::setPermissions(temp, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    QFile::remove(path);
    if (!QFile::rename(temp, path)) {
        if (error) *error = QStringLiteral("cannot rename %1 to %2").arg(temp, path);
        return false;
    }
    return true;
}

bool WritePictureFile(const QString& root, const QString& folder, const QString& file, const QImage& image,
                      const QList<QRgb>& keep, const char* tool) {
    const QDir dir(root + QLatin1Char('/') + folder);
    if (!dir.exists() && !QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "%s: cannot create %s\n", tool, qPrintable(dir.path()));
        return false;
    }
    const QString path = dir.filePath(file);
    if (file.endsWith(QLatin1String(".gif"), Qt::CaseInsensitive)) {
        QString error;
        if (!WriteGif(Quantise(image, keep), path, &error)) {
            std::fprintf(stderr, "%s: %s\n", tool, qPrintable(error));
            return false;
        }
        return true;
    }
    // BMP: 24 bits per pixel, as the resource bitmaps are.
    if (!toolkit::SaveBmp(image.convertToFormat(QImage::Format_RGB888), path)) {
        std::fprintf(stderr, "%s: cannot write %s\n", tool, qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace rpics
