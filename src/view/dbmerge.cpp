// The view's database commands: "Объединить базы" (32998) and "Информация по базе" (247).
#include "view/dbcommands.h"

#include "platform/commands.h"
#include "view/viewframe.h"
#include "handbook/bar.h"
#include "handbook/merge.h"
#include "handbook/mergedialogs.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/notifier.h"
#include "view/ralvikview.h"

namespace ralvik {

namespace {

// The view's database block of each database kind.
int DbOfKind(DanKind kind) {
    switch (kind) {
    case DanKind::Tranz: return kDbTransistors;
    case DanKind::Diod: return kDbDiodes;
    case DanKind::Stab: return kDbZeners;
    case DanKind::Var: return kDbVaricaps;
    case DanKind::Stabiliz: return kDbRegulators;
    case DanKind::Korpus: return kDbPackages;
    case DanKind::DergPred: return kDbFuseHolders;
    case DanKind::Optp: return kDbOptocouplers;
    case DanKind::FotoAlem: return kDbPhotoElements;
    case DanKind::Ms: return kDbMicrocircuits;
    case DanKind::Pin: return kDbPinouts;
    case DanKind::Perekl: return kDbSwitches;
    }
    return kDbTransistors;
}

int StoreCount(const CRecordStore& s, DanKind kind) {
    switch (kind) {
    case DanKind::Tranz: return s.GetTranzCount();
    case DanKind::Diod: return s.GetDiodCount();
    case DanKind::Stab: return s.GetStabCount();
    case DanKind::Var: return s.GetVarCount();
    case DanKind::Stabiliz: return s.GetStabilizCount();
    case DanKind::Korpus: return s.GetKorpusCount();
    case DanKind::DergPred: return s.GetDergPredCount();
    case DanKind::Optp: return s.GetOptpCount();
    case DanKind::FotoAlem: return s.GetFotoAlemCount();
    case DanKind::Ms: return s.GetMsCount();
    case DanKind::Pin: return s.GetPinCount();
    case DanKind::Perekl: return s.GetPereklCount();
    }
    return 0;
}

}  // namespace

CDatabaseCommands::CDatabaseCommands(CRalvikView& view) : m_view(view) {}
CDatabaseCommands::~CDatabaseCommands() = default;

void CDatabaseCommands::OnMergeBases() {
    CRalvikView& v = m_view;
    if (!v.m_frame) return;
    CAddBaseModel& choice = AddBaseDialogModel();
    choice = CAddBaseModel{};
    auto version = [&v](int db) { return v.m_databases[static_cast<std::size_t>(db)].version; };
    choice.SetVersionDergpred(version(kDbFuseHolders));
    choice.SetVersionVar(version(kDbVaricaps));
    choice.SetVersionTranz(version(kDbTransistors));
    choice.SetVersionDiod(version(kDbDiodes));
    choice.SetVersionStab(version(kDbZeners));
    choice.SetVersionStabiliz(version(kDbRegulators));
    choice.SetVersionKorpus(version(kDbPackages));
    choice.SetVersionOptp(version(kDbOptocouplers));
    choice.SetVersionFotoalem(version(kDbPhotoElements));
    choice.SetVersionMs(version(kDbMicrocircuits));
    choice.SetVersionPin(version(kDbPinouts));
    choice.SetVersionPerekl(version(kDbSwitches));
    if (platform::GetHost().RunDialog(kAddBaseDialogName) != platform::IDOK) return;

    CRecordStore& store = v.m_frame->records();
    if (!m_merge) m_merge = std::make_unique<CDatabaseMerge>(store);
    CDatabaseMerge& merge = *m_merge;
    // The view's counts are copies of the store's; they are taken again here so that a copy
    // that was never taken (the start page not shown) cannot hide the records held.
    for (int k = 0; k < kDanKindCount; ++k)
        v.m_databases[static_cast<std::size_t>(DbOfKind(static_cast<DanKind>(k)))].count =
            StoreCount(store, static_cast<DanKind>(k));
    merge.viewCount = [&v](DanKind kind) -> int& {
        return v.m_databases[static_cast<std::size_t>(DbOfKind(kind))].count;
    };
    merge.SetChoice(choice.GetBaseType(), choice.GetBasePath(), choice.GetBaseFileName());
    merge.SetProgramFolder(v.m_programFolder.empty() ? platform::CurrentDirectory() : v.m_programFolder);
    merge.SetLanguagePath(v.m_language.path);
    merge.SourceFolderFromPath();
    merge.SetPictureFolders();
    merge.ClearAddedEntries();

    if (merge.MergeChosen() == 1) {
        CAddSpisokModel& list = AddSpisokDialogModel();
        list.ClearRecords();
        list.SetCount(static_cast<int>(merge.entries().size()));
        for (const MergeEntry& e : merge.entries()) list.AddRecord(e.element, e.package, e.function, e.delay);
        platform::GetHost().RunDialog(kAddSpisokDialogName);
        merge.ClearMergeLists();
        store.FreeIndex();
        store.BuildAllElementsIndex();
        v.m_frame->handbookBar().FillElementList();
        list.ClearRecords();
    } else {
        platform::MessageBox("Для добавления не обнаружино новых элементов!", "Внимание", platform::MB_ICONINFORMATION);
    }
}

void CDatabaseCommands::OnUpdateMergeBases(platform::CmdUI& ui) const { ui.Enable(m_view.m_kind != kKindHandbook); }

void CDatabaseCommands::OnInfoBase() {
    CInfoBaseModel& info = InfoBaseDialogModel();
    const int rows[12] = {kDbTransistors, kDbDiodes, kDbZeners, kDbVaricaps, kDbRegulators, kDbPackages,
                          kDbFuseHolders, kDbOptocouplers, kDbPhotoElements, kDbMicrocircuits, kDbPinouts, kDbSwitches};
    for (std::size_t i = 0; i < 12; ++i) info.counts[i] = m_view.m_databases[static_cast<std::size_t>(rows[i])].count;
    platform::GetHost().RunDialog(kInfoBaseDialogName);
}

void CDatabaseCommands::Register(platform::CommandTarget& target) {
    target.OnCommand(cmd::kMergeBases, [this] { OnMergeBases(); });
    target.OnUpdate(cmd::kMergeBases, [this](platform::CmdUI& ui) { OnUpdateMergeBases(ui); });
    target.OnCommand(cmd::kInfoBase, [this] { OnInfoBase(); });
}

}  // namespace ralvik
