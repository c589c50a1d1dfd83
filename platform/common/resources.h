// The resources windows are made from, for the backends that build their
// windows from the compiled resource file themselves (Qt, the browser).
// Internal to the platform layer.
#pragma once

#include "platform/resfile/resfile.h"

namespace platform {

// The program's own resources, or the set a test installed
// (platform::testing::SetResources).
const res::ResourceFile& Resources();

} // namespace platform
