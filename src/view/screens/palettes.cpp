// Entry mechanics shared by every identification screen: palette, keypad, sample-grid and
// variant-grid hit-tests, the digit of a hovered colour, the frames around the hovered sample and
// the chosen body variant, and the palettes' brushes.
#include "view/screens/entry_palette.h"

#include <algorithm>
#include <array>

#include "marking/bandcolours.h"
#include "view/ralvikview.h"

namespace ralvik {

using platform::COLORREF;
using platform::RGB;

namespace {

// The palettes' colours, for the whole program.
constexpr std::array<COLORREF, 12> kRgbRez = [] {
    std::array<COLORREF, 12> rgb{};
    for (std::size_t i = 0; i < rgb.size(); ++i) rgb[i] = RGB(kBandColours[i].r, kBandColours[i].g, kBandColours[i].b);
    return rgb;
}();
constexpr std::array<COLORREF, 9> kRgbDsv{RGB(0, 0, 255),   RGB(192, 192, 192), RGB(255, 255, 0),
                                          RGB(255, 255, 255), RGB(0, 255, 0),   RGB(0, 0, 0),
                                          RGB(255, 128, 64), RGB(255, 0, 0),    RGB(0, 128, 255)};
constexpr std::array<COLORREF, 14> kRgbTranz4{
    RGB(128, 0, 0),   RGB(255, 0, 0),     RGB(255, 255, 196), RGB(0, 0, 255),  RGB(192, 192, 192),
    RGB(255, 255, 0), RGB(0, 255, 0),     RGB(255, 128, 255), RGB(255, 255, 255), RGB(0, 128, 255),
    RGB(255, 128, 64), RGB(0, 128, 128),  RGB(100, 132, 15),  RGB(0, 255, 255)};
constexpr std::array<COLORREF, 13> kRgbTranz2{
    RGB(236, 0, 0),   RGB(255, 255, 0),   RGB(0, 128, 0),   RGB(0, 128, 255), RGB(0, 0, 255),
    RGB(255, 255, 255), RGB(128, 0, 0),   RGB(238, 238, 238), RGB(255, 128, 64), RGB(244, 183, 94),
    RGB(192, 192, 192), RGB(164, 0, 0),   RGB(219, 133, 78)};
constexpr std::array<COLORREF, 6> kRgbSod{RGB(0, 0, 0),     RGB(255, 0, 0),     RGB(255, 255, 0),
                                          RGB(0, 255, 0), RGB(192, 192, 192), RGB(255, 255, 255)};

template <std::size_t N>
platform::Brush PaletteBrush(const std::array<COLORREF, N>& palette, int index) {
    // Callers test for -1 first; anything else outside the palette gives no brush at all.
    if (index < 0 || index >= static_cast<int>(N)) return platform::Brush::NullBrush();
    return platform::Brush::SolidBrush(palette[static_cast<std::size_t>(index)]);
}

}  // namespace

// --- brushes ------------------------------------------------------------------------------------
void CEntryPalette::SetBrushRez(int index) { m_paletteBrush = PaletteBrush(kRgbRez, index); }
void CEntryPalette::SetBrushDsv(int index) { m_paletteBrush = PaletteBrush(kRgbDsv, index); }
void CEntryPalette::SetBrushTranz4(int index) { m_paletteBrush = PaletteBrush(kRgbTranz4, index); }
void CEntryPalette::SetBrushTranz2(int index) { m_paletteBrush = PaletteBrush(kRgbTranz2, index); }
void CEntryPalette::SetBrushSod(int index) { m_paletteBrush = PaletteBrush(kRgbSod, index); }

// --- hit-tests ----------------------------------------------------------------------------------
void CEntryPalette::PaletteHit(int x, int y) {
    PaletteGeometry& palette = m_view.m_palette;
    const int cell = (x - palette.x) / palette.cellWidth + ((y - palette.y) / palette.cellHeight) * palette.columns;
    palette.hovered = cell;
    const int p = m_view.m_markPos;
    if (p >= 0 && p < kMarkPositions) m_view.m_colour[p] = cell;
}

platform::CPoint CEntryPalette::PaletteCellPoint() const {
    const PaletteGeometry& palette = m_view.m_palette;
    const int c = palette.hovered, cols = std::max(1, palette.columns);
    return {(c % cols) * palette.cellWidth + palette.x, (c / cols) * palette.cellHeight + palette.y};
}

void CEntryPalette::GridCellAt(int x, int y) {
    SampleGrid& samples = m_view.m_samples;
    // A screen whose sample picture did not load has no cells to hit.
    if (samples.cellWidth <= 0 || samples.cellHeight <= 0) {
        samples.hovered = -1;
        return;
    }
    samples.hovered = (x - samples.x) / samples.cellWidth + ((y - samples.y) / samples.cellHeight) * samples.columns;
}

platform::CPoint CEntryPalette::GridCellPoint() const {
    const SampleGrid& samples = m_view.m_samples;
    const int c = samples.hovered, cols = std::max(1, samples.columns);
    return {(c % cols) * samples.cellWidth + samples.x, (c / cols) * samples.cellHeight + samples.y};
}

int CEntryPalette::VariantAt(int x, int y) const {
    const VariantGrid& grid = m_view.m_grid;
    return (x - grid.x) / grid.cellWidth + ((y - grid.y) / grid.cellHeight) * grid.columns;
}

double CEntryPalette::ColourDigit() const {
    const int cell = m_view.m_palette.hovered;
    if (cell < 2 || cell > 11) return -1;
    // A leading black band would be a leading zero.
    if (cell == 2 && m_view.m_markPos == 0) return -1;
    return cell - 2;
}

// --- frames -------------------------------------------------------------------------------------
void CEntryPalette::DrawSampleFrame(platform::CDC& dc) const {
    const platform::CPoint p = GridCellPoint();
    const SampleGrid& samples = m_view.m_samples;
    const platform::Brush oldBrush = dc.SelectBrush(platform::Brush::NullBrush());
    const platform::Pen oldPen = dc.SelectPen(platform::Pen{platform::PS_SOLID, 2, platform::RGB(255, 0, 0)});
    dc.Rectangle(p.x, p.y, p.x + samples.cellWidth + 2, p.y + samples.cellHeight + 2);
    dc.SelectPen(oldPen);
    dc.SelectBrush(oldBrush);
}

void CEntryPalette::DrawVariantFrame(platform::CDC& dc) const {
    // No frame where there is no strip to frame, nor around a cell scrolled out of sight.
    const int variant = m_view.m_bodyVariant;
    if (!m_view.ShowsAppearanceStrip() || variant < 0) return;
    const VariantGrid& grid = m_view.m_grid;
    const int i = variant - grid.topRow;
    const int cols = std::max(1, grid.columns);
    if (i < 0 || i >= grid.visibleRows * cols) return;
    const int x = (i % cols) * grid.cellWidth + grid.x;
    const int y = (i / cols) * grid.cellHeight + grid.y;
    const platform::Pen oldPen = dc.SelectPen(platform::Pen{platform::PS_SOLID, 1, platform::RGB(255, 0, 0)});
    dc.SetROP2(platform::R2_MASKPEN);  // stays in force after the call
    dc.Rectangle(x, y, x + grid.cellWidth + 1, y + grid.cellHeight + 1);
    dc.SelectPen(oldPen);
}

}  // namespace ralvik
