// The bill of materials of whole composite-beam sheets read against the sheet's own drawing, as a
// fabricator reads it: each piece's length measured on the entities drawn, the bolts counted where
// they are drawn, the weights worked by hand from the sections (steel 7850 kg/m3).

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "FixturasDeDesenho.h"
#include "platform/text/NumberText.h"
#include "vuzarod/drawing/DbCurves.h"
#include "vuzarod/drawing/DbDimension.h"
#include "vuzarod/drawing/DbText.h"
#include "vuzarod/engines/AcVuzarodmento.h"

namespace pelvarn {
namespace {

namespace fs = std::filesystem;

constexpr double kAco = 7850.0;         // kg/m3
constexpr double kEixoDaElevacao = 1500.0;  // the elevation's beam (truss: top chord) axis on the sheet
constexpr double kMeiaFaixa = 400.0;    // the elevation's band, either way of its axis

// One row of the table: description, quantity, designation, length, weight, as written.
struct LinhaDaLista {
  std::string descricao, quant, perfil, compr, peso;
};

// The table "LISTA DE MATERIAL" of a drawn sheet: its title and rows (five texts a row, after
// the five column heads).
struct Lista {
  std::string titulo;
  std::vector<LinhaDaLista> linhas;
  const LinhaDaLista* Linha(const std::string& descricao) const {
    for (const LinhaDaLista& l : linhas)
      if (l.descricao == descricao) return &l;
    return nullptr;
  }
  std::vector<const LinhaDaLista*> Todas(const std::string& descricao) const {
    std::vector<const LinhaDaLista*> v;
    for (const LinhaDaLista& l : linhas)
      if (l.descricao == descricao) v.push_back(&l);
    return v;
  }
};

Lista LeLista(const CAcVuzarodmento& e) {
  const auto textos = teste::ObjetosDesenhados<vxDbMText>(e, "vxDbMText");
  Lista lista;
  const auto titulo = std::find_if(textos.begin(), textos.end(),
                                   [](const vxDbMText* t) { return t->contents.rfind("LISTA DE MATERIAL", 0) == 0; });
  if (titulo == textos.end()) return lista;
  lista.titulo = (*titulo)->contents;
  constexpr std::ptrdiff_t kCabecalho = 5;
  for (auto t = titulo + 1 + kCabecalho; textos.end() - t >= 5; t += 5) {
    lista.linhas.push_back({t[0]->contents, t[1]->contents, t[2]->contents, t[3]->contents, t[4]->contents});
  }
  return lista;
}

// The longest horizontal line drawn on layer PERFIL within the band of heights.
double MaisLongaHorizontal(const CAcVuzarodmento& e, double y1, double y2) {
  double maior = 0.0;
  for (const vxDbLine* l : teste::ObjetosDesenhados<vxDbLine>(e, "vxDbLine", "PERFIL")) {
    if (l->start.y != l->end.y || l->start.y < y1 || l->start.y > y2) continue;
    maior = std::max(maior, std::fabs(l->end.x - l->start.x));
  }
  return maior;
}

// The web's node lines of the lower elevation (dashed, colour 5) over a truss L long, sloping or
// upright.
std::vector<const vxDbLine*> LinhasDeNo(const CAcVuzarodmento& e, double L, bool inclinadas) {
  constexpr double kFolga = 1e-3;
  std::vector<const vxDbLine*> v;
  for (const vxDbLine* l : teste::ObjetosDesenhados<vxDbLine>(e, "vxDbLine")) {
    if (l->colour != 5 || l->linetype != "ACAD_ISO04W100") continue;
    if (std::max(l->start.y, l->end.y) > kEixoDaElevacao + 1.0 || std::min(l->start.y, l->end.y) < 0.0) continue;
    if (std::min(l->start.x, l->end.x) < -kFolga || std::max(l->start.x, l->end.x) > L + kFolga) continue;
    const bool vertical = std::fabs(l->start.x - l->end.x) < 1e-6;
    const bool horizontal = std::fabs(l->start.y - l->end.y) < 1e-6;
    if (!horizontal && vertical != inclinadas) v.push_back(l);
  }
  return v;
}

double Comprimento(const vxDbLine* l) { return std::hypot(l->end.x - l->start.x, l->end.y - l->start.y); }

// The longest solid line on layer PERFIL parallel to a node line and within kMeiaLargura of it
// between its ends: the longest edge of the member drawn on it.
double ArestaMaisLonga(const CAcVuzarodmento& e, const vxDbLine* no) {
  constexpr double kMeiaLargura = 60.0, kParalela = 1e-6;
  const double L = Comprimento(no);
  const double ux = (no->end.x - no->start.x) / L, uy = (no->end.y - no->start.y) / L;
  double maior = 0.0;
  for (const vxDbLine* l : teste::ObjetosDesenhados<vxDbLine>(e, "vxDbLine", "PERFIL")) {
    if (l->linetype == "ACAD_ISO04W100") continue;
    const double lado = Comprimento(l);
    if (std::fabs(ux * (l->end.y - l->start.y) - uy * (l->end.x - l->start.x)) > kParalela * lado) continue;
    const double aoLado = std::fabs(ux * (l->start.y - no->start.y) - uy * (l->start.x - no->start.x));
    const double a = ux * (l->start.x - no->start.x) + uy * (l->start.y - no->start.y);
    const double b = ux * (l->end.x - no->start.x) + uy * (l->end.y - no->start.y);
    if (aoLado < kMeiaLargura && std::min(a, b) > -kMeiaLargura && std::max(a, b) < L + kMeiaLargura) {
      maior = std::max(maior, lado);
    }
  }
  return maior;
}

// The lengths the aligned dimensions of the drawing measure along a node line's direction.
std::vector<double> CotasAoLongo(const CAcVuzarodmento& e, const vxDbLine* no) {
  constexpr double kParalela = 1e-6;
  const double L = Comprimento(no);
  const double ux = (no->end.x - no->start.x) / L, uy = (no->end.y - no->start.y) / L;
  std::vector<double> v;
  for (const vxDbDimension* d : teste::ObjetosDoModelo<vxDbDimension>(e, "vxDbAlignedDimension")) {
    const double dx = d->points[4].x - d->points[3].x, dy = d->points[4].y - d->points[3].y;
    const double medida = std::hypot(dx, dy);
    if (medida > 0.0 && std::fabs(ux * dy - uy * dx) < kParalela * medida) v.push_back(medida);
  }
  return v;
}

// The bolts drawn in the elevation's band, with holes of radius r: those between the beam's drawn
// ends [0, L] (through the web: angles' legs on the web, or a plate) and those of the end views
// beyond them (the outstanding legs on the support), on each side.
struct ParafusosDesenhados {
  int almaE = 0, almaD = 0, vistaE = 0, vistaD = 0;
};
ParafusosDesenhados ContaParafusos(const CAcVuzarodmento& e, double r, double L) {
  ParafusosDesenhados p;
  for (const vxDbCircle* c : teste::ObjetosDesenhados<vxDbCircle>(e, "vxDbCircle")) {
    if (std::fabs(c->radius - r) > 1e-6 || std::fabs(c->centre.y - kEixoDaElevacao) > kMeiaFaixa) continue;
    const double x = c->centre.x;
    if (x < 0.0) {
      ++p.vistaE;
    } else if (x > L) {
      ++p.vistaD;
    } else {
      ++(x < L / 2 ? p.almaE : p.almaD);
    }
  }
  return p;
}

// A drawn stud bolt of the elevation: its shank and head polylines, measured.
struct StudDesenhado {
  double diametro = 0.0, fuste = 0.0, cabeca = 0.0, alturaDaCabeca = 0.0;
};
StudDesenhado PrimeiroStud(const CAcVuzarodmento& e) {
  StudDesenhado s;
  const auto partes = teste::ObjetosDesenhados<vxDbPolyline>(e, "vxDbPolyline", "STUD-BOLT");
  if (partes.size() < 2) return s;
  const auto medidas = [](const vxDbPolyline* p) {
    double x1 = 1e30, x2 = -1e30, y1 = 1e30, y2 = -1e30;
    for (const auto& v : p->vertices) {
      x1 = std::min(x1, v.x), x2 = std::max(x2, v.x), y1 = std::min(y1, v.y), y2 = std::max(y2, v.y);
    }
    return std::array<double, 2>{x2 - x1, y2 - y1};
  };
  const auto fuste = medidas(partes[0]), cabeca = medidas(partes[1]);
  s.diametro = fuste[0];
  s.fuste = fuste[1];
  s.cabeca = cabeca[0];
  s.alturaDaCabeca = cabeca[1];
  return s;
}

// The length of the angles of a support detail: its side lines, 50 either way of the detail's
// centre, which stands 150 right of its title's insertion.
double ComprimentoDasCantoneirasNoDetalhe(const CAcVuzarodmento& e) {
  for (const vxDbMText* t : teste::ObjetosDesenhados<vxDbMText>(e, "vxDbMText")) {
    if (t->contents != "APOIOS" && t->contents != "APOIO DIREITO") continue;
    const double xR = t->insertionPoint.x + 150.0 + 50.0;
    double maior = 0.0;
    for (const vxDbLine* l : teste::ObjetosDesenhados<vxDbLine>(e, "vxDbLine", "PERFIL")) {
      if (std::fabs(l->start.x - xR) > 1e-3 || std::fabs(l->end.x - xR) > 1e-3) continue;
      if (l->start.y > t->insertionPoint.y) continue;
      maior = std::max(maior, std::fabs(l->end.y - l->start.y));
    }
    return maior;
  }
  return 0.0;
}

double Numero(const std::string& texto) { return texto.empty() ? 0.0 : std::stod(texto); }

CAcVuzarodmento* Desenha(CAcVuzarodmento& e, const char* projeto, const char* configuracao,
                          const std::vector<std::pair<const char*, const char*>>& mudancas) {
  const fs::path fixturas = fs::path(PELVARN_TEST_DATA_DIR) / "vuzarod/engines/fixtures";
  std::ifstream arquivo(fixturas / projeto);
  std::stringstream texto;
  texto << arquivo.rdbuf();
  e.Parametros.SetText(texto.str());
  for (const auto& [chave, valor] : mudancas) e.Parametros.SetValue(chave, valor);
  e.ArquivoDeConfiguracao = (fixturas / configuracao).string();
  e.Nome = (teste::PastaDosDesenhos() / (std::string("lista-") + projeto + ".dxf")).string();
  e.Vuzarodr();
  return &e;
}

class AcListaDeMaterial : public teste::EnsaioDeVigaMista {};

// Two solid-web sheets, two beams each ("Quantidade" 2), 7300 span, W 310 x 32.7 given 32.7 kg/m,
// 24 studs 19 x 105, bolts 19.05 in holes of 20.55 (radius 10.275), det_config "parafusada" "1".
//
// ac_apoios_separados: angles 3" x 1/4" (75 x 6.35) at supporting-beam webs both ends, three holes
// a row at 35 + 70 + 70 + 35 = 210. The beam is drawn 7300 - 2 x (7.7/2 + 6.35 + 1) = 7277.6
// between its set-backs; 2 x 7.2776 x 32.7 = 475.96 kg. Each angle 6.35 (2 x 75 - 6.35) = 912.18 mm2,
// 912.18e-6 x 0.21 x 7850 = 1.5037 kg; eight of them (two a support, two beams) 12.03 kg. The bolts
// drawn: three in the web legs at each end and three in each outstanding leg of each end view,
// 2 x (3 + 6 + 3 + 6) = 36 (the bill had 48).
// ac_chapas_largas: plates at a supporting-beam web (left, 3 bolts, 8 thick) and at a column flange
// (right, 2 bolts, 9.5 thick): the general view's span runs from the left support's axis 102.65
// before the beam's end to the right one's 293.8 past it, so the beam is drawn 7300 - 396.45 =
// 6903.55 ("6904"; the bill had 7300); 2 x 6.90355 x 32.7 = 451.49 kg. Plates 181 x 376 x 8: 0.181 x 0.376 x 0.008 x 7850 = 4.2739 kg,
// 8.55 for two; 251 x 213 x 9.5: 3.98699 kg, 7.97 for two. Bolts 2 x (3 + 2) = 10.
// ac_pilar_alma_soldada_pendurada: folded angles 80 x 4.75 at column webs, one description, the legs
// on the web welded ("parafusada" "0"), two holes of 17.5 (bolts 16, A307) a row at 40 + 75 + 40 =
// 155: the beam drawn 7300 - 2 x 10.75 = 7278.5, 2 x 7.2785 x 32.7 = 476.01 kg; each angle
// 4.75 (160 - 4.75) = 737.44 mm2, 737.44e-6 x 0.155 x 7850 = 0.8973 kg, eight 7.18 kg; no bolt in
// the welded legs, two in each outstanding leg: 2 x 2 x (2 + 2) = 16 (the bill already had 16).
// The studs, as drawn: shank 19 across up to 0.75 x 105 + 5 = 83.75, head 44 across over 21.25:
// pi/4 (19^2 x 83.75 + 44^2 x 21.25) = 56056.9 mm3, 0.440046 kg; 48 of them 21.12 kg (the bill had 0).
TEST_F(AcListaDeMaterial, SolidWebBillReadsTheSheetsGeometry) {
  struct Cantoneira {
    double aba = 0, espessura = 0, comprimento = 0;
  };
  struct Caso {
    const char* projeto;
    const char* configuracao;
    bool cantoneiras;  // both ends
    bool unica;        // one description: one end view for both ends
    double comprimento, pesoDaViga;
    std::vector<std::pair<std::string, std::string>> apoios;  // designation, weight
    Cantoneira cantoneira;
    double diametro;  // bolt
    const char* grau;
    int parafusos;
  };
  const Caso casos[] = {
      {"ac_apoios_separados.txt", "ac_det_config.txt", true, false, 7277.6, 475.96, {{"L 75 x 75 x 6.35", "12.03"}},
       {75, 6.35, 210}, 19.05, "Parafusos: A325", 36},
      {"ac_chapas_viga_e_mesa.txt", "ac_det_config_chapa_2.txt", false, false, 6903.55, 451.49,
       {{"CH 181 x 376 x 8", "8.55"}, {"CH 251 x 213 x 9.5", "7.97"}}, {}, 19.05, "Parafusos: A325", 8},  // 2 + 2 per beam
      {"ac_pilar_alma_cantoneira_dobrada_soldada.txt", "ac_det_config_soldada_pendurada.txt", true, true, 7278.5,
       476.01, {{"L 80 x 80 x 4.75", "7.18"}}, {80, 4.75, 155}, 16, "Parafusos: A307", 16},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.projeto);
    CAcVuzarodmento e;
    Desenha(e, c.projeto, c.configuracao, {{"pesototal", "32.7"}});
    const Lista lista = LeLista(e);
    EXPECT_EQ(lista.titulo, "LISTA DE MATERIAL - VM-1  (2x)");
    constexpr int Q = 2;
    const double d = 313;

    // The beam: its drawn length (the elevation's uncut bottom flange) and weight.
    const LinhaDaLista* viga = lista.Linha("VM-1");
    ASSERT_TRUE(viga);
    const double L = MaisLongaHorizontal(e, kEixoDaElevacao - d / 2 - 1, kEixoDaElevacao + d / 2 + 1);
    EXPECT_NEAR(L, c.comprimento, 1e-3);
    EXPECT_EQ(viga->quant, "2");
    EXPECT_EQ(viga->perfil, "W 310 x 32.7");
    EXPECT_EQ(viga->compr, text::FormatFloat(L, "#."));
    EXPECT_NEAR(Numero(viga->peso), Q * L / 1000 * 32.7, 0.006);
    EXPECT_NEAR(Numero(viga->peso), c.pesoDaViga, 1e-9);

    // The studs: their height and volume measured on the drawn stud.
    const LinhaDaLista* studs = lista.Linha("Conectores");
    ASSERT_TRUE(studs);
    const StudDesenhado s = PrimeiroStud(e);
    EXPECT_NEAR(s.diametro, 19, 1e-9);
    EXPECT_NEAR(s.fuste + s.alturaDaCabeca, 105, 1e-9);
    EXPECT_EQ(studs->quant, "48");
    EXPECT_EQ(studs->compr, text::FormatFloat(s.fuste + s.alturaDaCabeca, "#."));
    const double volume = std::numbers::pi / 4 * (s.diametro * s.diametro * s.fuste + s.cabeca * s.cabeca * s.alturaDaCabeca);
    EXPECT_NEAR(Numero(studs->peso), Q * 24 * volume * 1e-9 * kAco, 0.006);
    EXPECT_EQ(studs->peso, "21.12");

    // The support pieces.
    const auto apoios = lista.Todas(c.cantoneiras ? "Cantoneira de Apoio" : "Chapa de Apoio");
    ASSERT_EQ(apoios.size(), c.apoios.size());
    for (std::size_t i = 0; i < apoios.size(); ++i) {
      EXPECT_EQ(apoios[i]->perfil, c.apoios[i].first);
      EXPECT_EQ(apoios[i]->peso, c.apoios[i].second);
    }
    if (c.cantoneiras) {
      const Cantoneira& a = c.cantoneira;
      const double La = ComprimentoDasCantoneirasNoDetalhe(e);
      EXPECT_NEAR(La, a.comprimento, 1e-3);
      EXPECT_EQ(apoios[0]->quant, "8");
      EXPECT_EQ(apoios[0]->compr, text::FormatFloat(La, "#."));
      EXPECT_NEAR(Numero(apoios[0]->peso), 8 * a.espessura * (2 * a.aba - a.espessura) * 1e-6 * La / 1000 * kAco,
                  0.006);
    }

    // The bolts drawn: at each angle end through the web and in the end view's outstanding legs
    // (one view standing for both ends with one description), at a plate the row through the web.
    const ParafusosDesenhados p = ContaParafusos(e, (c.diametro + 1.5) / 2, L);
    const int vistas = c.unica ? 2 * p.vistaE : p.vistaE + p.vistaD;
    const int porViga = c.cantoneiras ? p.almaE + p.almaD + vistas : p.almaE + p.almaD;
    EXPECT_EQ(Q * porViga, c.parafusos);
    const auto parafusos = lista.Todas(c.grau);
    ASSERT_EQ(parafusos.size(), 1U);
    EXPECT_EQ(parafusos[0]->quant, std::to_string(Q * porViga));
    EXPECT_EQ(parafusos[0]->compr, "");
    EXPECT_EQ(parafusos[0]->peso, "");  // a bolt's length is not drawn: no weight, not "0"
  }
}

// A sheet whose parameters give no "pesototal" (ac_apoios_separados as it stands, like most of
// the sheets): the beam weighs what its section view draws (it weighed 0 kg). The W 310 x 32.7
// outline drawn under "SECAO DA VIGA " is 313 deep and 102 wide, flanges 10.8, web 6.6, with
// root fillets of radius 10.8:
//   A = 2 x 102 x 10.8 + 291.4 x 6.6 + 4 x 10.8^2 (1 - pi/4) = 2203.2 + 1923.24 + 100.12 = 4226.56 mm2,
//   4226.56e-6 m2 x 7850 kg/m3 = 33.1785 kg/m; the beam 7277.6 as cut, two of them:
//   2 x 7.2776 x 33.1785 = 482.92 kg.
// A beam whose designation names its mass per metre weighs that mass, not its drawn outline (the
// W 310 x 32.7's outline with its root fillets, 4264 mm2, would weigh 33.18 kg/m and 482.92 kg):
// two beams cut 7277.6 long ("7278"), 2 x 7.2776 m x 32.7 kg/m = 475.96 kg.
TEST_F(AcListaDeMaterial, ABeamWeighsTheMassItsDesignationNames) {
  CAcVuzarodmento e;
  Desenha(e, "ac_apoios_separados.txt", "ac_det_config.txt", {});
  ASSERT_TRUE(vcl::NameIndexOf(e.Parametros).Values("pesototal").empty());
  const Lista lista = LeLista(e);
  const LinhaDaLista* viga = lista.Linha("VM-1");
  ASSERT_TRUE(viga);
  EXPECT_EQ(viga->perfil, "W 310 x 32.7");
  EXPECT_EQ(viga->compr, "7278");
  EXPECT_NEAR(Numero(viga->peso), 2 * 7277.6 / 1000 * 32.7, 0.006);
  EXPECT_EQ(viga->peso, "475.96");
}

// A span compressed to fit: ac_vao_comprimido_chapa_viga, 12500 drawn at 9000 / 12500 = 0.72
// ("Limite_max" 9000), plates at both ends, three beams of W 460 x 52 given 52 kg/m. The end losses
// are drawn at true size, so the drawn beam is 12500 (1 - 0.72) = 3500 short of the beam as cut;
// the bill lists the beam as cut, the length the elevation's overall dimension writes:
// 12500 - 220.1 = 12279.9 ("12280"; the bill had the span 12500), 3 x 12.2799 x 52 = 1915.66 kg.
TEST_F(AcListaDeMaterial, ACompressedSpanIsBilledAsCut) {
  CAcVuzarodmento e;
  Desenha(e, "ac_vao_comprimido_chapa_viga.txt", "ac_det_config_chapa0_comprimido.txt", {});
  const Lista lista = LeLista(e);
  EXPECT_EQ(lista.titulo, "LISTA DE MATERIAL - VM-3  (3x)");
  const LinhaDaLista* viga = lista.Linha("VM-3");
  ASSERT_TRUE(viga);
  const double d = 450;
  const double desenhado = MaisLongaHorizontal(e, kEixoDaElevacao - d / 2 - 1, kEixoDaElevacao + d / 2 + 1);
  const double real = desenhado + 12500 * (1 - 0.72);
  EXPECT_NEAR(real, 12279.9, 0.01);
  // The overall dimension under the drawn beam writes the beam as cut; the bill reads the same.
  int cotas = 0;
  for (const vxDbDimension* c : teste::ObjetosDesenhados<vxDbDimension>(e, "vxDbAlignedDimension")) {
    if (c->textOverride == viga->compr) ++cotas;
  }
  EXPECT_EQ(cotas, 1);
  EXPECT_EQ(viga->compr, text::FormatFloat(real, "#."));
  EXPECT_EQ(viga->quant, "3");
  EXPECT_NEAR(Numero(viga->peso), 3 * real / 1000 * 52, 0.01);
  EXPECT_EQ(viga->peso, "1915.66");
}

// Two truss sheets, two beams each, 12000 span in 6 panels, 0.6 deep; top chord 2L 76.2 x 6.35
// given 14.6 kg/m (38.1 either side of its axis), bottom chord 2L 63.5 x 6.35 at 11.9 kg/m,
// diagonals L 50.8 x 4.76 at 3.63 kg/m, running 1.5 x 50.8 = 76.2 past the bottom chord's end nodes;
// 40 studs 19 x 105 (0.440046 kg each, 2 x 40 = 80 of them 35.2 kg).
//
// ac_trelica_apoios_iguais: angles at supporting-beam webs both ends, 11.2 off each end: the truss
// drawn 12000 - 22.4 = 11977.6 (the bill had 12000), 2 x 11.9776 x 14.6 = 349.7 kg; the bottom chord
// 11977.6 x 5/6 + 2 x 76.2 = 10133.7 (the bill had 10152 from the span), 2 x 10.1337 x 11.9 = 241.2 kg.
// Bolts 2 x (3 + 6 + 3 + 6) = 36 (the bill had 48), the one end view standing for both ends.
// ac_trelica_apoios_separados: a plate at a supporting-beam web (left, 12.65 off, 3 bolts A325) and
// angles at a column flange (right, 157.35 off, 3 bolts A307): 12000 - 170 = 11830, 2 x 11.83 x 14.6
// = 345.4 kg; 11830 x 5/6 + 152.4 = 10010.7; verticals at the 11 interior nodes. Bolts A325 2 x 3 = 6,
// A307 2 x (3 + 6) = 18 (the bill had 24).
TEST_F(AcListaDeMaterial, TrussBillReadsTheSheetsGeometry) {
  struct Caso {
    const char* projeto;
    bool unica;
    double comprimento, pesoSuperior;
    std::vector<std::pair<std::string, int>> parafusos;  // by grade: the bill line, its count
  };
  const Caso casos[] = {
      {"ac_trelica_apoios_iguais.txt", true, 11977.6, 349.7, {{"Parafusos: A325", 36}}},
      // The left plate's 2 A325 bolts per truss (3 put a hole beside the chord's cope), 2 trusses.
      {"ac_trelica_apoios_separados.txt", false, 11830.0, 345.4, {{"Parafusos: A325", 4}, {"Parafusos: A307", 18}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.projeto);
    CAcVuzarodmento e;
    Desenha(e, c.projeto, "ac_det_config.txt", {});
    const Lista lista = LeLista(e);
    EXPECT_EQ(lista.titulo.rfind("LISTA DE MATERIAL - VT-", 0), 0U);
    EXPECT_EQ(lista.titulo.substr(lista.titulo.size() - 6), "  (2x)");
    constexpr int Q = 2;
    const double Ht = 76.2;

    // The top chord: between the web's outermost nodes, where the chord's faces drawn in the lower
    // elevation start and end (a cope may take a face's end, never all of them).
    const LinhaDaLista* sup = lista.Linha("Banzo Superior");
    ASSERT_TRUE(sup);
    const auto diagonais = LinhasDeNo(e, 12000, true);
    ASSERT_EQ(diagonais.size(), 12U);
    double menor = 1e30, maior = -1e30;
    for (const vxDbLine* l : diagonais) {
      menor = std::min({menor, l->start.x, l->end.x});
      maior = std::max({maior, l->start.x, l->end.x});
    }
    EXPECT_NEAR(menor, 0, 1e-3);
    const double Lt = maior - menor;
    EXPECT_NEAR(Lt, c.comprimento, 1e-3);
    bool inicio = false, fim = false;
    for (const vxDbLine* l : teste::ObjetosDesenhados<vxDbLine>(e, "vxDbLine", "PERFIL")) {
      if (l->start.y != l->end.y || std::fabs(l->start.y - kEixoDaElevacao) > Ht / 2 + 0.5) continue;
      inicio = inicio || std::fabs(std::min(l->start.x, l->end.x)) < 1e-3;
      fim = fim || std::fabs(std::max(l->start.x, l->end.x) - Lt) < 1e-3;
    }
    EXPECT_TRUE(inicio && fim);
    EXPECT_EQ(sup->quant, "2");
    EXPECT_EQ(sup->compr, text::FormatFloat(Lt, "#."));
    EXPECT_EQ(sup->peso, text::FormatFloat(c.pesoSuperior, "0.#"));
    EXPECT_NEAR(Numero(sup->peso), Q * Lt / 1000 * 14.6, 0.05);

    // The bottom chord: the longest line drawn below the top chord, L (q - 1)/q + 2 x 76.2 long, cut to
    // the millimetre (10133.73 and 10010.73 to 10134 and 10011).
    const LinhaDaLista* inf = lista.Linha("Banzo Inferior");
    ASSERT_TRUE(inf);
    const double Lb = MaisLongaHorizontal(e, kEixoDaElevacao - 700, kEixoDaElevacao - Ht / 2 - 10);
    EXPECT_NEAR(Lb, std::round(Lt * 5 / 6 + 2 * 76.2), 1e-3);
    EXPECT_EQ(inf->compr, text::FormatFloat(Lb, "#."));
    EXPECT_NEAR(Numero(inf->peso), Q * Lb / 1000 * 11.9, 0.05);

    // A diagonal as drawn, its ends cut parallel to the chords where the web stops, 100 short of each
    // chord's face: of its height between the node lines the web keeps 600 - 2 x 100 - 76.2 - 63.5 =
    // 260.3 (the verticals' cut), 1130.1 x 260.3 / 530.1 = 554.9 on ac_trelica_apoios_iguais. Every
    // diagonal's longest edge is that long, the first's (its top corner cut off at the truss's end)
    // too, and so is the length the sheet dimensions. The verticals where the model has them.
    const LinhaDaLista* dia = lista.Linha("Diagonal");
    ASSERT_TRUE(dia);
    EXPECT_EQ(dia->quant, std::to_string(Q * 12));
    const vxDbLine* no = diagonais[1];
    const double cortada = ArestaMaisLonga(e, no);
    EXPECT_NEAR(cortada, Comprimento(no) * 260.3 / std::fabs(no->end.y - no->start.y), 0.01);
    for (const vxDbLine* d : diagonais) EXPECT_NEAR(ArestaMaisLonga(e, d), cortada, 1e-3);
    EXPECT_EQ(dia->compr, text::FormatFloat(cortada, "#."));
    EXPECT_NEAR(Numero(dia->peso), Q * 12 * cortada / 1000 * 3.63, 0.05);
    const std::vector<double> cotas = CotasAoLongo(e, diagonais.front());  // a descending one
    ASSERT_EQ(cotas.size(), 2U);  // one in each elevation
    for (double c : cotas) EXPECT_NEAR(c, cortada, 1e-3);
    const auto montantes = LinhasDeNo(e, Lt, false);
    const LinhaDaLista* mon = lista.Linha("Montante");
    ASSERT_EQ(mon != nullptr, !montantes.empty());
    if (mon != nullptr) {
      EXPECT_EQ(mon->quant, std::to_string(Q * static_cast<int>(montantes.size())));
      // Cut as drawn, 100 short of each chord's face: 530 node to node less 200 and the 70 the two
      // faces stand past their node lines.
      EXPECT_NEAR(Comprimento(montantes.front()), 530.0, 0.5);
      EXPECT_EQ(mon->compr, "260");
    }

    const LinhaDaLista* studs = lista.Linha("Conectores");
    ASSERT_TRUE(studs);
    EXPECT_EQ(studs->quant, "80");
    EXPECT_EQ(studs->peso, "35.2");

    // The bolts drawn: the rows through the chord at each end, the end views' outstanding legs of
    // an angle end (one view standing for both ends with one description); a plate's row once.
    const ParafusosDesenhados p = ContaParafusos(e, (19.05 + 1.5) / 2, Lt);
    std::map<std::string, int> desenhados;
    if (c.unica) {
      desenhados["Parafusos: A325"] = Q * (p.almaE + p.almaD + 2 * p.vistaE);
      EXPECT_EQ(p.vistaD, 0);
    } else {
      desenhados["Parafusos: A325"] = Q * p.almaE;            // the plate's row
      desenhados["Parafusos: A307"] = Q * (p.almaD + p.vistaD);  // the angles
    }
    for (const auto& [descricao, n] : c.parafusos) {
      EXPECT_EQ(desenhados[descricao], n) << descricao;
      const LinhaDaLista* l = lista.Linha(descricao);
      ASSERT_TRUE(l) << descricao;
      EXPECT_EQ(l->quant, std::to_string(n)) << descricao;
      EXPECT_EQ(l->peso, "") << descricao;  // a bolt's length is not drawn: no weight, not "0"
    }
  }
}

}  // namespace
}  // namespace pelvarn
