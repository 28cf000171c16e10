// codgen: writes the colour-code tables Base/Diod.cod, Stab.cod and Var.cod from their
// readable sources in data/cod.
//   codgen <source folder> <output folder>
// Every source is checked first (see codsource.h); any error stops the run with a list and
// exit status 1, so a table the screens could not reach is never shipped.
#include <cstdio>

#include "codsource.h"
#include "platform/archive.h"
#include "platform/files.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: codgen <source folder> <output folder>\n");
        return 2;
    }
    const std::string sourceDir = argv[1];
    const std::string outDir = argv[2];
    struct Table {
        const char* name;
        codgen::TableKind kind;
    };
    const Table tables[] = {{"Diod", codgen::TableKind::Diodes},
                            {"Stab", codgen::TableKind::Zeners},
                            {"Var", codgen::TableKind::Varicaps}};
    int failures = 0;
    for (const Table& t : tables) {
        const std::string source = std::string(t.name) + ".txt";
        const auto bytes = platform::ReadFileBytes(platform::JoinPath(sourceDir, source));
        if (!bytes) {
            std::fprintf(stderr, "%s: cannot read the source\n", source.c_str());
            ++failures;
            continue;
        }
        ralvik::ColourCodeTable table;
        std::vector<codgen::SourceError> errors;
        if (!codgen::ParseCodSource(t.kind, std::string(bytes->begin(), bytes->end()), table, errors)) {
            for (const auto& e : errors) std::fprintf(stderr, "%s:%d: %s\n", source.c_str(), e.line, e.text.c_str());
            ++failures;
            continue;
        }
        platform::ArchiveWriter out;
        ralvik::WriteColourCodeTable(out, table);
        std::string why;
        const std::string path = platform::JoinPath(outDir, std::string(t.name) + ".cod");
        if (!out.ok() || !platform::SaveFileAtomic(path, out.bytes(), &why)) {
            std::fprintf(stderr, "%s: cannot write: %s\n", path.c_str(), why.c_str());
            ++failures;
        }
    }
    return failures ? 1 : 0;
}
