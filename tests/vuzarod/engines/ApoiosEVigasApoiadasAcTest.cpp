// The composite beam's support views and the beams resting on it: the support plate's size, the
// bill lines of the support pieces (alike and apart descriptions of one beam give one bill), where
// the views stand, and the supported beams' sections, recorded positions and plan chain.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <tuple>

#include "FixturasDeDesenho.h"
#include "vuzarod/drawing/CvDXFModo.h"
#include "vuzarod/drawing/DbCurves.h"
#include "vuzarod/drawing/DbDimension.h"
#include "vuzarod/drawing/DbText.h"
#include "vuzarod/engines/AcVuzarodmento.h"

namespace pelvarn {
namespace {

class AcApoiosTest : public teste::EnsaioDeVigaMista {
 protected:
  // A 6 m beam 400 deep, three of them.
  static vcl::TStrings Viga() {
    return {"Modelo=0",           "Quantidade=3",           "perfil=W 410 x 46.1",        "Edit1->Vao=6",
            "Edit8->altura=400",  "Edit9->largura_mesa=200", "Edit10->espessura_mesa=10", "Edit11->espessura_alma=8",
            "Edit12->largura_mesa_inf=200", "Edit13->espessura_mesa_inf=10", "Vg_Quantidade=0"};
  }
  // The support keys after a prefix: angle cleats (ligacao 0) or a plate (1) on a supporting beam
  // whose plate of variant 1 is 310.4 x 105.25.
  static void AcrescentaApoio(vcl::TStrings& p, const std::string& prefixo, int ligacao) {
    for (const char* chave :
         {"bw=332.4", "bfc=208.5", "tfc=8", "tw=7", "bft=208.5", "tft=8", "imagem1=0", "tipo_cantoneira=0",
          "medida_cantoneira=3''  x  1/4''", "num_parafuso=3", "ab_parafuso=40", "af_parafuso=70",
          "diam_parafuso=19", "tipo_parafuso=1", "sp_esp=8"}) {
      p.Add(prefixo + chave);
    }
    p.Add(prefixo + "cantoneira_imagem=" + std::to_string(ligacao));
  }
  static vcl::TStrings Configuracao() {
    return {"folga_p=1.5", "Folgaf1=10", "Folgaf2=10", "single_plate=1", "Afst_tipo=0", "parafusada=1"};
  }
  // An engine with the beam on its supports, read and scaled, ready to draw its views.
  static std::unique_ptr<CAcVuzarodmento> Motor(const std::string& lado, int ligacao) {
    auto e = std::make_unique<CAcVuzarodmento>();
    e->Parametros = Viga();
    e->Parametros.Add("Ap_lado=" + lado);
    if (lado == "UNICO") {
      AcrescentaApoio(e->Parametros, "Ap_", ligacao);
    } else {
      AcrescentaApoio(e->Parametros, "Ap_e_", ligacao);
      AcrescentaApoio(e->Parametros, "Ap_d_", ligacao);
    }
    e->Configuracao = Configuracao();
    e->LeParametros();
    e->DefineEscala();
    return e;
  }
  static void DesenhaApoios(CAcVuzarodmento& e) { e.DesenhaApoios(e.LeGeometriaDaElevacao(0.0, 1500.0)); }
  // The centre of the first profile outline drawn from index `desde` on.
  static std::pair<double, double> CentroDoPrimeiroPerfil(const CAcVuzarodmento& e, int desde) {
    const auto perfis = teste::ObjetosDoModelo<vxDbPolyline>(e, "vxDbPolyline", "PERFIL", desde);
    if (perfis.empty()) return {0.0, 0.0};
    vxPoint3 minimo, maximo;
    perfis.front()->GetExtents(minimo, maximo);
    return {(minimo.x + maximo.x) / 2.0, (minimo.y + maximo.y) / 2.0};
  }
};

TEST(AcApoios, SupportPlateSizeByVariant) {
  struct Caso {
    int p;
    double K;
    bool desenhada;
    double altura, largura;
  };
  // L 220, member 400 deep with 10 mm flanges and 200 wide.
  const Caso casos[] = {
      {0, 1.0, true, 220.0, 101.0},  // the hole row's length
      {1, 1.0, true, 373.0, 101.0},  // 400 - 2 x 10 - 2 x 1 - 10 / 2, whatever the holes
      {2, 1.0, true, 373.0, 201.0},  // the full flange width
      {0, 0.0, true, 220.0, 100.0},
      {3, 1.0, false, 0.0, 0.0},
      {-1, 1.0, false, 0.0, 0.0},
  };
  for (const Caso& c : casos) {
    const auto chapa = CAcVuzarodmento::ChapaDeApoio(c.p, 220.0, 400.0, 10.0, 200.0, c.K);
    ASSERT_EQ(chapa.has_value(), c.desenhada) << c.p;
    if (!chapa) continue;
    EXPECT_DOUBLE_EQ(chapa->altura, c.altura) << c.p;
    EXPECT_DOUBLE_EQ(chapa->largura, c.largura) << c.p;
  }
}

TEST(AcApoios, BillLinesOfTheSupportPieces) {
  using L = CAcVuzarodmento::LMaterial;
  struct Caso {
    L linha;
    int quant;
    const char* perfil;
    const char* descricao;
    double compr, peso;
  };
  const double pesoDoPar = CAcVuzarodmento::PesoCantoneiras(75, 219.6F, 6.35);
  const double pesoDaChapa = CAcVuzarodmento::PesoChapa(105.25, 310.4, 8);
  const Caso casos[] = {
      {CAcVuzarodmento::LinhaDasCantoneirasDeApoio(75, 6.35, 219.6F, 1), 2, "L 75 x 75 x 6.35",
       "Cantoneira de Apoio", 220, pesoDoPar},
      {CAcVuzarodmento::LinhaDasCantoneirasDeApoio(75, 6.35, 219.6F, 2), 4, "L 75 x 75 x 6.35",
       "Cantoneira de Apoio", 220, 2 * pesoDoPar},
      {CAcVuzarodmento::LinhaDasCantoneirasDeApoio(50.8, 4.76, 0.0F, 1), 2, "L 50.8 x 50.8 x 4.76",
       "Cantoneira de Apoio", 0, 0},
      {CAcVuzarodmento::LinhaDaChapaDeApoio({310.4, 105.25}, 8, 1), 1, "CH 105 x 310 x 8", "Chapa de Apoio", 310,
       pesoDaChapa},
      {CAcVuzarodmento::LinhaDaChapaDeApoio({310.4, 105.25}, 8, 2), 2, "CH 105 x 310 x 8", "Chapa de Apoio", 310,
       2 * pesoDaChapa},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(c.linha.quant, c.quant) << c.perfil;
    EXPECT_EQ(c.linha.perfil, c.perfil);
    EXPECT_EQ(c.linha.descricao, c.descricao);
    EXPECT_EQ(c.linha.compr, c.compr) << c.perfil;
    EXPECT_DOUBLE_EQ(c.linha.peso, c.peso) << c.perfil;
    EXPECT_FALSE(c.linha.principal);
  }
  EXPECT_GT(pesoDoPar, 0.0);
}

TEST_F(AcApoiosTest, AlikeAndApartSupportsGiveOneBill) {
  using Linha = std::tuple<int32_t, std::string, std::string, double, double>;
  const auto conta = [](const std::string& lado, int ligacao) {
    auto e = Motor(lado, ligacao);
    DesenhaApoios(*e);
    e->AdicionaParafusos();
    CAcVuzarodmento::JuntaLinhasIguais(e->Materiais);
    std::vector<Linha> linhas;
    for (const auto& m : e->Materiais) linhas.emplace_back(m.quant, m.perfil, m.descricao, m.compr, m.peso);
    return linhas;
  };
  for (const int ligacao : {0, 1}) {
    const std::vector<Linha> iguais = conta("UNICO", ligacao);
    const std::vector<Linha> separados = conta("SEPARADOS", ligacao);
    ASSERT_EQ(iguais.size(), 2u) << ligacao;  // the support pieces and the bolts
    EXPECT_EQ(iguais, separados) << ligacao;
    EXPECT_EQ(std::get<0>(iguais.front()), ligacao == 0 ? 4 : 2);  // both ends' pieces
    EXPECT_EQ(std::get<2>(iguais.front()), ligacao == 0 ? "Cantoneira de Apoio" : "Chapa de Apoio");
  }
}

// The whole drawing run of one beam described with alike and with apart supports: the bill table
// reads the same, cell by cell.
TEST_F(AcApoiosTest, AlikeAndApartSupportsGiveOneBillTable) {
  const std::filesystem::path fixturas = std::filesystem::path(PELVARN_TEST_DATA_DIR) / "vuzarod/engines/fixtures";
  const auto tabela = [&fixturas](const char* lista) {
    CAcVuzarodmento e;
    std::ifstream arquivo(fixturas / lista);
    std::stringstream texto;
    texto << arquivo.rdbuf();
    e.Parametros.SetText(texto.str());
    e.ArquivoDeConfiguracao = (fixturas / "ac_det_config.txt").string();
    e.Nome = (teste::PastaDosDesenhos() / (std::string(lista) + ".dxf")).string();
    e.Vuzarodr();
    std::vector<std::string> celulas;
    bool naTabela = false;
    for (const auto* t : teste::ObjetosDoModelo<vxDbMText>(e, "vxDbMText")) {
      naTabela = naTabela || t->contents.rfind("LISTA DE MATERIAL - ", 0) == 0;
      if (naTabela) celulas.push_back(t->contents);
    }
    return celulas;
  };
  const std::vector<std::string> iguais = tabela("ac_apoios_iguais.txt");
  EXPECT_EQ(iguais, tabela("ac_apoios_separados.txt"));
  EXPECT_NE(std::find(iguais.begin(), iguais.end(), "Cantoneira de Apoio"), iguais.end());
}

// A truss beam and a solid-web beam resting on the same supports: their bills list the same support
// steel and bolts per beam. The truss takes the solid-web fixture's support keys ahead of its own
// (the first line of a key is the one read).
TEST_F(AcApoiosTest, TrussAndSolidWebBillsListTheSameSupportSteel) {
  const std::filesystem::path fixturas = std::filesystem::path(PELVARN_TEST_DATA_DIR) / "vuzarod/engines/fixtures";
  const auto le = [&fixturas](const char* lista) {
    std::ifstream arquivo(fixturas / lista);
    std::stringstream texto;
    texto << arquivo.rdbuf();
    return texto.str();
  };
  using Linha = std::tuple<int32_t, std::string, std::string, double, double>;
  const auto linhasDeApoio = [&fixturas](const std::string& parametros, const std::string& nome) {
    CAcVuzarodmento e;
    e.Parametros.SetText(parametros);
    e.ArquivoDeConfiguracao = (fixturas / "ac_det_config.txt").string();
    e.Nome = (teste::PastaDosDesenhos() / (nome + ".dxf")).string();
    e.Vuzarodr();
    std::vector<Linha> linhas;
    for (const auto& m : e.Materiais) {
      const bool doApoio = m.descricao == "Cantoneira de Apoio" || m.descricao == "Chapa de Apoio" ||
                           m.descricao.rfind("Parafusos", 0) == 0;
      if (doApoio) linhas.emplace_back(m.quant, m.perfil, m.descricao, m.compr, m.peso);
    }
    std::sort(linhas.begin(), linhas.end());
    return linhas;
  };
  // The beam lines of a list without its support keys, and its support keys alone.
  const auto partes = [](const std::string& lista, bool doApoio) {
    std::string t;
    std::istringstream linhas(lista);
    for (std::string l; std::getline(linhas, l);) {
      if ((l.rfind("Ap_", 0) == 0) == doApoio) t += l + "\n";
    }
    return t;
  };

  const std::string membroUnico = "Ap_bft=180\nAp_tft=12.8\nAp_tipo_perfil=1\n";
  const std::string membrosSeparados =
      "Ap_e_bft=180\nAp_e_tft=12.8\nAp_e_tipo_perfil=1\nAp_d_bft=180\nAp_d_tft=12.8\nAp_d_tipo_perfil=1\n";
  struct Caso {
    const char* almaCheia;           // the solid-web beam
    const char* apoios;              // whose supports both beams rest on
    std::string membros;             // their flanges and families
    std::vector<std::string> pecas;  // the support pieces' lines
  };
  const Caso casos[] = {
      {"ac_apoios_iguais.txt", "ac_apoios_iguais.txt", membroUnico, {"Cantoneira de Apoio"}},
      {"ac_apoios_iguais_chapa.txt", "ac_apoios_iguais_chapa.txt", membroUnico, {"Chapa de Apoio"}},
      // Apart: equal angle pairs at both ends, merged into one line of both ends' pieces.
      {"ac_apoios_iguais.txt", "ac_apoios_separados.txt", membrosSeparados, {"Cantoneira de Apoio"}},
      // Apart: a plate at a supporting beam's web, angles at a column flange, bolts of two grades.
      {"ac_apoios_iguais.txt", "ac_trelica_apoios_separados.txt", "", {"Cantoneira de Apoio", "Chapa de Apoio"}},
  };
  const std::string trelica = partes(le("ac_trelica_apoios_iguais.txt"), false);
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.almaCheia) + " on the supports of " + c.apoios);
    const std::string apoios = partes(le(c.apoios), true) + c.membros;
    const std::string solida = partes(le(c.almaCheia), false) + apoios;
    const std::string nome = std::string(c.apoios) + "-" + c.almaCheia;
    const std::vector<Linha> daAlmaCheia = linhasDeApoio(solida, nome + "-alma");
    const std::vector<Linha> daTrelica = linhasDeApoio(apoios + trelica, nome + "-trelica");
    EXPECT_EQ(daTrelica, daAlmaCheia);
    for (const std::string& peca : c.pecas) {
      EXPECT_NE(std::find_if(daAlmaCheia.begin(), daAlmaCheia.end(),
                             [&peca](const Linha& l) { return std::get<2>(l) == peca; }),
                daAlmaCheia.end())
          << peca;
    }
    std::size_t parafusos = 0;
    for (const Linha& l : daAlmaCheia) parafusos += std::get<2>(l).rfind("Parafusos", 0) == 0 ? 1 : 0;
    EXPECT_GE(parafusos, 1u);
    EXPECT_EQ(daAlmaCheia.size(), c.pecas.size() + parafusos);
  }
}

TEST_F(AcApoiosTest, ViewsOfAlikeAndSeparateSupports) {
  struct Caso {
    const char* lado;
    int ligacao;
    bool tituloDaSecao;
    const char* rotulo;  // the plate's count label
    double xDaSecao;     // the centre of the first section drawn
    std::size_t linhasNaLista;
    std::vector<const char*> titulos;  // of the cleat details
  };
  // d = 400, bfc = 208.5: cleats' end view at -500 (alike) or -800. The plate's member stood at
  // -804.25, its chain under the bolt label beside the beam's end: it now stands past the label, whose
  // widest text is 342.857 wide and ends 100 past its leader (at -220 for alike plates, at -1 - 170
  // otherwise), by the view's reach 7/2 + 208.5/2 + 150 + 50 and half the flange:
  // -220 - 100 - 342.857 - 307.75 - 104.25 = -1074.857, and -1025.857.
  const Caso casos[] = {
      {"UNICO", 1, true, "(6x)  310 x 105.25", -1074.857, 1, {}},
      {"UNICO", 0, false, nullptr, -500.0, 1, {"APOIOS"}},
      {"unico", 1, false, "(3x)  310 x 105.25", -1025.857, 2, {}},  // not alike: the case counts
      {"SEPARADOS", 0, false, nullptr, -800.0, 2, {"APOIO ESQUERDO", "APOIO DIREITO"}},
  };
  for (const Caso& c : casos) {
    auto e = Motor(c.lado, c.ligacao);
    const int antes = e->Desenho->ObjectCount();
    DesenhaApoios(*e);
    const auto titulos = teste::ObjetosDoModelo<vxDbMText>(*e, "vxDbMText", nullptr, antes);
    const vxDbMText* secao = nullptr;
    int rotulos = 0;
    for (const vxDbMText* t : titulos) {
      if (t->contents == "SECAO DOS APOIOS ") secao = t;
      if (c.rotulo && t->contents == c.rotulo) ++rotulos;
    }
    ASSERT_EQ(secao != nullptr, c.tituloDaSecao) << c.lado << c.ligacao;
    if (secao) {
      EXPECT_NEAR(secao->insertionPoint.x, c.xDaSecao, 1e-3);
      EXPECT_DOUBLE_EQ(secao->insertionPoint.y, 1900.0);
      EXPECT_EQ(secao->attachmentPoint, 8);
    }
    if (c.rotulo) {
      EXPECT_EQ(rotulos, static_cast<int>(c.linhasNaLista)) << c.lado;
    }
    EXPECT_NEAR(CentroDoPrimeiroPerfil(*e, antes).first, c.xDaSecao, 1e-3) << c.lado << c.ligacao;
    EXPECT_EQ(e->Materiais.size(), c.linhasNaLista) << c.lado << c.ligacao;
    for (const char* titulo : c.titulos) EXPECT_TRUE(teste::TemTexto(*e, titulo)) << titulo;
  }
}

// The gauges of the cleats' end view, from the web axis to each hole row on the beam's top face,
// are drawn for bolted connections only.
TEST_F(AcApoiosTest, CleatGaugesOnlyWhenBolted) {
  for (const char* parafusada : {"1", "0", "1.0"}) {
    auto e = Motor("UNICO", 0);
    e->Configuracao.SetValue("parafusada", parafusada);
    DesenhaApoios(*e);
    std::vector<double> gabaritos;
    for (const auto* c : teste::ObjetosDoModelo<vxDbAlignedDimension>(*e, "vxDbAlignedDimension")) {
      const vxPoint3 &a = c->points[3], &b = c->points[4];
      if (a.y != 1700.0 || b.y != 1700.0) continue;
      if (a.x == -500.0) gabaritos.push_back(b.x + 500.0);
      if (b.x == -500.0) gabaritos.push_back(a.x + 500.0);
    }
    std::sort(gabaritos.begin(), gabaritos.end());
    const std::vector<double> esperados =
        parafusada == std::string("1") ? std::vector<double>{-43.85, 43.85} : std::vector<double>{};
    ASSERT_EQ(gabaritos.size(), esperados.size()) << parafusada;
    for (std::size_t i = 0; i < esperados.size(); ++i) EXPECT_NEAR(gabaritos[i], esperados[i], 1e-9);
  }
}

TEST_F(AcApoiosTest, PlateBesideAColumn) {
  struct Caso {
    const char* imagem1;
    const char* lado;
    const char* texto;  // the plate's thickness label
    int anexo;
  };
  const Caso casos[] = {
      {"1", "Ap_e_", "CH 8 mm", 7},
      {"1", "Ap_d_", "CH 8 mm   ", 9},
      {"2", "Ap_e_", "CH 8 mm", 9},
      {"2", "Ap_d_", "CH 8 mm", 7},
  };
  for (const Caso& c : casos) {
    auto e = Motor("SEPARADOS", 1);
    e->Parametros.SetValue(std::string(c.lado) + "imagem1", c.imagem1);
    const GeometriaDaElevacao g = e->LeGeometriaDaElevacao(0.0, 1500.0);
    const bool esquerdo = c.lado == std::string("Ap_e_");
    const int antes = e->Desenho->ObjectCount();
    e->DesenhaApoioChapa(g, esquerdo ? g.esquerda : g.direita,
                         esquerdo ? CAcVuzarodmento::kApoioEsquerdo : CAcVuzarodmento::kApoioDireito);
    bool achou = false;
    for (const auto* t : teste::ObjetosDoModelo<vxDbMText>(*e, "vxDbMText", nullptr, antes)) {
      if (t->contents == c.texto) {
        achou = true;
        EXPECT_EQ(t->attachmentPoint, c.anexo) << c.imagem1 << c.lado;
      }
    }
    EXPECT_TRUE(achou) << c.imagem1 << c.lado;
    // Four plate lines in colour 2.
    int linhasDaChapa = 0;
    for (const auto* l : teste::ObjetosDoModelo<vxDbLine>(*e, "vxDbLine", nullptr, antes)) {
      if (l->colour == 2) ++linhasDaChapa;
    }
    EXPECT_EQ(linhasDaChapa, 4) << c.imagem1 << c.lado;
  }
}

TEST_F(AcApoiosTest, ColdFormedCleatsTakeTheirTypedSizes) {
  // A cold-formed angle takes its typed sizes, and the bill line still reads "L ...".
  auto e = Motor("UNICO", 0);
  e->Parametros.SetValue("Ap_tipo_cantoneira", "1");
  e->Parametros.SetValue("Ap_cantff_aba", "60");
  e->Parametros.SetValue("Ap_cantff_esp", "3");
  DesenhaApoios(*e);
  ASSERT_EQ(e->Materiais.size(), 1u);
  EXPECT_EQ(e->Materiais.front().perfil, "L 60 x 60 x 3");
}

// ---- supported beams ----

TEST(AcVigasApoiadas, AxisOfASupportedBeam) {
  EXPECT_DOUBLE_EQ(CAcVuzarodmento::EixoDaVigaApoiada(0, 3000, 100, 1), 2900.0);
  EXPECT_DOUBLE_EQ(CAcVuzarodmento::EixoDaVigaApoiada(0, 3000, 100, 0.5), 1450.0);
}

TEST(AcVigasApoiadas, TitlesAndLabelsOfCloseBeamsStandClearOfEachOther) {
  // Titles 690 wide, 50 apart at the least: beams 2000 apart keep theirs at their axes; beams drawn
  // 660 apart (three over a 14 m span compressed to 5 m) each 80 past the end of the one left of it,
  // whatever order the beams are typed in.
  struct Caso {
    std::vector<double> eixos, fins;
  };
  const Caso casos[] = {
      {{1000, 3000, 5000}, {1000, 3000, 5000}},
      {{1000, 1660, 2320}, {1000, 1740, 2480}},
      {{2320, 1000, 1660}, {2480, 1000, 1740}},
      {{1000, 1000}, {1000, 1740}},
      {{}, {}},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(CAcVuzarodmento::FinsDosTextosDasVigasApoiadas(c.eixos, std::vector<double>(c.eixos.size(), 690), 50),
              c.fins);
  }
  // Labels reaching 400 left and 300 right of their leader's end: one that would run into the label
  // left of it goes on the right, at its axis when that is clear (its leader upright), else 50 past
  // that label's end (its leader slanting away from its note); the next one on the left again when
  // it clears the last.
  const std::vector<double> esquerda(4, 400), direita(4, 300);
  const auto lugares =
      CAcVuzarodmento::LugaresDosRotulosDasVigasApoiadas({1000, 1200, 1400, 2500}, esquerda, direita, 50);
  const std::vector<std::pair<double, int>> esperados = {{1000, 0}, {1200, 1}, {1550, 1}, {2500, 0}};
  ASSERT_EQ(lugares.size(), esperados.size());
  for (std::size_t i = 0; i < lugares.size(); ++i) {
    EXPECT_DOUBLE_EQ(lugares[i].x, esperados[i].first) << i;
    EXPECT_EQ(lugares[i].lado, esperados[i].second) << i;
  }
}

class AcVigasApoiadasTest : public AcApoiosTest {
 protected:
  // A beam of kind k resting at A = 3000 on the composite beam (d 400), its left end 100 beyond
  // the support's line, drawn at the length factor s.
  static std::unique_ptr<CAcVuzarodmento> ComVigaApoiada(int k, double s, const char* afstTipo) {
    auto e = std::make_unique<CAcVuzarodmento>();
    e->Parametros = Viga();
    for (const char* l : {"Vg_0Aft=3000", "Vg_0Ab=35", "Vg_0Af=70", "Vg_0Diam=19", "Vg_0Num=3",
                          "Vg_0sp_esp=8", "Vg_0NDPerfil=W 310 x 21", "Vg_0bw=300", "Vg_0bfc=150", "Vg_0tfc=6",
                          "Vg_0tw=6", "Vg_0bft=150", "Vg_0tft=6", "Vg_0Perfil=2", "Vg_0Combo=3''  x  1/4''",
                          "aco=ASTM A572", "Conec->tipo=2", "Conec->H=100"}) {
      e->Parametros.Add(l);
    }
    e->Parametros.SetValue("Vg_Quantidade", "1");
    e->Parametros.Add("Vg_0Cant=" + std::to_string(k));
    e->Configuracao = {"folga_p=1.5", "parafusada=1", "Afst_sup=60", std::string("Afst_tipo=") + afstTipo};
    e->Escala = s;
    e->DeslocamentoEsquerdo = 100.0;
    e->ComprimentoDesenhado = 6000.0 * s;
    e->ComprimentoVerdadeiro = 6000.0;
    return e;
  }
  // The texts of the plan's chain: the dimensions measured along the flange edge, y = -bf/2.
  static std::vector<std::string> TextosDaCadeia(const CAcVuzarodmento& e) {
    std::vector<std::string> textos;
    for (const auto* c : teste::ObjetosDoModelo<vxDbAlignedDimension>(e, "vxDbAlignedDimension")) {
      if (c->points[3].y == -100.0 && c->points[4].y == -100.0) textos.push_back(c->textOverride);
    }
    return textos;
  }
};

TEST_F(AcVigasApoiadasTest, PlanChainAndRecordedPositions) {
  struct Caso {
    int k;
    double s;
    std::vector<std::string> cadeia;
    std::vector<CAcVuzarodmento::PosicaoNaCadeia> posicoes;  // drawn, true
  };
  // The angles' gap 2 u = 2 (76.2/2 + 6.35) = 88.9 at true size: the holes 2900 -+ 44.45 from the
  // beam's end, the last gap 6000 - 2944.45 = 3055.55; rounded by the running sum 2856, 2944, 6000.
  // Compressed by s = 0.5, the texts are the same true lengths (the drawn ones are 1450 -+ 44.45).
  const Caso casos[] = {
      {0, 1.0, {"2856", "88", "3056"}, {{2900, 2900}}},
      {0, 0.5, {"2856", "88", "3056"}, {{1450, 2900}}},
      {1, 1.0, {"2857", "87", "3056"}, {{2900, 2900}}},  // an end plate: u = 150/4 + 6 = 43.5
      {1, 0.5, {"2857", "87", "3056"}, {{1450, 2900}}},
      {2, 1.0, {"2893", "3107"}, {{2893, 2893}}},        // the single plate's bolt line, xv - 6/2 - 8/2
      {2, 0.5, {"2893", "3107"}, {{1443, 2893}}},
      {5, 1.0, {}, {}},                                  // a connection that is not drawn: no chain
  };
  for (const Caso& c : casos) {
    auto e = ComVigaApoiada(c.k, c.s, "0");
    e->DesenhaVigasApoiadas(0.0, 5000.0);
    const std::vector<std::string> cadeia = TextosDaCadeia(*e);
    EXPECT_EQ(cadeia, c.cadeia) << c.k << " " << c.s;
    // The chain closes on the beam's true length.
    int soma = 0;
    for (const std::string& t : cadeia) soma += std::stoi(t);
    if (!cadeia.empty()) EXPECT_EQ(soma, 6000) << c.k << " " << c.s;
    EXPECT_EQ(e->Posicoes, c.posicoes) << c.k << " " << c.s;
  }
}

TEST_F(AcVigasApoiadasTest, SectionLabelAndTitleOfTheSupportedBeam) {
  struct Caso {
    int k;
    const char* afstTipo;
    double yDaSecao;
  };
  // d 400, bw 300: level with the top of the composite beam, or both mid-heights on one level.
  const Caso casos[] = {{0, "1", 5050.0}, {0, "0", 5000.0}, {1, "1", 5000.0}, {2, "1", 5050.0}};
  for (const Caso& c : casos) {
    auto e = ComVigaApoiada(c.k, 1.0, c.afstTipo);
    const int antes = e->Desenho->ObjectCount();
    e->DesenhaVigasApoiadas(0.0, 5000.0);
    const auto [xs, ys] = CentroDoPrimeiroPerfil(*e, antes);
    EXPECT_NEAR(xs, 2900.0, 1e-6) << c.k << c.afstTipo;
    EXPECT_NEAR(ys, c.yDaSecao, 1e-6) << c.k << c.afstTipo;
    const vxDbMText* titulo = nullptr;
    for (const auto* t : teste::ObjetosDoModelo<vxDbMText>(*e, "vxDbMText", nullptr, antes)) {
      if (t->contents == "VIGA QUE SE APOIA    ") titulo = t;
    }
    ASSERT_NE(titulo, nullptr);
    EXPECT_DOUBLE_EQ(titulo->insertionPoint.x, 2900.0);
    EXPECT_DOUBLE_EQ(titulo->insertionPoint.y, 5480.0);  // 5000 + 400/2 + 100 + 180
    EXPECT_EQ(titulo->attachmentPoint, 9);
    EXPECT_TRUE(teste::TemTexto(*e, "W 310 x 21"));
    EXPECT_TRUE(teste::TemTexto(*e, "ASTM A572"));
  }
}

TEST_F(AcVigasApoiadasTest, NoneOrUnknownValues) {
  auto nenhuma = ComVigaApoiada(0, 1.0, "0");
  nenhuma->Parametros.SetValue("Vg_Quantidade", "0");
  const int antes = nenhuma->Desenho->ObjectCount();
  nenhuma->DesenhaVigasApoiadas(0.0, 5000.0);
  EXPECT_EQ(nenhuma->Desenho->ObjectCount(), antes);
  EXPECT_TRUE(nenhuma->Posicoes.empty());

  for (const auto& [chave, valor] : std::vector<std::pair<std::string, std::string>>{
           {"Vg_Quantidade", ""}, {"Vg_Quantidade", "1.0"}, {"Vg_0Cant", ""}, {"Vg_0Num", "x"}, {"Vg_0Num", "201"},
           {"Vg_0Perfil", "4"}, {"Vg_0Perfil", "0"}, {"Vg_0Combo", "3'' x 1/4''"}}) {
    auto e = ComVigaApoiada(0, 1.0, "0");
    e->Parametros.SetValue(chave, valor);
    EXPECT_THROW(e->DesenhaVigasApoiadas(0.0, 5000.0), ac::ErroDeConversao) << chave << "=" << valor;
  }
}

}  // namespace
}  // namespace pelvarn
