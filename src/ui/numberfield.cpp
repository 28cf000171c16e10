#include "ui/numberfield.h"

#include "platform/numfmt.h"

namespace ralvik {

std::string CommaToPoint(std::string text) {
    for (char& c : text)
        if (c == ',') c = '.';
    return text;
}

double ReadNumberField(const std::string& text) { return platform::ParseAtof(CommaToPoint(text)); }

}  // namespace ralvik
