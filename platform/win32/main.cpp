// The program's entry point: hands the command line, in UTF-8, to the
// application object, then runs its start-up and message loop.
#include "platform/win32/win32_internal.h"

#include "platform/app.h"
#include "platform/shell.h"

#include <string>
#include <vector>

// The C run-time's own split of the wide command line, by the rules every
// Windows program reads its arguments with.
extern "C" int __wgetmainargs(int* pArgc, wchar_t*** pArgv, wchar_t*** pEnv, int nExpandWildcards,
                              int* pStartInfo);

namespace {
namespace pw = platform::win32;

// The arguments in UTF-8; the first is the program's full path, whatever
// name it was started by.
std::vector<std::string> Arguments() {
    int argc = 0;
    wchar_t** argv = nullptr;
    wchar_t** env = nullptr;
    int startInfo = 0;
    std::vector<std::string> args;
    if (__wgetmainargs(&argc, &argv, &env, 0, &startInfo) == 0)
        for (int i = 0; i < argc; ++i)
            args.push_back(pw::Utf8FromWide(argv[i]));
    const std::string program = platform::ProgramPath();
    if (args.empty())
        args.push_back(program);
    else if (!program.empty())
        args[0] = program;
    return args;
}

// The arguments after the program's name joined by spaces, each holding a
// space in double quotes.
std::string CommandLine(const std::vector<std::string>& args) {
    std::string line;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (!line.empty())
            line += ' ';
        const bool bQuote = args[i].find(' ') != std::string::npos;
        line += bQuote ? "\"" + args[i] + "\"" : args[i];
    }
    return line;
}
} // namespace

int WINAPI WinMain(HINSTANCE /*hInstance*/, HINSTANCE /*hPrevInstance*/, LPSTR /*lpCmdLine*/,
                   int /*nCmdShow*/) {
    std::vector<std::string> args = Arguments();
    static const std::string cmdLine = CommandLine(args);
    if (CWinApp* pApp = AfxGetApp()) {
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        const int nExitCode = pApp->ProcessCommandLine(int(args.size()), argv.data());
        if (nExitCode != -1)
            return nExitCode;
        pApp->m_lpCmdLine = cmdLine.c_str();
    }
    return platform::RunApplication();
}
