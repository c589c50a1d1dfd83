// Text crosses into the window system as UTF-16 and comes back as UTF-8, so
// that names outside the ANSI code page survive both ways.
#include "platform/win32/win32_internal.h"

namespace platform::win32 {

std::wstring WideFromUtf8(const std::string& utf8) {
    if (utf8.empty())
        return std::wstring();
    const int n = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
    std::wstring wide(std::size_t(n > 0 ? n : 0), L'\0');
    if (n > 0)
        ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), wide.data(), n);
    return wide;
}

std::string Utf8FromWide(const wchar_t* wide, int nLength) {
    if (!wide || nLength == 0)
        return std::string();
    const int n = ::WideCharToMultiByte(CP_UTF8, 0, wide, nLength, nullptr, 0, nullptr, nullptr);
    std::string utf8(std::size_t(n > 0 ? n : 0), '\0');
    if (n > 0)
        ::WideCharToMultiByte(CP_UTF8, 0, wide, nLength, utf8.data(), n, nullptr, nullptr);
    // A length of -1 counts the terminator, which the string does not keep.
    if (nLength < 0 && !utf8.empty() && utf8.back() == '\0')
        utf8.pop_back();
    return utf8;
}

} // namespace platform::win32
