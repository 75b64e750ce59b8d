"""Independent check of a DXF file written by the drawing model.

Usage: cvdxf_audit.py <file.dxf>

Loads the file with ezdxf and runs its auditor. Prints a JSON report (audit errors and fixes,
the block names, the entity types of the model space with their counts) and exits with 0 when the
file loads and the audit finds no error, 1 when it finds errors, 2 when the file does not load.
"""
import collections
import json
import sys

import ezdxf


def main(path):
    try:
        doc = ezdxf.readfile(path)
    except (IOError, ezdxf.DXFStructureError, ezdxf.DXFError) as error:
        print(json.dumps({"load_error": str(error)}))
        return 2
    auditor = doc.audit()
    report = {
        "errors": [str(entry.message) for entry in auditor.errors],
        "fixes": [str(entry.message) for entry in auditor.fixes],
        "blocks": sorted(block.name for block in doc.blocks),
        "modelspace": dict(collections.Counter(entity.dxftype() for entity in doc.modelspace())),
    }
    print(json.dumps(report, ensure_ascii=False))
    return 1 if auditor.has_errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
