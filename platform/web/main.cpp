// The program's entry point in the page: the game folder with the shipped
// levels and the progress kept in the browser's storage, then the
// application object's start-up. Its message loop is the page's own.
#include "platform/common/app_backend.h"
#include "platform/web/js_bridge.h"
#include "platform/web/web_window.h"

#include "platform/app.h"

#include <unistd.h>

using platform::web::kGameFolder;
using platform::web::kProgressFile;

int main() {
    if (::chdir(kGameFolder) != 0)
        return 1;
    js_restore_file(kProgressFile);
    CWinApp* pApp = AfxGetApp();
    if (!pApp)
        return 1;
    char name[] = "zunt";
    char* argv[] = {name, nullptr};
    const int nExitCode = pApp->ProcessCommandLine(1, argv);
    if (nExitCode != -1)
        return nExitCode;
    return platform::RunApplication();
}
