// Any bytes as a level file, read as the game reads one: every cell gets a
// valid tile kind and the par fits in two characters. Nothing is built from
// the kinds, so a run tries tens of thousands of files a second. A store
// outside the 10 by 10 grid, an inner index past 9 included, stops the run
// through the bounds checks of the fuzz build's sanitizers.
#include "fuzz/tile_kinds.h"
#include "game/level_file.h"
#include "game/text_mode.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    textmode::CInputBytes text(std::string(reinterpret_cast<const char*>(data), size));
    levelfile::Level level;
    levelfile::Read(text, level);
    for (const auto& column : level.kind)
        for (const int kind : column)
            if (!IsTileKind(kind))
                std::abort();
    // At most two characters through atoi: "-9" up to "99".
    if (level.par < -9 || level.par > 99)
        std::abort();
    return 0;
}
