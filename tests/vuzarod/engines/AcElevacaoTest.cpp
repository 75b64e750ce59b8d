// The composite beam's solid-web views: the shared beam and support inputs with their end
// geometry and cuts, the elevation's texts and overall length, the dimension chain, the
// cross-section and the general view's bill line and span.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "FixturasDeDesenho.h"
#include "platform/text/NumberText.h"
#include "vuzarod/drawing/CvDXFModo.h"
#include "vuzarod/drawing/DbCurves.h"
#include "vuzarod/drawing/DbDimension.h"
#include "vuzarod/drawing/DbObject.h"
#include "vuzarod/drawing/DbText.h"
#include "vuzarod/engines/AcVuzarodmento.h"

namespace pelvarn {
namespace {

// A beam of depth 450 on two alike column webs by rolled angles 2½" x 1/4" (leg 65, thickness
// 6.35), three bolts 19 mm at 40/70, F1 = 1, F2 = 10, centred bolt groups.
vcl::TStrings Viga() {
  return {"Modelo=0", "Nome=V1", "Quantidade=2", "perfil=W 410 x 60", "aco=ASTM A572", "Edit1->Vao=6",
          "Edit8->altura=450", "Edit9->largura_mesa=180", "Edit10->espessura_mesa=12", "Edit11->espessura_alma=8",
          "Ap_lado=UNICO", "Ap_bw=600", "Ap_bfc=300", "Ap_tfc=16", "Ap_tw=8", "Ap_tft=16", "Ap_imagem1=1",
          "Ap_cantoneira_imagem=0", "Ap_tipo_cantoneira=0", "Ap_medida_cantoneira=2\u00BD''  x  1/4''",
          "Ap_diam_parafuso=19", "Ap_tipo_parafuso=1", "Ap_ab_parafuso=40", "Ap_af_parafuso=70",
          "Ap_num_parafuso=3", "Ap_sp_esp=8", "Vg_Quantidade=0"};
}
vcl::TStrings Configuracao() {
  return {"folga_p=1.5", "Folgaf1=10", "Folgaf2=100", "Afst_tipo=0", "Afst_sup=60", "single_plate=2",
          "parafusada=1"};
}

struct Troca {
  const char* chave;
  const char* valor;
};
// The beam and both ends as an engine with these lists reads them at full length.
GeometriaDaElevacao Le(const vcl::TStrings& P, const vcl::TStrings& C, double y) {
  CAcVuzarodmento e;
  e.Parametros = P;
  e.Configuracao = C;
  e.Escala = 1.0;
  return e.LeGeometriaDaElevacao(0.0, y);
}

void Aplica(vcl::TStrings& P, vcl::TStrings& C, std::initializer_list<Troca> trocas) {
  for (const Troca& t : trocas) {
    const std::string chave = t.chave;
    if (chave.rfind("C:", 0) == 0) C.SetValue(chave.substr(2), t.valor);
    else P.SetValue(chave, t.valor);
  }
}

TEST(AcElevacao, EndGeometryAndCutsOfEachSupportAndConnection) {
  constexpr double kVao = 6000.0, kY = 1500.0;
  struct Caso {
    const char* nome;
    std::initializer_list<Troca> trocas;
    double o, Lv, Lc, xc, y1;
    double ct, cl, cb, corte;  // the elevation's copes; corte: the bottom flange cut's length
    double cbGeral;            // the general view's bottom cope
  };
  // o = tws/2 + aT + F2 for angles; cl0 = bfc/2 - tws/2 + 20; h = 19 + 1.5.
  const Caso casos[] = {
      {"column web, angles (alike angles take arrangement 0)", {}, 20.35, kVao - 40.7, kVao - 40.7, 0.0, kY + 70.0,
       0, 0, 0, 0, 0},
      // Centred on the web left between the top cope (16 + 20) and the beam's bottom, as the elevation
      // draws the angles: ((1725 - 36) + (1725 - 450)) / 2 = 1482, the top bolt 110 - 40 above.
      {"supporting beam, angles: top cope, no bottom cope",
       {{"Ap_imagem1", "0"}, {"Ap_tw", "9.5"}}, 21.1, kVao - 42.2, kVao - 42.2 - 2 * 165.25, 165.25, 1482.0 + 70.0,
       36, 165.25, 0, 0, 0},
      {"supporting beam as deep as the beam: bottom cope",
       {{"Ap_imagem1", "0"}, {"Ap_tw", "9.5"}, {"Ap_bw", "450"}}, 21.1, kVao - 42.2, kVao - 42.2 - 2 * 165.25, 165.25,
       kY + 70.0, 36, 165.25, 36, 0, 36},
      {"supporting beam, plate 1: bottom cope clear of the bottom flange",
       {{"Ap_imagem1", "0"}, {"Ap_cantoneira_imagem", "1"}, {"C:single_plate", "1"}},
       // o = X + tws/2, X = bfc/2 + F1 - 4h; centred on the support's mid-depth: 1725 - 300 + 70
       150 + 1 - 82 + 4, kVao - 2 * 73, kVao - 2 * (73 + 166), 166, kY + 225 - 300 + 70, 36, 166, 36, 0, 0},
      {"column web, plate 2: the bottom flange cut over 4h + 20",
       {{"Ap_cantoneira_imagem", "1"}}, 300 + 1 + 4 - 82, kVao - 2 * 223, kVao - 2 * 223, 0, kY + 225 - 300 + 70, 0,
       0, 0, 102, 0},
      {"column flange, cold-formed angles, top bolt 60 below the top",
       {{"Ap_imagem1", "2"}, {"Ap_tipo_cantoneira", "1"}, {"Ap_cantff_aba", "60"}, {"Ap_cantff_esp", "3"},
        {"C:Afst_tipo", "0.0"}},
       0.0, kVao - 2 * 313, kVao - 2 * 313, 0, kY + 225 - 60, 0, 0, 0, 0, 0},
  };
  for (const Caso& c : casos) {
    vcl::TStrings P = Viga(), C = Configuracao();
    Aplica(P, C, c.trocas);
    const GeometriaDaElevacao v = Le(P, C, kY);
    const PontaDaElevacao& e = v.esquerda;
    EXPECT_NEAR(e.regra.o, c.o, 1e-9) << c.nome;
    EXPECT_NEAR(v.direita.regra.o, c.o, 1e-9) << c.nome;
    EXPECT_NEAR(v.comprimentos.Lv, c.Lv, 1e-9) << c.nome;
    EXPECT_NEAR(v.comprimentos.Lc, c.Lc, 1e-9) << c.nome;
    EXPECT_NEAR(v.comprimentos.xc, c.xc, 1e-9) << c.nome;
    EXPECT_NEAR(e.y1, c.y1, 1e-9) << c.nome;
    const RecorteDaPonta r = RecorteDaPontaDaViga(e, v.d, v.sp, VistaDoRecorte::kElevacao);
    EXPECT_NEAR(r.ct, c.ct, 1e-9) << c.nome;
    EXPECT_NEAR(r.cl, c.cl, 1e-9) << c.nome;
    EXPECT_NEAR(r.cb, c.cb, 1e-9) << c.nome;
    EXPECT_EQ(r.corteDaMesa, c.corte != 0.0) << c.nome;
    EXPECT_NEAR(r.w, c.corte, 1e-9) << c.nome;
    EXPECT_NEAR(RecorteDaPontaDaViga(e, v.d, v.sp, VistaDoRecorte::kVistaGeral).cb, c.cbGeral, 1e-9) << c.nome;
  }

  // The same beam described end by end gives the same geometry.
  vcl::TStrings P = {"Modelo=0", "Edit1->Vao=6", "Edit8->altura=450", "Ap_lado=separados"};
  for (const char* lado : {"Ap_e_", "Ap_d_"}) {
    for (const std::string& linha : Viga()) {
      if (linha.rfind("Ap_", 0) == 0 && linha.rfind("Ap_lado", 0) != 0) P.Add(lado + linha.substr(3));
    }
  }
  const GeometriaDaElevacao separados = Le(P, Configuracao(), kY);
  EXPECT_NEAR(separados.comprimentos.Lv, kVao - 40.7, 1e-9);
  EXPECT_NEAR(separados.direita.y1, kY + 70.0, 1e-9);
  EXPECT_STREQ(separados.direita.Parafuso(), "A325");
}

TEST(AcElevacao, ValuesOutsideTheirListsEndTheDrawing) {
  const std::initializer_list<Troca> casos[] = {
      {{"Ap_imagem1", ""}},                                  // the support kind is read strictly
      {{"Ap_imagem1", "3"}},                                 // no such support kind
      {{"Ap_cantoneira_imagem", "2"}},                       // neither angles nor a plate
      {{"Ap_medida_cantoneira", "7''  x  1''"}},            // not in the angle table
      {{"Ap_cantoneira_imagem", "1"}, {"C:single_plate", "3"}},  // no such plate arrangement
  };
  for (const auto& trocas : casos) {
    vcl::TStrings P = Viga(), C = Configuracao();
    Aplica(P, C, trocas);
    EXPECT_THROW(Le(P, C, 0.0), ac::ErroDeConversao) << trocas.begin()->chave;
  }
}


class AcVistas : public teste::EnsaioDeVigaMista {
 protected:
  // The engine with the beam, its settings and the changes, inputs read.
  static void Prepara(CAcVuzarodmento& e, std::initializer_list<Troca> trocas) {
    e.Parametros = Viga();
    e.Configuracao = Configuracao();
    Aplica(e.Parametros, e.Configuracao, trocas);
    e.LeParametros();
    e.DefineEscala();
  }
  static std::vector<std::string> TextosDasCotas(const CAcVuzarodmento& e) {
    std::vector<std::string> t;
    for (vxDbDimension* d : teste::ObjetosDoModelo<vxDbDimension>(e, "vxDbAlignedDimension")) t.push_back(d->textOverride);
    return t;
  }
};

TEST_F(AcVistas, DimensionChainBetweenRegisteredPositions) {
  using Posicao = CAcVuzarodmento::PosicaoNaCadeia;
  struct Caso {
    std::vector<Posicao> posicoes;  // drawn, true
    std::vector<std::string> textos;
  };
  const Caso casos[] = {
      {{{0, 0}, {7500, 7500}}, {}},  // the two ends alone
      {{{0, 0}, {7500, 7500}, {2500, 2500}, {5000, 5000}}, {"2500", "2500", "2500"}},
      // Drawn compressed by 0.5 about true-size ends: the texts are the true lengths.
      {{{0, 0}, {3750, 7500}, {1250, 2500}, {2500, 5000}}, {"2500", "2500", "2500"}},
      {{{0, 0}, {2500, 2500}, {5000, 5000}, {2500, 2500}}, {"2500", "2500"}},  // a repeated position adds nothing
      // Rounded from the running sum: 1000.4 + 1000.4 + 1000.4 is "1000 1001 1000" = 3001.
      {{{0, 0}, {1000.4, 1000.4}, {2000.8, 2000.8}, {3001.2, 3001.2}}, {"1000", "1001", "1000"}},
  };
  for (const Caso& c : casos) {
    CAcVuzarodmento e;
    e.Parametros = {"Edit8->altura=400", "Edit9->largura_mesa=200"};
    e.Posicoes = c.posicoes;
    e.CotasElevacao(0.0, 1500.0);
    std::vector<std::string> textos;
    for (vxDbDimension* d : teste::ObjetosDoModelo<vxDbDimension>(e, "vxDbAlignedDimension")) {
      textos.push_back(d->textOverride);
      // Each dimension spans the drawn gap between sorted positions, under the beam at y - d/2.
      EXPECT_NEAR(d->points[3].y, 1300.0, 1e-9);
    }
    EXPECT_EQ(textos, c.textos);
    if (c.textos.empty()) continue;
    EXPECT_EQ(e.Posicoes[0], (Posicao{0, 0}));
    for (std::size_t i = 1; i < e.Posicoes.size(); ++i) EXPECT_LE(e.Posicoes[i - 1].desenhada, e.Posicoes[i].desenhada);
  }
}

TEST_F(AcVistas, CompressedElevationKeepsTrueLengthsInItsTexts) {
  // One beam of 25 m drawn at full length and compressed to 20 m: the same texts.
  for (const double maximo : {0.0, 20000.0}) {
    CAcVuzarodmento e;
    Prepara(e, {{"Edit1->Vao", "25"}, {"C:Limite", "1"}, {"C:Limite_max", maximo > 0 ? "20000" : ""}});
    const double s = maximo > 0 ? 0.8 : 1.0;
    ASSERT_EQ(e.Escala, s);
    e.DesenhaVistaGeral(0.0, 5000.0);
    e.DesenhaElevacao(0.0, 1500.0);
    const double Lv = 25000.0 * s - 2 * 20.35;
    EXPECT_NEAR(e.ComprimentoDesenhado, Lv, 1e-9);
    EXPECT_TRUE(teste::TemTexto(e, "V1  (2x)  / L = 25000"));
    EXPECT_TRUE(teste::TemTexto(e, "W 410 x 60 - ASTM A572"));
    EXPECT_TRUE(teste::TemTexto(e, "V1(2x) "));
    EXPECT_TRUE(teste::TemTexto(e, "(- 20.35)"));
    // One label for alike supports: the bolts' diameter, the grade, then the holes'.
    EXPECT_TRUE(teste::TemTexto(e, "6 paraf. \u00F819"));
    EXPECT_TRUE(teste::TemTexto(e, "furos \u00F820.5"));
    EXPECT_FALSE(teste::TemTexto(e, "6 paraf. \u00F820.5"));
    // The overall length is the true span less both end losses, not the drawn length divided by
    // s; the general view's span is the span.
    const std::vector<std::string> cotas = TextosDasCotas(e);
    EXPECT_NE(std::find(cotas.begin(), cotas.end(), "24959"), cotas.end()) << s;
    EXPECT_NE(std::find(cotas.begin(), cotas.end(), "25000"), cotas.end()) << s;
    ASSERT_EQ(e.Posicoes.size(), 2u);
    EXPECT_NEAR(e.Posicoes[1].desenhada, Lv, 1e-9);
    EXPECT_NEAR(e.Posicoes[1].verdadeira, 24959.3, 1e-9);  // the true length, whatever the compression
  }

  // The number of beams resting on this one is read strictly.
  CAcVuzarodmento sem;
  Prepara(sem, {{"Vg_Quantidade", ""}});
  EXPECT_THROW(sem.DesenhaElevacao(0.0, 1500.0), ac::ErroDeConversao);
}

// The bolt label of an end against the holes the elevation draws at that end: its count the drawn
// bolts (each angle of a pair carries the row drawn edge-on), its bolt diameter the hole's less the
// clearance, its hole the drawn hole's diameter. The designation names its steel, or ends with
// the profile.
TEST_F(AcVistas, BoltLabelsReadTheDrawnHolesAndTheDesignationItsSteel) {
  struct Caso {
    const char* nome;
    std::initializer_list<Troca> trocas;
    double pares;  // rows a label counts for each drawn one
  };
  const Caso casos[] = {
      {"alike angles", {}, 2},
      {"alike angles, 3/4 in bolts", {{"Ap_diam_parafuso", "19.05"}}, 2},
      {"alike plates", {{"Ap_cantoneira_imagem", "1"}, {"C:single_plate", "0"}}, 1},
      {"plates, four bolts 16", {{"Ap_cantoneira_imagem", "1"}, {"C:single_plate", "0"}, {"Ap_diam_parafuso", "16"},
                                  {"Ap_num_parafuso", "4"}, {"C:folga_p", "2"}}, 1},
  };
  for (const Caso& c : casos) {
    CAcVuzarodmento e;
    Prepara(e, c.trocas);
    const GeometriaDaElevacao g = e.LeGeometriaDaElevacao(0.0, 1500.0);
    CarregaMembro(*e.PerfilA, g.fam, g.d, g.bf, g.tf, g.tw, g.bfi, g.tfi);
    const int antes = e.Desenho->Model()->Count();
    e.DesenhaLigacoesDaElevacao(g);
    std::vector<double> diametros;
    int naEsquerda = 0;
    for (const vxDbCircle* f : teste::ObjetosDoModelo<vxDbCircle>(e, "vxDbCircle", nullptr, antes)) {
      diametros.push_back(2 * f->radius);
      naEsquerda += f->centre.x < g.Lv / 2 ? 1 : 0;
    }
    ASSERT_FALSE(diametros.empty()) << c.nome;
    const int rotulos = e.Desenho->Model()->Count();
    e.RotulosDosParafusosDaElevacao(g);
    std::string parafusos, furos;
    for (const vxDbMText* t : teste::ObjetosDoModelo<vxDbMText>(e, "vxDbMText", nullptr, rotulos)) {
      if (t->contents.find(" paraf. \u00f8") != std::string::npos) parafusos = t->contents;
      if (t->contents.rfind("furos \u00f8", 0) == 0) furos = t->contents;
    }
    ASSERT_FALSE(parafusos.empty()) << c.nome;
    ASSERT_FALSE(furos.empty()) << c.nome;
    const double furo = text::StrToFloat(furos.substr(furos.find("\u00f8") + 2));
    const double parafuso = text::StrToFloat(parafusos.substr(parafusos.find("\u00f8") + 2));
    const int quantos = std::stoi(parafusos);
    for (const double d : diametros) EXPECT_NEAR(d, furo, 0.005) << c.nome;
    EXPECT_NEAR(parafuso, furo - ac::Real(e.Configuracao, "folga_p"), 0.005) << c.nome;
    EXPECT_NEAR(parafuso, 2 * g.esquerda.r, 0.005) << c.nome;
    EXPECT_EQ(quantos, c.pares * naEsquerda) << c.nome;
  }

  for (const char* aco : {"ASTM A572", ""}) {
    CAcVuzarodmento e;
    Prepara(e, {{"aco", aco}});
    e.TituloDaViga(e.LeGeometriaDaElevacao(0.0, 1500.0));
    const std::string designacao = *aco != '\0' ? std::string("W 410 x 60 - ") + aco : "W 410 x 60";
    EXPECT_TRUE(teste::TemTexto(e, designacao)) << aco;
    EXPECT_FALSE(teste::TemTexto(e, "W 410 x 60 - ")) << aco;
  }
}

TEST_F(AcVistas, EndLabelsMarkAndCopeDimensions) {
  struct Caso {
    const char* nome;
    std::initializer_list<Troca> trocas;
    double yMarca;                  // the mark's top: 30 under the label line
    int verticaisE, verticaisD;     // vertical cope dimensions at the left and right end
    int horizontais;                // cope dimensions and the overall length
    const char* rotuloE;
  };
  // y = 1500, d = 450, bf = 180: the label line one depth under the beam's bottom face (825).
  const Caso casos[] = {
      {"column web, no copes", {}, 795, 0, 0, 1, "(- 20.35)"},
      {"beams resting on it: one flange width lower", {{"Vg_Quantidade", "2"}}, 615, 0, 0, 1, "(- 20.35)"},
      // From the column axis to the beam's end, the length the beam loses: 600 / 2 + 6.35 + 10 (it read
      // "(- 300)", the angles and the clearance left out, so that span - labels missed the overall).
      {"column flange: the label from the column axis", {{"Ap_imagem1", "2"}}, 795, 0, 0, 1, "(- 316.35)"},
      {"supporting beam as deep as the beam: both copes, centred",
       {{"Ap_imagem1", "0"}, {"Ap_bw", "450"}}, 831, 2, 2, 5, "(- 20.35)"},
      // The bottom flanges are not cut: no length of a bottom cope under them.
      {"alike plates centred without bottom copes: each top cope with its length and depth",
       {{"Ap_imagem1", "0"}, {"Ap_cantoneira_imagem", "1"}, {"C:single_plate", "0"}}, 795, 1, 1, 3, nullptr},
      {"hung from the top: each top cope with its length and depth",
       {{"Ap_imagem1", "0"}, {"C:Afst_tipo", "1"}}, 795, 1, 1, 3, nullptr},
  };
  for (const Caso& c : casos) {
    CAcVuzarodmento e;
    Prepara(e, c.trocas);
    const GeometriaDaElevacao g = e.LeGeometriaDaElevacao(0.0, 1500.0);
    CarregaMembro(*e.PerfilA, g.fam, g.d, g.bf, g.tf, g.tw, g.bfi, g.tfi);
    e.TituloEContornoDaElevacao(g);
    const int antes = e.Desenho->Model()->Count();
    e.ConectoresERotulosDaElevacao(g);
    bool marca = false;
    for (vxDbMText* t : teste::ObjetosDoModelo<vxDbMText>(e, "vxDbMText")) {
      if (t->contents != "V1(2x) ") continue;
      marca = true;
      EXPECT_NEAR(t->insertionPoint.y, c.yMarca, 1e-9) << c.nome;
      EXPECT_NEAR(t->insertionPoint.x, -620.0, 1e-9) << c.nome;
      EXPECT_EQ(t->attachmentPoint, 1) << c.nome;  // hanging from its top, under the label's line
    }
    EXPECT_TRUE(marca) << c.nome;
    if (c.rotuloE != nullptr) {
      EXPECT_TRUE(teste::TemTexto(e, c.rotuloE)) << c.nome;
      // The left label's text (in its leader's block, inserted at the label line's start (0, yl))
      // and the mark: their boxes apart.
      vxPoint3 m0, m1, r0, r1;
      for (vxDbMText* t : teste::ObjetosDoModelo<vxDbMText>(e, "vxDbMText")) {
        if (t->contents == "V1(2x) ") t->GetExtents(m0, m1);
        if (t->contents == c.rotuloE && t->attachmentPoint == 9) t->GetExtents(r0, r1);
      }
      const double yl = c.yMarca + 30.0;
      const bool apartadas = m1.x < r0.x || r1.x < m0.x || m1.y < r0.y + yl || r1.y + yl < m0.y;
      EXPECT_TRUE(apartadas) << c.nome << ": mark (" << m0.x << ", " << m0.y << ")-(" << m1.x << ", " << m1.y
                             << "), label (" << r0.x << ", " << r0.y + yl << ")-(" << r1.x << ", " << r1.y + yl << ")";
    }
    int verticaisE = 0, verticaisD = 0, horizontais = 0;
    std::vector<std::pair<bool, double>> medidas;  // (vertical, measured length) of the cope dimensions
    for (vxDbDimension* d : teste::ObjetosDoModelo<vxDbDimension>(e, "vxDbAlignedDimension", nullptr, antes)) {
      auto* cota = static_cast<vxDbAlignedDimension*>(d);
      const bool vertical = cota->rotationAngle == 90.0;
      const double medida = vertical ? std::fabs(d->points[4].y - d->points[3].y) : std::fabs(d->points[4].x - d->points[3].x);
      if (!vertical) {
        ++horizontais;
      } else {
        (d->points[3].x < g.Lv / 2 ? verticaisE : verticaisD) += 1;
      }
      if (medida < g.Lv / 2) medidas.push_back({vertical, medida});
    }
    EXPECT_EQ(verticaisE, c.verticaisE) << c.nome;
    EXPECT_EQ(verticaisD, c.verticaisD) << c.nome;
    EXPECT_EQ(horizontais, c.horizontais) << c.nome;
    // Each cope the outline draws (its edge a vertical line from the top or bottom face into the web)
    // has its depth and its length from the beam's end dimensioned, and nothing else is.
    std::vector<std::pair<bool, double>> recortes;
    const double topo = 1500.0 + g.d / 2, base = 1500.0 - g.d / 2;
    for (vxDbLine* l : teste::ObjetosDesenhados<vxDbLine>(e, "vxDbLine", nullptr)) {
      const double altura = std::fabs(l->end.y - l->start.y);
      if (l->start.x != l->end.x || altura >= g.d - 1e-6 || altura < 1e-6) continue;
      const double alto = std::max(l->start.y, l->end.y), baixo = std::min(l->start.y, l->end.y);
      if (std::fabs(alto - topo) > 1e-6 && std::fabs(baixo - base) > 1e-6) continue;
      const double xPonta = l->start.x < g.Lv / 2 ? 0.0 : g.Lv;
      if (std::fabs(l->start.x - xPonta) < 1e-3) continue;  // the end itself (a trim keeps floats), cut short
      recortes.push_back({true, altura});
      recortes.push_back({false, std::fabs(l->start.x - xPonta)});
    }
    std::sort(medidas.begin(), medidas.end());
    std::sort(recortes.begin(), recortes.end());
    ASSERT_EQ(medidas.size(), recortes.size()) << c.nome;
    for (std::size_t i = 0; i < medidas.size(); ++i) {
      EXPECT_EQ(medidas[i].first, recortes[i].first) << c.nome;
      EXPECT_NEAR(medidas[i].second, recortes[i].second, 1e-6) << c.nome;
    }
    ASSERT_EQ(e.Posicoes.size(), 2u) << c.nome;
  }
}

TEST_F(AcVistas, CrossSectionConnectorsByKind) {
  struct Caso {
    const char* tipo;
    const char* porLinha;
    std::size_t studs;    // polylines on "STUD-BOLT": shank and head each
    std::size_t cotas;    // the section's four and the channel's length
    const char* perfil = "W 410 x 60";
    std::size_t soldas = 0;  // weld leaders: a welded "VVLM" section shows its web-to-flange weld
  };
  const Caso casos[] = {{"2", "3", 6, 4},          {"2", "2", 4, 4}, {"2", "0", 0, 4}, {"2", "4", 0, 4},
                        {"0", "0", 0, 5},          {"1.0", "0", 0, 5}, {"3", "0", 0, 4},
                        {"3", "0", 0, 4, "VVLM 400 x 200", 1}};
  for (const Caso& c : casos) {
    CAcVuzarodmento e;
    e.Parametros = Viga();
    for (const std::string l : {"Conec->H=100", "Conec->Diam=19", "Conec->d=75", "Conec->b=40", "Conec->t=3",
                                "Conec->bf=40", "Conec->tf=7", "Conec->tw=5", "Conec->Lcs=150"}) {
      e.Parametros.Add(l);
    }
    e.Parametros.SetValue("Conec->tipo", c.tipo);
    e.Parametros.SetValue("nconec_linha", c.porLinha);
    e.Parametros.SetValue("perfil", c.perfil);
    e.LeParametros();
    e.DesenhaSecaoViga(0.0, 0.0);
    EXPECT_EQ(teste::ObjetosDoModelo(e, "vxDbPolyline", "STUD-BOLT").size(), c.studs) << c.tipo << c.porLinha;
    EXPECT_EQ(TextosDasCotas(e).size(), c.cotas) << c.tipo << c.porLinha;
    EXPECT_EQ(teste::ObjetosDoModelo(e, "vxDbBlockReference").size(), c.soldas) << c.perfil;
    // The title stands at 6000 + 1000 beyond the section's left flange edge, H + 100 above d.
    bool titulo = false;
    for (vxDbMText* t : teste::ObjetosDoModelo<vxDbMText>(e, "vxDbMText")) {
      if (t->contents != "SECAO DA VIGA ") continue;
      titulo = true;
      EXPECT_NEAR(t->insertionPoint.x, 7000.0 - 90.0, 1e-9);
      EXPECT_NEAR(t->insertionPoint.y, 450.0 + 100.0 + 100.0, 1e-9);
    }
    EXPECT_TRUE(titulo);
  }
}

TEST_F(AcVistas, GeneralViewSupportsAndSpanFromAxisToAxis) {
  struct Caso {
    const char* tipo;
    const char* legendaE;
    const char* legendaD;
    double xEsquerdo;  // the left support's axis; the right one lies a span further
  };
  // Angles 6.35 thick, F2 = 10, web 8: o = 20.35 at a web; at a column flange the axis lies
  // bw/2 + aT + F2 = 316.35 beyond the beam end.
  const Caso casos[] = {{"0", "   VIGA DE APOIO", "VIGA DE APOIO", -20.35},
                        {"1", "PILAR DE APOIO", "PILAR DE APOIO", -20.35},
                        {"2", "PILAR DE APOIO", "PILAR DE APOIO", -316.35}};
  for (const Caso& c : casos) {
    CAcVuzarodmento e;
    Prepara(e, {{"Edit1->Vao", "6.5"}, {"Ap_imagem1", c.tipo}, {"Ap_perfil", "W 610 x 101"}});
    e.DesenhaVistaGeral(0.0, 5000.0);
    EXPECT_TRUE(teste::TemTexto(e, c.legendaE)) << c.tipo;
    EXPECT_TRUE(teste::TemTexto(e, c.legendaD)) << c.tipo;
    int vaos = 0;
    for (vxDbDimension* d : teste::ObjetosDoModelo<vxDbDimension>(e, "vxDbAlignedDimension")) {
      if (d->textOverride != "6500") continue;
      ++vaos;
      EXPECT_NEAR(std::min(d->points[3].x, d->points[4].x), c.xEsquerdo, 1e-6) << c.tipo;
      EXPECT_NEAR(std::fabs(d->points[3].x - d->points[4].x), 6500.0, 1e-6) << c.tipo;
    }
    EXPECT_EQ(vaos, 1) << c.tipo;
  }
}

TEST_F(AcVistas, GeneralViewBillLineAndSpan) {
  struct Caso {
    const char* perfil;
    const char* pesototal;
    double peso;
    bool semPeso;
  };
  // The beam as cut: the 6500 span less both ends' losses, 20.35 at each column web (the end
  // offsets below), 6459.3 mm. A designation that names its mass per metre ("W 410 x 60", "VS 450 x
  // 60") weighs that: 6.4593 m x 60 kg/m = 387.558 kg, whatever "pesototal" says. A designation that
  // names none takes "pesototal" as given: 6.4593 m of 45.5 kg/m weigh 293.898 kg (read as a whole
  // number it weighed 0).
  // Without either (or "pesototal" 0) the beam weighs what its section view draws: the W outline
  // of d 450, bf 180, tf 12, tw 8 is two 180 x 12 flanges, the 426 x 8 web between them and four
  // root fillets of radius tf, each tf^2 (1 - pi/4):
  //   A = 2 x 180 x 12 + 426 x 8 + 4 x 144 x 0.2146018 = 4320 + 3408 + 123.6106 = 7851.6106 mm2,
  //   7851.6106e-6 m2 x 7850 kg/m3 = 61.63514 kg/m, x 6.4593 m = 398.1199 kg (it weighed 0).
  // The welded "VS" outline is the three plates alone: A = 4320 + 3408 = 7728 mm2, 60.6648 kg/m,
  // 391.852 kg. A "CVS" is drawn with no outline: naming no mass and without "pesototal" it gives
  // none, and the weight is left unwritten, not 0.
  constexpr double kAreaW = 2 * 180 * 12 + 426 * 8 + 4 * 144 * (1 - std::numbers::pi / 4);
  const Caso casos[] = {
      {"W 410 x 60", "45", 6.4593 * 60.0, false},
      {"W 410 x 60", "", 6.4593 * 60.0, false},
      {"VS 450 x 60", "", 6.4593 * 60.0, false},
      {"CVS 450 x 60", "", 6.4593 * 60.0, false},
      {"W 410", "45", 6.4593 * 45.0, false},
      {"W 410", "45.5", 293.89815, false},
      {"W 410", "", 6.4593 * kAreaW * 1e-6 * 7850.0, false},
      {"W 410", "0", 6.4593 * kAreaW * 1e-6 * 7850.0, false},
      {"VS 450", "", 6.4593 * 7728e-6 * 7850.0, false},
      {"CVS 450", "", 0.0, true},
      {"CVS 450", "61.2", 6.4593 * 61.2, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.perfil) + " pesototal=" + c.pesototal);
    CAcVuzarodmento e;
    e.Parametros = Viga();
    e.Parametros.SetValue("Edit1->Vao", "6.5");
    e.Parametros.SetValue("Ap_perfil", "W 610 x 101");
    e.Parametros.SetValue("Ap_tipo_perfil", "1");
    e.Parametros.SetValue("perfil", c.perfil);
    e.Parametros.SetValue("pesototal", c.pesototal);
    e.Configuracao = Configuracao();
    e.LeParametros();
    e.DefineEscala();
    e.DesenhaVistaGeral(0.0, 5000.0);
    ASSERT_EQ(e.Materiais.size(), 1u);
    const CAcVuzarodmento::LMaterial& viga = e.Materiais.front();
    EXPECT_EQ(viga.perfil, c.perfil);
    EXPECT_EQ(viga.descricao, "V1");
    EXPECT_NEAR(viga.compr, 6500.0 - 2 * 20.35, 1e-3);
    EXPECT_NEAR(viga.peso, c.peso, 1e-3);
    EXPECT_EQ(viga.semPeso, c.semPeso);
    EXPECT_TRUE(viga.principal);
    EXPECT_TRUE(teste::TemTexto(e, "W 610 x 101"));
    EXPECT_TRUE(teste::TemTexto(e, "PILAR DE APOIO"));
    const std::vector<std::string> cotas = TextosDasCotas(e);
    EXPECT_NE(std::find(cotas.begin(), cotas.end(), "6500"), cotas.end());
    // The end offsets stay in the input record for every later connector row.
    EXPECT_NEAR(e.Dados.ap_e_afast_elev, 20.35, 1e-9);
  }
  CAcVuzarodmento e;
  Prepara(e, {{"Ap_tipo_perfil", "5"}});  // no such support family
  EXPECT_THROW(e.DesenhaVistaGeral(0.0, 5000.0), ac::ErroDeConversao);
}

}  // namespace
}  // namespace pelvarn
