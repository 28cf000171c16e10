// CDatabaseCommands: "Объединить базы" (32998) and "Информация по базе" (247).
#pragma once
#include <memory>

namespace platform {
struct CmdUI;
class CommandTarget;
}  // namespace platform

namespace ralvik {

class CRalvikView;
class CDatabaseMerge;

namespace cmd {
inline constexpr unsigned kMergeBases = 32998;
inline constexpr unsigned kInfoBase = 247;
}  // namespace cmd

class CDatabaseCommands {
public:
    explicit CDatabaseCommands(CRalvikView& view);
    ~CDatabaseCommands();
    CDatabaseCommands(const CDatabaseCommands&) = delete;
    CDatabaseCommands& operator=(const CDatabaseCommands&) = delete;

    // The choice dialog with the view's version of each database, the merge of the chosen file,
    // then the list of added elements (or the nothing-added message) and the all-elements index
    // built anew. Nothing without a frame (no record store).
    void OnMergeBases();
    // Disabled in handbook mode (kind 9).
    void OnUpdateMergeBases(platform::CmdUI& ui) const;
    // The database information dialog with the view's counts.
    void OnInfoBase();
    // Wires 32998 with its state and 247 into target.
    void Register(platform::CommandTarget& target);

private:
    CRalvikView& m_view;
    // The merge state; created with the first merge.
    std::unique_ptr<CDatabaseMerge> m_merge;
};

}  // namespace ralvik
