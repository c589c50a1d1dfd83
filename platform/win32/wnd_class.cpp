// Window classes: registered once per set of attributes under a generated
// name, all with the backend's one window procedure.
#include "platform/win32/win32_internal.h"

#include <cstdio>
#include <set>
#include <string>

const char* AfxRegisterWndClass(UINT nClassStyle, platform::CursorName hCursor, int hbrBackground,
                                int hIcon) {
    char name[80];
    std::snprintf(name, sizeof name, "Afx:%x:%p:%x:%x", nClassStyle,
                  static_cast<const void*>(hCursor), unsigned(hbrBackground), unsigned(hIcon));
    static std::set<std::string> registered;
    auto [it, bNew] = registered.insert(name);
    if (bNew) {
        WNDCLASSEXA wc{};
        wc.cbSize = sizeof wc;
        wc.style = nClassStyle;
        wc.lpfnWndProc = &platform::win32::WndProc;
        wc.hInstance = platform::win32::Instance();
        wc.hCursor = hCursor ? ::LoadCursorA(nullptr, hCursor) : nullptr;
        wc.hbrBackground = reinterpret_cast<HBRUSH>(INT_PTR(hbrBackground));
        wc.hIcon = hIcon ? platform::win32::ResourceIcon(UINT(hIcon), 0) : nullptr;
        wc.lpszClassName = it->c_str();
        ::RegisterClassExA(&wc);
    }
    // Set nodes never move, so the text stays valid for the program's life.
    return it->c_str();
}
