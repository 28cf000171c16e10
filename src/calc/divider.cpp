#include "calc/divider.h"

#include <cmath>

#include "i18n/langfile.h"
#include "platform/numfmt.h"

namespace ralvik {
namespace {

// Bits of the thousands digit T that J1..J4 leave free for each prescaler; the rest of J1..J4
// hold the remainder A.
int ThousandsBits(int prescaler) {
    switch (prescaler) {
    case 2: return 3;
    case 4: return 2;
    case 5: return 1;
    default: return 0;
    }
}

}  // namespace

std::string DigitToPinCode(int digit) {
    if (digit < 0 || digit > 9) return {};
    std::string code(4, '0');
    for (int k = 0; k < 4; ++k)
        if (digit & (1 << k)) code[static_cast<std::size_t>(k)] = '1';
    return code;
}

DividerSplit SplitDivision(double ratio, int prescaler) {
    DividerSplit s;
    s.q = ratio / prescaler;
    s.P = std::trunc(s.q);
    const double fraction = (10 * s.q - 10 * s.P) / 10;
    s.A = std::trunc(prescaler * fraction);
    // P is whole already; dividing and truncating in double is the integer division for every P
    // that fits an int, and stays defined for those that do not.
    s.T = std::trunc(s.P / 1000);
    return s;
}

int ChoosePrescaler(double ratio) {
    // Successive trials: each takes the remainder and thousands digit of the latest split.
    int m = 2;
    DividerSplit s = SplitDivision(ratio, m);
    const auto trial = [&](bool move, int next) {
        if (!move) return;
        m = next;
        s = SplitDivision(ratio, m);
    };
    trial(s.A > 1 || s.T < 7, 4);
    trial(s.A > 3 || s.T < 3, 5);
    trial(s.A > 4 || s.T < 1, 8);
    trial(s.A > 7 || s.T < 1, 10);
    return m;
}

double ReadDividerRatio(const std::string& text) { return platform::ParseAtof(text); }

DividerLevels ComputeDividerLevels(double ratio) {
    DividerLevels out;
    out.ratio = ratio;
    out.M = ChoosePrescaler(ratio);
    out.jam.fill(kNoLevel);
    out.mode.fill(kNoLevel);
    out.prescalerText = std::string("M = ") + kNoLevel;
    const DividerSplit s = SplitDivision(ratio, out.M);
    // Only a split whose digits all have pin codes can be put on the inputs; anything else
    // (negative, too large, not a number) gets no levels rather than misleading ones.
    if (!std::isfinite(s.P) || s.P < 0 || s.P > 99999 || !(s.A >= 0) || s.A > 9) return out;
    const int P = static_cast<int>(s.P);
    const int A = static_cast<int>(s.A);
    const int T = P / 1000;
    const int H = P / 100 - 10 * T;
    const int Te = P / 10 - 10 * H - 100 * T;
    const int U = P - 10 * Te - 100 * H - 1000 * T;
    const int tBits = ThousandsBits(out.M);
    if (T >= (1 << tBits) || A >= (1 << (4 - tBits))) return out;
    out.expressible = true;
    out.P = P;
    out.A = A;
    out.T = T;
    out.H = H;
    out.Te = Te;
    out.U = U;
    const std::string codeA = DigitToPinCode(A), codeT = DigitToPinCode(T);
    const std::string codeH = DigitToPinCode(H), codeTe = DigitToPinCode(Te), codeU = DigitToPinCode(U);
    for (std::size_t k = 0; k < 4; ++k) {
        out.jam[4 + k] = codeU.substr(k, 1);
        out.jam[8 + k] = codeTe.substr(k, 1);
        out.jam[12 + k] = codeH.substr(k, 1);
    }
    // J1..J4: the low bits of A, then the low bits of T.
    const std::size_t aBits = static_cast<std::size_t>(4 - tBits);
    for (std::size_t k = 0; k < 4; ++k)
        out.jam[k] = k < aBits ? codeA.substr(k, 1) : codeT.substr(k - aBits, 1);
    // K1..K3 select the prescaler (x: either level).
    switch (out.M) {
    case 2: out.mode = {"1", "1", "1"}; break;
    case 4: out.mode = {"0", "1", "1"}; break;
    case 5: out.mode = {"1", "0", "1"}; break;
    default: out.mode = {"x", "1", "0"}; break;
    }
    out.prescalerText = "M = " + platform::CFormat("%i", out.M);
    return out;
}

std::string ReadDividerOutOfRangeText(const std::string& langPath) {
    std::string text = ReadLangString(langPath, kDividerSection, kDividerOutOfRangeKey);
    if (text.empty())
        text = "Этот коэффициент деления нельзя задать уровнями на входах микросхемы: "
               "допустимы коэффициенты от 3 до 9999 и от 12000 до 15999.";
    return text;
}

PageTemplate DividerTemplate() {
    PageTemplate t;
    t.dialog.id = 425;
    t.dialog.width = 494;
    t.dialog.height = 377;
    t.dialog.hasCaption = false;
    using K = ControlKind;
    using B = ButtonControlKind;
    t.dialog.controls = {
        {-1, K::Picture, "", 62, 79, 123, 280, 426},
        {1179, K::Static, "J", 47, 87, 8, 8},
        {1180, K::Static, "J", 47, 97, 8, 8},
        {1181, K::Static, "J", 47, 106, 8, 8},
        {1182, K::Static, "J", 47, 117, 8, 8},
        {1183, K::Static, "J", 47, 138, 8, 8},
        {1184, K::Static, "J", 47, 149, 8, 8},
        {1185, K::Static, "J", 47, 159, 8, 8},
        {1186, K::Static, "J", 47, 170, 8, 8},
        {1187, K::Static, "J", 47, 190, 8, 8},
        {1188, K::Static, "J", 47, 199, 8, 8},
        {1189, K::Static, "J", 47, 210, 8, 8},
        {1190, K::Static, "J", 47, 220, 8, 8},
        {1191, K::Static, "J", 47, 242, 8, 8},
        {1192, K::Static, "J", 47, 253, 8, 8},
        {1193, K::Static, "J", 47, 263, 8, 8},
        {1194, K::Static, "J", 47, 273, 8, 8},
        {1195, K::Static, "K", 47, 294, 8, 8},
        {1196, K::Static, "K", 47, 303, 8, 8},
        {1197, K::Static, "K", 47, 314, 8, 8},
        {1133, K::Static, "L", 47, 335, 8, 8},
        {1015, K::Static, "C", 47, 346, 8, 8},
        {1198, K::Static, "Введите коэффициент деления", 206, 146, 140, 8},
        {1199, K::Static, "Конечный коэффициент деления", 206, 163, 136, 8},
        {1200, K::Static, "Шаг изменения", 206, 180, 134, 8},
        {1202, K::Edit, "", 354, 143, 60, 14},
        {1201, K::Edit, "", 354, 161, 60, 14},
        {1173, K::Edit, "", 354, 179, 60, 14},
        {1127, K::Button, "Расчет", 206, 198, 265, 14},
        {1203, K::Static, "M", 206, 222, 46, 8},
        {1204, K::Static, "- Обозначение выводов микросхемы показано на рисунке и соответствует также разным типам исполнения микросхемы: 564ИЕ15, КА 561ИЕ15А, КА561ИЕ15Б.", 208, 242, 264, 27},
        {1205, K::Static, "- Максимальная частота следования входных импульсов при напряжении источника питания 5В для КА561ИЕ15А составляет 1.5 МГц, для КА561ИЕ15Б составляет 0.75 МГц.", 208, 273, 270, 31},
        {1206, K::Static, "- При питании микросхемы напряжением 10 В частота следования импульсов повышается соответственно до 3 и 1.5 МГц.", 208, 308, 269, 21},
        {1207, K::Static, "- Микросхема КА561ИЕ15 - программирумый счетчик - делитель с коэффициентом деления от 3 до 21327, являющаяся аналогом зарубежных микросхем CD4059 и MCY74059.", 208, 333, 260, 25},
    };
    t.buttons = {
        {1208, B::GroupBox, "Предполагается программировать ДПКД:", 201, 79, 272, 58, false, false},
        {1011, B::Radio, "Для одной частоты", 209, 100, 83, 10, true, false},
        {1012, B::Radio, "Для сетки частот", 209, 119, 76, 10, false, true},
    };
    t.tabStops = {IDC_DVDF_RATIO, IDC_DVDF_LAST, IDC_DVDF_STEP, IDC_DVDF_CALC};
    return t;
}

}  // namespace ralvik
