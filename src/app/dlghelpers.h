// Helpers every dialog, the view and the frame share: the chosen language file, one text
// of it, the dialog header band, and decimal-comma input.
#pragma once
#include <optional>
#include <string>
#include "platform/dc.h"
#include "platform/picture.h"

namespace ralvik {

// The name of the chosen language file ("Russian.lng"), or "" when it cannot be read
// (no key, no value, or a value of 260 characters or more).
std::string ReadLanguageName();
// Stores the name, only into an existing key; a missing key writes nothing.
void WriteLanguageName(const std::string& name);
// Makes sure the key exists; creates it with "Russian.lng" when it does not.
void EnsureLanguageKey();

// <current directory>/LANGUAGE/<ReadLanguageName()>, composed when a dialog initialises.
std::string LanguageFilePath();
// One text of the language file at path ("" for a missing file, section or key), read with a
// 260-character buffer: at most 259 characters.
std::string ReadLangString(const std::string& path, const std::string& section, const std::string& key);

// Every ',' becomes '.'; nothing else changes.
std::string CommaToPoint(std::string text);
// A number field's value: CommaToPoint, then atof in the C locale.
double ReadNumberField(const std::string& text);
// A number field as the calculator pages take it: blanks at the ends, then a decimal number
// (sign, digits with one decimal point or comma, an exponent), nothing else; with
// commaIsPoint false a comma is no decimal sign. nullopt for an empty field, a word, or a
// number followed by anything ("4.7k").
std::optional<double> ParseNumberField(const std::string& text, bool commaIsPoint = true);
// The message for a field that holds no number, from the language file at languagePath
// (section CALC_INPUT), in Russian where the file has none.
std::string NotANumberText(const std::string& languagePath);
std::string NotANumberCaption(const std::string& languagePath);

// One row of the header table: where the band, bitmap and texts go.
struct HeaderLayout {
    int bandHeight = 120;
    int titleX = 140, titleY = 15;
    int subtitleX = 150, subtitleY = 50;
    bool hasSecondBitmap = false;  // copied to (10,130) with SRCAND
    bool hasThirdLine = false;     // at (thirdX, thirdY) in the subtitle's font and colour
    int thirdX = 150, thirdY = 70;
};

// The header layout of a dialog class ("CAboutDlg", "CCalcParSR", ...); the common
// (140,15)/(150,50) layout for a class not in the table.
HeaderLayout HeaderLayoutFor(const std::string& dialogClass);

struct HeaderTexts {
    std::string title, subtitle, thirdLine;
};

// Paints the white band, the header bitmap (SRCCOPY at (0,0), at its own size), the second
// bitmap where the layout has one, and the title (bold Arial 28, RGB(0,0,255)) and subtitle
// (bold Arial 18, RGB(128,128,255)).
void PaintDialogHeader(platform::CDC& dc, const HeaderLayout& layout, int clientWidth,
                       const platform::Picture* headerBitmap, const platform::Picture* secondBitmap,
                       const HeaderTexts& texts);

}  // namespace ralvik
