// The reverse conversion: a resistor's value, unit, tolerance and temperature coefficient
// turned into its colour bands (three to six bands of the GOST/62 IEC colour code).
//
// The value is read as every number field of the program reads it (a decimal comma is a
// point). The digits are those of the value written with six decimals, dropped, not rounded,
// beyond the band count (4.75 on three bands is 4.7). The value must be above 0 and below 1000
// in its unit; a value below 1 in its unit takes its significant digits from after the point
// (0.47 kOhm is 470 ohms: yellow, violet, brown on three bands).
#pragma once
#include <array>
#include <string>

namespace ralvik {

// What the dialog hands over when it closes with OK.
struct ReverseRequest {
    int bandCount = 4;     // 3, 4, 5 or 6
    std::string value;     // as typed
    std::string unit;      // "Ом", "кОм", "МОм", "гОм"
    std::string tolerance; // an item of the tolerance list, e.g. "+/- 5 %"
    std::string tcr;       // an item of the TCR list, e.g. "100 ppm/С*"
};

struct ReverseResult {
    bool ok = false;
    std::string error;  // why the request cannot be converted (a text for the user)
    // Band colours (rgb_rez indexes) of positions 0..5; -1 where the band count has no band.
    std::array<int, 6> colours{-1, -1, -1, -1, -1, -1};
};

// The unit list of the dialog, in its order, and each unit's power of ten.
inline constexpr const char* kReverseUnits[] = {"Ом", "кОм", "МОм", "гОм"};
inline constexpr int kReverseUnitExponents[] = {0, 3, 6, 9};

// The band count of a marking variant (2 -> 3, 4 -> 4, 5 -> 5, 6 -> 6), 0 for any other.
int ReverseBandCount(int variant);

// Reads a number field: blanks around it are allowed, a comma is a decimal point, and anything
// else after the number makes it no number. False for no number (and for infinities and NaN).
bool ReadReverseValue(const std::string& text, double& value);

// The tolerance band of a tolerance text (silver for "+/- 10 %" .. grey for "+/- 0,05 %"), the
// TCR band of a TCR text; -1 for a text that is not in the list. A point is read as the comma.
int ReverseToleranceColour(const std::string& text);
int ReverseTcrColour(const std::string& text);

// The whole conversion. On failure nothing is to be changed and error says why.
ReverseResult ConvertToBands(const ReverseRequest& request);

// What the "CObPreobR" dialog and the view's command exchange: the command sets the band count
// before it asks the host to run the dialog; the dialog reads it and, when it closes with OK,
// writes the four texts. One exchange for the one modal dialog of the user-interface thread.
ReverseRequest& ObPreobRExchange();

}  // namespace ralvik
