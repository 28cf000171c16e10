// The main frame's eleven toolbars: resource id, the kind they serve and their buttons.
// The generator of the toolbar pictures reads the same table, so a strip Res/<id>.bmp holds
// one 16 x 15 image per button (separators take none) in button order.
#pragma once
#include <array>
#include <vector>

namespace ralvik {

inline constexpr unsigned kToolbarSeparator = 0;
inline constexpr int kToolbarImageWidth = 16;
inline constexpr int kToolbarImageHeight = 15;
// The strips' background, shown as transparent on the buttons.
inline constexpr unsigned kToolbarMaskRgb = 0xC0C0C0;  // RGB(192,192,192)

// Toolbar modes that are not a kind.
inline constexpr int kToolbarNoKind = -1;

struct ToolbarSpec {
    unsigned resourceId;
    int mode;          // ComponentKind it serves (0..7, 9); kToolbarNoKind for 315 and 312
    bool dockLeft;     // 315 docks on the left, every other on top
    std::vector<unsigned> buttons;  // command ids, kToolbarSeparator for "|"
};

// In the frame's member order: 128, 275, 211, 213, 215, 217, 242, 255, 314, 315, 312.
const std::vector<ToolbarSpec>& ToolbarSpecs();
const ToolbarSpec* FindToolbarSpec(unsigned resourceId);
// The toolbar of a toolbar mode (ComponentKind), or 0 when the mode has none.
unsigned ToolbarForMode(int mode);

inline constexpr unsigned kKindSelectionToolbar = 315;
inline constexpr unsigned kGeneralToolbar = 312;
inline constexpr unsigned kResistorToolbar = 128;

}  // namespace ralvik
