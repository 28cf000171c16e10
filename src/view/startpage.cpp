// The start page: logo, version, the description lines of the language file, the news blocks
// and the check box that keeps the page for the next start; and the leaving of it.
#include "view/viewframe.h"
#include "view/ralvikview.h"
#include "view/viewsettings.h"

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

void CRalvikView::DrawStartPage(CDC& dc, int, int) {
    const platform::Font systemFont = dc.GetFont();
    const platform::Font font48{"Arial", 48, 700};
    platform::Font font36{"Arial", 36, 700};
    font36.underline = true;
    const platform::Font font22{"Arial", 22, 700};
    const platform::COLORREF band = RGB(0, 51, 153);

    dc.SetTextColor(RGB(255, 255, 255));
    dc.SetBkMode(platform::TRANSPARENT);
    CopyBitmap(dc, m_logo.picture, 10, 70);
    dc.FillRect(platform::CRect(0, 0, kCanvasWidth, 50), platform::Brush::SolidBrush(band));

    dc.SelectFont(font22);
    const std::string& header = m_texts["newpossibilities"];
    const int headerWidth = dc.GetTextExtent(header).cx;
    dc.TextOut(kCanvasWidth - headerWidth - 15, 10, header);
    CopyBitmap(dc, m_headerIcon.picture, kCanvasWidth - headerWidth - 20 - 24, 10);

    dc.FillRect(platform::CRect(0, 610, kCanvasWidth, 710), platform::Brush::SolidBrush(band));
    DrawNextButton(dc);
    CopyBitmap(dc, m_separator.picture, 280, 120);

    // Left column: the version, then the six lines laid out for the three known files.
    dc.SelectFont(font48);
    int y = 330 + dc.GetTextHeight();
    dc.SelectFont(font36);
    dc.TextOut(120, y, m_versionText);
    y += dc.GetTextHeight() + 20;
    dc.SelectFont(font22);
    const std::string& file = m_language.fileName;
    const int layout = file == "Russian.lng" ? 0 : file == "English.lng" ? 1 : file == "Ukrainian.lng" ? 2 : -1;
    if (layout >= 0) {
        const int h22 = dc.GetTextHeight();
        for (const auto& line : kLeadLines) {
            const int x = layout == 0 ? line.russianX : layout == 1 ? line.englishX : line.ukrainianX;
            dc.TextOut(x, y, line.key ? m_texts[line.key] : std::string("+"));
            y += h22;
        }
    }

    dc.SelectFont(systemFont);
    m_startCheckButton.left = 280 + 10;
    m_startCheckButton.top = 610 - 20 - 13;
    DrawStartCheckButton(dc);
    dc.SetTextColor(RGB(255, 255, 255));
    dc.TextOut(m_startCheckButton.left + 2 * 13, m_startCheckButton.top - 2, m_texts["DISP_UNDER_FOLL_START"]);

    // News blocks right of the separator; an empty title hides its block and leaves no gap.
    const int h = dc.GetTextHeight();
    m_startPageLineHeight = h;
    y = 70;
    for (int block = 1; block <= 5; ++block) {
        const std::string& title = m_texts.NewsTitle(block);
        if (title.empty()) continue;
        CopyBitmap(dc, m_newsTitleIcon.picture, 295, y);
        dc.SetTextColor(RGB(255, 255, 255));
        dc.TextOut(321, y, title);
        y += h;
        dc.SetTextColor(RGB(221, 221, 238));
        for (int line = 1; line <= 7; ++line) {
            const std::string& text = m_texts.NewsLine(block, line);
            if (text.empty()) continue;
            if (m_texts.NewsPic(block, line) == "1") CopyBitmap(dc, m_newsBullet.picture, 321, y + 2);
            dc.TextOut(340, y, text);
            y += line == 7 ? 2 * h : h;
        }
        if (m_texts.NewsLine(block, 7).empty()) y += h;
    }
    dc.SetTextColor(RGB(0, 0, 0));
}

void CRalvikView::LeaveStartPage() {
    ReadScreenPictures();
    // Checked, with or without the pointer over it, keeps the page for the next start.
    m_settings->m_startPageSwitch =
        m_startCheckButton.state == kCheckOn || m_startCheckButton.state == kCheckOnHover ? 1 : 0;
    m_settings->SaveSettings();
    if (m_frame) m_frame->ActivateFrame(-1);
    m_screen = kScreenIdentify;
    m_nextButton.left = 743;
    m_nextButton.top = 465;
    m_nextButton.state = kButtonNormal;
    m_backButton.left = 712;
    m_backButton.top = 465;
    m_backButton.state = kButtonDisabled;
    m_separator.picture.reset();
    if (m_frame) {
        const CRecordStore& f = m_frame->records();
        auto copy = [this](int db, int count, std::string version) {
            m_databases[static_cast<std::size_t>(db)].count = count;
            m_databases[static_cast<std::size_t>(db)].version = std::move(version);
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
    ResetEntry(0);
}

}  // namespace ralvik
