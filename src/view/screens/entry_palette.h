// CEntryPalette: the palette, keypad, sample-grid and variant-grid arithmetic that every
// identification screen shares, the frames around the hovered sample and the chosen body
// variant, and the brush of the palettes' colours. The geometry itself (m_palette, m_samples,
// m_grid) is the view's: the screens and the entry reset set it; this class hit-tests and
// frames by it.
//
// Hit boxes are open: a point on a box's border lies outside it. Cell arithmetic truncates
// toward zero, as the canvas coordinates are never negative inside a box.
#pragma once
#include "platform/dc.h"
#include "platform/gdi.h"

namespace ralvik {

class CRalvikView;

class CEntryPalette {
public:
    explicit CEntryPalette(CRalvikView& view) : m_view(view) {}
    CEntryPalette(const CEntryPalette&) = delete;
    CEntryPalette& operator=(const CEntryPalette&) = delete;

    // The cell of the active palette column under (x, y) becomes the hovered cell and the
    // colour of the mark being entered (no mark at the complete marking).
    void PaletteHit(int x, int y);
    // Top-left corner of the hovered palette cell.
    platform::CPoint PaletteCellPoint() const;
    // The sample cell under (x, y) becomes the hovered sample (-1 while the sample picture has
    // no cells).
    void GridCellAt(int x, int y);
    platform::CPoint GridCellPoint() const;
    // Cell of the variant grid under (x, y), counted from the top visible row.
    int VariantAt(int x, int y) const;
    // The digit of the hovered colour of the band, capacitor-band and inductor palettes, which
    // share the digit colours: black..white give 0..9; silver, gold, no cell and black at mark
    // position 0 give -1.
    double ColourDigit() const;
    // The red frame around the hovered sample.
    void DrawSampleFrame(platform::CDC& dc) const;
    // The frame around the chosen body variant; nothing on a screen without a strip of body
    // pictures, nor around a cell scrolled out of sight.
    void DrawVariantFrame(platform::CDC& dc) const;

    // The palettes' brush: the colour of a cell of the band (Rez), diode/zener/varicap (Dsv),
    // four- and two-dot transistor (Tranz4, Tranz2) and SOD-80 (Sod) palettes; a null brush for
    // an index outside the palette.
    void SetBrushRez(int index);
    void SetBrushDsv(int index);
    void SetBrushTranz4(int index);
    void SetBrushTranz2(int index);
    void SetBrushSod(int index);
    platform::Brush m_paletteBrush = platform::Brush::NullBrush();

private:
    CRalvikView& m_view;
};

}  // namespace ralvik
