#pragma once
// Calculation of the flexible end-plate connection (connection type 10, form Tlfce): the beam
// welded along its web and flanges to a plate of the height of its clear web, bolted to the column
// with 4, 6, 8, 10 or 12 bolts in rows of two.
//
// kgf, cm, kgf/cm²; single precision unless a check says otherwise, each formula in the order it
// is written.
//
// Each check is one function that returns every quantity its report lines print; the functions
// that take a Progresso write the progress codes that fall inside them. Calcular runs the plate
// height test and then the checks in the report's order.

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "app/core/ValoresEntrada.h"
#include "connections/end_plate/Comum.h"

namespace pelvarn::end_plate::lfce {

// ---------------------------------------------------------------------------------------------
// Inputs

// The steels of the elements "Viga", "Pilar", "Chapa" (the column's enters no check).
struct Acos {
  Aco viga, pilar, chapa;
};

struct Opcoes {
  int n = 4;           // bolts: the text of the cbx_np item (4, 6, 8, 10 or 12)
  bool rosca = false;  // cbx_rosca
  Variante variante = Variante::Programa;
};

struct Entradas {
  float d = 0, tf = 0, tw = 0, bf = 0;  // beam
  float db = 0;                          // bolts
  int n = 4;
  float fyv = 0, fuv = 0;      // "Viga"
  float fw = 0;                // weld metal
  float bww = 0, bwf = 0;      // weld legs on the beam web and flanges
  float NSd = 0, VSd = 0;
  float fub = 0;
  float fych = 0, fuch = 0;    // "Chapa"
  float tfc = 0, fup = 0;      // the column flange the plate bears on: its thickness and "Pilar"
  float tch = 0;
  float e3 = 0, e4 = 0, e2 = 0, g = 0, s = 0;
  float hw = 0;                // d − 2·tf: the clear web height, also the plate height
  bool rosca = false;
  bool comum = false;  // a common bolt (nbr8800::ParafusoComum of Label36 and fub): 0.4 in shear whatever the thread
  Variante variante = Variante::Programa;
};

Entradas LerEntradas(const ValoresEntrada& valores, const Acos& acos, const Opcoes& opcoes,
                     const Unidades& unidades);

// ---------------------------------------------------------------------------------------------
// Progress codes (cell 109).
namespace progresso {
inline constexpr int kEntradas = 1;
inline constexpr int kCorteParafusos = 11;
inline constexpr int kRoscaForaDoPlano = 12;
inline constexpr int kTracaoParafusos = 20;
inline constexpr int kEspacamentoFuros = 21;
inline constexpr int kResistenciasEntreFuros = 22;
inline constexpr int kComparacaoEntreFuros = 23;
inline constexpr int kResistenciasFuroBorda = 31;
inline constexpr int kComparacaoFuroBorda = 32;
inline constexpr int kDiametroFuro = 33;
inline constexpr int kCisalhamentoBruto = 41;
inline constexpr int kCisalhamentoLiquido = 42;
inline constexpr int kAlmaViga = 43;
inline constexpr int kResistenciaAlmaViga = 51;
inline constexpr int kFlexaoChapa = 61;
inline constexpr int kAreaSoldaMesas = 71;
inline constexpr int kMetalBaseMesas = 72;
inline constexpr int kMetalSoldaMesas = 73;
inline constexpr int kComparacaoSoldaMesas = 74;
inline constexpr int kAreaSoldaAlma = 81;
inline constexpr int kTensaoNormalSolda = 82;
inline constexpr int kTensaoCisalhanteSolda = 83;
inline constexpr int kTensoesGarganta = 84;
inline constexpr int kTensaoResultante = 85;
inline constexpr int kResistenciasSoldaAlma = 86;
inline constexpr int kConcluido = 87;
}  // namespace progresso

// ---------------------------------------------------------------------------------------------
// Plate height: the vertical distances of the bolt layout must add up to the web height.

struct AlturaChapa {
  float e3 = 0, e4 = 0, g = 0;  // the distances after the layout zeroed those it has not
  float L = 0;                  // sum of the vertical distances
  double diferenca = 0;         // |L − hw|, in double precision
  bool passou = false;          // diferenca ≤ 0.2 cm
};
// n outside 4, 6, 8, 10, 12 is no layout of the form: std::invalid_argument.
AlturaChapa VerificarAlturaChapa(int n, float hw, float e2, float e3, float e4, float g);

// ---------------------------------------------------------------------------------------------
// Bolts

struct CorteParafusos {
  float Vd = 0;    // VSd / n
  float Ap = 0;    // db·(db·π)·0.25
  float k = 0;     // 0.4 with the thread in the shear plane or a common bolt, else 0.5
  float FvRd = 0;  // k·Ap·fub / 1.35 (times the reciprocal of 1.35)
  Verificacao v;   // Vd against FvRd
};
CorteParafusos VerificarCorteParafusos(float VSd, int n, float db, float fub, bool rosca, bool comum,
                                       Progresso& progresso);

// Worked in double precision.
struct TracaoParafusos {
  double Ab = 0;    // π·db·db·0.25
  double Fbt = 0;   // NSd / n
  double FtRd = 0;  // 0.75·Ab·fub / 1.35
  Verificacao v;    // Fbt against FtRd, compared in double, the ratio rounded to single precision
  bool Falhou() const { return v.Falhou(); }
};
TracaoParafusos VerificarTracaoParafusos(float NSd, int n, float db, float fub, Progresso& progresso);

// The smallest vertical distance between holes of the layout: g (4 and 6 bolts), the smaller of
// e3 and g (8; g when equal), of e3 and e4 (10; e4 when equal), the smallest of e3, e4, g (12).
float EspacamentoEntreFuros(int n, float e3, float e4, float g);

// The clear distances lf of NBR 8800:2008, 6.3.3.3 for standard holes (db + 1.5 mm): between the
// holes of the layout, espacamento − dh; from the hole to the plate edge, e2 − dh/2.
float DistanciaLivreEntreFuros(float espacamento, float db);
float DistanciaLivreBorda(float e2, float db);

struct PressaoContato {
  float lf = 0;     // clear distance between holes, or from the hole to the edge
  float Rc1 = 0;    // 1.5·lf·tch·fu,ch / 1.35
  float Rc2 = 0;    // 3.0·db·tch·fu,ch / 1.35
  bool limitadaPeloDiametro = false;  // Rc1 > Rc2: the plate's Fc,Rd = Rc2
  // Between holes, the column flange the bolts bear on too (tfc, fu,p, the same lf); it goes on
  // past the bolt group, so it has no edge distance.
  std::optional<checks::nbr8800::PressaoContato> mesaPilar;
  Verificacao v;    // Vd against the smaller Fc,Rd
};
// Bearing at a hole (NBR 8800:2008, 6.3.3.3). The progress codes are those of the check: 22 and 23
// between holes, 31 and 32 from hole to edge.
PressaoContato VerificarPressaoContato(float lf, float Vd, float db, float tch, float fuch, Progresso& progresso,
                                       int codigoResistencias, int codigoComparacao);
// The same between holes, on the plate and on the column flange.
PressaoContato VerificarPressaoContatoEntreFuros(float lf, float Vd, float db, float tch, float fuch, float tfc,
                                                 float fup, Progresso& progresso);

// ---------------------------------------------------------------------------------------------
// Plate, beam web and welds

// The plate's two vertical sections beside the beam web, connecting elements in shear
// (NBR 8800:2008, 6.5.5.b), n/2 holes in each; a hole counts db + 3.5 mm (5.2.4.1).
struct CisalhamentoChapa {
  float df = 0;   // db + 0.35
  float Rv1 = 0;  // 0.6·fy,ch·(2·hw·tch) / 1.10: gross section
  float Rv2 = 0;  // 0.6·fu,ch·(2·(hw − n·0.5·df)·tch) / 1.35: net section
  bool secaoLiquida = false;  // Rv1 ≥ Rv2: Rd = Rv2
  Verificacao v;              // VSd against Rd
};
CisalhamentoChapa VerificarCisalhamentoChapa(float VSd, int n, float db, float hw, float tch, float fych,
                                             float fuch, Progresso& progresso);

// The welded web over the plate height, a connecting element in shear (NBR 8800:2008, 6.5.5.b): no
// holes, so its net area is its gross area hw·tw.
struct CisalhamentoAlmaViga {
  float VwRd = 0;  // the smaller of 0.6·fy,v·hw·tw / 1.10 and 0.6·fu,v·hw·tw / 1.35
  Verificacao v;   // VSd against VwRd
};
CisalhamentoAlmaViga VerificarCisalhamentoAlmaViga(float VSd, float hw, float tw, float fyv, float fuv,
                                                   Progresso& progresso);

// The plate bends out of its plane between the bolt lines s apart, its section hw long and tch thick:
// the elastic modulus hw·tch²/6 (the program's rule, stricter than the plastic hw·tch²/4 of
// NBR 8800:2008, 5.4.2), M = Ft·s/4.
struct FlexaoChapa {
  float Ft = 0;    // NSd·0.5
  float FtRd = 0;  // 4·hw·tch²·fy,ch / (6·s·1.1)
  Verificacao v;
};
FlexaoChapa VerificarFlexaoChapa(float NSd, float tch, float hw, float s, float fych, Progresso& progresso);

struct SoldaMesas {
  float Lw = 0;   // 2·bf − tw: the fillets around the flange, less the web
  float a = 0;    // bwf / √2
  float Aw = 0;   // Lw·a
  float Rbm = 0;  // 0.6·(√2·Aw)·fy / 1.10, fy the smaller of the beam's and the plate's
  float Rwm = 0;  // fw·0.6·Aw / 1.35
  float fr = 0;   // √(VSd² + NSd²)
  bool metalSolda = false;  // Rbm > Rwm: Rd = Rwm
  Verificacao v;            // fr against Rd
};
SoldaMesas VerificarSoldaMesas(float NSd, float VSd, float bf, float tw, float bwf, float fyv, float fych, float fw,
                               Progresso& progresso);

struct SoldaAlma {
  float a = 0;      // bww / √2
  float Aw = 0;     // ((d − 2·tf) − 2·db)·tw·2
  float sigma = 0;  // NSd / Aw
  float tau = 0;    // VSd / Aw
  float sigmaw = 0, tauw = 0;  // σ·tw / a, τ·tw / a
  float fr = 0;
  float fbm = 0;  // 0.6·√2·fy / 1.10 per unit throat area, fy the weaker part's
  float fwm = 0;  // fw·0.6 / 1.35
  bool metalSolda = false;  // fbm > fwm: Rd = fwm
  Verificacao v;
};
SoldaAlma VerificarSoldaAlma(float NSd, float VSd, float d, float tf, float tw, float db, float bww, float fyv,
                             float fych, float fw, Progresso& progresso);

// ---------------------------------------------------------------------------------------------
// The sequence of the report

enum class Etapa {
  AlturaChapa,  // written only when the test fails
  CorteParafusos,
  TracaoParafusos,  // not in the host library
  InteracaoParafusos,  // with the tension check only
  PressaoEntreFuros,
  PressaoFuroBorda,
  CisalhamentoChapa,
  CisalhamentoAlmaViga,
  FlexaoChapa,
  SoldaMesas,
  SoldaAlma,
  DimensoesSoldas,  // NBR 8800:2008, 6.2.6.2: the legs of the flange and web fillets
};

// The heading of each stage (level 1, boxed; the plate height test has a plain title line).
struct Titulos {
  Etapa etapa;
  std::string_view titulo;
};
std::span<const Titulos> TabelaTitulos();
const Titulos& TitulosDe(Etapa etapa);

struct Resultado {
  std::vector<Etapa> etapas;  // the stages written, in report order

  AlturaChapa alturaChapa;
  std::optional<CorteParafusos> corteParafusos;
  std::optional<TracaoParafusos> tracaoParafusos;
  std::optional<InteracaoParafusos> interacaoParafusos;
  std::optional<PressaoContato> pressaoEntreFuros;
  std::optional<PressaoContato> pressaoFuroBorda;
  std::optional<CisalhamentoChapa> cisalhamentoChapa;
  std::optional<CisalhamentoAlmaViga> cisalhamentoAlmaViga;
  std::optional<FlexaoChapa> flexaoChapa;
  std::optional<SoldaMesas> soldaMesas;
  std::optional<SoldaAlma> soldaAlma;
  std::vector<checks::PernaFilete> pernas;

  // What Calcular returns to the driver: false when the plate height test failed.
  bool Retorno() const { return alturaChapa.passou; }
};

// Runs the plate height test and, when it passes, every check in report order, writing the
// progress code into cell 109.
Resultado Calcular(const Entradas& e, ValoresEntrada& valores);

std::vector<Etapa> Falhas(const Resultado& r);

}  // namespace pelvarn::end_plate::lfce
