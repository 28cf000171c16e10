#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include "pictures.h"

namespace rpics {

QString ShortTolerance(const QString& text) {
    if (text == QLatin1String("-") || text.isEmpty()) return QString();
    QString s = text;
    s.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    s.replace(QLatin1String("+/-"), QStringLiteral("\u00B1"));
    s.remove(QLatin1Char(' '));
    return s;
}

QString ShortTcr(const QString& text) {
    if (text == QLatin1String("-") || text.isEmpty()) return QString();
    static const QRegularExpression number(QStringLiteral("\\+/-\\s*([0-9.]+)"));
    const auto m = number.match(text);
    return m.hasMatch() ? QStringLiteral("\u00B1") + m.captured(1) : QString();
}

QString ShortMultiplier(double m) {
    struct Step {
        double scale;
        const char* unit;
    };
    static const Step steps[] = {{1e9, "\u0413"}, {1e6, "\u041C"}, {1e3, "\u043A"}};
    for (const Step& s : steps)
        if (m >= s.scale) return QString::number(m / s.scale, 'g', 6) + QLatin1Char(' ') + QString::fromUtf8(s.unit);
    return QString::number(m, 'g', 6);
}

bool LoadCodeTables(const QString& path, CodeTables* tables, QString* error) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open %1").arg(path);
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &parseError);
    if (doc.isNull()) {
        *error = QStringLiteral("%1: %2").arg(path, parseError.errorString());
        return false;
    }
    const QJsonObject root = doc.object();
    CodeTables t;
    for (const auto v : root.value(QLatin1String("bands")).toArray()) {
        const QJsonObject o = v.toObject();
        const QJsonArray rgb = o.value(QLatin1String("rgb")).toArray();
        t.bands.push_back({o.value(QLatin1String("name")).toString(),
                           QColor(rgb.at(0).toInt(), rgb.at(1).toInt(), rgb.at(2).toInt()),
                           o.value(QLatin1String("multiplier")).toDouble(),
                           o.value(QLatin1String("tolerance")).toString(), o.value(QLatin1String("tcr")).toString()});
    }
    for (const auto v : root.value(QLatin1String("tolerance_letters")).toArray()) {
        const QJsonObject o = v.toObject();
        t.toleranceLetters.push_back({o.value(QLatin1String("letter")).toString(), o.value(QLatin1String("text")).toString()});
    }
    for (const auto v : root.value(QLatin1String("resistor_code_symbols")).toArray()) t.codeSymbols << v.toString();
    for (const auto v : root.value(QLatin1String("inhouse_letters")).toArray()) {
        const QJsonObject o = v.toObject();
        t.inHouseLetters.push_back({o.value(QLatin1String("letter")).toString(), o.value(QLatin1String("multiplier")).toDouble()});
    }
    // The pictures are laid out for these counts: twelve palette cells, fifteen tolerance
    // letters, seventeen code symbols, eight in-house letters.
    if (t.bands.size() != 12 || t.toleranceLetters.size() != 15 || t.codeSymbols.size() != 17 ||
        t.inHouseLetters.size() != 8) {
        *error = QStringLiteral("%1: expected 12 bands, 15 tolerance letters, 17 code symbols and 8 letters").arg(path);
        return false;
    }
    *tables = std::move(t);
    return true;
}

}  // namespace rpics
