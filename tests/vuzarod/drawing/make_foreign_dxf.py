"""Writes a few DXF files with ezdxf, as another program would, for the reader's tests.

usage: make_foreign_dxf.py FOLDER
"""
import math
import os
import sys

import ezdxf


def drawing_r2000(path):
    doc = ezdxf.new("R2000", setup=True)
    doc.layers.add("PERFIL-EXT", color=3, linetype="DASHED")
    msp = doc.modelspace()
    msp.add_line((0, 0), (100, 0), dxfattribs={"layer": "PERFIL-EXT"})
    msp.add_line((100, 0), (100, 50), dxfattribs={"color": 1})
    msp.add_circle((50, 25), 10)
    msp.add_arc((0, 50), 20, 0, 90)
    msp.add_lwpolyline([(0, 0, 0, 0, 0.5), (20, 0, 0, 0, 0), (20, 10, 0, 0, -1), (0, 10)], format="xyseb",
                       dxfattribs={"closed": True})
    msp.add_text("PLACA 1", dxfattribs={"height": 5, "insert": (10, 60)})
    t = msp.add_text("CENTRO", dxfattribs={"height": 3.5})
    t.set_placement((50, 70), align=ezdxf.enums.TextEntityAlignment.MIDDLE_CENTER)
    msp.add_mtext("linha 1\\Plinha 2", dxfattribs={"char_height": 2.5, "insert": (0, 80), "attachment_point": 7,
                                                    "text_direction": (0, -1, 0)})
    msp.add_ellipse((120, 20), major_axis=(10, 0), ratio=0.5)
    msp.add_solid([(0, -20), (10, -20), (0, -10), (10, -10)])
    block = doc.blocks.new("FURO")
    block.add_circle((0, 0), 9)
    block.add_line((-12, 0), (12, 0))
    msp.add_blockref("FURO", (30, 30))
    msp.add_blockref("FURO", (70, 30))
    dim = msp.add_linear_dim(base=(0, -30), p1=(0, 0), p2=(100, 0))
    dim.render()
    doc.saveas(path)


def drawing_r12(path):
    doc = ezdxf.new("R12")
    msp = doc.modelspace()
    msp.add_polyline2d([(0, 0), (10, 0), (10, 10), (0, 10)], close=True)
    msp.add_line((0, 0), (10, 10))
    msp.add_text("R12", dxfattribs={"height": 2, "insert": (0, 12)})
    block = doc.blocks.new("MARCA")
    block.add_line((0, 0), (5, 5))
    msp.add_blockref("MARCA", (20, 20))
    doc.saveas(path)


def drawing_utf8(path):
    doc = ezdxf.new("R2010")
    msp = doc.modelspace()
    msp.add_text("A\u00e7\u00e3o \u00f8 25", dxfattribs={"height": 2, "insert": (0, 0)})
    msp.add_mtext("Liga\u00e7\u00e3o", dxfattribs={"char_height": 2, "insert": (0, 10), "attachment_point": 1})
    msp.add_line((0, 0), (30, 20))
    doc.saveas(path)


def main(argv):
    if len(argv) != 1:
        print(__doc__)
        return 2
    folder = argv[0]
    os.makedirs(folder, exist_ok=True)
    drawing_r2000(os.path.join(folder, "foreign_r2000.dxf"))
    drawing_r12(os.path.join(folder, "foreign_r12.dxf"))
    drawing_utf8(os.path.join(folder, "foreign_utf8.dxf"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
