// The table dialogs of the reference family beside the value series: what each builds when
// it initialises (title, list style, columns, rows, texts of its statics). The rows are those
// of data/reftab; texts come from the language file at langPath.
#pragma once
#include <string>
#include "reference/reftable.h"

namespace ralvik {

// CTRChepRC (template 320): mode "R" the chip resistors, "C" the chip capacitors. Any other
// mode (compared exactly) gives no columns and no rows and keeps the template's caption.
ReferenceTable BuildChipSizesTable(const std::string& langPath, const std::string& mode);

// CTiporazmer_0805, CTiporazmer_1210, CTiporazmer_1812 (templates 340, 348, 349): size is
// "0805", "1210" or "1812"; anything else gives an empty table named after nothing.
ReferenceTable BuildInductorTable(const std::string& langPath, const std::string& size);

// CColorCodTKE (template 339) and CColorKontur (template 328, with its comment statics).
ReferenceTable BuildTkeTable(const std::string& langPath);
ReferenceTable BuildIfCoilTable(const std::string& langPath);

// CFIL_REG_RU (template 363; the caption stays), CFp1p86_2 (421) and CFp1p6 (423), whose
// texts are all fixed.
ReferenceTable BuildNotchFilterTable(const std::string& langPath);
ReferenceTable BuildSoundIfFilterTable();
ReferenceTable BuildFmFilterTable();

// CPpAlem (template 327): mode "GOST" the designations of GOST 10862-64. Another mode keeps
// the columns but adds no rows, keeps the caption and leaves static 1068 at "Static".
ReferenceTable BuildGostTable(const std::string& langPath, const std::string& mode);

}  // namespace ralvik
