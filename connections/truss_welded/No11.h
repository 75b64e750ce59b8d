#pragma once
// Calculation of the welded truss node (connection type 11, form Tflig11): diagonal 1, diagonal 2
// and the montante each welded with up to four fillets, directly on the chord or on a gusset plate
// welded to the chord by a groove weld or by three or four fillets.
//
// kgf, cm, kgf/cm², radians; every quantity single precision, each formula in the order written.
// The shape code of the deciding member chooses one of seven cases, which decides the section
// geometry, the fillet resistances, the split of the member force among its fillets and the
// report layout for every member of the node.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "app/checks/ChapaGousset.h"
#include "app/checks/EscritaSoldaFilete.h"
#include "app/checks/NoTrelica.h"

namespace pelvarn::truss_welded {

// ---------------------------------------------------------------------------------------------
// Cases

enum class Caso { C0, C1, C2_10, C4_5, C8, C9_11, C14_15_20 };
enum class Geometria { Perfil_U, Cantoneira, U_Enrijecido, Laminado };
enum class Regra { A, B, C };

// What each case decides, as data.
struct DadosCaso {
  Caso caso;
  std::array<std::string_view, 3> palavras;  // the shape words that select it ("": none)
  std::int32_t progresso;              // progress code at its start
  Geometria geometria;
  Regra regra;
  bool fatorQuatro;   // the weld length factor may be 4 (members "][", "2L", "2LLM" in position 1)
  bool filete1Curto;  // fillet 1 of a short weld reduced by (1 − 0.01·Lw/t)
};

// The case of a deciding shape code; nothing for a shape without member checks.
const DadosCaso* CasoDoCodigo(int codigo);

// ---------------------------------------------------------------------------------------------
// Progress codes

// The points of a member's calculation at which the progress code (cell 109) is written: the
// code names the step in which an arithmetic fault ended the calculation. A point names what
// follows it.
enum class Etapa {
  // The section and the fillet resistances.
  Geometria, Trechos, Area, Centroide,
  Filete1Comprimento, Filete1Curto, Filete1Base, Filete1Solda,
  Filete2Comprimento, Filete2Base, Filete2Solda,
  Filete3Comprimento, Filete3Base, Filete3Solda,
  Filete4Base, Filete4Solda,
  // The split of the member force and the initial verification.
  Esforcos, Divisao, Avaliacao, VerificacaoInicial, Excesso1, Excesso2,
  // Fillet 4 (Residuo4: its force components before the residues are dropped), then the
  // hand-over to the new evaluation.
  Forca4, Comprimento4, Area4, Componentes4, Residuo4, Tensoes4, Resultante4, Veredito4,
  AntesEntrega, EntregaF1, EntregaF2, Modulos,
};

// Each case writes codes of its own thousand, rising through a member's calculation; 0 where the
// case writes none (the code before it stays).
std::int32_t CodigoProgresso(Caso caso, Etapa etapa);

using Marcador = std::function<void(Etapa)>;

// The progress codes of the gusset plate and of its weld to the chord, the same in every case.
namespace progresso_gousset {
inline constexpr std::int32_t kInicio = 1030;
inline constexpr std::int32_t kModuloArea = 1031;     // after Wg and Ag
inline constexpr std::int32_t kNmax = 1032;           // after Nmax
inline constexpr std::int32_t kRelatorio = 1033;      // before the plate's report
inline constexpr std::int32_t kNormal = 1034;         // before the slenderness and the normal ratio
inline constexpr std::int32_t kCisalhante = 1035;     // before the shear ratio
inline constexpr std::int32_t kEntalheWw = 1036;      // groove weld: after Ww
inline constexpr std::int32_t kEntalheFr = 1037;      // after fr
inline constexpr std::int32_t kEntalheRazao = 1038;   // before its ratio
inline constexpr std::int32_t kFiletesArea = 1039;    // fillet weld group: after Awg
inline constexpr std::int32_t kTresFiletesYg = 1040;     // three fillets: after yg
inline constexpr std::int32_t kTresFiletesIyw = 1041;    // after Iyw
inline constexpr std::int32_t kQuatroFiletesYg = 1042;   // four fillets: after yg
inline constexpr std::int32_t kQuatroFiletesIyw = 1043;  // after Iyw
inline constexpr std::int32_t kFiletesMw = 1044;      // after Mw
inline constexpr std::int32_t kFiletesKw = 1045;      // before kw
inline constexpr std::int32_t kFiletesRazao = 1049;   // before its ratio
}  // namespace progresso_gousset

using MarcadorCodigo = std::function<void(std::int32_t codigo)>;

// ---------------------------------------------------------------------------------------------
// One member's values, copied into the common set at the member head

inline constexpr int kDiagonal1 = 1;
inline constexpr int kDiagonal2 = 2;
inline constexpr int kMontante = 3;

struct Membro {
  int numero = kDiagonal1;
  bool presente = false;
  std::array<bool, 4> filete{};  // fillets 1..4 used
  std::array<float, 4> L{};      // typed fillet lengths
  float bw = 0;                  // fillet leg
  float d = 0, b = 0, c = 0;     // rows 1, 2, 3 (c: lip length of lipped channels)
  float t = 0, tw = 0;           // thickness (flange thickness of "ULAM"), web thickness of "ULAM"
  float fy = 0, fu = 0;
  float N = 0;                   // design force, signed
  float theta = 0;               // slope
  int codigo = 255;              // own shape code
};

// The combination of used fillets as four binary digits 1 2 3 4: 1101 = fillets 1, 2 and 4.
int Combinacao(const std::array<bool, 4>& filete);

// ---------------------------------------------------------------------------------------------
// Section geometry and fillet resistances (design resistances of fillets 1..3, design stress of
// fillet 4)

struct Secao {
  float ri = 0, lb = 0, bp = 0, hp = 0, cp = 0, A = 0;
  float xg = 0;  // centroid from the outer face of the web or of one leg
};
Secao GeometriaSecao(const DadosCaso& caso, const Membro& m, const Marcador& marcar = {});

// k = 4 when the case allows it, the member's own shape is "][", "2L" or "2LLM" and position 1 is
// chosen; else 2.
int FatorComprimento(const DadosCaso& caso, int codigoMembro, bool posicao1);

// How the resistance of fillets 1..3 was found, for the report's pictures.
enum class FormulaFilete { Longo, Curto, Normal, Terceiro };

struct ResistenciaFilete {
  bool usado = false;
  float Lw = 0;     // k·L
  FormulaFilete formula = FormulaFilete::Normal;
  float FRdMB = 0;  // base metal
  float FRdw = 0;   // weld metal
  float FRd = 0;
  bool soldaGoverna = false;
};

struct ResistenciaFilete4 {
  bool usado = false;
  float fRdMB = 0;  // √2·0.6·fy / 1.10
  float fRdw = 0;   // 0.6·fw / 1.35
  float fRd4 = 0;   // fRdw when fRdMB ≥ fRdw, else fRdMB
};

struct Resistencias {
  Secao secao;
  int k = 2;
  std::array<ResistenciaFilete, 3> filete{};
  ResistenciaFilete4 filete4;
  float FRd(int i) const { return filete[i - 1].FRd; }
};
// apoio: the gusset plate, or the chord where the members are welded to it.
Resistencias DeterminarResistencias(const DadosCaso& caso, const Membro& m, float fw, bool posicao1,
                                    const checks::nbr8800::ParteSoldada& apoio, const Marcador& marcar = {});

// NBR 8800:2008, 6.2.6.2, Tabela 10: the leg of the member's fillets on the gusset or the chord,
// along the member's edges (none where the member has no fillet).
std::vector<checks::PernaFilete> PernasMembro(const Membro& m, const checks::nbr8800::ParteSoldada& apoio);

// ---------------------------------------------------------------------------------------------
// Fillet forces

struct Esforcos {
  float F1 = 0, F2 = 0, F3 = 0;
};

// The split of N among fillets 1, 2 and 3 by the rule of the case, for the eleven combinations
// of two fillets or more. Another combination is not split: false, and the forces keep what they
// held (the previous member's).
bool DividirEsforco(const DadosCaso& caso, int combinacao, float N, float xg, float FRd3, Esforcos& e);

// The initial verification (fillet 4 used): the excess of F1 over FRd1 and of F2 over FRd2.
struct Excessos {
  bool excede1 = false, excede2 = false;
  float E1 = 0, E2 = 0;
};
Excessos VerificarInicial(const std::array<bool, 4>& filete, const Esforcos& e, float FRd1, float FRd2,
                          const Marcador& marcar = {});

// Fillet 4: what fillets 1 and 2 leave over (or what fillet 3 does not carry), as stresses on its
// throat in the member's direction.
struct Filete4 {
  bool semFiletes12 = false;  // neither fillet 1 nor fillet 2
  float F4 = 0, Lw4 = 0, Aw4 = 0;
  float sh4 = 0, sv4 = 0, sr4 = 0;
  float fRd4 = 0;
  bool passa = false;  // sr4 ≤ fRd4
};
Filete4 VerificarFilete4(const Membro& m, int k, const Excessos& x, float F3, float fRd4, const Marcador& marcar = {});

// The hand-over to the new evaluation: F4 taken off fillets 1 and 2 by the combination, then the
// magnitudes of F1, F2 and F3.
void Transferir(int combinacao, float F4, Esforcos& e, const Marcador& marcar = {});

// The new verification of fillets 1 and 2: each used fillet fails when its force exceeds its
// resistance.
struct NovaVerificacao {
  bool passa1 = true, passa2 = true;
};
NovaVerificacao VerificarNovamente(const std::array<bool, 4>& filete, const Esforcos& e, float FRd1, float FRd2);

// ---------------------------------------------------------------------------------------------
// The members in the node as the sheet draws them

// One member: its axis crosses the chord's face (or the gusset's lower edge) at x (diagonal 1 at
// −ex1, the montante at 0, diagonal 2 at +ex2), at `angulo` degrees to the chord as typed, diagonal 2
// drawn mirrored; it runs into the node past that line as far as its fillets 1 and 2 reach (0: not
// used). mm.
struct MembroNoDesenho {
  double x = 0, angulo = 0;
  bool espelhado = false;
  double l1 = 0, l2 = 0;
};
// The member's width in the plane of the node and its centroid from the back of that width: the
// depth of the angles, the doubled and back-to-back families and the box, the flange width of the
// others; the symmetric sections' centroid in the middle, the others' that of GeometriaSecao.
struct LarguraNoPlano {
  double r = 0, cg = 0;
};
LarguraNoPlano LarguraDoMembro(const DadosCaso& caso, const Membro& m);
// The member's body `comprimento` long (the sheet's member length), its end where the fillets end.
checks::no_trelica::CorpoDoMembro CorpoNoDesenho(const MembroNoDesenho& m, const LarguraNoPlano& w,
                                                 double comprimento);

// ---------------------------------------------------------------------------------------------
// Gusset plate and its weld to the chord

enum class Gousset { Nenhum, Entalhe, Filete };

struct ChapaGousset {
  float Vg = 0, eg = 0, Mg = 0, Wg = 0, Ag = 0;
  float Nn = 0;    // the members' force normal to the chord
  float Nmax = 0;  // |Mg| / Wg + |Nn| / Ag
  float taug = 0, Tmax = 0;
  checks::gousset::FlambagemLocal flambagem;
  float fRdN = 0, fRdV = 0;
  bool passaN = false, passaV = false;
  float razaoN = 0, razaoV = 0;
};
// The plate's shear carries the whole force Vg along the section, against NBR 8800:2008, 6.5.5 b):
// the smaller of 0.6·fy / 1.10 (gross yielding) and 0.6·fu / 1.35 (rupture; welded, Anv = Ag).
// Nn is the present members' force normal to the chord, N1·sin θ1 + N2·sin θ2 + Nm.
ChapaGousset VerificarChapaGousset(Gousset tipo, float NOA, float NOB, float Nn, float Lg, float Hg, float tg,
                                   float hg, float ey, float fyg, float fug,
                                   float E = checks::gousset::kModuloElasticidade,
                                   const MarcadorCodigo& marcar = {});

// NBR 8800:2008, 6.2.2.1 c) and d): the effective throat of the gusset-to-chord groove weld (cm). The
// size bw typed is the throat: the gusset's thickness for a full-penetration weld (the form starts it
// there), a partial-penetration throat of Tabela 5 below it. A full-penetration throat is the thinner
// of the welded parts, the gusset and the chord's wall or flange, and a partial one is smaller still:
// a = min(bw, tg, t of the chord). A chord whose thickness is not known (0) leaves the gusset's limit.
struct GargantaEntalhe {
  float bw = 0;           // typed
  float tMin = 0;         // the thinner welded part
  float a = 0;            // min(bw, tMin)
  bool limitada = false;  // a < bw: the typed size exceeds a welded part
};
GargantaEntalhe GargantaEfetivaEntalhe(float bwg, float tg, float tBanzo);

struct SoldaGousset {
  // groove weld: its effective throat, section modulus a·Lg²/6, normal and shear stress
  GargantaEntalhe garganta;
  float Ww = 0, sigw = 0, tauw = 0;
  float Nn = 0;  // the members' force normal to the chord: N1·sin θ1 + N2·sin θ2 + Nm
  // fillet weld group
  float Awg = 0, yg = 0, Ixw = 0, Iyw = 0, Mw = 0, fhw = 0, fvw = 0, kw = 0;
  float fr = 0;
  float fRdMBg = 0, fRdwg = 0, fRdg = 0;
  float razao = 0;
};
// The gusset and the chord (its wall or flange) as the welded parts: the thinner limits the throat,
// the weaker steel is the base metal in shear (NBR 8800:2008, 6.2.5, Tabela 8). The weld takes the
// plate's Vg along it and Mg, and Nn, the present members' force normal to the chord, across it.
SoldaGousset VerificarSoldaEntalhe(const ChapaGousset& chapa, float Nn, float Lg, float bwg,
                                   const checks::nbr8800::ParteSoldada& gousset,
                                   const checks::nbr8800::ParteSoldada& banzo, float fw,
                                   const MarcadorCodigo& marcar = {});
// N1, N2 and Nm are the forces of the diagonals and the montante that are there (0 for an absent
// one); fyBase the fy of the weaker of the gusset and the chord (NBR 8800:2008, 6.2.5, Tabela 8).
SoldaGousset VerificarSoldaFiletes(bool tresFiletes, float Lg, float Hg, float bwg, float N1, float teta1, float ex1,
                                   float N2, float teta2, float ex2, float Nm, float ey, float fyBase, float fw,
                                   const MarcadorCodigo& marcar = {});

}  // namespace pelvarn::truss_welded
