// The composite-beam engine: the key readers, the input record, the scale of the elevation, the
// hole-row arithmetic, the connector layouts and the bill of materials.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <sstream>

#include "FixturasDeDesenho.h"
#include "platform/sys/Paths.h"
#include "platform/text/NumberText.h"
#include "vuzarod/drawing/CvDXFModo.h"
#include "vuzarod/drawing/DbCurves.h"
#include "vuzarod/drawing/DbObject.h"
#include "vuzarod/drawing/DbText.h"
#include "vuzarod/engines/AcVuzarodmento.h"

namespace pelvarn {
namespace {

namespace fs = std::filesystem;

class AcTest : public teste::EnsaioDeVigaMista {
 protected:
  // A beam on two alike supports by a pair of rolled angles.
  static vcl::TStrings ApoiosIguais() {
    return {"Modelo=0", "Edit1->Vao=7.3", "Edit11->espessura_alma=8", "Ap_lado=UNICO", "Ap_bw=300", "Ap_bfc=150",
            "Ap_tw=9", "Ap_imagem1=0", "Ap_cantoneira_imagem=0", "Ap_tipo_cantoneira=0",
            "Ap_medida_cantoneira=3''  x  1/4''", "Ap_num_parafuso=3", "Ap_diam_parafuso=19.05",
            "Ap_tipo_parafuso=1", "Vg_Quantidade=0"};
  }
  // The same beam described end by end.
  static vcl::TStrings ApoiosSeparados() {
    vcl::TStrings p = {"Modelo=0", "Edit1->Vao=7.3", "Edit11->espessura_alma=8", "Ap_lado=Separados",
                       "Vg_Quantidade=0"};
    for (const char* lado : {"Ap_e_", "Ap_d_"}) {
      const std::string l = lado;
      for (const char* chave : {"bw=300", "bfc=150", "tw=9", "imagem1=0", "cantoneira_imagem=0", "tipo_cantoneira=0",
                                "medida_cantoneira=3''  x  1/4''", "num_parafuso=3", "diam_parafuso=19.05",
                                "tipo_parafuso=1"}) {
        p.Add(l + chave);
      }
    }
    return p;
  }
};

TEST(AcLeitores, EachConversionKindAsWritten) {
  const vcl::TStrings l = {"vao=12",   "virgula=12,5", "um=1.0", "palavra=abc", "vazio=", "pontos=1.2.3",
                           "trunc=2.9", "neg=-1.5",     "dois= 2 ", "mais=+3",   "txt=unico", "Conec->Tipo=2",
                           "branco=  ", "expoente=1e9"};
  struct Caso {
    const char* chave;
    float real;
  };
  const Caso casos[] = {{"vao", 12.0F},  {"virgula", 0.0F}, {"um", 1.0F},  {"palavra", 0.0F},     {"vazio", 0.0F},
                        {"ausente", 0.0F}, {"trunc", 2.9F},  {"neg", -1.5F}, {"mais", 3.0F}, {"conec->tipo", 2.0F}};
  for (const Caso& c : casos) EXPECT_EQ(ac::Real(l, c.chave), c.real) << c.chave;

  // Counts and codes by the whole-number rule: a whole number however written, the default (7) where
  // nothing is written, and a refusal naming the key for any other text, never the default unsaid.
  struct Contagem {
    const char* chave;
    int inteiro;
  };
  const Contagem contagens[] = {{"vao", 12},   {"um", 1},     {"dois", 2},    {"mais", 3},
                                {"conec->tipo", 2}, {"expoente", 1000000000}, {"vazio", 7}, {"branco", 7},
                                {"ausente", 7}};
  for (const Contagem& c : contagens) EXPECT_EQ(ac::InteiroOuPadrao(l, c.chave, 7), c.inteiro) << c.chave;
  for (const char* chave : {"virgula", "palavra", "pontos", "trunc", "neg", "txt"}) {
    EXPECT_THROW(ac::InteiroOuPadrao(l, chave, 7), ac::ErroDeConversao) << chave;
  }
  try {
    ac::InteiroOuPadrao(l, "trunc", 7);
  } catch (const ac::ErroDeConversao& e) {
    EXPECT_STREQ(e.what(), "'2.9' is not a valid integer value (trunc)");
  }
  // A count or a code read as a real is a whole number: 12, 3, 0 for no number; 2.9 and -1.5 refused.
  EXPECT_EQ(ac::RealInteiro(l, "vao"), 12);
  EXPECT_EQ(ac::RealInteiro(l, "mais"), 3);
  EXPECT_EQ(ac::RealInteiro(l, "palavra"), 0);
  EXPECT_EQ(ac::RealInteiro(l, "um"), 1);
  EXPECT_THROW(ac::RealInteiro(l, "trunc"), ac::ErroDeConversao);
  EXPECT_THROW(ac::RealInteiro(l, "neg"), ac::ErroDeConversao);
  EXPECT_EQ(ac::Real(vcl::TStrings{"v=7.3"}, "v") * 1000.0, 7300.0001907348633);  // single precision
  EXPECT_EQ(ac::Texto(l, "txt"), "unico");
  EXPECT_EQ(ac::RealEstrito(l, "um"), 1.0);
  EXPECT_EQ(ac::InteiroEstrito(l, "dois"), 2);

  // Texts the strict conversions refuse, and a lenient real that looks like a number but is none.
  EXPECT_THROW(ac::Real(l, "pontos"), ac::ErroDeConversao);
  for (const char* chave : {"virgula", "palavra", "vazio", "ausente"}) {
    EXPECT_THROW(ac::RealEstrito(l, chave), ac::ErroDeConversao) << chave;
  }
  for (const char* chave : {"um", "palavra", "vazio", "trunc"}) {
    EXPECT_THROW(ac::InteiroEstrito(l, chave), ac::ErroDeConversao) << chave;
  }
  try {
    ac::InteiroEstrito(l, "palavra");
  } catch (const ac::ErroDeConversao& e) {
    EXPECT_STREQ(e.what(), "'abc' is not a valid integer value (palavra)");
  }

  // Magnitudes: up to 1e18 a real is read; beyond it, or not finite, both readers refuse it.
  const vcl::TStrings grandes = {"limite=-1e18", "alem=1e19", "maximo=3.4e38", "duplo=1e308", "inf=inf"};
  EXPECT_EQ(ac::Real(grandes, "limite"), -1e18F);
  EXPECT_EQ(ac::RealEstrito(grandes, "limite"), -1e18);
  for (const char* chave : {"alem", "maximo", "duplo", "inf"}) {
    EXPECT_THROW(ac::RealEstrito(grandes, chave), ac::ErroDeConversao) << chave;
    if (std::string_view(chave) != "inf") {
      EXPECT_THROW(ac::Real(grandes, chave), ac::ErroDeConversao) << chave;
    }
  }
  try {
    ac::RealEstrito(vcl::TStrings{std::string("v=1.2\x01.3", 8)}, "v");
    ADD_FAILURE();
  } catch (const ac::ErroDeConversao& e) {
    EXPECT_STREQ(e.what(), "'1.2\\x01.3' is not a valid floating point value (v)");
  }
}

TEST(AcLeitores, RolledAnglesByExactDesignation) {
  const auto tres = ac::ProcuraCantoneira("3''  x  1/4''");
  ASSERT_TRUE(tres);
  EXPECT_EQ(tres->aba, 75.0);
  EXPECT_EQ(tres->espessura, 6.35);
  const auto meio = ac::ProcuraCantoneira("2\u00BD''  x  5/16''");  // "½" held in UTF-8
  ASSERT_TRUE(meio);
  EXPECT_EQ(meio->aba, 65.0);
  EXPECT_FALSE(ac::ProcuraCantoneira("3'' x 1/4''"));
  EXPECT_FALSE(ac::ProcuraCantoneira(""));
}

TEST_F(AcTest, InputRecordOfAlikeSupports) {
  CAcVuzarodmento e;
  e.Parametros = ApoiosIguais();
  e.LeParametros();
  const CV_AC_det& r = e.Dados;
  EXPECT_FALSE(r.apoios_distintos);
  EXPECT_EQ(r.vao, static_cast<double>(7.3F) * 1000.0);
  EXPECT_EQ(r.ap_e_afast_apoio, 150 * 0.5 + 20 - 8 * 0.5);
  EXPECT_EQ(r.ap_d_afast_apoio, r.ap_e_afast_apoio);
  EXPECT_EQ(r.ap_e_cant_esp, 6.35);
  EXPECT_EQ(r.ap_d_cant_esp, 6.35);
  EXPECT_EQ(r.ap_d_bfc, 150);
  EXPECT_EQ(r.ap_e_afast_elev, 0.0);
}

TEST_F(AcTest, InputRecordCases) {
  struct Caso {
    const char* nome;
    std::vector<std::string> acrescimos;  // replace keys of the alike supports
    std::vector<std::string> configuracao;
    std::function<void(const CV_AC_det&)> verifica;
  };
  const Caso casos[] = {
      {"deck across", {"rb_st=1", "rb_pe=1"}, {}, [](const CV_AC_det& r) { EXPECT_EQ(r.forma_perpendicular, 1); }},
      {"deck along", {"rb_st=1", "rb_pe=0"}, {}, [](const CV_AC_det& r) { EXPECT_EQ(r.forma_perpendicular, 0); }},
      // A flag or a count written as a whole real reads as that whole number.
      {"deck 1.0", {"rb_st=1.0", "rb_pe=1"}, {}, [](const CV_AC_det& r) { EXPECT_EQ(r.forma_perpendicular, 1); }},
      {"connectors 24.0", {"nconectores=24.0", "nconec_linha=2.0"}, {},
       [](const CV_AC_det& r) {
         EXPECT_EQ(r.nconectores, 24);
         EXPECT_EQ(r.nconec_linha, 2);
       }},
      {"plate 2", {"Ap_cantoneira_imagem=2"}, {},
       [](const CV_AC_det& r) {
         EXPECT_EQ(r.ap_e_cantoneira_imagem, 1);
         EXPECT_EQ(r.ap_e_cant_esp, 0.0);
         EXPECT_EQ(r.single_plate, 1);  // one description, det_config silent
       }},
      {"plate, variant given", {"Ap_cantoneira_imagem=1"}, {"single_plate=2"},
       [](const CV_AC_det& r) { EXPECT_EQ(r.single_plate, 2); }},
      {"cold-formed", {"Ap_tipo_cantoneira=1", "Ap_cantff_esp=3.75", "Ap_medida_cantoneira="}, {},
       [](const CV_AC_det& r) { EXPECT_EQ(r.ap_d_cant_esp, 3.75); }},
      {"column web", {"Ap_imagem1=1"}, {},
       [](const CV_AC_det& r) {
         EXPECT_EQ(r.ap_d_imagem1, 1);
         EXPECT_EQ(r.ap_e_afast_apoio, 0.0);
       }},
      {"unknown profile", {"perfil=XYZ 200"}, {}, [](const CV_AC_det& r) { EXPECT_EQ(r.tipo_perfil, 0); }},
      {"W profile", {"perfil=W 310 x 32.7"}, {}, [](const CV_AC_det& r) { EXPECT_EQ(r.tipo_perfil, 39); }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    CAcVuzarodmento e;
    e.Parametros = ApoiosIguais();
    for (const std::string& linha : c.acrescimos) {
      const std::size_t igual = linha.find('=');
      e.Parametros.SetValue(linha.substr(0, igual), "");
      e.Parametros.Add(linha);
    }
    for (const std::string& linha : c.configuracao) e.Configuracao.Add(linha);
    e.LeParametros();
    c.verifica(e.Dados);
  }
}

TEST_F(AcTest, SeparateSupportsReadEachEnd) {
  CAcVuzarodmento e;
  e.Parametros = ApoiosSeparados();
  e.Parametros.SetValue("Ap_d_bfc", "200");
  e.Parametros.SetValue("Ap_d_cantoneira_imagem", "1");
  e.LeParametros();
  EXPECT_TRUE(e.Dados.apoios_distintos);
  EXPECT_EQ(e.Dados.ap_e_afast_apoio, 91.0);
  EXPECT_EQ(e.Dados.ap_d_afast_apoio, 116.0);
  EXPECT_EQ(e.Dados.ap_e_cant_esp, 6.35);
  EXPECT_EQ(e.Dados.ap_d_cant_esp, 0.0);
  EXPECT_EQ(e.Dados.single_plate, 0);  // separate supports: "single_plate" absent reads 0

  // "unico" is not "UNICO": the ends are read from their own keys.
  CAcVuzarodmento u;
  u.Parametros = ApoiosIguais();
  u.Parametros.SetValue("Ap_lado", "unico");
  EXPECT_THROW(u.LeParametros(), ac::ErroDeConversao);  // no "Ap_e_medida_cantoneira"
  EXPECT_TRUE(u.Dados.apoios_distintos);
}

TEST_F(AcTest, ValuesOutsideTheirListsEndTheDrawing) {
  const std::pair<const char*, std::string> casos[] = {
      {"Ap_medida_cantoneira", "3'' x 1/4''"},  // one blank each side matches no row
      {"Ap_medida_cantoneira", std::string("3''  x  1\0" "4''", 12)},  // a NUL must not cut the key off
      {"Ap_imagem1", "3"},
      {"Edit1->Vao", "1.2.3"},
      {"Edit1->Vao", "3.4e38"},  // finite, but twice it is not
      {"Edit9->largura_mesa", "-1e19"},
      {"c_linha", "2147483647"},  // a row no memory holds
      {"nconectores", "2147483647"},
      // Counts and flags that are no whole number: 2.5 connectors drew none and billed 0 kg.
      {"nconectores", "2.5"},
      {"nconectores", "1e9"},  // a whole number, beyond the most a row holds
      {"nconectores", "vinte"},
      {"nconec_linha", "1.5"},
      {"c_linha", "9,0"},
      {"rb_st", "sim"},
      {"Ap_cantoneira_imagem", "x"},
      {"Ap_imagem1", "0.5"},
      {"Ap_tipo_cantoneira", "1/2"},
  };
  for (const auto& [chave, valor] : casos) {
    CAcVuzarodmento e;
    e.Parametros = ApoiosIguais();
    e.Parametros.SetValue(chave, valor);
    try {
      e.LeParametros();
      ADD_FAILURE() << chave;
    } catch (const ac::ErroDeConversao& erro) {
      EXPECT_NE(std::string(erro.what()).find(chave), std::string::npos) << erro.what();
    }
  }
  // The message names the key and, for a whole number past its bound, says the drawing does not know it.
  const std::pair<const char*, const char*> mensagens[] = {
      {"2.5", "'2.5' is not a valid integer value (nconectores)"},
      {"1e9", "'1e9' is not a value the drawing knows (nconectores)"},
  };
  for (const auto& [valor, mensagem] : mensagens) {
    CAcVuzarodmento e;
    e.Parametros = ApoiosIguais();
    e.Parametros.SetValue("nconectores", valor);
    try {
      e.LeParametros();
      ADD_FAILURE() << valor;
    } catch (const ac::ErroDeConversao& erro) {
      EXPECT_STREQ(erro.what(), mensagem);
    }
  }
  CAcVuzarodmento placa;
  placa.Parametros = ApoiosIguais();
  placa.Parametros.SetValue("Ap_cantoneira_imagem", "1");
  placa.Configuracao = {"single_plate=3"};
  EXPECT_THROW(placa.LeParametros(), ac::ErroDeConversao);
}

// Sizes and counts of nothing, and spans no beam has, end the drawing with the key's message
// where they are read: a span of -1000 m drew "L = -1000000", 1e9 m a sheet of 1e12 mm, and
// Quantidade = -1000 billed "(-2000x)". A count of no supported beams is a count. A size the sheet
// does not read may be 0: a parameter file writes every key (the beam below has alike supports on
// rolled angles and a cold-formed channel, "Conec->tipo" absent).
TEST_F(AcTest, SizesAndCountsOfNothingAndSpansBeyondAnyBeamEndTheDrawing) {
  struct Caso {
    const char* chave;
    const char* valor;
    const char* mensagem;   // "" when the value is drawn
    const char* outra = nullptr;  // another key=value the case sets first
  };
  const Caso casos[] = {
      {"Edit1->Vao", "-1000", "'-1000' is not above zero (Edit1->Vao)"},
      {"Edit1->Vao", "0", "'0' is not above zero (Edit1->Vao)"},
      {"Edit1->Vao", "1e9", "'1e9' is beyond the longest span of 200 m (Edit1->Vao)"},
      {"Edit1->Vao", "200.5", "'200.5' is beyond the longest span of 200 m (Edit1->Vao)"},
      {"Edit1->Vao", "200", ""},
      {"Edit1->Vao", "12,5", "'12,5' is not above zero (Edit1->Vao)"},  // reads as no number: 0
      {"Quantidade", "-1000", "'-1000' is not above zero (Quantidade)"},
      {"Quantidade", "0", "'0' is not above zero (Quantidade)"},
      {"Vg_Quantidade", "-1", "'-1' is not above zero (Vg_Quantidade)"},
      {"Vg_Quantidade", "0", ""},
      {"Edit8->altura", "-310", "'-310' is not above zero (Edit8->altura)"},
      {"Edit11->espessura_alma", "-8", "'-8' is not above zero (Edit11->espessura_alma)"},
      {"Conec->H", "0", "'0' is not above zero (Conec->H)", "Conec->tipo=2"},
      {"Conec->H", "0", ""},  // a channel has no stud height
      {"Conec->d", "0", "'0' is not above zero (Conec->d)"},
      {"Conec->d", "0", "", "Conec->tipo=2"},  // nor a stud a channel's depth
      {"nconectores", "-24", "'-24' is not above zero (nconectores)"},
      {"Ap_tw", "-9", "'-9' is not above zero (Ap_tw)"},
      {"Ap_num_parafuso", "-3", "'-3' is not above zero (Ap_num_parafuso)"},
      {"Ap_e_bfc", "-150", ""},  // alike supports are read under "Ap_" alone
      {"Ap_e_bfc", "-150", "'-150' is not above zero (Ap_e_bfc)", "Ap_lado=SEPARADOS"},
      {"Ap_sp_esp", "0", ""},  // angles have no plate
      {"Ap_sp_esp", "0", "'0' is not above zero (Ap_sp_esp)", "Ap_cantoneira_imagem=1"},
      {"Ap_cantff_aba", "0", ""},  // rolled angles are looked up by their designation
      {"Ap_cantff_aba", "0", "'0' is not above zero (Ap_cantff_aba)", "Ap_tipo_cantoneira=1"},
      {"pesototal", "-32.7", "'-32.7' is not above zero (pesototal)"},  // a mass per metre of less than nothing
      {"pesototal", "0", ""},  // none given: the beam is weighed by its drawn section
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::string(caso.chave) + "=" + caso.valor + (caso.outra ? std::string(" ") + caso.outra : ""));
    CAcVuzarodmento e;
    e.Parametros = ApoiosIguais();
    if (caso.outra != nullptr) {
      const std::string outra = caso.outra;
      e.Parametros.SetValue(outra.substr(0, outra.find('=')), outra.substr(outra.find('=') + 1));
    }
    e.Parametros.SetValue(caso.chave, caso.valor);
    if (*caso.mensagem == '\0') {
      EXPECT_NO_THROW(e.LeParametros());
      continue;
    }
    try {
      e.LeParametros();
      ADD_FAILURE() << "drawn";
    } catch (const ac::ErroDeConversao& erro) {
      EXPECT_STREQ(erro.what(), caso.mensagem);
    }
  }
}

TEST_F(AcTest, ScaleOfTheElevation) {
  struct Caso {
    const char* modelo;  // nullptr: no "Modelo" line
    const char* limite;
    const char* maximo;
    const char* vao;
    double escala;
  };
  const Caso casos[] = {
      {"0", "1", "20000", "25", 0.8},   {"0", "1", "25000", "25", 1.0},  {"0", "1.0", "20000", "25", 0.8},
      {"0", "0", "20000", "25", 1.0},   {"1", "1", "20000", "25", 1.0},  {nullptr, "1", "20000", "25", 1.0},
      {"", "1", "20000", "25", 1.0},    {"0", "1", "", "25", 1.0},       {"0", "1", "0", "25", 1.0},
      {"0", "1", "-5000", "25", 1.0},
  };
  for (const Caso& c : casos) {
    CAcVuzarodmento e;
    e.Parametros = {std::string("Edit1->Vao=") + c.vao};
    if (c.modelo != nullptr) e.Parametros.Add(std::string("Modelo=") + c.modelo);
    e.Configuracao = {std::string("Limite=") + c.limite, std::string("Limite_max=") + c.maximo};
    e.Dados.vao = ac::Real(e.Parametros, "Edit1->Vao") * 1000.0;
    e.DefineEscala();
    EXPECT_DOUBLE_EQ(e.Escala, c.escala) << (c.modelo ? c.modelo : "(none)") << " " << c.limite << " " << c.maximo;
    EXPECT_EQ(e.VaoMm, e.Dados.vao);
  }
}

TEST(AcFuracao, RowLengthCentreAndConnectionHeight) {
  EXPECT_EQ(ComprimentoFuracao(35, 70, 3), 210.0F);
  EXPECT_EQ(ComprimentoFuracao(35, 70, 1), 70.0F);
  const std::pair<int, double> centros[] = {{1, 100}, {2, 137.5}, {3, 175}, {4, 212.5}, {0, 137.5}};
  for (const auto& [n, centro] : centros) EXPECT_EQ(CAcVuzarodmento::CentroFuracao(75, n, 100), centro) << n;

  struct Cota {
    double bw, H;
    bool trelica;
    double y;
  };
  const Cota cotas[] = {{300, 400, false, 1000 - 150}, {300, 300, true, 1000 - 150},
                        {500, 400, false, ((1000 - 12 - 20) + (1000 - 400)) / 2.0},
                        {500, 400, true, 1000 - 400 - 12 - 20}};
  for (const Cota& c : cotas) EXPECT_EQ(CotaLigacao(1000, c.bw, 12, c.H, c.trelica), c.y) << c.bw << c.trelica;
}

// The verified count spread over the zone at one whole-millimetre spacing, centred: both ends keep the
// same gap, within the millimetre the spacing is cut by.
TEST(AcConectores, RowSpreadOverItsZone) {
  struct Caso {
    const char* nome;
    LinhaDeConectores linha;  // x, L, Z, e, n
    double espacamento;
    std::vector<double> x;
  };
  const Caso casos[] = {
      {"none", {1000, 1000, 1000, 20, 0}, 0, {}},
      {"one, at the middle", {1000, 1000, 1000, 20, 1}, 0, {1500}},
      // (1000 - 20) / 4 = 245 exactly; the row 4 x 245 = 980 leaves (1000 - 980) / 2 = 10 each end.
      {"five", {1000, 1000, 1000, 20, 5}, 245, {1010, 1255, 1500, 1745, 1990}},
      // (1000 - 19) / 3 = 327; 9.5 each end, a stud's half width from the zone's ends.
      {"four studs", {1000, 1000, 1000, 19, 4}, 327, {1009.5, 1336.5, 1663.5, 1990.5}},
      // (1000 - 20) / 3 = 326.67 cut to 326: the row 978 long, 11 each end.
      {"four, spacing cut", {1000, 1000, 1000, 20, 4}, 326, {1011, 1337, 1663, 1989}},
      // A compressed span: true zone 2020 drawn 1020; (2020 - 20) / 2 = 1000 true, drawn at
      // 1000 x (1020 - 20) / (2020 - 20) = 500, the row's ends 10 in from the drawn zone's.
      {"compressed", {0, 1020, 2020, 20, 3}, 1000, {10, 510, 1010}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const FileiraDeConectores f = ConectoresNaZona(c.linha);
    EXPECT_EQ(f.espacamento, c.espacamento);
    ASSERT_EQ(f.x.size(), c.x.size());
    for (std::size_t i = 0; i < f.x.size(); ++i) EXPECT_NEAR(f.x[i], c.x[i], 1e-9) << i;
  }
}

TEST(AcConectores, RowCountsTheBeamsConnectors) {
  struct Caso {
    int32_t nconectores, ladoALado;
    bool stud;
    int aoLongo;
  };
  const Caso casos[] = {
      {24, 0, true, 24},    // a section that draws no stud: one a line
      {24, 1, true, 24},    {24, 2, true, 12}, {24, 3, true, 8},
      {25, 2, true, 13},    // the last line one short: the row still stands a line for it
      {24, 4, true, 24},    // four abreast is no section's: one a line
      {24, 2, false, 24},   // a channel stands alone across the flange
      {0, 2, true, 0},      {-3, 1, true, 0},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(ConectoresAoLongoDaViga(c.nconectores, c.ladoALado, c.stud), c.aoLongo)
        << c.nconectores << " " << c.ladoALado << " " << c.stud;
  }
}

TEST_F(AcTest, RowBeyondItsZoneEndsTheDrawing) {
  // Whatever the spacing typed, the count is spread over the zone: 52 studs 19 wide stand side by side
  // in 52 x 19 = 988 mm of a 1000 mm zone; 53 would need 1007.
  for (const auto& [n, cabe] : {std::pair<const char*, bool>{"52", true}, {"53", false}}) {
    CAcVuzarodmento e;
    e.Parametros = ApoiosIguais();
    for (const char* l : {"Conec->tipo=2", "Conec->Diam=19", "Conec->H=100", "dis_conectores=10",
                          "conector=STB 100 x 19", "pesoconec=1", "mod_conectores=0"}) {
      e.Parametros.Add(l);
    }
    e.Parametros.SetValue("nconectores", n);
    e.LeParametros();
    e.ZonaConectores = 1000;
    if (cabe) {
      EXPECT_NO_THROW(e.DesenhaConector(0, 0, 1000, 0, 0, 0)) << n;
      continue;
    }
    try {
      e.DesenhaConector(0, 0, 1000, 0, 0, 0);
      ADD_FAILURE() << n;
    } catch (const ac::ErroDeConversao& erro) {
      EXPECT_EQ(std::string(erro.what()),
                "the 53 connectors 19 mm wide (nconectores) need 1007 mm side by side, beyond the connector zone "
                "of 1000 mm");
    }
  }
}

TEST_F(AcTest, StudRowDrawsItsStudsLabelAndBillLine) {
  CAcVuzarodmento e;
  e.Parametros = ApoiosIguais();
  // The row draws the beam's ten studs of the bill, whatever "c_linha" says.
  for (const char* l : {"Conec->tipo=2", "Conec->Diam=19", "Conec->H=100", "c_linha=5", "nconectores=10",
                        "dis_conectores=15", "conector=STB 100 x 19", "pesoconec=3.7", "mod_conectores=0"}) {
    e.Parametros.Add(l);
  }
  e.LeParametros();
  e.ZonaConectores = e.Dados.vao;
  e.DesenhaConector(0, 0, e.Dados.vao, 0, 5, 1);
  EXPECT_EQ(teste::ObjetosDoModelo(e, "vxDbPolyline", "STUD-BOLT").size(), 20u);  // shank and head of each
  EXPECT_TRUE(teste::TemTexto(e, "STB 100 x 19"));
  // Ten studs over the 7300 mm zone: (7300 - 19) / 9 = 809 mm apart, the spacing drawn and labelled
  // (the 150 typed is the least it may be).
  EXPECT_TRUE(teste::TemTexto(e, "  A C/809 mm"));
  EXPECT_EQ(e.EspacamentoDaFileira, 809.0);
  EXPECT_EQ(e.Desenho->CurrentLayer(), "EIXO");
  ASSERT_EQ(e.Materiais.size(), 1u);
  EXPECT_EQ(e.Materiais.front().perfil, "STB 100 x 19");
  EXPECT_EQ(e.Materiais.front().compr, 100.0);
  // The studs by their own volume, not by the weight given ("pesoconec" 3.7): shank 19 across up
  // to 0.75 x 100 + 5 = 80, head 2 x 19 + 6 = 44 across over 20; pi/4 (19^2 x 80 + 44^2 x 20) =
  // 22682.3 + 30410.6 = 53092.9 mm3, x 7850e-9 = 0.41678 kg each, 4.1678 kg the beam's ten.
  EXPECT_NEAR(e.Materiais.front().peso, 10 * 0.25 * std::numbers::pi * (19.0 * 19 * 80 + 44.0 * 44 * 20) * 7850e-9,
              1e-9);
  EXPECT_NEAR(e.Materiais.front().peso, 4.1678, 1e-4);

  // Channels are weighed too, whatever weight is given ("pesoconec"): each of its length "Conec->Lcs"
  // at the mass per metre its label names ("peso_perf"), or without it at that of the section drawn,
  // 2 x 50 x 8 + 84 x 6 = 1304 mm2 at 7850 kg/m3 = 10.2364 kg/m; ten of 100 mm, no whole kilograms.
  for (const auto& [chave, valor] : {std::pair<const char*, const char*>{"Conec->tipo", "1"}, {"Conec->d", "100"},
                                     {"Conec->bf", "50"}, {"Conec->tf", "8"}, {"Conec->tw", "6"},
                                     {"Conec->Lcs", "100"}, {"conector", "U 100 Lcs 100"}, {"pesoconec", "7.5"}}) {
    e.Parametros.SetValue(chave, valor);
  }
  e.Dados.nconectores = 10;
  for (const auto& [pesoPerf, peso] : {std::pair<const char*, double>{"10.6", 10 * 0.1 * 10.6},
                                       {"", 10 * 0.1 * 1304e-6 * 7850}}) {
    e.Materiais.clear();
    e.Parametros.SetValue("peso_perf", pesoPerf);
    e.DesenhaConector(0, 0, e.Dados.vao, 0, 0, 1);
    ASSERT_EQ(e.Materiais.size(), 1u);
    EXPECT_NEAR(e.Materiais.back().peso, peso, 1e-4) << pesoPerf;
  }
  e.Materiais.clear();

  // A zone of no length, or no spacing, draws and lists nothing.
  CAcVuzarodmento vazio;
  vazio.Parametros = e.Parametros;
  vazio.Parametros.SetValue("nconectores", "4");
  vazio.LeParametros();
  const int antes = vazio.Desenho->ObjectCount();
  vazio.ZonaConectores = 0.0;
  vazio.DesenhaConector(0, 0, vazio.Dados.vao, 1, 1, 1);
  vazio.ZonaConectores = vazio.Dados.vao;
  vazio.DesenhaConector(0, 0, 0.0, 1, 1, 1);
  EXPECT_EQ(vazio.Desenho->ObjectCount(), antes);
  EXPECT_TRUE(vazio.Materiais.empty());
}

TEST(AcMaterial, MergeOfNeighbouringEqualLines) {
  using L = CAcVuzarodmento::LMaterial;
  std::list<L> linhas = {{2, "CH 8", "Chapa", 300, 5, false},  {3, "CH 8", "Chapa", 300, 7.5, false},
                         {1, "CH 8", "Chapa", 300, 2.5, false}, {4, "L 3", "Cant", 200, 1, false},
                         {1, "CH 8", "Chapa", 300, 2.5, false}, {1, "W 310", "Viga", 7300, 240, true}};
  CAcVuzarodmento::JuntaLinhasIguais(linhas);
  ASSERT_EQ(linhas.size(), 4u);
  EXPECT_EQ(linhas.front().quant, 6);
  EXPECT_EQ(linhas.front().peso, 15.0);  // the weights of the merged pieces add up
  CAcVuzarodmento::PrincipaisPrimeiro(linhas);
  EXPECT_EQ(linhas.front().perfil, "W 310");
  EXPECT_EQ(std::next(linhas.begin())->quant, 6);
  EXPECT_EQ(linhas.back().perfil, "CH 8");

  EXPECT_FLOAT_EQ(CAcVuzarodmento::PesoChapa(200, 300, 10), 4.71F);
  // A pair of angles by the angle's section, the corner counted once: 6.35 (2 x 75 - 6.35) = 912.18 mm2
  // each, 2 x 912.18e-6 x 0.2 x 7850 = 2.8642 kg (two flat legs weighed 2.9909, 4.4 % more).
  EXPECT_FLOAT_EQ(CAcVuzarodmento::PesoCantoneiras(75, 200, 6.35), 2 * 0.00635 * (0.15 - 0.00635) * 0.2 * 7850);
  EXPECT_NEAR(CAcVuzarodmento::PesoCantoneiras(75, 200, 6.35), 2.8642, 1e-4);
}

TEST_F(AcTest, BoltLinesOfTheSupports) {
  // Alike and apart descriptions of one beam give one bill. The bolts the sheet draws at a pair of
  // angles with three holes a row: three in each outstanding leg, and, with the legs on the web
  // bolted ("parafusada" "1"), three more through both legs and the web (not one row per angle):
  // 2 x (3 + 3 + 3) = 18 for the beam; with those legs welded 2 x (3 + 3) = 12.
  struct Caso {
    const char* parafusada;
    int32_t parafusos;
  };
  for (const Caso& c : {Caso{"1", 18}, Caso{"0", 12}, Caso{"", 12}}) {
    for (const bool unico : {true, false}) {
      CAcVuzarodmento e;
      e.Parametros = unico ? ApoiosIguais() : ApoiosSeparados();
      e.Configuracao = {std::string("parafusada=") + c.parafusada};
      e.AdicionaParafusos();
      ASSERT_EQ(e.Materiais.size(), 1u) << unico;
      EXPECT_EQ(e.Materiais.front().quant, c.parafusos) << c.parafusada;
      EXPECT_EQ(e.Materiais.front().perfil, "Paraf. A325 \u00D819.05");
      EXPECT_EQ(e.Materiais.front().descricao, "Parafusos: A325");
    }
  }
  CAcVuzarodmento graus;
  graus.Parametros = ApoiosSeparados();
  graus.Parametros.SetValue("Ap_d_tipo_parafuso", "0");
  graus.Parametros.SetValue("Ap_d_cantoneira_imagem", "1");
  graus.AdicionaParafusos();
  ASSERT_EQ(graus.Materiais.size(), 2u);
  EXPECT_EQ(graus.Materiais.front().descricao, "Parafusos: A325");
  EXPECT_EQ(graus.Materiais.front().quant, 6);
  EXPECT_EQ(graus.Materiais.back().descricao, "Parafusos: A307");
  EXPECT_EQ(graus.Materiais.back().quant, 3);

  for (const char* grau : {"", "1.0", "2"}) {
    CAcVuzarodmento e;
    e.Parametros = ApoiosIguais();
    e.Parametros.SetValue("Ap_tipo_parafuso", grau);
    EXPECT_THROW(e.AdicionaParafusos(), ac::ErroDeConversao) << grau;
    EXPECT_TRUE(e.Materiais.empty());
  }
}

TEST_F(AcTest, TableOfTheBillOfMaterials) {
  CAcVuzarodmento e;
  e.Parametros = {"Quantidade=3", "Nome=V1"};
  e.Desenho->AddLine(0, 0, 1000, -200, 7, "BYLAYER");
  e.Materiais = {{2, "Paraf. A325 \u00D822", "Parafusos: A325", 0, 0, false},
                 {1, "W 310 x 32.7", "Viga", 7300, 238.71, true}};
  e.ListaMaterial();
  for (const char* t : {"LISTA DE MATERIAL - V1  (3x)", "DESCRICAO", "COMPR.(mm)", "6", "3", "7300", "716.13", ""}) {
    EXPECT_TRUE(teste::TemTexto(e, t)) << t;
  }
  const auto textos = teste::ObjetosDoModelo<vxDbMText>(e, "vxDbMText");
  ASSERT_FALSE(textos.empty());
  EXPECT_EQ(textos.front()->contents, "LISTA DE MATERIAL - V1  (3x)");
  EXPECT_DOUBLE_EQ(textos.front()->insertionPoint.x, 1500.0);
  EXPECT_DOUBLE_EQ(textos.front()->insertionPoint.y, -700.0);
  EXPECT_EQ(textos[6]->contents, "Viga");  // the main member first

  CAcVuzarodmento semQuantidade;
  semQuantidade.Materiais = {{4, "CH 8", "Chapa", 250, 3.5, false}};
  semQuantidade.ListaMaterial();
  EXPECT_TRUE(teste::TemTexto(semQuantidade, "LISTA DE MATERIAL -   (0x)"));
  const auto celulas = teste::ObjetosDoModelo<vxDbMText>(semQuantidade, "vxDbMText");
  ASSERT_EQ(celulas.size(), 11u);
  EXPECT_EQ(celulas[7]->contents, "0");
  EXPECT_EQ(celulas[10]->contents, "0");

  // A beam of no known mass (no "pesototal", a section drawn with no outline): its weight cell is
  // left empty, not "0", also when merged with a line of the same beam.
  CAcVuzarodmento semMassa;
  semMassa.Parametros = {"Quantidade=2", "Nome=V1"};
  semMassa.Materiais = {{1, "CVS 450 x 60", "V1", 6459, 0, true, true}, {1, "CVS 450 x 60", "V1", 6459, 0, true}};
  semMassa.ListaMaterial();
  const auto linha = teste::ObjetosDoModelo<vxDbMText>(semMassa, "vxDbMText");
  ASSERT_EQ(linha.size(), 11u);
  EXPECT_EQ(linha[7]->contents, "4");
  EXPECT_EQ(linha[9]->contents, "6459");
  EXPECT_EQ(linha[10]->contents, "");
}

TEST_F(AcTest, AFailedRunSavesNothing) {
  const fs::path pasta = teste::PastaDosDesenhos();
  const fs::path configuracao = fs::path(PELVARN_TEST_OUTPUT_DIR) / "ac_det_config.txt";
  // The bolts hung 60 below the beam's top, 40 under the top cope's cut (20 deep on a support of no
  // flange thickness): the row clears NBR 8800:2008's 26 mm edge distance for a 19.05 mm bolt.
  std::ofstream(configuracao) << "parafusada=1\nfolga_p=1.5\nAfst_sup=60\n";
  for (const bool comGrau : {true, false}) {
    CAcVuzarodmento e;
    e.Parametros = ApoiosIguais();
    if (!comGrau) e.Parametros.SetValue("Ap_tipo_parafuso", "");
    e.ArquivoDeConfiguracao = configuracao.string();
    e.Nome = (pasta / (comGrau ? "ac_viga.dxf" : "ac_viga_sem_grau.dxf")).string();
    fs::remove(e.Nome);
    if (comGrau) {
      e.Vuzarodr();
      EXPECT_TRUE(teste::TemTexto(e, "LISTA DE MATERIAL -   (0x)"));
    } else {
      EXPECT_THROW(e.Vuzarodr(), ac::ErroDeConversao);
    }
    EXPECT_EQ(fs::exists(e.Nome), comGrau);
  }
}

// A beam's sheet depends only on its own engine: drawn while a later engine lives it is the sheet
// of an engine alone, for alike and for separate supports.
TEST_F(AcTest, EngineDrawnBesideALaterOneDrawsAsAlone) {
  const fs::path pasta = teste::PastaDosDesenhos();
  const fs::path configuracao = fs::path(PELVARN_TEST_OUTPUT_DIR) / "ac_det_config_vivos.txt";
  std::ofstream(configuracao) << "parafusada=1\nfolga_p=1.5\nAfst_sup=60\n";
  const auto desenha = [&](CAcVuzarodmento& e, const vcl::TStrings& parametros) {
    e.Parametros = parametros;
    e.ArquivoDeConfiguracao = configuracao.string();
    e.Nome = (pasta / "ac_viga_ao_lado.dxf").string();
    e.Vuzarodr();
    std::ifstream f(e.Nome, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  };
  for (const vcl::TStrings& parametros : {ApoiosIguais(), ApoiosSeparados()}) {
    std::string sozinho;
    {
      CAcVuzarodmento e;
      sozinho = desenha(e, parametros);
    }
    CAcVuzarodmento primeiro;
    const CAcVuzarodmento depois;
    EXPECT_TRUE(desenha(primeiro, parametros) == sozinho);
    const CAcVuzarodmento vazio;  // nothing went into the later engine's model
    EXPECT_EQ(depois.Desenho->Model()->Count(), vazio.Desenho->Model()->Count());
  }
}

TEST_F(AcTest, MissingSettingsFileEndsTheRunBeforeDrawing) {
  const fs::path pasta = fs::path(PELVARN_TEST_OUTPUT_DIR) / "ac-sem-config";
  fs::remove_all(pasta);
  fs::create_directories(pasta);
  sys::SetProgramDirOverride(pasta);
  CAcVuzarodmento e;
  e.Parametros = ApoiosIguais();
  const int antes = e.Desenho->ObjectCount();
  EXPECT_THROW(e.Vuzarodr(), std::runtime_error);
  EXPECT_EQ(e.Desenho->ObjectCount(), antes);

  // Found without regard to case, read as Windows-1252 when it is no UTF-8.
  std::ofstream(pasta / "DET_CONFIG.TXT", std::ios::binary) << "Limite=1\r\nLimite_max=5000\r\nnome=a\xE7o\r\n";
  e.CarregaConfiguracao();
  EXPECT_EQ(e.Configuracao.Values("Limite_max"), "5000");
  EXPECT_EQ(e.Configuracao.Values("nome"), "a\u00E7o");
  sys::SetProgramDirOverride({});
}

}  // namespace
}  // namespace pelvarn

namespace pelvarn {
namespace {

TEST(AcElevacao, EndRulesPerKindAndConnection) {
  // bw 400, bfc 180, tws 8, angles 6.35 thick, hole 22; F1 = F2 = 10.
  const auto apoio = [](int32_t k, int32_t c, int32_t sp) { return ApoioDaElevacao{k, c, sp, 400, 180, 8, 6.35, 22}; };
  const double cl0 = 90 - 4 + 20;
  struct Caso {
    ApoioDaElevacao a;
    double o, dL, dLc;
  };
  const Caso casos[] = {
      {apoio(0, 0, 0), 20.35, 20.35, 20.35 + cl0},
      {apoio(0, 1, 1), 90 + 10 - 88 + 4, 16, 16 + cl0},
      {apoio(0, 1, 2), 180 + 10 + 4 - 88, 106, 106},
      {apoio(1, 0, 2), 20.35, 20.35, 20.35},
      {apoio(1, 1, 0), 16, 16, 16},
      {apoio(1, 1, 2), 106, 106, 106},
      {apoio(2, 0, 0), 0, 200 + 6.35 + 10, 216.35},
      {apoio(2, 1, 1), 2, 2 + 10 + 200, 212},
      {apoio(2, 1, 2), 92, 200 + 92 + 10, 302},
  };
  for (const Caso& c : casos) {
    const ExtremidadeDaElevacao r = RegraDaExtremidade(c.a, 10, 10);
    SCOPED_TRACE(testing::Message() << "k " << c.a.imagem1 << " c " << c.a.cantoneira_imagem << " sp "
                                    << c.a.single_plate);
    EXPECT_DOUBLE_EQ(r.o, c.o);
    EXPECT_DOUBLE_EQ(r.dL, c.dL);
    EXPECT_DOUBLE_EQ(r.dLc, c.dLc);
  }
  // A plate on a column flange stands F2 off the column's face, as the sheet draws the column's axis
  // o + F2 + bw/2 past the beam's end, whatever F1 (the clearance between the support's flanges): with
  // F1 = 4 the loss is still 2 + 10 + 200 = 212, the label, the drawn length and the bill's alike.
  EXPECT_DOUBLE_EQ(RegraDaExtremidade(apoio(2, 1, 1), 4, 10).dL, 212);
}

TEST(AcElevacao, LengthsAlongTheBeamAndTheOverallLengthOfACompressedSpan) {
  const ExtremidadeDaElevacao pilar = RegraDaExtremidade({1, 0, 0, 400, 180, 8, 6.35, 22}, 10, 10);
  const ComprimentosDaElevacao cheio = ComprimentosDaViga(6000, 1.0, pilar, pilar);
  EXPECT_DOUBLE_EQ(cheio.Lv, 5959.3);
  EXPECT_DOUBLE_EQ(cheio.Lc, 5959.3);
  EXPECT_EQ(cheio.xc, 0.0);

  // 25 m drawn at 20 m: the overall dimension still reads the true length, 24959, as at full scale.
  const ComprimentosDaElevacao comprimido = ComprimentosDaViga(25000, 0.8, pilar, pilar);
  const ComprimentosDaElevacao real = ComprimentosDaViga(25000, 1.0, pilar, pilar);
  EXPECT_DOUBLE_EQ(comprimido.Lv, 20000 - 40.7);
  EXPECT_EQ(text::FormatFloat(comprimido.comprimentoTotal, "0."), "24959");
  EXPECT_EQ(comprimido.comprimentoTotal, real.comprimentoTotal);
  EXPECT_EQ(real.comprimentoTotal, real.Lv);

  // Angles on a supporting beam at the left only: the zone starts past the left cope.
  const ExtremidadeDaElevacao viga = RegraDaExtremidade({0, 0, 0, 400, 180, 8, 6.35, 22}, 10, 10);
  const ComprimentosDaElevacao misto = ComprimentosDaViga(6000, 1.0, viga, pilar);
  EXPECT_DOUBLE_EQ(misto.xc, 106.0);
  EXPECT_DOUBLE_EQ(misto.Lv - misto.Lc, 106.0);
}

}  // namespace
}  // namespace pelvarn

namespace pelvarn {
namespace {

class AcFuros : public ::testing::Test {
 protected:
  void SetUp() override { DefineModoVuzarodmento(kModoAC); }
  void TearDown() override { DefineModoVuzarodmento(kModoKXN); }
};

TEST_F(AcFuros, HolesEdgeOnWithAndWithoutBolts) {
  struct Caso {
    const char* parafusada;
    int semParafuso;
    std::size_t circulos;
  };
  const Caso casos[] = {{"1", 0, 3}, {"1", 1, 0}, {"1.0", 0, 0}};
  for (const Caso& c : casos) {
    CAcVuzarodmento e;
    e.Configuracao = {"folga_p=2", std::string("parafusada=") + c.parafusada};
    const int antes = e.Desenho->ObjectCount();
    e.DesenhaFuros(100, 0, 0, 8, 40, 70, 0, 10, 3, 50, 1, 0, c.semParafuso);
    const auto furos = teste::ObjetosDoModelo(e, "vxDbTrace", nullptr, antes);
    ASSERT_EQ(furos.size(), 3u) << c.parafusada << c.semParafuso;
    EXPECT_EQ(teste::ObjetosDoModelo(e, "vxDbCircle", nullptr, antes).size(), c.circulos);
    // Centre lines across the plate at the hole centres -40, -110, -180.
    const auto linhas = teste::ObjetosDoModelo<vxDbLine>(e, "vxDbLine", nullptr, antes);
    ASSERT_GE(linhas.size(), 3u);
    EXPECT_DOUBLE_EQ(linhas.front()->start.y, -40.0);
    EXPECT_DOUBLE_EQ(linhas.front()->start.x, 100 - 4 - 20.0);
    EXPECT_DOUBLE_EQ(linhas.back()->end.y, c.circulos ? -180 - 20.0 : -180.0);
  }
  // The clearance is read strictly: none ends the drawing.
  CAcVuzarodmento semFolga;
  semFolga.Configuracao = {"parafusada=1"};
  EXPECT_THROW(semFolga.DesenhaFuros(0, 0, 0, 8, 40, 70, 0, 10, 3, 50, 0, 0, 0), ac::ErroDeConversao);
}

TEST_F(AcFuros, DiameterMarkOfAHoleAndItsBolt) {
  CAcVuzarodmento e;
  e.Configuracao = {"folga_p=1.5"};
  e.MarcaDiametroFuro(0, 0, 200, 0, 22, 0, 1);
  for (const char* t : {"22", "\u00F8", " PARAFUSO \u00F820.5", " A307"}) EXPECT_TRUE(teste::TemTexto(e, t)) << t;
  e.MarcaDiametroFuro(0, 500, 200, 500, 21.5, 1, 0);
  EXPECT_TRUE(teste::TemTexto(e, "21.5"));
  EXPECT_FALSE(teste::TemTexto(e, " A325"));  // the bracket of kind 0 names no bolt
}

// The diameter is written inside its rhombus, whatever its length: each corner of the text's box
// within the rhombus drawn round it (|x - xc| + |y - yc| <= r), the diameter sign outside it; the
// bolt's texts beside the rhombus; the height returned is the top of the rhombus and every text.
TEST_F(AcFuros, TheDiameterStandsInsideItsRhombus) {
  for (const int tipo : {0, 1}) {
    for (const double d : {17.5, 20.55, 22.0, 27.0, 100.25}) {
      CAcVuzarodmento e;
      e.Configuracao = {"folga_p=1.5"};
      const int antes = e.Desenho->ObjectCount();
      const double topo = e.MarcaDiametroFuro(0, 0, 200, 0, d, 1, tipo);
      const std::string numero = text::FormatFloat(d, "0.##");
      double xMin = 1e9, xMax = -1e9, yMax = -1e9;  // the rhombus: the four lines off the mark's line
      for (const vxDbLine* l : teste::ObjetosDoModelo<vxDbLine>(e, "vxDbLine", nullptr, antes)) {
        if (l->start.y == l->end.y || l->start.x == l->end.x) continue;
        xMin = std::min({xMin, l->start.x, l->end.x});
        xMax = std::max({xMax, l->start.x, l->end.x});
        yMax = std::max({yMax, l->start.y, l->end.y});
      }
      const double r = (xMax - xMin) / 2, xc = xMin + r, yc = yMax - r;
      ASSERT_GT(r, 0.0) << d;
      EXPECT_NEAR(yc, 0.0, 1e-9) << d;
      bool achado = false;
      double alto = -1e9;
      for (vxDbMText* t : teste::ObjetosDoModelo<vxDbMText>(e, "vxDbMText", nullptr, antes)) {
        vxPoint3 a0, a1;
        ASSERT_TRUE(t->GetExtents(a0, a1));
        alto = std::max(alto, a1.y);
        if (t->contents == "\u00F8") {
          for (const double x : {a0.x, a1.x}) {
            for (const double y : {a0.y, a1.y}) EXPECT_GE(std::fabs(x - xc) + std::fabs(y - yc), r) << "sign of " << d;
          }
          continue;
        }
        if (t->contents != numero) {
          EXPECT_GE(a0.x, xMax) << t->contents << " beside the rhombus of " << d;
          continue;
        }
        achado = true;
        EXPECT_GE(t->height, 20.0) << d;
        for (const double x : {a0.x, a1.x}) {
          for (const double y : {a0.y, a1.y}) EXPECT_LE(std::fabs(x - xc) + std::fabs(y - yc), r + 1e-9) << d;
        }
      }
      EXPECT_TRUE(achado) << d;
      EXPECT_NEAR(topo, std::max(alto, yMax), 1e-9) << d << " " << tipo;
    }
  }
}

}  // namespace
}  // namespace pelvarn

namespace pelvarn {
namespace {

TEST_F(AcFuros, PositionsSortByValueAndLabelsStandBesideTheirLeader) {
  // By the drawn x, equal positions in their order.
  std::vector<CAcVuzarodmento::PosicaoNaCadeia> posicoes = {{300, 600}, {100.5, 1}, {200, 400}, {100.5, 2}};
  CAcVuzarodmento::OrdenaPosicoes(posicoes);
  EXPECT_EQ(posicoes, (std::vector<CAcVuzarodmento::PosicaoNaCadeia>{{100.5, 1}, {100.5, 2}, {200, 400}, {300, 600}}));

  CAcVuzarodmento e;
  e.EscreveRotuloDuplo(0, 0, 500, 300, "L", "um", "dois", 30, 1, 4);
  const auto textos = teste::ObjetosDoModelo<vxDbMText>(e, "vxDbMText");
  ASSERT_GE(textos.size(), 2u);
  const vxDbMText& dois = *textos.back();
  const vxDbMText& um2 = *textos[textos.size() - 2];
  EXPECT_EQ(um2.contents, "um");
  EXPECT_DOUBLE_EQ(um2.insertionPoint.x, 579.0);
  EXPECT_DOUBLE_EQ(um2.insertionPoint.y, 275.0);
  EXPECT_EQ(dois.contents, "dois");
  EXPECT_DOUBLE_EQ(dois.insertionPoint.y, 225.0);
  EXPECT_EQ(e.Desenho->CurrentLayer(), "0");  // the leader's layer

  // A column of n holes: the edge, n - 1 spacings and the closing dimension.
  for (const int n : {4, 1, 0}) {
    CAcVuzarodmento c;
    const int antes = c.Desenho->ObjectCount();
    c.CotasSeguidas(0, 0, 50, -40, -300, 70, n, 0);
    EXPECT_EQ(teste::ObjetosDoModelo(c, "vxDbAlignedDimension", nullptr, antes).size(),
              static_cast<std::size_t>(std::max(n - 1, 0) + 2)) << n;
    EXPECT_EQ(c.Desenho->CurrentLayer(), "REGUA80");
  }
}

}  // namespace
}  // namespace pelvarn

namespace pelvarn {
namespace {

// Degenerate values a caller may hand over (a zero or negative span, no connector spacing, a beam
// of no depth or width, no bolts, holes at no distance): the run either draws a sheet or ends with
// the conversion message, and the file it writes never holds "nan" or "inf".
class AcValoresDegenerados : public teste::EnsaioDeVigaMista {};

TEST_F(AcValoresDegenerados, DesenhoOuMensagemNuncaNanNemInf) {
  const fs::path fixturas = fs::path(PELVARN_TEST_DATA_DIR) / "vuzarod/engines/fixtures";
  std::ifstream arquivo(fixturas / "ac_apoios_iguais.txt");
  std::stringstream texto;
  texto << arquivo.rdbuf();
  struct Caso {
    const char* chave;
    const char* valor;
    bool desenha;  // false: ends with the conversion message
  } casos[] = {
      // A size or count of nothing ends with the key's message where the lines are read.
      {"Edit1->Vao", "0", false},         {"Edit1->Vao", "-3", false},      {"dis_conectores", "0", false},
      {"Edit8->altura", "0", false},      {"Edit9->largura_mesa", "0", false}, {"c_linha", "0", true},
      {"Conec->H", "0", false},           {"Ap_num_parafuso", "0", false}, {"Ap_af_parafuso", "0", false},
      {"Ap_ab_parafuso", "0", false},     {"nconectores", "0", false},      {"Vg_Quantidade", "0", true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.chave) + "=" + c.valor);
    CAcVuzarodmento e;
    e.Parametros.SetText(texto.str());
    e.Parametros.SetValue(c.chave, c.valor);
    e.ArquivoDeConfiguracao = (fixturas / "ac_det_config.txt").string();
    const fs::path dxf = teste::PastaDosDesenhos() / "ac-degenerado.dxf";
    fs::remove(dxf);
    e.Nome = dxf.string();
    bool desenhou = true;
    try {
      e.Vuzarodr();
    } catch (const ac::ErroDeConversao&) {
      desenhou = false;
    }
    EXPECT_EQ(desenhou, c.desenha);
    EXPECT_EQ(fs::exists(dxf), c.desenha);
    if (!fs::exists(dxf)) continue;
    std::ifstream lido(dxf);
    std::string linha;
    while (std::getline(lido, linha)) {
      std::string minusculas;
      for (char ch : linha) minusculas += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      EXPECT_EQ(minusculas.find("nan"), std::string::npos) << linha;
      EXPECT_EQ(minusculas.find("inf"), std::string::npos) << linha;
    }
  }
}

}  // namespace
}  // namespace pelvarn
