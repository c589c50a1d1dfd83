// Window classes: registered once per set of attributes under a generated
// name, all with the backend's one window procedure. They are Unicode
// classes, so the windows made from them take and give their texts as UTF-16.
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
        const std::wstring className = platform::win32::WideFromUtf8(*it);
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.style = nClassStyle;
        wc.lpfnWndProc = &platform::win32::WndProc;
        wc.hInstance = platform::win32::Instance();
        // The system's cursors are named by number.
        wc.hCursor =
            hCursor ? ::LoadCursorW(nullptr,
                                    MAKEINTRESOURCEW(LOWORD(reinterpret_cast<ULONG_PTR>(hCursor))))
                    : nullptr;
        wc.hbrBackground = reinterpret_cast<HBRUSH>(INT_PTR(hbrBackground));
        wc.hIcon = hIcon ? platform::win32::ResourceIcon(UINT(hIcon), 0) : nullptr;
        wc.lpszClassName = className.c_str();
        ::RegisterClassExW(&wc);
    }
    // Set nodes never move, so the text stays valid for the program's life.
    return it->c_str();
}
