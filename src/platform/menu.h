// A menu as the resource compiler describes it: a tree of popups and items with command ids.
// The frame builds its Qt menu bar from it; translation rewrites its captions.
#pragma once
#include <string>
#include <vector>

namespace platform {

struct MenuItem {
    enum Kind { Command, Popup, Separator };
    Kind kind = Command;
    unsigned id = 0;              // command id (0 for popups and separators)
    std::string caption;          // UTF-8; '&' marks the mnemonic, '\t' separates the accelerator text
    std::vector<MenuItem> items;  // children of a popup

    static MenuItem Cmd(unsigned id, std::string caption) { return {Command, id, std::move(caption), {}}; }
    static MenuItem Sep() { return {Separator, 0, {}, {}}; }
    static MenuItem Pop(std::string caption, std::vector<MenuItem> items) {
        return {Popup, 0, std::move(caption), std::move(items)};
    }
};

struct Menu {
    std::vector<MenuItem> popups;  // the menu bar's top-level popups, left to right

    // The item with this command id, or nullptr (depth-first).
    MenuItem* Find(unsigned id);
    const MenuItem* Find(unsigned id) const;
};

}  // namespace platform
