// What the application asks of the system that only Windows gives a meaning
// (OLE, the common controls), and the console, which elsewhere is the
// program's standard streams (in a page, the page's console takes them).
#include "platform/common/app_backend.h"

#include <cstdio>

BOOL AfxOleInit() {
    return platform::OleInitMustFail() ? FALSE : TRUE;
}

void InitCommonControls() {}

void platform::backend::PrintToConsole(const char* lpszText, bool bError) {
    std::FILE* pStream = bError ? stderr : stdout;
    std::fputs(lpszText, pStream);
    std::fflush(pStream);
}
