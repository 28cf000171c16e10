// Arbitrary bytes as a language file, read by the loaders the program runs on it: the view's
// texts, the handbook names and bar labels, the status prompts and tooltips, the update notice.
// Every text read is valid UTF-8 and fits the 260-character buffer it was read into.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "i18n/viewtexts.h"
#include "platform/text.h"
#include "view/updatecheck.h"

namespace {

std::size_t Characters(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

void Check(const std::string& text) {
    if (!platform::IsValidUtf8(text) || Characters(text) > 259) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = "/tmp/ralvik-fuzz-langfile-" + std::to_string(::getpid()) + ".lng";
    // A plain write (no flush to disk): the loaders only read the file back.
    {
        std::FILE* out = std::fopen(path.c_str(), "wb");
        if (!out) return 0;
        const bool written = size == 0 || std::fwrite(data, 1, size, out) == size;
        if (std::fclose(out) != 0 || !written) return 0;
    }

    ralvik::ViewTextTable view;
    view.Load(path);
    for (std::size_t i = 0; i < ralvik::ViewTextTable::kCount; ++i) Check(view.At(i));
    (void)view.ConversionNoticeText();
    (void)view.HandbookCaption(5);

    ralvik::HandbookNameTable names;
    const auto labels = ralvik::LoadHandbookBarTexts(path, names);
    Check(labels.label1042);
    Check(labels.label1043);
    for (std::size_t i = 0; i < ralvik::HandbookNameTable::kCategoryCount; ++i) Check(names.Category(i));

    ralvik::FrameTextTable frame;
    ralvik::LoadStatusPromptsAndTooltips(path, frame);
    for (const auto& [id, text] : frame.prompts) Check(text);
    for (const auto& [id, text] : frame.tooltips) (void)frame.ToolTip(id);

    const auto update = ralvik::LoadUpdateTexts(path);
    Check(update.caption);
    Check(update.noConnection);
    return 0;
}
