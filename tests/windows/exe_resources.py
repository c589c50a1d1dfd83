#!/usr/bin/env python3
"""Reads the resource section of a finished Windows executable and checks it
with res/check_res.py, as the resource file of the Linux build is checked:
every picture, the icon, menu, dialogs, strings, version information and the
manifest (type 24, id 1) with the processor architecture of the build.

Usage: exe_resources.py LLVM_READOBJ PROGRAM.exe ARCHITECTURE [--editor]
With --editor the program is the level editor (see check_res.py).
"""

import os
import re
import struct
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "res"))
import check_res  # noqa: E402


def resources_of(readobj, exe):
    """(type, name, language, bytes) of every resource, from the dump of
    llvm-readobj --coff-resources."""
    dump = subprocess.run([readobj, "--coff-resources", exe], check=True, capture_output=True,
                          text=True).stdout
    found, path, data = [], [], None
    for line in dump.splitlines():
        level = re.match(r"\s*(Type|Name|Language): .*\(ID (\d+)\)", line)
        if level:
            depth = ("Type", "Name", "Language").index(level.group(1))
            path = path[:depth] + [int(level.group(2))]
            continue
        if re.match(r"\s*Data \($", line):
            data = bytearray()
            continue
        if data is not None:
            row = re.match(r"\s*[0-9A-F]+: ([0-9A-F ]+)\|", line)
            if row:
                data += bytes.fromhex(row.group(1).replace(" ", ""))
                continue
            found.append((path[0], path[1], path[2], bytes(data)))
            data = None
    return found


def res_file(resources):
    """The resources as a compiled resource file (.res)."""
    out = bytearray(struct.pack("<IIHHHHIHHII", 0, 32, 0xFFFF, 0, 0xFFFF, 0, 0, 0, 0, 0, 0))
    for kind, name, language, body in resources:
        out += struct.pack("<IIHHHHIHHII", len(body), 32, 0xFFFF, kind, 0xFFFF, name, 0, 0x1030,
                           language, 0, 0)
        out += body + b"\0" * (-len(body) % 4)
    return bytes(out)


def main(argv):
    options = [arg for arg in argv if arg == "--editor"]
    argv = [arg for arg in argv if arg != "--editor"]
    if len(argv) != 3:
        print(__doc__.strip())
        return 2
    readobj, exe, architecture = argv
    resources = resources_of(readobj, exe)
    if not resources:
        print("no resources found in %s" % exe)
        return 1
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "from_exe.res")
        with open(path, "wb") as out:
            out.write(res_file(resources))
        return check_res.main([path, "--architecture", architecture] + options)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
