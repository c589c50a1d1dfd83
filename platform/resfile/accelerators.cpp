#include "platform/resfile/byte_reader.h"
#include "platform/resfile/resfile.h"

namespace platform::res {

namespace {
// The last entry of a table carries this flag.
constexpr std::uint16_t kLastEntry = 0x80;
} // namespace

std::optional<std::vector<Accelerator>> ResourceFile::Accelerators(UINT id) const {
    // Entries of eight bytes: flags, key, command, padding.
    const Entry* pEntry = Find(type::kAccelerator, id);
    if (pEntry == nullptr)
        return std::nullopt;
    CByteReader reader(m_pData + pEntry->offset, pEntry->size);
    std::vector<Accelerator> table;
    for (;;) {
        std::uint16_t nFlags = 0, nKey = 0, nCommand = 0, nPadding = 0;
        if (!reader.U16(nFlags) || !reader.U16(nKey) || !reader.U16(nCommand) ||
            !reader.U16(nPadding))
            return std::nullopt;
        table.push_back(Accelerator{BYTE(nFlags & 0x7F), nKey, nCommand});
        if (nFlags & kLastEntry)
            return table;
    }
}

} // namespace platform::res
