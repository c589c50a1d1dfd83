// The system's Open and Save As boxes of comdlg32.
#include "platform/win32/win32_internal.h"

#include <commdlg.h>

#include <filesystem>
#include <vector>

namespace {

// "Text (*.txt)|*.txt|All (*.*)|*.*||" becomes the box's list of strings,
// each ended by a null character, the list by a second one.
std::string SystemFilter(const std::string& filter) {
    std::string list = filter;
    for (char& c : list)
        if (c == '|')
            c = '\0';
    // The box needs the double null even when the filter lacks its "||".
    list.append(2, '\0');
    return list;
}

} // namespace

std::string platform::backend::AskFileName(bool bOpen, const std::string& fileName,
                                           const std::string& filter, const std::string& defExt,
                                           DWORD dwFlags, CWnd* pParentWnd) {
    namespace pw = platform::win32;
    // Room for the longest path the box gives back.
    std::vector<wchar_t> path(32768, L'\0');
    const std::wstring wideName = pw::WideFromUtf8(fileName);
    wideName.copy(path.data(), path.size() - 1);
    const std::wstring systemFilter = pw::WideFromUtf8(SystemFilter(filter));
    const std::wstring wideDefExt = pw::WideFromUtf8(defExt);
    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof ofn;
    if (pParentWnd && pParentWnd->GetSafeHwnd())
        ofn.hwndOwner = ::GetAncestor(pParentWnd->GetSafeHwnd(), GA_ROOT);
    ofn.lpstrFilter = filter.empty() ? nullptr : systemFilter.c_str();
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = path.data();
    ofn.nMaxFile = DWORD(path.size());
    ofn.lpstrDefExt = defExt.empty() ? nullptr : wideDefExt.c_str();
    // The box must leave the program's working folder as it was.
    ofn.Flags = dwFlags | OFN_EXPLORER | OFN_NOCHANGEDIR;
    const BOOL bChosen = bOpen ? ::GetOpenFileNameW(&ofn) : ::GetSaveFileNameW(&ofn);
    return bChosen ? pw::Utf8FromWide(path.data()) : std::string();
}

bool platform::backend::HasExtension(const std::string& path) {
    return !std::filesystem::u8path(path).extension().empty();
}
