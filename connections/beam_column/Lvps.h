#pragma once
// Calculation of the welded beam-column connection (connection type 13, form Tlvps): one or two
// beams fillet-welded by their flanges and web to the flanges of an I column, optionally a pair
// of stiffeners in the column web at the levels of the beam flanges.
//
// kgf, cm, kgf/cm², kgf·cm; double precision. Each check is one function that returns what its
// report lines print. Calcular runs them in report order for each beam, setting the progress
// code (cell 109) as each check begins.
//
// The flange forces take the axial force with its sign, tension positive: T = F + N/2 at the
// tension flange, C = F − N/2 at the compression flange, with F = M / (d − tf) of the beam's own
// depth. The column web shear and the flange welds take the larger force of a beam, F + |N|/2.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/checks/EscritaSoldaFilete.h"
#include "app/checks/ForcasLocalizadas.h"
#include "app/core/ValoresEntrada.h"
#include "connections/beam_column/Comum.h"

namespace pelvarn::beam_column::lvps {

inline constexpr int kTipoLigacao = 13;

// The stiffener flag word that the detailing drawing reads from cell 1: stiffeners at the top
// (2) and at the bottom (4) beam flange.
inline constexpr int kEnrijecedorSuperior = 2;
inline constexpr int kEnrijecedorInferior = 4;

// --- Inputs ------------------------------------------------------------------------------------

// The steels of the elements "Viga1", "Viga2", "Pilar", "Enrijecedor" (MPa).
struct Acos {
  Aco viga1, viga2, pilar, enrijecedor;
};

struct Viga {
  double d = 0, bf = 0, tf = 0, tw = 0;  // profile
  double bwf = 0, bww = 0;               // weld legs on the flanges and on the web
  double N = 0, V = 0, M = 0;            // design forces, N tension positive
  double fy = 0, fu = 0;
  bool soldada = false;                  // a welded I profile ("CS", "CVS", "VS", "PS")
};

struct Entradas {
  Viga vigas[2];               // M of each beam as a magnitude
  bool duasVigas = false;      // cbx_recorte
  bool momentosOpostos = false;  // MSd2 typed negative: the two moments oppose on the column panel
  bool enrijecedores = false;  // CB_ENR
  double dc = 0, bfc = 0, tfc = 0, twc = 0, fyc = 0;  // column
  std::string pilar;                                   // the column's designation (lbl_perfil2)
  double Rv = 0;                             // cope in the beam web
  double fw = 0;                             // weld metal
  double hen = 0, ten = 0, Rs = 0;           // stiffener width, thickness, cope
  double fys = 0, fus = 0;                   // stiffener steel
  double bwEnrMesa = 0, bwEnrAlma = 0;       // stiffener weld legs: column flange (66), column web (25)
  int vigasVerificadas() const { return duasVigas ? 2 : 1; }
};

Entradas LerEntradas(const ValoresEntrada& valores, const Acos& acos, bool duasVigas, bool enrijecedores,
                     const Unidades& unidades);

// --- Progress codes ----------------------------------------------------------------------------
namespace progresso {
inline constexpr int kMesas = 101, kMesaComprimida = 102, kAlmaNormal = 201, kAlmaCortante = 202;
inline constexpr int kNecessidade = 301, kNecessidadeTracionada = 302;
inline constexpr int kAreasEnrijecedores = 401, kCompressaoEnrijecedores = 402, kFlambagemEnrijecedores = 403,
                     kTracaoEnrijecedores = 404;
inline constexpr int kCortanteAlmaColuna = 500, kSoldaMesas = 601, kSoldaAlma = 602;
inline constexpr int kSoldaEnrijecedorMesa = 631, kSoldaEnrijecedorAlma = 632;
inline constexpr int kColunaForcasLocalizadas = 700;
}  // namespace progresso

// --- Beam flanges and web ----------------------------------------------------------------------

struct ForcasMesas {
  double F = 0;  // M / (d − tf)
  double T = 0;  // F + N/2, tension flange
  double C = 0;  // F − N/2, compression flange
  double Maior() const { return T > C ? T : C; }  // F + |N|/2
};
ForcasMesas ForcasNasMesas(const Viga& v);

struct MesaTracionada {
  double Af = 0;  // tf·bf
  double Rt = 0;  // Af·fy / 1.10
  Verificacao v;  // |T| against Rt
};
MesaTracionada VerificarMesaTracionada(const Viga& v, double T);

// Local buckling of the compressed flange (NBR 8800:2008, Annex F, unstiffened element).
struct MesaComprimida {
  double Af = 0;
  double lambda = 0, lambdaP = 0, lambdaR = 0;  // bf/(2tf), 0.56√(E/fy), 1.03√(E/fy)
  int faixa = 1;                                // 1: λ ≤ λp, 2: λ ≤ λr, 3: beyond
  double Qs = 1.0;
  double kc = 0;  // a welded beam's 4/√(h/tw) where the limits of F.2 c) govern; 0 for the rolled ones
  double Rc = 0;  // Qs·Af·fy / 1.10
  Verificacao v;  // C against Rc
};
MesaComprimida VerificarMesaComprimida(const Viga& v, double C);

// Clear web less the copes at both ends: d − 2tf − 2Rv.
double AlturaAlmaUtil(const Viga& v, double Rv);

// The beam web at the column face in tension (yielding of Awv or its rupture) and in shear.
struct AlmaNormal {
  double Fn = 0;   // hw·max(T, C) / (d − tf)
  double Awv = 0;  // hw·tw
  double Rn = 0;   // the smaller of Awv·fy / 1.10 and Awv·fu / 1.35
  Verificacao v;
};
AlmaNormal VerificarAlmaNormal(const Viga& v, double Rv, const ForcasMesas& f);

struct AlmaCortante {
  double Awv = 0;
  double Rvd = 0;  // the smaller of 0.6·Awv·fy / 1.10 and 0.6·Awv·fu / 1.35
  Verificacao v;
};
AlmaCortante VerificarAlmaCortante(const Viga& v, double Rv);

// --- Stiffeners ----------------------------------------------------------------------------------

// The largest compression and tension flange forces of the beams that meet the column.
struct ForcasGovernantes {
  double Cmax = 0, Tmax = 0;
};
ForcasGovernantes ForcasGovernantesDasVigas(const Entradas& e);

// The need for stiffeners at each flange is that of the report's 5.7 checks of the column
// (checks::forcas::NecessidadeCompressao, NecessidadeTracao): the same forces, k and ln.

struct AreasEnrijecedores {
  double As = 0;   // 2·hen·ten
  double Asn = 0;  // 2·ten·(hen − Rs)
};
AreasEnrijecedores AreasDosEnrijecedores(const Entradas& e);

// The force of the beam of the pass beyond what the column takes at each flange; absent where that
// flange needs no stiffener. A value of 0 or less (this beam's force within the column's resistance,
// the other beam's asking for the stiffeners) leaves the stiffener without force there.
struct ForcasEnrijecedores {
  std::optional<double> Bd;  // C − Br
  std::optional<double> Td;  // T − Tr
  bool Comprime() const { return Bd && *Bd > 0.0; }
  bool Traciona() const { return Td && *Td > 0.0; }
};

struct ResistenciaEnrijecedores {
  double R1 = 0;  // As·fys / 1.10
  double R2 = 0;  // Asn·fus / 1.35
  double R = 0;   // the smaller
  Verificacao v;
};
ResistenciaEnrijecedores VerificarCompressaoEnrijecedores(const Entradas& e, const AreasEnrijecedores& a, double Bd);
ResistenciaEnrijecedores VerificarTracaoEnrijecedores(const Entradas& e, const AreasEnrijecedores& a, double Td);

// The stiffener pair with a strip of 25·twc of the column web, a column between the column flanges.
struct FlambagemEnrijecedores {
  double Ae = 0;       // 2·hen·ten + 25·twc²
  double I = 0;        // ten·(2hen + twc)³/12 + (25twc − ten)·twc³/12, about the web plane
  double r = 0;        // √(I / Ae)
  double Lfl = 0;      // dc − 2tfc
  double lambda0 = 0;  // √(fys/E)·Lfl / (π·r)
  double rho = 1.0;    // reduction factor: the form's curve, at most χ of NBR 8800:2008, 5.3.3
  double Rfl = 0;      // ρ·Ae·fys / 1.10
  Verificacao v;       // Bd against Rfl
};
FlambagemEnrijecedores VerificarFlambagemEnrijecedores(const Entradas& e, double Bd);
double MomentoInerciaEnrijecedores(double hen, double ten, double twc);
double FatorReducao(double lambda0);

// --- Column web shear and welds ------------------------------------------------------------------

// Design shear of the column web panel (NBR 8800:2008, 5.7.7). One beam: its larger flange force,
// F + |N|/2. Two beams: at each flange level the two beams' flange forces push the panel the same way
// when their moments add on it (opposite senses in the beams, sway) and oppose when they balance
// (the same sense, gravity): Fv = F1 + F2 or |F1 − F2|, each with F = M/(d − tf) of its own beam,
// and half of each axial force, |N1|/2 + |N2|/2, added whatever its sign. The sense comes from the
// sign of MSd2 (negative: the moments oppose on the panel); both positive, the sense is not given
// and the larger reading, the sum, is taken.
enum class LeituraPainel { UmaViga, Somam, Opoem };
struct CortantePainel {
  LeituraPainel leitura = LeituraPainel::UmaViga;
  double F1 = 0, F2 = 0;  // M/(d − tf) of each beam
  double N = 0;           // |N1|/2 + |N2|/2 (one beam: |N1|/2)
  double Fv = 0;
};
CortantePainel CortanteNoPainel(const Entradas& e);
double ForcaCortanteAlmaColuna(const Entradas& e);

struct CortanteAlmaColuna {
  CortantePainel painel;  // how Fv was read
  double Fv = 0;
  double Awc = 0;   // (dc − 2tfc)·twc
  double kv = 0;
  double lambda = 0, lambdaP = 0, lambdaR = 0;
  double Vpl = 0;   // 0.6·Awc·fyc
  int faixa = 1;
  double VRd = 0;
  Verificacao v;
};
// kv from a = d − tf of the beam of the pass and h = dc − 2tfc (NBR 8800:2008, 5.4.3.1.1).
CortanteAlmaColuna VerificarCortanteAlmaColuna(const Entradas& e, const Viga& v, const CortantePainel& painel);

// Design force of the flange welds: the largest flange force of the beams.
double ForcaSoldaMesas(const Entradas& e);

struct SoldaMesas {
  double Fsmax = 0;
  double Lsolda = 0;  // 2·bf − tw − 2·Rv: the fillets around the flange, less the web and its copes
  double Asolda = 0;  // Lsolda·bwf/√2
  double Rw1 = 0;     // 0.6·√2·Asolda·fy / 1.10 (base metal)
  double Rw2 = 0;     // 0.6·Asolda·fw / 1.35 (weld metal)
  double Rw = 0;
  Verificacao v;
};
SoldaMesas VerificarSoldaMesas(const Entradas& e, const Viga& v, double Fsmax);

// Fillet-weld stress resistances: base metal √2·0.6·fy / 1.10, weld metal 0.6·fw / 1.35.
struct ResistenciaSolda {
  double Rw1 = 0, Rw2 = 0, Rw = 0;
};
ResistenciaSolda ResistenciaDaSolda(double fy, double fw);
// The fy of the weaker of two joined parts (NBR 8800:2008, 6.2.5, Tabela 8).
double FyBase(double t1, double fy1, double t2, double fy2);

struct SoldaAlma {
  double Fres = 0;  // resultant stress on the web welds
  ResistenciaSolda r;
  Verificacao v;
};
SoldaAlma VerificarSoldaAlma(const Entradas& e, const Viga& v, double Fsmax);

// The stiffener welds carry the force the stiffeners take: the larger of Bd and Td where present,
// none below 0.
// The weld leg is the typed leg, limited by the plates it joins.
struct SoldaEnrijecedorMesa {
  double Fst = 0;      // max(Bd, Td, 0)
  double bw = 0;       // min(leg 66, ten, tfc)
  double Fr = 0;
  ResistenciaSolda r;
  Verificacao v;
};
SoldaEnrijecedorMesa VerificarSoldaEnrijecedorMesa(const Entradas& e, const ForcasEnrijecedores& f);

struct SoldaEnrijecedorAlma {
  double bw = 0;       // min(leg 25, ten, twc)
  double Fvw = 0;
  ResistenciaSolda r;
  Verificacao v;
};
SoldaEnrijecedorAlma VerificarSoldaEnrijecedorAlma(const Entradas& e, double Fst);

// NBR 8800:2008, 6.2.6.2, Tabela 10: the legs of the beam's welds on the column flange and of the
// stiffener welds, T-joints with no edge limit.
std::vector<checks::PernaFilete> PernasFilete(const Entradas& e, const Viga& v, bool enrijecedores);

// --- The whole calculation ------------------------------------------------------------------------

// --- The column under the flange forces (NBR 8800:2008, 5.7) -------------------------------------

// The governing flange forces on the column flanges, over the shorter bearing of the two beam
// flanges (ln = tf + 2·bwf; k by KDaColuna: the rolled column's kdes, else tfc); with two beams both
// column flanges are compressed at one level (5.7.6). The panel takes Fv. The form has no column axial force: the panel check holds
// for NSd ≤ 0.4·Npl. The stiffeners of CB_ENR take what the column cannot (5.7.9).
checks::forcas::DadosColuna DadosDaColuna(const Entradas& e, const ForcasGovernantes& g);

struct Enrijecedores {
  AreasEnrijecedores areas;
  ForcasEnrijecedores forcas;
  std::optional<ResistenciaEnrijecedores> compressao;  // with a compressive force Bd > 0
  std::optional<FlambagemEnrijecedores> flambagem;
  std::optional<ResistenciaEnrijecedores> tracao;      // with a tensile force Td > 0
  SoldaEnrijecedorMesa soldaMesa;
  SoldaEnrijecedorAlma soldaAlma;
};

struct PassoViga {
  ForcasMesas forcas;
  MesaTracionada mesaTracionada;
  MesaComprimida mesaComprimida;
  AlmaNormal almaNormal;
  AlmaCortante almaCortante;
  std::optional<checks::forcas::NecessidadeMesa> necessidadeComprimida;  // with stiffeners
  std::optional<checks::forcas::NecessidadeMesa> necessidadeTracionada;
  std::optional<Enrijecedores> enrijecedores;  // when the tensioned flange needs them
  CortanteAlmaColuna cortanteAlmaColuna;
  SoldaMesas soldaMesas;
  SoldaAlma soldaAlma;
  std::vector<checks::PernaFilete> pernas;
};

struct Resultado {
  ForcasGovernantes governantes;
  CortantePainel painel;
  checks::forcas::VerificacaoColuna coluna;  // NBR 8800:2008, 5.7, once for the connection
  std::vector<PassoViga> vigas;
  int palavraEnrijecedores = 0;  // cell 1
};

int PalavraEnrijecedores(bool enrijecedores);

// The checks of a beam's pass in report order; each is reported to the observer of Calcular as
// soon as it is done, so that a report written along keeps what came before a calculation fault.
enum class Etapa {
  MesaTracionada,  // with the flange forces
  MesaComprimida,
  AlmaNormal,
  AlmaCortante,
  NecessidadeComprimida,
  NecessidadeTracionada,
  ForcasEnrijecedores,  // with their areas
  CompressaoEnrijecedores,
  FlambagemEnrijecedores,
  TracaoEnrijecedores,
  CortanteAlmaColuna,
  SoldaMesas,
  SoldaAlma,
  SoldaEnrijecedorMesa,
  SoldaEnrijecedorAlma,
  DimensoesSoldas,  // NBR 8800:2008, 6.2.6.2: the legs of the welds of the pass
};
using Observador = std::function<void(int viga, Etapa etapa, const PassoViga& passo)>;

Resultado Calcular(const Entradas& e, Progresso& progresso, const Observador& observar = {});

}  // namespace pelvarn::beam_column::lvps
