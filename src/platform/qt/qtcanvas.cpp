#include "platform/qt/qtcanvas.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QFontMetrics>
#include <QImageReader>
#include <QMessageBox>
#include <QPainterPath>
#include <algorithm>
#include <cstring>

#include "platform/notifier.h"

namespace platform {

QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

static QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QFont QtFontFor(const Font& font) {
    using Key = std::tuple<std::string, int, int, bool, bool, bool>;
    static std::map<Key, QFont> cache;
    const Key key{font.face, font.height, font.weight, font.italic, font.underline, font.strikeOut};
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    QFont f(QString::fromStdString(font.face));
    f.setStyleHint(QFont::SansSerif);
    f.setWeight(font.weight >= 600 ? QFont::Bold : QFont::Normal);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strikeOut);
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setStyleStrategy(QFont::NoAntialias);
    const int cell = font.height > 0 ? font.height : (font.height == 0 ? 16 : 0);
    if (cell > 0) {
        // The largest pixel size whose line height (ascent + descent) fits the cell. The line
        // height grows with the pixel size, so the search starts where the proportion at the
        // cell's own size points and steps from there: every size measured loads a font engine.
        auto lineHeight = [&f](int px) {
            f.setPixelSize(px);
            return QFontMetrics(f).height();
        };
        int px = std::clamp(cell * cell / std::max(1, lineHeight(cell)), 1, cell * 2);
        while (px > 1 && lineHeight(px) > cell) --px;
        while (px < cell * 2 && lineHeight(px + 1) <= cell) ++px;
        f.setPixelSize(px);
    } else {
        f.setPixelSize(std::max(1, -font.height));
    }
    cache.emplace(key, f);
    return f;
}

QImage PictureToImage(const Picture& pic) { return PictureView(pic).copy(); }

QImage PictureView(const Picture& pic) {
    if (pic.IsNull()) return QImage();
    const auto needed = static_cast<std::size_t>(pic.width) * static_cast<std::size_t>(pic.height);
    if (pic.pixels.size() >= needed)
        return QImage(reinterpret_cast<const uchar*>(pic.pixels.data()), pic.width, pic.height,
                      static_cast<qsizetype>(pic.width) * 4, QImage::Format_RGB32);
    // A picture whose buffer is shorter than its size says: what there is, white below it.
    QImage img(pic.width, pic.height, QImage::Format_RGB32);
    if (img.isNull()) return img;  // larger than an image can be
    img.fill(Qt::white);
    const std::size_t rows = std::min(pic.pixels.size() / static_cast<std::size_t>(pic.width),
                                      static_cast<std::size_t>(pic.height));
    for (std::size_t y = 0; y < rows; ++y)
        std::memcpy(img.scanLine(static_cast<int>(y)), &pic.pixels[y * pic.width], static_cast<std::size_t>(pic.width) * 4);
    return img;
}

QtCanvasDC::QtCanvasDC(QImage& image) : m_image(image), m_painter(&image) {
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setRenderHint(QPainter::TextAntialiasing, false);
    m_clip = QRegion(0, 0, image.width(), image.height());
    ApplyPenAndBrush();
}

QtCanvasDC::QtCanvasDC(std::unique_ptr<QImage> owned)
    : m_owned(std::move(owned)), m_image(*m_owned), m_painter(&m_image) {
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setRenderHint(QPainter::TextAntialiasing, false);
    m_clip = QRegion(0, 0, m_image.width(), m_image.height());
    ApplyPenAndBrush();
}

QtCanvasDC::~QtCanvasDC() { m_painter.end(); }

std::unique_ptr<CDC> QtCanvasDC::CreateCompatibleDC(int width, int height) const {
    auto img = std::make_unique<QImage>(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
    img->fill(Qt::white);
    return std::unique_ptr<CDC>(new QtCanvasDC(std::move(img)));
}

Picture QtCanvasDC::Snapshot(const CRect& r) const {
    Picture p;
    p.name = "snapshot";
    const QRect area = QRect(r.left, r.top, r.Width(), r.Height()).intersected(m_image.rect());
    p.width = r.Width() > 0 ? r.Width() : 0;
    p.height = r.Height() > 0 ? r.Height() : 0;
    p.pixels.assign(static_cast<std::size_t>(p.width) * p.height, 0xFFFFFFFFu);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(m_image.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x)
            p.pixels[static_cast<std::size_t>(y - r.top) * p.width + (x - r.left)] = line[x] | 0xFF000000u;
    }
    return p;
}

QBrush QtCanvasDC::QtBrush(const Brush& b) const {
    switch (b.kind) {
        case Brush::Null: return Qt::NoBrush;
        case Brush::Solid: return QBrush(ToQColor(b.colour));
        case Brush::Hatched: {
            Qt::BrushStyle style = Qt::DiagCrossPattern;
            switch (b.hatch) {
                case HS_HORIZONTAL: style = Qt::HorPattern; break;
                case HS_VERTICAL: style = Qt::VerPattern; break;
                case HS_FDIAGONAL: style = Qt::FDiagPattern; break;
                case HS_BDIAGONAL: style = Qt::BDiagPattern; break;
                case HS_CROSS: style = Qt::CrossPattern; break;
                default: style = Qt::DiagCrossPattern; break;
            }
            return QBrush(ToQColor(b.colour), style);
        }
    }
    return Qt::NoBrush;
}

void QtCanvasDC::ApplyPenAndBrush() {
    if (m_pen.style == PS_NULL) {
        m_painter.setPen(Qt::NoPen);
    } else {
        QPen p(ToQColor(m_pen.colour));
        p.setWidth(m_pen.width <= 1 ? 0 : m_pen.width);  // 0: cosmetic one-pixel pen
        switch (m_pen.style) {
            case PS_DASH: p.setStyle(Qt::DashLine); break;
            case PS_DOT: p.setStyle(Qt::DotLine); break;
            case PS_DASHDOT: p.setStyle(Qt::DashDotLine); break;
            default: p.setStyle(Qt::SolidLine); break;
        }
        m_painter.setPen(p);
    }
    m_painter.setBrush(QtBrush(m_brush));
    m_painter.setBackground(QBrush(ToQColor(m_bkColour)));
    m_painter.setBackgroundMode(m_bkMode == OPAQUE ? Qt::OpaqueMode : Qt::TransparentMode);
    ApplyRop2();
}

void QtCanvasDC::ApplyRop2() {
    switch (m_rop2) {
        case R2_XORPEN: m_painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination); break;
        case R2_MASKPEN: m_painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination); break;
        case R2_NOT: m_painter.setCompositionMode(QPainter::RasterOp_NotDestination); break;
        default: m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver); break;
    }
}

Pen QtCanvasDC::SelectPen(const Pen& pen) { auto old = m_pen; m_pen = pen; ApplyPenAndBrush(); return old; }
Brush QtCanvasDC::SelectBrush(const Brush& brush) { auto old = m_brush; m_brush = brush; ApplyPenAndBrush(); return old; }
Font QtCanvasDC::SelectFont(const Font& font) { auto old = m_font; m_font = font; return old; }
COLORREF QtCanvasDC::SetTextColor(COLORREF c) { auto old = m_textColour; m_textColour = c; return old; }
COLORREF QtCanvasDC::SetBkColor(COLORREF c) { auto old = m_bkColour; m_bkColour = c; ApplyPenAndBrush(); return old; }
int QtCanvasDC::SetBkMode(int mode) { auto old = m_bkMode; m_bkMode = mode; ApplyPenAndBrush(); return old; }
int QtCanvasDC::SetROP2(int rop2) { auto old = m_rop2; m_rop2 = rop2; ApplyRop2(); return old; }

CPoint QtCanvasDC::MoveTo(int x, int y) { auto old = m_pos; m_pos = {x, y}; return old; }

void QtCanvasDC::LineTo(int x, int y) {
    // GDI leaves out the end point of a line.
    if (m_pen.style != PS_NULL) {
        const int dx = x - m_pos.x, dy = y - m_pos.y;
        if (dx != 0 || dy != 0) {
            const int steps = std::max(std::abs(dx), std::abs(dy));
            // The last drawn pixel is one step short of (x, y).
            const double ex = m_pos.x + dx * double(steps - 1) / steps;
            const double ey = m_pos.y + dy * double(steps - 1) / steps;
            if (m_pen.width <= 1)
                m_painter.drawLine(QPoint(m_pos.x, m_pos.y), QPoint(int(std::lround(ex)), int(std::lround(ey))));
            else
                m_painter.drawLine(QPoint(m_pos.x, m_pos.y), QPoint(x, y));
        }
    }
    m_pos = {x, y};
}

void QtCanvasDC::Rectangle(int l, int t, int r, int b) {
    if (r - l < 1 || b - t < 1) return;
    // A one-pixel outline on l..r-1 / t..b-1; with a null pen the fill covers l..r-2 / t..b-2.
    m_painter.drawRect(QRect(l, t, r - l - 1, b - t - 1));
}

void QtCanvasDC::Ellipse(int l, int t, int r, int b) {
    if (r - l < 1 || b - t < 1) return;
    m_painter.drawEllipse(QRect(l, t, r - l - 1, b - t - 1));
}

void QtCanvasDC::RoundRect(int l, int t, int r, int b, int ew, int eh) {
    if (r - l < 1 || b - t < 1) return;
    m_painter.drawRoundedRect(QRect(l, t, r - l - 1, b - t - 1), ew / 2.0, eh / 2.0);
}

void QtCanvasDC::Polygon(const std::vector<CPoint>& points) {
    QPolygon poly;
    for (auto p : points) poly << QPoint(p.x, p.y);
    m_painter.drawPolygon(poly);
}

void QtCanvasDC::Polyline(const std::vector<CPoint>& points) {
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        MoveTo(points[i].x, points[i].y);
        LineTo(points[i + 1].x, points[i + 1].y);
    }
}

void QtCanvasDC::SetPixel(int x, int y, COLORREF c) {
    if (x >= 0 && y >= 0 && x < m_image.width() && y < m_image.height() && m_clip.contains(QPoint(x, y)))
        m_image.setPixel(x, y, ToQColor(c).rgb());
}

void QtCanvasDC::FillRect(const CRect& r, const Brush& brush) {
    if (r.IsRectEmpty()) return;
    const auto mode = m_painter.compositionMode();
    m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    m_painter.fillRect(QRect(r.left, r.top, r.Width(), r.Height()), QtBrush(brush));
    m_painter.setCompositionMode(mode);
}

void QtCanvasDC::FillSolidRect(const CRect& r, COLORREF c) { FillRect(r, Brush::SolidBrush(c)); }

void QtCanvasDC::FrameRect(const CRect& r, const Brush& brush) {
    if (r.IsRectEmpty()) return;
    FillRect(CRect(r.left, r.top, r.right, r.top + 1), brush);
    FillRect(CRect(r.left, r.bottom - 1, r.right, r.bottom), brush);
    FillRect(CRect(r.left, r.top, r.left + 1, r.bottom), brush);
    FillRect(CRect(r.right - 1, r.top, r.right, r.bottom), brush);
}

void QtCanvasDC::TextOut(int x, int y, std::string_view text) {
    if (text.empty()) return;
    const QFont f = QtFontFor(m_font);
    const QString s = Q(text);
    const QFontMetrics fm(f);
    const auto mode = m_painter.compositionMode();
    m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (m_bkMode == OPAQUE)
        m_painter.fillRect(QRect(x, y, fm.horizontalAdvance(s), fm.height()), ToQColor(m_bkColour));
    m_painter.save();
    m_painter.setFont(f);
    m_painter.setPen(ToQColor(m_textColour));
    m_painter.setBackgroundMode(Qt::TransparentMode);
    m_painter.drawText(QPoint(x, y + fm.ascent()), s);
    m_painter.restore();
    m_painter.setCompositionMode(mode);
}

int QtCanvasDC::DrawText(std::string_view text, CRect& r, unsigned format) {
    const QFont f = QtFontFor(m_font);
    const QFontMetrics fm(f);
    QString s = Q(text);
    if (!(format & DT_NOPREFIX)) {
        // '&' marks a mnemonic: it is not drawn ("&&" draws one '&').
        QString out;
        for (int i = 0; i < s.size(); ++i) {
            if (s[i] == '&' && i + 1 < s.size()) { out += s[++i]; continue; }
            out += s[i];
        }
        s = out;
    }
    int flags = 0;
    if (format & DT_CENTER) flags |= Qt::AlignHCenter;
    else if (format & DT_RIGHT) flags |= Qt::AlignRight;
    else flags |= Qt::AlignLeft;
    if (format & DT_SINGLELINE) {
        flags |= Qt::TextSingleLine;
        if (format & DT_VCENTER) flags |= Qt::AlignVCenter;
        else if (format & DT_BOTTOM) flags |= Qt::AlignBottom;
        else flags |= Qt::AlignTop;
    } else {
        flags |= Qt::AlignTop;
        if (format & DT_WORDBREAK) flags |= Qt::TextWordWrap;
    }
    const QRect box(r.left, r.top, r.Width(), r.Height());
    const QRect bound = fm.boundingRect(box, flags, s);
    if (format & DT_CALCRECT) {
        r.right = r.left + bound.width();
        r.bottom = r.top + bound.height();
        return bound.height();
    }
    const auto mode = m_painter.compositionMode();
    m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (m_bkMode == OPAQUE) m_painter.fillRect(bound, ToQColor(m_bkColour));
    m_painter.save();
    if (!(format & DT_NOCLIP)) m_painter.setClipRect(box, Qt::IntersectClip);
    m_painter.setFont(f);
    m_painter.setPen(ToQColor(m_textColour));
    m_painter.setBackgroundMode(Qt::TransparentMode);
    m_painter.drawText(box, flags, s);
    m_painter.restore();
    m_painter.setCompositionMode(mode);
    return bound.height();
}

CSize QtCanvasDC::GetTextExtent(std::string_view text) const {
    const QFontMetrics fm(QtFontFor(m_font));
    return {fm.horizontalAdvance(Q(text)), fm.height()};
}

int QtCanvasDC::GetTextHeight() const { return QFontMetrics(QtFontFor(m_font)).height(); }

static QPainter::CompositionMode ModeFor(std::uint32_t rop) {
    switch (rop) {
        case SRCAND: return QPainter::RasterOp_SourceAndDestination;
        case SRCPAINT: return QPainter::RasterOp_SourceOrDestination;
        case SRCINVERT: return QPainter::RasterOp_SourceXorDestination;
        case NOTSRCCOPY: return QPainter::RasterOp_NotSource;
        default: return QPainter::CompositionMode_Source;
    }
}

bool QtCanvasDC::BlitDirect(const Picture& pic, int x, int y, std::uint32_t rop) {
    // The painter draws at once (nothing is queued), so rows can be written straight into the
    // image when nothing the painter adds would change them: no clip, no transform, RGB32.
    if (rop != SRCCOPY && rop != SRCAND) return false;
    if (m_image.format() != QImage::Format_RGB32 || m_painter.hasClipping() || !m_painter.transform().isIdentity())
        return false;
    if (pic.pixels.size() < static_cast<std::size_t>(pic.width) * static_cast<std::size_t>(pic.height)) return false;
    const QRect area = QRect(x, y, pic.width, pic.height).intersected(m_image.rect());
    if (area.isEmpty()) return true;
    const std::size_t columns = static_cast<std::size_t>(area.width());
    for (int row = area.top(); row <= area.bottom(); ++row) {
        auto* dst = reinterpret_cast<std::uint32_t*>(m_image.scanLine(row)) + area.left();
        const std::uint32_t* src = &pic.pixels[static_cast<std::size_t>(row - y) * pic.width + (area.left() - x)];
        if (rop == SRCCOPY) {
            std::memcpy(dst, src, columns * 4);
        } else {
            for (std::size_t i = 0; i < columns; ++i) dst[i] = (dst[i] & src[i]) | 0xFF000000u;
        }
    }
    return true;
}

void QtCanvasDC::DrawPicture(const Picture& pic, int x, int y, std::uint32_t rop) {
    if (pic.IsNull()) return;
    if (BlitDirect(pic, x, y, rop)) return;
    const auto mode = m_painter.compositionMode();
    m_painter.setCompositionMode(ModeFor(rop));
    m_painter.drawImage(QPoint(x, y), PictureView(pic));
    m_painter.setCompositionMode(mode);
}

void QtCanvasDC::StretchPicture(const Picture& pic, const CRect& dest, const CRect& src, std::uint32_t rop) {
    if (pic.IsNull() || dest.IsRectEmpty() || src.IsRectEmpty()) return;
    const auto mode = m_painter.compositionMode();
    m_painter.setCompositionMode(ModeFor(rop));
    m_painter.drawImage(QRect(dest.left, dest.top, dest.Width(), dest.Height()), PictureView(pic),
                        QRect(src.left, src.top, src.Width(), src.Height()));
    m_painter.setCompositionMode(mode);
}

CRect QtCanvasDC::GetClipBox() const {
    const QRect b = m_clip.boundingRect();
    return CRect(b.left(), b.top(), b.left() + b.width(), b.top() + b.height());
}

void QtCanvasDC::ExcludeClipRect(const CRect& r) {
    m_clip = m_clip.subtracted(QRegion(r.left, r.top, r.Width(), r.Height()));
    m_painter.setClipRegion(m_clip);
}

void QtCanvasDC::ResetClip() {
    m_clip = QRegion(0, 0, m_image.width(), m_image.height());
    m_painter.setClipping(false);
}

namespace {

// White under a pixel of the given alpha (0..255) and straight colour channel.
inline std::uint32_t OverWhite(std::uint32_t channel, std::uint32_t alpha) {
    return (channel * alpha + 255u * (255u - alpha) + 127u) / 255u;
}

// One ARGB32 (not premultiplied) pixel flattened onto white, as 0xFFRRGGBB.
inline std::uint32_t FlattenArgb(QRgb p) {
    const std::uint32_t a = p >> 24;
    if (a == 255u) return p;
    if (a == 0u) return 0xFFFFFFFFu;
    return 0xFF000000u | (OverWhite((p >> 16) & 0xFF, a) << 16) | (OverWhite((p >> 8) & 0xFF, a) << 8) |
           OverWhite(p & 0xFF, a);
}

// The decoder's image copied once into the canvas's form (0xFFRRGGBB rows), flattened onto white
// where it has transparency. The formats the image readers give for GIF and BMP are copied
// directly; anything rarer is first converted to ARGB32.
void CopyFlattened(const QImage& decoded, std::vector<std::uint32_t>& out) {
    const int w = decoded.width(), h = decoded.height();
    out.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    switch (decoded.format()) {
    case QImage::Format_RGB32:  // opaque: nothing to flatten
        for (int y = 0; y < h; ++y)
            std::memcpy(&out[static_cast<std::size_t>(y) * w], decoded.constScanLine(y), static_cast<std::size_t>(w) * 4);
        return;
    case QImage::Format_ARGB32:
        for (int y = 0; y < h; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(decoded.constScanLine(y));
            auto* dst = &out[static_cast<std::size_t>(y) * w];
            for (int x = 0; x < w; ++x) dst[x] = FlattenArgb(line[x]);
        }
        return;
    case QImage::Format_Indexed8: {
        std::uint32_t table[256];
        const QList<QRgb> colours = decoded.colorTable();
        for (int i = 0; i < 256; ++i) table[i] = i < colours.size() ? FlattenArgb(colours[i]) : 0xFF000000u;
        for (int y = 0; y < h; ++y) {
            const uchar* line = decoded.constScanLine(y);
            auto* dst = &out[static_cast<std::size_t>(y) * w];
            for (int x = 0; x < w; ++x) dst[x] = table[line[x]];
        }
        return;
    }
    default:
        CopyFlattened(decoded.convertToFormat(decoded.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32),
                      out);
        return;
    }
}

}  // namespace

namespace {

QByteArray Unowned(const std::vector<std::uint8_t>& bytes) {
    return QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

// The format that a picture file's first bytes name: GIF, BMP or PNG; empty for any other.
QByteArray FormatOf(const QByteArray& head) {
    if (head.startsWith("GIF8")) return "gif";
    if (head.startsWith("BM")) return "bmp";
    if (head.startsWith("\x89PNG\r\n\x1a\n")) return "png";
    return {};
}

// Reads the image on device. A format its first bytes name is read by that format's reader
// alone: the readers of the other formats (plugins among them) are neither loaded nor asked.
// Bytes that this reader does not take are read as any other file is, by what their
// contents look like.
QImage ReadImage(QIODevice& device) {
    const QByteArray format = FormatOf(device.peek(8));
    QImage image;
    if (!format.isEmpty()) {
        QImageReader reader(&device, format);
        reader.setAutoDetectImageFormat(false);
        if (reader.read(&image) && !image.isNull()) return image;
        device.seek(0);
    }
    QImageReader reader(&device);
    if (!reader.read(&image)) return {};
    return image;
}

PicturePtr ToPicture(const QImage& decoded, std::string name) {
    if (decoded.isNull()) return nullptr;
    auto pic = std::make_shared<Picture>();
    pic->name = std::move(name);
    pic->width = decoded.width();
    pic->height = decoded.height();
    CopyFlattened(decoded, pic->pixels);
    return pic;
}

}  // namespace

QImage ReadImageFile(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return ReadImage(file);
}

PicturePtr DecodePictureFile(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return ToPicture(ReadImageFile(path), slash == std::string::npos ? path : path.substr(slash + 1));
}

PicturePtr DecodePictureBytes(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    QByteArray data = Unowned(bytes);
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    return ToPicture(ReadImage(buffer), name);
}

std::pair<int, int> PictureBytesSize(const std::vector<std::uint8_t>& bytes) {
    QByteArray data = Unowned(bytes);
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) return {0, 0};
    return {size.width(), size.height()};
}

void InstallQtPictureDecoder() {
    SetPictureDecoder(DecodePictureFile);
    SetPictureMemoryDecoder(DecodePictureBytes, PictureBytesSize);
}

namespace {
class QtNotifier : public Notifier {
public:
    void Beep() override { QApplication::beep(); }
    int MessageBox(const std::string& text, const std::string& caption, int icon, int buttons) override {
        QMessageBox box(QApplication::activeWindow());
        box.setWindowTitle(QString::fromStdString(caption));
        box.setText(QString::fromStdString(text));
        switch (icon) {
            case MB_ICONERROR: box.setIcon(QMessageBox::Critical); break;
            case MB_ICONWARNING: box.setIcon(QMessageBox::Warning); break;
            case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
            case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
            default: box.setIcon(QMessageBox::NoIcon); break;
        }
        if (buttons == MB_YESNO) box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        else if (buttons == MB_OKCANCEL) box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        else box.setStandardButtons(QMessageBox::Ok);
        switch (box.exec()) {
            case QMessageBox::Yes: return IDYES;
            case QMessageBox::No: return IDNO;
            case QMessageBox::Cancel: return IDCANCEL;
            default: return IDOK;
        }
    }
};
}  // namespace

void InstallQtNotifier() {
    static QtNotifier notifier;
    SetNotifier(&notifier);
}

}  // namespace platform
