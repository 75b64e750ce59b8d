// The order of the checks of the three web-cleat forms, which run under which options, and the
// progress codes stored before each group of steps.

#include "connections/web_cleat/Roteiro.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace pelvarn::web_cleat {
namespace {

std::vector<int> Codigos(const std::vector<Passo>& passos) {
  std::vector<int> codigos;
  for (const Passo& p : passos) {
    if (p.acao == Acao::Progresso) codigos.push_back(p.codigo);
  }
  return codigos;
}

using Titulo = std::pair<Nivel, std::string>;

std::vector<Titulo> Titulos(const std::vector<Passo>& passos) {
  std::vector<Titulo> titulos;
  for (const Passo& p : passos) {
    if (p.acao == Acao::Titulo) titulos.emplace_back(p.nivel, std::string(p.titulo));
  }
  return titulos;
}

int Contar(const std::vector<Passo>& passos, std::string_view titulo) {
  return static_cast<int>(std::count_if(passos.begin(), passos.end(), [&](const Passo& p) {
    return p.acao == Acao::Titulo && p.titulo == titulo;
  }));
}

bool Escreve(const std::vector<Passo>& passos, Etapa etapa) {
  return std::any_of(passos.begin(), passos.end(), [&](const Passo& p) {
    return p.acao == Acao::Escrever && p.etapa == etapa;
  });
}

// ---- Single web cleat ----

// A cleat with ASTM A325 bolts: fub 825 MPa = 8250 kgf/cm².
DadosTflig3 TalaComFub(float fub) {
  DadosTflig3 d;
  d.fub = fub;
  return d;
}
const DadosTflig3 kTalaA325 = TalaComFub(8250.0f);

struct CasoCodigosTflig3 {
  const char* nome;
  bool vigaViga, soldada, recorte;
  std::vector<int> codigos;
};

TEST(WebCleatRoteiroTflig3, ProgressCodesInTheOrderTheyAreSet) {
  const std::vector<int> parafusada = {0,   1,   2,   3,   401, 5,     6,     701,   702,   703,
                                       704, 705, 706, 801, 802, 80301, 80302, 80401, 80402, 9};
  auto mais = [](std::vector<int> a, std::initializer_list<int> b) {
    a.insert(a.end(), b);
    return a;
  };
  const CasoCodigosTflig3 casos[] = {
      {"beam on beam, bolted", true, false, false, mais(parafusada, {1302, 1401, 1701})},
      {"beam on beam, bolted, bottom cope", true, false, true, mais(parafusada, {1401, 15, 1701})},
      {"beam on column, bolted", false, false, false, mais(parafusada, {1301})},
      {"beam on column, welded", false, true, false, {0, 1, 2, 202, 3, 401, 402, 403, 5, 6, 1301}},
      {"beam on beam, welded", true, true, false, {0, 1, 2, 202, 3, 401, 402, 403, 5, 6, 1302}},
      {"beam on beam, welded, bottom cope", true, true, true, {0, 1, 2, 202, 3, 401, 402, 403, 5, 6, 15}},
  };
  for (const auto& c : casos) {
    OpcoesTflig3 o;
    o.vigaViga = c.vigaViga;
    o.soldada = c.soldada;
    o.recorte = c.recorte;
    o.atrito = true;  // the slip checks have no code of their own
    EXPECT_EQ(Codigos(RoteiroTflig3(o, kTalaA325)), c.codigos) << c.nome;
  }
}

TEST(WebCleatRoteiroTflig3, WeldOnTheBeamWebStoresItsInnerCodes) {
  OpcoesTflig3 o;
  o.soldada = true;
  const auto passos = RoteiroTflig3(o, kTalaA325);
  const auto solda = std::find_if(passos.begin(), passos.end(), [](const Passo& p) {
    return p.acao == Acao::Escrever && p.etapa == Etapa::SoldaAlma;
  });
  ASSERT_NE(solda, passos.end());
  EXPECT_EQ(solda->codigosInternos, (std::array<int, 3>{203, 204, 205}));
}

// Beam on beam, bolted, friction on with surfaces of class A: every bolted check, in the order of
// the report.
TEST(WebCleatRoteiroTflig3, HeadingsOfABoltedCleatOnABeam) {
  OpcoesTflig3 o;
  o.vigaViga = true;
  o.atrito = true;
  o.ca = 0.33f;
  const std::vector<Titulo> esperados = {
      {Nivel::Um, "Verificação da altura da tala"},
      {Nivel::Um, "Verificação da solda da tala chegando na viga de apoio"},
      {Nivel::Dois, "Dimensões das soldas de filete"},
      {Nivel::Um, "Verificação dos Parafusos"},
      {Nivel::Dois, "Verificação do cisalhamento ( ligação por contato )"},
      {Nivel::Um, "Verificação da ligação por atrito"},
      {Nivel::Dois, "Verificação para força cortante de cálculo"},
      {Nivel::Dois, "Verificação para força cortante característica"},
      {Nivel::Um, "Verificação da pressão de contato na chapa ( alma da viga )"},
      {Nivel::Dois, "Verificação do rasgamento entre furos consecutivos"},
      {Nivel::Dois, "Verificação do rasgamento entre furo e borda ( direção vertical )"},
      {Nivel::Dois, "Verificação do rasgamento entre furo e borda ( direção horizontal )"},
      {Nivel::Um, "Verificação da pressão de contato na tala"},
      {Nivel::Dois, "Verificação do rasgamento entre furos consecutivos"},
      {Nivel::Dois, "Verificação do rasgamento entre furo e borda ( direção vertical )"},
      {Nivel::Dois, "Verificação do rasgamento entre furo e borda ( direção horizontal )"},
      {Nivel::Um, "Verificação da tala"},
      {Nivel::Dois, "Verificação da seção bruta"},
      {Nivel::Mesmo, "1.Verificação da tensão provocada pela força cortante"},
      {Nivel::Mesmo, "2.Verificação da tensão provocada pelo momento fletor"},
      {Nivel::Dois, "Verificação da seção líquida"},
      {Nivel::Mesmo, "1.Verificação da tensão provocada pela força cortante na seção líquida"},
      {Nivel::Mesmo, "2.Verificação da tensão provocada pelo momento fletor na seção líquida"},
      {Nivel::Um, "Verificação do colapso por rasgamento nas talas"},
      {Nivel::Um, "Verificação do colapso por rasgamento da alma da viga"},
      {Nivel::Um, "Verificação do cisalhamento da alma da viga na linha de parafusos"},
  };
  EXPECT_EQ(Titulos(RoteiroTflig3(o, kTalaA325)), esperados);
}

TEST(WebCleatRoteiroTflig3, HeadingsOfAWeldedCleatOnAColumn) {
  OpcoesTflig3 o;
  o.vigaViga = false;
  o.mesaPilar = true;
  o.soldada = true;
  o.atrito = true;
  const std::vector<Titulo> esperados = {
      {Nivel::Um, "Verificação da altura da tala"},
      {Nivel::Um, "Verificação das soldas da tala na alma da viga"},
      {Nivel::Um, "Verificação da solda da tala chegando no pilar"},
      {Nivel::Dois, "Dimensões das soldas de filete"},
      // Also on the column flange: the local bending of the column web.
      {Nivel::Um, "Verificação da flexão local da alma do apoio"},
      {Nivel::Um, "Verificação da tala"},
      {Nivel::Dois, "Verificação do cisalhamento máximo"},
      {Nivel::Dois, "Verificação da tensão normal máxima"},
      {Nivel::Um, "Verificação do rasgamento na alma da viga"},
  };
  EXPECT_EQ(Titulos(RoteiroTflig3(o, kTalaA325)), esperados);
}

struct CasoOpcoes {
  const char* nome;
  bool vigaViga, mesaPilar, soldada, atrito;
  float ca;
  bool flexao, atritoCalculo, atritoCaracteristica, blocoAlma, contato;
};

TEST(WebCleatRoteiroTflig3, ChecksByOption) {
  const CasoOpcoes casos[] = {
      {"beam on beam never bends the web", true, true, false, true, 0.33f, false, true, true, true, true},
      {"column web", false, false, false, true, 0.33f, true, true, true, false, true},
      {"friction off", false, true, false, false, 0.33f, true, false, false, false, true},
      {"class B: design force only", true, false, false, true, 0.5f, false, true, false, true, true},
      {"class C", true, false, false, true, 0.35f, false, true, false, true, true},
      {"0.3305 still class A", true, false, false, true, 0.3305f, false, true, true, true, true},
      {"welded: no bolt checks", true, false, true, true, 0.33f, false, false, false, false, false},
  };
  for (const auto& c : casos) {
    OpcoesTflig3 o;
    o.vigaViga = c.vigaViga;
    o.mesaPilar = c.mesaPilar;
    o.soldada = c.soldada;
    o.atrito = c.atrito;
    o.ca = c.ca;
    const auto passos = RoteiroTflig3(o, kTalaA325);
    EXPECT_EQ(Escreve(passos, Etapa::FlexaoLocalAlma), c.flexao) << c.nome;
    EXPECT_EQ(Escreve(passos, Etapa::AtritoCalculoAlma), c.atritoCalculo) << c.nome;
    EXPECT_EQ(Escreve(passos, Etapa::AtritoCaracteristicaAlma), c.atritoCaracteristica) << c.nome;
    EXPECT_EQ(Escreve(passos, Etapa::BlocoAlmaViga), c.blocoAlma) << c.nome;
    EXPECT_EQ(Escreve(passos, Etapa::ContatoFurosAlma), c.contato) << c.nome;
    EXPECT_EQ(Contar(passos, "Verificação da ligação por atrito"), c.atritoCalculo ? 1 : 0) << c.nome;
  }
}

// Slip checks apply to high-strength bolts only: fub at least 7250 kgf/cm² (725 MPa).
TEST(WebCleatRoteiroTflig3, SlipChecksOnlyForHighStrengthBolts) {
  const std::pair<float, bool> casos[] = {{8250.0f, true}, {7250.0f, true}, {7249.0f, false}, {4150.0f, false}};
  for (const auto& [fub, atrito] : casos) {
    OpcoesTflig3 o;
    o.atrito = true;
    const auto passos = RoteiroTflig3(o, TalaComFub(fub));
    EXPECT_EQ(Escreve(passos, Etapa::AtritoCalculoAlma), atrito) << fub;
    EXPECT_EQ(Contar(passos, "Verificação da ligação por atrito"), atrito ? 1 : 0) << fub;
  }
}

TEST(WebCleatRoteiroTflig3, HostBuildBendsTheWebUnlessOnAColumnFlange) {
  OpcoesTflig3 o;
  o.construcao = Construcao::BibliotecaHost;
  o.vigaViga = true;
  o.mesaPilar = false;
  auto passos = RoteiroTflig3(o, kTalaA325);
  EXPECT_TRUE(Escreve(passos, Etapa::FlexaoLocalAlma));
  EXPECT_EQ(Contar(passos, "Verificação da solda da tala chegando na viga"), 1);
  o.vigaViga = false;
  o.mesaPilar = true;
  passos = RoteiroTflig3(o, kTalaA325);
  EXPECT_FALSE(Escreve(passos, Etapa::FlexaoLocalAlma));
  EXPECT_EQ(Contar(passos, "Verificação da solda da tala chegando na viga"), 1);
}

// ---- Double web cleats ----

DadosCantoneiras Parafuso(std::string nome, float fub) {
  DadosCantoneiras d;
  d.parafuso = std::move(nome);
  d.fub = fub;
  return d;
}

// The headings of the double-cleat route of `o` with ASTM A325 bolts.
std::vector<Titulo> TitulosA325(const OpcoesCantoneiras& o) {
  return Titulos(RoteiroCantoneiras(o, Parafuso("ASTM A325", 8250.0f)));
}

struct CasoCodigosCantoneiras {
  const char* nome;
  FormaCantoneiras forma;
  bool soldada;
  DadosCantoneiras dados;
  std::vector<int> codigos;
};

TEST(WebCleatRoteiroCantoneiras, ProgressCodesInTheOrderTheyAreSet) {
  const DadosCantoneiras a325 = Parafuso("ASTM A325", 8250.0f);
  const DadosCantoneiras a307 = Parafuso("ASTM A307", 4150.0f);
  DadosCantoneiras tracionada = a325;
  tracionada.Nsd = 4500.0f;
  const CasoCodigosCantoneiras casos[] = {
      {"column, welded", FormaCantoneiras::VigaPilar, true, a325,
       {1, 21, 22, 31, 324, 325, 326, 327, 41, 42, 44, 51, 52, 531, 532, 541, 542, 6, 7, 110, 10, 120, 130, 140}},
      {"column, bolted", FormaCantoneiras::VigaPilar, false, a325,
       {1, 31, 324, 325, 326, 327, 41, 42, 43, 44, 51, 52, 531, 532, 541, 542, 6, 8, 9, 101, 102, 103, 110, 10,
        120, 130, 140}},
      {"column, bolted, A307", FormaCantoneiras::VigaPilar, false, a307,
       {1, 31, 324, 325, 326, 41, 42, 43, 44, 51, 52, 531, 532, 541, 542, 6, 8, 9, 101, 102, 103, 110, 10, 120,
        130, 140}},
      {"beam, welded", FormaCantoneiras::VigaViga, true, a325,
       {1, 31, 324, 325, 326, 327, 41, 42, 44, 51, 52, 531, 532, 541, 542, 6, 7, 110, 120, 130}},
      {"beam, bolted, A307", FormaCantoneiras::VigaViga, false, a307,
       {1, 31, 324, 325, 326, 41, 42, 43, 44, 51, 52, 531, 532, 541, 542, 6, 8, 9, 101, 102, 103, 110, 120, 130,
        1501, 1701}},
      // Under tension the outstanding legs and their bolts with the prying close the route.
      {"column, welded, in tension", FormaCantoneiras::VigaPilar, true, tracionada,
       {1, 21, 22, 31, 324, 325, 326, 327, 41, 42, 44, 51, 52, 531, 532, 541, 542, 6, 7, 110, 10, 120, 130, 140,
        1601, 1602}},
  };
  for (const auto& c : casos) {
    OpcoesCantoneiras o;
    o.forma = c.forma;
    o.soldada = c.soldada;
    o.atrito = true;
    EXPECT_EQ(Codigos(RoteiroCantoneiras(o, c.dados)), c.codigos) << c.nome;
  }
}

TEST(WebCleatRoteiroCantoneiras, InnerCodesOfTheWeldAndOfTheSupportForces) {
  OpcoesCantoneiras o;
  o.soldada = true;
  for (const Passo& p : RoteiroCantoneiras(o, Parafuso("ASTM A325", 8250.0f))) {
    if (p.acao == Acao::Escrever && p.etapa == Etapa::SoldaAlma) {
      EXPECT_EQ(p.codigosInternos, (std::array<int, 3>{23, 24, 0}));
    }
    if (p.acao == Acao::Calcular && p.etapa == Etapa::ForcasParafusosApoio) {
      EXPECT_EQ(p.codigosInternos, (std::array<int, 3>{321, 322, 323}));
    }
  }
}

struct CasoAtrito {
  const char* nome;
  FormaCantoneiras forma;
  const char* parafuso;
  float fub;
  bool soldada, atrito;
  int ligacoesPorAtrito;  // "Verificação da ligação por atrito" headings
  bool total;
};

TEST(WebCleatRoteiroCantoneiras, FrictionChecksOfTheTwoBoltGroups) {
  const CasoAtrito casos[] = {
      // fub 825 MPa = 8250 kgf/cm²
      {"A325, friction off", FormaCantoneiras::VigaPilar, "ASTM A325", 8250.0f, false, false, 0, false},
      {"A325, friction on", FormaCantoneiras::VigaPilar, "ASTM A325", 8250.0f, false, true, 2, true},
      {"A325, welded", FormaCantoneiras::VigaPilar, "ASTM A325", 8250.0f, true, true, 1, true},
      // 415 MPa is below 725 MPa: no slip checks in any bolt group.
      {"A307 on a column", FormaCantoneiras::VigaPilar, "ASTM A307", 4150.0f, false, true, 0, false},
      {"A307 on a column, welded", FormaCantoneiras::VigaPilar, "ASTM A307", 4150.0f, true, true, 0, false},
      {"A307 on a beam", FormaCantoneiras::VigaViga, "ASTM A307", 4150.0f, false, true, 0, false},
      {"a low-strength bolt of the user's on a beam", FormaCantoneiras::VigaViga, "Definido pelo usuário", 6000.0f,
       false, true, 0, false},
      {"at 725 MPa on a beam", FormaCantoneiras::VigaViga, "Definido pelo usuário", 7250.0f, false, true, 2, true},
      {"A490 on a beam", FormaCantoneiras::VigaViga, "ASTM A490", 10350.0f, false, true, 2, true},
  };
  for (const auto& c : casos) {
    OpcoesCantoneiras o;
    o.forma = c.forma;
    o.soldada = c.soldada;
    o.atrito = c.atrito;
    const auto passos = RoteiroCantoneiras(o, Parafuso(c.parafuso, c.fub));
    EXPECT_EQ(Contar(passos, "Verificação da ligação por atrito"), c.ligacoesPorAtrito) << c.nome;
    EXPECT_EQ(Escreve(passos, Etapa::AtritoTotalApoio), c.total) << c.nome;
    EXPECT_EQ(Contar(passos, "Verificação da resistência total da conexão ao deslizamento"),
              c.total ? 1 : 0)
        << c.nome;
  }
}

TEST(WebCleatRoteiroCantoneiras, HeadingsOfTheBeamToColumnForm) {
  OpcoesCantoneiras o;
  o.forma = FormaCantoneiras::VigaPilar;
  o.atrito = true;
  const std::vector<Titulo> esperados = {
      {Nivel::Um, "Verificação da altura das cantoneiras"},
      {Nivel::Um, "Verificação dos Parafusos"},
      {Nivel::Dois, "Verificação do cisalhamento ( ligação por contato )"},
      {Nivel::Dois, "Verificação da tração"},
      {Nivel::Dois, "Verificação da interação Tração mais Cisalhamento"},
      {Nivel::Um, "Verificação da ligação por atrito"},
      {Nivel::Dois, "Verificação para força cortante de cálculo"},
      {Nivel::Dois, "Verificação para força cortante característica"},
      {Nivel::Um, "Verificação da resistência total da conexão ao deslizamento"},
      {Nivel::Um, "Verificação da pressão de contato na chapa"},
      {Nivel::Dois, "Verificação do rasgamento entre furos consecutivos"},
      {Nivel::Dois, "Verificação do rasgamento entre furo e borda"},
      {Nivel::Dois, "Verificação do rasgamento entre furo e borda ( direção horizontal )"},
      {Nivel::Um, "Verificação da pressão de contato no pilar"},
      {Nivel::Dois, "Verificação do rasgamento entre furos consecutivos"},
      {Nivel::Um, "Verificação das cantoneiras"},
      {Nivel::Dois, "Verificação da tensão provocada pela força cortante na seção bruta"},
      {Nivel::Dois, "Verificação da tensão provocada pelo momento fletor na seção bruta"},
      {Nivel::Dois, "Verificação da tensão provocada pela força cortante na seção líquida"},
      {Nivel::Dois, "Verificação da tensão provocada pelo momento fletor na seção líquida"},
      {Nivel::Um, "Verificação do colapso por rasgamento nas cantoneiras"},
      {Nivel::Um, "Verificação dos Parafusos na ligação entre a alma da viga e as cantoneiras"},
      {Nivel::Dois, "Verificação do cisalhamento ( ligação por contato )"},
      {Nivel::Um, "Verificação da ligação por atrito"},
      {Nivel::Dois, "Verificação para força cortante de cálculo"},
      {Nivel::Dois, "Verificação para força cortante característica"},
      {Nivel::Um, "Verificação da pressão de contato na chapa ( alma da viga )"},
      {Nivel::Dois, "Verificação do rasgamento entre furos consecutivos"},
      {Nivel::Dois, "Verificação do rasgamento entre furo e borda ( direção vertical )"},
      {Nivel::Dois, "Verificação do rasgamento entre furo e borda ( direção horizontal )"},
  };
  EXPECT_EQ(TitulosA325(o), esperados);
}

TEST(WebCleatRoteiroCantoneiras, HeadingsOfTheBeamToBeamFormWelded) {
  OpcoesCantoneiras o;
  o.forma = FormaCantoneiras::VigaViga;
  o.soldada = true;
  const std::vector<Titulo> esperados = {
      {Nivel::Um, "Verificação da altura das cantoneiras"},
      {Nivel::Um, "Verificação das soldas nas cantoneiras"},
      {Nivel::Dois, "Dimensões das soldas de filete"},
      {Nivel::Um, "Verificação dos Parafusos no apoio"},
      {Nivel::Dois, "Verificação do cisalhamento ( ligação por contato )"},
      {Nivel::Dois, "Verificação da tração"},
      {Nivel::Dois, "Verificação da interação Tração + Cisalhamento"},
      {Nivel::Um, "Verificação da pressão de contato na chapa"},
      {Nivel::Dois, "Verificação do rasgamento entre furos consecutivos"},
      {Nivel::Dois, "Verificação do rasgamento entre furo e borda"},
      {Nivel::Um, "Verificação da pressão de contato na viga de apoio"},
      {Nivel::Dois, "Verificação do rasgamento entre furos consecutivos"},
      {Nivel::Um, "Verificação das cantoneiras"},
      {Nivel::Dois, "Verificação da tensão provocada pela força cortante na seção bruta"},
      {Nivel::Dois, "Verificação da tensão provocada pelo momento fletor na seção bruta"},
      {Nivel::Dois, "Verificação da tensão provocada pela força cortante"},
      {Nivel::Dois, "Verificação da tensão provocada pelo momento fletor na seção líquida"},
      {Nivel::Um, "Verificação do colapso por rasgamento nas cantoneiras"},
      {Nivel::Um, "Verificação do rasgamento da alma da viga"},
  };
  EXPECT_EQ(TitulosA325(o), esperados);
}

TEST(WebCleatRoteiroCantoneiras, BeamWebBoltsOfTheBeamToBeamFormEndWithTheWebBlock) {
  OpcoesCantoneiras o;
  o.forma = FormaCantoneiras::VigaViga;
  const auto titulos = TitulosA325(o);
  ASSERT_GE(titulos.size(), 8u);
  const std::vector<Titulo> fim(titulos.end() - 8, titulos.end());
  const std::vector<Titulo> esperados = {
      {Nivel::Um, "Verificação dos parafusos na ligação entre a alma da viga e as cantoneiras"},
      {Nivel::Dois, "Verificação do cisalhamento"},
      {Nivel::Um, "Verificação da pressão de contato na chapa ( alma da viga )"},
      {Nivel::Dois, "Verificação do rasgamento entre furos consecutivos"},
      {Nivel::Dois, "Verificação do rasgamento entre furo e borda ( direção vertical )"},
      {Nivel::Dois, "Verificação do rasgamento entre furo e borda ( direção horizontal )"},
      {Nivel::Um, "Verificação do colapso por rasgamento da alma da viga"},
      {Nivel::Um, "Verificação do cisalhamento da alma da viga na linha de parafusos"},
  };
  EXPECT_EQ(fim, esperados);
}

}  // namespace
}  // namespace pelvarn::web_cleat
