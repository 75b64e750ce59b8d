// Whole verifications of the three forms, from project fixtures opened as the program opens them,
// against golden dumps of the report and the summary (golden/<case>.txt: the report's lines, a
// separator line, the summary's lines). Each fixture runs with the slip-critical checks of the
// settings off and on.
//
// After a deliberate change of a report, PELVARN_UPDATE_GOLDEN=1 rewrites the golden files;
// every rewritten line must then be reviewed against the engineering before it is kept.
//
// Hand calculations behind the dumps (kgf, cm; 1 kN = 100 kgf, 1 MPa = 10 kgf/cm²):
//
// Tflig3, W 310 x 38.7 on the web of a W 250 x 73, cleat 230 x 115 x 8 welded (cm, kgf):
//   welds on the beam web: L = Lt − e = 10, h = 23, throat 0.8/√2 = 0.5657; A = 43·0.5657 = 24.32;
//   x̄ = 100/43 = 2.326; Ix = (2·10·11.5² + 23³/12)·0.5657 = 2069.8; Iy = (23·2.326² + 2000/12 +
//   20·(5 − 2.326)²)·0.5657 = 245.6; Mt = 12000·(11.5 − 2.326) = 110093; τ = 110093/2315.4 = 47.55;
//   fr = √((5000/24.32 + 47.55·11.5)² + (12000/24.32 + 47.55·2.326)²) = 964.76 kgf/cm²;
//   fbd = √2·0.6·3450/1.10 = 2661.3, fwd = 0.6·4850/1.35 = 2155.6 = fd; ratio 0.448.
//   Local bending of the column web: hw = 25.4 − 2·1.42 = 22.56; Msd = 5000·22.56/4 = 28200;
//   W = 22.56²·0.864/24 = 18.322 cm³; Mrd = 18.322·3450/1.10 = 57465 kgf·cm.
//
// Tflig5, W 310 x 38.7 on the flange of a W 250 x 73, LLM 76 x 6.4, three 3/4" bolts per leg,
// with the eccentric part of VSd (cm, kgf): Vb = 15000/6 = 2500; gs = 2·7.62 + 0.584 − 2·3.22 =
//   9.384; M = 15000·9.384/4 = 35190; S1 = 2·6² = 72; Fm = 35190/72·6 = 2932.5; Fdc = √(2500² +
//   2932.5²) = 3853.5 (3.854 tf). Neutral axis: Ab = 2.850, Y = 27, x0 = 3.510 > e2 = 3, k = 1;
//   with two bolts x = 2.340, I = 7.62·2.34³/3 + 2.85·(0.66² + 6.66²) = 160.2; x̄ = 6.12²/30.24 =
//   1.239; Mt = 7500·(7.62 − 1.239) = 47860; Ft = 2.85·47860/160.2·(15 − 2.34) = 10779;
//   Fdn = 750 + 10779 = 11529 (11.53 tf). Shear without thread: Rd = 0.5·2.85·8250/1.35 = 8709.
//   Slip: F = 15000/3 = 5000 against Rk = 1.13·0.33·12500 = 4661 (fails, 1.073); total:
//   Rt = 0.28·(12500 − 11529) = 272, Rc = 3500, Rtot = 2·2·272 + 2·3500 = 8087 against
//   15000/1.4 = 10714 (fails, 1.325).
//
// Tflig5vv, W 310 x 28.3 coped under a W 310 x 38.7, LLM 89 x 6.4 (cm, kgf): hmáx = 31 − 2·0.889 −
//   2·2 = 25.222; beam web block: Agt = (8.89 − 3.945 − 1.5)·0.597 = 2.057, Ant = 2.057 −
//   1.0275·0.597 = 1.443; Agv = (5 − 2 + 12)·0.597 = 8.955; Anv = 8.955 − 2.5·2.055·0.597 = 5.888;
//   FRdr1 = (0.6·4500·5.888 + 4500·1.443)/1.35 = 16587 kgf (165.867 kN) against Vsd = 8000.
//   With holes of 2.055 + 0.2 = 2.255 cm in the net areas (NBR 8800:2008, 5.2.4.1): Ant = 2.057 −
//   1.1275·0.597 = 1.384, Anv = 8.955 − 2.5·2.255·0.597 = 5.589; FRdr1 = (0.6·4500·5.589 +
//   4500·1.384)/1.35 = 15791 kgf (157.906 kN).
//
// The bolts through the beam web and both angles carry 2·Fdc (NBR 8800:2008, 6.3.3.2, the force
// over the bolts that carry it): Tflig5vv 2·13.333 = 26.667 kN over two planes of 139.345 kN,
// 0.096 → 0.191; Tflig5 bearing on the web between holes 2·3.854 = 7.707 tf against 11.125 tf,
// 0.346 → 0.693. Tear-out of the beam web towards its end (6.3.3.3, lf to the beam's own end, the
// gap e = 1.5 cm taken off): Tflig5 lf = 7.62 − 3.22 − 1.5 − 1.0275 = 1.8725, FcRd = 1.5·1.8725·
// 0.584·4500/1.35 = 5468 kgf, 7.707/5.468 = 1.41 (was 0.391 with lf = 3.372, fails); Tflig3 lf =
// 8.5 − 3 − 1.5 − 1.075 = 2.925, 0.395 → 0.54, and the cleat's own edge e1 − dh/2 = 1.925 on the
// 8 mm A36 cleat, 1.5·1.925·0.8·4000/1.35 = 6844 kgf, 46.115/68.444 = 0.674. The tension-shear
// interaction of Tflig5 (6.3.3.4): (11.53/13.064)² + (3.854/8.709)² = 0.975.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "connections/web_cleat/Tflig3.h"
#include "connections/web_cleat/Tflig5.h"
#include "connections/web_cleat/Tflig5vv.h"
#include "tests/connections/web_cleat/AmbienteFormulario.h"

namespace pelvarn::web_cleat {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSeparador = "===== resumo =====";

enum class Tipo { Tflig3, Tflig5, Tflig5vv };

struct CasoRelatorio {
  const char* projeto;  // the fixture
  Tipo tipo;
  bool atrito;          // settings ila
  const char* golden;
};

const CasoRelatorio kCasos[] = {
    {"tflig3_viga_viga_parafusada.kxn", Tipo::Tflig3, false, "tflig3_viga_viga_parafusada"},
    {"tflig3_viga_viga_parafusada.kxn", Tipo::Tflig3, true, "tflig3_viga_viga_parafusada_atrito"},
    {"tflig3_viga_alma_pilar_soldada.kxn", Tipo::Tflig3, false, "tflig3_viga_alma_pilar_soldada"},
    {"tflig3_viga_alma_pilar_soldada.kxn", Tipo::Tflig3, true, "tflig3_viga_alma_pilar_soldada_atrito"},
    {"tflig5_mesa_pilar_parafusada.kxn", Tipo::Tflig5, false, "tflig5_mesa_pilar_parafusada"},
    {"tflig5_mesa_pilar_parafusada.kxn", Tipo::Tflig5, true, "tflig5_mesa_pilar_parafusada_atrito"},
    {"tflig5vv_recorte_inferior.kxn", Tipo::Tflig5vv, false, "tflig5vv_recorte_inferior"},
    {"tflig5vv_recorte_inferior.kxn", Tipo::Tflig5vv, true, "tflig5vv_recorte_inferior_atrito"},
    {"tflig5_alma_pilar_soldada.kxn", Tipo::Tflig5, true, "tflig5_alma_pilar_soldada_atrito"},
    {"tflig3_mesa_pilar_duas_linhas.kxn", Tipo::Tflig3, true, "tflig3_mesa_pilar_duas_linhas_atrito"},
};

std::vector<std::string> LerLinhas(const fs::path& arquivo) {
  std::ifstream entrada(arquivo, std::ios::binary);
  std::vector<std::string> linhas;
  for (std::string linha; std::getline(entrada, linha);) linhas.push_back(linha);
  return linhas;
}

class WebCleatRelatorios : public teste::AmbienteFormulario {
 protected:
  std::unique_ptr<Tfpai> AbrirCaso(const CasoRelatorio& c) {
    const fs::path projeto = Projeto(c.projeto);
    switch (c.tipo) {
      case Tipo::Tflig3:
        return Abrir<Tflig3>(projeto);
      case Tipo::Tflig5:
        return Abrir<Tflig5>(projeto);
      case Tipo::Tflig5vv:
        return Abrir<Tflig5vv>(projeto);
    }
    return nullptr;
  }
};

TEST_F(WebCleatRelatorios, ReportAndSummaryMatchTheGoldenDumps) {
  const bool atualizar = std::getenv("PELVARN_UPDATE_GOLDEN") != nullptr;
  for (const CasoRelatorio& c : kCasos) {
    SCOPED_TRACE(c.golden);
    EscreverConfiguracoes({c.atrito ? "ila=1" : "ila=0"});
    std::unique_ptr<Tfpai> f = AbrirCaso(c);
    ASSERT_EQ(Verificar(*f), kVerificacaoConcluida);
    std::vector<std::string> obtidas = teste::LinhasRelatorio(*f);
    obtidas.push_back(kSeparador);
    for (std::string& linha : teste::LinhasResumo(*f)) obtidas.push_back(std::move(linha));

    const fs::path golden = Projeto("golden") / (std::string(c.golden) + ".txt");
    if (atualizar) {
      std::ofstream saida(golden, std::ios::binary);
      for (const std::string& linha : obtidas) saida << linha << '\n';
      continue;
    }
    const std::vector<std::string> esperadas = LerLinhas(golden);
    ASSERT_FALSE(esperadas.empty()) << golden;
    for (std::size_t i = 0; i < std::max(obtidas.size(), esperadas.size()); ++i) {
      const std::string obtida = i < obtidas.size() ? obtidas[i] : "<fim>";
      const std::string esperada = i < esperadas.size() ? esperadas[i] : "<fim>";
      EXPECT_EQ(obtida, esperada) << golden.filename() << ", linha " << i + 1;
      if (obtida != esperada) break;
    }
  }
}

}  // namespace
}  // namespace pelvarn::web_cleat
