#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The authors of Группы слов
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a school gets for Windows, read from the files themselves:
    program_folder.py FOLDER INSTALLER ZIP PATH...
- every binary built here has the stack protector, and those that make
  fortifiable calls make them fortified;
- the program and the installer carry a copyright line;
- qt.conf keeps Qt's prefix in the program folder;
- the licences of what Qt builds in, and the program's source beside the
  installer and in the zip;
- no file holds any of the PATHs (the build machine's cache, checkout and
  build folders)."""
import os
import re
import subprocess
import sys
import zipfile

folder, installer, zip_path, *paths = sys.argv[1:]
failures = []


def check(ok, what):
    print(("ok: " if ok else "FAILED: ") + what)
    if not ok:
        failures.append(what)


def text(path):
    return open(path, encoding="utf-8").read() if os.path.isfile(path) else ""


def imports(path):
    table = subprocess.run(["x86_64-w64-mingw32-objdump", "-p", path], check=True,
                           capture_output=True, text=True).stdout
    return set(re.findall(r"^\s+[0-9a-f]+\s+\d+\s+(\S+)$", table, re.M))


# Built here: the program, Qt's libraries and plugins, libsndfile (the
# compilers' runtime comes as Debian built it).
built = ["word-groups.exe", "Qt6Core.dll", "Qt6Gui.dll", "Qt6Widgets.dll", "sndfile.dll",
         "platforms/qwindows.dll", "styles/qwindowsvistastyle.dll"]
fortified = {"Qt6Core.dll", "Qt6Gui.dll", "sndfile.dll", "platforms/qwindows.dll"}
for name in built:
    names = imports(os.path.join(folder, name))
    check("__stack_chk_fail" in names, f"{name}: the stack protector")
    if name in fortified:
        calls = sorted(n for n in names if re.fullmatch(r"__\w+_chk", n) and n != "__stack_chk_fail")
        check(bool(calls), f"{name}: fortified calls ({' '.join(calls)})")


def version_string(path, key):
    data = open(path, "rb").read()
    marker = (key + "\0").encode("utf-16-le")
    at = data.find(marker)
    if at < 0:
        return None
    at += len(marker)
    at += (4 - at % 4) % 4  # the value is aligned to 32 bits
    end = data.find(b"\0\0", at)
    while end >= 0 and (end - at) % 2:
        end = data.find(b"\0\0", end + 1)
    return data[at:end].decode("utf-16-le")


copyright = "© 2026 Авторы программы «Группы слов»"
for path in (os.path.join(folder, "word-groups.exe"), installer):
    found = version_string(path, "LegalCopyright")
    check(found == copyright, f"{os.path.basename(path)}: LegalCopyright {found!r}")

check(text(os.path.join(folder, "qt.conf")) == "[Paths]\nPrefix=.\n", "qt.conf: [Paths] Prefix=.")

for licence in ["freetype/docs/FTL.TXT", "harfbuzz-ng/COPYING", "libpng/LICENSE", "pcre2/LICENCE", "zlib/LICENSE"]:
    path = os.path.join(folder, "licences/qtbase", licence)
    check(os.path.isfile(path) and os.path.getsize(path) > 0, f"licences/qtbase/{licence}")
note = text(os.path.join(folder, "licences/word-groups/SOURCE.txt"))
source = re.search(r"word-groups-[0-9.]+-source\.tar\.gz", note)
check(source is not None, "licences/word-groups/SOURCE.txt names the source archive")
if source:
    beside = os.path.join(os.path.dirname(installer), source.group(0))
    check(os.path.isfile(beside), f"{source.group(0)} beside the installer")
    check(source.group(0) in zipfile.ZipFile(zip_path).namelist(), f"{source.group(0)} in the zip")

holding = [f"{os.path.relpath(os.path.join(root, name), folder)} holds {path}"
           for root, _, files in os.walk(folder) for name in files
           for data in [open(os.path.join(root, name), "rb").read()]
           for path in paths if path.encode() in data or path.encode("utf-16-le") in data]
check(not holding, "; ".join(holding) or "no file holds " + ", ".join(paths))

sys.exit(1 if failures else 0)
