"""The release zip: the two programs, the texts for the person who unzips it
with Windows line ends, and exactly the shipped levels, byte for byte.

Usage: zip_contents.py ZIP LEVELS_DIR
"""
import pathlib
import sys
import zipfile


def main():
    archive = zipfile.ZipFile(sys.argv[1])
    levels = sorted(pathlib.Path(sys.argv[2]).glob("level*.lvl"))
    names = {info.filename for info in archive.infolist() if not info.is_dir()}
    expected = {"zunt.exe", "zunt-edit.exe", "README.txt", "LICENSE.txt"}
    expected |= {"levels/" + level.name for level in levels}
    problems = []
    if names != expected:
        problems.append(f"missing {sorted(expected - names)}, unexpected {sorted(names - expected)}")
    for text in ("README.txt", "LICENSE.txt"):
        if text not in names:
            continue
        data = archive.read(text)
        if not data.endswith(b"\r\n") or data.count(b"\n") != data.count(b"\r\n"):
            problems.append(f"{text} does not end every line with CR LF")
        if b"@" in data:
            problems.append(f"{text} holds an unfilled @placeholder@")
    if "LICENSE.txt" in names and b"MIT License" not in archive.read("LICENSE.txt"):
        problems.append("LICENSE.txt is not the MIT licence")
    for level in levels:
        name = "levels/" + level.name
        if name in names and archive.read(name) != level.read_bytes():
            problems.append(f"{name} differs from the shipped level")
    for problem in problems:
        print("FAIL:", problem)
    if problems:
        return 1
    print(f"PASS: {len(names)} files")
    return 0


if __name__ == "__main__":
    sys.exit(main())
