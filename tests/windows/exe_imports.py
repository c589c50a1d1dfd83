#!/usr/bin/env python3
"""Checks that a finished Windows executable imports only the DLLs it is
allowed: KERNEL32, USER32, GDI32, COMCTL32, OLE32 and the system C run-time
(msvcrt), and those named after the program, each of which must then be
imported. The C and C++ run-times of the compiler must be linked in.

Usage: exe_imports.py LLVM_READOBJ PROGRAM.exe [ALSO_ALLOWED.dll...]
"""

import re
import subprocess
import sys

ALLOWED = {"kernel32.dll", "user32.dll", "gdi32.dll", "comctl32.dll", "ole32.dll", "msvcrt.dll"}
# A program with a window cannot do without these; finding them shows the
# import table was read at all.
REQUIRED = {"kernel32.dll", "user32.dll", "gdi32.dll"}


def main(argv):
    if len(argv) < 2:
        print(__doc__.strip())
        return 2
    readobj, exe = argv[:2]
    also = {name.lower() for name in argv[2:]}
    dump = subprocess.run([readobj, "--coff-imports", exe], check=True, capture_output=True,
                          text=True).stdout
    dlls = {name.lower() for name in re.findall(r"^\s*Name: (\S+\.dll)\s*$", dump, re.M | re.I)}
    errors = ["imports %s, which it is not allowed" % dll
              for dll in sorted(dlls - ALLOWED - also)]
    errors += ["does not import %s" % dll for dll in sorted((REQUIRED | also) - dlls)]
    for error in errors:
        print("%s: %s" % (exe, error))
    if not errors:
        print("%s imports %s" % (exe, ", ".join(sorted(dlls))))
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
