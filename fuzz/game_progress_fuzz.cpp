// Any bytes as a progress file: reading never fails, and whatever it reads
// is written and read back unchanged.
#include "game/progress_file.h"
#include "game/text_mode.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    int level = 1, maxLevel = 1, score = 0;
    textmode::CInputBytes text(std::string(reinterpret_cast<const char*>(data), size),
                               textmode::CtrlZ::Ordinary);
    progressfile::ReadText(text, level, maxLevel, score);
    if (level < -128 || level > 127 || maxLevel < -128 || maxLevel > 127)
        std::abort();

    int backLevel = 0, backMax = 0, backScore = 0;
    textmode::CInputBytes stored(progressfile::Format(level, maxLevel, score),
                                 textmode::CtrlZ::Ordinary);
    progressfile::ReadText(stored, backLevel, backMax, backScore);
    if (backLevel != level || backMax != maxLevel || backScore != score)
        std::abort();
    return 0;
}
