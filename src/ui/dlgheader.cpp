#include "ui/dlgheader.h"

#include <map>

namespace ralvik {

HeaderLayout HeaderLayoutFor(const std::string& dialogClass) {
    // band height, title (x, y), subtitle (x, y), second bitmap, third line
    static const std::map<std::string, HeaderLayout> table = {
        {"CAboutDlg", {60, 60, 5, 70, 35}},
        {"CAddBase", {140, 300, 15, 350, 50}},
        {"CAddSpisok", {120, 120, 15, 170, 50}},
        {"CCalcParSC", {120, 140, 15, 150, 50, true}},
        {"CCalcParSR", {120, 140, 15, 150, 50, true}},
        {"CCalcPosSC", {120, 140, 15, 150, 50, true}},
        {"CCalcPosSR", {120, 140, 15, 150, 50, true}},
        {"CCilOdnKat", {120, 130, 15, 140, 50}},
        {"CInfoBase", {120, 140, 15, 150, 50}},
        {"CInfoVer", {120, 140, 15, 150, 50}},
        {"CKalkulator", {120, 140, 15, 150, 50}},
        {"CLanguage", {140, 140, 15, 150, 50}},
        {"CObPreobR", {120, 280, 15, 350, 50}},
        {"CObratOpredRC", {105, 140, 15, 150, 50, false, true, 150, 70}},
        {"COprc", {120, 130, 15, 140, 50}},
        {"COprl", {120, 130, 15, 140, 50}},
        {"CParamKalk", {120, 140, 15, 150, 50}},
        {"CParamSprav", {120, 140, 15, 150, 50}},
        {"Cprog_dvdf", {120, 140, 15, 150, 50}},
        {"CProvodniki", {105, 140, 15, 150, 50}},
        {"CReacCPlus", {120, 140, 15, 150, 50}},
        {"CReacLPlus", {120, 140, 15, 150, 50}},
        {"CReactC", {120, 140, 15, 150, 50}},
        {"CReactL", {120, 140, 15, 150, 50}},
        {"CTorKatFerKol", {120, 130, 15, 140, 50}},
    };
    const auto it = table.find(dialogClass);
    return it == table.end() ? HeaderLayout{} : it->second;
}

void PaintDialogHeader(platform::CDC& dc, const HeaderLayout& layout, int clientWidth,
                       const platform::Picture* headerBitmap, const platform::Picture* secondBitmap,
                       const HeaderTexts& texts) {
    using namespace platform;
    dc.FillRect(CRect(0, 0, clientWidth, layout.bandHeight), Brush::SolidBrush(RGB(255, 255, 255)));
    if (headerBitmap && !headerBitmap->IsNull()) dc.DrawPicture(*headerBitmap, 0, 0, SRCCOPY);
    if (layout.hasSecondBitmap && secondBitmap && !secondBitmap->IsNull()) dc.DrawPicture(*secondBitmap, 10, 130, SRCAND);
    const Font oldFont = dc.GetFont();
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    const COLORREF oldColour = dc.SetTextColor(RGB(0, 0, 255));
    dc.SelectFont(Font{"Arial", 28, 700});
    dc.TextOut(layout.titleX, layout.titleY, texts.title);
    dc.SetTextColor(RGB(128, 128, 255));
    dc.SelectFont(Font{"Arial", 18, 700});
    dc.TextOut(layout.subtitleX, layout.subtitleY, texts.subtitle);
    if (layout.hasThirdLine) dc.TextOut(layout.thirdX, layout.thirdY, texts.thirdLine);
    dc.SelectFont(oldFont);
    dc.SetTextColor(oldColour);
    dc.SetBkMode(oldMode);
}

}  // namespace ralvik
