// The resources windows are built from: the program's own, the compiled
// resource file linked into it, or the set a test installed.
#include "platform/common/app_backend.h"
#include "platform/common/resources.h"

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

namespace platform {
const res::ResourceFile& Resources() {
    return Override() ? *Override() : res::ProgramResources();
}

std::string backend::LoadString(UINT nID) {
    return Resources().String(nID).value_or(std::string());
}
} // namespace platform

namespace platform::testing {
void SetResources(const res::ResourceFile* pResources) {
    Override() = pResources;
}
} // namespace platform::testing
