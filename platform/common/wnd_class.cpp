// Window classes: the attributes the backend uses (double clicks, background),
// registered once per set of attributes under a generated name.
#include "platform/common/wnd_class.h"

#include "platform/wnd.h"

#include <cstdio>
#include <map>
#include <string>

namespace {
std::map<std::string, platform::WndClass>& Classes() {
    static std::map<std::string, platform::WndClass> classes;
    return classes;
}
} // namespace

const char* AfxRegisterWndClass(UINT nClassStyle, platform::CursorName hCursor, int hbrBackground,
                                int hIcon) {
    char name[64];
    std::snprintf(name, sizeof name, "Afx:%x:%x:%x:%x", nClassStyle, unsigned(hCursor),
                  unsigned(hbrBackground), unsigned(hIcon));
    auto it = Classes().emplace(name, platform::WndClass{nClassStyle, hbrBackground}).first;
    // Map nodes never move, so the key's text stays valid for the program's life.
    return it->first.c_str();
}

namespace platform {
WndClass LookupWndClass(const char* lpszClassName) {
    if (!lpszClassName)
        return WndClass{};
    auto it = Classes().find(lpszClassName);
    return it == Classes().end() ? WndClass{} : it->second;
}
} // namespace platform
