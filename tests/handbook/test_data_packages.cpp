// The package pages of the shipped handbook: every record of a kind whose handbook page shows a
// package names a package picture that the build stages, or stands in the list of known
// exceptions below with the reason its slot stays empty (or names no drawn picture). A record
// that is neither would show a blank package page.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "handbook/recordstore.h"
#include "platform/files.h"

using namespace ralvik;

namespace {

struct Exception {
    const char* reason;
    std::vector<const char*> names;
};

// Known exceptions, by database. Every name here must be a record whose package picture is
// missing: once a package is drawn and named, its records leave this list.
const std::map<std::string, std::vector<Exception>>& KnownExceptions() {
    static const std::map<std::string, std::vector<Exception>> list = {
        {"Tranz",
         {{"domestic types whose package the sources at hand do not name for sure",
              {"КТ3102", "КТ208А", "КТ208Б", "КТ208В", "КТ208Г", "КТ208Д", "КТ208Е", "КТ208Е1", "КТ208Ж",
              "КТ208И", "КТ208К", "КТ208Л", "КТ208М", "КТ306А", "КТ306Б", "КТ306В", "КТ306Г", "КТ313А",
              "КТ313Б", "КП103Е", "КП103Ж", "КП103И", "КП103К", "КП103Л", "КП103М", "КП103Е1", "КТ117А",
              "КТ117Б", "КТ117В", "КТ117Г"}},
          {"the makers' own microwave packages, not drawn",
              {"ATF-10136", "MGF1302"}},
          {"names the identification screens produce; neither values nor a package were found",
              {"КТ316Б", "КТ325А", "КТ325Б", "КТ325В", "КТ336А", "КТ336Б", "КТ337А", "КТ337Б", "КТ337В",
              "КТ345А", "КТ345Б", "КТ345В", "КТ349А", "КТ349Б", "КТ349В", "КТ350А", "КТ351А", "КТ351Б",
              "КТ352А", "КТ352Б", "КТ357А", "КТ357Б", "КТ357В", "КТ357Г", "КТ373А", "КТ373Б", "КТ373В",
              "КТ373Г", "КТ375А", "КТ375Б", "КТ382", "КТ3126А", "КТ3126Б", "КТ3128А1", "КТ3157А", "КТ3166А",
              "КТ6127А", "КТ698А", "КТ632А", "КТ632Б", "КТ645", "КТ645А", "КТ645Б", "КТ646А", "КТ646Б",
              "КТ683Б", "КП364А", "КП501А"}}}},
        {"Diod",
         {{"domestic outlines not drawn, their package names not known for sure",
              {"КД510А", "КД509А", "КД503А", "КД503Б", "КД102А", "КД102Б", "КД103А", "КД103Б", "КД105Б",
              "КД105В", "КД105Г", "КД226А", "КД226Б", "КД226В", "КД226Г", "КД226Д", "КД243А", "КД243Б",
              "КД243В", "КД243Г", "КД243Д", "КД243Е", "КД243Ж", "КД213А", "Д226Б"}},
          {"domestic rectifiers on a threaded stud; the stud package is not drawn",
              {"Д242", "Д242А", "Д242Б", "Д243", "Д243А", "Д243Б", "Д244", "Д244А", "Д244Б", "Д245", "Д245А",
              "Д245Б", "Д246", "Д246А", "Д246Б", "Д247", "Д247Б", "Д248Б", "Д302", "Д303", "Д304", "Д305"}},
          {"the package depends on the order suffix (Z SOD-123, J SOD-323, K SOD-523, W SOT-323)",
              {"BAT41"}},
          {"the domestic LED outline is not drawn",
              {"АЛ307А", "АЛ307Б", "АЛ307В", "АЛ307Г"}}}},
        {"Stab",
         {{"domestic glass and metal-glass outlines not drawn, their package names not known for sure",
              {"Д814А", "Д814Б", "Д814В", "Д814Г", "Д814Д", "КС133А", "КС139А", "КС147А", "КС156А", "КС168А",
              "КС433А", "КС439А", "КС447А", "КС456А", "КС468А", "Д815А", "Д815Б", "Д815В", "Д815Г", "Д815Д",
              "Д815Е", "Д815Ж", "Д816А", "Д816Б", "Д816В", "Д816Г", "Д816Д", "Д817А", "Д817Б", "Д817В",
              "Д817Г", "Д818А", "Д818Б", "Д818В", "Д818Г", "Д818Д", "Д818Е", "КС175Ж", "КС182Ж", "КС213Ж",
              "КС107А", "КС113А", "КС119А"}}}},
        {"Var",
         {{"domestic varicap outlines (КВ102, КВ109, КВ110, КВС111) not known for sure, so not drawn",
              {"КВ109А", "КВ109Б", "КВ102А", "КВ102Б", "КВ102В", "КВ102Г", "КВ102Д", "КВ110А", "КВ110Б",
              "КВ110В", "КВ110Г", "КВ110Д", "КВ110Е", "КВС111А", "КВС111Б"}},
          {"kept for the handbook bar; its values and package were not found for sure",
              {"BB909A"}}}},
        {"Optp",
         {{"the domestic package of the diode optocouplers is not drawn",
              {"АОД101А", "АОД101Б", "АОД101В", "АОД101Г"}}}},
        {"Ms",
         {{"Heptawatt, not drawn",
              {"TDA8170"}},
          {"Vishay's own receiver package, not drawn",
              {"TSOP1736", "TSOP4838"}},
          {"the record names no package: not found for sure in the sources at hand",
              {"SPU2220", "TDA3570", "PCA84C640", "LA7830", "TDA8362", "TDA9800", "К572ПА1", "К572ПВ2",
              "CD4059B"}}}},
    };
    return list;
}

// The package picture of each record of one database, as its package page loads it.
struct Database {
    const char* name;
    std::function<void(const CRecordStore&, const std::function<void(const std::string&, const std::string&)>&)> each;
};

template <class Base, class Pick>
void EachOf(const Base& db, Pick pick, const std::function<void(const std::string&, const std::string&)>& f) {
    for (const auto& r : db.records) f(r->Name(), pick(*r));
}

const std::vector<Database>& PackagePageDatabases() {
    using Fn = std::function<void(const std::string&, const std::string&)>;
    // One row per package page: the database and the slot that names the picture.
#define RALVIK_PAGE(Db, Record, Field)                                                       \
    Database {                                                                               \
        #Db, [](const CRecordStore& s, const Fn& f) {                                        \
            EachOf(s.Db(), [](const Record& r) { return r.Slot(Record::Field); }, f);        \
        }                                                                                    \
    }
    static const std::vector<Database> pages = {
        RALVIK_PAGE(Tranz, TransistorRecord, kPackage),    RALVIK_PAGE(Diod, DiodeRecord, kPackage),
        RALVIK_PAGE(Stab, ZenerRecord, kPackage),          RALVIK_PAGE(Var, VaricapRecord, kPackage),
        RALVIK_PAGE(Stabiliz, RegulatorRecord, kPackage),  RALVIK_PAGE(DergPred, FuseHolderRecord, kName),
        RALVIK_PAGE(Optp, OptocouplerRecord, kPackage),    RALVIK_PAGE(FotoAlem, PhotoElementRecord, kName),
        RALVIK_PAGE(Ms, MicrocircuitRecord, kPackage),     RALVIK_PAGE(Perekl, SwitchRecord, kPicture),
    };
#undef RALVIK_PAGE
    return pages;
}

class PackagePages : public ::testing::Test {
protected:
    void SetUp() override {
        stage = RALVIK_STAGE_DIR;
        if (!platform::DirectoryExists(platform::JoinPath(stage, "Base"))) GTEST_SKIP() << "no staged Base folder";
        if (!RALVIK_PICTURES_DRAWN) GTEST_SKIP() << "pictures are drawn only in the Qt build";
        store.LoadAllBasesFrom(platform::JoinPath(stage, "Base"));
    }
    // The three package names with a "/" are stored with "_" in their picture's name.
    bool HasPicture(std::string name) const {
        if (name.empty()) return false;
        for (char& c : name)
            if (c == '/') c = '_';
        return platform::ResolveInFolder(platform::JoinPath(stage, "Korpus"), name + ".gif").has_value();
    }
    std::string stage;
    CRecordStore store;
};

}  // namespace

TEST_F(PackagePages, EveryRecordShowsItsPackageOrIsAKnownException) {
    for (const Database& db : PackagePageDatabases()) {
        SCOPED_TRACE(db.name);
        std::map<std::string, std::string> excepted;  // name -> reason
        const auto it = KnownExceptions().find(db.name);
        if (it != KnownExceptions().end())
            for (const Exception& e : it->second)
                for (const char* n : e.names) excepted[n] = e.reason;
        std::set<std::string> seen;
        db.each(store, [&](const std::string& name, const std::string& package) {
            seen.insert(name);
            const bool drawn = HasPicture(package);
            if (excepted.count(name)) {
                EXPECT_FALSE(drawn) << name << " shows " << package << ": drop it from the known exceptions ("
                                    << excepted[name] << ")";
            } else {
                EXPECT_TRUE(drawn) << name << ": blank package page (package \"" << package << "\")";
            }
        });
        for (const auto& [name, reason] : excepted) EXPECT_TRUE(seen.count(name)) << "no record " << name;
    }
}
