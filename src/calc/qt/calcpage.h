// The frame every calculator page shares: the header band with bitmap 338 and the page's
// texts, the language-file path, and the result label (static 1124) with its rectangle.
#pragma once
#include <QWidget>
#include <initializer_list>
#include <string>

#include "calc/calctable.h"
#include "ui/qt/templatewidgets.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace ralvik {

class CCalcPage : public QWidget {
    Q_OBJECT
public:
    // number: the calculator's place in the table (1..15); dialog: the page's template.
    CCalcPage(int number, const DialogTemplate& dialog, QWidget* parent = nullptr);

    int number() const { return m_number; }
    const CalculatorRow& row() const { return kCalculatorTable[static_cast<std::size_t>(m_number - 1)]; }
    // Initialises once, when the sheet first shows the page (tests may call it directly).
    void EnsureInitialised();
    bool initialised() const { return m_initialised; }

    const DialogHeader& header() const { return m_header; }
    const TemplateControls& controls() const { return m_controls; }
    QPushButton* calcButton() const;
    QLabel* resultLabel() const;
    const QRect& resultLabelRect() const { return m_resultLabelRect; }

    // The page's calculate handler.
    virtual void OnCalc() = 0;

protected:
    // The page's own initialisation steps, after the frame's.
    virtual void OnInitPage() {}
    // Loaded at initialisation, drawn at (10, 130) with SRCAND (pages 1 to 4).
    void SetSecondBitmap(int id);
    // Sets static 1124 and repaints its rectangle (pages 1 to 12).
    void ShowResultLabel(const std::string& text);
    // Before a calculation: true when every field named holds a number (ParseNumberField). Else
    // the user is told, in the language of the page, that a number is wanted, the focus goes to
    // the first field that holds none with its text selected, and false tells the page to change
    // no result.
    bool RequireNumbers(std::initializer_list<int> fieldIds, bool commaIsPoint = true);

    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    std::string m_langPath;

private:
    int m_number;
    TemplateControls m_controls;
    DialogHeader m_header;
    QRect m_resultLabelRect;
    bool m_initialised = false;
};

}  // namespace ralvik
