// The program's pictures at every scale: the 1x ones of its resource file and
// the scaled ones embedded beside it. For backends that embed the program's
// resources as bytes (the Windows program carries no scaled pictures).
#include "platform/resfile/scaled_pictures.h"

#include "res/embedded.h"

#include <deque>

namespace platform::res {

const ScaledPictures& ProgramPictures() {
    static const ScaledPictures pictures = [] {
        // Parsed files keep their place: the pictures refer to them.
        static std::deque<ResourceFile> files;
        ScaledPictures made(ProgramResources());
        std::size_t nCount = 0;
        const zunt_res::ScaledFile* pFiles = zunt_res::ScaledFiles(nCount);
        for (std::size_t i = 0; i < nCount; ++i) {
            std::optional<ResourceFile> parsed =
                ResourceFile::Parse(pFiles[i].pData, pFiles[i].nSize);
            if (!parsed)
                continue;
            files.push_back(std::move(*parsed));
            made.Add(pFiles[i].nPercent, files.back());
        }
        return made;
    }();
    return pictures;
}

} // namespace platform::res
