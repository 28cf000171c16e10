// Pin diagrams of the microcircuits (Func) and the appearance of their packages (Korpus).
//
// A pin diagram is drawn from the microcircuit database's own source: for every picture name in
// slot 5 it takes the pin list of the first record that names it and draws the package seen from
// above with the signal name of each lead, the types that share it, and the symbols of its
// elements (gates, amplifiers, or one block) with their pin numbers, found from the meanings of
// the pins. So a diagram can never disagree with the pin table that the table page shows.
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>

#include "draw.h"
#include "pictures.h"

namespace hbpics {
namespace {

// The pin diagrams are drawn at x = 0 of the page, whose client area is the window less the
// kind toolbar on the left (about 878 px): a wider picture would be squeezed to fit it, losing
// rows and columns of its text. 860 px leaves room for the window frame's variations.
constexpr int kSchemeWidth = 860;
// Left edge of the symbols beside the package drawing.
constexpr int kSymbolsLeft = 480;

struct MsPin {
    QString signal, meaning;
};
struct MsScheme {
    QString name, package, function;
    QStringList types;
    std::vector<MsPin> pins;
};

QStringList Cells(const QString& line) {
    QStringList cells = line.split(QLatin1Char('|'));
    for (auto& c : cells) c = c.trimmed();
    return cells;
}

// The schemes named by the rows of the microcircuit source, in the order they first appear.
std::vector<MsScheme> ReadSchemes(const QString& sourcePath) {
    QFile f(sourcePath);
    std::vector<MsScheme> out;
    if (!f.open(QIODevice::ReadOnly)) return out;
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    QStringList columns;
    QMap<QString, std::size_t> index;
    for (QString line : lines) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1String("version:")) ||
            line.startsWith(QLatin1Char('!')))
            continue;
        if (line.startsWith(QLatin1Char('@'))) {
            columns = Cells(line.mid(1));
            continue;
        }
        const QStringList cells = Cells(line);
        auto cell = [&](const char* column) {
            const int at = columns.indexOf(QLatin1String(column));
            return at >= 0 && at < cells.size() ? cells[at] : QString();
        };
        const QString scheme = cell("5");
        if (scheme.isEmpty()) continue;
        if (!index.contains(scheme)) {
            MsScheme s;
            s.name = scheme;
            s.package = cell("4");
            s.function = cell("fn").section(QLatin1Char(';'), 0, 0).trimmed();
            for (const QString& p : cell("pins").split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
                const int eq = p.indexOf(QLatin1Char('='));
                s.pins.push_back({p.left(eq).trimmed(), eq < 0 ? QString() : p.mid(eq + 1).trimmed()});
            }
            index[scheme] = out.size();
            out.push_back(std::move(s));
        }
        MsScheme& shared = out[index[scheme]];
        shared.types << cell("0");
        // types of one pin-out may differ in function (the TL071 and the uA741): then no caption
        if (cell("fn").section(QLatin1Char(';'), 0, 0).trimmed() != shared.function) shared.function.clear();
    }
    return out;
}

bool IsSupply(const QString& signal) {
    for (const char* s : {"VCC", "Vcc", "VDD", "Vdd", "VEE", "Vee", "GND"})
        if (signal.startsWith(QLatin1String(s)) && signal.size() > 2) return true;
    return false;
}

const QColor kBody(236, 236, 230);
const QColor kSupply(0, 110, 0);

// The list of types, wrapped into lines of at most width pixels.
void TypeLines(Pen& p, double x, double y, double width, const QStringList& types) {
    p.setFont(Sans(15, true));
    p.setPen(kInk);
    const QFontMetricsF fm(p.font());
    QString line;
    for (const QString& t : types) {
        const QString next = line.isEmpty() ? t : line + QStringLiteral(", ") + t;
        if (fm.horizontalAdvance(next) > width && !line.isEmpty()) {
            p.drawText(QRectF(x, y - 15, width, 30), Qt::AlignLeft | Qt::AlignVCenter, line + QLatin1Char(','));
            y += 20;
            line = t;
        } else {
            line = next;
        }
    }
    if (!line.isEmpty()) p.drawText(QRectF(x, y - 15, width, 30), Qt::AlignLeft | Qt::AlignVCenter, line);
}

// The function caption under the types: one line across the picture, wrapped into two when longer.
void FunctionLine(Pen& p, const QString& function) {
    p.setFont(Sans(14));
    p.setPen(QColor(50, 50, 50));
    const QRectF line(20, 50, kSchemeWidth - 40, 28);
    if (QFontMetricsF(p.font()).horizontalAdvance(function) <= line.width()) {
        p.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, function);
        return;
    }
    p.setFont(Sans(13));
    p.drawText(QRectF(20, 46, kSchemeWidth - 40, 38), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, function);
}

// The sign of the elements of a gate package (Soviet/IEC symbols: "&" AND, "1" OR or buffer,
// "=1" exclusive OR), whether their outputs are inverted and whether their inputs are Schmitt
// triggers; keyed by pin diagram.
struct GateKind {
    const char* sign;
    bool inverted;
    bool schmitt;
};
const QMap<QString, GateKind>& GateKinds() {
    static const QMap<QString, GateKind> kinds = {
        {"ms_7400", {"&", true, false}},  {"ms_7408", {"&", false, false}}, {"ms_7432", {"1", false, false}},
        {"ms_7402", {"1", true, false}},  {"ms_7486", {"=1", false, false}}, {"ms_7404", {"1", true, false}},
        {"ms_7405", {"1", true, false}},  {"ms_7406", {"1", true, false}},  {"ms_7414", {"1", true, true}},
        {"ms_7410", {"&", true, false}},  {"ms_7420", {"&", true, false}},  {"ms_7413", {"&", true, true}},
        {"ms_7430", {"&", true, false}},  {"ms_4011", {"&", true, false}},  {"ms_4001", {"1", true, false}},
        {"ms_4081", {"&", false, false}}, {"ms_4071", {"1", false, false}}, {"ms_4070", {"=1", false, false}},
        {"ms_4030", {"=1", false, false}}, {"ms_4093", {"&", true, true}},  {"ms_4069", {"1", true, false}},
        {"ms_4049", {"1", true, false}},  {"ms_4050", {"1", false, false}}, {"ms_4012", {"&", true, false}},
        {"ms_4002", {"1", true, false}},  {"ms_4023", {"&", true, false}},  {"ms_4025", {"1", true, false}},
        {"ms_40106", {"1", true, true}}, {"ms_4072", {"1", false, false}}, {"ms_4082", {"&", false, false}},
        {"ms_4073", {"&", false, false}}, {"ms_4075", {"1", false, false}}, {"ms_4077", {"=1", true, false}},
        {"ms_7407", {"1", false, false}}, {"ms_7411", {"&", false, false}}, {"ms_7421", {"&", false, false}},
        {"ms_7427", {"1", true, false}},  {"ms_74132", {"&", true, true}}, {"ms_7437", {"&", true, false}},
        {"ms_7438", {"&", true, false}},  {"ms_hc4049", {"1", true, false}}, {"ms_hc4050", {"1", false, false}},
    };
    return kinds;
}

// The label of the one symbol of a complex package: its function sign (ГОСТ 2.743), or the name of
// the first type that has this pin-out.
QString BlockSign(const QString& scheme, const QString& firstType) {
    static const QMap<QString, QString> signs = {
        {"ms_7474", "TT D"}, {"ms_7475", "TT D"}, {"ms_74174", "RG"}, {"ms_74175", "RG"}, {"ms_7490", "CT2/5"},
        {"ms_7492", "CT2/6"}, {"ms_7493", "CT2/8"}, {"ms_74192", "CT"}, {"ms_74161", "CT2"}, {"ms_74138", "DC"},
        {"ms_74139", "DC"}, {"ms_74154", "DC"}, {"ms_74155", "DC"}, {"ms_7447", "X/Y"}, {"ms_74151", "MS"},
        {"ms_74153", "MS"}, {"ms_74157", "MS"}, {"ms_74121", "S"}, {"ms_74123", "S"}, {"ms_7483", "SM"},
        {"ms_7495", "RG"}, {"ms_74164", "RG"}, {"ms_74165", "RG"}, {"ms_74373", "RG"}, {"ms_74374", "RG"},
        {"ms_74244", "BF"}, {"ms_74245", "BF"}, {"ms_74125", "BF"}, {"ms_74595", "RG"}, {"ms_4013", "TT D"},
        {"ms_4027", "TT JK"}, {"ms_4017", "CT10/DC"}, {"ms_4022", "CT8/DC"}, {"ms_4020", "CT2"}, {"ms_4040", "CT2"},
        {"ms_4060", "CT2/G"}, {"ms_4024", "CT2"}, {"ms_4029", "CT"}, {"ms_4510", "CT"}, {"ms_4520", "CT"},
        {"ms_4511", "X/Y"}, {"ms_4015", "RG"}, {"ms_4028", "DC"}, {"ms_4046", "PLL"}, {"ms_4051", "MX"},
        {"ms_4052", "MX"}, {"ms_4053", "MX"}, {"ms_4066", "SW"}, {"ms_4016", "SW"}, {"ms_4094", "RG"},
        {"ms_4538", "S"}, {"ms_4098", "S"}, {"ms_555", "G"}, {"ms_556", "G"}, {"ms_612", "MIX"},
        {"ms_dac0808", "#/~"}, {"ms_adc0804", "~/#"}, {"ms_max232", "RS-232"}, {"ms_hc4017", "CT10/DC"},
        {"ms_hc4051", "MX"}, {"ms_hc4052", "MX"}, {"ms_hc4053", "MX"}, {"ms_hc4066", "SW"},
        {"ms_74240", "BF"}, {"ms_74273", "RG"}, {"ms_74573", "RG"}, {"ms_74574", "RG"}, {"ms_74541", "BF"},
        {"ms_74238", "DC"}, {"ms_74166", "RG"}, {"ms_hc4040", "CT2"}, {"ms_hc4060", "CT2/G"},
        {"ms_4021", "RG"}, {"ms_4042", "TT D"}, {"ms_4043", "TT RS"}, {"ms_4008", "SM"}, {"ms_4047", "G/S"}, {"ms_74393", "CT2"},
        {"ms_7485", "=="}, {"ms_74283", "SM"}, {"ms_7442", "DC"}, {"ms_74141", "DC"}, {"ms_74112", "TT JK"},
        {"ms_74251", "MS"}, {"ms_4514", "DC"}, {"ms_4515", "DC"}, {"ms_4543", "X/Y"}, {"ms_hc4094", "RG"},
        {"ms_hc4020", "CT2"}, {"ms_hc4024", "CT2"}, {"ms_74190", "CT"}, {"ms_74160", "CT10"}, {"ms_74390", "CT2/5"}, {"ms_74367", "BF"},
        {"ms_74365", "BF"}, {"ms_74259", "RG"},
        {"ms_max485", "RS-485"}, {"ms_75176", "RS-485"}, {"ms_24c02", "EEPROM"}, {"ms_ds1307", "RTC"},
        {"ms_tl494", "PWM"}, {"ms_uc3842", "PWM"}, {"ms_sg3525", "PWM"}, {"ms_ir2153", "DRV"},
        {"ms_l293d", "DRV"}, {"ms_l298", "DRV"}, {"ms_max7219", "DRV"}, {"ms_pcf8574", "I/O"}, {"ms_icl7660", "U/U"},
        {"ms_pic12f675", "MCU"}, {"ms_pic16f628", "MCU"}, {"ms_74109", "TT JK"}, {"ms_4526", "CT2"}};
    const auto it = signs.find(scheme);
    return it != signs.end() ? *it : firstType;
}

struct Line {
    int pin;        // 1-based
    QString label;  // the signal name, drawn inside a block
};

void PinLine(Pen& p, double x1, double x2, double y, int pin, bool numberAbove = true) {
    p.setPen(QPen(kInk, 1.5));
    p.drawLine(QPointF(x1, y), QPointF(x2, y));
    p.Text((x1 + x2) / 2, numberAbove ? y - 9 : y + 9, QString::number(pin), 12, kNumber, true);
}

// The elements of a gate package, stacked in one or two columns inside area.
void DrawGates(Pen& p, const QRectF& area, const MsScheme& s, const GateKind& kind) {
    static const QRegularExpression element(QStringLiteral("^(вход|выход) элемента (\\d+)$"));
    QMap<int, std::pair<std::vector<int>, int>> gates;  // element -> inputs, output
    for (std::size_t i = 0; i < s.pins.size(); ++i) {
        const auto m = element.match(s.pins[i].meaning);
        if (!m.hasMatch()) continue;
        auto& g = gates[m.captured(2).toInt()];
        if (m.captured(1) == QStringLiteral("выход")) g.second = static_cast<int>(i) + 1;
        else g.first.push_back(static_cast<int>(i) + 1);
    }
    if (gates.isEmpty()) {  // the single gate of the 7430
        std::pair<std::vector<int>, int> g{{}, 0};
        for (std::size_t i = 0; i < s.pins.size(); ++i) {
            if (s.pins[i].meaning == QStringLiteral("вход")) g.first.push_back(static_cast<int>(i) + 1);
            if (s.pins[i].meaning == QStringLiteral("выход")) g.second = static_cast<int>(i) + 1;
        }
        gates[1] = g;
    }
    const int count = gates.size();
    const int columns = count > 3 ? 2 : 1, rows = (count + columns - 1) / columns;
    const double cellW = area.width() / columns, cellH = area.height() / rows;
    int k = 0;
    for (auto it = gates.begin(); it != gates.end(); ++it, ++k) {
        const auto& [inputs, output] = it.value();
        const int n = static_cast<int>(inputs.size());
        const double h = std::max(2, n) * 20 + 10, w = 50;
        const double cx = area.left() + (k % columns + 0.5) * cellW, cy = area.top() + (k / columns + 0.5) * cellH;
        const QRectF box(cx - w / 2, cy - h / 2, w, h);
        p.Fill(box, Qt::white, kInk, 0, 2);
        p.Text(cx, box.top() + 14, QString::fromUtf8(kind.sign), 15, kInk, true);
        if (kind.schmitt) {  // the hysteresis sign under the function sign
            p.setPen(QPen(kInk, 1.2));
            const double y = box.top() + 32;
            p.drawPolyline(QPolygonF{{cx - 10, y + 5}, {cx + 4, y + 5}, {cx + 4, y - 5}});
            p.drawPolyline(QPolygonF{{cx - 4, y + 5}, {cx - 4, y - 5}, {cx + 10, y - 5}});
        }
        for (int i = 0; i < n; ++i) {
            const double y = box.top() + h / (n + 1) * (i + 1);
            PinLine(p, box.left() - 40, box.left(), y, inputs[static_cast<std::size_t>(i)]);
        }
        double xo = box.right();
        if (kind.inverted) {
            p.setPen(QPen(kInk, 1.5));
            p.setBrush(Qt::white);
            p.drawEllipse(QPointF(xo + 5, cy), 5, 5);
            xo += 10;
        }
        if (output > 0) PinLine(p, xo, box.right() + 44, cy, output);
    }
}

// The operational amplifiers or comparators of a package as triangles, found by the meanings of
// their pins (a note in brackets after the meaning, as "выход (коллектор)", is allowed); false when
// the package has none.
bool DrawAmplifiers(Pen& p, const QRectF& area, const MsScheme& s) {
    static const QRegularExpression role(
        QStringLiteral("^(инвертирующий вход|неинвертирующий вход|выход усилителя|выход компаратора|выход)( (\\d+))?( \\(.+\\))?$"));
    QMap<int, std::array<int, 3>> amps;  // element -> IN-, IN+, OUT
    bool any = false;
    for (std::size_t i = 0; i < s.pins.size(); ++i) {
        const auto m = role.match(s.pins[i].meaning);
        if (!m.hasMatch()) continue;
        const QString r = m.captured(1);
        const int e = m.captured(3).isEmpty() ? 1 : m.captured(3).toInt();
        auto& a = amps[e];
        const int slot = r == QStringLiteral("инвертирующий вход") ? 0 : r == QStringLiteral("неинвертирующий вход") ? 1 : 2;
        a[static_cast<std::size_t>(slot)] = static_cast<int>(i) + 1;
        any = any || slot < 2;
    }
    if (!any) return false;
    const int count = amps.size();
    // side by side when more than two, or when two do not fit one above the other (the 8-pin packages)
    const int columns = count > 2 || (count == 2 && area.height() < 2 * 90) ? 2 : 1, rows = (count + columns - 1) / columns;
    const double cellW = area.width() / columns, cellH = area.height() / rows;
    int k = 0;
    for (auto it = amps.begin(); it != amps.end(); ++it, ++k) {
        const auto& a = it.value();
        const double cx = area.left() + (k % columns + 0.5) * cellW, cy = area.top() + (k / columns + 0.5) * cellH;
        const double w = 70, h = 76, left = cx - w / 2;
        p.setPen(QPen(kInk, 2));
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF{{left, cy - h / 2}, {left + w, cy}, {left, cy + h / 2}});
        p.Text(left + 12, cy - 18, QStringLiteral("−"), 16, kInk, true);
        p.Text(left + 12, cy + 18, QStringLiteral("+"), 16, kInk, true);
        if (a[0]) PinLine(p, left - 40, left, cy - 18, a[0]);
        if (a[1]) PinLine(p, left - 40, left, cy + 18, a[1], false);
        if (a[2]) PinLine(p, left + w, left + w + 40, cy, a[2]);
    }
    return true;
}

// One block for a complex package: inputs on the left, outputs on the right, each with its pin
// number on the line and its signal name inside; supply and unconnected pins are left out.
void DrawBlock(Pen& p, const QRectF& area, const MsScheme& s) {
    std::vector<Line> ins, outs;
    for (std::size_t i = 0; i < s.pins.size(); ++i) {
        const auto& pin = s.pins[i];
        if (IsSupply(pin.signal) || pin.signal == QStringLiteral("NC")) continue;
        // outputs, and the common terminals of analogue switches ("COM", "Y COM"; not "COMP"), on the right
        static const QRegularExpression common(QStringLiteral("\\bCOM\\b"));
        const bool right = pin.meaning.startsWith(QStringLiteral("выход")) || common.match(pin.signal).hasMatch();
        (right ? outs : ins).push_back({static_cast<int>(i) + 1, pin.signal});
    }
    // a block of ports (a microcontroller): the second half on the right, so the rows stay readable
    const bool ports = std::any_of(s.pins.begin(), s.pins.end(), [](const MsPin& pin) { return pin.meaning.startsWith(QStringLiteral("порт")); });
    if (ports && outs.empty() && ins.size() > 8) {
        outs.assign(ins.begin() + static_cast<std::ptrdiff_t>((ins.size() + 1) / 2), ins.end());
        ins.resize((ins.size() + 1) / 2);
    }
    const std::size_t rows = std::max(ins.size(), outs.size());
    const double step = std::min(24.0, (area.height() - 40) / std::max<std::size_t>(rows, 1));
    // wide enough for the longest name on each side (at most the area between the pin lines)
    double widest = 0;
    const QFontMetricsF labels(Sans(11));
    for (const auto* side : {&ins, &outs})
        for (const Line& l : *side) widest = std::max(widest, labels.horizontalAdvance(l.label));
    const double h = rows * step + 36, w = std::clamp(2 * (widest + 12), 150.0, area.width() - 100);
    const double cx = area.center().x(), top = area.center().y() - h / 2;
    const QRectF box(cx - w / 2, top, w, h);
    p.Fill(box, Qt::white, kInk, 0, 2);
    p.Text(cx, top + 14, BlockSign(s.name, s.types.value(0)), 15, kInk, true);
    auto column = [&](const std::vector<Line>& lines, bool left) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const double y = top + 30 + step * (i + 0.5);
            if (left) PinLine(p, box.left() - 44, box.left(), y, lines[i].pin);
            else PinLine(p, box.right(), box.right() + 44, y, lines[i].pin);
            p.setFont(Sans(11));
            p.setPen(kInk);
            p.drawText(QRectF(left ? box.left() + 4 : cx, y - 8, w / 2 - 8, 16), (left ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter,
                       lines[i].label);
        }
    };
    column(ins, true);
    column(outs, false);
}

// A dual-in-line package seen from above (pins 1..n/2 down the left side, the rest up the right,
// each with its signal name) and, beside it, the symbols of its elements with their pin numbers.
QImage DualRow(const MsScheme& s) {
    const int n = static_cast<int>(s.pins.size());
    const int half = (n + 1) / 2;
    const double pitch = half > 10 ? 26 : 30;
    const double top = 90, bodyW = 120, bodyX = 230 - bodyW / 2;
    const double bodyH = half * pitch + 16;
    QImage img = White(kSchemeWidth, static_cast<int>(top + bodyH + 24));
    Pen p(img);
    TypeLines(p, 20, 16, kSchemeWidth - 40, s.types);
    FunctionLine(p, s.function);
    p.Fill(QRectF(bodyX, top, bodyW, bodyH), kBody, kInk, 4, 2);
    p.setPen(QPen(kInk, 2));
    p.setBrush(Qt::white);
    p.drawChord(QRectF(230 - 16, top - 16, 32, 32), 180 * 16, 180 * 16);  // the notch at the pin-1 end
    p.setBrush(kInk);
    p.drawEllipse(QPointF(bodyX + 38, top + 16), 4, 4);                    // the pin-1 dot
    for (int i = 0; i < n; ++i) {
        const bool left = i < half;
        const int row = left ? i : n - 1 - i;
        const double y = top + 8 + pitch / 2 + row * pitch;
        const double x0 = left ? bodyX - 30 : bodyX + bodyW, x1 = left ? bodyX : bodyX + bodyW + 30;
        p.Fill(QRectF(x0, y - 5, 30, 10), kMetal, kMetalEdge, 0, 1);
        p.Text(left ? bodyX + 16 : bodyX + bodyW - 16, y, QString::number(i + 1), 13, kNumber, true);
        const QString& sig = s.pins[static_cast<std::size_t>(i)].signal;
        p.setFont(Sans(14, true));
        p.setPen(IsSupply(sig) ? kSupply : kInk);
        if (left) p.drawText(QRectF(0, y - 10, x0 - 6, 20), Qt::AlignRight | Qt::AlignVCenter, sig);
        else p.drawText(QRectF(x1 + 6, y - 10, 120, 20), Qt::AlignLeft | Qt::AlignVCenter, sig);
    }
    p.Caption(230, top + bodyH + 12, QStringLiteral("вид сверху"));
    // the symbols, right of the package
    const QRectF area(kSymbolsLeft, top, kSchemeWidth - 20 - kSymbolsLeft, bodyH);
    p.setPen(QPen(QColor(150, 150, 150), 1, Qt::DashLine));
    p.drawLine(QPointF(kSymbolsLeft - 25, top), QPointF(kSymbolsLeft - 25, top + bodyH));
    const auto kind = GateKinds().find(s.name);
    if (kind != GateKinds().end()) DrawGates(p, area, s, *kind);
    else if (!DrawAmplifiers(p, area, s)) DrawBlock(p, area, s);
    return img;
}

// A single-in-line package (Pentawatt, TO-220, an infrared receiver) seen from the front, leads
// numbered from the left with their signal names, and the symbol of its element beside it.
QImage SingleRow(const MsScheme& s) {
    const int n = static_cast<int>(s.pins.size());
    // up to seven leads 70 px apart; more (Multiwatt-15) 26 px apart, so that the body ends left of
    // the line before the symbols, their names on two staggered rows
    // six or seven leads (Heptawatt) 60 px apart, so that the package stays left of the symbols
    const double pitch = n > 7 ? 26 : n > 5 ? 60 : 70, width = (n - 1) * pitch + 60, x0 = (n > 7 ? 235 : 230) - width / 2;
    const bool staggered = n > 7;
    const double top = 110;
    QImage img = White(kSchemeWidth, staggered ? 500 : 420);
    Pen p(img);
    TypeLines(p, 20, 16, kSchemeWidth - 40, s.types);
    FunctionLine(p, s.function);
    p.Fill(QRectF(x0, top, width, 110), kEpoxy, kEpoxyEdge, 6, 2);
    for (int i = 0; i < n; ++i) {
        const double x = x0 + 30 + i * pitch;
        p.Lead(x, top + 110, x, top + 190, 8);
        p.Text(x, top + 206, QString::number(i + 1), 14, kNumber, true);
        const auto& pin = s.pins[static_cast<std::size_t>(i)];
        if (staggered) {
            const double y = top + 232 + (i % 2) * 60;
            p.setPen(QPen(QColor(150, 150, 150), 1));
            p.drawLine(QPointF(x, top + 216), QPointF(x, y - 10));
            p.save();
            p.translate(x, y);
            p.rotate(-90);
            p.setFont(Sans(12, true));
            p.setPen(IsSupply(pin.signal) ? kSupply : kInk);
            p.drawText(QRectF(-110, -8, 110, 16), Qt::AlignRight | Qt::AlignVCenter, pin.signal);
            p.restore();
        } else {
            p.Text(x, top + 230, pin.signal, 13, IsSupply(pin.signal) ? kSupply : kInk, true);
        }
    }
    if (!staggered) p.Caption(230, top + 262, QStringLiteral("вид спереди"));
    else p.Caption(240, 40 + 50, QStringLiteral("вид спереди"));
    const QRectF area(kSymbolsLeft, top - 20, kSchemeWidth - 20 - kSymbolsLeft, 260);
    p.setPen(QPen(QColor(150, 150, 150), 1, Qt::DashLine));
    p.drawLine(QPointF(kSymbolsLeft - 25, top - 20), QPointF(kSymbolsLeft - 25, top + 240));
    if (!DrawAmplifiers(p, area, s)) DrawBlock(p, area, s);
    return img;
}

// A round metal can (TO-99, 301.8-2) seen from above, as the data sheets draw it: the leads on a
// circle, lead 8 at the key tab on top and the numbers running anticlockwise, each lead with its
// signal name; beside it the symbol of its element.
bool IsRoundCan(const QString& package) {
    return package == QLatin1String("TO-99") || package == QLatin1String("301.8-2");
}

QImage RoundTop(const MsScheme& s) {
    const int n = static_cast<int>(s.pins.size());
    const double top = 90, cx = 230, cy = top + 170, r = 70, lead = 140;
    QImage img = White(kSchemeWidth, static_cast<int>(cy + lead + 50));
    Pen p(img);
    TypeLines(p, 20, 16, kSchemeWidth - 40, s.types);
    FunctionLine(p, s.function);
    p.setPen(QPen(kInk, 2));
    p.setBrush(kBody);
    p.drawEllipse(QPointF(cx, cy), r, r);
    p.Fill(QRectF(cx - 22, cy - r - 10, 12, 14), kBody, kInk, 0, 2);  // the key tab beside lead 8
    for (int i = 0; i < n; ++i) {
        const double a = (90 + 360.0 / n * ((i + 1) % n)) * M_PI / 180;
        const double c = std::cos(a), sn = std::sin(a);
        p.Lead(cx + r * c, cy - r * sn, cx + (lead - 22) * c, cy - (lead - 22) * sn, 8);
        p.Text(cx + (r - 18) * c, cy - (r - 18) * sn, QString::number(i + 1), 13, kNumber, true);
        const QString& sig = s.pins[static_cast<std::size_t>(i)].signal;
        p.setFont(Sans(14, true));
        p.setPen(IsSupply(sig) ? kSupply : kInk);
        const QPointF at(cx + lead * c, cy - lead * sn);
        const Qt::Alignment align = c > 0.3 ? Qt::AlignLeft : (c < -0.3 ? Qt::AlignRight : Qt::AlignHCenter);
        const double x = align == Qt::AlignLeft ? at.x() - 8 : (align == Qt::AlignRight ? at.x() - 152 : at.x() - 80);
        p.drawText(QRectF(x, at.y() - 10, 160, 20), align | Qt::AlignVCenter, sig);
    }
    p.Caption(cx, cy + lead + 30, QStringLiteral("вид сверху"));
    const QRectF area(kSymbolsLeft, top, kSchemeWidth - 20 - kSymbolsLeft, 2 * lead);
    p.setPen(QPen(QColor(150, 150, 150), 1, Qt::DashLine));
    p.drawLine(QPointF(kSymbolsLeft - 25, top), QPointF(kSymbolsLeft - 25, top + 2 * lead));
    if (!DrawAmplifiers(p, area, s)) DrawBlock(p, area, s);
    return img;
}

// The appearance of a round metal can: the cylinder seen from above at an angle, its leads below.
QImage CanView(int leads) {
    QImage img = White(800, 420);
    Pen p(img);
    const double cx = 400, topY = 120, rx = 120, ry = 40, h = 110;
    for (int i = 0; i < leads; ++i) {  // the leads, drawn behind the can
        const double a = 2 * M_PI * i / leads;
        const double x = cx + 0.55 * rx * std::cos(a), y = topY + h + 0.55 * ry * std::sin(a);
        p.Lead(x, y, x, y + 150, 7);
    }
    p.setPen(QPen(kMetalEdge, 2));
    p.setBrush(kMetal);
    p.drawEllipse(QPointF(cx, topY + h + 6), rx + 10, ry + 4);  // the flange
    p.drawEllipse(QPointF(cx, topY + h), rx, ry);  // the bottom edge; its back half is hidden by the side
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(cx - rx + 1, topY, 2 * rx - 2, h));
    p.setPen(QPen(kMetalEdge, 2));
    p.drawLine(QPointF(cx - rx, topY), QPointF(cx - rx, topY + h));
    p.drawLine(QPointF(cx + rx, topY), QPointF(cx + rx, topY + h));
    p.setBrush(QColor(214, 216, 222));
    p.drawEllipse(QPointF(cx, topY), rx, ry);
    p.Fill(QRectF(cx - rx - 22, topY + h - 8, 16, 14), kMetal, kMetalEdge, 0, 2);  // the key tab
    p.Caption(cx, 30, QStringLiteral("Круглый металлостеклянный корпус, %1 выводов (TO-99, 301.8-2)").arg(leads));
    return img;
}

// The appearance of a dual-in-line package: an oblique view of the body with both rows of leads.
QImage DipView(int pins) {
    const int half = pins / 2;
    const double pitch = 34, length = half * pitch + 20, height = 34, dx = 60, dy = 44;
    const double x0 = (800 - length - dx) / 2, y0 = 170;
    QImage img = White(800, 380);
    Pen p(img);
    // back row of leads, behind the body
    for (int i = 0; i < half; ++i) {
        const double x = x0 + dx + 10 + pitch / 2 + i * pitch;
        p.Lead(x, y0 - dy + height, x, y0 - dy + height + 70, 9);
    }
    QPolygonF topFace{{x0, y0}, {x0 + length, y0}, {x0 + length + dx, y0 - dy}, {x0 + dx, y0 - dy}};
    QPolygonF front{{x0, y0}, {x0 + length, y0}, {x0 + length, y0 + height}, {x0, y0 + height}};
    QPolygonF side{{x0 + length, y0}, {x0 + length + dx, y0 - dy}, {x0 + length + dx, y0 - dy + height}, {x0 + length, y0 + height}};
    p.setPen(QPen(kEpoxyEdge, 1.5));
    p.setBrush(QColor(70, 70, 76));
    p.drawPolygon(topFace);
    p.setBrush(QColor(40, 40, 44));
    p.drawPolygon(front);
    p.setBrush(QColor(52, 52, 58));
    p.drawPolygon(side);
    // the pin-1 notch and dot on the top face, at the left end
    p.setBrush(QColor(30, 30, 34));
    p.drawEllipse(QPointF(x0 + dx / 2 + 8, y0 - dy / 2), 8, 6);
    p.setBrush(QColor(110, 110, 118));
    p.drawEllipse(QPointF(x0 + 30, y0 - 10), 4, 3);
    // front row of leads
    for (int i = 0; i < half; ++i) {
        const double x = x0 + 10 + pitch / 2 + i * pitch;
        p.Lead(x, y0 + height, x, y0 + height + 12, 16);
        p.Lead(x, y0 + height + 12, x, y0 + height + 76, 8);
    }
    p.Number(x0 + 10 + pitch / 2, y0 + height + 96, QStringLiteral("1"));
    p.Number(x0 + 10 + pitch / 2 + (half - 1) * pitch, y0 + height + 96, QString::number(half));
    p.Caption(400, 30, QStringLiteral("Корпус DIP-%1 (пластмассовый, шаг выводов 2,54 мм)").arg(pins));
    return img;
}

// The appearance of a power package with a metal tab: Pentawatt (5 leads) or TO-220 (3 leads).
QImage TabView(int leads, const QString& caption) {
    QImage img = White(800, 500);
    Pen p(img);
    const double cx = 400, bodyW = leads > 5 ? 320 : 200, tabTop = 60, bodyTop = 170, bodyH = 150;
    p.Fill(QRectF(cx - bodyW / 2, tabTop, bodyW, bodyTop - tabTop + 20), kMetal, kMetalEdge, 3, 2);
    p.setPen(QPen(kMetalEdge, 2));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(cx, tabTop + 50), 18, 18);
    p.Fill(QRectF(cx - bodyW / 2, bodyTop, bodyW, bodyH), kEpoxy, kEpoxyEdge, 4, 2);
    const double pitch = leads > 5 ? 20 : leads == 5 ? 34 : 50;
    for (int i = 0; i < leads; ++i) {
        const double x = cx + (i - (leads - 1) / 2.0) * pitch;
        const double bend = leads >= 5 && i % 2 == 1 ? 30 : 0;  // Pentawatt's and Multiwatt's staggered leads
        p.Lead(x, bodyTop + bodyH, x, bodyTop + bodyH + 20 + bend, leads > 5 ? 9 : 12);
        p.Lead(x, bodyTop + bodyH + 20 + bend, x, bodyTop + bodyH + 140, leads > 5 ? 6 : 8);
    }
    p.Number(cx - (leads - 1) / 2.0 * pitch, bodyTop + bodyH + 160, QStringLiteral("1"));
    p.Number(cx + (leads - 1) / 2.0 * pitch, bodyTop + bodyH + 160, QString::number(leads));
    p.Caption(cx, 30, caption);
    return img;
}

}  // namespace

std::vector<Output> MicrocircuitSchemes(const QString& sourcePath) {
    std::vector<Output> out;
    for (const auto& s : ReadSchemes(sourcePath)) {
        if (s.pins.empty()) continue;
        const QImage img = s.package.startsWith(QLatin1String("DIP")) ? DualRow(s) : IsRoundCan(s.package) ? RoundTop(s) : SingleRow(s);
        out.push_back({QStringLiteral("Func"), s.name + QStringLiteral(".gif"), img, {kWhite}});
    }
    return out;
}

std::vector<Output> MicrocircuitViews() {
    std::vector<Output> out;
    for (int n : {8, 14, 16, 18, 20, 24, 28})
        out.push_back({QStringLiteral("Korpus"), QStringLiteral("ms_view_dip%1.gif").arg(n), DipView(n), {kWhite}});
    out.push_back({QStringLiteral("Korpus"), QStringLiteral("ms_view_pentawatt.gif"),
                   TabView(5, QStringLiteral("Корпус Pentawatt (5 выводов, теплоотводящий фланец)")), {kWhite}});
    out.push_back({QStringLiteral("Korpus"), QStringLiteral("ms_view_to220.gif"),
                   TabView(3, QStringLiteral("Корпус TO-220 (3 вывода, теплоотводящий фланец)")), {kWhite}});
    out.push_back({QStringLiteral("Korpus"), QStringLiteral("ms_view_to99.gif"), CanView(8), {kWhite}});
    out.push_back({QStringLiteral("Korpus"), QStringLiteral("ms_view_multiwatt15.gif"),
                   TabView(15, QStringLiteral("Корпус Multiwatt-15 (15 выводов, теплоотводящий фланец)")), {kWhite}});
    return out;
}

}  // namespace hbpics
