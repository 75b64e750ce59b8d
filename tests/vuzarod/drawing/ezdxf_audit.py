"""Loads every DXF file of a folder with ezdxf and runs its audit.

usage: ezdxf_audit.py [--run TEST_PROGRAM]... FOLDER

With --run, the folder is emptied and the test programs run first, so that they write the files.
Exits with 1 when a file does not load or its audit reports an error, or when no file was found.
"""
import os
import shutil
import subprocess
import sys

import ezdxf


def main(argv):
    programs = []
    while len(argv) >= 2 and argv[0] == "--run":
        programs.append(argv[1])
        argv = argv[2:]
    if len(argv) != 1:
        print(__doc__)
        return 2
    folder = argv[0]
    if programs:
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder, exist_ok=True)
    for program in programs:
        run = subprocess.run([program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        print(os.path.basename(program), "exit code", run.returncode)
    names = sorted(n for n in os.listdir(folder) if n.lower().endswith(".dxf")) if os.path.isdir(folder) else []
    if not names:
        print("no DXF files in", folder)
        return 1
    failed = 0
    for name in names:
        path = os.path.join(folder, name)
        try:
            doc = ezdxf.readfile(path)
            auditor = doc.audit()
        except Exception as error:  # a file that does not load at all
            print("FAIL", name, "does not load:", error)
            failed += 1
            continue
        if auditor.has_errors:
            failed += 1
            print("FAIL", name)
            for e in auditor.errors:
                print("   ", e.code, e.message)
        else:
            print("ok  ", name, "(%d fixes)" % len(auditor.fixes))
    print("%d passed, %d failed" % (len(names) - failed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
