// The automatic completion of the tension splice form, driven through the real form: a profile
// word sets the variant, the layout is chosen, the inputs are given, and one input change runs the
// rules. Each case gives the writes in the order the cascade makes them (every write that changes
// a text re-enters the form's change handling, which the recording form notes), or the texts the
// inputs end with. Numbers in mm; three decimals.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/core/Numeros.h"
#include "connections/splice_tension/Completar.h"
#include "connections/splice_tension/F_emt.h"
#include "tests/support/FormularioFamilia.h"

namespace pelvarn::splice_tension {
namespace {

constexpr int kFilete = 50;  // follows the web thickness on its own

// The form that notes every input change that reaches the completion: (input, new text).
class TfemtGravado : public Tfemt {
 public:
  using Tfemt::Tfemt;
  std::vector<std::pair<int, std::string>> escritas;
  bool gravando = false;
  int EditAlterado(int n, int tecla) override {
    if (gravando && tecla == kTeclaAlteracao && n != kFilete) escritas.emplace_back(n, Entrada(n)->Text());
    return Tfemt::EditAlterado(n, tecla);
  }
};

std::unique_ptr<Tfpai> CriarEmtGravado(int tipo, vcl::TComponent* dono) {
  if (tipo != Tfemt::kTipoLigacao) return nullptr;
  return std::make_unique<TfemtGravado>(dono);
}

// Every input a rule reads or writes.
constexpr int kEntradasDasRegras[] = {10, 11, 12, 13, 49, 14, 17, 18, 45, 47, 48, 52, 51, 22, 23, 20, 21};

// "17=24 21=443" as pairs; "17=" is an empty text.
std::vector<std::pair<int, std::string>> Pares(const char* texto) {
  std::vector<std::pair<int, std::string>> pares;
  if (texto == nullptr) return pares;
  std::istringstream entrada(texto);
  for (std::string item; entrada >> item;) {
    const auto igual = item.find('=');
    pares.emplace_back(std::stoi(item.substr(0, igual)), item.substr(igual + 1));
  }
  return pares;
}

struct CasoCompletar {
  const char* nome;
  const char* perfil;  // the section word of the profile designation
  bool estendida;      // cb_extendida
  int item;            // the layout of cbx_np
  const char* entradas;
  int n;                         // the input that changed
  const char* sequencia;         // the writes in order, or nullptr
  const char* finais = nullptr;  // texts the inputs end with
  float distCentro = 1.5f;       // distCentroFuroChapa
  float distEntre = 3.0f;        // distEntreFuros
  // A profile choice under way: the dimensions of a profile of this word are being written while
  // the variant still belongs to the previous profile.
  const char* perfilNovo = nullptr;
};

constexpr const char* kV1 = "14=16 10=200 11=75 12=9 13=6 49=160 17=40 18=40 45=40 47=40 48=40 20=300 21=300 52=60 51=60";
constexpr const char* kV3 = "14=20 10=100 13=8 49=216 17=40 18=40 45=40 47=40 20=300 21=300";
constexpr const char* kV4 = "14=16 10=100 49=10 17=40 18=40 45=40 20=300 21=300 52=60 22=60 23=60";
constexpr const char* kV5 = "14=16 10=100 13=8 49=10 17=40 18=40 45=40 20=300 21=300";
constexpr const char* kV6 = "14=16 10=200 11=75 13=6 17=40 18=40 45=40 47=40 20=300 21=300 52=60 22=60 23=60";
constexpr const char* kV7 = "14=16 10=100 11=100 12=25 13=3 17=40 18=40 45=40 20=300 21=300 52=60 22=60 23=60";
constexpr const char* kV8 = "14=16 10=200 11=75 12=25 13=3";
constexpr const char* kV9 = "14=16 10=150 11=60 13=3 49=100";
constexpr const char* kV10 = "14=16 10=100 11=50";
constexpr const char* kV12 = "14=16 10=200 11=100 13=6";
constexpr const char* kV14 = "14=20 10=300 11=150";
constexpr const char* kV15 = "14=20 10=300 11=150 12=10 13=6";

// Hand check of one chain, "8" of an I section, plate not extended, D = 16: s = 3.0·16 = 48;
// g = 200 − 2·(9 + 40 + 48) = 6; a = 1.5·16 = 24, so g = 200 − 2·(9 + 24 + 48) = 38 and
// H = 200 + 30 = 230; c = B − 2·b = 300 − 80 = 220; e = 24; c = 24; b = 24, so c = 300 − 48 = 252;
// f = 2·16 = 32.
const CasoCompletar kCasos[] = {
    // Variant 1, "][" (not an I section) and "IENR" (an I section).
    {"v1_2_diametro", "][", false, 0, kV1, 14, "17=32 45=115"},
    {"v1_2_mesa_simples", "][", false, 0, kV1, 11, "21=340 45=127"},
    {"v1_2_mesa_estendida", "][", true, 0, kV1, 11, "21=328 45=121"},
    {"v1_2_altura", "][", false, 0, kV1, 10, "18=94 20=230"},
    {"v1_4externos_diametro", "][", false, 1, kV1, 14, "17=24 21=443 52=395 18=24 20=328 45=24 20=296"},
    {"v1_4internos_alma", "][", false, 2, kV1, 13, "21=340 45=44 52=108"},
    {"v1_4internos_i_estendida", "IENR", true, 2, kV1, 14, "17=24 21=296 52=248 18=24 45=24"},
    {"v1_8_i_simples", "IENR", false, 5, kV1, 14, "52=48 51=6 17=24 51=38 21=230 45=220 47=24 45=24 18=24 45=252 48=32"},
    {"v1_4internos_i_b_digitado", "IENR", false, 2, kV1, 18, "45=220", "18=40"},
    {"v1_sem_disposicao", "][", false, -1, kV1, 14, ""},
    // Variant 2, "L".
    {"v2_1_fator_fixo", "L", false, 0, "14=16", 14, "17=24", nullptr, 2.0f},
    {"v2_1_aba", "L", false, 0, "10=100 17=40", 10, "21=130 20=130"},
    {"v2_4_diametro", "L", false, 1, "14=16 10=100 18=40 45=40", 14, "17=24 20=260 21=260 18=24 45=24"},
    {"v2_4_a_digitado", "L", false, 1, "14=16 10=100 17=24 18=24 45=24 20=260 21=260", 17, "20=196 21=196"},
    {"v2_4_b_digitado", "L", false, 1, "14=16 10=100 18=30", 18, ""},
    {"v2_4_escolha_de_i", "L", false, 1, "14=16 10=100 11=75 17=24 18=24", 10, "20=105 45=57 21=130", nullptr, 1.5f, 3.0f, "W"},
    {"v2_4_escolha_de_i_estendida", "L", true, 1, "14=16 10=100 11=75 17=24 18=24 45=24", 11, "20=171 21=196", nullptr,
     1.5f, 3.0f, "W"},
    // Variant 3, "LL".
    {"v3_2_diametro", "LL", false, 0, kV3, 14, "17=30 52=140", nullptr, 2.0f},
    {"v3_2_b_perfil", "LL", false, 0, kV3, 49, "21=246 52=120"},
    {"v3_4_diametro", "LL", false, 1, kV3, 14, "17=30 21=356 22=296 18=30 20=240 23=180 45=30 20=220 23=160"},
    {"v3_6h_diametro", "LL", false, 2, kV3, 14, nullptr, "17=30 18=30 45=30 21=276 52=108 20=220"},
    {"v3_6v_diametro", "LL", false, 3, kV3, 14, nullptr, "17=78 21=372 52=216 18=30 45=30 20=220 47=30"},
    {"v3_8_diametro", "LL", false, 4, kV3, 14, nullptr, "18=30 45=30 47=30 20=220 17=53 52=97 21=300"},
    // Variant 4, "2L".
    {"v4_2_fator_fixo", "2L", false, 0, kV4, 14, "17=24", nullptr, 2.0f},
    {"v4_2_aba", "2L", false, 0, kV4, 10, "21=240 20=130"},
    {"v4_2_b_perfil", "2L", false, 0, kV4, 49, "21=240"},
    {"v4_4_diametro", "2L", false, 1, kV4, 14, "17=24 21=108 18=24 20=228 23=180 45=24 20=196 23=148 22=242 21=290"},
    {"v4_4_b_digitado", "2L", false, 1, kV4, 18, "20=260 23=180"},
    {"v4_4_b_perfil", "2L", false, 1, kV4, 49, "22=242 21=322"},
    {"v4_6v_a_digitado", "2L", false, 3, kV4, 17, "21=290 52=210"},
    {"v4_8_a_digitado", "2L", false, 4, kV4, 17, "21=290 52=105"},
    {"v4_6h_altura", "2L", false, 2, kV4, 21, "52=110"},
    // Variant 5, "><".
    {"v5_2_fator_fixo", "><", false, 0, kV5, 14, "17=24", nullptr, 2.0f},
    {"v5_2_aba", "><", false, 0, kV5, 10, "21=181.421 20=171.421"},
    {"v5_2_b_perfil", "><", false, 0, kV5, 49, "21=181.421"},
    {"v5_4_diametro", "><", false, 1, kV5, 14, "17=24 18=24 20=136 45=24 20=104"},
    {"v5_4_aba", "><", false, 1, kV5, 10, "21=181.421 20=168"},
    {"v5_4_espessura", "><", false, 1, kV5, 13, ""},
    // Variant 6, "[".
    {"v6_2_diametro", "[", false, 0, kV6, 14, "17=32 52=124", nullptr, 2.0f},
    {"v6_2_altura", "[", false, 0, kV6, 10, "52=108 21=230"},
    {"v6_2_aba", "[", false, 0, kV6, 11, "20=105"},
    {"v6_4_a_digitado", "[", false, 1, kV6, 17, "22=220 21=344 22=264 20=235 23=155"},
    {"v6_4_diametro", "[", false, 1, kV6, 14, nullptr, "17=24 18=24 45=24 21=312 22=264 20=171 23=123"},
    {"v6_6h_diametro", "[", false, 2, kV6, 14, ""},
    {"v6_6h_a_digitado", "[", false, 2, kV6, 17, "21=200"},
    {"v6_6v_diametro", "[", false, 3, kV6, 14, "18=24 20=203 45=24 20=171 47=24 17=45 52=210"},
    {"v6_8_altura", "[", false, 4, kV6, 10, "21=230 52=75 20=360"},
    // Variant 7, "CART".
    {"v7_2_diametro", "CART", false, 0, kV7, 14, "17=32 52=30 18=32", nullptr, 2.0f},
    {"v7_2_aba", "CART", false, 0, kV7, 11, "52=14 21=174"},
    {"v7_2_largura", "CART", false, 0, kV7, 10, "20=130"},
    {"v7_4_a_digitado", "CART", false, 1, kV7, 17, "22=220 21=266 22=186"},
    {"v7_4_diametro", "CART", false, 1, kV7, 14, nullptr, "17=24 18=24 45=24 21=234 22=186 20=226 23=130"},
    {"v7_4_altura", "CART", false, 1, kV7, 10, "20=290 23=130"},
    {"v7_6h_diametro", "CART", false, 2, kV7, 14, nullptr, "17=24 18=24 45=24 22=48 21=144 20=196 23=100"},
    {"v7_6v_diametro", "CART", false, 3, kV7, 14, nullptr, "17=24 22=24 21=72 18=24 45=24 20=196 23=50"},
    {"v7_8_b_digitado", "CART", false, 4, kV7, 18, "23=70 20=260 23=50"},
    // Variant 8, "UENR".
    {"v8_4_diametro", "UENR", false, 0, kV8, 14, "17=32 52=130", "21= 20="},
    {"v8_4_altura", "UENR", false, 0, "14=16 10=250 11=75 12=25 13=3 17=32", 10, "52=180 21=280"},
    {"v8_6v_diametro", "UENR", false, 2, kV8, 14, nullptr, "17=24 18=24 45=24 52=32 21=88 20=171"},
    {"v8_8_diametro", "UENR", false, 3, "14=16 10=200 11=75 12=25 13=3 21=300", 14, nullptr,
     "18=24 45=24 47=24 17=42 52=216 20=171"},
    {"v8_8_e_digitado", "UENR", false, 3, "14=16 10=200 11=75 12=25 13=3 21=300 47=30", 47, "17=48 52=204"},
    {"v8_8_b_perfil", "UENR", false, 3, "14=16 10=200 11=75 12=25 13=3 49=10 17=48", 49, "21=40 52=-56"},
    {"v8_6h_diametro", "UENR", false, 1, kV8, 14, nullptr, "17=24 18=24 45=24 21=72 20=171"},
    {"v8_6v_escolha_de_i", "UENR", false, 2, kV8, 10, nullptr, "17=24 18=24 45=-48 52=51 21=230", 1.5f, 3.0f, "W"},
    // Variant 9, "[]".
    {"v9_4_diametro", "[]", false, 0, kV9, 14, nullptr, "17=24 18=24 45=24 21=172 22=124 20=246 23=198"},
    {"v9_6h_diametro", "[]", false, 1, kV9, 14, nullptr, "17=24 18=24 45=24 21=172 22=62 20=246 23=198"},
    {"v9_6v_diametro", "[]", false, 2, kV9, 14, nullptr, "17=24 18=24 45=24 51=12 20=246 23=75 22=164 21=212"},
    {"v9_8_diametro", "[]", false, 3, kV9, 14, nullptr, "17=24 18=24 45=24 21=48 51=12 20=246 23=75 22=0"},
    {"v9_6v_g_negativo", "[]", false, 2, "14=16 10=150 11=60 13=3 49=100 52=40 22=50", 14, nullptr, "51=-28"},
    // Variant 10, "CA".
    {"v10_4_diametro", "CA", false, 0, kV10, 14, nullptr, "17=24 18=24 45=24 21=196 52=148 20=196 51="},
    {"v10_6h_diametro", "CA", false, 1, kV10, 14, nullptr, "52=74 51="},
    {"v10_6v_diametro", "CA", false, 2, kV10, 14, nullptr, "17=24 18=24 45=24 21=196 52=148 20=196 51=74"},
    {"v10_8_diametro", "CA", false, 3, kV10, 14, nullptr, "52=74 51=74"},
    {"v10_alma", "CA", false, 2, kV10, 13, ""},
    // Variant 12, "BOX".
    {"v12_4_diametro", "BOX", false, 0, kV12, 14, nullptr, "17=24 18=24 45=24 21=296 52=248 20=196"},
    {"v12_6h_diametro", "BOX", false, 1, kV12, 14, nullptr, "17=24 18=24 45=24 21=296 52=124 20="},
    {"v12_6v_diametro", "BOX", false, 2, "14=16 10=200 11=100 13=6 20=150", 14, nullptr, "21=296 52=248 51=75"},
    {"v12_6v_altura", "BOX", false, 2, "14=16 10=200 11=100 13=6 20=150 17=24 18=24 45=24 21=400", 21, "52=352 51=51"},
    {"v12_8_diametro", "BOX", false, 3, "14=16 10=200 11=100 13=6 20=150", 14, nullptr, "21=296 52=124 51=75"},
    {"v12_8_altura", "BOX", false, 3, "14=16 10=200 11=100 13=6 20=150 17=24 18=24 45=24 21=400", 21, "52=176 51=51"},
    {"v12_largura", "BOX", false, 0, kV12, 20, ""},
    // Variant 13, "TUBO".
    {"v13_4_diametro", "TUBO", false, 0, "14=16 10=168.3", 14, nullptr, "17=24 18=24 45=24 20=264.3 21=264.3 52=216.3"},
    {"v13_6_diametro", "TUBO", false, 1, "14=16 10=168.3", 14, nullptr, "17=24 18=24 45=24 20=264.3"},
    {"v13_8_altura", "TUBO", false, 2, "14=16 10=168.3", 10, ""},
    // Variant 14, I sections with the extended plate.
    {"v14_4_diametro", "W", true, 0, kV14, 14, nullptr, "17=30 18=30 45=30 21=420 20=270 52=360 51="},
    {"v14_6h_diametro", "W", true, 1, kV14, 14, nullptr, "17=30 18=30 45=30 21=420 20=270 52=180 51="},
    {"v14_6v_diametro", "W", true, 2, kV14, 14, nullptr, "17=30 18=30 45=30 21=420 20=270 52=360 51=105"},
    {"v14_8_diametro", "W", true, 3, kV14, 14, nullptr, "17=30 18=30 45=30 21=420 20=270 52=180 51=105"},
    {"v14_8_altura", "W", true, 3, "14=20 10=300 11=150 17=30", 10, "21=420 52=180"},
    {"v14_alma", "W", true, 0, kV14, 13, ""},
    // Variant 15, I sections, plate not extended.
    {"v15_4_diametro", "W", false, 0, kV15, 14, nullptr, "17=30 18=30 20=180 45=57 21=330 52=220"},
    {"v15_6_diametro", "W", false, 1, kV15, 14, nullptr, "17=30 18=30 20=180 45=57 21=330 52=110"},
    {"v15_8_diametro", "W", false, 2, kV15, 14, nullptr, "17=30 18=30 20=180 45=57 21=330 52=60 51=100"},
    {"v15_10_diametro", "W", false, 3, kV15, 14, nullptr, "17=30 18=30 20=180 45=57 52=60 51=50"},
    {"v15_10_altura", "W", false, 3, "14=20 10=300 11=150 12=10 13=6 17=30 52=60", 10, "21=330 51=50"},
    {"v15_8_altura", "W", false, 2, "14=20 10=300 11=150 12=10 13=6 17=30 52=99", 21, "52=60 51=100"},
    {"v15_largura", "W", false, 0, kV15, 20, ""},
};

class EmtCompletar : public teste::FormularioFamilia, public ::testing::WithParamInterface<CasoCompletar> {
 protected:
  EmtCompletar() : FormularioFamilia("splice_tension", &CriarEmtGravado) {}

  // The form with the case's profile, layout and inputs, completion off while they are given.
  std::unique_ptr<Tfpai> Preparar(const CasoCompletar& caso) {
    std::unique_ptr<Tfpai> f = AbrirTipo(Tfemt::kTipoLigacao, Projeto("emt_w_4_parafusos.kxn"));
    auto& e = dynamic_cast<TfemtGravado&>(*f);
    e.Zuz().auto_completar = false;
    e.lbl_perfil1->SetCaption(caso.perfil);
    e.cb_extendida->SetChecked(caso.estendida);
    e.EscolherVariante();
    e.cbx_np->SetItemIndex(std::max(caso.item, 0));
    e.EscolherVariante();
    if (caso.item < 0) e.cbx_np->SetItemIndex(-1);
    for (int n : kEntradasDasRegras) f->Entrada(n)->SetText("");
    for (const auto& [n, texto] : Pares(caso.entradas)) f->Entrada(n)->SetText(texto);
    if (caso.perfilNovo != nullptr) e.lbl_perfil1->SetCaption(caso.perfilNovo);
    e.Zuz().auto_completar = true;
    e.Zuz().distCentroFuroChapa = caso.distCentro;
    e.Zuz().distEntreFuros = caso.distEntre;
    return f;
  }
};

TEST_P(EmtCompletar, EscritasDaMudanca) {
  const CasoCompletar& caso = GetParam();
  std::unique_ptr<Tfpai> f = Preparar(caso);
  auto& e = dynamic_cast<TfemtGravado&>(*f);
  const int variante = e.Variante;
  e.gravando = true;
  e.EditAlterado(caso.n, kTeclaCompletar);
  e.gravando = false;
  EXPECT_EQ(e.Variante, variante);
  if (caso.sequencia != nullptr) {
    EXPECT_EQ(e.escritas, Pares(caso.sequencia));
  }
  for (const auto& [n, texto] : Pares(caso.finais)) EXPECT_EQ(f->Entrada(n)->Text(), texto) << "Edit" << n;
}

INSTANTIATE_TEST_SUITE_P(Emt, EmtCompletar, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<CasoCompletar>& info) { return info.param.nome; });

// Two rules of some layouts of "IENR" with the plate not extended keep rewriting each other (c from
// B and b, B from b and c); the chain ends within one action and leaves numbers in the inputs.
TEST_F(EmtCompletar, CadeiaSemFimTermina) {
  for (int item : {1, 3, 4}) {
    SCOPED_TRACE(item);
    std::unique_ptr<Tfpai> f = Preparar({"ciclo", "IENR", false, item, kV1, 20, nullptr});
    auto& e = dynamic_cast<TfemtGravado&>(*f);
    e.gravando = true;
    e.EditAlterado(20, kTeclaCompletar);
    EXPECT_FALSE(e.escritas.empty());
    for (int n : {17, 18, 45, 20}) EXPECT_TRUE(std::isfinite(TextoParaReal(f->Entrada(n)->Text()))) << n;
    // The form still completes the next change.
    e.escritas.clear();
    f->Entrada(14)->SetText("20");
    EXPECT_FALSE(e.escritas.empty());
  }
}

// The "4 Internos" layout of an I section marks the proposed a as a typed value.
TEST_F(EmtCompletar, ValorPropostoEmAzul) {
  std::unique_ptr<Tfpai> f = Preparar({"azul", "IENR", true, 2, kV1, 14, nullptr});
  f->Entrada(17)->Font().SetColor(vcl::clBlack);
  dynamic_cast<Tfemt&>(*f).EditAlterado(14, kTeclaCompletar);
  EXPECT_EQ(f->Entrada(17)->Font().Color(), vcl::clBlue);
}

// Typing is completed only while automatic completion is on; a layout change always is.
TEST_F(EmtCompletar, CompletarDesligado) {
  std::unique_ptr<Tfpai> f = Preparar({"desligado", "L", false, 1, "14=16 10=100 18=40 45=40", 14, nullptr});
  auto& e = dynamic_cast<TfemtGravado&>(*f);
  e.Zuz().auto_completar = false;
  f->Entrada(14)->SetText("20");
  EXPECT_EQ(f->Entrada(17)->Text(), "");
  e.cbx_np->SetItemIndex(0);
  e.cbx_npChange(nullptr);
  EXPECT_EQ(f->Entrada(17)->Text(), "30");  // layout "1": a = 1.5·D
}

// A text that is no number (two points) stops the rules at the formula that reads it; what was
// written before stays, and the form reports it instead of failing.
TEST_F(EmtCompletar, TextoQueNaoENumero) {
  std::unique_ptr<Tfpai> f = Preparar({"texto", "L", false, 1, "14=16 10=1.2.3 18=40 45=40", 14, nullptr});
  f->Entrada(14)->SetText("20");
  EXPECT_EQ(servicos.LogTexts(), std::vector<std::string>{"Exception on 'tfpai' presskey"});
  EXPECT_EQ(f->Entrada(17)->Text(), "30");
  EXPECT_EQ(f->Entrada(18)->Text(), "30");
}

// Every formula of the tables reads, and every rule writes an input of the plate.
TEST(RegrasCompletar, FormulasLegiveis) {
  const LeituraFormula leitura{[](int) { return 1.0f; }};
  for (const RegraCompletar& r : RegrasCompletar()) {
    EXPECT_NE(r.gatilhos[0], 0);
    EXPECT_TRUE(r.alvo == 17 || r.alvo == 18 || r.alvo == 45 || r.alvo == 47 || r.alvo == 48 || r.alvo == 52 ||
                r.alvo == 51 || r.alvo == 22 || r.alvo == 23 || r.alvo == 20 || r.alvo == 21)
        << r.alvo;
    for (bool estendida : {false, true}) {
      const std::string_view formula = r.Formula(estendida);
      if (formula.empty() || EntradaCopiada(formula) != 0) continue;
      EXPECT_NO_THROW(AvaliarFormula(formula, leitura)) << formula;
    }
  }
  EXPECT_DOUBLE_EQ(AvaliarFormula("2 * (Edit18 + Edit45) + Edit10 - 3 / 2", leitura), 3.5);
  EXPECT_THROW(AvaliarFormula("2 * Bolt", leitura), std::invalid_argument);
}

}  // namespace
}  // namespace pelvarn::splice_tension
