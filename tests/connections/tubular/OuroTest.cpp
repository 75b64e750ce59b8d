// Whole verifications of the tubular node through bin/pelvarn-batch against golden report and
// summary dumps (tests/support/OuroLote.h).
//
// Hand calculations (kgf, cm; 1 kN = 100 kgf, 1 MPa = 10 kgf/cm²; A572 GR 50: fy 3450, fu 4500):
//
// db_tubos, diagonal-chord node of round tubes: d0 = 16.8, t0 = 0.66, d1 = 8.89, t1 = 0.511,
//   θ1 = 45°, N0p = −30000, Ag0 = 33.5. Wo = π/64·(16.8⁴ − 15.48⁴)/8.4 = 129.9 cm³;
//   σ0p = −30000/33.5 = −895.5; n = −0.2596; kn = 1 − 0.0779 − 0.0202 = 0.9019;
//   γ = 12.73, β = 0.5292; N1,Rd = 12.73^0.2·3450·0.4356/0.7071·(2.8 + 14.2·0.2800)·0.9019
//   = 1.663·2125·6.777·0.9019 = 21600 kgf (216.0 kN); r = 8000/21600 = 0.3704.
//
// gap_tubos, gap node of round tubes, g1 = 3: e = (8.89/1.414 + 10.2/1.414 + 3)·0.5 − 8.4
//   = −0.151 cm; g' = 4.545; kg = 1.663·(1 + 0.024·21.14/(1 + e^0.9427)) = 1.900;
//   N1,Rd = (1.8 + 10.2·0.5292)·3450·0.4356·1.900·0.9019/0.7071 = 26210 kgf (262.1 kN).
//   Punching bounds each diagonal, d ≤ d0 − 2·t0 = 15.48 (EN 1993-1-8:2005, Table 7.2):
//   Nv1 = 3450/√3·0.66·π·8.89·(1 + 0.7071)/(2·0.5) = 62680 kgf, 8000/62680 = 0.12764 (12.764 %).
//   Each weld under the vector sum of its forces: R1 = 8000 against Rw1 = 0.75·0.511·(π·8.89/0.7071)·4850
//   /1.65 = 44497 kgf, 0.17980.
//
// dd_caixa, two diagonals of BOX 152 x 102 x 5.92 (h = 15.2 ≥ b = 10.2): be = min(10.2, 10·0.592) =
//   5.92; Nbe = 3450·0.592·(30.4 − 2.368 + 11.84) = 81430 kgf (814.3 kN).
//
// gap_caixas_diagonal_tubo: gap_caixas with diagonal 1 a round TUBO of d 10.2: N1 = π/4·342.409 =
//   268.928 kN (the square diagonal's value with d for b), Nv1 likewise π/4 of the square one's.
//
// db_caixas (diagonal-chord, box chord, case B): kn takes the whole face resistance, N1,Rd 206.345 →
//   196.771 kN; dmd_tubos: g1 ≥ t1 + t3 ("tubos_25m.bmp").
//
// gap_caixas (case A): γ = 15.2/1.184 = 12.84; n = −0.343 gives kn = min(1, 1.3 − 0.4·0.343/0.6711)
//   = 1; N1 = 8.9·3.583·3450·0.3505·(10.2 + 8.89)/(2·15.2)/0.7071 = 34240 kgf (342.4 kN);
//   Mip1 = 3450·0.3505·7.6·(1 + 4·0.6711/(0.5735·0.7071) + 2·0.4503/(0.5·0.3289)) = 120300 kgf.cm;
//   r1 = 15000/34240 + 20000/120300 = 0.6043.
//
// dmd_caixas (case A with a montante BOX 76.2 x 76.2 x 4.42): N1 = 8.9·3.583·3450·0.3505·17.78/30.4
//   /0.7071 = 31890 kgf; N3 the same without the angle, 22550 kgf; be,p3 = 10/25.68·7.62 = 2.968,
//   Nv3 = 3450·0.592/1.732·(15.24 + 7.62 + 2.968) = 30460 kgf.
//
// overlap_caixas (case B), Ov = 60 %, full wall: be1 = 10/25.68·10.2 = 3.973, beov1 = 10/15.02·10.2
//   = 6.792; N1 = 3450·0.592·(20.4 − 2.368 + 3.973 + 6.792) = 58820 kgf (588.2 kN);
//   r1 = 15000/58820 + 20000/120300 = 0.4212.
//
// overlap_retangular (case D), chord b0 = 10.2: be1 = 10/17.23·10.2 = 5.92;
//   N1 = 3450·0.592·(20.4 − 2.368 + 5.92 + 6.792) = 62790 kgf (627.9 kN).
//
// db_tubos_comprimida: the diagonal of db_tubos pushing 80 kN; r = |−8000|/21600 = 0.3704 and the
//   welds take T = V = 8000·0.7071 = 5657 kgf: the dumps differ from db_tubos in the force rows only.
//
// db_caixas (case B): h0 = b0 = 15.2, t0 = 0.592, Ag0 = 33.8; h1 = b1 = 10.2, t1 = 0.592; N1 = −8000.
//   β = 0.6711; W = (1 − 0.9221³)·15.2³/4 = 189.6, Wo = 169.3 cm³; σ0p = −887.6; n = −0.2573;
//   kn = 1 − 0.07718 − 0.01986 = 0.9030; N1,Rd = 3450·0.3505/(0.7071·0.3289)·(1.898 + 4·0.5735·0.9030)
//   = 5199·3.970 = 20630 kgf (206.3 kN); be,p = 10/25.68·10.2 = 3.973; Nv = 3450·0.592/(1.732·0.7071)
//   ·(28.85 + 10.2 + 3.973) = 1668·43.02 = 71750 kgf; Mface = 108700 < Mside = 0.5·3450·0.592·13.16²
//   = 176900: Mip,Rd = 1086.5 kN.cm; r = 8000/20630 = 0.3878.
//
// db_retangular (case C): h0 = 15.2, b0 = 10.2, t0 = 0.592, Ag0 = 27.7; h1 = b1 = 8.89; N1 = −8000.
//   β = η = 0.8716, between 0.85 and 1: Nface at β 0.85 = 3450·0.3505/(0.15·0.7071)·(2.465 + 4·0.8763
//   ·0.3873) = 43580; Nside = 3450·0.592/0.7071·(25.14 + 5.92) = 89730; N1,Rd = 43580 + (89730 −
//   43580)/0.15·0.02157 = 50210 kgf (502.1 kN), below Nd = 2042·(17.78 − 2.368 + 10.32) = 52550;
//   Mip,Rd = Mside = 0.5·3450·0.592·11.85² = 143400 kgf.cm (Mface 148100); r = 8000/50210 = 0.1593.
//
// md_tubos, Diagonal-Diagonal of round tubes: diagonal 2 at 90° (θ2 disabled), g1 counts 0 (30 typed):
//   e = tan 45°·(8.89/0.7071 + 10.2)/2 − 8.4 = 2.986 cm; g' = 0, kg = 1.663·(1 + 0.5080/1.2645) =
//   2.331; N2 = (1.8 + 10.2·0.6071)·1503·2.331·0.9019/1 = 25260 kgf (252.6 kN); Mip,2 = 4.85·1503
//   ·3.568·0.6071·10.2·0.9019 = 145200 kgf.cm; r2 = 9000/25260 = 0.3563; weld 2: T = 9000, V = 0.
//
// ddo_tubos, overlap of round tubes, g1 = 5: no eccentricity lines; g' = 7.576, kg = 1.730;
//   N2 = 7.993·1503·1.730·0.9019/0.7071 = 26500 kgf (265.0 kN); r1 = 8000/23870 = 0.3352; Ce from the
//   overlap chart at 0.5292, 25.45: ef1 = Ce·0.9019·0.66/(0.7071·0.511) = 0.701 (Ce 0.4255).
//
// dmd_tubos, round tubes with a montante TUBO 88.9 x 5.11 pushing 5000 kgf, g1 = 2, g2 = 3:
//   e = (6.286 + 7.212 + 2)·0.5 − 8.4 = −0.651 cm; g' = 3.030, kg = 1.663·(1 + 0.5080/2.203) = 2.047;
//   N3 = 7.198·1503·2.047·0.9019 = 19970 kgf (199.7 kN, no angle term); Nv3 = 3450/1.732·0.66·π·8.89
//   = 36720 kgf; Mip,3 = 4.85·1503·3.568·0.5292·8.89·0.9019 = 110300 kgf.cm; r3 = 5000/19970 = 0.2504;
//   Ce the mean of the G2 and G6 charts (2 < g' < 6): ef3 = Ce·0.9019·0.66/0.511 = 0.417.
//
// gap_retangular, case C with a rectangular chord h0 = 15.2, b0 = 10.2: the face slenderness is
//   across the node's plane, γ = b0/(2·t0) = 8.615; Nface = 8.9·2.935·3450·0.3505·38.18/40.8/0.7071
//   = 41800 kgf (418.0 kN), below Nshear = 3450·19.01/(1.732·0.7071) = 53560 and Nbrace = 69750;
//   r1 = 15000/41800 + 20000/176860 = 0.4720.
//
// dmd_retangular, case C with a montante BOX 76.2 x 76.2 x 4.42 and diagonals BOX 88.9: γ = 8.615;
//   N1 = 8.9·2.935·3450·0.3505·35.56/40.8/0.7071 = 38930 kgf (389.3 kN); N3 the same without the
//   angle, 27530 kgf, below Nshear3 = 3450·(30.4 + 10.2)·0.592/1.732 = 47880 and Nbrace3 = 41200;
//   g/b0 = 0.1961 above 1.5·(1 − 0.8716) = 0.1926: both gaps fail too large; r1 = 15000/38930 +
//   20000/143400 = 0.5248, r3 = 5000/27530 = 0.1816.
//
// overlap_caixas_montante: the dumps of overlap_caixas, the montante and g2 of the project unread.
//
// dd_caixa_girada, two diagonals of BOX 102 x 152 x 5.92 turned: h = 10.2, b = 15.2, t = 0.592;
//   be = min(15.2, 10·0.592) = 5.92; Nbe = 3450·0.592·(20.4 − 2.368 + 11.84) = 61010 kgf (610.1 kN)
//   below Ncp = 2042/0.7071·(28.85 + 5.92) = 100400 kgf.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/OuroLote.h"

namespace pelvarn::tubular {
namespace {

struct CasoOuro {
  std::string nome;
  int saida;              // 0 passed, 1 failed, 2 stopped
  std::string mensagem;  // on the standard error, when given
};

void PrintTo(const CasoOuro& caso, std::ostream* os) { *os << caso.nome; }

class LigntLote : public ::testing::TestWithParam<CasoOuro> {};

TEST_P(LigntLote, RelatorioEResumo) {
  teste::VerificarComOuro(PELVARN_BATCH_EXE, std::filesystem::path(PELVARN_TEST_DATA_DIR) / "connections" / "tubular",
                          GetParam().nome, GetParam().saida, GetParam().mensagem);
}

const CasoOuro kCasos[] = {
    {"db_tubos", 1, ""},          // diagonal-chord, round tubes (case A); the weld metal is weaker
    {"db_tubos_comprimida", 1, ""},  // case A with the diagonal compressed
    {"db_caixas", 1, ""},         // diagonal-chord of square boxes (case B), compressed diagonal
    {"db_retangular", 1, ""},     // rectangular chord (case C), β between 0.85 and 1, compressed
    {"md_tubos", 0, ""},          // round tubes, Diagonal-Diagonal: diagonal 2 at 90°, no gap
    {"ddo_tubos", 0, ""},         // round tubes with an overlap: the overlap chart
    {"dmd_tubos", 0, ""},         // round tubes with a compressed montante and two gaps
    {"gap_tubos", 0, ""},         // round tubes with a gap, a compressed diagonal 2
    // gap_tubos with fw = 300 MPa: diagonal 2's weld, Rw = 329.375 kN below the base metal's
    // 501.199 kN, fails "8.2.3" and with it "8.2. Verificação das soldas na diagonal 2" and "8.",
    // its items counted 8.2.1-8.2.3 under their own heading (the summary marked 8.2 passed before).
    {"gap_tubos_solda_fraca", 1, ""},
    {"dd_caixa", 1, ""},          // two diagonals, h >= b
    {"dd_caixa_girada", 1, ""},   // two diagonals, h < b: the second interaction chart
    {"gap_caixas", 1, ""},        // two-brace gap node of square boxes (case A); weld metal weaker
    {"gap_caixas_diagonal_tubo", 1, ""},  // gap_caixas with a round diagonal 1: π/4 on the chord face
    {"gap_retangular", 1, ""},    // gap node with a rectangular chord (case C)
    {"dmd_caixas", 1, ""},        // with a montante (case A)
    {"dmd_retangular", 1, ""},    // with a montante and a rectangular chord (case C)
    {"overlap_caixas", 1, ""},    // overlap of square boxes (case B), Ov = 60 %
    {"overlap_caixas_40", 2, ""}, // Ov = 40 %: outside the overlap charts, the check stops
    {"overlap_caixas_montante", 1, ""},  // a montante left in the project plays no part
    {"overlap_retangular", 1, ""},  // overlap with a rectangular chord (case D)
    // A chord steel of fy 0 is refused before the calculation; a chord area of 0 divides by zero in
    // the chord stress of the round-tube node, which ends with its code and writes nothing after.
    {"gap_tubos_fy0", 2, "Selecione valores válidos para Banzo!"},
    {"gap_tubos_area0", 2, "Código do erro 2-9020"},
};

INSTANTIATE_TEST_SUITE_P(Tubular, LigntLote, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<CasoOuro>& info) { return info.param.nome; });

}  // namespace
}  // namespace pelvarn::tubular
