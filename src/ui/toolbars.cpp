#include "ui/toolbars.h"

namespace ralvik {

const std::vector<ToolbarSpec>& ToolbarSpecs() {
    constexpr unsigned S = kToolbarSeparator;
    static const std::vector<ToolbarSpec> specs{
        {128, 0, false, {139, S, 32992, S, 145, 146, 147, 179, S, 225, 226, 245, 246, 249}},
        {275, 1, false, {139, S, 145, 146, 147, 179, S, 32938, 32939}},
        {211, 2, false, {139, S, 185, 146, 188, 197, 198, 32806, 32807, 32808, 32809, 32926}},
        {213, 3, false, {139, S, 196, 185, 145, 146, S, 32951, 32953}},
        {215, 4, false, {139, S, 196, 185, 145, S, 32951, 32985}},
        {217, 5, false, {139, S, 196, 185}},
        {242, 6, false, {139, S, 145, 146}},
        {255, 7, false, {139, S, 196, 185, 145, 32845, 146, S, 258, 32929, 32958, S, 226, 32843, 32932, 32957, 32983}},
        {314, 9, false, {260, 261, 33028, 32994, 33015, 33031, 33018}},
        {315, kToolbarNoKind, true, {142, 277, 181, 190, 191, 207, 244, 254, S, 204, S, 172, 33012, S, 33000}},
        {312, kToolbarNoKind, false, {57607, 57606, 57664, 57667, 33038, 57665, 32911, 32916, 32919, 32948, 32963,
                                      32966, 32969, 32971, 32972, 32978, 32977, 32979, 32981, 32982, 33036, 33033,
                                      172, 33012}},
    };
    return specs;
}

const ToolbarSpec* FindToolbarSpec(unsigned resourceId) {
    for (const auto& layout : ToolbarSpecs())
        if (layout.resourceId == resourceId) return &layout;
    return nullptr;
}

unsigned ToolbarForMode(int mode) {
    if (mode == kToolbarNoKind) return 0;
    for (const auto& layout : ToolbarSpecs())
        if (layout.mode == mode) return layout.resourceId;
    return 0;
}

}  // namespace ralvik
