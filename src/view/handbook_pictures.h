// CHandbookPicturePages: the picture pages of the handbook, the package, scheme and appearance
// pages and the record pages of packages and pin-outs. Each paint loads the view's one handbook
// picture anew (CViewPictures::LoadHandbookPicture) from Korpus, Pin or Func under the program folder.
#pragma once
#include <string>

#include "view/ralvikview.h"

namespace ralvik {

class CHandbookPicturePages {
public:
    explicit CHandbookPicturePages(CRalvikView& view) : m_view(view) {}

    // Painters of HandbookPagePainter's form: the not-found text without a record, else the
    // record's picture (and, on the record pages, its name lines).
    void DrawTranzPackage(platform::CDC& dc, platform::CDC* memoryDc, int lineHeight, int offset, int flag);
    void DrawDiodPackage(platform::CDC& dc, platform::CDC* memoryDc, int lineHeight, int offset, int flag);
    void DrawStabPackage(platform::CDC& dc, platform::CDC* memoryDc, int lineHeight, int offset, int flag);
    void DrawVarPackage(platform::CDC& dc, platform::CDC* memoryDc, int lineHeight, int offset, int flag);
    void DrawStabilizPackage(platform::CDC& dc, platform::CDC* memoryDc, int lineHeight, int offset, int flag);
    void DrawDergPredPackage(platform::CDC& dc, platform::CDC* memoryDc, int lineHeight, int offset, int flag);
    void DrawOptpPackage(platform::CDC& dc, platform::CDC* memoryDc, int lineHeight, int offset, int flag);
    void DrawOptpCircuit(platform::CDC& dc, platform::CDC* memoryDc, int lineHeight, int offset, int flag);
    void DrawFotoAlemPackage(platform::CDC& dc, platform::CDC* memoryDc, int lineHeight, int offset, int flag);
    void DrawMsPackage(platform::CDC& dc, platform::CDC* memoryDc, int lineHeight, int offset, int flag);
    void DrawMsCircuit(platform::CDC& dc, platform::CDC* memoryDc, int lineHeight, int offset, int flag);
    void DrawMsOutline(platform::CDC& dc, platform::CDC* memoryDc, int lineHeight, int offset, int flag);
    void DrawPereklPackage(platform::CDC& dc, platform::CDC* memoryDc, int lineHeight, int offset, int flag);
    void DrawKorpusRecord(platform::CDC& dc, platform::CDC* memoryDc, int lineHeight, int offset, int flag);
    void DrawPinRecord(platform::CDC& dc, platform::CDC* memoryDc, int lineHeight, int offset, int flag);

    // Steps 1 and 3 to 5 of a picture page: the not-found text for a negative index, nothing for
    // an empty name, else the picture at (x, y) with SRCAND when it loads.
    void DrawRecordPicture(platform::CDC& dc, int index, const std::string& name, const char* folder, int x, int y);

private:
    CRalvikView& m_view;
};

}  // namespace ralvik
