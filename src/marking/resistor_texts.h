// Fixed Russian texts of the resistor screens and of the reverse-conversion dialog: the type
// lines of the Philips screens, the legends of the Panasonic and CORNING GLASS WORK screens,
// the zero-ohm note of the Philips chip screen and the dialog's built-in control texts.
#pragma once

namespace ralvik::resistor_texts {

inline constexpr const char* kTypeLineMrs16 = "MRS16 - металлопленочные прецизионные";
inline constexpr const char* kTypeLineMrs25 = "MRS25 - металлопленочные прецизионные";
// Philips four bands, by body variant 0..3.
inline constexpr const char* kTypeLinesFourBands[] = {"NFR - металлопленочные резисторы - предохранители", "SFR - металлопленочные общего применения", "VR - толстопленочные высокоомные > 10 МОм, высоковольтные > 1кВ", "PRO1/2 - металлопленочные мощные 1Вт/2Вт"};
inline constexpr const char* kLegendPanasonic3[] = {"Кольцо черного цвета обозначает", "огнестойкие резисторы", "типа Anti-Pulse"};
inline constexpr const char* kLegendPanasonic4White[] = {"Кольцо белого цвета обозначает", "металлооксидный пленочный", "резистор-предохранитель"};
inline constexpr const char* kLegendCorning3Body0[] = {"Кольцо белого цвета обозначает", "проволочные резисторы", "промышленного применения"};
inline constexpr const char* kLegendCorning3Body1Label = "Кольцо белого цвета";
inline constexpr const char* kLegendCorning3Body1[] = {"Кольцо голубого цвета совместно с кольцом", "белого цвета обозначает проволочные", "огнестойкие резисторы"};
inline constexpr const char* kLegendCorning4[] = {"Кольцо белого цвета обозначает резисторы", "выпускаемые по стандарту MIL-R-22684"};
inline constexpr const char* kZeroOhmNote = "Единичный символ '0' указывает на резистор с нулевым сопротивлением 'Zero — Ohm'";

// The reverse-conversion dialog: its labels and Cancel caption as built in (the language file
// replaces them), and the initial lists of its combo boxes.
inline constexpr const char* kReverseStatics[] = {"Значение", "Размерность", "Допуск", "ТКС"};
inline constexpr const char* kReverseCancel = "Отмена";
inline constexpr const char* kReverseTolerances[] = {"+/- 10 %", "+/- 5 %", "+/- 1 %", "+/- 2 %", "+/- 0,5 %", "+/- 0,25 %", "+/- 0,1 %", "+/- 0,05 %"};
inline constexpr const char* kReverseTcrs[] = {"100 ppm/С*", "50 ppm/С*", "25 ppm/С*", "15 ppm/С*", "10 ppm/С*", "5 ppm/С*", "1 ppm/С*"};

}  // namespace ralvik::resistor_texts
