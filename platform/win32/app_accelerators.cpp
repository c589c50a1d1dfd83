// Accelerator tables: read from the resources a frame is made from, and
// applied to key messages before they are delivered, as the message loop of
// every program with a menu does.
#include "platform/win32/win32_internal.h"

namespace pw = platform::win32;

namespace {

// The entries of table nID: the test's resource set when one is installed,
// else the program's own.
std::vector<ACCEL> TableEntries(UINT nID) {
    std::vector<ACCEL> entries;
    if (const platform::res::ResourceFile* pFile = pw::TestResources()) {
        for (const platform::res::Accelerator& a :
             pFile->Accelerators(nID).value_or(std::vector<platform::res::Accelerator>()))
            entries.push_back(ACCEL{a.flags, a.key, a.command});
        return entries;
    }
    // The program's table is shared and freed with the program.
    HACCEL hShared = ::LoadAcceleratorsW(pw::Instance(), MAKEINTRESOURCEW(nID));
    if (!hShared)
        return entries;
    entries.resize(std::size_t(::CopyAcceleratorTableW(hShared, nullptr, 0)));
    ::CopyAcceleratorTableW(hShared, entries.data(), int(entries.size()));
    return entries;
}

} // namespace

namespace platform::win32 {

HACCEL ResourceAccelerators(UINT nID) {
    std::vector<ACCEL> keys;
    for (const ACCEL& entry : TableEntries(nID))
        if (entry.fVirt & FVIRTKEY)
            keys.push_back(entry);
    return keys.empty() ? nullptr : ::CreateAcceleratorTableW(keys.data(), int(keys.size()));
}

// The table is the one of the top-level window the key was pressed in; the
// system sends its command to that window, which brings its menu up to date
// first and leaves out a command whose item is greyed.
bool TranslateFrameAccelerator(MSG* pMsg) {
    if (pMsg->message != WM_KEYDOWN && pMsg->message != WM_SYSKEYDOWN)
        return false;
    const HWND hTop = pMsg->hwnd ? ::GetAncestor(pMsg->hwnd, GA_ROOT) : nullptr;
    const WndHandle* h = HandleOf(hTop);
    return h && h->hAccel && ::TranslateAcceleratorW(hTop, h->hAccel, pMsg) != 0;
}

} // namespace platform::win32
