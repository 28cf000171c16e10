#include "reference/qt/refdialogs.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <algorithm>

#include "i18n/langfile.h"
#include "ui/qt/dialogregistry.h"
#include "platform/qt/qtcanvas.h"
#include "reference/reftables.h"

namespace ralvik {

Qt::WindowFlags TemplateWindowFlags(const DialogTemplate& dialog) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
    if (dialog.hasCaption) flags |= Qt::WindowTitleHint;
    else flags |= Qt::FramelessWindowHint;
    if (dialog.systemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    return flags;
}

namespace {

void SetUpDialog(QDialog* dialog, const DialogTemplate& t, TemplateControls& controls) {
    dialog->setWindowFlags(TemplateWindowFlags(t));
    dialog->setModal(true);
    dialog->setWindowTitle(Utf8ToQ(t.caption));
    const platform::CSize size = ClientSizePx(t);
    dialog->setFixedSize(size.cx, size.cy);
    controls = BuildTemplateControls(dialog, t);
    if (auto* ok = controls.Get<QPushButton>(1)) QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
}

}  // namespace

CReferenceDialog::CReferenceDialog(ReferenceTable table, QWidget* parent) : QDialog(parent), m_table(std::move(table)) {
    SetUpDialog(this, m_table.dialog, m_controls);
    // The template's caption shows only until the title from the language file replaces it,
    // also when that title is empty.
    if (m_table.setsTitle) setWindowTitle(Utf8ToQ(m_table.title));
    m_list = m_controls.Get<QTableWidget>(m_table.listId);
    FillList();
    for (const auto& s : m_table.staticTexts)
        if (auto* label = m_controls.Get<QLabel>(s.id)) label->setText(Utf8ToQ(s.text));
    FitSingleLineLabels();
    if (m_list) m_list->setFocus();
}

void CReferenceDialog::FitSingleLineLabels() {
    // A one-line label of the templates ("Внешний вид", "Габаритные размеры, мм") is laid out
    // for the metrics of MS Shell Dlg; in our dialog font its last word may not fit, and a
    // wrapping label would drop it. Such a label keeps to one line and grows to its text,
    // within the dialog.
    const auto& templ = m_table.dialog.controls;
    if (templ.size() != m_controls.all.size()) return;
    for (std::size_t i = 0; i < templ.size(); ++i) {
        if (templ[i].kind != ControlKind::Static || templ[i].h > 8) continue;
        auto* label = qobject_cast<QLabel*>(m_controls.all[i]);
        if (!label) continue;
        label->setWordWrap(false);
        const int wanted = label->sizeHint().width();
        if (wanted > label->width()) label->resize(std::min(wanted, width() - label->x()), label->height());
    }
}

void CReferenceDialog::FillList() {
    if (!m_list) return;
    const bool grid = (m_table.extendedStyle & LVS_EX_GRIDLINES) != 0;
    const bool fullRow = (m_table.extendedStyle & LVS_EX_FULLROWSELECT) != 0;
    m_list->setShowGrid(grid);
    m_list->setSelectionBehavior(fullRow ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    m_list->setSelectionMode(m_table.singleSelection ? QAbstractItemView::SingleSelection
                                                     : QAbstractItemView::ExtendedSelection);
    m_list->setColumnCount(static_cast<int>(m_table.columns.size()));
    m_list->setRowCount(static_cast<int>(m_table.rows.size()));
    for (int c = 0; c < static_cast<int>(m_table.columns.size()); ++c) {
        const auto& column = m_table.columns[static_cast<std::size_t>(c)];
        auto* head = new QTableWidgetItem(Utf8ToQ(column.title));
        head->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_list->setHorizontalHeaderItem(c, head);
        m_list->setColumnWidth(c, column.width);
    }
    m_list->horizontalHeader()->setStretchLastSection(false);
    FitColumnTitles();
    for (int r = 0; r < static_cast<int>(m_table.rows.size()); ++r) {
        const auto& cells = m_table.rows[static_cast<std::size_t>(r)];
        for (int c = 0; c < static_cast<int>(cells.size()) && c < m_list->columnCount(); ++c) {
            auto* item = new QTableWidgetItem(Utf8ToQ(cells[static_cast<std::size_t>(c)]));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            m_list->setItem(r, c, item);
        }
    }
}

namespace {

// Breaks text at blanks into at most `lines` lines of at most `room` pixels in metrics; empty
// when a word alone is wider or more lines are needed.
QString WrapTitle(const QString& text, const QFontMetrics& metrics, int room, int lines) {
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList out;
    QString line;
    for (const QString& word : words) {
        if (metrics.horizontalAdvance(word) > room) return {};
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (metrics.horizontalAdvance(longer) <= room) {
            line = longer;
            continue;
        }
        out << line;
        line = word;
    }
    if (!line.isEmpty()) out << line;
    if (out.size() > lines) return {};
    return out.join(QLatin1Char('\n'));
}

}  // namespace

int CReferenceDialog::TitleRoom(const QHeaderView* header, int sectionWidth) {
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    // The margin on both sides and the section's one-pixel divider.
    return sectionWidth - 2 * margin - 1;
}

void CReferenceDialog::FitColumnTitles() {
    // The templates fix every column's width for the metrics of MS Shell Dlg; a title that our
    // font makes wider is set up to two pixels smaller, else on two lines (three for the long
    // titles of the filter data sheets), so that it can be read whole. The header grows to
    // the lines it holds.
    QHeaderView* header = m_list->horizontalHeader();
    const QFont base = header->font();
    auto smallerBy = [&base](int pixels) {
        QFont font = base;
        if (base.pixelSize() > 0) font.setPixelSize(base.pixelSize() - pixels);
        else font.setPointSizeF(base.pointSizeF() - 0.75 * pixels);  // 96 dpi: 0.75 pt a pixel
        return font;
    };
    for (int c = 0; c < m_list->columnCount(); ++c) {
        QTableWidgetItem* head = m_list->horizontalHeaderItem(c);
        if (!head || head->text().isEmpty()) continue;
        const int room = TitleRoom(header, m_list->columnWidth(c));
        if (QFontMetrics(base).horizontalAdvance(head->text()) <= room) continue;
        bool fitted = false;
        for (int lines = 1; lines <= 3 && !fitted; ++lines) {
            for (int smaller = 0; smaller <= 2 && !fitted; ++smaller) {
                const QFont font = smaller ? smallerBy(smaller) : base;
                const QString text = WrapTitle(head->text(), QFontMetrics(font), room, lines);
                if (text.isEmpty()) continue;
                head->setText(text);
                if (smaller) head->setFont(font);
                fitted = true;
            }
        }
    }
}

CRows::CRows(QWidget* parent) : CReferenceDialog(BuildValueSeriesTable(LanguageFilePath()), parent) {}

CTRChepRC::CTRChepRC(const std::string& mode, QWidget* parent)
    : CReferenceDialog(BuildChipSizesTable(LanguageFilePath(), mode), parent) {}

CPpAlem::CPpAlem(const std::string& mode, QWidget* parent)
    : CReferenceDialog(BuildGostTable(LanguageFilePath(), mode), parent) {}

CFIL_REG_RU::CFIL_REG_RU(QWidget* parent) : CReferenceDialog(BuildNotchFilterTable(LanguageFilePath()), parent) {
    m_outline = ResourcePixmap(361);
    m_curves[0] = ResourcePixmap(420);
    m_curves[1] = ResourcePixmap(419);
    m_curves[2] = ResourcePixmap(418);
    m_clientRight = width();
    if (list())
        connect(list()->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                [this] { OnItemChangedList(); });
}

void CFIL_REG_RU::OnItemChangedList() {
    m_selectedRow = -1;
    QModelIndexList rows = list()->selectionModel()->selectedRows();
    // No row left selected: nothing is repainted, the band keeps its curve until it is next
    // painted for another reason.
    if (rows.isEmpty()) return;
    std::sort(rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    for (const QModelIndex& index : rows) {
        m_selectedRow = index.row();
        update(bandRect());
    }
}

void CFIL_REG_RU::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter p(this);
    p.fillRect(bandRect(), Qt::white);
    if (!m_outline.isNull()) p.drawPixmap(50, 10, m_outline);
    if (m_selectedRow >= 0 && m_selectedRow < 3 && !m_curves[m_selectedRow].isNull())
        p.drawPixmap(270, 0, m_curves[m_selectedRow]);
    p.setFont(platform::QtFontFor(platform::Font{"Arial", 18, 700}));
    p.setPen(QColor(128, 128, 255));
    // "Метка" labels the marking point of the outline drawing.
    p.drawText(QRect(10, 10, 200, 30), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Метка"));
}

CDataSheet::CDataSheet(const DataSheetSpec& sheet, QWidget* parent) : QDialog(parent) {
    SetUpDialog(this, sheet.dialog, m_controls);
}

namespace {

// A dialog constructed on the runner's stack, run modally and destroyed when it returns.
template <class Dialog, class... Args>
void RegisterDialog(const std::string& name, Args... args) {
    DialogRegistry()[name] = [args...](QWidget* parent) {
        Dialog dialog(args..., parent);
        return dialog.exec() == QDialog::Accepted ? 1 : 2;
    };
}

// A table dialog of the family whose table the builder makes when the dialog opens.
void RegisterTable(const std::string& name, ReferenceTable (*build)(const std::string& langPath)) {
    DialogRegistry()[name] = [build](QWidget* parent) {
        CReferenceDialog dialog(build(LanguageFilePath()), parent);
        return dialog.exec() == QDialog::Accepted ? 1 : 2;
    };
}

ReferenceTable Inductors0805(const std::string& path) { return BuildInductorTable(path, "0805"); }
ReferenceTable Inductors1210(const std::string& path) { return BuildInductorTable(path, "1210"); }
ReferenceTable Inductors1812(const std::string& path) { return BuildInductorTable(path, "1812"); }
ReferenceTable SoundIfFilters(const std::string&) { return BuildSoundIfFilterTable(); }
ReferenceTable FmFilters(const std::string&) { return BuildFmFilterTable(); }

}  // namespace

void RegisterReferenceDialogs() {
    RegisterDialog<CRows>("CRows");
    RegisterDialog<CTRChepRC>("CTRChepRC:R", std::string("R"));
    RegisterDialog<CTRChepRC>("CTRChepRC:C", std::string("C"));
    RegisterTable("CTiporazmer_0805", Inductors0805);
    RegisterTable("CTiporazmer_1210", Inductors1210);
    RegisterTable("CTiporazmer_1812", Inductors1812);
    RegisterTable("CColorCodTKE", BuildTkeTable);
    RegisterTable("CColorKontur", BuildIfCoilTable);
    RegisterDialog<CFIL_REG_RU>("CFIL_REG_RU");
    RegisterTable("CFp1p86_2", SoundIfFilters);
    RegisterTable("CFp1p6", FmFilters);
    RegisterDialog<CPpAlem>("CPpAlem:GOST", std::string("GOST"));
    for (const auto& sheet : DataSheets()) {
        const std::string name = sheet.dialogClass;
        DialogRegistry()[name] = [name](QWidget* parent) {
            const DataSheetSpec* sheet = FindDataSheet(name);
            if (!sheet) return 2;
            CDataSheet dialog(*sheet, parent);
            return dialog.exec() == QDialog::Accepted ? 1 : 2;
        };
    }
}

}  // namespace ralvik
