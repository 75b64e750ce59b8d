// The wizard window driven as a person drives it: opening on a designation, the type list, the
// dimension fields and their key filter, the picture's type stepping, OK and Cancel.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "tests/vandril/AmbienteWizard.h"

namespace pelvarn::vandril {
namespace {

using testing::AmbienteWizard;
using testing::Resultado;

struct Campos {
  std::string d, b, c, t, B;
};

Campos CamposDe(const TFrm_GR_Dim& f) {
  return {f.Edt_d->Text(), f.Edt_b->Text(), f.Edt_c->Text(), f.Edt_t->Text(), f.Edt_bb->Text()};
}

class Wizard : public AmbienteWizard {};

TEST_F(Wizard, OpensOnTheDesignationsTypeAndFields) {
  struct Caso {
    std::string designacao;
    std::string tipoNaLista;
    Campos campos;
    std::string mostrada;
  };
  const std::vector<Caso> casos = {
      {"CART 100 x 50 x 20 x 2", "Cartola (F.F.)", {"100", "50", "20", "2", ""}, "CART 100 x 50 x 20 x 2"},

      {"2L 50 x 5 x 10 TR 2", "2 Cantoneiras (F.F.) opostas pelas abas", {"50", "", "", "5", "10"}, "2L 50 x 5 x 10"},
      {"ILAM 310 x 52", "Perfil I Laminado", {"305", "129", "13.8", "10.9", ""}, "ILAM 310 x 52"},
      {"RED 20", "Redondo", {"20", "", "", "", ""}, "RED 20"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.designacao);
    Campos vistos;
    std::string tipo, mostrada;
    const Resultado r = Abrir(caso.designacao, [&](TFrm_GR_Dim& f) {
      vistos = CamposDe(f);
      tipo = f.cb_desvia->Text();
      mostrada = f.Lbl_Dimen->Caption();
      Ok(f);
    });
    EXPECT_TRUE(r.confirmado);
    EXPECT_EQ(tipo, caso.tipoNaLista);
    EXPECT_EQ(vistos.d, caso.campos.d);
    EXPECT_EQ(vistos.b, caso.campos.b);
    EXPECT_EQ(vistos.c, caso.campos.c);
    EXPECT_EQ(vistos.t, caso.campos.t);
    EXPECT_EQ(vistos.B, caso.campos.B);
    EXPECT_EQ(mostrada, caso.mostrada);
    EXPECT_EQ(r.designacao, caso.mostrada);
  }
}

// OK confirms only a profile whose area, moment of inertia and dimensions are positive and finite
// as the floats handed back: an empty or unknown designation (area 0), dimensions that are no
// number, negative or beyond a float, and a host whose records say NaN for "habilitado" (the
// type then read gave a negative area). The message is shown, the window stays open, and the
// Cancel that follows hands nothing back. The controls are confirmed.
TEST_F(Wizard, OkConfirmsOnlyAProfileWithPositiveFiniteProperties) {
  constexpr const char* kMensagem =
      "Perfil inválido: a área, o momento de inércia e as dimensões do perfil devem ser números positivos.";
  struct Caso {
    std::string designacao;
    std::string digitado;  // typed into d after opening ("" for nothing)
    bool habilitadoNaN;
    bool confirmado;
  };
  const std::vector<Caso> casos = {
      {"", "", false, false},                        // the first type with zeros: "[ 0 x 0 x 0"
      {"W 1e308 x 1e308", "", false, false},
      {"W nan x nan", "", false, false},
      {"W -310 x -38.7", "", false, false},
      {"[ 100 x 50 x 2", "-5", false, false},        // d reads as nothing
      {"[ 100 x 50 x 2", "1e39", false, false},      // beyond a float
      {"CART 100 x 50 x 20 x 2", "", true, false},
      {"[ 100 x 50 x 2", "", false, true},
      {"ILAM 310 x 52", "", false, true},
      {"W 1100 x 499", "", false, true},             // the catalogue's largest W
      {"2L 50 x 5 x 10 TR 2", "", false, true},      // B, the gap, given
      {"RED 20", "", false, true},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.designacao + " / " + caso.digitado);
    if (caso.habilitadoNaN)
      for (int i = 0; i < VANDRIL_TIPOS; ++i) registros[i].habilitado = std::nanf("");
    for (int i = 0; i < VANDRIL_REGISTROS; ++i) registros[i].valor = 777.0f;
    servicos.ClearLog();
    bool aberta = false;
    const Resultado r = Abrir(caso.designacao, [&](TFrm_GR_Dim& f) {
      if (!caso.digitado.empty()) f.Edt_d->UserEdit(caso.digitado);
      Ok(f);
      aberta = f.ModalResult() == vcl::mrNone;
      if (aberta) Cancelar(f);
    });
    EXPECT_EQ(r.confirmado, caso.confirmado);
    EXPECT_EQ(aberta, !caso.confirmado) << "a refused OK keeps the window open";
    EXPECT_EQ(servicos.LogTexts(), caso.confirmado ? std::vector<std::string>{} : std::vector<std::string>{kMensagem});
    if (!caso.confirmado) {
      EXPECT_EQ(r.designacao, caso.designacao);
      for (int i = 0; i < VANDRIL_REGISTROS; ++i) EXPECT_EQ(registros[i].valor, 777.0f) << i;
    } else {
      for (int i = 0; i < VANDRIL_DIMENSOES; ++i) EXPECT_TRUE(std::isfinite(registros[i].valor)) << i;
    }
    for (int i = 0; i < VANDRIL_REGISTROS; ++i) registros[i].habilitado = i < VANDRIL_TIPOS ? 1.0f : -1.0f;
  }
}

TEST_F(Wizard, CancelHandsNothingBack) {
  const Resultado r = Abrir("CART 100 x 50 x 20 x 2", [](TFrm_GR_Dim& f) {
    f.Edt_d->UserEdit("120");
    Cancelar(f);
  });
  EXPECT_FALSE(r.confirmado);
  EXPECT_EQ(r.designacao, "CART 100 x 50 x 20 x 2");
  EXPECT_EQ(r.area, "1.5");
  for (int i = 0; i < VANDRIL_REGISTROS; ++i) EXPECT_EQ(registros[i].valor, 777.0f);
  // Closing by the window frame acts as Cancel.
  EXPECT_FALSE(Abrir("RED 20", [](TFrm_GR_Dim& f) { f.Close(); }).confirmado);
}

TEST_F(Wizard, TypingRebuildsTheDesignationAndTheArea) {
  struct Caso {
    std::string acao;  // what is typed into d ("paste:" replaces the text)
    std::string d;     // the field afterwards
    std::string designacao;
  };
  const std::vector<Caso> casos = {
      {"paste:12,5", "12,5", "[ 12.5 x 50 x 2"},
      {"12a", "12", "[ 12 x 50 x 2"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.acao);
    std::string d, area;
    const Resultado r = Abrir("[ 100 x 50 x 2", [&](TFrm_GR_Dim& f) {
      f.Edt_d->UserEdit("");
      if (caso.acao.rfind("paste:", 0) == 0) {
        f.Edt_d->UserEdit(caso.acao.substr(6));
      } else {
        vcl::TypeKeys(*f.Edt_d, caso.acao);
      }
      d = f.Edt_d->Text();
      Ok(f);
    });
    EXPECT_EQ(d, caso.d);
    EXPECT_EQ(r.designacao, caso.designacao);
  }
  // d 100, b 50, t 2: A = 0.01 (2 x 200 - 8) = 3.92; in m² 0.000392.
  EXPECT_EQ(Abrir("[ 100 x 50 x 2", Ok).area, "3.92");
  EXPECT_EQ(Abrir("[ 100 x 50 x 2", Ok, "M").area, "0.000392");
}

TEST_F(Wizard, StandardListsLockTheirFieldsButTheSpacingOfTwoAngles) {
  for (const char* designacao : {"2LLM 50.8 x 6.35 x 10", "LLLM 50.8 x 6.35 x 10"}) {
    bool dSomenteLeitura = false, tSomenteLeitura = false, bEditavel = false, adicionaDesligado = false;
    Abrir(designacao, [&](TFrm_GR_Dim& f) {
      dSomenteLeitura = f.Edt_d->ReadOnly();
      tSomenteLeitura = f.Edt_t->ReadOnly();
      bEditavel = f.Edt_bb->Enabled() && !f.Edt_bb->ReadOnly();
      adicionaDesligado = !f.Btn_Adiciona->Enabled() && !f.Btn_Remove->Enabled() && !f.But_Organizar->Enabled();
      Ok(f);
    });
    EXPECT_TRUE(dSomenteLeitura) << designacao;
    EXPECT_TRUE(tSomenteLeitura) << designacao;
    EXPECT_TRUE(bEditavel) << designacao;
    EXPECT_TRUE(adicionaDesligado) << designacao;
  }
}

TEST_F(Wizard, DisabledTypeOpensOnTheNextEnabledOne) {
  Desabilitar({7});
  std::string tipo;
  const Resultado r = Abrir("CART 100 x 50 x 20 x 2", [&](TFrm_GR_Dim& f) {
    tipo = f.cb_desvia->Text();
    Ok(f);
  });
  EXPECT_EQ(tipo, "U Enrigecido");
  EXPECT_EQ(r.designacao, "UENR 100 x 50 x 20 x 2");
  // Lipped U: one web, two flanges, two lips: 0.01 [2 (100 + 100 + 40) - 16] = 4.64.
  EXPECT_EQ(r.area, "4.64");
  EXPECT_EQ(registros[7].posicao, -7.0f);
  EXPECT_EQ(registros[8].posicao, 7.0f);
  // The list entry of each type carries the type's icon.
  EXPECT_EQ(form->cb_desvia->Images(), form->imlist);
  EXPECT_EQ(form->cb_desvia->ItemImageIndex(7), 8);
  EXPECT_EQ(form->imlist->FileName(8).filename(), "08_icone.bmp");
}

TEST_F(Wizard, PictureStepsThroughTheEnabledTypes) {
  Desabilitar({0, 27});
  struct Passo {
    vcl::TMouseButton botao;
    std::string tipo;
  };
  std::vector<std::string> vistos;
  Abrir("[] 100 x 50 x 2", [&](TFrm_GR_Dim& f) {
    // From the first visible type (1) left goes round to the last (26), right back to the first.
    f.Img_Perfil->DispatchMouseDown(vcl::mbLeft, {}, 5, 5);
    vistos.push_back(f.cb_desvia->Text());
    vistos.push_back(f.Lbl_Dimen->Caption());
    vistos.push_back(f.Edt_d->Text());
    f.Img_Perfil->DispatchMouseDown(vcl::mbRight, {}, 5, 5);
    vistos.push_back(f.cb_desvia->Text());
    Cancelar(f);
  });
  EXPECT_EQ(vistos, (std::vector<std::string>{"VS", "VS", "", "2U (F.F.)  opostos pelas mesas"}));
}

TEST_F(Wizard, OkWritesTheDimensionRecords) {
  Abrir("ILAM 310 x 52", Ok);
  const float esperado[] = {305, -2, -2, -2, -2, 129, 13.8f, 10.9f};
  for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(registros[i].valor, esperado[i]) << i;
  for (int i = 8; i < VANDRIL_REGISTROS; ++i) EXPECT_EQ(registros[i].valor, 777.0f) << i;
  // The caller's memory: never more than 99 characters and a NUL.
  form.reset();
  char designacao[VANDRIL_CAMPO], area[VANDRIL_CAMPO], inercia[VANDRIL_CAMPO];
  std::memset(designacao, ' ', sizeof designacao);  // no NUL: read as its first 99 characters
  std::memcpy(designacao, "RED 20", 6);
  std::strcpy(area, "2");
  std::strcpy(inercia, "");
  servicos.QueueModal("TFrm_GR_Dim", [](vcl::TForm& f) { Ok(dynamic_cast<TFrm_GR_Dim&>(f)); });
  TFrm_GR_Dim janela(nullptr);
  janela.tipos = tipos;
  janela.PreencherTipos();
  ASSERT_TRUE(janela.Executar(designacao, area, inercia, "cm"));
  EXPECT_NE(std::memchr(designacao, '\0', VANDRIL_CAMPO), nullptr);
}

}  // namespace
}  // namespace pelvarn::vandril
