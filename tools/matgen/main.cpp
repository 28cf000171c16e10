// matgen <source.txt> <UdelSoprMat.lib>: writes the material library from its source.
#include <cstdio>
#include <string>

#include "matsource.h"
#include "platform/files.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: matgen <source.txt> <library>\n");
        return 2;
    }
    const auto text = platform::ReadFileBytes(argv[1]);
    if (!text) {
        std::fprintf(stderr, "matgen: cannot read %s\n", argv[1]);
        return 1;
    }
    ralvik::MaterialLibrary library;
    std::string error;
    if (!matgen::ParseMaterialSource(std::string(text->begin(), text->end()), library, &error)) {
        std::fprintf(stderr, "matgen: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    platform::Bytes image;
    if (!ralvik::SerializeMaterialLibrary(library, image) || !platform::SaveFileAtomic(argv[2], image, &error)) {
        std::fprintf(stderr, "matgen: cannot write %s: %s\n", argv[2], error.c_str());
        return 1;
    }
    return 0;
}
