#pragma once
// Calculation of the rigid end-plate beam-column connection (connection type 6, form Tfvprig):
// the beam end welded to an end plate bolted to the column flange with six bolts, the four at the
// top flange sharing the flange tension; prying action is evaluated.
//
// kgf, cm, kgf/cm², kgf·cm; single precision, each formula in the order it is written. This form
// applies the resistance factors 1.10 and 1.35 as multiplications by their reciprocals.
//
// Each check is one function that returns every quantity its report lines print; the functions
// that take a Progresso write the progress codes that fall inside them. Calcular runs them in the
// report's order.

#include <cstdint>
#include <optional>
#include <string>
#include <span>
#include <string_view>
#include <vector>

#include "app/checks/ForcasLocalizadas.h"
#include "app/core/ValoresEntrada.h"
#include "connections/end_plate/Comum.h"

namespace pelvarn::end_plate::vprig {

// ---------------------------------------------------------------------------------------------
// Inputs

// The steels of the elements "Viga", "Pilar", "Chapa".
struct Acos {
  Aco viga, pilar, chapa;
};

struct Opcoes {
  bool rosca = false;  // cbx_rosca "Incluir rosca no plano de corte"
  Variante variante = Variante::Programa;
};

struct Entradas {
  float fyV = 0, fuV = 0;  // "Viga"
  float fyP = 0, fuP = 0;  // "Pilar"
  float fyC = 0, fuC = 0;  // "Chapa"
  float fub = 0, db = 0;   // bolts
  float fw = 0;            // weld metal
  float bsM = 0, bsA = 0;  // fillet legs at the flanges and at the web
  float NSd = 0, VSd = 0, MSd = 0;
  float e1 = 0, e2 = 0, e3 = 0, e4 = 0, g = 0;
  float R = 0;    // cope of the beam web
  float tch = 0;  // end plate
  float d = 0, bf = 0, tf = 0, tw = 0;      // beam
  float dP = 0, bfP = 0, tfP = 0, twP = 0;  // column
  std::string pilar;                        // the column's designation (lbl_perfil2)
  std::string viga;                         // the beam's designation (lbl_perfil1)
  bool rosca = false;
  bool comum = false;  // a common bolt (nbr8800::ParafusoComum of Label36 and fub): 0.4 in shear whatever the thread
  float E = kModuloElasticidade;
};

// The value block (lengths in mm, forces and the moment in the display units, stresses in MPa)
// and the element steels converted to the internal units.
Entradas LerEntradas(const ValoresEntrada& valores, const Acos& acos, const Opcoes& opcoes,
                     const Unidades& unidades);

// The number of bolts: a constant of this connection.
inline constexpr int kNumeroParafusos = 6;

// ---------------------------------------------------------------------------------------------
// Progress codes (cell 109). 20 and 32 are never written; the bolt forces, the bolt tension,
// the plate shear and the interaction run under the code of the stage before them.
namespace progresso {
inline constexpr int kEntradas = 1;
inline constexpr int kFt = 2;
inline constexpr int kFc = 3;
inline constexpr int kMesaTracionada = 4;
inline constexpr int kResistenciaMesaTracionada = 5;
inline constexpr int kEsbeltezMesa = 6;
inline constexpr int kQs = 7;
inline constexpr int kMesaComprimida = 8;
inline constexpr int kAreaSoldaMesas = 9;
inline constexpr int kResistenciaSoldaMesas = 10;
inline constexpr int kTensaoNormalAlma = 11;
inline constexpr int kCisalhamentoAlma = 12;
inline constexpr int kPropriedadesViga = 13;
inline constexpr int kMomentoResistente = 14;
inline constexpr int kTensoesSoldaAlma = 15;
inline constexpr int kResistenciaSoldaAlma = 16;
inline constexpr int kChapa = 17;
inline constexpr int kLarguraChapa = 18;
inline constexpr int kChapa19 = 19;
inline constexpr int kComprimentos = 21;
inline constexpr int kMomentoChapa = 22;
inline constexpr int kSuportaAlavanca = 23;
inline constexpr int kForcaAlavanca = 24;
inline constexpr int kPressaoContato = 25;
inline constexpr int kCisalhamentoParafusos = 26;
inline constexpr int kPropriedadesPilar = 27;
inline constexpr int kPilar28 = 28;
inline constexpr int kTensaoNormalPilar = 29;
inline constexpr int kRelatorioTensaoNormal = 30;
inline constexpr int kTensaoEixoViga = 31;
inline constexpr int kEsbeltezAlmaPilar = 33;
inline constexpr int kCisalhamentoNominal = 34;
inline constexpr int kResistenciaCisalhamento = 35;
// The column under the flange forces (NBR 8800:2008, 5.7).
inline constexpr int kColunaForcasLocalizadas = 36;
}  // namespace progresso

// ---------------------------------------------------------------------------------------------
// Beam

struct EsforcosMesas {
  float Ft = 0;  // MSd / (d − tf) + 0.5·NSd
  float Fc = 0;  // MSd / (d − tf) − 0.5·NSd
};
EsforcosMesas CalcularEsforcosMesas(float MSd, float NSd, float d, float tf, Progresso& progresso);

struct MesaTracionada {
  float Af = 0;   // bf·tf
  float Fnt = 0;  // Ft / Af
  float fRt = 0;  // fyV / 1.10
  Verificacao v;
};
MesaTracionada VerificarMesaTracionada(float Ft, float bf, float tf, float fyV, Progresso& progresso);

struct MesaComprimida {
  FatorQs q;
  float Fnc = 0;  // Fc / Af
  float fRc = 0;  // Qs·fyV / 1.10
  Verificacao v;
};
MesaComprimida VerificarMesaComprimida(float Fc, float Af, float bf, float tf, std::optional<AlmaSoldada> alma,
                                       float fyV, float E, Progresso& progresso);

struct ForcaTensaoMaximas {
  float Fmax = 0;     // Ft when Ft > Fc, else Fc
  float Fndmesa = 0;  // Fnt when Fnt > Fnc, else Fnc
};
ForcaTensaoMaximas CalcularForcaTensaoMaximas(float Ft, float Fc, float Fnt, float Fnc);

struct SoldaMesas {
  float Lw = 0;    // 2·bf − tw: the fillets around the flange, less the web
  float A = 0;     // Lw·bsM / √2
  float Rb1 = 0;   // √2·0.6·fy·A / 1.10, fy the smaller of the beam's and the plate's
  float Rw1 = 0;   // A·0.6·fw / 1.35
  float NRdm = 0;  // Rw1 when Rb1 ≥ Rw1, else Rb1
  Verificacao v;   // Fmax against NRdm
};
SoldaMesas VerificarSoldaMesas(float Fmax, float bf, float tw, float bsM, float fyV, float fyC, float fw, Progresso& progresso);

struct TensaoNormalAlma {
  float hw = 0;       // d − 2·tf − 2·R
  float Fndalma = 0;  // hw·Fndmesa / (d − tf)
  float fRa = 0;      // the smaller of fyV / 1.10 and fuV / 1.35
  Verificacao v;
};
TensaoNormalAlma VerificarTensaoNormalAlma(float Fndmesa, float d, float tf, float R, float fyV, float fuV,
                                           Progresso& progresso);

struct CisalhamentoAlma {
  float Aw = 0;       // hw·tw
  float Fvdalma = 0;  // VSd / Aw
  float fRv = 0;      // the smaller of 0.6·fyV / 1.10 and 0.6·fuV / 1.35
  Verificacao v;
};
CisalhamentoAlma VerificarCisalhamentoAlma(float VSd, float hw, float tw, float fyV, float fuV, Progresso& progresso);

// Section properties of the beam from its plates.
struct PropriedadesViga {
  float I = 0;    // (bf·d³ − (d − 2·tf)³·(bf − tw)) / 12
  float Wxv = 0;  // 2·I / d
  float Zxv = 0;  // bf·tf·(d − tf) + (d − 2·tf)²·tw / 4
};
// I and Wxv under the code before them, Zxv under the code after them.
PropriedadesViga CalcularPropriedadesViga(float d, float bf, float tf, float tw, Progresso& progresso,
                                          int codigoInercia, int codigoPlastico);

struct FlexaoViga {
  PropriedadesViga secao;
  float Mpl = 0;  // Zxv·fyV / 1.10
  float Mel = 0;  // 1.25·Wxv·fyV / 1.10
  float MRd = 0;  // Mel when Mpl ≥ Mel, else Mpl
  Verificacao v;  // MSd against MRd
};
FlexaoViga VerificarFlexaoViga(float MSd, float d, float bf, float tf, float tw, float fyV, Progresso& progresso);

struct SoldaAlma {
  float aw = 0;  // 2·bsA / √2
  float sigmaw = 0, tauw = 0;
  float fr = 0;
  float Rb2 = 0;  // √2·0.6·fy / 1.10, fy the smaller of the beam's and the plate's
  float Rw2 = 0;  // 0.6·fw / 1.35
  float NRd = 0;  // Rw2 when Rb2 ≥ Rw2, else Rb2
  Verificacao v;
};
SoldaAlma VerificarSoldaAlma(float Fndalma, float Fvdalma, float tw, float bsA, float fyV, float fyC, float fw,
                             Progresso& progresso);

// ---------------------------------------------------------------------------------------------
// End plate

// Prying at the four tension bolts of the top flange. When it exists, the ratio
// (P·b' − M) / (M·δ) ends in a ratio line that fails above 1.0.
struct EfeitoAlavanca {
  float bp = 0;      // g + 2·e1
  float L = 0;       // the least of 2·e4 + db, e4 + e1 + db/2, e1 + g/2, e4 + db/2 + g/2, g
  float aLinha = 0;  // e4 + db/2
  float bLinha = 0;  // e3 − db/2
  float dh = 0;      // db + 0.15
  float delta = 0;   // 1 − dh / L
  float M = 0;       // 0.1875·L·tch²·fyC, the plate's resistant moment M′ over L
  float P = 0;       // Ft / 4
  float MSd = 0;     // P·b′, the moment the bolt's tension puts on the plate at the flange
  bool existe = false;  // P·b' − M > 0
  std::optional<float> razao;  // when it exists: (P·b' − M) / (δ·M); absent when δ·M ≤ 0
  float Q = 0;          // when it exists: (P·b' − M) / a'
  float tmin = 0;       // when it exists: 4·√(P·b' / (3·L·fyC)), reported only
  bool RazaoExcede() const { return !razao || *razao > 1.0f; }
  bool Falhou() const { return existe && RazaoExcede(); }
};
EfeitoAlavanca AvaliarEfeitoAlavanca(float Ft, float e1, float e3, float e4, float g, float db, float tch,
                                     float fyC, Progresso& progresso);

struct CisalhamentoChapa {
  float Rv = 0;   // 2·bp·tch·0.6·fyC / 1.10
  Verificacao v;  // VSd against Rv
};
CisalhamentoChapa VerificarCisalhamentoChapa(float VSd, float bp, float tch, float fyC);

// Bearing on the plate and on the column flange (NBR 8800:2008, 6.3.3.3). The top row lies e2 below
// the plate's top edge and e3 above the top flange, the inner rows e4 from their flanges: rows
// e3 + tf + e4 apart across the top flange and d − 2·tf − 2·e4 apart between the flanges.
struct PressaoContato {
  float Fvp = 0;  // VSd / 6
  float lc = 0;   // the plate: the smaller of e2 − dh/2 and the clear distance between rows
  float Rc = 0;   // the plate: min(1.5·lc·tch·fuC, 3.0·db·tch·fuC) / 1.35
  checks::nbr8800::PressaoContato mesaPilar;  // the column flange: tfP, fuP, lf between rows
  Verificacao v;
};
PressaoContato VerificarPressaoContato(float VSd, float e2, float e3, float e4, float d, float tf, float db, float tch,
                                       float fuC, float tfP, float fuP, Progresso& progresso);

// ---------------------------------------------------------------------------------------------
// Bolts

struct ForcasParafusos {
  float Ftp = 0;  // Ft / 4 + Q
  float Fvp = 0;  // VSd / 6
};
ForcasParafusos CalcularForcasParafusos(float Ft, float Q, float VSd);

// Ab = π·db² / 4.
float AreaBrutaParafuso(float db);

struct TracaoParafusos {
  float Ab = 0;
  float Abe = 0;   // 0.75·Ab
  float FRdt = 0;  // Abe·fub / 1.35
  Verificacao v;
};
TracaoParafusos VerificarTracaoParafusos(float Ftp, float db, float fub);

struct CisalhamentoParafusos {
  float FRdv = 0;  // 0.4·Ab·fub / 1.35 with the thread in the shear plane or a common bolt, else 0.5·Ab·fub / 1.35
  Verificacao v;
};
CisalhamentoParafusos VerificarCisalhamentoParafusos(float Fvp, float Ab, float fub, bool rosca, bool comum,
                                                     Progresso& progresso);

// Tension and shear together: VerificarInteracaoParafusos (Comum.h), NBR 8800:2008, 6.3.3.4.

// ---------------------------------------------------------------------------------------------
// Column web, under the beam's MSd and NSd

struct TensaoNormalAlmaPilar {
  float Ap = 0;     // (dP − 2·tfP)·twP + 2·bfP·tfP
  float Ip = 0;     // (bfP·dP³ − (dP − 2·tfP)³·(bfP − twP)) / 12
  float fnMax = 0;  // (dP − 2·tfP)/2·MSd / Ip + NSd / Ap
  float fRp = 0;    // fyP / 1.10
  Verificacao v;
};
TensaoNormalAlmaPilar VerificarTensaoNormalAlmaPilar(float MSd, float NSd, float dP, float bfP, float tfP, float twP,
                                                     float fyP, Progresso& progresso);

struct TensaoEixoViga {
  float fnd = 0;  // (tw / twP)·fnMax
  float fRp = 0;
  Verificacao v;
};
TensaoEixoViga VerificarTensaoEixoViga(float fnMax, float tw, float twP, float fyP, Progresso& progresso);

struct CisalhamentoAlmaPilar {
  // The panel takes the flange force less the column's shear above the connection (NBR 8800:2008,
  // 5.7.7), which the form does not hold: the whole flange force. The beam's shear is no part of it.
  float FBS = 0;  // |Ft|
  float FBI = 0;  // |Fc|
  float Fb = 0;   // FBS when FBS > FBI, else FBI
  float Awp = 0;  // (dP − 2·tfP)·twP
  float fv = 0;   // Fb / Awp
  float lambda = 0, lambdaP = 0, lambdaR = 0;  // (dP − 2·tfP)/twP; 1.10 and 1.37 times √(5.0·E / fyP)
  int faixa = 1;
  float Vn = 0;
  float Rdv = 0;  // Vn / 1.10
  Verificacao v;
};
CisalhamentoAlmaPilar VerificarCisalhamentoAlmaPilar(float Ft, float Fc, float dP, float tfP, float twP,
                                                     float fyP, float E, Progresso& progresso);

// The column under the beam's flange forces (NBR 8800:2008, 5.7): Ft on the tension flange, Fc on
// the compression flange, each through the end plate (ln = tf + 2·bsM + 2·tch; k by KDaColuna: the
// rolled column's kdes, else tfP);
// the panel takes the larger, and the form has no column axial force (valid for NSd ≤ 0.4·Npl).
// The connection has no column stiffeners.
checks::forcas::DadosColuna DadosDaColuna(const Entradas& e, const EsforcosMesas& f);

// ---------------------------------------------------------------------------------------------
// The sequence of the report

enum class Etapa {
  EsforcosMesas,
  MesaTracionada,
  MesaComprimida,
  ForcaTensaoMaximas,
  SoldaMesas,
  TensaoNormalAlma,
  CisalhamentoAlma,
  FlexaoViga,
  SoldaAlma,
  DimensoesSoldas,  // NBR 8800:2008, 6.2.6.2: the legs of the flange and web fillets
  EfeitoAlavanca,
  CisalhamentoChapa,
  PressaoContato,
  ForcasParafusos,
  TracaoParafusos,
  CisalhamentoParafusos,
  InteracaoParafusos,
  TensaoNormalAlmaPilar,
  TensaoEixoViga,
  CisalhamentoAlmaPilar,
  ColunaForcasLocalizadas,
};

struct Titulos {
  Etapa etapa;
  std::string_view nivel1;
  std::string_view nivel2;
};
std::span<const Titulos> TabelaTitulos();
const Titulos& TitulosDe(Etapa etapa);

// The two level-3 headings of the prying stage, written only when prying exists.
inline constexpr std::string_view kTituloSuportaAlavanca = "Verificar se a chapa suporta o efeito alavanca";
inline constexpr std::string_view kTituloAcrescimoQ = "Calcular o acréscimo de força no parafuso (Q)";

struct Resultado {
  std::vector<Etapa> etapas;

  EsforcosMesas esforcos;
  MesaTracionada mesaTracionada;
  MesaComprimida mesaComprimida;
  ForcaTensaoMaximas maximas;
  SoldaMesas soldaMesas;
  TensaoNormalAlma tensaoNormalAlma;
  CisalhamentoAlma cisalhamentoAlma;
  FlexaoViga flexaoViga;
  SoldaAlma soldaAlma;
  std::vector<checks::PernaFilete> pernas;
  EfeitoAlavanca alavanca;
  CisalhamentoChapa cisalhamentoChapa;
  PressaoContato pressaoContato;
  ForcasParafusos forcasParafusos;
  TracaoParafusos tracaoParafusos;
  CisalhamentoParafusos cisalhamentoParafusos;
  InteracaoParafusos interacaoParafusos;
  TensaoNormalAlmaPilar tensaoNormalAlmaPilar;
  TensaoEixoViga tensaoEixoViga;
  CisalhamentoAlmaPilar cisalhamentoAlmaPilar;
  checks::forcas::VerificacaoColuna coluna;  // NBR 8800:2008, 5.7
};

// Runs every check in the order of the report, writing the progress code into cell 109.
Resultado Calcular(const Entradas& e, ValoresEntrada& valores);

// The stages whose checks failed, in report order.
std::vector<Etapa> Falhas(const Resultado& r);

}  // namespace pelvarn::end_plate::vprig
