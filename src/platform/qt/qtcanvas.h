// The device context over a QImage: GDI's rules (edges, null pens, raster operations,
// top-left anchored text, fonts by cell height) on QPainter with antialiasing off.
#pragma once
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <map>
#include <memory>
#include <tuple>

#include "platform/dc.h"

namespace platform {

// The Qt font that gives a GDI font: a positive height is the cell height, a negative one
// the character (em) height. Results are cached.
QFont QtFontFor(const Font& font);
QImage PictureToImage(const Picture& pic);  // shares no memory with pic: a deep copy
// The picture's pixels seen as an RGB32 image without a copy: valid while pic lives unchanged.
// (A picture whose buffer is shorter than its size gives a padded copy instead.)
QImage PictureView(const Picture& pic);
QColor ToQColor(COLORREF c);

class QtCanvasDC : public CDC {
public:
    // Draws on image (which must outlive this context); RGB32 images take every raster operation.
    explicit QtCanvasDC(QImage& image);
    ~QtCanvasDC() override;

    Pen SelectPen(const Pen& pen) override;
    Brush SelectBrush(const Brush& brush) override;
    Font SelectFont(const Font& font) override;
    Pen GetPen() const override { return m_pen; }
    Brush GetBrush() const override { return m_brush; }
    Font GetFont() const override { return m_font; }
    COLORREF SetTextColor(COLORREF c) override;
    COLORREF GetTextColor() const override { return m_textColour; }
    COLORREF SetBkColor(COLORREF c) override;
    COLORREF GetBkColor() const override { return m_bkColour; }
    int SetBkMode(int mode) override;
    int GetBkMode() const override { return m_bkMode; }
    int SetROP2(int rop2) override;
    int GetROP2() const override { return m_rop2; }

    CPoint MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Rectangle(int l, int t, int r, int b) override;
    void Ellipse(int l, int t, int r, int b) override;
    void RoundRect(int l, int t, int r, int b, int ew, int eh) override;
    void Polygon(const std::vector<CPoint>& points) override;
    void Polyline(const std::vector<CPoint>& points) override;
    void SetPixel(int x, int y, COLORREF c) override;
    void FillRect(const CRect& r, const Brush& brush) override;
    void FillSolidRect(const CRect& r, COLORREF c) override;
    void FrameRect(const CRect& r, const Brush& brush) override;

    void TextOut(int x, int y, std::string_view text) override;
    int DrawText(std::string_view text, CRect& r, unsigned format) override;
    CSize GetTextExtent(std::string_view text) const override;
    int GetTextHeight() const override;

    using CDC::DrawPicture;
    void DrawPicture(const Picture& pic, int x, int y, std::uint32_t rop) override;
    void StretchPicture(const Picture& pic, const CRect& dest, const CRect& src, std::uint32_t rop) override;

    std::unique_ptr<CDC> CreateCompatibleDC(int width, int height) const override;
    Picture Snapshot(const CRect& r) const override;

    CRect GetClipBox() const override;
    void ExcludeClipRect(const CRect& r) override;
    void ResetClip() override;

    QPainter& painter() { return m_painter; }

private:
    std::unique_ptr<QImage> m_owned;  // set for memory contexts that own their image
    QtCanvasDC(std::unique_ptr<QImage> owned);
    // SRCCOPY and SRCAND of a whole picture, one row at a time, when nothing clips or
    // transforms; false when the painter must draw it.
    bool BlitDirect(const Picture& pic, int x, int y, std::uint32_t rop);
    void ApplyPenAndBrush();
    void ApplyRop2();
    QBrush QtBrush(const Brush& b) const;

    QImage& m_image;  // declared after m_owned: may refer to it
    QPainter m_painter;
    Pen m_pen;
    Brush m_brush;
    Font m_font = SystemFont();
    COLORREF m_textColour = RGB(0, 0, 0);
    COLORREF m_bkColour = RGB(255, 255, 255);
    int m_bkMode = OPAQUE;
    int m_rop2 = R2_COPYPEN;
    CPoint m_pos;
    QRegion m_clip;
};

// Reads an image file as it is (transparency kept); a null image when it cannot. GIF, BMP and
// PNG files are told by their first bytes and read without asking the readers of other formats.
QImage ReadImageFile(const std::string& path);
// Decodes a GIF, BMP or PNG file into a picture flattened onto white; nullptr when it cannot.
PicturePtr DecodePictureFile(const std::string& path);
// The same from a file's bytes in memory, and the size its header gives ({0, 0}: unreadable).
PicturePtr DecodePictureBytes(const std::string& name, const std::vector<std::uint8_t>& bytes);
std::pair<int, int> PictureBytesSize(const std::vector<std::uint8_t>& bytes);
// Installs these as the picture decoders.
void InstallQtPictureDecoder();
// Installs the notifier that beeps and shows QMessageBox (parent may be null).
void InstallQtNotifier();

}  // namespace platform
