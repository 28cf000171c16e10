#include "ui/qt/dialogregistry.h"

namespace ralvik {

std::map<std::string, DialogRunner>& DialogRegistry() {
    static std::map<std::string, DialogRunner> registry;
    return registry;
}

int RunDialogByName(const std::string& name, QWidget* parent) {
    const auto& registry = DialogRegistry();
    const auto it = registry.find(name);
    if (it == registry.end() || !it->second) return 2;
    return it->second(parent);
}

}  // namespace ralvik
