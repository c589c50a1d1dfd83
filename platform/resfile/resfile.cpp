#include "platform/resfile/resfile.h"

#include "platform/resfile/byte_reader.h"

namespace platform::res {

namespace {
// DataSize, HeaderSize, a numeric type and name (4 bytes each), then
// DataVersion, MemoryFlags, LanguageId, Version and Characteristics.
constexpr std::uint32_t kMinHeaderSize = 32;

// Reads one entry's header at the reader's position; false when it does not
// fit in the file. The entry is numeric only when both type and name are.
bool ReadEntry(const std::uint8_t* pFile, CByteReader& reader, ResourceFile::Entry& entry,
               bool& bNumeric) {
    std::size_t nStart = reader.Offset();
    std::uint32_t nDataSize = 0, nHeaderSize = 0;
    if (!reader.U32(nDataSize) || !reader.U32(nHeaderSize))
        return false;
    std::size_t nLeft = reader.Remaining() + 8;
    if (nHeaderSize < kMinHeaderSize || nHeaderSize > nLeft || nDataSize > nLeft - nHeaderSize)
        return false;

    // The type and name must lie inside the header.
    SzOrOrd type, name;
    CByteReader header(pFile + nStart + 8, nHeaderSize - 8);
    if (!header.NameOrOrdinal(type) || !header.NameOrOrdinal(name))
        return false;
    std::size_t nHeaderEnd = nStart + nHeaderSize;

    entry.type = type.ordinal;
    entry.id = name.ordinal;
    entry.offset = nHeaderEnd;
    entry.size = nDataSize;
    bNumeric = type.hasOrdinal && name.hasOrdinal;
    return reader.Seek(nHeaderEnd + nDataSize);
}

// Every .res file of the 32-bit format opens with an empty entry that marks
// it apart from the 16-bit format.
bool IsLeadingEmptyEntry(const ResourceFile::Entry& entry, bool bNumeric) {
    return bNumeric && entry.type == 0 && entry.id == 0 && entry.size == 0;
}
} // namespace

std::optional<ResourceFile> ResourceFile::Parse(const std::uint8_t* data, std::size_t size) {
    if (data == nullptr)
        return std::nullopt;
    ResourceFile file;
    file.m_pData = data;
    file.m_nSize = size;

    CByteReader reader(data, size);
    bool bFirst = true;
    while (reader.Remaining() > 0) {
        Entry entry;
        bool bNumeric = false;
        if (!ReadEntry(data, reader, entry, bNumeric))
            return std::nullopt;
        if (bFirst && !IsLeadingEmptyEntry(entry, bNumeric))
            return std::nullopt;
        if (!bFirst && bNumeric)
            file.m_entries.push_back(entry);
        bFirst = false;
        reader.AlignDword();
    }
    if (bFirst)
        return std::nullopt;
    return file;
}

const ResourceFile::Entry* ResourceFile::Find(UINT type, UINT id) const {
    // Several languages may carry the same resource; the first one wins.
    for (const Entry& entry : m_entries) {
        if (entry.type == type && entry.id == id)
            return &entry;
    }
    return nullptr;
}

std::optional<std::string> ResourceFile::Raw(UINT type, UINT id) const {
    const Entry* pEntry = Find(type, id);
    if (pEntry == nullptr)
        return std::nullopt;
    const char* pBytes = reinterpret_cast<const char*>(m_pData + pEntry->offset);
    return std::string(pBytes, pEntry->size);
}

std::optional<std::string> ResourceFile::String(UINT id) const {
    // Strings come in bundles of 16, each a count of UTF-16 units and the
    // units; bundle n holds the ids 16(n-1) to 16(n-1)+15.
    const Entry* pEntry = Find(type::kString, id / 16 + 1);
    if (pEntry == nullptr)
        return std::nullopt;
    CByteReader reader(m_pData + pEntry->offset, pEntry->size);
    for (UINT i = 0; i < id % 16; ++i) {
        std::uint16_t nLength = 0;
        if (!reader.U16(nLength) || !reader.Skip(std::size_t(nLength) * 2))
            return std::nullopt;
    }
    std::uint16_t nLength = 0;
    if (!reader.U16(nLength) || nLength == 0)
        return std::nullopt;
    std::u16string units;
    for (std::uint16_t i = 0; i < nLength; ++i) {
        std::uint16_t unit = 0;
        if (!reader.U16(unit))
            return std::nullopt;
        units.push_back(char16_t(unit));
    }
    return Utf16ToUtf8(units);
}

} // namespace platform::res
