#pragma once
// The connection engine in the connection mode's default settings (E = 110, C = 70), with what
// the tests read back from its model: the objects added since the start, by class and layer.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "DxfChecker.h"
#include "platform/vcl/ScriptedServices.h"
#include "vuzarod/drawing/CvDXFModo.h"
#include "vuzarod/drawing/DbObject.h"
#include "vuzarod/drawing/DbText.h"
#include "vuzarod/engines/ZuzVuzarodmento.h"

namespace pelvarn::teste {

namespace fs = std::filesystem;

class MotorDeLigacaoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The connection mode's default settings: E = 110, C = 70.
    setenv("XDG_CONFIG_HOME", (fs::path(PELVARN_TEST_OUTPUT_DIR) / "ligacoes-config").c_str(), 1);
    DefineModoVuzarodmento(kModoKXN);
    servicos.SetFailureHandler([](const std::string& m) { ADD_FAILURE() << m; });
    motor = std::make_unique<CZuzVuzarodmento>();
    inicio = motor->Desenho->Model()->Count();
  }

  std::vector<vxDbObject*> Objetos(const char* classe, const char* camada = nullptr) const {
    std::vector<vxDbObject*> v;
    CvxDXFExport& m = *motor->Desenho->Model();
    for (int i = inicio; i < m.Count(); ++i) {
      vxDbObject* o = m.At(i);
      if (o == nullptr || std::strcmp(o->ClassName(), classe) != 0) continue;
      if (camada != nullptr && o->layer != camada) continue;
      v.push_back(o);
    }
    return v;
  }
  std::vector<vxDbMText*> Textos(const std::string& comeco) const {
    std::vector<vxDbMText*> v;
    for (vxDbObject* o : Objetos("vxDbMText")) {
      auto* t = static_cast<vxDbMText*>(o);
      if (t->contents.rfind(comeco, 0) == 0) v.push_back(t);
    }
    return v;
  }
  std::size_t Cotas() const { return Objetos("vxDbDimension").size() + Objetos("vxDbAlignedDimension").size(); }

  void SalvaEVerifica(const std::string& nome) {
    const fs::path pasta = fs::path(PELVARN_TEST_OUTPUT_DIR) / "dxf-vuzarod-engines";
    fs::create_directories(pasta);
    motor->Nome = (pasta / nome).string();
    ASSERT_TRUE(motor->Salva());
    std::ifstream in(motor->Nome, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const test::DxfCheckResult r = test::CheckDxfStructure(bytes.str());
    EXPECT_TRUE(r.Ok()) << r.Summary();
  }

  vcl::ScriptedServices servicos;
  std::unique_ptr<CZuzVuzarodmento> motor;
  int inicio = 0;
};

}  // namespace pelvarn::teste
