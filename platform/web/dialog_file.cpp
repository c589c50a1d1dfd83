// Open and Save As boxes: the page has no files of the user's to offer, so
// a box is always cancelled. Only the editor, which is not built for the
// page, asks for one.
#include "platform/common/app_backend.h"

std::string platform::backend::AskFileName(bool /*bOpen*/, const std::string& /*fileName*/,
                                           const std::string& /*filter*/,
                                           const std::string& /*defExt*/, DWORD /*dwFlags*/,
                                           CWnd* /*pParentWnd*/) {
    return std::string();
}

bool platform::backend::HasExtension(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    return dot != std::string::npos && (slash == std::string::npos || dot > slash + 1) &&
           dot + 1 < path.size();
}
