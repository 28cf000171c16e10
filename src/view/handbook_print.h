// Printing a handbook page: the print tables of the printable categories and the job hook that the
// Qt layer installs. The page itself is CHandbookPrintPage, which CPrintCommands::OnPrint forwards to.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace platform {
class CDC;
}

namespace ralvik {

class CRalvikView;

// Framework command ids of printing.
enum : unsigned {
    kCmdFilePrintSetup = 57606,
    kCmdFilePrint = 57607,
    kCmdFilePrintDirect = 57608,
    kCmdFilePrintPreview = 57609,
};

// One row of a print table: one to three caption lines, the value on the first line.
struct PrintRow {
    enum Value : int { kSlot, kLedColour, kFuseType };
    std::vector<std::string> captions;
    int slot = -1;
    int unitSlot = -1;  // a second slot after one space (the unit of the first), or -1
    int value = kSlot;
    int Lines() const { return static_cast<int>(captions.size()); }
};

struct PrintKindBlock {
    std::string kind;
    std::vector<PrintRow> rows;
};

struct PrintTable {
    int category = 0;
    int database = 0;        // index into the view's database blocks
    std::string noun;        // printed after "СПРАВОЧНИК ПО "
    int widthSlot1 = -1;     // the two slots whose lengths set the value column; -1: none
    int widthSlot2 = -1;
    int kindSlot = -1;       // -1: no kinds
    std::vector<PrintRow> common;
    std::vector<PrintKindBlock> blocks;
    std::vector<int> descriptionLines;  // distance in lines below the closing rule, one per text
    int pictureSlot = -1;
    int pictureLines = 0;    // distance of the picture's top edge below the closing rule

    // The kind block of a record's kind value, or nullptr (common rows only).
    const PrintKindBlock* Block(const std::string& kind) const;
};

// The print table of a category, or nullptr (categories 13 to 17 and any other).
const PrintTable* FindPrintTable(int category);

// The print job that the host runs for a print command: 57607/57608 print (dialog, or none for the
// direct print), 57609 print preview, 57606 the printer choice. It returns true when a print job
// ran or the preview was shown and closed, false when the user cancelled the dialog.
using PrintJobRunner = std::function<bool(CRalvikView& view, unsigned command)>;
void SetPrintJobRunner(PrintJobRunner runner);

// The length of a UTF-8 text in characters (the program's texts are one byte each in code page 1251).
int PrintTextLength(const std::string& text);

// The printed handbook page: the title, the footer, the print table of the view's category with
// the record's values, its description lines and its package picture.
class CHandbookPrintPage {
public:
    explicit CHandbookPrintPage(CRalvikView& view) : m_view(view) {}

    // The page of the view category's record at index (the frame's selected element index), on a
    // page whose printable area is horzRes x vertRes device units.
    void PrintHandbookPage(platform::CDC& dc, int horzRes, int vertRes, int index);
    // One horizontal rule of the print table, from (x, y) to (w1 + w2, y).
    void DrawPrintRule(platform::CDC& dc, int x, int y, int w1, int w2);

private:
    CRalvikView& m_view;
};

}  // namespace ralvik
