// The resources windows are built from, and the program's own: the compiled
// resource file linked into it.
#include "platform/web/web_window.h"

#include "platform/testing.h"
#include "res/embedded.h"

namespace {
const platform::res::ResourceFile*& Override() {
    static const platform::res::ResourceFile* pResources = nullptr;
    return pResources;
}
} // namespace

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

namespace platform::web {
const res::ResourceFile& Resources() {
    return Override() ? *Override() : res::ProgramResources();
}

std::string LoadString(UINT nID) {
    return Resources().String(nID).value_or(std::string());
}
} // namespace platform::web

namespace platform::testing {
void SetResources(const res::ResourceFile* pResources) {
    Override() = pResources;
}
} // namespace platform::testing
