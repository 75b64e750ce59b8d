#pragma once
// The wizard built from the form resources of the source tree, with the pictures of the program
// folder, the shipped lists copied into a program folder of the test's own, and scripted services.
// A test opens it with a designation and a script of what the person does in the window; the
// script ends with OK or Cancel.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/vcl/FormResource.h"
#include "platform/vcl/Input.h"
#include "platform/vcl/ScriptedServices.h"
#include "tests/vandril/PastasTemporarias.h"
#include "vandril/F_gr_dimensionamento.h"

namespace pelvarn::vandril::testing {

struct Resultado {
  bool confirmado = false;
  std::string designacao, area, inercia;
};

class AmbienteWizard : public ::testing::Test {
 protected:
  AmbienteWizard() {
    servicos.SetFailureHandler([](const std::string& m) { ADD_FAILURE() << m; });
    vcl::SetFormResourceFolders({std::filesystem::path(PELVARN_SOURCE_DIR) / "resources" / "forms"});
    vcl::SetPictureFolder(std::filesystem::path(PELVARN_PROGRAM_DIR) / "imagens");
    for (const auto& arquivo : std::filesystem::directory_iterator(std::filesystem::path(PELVARN_PROGRAM_DIR) / "Listas"))
      std::filesystem::copy_file(arquivo.path(), pastas.programa / "Listas" / arquivo.path().filename());
    for (int i = 0; i < VANDRIL_REGISTROS; ++i) {
      registros[i] = {i < VANDRIL_TIPOS ? 1.0f : -1.0f, static_cast<float>(i), -7.0f, 777.0f};
      tipos[i] = &registros[i];
    }
  }
  ~AmbienteWizard() override {
    vcl::SetFormResourceFolders({});
    vcl::SetPictureFolder({});
  }
  void TearDown() override { servicos.ExpectAllConsumed(); }

  void Desabilitar(std::initializer_list<int> codigos) {
    for (int c : codigos) registros[c].habilitado = -1.0f;
  }

  // Opens the wizard with a designation; `script` acts in the open window and presses OK or Cancel.
  Resultado Abrir(const std::string& designacao, std::function<void(TFrm_GR_Dim&)> script,
                  const std::string& unidade = "cm") {
    servicos.QueueModal("TFrm_GR_Dim", [script](vcl::TForm& form) { script(dynamic_cast<TFrm_GR_Dim&>(form)); });
    form.reset(new TFrm_GR_Dim(nullptr));
    form->tipos = tipos;
    form->PreencherTipos();
    Resultado r{false, designacao, "1.5", ""};
    r.confirmado = form->Executar(r.designacao, r.area, r.inercia, unidade);
    return r;
  }

  static void Ok(TFrm_GR_Dim& f) { f.B_Ok->Click(); }
  static void Cancelar(TFrm_GR_Dim& f) { f.B_Cancel->Click(); }

  std::vector<std::string> ListaDoArquivo(int tipo) const {
    return Linhas(pastas.programa / "Listas" / ("Perfil_" + std::to_string(tipo) + ".txt"));
  }

  PastasTemporarias pastas;
  vcl::ScriptedServices servicos;
  EST_tipo_perfil registros[VANDRIL_REGISTROS];
  EST_tipo_perfil* tipos[VANDRIL_REGISTROS];
  std::unique_ptr<TFrm_GR_Dim> form;
};

}  // namespace pelvarn::vandril::testing
