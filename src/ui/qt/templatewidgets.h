// Qt widgets built from dialog templates, and the dialog header band painted through the
// program's device context.
#pragma once
#include <QFont>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <map>
#include <string>
#include <vector>

#include "ui/dlgheader.h"
#include "ui/dlgtemplate.h"
#include "platform/picture.h"

class QPainter;

namespace ralvik {

inline QString Utf8ToQ(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
inline std::string QToUtf8(const QString& s) { return s.toUtf8().toStdString(); }

// The dialog font, "MS Shell Dlg" 8 points: Liberation Sans (Arial's metric twin) at 11 px,
// which gives the 6 x 13 pixel base unit the templates are laid out for.
QFont DialogFont();

// A resource bitmap (Res/<id>.bmp) as a pixmap; a null pixmap when it does not load.
QPixmap ResourcePixmap(int id);

// The controls of a template, created as children of client at their pixel rectangles, in
// template order (which is the tab order).
struct TemplateControls {
    std::map<int, QWidget*> byId;  // controls with an id other than -1
    std::vector<QWidget*> all;     // every control in template order
    template <class W>
    W* Get(int id) const {
        const auto it = byId.find(id);
        return it == byId.end() ? nullptr : qobject_cast<W*>(it->second);
    }
};
TemplateControls BuildTemplateControls(QWidget* client, const DialogTemplate& dialog);

// The header band of a dialog or page: what the dialog loaded at initialisation.
struct DialogHeader {
    HeaderLayout layout;
    int clientWidth = 0;  // taken at initialisation
    platform::PicturePtr headerBitmap;
    platform::PicturePtr secondBitmap;
    HeaderTexts texts;

    // Paints the band (PaintDialogHeader) over the widget's background.
    void Paint(QWidget* widget, QPainter& painter) const;
};

}  // namespace ralvik
