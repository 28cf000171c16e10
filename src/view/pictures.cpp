// The view's picture store: resource bitmaps (Res/<id>.bmp), the fixed pictures of Graf, the
// marking, appearance and table pictures of the current identification screen and the handbook
// picture.
#include "view/viewpictures.h"

#include "platform/files.h"
#include "view/ralvikview.h"
#include "view/startpage.h"
#include "view/screens/sod_screen.h"
#include "view/screens/transistor_screen.h"

namespace ralvik {

std::string CViewPictures::MakeDataPath(const std::string& subfolder, const std::string& fileName) const {
    return m_view.m_programFolder + "/" + subfolder + "/" + fileName;
}

platform::PicturePtr CViewPictures::LoadBitmapSize(int resourceId, int& height, int& width) {
    const std::string folder = platform::JoinPath(m_view.m_programFolder, "Res");
    auto bitmap = platform::LoadPicture(folder, std::to_string(resourceId) + ".bmp");
    height = bitmap ? bitmap->height : 0;
    width = bitmap ? bitmap->width : 0;
    if (bitmap) m_bitmaps[resourceId] = bitmap;
    return bitmap;
}

platform::PicturePtr CViewPictures::LoadGrafPicture(const std::string& fileName) {
    // Exact name first, then a case-insensitive match in Graf (names come from the program here).
    auto picture = platform::LoadPicture(platform::JoinPath(m_view.m_programFolder, "Graf"), fileName);
    m_lastLoadResult = picture ? 0 : -1;
    return picture;
}

platform::PicturePtr CViewPictures::Bitmap(int resourceId) const {
    if (const auto it = m_bitmaps.find(resourceId); it != m_bitmaps.end()) return it->second;
    const auto it = m_deferredBitmaps.find(resourceId);
    return it == m_deferredBitmaps.end() ? nullptr : it->second->Get();
}

platform::PicturePtr CViewPictures::GrafPicture(const std::string& fileName) const {
    if (const auto it = m_grafPictures.find(fileName); it != m_grafPictures.end()) return it->second;
    const auto it = m_deferredGrafPictures.find(fileName);
    return it == m_deferredGrafPictures.end() ? nullptr : it->second->Get();
}

std::size_t CViewPictures::CompactDeferredPictures() const {
    std::size_t held = 0;
    for (const auto& [name, pic] : m_deferredGrafPictures) held += pic->Compact();
    for (const auto& [id, pic] : m_deferredBitmaps) held += pic->Compact();
    return held;
}

void CViewPictures::ReadAtCreation() {
    // The start page's bitmaps and the buttons are decoded now: the first paint draws them.
    auto startBitmap = [this](CStartPage::StartBitmap& b, int id) {
        b.picture = LoadBitmapSize(id, b.height, b.width);
    };
    CStartPage& start = m_view.StartPage();
    startBitmap(start.m_headerIcon, 386);
    startBitmap(start.m_logo, 130);
    startBitmap(start.m_separator, 134);
    startBitmap(start.m_newsTitleIcon, 364);
    startBitmap(start.m_newsBullet, 365);

    // Bitmaps by button state: arrows and navigation buttons keep [state - 1] for states 1..3 and
    // [3] for the disabled state 0; the check box keeps states 0, 4, 5, 6 in [0..3].
    auto button = [this](BitmapButton& b, std::initializer_list<int> ids) {
        int i = 0;
        for (int id : ids) b.bitmaps[i++] = LoadBitmapSize(id, b.height, b.width);
        for (const auto& bm : b.bitmaps)
            if (bm) {
                b.height = bm->height;
                b.width = bm->width;
            }
    };
    button(m_view.m_startCheckButton, {413, 415, 416, 414});
    button(m_view.m_nextButton, {235, 233, 234, 236});
    button(m_view.m_backButton, {240, 237, 239, 238});
    button(m_view.m_upArrow, {289, 290, 288, 285});
    button(m_view.m_downArrow, {292, 291, 287, 286});

    if (!m_screenPicturesOnLeaving) ReadScreenPictures();
}

void CViewPictures::ReadScreenPictures() {
    if (m_screenPicturesRead) return;
    m_screenPicturesRead = true;
    // The bitmaps without a size and the fixed pictures of Graf belong to the screens after the
    // start page; they are read now and decoded when a paint first needs them.
    const std::string resFolder = platform::JoinPath(m_view.m_programFolder, "Res");
    for (int id : {221, 252, 199, 253, 200, 201, 202, 203, 228, 229, 263, 272})
        if (auto bitmap = platform::ReadDeferredPicture(resFolder, std::to_string(id) + ".bmp"))
            m_deferredBitmaps[id] = std::move(bitmap);

    const std::string grafFolder = platform::JoinPath(m_view.m_programFolder, "Graf");
    auto graf = [&](const std::string& name) {
        auto pic = platform::ReadDeferredPicture(grafFolder, name);
        m_lastLoadResult = pic ? 0 : -1;
        if (pic) m_deferredGrafPictures[name] = pic;
        return pic;
    };
    graf("Time.gif");
    auto titleParams = graf("Title_Parametrs.gif");
    auto tableParams = graf("Table_Parametrs.gif");
    m_view.m_titleParamsHeight = titleParams ? titleParams->height() : 0;
    m_view.m_tableParamsHeight = tableParams ? tableParams->height() : 0;

    for (const char* name :
         {"scroll.bmp", "Tabl_CG2.bmp", "Tabl_CG3.bmp", "Tabl_CG4.bmp", "Tabl_Tranz_2.bmp", "Tabl_Tranz_4.bmp",
          "Tabl_KondCode3.gif", "Tabl_Tranz_X.gif", "Tabl_Tranz_81.gif", "Tabl_Tranz_3X.gif", "Tabl_Tranz_G.gif",
          "Tabl_Tranz_V.gif", "Tabl_Ms.gif", "DOP_CHIP_B.gif", "NS_Color_T.gif", "NS_Code_T.gif", "Smeshan_T.gif",
          "dsod_123.gif", "SOD_80_1.bmp", "Dan_Stab.gif", "Dan_Var.gif", "Dan_Perekl_Dip.gif", "Dan_Perekl_Klav.gif",
          "Dan_Stabiliz.gif", "Dan_FotoDiod.gif", "Dan_FotoTranz.gif", "Dan_Diod.gif", "Dan_Diod_Iz.gif",
          "Dan_OPTP_DIOD.gif", "Dan_OPTP_TRANZ.gif", "Dan_OPTP_TIR.gif", "Dan_Tranz_BT.gif", "Tabl_SVCH_GAAS_P.gif",
          "Dan_Tranz_PT.gif", "Dan_Tranz_Dig.gif", "Dan_Tranz_OT.gif", "Dan_DergPred.gif", "dig_npn.gif",
          "dig_pnp.gif"})
        graf(name);

    auto sample = [this](SamplePictureInfo& info, const char* name, int cellWidth) {
        const auto it = m_deferredGrafPictures.find(name);
        info.width = it != m_deferredGrafPictures.end() ? it->second->width() : 0;
        info.height = it != m_deferredGrafPictures.end() ? it->second->height() : 0;
        info.columns = info.width / cellWidth;
    };
    CTransistorScreen& transistors = m_view.TransistorScreen();
    constexpr int kTransistorCell = CTransistorScreen::kSampleCellWidth;
    sample(transistors.SamplePicture(kVarNonStdColour), "NS_Color_T.gif", kTransistorCell);
    sample(transistors.SamplePicture(kVarNonStdCode), "NS_Code_T.gif", kTransistorCell);
    sample(transistors.SamplePicture(kVarMixed), "Smeshan_T.gif", kTransistorCell);
    SamplePictureInfo sod123;
    sample(sod123, "dsod_123.gif", CSodScreen::kSampleCellWidth);
    m_view.SodScreen().SetSamplePicture(sod123);
    // Read on leaving the start page, they are packed at once: the window is up by then.
    if (m_screenPicturesOnLeaving) CompactDeferredPictures();
}

void CViewPictures::LoadMarkingPicture() {
    const CRalvikView& v = m_view;
    const int kind = v.m_kind, standard = v.m_standard, variant = v.m_variant, chipKind = v.m_chipKind,
              capMode = v.m_capMode;
    const int sel = m_view.m_bodyVariant;
    std::string name;
    auto pick = [&](std::initializer_list<const char*> names) {
        if (sel >= 0 && sel < static_cast<int>(names.size())) name = *(names.begin() + sel);
    };
    switch (kind) {
    case kKindCapacitor:
        if (capMode == kCapCode && variant == kVarMarks3) pick({"kond_code_30"});
        if (capMode == kCapColour) {
            if (variant == kVarMarks3) pick({"kond_30"});
            if (variant == kVarMarks4) pick({"R_VR", "kond_41", "kond_42", "kond_43", "kond_44", "kond_45", "kond_46"});
            if (variant == kVarMarks5) pick({"R_MRS", "kond_51", "kond_52"});
            if (variant == kVarMarks6) pick({"R_MRS"});
        }
        break;
    case kKindChip:
        if (chipKind == kChipResistor) name = "CHIP_R";
        if (chipKind == kChipDiode && standard == kStdSod80) name = "SOD_80";
        if (chipKind == kChipCapacitor && standard == kStdSmdCap) {
            if (variant == kVarMarks2) pick({"SMD_2_1"});
            if (variant == kVarMarks3 || variant == kVarMarks4) pick({"SMD_3_1"});
        }
        break;
    case kKindInductor:
        if (variant == kVarMarks3) pick({"LC_3_0", "LC_3_1"});
        if (variant == kVarMarks4) pick({"LC_4_0", "LC_4_1", "LC_4_2"});
        break;
    case kKindVaricap:
        if (variant == kVarMarks1) pick({"Var_10", "Var_11"});
        if (variant == kVarMarks2) pick({"KT26"});
        break;
    case kKindZener:
        if (standard == kStdJis) name = "JIS";
        if (standard == kStdDomestic && variant == kVarMarks1) name = "DS";
        if (standard == kStdDomestic && variant == kVarMarks2) pick({"Diod_11", "Diod_11", "DS", "STAB_818"});
        break;
    case kKindDiode:
        if (standard == kStdProElectron && variant == kVarMarks4) name = "proel";
        if (standard == kStdDomestic) {
            if (variant == kVarMarks3) pick({"DS", "DS"});
            if (variant == kVarMarks2) pick({"Diod_13"});
            if (variant == kVarMarks1) pick({"Diod_10", "Diod_11", "Diod_12", "Diod_13"});
        }
        break;
    case kKindTransistor:
        name = "KT26";
        if (variant == kVarSeries3x) pick({"KT315", "KT361"});
        if (variant == kVarSeries81x) name = "KT27";
        break;
    case kKindResistor:
        if (standard == kStdCorning || standard == kStdPanasonic) name = "R_NS";
        if (standard == kStdGostCode) name = "R_OTHER";
        if (standard == kStdPhilips && (variant == kVarMarks5 || variant == kVarMarks6)) name = "R_MRS";
        if (standard == kStdPhilips && variant == kVarMarks4) pick({"R_NFR", "R_SFR", "R_VR", "R_OTHER"});
        if (standard == kStdGost && variant == kVarMarks3) name = "R_3";
        if (standard == kStdGost && (variant == kVarMarks4 || variant == kVarMarks6)) name = "R_OTHER";
        if (standard == kStdGost && variant == kVarMarks5) pick({"R_5A", "R_OTHER"});
        break;
    default:
        break;
    }
    if (name.empty()) return;  // no rule: the previous screen's picture stays
    m_view.m_markingPicture.reset();
    m_view.m_markingPicture = LoadGrafPicture(name + ".gif");
}

void CViewPictures::LoadAppearancePicture() {
    const std::string name = m_view.AppearancePictureName();
    if (name.empty()) return;
    m_view.m_appearancePicture.reset();
    m_view.m_appearancePicture = LoadGrafPicture(name + ".gif");
    m_view.m_grid.pictureHeight = m_view.m_appearancePicture ? m_view.m_appearancePicture->height : 0;
    m_view.m_grid.rowCount = m_view.m_grid.pictureHeight / 72;
    m_view.m_grid.lastTopRow = m_view.m_grid.rowCount > 5 ? m_view.m_grid.rowCount - 5 : 0;
}

void CViewPictures::LoadTablePicture() {
    const CRalvikView& v = m_view;
    const int kind = v.m_kind, standard = v.m_standard, variant = v.m_variant, chipKind = v.m_chipKind;
    std::string name;
    switch (kind) {
    case kKindInductor: name = "Tabl_LC.bmp"; break;
    case kKindVaricap: name = "Tabl_DSV.bmp"; break;
    case kKindZener:
        if (standard == kStdDomestic) name = "Tabl_DSV.bmp";
        if (standard == kStdJis) name = "Tabl_JIS_C_7012.bmp";
        break;
    case kKindDiode:
        if (standard == kStdDomestic) name = "Tabl_DSV.bmp";
        if (standard == kStdProElectron) name = "Tabl_PROEL.bmp";
        break;
    case kKindChip:
        if (chipKind == kChipResistor && standard == kStdPhilips) name = "Tabl_Chip.gif";
        if (chipKind == kChipResistor && standard == kStdBourns) name = "Tabl_Chip_B.gif";
        if (chipKind == kChipCapacitor)
            name = standard == kStdSmdCap && variant == kVarMarks4 ? "Tabl_Chip_SMD_4.gif" : "Tabl_Chip_SMD.gif";
        break;
    case kKindResistor:
        if (standard >= kStdGost && standard <= kStdPanasonic) name = "Tabl_Rez.bmp";
        if (standard == kStdGostCode) name = "Tabl_Rez_X.gif";
        break;
    default:
        break;
    }
    if (name.empty()) return;
    m_view.m_tablePicture.reset();
    m_view.m_tablePicture = LoadGrafPicture(name);
}

bool CViewPictures::LoadHandbookPicture(const std::string& folder, const std::string& name) {
    m_view.m_handbookPicture.reset();
    const std::string& program = m_view.m_programFolder;
    const std::string dir = folder.empty() ? program : platform::JoinPath(program, folder);
    m_view.m_handbookPicture = platform::LoadPicture(dir, name + ".gif");
    m_view.m_handbookLoadResult = m_view.m_handbookPicture ? 0 : -1;
    return m_view.m_handbookLoadResult == 0;
}

}  // namespace ralvik
