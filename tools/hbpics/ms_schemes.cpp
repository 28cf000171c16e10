// Pin diagrams of the microcircuits (Func) and the appearance of their packages (Korpus).
//
// A pin diagram is drawn from the microcircuit database's own source: for every picture name in
// slot 5 it takes the pin list of the first record that names it and draws the package seen from
// above, each lead with its number, signal name and meaning, and the types that share it. So a
// diagram can never disagree with the pin table that the table page shows beside it.
#include <QFile>
#include <QMap>
#include <QStringList>
#include <cmath>

#include "draw.h"
#include "pictures.h"

namespace hbpics {
namespace {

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
        out[index[scheme]].types << cell("0");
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
    const QFontMetricsF fm(p.font());
    QString line;
    for (const QString& t : types) {
        const QString next = line.isEmpty() ? t : line + QStringLiteral(", ") + t;
        if (fm.horizontalAdvance(next) > width && !line.isEmpty()) {
            p.TextLeft(x, y, line + QLatin1Char(','), 15, kInk, true);
            y += 20;
            line = t;
        } else {
            line = next;
        }
    }
    if (!line.isEmpty()) p.TextLeft(x, y, line, 15, kInk, true);
}

// A dual-in-line package seen from above: pins 1..n/2 down the left side, the rest up the right.
QImage DualRow(const MsScheme& s) {
    const int n = static_cast<int>(s.pins.size());
    const int half = (n + 1) / 2;
    const double pitch = half > 10 ? 26 : 30;
    const double top = 90, bodyW = 150, bodyX = 455 - bodyW / 2;
    const double bodyH = half * pitch + 16;
    QImage img = White(910, static_cast<int>(top + bodyH + 24));
    Pen p(img);
    TypeLines(p, 20, 16, 870, s.types);
    p.TextLeft(20, 64, s.function + QStringLiteral(" — расположение выводов, вид сверху"), 14, QColor(70, 70, 70));
    p.Fill(QRectF(bodyX, top, bodyW, bodyH), kBody, kInk, 4, 2);
    p.setPen(QPen(kInk, 2));
    p.setBrush(Qt::white);
    p.drawChord(QRectF(455 - 18, top - 18, 36, 36), 180 * 16, 180 * 16);  // the notch at the pin-1 end
    p.setBrush(kInk);
    p.drawEllipse(QPointF(bodyX + 42, top + 16), 4, 4);                    // the pin-1 dot
    for (int i = 0; i < n; ++i) {
        const bool left = i < half;
        const int row = left ? i : n - 1 - i;
        const double y = top + 8 + pitch / 2 + row * pitch;
        const double x0 = left ? bodyX - 34 : bodyX + bodyW, x1 = left ? bodyX : bodyX + bodyW + 34;
        p.Fill(QRectF(x0, y - 5, 34, 10), kMetal, kMetalEdge, 0, 1);
        const QString number = QString::number(i + 1);
        p.Text(left ? bodyX + 18 : bodyX + bodyW - 18, y, number, 14, kNumber, true);
        const QColor c = IsSupply(s.pins[static_cast<std::size_t>(i)].signal) ? kSupply : kInk;
        p.setFont(Sans(15, true));
        p.setPen(c);
        const QString& sig = s.pins[static_cast<std::size_t>(i)].signal;
        const QString& what = s.pins[static_cast<std::size_t>(i)].meaning;
        if (left) {
            p.drawText(QRectF(x0 - 118, y - 10, 112, 20), Qt::AlignRight | Qt::AlignVCenter, sig);
            p.setFont(Sans(12));
            p.setPen(QColor(90, 90, 90));
            p.drawText(QRectF(0, y - 10, x0 - 124, 20), Qt::AlignRight | Qt::AlignVCenter, what);
        } else {
            p.drawText(QRectF(x1 + 6, y - 10, 112, 20), Qt::AlignLeft | Qt::AlignVCenter, sig);
            p.setFont(Sans(12));
            p.setPen(QColor(90, 90, 90));
            p.drawText(QRectF(x1 + 124, y - 10, 910 - x1 - 124, 20), Qt::AlignLeft | Qt::AlignVCenter, what);
        }
    }
    return img;
}

// A single-in-line package (Pentawatt, TO-220, an infrared receiver) seen from the front: leads
// downward, numbered from the left, each with its signal name and meaning below.
QImage SingleRow(const MsScheme& s) {
    const int n = static_cast<int>(s.pins.size());
    const double pitch = n > 3 ? 150 : 200, width = (n - 1) * pitch + 120, x0 = 455 - width / 2;
    QImage img = White(910, 480);
    Pen p(img);
    TypeLines(p, 20, 20, 870, s.types);
    p.TextLeft(20, 70, s.function + QStringLiteral(" — расположение выводов, вид спереди"), 14, QColor(70, 70, 70));
    p.Fill(QRectF(x0, 120, width, 140), kEpoxy, kEpoxyEdge, 6, 2);
    for (int i = 0; i < n; ++i) {
        const double x = x0 + 60 + i * pitch;
        p.Lead(x, 260, x, 360, 10);
        p.Text(x, 380, QString::number(i + 1), 16, kNumber, true);
        const auto& pin = s.pins[static_cast<std::size_t>(i)];
        p.Text(x, 410, pin.signal, 15, IsSupply(pin.signal) ? kSupply : kInk, true);
        p.setFont(Sans(12));
        p.setPen(QColor(90, 90, 90));
        p.drawText(QRectF(x - pitch / 2 + 4, 425, pitch - 8, 80), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, pin.meaning);
    }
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
    const double cx = 400, bodyW = 200, tabTop = 60, bodyTop = 170, bodyH = 150;
    p.Fill(QRectF(cx - bodyW / 2, tabTop, bodyW, bodyTop - tabTop + 20), kMetal, kMetalEdge, 3, 2);
    p.setPen(QPen(kMetalEdge, 2));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(cx, tabTop + 50), 18, 18);
    p.Fill(QRectF(cx - bodyW / 2, bodyTop, bodyW, bodyH), kEpoxy, kEpoxyEdge, 4, 2);
    const double pitch = leads == 5 ? 34 : 50;
    for (int i = 0; i < leads; ++i) {
        const double x = cx + (i - (leads - 1) / 2.0) * pitch;
        const double bend = leads == 5 && i % 2 == 1 ? 30 : 0;  // Pentawatt's staggered leads
        p.Lead(x, bodyTop + bodyH, x, bodyTop + bodyH + 20 + bend, 12);
        p.Lead(x, bodyTop + bodyH + 20 + bend, x, bodyTop + bodyH + 140, 8);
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
        const QImage img = s.package.startsWith(QLatin1String("DIP")) ? DualRow(s) : SingleRow(s);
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
    return out;
}

}  // namespace hbpics
