#pragma once
// What the engine tests share: the configuration folder and the connection mode's default settings
// (E = 110, C = 70) with scripted dialogs, a stand-in caller form built control by control with its
// value block, the readers of what an engine drew into its model, and the writing of a model into
// a DXF file checked by the structural checker (ezdxf audits the folder afterwards).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "DxfChecker.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Grids.h"
#include "platform/vcl/ScriptedServices.h"
#include "platform/vcl/StdCtrls.h"
#include "vuzarod/drawing/CvDXFModo.h"
#include "vuzarod/drawing/DbObject.h"
#include "vuzarod/drawing/DbText.h"
#include "vuzarod/engines/ZuzVuzarodmento.h"

namespace pelvarn::teste {

namespace fs = std::filesystem;

// The settings folder (XDG_CONFIG_HOME) of the tests, below the test output.
inline void PastaDeConfiguracao(const char* pasta) {
  setenv("XDG_CONFIG_HOME", (fs::path(PELVARN_TEST_OUTPUT_DIR) / pasta).c_str(), 1);
}

// The folder the engine tests write their drawings to; ezdxf audits every file in it.
inline fs::path PastaDosDesenhos() {
  const fs::path pasta = fs::path(PELVARN_TEST_OUTPUT_DIR) / "dxf-vuzarod-engines";
  fs::create_directories(pasta);
  return pasta;
}

// The objects of an engine's model of one class (on one layer when given), from index `desde` on.
// ObjetosDoModelo takes them as the model holds them, a line a trim erased included;
// ObjetosDesenhados only those the file will hold.
namespace detalhe {
template <class T>
std::vector<T*> Objetos(const CVuzarodmento& e, const char* classe, const char* camada, int desde, bool apagados) {
  std::vector<T*> v;
  CvxDXFExport& m = *e.Desenho->Model();
  for (int i = desde; i < m.Count(); ++i) {
    vxDbObject* o = m.At(i);
    if (o == nullptr || (o->erased && !apagados) || std::strcmp(o->ClassName(), classe) != 0) continue;
    if (camada != nullptr && o->layer != camada) continue;
    v.push_back(static_cast<T*>(o));
  }
  return v;
}
}  // namespace detalhe

template <class T = vxDbObject>
std::vector<T*> ObjetosDoModelo(const CVuzarodmento& e, const char* classe, const char* camada = nullptr,
                                int desde = 0) {
  return detalhe::Objetos<T>(e, classe, camada, desde, true);
}
template <class T = vxDbObject>
std::vector<T*> ObjetosDesenhados(const CVuzarodmento& e, const char* classe, const char* camada = nullptr,
                                  int desde = 0) {
  return detalhe::Objetos<T>(e, classe, camada, desde, false);
}

// The sizes a column base's weld symbols read, by the weld each stands at (empty where none): left
// of the front elevation the flanges' symbol, its elbow two dimension steps above the plate's top
// tp / 2, and the web's one step higher; the stiffeners' right of the column.
struct SoldasDaBase {
  std::string mesa, alma, enrijecedor, barra;
  bool operator==(const SoldasDaBase&) const = default;
  friend std::ostream& operator<<(std::ostream& o, const SoldasDaBase& s) {
    return o << "mesa '" << s.mesa << "' alma '" << s.alma << "' enrijecedor '" << s.enrijecedor << "' barra '"
             << s.barra << "'";
  }
};
inline SoldasDaBase SoldasDaBaseDesenhadas(const CVuzarodmento& e, double tp) {
  constexpr double kTextoAbaixoDoCotovelo = 15.0626;  // the size text under the symbol's elbow
  const double E = e.Desenho->config.dCotaElem, C = e.Desenho->config.dCotaCota;
  const double yMesa = tp / 2 + 2 * E - kTextoAbaixoDoCotovelo;
  SoldasDaBase s;
  for (vxDbMText* t : ObjetosDoModelo<vxDbMText>(e, "vxDbMText", "DIM-1")) {
    if (t->contents == "TIP") continue;
    if (t->insertionPoint.y < -tp / 2) s.barra = t->contents;  // under the plate: the shear bar's
    else if (t->insertionPoint.x > 0) s.enrijecedor = t->contents;
    else if (std::fabs(t->insertionPoint.y - yMesa) < 1e-3) s.mesa = t->contents;
    else if (std::fabs(t->insertionPoint.y - (yMesa + C)) < 1e-3) s.alma = t->contents;
    else s.mesa = s.alma = "? " + t->contents;
  }
  return s;
}

// Whether a text of the model (of that class) reads exactly `texto`.
template <class T>
bool TemTextoDe(const CVuzarodmento& e, const char* classe, const std::string& texto) {
  for (T* t : ObjetosDoModelo<T>(e, classe))
    if (t->contents == texto) return true;
  return false;
}
// Whether a text or a multiline text of the model reads exactly `texto`.
inline bool TemTexto(const CVuzarodmento& e, const std::string& texto) {
  return TemTextoDe<vxDbMText>(e, "vxDbMText", texto) || TemTextoDe<vxDbText>(e, "vxDbText", texto);
}

// Writes the engine's model to `nome` in the drawings' folder and checks the file's structure.
inline void SalvaEVerifica(CVuzarodmento& e, const std::string& nome) {
  e.Nome = (PastaDosDesenhos() / nome).string();
  ASSERT_TRUE(e.Salva());
  std::ifstream in(e.Nome, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  const test::DxfCheckResult r = test::CheckDxfStructure(bytes.str());
  EXPECT_TRUE(r.Ok()) << r.Summary();
}

// The connection mode's default settings, with the scripted dialogs: a dialog nobody expects
// fails the test.
class EnsaioDeLigacao : public ::testing::Test {
 protected:
  void SetUp() override {
    PastaDeConfiguracao("ligacoes-config");
    DefineModoVuzarodmento(kModoKXN);
    servicos.SetFailureHandler([](const std::string& m) { ADD_FAILURE() << m; });
  }

  vcl::ScriptedServices servicos;
};

// The composite-beam mode with its settings folder for the test's duration; the connection mode
// again after it.
class EnsaioDeVigaMista : public ::testing::Test {
 protected:
  void SetUp() override {
    PastaDeConfiguracao("ac-config");
    DefineModoVuzarodmento(kModoAC);
  }
  void TearDown() override { DefineModoVuzarodmento(kModoKXN); }
};

// A stand-in caller form and its value block, built control by control. NovoFormulario starts a
// fresh, empty form.
class FormularioDeTeste {
 protected:
  vcl::TForm& Form() { return *formulario; }
  void NovoFormulario(const char* nome) {
    formulario = std::make_unique<vcl::TForm>(nullptr);
    formulario->SetName(nome);
    valores = ValoresEntrada{};
  }

  vcl::TLabel* Rotulo(const char* nome, const std::string& texto = {}) {
    auto* r = new vcl::TLabel(formulario.get());
    r->SetName(nome);
    r->SetCaption(texto);
    return r;
  }
  vcl::TRadioButton* Botao(const char* nome, bool marcado) {
    auto* b = new vcl::TRadioButton(formulario.get());
    b->SetName(nome);
    b->SetChecked(marcado);
    return b;
  }
  vcl::TCheckBox* Caixa(const char* nome, bool marcada) {
    auto* c = new vcl::TCheckBox(formulario.get());
    c->SetName(nome);
    c->SetChecked(marcada);
    return c;
  }
  // A panel (its Visible field is what the drawings read).
  vcl::TPanel* Painel(const char* nome, bool visivel) {
    auto* p = new vcl::TPanel(formulario.get());
    p->SetName(nome);
    p->SetVisible(visivel);
    return p;
  }
  // A numeric input Edit<n>, enabled or not (the drawings read its Enabled field; its value is
  // the cell of the value block).
  vcl::TEdit* Entrada(const char* nome, bool habilitada) {
    auto* e = new vcl::TEdit(formulario.get());
    e->SetName(nome);
    e->SetEnabled(habilitada);
    return e;
  }
  // A choice list with its items, none chosen.
  vcl::TComboBox* Lista(const char* nome, std::initializer_list<const char*> itens) {
    auto* l = new vcl::TComboBox(formulario.get());
    l->SetName(nome);
    for (const char* item : itens) l->Items().Add(item);
    return l;
  }
  // The steel grid sg_aco: a row per element, its name and its steel; `total` rows at least, the
  // rows beyond those given empty.
  vcl::TStringGrid* Grade(const std::vector<std::pair<const char*, const char*>>& linhas, int total = 0) {
    auto* g = new vcl::TStringGrid(formulario.get());
    g->SetName("sg_aco");
    g->SetColCount(2);
    g->SetRowCount(std::max(static_cast<int>(linhas.size()), total));
    for (int i = 0; i < static_cast<int>(linhas.size()); ++i) {
      g->SetCells(0, i, linhas[i].first);
      g->SetCells(1, i, linhas[i].second);
    }
    return g;
  }
  void Celulas(std::initializer_list<std::pair<int, float>> celulas) {
    for (const auto& [n, v] : celulas) valores.DefinirReal(n, v);
  }

  std::unique_ptr<vcl::TForm> formulario = std::make_unique<vcl::TForm>(nullptr);
  ValoresEntrada valores;
};

// A connection engine made at the start, a stand-in form to give it, and what the tests read back
// from its model: the objects added since the start, by class and layer.
class MotorDeLigacaoTest : public EnsaioDeLigacao, protected FormularioDeTeste {
 protected:
  void SetUp() override {
    EnsaioDeLigacao::SetUp();
    motor = std::make_unique<CZuzVuzarodmento>();
    inicio = motor->Desenho->Model()->Count();
  }

  template <class T = vxDbObject>
  std::vector<T*> Objetos(const char* classe, const char* camada = nullptr) const {
    return ObjetosDoModelo<T>(*motor, classe, camada, inicio);
  }
  std::vector<vxDbMText*> Textos(const std::string& comeco) const {
    std::vector<vxDbMText*> v;
    for (vxDbMText* t : Objetos<vxDbMText>("vxDbMText"))
      if (t->contents.rfind(comeco, 0) == 0) v.push_back(t);
    return v;
  }
  std::size_t Cotas() const { return Objetos("vxDbDimension").size() + Objetos("vxDbAlignedDimension").size(); }

  void SalvaEVerifica(const std::string& nome) { teste::SalvaEVerifica(*motor, nome); }

  std::unique_ptr<CZuzVuzarodmento> motor;
  int inicio = 0;
};

}  // namespace pelvarn::teste
