// Feeds arbitrary bytes to the resource reader and asks every accessor for
// every resource the file lists, plus the ids the program itself uses.
#include "platform/resfile/resfile.h"

#include <cstddef>
#include <cstdint>

namespace {

using platform::res::ResourceFile;

void Touch(const ResourceFile& file, UINT id) {
    // Reading every field makes a sanitizer check what the reader built.
    std::size_t nSum = 0;
    if (auto image = file.Bitmap(id))
        nSum += image->pixels.size() + std::size_t(image->width);
    if (auto text = file.String(id))
        nSum += text->size();
    if (auto menu = file.Menu(id)) {
        for (const auto& item : *menu)
            nSum += item.text.size() + item.items.size();
    }
    if (auto dialog = file.Dialog(id)) {
        nSum += dialog->caption.size() + dialog->typeface.size();
        for (const auto& item : dialog->items)
            nSum += item.text.size() + item.windowClass.size();
    }
    for (const auto& icon : file.Icon(id))
        nSum += icon.image.pixels.size();
    (void)nSum;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::optional<ResourceFile> file = ResourceFile::Parse(data, size);
    if (!file)
        return 0;
    for (const ResourceFile::Entry& entry : file->Entries()) {
        Touch(*file, entry.id);
        // String ids are 16 to a bundle.
        for (UINT i = 0; i < 16; ++i)
            Touch(*file, (entry.id - 1) * 16 + i);
        if (auto raw = file->Raw(entry.type, entry.id))
            (void)raw->size();
    }
    for (UINT id : {1u, 100u, 128u, 133u, 138u, 152u, 57344u})
        Touch(*file, id);
    return 0;
}
