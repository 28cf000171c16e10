// The handbook's table pages on a recording context, with the records of the staged data folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/mainfrm.h"
#include "platform/recording_dc.h"
#include "view/handbook_tables.h"
#include "view/ralvikview.h"
#include "view/viewpictures.h"

namespace ralvik {
namespace {

const std::string kNotFound = "ДАННЫЕ ПО ХАРАКТЕРИСТИКАМ НЕ НАЙДЕНЫ";
using Painter = void (CHandbookTablePages::*)(platform::CDC&, platform::CDC*, int, int, int);

platform::PicturePtr FakePicture(const std::string& name, int w, int h) {
    auto p = std::make_shared<platform::Picture>();
    p->name = name;
    p->width = w;
    p->height = h;
    p->pixels.assign(static_cast<std::size_t>(w * h), 0xFFFFFFFFu);
    return p;
}

class HandbookTables : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        frame = new CMainFrame;
        frame->records().LoadAllBasesFrom(std::string(RALVIK_STAGE_DIR) + "/Base");
    }
    static void TearDownTestSuite() {
        delete frame;
        frame = nullptr;
    }
    void SetUp() override {
        view.SetFrame(frame);
        // Stand-ins of the pictures and bitmaps the view loads at creation.
        for (const char* name : {"Dan_Tranz_BT.gif", "Dan_Tranz_PT.gif", "Dan_Tranz_OT.gif", "Dan_Tranz_Dig.gif",
                                 "Tabl_SVCH_GAAS_P.gif", "dig_npn.gif", "dig_pnp.gif", "Dan_Diod.gif",
                                 "Dan_Diod_Iz.gif", "Dan_Stab.gif", "Dan_Var.gif", "Dan_Stabiliz.gif",
                                 "Dan_Perekl_Dip.gif", "Dan_Perekl_Klav.gif", "Dan_FotoDiod.gif", "Dan_FotoTranz.gif",
                                 "Dan_DergPred.gif", "Dan_OPTP_DIOD.gif", "Dan_OPTP_TRANZ.gif", "Dan_OPTP_TIR.gif"})
            view.Pictures().m_grafPictures[name] = FakePicture(name, 100, 100);
        for (int id : {199, 200, 201, 202, 203, 228, 229, 252, 253, 263, 272})
            view.Pictures().m_bitmaps[id] = FakePicture(std::to_string(id) + ".bmp", 19, 19);
    }
    platform::RecordingDC Paint(Painter painter, int h = 16) {
        platform::RecordingDC dc;
        (view.HandbookTables().*painter)(dc, nullptr, h, 0, 0);
        return dc;
    }
    static const CRecordStore& Store() { return frame->records(); }
    static int Index(const auto& db, const std::string& name) {
        for (int i = 0; i < db.count; ++i)
            if (db.At(i) && db.At(i)->Name() == name) return i;
        ADD_FAILURE() << name << " is not a shipped record";
        return -1;
    }
    static bool HasPictureAt(const platform::RecordingDC& dc, const std::string& name, int x, int y,
                             std::uint32_t rop) {
        for (const auto& p : dc.pictures())
            if (p.name == name && p.dest.left == x && p.dest.top == y && p.rop == rop) return true;
        return false;
    }
    int& Selected(int db) { return view.m_databases[static_cast<std::size_t>(db)].selected; }

    static inline CMainFrame* frame = nullptr;
    CRalvikView view;
};

TEST_F(HandbookTables, NoRecordShowsOnlyTheNotFoundText) {
    const std::pair<Painter, int> pages[] = {
        {&CHandbookTablePages::DrawTranzTable, kDbTransistors},   {&CHandbookTablePages::DrawDiodTable, kDbDiodes},
        {&CHandbookTablePages::DrawStabTable, kDbZeners},         {&CHandbookTablePages::DrawVarTable, kDbVaricaps},
        {&CHandbookTablePages::DrawStabilizTable, kDbRegulators}, {&CHandbookTablePages::DrawPereklTable, kDbSwitches},
        {&CHandbookTablePages::DrawFotoAlemTable, kDbPhotoElements}, {&CHandbookTablePages::DrawDergPredTable, kDbFuseHolders},
        {&CHandbookTablePages::DrawOptpTable, kDbOptocouplers}};
    for (const auto& [painter, db] : pages) {
        // None chosen, and an index past the records held (a stale index after the store changed).
        for (int index : {-1, 100000}) {
            Selected(db) = index;
            const auto dc = Paint(painter);
            ASSERT_EQ(dc.texts().size(), 1u) << db << " " << index;
            EXPECT_EQ(dc.TextAt(10, 70), kNotFound);
            EXPECT_TRUE(dc.pictures().empty());
            EXPECT_TRUE(dc.shapes().empty());
        }
    }
    // Without a frame there is no record store to read.
    CRalvikView alone;
    alone.m_databases[kDbTransistors].selected = 0;
    platform::RecordingDC dc;
    alone.HandbookTables().DrawTranzTable(dc, nullptr, 16, 0, 0);
    EXPECT_EQ(dc.TextAt(10, 70), kNotFound);
}

TEST_F(HandbookTables, BipolarTransistorPage) {
    Selected(kDbTransistors) = Index(Store().Tranz(), "КТ315Б");
    auto dc = Paint(&CHandbookTablePages::DrawTranzTable);
    EXPECT_EQ(dc.TextAt(10, 50), "КТ315Б");
    EXPECT_EQ(dc.TextAt(10, 20), "Транзистор биполярный, n-p-n, малой мощности, высокой частоты, ");
    EXPECT_EQ(dc.FillColourAt(5, 25), platform::RGB(200, 200, 200));
    EXPECT_EQ(dc.FillColourAt(909, 39), platform::RGB(200, 200, 200));
    EXPECT_FALSE(dc.FillColourAt(5, 40));
    EXPECT_FALSE(dc.HasText("Аналог"));
    EXPECT_TRUE(HasPictureAt(dc, "Dan_Tranz_BT.gif", 10, 70, platform::SRCAND));
    EXPECT_EQ(dc.TextAt(14, 195), "Si");
    EXPECT_EQ(dc.TextAt(62, 195), "100");
    EXPECT_EQ(dc.TextAt(160, 195), "20");
    EXPECT_EQ(dc.TextAt(268, 195), "6");
    EXPECT_EQ(dc.TextAt(317, 195), "150");
    EXPECT_EQ(dc.TextAt(507, 195), "50...350");
    EXPECT_EQ(dc.TextAt(15, 365), "0.4");
    EXPECT_EQ(dc.TextAt(109, 365), "250");
    EXPECT_EQ(dc.TextAt(255, 365), "7");
    EXPECT_EQ(dc.TextAt(626, 365), "KT-13");
    // Units in the headings' own units (мА, мВт, МГц): no heading bitmap is pasted.
    EXPECT_EQ(dc.pictures().size(), 1u);
    for (const auto& t : dc.texts()) {
        EXPECT_EQ(t.bkMode, platform::TRANSPARENT) << t.text;
        EXPECT_EQ(t.colour, platform::RGB(0, 0, 0)) << t.text;
    }

    // КТ814А: current in А and power in Вт take the headings in those units; it has an analogue.
    Selected(kDbTransistors) = Index(Store().Tranz(), "КТ814А");
    dc = Paint(&CHandbookTablePages::DrawTranzTable);
    EXPECT_TRUE(HasPictureAt(dc, "202.bmp", 58, 70, platform::SRCCOPY));
    EXPECT_TRUE(HasPictureAt(dc, "201.bmp", 312, 70, platform::SRCCOPY));
    EXPECT_FALSE(dc.FindPicture("199.bmp"));
    const auto* analogue = dc.FindText("Аналог - ");
    ASSERT_TRUE(analogue);
    EXPECT_EQ(analogue->text, "Аналог - BD136");
    EXPECT_EQ(analogue->x, 180);
    EXPECT_EQ(analogue->y, 50);
    EXPECT_EQ(analogue->colour, platform::RGB(0, 0, 200));
    EXPECT_EQ(dc.TextAt(62, 195), "1.5");
    EXPECT_EQ(dc.texts().back().colour, platform::RGB(0, 0, 0));
}

TEST_F(HandbookTables, DiodeZenerVaricapAndRegulatorRows) {
    Selected(kDbDiodes) = Index(Store().Diod(), "1N4148");
    auto dc = Paint(&CHandbookTablePages::DrawDiodTable);
    EXPECT_EQ(dc.TextAt(10, 20), "Диод универсальный и импульсный, маломощный (на ток до 1 А)");
    EXPECT_EQ(dc.TextAt(100, 50), "Аналог - КД522Б");
    EXPECT_TRUE(HasPictureAt(dc, "Dan_Diod.gif", 10, 70, platform::SRCAND));
    EXPECT_EQ(dc.TextAt(17, 180), "Si");
    EXPECT_EQ(dc.TextAt(50, 180), "0.2");
    EXPECT_EQ(dc.TextAt(270, 180), "75");
    EXPECT_EQ(dc.TextAt(780, 180), "DO-35");

    // An infrared diode with its pulse width in мкс: the heading bitmap 263 and the row at 198.
    Selected(kDbDiodes) = Index(Store().Diod(), "TSAL6200");
    dc = Paint(&CHandbookTablePages::DrawDiodTable);
    EXPECT_EQ(dc.TextAt(10, 20), "Излучающий диод ИК-диапазона");
    EXPECT_TRUE(HasPictureAt(dc, "Dan_Diod_Iz.gif", 10, 70, platform::SRCAND));
    EXPECT_TRUE(HasPictureAt(dc, "263.bmp", 67, 245, platform::SRCCOPY));
    EXPECT_FALSE(dc.TextAt(15, 198));  // glow colour "NT"
    EXPECT_EQ(dc.TextAt(380, 198), "1.6");
    EXPECT_EQ(dc.TextAt(17, 365), "1500");
    EXPECT_EQ(dc.TextAt(71, 365), "100");
    EXPECT_EQ(dc.TextAt(279, 365), "LED-5");

    Selected(kDbZeners) = Index(Store().Stab(), "Д814А");
    dc = Paint(&CHandbookTablePages::DrawStabTable);
    EXPECT_EQ(dc.TextAt(10, 50), "Д814А");
    EXPECT_TRUE(HasPictureAt(dc, "Dan_Stab.gif", 10, 70, platform::SRCAND));
    EXPECT_EQ(dc.TextAt(17, 180), "7.75");
    EXPECT_EQ(dc.TextAt(160, 180), "3");   // slot 7, Iст min, stands before
    EXPECT_EQ(dc.TextAt(210, 180), "40");  // slot 6, Iст max

    Selected(kDbRegulators) = Index(Store().Stabiliz(), "LM7805");
    dc = Paint(&CHandbookTablePages::DrawStabilizTable);
    EXPECT_EQ(dc.TextAt(10, 20), "Линейный стабилизатор положительного напряжения");
    EXPECT_EQ(dc.TextAt(280, 50), "Аналог - КР142ЕН5А");
    EXPECT_EQ(dc.TextAt(15, 150), "7");
    EXPECT_EQ(dc.TextAt(195, 150), "1");
    EXPECT_EQ(dc.TextAt(435, 150), "TO-220");
    EXPECT_FALSE(dc.FindPicture("252.bmp"));  // output current in А: the picture's own heading

    Selected(kDbVaricaps) = 0;
    dc = Paint(&CHandbookTablePages::DrawVarTable);
    EXPECT_EQ(dc.TextAt(10, 20), "Варикап");
    EXPECT_FALSE(dc.HasText("Аналог"));
    EXPECT_EQ(dc.TextAt(10, 50), Store().GetVarRecord(0)->Name());
    EXPECT_TRUE(HasPictureAt(dc, "Dan_Var.gif", 10, 70, platform::SRCAND));
}

TEST_F(HandbookTables, SwitchPagesAndTheirDescribedLines) {
    Selected(kDbSwitches) = Index(Store().Perekl(), "CTS-206-4");
    for (int h : {16, 20}) {
        const auto dc = Paint(&CHandbookTablePages::DrawPereklTable, h);
        EXPECT_EQ(dc.TextAt(10, 20), "DIP переключатель");
        EXPECT_TRUE(HasPictureAt(dc, "Dan_Perekl_Dip.gif", 10, 70, platform::SRCAND));
        EXPECT_EQ(dc.TextAt(20, 225), "4");
        EXPECT_EQ(dc.TextAt(340, 225), "2.54");
        EXPECT_EQ(dc.TextAt(600, 225), "DIP-8");
        // The row stays; the lines move with the line height.
        EXPECT_EQ(dc.TextAt(10, 280), "Материал контактов - не задано");
        EXPECT_EQ(dc.TextAt(10, 280 + 2 * h), "Материал корпуса - Термопластик");
        EXPECT_EQ(dc.TextAt(10, 280 + 4 * h), "Движок - сверху");
    }
    Selected(kDbSwitches) = Index(Store().Perekl(), "KCD1-101");
    const auto dc = Paint(&CHandbookTablePages::DrawPereklTable);
    EXPECT_EQ(dc.TextAt(10, 20), "Клавишные (рокерные)");
    EXPECT_EQ(dc.TextAt(15, 225), "2");
    EXPECT_EQ(dc.TextAt(155, 225), "Нет");
    EXPECT_EQ(dc.TextAt(10, 280), "Цвет корпуса - Черный");
    EXPECT_EQ(dc.TextAt(10, 312), "Цвет клавиши - Черный");
    EXPECT_FALSE(dc.HasText("Цвет подцветки"));  // slot 19 is not "Да"
}

TEST_F(HandbookTables, FuseHolderPhotoAndOptocouplerPages) {
    Selected(kDbFuseHolders) = Index(Store().DergPred(), "FH-5x20-PCB");
    auto dc = Paint(&CHandbookTablePages::DrawDergPredTable);
    EXPECT_EQ(dc.TextAt(10, 20), "Держатель предохранителя - для монтажа на плату.");
    EXPECT_EQ(dc.TextAt(15, 130), "FH-5x20-PCB");
    EXPECT_EQ(dc.TextAt(170, 130), "5x20");
    EXPECT_EQ(dc.TextAt(300, 130), "250");
    EXPECT_TRUE(HasPictureAt(dc, "272.bmp", 145, 127, platform::SRCAND));
    EXPECT_EQ(dc.TextAt(10, 195), "Материал - не задан");
    EXPECT_EQ(dc.TextAt(10, 227), "Контакт - не задан");
    EXPECT_EQ(dc.TextAt(10, 259), "Дополнительно - Пара контактных зажимов для печатной платы");
    Selected(kDbFuseHolders) = Index(Store().DergPred(), "FH-ATO-PCB");
    dc = Paint(&CHandbookTablePages::DrawDergPredTable);
    EXPECT_FALSE(dc.FindPicture("272.bmp"));  // diameter flag 0

    Selected(kDbPhotoElements) = Index(Store().FotoAlem(), "SFH309");
    dc = Paint(&CHandbookTablePages::DrawFotoAlemTable);
    EXPECT_EQ(dc.TextAt(10, 20), "Фототранзистор");
    EXPECT_TRUE(HasPictureAt(dc, "Dan_FotoTranz.gif", 10, 70, platform::SRCAND));
    EXPECT_EQ(dc.TextAt(20, 155), "Прозрачная");
    EXPECT_EQ(dc.TextAt(165, 155), "380...1180");
    EXPECT_EQ(dc.TextAt(275, 155), "860");
    EXPECT_EQ(dc.TextAt(600, 155), "165");  // slot 16 before slot 15
    EXPECT_EQ(dc.TextAt(680, 155), "15");

    Selected(kDbOptocouplers) = Index(Store().Optp(), "MOC3021");
    dc = Paint(&CHandbookTablePages::DrawOptpTable);
    EXPECT_EQ(dc.TextAt(10, 20), "Оптопары - тиристорные");
    EXPECT_TRUE(HasPictureAt(dc, "Dan_OPTP_TIR.gif", 10, 70, platform::SRCAND));
    EXPECT_EQ(dc.TextAt(23, 195), "1");
    EXPECT_EQ(dc.TextAt(115, 195), "60");
    EXPECT_EQ(dc.TextAt(368, 195), "Нет");
    EXPECT_EQ(dc.TextAt(780, 195), "DIP-6");

    Selected(kDbOptocouplers) = Index(Store().Optp(), "TLP521-1");
    dc = Paint(&CHandbookTablePages::DrawOptpTable);
    EXPECT_EQ(dc.TextAt(10, 20), "Оптопары - транзисторные");
    EXPECT_EQ(dc.TextAt(100, 50), "Аналог - PC817");
    EXPECT_EQ(dc.TextAt(60, 200), "2500");
    EXPECT_EQ(dc.TextAt(670, 200), "DIP-4");
}

TEST_F(HandbookTables, KindCodeWithoutPictureDrawsOnlyTheHead) {
    // A record whose kind names no table picture keeps its name and band, nothing else.
    TransistorRecord t;
    t[0] = "X1";
    t[1] = "bt";  // codes are case-sensitive
    t[6] = "Si";
    Selected(kDbTransistors) = Store().GetTranzCount();
    frame->records().AddTranzRecord(std::make_unique<TransistorRecord>(t));
    const auto dc = Paint(&CHandbookTablePages::DrawTranzTable);
    EXPECT_EQ(dc.TextAt(10, 50), "X1");
    EXPECT_FALSE(dc.TextAt(10, 20));  // an empty description draws nothing
    EXPECT_TRUE(dc.pictures().empty());
    EXPECT_EQ(dc.texts().size(), 1u);
}

TEST(HandbookTextBuilders, DescriptionsFromCodeSlots) {
    CRalvikView view;
    TransistorRecord bt;
    bt[1] = "BT";
    bt[36] = "SS";
    bt[27] = "NP";
    bt[4] = "BM";
    bt[28] = "NCH";
    EXPECT_EQ(DescribeTranzType(view, bt), "Транзистор биполярный, n-p-n, большой мощности, низкой частоты, составные.");
    EXPECT_EQ(view.m_captionText, "Транзистор биполярный, n-p-n, большой мощности, низкой частоты, составные.");
    bt[36] = "TS";
    bt[4] = "SMBM";
    EXPECT_EQ(DescribeTranzType(view, bt), "Транзисторная сборка биполярная, n-p-n, средней и большой мощности, низкой частоты, ");
    TransistorRecord pt;
    pt[1] = "PT";
    EXPECT_EQ(DescribeTranzType(view, pt), "Транзистор полевой, ");
    pt[58] = "PN";
    pt[59] = "N";
    EXPECT_EQ(DescribeTranzType(view, pt), "Транзистор полевой, с p-n переходом, и каналом n-типа.");
    TransistorRecord dig;
    dig[1] = "DIG";
    dig[82] = "npn";
    EXPECT_EQ(DescribeTranzType(view, dig), "");
    TransistorRecord svch;
    svch[1] = "SVCH_GAAS_P";
    svch[93] = "FOR_VCH";
    svch[94] = "C_D";
    EXPECT_EQ(DescribeTranzType(view, svch), "Транзистор для ВЧ усилителей диапазона частот C");

    DiodeRecord d;
    d[2] = "OB";
    d[19] = "NT";
    EXPECT_EQ(DescribeDiodType(view, d), "Диод");
    d[19] = "VP";
    d[20] = "NT";
    EXPECT_EQ(DescribeDiodType(view, d), "Диод выпрямительный");
    d[20] = "BM";
    EXPECT_EQ(DescribeDiodType(view, d), "Диод выпрямительный, мощный (на ток более 10 А)");
    DiodeRecord led;
    led[2] = "IZ";
    led[34] = "SV";
    led[21] = "RGB";
    EXPECT_EQ(DescribeDiodType(view, led), "Светоизлучающий диод");
    EXPECT_EQ(DescribeLedColour(view, led), "Крас-Зел-Гол");
    led[21] = "NT";
    EXPECT_EQ(DescribeLedColour(view, led), "");

    ZenerRecord z;
    EXPECT_EQ(DescribeStabType(view, z), "Стабилитрон");
    z[16] = "ST";
    z[14] = "NT";
    EXPECT_EQ(DescribeStabType(view, z), "Стабилитрон");
    z[14] = "DA";
    EXPECT_EQ(DescribeStabType(view, z), "Стабилитрон двуханодный");
    z[16] = "SB";
    EXPECT_EQ(DescribeStabType(view, z), "Стабистор");

    RegulatorRecord reg;
    reg[10] = "OTR";
    EXPECT_EQ(DescribeStabilizType(view, reg), " стабилизатор отрицательного напряжения");

    OptocouplerRecord o;
    o[1] = "XX";
    EXPECT_EQ(DescribeOptpType(view, o), "Оптопары ");
    EXPECT_EQ(PereklColourName("NC"), "Не задан");
    EXPECT_EQ(PereklColourName("GOL"), "Голубой");
    EXPECT_EQ(PereklColourName("gol"), "");
    SwitchRecord s;
    s[16] = "NC";
    EXPECT_EQ(DescribePereklSlider(view, s), "Движок - не задано");
    s[11] = "XX";
    EXPECT_EQ(DescribePereklContacts(view, s), "Материал контактов - ");
    FuseHolderRecord f;
    f[6] = "NT";
    f[8] = "PLAST_HITEMP";
    EXPECT_EQ(DescribeDergPredType(view, f), "Держатель предохранителя - не определен");
    EXPECT_EQ(DescribeDergPredMaterial(view, f), "Материал - пластик устойчивый к высоким температурам");
}

}  // namespace
}  // namespace ralvik
