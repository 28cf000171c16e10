// CTransistorScreen: the transistor identification screens, ten marking variants of domestic
// small transistors (two and four colour dots, code marking, horizontal and vertical printed
// marking, series 81x and 3x, and the sample grids of mixed and non-standard marking).
#pragma once
#include <string>

#include "view/screens/identscreen.h"
#include "view/ralvikview.h"

namespace ralvik {

class CTransistorScreen : public CIdentScreen {
public:
    explicit CTransistorScreen(CRalvikView& view) : CIdentScreen(view) {}

    // Cells of the sample pictures of mixed and non-standard marking.
    static constexpr int kSampleCellWidth = 45;
    static constexpr int kSampleCellHeight = 122;

    void Draw(platform::CDC& dc, int lineHeight, int offset, int flag) override;
    void Pick(unsigned flags, int x, int y) override;
    void Hover(unsigned flags, int x, int y) override;
    void Undo() override;

    // Size and columns of the sample picture of kVarMixed ("Smeshan_T.gif"), kVarNonStdCode
    // ("NS_Code_T.gif") or kVarNonStdColour ("NS_Color_T.gif", also for any other variant),
    // measured when the pictures are loaded.
    SamplePictureInfo& SamplePicture(int variant);
    const SamplePictureInfo& SamplePicture(int variant) const;

    // What the printed marking shows beside the decoded texts: the type number, month and year
    // code. The entry reset leaves them; the painter rewrites them from the chosen cells.
    struct CodeLabels {
        std::string typeNumber;
        std::string monthCode;
        std::string yearCode;
    };
    CodeLabels& Labels() { return m_labels; }
    const CodeLabels& Labels() const { return m_labels; }

private:
    platform::Font m_verticalLabelFont{"Arial", 24, 700};  // drawn turned by 270 degrees
    CodeLabels m_labels;
    SamplePictureInfo m_nsColourSample;  // "NS_Color_T.gif"
    SamplePictureInfo m_nsCodeSample;    // "NS_Code_T.gif"
    SamplePictureInfo m_mixedSample;     // "Smeshan_T.gif"
};

}  // namespace ralvik
