// The truss-node and splice drawings on small forms: what each draws by its options (node kind,
// members present, gusset bolted or welded, ribs, bolt count) and where the layout puts it, and
// the inputs that end a drawing with its message instead of drawing.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "FixturasDeDesenho.h"
#include "vuzarod/drawing/DbCurves.h"
#include "vuzarod/drawing/DbDimension.h"
#include "vuzarod/engines/ZuzVuzarodmento.h"

namespace pelvarn {
namespace {

namespace fs = std::filesystem;

constexpr double kLinhaDoTitulo = 89.9194;  // a view title's first line above its corner

class DesenhosDeNosEEmendasTest : public teste::EnsaioDeLigacao, protected teste::FormularioDeTeste {
 protected:
  // A fresh engine on a fresh form of that name.
  void Novo(const char* nome) {
    motor.reset();
    NovoFormulario(nome);
    motor = std::make_unique<CZuzVuzarodmento>();
    motor->FormChamador = &Form();
    motor->Valores = &valores;
    motor->Nome = (teste::PastaDosDesenhos() / (std::string(nome) + "-nos-emendas.dxf")).string();
  }

  // What the file will hold.
  template <class T>
  std::vector<T*> Objetos(const char* classe, const char* camada = nullptr) const {
    return teste::ObjetosDesenhados<T>(*motor, classe, camada);
  }
  const vxDbMText* Texto(const std::string& conteudo) const {
    for (auto* t : Objetos<vxDbMText>("vxDbMText"))
      if (t->contents == conteudo) return t;
    return nullptr;
  }
  std::vector<double> Medidas(bool verticais) const {
    std::vector<double> v;
    for (auto* c : Objetos<vxDbAlignedDimension>("vxDbAlignedDimension"))
      if (c->rotated && (c->rotationAngle == 90.0) == verticais) v.push_back(c->measurement);
    return v;
  }
  static bool Tem(const std::vector<double>& v, double x) {
    for (double a : v)
      if (std::abs(a - x) < 1e-6) return true;
    return false;
  }

  std::unique_ptr<CZuzVuzarodmento> motor;
};

// ---- welded truss node: a 2L 102 x 7.94 chord (B 10) and no member; a gusset 300 x 200 x 12.5.
TEST_F(DesenhosDeNosEEmendasTest, WeldedNodeByNodeKind) {
  struct Caso {
    const char* botao;
    double S;        // drawing size
    double yTitulo;  // the title's first line
    bool gousset;
  };
  // S = 1.5 x 102 = 153 on the chord; with the gusset max(153, 3 x 300, 3 x 200) = 900, at most 800.
  // hg = 120 raises the title only for fillet welds.
  const Caso casos[] = {{"rb_nobanzo", 153, 76.5 + kLinhaDoTitulo, false},
                        {"rb_gentalhe", 800, 400 + kLinhaDoTitulo, true},
                        {"rb_gfilete", 800, 520 + kLinhaDoTitulo, true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.botao);
    Novo("flig11");
    Botao(c.botao, true);
    Rotulo("Label128", "2L 102 x 7.94");
    Grade({{"Banzo", "ASTM A36"}, {"Gousset", "ASTM A572"}});
    for (const char* caixa : {"cbx_d1", "cbx_d2", "cbx_montante"}) Caixa(caixa, false);
    Celulas({{39, 102}, {38, 102}, {36, 7.94f}, {35, 10}, {10, 300}, {12, 200}, {11, 12.5f}, {25, 120}});
    motor->Vuzarodr();
    EXPECT_TRUE(motor->Salvo);
    const vxDbMText* titulo = Texto("DETALHE DA LIGAÇÃO");
    ASSERT_NE(titulo, nullptr);
    EXPECT_NEAR(titulo->insertionPoint.x, -0.2 * c.S, 1e-6);
    EXPECT_NEAR(titulo->insertionPoint.y, c.yTitulo, 1e-6);
    // No member, no vertical: the node's axis line across the chord's width.
    bool eixoDoNo = false;
    for (auto* l : Objetos<vxDbLine>("vxDbLine", "EIXO"))
      eixoDoNo |= l->start.x == 0 && l->end.x == 0 && std::abs(l->start.y - 51) < 1e-9 && std::abs(l->end.y + 51) < 1e-9;
    EXPECT_TRUE(eixoDoNo);
    EXPECT_TRUE(Objetos<vxDb2LineAngularDimension>("vxDb2LineAngularDimension").empty());
    EXPECT_EQ(Texto("CHAPA \"A\"") != nullptr, c.gousset);
    if (c.gousset) {
      EXPECT_EQ(motor->Chapa->Aco, "ASTM A572");
    }
  }
}

// ---- bolted truss node: chord "[" 152 (bf 48.8, tw 5.1), gusset 400 x 250 x 8, s2 70, e3 50, e4 40.
TEST_F(DesenhosDeNosEEmendasTest, BoltedNodeChordBoltsAndGussetSteel) {
  struct Caso {
    const char* nome;
    bool soldada;
    float n2;
    std::vector<double> x;  // the chord holes along the gusset, at y = 250/2 - 50 = 75
    bool e4;                // the bolt axis to the chord's lower edge, dimensioned when bolted
    bool duasLinhas;  // the grid lists the gusset in its second row
  };
  const Caso casos[] = {
      {"one bolt at the node", false, 1, {0}, true, true},
      {"two bolts at +-s2/2", false, 2, {-35, 35}, true, true},
      {"three bolts", false, 3.7f, {-70, 0, 70}, true, true},
      {"no bolt", false, 0, {}, true, true},
      {"welded: no chord holes, no e3 e4", true, 3, {}, false, true},
      {"a one-row grid leaves the gusset's steel empty", false, 1, {0}, true, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Novo("flig41");
    Botao("rb_soldada", c.soldada);
    Rotulo("Label128", "[ 152 x 12.2");
    if (c.duasLinhas)
      Grade({{"Banzo", "ASTM A36"}, {"Gousset", "ASTM A572"}});
    else
      Grade({{"Gousset", "ASTM A572"}});
    for (const char* caixa : {"cbx_d1", "cbx_d2", "cbx_montante"}) Caixa(caixa, false);
    Celulas({{39, 152}, {40, 48.8f}, {41, 8.7f}, {42, 5.1f}, {12, 400}, {11, 250}, {10, 8}, {32, c.n2}, {59, 16},
             {17, 70}, {21, 50}, {18, 40}});
    motor->Vuzarodr();
    EXPECT_TRUE(motor->Salvo);
    const auto& furos = motor->Chapa->Furos;
    ASSERT_EQ(furos.size(), c.x.size());
    for (std::size_t i = 0; i < furos.size(); ++i) {
      EXPECT_NEAR(furos[i]->X, c.x[i], 1e-9);
      EXPECT_NEAR(furos[i]->Y, 75, 1e-9);
      EXPECT_DOUBLE_EQ(furos[i]->Diametro, 17.5);  // the standard hole of 16 mm bolts, 16 + 1.5 (Tabela 12)
    }
    EXPECT_TRUE(Tem(Medidas(true), 250));  // the gusset's height
    EXPECT_EQ(Tem(Medidas(true), 40), c.e4);
    EXPECT_EQ(motor->Chapa->Aco, c.duasLinhas ? "ASTM A572" : "");
  }
}

// ---- tube splice: two bolts per row, one row, s 70, e 40, ea 25, eb 35, bolt 16, tube 100 x 5.
TEST_F(DesenhosDeNosEEmendasTest, TubeSplicePlateHolesCutAndTubeSection) {
  Novo("femtc");
  Celulas({{11, 16}, {12, 1}, {14, 2}, {16, 40}, {17, 25}, {18, 35}, {19, 50}, {20, 70}, {29, 12.5f}, {31, 100},
           {32, 5}});
  motor->Vuzarodr();
  EXPECT_TRUE(motor->Salvo);
  // W = 2 (70 + 80) = 300: the holes at x = 40 - 150 and 110 - 150, y = H/2 - ea with H = 60.
  const auto& furos = motor->Chapa->Furos;
  ASSERT_EQ(furos.size(), 2u);
  EXPECT_NEAR(furos[0]->X, -110, 1e-9);
  EXPECT_NEAR(furos[1]->X, -40, 1e-9);
  EXPECT_NEAR(furos[0]->Y, 5, 1e-9);
  // The plate is cut at W/4 = 75: nothing of it beyond.
  for (auto* l : Objetos<vxDbLine>("vxDbLine", "FAB-CHAPA")) {
    EXPECT_LE(l->start.x, 75 + 1e-9);
    EXPECT_LE(l->end.x, 75 + 1e-9);
  }
  // L0 = max(10 x 100, 5 x 300, 5 x 60) = 1500: the section at J = -(150 + 40 + 750 + 100) = -1040.
  bool secao = false;
  for (auto* c : Objetos<vxDbCircle>("vxDbCircle", "PERFIL"))
    secao |= std::abs(c->centre.x + 1040) < 1e-9 && std::abs(c->radius - 50) < 1e-9;
  EXPECT_TRUE(secao);
  // The edge distances across the force: ea on top, eb below.
  const auto verticais = Medidas(true);
  EXPECT_TRUE(Tem(verticais, 25));
  EXPECT_TRUE(Tem(verticais, 35));
}

// A connection's sheet depends only on its own engine: the tube splice drawn while a later engine
// lives is the sheet of an engine alone, and nothing of it goes into the later engine's model.
TEST_F(DesenhosDeNosEEmendasTest, TubeSpliceDrawnBesideALaterEngineDrawsAsAlone) {
  const auto desenha = [&](bool comOutro) {
    Novo("femtc");
    Celulas({{11, 16}, {12, 1}, {14, 2}, {16, 40}, {17, 25}, {18, 35}, {19, 50}, {20, 70}, {29, 12.5f}, {31, 100},
             {32, 5}});
    std::optional<CZuzVuzarodmento> depois;
    if (comOutro) depois.emplace();
    const int vazio = depois ? depois->Desenho->Model()->Count() : 0;
    motor->Vuzarodr();
    EXPECT_TRUE(motor->Salvo);
    if (depois) EXPECT_EQ(depois->Desenho->Model()->Count(), vazio);
    std::ifstream f(motor->Nome, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  };
  const std::string sozinho = desenha(false);
  EXPECT_TRUE(desenha(true) == sozinho);
}

TEST_F(DesenhosDeNosEEmendasTest, TubeSpliceWithoutBoltsOrTubeEndsWithItsMessage) {
  const std::pair<int, float> ruins[] = {{14, 0}, {12, -1}, {31, 0}, {32, 0}, {11, 0}};
  for (const auto& [celula, valor] : ruins) {
    SCOPED_TRACE(celula);
    Novo("femtc");
    Celulas({{11, 16}, {12, 1}, {14, 2}, {16, 40}, {17, 25}, {18, 35}, {19, 50}, {20, 70}, {29, 12.5f}, {31, 100},
             {32, 5}});
    valores.DefinirReal(celula, valor);
    EXPECT_THROW(motor->Vuzarodr(), FalhaNoDesenho);
    EXPECT_FALSE(motor->Salvo);
  }
}

// ---- end-plate splice: W 310 x 38.7 (d 310, bf 165, tf 9.65, tw 5.84), plate 300 x 19, bolt 20,
// 40 from the flange, spacing 85.84, edge 30; ribs 100 x 8.
TEST_F(DesenhosDeNosEEmendasTest, EndPlateSpliceByBoltCountAndRibs) {
  struct Caso {
    const char* parafusos;
    bool nervuras;
    std::size_t furos;
    double bf;
  };
  const Caso casos[] = {{"8", true, 8, 165}, {"10", false, 10, 165}, {"16", true, 16, 165},
                        {"12", false, 0, 165}, {"oito", true, 8, 165}, {"8", false, 8, 400}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.parafusos) + (c.nervuras ? " ribs" : "") + " bf " + std::to_string(c.bf));
    Novo("femvvct");
    Lista("cbx_np", {c.parafusos})->SetItemIndex(0);
    Caixa("cbx_nerv", c.nervuras);
    Rotulo("lbl_perfil1", "W 310 x 38.7");
    Rotulo("Label36", "ASTM A325");
    Grade({{"Viga", "ASTM A572"}, {"Nervuras", "ASTM A36"}, {"Chapa de topo", "ASTM A36"}});
    Celulas({{10, 100}, {11, 8}, {13, 19}, {14, 300}, {15, 20}, {17, 5}, {21, 40}, {22, 85.84f}, {23, 30},
             {28, 310}, {29, static_cast<float>(c.bf)}, {30, 9.65f}, {31, 5.84f}});
    motor->Vuzarodr();
    EXPECT_TRUE(motor->Salvo);
    EXPECT_EQ(motor->Chapa->Furos.size(), c.furos);
    EXPECT_EQ(motor->Chapa->Parafuso, "ASTM A325");
    EXPECT_EQ(Texto("CHAPA \"B\"") != nullptr, c.nervuras);
    // The layout follows the larger of d and bf: the plate "A" at 1.2 x 9.5 x 1.5 x max(d, bf).
    const vxDbMText* a = Texto("CHAPA \"A\"");
    ASSERT_NE(a, nullptr);
    EXPECT_NEAR(a->insertionPoint.x, 1.2 * 9.5 * 1.5 * std::max(310.0, c.bf), 1e-6);
  }
}

TEST_F(DesenhosDeNosEEmendasTest, EndPlateSpliceWithoutItsBoltCountEndsWithItsMessage) {
  Novo("femvvct");
  Caixa("cbx_nerv", false);
  Rotulo("lbl_perfil1", "W 310 x 38.7");
  Celulas({{28, 310}, {29, 165}});
  EXPECT_THROW(motor->Vuzarodr(), FalhaNoDesenho);
  EXPECT_FALSE(motor->Salvo);
}

}  // namespace
}  // namespace pelvarn
