// What the view needs of the main frame: the handbook's record store, the handbook bar with its
// list state, and the frame's activation after the start page. CMainFrame implements it; the
// view keeps a pointer that the frame sets (none in tests that run the view alone).
#pragma once
#include "handbook/bar.h"
#include "handbook/recordstore.h"
#include "i18n/viewtexts.h"

namespace ralvik {

class ViewFrame {
public:
    // Leaving the start page and leaving the Parameters sheet activate the frame again.
    virtual void ActivateFrame(int showCommand) = 0;
    virtual void ShowHandbookBar(bool show) = 0;

    // The handbook bar's grouping, category, page and selected element.
    virtual void SetGroupingOption(int option) = 0;
    virtual void SelectDefaultCategory(int option) = 0;
    virtual int GetHandbookCategory() const = 0;
    virtual int GetHandbookPage() const = 0;
    virtual void SetHandbookPage(int page) = 0;
    virtual int GetHandbookIndex() const = 0;
    virtual void BuildSupplyPinList() = 0;
    virtual bool IsSelectedMsKsc() const = 0;
    virtual HandbookBar& handbookBar() = 0;
    virtual ListScrollState& functionList() = 0;
    virtual ListScrollState& supplyList() = 0;

    // The twelve databases and the names of the handbook's groups.
    virtual CRecordStore& records() = 0;
    virtual const CRecordStore& records() const = 0;
    virtual const HandbookNameTable& handbookNames() const = 0;

    virtual ~ViewFrame() = default;
};

}  // namespace ralvik
