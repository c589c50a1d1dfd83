#!/usr/bin/env python3
"""Reads a compiled resource file and checks that it holds the program's
resources as the game and its shell expect them: every id, the picture
formats and sizes, the pressed button pictures, the strings, the menu, both
dialog templates, the icon, the version information and the manifest.

Usage: check_res.py [--dump] [--architecture NAME] [--editor] FILE.res
NAME is the processor architecture the manifest must name (X86 unless told).
With --editor the file is the level editor's, whose own resources checked
here are its version information and manifest.
Exits with status 1 and lists every difference when something is off.
"""

import struct
import sys
import xml.etree.ElementTree as ElementTree

RT_BITMAP, RT_ICON, RT_MENU, RT_DIALOG, RT_STRING = 2, 3, 4, 5, 6
RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 14, 16, 24
LANG_EN_US = 0x0409

# Window-system style bits used by the dialog templates.
WS_POPUP, WS_CHILD, WS_VISIBLE = 0x80000000, 0x40000000, 0x10000000
WS_CAPTION, WS_SYSMENU, WS_GROUP, WS_TABSTOP = 0x00C00000, 0x00080000, 0x00020000, 0x00010000
DS_FIXEDSYS, DS_SETFONT, DS_MODALFRAME = 0x08, 0x40, 0x80
SS_LEFT, SS_ICON, SS_NOPREFIX = 0x0, 0x3, 0x80
BS_DEFPUSHBUTTON, BS_MULTILINE = 0x1, 0x2000
BUTTON, STATIC = 0x80, 0x82
IDOK, IDC_STATIC = 1, 0xFFFF

BITMAPS = {  # id: (width, height)
    133: (32, 32), 135: (32, 32), 136: (32, 32), 140: (32, 32), 141: (32, 32),
    143: (32, 32), 144: (32, 32), 145: (32, 32), 146: (32, 32),
    147: (32, 32), 148: (32, 32), 149: (32, 32), 150: (32, 32),
    151: (128, 32), 152: (128, 32),
}
PRESSED_OF = {146: 147, 143: 148, 145: 149, 144: 150, 152: 151}  # normal id: pressed id
BLUE, PINK = (0, 128, 255), (255, 0, 128)

MENU = [  # (pop-up text, [(item text, command id)])
    ("&Game", [("&Restart" + " " * 11 + "R", 137), ("Reset &Game", 156), ("E&xit", 57665)]),
    ("&Levels...", [("&Previous Level" + " " * 4 + "P", 155),
                    ("&Next Level" + " " * 10 + "N", 154)]),
    ("&Help", [("&Quickhelp", 139), ("&About zunt...", 57664)]),
]

DIALOG_STYLE = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_FIXEDSYS
SHOWN = WS_CHILD | WS_VISIBLE
DIALOGS = {  # id: (caption, (x, y, cx, cy), [(class, id, text, (x, y, cx, cy), style)])
    100: ("About zunt", (0, 0, 133, 74), [
        (STATIC, IDC_STATIC, "Zunt Version 1.0", (39, 15, 59, 8),
         SHOWN | SS_LEFT | SS_NOPREFIX | WS_GROUP),
        (STATIC, IDC_STATIC, None, (40, 26, 51, 8), SHOWN | SS_LEFT | WS_GROUP),
        (BUTTON, IDOK, "&Shut up and let me play", (40, 41, 50, 26),
         SHOWN | BS_DEFPUSHBUTTON | BS_MULTILINE | WS_TABSTOP | WS_GROUP),
        (STATIC, IDC_STATIC, 128, (7, 15, 21, 20), SHOWN | SS_ICON),
    ]),
    138: ("Quickhelp", (0, 0, 248, 73), [
        (BUTTON, IDOK, "OK", (93, 52, 50, 14), SHOWN | BS_DEFPUSHBUTTON | WS_TABSTOP),
        (STATIC, IDC_STATIC,
         "The object of the game is to remove all the blocks by matching them.",
         (20, 7, 221, 8), SHOWN | SS_LEFT | WS_GROUP),
        (STATIC, IDC_STATIC,
         "To move the blocks, hit any of the arrow keys. The blocks will keep on",
         (7, 16, 224, 8), SHOWN | SS_LEFT | WS_GROUP),
        (STATIC, IDC_STATIC,
         "moving in that direction until they hit something. Clear all the blocks to",
         (7, 25, 225, 8), SHOWN | SS_LEFT | WS_GROUP),
        (STATIC, IDC_STATIC, "continue to the next level.", (7, 35, 86, 8),
         SHOWN | SS_LEFT | WS_GROUP),
    ]),
}

STRINGS = {
    128: "Zunt", 0xE000: "Zunt",
    200: "Your progress could not be saved.\n\nFile: %1\nReason: %2",
    201: "Your saved progress could not be deleted.\n\nFile: %1\nReason: %2",
    202: "Zunt could not make its game folder.\n\nFolder: %1\nReason: %2",
    203: "Zunt found no levels for its game folder.\n\nFolder: %1\nReason: %2",
    204: "Zunt cannot save in its game folder.\n\nFolder: %1\nReason: %2",
}
VERSION_STRINGS = {
    "FileDescription": "Zunt", "FileVersion": "1.0.0.1", "InternalName": "zunt.exe",
    "OriginalFilename": "zunt.exe", "ProductName": "Zunt", "ProductVersion": "1.0.0.1",
}
MANIFEST_NAME, MANIFEST_DESCRIPTION = "Microsoft.Windows.zunt", "Zunt"

EDITOR_VERSION_STRINGS = dict(VERSION_STRINGS, **{
    "FileDescription": "Zunt Level Editor", "InternalName": "zunt-edit.exe",
    "OriginalFilename": "zunt-edit.exe"})
EDITOR_MANIFEST_NAME = "Microsoft.Windows.zunt-edit"
EDITOR_MANIFEST_DESCRIPTION = "Zunt Level Editor"


class Reader:
    """Little-endian reads from a byte string with a moving offset."""

    def __init__(self, data, offset=0):
        self.data, self.offset = data, offset

    def take(self, fmt):
        values = struct.unpack_from("<" + fmt, self.data, self.offset)
        self.offset += struct.calcsize("<" + fmt)
        return values if len(values) > 1 else values[0]

    def text(self):
        end = self.offset
        while self.data[end:end + 2] != b"\0\0":
            end += 2
        value = self.data[self.offset:end].decode("utf-16-le")
        self.offset = end + 2
        return value

    def name(self):
        """A name or ordinal: 0xFFFF and a number, or a string."""
        if self.data[self.offset:self.offset + 2] == b"\xff\xff":
            self.offset += 2
            return self.take("H")
        return self.text()

    def align(self):
        self.offset = (self.offset + 3) & ~3


def read_resources(data):
    """{(type, name): (language, bytes)} of every resource after the empty first one."""
    resources = {}
    reader = Reader(data)
    while reader.offset + 8 <= len(data):
        start = reader.offset
        data_size, header_size = reader.take("II")
        kind, name = reader.name(), reader.name()
        reader.align()
        _, _, language, _, _ = reader.take("IHHII")
        body = data[start + header_size:start + header_size + data_size]
        if len(body) != data_size:
            raise ValueError("resource at %d runs past the end of the file" % start)
        if data_size or kind != 0:
            resources[(kind, name)] = (language, body)
        reader.offset = start + header_size + data_size
        reader.align()
    return resources


def dib_pixels(body):
    """(width, height, rows top-down of (r, g, b)) of a 24-bit uncompressed DIB."""
    size, width, height, planes, bits, compression = struct.unpack_from("<IiiHHI", body)
    if (size, planes, bits, compression) != (40, 1, 24, 0) or height <= 0:
        raise ValueError("not a bottom-up 24-bit BI_RGB bitmap")
    stride = (3 * width + 3) & ~3
    if len(body) != 40 + stride * height:
        raise ValueError("pixel data of %d bytes, expected %d" % (len(body) - 40, stride * height))
    rows = []
    for y in range(height):
        base = 40 + stride * (height - 1 - y)
        rows.append([(body[base + 3 * x + 2], body[base + 3 * x + 1], body[base + 3 * x])
                     for x in range(width)])
    return width, height, rows


def check_bitmaps(res, errors):
    pixels = {}
    for rid, size in BITMAPS.items():
        try:
            width, height, rows = dib_pixels(res[(RT_BITMAP, rid)][1])
        except (KeyError, ValueError, struct.error) as error:
            errors.append("bitmap %d: %s" % (rid, error))
            continue
        if (width, height) != size:
            errors.append("bitmap %d is %dx%d, expected %dx%d" % ((rid, width, height) + size))
        pixels[rid] = rows
    for normal, pressed in PRESSED_OF.items():
        if normal not in pixels or pressed not in pixels:
            continue
        flat = [p for row in pixels[normal] for p in row]
        if BLUE not in flat:
            errors.append("bitmap %d has no blue" % normal)
        expected = [[PINK if p == BLUE else p for p in row] for row in pixels[normal]]
        if expected != pixels[pressed]:
            errors.append("bitmap %d is not bitmap %d with blue made pink" % (pressed, normal))


def check_strings(res, errors):
    blocks = {name for kind, name in res if kind == RT_STRING}
    wanted = {sid // 16 + 1 for sid in STRINGS}
    if blocks != wanted:
        errors.append("string blocks %s, expected %s" % (sorted(blocks), sorted(wanted)))
    for sid, text in STRINGS.items():
        entry = res.get((RT_STRING, sid // 16 + 1))
        if entry is None:
            continue
        reader = Reader(entry[1])
        for _ in range(sid % 16):
            reader.offset += 2 + 2 * reader.take("H")
        length = reader.take("H")
        found = entry[1][reader.offset:reader.offset + 2 * length].decode("utf-16-le")
        if found != text:
            errors.append("string %d is %r, expected %r" % (sid, found, text))


def read_menu(body):
    reader = Reader(body)
    if reader.take("HH") != (0, 0):
        raise ValueError("not a standard menu template")

    def items():
        result = []
        while True:
            flags = reader.take("H")
            if flags & 0x10:  # MF_POPUP
                text = reader.text()
                result.append((text, items()))
            else:
                command = reader.take("H")
                result.append((reader.text(), command))
            if flags & 0x80:  # MF_END
                return result
    return items()


def check_menu(res, errors):
    try:
        menu = read_menu(res[(RT_MENU, 128)][1])
    except (KeyError, ValueError, struct.error) as error:
        errors.append("menu 128: %s" % error)
        return
    if menu != [(text, entries) for text, entries in MENU]:
        errors.append("menu 128 is %r" % (menu,))


def read_dialog(body):
    reader = Reader(body)
    version, signature, _, _, style, count = reader.take("HHIIIH")
    if (version, signature) != (1, 0xFFFF):
        raise ValueError("not an extended dialog template")
    rect = reader.take("hhhh")
    menu, window_class, caption = reader.name(), reader.name(), reader.text()
    font = reader.take("HHBB") + (reader.text(),) if style & DS_SETFONT else None
    controls = []
    for _ in range(count):
        reader.align()
        _, _, control_style = reader.take("III")
        control_rect = reader.take("hhhh")
        control_id = reader.take("I")
        control_class, text = reader.name(), reader.name()
        # The predefined classes are stored as atoms, which the window system
        # and the dialog code look for; a class name string would not do.
        extra = reader.take("H")
        reader.offset += extra
        controls.append((control_class, control_id & 0xFFFF, text, control_rect, control_style))
    return style, rect, menu, window_class, caption, font, controls


def check_dialogs(res, errors):
    for did, (caption, rect, controls) in DIALOGS.items():
        try:
            found = read_dialog(res[(RT_DIALOG, did)][1])
        except (KeyError, ValueError, struct.error) as error:
            errors.append("dialog %d: %s" % (did, error))
            continue
        style, found_rect, menu, window_class, found_caption, font, found_controls = found
        if style != DIALOG_STYLE:
            errors.append("dialog %d style 0x%08X, expected 0x%08X" % (did, style, DIALOG_STYLE))
        if (found_rect, menu, window_class, found_caption) != (rect, "", "", caption):
            errors.append("dialog %d frame %r" % (did, found[1:5]))
        if font != (8, 400, 0, 1, "MS Shell Dlg"):
            errors.append("dialog %d font %r" % (did, font))
        if len(found_controls) != len(controls):
            errors.append("dialog %d has %d controls" % (did, len(found_controls)))
        for index, (want, have) in enumerate(zip(controls, found_controls)):
            if want[2] is None:  # free text, which must not be empty
                want = want[:2] + (have[2] or "<empty>",) + want[3:]
            if want != have:
                errors.append("dialog %d control %d is %r, expected %r" % (did, index, have, want))


def check_icon(res, errors):
    try:
        body = res[(RT_GROUP_ICON, 128)][1]
        reader = Reader(body)
        if reader.take("HH") != (0, 1):
            raise ValueError("not an icon group")
        images = set()
        for _ in range(reader.take("H")):
            width, height, _, _, planes, bits, size, iid = reader.take("BBBBHHIH")
            image = res[(RT_ICON, iid)][1]
            header = struct.unpack_from("<IiiHH", image)
            if len(image) != size or header != (40, width, 2 * height, 1, bits):
                raise ValueError("icon image %d does not match its group entry" % iid)
            images.add((width, height, bits))
    except (KeyError, ValueError, struct.error) as error:
        errors.append("icon 128: %s" % error)
        return
    wanted = {(32, 32, 8), (16, 16, 8), (32, 32, 24), (16, 16, 24)}
    if images != wanted:
        errors.append("icon 128 images %s, expected %s" % (sorted(images), sorted(wanted)))


def read_version_node(body, offset):
    """(key, value, children, end) of one version-information node."""
    length, value_length, is_text = struct.unpack_from("<HHH", body, offset)
    reader = Reader(body, offset + 6)
    key = reader.text()
    reader.align()
    if is_text:
        value = body[reader.offset:reader.offset + 2 * value_length].decode("utf-16-le")
        value = value.rstrip("\0")
        reader.offset += 2 * value_length
    else:
        value = body[reader.offset:reader.offset + value_length]
        reader.offset += value_length
    reader.align()
    children = []
    while reader.offset < offset + length:
        child = read_version_node(body, reader.offset)
        children.append(child[:3])
        reader.offset = child[3]
        reader.align()
    return key, value, children, offset + length


def check_version(res, errors, wanted_strings=None):
    wanted_strings = VERSION_STRINGS if wanted_strings is None else wanted_strings
    try:
        key, fixed, children, _ = read_version_node(res[(RT_VERSION, 1)][1], 0)
    except (KeyError, ValueError, struct.error, UnicodeDecodeError) as error:
        errors.append("version 1: %s" % error)
        return
    fields = struct.unpack("<13I", fixed) if len(fixed) == 52 else ()
    # signature, structure version, file and product versions, mask, flags, OS, type, subtype
    wanted = (0xFEEF04BD, 0x10000, 0x10000, 1, 0x10000, 1, 0x3F, 0, 4, 1, 0)
    if key != "VS_VERSION_INFO" or fields[:11] != wanted:
        errors.append("version 1 fixed part %r" % (fields,))
    tree = {child[0]: child for child in children}
    strings = {}
    for table in tree.get("StringFileInfo", ("", b"", []))[2]:
        if table[0] != "040904e4":
            errors.append("version string table %r" % table[0])
        strings.update({name: value for name, value, _ in table[2]})
    if strings != wanted_strings:
        errors.append("version strings %r" % strings)
    translations = [value for _, _, entries in [tree.get("VarFileInfo", ("", b"", []))]
                    for name, value, _ in entries if name == "Translation"]
    if translations != [struct.pack("<HH", 0x409, 1252)]:
        errors.append("version translation %r" % translations)


def check_manifest(res, errors, architecture="X86", name=MANIFEST_NAME,
                   wanted_description=MANIFEST_DESCRIPTION):
    try:
        root = ElementTree.fromstring(res[(RT_MANIFEST, 1)][1])
    except (KeyError, ElementTree.ParseError) as error:
        errors.append("manifest: %s" % error)
        return
    ns = "{urn:schemas-microsoft-com:asm.v1}"
    identity = root.find(ns + "assemblyIdentity")
    dependency = root.find("%sdependency/%sdependentAssembly/%sassemblyIdentity" % (ns, ns, ns))
    description = root.find(ns + "description")
    found = (
        None if identity is None else dict(identity.attrib),
        None if description is None else description.text,
        None if dependency is None else dict(dependency.attrib),
    )
    wanted = (
        {"version": "1.0.0.0", "processorArchitecture": architecture, "name": name,
         "type": "win32"},
        wanted_description,
        {"type": "win32", "name": "Microsoft.Windows.Common-Controls", "version": "6.0.0.0",
         "processorArchitecture": architecture, "publicKeyToken": "6595b64144ccf1df",
         "language": "*"},
    )
    if found != wanted:
        errors.append("manifest %r" % (found,))


def check_inventory(res, errors):
    wanted = {(RT_BITMAP, rid) for rid in BITMAPS}
    wanted |= {(RT_GROUP_ICON, 128), (RT_MENU, 128), (RT_VERSION, 1), (RT_MANIFEST, 1)}
    wanted |= {(RT_DIALOG, did) for did in DIALOGS}
    have = {key for key in res if key[0] not in (RT_ICON, RT_STRING)}
    for key in sorted(wanted - have, key=str):
        errors.append("missing resource type %s id %s" % key)
    for key in sorted(have - wanted, key=str):
        errors.append("unexpected resource type %s id %s" % key)
    for key, (language, _) in sorted(res.items(), key=str):
        if language != LANG_EN_US:
            errors.append("resource %s has language 0x%04X" % (key, language))


def main(argv):
    dump = "--dump" in argv
    editor = "--editor" in argv
    argv = [arg for arg in argv if arg not in ("--dump", "--editor")]
    architecture = "X86"
    if "--architecture" in argv:
        at = argv.index("--architecture")
        architecture = argv[at + 1] if at + 1 < len(argv) else ""
        del argv[at:at + 2]
    paths = argv
    if len(paths) != 1 or not architecture:
        print(__doc__.strip())
        return 2
    with open(paths[0], "rb") as source:
        res = read_resources(source.read())
    if dump:
        for (kind, name), (language, body) in sorted(res.items(), key=str):
            print("type %-4s id %-6s lang 0x%04X %6d bytes" % (kind, name, language, len(body)))
    errors = []
    if editor:
        check_version(res, errors, EDITOR_VERSION_STRINGS)
        check_manifest(res, errors, architecture, EDITOR_MANIFEST_NAME,
                       EDITOR_MANIFEST_DESCRIPTION)
    else:
        for check in (check_inventory, check_bitmaps, check_strings, check_menu, check_dialogs,
                      check_icon, check_version):
            check(res, errors)
        check_manifest(res, errors, architecture)
    for error in errors:
        print(error)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
