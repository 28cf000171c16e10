// CStartPage: the page the program opens with: logo, version, the description lines of the
// language file, the news blocks and the check box that keeps the page for the next start; and
// the leaving of it for the identification screens.
#pragma once
#include "platform/dc.h"
#include "platform/picture.h"

namespace ralvik {

class CRalvikView;

class CStartPage {
public:
    explicit CStartPage(CRalvikView& view) : m_view(view) {}
    CStartPage(const CStartPage&) = delete;
    CStartPage& operator=(const CStartPage&) = delete;

    // The whole page on the canvas; the page's line height is measured while painting.
    void Draw(platform::CDC& dc, int lineHeight, int offset);
    // The check box in its state (the view keeps the button: its mouse dispatch drives it).
    void DrawCheckButton(platform::CDC& dc);
    // Leaves the page: the check box decides whether the page shows at the next start (the
    // settings are saved), the frame is activated, the navigation buttons take their places on
    // the identification screen, the view copies the databases' sizes and versions from the
    // frame and the entry starts anew.
    void Leave();

    // The page's bitmaps with their sizes (loaded with the view's pictures before the window
    // exists; the separator is released when the page is left).
    struct StartBitmap {
        platform::PicturePtr picture;
        int height = 0;
        int width = 0;
    };
    StartBitmap m_headerIcon, m_logo, m_separator, m_newsTitleIcon, m_newsBullet;
    // Text height of the canvas's system font; set while painting, or by the view when the page
    // is left before the first paint.
    int m_lineHeight = 0;

private:
    CRalvikView& m_view;
};

}  // namespace ralvik
