#include "platform/menu.h"

namespace platform {
namespace {
template <class Item>
Item* FindIn(std::vector<Item>& items, unsigned id) {
    for (auto& item : items) {
        if (item.kind == MenuItem::Command && item.id == id) return &item;
        if (item.kind == MenuItem::Popup)
            if (auto* found = FindIn(item.items, id)) return found;
    }
    return nullptr;
}
}  // namespace

MenuItem* Menu::Find(unsigned id) { return FindIn(popups, id); }
const MenuItem* Menu::Find(unsigned id) const { return FindIn(const_cast<std::vector<MenuItem>&>(popups), id); }

}  // namespace platform
