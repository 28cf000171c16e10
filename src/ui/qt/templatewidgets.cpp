#include "ui/qt/templatewidgets.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <algorithm>

#include "platform/qt/qtcanvas.h"

namespace ralvik {

QFont DialogFont() {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(11);
    return f;
}

QPixmap ResourcePixmap(int id) {
    const platform::PicturePtr pic = platform::LoadResourceBitmap(id);
    if (!pic || pic->IsNull()) return {};
    return QPixmap::fromImage(platform::PictureToImage(*pic));
}

namespace {

// A report list moves by rows: Home and End go to the first and the last row, as in a list
// view, not to the first and last column of the current row as in a table.
class ReportListWidget : public QTableWidget {
public:
    using QTableWidget::QTableWidget;
protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override {
        if (action == MoveHome || action == MoveEnd) modifiers |= Qt::ControlModifier;
        return QTableWidget::moveCursor(action, modifiers);
    }
};

QWidget* CreateControl(QWidget* client, const ControlTemplate& c) {
    const QString text = Utf8ToQ(c.text);
    switch (c.kind) {
    case ControlKind::Static: {
        auto* label = new QLabel(text, client);
        // A left-aligned static wraps at word boundaries and starts at its top.
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setTextFormat(Qt::PlainText);
        return label;
    }
    case ControlKind::Picture: {
        auto* label = new QLabel(client);
        label->setPixmap(ResourcePixmap(c.bitmap));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case ControlKind::Edit:
    case ControlKind::ReadOnlyEdit: {
        auto* edit = new QLineEdit(text, client);
        if (c.kind == ControlKind::ReadOnlyEdit) {
            edit->setReadOnly(true);
            // A read-only edit shows the dialog's face colour, not the white of an input.
            QPalette pal = edit->palette();
            pal.setColor(QPalette::Base, pal.color(QPalette::Window));
            edit->setPalette(pal);
            edit->setFocusPolicy(Qt::TabFocus);
        }
        return edit;
    }
    case ControlKind::Button:
    case ControlKind::DefaultButton: {
        auto* button = new QPushButton(text, client);
        button->setAutoDefault(false);
        button->setDefault(c.kind == ControlKind::DefaultButton);
        return button;
    }
    case ControlKind::ListBox: {
        auto* list = new QListWidget(client);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        // A list box with a vertical scroll bar shows it only when its lines do not fit.
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        list->setUniformItemSizes(true);
        return list;
    }
    case ControlKind::ReportList: {
        auto* table = new ReportListWidget(client);
        table->verticalHeader()->setVisible(false);
        table->verticalHeader()->setDefaultSectionSize(17);
        table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        table->horizontalHeader()->setSectionsClickable(false);
        table->horizontalHeader()->setHighlightSections(false);
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->setSortingEnabled(false);
        table->setWordWrap(false);
        return table;
    }
    case ControlKind::ComboBox: {
        auto* combo = new QComboBox(client);
        combo->setEditable(true);
        // Typing into the field never adds an item: the list holds what the program put in.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setDuplicatesEnabled(true);
        // Editing the field clears the list's selection, as in the drop-down combo box the
        // templates were made for: what the user typed is no item until one is chosen.
        QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, combo, [combo](const QString& typed) {
            if (combo->currentIndex() < 0) return;
            const int cursor = combo->lineEdit()->cursorPosition();
            combo->setCurrentIndex(-1);  // this empties the field: put the typed text back
            combo->setEditText(typed);
            combo->lineEdit()->setCursorPosition(cursor);
        });
        return combo;
    }
    case ControlKind::RadioButton:
        return new QRadioButton(text, client);
    case ControlKind::GroupBox:
        return new QGroupBox(text, client);
    }
    return nullptr;
}

}  // namespace

TemplateControls BuildTemplateControls(QWidget* client, const DialogTemplate& dialog) {
    TemplateControls out;
    client->setFont(DialogFont());
    QButtonGroup* radioGroup = nullptr;  // the radio group being filled, if any
    for (const auto& c : dialog.controls) {
        QWidget* w = CreateControl(client, c);
        if (!w) continue;
        if (c.kind != ControlKind::RadioButton) {
            radioGroup = nullptr;
        } else {
            // Each group is exclusive on its own, although all radios share the client.
            if (c.group || !radioGroup) radioGroup = new QButtonGroup(client);
            radioGroup->addButton(static_cast<QRadioButton*>(w));
            w->setFocusPolicy(Qt::ClickFocus);  // the templates' radios are no tab stops
        }
        const platform::CRect r = ControlRectPx(c);
        if (c.kind == ControlKind::ComboBox) {
            // The template gives the height of the dropped list; the closed box is one line.
            w->setGeometry(r.left, r.top, r.Width(), std::min(r.Height(), DluToPxY(13)));
            static_cast<QComboBox*>(w)->setMaxVisibleItems(std::max(1, (r.Height() - DluToPxY(13)) / DluToPxY(8)));
        } else if (c.kind == ControlKind::Picture) {
            // A bitmap static takes the size of its bitmap.
            const QPixmap pm = static_cast<QLabel*>(w)->pixmap();
            w->setGeometry(r.left, r.top, pm.isNull() ? r.Width() : pm.width(), pm.isNull() ? r.Height() : pm.height());
        } else {
            w->setGeometry(r.left, r.top, r.Width(), r.Height());
        }
        w->setObjectName(c.id >= 0 ? QStringLiteral("ctl%1").arg(c.id) : QString());
        out.all.push_back(w);
        if (c.id != -1) out.byId[c.id] = w;
    }
    return out;
}

void DialogHeader::Paint(QWidget* widget, QPainter& painter) const {
    // The band and the picture below it are painted on an image of the widget's face colour,
    // so that SRCAND of a picture keeps the face where the picture is white.
    int height = layout.bandHeight;
    if (layout.hasSecondBitmap && secondBitmap) height = std::max(height, 130 + secondBitmap->height);
    if (headerBitmap) height = std::max(height, headerBitmap->height);
    const int width = std::max(widget->width(), clientWidth);
    if (width <= 0 || height <= 0) return;
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(widget->palette().color(QPalette::Window));
    {
        platform::QtCanvasDC dc(image);
        PaintDialogHeader(dc, layout, clientWidth, headerBitmap.get(), secondBitmap.get(), texts);
    }
    painter.drawImage(0, 0, image);
}

}  // namespace ralvik
