// The readable source of the material library: one material a line, "name<TAB>value", with
// optional "# note" after a further tab; '#' lines and blank lines are comments.
#pragma once
#include <string>

#include "calc/material.h"

namespace matgen {

// Parses the source text; false with errorText ("line N: ...") on the first bad line. A name
// must be non-empty and representable in code page 1251, a value a positive finite number.
bool ParseMaterialSource(const std::string& text, ralvik::MaterialLibrary& out, std::string* errorText);

}  // namespace matgen
