// The reverse-conversion dialog: its lists, its enable rule, its refusal of a value it cannot
// mark, and its header band.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "i18n/langfile.h"
#include "ui/qt/dialogregistry.h"
#include "marking/qt/obpreobr_dialog.h"
#include "platform/files.h"
#include "platform/notifier.h"
#include "platform/picture.h"
#include "platform/qt/qtcanvas.h"

namespace ralvik {
namespace {

class ObPreobRTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The shipped language file and header bitmap, as the program finds them.
        platform::InstallQtPictureDecoder();
        platform::SetProgramFolder(RALVIK_STAGE_DIR);
        previous = platform::CurrentDirectory();
        platform::SetCurrentDirectory(RALVIK_STAGE_DIR);
        EnsureLanguageKey();
    }
    void TearDown() override { platform::SetCurrentDirectory(previous); }
    std::string previous;
    platform::RecordingNotifier notifier;
};

std::vector<std::string> Items(QComboBox* combo) {
    std::vector<std::string> items;
    for (int i = 0; i < combo->count(); ++i) items.push_back(combo->itemText(i).toStdString());
    return items;
}

TEST_F(ObPreobRTest, ListsAndSelections) {
    CObPreobR dialog;
    EXPECT_EQ(Items(dialog.unitCombo()), (std::vector<std::string>{"Ом", "кОм", "МОм", "гОм"}));
    EXPECT_EQ(dialog.unitCombo()->currentText().toStdString(), "Ом");
    EXPECT_EQ(dialog.toleranceCombo()->count(), 8);
    EXPECT_EQ(dialog.toleranceCombo()->currentText().toStdString(), "+/- 5 %");
    EXPECT_EQ(dialog.tcrCombo()->count(), 7);
    EXPECT_EQ(dialog.tcrCombo()->currentText().toStdString(), "100 ppm/С*");
    EXPECT_TRUE(dialog.unitCombo()->isEditable());
}

TEST_F(ObPreobRTest, BandCountEnablesToleranceAndTcr) {
    CObPreobR dialog;
    struct Mode {
        int bands;
        bool tolerance, tcr;
    };
    for (const Mode& m : {Mode{3, false, false}, Mode{4, true, false}, Mode{5, true, false}, Mode{6, true, true}}) {
        dialog.SetMode(m.bands);
        EXPECT_EQ(dialog.toleranceCombo()->isEnabled(), m.tolerance) << m.bands;
        EXPECT_EQ(dialog.tcrCombo()->isEnabled(), m.tcr) << m.bands;
    }
}

TEST_F(ObPreobRTest, OkRefusesAValueItCannotMarkAndStaysOpen) {
    CObPreobR dialog;
    dialog.SetMode(4);
    for (const char* value : {"abc", "0", "1000", ""}) {
        dialog.valueEdit()->setText(value);
        dialog.accept();
        EXPECT_NE(dialog.result(), QDialog::Accepted) << value;
    }
    EXPECT_EQ(notifier.messages.size(), 4u);
    dialog.valueEdit()->setText("4,7");
    dialog.unitCombo()->setCurrentIndex(2);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Request().unit, "МОм");
    EXPECT_EQ(ConvertToBands(dialog.Request()).colours, (std::array<int, 6>{6, 9, 7, 1, -1, -1}));
}

TEST_F(ObPreobRTest, RegisteredDialogHandsTheTextsOver) {
    RegisterResistorDialogs();
    ObPreobRExchange() = ReverseRequest{};
    ObPreobRExchange().bandCount = 6;
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* d = qobject_cast<CObPreobR*>(w)) {
                EXPECT_TRUE(d->tcrCombo()->isEnabled());
                d->valueEdit()->setText("470");
                d->toleranceCombo()->setCurrentIndex(2);
                d->tcrCombo()->setCurrentIndex(1);
                d->accept();
            }
        }
    });
    EXPECT_EQ(RunDialogByName("CObPreobR"), platform::IDOK);
    const ReverseRequest r = ObPreobRExchange();
    EXPECT_EQ(r.value, "470");
    EXPECT_EQ(r.tolerance, "+/- 1 %");
    EXPECT_EQ(r.tcr, "50 ppm/С*");
    EXPECT_EQ(ConvertToBands(r).colours, (std::array<int, 6>{6, 9, 2, 2, 3, 4}));
}

TEST_F(ObPreobRTest, HeaderBandAndTexts) {
    CObPreobR dialog;
    dialog.SetMode(6);
    dialog.resize(dialog.size());
    const QImage shot = dialog.grab().toImage();
    EXPECT_EQ(shot.size(), QSize(617, 317));
    // The white band runs 120 pixels down across the client; below it the dialog's own colour.
    EXPECT_EQ(shot.pixelColor(610, 110), QColor(Qt::white));
    EXPECT_NE(shot.pixelColor(610, 125), QColor(Qt::white));
    const QString dir = QString::fromUtf8(RALVIK_STAGE_DIR) + "/../tests";
    shot.save(dir + "/obpreobr.png");
}

}  // namespace
}  // namespace ralvik
