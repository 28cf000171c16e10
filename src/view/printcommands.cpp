// The print commands and the print job hook the windowing layer installs.
#include "view/printcommands.h"

#include "platform/commands.h"
#include "view/handbook_print.h"
#include "view/ralvikview.h"
#include "view/viewframe.h"

namespace ralvik {

namespace {

PrintJobRunner& Runner() {
    static PrintJobRunner runner;
    return runner;
}

}  // namespace

void SetPrintJobRunner(PrintJobRunner runner) { Runner() = std::move(runner); }

void CPrintCommands::OnPrint(platform::CDC& dc, int horzRes, int vertRes) {
    m_view.HandbookPrint().PrintHandbookPage(dc, horzRes, vertRes,
                                             m_view.m_frame ? m_view.m_frame->GetHandbookIndex() : -1);
}

bool CPrintCommands::IsPrintEnabled() const {
    return m_view.m_screen == kScreenCharacteristics || m_view.m_kind == kKindHandbook;
}

void CPrintCommands::OnUpdateFilePrint(platform::CmdUI& ui) const { ui.Enable(IsPrintEnabled()); }

void CPrintCommands::RunPrintCommand(unsigned command) {
    if (!Runner()) return;
    // The framework's end step runs after every job that passed the dialog and when the
    // preview closes; the printer choice is no print job.
    if (Runner()(m_view, command) && command != kCmdFilePrintSetup) m_view.OnEndPrinting();
}

void CPrintCommands::Register(platform::CommandTarget& target) {
    for (unsigned id : {kCmdFilePrint, kCmdFilePrintDirect, kCmdFilePrintPreview, kCmdFilePrintSetup})
        target.OnCommand(id, [this, id] { RunPrintCommand(id); });
    for (unsigned id : {kCmdFilePrint, kCmdFilePrintPreview, kCmdFilePrintSetup})
        target.OnUpdate(id, [this](platform::CmdUI& ui) { OnUpdateFilePrint(ui); });
}

}  // namespace ralvik
