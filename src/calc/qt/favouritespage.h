// The favourites sheet (command 33012) and the favourites editor page CParamKalk (command
// 33026), as Qt dialogs over the model of favourites.h.
#pragma once
#include <QWidget>
#include <memory>
#include <string>

#include "calc/favourites.h"
#include "ui/qt/templatewidgets.h"

class QListWidget;
class QPushButton;

namespace ralvik {

class PropertySheetDialog;

// Registers "CFavouriteCalculators" and "CParamKalk" in the dialog registry.
void RegisterFavouriteDialogs();

// The calculator sheet ("Калькулятор", no Apply button) with a page for each key of plan.
// pagesPut tells whether any page went in (a calculator without a page adds none).
std::unique_ptr<PropertySheetDialog> BuildFavouriteSheet(const FavouriteSheetPlan& plan, bool* pagesPut,
                                                         QWidget* parent = nullptr);
// Command 33012 whole: reads Ralvik.ini (settingsPath), refreshes the view's settings, runs
// the sheet and, when it held no page, shows the message. Returns false when the archive
// could not be opened (nothing shown).
bool RunFavouriteCalculators(QWidget* parent, const std::string& settingsPath = kFavouritesSettingsFile);
// Command 33026 whole: the editor sheet with the one page.
void RunFavouriteSetup(QWidget* parent);

class CParamKalk : public QWidget {
    Q_OBJECT
public:
    explicit CParamKalk(QWidget* parent = nullptr);

    // Initialises once, when the sheet first shows the page (tests may call it directly).
    void EnsureInitialised();

    QListWidget* currentList() const { return m_currentList; }
    QListWidget* favouriteList() const { return m_favouriteList; }
    QPushButton* addButton() const { return m_addButton; }
    QPushButton* removeButton() const { return m_removeButton; }
    const TemplateControls& controls() const { return m_controls; }
    const FavouritesEditorModel& model() const { return m_model; }
    const DialogHeader& header() const { return m_header; }

    void OnAddFavourite();
    void OnRemoveFavourite();
    void FillFavouriteLists();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void OnInitDialog();
    void MoveSelected(QListWidget* list, std::int32_t flag);

    TemplateControls m_controls;
    DialogHeader m_header;
    std::string m_langPath;
    FavouritesEditorModel m_model;
    QListWidget* m_currentList = nullptr;    // 1122
    QListWidget* m_favouriteList = nullptr;  // 1120
    QPushButton* m_addButton = nullptr;      // 1123 ">>"
    QPushButton* m_removeButton = nullptr;   // 1121 "<<"
    bool m_initialised = false;
};

}  // namespace ralvik
