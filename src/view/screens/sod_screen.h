// CSodScreen: the chip-diode screens, glass diodes in SOD-123 packages (picked from a grid of
// package drawings) and SOD-80 packages (picked by the colour of their one band).
#pragma once
#include "view/screens/identscreen.h"
#include "view/ralvikview.h"

namespace ralvik {

class CSodScreen : public CIdentScreen {
public:
    explicit CSodScreen(CRalvikView& view) : CIdentScreen(view) {}

    // Cells of the SOD-123 package drawings ("dsod_123.gif").
    static constexpr int kSampleCellWidth = 109;
    static constexpr int kSampleCellHeight = 83;

    void Draw(platform::CDC& dc, int lineHeight, int offset, int flag) override;
    void Pick(unsigned flags, int x, int y) override;
    void Hover(unsigned flags, int x, int y) override;

    // Size and columns of the SOD-123 picture, measured when the pictures are loaded.
    const SamplePictureInfo& SamplePicture() const { return m_sod123Sample; }
    void SetSamplePicture(const SamplePictureInfo& info) { m_sod123Sample = info; }

private:
    bool InSod123Grid(int x, int y) const;

    SamplePictureInfo m_sod123Sample;  // "dsod_123.gif"
};

}  // namespace ralvik
