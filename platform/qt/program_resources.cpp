// The program's resources: the compiled resource file linked into it.
#include "platform/resfile/resfile.h"

#include "res/embedded.h"

namespace platform::res {

const ResourceFile& ProgramResources() {
    static const ResourceFile file = [] {
        std::optional<ResourceFile> parsed =
            ResourceFile::Parse(zunt_res::Data(), zunt_res::Size());
        return parsed ? *parsed : ResourceFile();
    }();
    return file;
}

} // namespace platform::res
