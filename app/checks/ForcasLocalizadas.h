#pragma once
// The column of a beam-column connection under the flange forces of the beam: the localized-force
// checks of NBR 8800:2008, 5.7, written once for every family (welded, T-stub, end plates).
//
// kgf, cm, kgf/cm²; double precision. Each clause is one function returning its resistance FRd
// and what the report prints beside it; VerificarColuna runs the clauses that a connection's
// forces call for, and EscreverColuna writes them into the report and the summary.
//
// The clauses give reduced forms for a force applied near the end of the column (5.7.2: closer
// than 10·tf; 5.7.3: not farther than d; 5.7.4 and 5.7.6: closer than d/2). The distance is an
// argument; a column that runs on beyond the connection passes kColunaContinua.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/checks/CisalhamentoAlmaNbr8800.h"
#include "app/checks/Veredito.h"

namespace pelvarn::checks {
class Escrita;
}

namespace pelvarn::checks::forcas {

// The distance from the force to the end of a column that runs on beyond the connection.
inline constexpr double kColunaContinua = 1.0e30;

// NBR 8800:2008, 5.7.2: local bending of the flange under a tensile force across it.
// FRd = 6.25·tf²·fy / γa1, halved when the force is closer to the column end than 10·tf.
struct FlexaoMesa {
  double FRd = 0;
  bool extremidade = false;
};
FlexaoMesa FlexaoLocalMesa(double tf, double fy, double distancia);

// NBR 8800:2008, 5.7.3: local yielding of the web. FRd = 1.10·(5k + ln)·fy·tw / γa1, with 2.5k in
// place of 5k when the force is not farther from the column end than d. k: outer face of the
// flange to the toe of the web fillet; ln: length of bearing along the column.
struct EscoamentoAlma {
  double FRd = 0;
  bool extremidade = false;
};
EscoamentoAlma EscoamentoLocalAlma(double k, double ln, double tw, double fy, double d, double distancia);

// NBR 8800:2008, 5.7.4: web crippling under a compressive force.
// distance ≥ d/2: FRd = 0.66·tw²·[1 + 3·(ln/d)·(tw/tf)^1.5]·√(E·fy·tf/tw) / γa1;
// nearer the end: 0.33·tw²·[1 + 3·(ln/d)·(tw/tf)^1.5]·√(…) / γa1 for ln/d ≤ 0.2,
//                 0.33·tw²·[1 + (4·ln/d − 0.2)·(tw/tf)^1.5]·√(…) / γa1 beyond.
enum class FormaEnrugamento { Interna, ExtremidadeCurta, ExtremidadeLonga };
struct EnrugamentoAlma {
  double FRd = 0;
  FormaEnrugamento forma = FormaEnrugamento::Interna;
};
EnrugamentoAlma EnrugamentoAlmaColuna(double ln, double d, double tw, double tf, double fy, double E,
                                      double distancia);

// NBR 8800:2008, 5.7.6: buckling of the web under a pair of compressive forces on both flanges
// at one section. FRd = 24·tw³·√(E·fy) / (h·γa1), halved closer to the column end than d/2.
// h: the web's clear height.
struct FlambagemAlma {
  double FRd = 0;
  bool extremidade = false;
};
FlambagemAlma FlambagemAlmaComprimida(double tw, double h, double fy, double E, double d, double distancia);

// NBR 8800:2008, 5.7.7.1: shear of the web panel of the column. FRd = VRd of 5.4.3 with
// Aw = dc·tw (kv = 5.0, a web without transverse stiffeners), for NSd ≤ 0.4·Npl; above,
// FRd = VRd·(1.4 − NSd/Npl). NSd is absent when the connection has no column axial force: FRd is
// then VRd, valid for NSd ≤ 0.4·Npl.
struct CisalhamentoPainel {
  double Vpl = 0;                  // 0.60·dc·tw·fy
  double lambda = 0;               // h / tw
  double lambdaP = 0, lambdaR = 0; // 1.10·√(kv·E/fy), 1.37·√(kv·E/fy)
  int faixa = 1;                   // 1: λ ≤ λp, 2: λ ≤ λr, 3: beyond
  double VRd = 0;
  std::optional<double> NSd;       // |NSd| of the column, when known
  double Npl = 0;                  // A·fy of the column
  double fator = 1.0;              // 1.4 − NSd/Npl above 0.4·Npl, else 1.0
  double FRd = 0;                  // VRd·fator
};
CisalhamentoPainel CisalhamentoPainelAlma(double dc, double tw, double h, double fy, double E,
                                          std::optional<double> NSd, double Npl);

// --- A connection's column ---------------------------------------------------------------------

// Where the k of 5.7.3 (outer face of the flange to the web toe of the fillet) comes from.
enum class OrigemK {
  EspessuraMesa,    // a welded section, or one whose dimensions were typed: no fillet, k = tf
  TabelaLaminados,  // a rolled shape: the design k (kdes) of the rolled-shape table
  TabelaLaminadosNaPrecisao,  // the same, the typed dimensions rounding to the table's printed ones
};

struct AlturaK {
  double k = 0;  // cm
  OrigemK origem = OrigemK::EspessuraMesa;
};

// The k of a column section (cm): the kdes of the rolled shape that `designacao` names, where the
// section's d, bf, tf and tw (cm) are that shape's within the table's printed precision (half a unit
// of the last digit the table prints: 360.68 mm is the 361 of the table, 19.812 its 19.8); else tf.
// A rolled designation whose dimensions were typed over is no longer that shape, and its root
// fillet is unknown.
AlturaK KDaColuna(std::string_view designacao, double d, double bf, double tf, double tw);

// How the flange force reaches the column, which gives the length of bearing ln of 5.7.3 and 5.7.4:
// spread at 1:1 through the welds and plates between the beam flange and the column face.
enum class OrigemLn {
  MesaSoldada,  // beam flange welded to the column: tf + 2·(fillet leg)
  ChapaDeTopo,  // through an end plate: tf + 2·(fillet leg to the plate) + 2·(plate thickness)
  PerfilT,      // through a T-stub bolted to the column: T stem + 2·(T flange thickness)
};

struct ComprimentoLn {
  double ln = 0;  // cm
  OrigemLn origem = OrigemLn::MesaSoldada;
};

// ln of a beam flange of thickness tf welded to the column with fillets of leg `perna` (cm).
ComprimentoLn LnMesaSoldada(double tf, double perna);
// ln of a beam flange welded to an end plate of thickness tch with fillets of leg `perna` (cm).
ComprimentoLn LnChapaDeTopo(double tf, double perna, double tch);
// ln of a T-stub: its stem's thickness twT and its flange's thickness tfT against the column (cm).
ComprimentoLn LnPerfilT(double twT, double tfT);

struct Coluna {
  double d = 0, bf = 0, tf = 0, tw = 0;
  AlturaK k;      // face of the flange to the web toe of the fillet
  double fy = 0, E = 0;
  double A = 0;   // gross area, for Npl
  double h() const { return d - 2.0 * tf; }
};

struct DadosColuna {
  Coluna coluna;
  ComprimentoLn ln;        // length of bearing of the flange force along the column
  double Ft = 0;           // tensile force on one column flange (none when ≤ 0)
  double Fc = 0;           // compressive force on one column flange (none when ≤ 0)
  bool compressaoNasDuasMesas = false;  // compressive forces on both column flanges at one level
  double Fv = 0;           // design shear of the web panel
  std::optional<double> NSd;            // column axial force; absent when the form has none
  double distancia = kColunaContinua;   // from the flange force to the column end
  bool enrijecedoresTracao = false;     // the connection's stiffeners at the tension flange
  bool enrijecedoresCompressao = false; // the connection's stiffeners at the compression flange
  bool enrijecedoresDiagonais = false;  // the connection's diagonal stiffeners in the panel
  // The connection's own bending resistance of the column flange (T-stub under bolts), where the
  // family has one; the smaller of it and 5.7.2 governs.
  std::optional<double> FRdMesaPropria;
};

// A force against its resistance. With the connection's stiffeners in place a force beyond the
// resistance is the stiffeners' (NBR 8800:2008, 5.7.9) and no failure of the column.
struct ForcaContraResistencia {
  double FSd = 0;
  double FRd = 0;
  bool enrijecida = false;
  Veredito v;
  bool PedeEnrijecedor() const { return FSd > FRd; }
};

struct VerificacaoColuna {
  AlturaK k;         // of the column, as 5.7.3 took it
  ComprimentoLn ln;  // of the flange force, as 5.7.3 and 5.7.4 took it
  std::optional<FlexaoMesa> flexaoMesa;
  std::optional<ForcaContraResistencia> mesaTracionada;    // 5.7.2, or the connection's own form
  std::optional<EscoamentoAlma> escoamento;
  std::optional<ForcaContraResistencia> almaTracionada;    // 5.7.3 at the tension flange
  std::optional<ForcaContraResistencia> almaComprimida;    // 5.7.3 at the compression flange
  std::optional<EnrugamentoAlma> enrugamento;
  std::optional<ForcaContraResistencia> almaEnrugamento;   // 5.7.4
  std::optional<FlambagemAlma> flambagem;
  std::optional<ForcaContraResistencia> almaFlambagem;     // 5.7.6
  CisalhamentoPainel painel;
  ForcaContraResistencia painelForca;                      // 5.7.7.1
  bool extremidade = false;  // the column end is near enough to reduce a resistance
  // The least resistance of the web at the compression flange (5.7.3, 5.7.4, 5.7.6), absent
  // without a compressive force; the stiffener designs of the families take it where it is smaller
  // than their own.
  std::optional<double> FRdCompressao() const;
  std::optional<double> FRdTracao() const;  // the same at the tension flange (5.7.2, 5.7.3)
  bool Falhou() const;
};

VerificacaoColuna VerificarColuna(const DadosColuna& dados);

// The need for a pair of stiffeners at one flange of the column, as the 5.7 checks of that flange
// find it with the same forces, k and ln (one answer per flange): each resistance with its clause,
// the least of them, and whether the flange force passes it. Without a force at that flange there
// is no resistance and no need.
struct ResistenciaMesa {
  std::string_view clausula;  // "5.7.2", "5.7.3", ...
  std::string_view descricao;
  double FRd = 0;
};
struct NecessidadeMesa {
  std::vector<ResistenciaMesa> resistencias;
  std::optional<double> FRd;  // the least of them
  double FSd = 0;             // the flange force the 5.7 checks took
  bool necessario = false;    // FSd > FRd: some 5.7 check of the flange asks for stiffeners
};
NecessidadeMesa NecessidadeCompressao(const VerificacaoColuna& c);  // 5.7.3, 5.7.4, 5.7.6
NecessidadeMesa NecessidadeTracao(const VerificacaoColuna& c);      // 5.7.2 (or the connection's form), 5.7.3

// NBR 8800:2008, 5.7.9 with 5.3: a pair of transverse stiffeners, each bs wide and ts thick, on both
// faces of a web tw, with a strip 25·tw of the web, as a bar of length L between the column flanges.
// The section: Ae = 2·bs·ts + 25·tw², I = ts·(2·bs + tw)³/12 + (25·tw − ts)·tw³/12 about the web's
// plane; λ0 = √(fy/E)·L/(π·r).
struct BarraEnrijecedores {
  double Ae = 0, I = 0, r = 0, lambda0 = 0;
};
BarraEnrijecedores BarraDosEnrijecedores(double bs, double ts, double tw, double L, double fy, double E);
// NBR 8800:2008, 5.3.3: χ = 0.658^(λ0²) up to λ0 = 1.5, 0.877/λ0² beyond.
double FatorChi(double lambda0);

// The column's resistance at a flange that a family's stiffener design takes: its own rule's, or the
// clauses' where smaller (absent: no such force).
double ResistenciaGovernante(double propria, std::optional<double> clausula);

// The report of the column checks: a level-1 heading, one level-2 check per clause, each with its
// formula picture and value, its verdict and ratio line (which the summary lists).
void EscreverColuna(Escrita& w, const VerificacaoColuna& c);

}  // namespace pelvarn::checks::forcas
