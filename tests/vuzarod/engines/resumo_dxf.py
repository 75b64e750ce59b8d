"""The entity summary of a DXF file, as the golden drawing tests compare it, and the golden run.

usage: resumo_dxf.py FILE.dxf                     prints the summary of one file
       resumo_dxf.py --batch EXE --checker EXE --cases CASES --tests DIR --golden DIR --out DIR
                     --fonte FONT.cv_fonte --romans ROMANS.cv_fonte
                     [--librecad EXE] [--shard K/N] [--update]

--shard K/N runs the cases whose position in CASES (from 0) is K modulo N, so that the run can be
split over several tests that the test driver schedules side by side.

A project written "terca:PARAMS.txt" is a purlin series: pelvarn-batch --terca PARAMS.txt --dxf
draws NAME-1.dxf, NAME-2.dxf, ..., each checked and compared with golden/NAME-<n>.txt.

A project written "ac:PARAMS.txt;CONFIG.txt" is a composite beam: pelvarn-batch --ac PARAMS.txt
--det-config CONFIG.txt --dxf NAME.dxf, one sheet.

A summary line per model-space entity, in file order: its type, layer and key points to 1e-3,
and its text. Dates (dd/mm/yyyy) are masked. The golden run draws every case of the CASES file
(name | project under DIR | answers | exit code) through pelvarn-batch --dxf, then checks each
DXF with the structural checker and ezdxf's audit, looks for "nan" and "inf" and compares its
summary with golden/<name>.txt (--update writes it instead). A case whose exit code is 3 (the drawing
ended with its message) or 2 (the verification refused the inputs) must write no file.

Every sheet is also read as a shop reads it: no two dimension texts overlap (boxes measured with
the stroke font's advance widths, --fonte FONT.cv_fonte, turned with the text), no text set beside
its span stands over another span of its dimension line, ezdxf's audit makes no fix and every
layer an entity names is in the LAYER table, and every chain of dimensions closes (its running sum within
a millimetre of the positions it reads where the sheet is drawn to scale, its texts adding up to its overall, on
every sheet), every diameter mark (the
number after a "%%c" sign) reads the diameter of a circle drawn on the sheet, and no title of a connection
sheet (its own, a loose piece's "CHAPA ...") stands over a dimension's text. On a connection sheet no
text overlaps another (every text of the model space, TEXT and MTEXT, those of its leaders, titles and
weld symbols, and the dimensions' texts, boxes measured with the stroke font) and no leader's line runs
through a text other than its own note. On every sheet a span that two parallel measures both measure
(nodes at the same two places, in one view or in views drawn in line) reads one number in both, two
chains of the same run of lengths read the same texts, and no chain reads two runs of its equal links each
as two numbers where moving one odd link's millimetre to the other's would read both as one (each link
within a millimetre of its length, every measure of the nodes between them able to follow). On a sheet drawn to scale (not a purlin sheet; a
compressed composite beam's horizontal dimensions left out) a lone dimension or an overall reads its length
rounded (within half a millimetre) and no link of a chain reads more than a millimetre off its own length. Every text of a title block (its labels and
the values typed into it, --romans ROMANS.cv_fonte measuring its romans texts) stands inside the cell
the sheet's lines close around it and over no other. Given --librecad, every
sheet is printed to PDF by LibreCAD's dxf2pdf as well: the page is the drawing's limits and the drawing
fills it; whether or not LibreCAD is there, the header's $DIMTXT x $DIMSCALE, from which LibreCAD draws every
dimension's text, is the height of the sheet's dimension texts within a quarter. An optional
fifth field of a case holds more checks,
separated by blanks: "furos=N,M,..." the hole circles (layer FAB-CHAPA; a disc plate's outline is
no hole) of each view, the views found as groups of circles less than 600 apart, in the order of
their first circle; "diametros=D,..." the diameters the hole circles are drawn with, each once (the
holes the verification measures, worked by hand from the bolts); "soldas=S,..." the sizes the weld symbols read (the legs the verification checks, rounded up to the millimetre;
no symbol of any sheet reads 0); "cotas=TEXT:SPAN,..." dimensions that read TEXT over a span of SPAN mm (worked by
hand from the inputs); "textos=TEXT;..." texts the sheet must hold (underscores for blanks); "erro=TEXT" (underscores for blanks) a text the standard error must hold;
"muda=KEY:VALUE,..." the project (a purlin series' list, a composite beam's parameter list) is run with those keys of
its file set to those values (underscores for blanks: "p_viga:W_410_x_46.1"; a copy in the output folder), as a user
who typed them.

A connection case is also run with --report-text: on a column base (types 21, 22, 23) every weld
symbol reads, rounded up to the millimetre, the leg the report verifies for the weld its leader points
to (the flanges', a tube's or a box's at the column's face, the web's between the column's lines, the
stiffeners' on a stiffener, a shear bar's at the bar's top corner under the plate), and every weld the
report verifies has its symbol; on a tension splice
(type 36) the sheet has the member's weld symbol and each reads the member's verified leg (a weld
checked on its effective throat 0.7 t stands for a leg t).

A rigid or fixed column base (types 22, 23; a tube column aside) draws its column in the plan as the
verification places it, its depth along the plate's H and its width along B by the column's kind (read from
the project), centred on the plate; a rigid base's stiffeners "B" on the column's sides and "C" in the planes
of its faces.

A composite-beam sheet ("ac:") with a truss elevation is also read for its web: every web member's
end node lies on a drawn chord, and the outermost top nodes are the top chord's drawn ends. A
composite-beam sheet's chains are checked for their sum alone (a compressed span is drawn shorter
than its texts). A composite beam's lengths agree: the title's span less both end labels is the overall
length dimensioned between them and the bill's cut length of the beam; on a composite beam's
sheet no two texts' boxes overlap (every text of the sheet, its leaders' and its dimensions'). A composite
beam's holes are drilled where its chains put them: every hole circle stands on a node of the vertical
chain nearest to it, and an end view beside an elevation draws a support's holes at the elevation's
heights (to half a millimetre). Its bill weighs every piece it can be weighed by from its own lines
(plates and angles by their sizes, beams and rolled channels by the mass their designation names), and no
piece weighs 0 kg; a truss's verticals are drawn as long as the bill cuts them. Each elevation's stud row
holds the bill's studs of one beam (less those abreast in the cross-section) at the spacing its label reads,
every chain adds up to any dimension over its two ends (an overall or another chain's link) and a vertical
chain to its height; no two texts' boxes overlap on any composite beam's sheet, truss or solid web. On a connection sheet every hole circle is located in its own view, across and along, by dimensions
ending on its centre's x and y; on
a composite beam's sheet every view of a support plate drawn in outline locates its hole column, and
each stud row stands on its member's top face, no face of the member drawn above the studs' foot.
"inteira" draws the composite beam again with its det_config's "Limite" set to 0
(the span at full length): both sheets must hold the same dimension texts.
"""
import glob
import math
import os
import re
import subprocess
import sys

import ezdxf

DATA = re.compile(r"\b\d{2}/\d{2}/\d{4}\b")
NAO_FINITO = re.compile(r"^\s*-?(nan|inf)", re.IGNORECASE | re.MULTILINE)


def numero(v):
    t = "%.3f" % v
    return "0.000" if t == "-0.000" else t


def ponto(p):
    return "(" + " ".join(numero(c) for c in tuple(p)[:2]) + ")"


def texto(t):
    return DATA.sub("<data>", t).replace("\n", "\\n")


def linha(e):
    tipo = e.dxftype()
    partes = [tipo, e.dxf.layer]
    if tipo == "LINE":
        partes += [ponto(e.dxf.start), ponto(e.dxf.end)]
    elif tipo in ("CIRCLE", "ARC"):
        partes += [ponto(e.dxf.center), numero(e.dxf.radius)]
        if tipo == "ARC":
            partes += [numero(e.dxf.start_angle), numero(e.dxf.end_angle)]
    elif tipo == "MTEXT":
        partes += [ponto(e.dxf.insert), numero(e.dxf.char_height), str(e.dxf.attachment_point), texto(e.text)]
    elif tipo == "TEXT":
        partes += [ponto(e.dxf.insert), numero(e.dxf.height), texto(e.dxf.text)]
    elif tipo == "INSERT":
        partes += [e.dxf.name, ponto(e.dxf.insert), numero(e.dxf.rotation)]
    elif tipo == "DIMENSION":
        partes += [ponto(e.dxf.defpoint), ponto(e.dxf.defpoint2), ponto(e.dxf.defpoint3), texto(e.dxf.text)]
    elif tipo in ("SOLID", "TRACE"):
        partes += [ponto(e.dxf.get(v)) for v in ("vtx0", "vtx1", "vtx2", "vtx3")]
    elif tipo == "LWPOLYLINE":
        partes += [ponto(p) for p in e.get_points("xy")]
    elif tipo == "POLYLINE":
        partes += [ponto(v.dxf.location) for v in e.vertices]
    elif tipo == "LEADER":
        partes += [ponto(v) for v in e.vertices]
    elif tipo == "ELLIPSE":
        partes += [ponto(e.dxf.center), ponto(e.dxf.major_axis), numero(e.dxf.ratio)]
    return " ".join(partes)


def larguras_da_fonte(caminho):
    """The advance of each character code in text heights: the x of the glyph's last move times the
    font's scale, as the program measures its texts."""
    larguras, escala, codigo = {}, 1.0, None
    with open(caminho, encoding="latin-1") as f:
        for linha_fonte in f:
            partes = linha_fonte.split()
            if not partes:
                continue
            if partes[0] == "X":
                escala = float(partes[1])
            elif partes[0] == "S":
                codigo = int(partes[1])
            elif partes[0] == "M" and codigo is not None:
                larguras[codigo] = float(partes[1])
    return {c: x * escala for c, x in larguras.items()}


def caixa_do_texto(mtext, larguras):
    """The corners of a one-line MTEXT of a dimension (anchored at its bottom centre), turned with it."""
    altura = mtext.dxf.char_height
    largura = sum(larguras.get(b, 0.0) for b in mtext.plain_text().encode("cp1252", "replace")) * altura
    r = math.radians(mtext.dxf.get("rotation", 0.0))
    u, v = (math.cos(r), math.sin(r)), (-math.sin(r), math.cos(r))
    x0, y0 = mtext.dxf.insert[0], mtext.dxf.insert[1]
    return [(x0 + a * u[0] + b * v[0], y0 + a * u[1] + b * v[1])
            for a, b in ((-largura / 2, 0.0), (largura / 2, 0.0), (largura / 2, altura), (-largura / 2, altura))]


def caixas_se_cruzam(a, b):
    """Two turned rectangles (four corners each, in order) overlap when no side of either parts them."""
    for cantos in (a, b):
        for i in range(2):
            eixo = (cantos[i + 1][0] - cantos[i][0], cantos[i + 1][1] - cantos[i][1])
            pa = [p[0] * eixo[0] + p[1] * eixo[1] for p in a]
            pb = [p[0] * eixo[0] + p[1] * eixo[1] for p in b]
            if max(pa) <= min(pb) or max(pb) <= min(pa):
                return False
    return True


def pares_sobrepostos(caixas, forma):
    """The pairs of (text, box) whose boxes overlap, each written with `forma` for its text."""
    sobrepostos = []
    caixas = sorted(caixas, key=lambda c: min(p[0] for p in c[1]))
    for i, (ta, a) in enumerate(caixas):
        for tb, b in caixas[i + 1:]:
            if min(p[0] for p in b) >= max(p[0] for p in a):
                break
            if caixas_se_cruzam(a, b):
                sobrepostos.append((forma + " at (%.1f, %.1f) and " + forma + " at (%.1f, %.1f)") % (
                    ta, a[0][0], a[0][1], tb, b[0][0], b[0][1]))
    return sobrepostos


def textos_de_cota_sobrepostos(doc, larguras):
    """The pairs of dimension texts whose boxes overlap (a text over another reads as a wrong number)."""
    caixas = []
    for cota in doc.modelspace().query("DIMENSION"):
        bloco = doc.blocks.get(cota.dxf.geometry)
        if bloco is None:
            continue
        for t in bloco.query("MTEXT"):
            caixas.append((t.plain_text(), caixa_do_texto(t, larguras)))
    return pares_sobrepostos(caixas, "%s")


ENTRELINHA = 5.0 / 3.0  # an MTEXT's lines stand this many text heights apart
FOLGA_DO_TEXTO = 0.5    # mm: boxes that meet by less (two texts set edge to edge) do not overlap


def caixa_de_mtext(mtext, larguras):
    """The corners of an MTEXT's box by its attachment point (1 top left to 9 bottom right), its lines
    measured with the stroke font's advance widths, turned with it; shrunk by FOLGA_DO_TEXTO."""
    altura = mtext.dxf.char_height
    linhas_ = mtext.plain_text().split("\n")
    largura = max(sum(larguras.get(b, 0.0) for b in l.encode("cp1252", "replace")) for l in linhas_) * altura
    total = altura * (1 + ENTRELINHA * (len(linhas_) - 1))
    ap = mtext.dxf.get("attachment_point", 1)
    coluna, fila = (ap - 1) % 3, (ap - 1) // 3
    a0 = -largura * coluna / 2.0
    b0 = -total * (2 - fila) / 2.0
    f = FOLGA_DO_TEXTO
    r = math.radians(mtext.dxf.get("rotation", 0.0))
    u, v = (math.cos(r), math.sin(r)), (-math.sin(r), math.cos(r))
    x0, y0 = mtext.dxf.insert[0], mtext.dxf.insert[1]
    return [(x0 + a * u[0] + b * v[0], y0 + a * u[1] + b * v[1])
            for a, b in ((a0 + f, b0 + f), (a0 + largura - f, b0 + f), (a0 + largura - f, b0 + total - f),
                         (a0 + f, b0 + total - f))]


def textos_sobrepostos(doc, larguras):
    """The pairs of texts of a sheet whose boxes overlap, whatever they are: the model space's texts,
    the texts of its leaders and blocks, and the dimensions' texts (a shop reads a text over another as
    a wrong number)."""
    caixas = []
    msp = doc.modelspace()
    for t in msp.query("MTEXT"):
        caixas.append((t.plain_text(), caixa_de_mtext(t, larguras)))
    for insercao in msp.query("INSERT"):
        for t in insercao.virtual_entities():
            if t.dxftype() == "MTEXT":
                caixas.append((t.plain_text(), caixa_de_mtext(t, larguras)))
    for cota in msp.query("DIMENSION"):
        bloco = doc.blocks.get(cota.dxf.geometry)
        for t in (bloco.query("MTEXT") if bloco is not None else []):
            caixas.append((t.plain_text(), caixa_do_texto(t, larguras)))
    caixas = [c for c in caixas if c[0].strip()]
    return pares_sobrepostos(caixas, "%r")


def caixa_de_text(texto, larguras):
    """The corners of a one-line TEXT's box by its alignment (left, centre, right; baseline, bottom,
    middle, top), measured with the stroke font's advance widths and its width factor, turned with it;
    shrunk by FOLGA_DO_TEXTO."""
    altura = texto.dxf.height
    largura = sum(larguras.get(b, 0.0) for b in texto.dxf.text.encode("cp1252", "replace")) * altura * \
        texto.dxf.get("width", 1.0)
    horizontal, vertical = texto.dxf.get("halign", 0), texto.dxf.get("valign", 0)
    alinhado = horizontal != 0 or vertical != 0
    x0, y0 = tuple(texto.dxf.align_point if alinhado and texto.dxf.hasattr("align_point") else texto.dxf.insert)[:2]
    a0 = -largura * {0: 0.0, 1: 0.5, 2: 1.0, 4: 0.5}.get(horizontal, 0.0)
    b0 = -altura * {0: 0.0, 1: 0.0, 2: 0.5, 3: 1.0}.get(vertical, 0.0)
    f = FOLGA_DO_TEXTO
    r = math.radians(texto.dxf.get("rotation", 0.0))
    u, v = (math.cos(r), math.sin(r)), (-math.sin(r), math.cos(r))
    return [(x0 + a * u[0] + b * v[0], y0 + a * u[1] + b * v[1])
            for a, b in ((a0 + f, b0 + f), (a0 + largura - f, b0 + f), (a0 + largura - f, b0 + altura - f),
                         (a0 + f, b0 + altura - f))]


def segmento_cruza_caixa(p, q, caixa):
    """Whether the segment p-q meets a turned rectangle (four corners in order): no axis of the box's
    sides nor the segment's normal parts them."""
    eixos = [(caixa[1][0] - caixa[0][0], caixa[1][1] - caixa[0][1]), (caixa[2][0] - caixa[1][0], caixa[2][1] - caixa[1][1]),
             (q[1] - p[1], p[0] - q[0])]
    for eixo in eixos:
        if eixo == (0.0, 0.0):
            continue
        pc = [c[0] * eixo[0] + c[1] * eixo[1] for c in caixa]
        ps = [c[0] * eixo[0] + c[1] * eixo[1] for c in (p, q)]
        if max(pc) <= min(ps) or max(ps) <= min(pc):
            return False
    return True


def textos_sobrepostos_na_folha_de_ligacao(doc, larguras):
    """What a shop misreads on a connection sheet: two texts whose boxes overlap (every text of the model
    space, MTEXT and TEXT, those of its leaders, titles and weld symbols, and the dimensions' texts), and
    a leader's line that runs through a text other than its own note."""
    caixas, linhas_de_chamada = [], []
    msp = doc.modelspace()

    def guarda(t, dono=None):
        if t.dxftype() == "MTEXT" and t.plain_text().strip():
            caixas.append((t.plain_text(), caixa_de_mtext(t, larguras), dono))
        elif t.dxftype() == "TEXT" and t.dxf.text.strip():
            caixas.append((t.dxf.text, caixa_de_text(t, larguras), dono))
    for t in msp.query("MTEXT TEXT"):
        guarda(t)
    for i, insercao in enumerate(msp.query("INSERT")):
        chamada = insercao.dxf.name.upper().startswith("LEADER")
        for e in insercao.virtual_entities():
            guarda(e, i if chamada else None)
            if chamada and e.dxftype() == "LWPOLYLINE":
                pontos = [tuple(v[:2]) for v in e.get_points("xy")]
                linhas_de_chamada += [(a, b, i) for a, b in zip(pontos, pontos[1:]) if a != b]
    for cota in msp.query("DIMENSION"):
        bloco = doc.blocks.get(cota.dxf.geometry)
        for t in (bloco.query("MTEXT") if bloco is not None else []):
            if t.plain_text().strip():
                caixas.append((t.plain_text(), caixa_do_texto(t, larguras), None))
    achados = pares_sobrepostos([(t, c) for t, c, _ in caixas], "%r")
    for a, b, dono in linhas_de_chamada:
        for t, c, de_quem in caixas:
            if de_quem != dono and segmento_cruza_caixa(a, b, c):
                achados.append("a leader from (%.1f, %.1f) to (%.1f, %.1f) through %r" % (a[0], a[1], b[0], b[1], t))
    return achados


CAMADAS_DE_TITULO = ("REGUA100", "REGUA120")  # the titles of the sheet and of its loose pieces


def titulos_sobre_cotas(doc, larguras):
    """The titles (a piece's "CHAPA ..." and the sheet's own) whose boxes overlap a dimension's text:
    a plate's width read under its title is lost."""
    titulos = [(t.plain_text(), caixa_de_mtext(t, larguras)) for t in doc.modelspace().query("MTEXT")
               if t.dxf.layer in CAMADAS_DE_TITULO and t.plain_text().strip()]
    cotas = []
    for cota in doc.modelspace().query("DIMENSION"):
        bloco = doc.blocks.get(cota.dxf.geometry)
        for t in (bloco.query("MTEXT") if bloco is not None else []):
            cotas.append((t.plain_text(), caixa_do_texto(t, larguras)))
    return ["%r over the dimension text %r" % (a, b) for a, ca in titulos for b, cb in cotas if caixas_se_cruzam(ca, cb)]


NA_LINHA = 0.01  # mm: points this near a dimension line lie on it, spans that share less do not meet


def vaos_de_cota(doc, larguras):
    """Each linear dimension as its line (a point on it, its unit direction u, its normal v), its span
    along u and where its text stands along u (from - to)."""
    vaos = []
    for cota in doc.modelspace().query("DIMENSION"):
        bloco = doc.blocks.get(cota.dxf.geometry)
        textos = list(bloco.query("MTEXT")) if bloco is not None else []
        tipo = cota.dxf.dimtype & 7
        if not textos or tipo not in (0, 1):  # rotated (horizontal, vertical) and aligned
            continue
        p, q, origem = cota.dxf.defpoint2, cota.dxf.defpoint3, cota.dxf.defpoint
        if tipo == 1:
            comprimento = math.dist((p[0], p[1]), (q[0], q[1]))
            if comprimento <= 0:
                continue
            u = ((q[0] - p[0]) / comprimento, (q[1] - p[1]) / comprimento)
        else:
            r = math.radians(cota.dxf.get("angle", 0.0))
            u = (math.cos(r), math.sin(r))
        if u[0] < -1e-9 or (abs(u[0]) <= 1e-9 and u[1] < 0):
            u = (-u[0], -u[1])
        v = (-u[1], u[0])
        ao_longo = lambda x: x[0] * u[0] + x[1] * u[1]
        texto = textos[0]
        cantos = caixa_do_texto(texto, larguras)
        vaos.append({"u": u, "linha": origem[0] * v[0] + origem[1] * v[1], "texto": texto.plain_text(),
                     "vao": sorted((ao_longo(p), ao_longo(q))),
                     "onde": (min(ao_longo(c) for c in cantos), max(ao_longo(c) for c in cantos))})
    return vaos


def textos_sobre_outro_vao(doc, larguras):
    """The dimension texts set beside their span that stand over another span of their dimension line
    (one that does not hold theirs, as an overall dimension on the same line does): a shop would read
    the value as that span's."""
    vaos = vaos_de_cota(doc, larguras)
    achados = []
    for c in vaos:
        a, b = c["vao"]
        t1, t2 = c["onde"]
        if a - NA_LINHA <= (t1 + t2) / 2 <= b + NA_LINHA:
            continue  # over its own span
        for o in vaos:
            if o is c or not mesma_linha_de_cota(c, o):
                continue
            oa, ob = o["vao"]
            if oa <= a + NA_LINHA and ob >= b - NA_LINHA:
                continue
            if min(t2, ob) - max(t1, oa) > NA_LINHA:
                achados.append("%s (span %.1f to %.1f) over the span %.1f to %.1f" % (c["texto"], a, b, oa, ob))
                break
    return achados


INTEIRO = re.compile(r"^\d+$")
DERIVA = 0.5 + 1e-6  # mm: a length read to the whole millimetre
# mm: the most a position read off a chain (from its left or lower end) may stray from where it is drawn: a
# link may read a millimetre off its length so that the spans shared with other measures read one number.
DERIVA_DA_CADEIA = 1.0 + 1e-6


def paralelas(c, o):
    """Two spans of vaos_de_cota whose dimension lines run one way."""
    return abs(o["u"][0] * c["u"][1] - o["u"][1] * c["u"][0]) < 1e-9


def mesma_linha_de_cota(c, o):
    """Two spans of vaos_de_cota on one dimension line."""
    return paralelas(c, o) and abs(o["linha"] - c["linha"]) < NA_LINHA


def vao_vizinho(vaos, c, depois):
    """The one span of `vaos` on c's line that begins where c ends (`depois`) or ends where c begins; None
    when there is none or more than one."""
    achados_ = [o for o in vaos if o is not c and mesma_linha_de_cota(c, o) and
                abs((o["vao"][0] if depois else o["vao"][1]) - (c["vao"][1] if depois else c["vao"][0])) < NA_LINHA]
    return achados_[0] if len(achados_) == 1 else None


def cadeias_de_cotas(vaos):
    """The chains of `vaos` (a lone dimension is a chain of one): on one line, spans each beginning where
    the one before it ends, from the first (that no one span ends at) on."""
    cadeias = []
    for c in vaos:
        if vao_vizinho(vaos, c, False) is not None:
            continue  # not the first of its chain
        cadeia = [c]
        while len(cadeia) <= len(vaos):
            seguinte = vao_vizinho(vaos, cadeia[-1], True)
            if seguinte is None:
                break
            cadeia.append(seguinte)
        cadeias.append(cadeia)
    return cadeias


def cadeias_que_nao_fecham(doc, larguras, deriva=True):
    """The chains of dimensions that a shop would drill wrongly by: on one dimension line, spans in whole
    millimetres each beginning where the one before it ends. The running sum of the texts must stay within
    DERIVA_DA_CADEIA of the position it reads from the chain's left (lower) end (with `deriva`: where
    texts are drawn to scale), and the texts must add up to an overall dimension over the chain's ends on
    a parallel line."""
    vaos = [c for c in vaos_de_cota(doc, larguras) if INTEIRO.match(c["texto"].strip())]
    mesma_linha = mesma_linha_de_cota
    achados = []
    unico = lambda c, depois: vao_vizinho(vaos, c, depois)
    for cadeia in cadeias_de_cotas(vaos):
        if len(cadeia) < 2:
            continue
        c = cadeia[0]
        inicio, fim = cadeia[0]["vao"][0], cadeia[-1]["vao"][1]
        textos = [int(o["texto"]) for o in cadeia]
        soma = 0
        for o, t in zip(cadeia if deriva else [], textos):
            soma += t
            if abs(soma - (o["vao"][1] - inicio)) > DERIVA_DA_CADEIA:
                achados.append("chain %s (%.1f to %.1f): %d reads the position %.2f" % (
                    " ".join(map(str, textos)), inicio, fim, soma, o["vao"][1] - inicio))
                break
        # An overall is a dimension of its own: a link of another chain reads the difference of that
        # chain's rounded positions.
        for o in vaos:
            if paralelas(c, o) and not mesma_linha(c, o) and abs(o["vao"][0] - inicio) < NA_LINHA and \
                    abs(o["vao"][1] - fim) < NA_LINHA and unico(o, False) is None and unico(o, True) is None and \
                    int(o["texto"]) != sum(textos):
                achados.append("chain %s adds up to %d under the overall %s" % (" ".join(map(str, textos)), sum(textos), o["texto"]))
    return achados


UMA_VISTA = 600.0  # mm: parallel dimension lines this near each other, over spans that meet, measure one view


def vaos_lidos_de_dois_modos(doc, larguras):
    """The spans of a sheet that two measures read as two numbers. A measure is a chain of dimensions (a
    lone dimension is a chain of one); the span between two of its nodes reads the sum of its texts
    between them. Two parallel measures that both have nodes at the same two places (along their lines,
    to NA_LINHA) measure the same span, in one view or in two views drawn in line (an elevation over its
    plan, however far apart): a shop that reads "105" in one
    chain and "53 + 53" in the other does not know where to drill."""
    vaos = [c for c in vaos_de_cota(doc, larguras) if INTEIRO.match(c["texto"].strip())]
    medidas = []
    for cadeia in cadeias_de_cotas(vaos):
        nos, lidos = [cadeia[0]["vao"][0]], [0]
        for o in cadeia:
            nos.append(o["vao"][1])
            lidos.append(lidos[-1] + int(o["texto"]))
        medidas.append((cadeia[0], nos, lidos))
    achados = set()
    for i, (c, nos, lidos) in enumerate(medidas):
        for o, nos_o, lidos_o in medidas[i + 1:]:
            if not paralelas(c, o) or mesma_linha_de_cota(c, o):
                continue
            comuns = [(a, b) for a in range(len(nos)) for b in range(len(nos_o)) if abs(nos[a] - nos_o[b]) < NA_LINHA]
            for k, (a1, b1) in enumerate(comuns):
                for a2, b2 in comuns[k + 1:]:
                    um, outro = abs(lidos[a2] - lidos[a1]), abs(lidos_o[b2] - lidos_o[b1])
                    if um != outro:
                        achados.add("the span %.2f to %.2f reads %d on the line at %.1f and %d on the line at %.1f" % (
                            min(nos[a1], nos[a2]), max(nos[a1], nos[a2]), um, c["linha"], outro, o["linha"]))
    return sorted(achados)


# mm: a lone dimension or an overall reads its length rounded to the millimetre, a link at most a millimetre
# off its own length (the parts are placed in single precision: a thousandth of a millimetre more).
PERTO_DO_COMPRIMENTO = 0.5 + 1e-3
ELO_PERTO_DO_COMPRIMENTO = 1.0 + 1e-3


def cotas_fora_do_comprimento(doc, larguras, horizontais=True):
    """The dimensions that read another length than the one they span, on a sheet drawn to scale: a lone
    dimension and an overall (a chain of one) read their length rounded to the millimetre, the most a shop
    may be off when it cuts the overall; a link of a chain (two links or more end to end on one line) may
    give up to a millimetre more so that its chain and the spans it shares with others add up, never more.
    Without `horizontais` the horizontal dimensions are left out (a compressed span's elevation and plan
    write true lengths over shorter spans)."""
    vaos = [c for c in vaos_de_cota(doc, larguras) if INTEIRO.match(c["texto"].strip()) and
            (horizontais or abs(c["u"][1]) > 1e-9)]
    achados = []
    for cadeia in cadeias_de_cotas(vaos):
        limite = PERTO_DO_COMPRIMENTO if len(cadeia) == 1 else ELO_PERTO_DO_COMPRIMENTO
        for c in cadeia:
            comprimento = c["vao"][1] - c["vao"][0]
            if abs(int(c["texto"]) - comprimento) > limite:
                achados.append("%s %s over a span of %.2f (%.1f to %.1f)" % (
                    "a lone dimension or an overall reads" if len(cadeia) == 1 else "a link reads",
                    c["texto"], comprimento, c["vao"][0], c["vao"][1]))
    return achados


def cadeias_iguais_lidas_de_dois_modos(doc, larguras):
    """The same run of parts measured twice: two chains of two links or more, on parallel lines, whose links
    span the same lengths in the same order (to NA_LINHA; a view and another view of the same parts, wherever
    they are drawn) read the same texts, link by link."""
    vaos = [c for c in vaos_de_cota(doc, larguras) if INTEIRO.match(c["texto"].strip())]
    cadeias = [c for c in cadeias_de_cotas(vaos) if len(c) >= 2]
    achados = set()
    for i, c in enumerate(cadeias):
        for o in cadeias[i + 1:]:
            if len(o) != len(c) or not paralelas(c[0], o[0]):
                continue
            if all(abs((a["vao"][1] - a["vao"][0]) - (b["vao"][1] - b["vao"][0])) < NA_LINHA for a, b in zip(c, o)):
                um, outro = [a["texto"] for a in c], [b["texto"] for b in o]
                if um != outro:
                    achados.add("the chain of %s reads %s on the line at %.1f and %s on the line at %.1f" % (
                        " ".join("%.2f" % (a["vao"][1] - a["vao"][0]) for a in c), " ".join(um), c[0]["linha"],
                        " ".join(outro), o[0]["linha"]))
    return sorted(achados)


def acompanha(medida, d, deslocados, fixos):
    """Whether a chain of dimensions (`medida`, its links) can read the places `deslocados` moved by d mm (the
    nodes of another chain between the links its millimetre moves between): its nodes there move together,
    with the nodes beside them that only it has (those not `fixos`), and the two links that bound them take
    +d and -d, each still within a millimetre of its length. A measure whose first or last node would move
    reads another overall: it cannot."""
    nos = [medida[0]["vao"][0]] + [o["vao"][1] for o in medida]
    perto = lambda x, conjunto: any(abs(x - y) < NA_LINHA for y in conjunto)
    movem = [k for k, x in enumerate(nos) if perto(x, deslocados)]
    if not movem:
        return True
    livre = lambda k: not perto(nos[k], fixos)
    i0, i1 = movem[0], movem[-1]
    if any(not perto(nos[k], deslocados) and not livre(k) for k in range(i0, i1 + 1)):
        return False
    cabe = lambda k, passo: abs(int(medida[k]["texto"]) + passo - (medida[k]["vao"][1] - medida[k]["vao"][0])) \
        <= ELO_PERTO_DO_COMPRIMENTO
    while i0 > 0 and not cabe(i0 - 1, d):
        if not livre(i0 - 1):
            return False
        i0 -= 1
    while i1 < len(nos) - 1 and not cabe(i1, -d):
        if not livre(i1 + 1):
            return False
        i1 += 1
    return 0 < i0 and i1 < len(nos) - 1


def elos_iguais_lidos_de_dois_modos(doc, larguras, horizontais=True):
    """The runs of equal links of one chain that read two numbers where the sheet could read each run as one:
    two runs of equal lengths (to NA_LINHA) in one chain, one link of each reading the odd number (the one
    fewer of its links read, either where as many read each) and those odd by opposite millimetres, as
    61 996 995 996 996 996 60 over gaps of 60.21 and panels of 995.92. The odd links taking their runs'
    numbers leave the sum as it is and move the nodes between them a millimetre; where each link still
    reads within a millimetre of its length (and, with `horizontais`, the running sum within
    DERIVA_DA_CADEIA of its place) and every other measure of those nodes can read them moved (acompanha),
    the chain could read 60 996 996 996 996 996 60. Without `horizontais` the horizontal dimensions are left
    out (a compressed span)."""
    vaos = [c for c in vaos_de_cota(doc, larguras) if INTEIRO.match(c["texto"].strip()) and
            (horizontais or abs(c["u"][1]) > 1e-9)]
    medidas = cadeias_de_cotas(vaos)
    nos_de = [[m[0]["vao"][0]] + [o["vao"][1] for o in m] for m in medidas]
    achados = set()
    for n, cadeia in enumerate(medidas):
        if len(cadeia) < 4:
            continue
        comprimentos = [o["vao"][1] - o["vao"][0] for o in cadeia]
        textos = [int(o["texto"]) for o in cadeia]
        corridas = []  # the links of each length
        for i in sorted(range(len(cadeia)), key=lambda k: comprimentos[k]):
            if corridas and abs(comprimentos[i] - comprimentos[corridas[-1][-1]]) < NA_LINHA:
                corridas[-1].append(i)
            else:
                corridas.append([i])
        impares = []  # (the run, its link that reads the odd number, the millimetres it takes to read the run's)
        for r, elos in enumerate(corridas):
            lidos = sorted({textos[i] for i in elos})
            if len(lidos) != 2 or lidos[1] - lidos[0] != 1:
                continue
            for poucos in lidos:  # both, where as many links read each
                elo = [i for i in elos if textos[i] == poucos]
                if len(elo) == 1 and len(elo) <= len(elos) - len(elo):
                    impares.append((r, elo[0], (lidos[1] if poucos == lidos[0] else lidos[0]) - poucos))
        for k, (ra, a, da) in enumerate(impares):
            for rb, b, db in impares[k + 1:]:
                if ra == rb or da != -db:
                    continue
                lidos = list(textos)
                lidos[a] += da
                lidos[b] += db
                if any(abs(t - c) > ELO_PERTO_DO_COMPRIMENTO for t, c in zip(lidos, comprimentos)):
                    continue
                soma, desenhada, perto = 0, 0.0, True
                for t, c in zip(lidos, comprimentos):
                    soma, desenhada = soma + t, desenhada + c
                    perto = perto and abs(soma - desenhada) <= DERIVA_DA_CADEIA
                if not perto:
                    continue
                primeiro, ultimo = min(a, b), max(a, b)
                deslocados = nos_de[n][primeiro + 1:ultimo + 1]
                d = lidos[primeiro] - textos[primeiro]
                seguem = True
                for m, outra in enumerate(medidas):
                    if m == n or not paralelas(cadeia[0], outra[0]) or mesma_linha_de_cota(cadeia[0], outra[0]):
                        continue
                    fixos = [x for o, nos in enumerate(nos_de) if o != m for x in nos
                             if not any(abs(x - y) < NA_LINHA for y in deslocados)]
                    if not acompanha(outra, d, deslocados, fixos):
                        seguem = False
                        break
                if seguem:
                    achados.add("the chain %s on the line at %.1f could read %s" % (
                        " ".join(map(str, textos)), cadeia[0]["linha"], " ".join(map(str, lidos))))
    return sorted(achados)


def cadeias_ac_que_nao_somam(doc, larguras):
    """A composite beam's chains add up to every dimension over their two ends: each chain (two links or
    more end to end on one line) and a dimension of a parallel line from its first end to its last, be
    that an overall of its own or a link of another chain (the bottom chord between its end gaps over its
    panels), read the same whole millimetres: one length, one number. A vertical chain (an end view's
    holes down a beam's depth, never compressed) adds up to its height, to the half millimetre its
    texts are rounded to."""
    vaos = [c for c in vaos_de_cota(doc, larguras) if INTEIRO.match(c["texto"].strip())]
    mesma_linha = mesma_linha_de_cota
    achados = []
    for cadeia in cadeias_de_cotas(vaos):
        if len(cadeia) < 2:
            continue
        c = cadeia[0]
        inicio, fim = cadeia[0]["vao"][0], cadeia[-1]["vao"][1]
        soma = sum(int(o["texto"]) for o in cadeia)
        if abs(c["u"][0]) < 1e-9 and abs(soma - (fim - inicio)) > DERIVA:
            achados.append("the vertical chain %s adds up to %d over a height of %.2f" % (
                " ".join(o_["texto"] for o_ in cadeia), soma, fim - inicio))
        for o in vaos:
            if paralelas(c, o) and not mesma_linha(c, o) and abs(o["vao"][0] - inicio) < NA_LINHA and \
                    abs(o["vao"][1] - fim) < NA_LINHA and int(o["texto"]) != soma:
                achados.append("chain %s adds up to %d under the dimension %s over the same ends" % (
                    " ".join(o_["texto"] for o_ in cadeia), soma, o["texto"]))
    return sorted(set(achados))


ROTULO_DA_PONTA = re.compile(r"^\(- (\d+(?:\.\d+)?)\)$")
VAO_DO_TITULO = re.compile(r"/ L = (\d+(?:\.\d+)?)$")
ARREDONDAMENTO = 0.5 + 0.01  # mm: an overall and a bill length are written to the millimetre, labels to 0.01


ROTULO_DO_SELO = "CONTRATANTE:"  # the title block's first label: its cell's left and top lines bound the block


def segmentos(doc):
    """The sheet's straight lines as segments: its LINEs and the sides of its LWPOLYLINEs (the frames)."""
    msp = doc.modelspace()
    segs = [((e.dxf.start[0], e.dxf.start[1]), (e.dxf.end[0], e.dxf.end[1])) for e in msp.query("LINE")]
    for p in msp.query("LWPOLYLINE"):
        pontos = [(x, y) for x, y in p.get_points("xy")]
        segs += list(zip(pontos, pontos[1:] + (pontos[:1] if p.closed else [])))
    return segs


def celula(segs, x, y):
    """The cell of the sheet's lines around the point: the nearest vertical line on each side that
    passes its height and the nearest horizontal line above and below that passes its x (None where
    no line closes it)."""
    verticais = [a[0] for a, b in segs if abs(a[0] - b[0]) < NA_LINHA and min(a[1], b[1]) - NA_LINHA <= y <= max(a[1], b[1]) + NA_LINHA]
    horizontais = [a[1] for a, b in segs if abs(a[1] - b[1]) < NA_LINHA and min(a[0], b[0]) - NA_LINHA <= x <= max(a[0], b[0]) + NA_LINHA]
    esquerda = max((v for v in verticais if v < x + NA_LINHA), default=None)
    direita = min((v for v in verticais if v > x + NA_LINHA), default=None)
    base = max((h for h in horizontais if h < y + NA_LINHA), default=None)
    topo = min((h for h in horizontais if h > y + NA_LINHA), default=None)
    return esquerda, base, direita, topo


def caixa_do_texto_do_selo(t, larguras, larguras_romans):
    """The box of a one-line left-aligned TEXT, its characters measured with the stroke font its style
    draws it with ("STANDARD" the txt font, any other romans), times its height and width factor."""
    fonte = larguras if t.dxf.get("style", "STANDARD") == "STANDARD" else larguras_romans
    altura, fator = t.dxf.height, t.dxf.get("width", 1.0)
    largura = sum(fonte.get(b, 0.0) for b in t.plain_text().encode("cp1252", "replace")) * altura * fator
    x, y = t.dxf.insert[0], t.dxf.insert[1]
    return x, y, x + largura, y + altura


def textos_fora_das_celulas(doc, larguras, larguras_romans):
    """The title block's texts (labels and typed values) that run out of the cell their insertion point
    stands in, or over one another: a value run into the logo's cell, or across a line, reads as
    another cell's."""
    msp = doc.modelspace()
    textos = [t for t in msp.query("TEXT") if t.dxf.text.strip()]
    rotulo = next((t for t in textos if t.dxf.text == ROTULO_DO_SELO), None)
    if rotulo is None:
        return []
    segs = segmentos(doc)
    esquerda, _, _, topo = celula(segs, rotulo.dxf.insert[0], rotulo.dxf.insert[1])
    if esquerda is None or topo is None:
        return ["the label %r stands in no cell" % ROTULO_DO_SELO]
    achados, caixas = [], []
    for t in textos:
        x, y = t.dxf.insert[0], t.dxf.insert[1]
        if x < esquerda or y > topo:
            continue
        caixa = caixa_do_texto_do_selo(t, larguras, larguras_romans)
        caixas.append((t.dxf.text, [(caixa[0], caixa[1]), (caixa[2], caixa[1]), (caixa[2], caixa[3]), (caixa[0], caixa[3])]))
        limites = celula(segs, x, y)
        if None in limites:
            achados.append("%r at (%.1f, %.1f) stands in no closed cell" % (t.dxf.text, x, y))
            continue
        c0, c1, c2, c3 = limites
        if caixa[0] < c0 - NA_LINHA or caixa[1] < c1 - NA_LINHA or caixa[2] > c2 + NA_LINHA or caixa[3] > c3 + NA_LINHA:
            achados.append("%r from (%.1f, %.1f) to (%.1f, %.1f) runs out of its cell (%.1f, %.1f) to (%.1f, %.1f)" % (
                (t.dxf.text,) + caixa + limites))
    return achados + pares_sobrepostos(caixas, "%r")


def comprimentos_que_nao_conferem(doc):
    """A composite beam's lengths read as a fabricator cuts from them: the span of the title ("/ L = S")
    less both end labels ("(- a)" at each end of the beam, the distance from the support's axis to the
    beam's end) is the overall length dimensioned between the labels' ends, and the beam's line of the
    bill (the mark of "LISTA DE MATERIAL - mark"; a truss's top chord) lists that length. A sheet without two end labels or
    without a title's span has no such beam."""
    msp = doc.modelspace()
    rotulos = rotulos_das_pontas(doc)
    vaos = [float(m.group(1)) for t in msp.query("MTEXT") for m in [VAO_DO_TITULO.search(t.plain_text().strip())] if m]
    if not vaos or len(rotulos) < 2:
        return []
    falhas = []
    vao = vaos[0]
    # The two labels of one elevation stand on one line, the left one first.
    pares = [(a, b) for a in rotulos for b in rotulos if a[0] < b[0] and abs(a[1] - b[1]) < NA_LINHA]
    if len(pares) != 1:
        return ["end labels %s: not one pair on a line" % rotulos]
    (xe, ye, le), (xd, yd, ld) = pares[0]
    totais = [c for c in msp.query("DIMENSION") if INTEIRO.match(c.dxf.text.strip()) and
              abs(min(c.dxf.defpoint2[0], c.dxf.defpoint3[0]) - xe) < NA_LINHA and
              abs(max(c.dxf.defpoint2[0], c.dxf.defpoint3[0]) - xd) < NA_LINHA]
    if len(totais) != 1:
        return ["no one overall dimension from the left end label (x %.2f) to the right one (x %.2f)" % (xe, xd)]
    total = int(totais[0].dxf.text)
    if abs(vao - le - ld - total) > ARREDONDAMENTO:
        falhas.append("span %g - end labels %g - %g = %.2f, the overall reads %d" % (vao, le, ld, vao - le - ld, total))
    textos = [(t.dxf.insert[0], t.dxf.insert[1], t.plain_text().strip()) for t in msp.query("MTEXT")]
    titulo = [t for _, _, t in textos if t.startswith("LISTA DE MATERIAL - ")]
    coluna = [(x, y) for x, y, t in textos if t == "COMPR.(mm)"]
    if not titulo or not coluna:
        return falhas + ["no bill of materials"]
    marca = titulo[0][len("LISTA DE MATERIAL - "):].split("(")[0].strip()
    descricao = [(x, y) for x, y, t in textos if t == "DESCRICAO" and abs(y - coluna[0][1]) < NA_LINHA]
    # A solid-web beam's line is its mark's; a truss is cut as its chords, the top one the beam's length.
    linhas_da_viga = [y for x, y, t in textos if t in (marca, "Banzo Superior") and abs(x - descricao[0][0]) < NA_LINHA and y < coluna[0][1]]
    cortes = [t for x, y, t in textos for yv in linhas_da_viga if abs(x - coluna[0][0]) < NA_LINHA and abs(y - yv) < NA_LINHA]
    if len(cortes) != 1:
        return falhas + ["the bill has no one line of the beam %s: %s" % (marca, cortes)]
    if abs(float(cortes[0]) - total) > ARREDONDAMENTO:
        falhas.append("the bill cuts the beam %s %s long, the overall reads %d" % (marca, cortes[0], total))
    return falhas


def rotulos_das_pontas(doc):
    """The end labels "(- a)" of a composite beam's elevation: (x, y of the leader's start, a)."""
    rotulos = []
    for insercao in doc.modelspace().query("INSERT"):
        bloco = doc.blocks.get(insercao.dxf.name)
        for t in (bloco.query("MTEXT") if bloco is not None else []):
            m = ROTULO_DA_PONTA.match(t.plain_text().strip())
            if m:
                rotulos.append((insercao.dxf.insert[0], insercao.dxf.insert[1], float(m.group(1))))
    return rotulos


def fator_de_comprimento(doc):
    """How a composite beam's span is drawn: the dimension that reads the title's span ("/ L = S")
    drawn over S (1 with no such dimension, as on a truss's sheet, never compressed)."""
    msp = doc.modelspace()
    vaos = [float(m.group(1)) for t in msp.query("MTEXT") for m in [VAO_DO_TITULO.search(t.plain_text().strip())] if m]
    for c in msp.query("DIMENSION") if vaos else []:
        if INTEIRO.match(c.dxf.text.strip()) and abs(int(c.dxf.text) - vaos[0]) < ARREDONDAMENTO:
            return abs(c.dxf.defpoint3[0] - c.dxf.defpoint2[0]) / vaos[0]
    return 1.0


ESPACAMENTO_DO_ROTULO = re.compile(r"A C/(\d+(?:\.\d+)?) mm$")
QUANTIDADE_DA_LISTA = re.compile(r"^LISTA DE MATERIAL - .*\((\d+)x\)$")
DA_FACE_SUPERIOR = 1.0  # mm: a stud's foot stands on the top face drawn this near its level


def studs_desenhados(doc):
    """The studs of a sheet, by their shanks (the STUD-BOLT outline that no other stands under): (x of the
    axis, y of the foot, drawn with its axis line: a stud of an elevation's row; the cross-section's
    studs have none)."""
    msp = doc.modelspace()
    caixas = []
    for p in msp.query("LWPOLYLINE"):
        if p.dxf.layer == "STUD-BOLT":
            xs, ys = zip(*p.get_points("xy"))
            caixas.append(((min(xs) + max(xs)) / 2, min(ys), max(ys)))
    eixos = {(round(a.x, 2), round(a.y, 2)) for a, b in
             ((e.dxf.start, e.dxf.end) for e in msp.query("LINE") if e.dxf.layer == "EIXO") if abs(a.x - b.x) < NA_LINHA}
    fustes = [(x, y0) for x, y0, _ in caixas
              if not any(abs(x - x2) < NA_LINHA and abs(y0 - y2) < NA_LINHA for x2, _, y2 in caixas)]
    return [(x, y0, (round(x, 2), round(y0, 2)) in eixos) for x, y0 in fustes]


def horizontais(doc):
    """The horizontal segments of the model space but the studs' own outlines, as (y, x from, x to)."""
    trechos = []
    for e in doc.modelspace().query("LINE"):
        a, b = e.dxf.start, e.dxf.end
        if e.dxf.layer != "STUD-BOLT" and abs(a.y - b.y) < NA_LINHA:
            trechos.append((a.y, min(a.x, b.x), max(a.x, b.x)))
    for p in doc.modelspace().query("LWPOLYLINE"):
        if p.dxf.layer == "STUD-BOLT":
            continue
        pontos = list(p.get_points("xy"))
        if p.closed:
            pontos.append(pontos[0])
        for (x1, y1), (x2, y2) in zip(pontos, pontos[1:]):
            if abs(y1 - y2) < NA_LINHA:
                trechos.append((y1, min(x1, x2), max(x1, x2)))
    return trechos


def face_sob_a_fileira(doc, y, xs):
    """The top face a row of studs stands on: the horizontal lines drawn at the row's foot level (a chord's
    or a flange's top) that reach under the row, joined where they meet, as the (start, end) of the stretch
    under the row's middle stud; None when no line lies there. A stud stands on the slab's face, the
    member's top: a face drawn above its foot, over the row, is a member body the studs stand inside."""
    meio = xs[len(xs) // 2]
    todas = horizontais(doc)
    trechos = [(a, b) for h, a, b in todas if abs(h - y) < DA_FACE_SUPERIOR]
    trechos.sort()
    juntos = []
    for x1, x2 in trechos:
        if juntos and x1 <= juntos[-1][1] + NA_LINHA:
            juntos[-1][1] = max(juntos[-1][1], x2)
        else:
            juntos.append([x1, x2])
    for x1, x2 in juntos:
        if x1 - NA_LINHA <= meio <= x2 + NA_LINHA:
            return x1, x2
    return None


def corpo_sobre_o_pe(doc, y, x):
    """The level of the nearest profile line (layer PERFIL) drawn over a stud at x above its foot y, within
    the stud's height: the member's body reaching above the face the stud is welded on; None when none."""
    # The stud's outlines over x, its shank's from the foot up, each next one from where the last ends.
    contornos = [(min(v for _, v in c), max(v for _, v in c)) for c in
                 (list(p.get_points("xy")) for p in doc.modelspace().query("LWPOLYLINE") if p.dxf.layer == "STUD-BOLT")
                 if min(u for u, _ in c) <= x <= max(u for u, _ in c)]
    topo = y
    while any(abs(baixo - topo) < NA_LINHA for baixo, _ in contornos):
        topo = max(alto for baixo, alto in contornos if abs(baixo - topo) < NA_LINHA)
    altura = topo - y
    acima = sorted(e.dxf.start.y for e in doc.modelspace().query("LINE")
                   if e.dxf.layer == "PERFIL" and abs(e.dxf.start.y - e.dxf.end.y) < NA_LINHA
                   and y + DA_FACE_SUPERIOR < e.dxf.start.y < y + altura
                   and min(e.dxf.start.x, e.dxf.end.x) - NA_LINHA <= x <= max(e.dxf.start.x, e.dxf.end.x) + NA_LINHA)
    return acima[0] if acima else None


def studs_que_nao_conferem(doc):
    """A composite beam's studs are welded as drawn, and bought as billed: each elevation's row (its studs
    drawn with their axis lines, one foot level) holds the bill's connectors of one beam (the "Conectores"
    line over the quantity of "LISTA DE MATERIAL - mark (Qx)"), less those that stand abreast in the
    cross-section, at one spacing, the one its label reads ("A C/s mm", times the sheet's length factor
    when the span is drawn to scale), and spread over the whole top face it stands on, both sides of
    mid-span alike: from each end of the face to the nearest stud no more than a spacing, the two end gaps
    equal within one spacing."""
    studs = studs_desenhados(doc)
    textos = [t.plain_text().strip() for t in doc.modelspace().query("MTEXT")]
    espacamentos = {float(m.group(1)) for t in textos for m in [ESPACAMENTO_DO_ROTULO.search(t)] if m}
    conectores = [l for l in linhas_da_lista(doc) if l.get("DESCRICAO") == "Conectores"]
    quantidade = [int(m.group(1)) for t in textos for m in [QUANTIDADE_DA_LISTA.match(t)] if m]
    fileiras = {}
    for x, y, no_eixo in studs:
        if no_eixo:
            fileiras.setdefault(round(y, 2), []).append(x)
    if not fileiras:
        rotulos_de_stud = [t for t in textos if t.startswith("STB ")]
        return ["the label %r stands over no stud drawn" % rotulos_de_stud[0]] if rotulos_de_stud and espacamentos else []
    if len(espacamentos) != 1 or len(conectores) != 1 or len(quantidade) != 1:
        return ["studs drawn, with spacing labels %s and %d bill lines of connectors" % (sorted(espacamentos), len(conectores))]
    lado_a_lado = {}
    for x, y, no_eixo in studs:
        if not no_eixo:
            lado_a_lado[round(y, 2)] = lado_a_lado.get(round(y, 2), 0) + 1
    abreast = max(lado_a_lado.values(), default=1)
    por_viga = float(conectores[0].get("QUANT.", "0")) / quantidade[0]
    fator = fator_de_comprimento(doc)
    rotulo = espacamentos.pop()
    falhas = []
    for y, xs in sorted(fileiras.items()):
        xs = sorted(xs)
        if len(xs) * abreast != por_viga:
            falhas.append("the row at y = %.1f draws %d studs (%d abreast), the bill %g a beam" % (y, len(xs), abreast, por_viga))
        vaos = [b - a for a, b in zip(xs, xs[1:])]
        if not vaos:
            continue
        s = vaos[len(vaos) // 2]
        # A span drawn to scale shows the label's spacing; a compressed one draws the row over its shorter
        # zone, the spacings still all alike.
        escala = abs(fator - 1.0) < 1e-9
        if any(abs(v - s) > DERIVA for v in vaos) or (escala and abs(s - rotulo) > DERIVA):
            falhas.append("the row at y = %.1f lies at %s, its label reads %g" % (
                y, " ".join("%.1f" % v for v in vaos), rotulo))
        face = face_sob_a_fileira(doc, y, xs)
        if face is None:
            falhas.append("the row at y = %.1f stands on no top face drawn" % y)
            continue
        dentro = corpo_sobre_o_pe(doc, y, xs[len(xs) // 2])
        if dentro is not None:
            falhas.append("the row at y = %.1f stands inside its member: a face of it is drawn %.1f above the studs' foot"
                          % (y, dentro - y))
        inicio, fim = xs[0] - face[0], face[1] - xs[-1]
        if inicio < 0 or fim < 0 or inicio > s + DERIVA or fim > s + DERIVA or abs(inicio - fim) > s + DERIVA:
            falhas.append("the row at y = %.1f from %.1f to %.1f on a face from %.1f to %.1f: end gaps %.1f and %.1f, "
                          "spacing %.1f" % (y, xs[0], xs[-1], face[0], face[1], inicio, fim, s))
    return falhas


def camadas_indefinidas(doc):
    """The layers that entities name and the LAYER table does not hold."""
    definidas = {camada.dxf.name.upper() for camada in doc.layers}
    usadas = {e.dxf.layer for bloco in doc.blocks for e in bloco}
    return sorted(c for c in usadas if c.upper() not in definidas)


def circulos_dos_furos(doc):
    """The hole circles of the sheet (layer FAB-CHAPA) as (centre, radius). A circle that holds a
    smaller one's centre is a disc plate's outline, not a hole."""
    circulos = [(tuple(c.dxf.center)[:2], c.dxf.radius) for c in doc.modelspace().query("CIRCLE")
                if c.dxf.layer == "FAB-CHAPA"]
    return [(c, r) for c, r in circulos
            if not any(s < r and math.dist(c, d) < r for d, s in circulos)]


def diametros_dos_furos(doc):
    """The diameters the sheet's holes are drawn with, each once, to 0.01 mm, smallest first."""
    return sorted({round(2 * r, 2) for _, r in circulos_dos_furos(doc)})


NUMERO = re.compile(r"^\d+(?:\.\d+)?$")


def marcas_sem_furo(doc):
    """The diameter marks (a number written right after its "%%c" sign) that read a diameter no circle of
    the sheet is drawn with: a shop drills what the mark reads, the punch takes the circle."""
    entidades = [e for e in doc.modelspace() if e.dxftype() == "MTEXT"]
    marcas = [float(b.plain_text()) for a, b in zip(entidades, entidades[1:])
              if a.text == "%%c" and NUMERO.match(b.plain_text().strip())]
    desenhados = {round(2 * c.dxf.radius, 2) for c in doc.modelspace().query("CIRCLE")}
    # A hole seen as a dot: two half circles (bulge 1) drawn with a pen as wide as their radius.
    for p in doc.modelspace().query("LWPOLYLINE"):
        v = p.get_points("xyb")
        if len(v) == 2 and p.closed and all(abs(b - 1) < 1e-9 for _, _, b in v):
            desenhados.add(round(math.dist(v[0][:2], v[1][:2]) + p.dxf.const_width, 2))
    return sorted({m for m in marcas if not any(abs(m - d) < 0.005 + 1e-9 for d in desenhados)})


def tamanhos_das_soldas(doc):
    """The sizes the weld symbols read (their whole-millimetre texts on DIM-1; "TIP" is the tail's
    note), smallest first."""
    return sorted(int(t.plain_text()) for t in doc.modelspace().query("MTEXT")
                  if t.dxf.layer == "DIM-1" and INTEIRO.match(t.plain_text().strip()))


# The weld legs a report verifies: "dw = 0.8 cm     Perna da solda das mesas." (the weld named after
# "solda"), and the cold-formed member's weld on its end plate, checked on its effective throat
# "tef = 0.674 cm     Dimensão efetiva da solda", 0.7 times the leg it stands for.
PERNA_DO_RELATORIO = re.compile(r"^\s*dw = (\d+(?:\.\d+)?) cm\s+Perna da solda (.+?)\.\s*$", re.M)
GARGANTA_DO_RELATORIO = re.compile(r"^\s*tef = (\d+(?:\.\d+)?) cm\s+Dimens\S+ efetiva da solda", re.M)
GARGANTA_POR_PERNA = 0.7
# Where a column base's weld stands, by the report's name of it: the web's, the stiffeners', the
# shear bar's under the plate and every other (the flanges', a tube's, a box's all round) at the
# column's outer face.
LUGAR_DA_SOLDA = {"da alma": "alma", "dos enrijecedores": "enrijecedor", "da barra": "barra"}
BASES_DE_PILAR, EMENDAS_TRACIONADAS = (21, 22, 23), (36,)
PERTO_DO_PILAR = 20.0  # mm: a column line ending this far above a weld's arrow stands on that weld's plate


def pernas_do_relatorio(relatorio):
    """The legs (mm) of the report by the weld's place: {place: leg}; a member weld checked on its
    throat is the place "perfil"."""
    pernas = {}
    for valor, nome in PERNA_DO_RELATORIO.findall(relatorio):
        lugar = LUGAR_DA_SOLDA.get(nome.strip(), "face")
        if lugar is not None:
            pernas[lugar] = max(pernas.get(lugar, 0.0), float(valor) * 10.0)
    for valor in GARGANTA_DO_RELATORIO.findall(relatorio):
        pernas["perfil"] = float(valor) * 10.0 / GARGANTA_POR_PERNA
    return pernas


def simbolos_de_solda(doc):
    """Each weld symbol as (the size it reads, its leader's arrow point): the size text on DIM-1 and
    the leader whose elbow lies nearest to it. A leader is a block inserted at its arrow's tip, its
    line a polyline from the arrow to the elbow."""
    msp = doc.modelspace()
    chamadas = []
    for e in msp.query("INSERT"):
        bloco = doc.blocks.get(e.dxf.name)
        linhas = list(bloco.query("LWPOLYLINE")) if bloco is not None else []
        if len(linhas) != 1 or len(linhas[0]) < 2:
            continue
        x, y = e.dxf.insert[0], e.dxf.insert[1]
        cotovelo = linhas[0].get_points("xy")[1]
        chamadas.append([(x, y), (x + cotovelo[0], y + cotovelo[1])])
    simbolos = []
    for t in msp.query("MTEXT"):
        if t.dxf.layer != "DIM-1" or not INTEIRO.match(t.plain_text().strip()) or not chamadas:
            continue
        p = (t.dxf.insert[0], t.dxf.insert[1])
        chamada = min(chamadas, key=lambda c: math.dist(c[1], p))
        simbolos.append((int(t.plain_text()), chamada[0]))
    return simbolos


def pendurada_na_seta(doc, seta):
    """Whether a weld arrow stands at a top corner of a plate outline (layer FAB-CHAPA) that hangs
    below it, under another plate whose underside runs over the arrow: a bar welded under the base
    plate."""
    contornos = [list(p.get_points("xy")) for p in doc.modelspace().query("LWPOLYLINE") if p.dxf.layer == "FAB-CHAPA"]
    pendurada = any(abs(max(y for _, y in c) - seta[1]) < NA_LINHA and min(y for _, y in c) < seta[1] - 1.0
                    and any(math.dist(q, seta) < NA_LINHA for q in c) for c in contornos)
    sob_a_placa = any(abs(min(y for _, y in c) - seta[1]) < NA_LINHA
                      and min(x for x, _ in c) < seta[0] < max(x for x, _ in c) for c in contornos)
    return pendurada and sob_a_placa


def lugar_na_base(doc, seta):
    """Where a column base's weld arrow points in the front elevation: "barra" on the top corner of
    a bar hanging under the plate; "face" on a line of the column
    (layer PERFIL) that ends just above it, "alma" between the column's lines there, else
    "enrijecedor" (a stiffener's edge, above the plate)."""
    pontas = []
    for e in doc.modelspace().query("LINE"):
        if e.dxf.layer == "PERFIL":
            pontas += [(e.dxf.start[0], e.dxf.start[1]), (e.dxf.end[0], e.dxf.end[1])]
    if pendurada_na_seta(doc, seta):
        return "barra"
    logo_acima = [x for x, y in pontas if 0.0 <= y - seta[1] <= PERTO_DO_PILAR and abs(x - seta[0]) <= UMA_VISTA]
    if any(abs(x - seta[0]) < NA_LINHA * 50 for x in logo_acima):
        return "face"
    if logo_acima and min(logo_acima) < seta[0] < max(logo_acima):
        return "alma"
    return "enrijecedor"


def soldas_que_nao_conferem(doc, relatorio, tipo):
    """A weld symbol stands for a weld the report verifies, reading that weld's leg rounded up to the
    millimetre, and every weld the report verifies has its symbol: on a column base, each symbol at
    its weld (the flanges' at the column's face, the web's between them, the stiffeners' on a
    stiffener); on a tension splice, the member's weld on its plate."""
    pernas = pernas_do_relatorio(relatorio)
    simbolos = simbolos_de_solda(doc)
    lido = lambda perna: int(math.ceil(perna - 1e-6))
    achados = []
    if tipo in EMENDAS_TRACIONADAS:
        perna = pernas.get("perfil", pernas.get("face"))
        if perna is None:
            return achados
        if not simbolos:
            achados.append("no weld symbol for the member's weld of %g mm" % perna)
        achados += ["a weld symbol reads %d where the member's weld of %g mm reads %d" % (n, perna, lido(perna))
                    for n, _ in simbolos if n != lido(perna)]
        return achados
    vistos = set()
    for n, seta in simbolos:
        lugar = lugar_na_base(doc, seta)
        vistos.add(lugar)
        if lugar not in pernas:
            achados.append("a weld symbol %d at (%.1f, %.1f) stands for the %s weld, which the report does not verify" % (
                n, seta[0], seta[1], lugar))
        elif n != lido(pernas[lugar]):
            achados.append("the %s weld's symbol at (%.1f, %.1f) reads %d, the report verifies %g mm" % (
                lugar, seta[0], seta[1], n, pernas[lugar]))
    achados += ["the report verifies the %s weld (%g mm) and no symbol stands at it" % (lugar, perna)
                for lugar, perna in sorted(pernas.items()) if lugar not in vistos]
    return achados


def tipo_do_projeto(caminho):
    """The connection type of a project file (its ZuzNumber), 0 when it names none."""
    with open(caminho, encoding="cp1252", errors="replace") as f:
        achado = re.search(r"^ZuzNumber=(\d+)", f.read(), re.M)
    return int(achado.group(1)) if achado else 0


BASE_RIGIDA, BASE_ENGASTADA = 22, 23
# A column base's column on its plate as the verification places it: its depth along H and its width
# along B, each a key of the project times the profiles side by side along it, by the designation's
# first word (and, for "CA", rb_p1: upright its two flanges along H). Every other column, the I and the
# BOX among them, stands d deep and bf wide. The rigid base: d Edit23, bf Edit25, B Edit18, D Edit51,
# the plate H Edit20 x B Edit22; the fixed base: d Edit10, bf Edit12, the plate Edit14 x Edit15.
PEGADAS_DA_COLUNA = {
    BASE_RIGIDA: {
        ("[]", None): (("Edit18", 1), ("Edit23", 1)),   # B, the pair's outer distance, deep; d wide
        ("LL", None): (("Edit51", 1), ("Edit18", 1)),   # D, between the pairs, deep; B wide
        ("LLLM", None): (("Edit51", 1), ("Edit18", 1)),
        ("CA", True): (("Edit25", 2), ("Edit23", 1)),   # 2·bf deep, d wide
        ("CA", False): (("Edit23", 1), ("Edit25", 2)),  # turned: d deep, 2·bf wide
        None: (("Edit23", 1), ("Edit25", 1)),
    },
    BASE_ENGASTADA: {
        ("CA", True): (("Edit12", 2), ("Edit10", 1)),
        ("CA", False): (("Edit10", 1), ("Edit12", 2)),
        None: (("Edit10", 1), ("Edit12", 1)),
    },
}
PLACA_DA_BASE = {BASE_RIGIDA: ("Edit20", "Edit22"), BASE_ENGASTADA: ("Edit14", "Edit15")}
NA_FACE = 0.5  # mm: an outline or a stiffener this near a face stands on it


def chaves_do_projeto(caminho):
    """The keys of a project file and their values, as text."""
    with open(caminho, encoding="cp1252", errors="replace") as f:
        return dict(l.split("=", 1) for l in f.read().splitlines() if "=" in l and not l.startswith(";"))


def pegada_da_coluna(chaves, tipo):
    """A column base's column depth along H and width along B (mm) as the verification places it."""
    palavra = chaves.get("p_coluna", "").split(" ")[0]
    em_pe = chaves.get("rb_p1", "1") == "1"
    pegadas = PEGADAS_DA_COLUNA[tipo]
    lados = pegadas.get((palavra, em_pe if palavra == "CA" else None), pegadas[None])
    return tuple(float(chaves.get(chave, "0") or 0) * vezes for chave, vezes in lados)


def retangulos(doc, camada):
    """The closed four-point polylines of a layer as boxes (x0, y0, x1, y1)."""
    caixas = []
    for e in doc.modelspace().query('LWPOLYLINE[layer=="%s"]' % camada):
        pontos = [(p[0], p[1]) for p in e.get_points()]
        if len(pontos) == 4:
            xs, ys = [x for x, _ in pontos], [y for _, y in pontos]
            caixas.append((min(xs), min(ys), max(xs), max(ys)))
    return caixas


def pilar_fora_do_lugar(doc, chaves, tipo):
    """A column base's plan draws the column as the verification places it, its depth along the
    plate's H (x) and its width along B (y), centred on the plate, with the stiffeners of a rigid base
    against it: "B" along x on the column's sides (their inner faces at width/2), "C" along y in the
    planes of the column's faces (their outer faces at depth/2)."""
    H, B = (float(chaves[chave]) for chave in PLACA_DA_BASE[tipo])
    profundidade, largura = pegada_da_coluna(chaves, tipo)
    contornos = doc.modelspace().query('LWPOLYLINE[layer=="PERFIL"]')
    dentro = lambda caixa, pontos: all(caixa[0] - NA_FACE <= x <= caixa[2] + NA_FACE and
                                       caixa[1] - NA_FACE <= y <= caixa[3] + NA_FACE for x, y in pontos)
    for placa in retangulos(doc, "FAB-CHAPA"):
        if abs(placa[2] - placa[0] - H) > NA_FACE or abs(placa[3] - placa[1] - B) > NA_FACE:
            continue
        pontos = [(p[0], p[1]) for e in contornos for p in e.get_points()
                  if dentro(placa, [(q[0], q[1]) for q in e.get_points()])]
        if not pontos:
            continue  # the loose plate "A", without its column
        xc, yc = (placa[0] + placa[2]) / 2, (placa[1] + placa[3]) / 2
        xs, ys = [x for x, _ in pontos], [y for _, y in pontos]
        achados = []
        if any(abs(a - b) > NA_FACE for a, b in ((min(xs), xc - profundidade / 2), (max(xs), xc + profundidade / 2),
                                                  (min(ys), yc - largura / 2), (max(ys), yc + largura / 2))):
            achados.append("the plan draws the column %.1f x %.1f along (H, B) from (%.1f, %.1f), the verification "
                           "places it %g x %g on the plate's centre" % (
                               max(xs) - min(xs), max(ys) - min(ys), min(xs) - xc, min(ys) - yc, profundidade, largura))
        for e in retangulos(doc, "FAB-CHAPA"):
            if e == placa or not dentro(placa, [(e[0], e[1]), (e[2], e[3])]):
                continue
            if abs(e[2] - e[0] - H) <= NA_FACE:  # "B", along x over the whole plate
                face = min(abs(e[1] - yc), abs(e[3] - yc))
                if abs(face - largura / 2) > NA_FACE:
                    achados.append("a stiffener \"B\" stands %.1f from the column's axis, the column's side at %g" % (
                        face, largura / 2))
            else:  # "C", along y from the plate's edge
                face = max(abs(e[0] - xc), abs(e[2] - xc))
                if abs(face - profundidade / 2) > NA_FACE:
                    achados.append("a stiffener \"C\" has its outer face %.1f from the column's axis, the column's "
                                   "face at %g" % (face, profundidade / 2))
        return achados
    return ["no plan of the plate %g x %g with the column on it" % (H, B)]


def furos_por_vista(doc, distancia=600.0):
    """The hole circles of the sheet grouped into views: circles less than `distancia` apart stand
    in one view. The counts in the order of each view's first circle."""
    centros = [c for c, _ in circulos_dos_furos(doc)]
    grupo = list(range(len(centros)))

    def raiz(i):
        while grupo[i] != i:
            grupo[i] = grupo[grupo[i]]
            i = grupo[i]
        return i

    for i in range(len(centros)):
        for j in range(i + 1, len(centros)):
            if math.dist(centros[i], centros[j]) < distancia:
                grupo[raiz(j)] = raiz(i)
    contagem = {}
    for i in range(len(centros)):
        contagem[raiz(i)] = contagem.get(raiz(i), 0) + 1
    ordem = sorted(contagem, key=lambda r: min(i for i in range(len(centros)) if raiz(i) == r))
    return [contagem[r] for r in ordem]


PERTO_DO_FURO = 1000.0  # mm: a dimension's end this near a hole, on its line, stands in the hole's view


def furos_sem_cota(doc):
    """A shop drills a hole where dimensions put it, in the view it reads: on a connection sheet every
    hole circle (layer FAB-CHAPA) is located across and along, a horizontal dimension ending on its x
    and a vertical one ending on its y, each end within PERTO_DO_FURO of it (from an edge or another
    hole, in that view). The holes missing either, by view."""
    horizontais, verticais = [], []
    for cota in doc.modelspace().query("DIMENSION"):
        if cota.dxf.dimtype & 7 not in (0, 1):
            continue
        p, q = cota.dxf.defpoint2, cota.dxf.defpoint3
        if cota.dxf.dimtype & 7 == 0:
            angulo = math.radians(cota.dxf.get("angle", 0.0))
        else:
            angulo = math.atan2(q.y - p.y, q.x - p.x)
        if abs(math.sin(angulo)) < 1e-6:
            horizontais += [(p.x, p.y), (q.x, q.y)]
        elif abs(math.cos(angulo)) < 1e-6:
            verticais += [(p.x, p.y), (q.x, q.y)]
    faltam = []
    for (x, y), _ in circulos_dos_furos(doc):
        ao_longo = any(abs(px - x) <= NO_DO_FURO and math.dist((px, py), (x, y)) <= PERTO_DO_FURO for px, py in horizontais)
        de_pe = any(abs(py - y) <= NO_DO_FURO and math.dist((px, py), (x, y)) <= PERTO_DO_FURO for px, py in verticais)
        if not (ao_longo and de_pe):
            faltam.append("(%.1f, %.1f) %s" % (x, y, "across and along" if not (ao_longo or de_pe)
                                                else "across" if not ao_longo else "along"))
    return faltam


TRACO_DE_NO = "ACAD_ISO04W100"  # the dashed node lines of a truss
TOLERANCIA_DO_NO = 1e-3           # mm, as the summary's points
MEIA_LARGURA_DO_MONTANTE = 40.0   # mm: a vertical's lines stand this near its node line (a chord's end further)


def linhas(doc, camada, tracejada):
    for e in doc.modelspace().query("LINE"):
        if e.dxf.layer == camada and (e.dxf.get("linetype", "") == TRACO_DE_NO) == tracejada:
            yield e.dxf.start, e.dxf.end


def nos_fora_dos_banzos(doc):
    """A truss elevation is read as a shop reads it: every web member's end node lies on a drawn chord,
    and the outermost top nodes are the top chord's drawn ends.

    An elevation is found by its top chord's node line (a dashed horizontal line, colour 5, on
    REGUA80); its web members are the dashed lines of colour 5 on PERFIL with an end on that line
    (at least two panels of them: the detail's single diagonal is no elevation), its bottom nodes their
    other ends. Each chord is the set of solid horizontal PERFIL lines longer than a panel nearer its
    own node level than the other, within half the truss depth outside it."""
    falhas = []
    eixos = [(a, b) for a, b in linhas(doc, "REGUA80", True) if abs(a.y - b.y) < TOLERANCIA_DO_NO]
    tracejadas = [(a, b) for a, b in linhas(doc, "PERFIL", True)]
    todas = list(linhas(doc, "PERFIL", False))
    cheias = [(a, b) for a, b in todas if abs(a.y - b.y) < TOLERANCIA_DO_NO]

    def chave(p):
        return (round(p.x, 3), round(p.y, 3))
    for eixo in eixos:
        yt = eixo[0].y
        alma = [(a, b) if abs(a.y - yt) < TOLERANCIA_DO_NO else (b, a) for a, b in tracejadas
                if (abs(a.y - yt) < TOLERANCIA_DO_NO) != (abs(b.y - yt) < TOLERANCIA_DO_NO)]
        superiores = [a.x for a, _ in alma]
        x1, x2 = sorted((eixo[0].x, eixo[1].x))
        if len(alma) < 4 or min(superiores) < x1 - TOLERANCIA_DO_NO or max(superiores) > x2 + TOLERANCIA_DO_NO:
            continue
        inferiores = [b for _, b in alma]
        yb = inferiores[0].y
        if any(abs(b.y - yb) > TOLERANCIA_DO_NO for b in inferiores):
            falhas.append("web of the elevation at y = %.3f: bottom nodes on more than one level" % yt)
            continue
        altura = yt - yb
        painel = (max(superiores) - min(superiores)) / len(alma)

        def banzo(nivel, outro):
            # The chord's long faces, then every solid line joined to them end to end (copes, end faces).
            contorno = [(a, b) for a, b in cheias if abs(b.x - a.x) > painel and abs(a.y - nivel) < abs(altura) / 2
                        and abs(a.y - nivel) < abs(a.y - outro)]
            if not contorno:
                return None
            pontas = {chave(p) for a, b in contorno for p in (a, b)}
            resto = [(a, b) for a, b in todas if (a, b) not in contorno]
            cresceu = True
            while cresceu:
                cresceu = False
                for a, b in list(resto):
                    if chave(a) in pontas or chave(b) in pontas:
                        contorno.append((a, b))
                        resto.remove((a, b))
                        pontas |= {chave(a), chave(b)}
                        cresceu = True
            xs = [p.x for a, b in contorno for p in (a, b)]
            return min(xs), max(xs)

        sup, inf = banzo(yt, yb), banzo(yb, yt)
        if sup is None or inf is None:
            falhas.append("elevation at y = %.3f: a chord is not drawn" % yt)
            continue
        for nome, (x1, x2), xs in (("top", sup, superiores), ("bottom", inf, [b.x for b in inferiores])):
            fora = [round(x, 3) for x in xs if x < x1 - TOLERANCIA_DO_NO or x > x2 + TOLERANCIA_DO_NO]
            if fora:
                falhas.append("elevation at y = %.3f: web nodes %s off the %s chord (%.3f to %.3f)"
                              % (yt, fora, nome, x1, x2))
        if abs(min(superiores) - sup[0]) > TOLERANCIA_DO_NO or abs(max(superiores) - sup[1]) > TOLERANCIA_DO_NO:
            falhas.append("elevation at y = %.3f: the web's end nodes %.3f, %.3f are not the top chord's ends "
                          "%.3f, %.3f" % (yt, min(superiores), max(superiores), sup[0], sup[1]))
    return falhas


AO_LADO_DA_CADEIA = 400.0  # mm: hole circles this near a vertical chain's line (in x) stand beside it
PERTO_DA_CADEIA = 100.0    # mm: dimension lines this near each other, over spans that meet, are one chain
NO_DO_FURO = 0.5           # mm: a node of a chain meets a hole whose centre is this near


def circulos_de_furo_ac(doc):
    """The hole circles of a composite-beam sheet (every circle of its model space), as centres."""
    return [tuple(c.dxf.center)[:2] for c in doc.modelspace().query("CIRCLE") if c.dxf.layer != "G-SIMBOLO"]


def cadeias_verticais(doc, larguras):
    """The vertical dimension chains: dimensions whose lines stand within PERTO_DA_CADEIA of each other
    and whose spans meet end to end (a chain whose end links stand off its middle ones is one chain), as
    (x of the line, sorted node heights)."""
    vaos = [c for c in vaos_de_cota(doc, larguras) if abs(c["u"][0]) < 1e-9]
    grupo = list(range(len(vaos)))

    def raiz(i):
        while grupo[i] != i:
            i = grupo[i]
        return i
    for i, a in enumerate(vaos):
        for j in range(i + 1, len(vaos)):
            b = vaos[j]
            if abs(a["linha"] - b["linha"]) < PERTO_DA_CADEIA and \
                    any(abs(p - q) < NA_LINHA for p in a["vao"] for q in b["vao"]):
                grupo[raiz(j)] = raiz(i)
    cadeias = {}
    for i, c in enumerate(vaos):
        cadeias.setdefault(raiz(i), []).append(c)
    # The line's x: v = (-1, 0) for an upward u, so "linha" is -x.
    return [(-membros[0]["linha"], sorted({y for o in membros for y in o["vao"]})) for membros in cadeias.values()
            if len(membros) >= 2]


def furos_fora_das_cadeias(doc, larguras):
    """A composite-beam sheet is drilled from its chains: every hole circle stands at a node of the
    vertical chain of holes nearest to it (a chain of two links or more over it, its line within
    AO_LADO_DA_CADEIA in x)."""
    cadeias = [(x, nos) for x, nos in cadeias_verticais(doc, larguras) if len(nos) >= 4]
    falhas = {}
    for cx, cy in circulos_de_furo_ac(doc):
        sobre = [(abs(x - cx), x, nos) for x, nos in cadeias
                 if abs(x - cx) < AO_LADO_DA_CADEIA and nos[0] + NO_DO_FURO < cy < nos[-1] - NO_DO_FURO]
        if not sobre:
            continue
        _, x, nos = min(sobre)
        if not any(abs(cy - n) <= NO_DO_FURO for n in nos):
            falhas.setdefault((x, tuple(nos)), set()).add(round(cy, 2))
    return ["the chain at x = %.1f (nodes %s) misses the holes at y = %s" % (
        x, " ".join("%.1f" % n for n in nos), " ".join("%.2f" % y for y in sorted(ys))) for (x, nos), ys in falhas.items()]


FILEIRAS_DE_UMA_VISTA = 300.0   # mm: hole rows this near each other (in x) are one view
VISTAS_DE_UMA_PONTA = 1500.0    # mm: an end view stands this near the beam end it shows
ACIMA_DO_ROTULO = 1500.0        # mm: an elevation's holes stand this near above its end labels


def fileiras_de_furos(doc):
    """The vertical hole rows of a sheet: two or more circles on one x, as (x, sorted heights)."""
    colunas = {}
    for x, y in circulos_de_furo_ac(doc):
        colunas.setdefault(round(x, 2), []).append(y)
    fileiras = []
    for x, ys in colunas.items():
        ys = sorted(ys)
        inicio = 0
        for i in range(1, len(ys) + 1):
            if i == len(ys) or ys[i] - ys[i - 1] > FILEIRAS_DE_UMA_VISTA:  # two views on one x
                if i - inicio >= 2:
                    fileiras.append((x, ys[inicio:i]))
                inicio = i
    return sorted(fileiras)


PERTO_DA_COLUNA = 1000.0  # mm: a dimension line this near a hole column (in y) locates it in its view
LARGURA_DA_CHAPA = 400.0  # mm: a support plate's edges stand this near its hole column, either side


def bordas_da_chapa(doc, x, ys):
    """The support plate drawn in outline (layer SINGLE) that a hole column stands on: the distances from
    the column to the plate's nearest edge on each side, each edge reaching over the column's heights (an
    edge drawn in pieces, as the face side of a plate split at its middle, is one edge); None when the
    column stands on no such plate."""
    por_x = {}
    for e in doc.modelspace().query("LINE"):
        if e.dxf.layer == "SINGLE" and abs(e.dxf.start.x - e.dxf.end.x) < NA_LINHA:
            por_x.setdefault(round(e.dxf.start.x, 2), []).append(sorted((e.dxf.start.y, e.dxf.end.y)))
    esquerda, direita = [], []
    for xb, trechos in por_x.items():
        if abs(xb - x) >= LARGURA_DA_CHAPA:
            continue
        juntos = []
        for y0, y1 in sorted(trechos):
            if juntos and y0 <= juntos[-1][1] + NA_LINHA:
                juntos[-1][1] = max(juntos[-1][1], y1)
            else:
                juntos.append([y0, y1])
        if any(y0 <= ys[0] + NA_LINHA and ys[-1] - NA_LINHA <= y1 for y0, y1 in juntos):
            (esquerda if xb < x else direita).append(abs(xb - x))
    return (min(esquerda), min(direita)) if esquerda and direita else None


def colunas_de_furos_sem_cota(doc):
    """A shop drills a plate's hole column where a dimension puts it, reading it in whichever view shows
    the plate: every view of a plate drawn in outline whose holes stand in a vertical row (two or more
    circles on one x) locates that row itself (the elevation, the general view, the support section, the
    detail alike), a horizontal dimension ending on the row's x, from an edge or another hole, whose line
    stands within PERTO_DA_COLUNA of the row."""
    cotas = []
    for cota in doc.modelspace().query("DIMENSION"):
        if cota.dxf.dimtype & 7 != 0 or abs(math.sin(math.radians(cota.dxf.get("angle", 0.0)))) > 1e-9:
            continue
        cotas.append(((cota.dxf.defpoint2[0], cota.dxf.defpoint3[0]), cota.dxf.defpoint[1]))
    falhas = []
    for x, ys in fileiras_de_furos(doc):
        bordas = bordas_da_chapa(doc, x, ys)
        if bordas is None:
            continue
        cotada = any(any(abs(x - px) <= NO_DO_FURO for px in pontas) and
                     ys[0] - PERTO_DA_COLUNA <= y <= ys[-1] + PERTO_DA_COLUNA for pontas, y in cotas)
        if not cotada:
            falhas.append("the plate %.1f and %.1f from its edges, holes %s apart, does not locate its hole column "
                          "at x = %.2f (y %.1f to %.1f) in that view" % (
                              min(bordas), max(bordas), " ".join("%g" % (b - a) for a, b in zip(ys, ys[1:])) or "-",
                              x, ys[0], ys[-1]))
    return falhas


def vistas_de_ponta_fora_da_elevacao(doc):
    """An end view draws a support's holes at the heights the elevation beside it draws them: views
    (hole rows within FILEIRAS_DE_UMA_VISTA of each other, over one band of heights) of the same number
    of holes a row whose bands overlap and that stand within VISTAS_DE_UMA_PONTA of each other hold the
    same heights, to NO_DO_FURO."""
    vistas = []
    for x, ys in fileiras_de_furos(doc):
        for v in vistas:
            if abs(v["x"][-1] - x) < FILEIRAS_DE_UMA_VISTA and len(v["ys"]) == len(ys) and \
                    all(abs(a - b) <= NO_DO_FURO for a, b in zip(v["ys"], ys)):
                v["x"].append(x)
                break
        else:
            vistas.append({"x": [x], "ys": ys})
    # The elevations' views: over an end label "(- a)", which stands under its end's bolt rows.
    msp = doc.modelspace()
    rotulos = [insercao.dxf.insert[1] for insercao in msp.query("INSERT")
               for t in (doc.blocks.get(insercao.dxf.name).query("MTEXT") if doc.blocks.get(insercao.dxf.name) else [])
               if ROTULO_DA_PONTA.match(t.plain_text().strip())]
    vistas = [v for v in vistas if any(0.0 < v["ys"][0] - y < ACIMA_DO_ROTULO for y in rotulos)]
    falhas = []
    for i, a in enumerate(vistas):
        for b in vistas[i + 1:]:
            if len(a["ys"]) != len(b["ys"]) or b["ys"][0] > a["ys"][-1] or a["ys"][0] > b["ys"][-1]:
                continue
            if min(abs(p - q) for p in a["x"] for q in b["x"]) > VISTAS_DE_UMA_PONTA:
                continue
            if any(abs(p - q) > NO_DO_FURO for p, q in zip(a["ys"], b["ys"])):
                falhas.append("holes at x = %.1f stand at y = %s, beside them at x = %.1f at y = %s" % (
                    a["x"][0], " ".join("%.2f" % y for y in a["ys"]), b["x"][0], " ".join("%.2f" % y for y in b["ys"])))
    return falhas


DENSIDADE_DO_ACO = 7850e-9  # kg/mm3
CHAPA = re.compile(r"^CH (\d+(?:\.\d+)?) x (\d+(?:\.\d+)?) x (\d+(?:\.\d+)?)$")
CANTONEIRA = re.compile(r"^L (\d+(?:\.\d+)?) x (\d+(?:\.\d+)?) x (\d+(?:\.\d+)?)$")
PELA_MASSA = re.compile(r"^(?:W|VS|CS|CVS|U) \d+(?:\.\d+)? x (\d+(?:\.\d+)?)$")  # depth x kg/m


def linhas_da_lista(doc):
    """The bill's lines as its cells' texts by column header, top first."""
    textos = [(t.dxf.insert[0], t.dxf.insert[1], t.plain_text().strip()) for t in doc.modelspace().query("MTEXT")]
    colunas = {t: (x, y) for x, y, t in textos if t in ("DESCRICAO", "QUANT.", "PERFIL", "COMPR.(mm)", "PESO(kg)")}
    if len(colunas) < 5:
        return []
    linhas_ = {}
    for x, y, t in textos:
        for coluna, (xc, yc) in colunas.items():
            if abs(x - xc) < NA_LINHA and y < yc - NA_LINHA:
                linhas_.setdefault(round(y, 3), {})[coluna] = t
    return [linhas_[y] for y in sorted(linhas_, reverse=True)]


def pesos_que_nao_conferem(doc):
    """A buyer weighs a composite beam's bill from its own lines (steel 7850 kg/m3): a plate "CH b x h x t"
    and a pair's angles "L a x a x t" (each t (2a - t)) by their sizes, a beam or a rolled channel whose
    designation names its mass per metre ("W 310 x 32.7", "U 75 x 6.1") at that mass over the line's length,
    each times the line's count, within the cell's last digit; no piece weighs 0 (a bolt line has no
    weight cell)."""
    falhas = []
    for l in linhas_da_lista(doc):
        perfil, peso = l.get("PERFIL", ""), l.get("PESO(kg)", "")
        if not peso:
            continue
        if float(peso) == 0.0:
            falhas.append("%s %s weighs 0 kg" % (l.get("DESCRICAO"), perfil))
            continue
        n, comprimento = float(l.get("QUANT.", "0")), float(l.get("COMPR.(mm)") or 0.0)
        chapa, cantoneira, pela_massa = CHAPA.match(perfil), CANTONEIRA.match(perfil), PELA_MASSA.match(perfil)
        if chapa:
            b, h, t = (float(v) for v in chapa.groups())
            esperado = n * b * h * t * DENSIDADE_DO_ACO
        elif cantoneira:
            a, _, t = (float(v) for v in cantoneira.groups())
            esperado = n * t * (2 * a - t) * comprimento * DENSIDADE_DO_ACO
        elif pela_massa:
            esperado = n * float(pela_massa.group(1)) * comprimento / 1000.0
        else:
            continue
        casas = len(peso.split(".")[1]) if "." in peso else 0
        # The cell rounds the weight of the sizes drawn, which the cell's whole millimetres round too.
        folga = 0.5 * 10 ** -casas + 0.002 * esperado
        if abs(float(peso) - esperado) > folga:
            falhas.append("%s %s: %s pieces weigh %.3f kg, the bill reads %s" % (
                l.get("DESCRICAO"), perfil, l.get("QUANT."), esperado, peso))
    return falhas


def montantes_que_nao_conferem(doc):
    """A truss's verticals are cut as drawn: the solid lines of each vertical (PERFIL, within
    MEIA_LARGURA_DO_MONTANTE of a dashed vertical node line and within its node levels) span the length
    its bill line "Montante" lists."""
    comprimentos = [l.get("COMPR.(mm)") for l in linhas_da_lista(doc) if l.get("DESCRICAO") == "Montante"]
    if not comprimentos:
        return []
    compr = float(comprimentos[0])
    nos = [(a, b) for a, b in linhas(doc, "PERFIL", True) if abs(a.x - b.x) < TOLERANCIA_DO_NO]
    cheias = [(a, b) for a, b in linhas(doc, "PERFIL", False) if abs(a.x - b.x) < TOLERANCIA_DO_NO]
    falhas = []
    for a, b in nos:
        y1, y2 = sorted((a.y, b.y))
        ys = [p.y for c, d in cheias if abs(c.x - a.x) < MEIA_LARGURA_DO_MONTANTE and
              y1 - TOLERANCIA_DO_NO < min(c.y, d.y) and max(c.y, d.y) < y2 + TOLERANCIA_DO_NO for p in (c, d)]
        if ys and abs(max(ys) - min(ys) - compr) > ARREDONDAMENTO:
            falhas.append("the vertical at x = %.1f is drawn %.2f long, the bill cuts it %s" % (
                a.x, max(ys) - min(ys), comprimentos[0]))
    return falhas


MEIA_LARGURA_DA_DIAGONAL = 60.0  # mm: a diagonal's edges stand this near its node line, the next parallel one a panel off
PARALELA = 1e-6                  # the sine of the angle below which two lines run the same way


def diagonais_que_nao_conferem(doc):
    """A truss's diagonals are cut as drawn and bought as billed: in each elevation (the dashed PERFIL lines
    running down from a top chord's node line, a dashed horizontal REGUA80 line; at least two, the detail's
    single diagonal being no elevation) the longest solid PERFIL line of each sloping node line (parallel to
    it, within MEIA_LARGURA_DA_DIAGONAL of it and within its ends) is as long as one of the bill's
    "Diagonal" lines lists (an end diagonal the web's end cuts shorter on a line of its own), and each line
    counts, over the quantity of "LISTA DE MATERIAL - mark (Qx)", the elevation's diagonals of its length."""
    linhas_ = [l for l in linhas_da_lista(doc) if l.get("DESCRICAO") == "Diagonal"]
    if not linhas_:
        return []
    cortes = [(float(l.get("COMPR.(mm)")), float(l.get("QUANT.", "0"))) for l in linhas_]
    textos = [t.plain_text().strip() for t in doc.modelspace().query("MTEXT")]
    quantidade = [int(m.group(1)) for t in textos for m in [QUANTIDADE_DA_LISTA.match(t)] if m]
    vigas = quantidade[0] if len(quantidade) == 1 else 1
    eixos = sorted({round(a.y, 3) for a, b in linhas(doc, "REGUA80", True) if abs(a.y - b.y) < TOLERANCIA_DO_NO})
    tracejadas = [(a, b) for a, b in linhas(doc, "PERFIL", True)
                  if abs(a.x - b.x) > TOLERANCIA_DO_NO and abs(a.y - b.y) > TOLERANCIA_DO_NO]
    cheias = list(linhas(doc, "PERFIL", False))
    falhas = []
    for yt in eixos:
        # The node lines with one end on this line and the other below it: an elevation's top chord.
        alma = [(a, b) if abs(a.y - yt) < TOLERANCIA_DO_NO else (b, a) for a, b in tracejadas
                if (abs(a.y - yt) < TOLERANCIA_DO_NO) != (abs(b.y - yt) < TOLERANCIA_DO_NO) and min(a.y, b.y) < yt]
        if len(alma) < 2:
            continue
        desenhadas = [0] * len(cortes)
        for a, b in sorted(alma, key=lambda ab: min(ab[0].x, ab[1].x)):
            comprimento = math.hypot(b.x - a.x, b.y - a.y)
            ux, uy = (b.x - a.x) / comprimento, (b.y - a.y) / comprimento
            arestas = []
            for c, d in cheias:
                lado = math.hypot(d.x - c.x, d.y - c.y)
                if lado < TOLERANCIA_DO_NO or abs(ux * (d.y - c.y) - uy * (d.x - c.x)) > PARALELA * lado:
                    continue
                ao_lado = abs(ux * (c.y - a.y) - uy * (c.x - a.x))
                ao_longo = [ux * (p.x - a.x) + uy * (p.y - a.y) for p in (c, d)]
                if ao_lado < MEIA_LARGURA_DA_DIAGONAL and min(ao_longo) > -MEIA_LARGURA_DA_DIAGONAL and \
                        max(ao_longo) < comprimento + MEIA_LARGURA_DA_DIAGONAL:
                    arestas.append(lado)
            if not arestas:
                falhas.append("the diagonal from (%.1f, %.1f) is not drawn" % (a.x, a.y))
                continue
            linha = next((i for i, (compr, _) in enumerate(cortes)
                          if abs(max(arestas) - compr) <= ARREDONDAMENTO), None)
            if linha is None:
                falhas.append("the diagonal from (%.1f, %.1f) is drawn %.2f long, the bill cuts diagonals %s" % (
                    a.x, a.y, max(arestas), " ".join("%g" % compr for compr, _ in cortes)))
            else:
                desenhadas[linha] += 1
        for (compr, quant), n in zip(cortes, desenhadas):
            if n * vigas != quant:
                falhas.append("the elevation at y %.1f draws %d diagonals %g long (%d for %d beams), "
                              "the bill lists %g" % (yt, n, compr, n * vigas, vigas, quant))
    return falhas


def mesmas_cotas_sem_compressao(comando, dxf, opcoes, nome, larguras):
    """A composite-beam sheet drawn with its span compressed writes the texts of the same sheet drawn at
    full length: the same dimension texts (each the true length of what it dimensions), in the same
    order along each dimension line."""
    i = comando.index("--det-config")
    configuracao = projeto_mudado(comando[i + 1], {"Limite": "0"}, os.path.join(opcoes["--out"], nome + ".inteira.txt"))
    inteira = os.path.join(opcoes["--out"], nome + ".inteira.dxf")
    outro = comando[:i + 1] + [configuracao] + comando[i + 2:]
    outro[outro.index("--dxf") + 1] = inteira
    feito = subprocess.run(outro, capture_output=True, text=True)
    if feito.returncode != 0:
        return ["the full-length sheet: exit %d\n%s" % (feito.returncode, feito.stderr)]
    def textos(arquivo):
        vaos = vaos_de_cota(ezdxf.readfile(arquivo), larguras)
        return sorted(c["texto"] for c in vaos)
    comprimida, cheia = textos(dxf), textos(inteira)
    if comprimida == cheia:
        return []
    so_comprimida = sorted(set(comprimida) - set(cheia))
    so_cheia = sorted(set(cheia) - set(comprimida))
    return ["the compressed sheet's dimension texts differ from the full-length sheet's: %s only compressed, %s only "
            "at full length" % (so_comprimida, so_cheia)]


def projeto_mudado(origem, mudancas, destino):
    """A copy of the project at `destino` with the keys of `mudancas` set to their values; a key the
    project does not hold is an error of the case."""
    with open(origem, encoding="latin-1", newline="") as f:  # every byte as it is, whatever the code page
        linhas = f.read().split("\n")
    faltam = dict(mudancas)
    for i, linha_do_projeto in enumerate(linhas):
        chave = linha_do_projeto.split("=", 1)[0]
        if chave in faltam:
            linhas[i] = chave + "=" + faltam.pop(chave) + ("\r" if linha_do_projeto.endswith("\r") else "")
    if faltam:
        raise ValueError("%s holds no key %s" % (origem, sorted(faltam)))
    with open(destino, "w", encoding="latin-1", newline="") as f:
        f.write("\n".join(linhas))
    return destino


PONTOS_POR_MM = 72 / 25.4
LADO_DA_IMAGEM = 400  # px, the longer side of the page's picture
TINTA = 250           # grey levels below this are ink
BEIRA = 0.15          # of the page: the drawing's outermost ink reaches this near every edge (texts print narrower
                      # than the extents allow them)


FAIXA_DO_TEXTO_DE_COTA = 1.25  # LibreCAD's dimension texts within this factor of their own height


def cotas_fora_de_escala(doc):
    """LibreCAD draws a dimension from the header's sizes, not from the dimension's own block or its
    style overrides: its text $DIMTXT x $DIMSCALE high. The heights of the sheet's dimension texts (as
    their blocks draw them, as ezdxf shows them) that this is not within FAIXA_DO_TEXTO_DE_COTA of (a
    1:1 sheet with $DIMSCALE 10 prints its texts ten times too large)."""
    impressa = doc.header.get("$DIMTXT", 2.5) * doc.header.get("$DIMSCALE", 1.0)
    alturas = set()
    for cota in doc.modelspace().query("DIMENSION"):
        bloco = doc.blocks.get(cota.dxf.geometry)
        alturas |= {round(t.dxf.char_height, 3) for t in (bloco.query("MTEXT") if bloco is not None else [])}
    return sorted(a for a in alturas if not 1 / FAIXA_DO_TEXTO_DE_COTA <= impressa / a <= FAIXA_DO_TEXTO_DE_COTA)


def pagina_do_librecad(dxf, librecad, pasta):
    """A second CAD program prints the sheet: LibreCAD's dxf2pdf takes its page from the drawing's limits,
    so the PDF's page is as large as the limits and the drawing fills it, its ink reaching near every edge
    (a page of the imperial default 12 x 9, or a drawing shifted off its page, fails)."""
    nome = os.path.splitext(os.path.basename(dxf))[0]
    pdf = os.path.join(pasta, nome + ".pdf")
    if os.path.exists(pdf):
        os.remove(pdf)
    subprocess.run([librecad, "dxf2pdf", "-t", pasta, dxf], capture_output=True, text=True,
                   env=dict(os.environ, QT_QPA_PLATFORM="offscreen"), timeout=120)
    if not os.path.exists(pdf):
        return ["LibreCAD's dxf2pdf wrote no PDF"]
    info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True).stdout
    tamanho = re.search(r"Page size:\s+([\d.]+) x ([\d.]+) pts", info)
    doc = ezdxf.readfile(dxf)
    ponto2 = lambda nome_: (doc.header[nome_][0], doc.header[nome_][1])
    (x0, y0), (x1, y1) = ponto2("$LIMMIN"), ponto2("$LIMMAX")
    falhas = []
    largura, altura = (float(v) for v in tamanho.groups())
    if abs(largura - (x1 - x0) * PONTOS_POR_MM) > 1 or abs(altura - (y1 - y0) * PONTOS_POR_MM) > 1:
        falhas.append("the PDF page is %.0f x %.0f pt, the limits %.1f x %.1f mm" % (largura, altura, x1 - x0, y1 - y0))
    (e0, f0), (e1, f1) = ponto2("$EXTMIN"), ponto2("$EXTMAX")
    if e0 < x0 - NA_LINHA or f0 < y0 - NA_LINHA or e1 > x1 + NA_LINHA or f1 > y1 + NA_LINHA:
        falhas.append("the limits (%.1f, %.1f) to (%.1f, %.1f) do not hold the extents" % (x0, y0, x1, y1))
    pgm = subprocess.run(["pdftoppm", "-gray", "-scale-to", str(LADO_DA_IMAGEM), pdf], capture_output=True).stdout
    cabecalho = re.match(rb"P5\s+(\d+)\s+(\d+)\s+\d+\s", pgm)
    w, h = int(cabecalho.group(1)), int(cabecalho.group(2))
    pixels = pgm[cabecalho.end():]
    linhas = [y for y in range(h) if min(pixels[y * w:(y + 1) * w]) < TINTA]
    colunas = [x for x in range(w) if min(pixels[x::w][:h]) < TINTA]
    if not linhas:
        return falhas + ["the PDF page shows nothing"]
    beira_x, beira_y = BEIRA * w, BEIRA * h
    if colunas[0] > beira_x or colunas[-1] < w - 1 - beira_x or linhas[0] > beira_y or linhas[-1] < h - 1 - beira_y:
        falhas.append("the drawing does not fill its PDF page: ink from (%d, %d) to (%d, %d) of %d x %d px" % (
            colunas[0], linhas[0], colunas[-1], linhas[-1], w, h))
    return falhas


def resumo(caminho):
    doc = ezdxf.readfile(caminho)
    return "".join(linha(e) + "\n" for e in doc.modelspace())


def confere(dxf, opcoes, atualizar, extras):
    """The structural checker, no number that is not finite, ezdxf's audit and the golden summary."""
    nome = os.path.splitext(os.path.basename(dxf))[0]
    falhas = []
    checagem = subprocess.run([opcoes["--checker"], dxf], capture_output=True, text=True)
    if checagem.returncode != 0:
        falhas.append("%s: structural checker: %s" % (nome, checagem.stdout + checagem.stderr))
    with open(dxf, encoding="cp1252", errors="replace") as f:
        if NAO_FINITO.search(f.read()):
            falhas.append("%s: a number that is not finite" % nome)
    try:
        doc = ezdxf.readfile(dxf)
        indefinidas = camadas_indefinidas(doc)
        sobrepostos = textos_de_cota_sobrepostos(doc, opcoes["larguras"])
        deslocados = textos_sobre_outro_vao(doc, opcoes["larguras"])
        vistas = furos_por_vista(doc)
        diametros = diametros_dos_furos(doc)
        marcas = marcas_sem_furo(doc)
        soldas = tamanhos_das_soldas(doc)
        medidas = vaos_de_cota(doc, opcoes["larguras"])
        textos_da_folha = {t.plain_text() if t.dxftype() == "MTEXT" else t.dxf.text
                           for bloco in doc.blocks for t in bloco.query("TEXT MTEXT")}
        trelica = nos_fora_dos_banzos(doc) if extras.get("ac") else []
        comprimentos = comprimentos_que_nao_conferem(doc) if extras.get("ac") else []
        furos_fora = furos_fora_das_cadeias(doc, opcoes["larguras"]) + vistas_de_ponta_fora_da_elevacao(doc) \
            + colunas_de_furos_sem_cota(doc) if extras.get("ac") else []
        pesos = pesos_que_nao_conferem(doc) + montantes_que_nao_conferem(doc) + diagonais_que_nao_conferem(doc) \
            if extras.get("ac") else []
        studs = studs_que_nao_conferem(doc) if extras.get("ac") else []
        somas = cadeias_ac_que_nao_somam(doc, opcoes["larguras"]) if extras.get("ac") else []
        tipo = extras.get("tipo", 0)
        soldas_fora = soldas_que_nao_conferem(doc, extras["relatorio"], tipo) \
            if extras.get("relatorio") and tipo in BASES_DE_PILAR + EMENDAS_TRACIONADAS else []
        chaves = chaves_do_projeto(extras["projeto"]) if tipo in PLACA_DA_BASE else {}
        # A tube stands on a disc or is drawn at the size its designation names: its place is its centre.
        pilar_fora = pilar_fora_do_lugar(doc, chaves, tipo) \
            if tipo in PLACA_DA_BASE and not chaves.get("p_coluna", "").startswith("TUBO") else []
        # The composite beams' sheets, solid web and truss: no text over another.
        textos_uns_sobre_outros = textos_sobrepostos(doc, opcoes["larguras"]) if extras.get("ac") else []
        ligacao = not extras.get("ac") and not extras.get("terca")
        titulos = titulos_sobre_cotas(doc, opcoes["larguras"]) if ligacao else []
        sem_cota = furos_sem_cota(doc) if ligacao else []
        # The connection sheets: no text over another. The connection and purlin sheets: each span one
        # number in every chain of its view.
        textos_da_ligacao = textos_sobrepostos_na_folha_de_ligacao(doc, opcoes["larguras"]) if ligacao else []
        # Every sheet, one span one number: the same two places in any two measures of the sheet (views
        # drawn in line), the same run of parts wherever it is measured again.
        dois_numeros = vaos_lidos_de_dois_modos(doc, opcoes["larguras"]) + \
            cadeias_iguais_lidas_de_dois_modos(doc, opcoes["larguras"]) + \
            elos_iguais_lidos_de_dois_modos(doc, opcoes["larguras"], not extras.get("ac") or
                                            abs(fator_de_comprimento(doc) - 1.0) < 1e-9)
        # A sheet drawn to scale reads each length: a lone dimension or an overall to the half millimetre,
        # a link to the millimetre. A purlin sheet writes true lengths over views drawn to other scales,
        # and a compressed span's elevation over shorter spans.
        fora_do_comprimento = [] if extras.get("terca") else cotas_fora_do_comprimento(
            doc, opcoes["larguras"], not extras.get("ac") or abs(fator_de_comprimento(doc) - 1.0) < 1e-9)
        selo = textos_fora_das_celulas(doc, opcoes["larguras"], opcoes["larguras_romans"])
        fora_de_escala = cotas_fora_de_escala(doc)
        impressa = (doc.header.get("$DIMTXT", 2.5), doc.header.get("$DIMSCALE", 1.0))
        # The connection sheets; a purlin sheet writes true lengths over spans drawn to another scale, and
        # so does a composite-beam elevation of a compressed span: there the texts must add up.
        cadeias = cadeias_que_nao_fecham(doc, opcoes["larguras"], not extras.get("ac") and not extras.get("terca"))
        auditor = doc.audit()
        if auditor.has_errors:
            falhas.append("%s: ezdxf audit: %s" % (nome, [e.message for e in auditor.errors]))
        if auditor.fixes:
            falhas.append("%s: ezdxf audit fixed: %s" % (nome, [e.message for e in auditor.fixes]))
    except Exception as erro:
        return falhas + ["%s: ezdxf does not load it: %s" % (nome, erro)]
    if opcoes.get("--librecad"):
        for falha in pagina_do_librecad(dxf, opcoes["--librecad"], opcoes["--out"]):
            falhas.append("%s: printed by LibreCAD: %s" % (nome, falha))
    if indefinidas:
        falhas.append("%s: layers not in the LAYER table: %s" % (nome, indefinidas))
    for par in sobrepostos:
        falhas.append("%s: dimension texts overlap: %s" % (nome, par))
    for texto in deslocados:
        falhas.append("%s: a dimension text stands over another span: %s" % (nome, texto))
    for falha in cadeias:
        falhas.append("%s: a dimension chain does not close: %s" % (nome, falha))
    for falha in trelica:
        falhas.append("%s: %s" % (nome, falha))
    for falha in somas:
        falhas.append("%s: one length, two numbers: %s" % (nome, falha))
    for falha in soldas_fora:
        falhas.append("%s: a weld symbol and the report disagree: %s" % (nome, falha))
    for falha in pilar_fora:
        falhas.append("%s: the column is not where the verification places it: %s" % (nome, falha))
    for par in textos_uns_sobre_outros:
        falhas.append("%s: texts overlap: %s" % (nome, par))
    if fora_de_escala:
        falhas.append("%s: LibreCAD prints the dimension texts %s mm high %g mm high ($DIMTXT %g x $DIMSCALE %g)" % (
            nome, fora_de_escala, impressa[0] * impressa[1], impressa[0], impressa[1]))
    for falha in textos_da_ligacao:
        falhas.append("%s: texts overlap on the connection sheet: %s" % (nome, falha))
    for falha in dois_numeros:
        falhas.append("%s: one span, two numbers: %s" % (nome, falha))
    for falha in fora_do_comprimento:
        falhas.append("%s: a dimension reads off its length: %s" % (nome, falha))
    for falha in titulos:
        falhas.append("%s: a title over a dimension: %s" % (nome, falha))
    if sem_cota:
        falhas.append("%s: holes no dimension of their view locates: %s" % (nome, " ".join(sem_cota)))
    for falha in selo:
        falhas.append("%s: a title-block text out of its cell: %s" % (nome, falha))
    for falha in comprimentos:
        falhas.append("%s: the beam's lengths disagree: %s" % (nome, falha))
    for falha in furos_fora:
        falhas.append("%s: a hole drawn off its placement: %s" % (nome, falha))
    for falha in pesos:
        falhas.append("%s: a bill line's weight: %s" % (nome, falha))
    for falha in studs:
        falhas.append("%s: the studs drawn, their label and the bill disagree: %s" % (nome, falha))
    for texto in extras.get("textos", []):
        if texto not in textos_da_folha:
            falhas.append("%s: the sheet holds no text %r" % (nome, texto))
    for texto, vao in extras.get("cotas", []):
        if not any(c["texto"] == texto and abs(c["vao"][1] - c["vao"][0] - vao) < NA_LINHA for c in medidas):
            falhas.append("%s: no dimension reads %s over a span of %.2f" % (nome, texto, vao))
    if "furos" in extras and vistas != extras["furos"]:
        falhas.append("%s: holes per view %s, the bolt count gives %s" % (nome, vistas, extras["furos"]))
    if 0 in soldas:
        falhas.append("%s: a weld symbol reads 0 (a weld that is not there): %s" % (nome, soldas))
    if "soldas" in extras and soldas != extras["soldas"]:
        falhas.append("%s: weld symbols read %s, the verified legs rounded up give %s" % (nome, soldas, extras["soldas"]))
    if marcas:
        falhas.append("%s: diameter marks %s read no hole drawn (holes %s)" % (nome, marcas, diametros))
    if "diametros" in extras and diametros != extras["diametros"]:
        falhas.append("%s: holes drawn with diameters %s, the verification's holes are %s" % (
            nome, diametros, extras["diametros"]))
    atual = resumo(dxf)
    ouro = os.path.join(opcoes["--golden"], nome + ".txt")
    if atualizar:
        with open(ouro, "w", encoding="utf-8", newline="\n") as f:
            f.write(atual)
        return falhas
    if not os.path.exists(ouro):
        return falhas + ["%s: no golden summary %s" % (nome, ouro)]
    with open(ouro, encoding="utf-8") as f:
        esperado = f.read()
    if esperado != atual:
        e, a = esperado.splitlines(), atual.splitlines()
        n = next((i for i in range(min(len(e), len(a))) if e[i] != a[i]), min(len(e), len(a)))
        falhas.append("%s: summary differs at line %d (%d lines, golden %d)\n  golden: %s\n  now:    %s" % (
            nome, n + 1, len(a), len(e), e[n] if n < len(e) else "(end)", a[n] if n < len(a) else "(end)"))
    return falhas


def corrida(args):
    atualizar = "--update" in args
    args = [a for a in args if a != "--update"]
    opcoes = dict(zip(args[0::2], args[1::2]))
    parte, partes = (int(n) for n in opcoes.get("--shard", "0/1").split("/"))
    os.makedirs(opcoes["--out"], exist_ok=True)
    falhas = []
    casos = []
    with open(opcoes["--cases"], encoding="utf-8") as f:
        for bruto in f:
            bruto = bruto.strip()
            if not bruto or bruto.startswith("#"):
                continue
            casos.append([c.strip() for c in bruto.split("|")])
    casos = casos[parte::partes]
    opcoes["larguras"] = larguras_da_fonte(opcoes["--fonte"])
    opcoes["larguras_romans"] = larguras_da_fonte(opcoes["--romans"])
    for caso in casos:
        nome, projeto, respostas, codigo = caso[:4]
        extras = {}
        for item in (caso[4].split() if len(caso) > 4 else []):
            chave, _, valor = item.partition("=")
            if chave == "furos":
                extras[chave] = [int(n) for n in valor.split(",")]
            elif chave == "soldas":
                extras[chave] = sorted(int(n) for n in valor.split(","))
            elif chave == "diametros":
                extras[chave] = sorted(float(d) for d in valor.split(","))
            elif chave == "textos":
                extras[chave] = [t.replace("_", " ") for t in valor.split(";")]
            elif chave == "cotas":
                extras[chave] = [(t, float(v)) for t, v in (par.split(":") for par in valor.split(","))]
            elif chave == "muda":
                extras[chave] = {k: v.replace("_", " ") for k, v in (par.split(":", 1) for par in valor.split(","))}
            else:
                extras[chave] = valor.replace("_", " ")
        extras["ac"] = projeto.startswith("ac:")
        serie = extras["terca"] = projeto.startswith("terca:")
        dxf = os.path.join(opcoes["--out"], nome + ".dxf")
        for antigo in [dxf] * os.path.exists(dxf) + glob.glob(os.path.join(opcoes["--out"], nome + "-*.dxf")):
            os.remove(antigo)

        def como_digitado(caminho, extensao):
            """The project file at `caminho` under --tests, or its copy with the case's keys changed."""
            caminho = os.path.join(opcoes["--tests"], caminho)
            if "muda" not in extras:
                return caminho
            return projeto_mudado(caminho, extras["muda"], os.path.join(opcoes["--out"], nome + extensao))

        try:
            if serie:
                comando = [opcoes["--batch"], "--terca", como_digitado(projeto[len("terca:"):], ".txt"), "--dxf", dxf]
            elif projeto.startswith("ac:"):
                parametros, configuracao = projeto[len("ac:"):].split(";")
                comando = [opcoes["--batch"], "--ac", como_digitado(parametros, ".txt"),
                           "--det-config", os.path.join(opcoes["--tests"], configuracao), "--dxf", dxf]
            else:
                arquivo = como_digitado(projeto, ".kxn")
        except ValueError as erro:
            falhas.append("%s: %s" % (nome, erro))
            continue
        if not serie and not projeto.startswith("ac:"):
            relatorio = os.path.join(opcoes["--out"], nome + ".relatorio.txt")
            if os.path.exists(relatorio):
                os.remove(relatorio)
            extras["tipo"] = tipo_do_projeto(arquivo)
            extras["projeto"] = arquivo
            comando = [opcoes["--batch"], arquivo, "--dxf", dxf, "--report-text", relatorio]
        for r in respostas.split():
            comando += ["--answer", r]
        feito = subprocess.run(comando, capture_output=True, text=True)
        if feito.returncode != int(codigo):
            falhas.append("%s: exit %d, expected %s\n%s" % (nome, feito.returncode, codigo, feito.stderr))
            continue
        if "erro" in extras and extras["erro"] not in feito.stderr:
            falhas.append("%s: the error stream does not say %r:\n%s" % (nome, extras["erro"], feito.stderr))
        if int(codigo) in (2, 3):  # the verification refused the inputs, or the drawing ended with its message: no file
            if os.path.exists(dxf):
                falhas.append("%s: a drawing that failed wrote %s" % (nome, dxf))
            continue
        if not serie and not projeto.startswith("ac:") and os.path.exists(relatorio):
            with open(relatorio, encoding="utf-8", errors="replace") as f:
                extras["relatorio"] = f.read()
        if serie:
            arquivos = sorted(glob.glob(os.path.join(opcoes["--out"], nome + "-*.dxf")),
                              key=lambda a: int(a[a.rindex("-") + 1:-4]))
            if not arquivos:
                falhas.append("%s: no drawing of the series was written" % nome)
        else:
            arquivos = [dxf]
        for arquivo in arquivos:
            falhas += confere(arquivo, opcoes, atualizar, extras)
        if "inteira" in extras:
            falhas += [nome + ": " + f for f in mesmas_cotas_sem_compressao(comando, dxf, opcoes, nome, opcoes["larguras"])]
    for f in falhas:
        print("FAIL", f)
    print("%d cases, %d failures" % (len(casos), len(falhas)))
    return 1 if falhas else 0


if __name__ == "__main__":
    if len(sys.argv) == 2:
        sys.stdout.write(resumo(sys.argv[1]))
        sys.exit(0)
    sys.exit(corrida(sys.argv[1:]))
