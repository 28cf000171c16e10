// dbgen: turns the readable database sources of data/base into the twelve Base/*.dan files.
//   dbgen <source folder> <output folder>
// Every source is checked (cell counts, slot numbers, code vocabulary, picture names, packages
// named by records exist in Korpus); any error stops the run with a list and exit status 1.
#include <cstdio>
#include <set>

#include "dansource.h"
#include "platform/files.h"

using namespace ralvik;

namespace {

struct Run {
    std::string sourceDir, outDir;
    std::vector<dbgen::SourceError> errors;
    std::set<std::string> packages;

    template <class Record>
    DanDatabase<Record> Parse() {
        const DanKindInfo& info = InfoOf(KindOfRecord<Record>());
        std::string stem = info.fileName;
        stem.resize(stem.size() - 4);
        const std::string file = stem + ".txt";
        DanDatabase<Record> db;
        const auto bytes = platform::ReadFileBytes(platform::JoinPath(sourceDir, file));
        if (!bytes) {
            errors.push_back({file, 0, "cannot read the source"});
            return db;
        }
        dbgen::ParseSource(file, std::string(bytes->begin(), bytes->end()), db, errors);
        dbgen::CheckVocabulary(file, db, errors);
        if (db.version.empty()) errors.push_back({file, 0, "no version line"});
        return db;
    }

    template <class Record>
    void RequirePackages(const DanDatabase<Record>& db, int slot, const char* file) {
        for (const auto& r : db.records) {
            const std::string& p = r->Slot(slot);
            if (!p.empty() && !packages.count(p))
                errors.push_back({file, 0, r->Name() + ": package '" + p + "' is not in Korpus"});
        }
    }

    template <class Record>
    void Save(const DanDatabase<Record>& db) {
        std::string why;
        const std::string path = platform::JoinPath(outDir, InfoOf(KindOfRecord<Record>()).fileName);
        if (!SaveDanFile(path, db, &why)) errors.push_back({path, 0, "cannot write: " + why});
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: dbgen <source folder> <output folder>\n");
        return 2;
    }
    Run run{argv[1], argv[2], {}, {}};
    auto korpus = run.Parse<PackageRecord>();
    for (const auto& r : korpus.records) run.packages.insert(r->Name());
    auto tranz = run.Parse<TransistorRecord>();
    auto diod = run.Parse<DiodeRecord>();
    auto stab = run.Parse<ZenerRecord>();
    auto var = run.Parse<VaricapRecord>();
    auto stabiliz = run.Parse<RegulatorRecord>();
    auto dergpred = run.Parse<FuseHolderRecord>();
    auto optp = run.Parse<OptocouplerRecord>();
    auto foto = run.Parse<PhotoElementRecord>();
    auto ms = run.Parse<MicrocircuitRecord>();
    auto pin = run.Parse<PinoutRecord>();
    auto perekl = run.Parse<SwitchRecord>();
    run.RequirePackages(tranz, TransistorRecord::kPackage, "Tranz.txt");
    run.RequirePackages(diod, DiodeRecord::kPackage, "Diod.txt");
    run.RequirePackages(stab, ZenerRecord::kPackage, "Stab.txt");
    run.RequirePackages(var, VaricapRecord::kPackage, "Var.txt");
    run.RequirePackages(stabiliz, RegulatorRecord::kPackage, "Stabiliz.txt");
    run.RequirePackages(optp, OptocouplerRecord::kPackage, "Optp.txt");
    if (run.errors.empty()) {
        run.Save(korpus);
        run.Save(tranz);
        run.Save(diod);
        run.Save(stab);
        run.Save(var);
        run.Save(stabiliz);
        run.Save(dergpred);
        run.Save(optp);
        run.Save(foto);
        run.Save(ms);
        run.Save(pin);
        run.Save(perekl);
    }
    for (const auto& e : run.errors) std::fprintf(stderr, "%s:%d: %s\n", e.file.c_str(), e.line, e.message.c_str());
    if (!run.errors.empty()) return 1;
    std::printf("dbgen: %d records in 12 databases\n",
                tranz.count + diod.count + stab.count + var.count + stabiliz.count + korpus.count + dergpred.count +
                    optp.count + foto.count + ms.count + pin.count + perekl.count);
    return 0;
}
