// The Qt faces of the merge dialogs (CAddBase, template 380; CAddSpisok, template 381) and of the
// database information (CInfoBase, template 248). Each moves the values of its model
// (handbook/mergedialogs.h) into its controls; the header band is painted by PaintDialogHeader.
#pragma once
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <functional>
#include <map>

#include "ui/dlgheader.h"
#include "handbook/mergedialogs.h"

namespace ralvik {

// A header band of a dialog: its layout, bitmap and texts.
class DialogHeaderBand {
public:
    DialogHeaderBand(const char* dialogClass, int bitmapId);
    HeaderTexts texts;
    // The band over the dialog's client width, as painted.
    QImage Image(int clientWidth, const QColor& background) const;

private:
    HeaderLayout m_layout;
    platform::PicturePtr m_bitmap;
};

class CAddBase : public QDialog {
public:
    explicit CAddBase(CAddBaseModel& model, QWidget* parent = nullptr);

    // The file dialog of the select button: returns the chosen path, empty when cancelled. Tests
    // replace it.
    static std::function<QString(QWidget* parent)>& FileChooser();

    void OnSelectBase();
    QLabel* Static(int id) const;
    QPushButton* Button(int id) const;
    QImage HeaderImage() const { return m_band.Image(width(), palette().window().color()); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void ShowModel();

    CAddBaseModel& m_model;
    DialogHeaderBand m_band;
    std::map<int, QLabel*> m_statics;
    std::map<int, QPushButton*> m_buttons;
};

class CAddSpisok : public QDialog {
public:
    explicit CAddSpisok(const CAddSpisokModel& model, QWidget* parent = nullptr);
    QTreeWidget* List() const { return m_list; }
    QImage HeaderImage() const { return m_band.Image(width(), palette().window().color()); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void InsertRow(const std::array<std::string, 4>& cells);

    DialogHeaderBand m_band;
    QTreeWidget* m_list = nullptr;
};

class CInfoBase : public QDialog {
public:
    explicit CInfoBase(const CInfoBaseModel& model, QWidget* parent = nullptr);
    QTreeWidget* List() const { return m_list; }
    QImage HeaderImage() const { return m_band.Image(width(), palette().window().color()); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void AddBaseRow(const InfoBaseRow& row);

    DialogHeaderBand m_band;
    QTreeWidget* m_list = nullptr;
};

// "CAddBase", "CAddSpisok" and "CInfoBase" in the dialog registry.
void RegisterDatabaseDialogs();

}  // namespace ralvik
