// Handbook mode on and off, and the page commands of the handbook.
#include "view/handbook_commands.h"

#include "platform/commands.h"
#include "platform/host.h"
#include "view/ralvikview.h"
#include "view/viewframe.h"

namespace ralvik {

namespace {

constexpr unsigned kPageCommands[] = {cmd::kHandbookTable, cmd::kHandbookPackage,    cmd::kHandbookSchematic,
                                      cmd::kHandbookPower, cmd::kHandbookDelay,      cmd::kHandbookAppearance,
                                      cmd::kHandbookParameters};

}  // namespace

unsigned CHandbookCommands::PageCommand(int page) {
    return page >= 0 && page < 7 ? kPageCommands[page] : 0;
}

void CHandbookCommands::OnHandbook() {
    CRalvikView& v = m_view;
    if (v.m_kind != kKindHandbook) v.m_kindBeforeHandbook = v.m_kind;
    if (v.m_kind == kKindHandbook) {
        if (v.m_frame) v.m_frame->ShowHandbookBar(false);
        v.m_kind = v.m_kindBeforeHandbook;
    } else {
        if (v.m_frame) v.m_frame->ShowHandbookBar(true);
        v.m_kind = kKindHandbook;
    }
    platform::GetHost().Invalidate();
}

void CHandbookCommands::OnUpdateHandbook(platform::CmdUI& ui) const {
    ui.Enable(true);
    ui.SetCheck(m_view.m_kind == kKindHandbook);
    // In handbook mode the frame's own state handler switches to the handbook toolbar.
    if (m_view.m_kind == kKindHandbook) ui.ContinueRouting();
}

void CHandbookCommands::OnHandbookPageCommand(int page) {
    CRalvikView& v = m_view;
    v.m_handbookPage = page;
    if (v.m_frame) {
        v.m_frame->SetHandbookPage(page);
        if (page == kPageSupply && v.m_kind == kKindHandbook) v.m_frame->BuildSupplyPinList();
    }
    platform::GetHost().Invalidate();
}

bool CHandbookCommands::IsHandbookPageEnabled(int page) const {
    const CRalvikView& v = m_view;
    const bool handbook = v.m_kind == kKindHandbook;
    const bool shown = handbook || v.m_screen == kScreenCharacteristics;
    const int c = v.m_handbookCategory;
    switch (page) {
    case kPageTable: return shown && c != 10 && c != 15;
    case kPagePackage: return shown;
    case kPageScheme: return shown && (c == 12 || c == 14);
    case kPageSupply: return handbook && c == 14;
    case kPageDelay:
        return handbook && c == 14 && v.m_frame && v.m_frame->GetHandbookIndex() >= 0 && v.m_frame->IsSelectedMsKsc();
    case kPageAppearance:
    case kPageParameters: return handbook && c == 14;
    default: return false;
    }
}

void CHandbookCommands::OnUpdateHandbookPage(platform::CmdUI& ui, int page) const {
    ui.Enable(IsHandbookPageEnabled(page));
    ui.SetCheck(m_view.m_handbookPage == page);
}

void CHandbookCommands::Register(platform::CommandTarget& target) {
    target.OnCommand(cmd::kHandbook, [this] { OnHandbook(); });
    target.OnUpdate(cmd::kHandbook, [this](platform::CmdUI& ui) { OnUpdateHandbook(ui); });
    for (int page = 0; page < 7; ++page) {
        target.OnCommand(kPageCommands[page], [this, page] { OnHandbookPageCommand(page); });
        target.OnUpdate(kPageCommands[page], [this, page](platform::CmdUI& ui) { OnUpdateHandbookPage(ui, page); });
    }
}

}  // namespace ralvik
