// The start page: logo, version, the description lines of the language file, the news blocks
// and the check box that keeps the page for the next start; and the leaving of it.
#include "view/startpage.h"

#include "view/viewframe.h"
#include "view/ralvikview.h"
#include "view/viewsettings.h"
#include "view/viewpainter.h"
#include "view/viewpictures.h"

namespace ralvik {

using platform::CDC;
using platform::RGB;

namespace {

struct LeadLine {
    const char* key;  // nullptr: the literal "+"
    int russianX, englishX, ukrainianX;
};
constexpr LeadLine kLeadLines[] = {
    {"determination", 70, 60, 60}, {"elementreaon", 30, 52, 52}, {"ralvik", 25, 50, 1},
    {"marking", 70, 90, 90},       {nullptr, 130, 130, 130},    {"referencebook", 70, 50, 90},
};

void CopyBitmap(CDC& dc, const platform::PicturePtr& bitmap, int x, int y) {
    if (bitmap && !bitmap->IsNull()) dc.DrawPicture(*bitmap, x, y, platform::SRCCOPY);
}

}  // namespace

void CStartPage::Draw(CDC& dc, int, int) {
    CRalvikView& v = m_view;
    const platform::Font systemFont = dc.GetFont();
    const platform::Font font48{"Arial", 48, 700};
    platform::Font font36{"Arial", 36, 700};
    font36.underline = true;
    const platform::Font font22{"Arial", 22, 700};
    const platform::COLORREF band = RGB(0, 51, 153);

    dc.SetTextColor(RGB(255, 255, 255));
    dc.SetBkMode(platform::TRANSPARENT);
    CopyBitmap(dc, m_logo.picture, 10, 70);
    dc.FillRect(platform::CRect(0, 0, CRalvikView::kCanvasWidth, 50), platform::Brush::SolidBrush(band));

    dc.SelectFont(font22);
    const std::string& header = v.m_texts["newpossibilities"];
    const int headerWidth = dc.GetTextExtent(header).cx;
    dc.TextOut(CRalvikView::kCanvasWidth - headerWidth - 15, 10, header);
    CopyBitmap(dc, m_headerIcon.picture, CRalvikView::kCanvasWidth - headerWidth - 20 - 24, 10);

    dc.FillRect(platform::CRect(0, 610, CRalvikView::kCanvasWidth, 710), platform::Brush::SolidBrush(band));
    v.Painter().DrawNextButton(dc);
    CopyBitmap(dc, m_separator.picture, 280, 120);

    // Left column: the version, then the six lines laid out for the three known files.
    dc.SelectFont(font48);
    int y = 330 + dc.GetTextHeight();
    dc.SelectFont(font36);
    dc.TextOut(120, y, v.m_versionText);
    y += dc.GetTextHeight() + 20;
    dc.SelectFont(font22);
    const std::string& file = v.m_language.fileName;
    const int layout = file == "Russian.lng" ? 0 : file == "English.lng" ? 1 : file == "Ukrainian.lng" ? 2 : -1;
    if (layout >= 0) {
        const int h22 = dc.GetTextHeight();
        for (const auto& line : kLeadLines) {
            const int x = layout == 0 ? line.russianX : layout == 1 ? line.englishX : line.ukrainianX;
            dc.TextOut(x, y, line.key ? v.m_texts[line.key] : std::string("+"));
            y += h22;
        }
    }

    dc.SelectFont(systemFont);
    v.m_startCheckButton.left = 280 + 10;
    v.m_startCheckButton.top = 610 - 20 - 13;
    DrawCheckButton(dc);
    dc.SetTextColor(RGB(255, 255, 255));
    dc.TextOut(v.m_startCheckButton.left + 2 * 13, v.m_startCheckButton.top - 2, v.m_texts["DISP_UNDER_FOLL_START"]);

    // News blocks right of the separator; an empty title hides its block and leaves no gap.
    const int h = dc.GetTextHeight();
    m_lineHeight = h;
    y = 70;
    for (int block = 1; block <= 5; ++block) {
        const std::string& title = v.m_texts.NewsTitle(block);
        if (title.empty()) continue;
        CopyBitmap(dc, m_newsTitleIcon.picture, 295, y);
        dc.SetTextColor(RGB(255, 255, 255));
        dc.TextOut(321, y, title);
        y += h;
        dc.SetTextColor(RGB(221, 221, 238));
        for (int line = 1; line <= 7; ++line) {
            const std::string& text = v.m_texts.NewsLine(block, line);
            if (text.empty()) continue;
            if (v.m_texts.NewsPic(block, line) == "1") CopyBitmap(dc, m_newsBullet.picture, 321, y + 2);
            dc.TextOut(340, y, text);
            y += line == 7 ? 2 * h : h;
        }
        if (v.m_texts.NewsLine(block, 7).empty()) y += h;
    }
    dc.SetTextColor(RGB(0, 0, 0));
}

void CStartPage::DrawCheckButton(CDC& dc) { m_view.Painter().DrawButton(dc, m_view.m_startCheckButton); }

void CStartPage::Leave() {
    CRalvikView& v = m_view;
    v.Pictures().ReadScreenPictures();
    // Checked, with or without the pointer over it, keeps the page for the next start.
    const int check = v.m_startCheckButton.state;
    v.Settings().m_startPageSwitch = check == kCheckOn || check == kCheckOnHover ? 1 : 0;
    v.Settings().SaveSettings();
    if (v.m_frame) v.m_frame->ActivateFrame(-1);
    v.m_screen = kScreenIdentify;
    v.m_nextButton.left = 743;
    v.m_nextButton.top = 465;
    v.m_nextButton.state = kButtonNormal;
    v.m_backButton.left = 712;
    v.m_backButton.top = 465;
    v.m_backButton.state = kButtonDisabled;
    m_separator.picture.reset();
    if (v.m_frame) {
        const CRecordStore& f = v.m_frame->records();
        auto copy = [&v](int db, int count, std::string version) {
            v.m_databases[static_cast<std::size_t>(db)].count = count;
            v.m_databases[static_cast<std::size_t>(db)].version = std::move(version);
        };
        copy(kDbSwitches, f.GetPereklCount(), f.GetPereklVersion());
        copy(kDbPinouts, f.GetPinCount(), f.GetPinVersion());
        copy(kDbMicrocircuits, f.GetMsCount(), f.GetMsVersion());
        copy(kDbPhotoElements, f.GetFotoAlemCount(), f.GetFotoAlemVersion());
        copy(kDbFuseHolders, f.GetDergPredCount(), f.GetDergPredVersion());
        copy(kDbTransistors, f.GetTranzCount(), f.GetTranzVersion());
        copy(kDbDiodes, f.GetDiodCount(), f.GetDiodVersion());
        copy(kDbZeners, f.GetStabCount(), f.GetStabVersion());
        copy(kDbVaricaps, f.GetVarCount(), f.GetVarVersion());
        copy(kDbRegulators, f.GetStabilizCount(), f.GetStabilizVersion());
        copy(kDbPackages, f.GetKorpusCount(), f.GetKorpusVersion());
        copy(kDbOptocouplers, f.GetOptpCount(), f.GetOptpVersion());
    }
    v.ResetEntry(0);
}

}  // namespace ralvik
