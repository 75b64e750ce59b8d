#pragma once
// What the three end-plate calculations share: the constants they use, the progress code, the
// ending of a check (design value against resistance and usage ratio), and the formulas that the
// forms compute alike (local buckling of the compressed flange, prying action, web shear
// strength of the column).
//
// Units: kgf, cm, kgf/cm², kgf·cm. Every quantity is a single-precision value, and every formula
// is evaluated in the order in which it is written, as the report's pass/fail boundaries depend
// on it. Where a form applies a resistance factor as a multiplication by its reciprocal, the
// Windows program held that reciprocal in extended precision; it is a double here.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "app/checks/EscritaSoldaFilete.h"
#include "app/checks/ModuloElasticidade.h"
#include "app/core/Construcao.h"
#include "app/checks/ParafusosNbr8800.h"
#include "app/core/ValoresEntrada.h"

namespace pelvarn::end_plate {

// Modulus of elasticity: the main program and the host-library build use different values.
using checks::kModuloElasticidade;
using checks::kModuloElasticidadeHost;
using checks::ModuloElasticidade;

// Resistance factors: yielding and instability; rupture, bolts and weld metal.
inline constexpr float kGamaA1 = 1.10f;
inline constexpr float kGamaA2 = 1.35f;
inline constexpr double kInversoGamaA1 = 1.0 / 1.10;
inline constexpr double kInversoGamaA2 = 1.0 / 1.35;

// Which deliverable runs the calculation: the main program or the host library (CV_Pelvarn3D).
using Variante = Construcao;

// A resistance divided by its factor as the rigid end-plate form writes it: the value times the
// reciprocal of the factor, rounded to single precision when stored.
float PeloInverso(float valor, double inversoGama);

// √2, as the welds use it.
float Raiz2();

// --- Bearing and bolt interaction of the end plates (clauses in app/checks/ParafusosNbr8800.h) ---

// Bearing of the bolts of an end plate on the plate and on the column flange, each with its own
// thickness and strength (NBR 8800:2008, 6.3.3.3). The plate's critical hole tears out towards the
// plate edge or the next hole, whichever is nearer; the column flange goes on past the bolt group,
// so only the distance between hole rows counts there. Fc,Rd is the smaller of the two (the
// plate's when equal). Standard holes, db + 1.5 mm.
struct PressaoContatoChapaPilar {
  float dh = 0;
  checks::nbr8800::PressaoContato chapa;      // lf = min(borda − dh/2, entreFilas − dh); tch, fu,ch
  checks::nbr8800::PressaoContato mesaPilar;  // lf = entreFilas − dh; tfc, fu,p
  float FcRd = 0;
};
PressaoContatoChapaPilar PressaoContatoChapaEMesaPilar(float borda, float entreFilas, float db, float tch,
                                                       float fuch, float tfc, float fup);

// The interaction check of the end-plate bolts (NBR 8800:2008, 6.3.3.4). A bolt left with no
// tension or shear resistance carries nothing, whatever the squares give. No ratio line: the sum
// is the usage.
struct InteracaoParafusos {
  float soma = 0;       // (Ft,Sd / Ft,Rd)² + (Fv,Sd / Fv,Rd)²
  bool passou = false;  // soma ≤ 1.0, with Ft,Rd and Fv,Rd above zero
};
InteracaoParafusos VerificarInteracaoParafusos(float FtSd, float FtRd, float FvSd, float FvRd);

// The base metal of a fillet weld between the beam and the end plate (NBR 8800:2008, 6.2.5,
// Tabela 8): 0.6·AMB·fy/γa1 of each joined part, the smaller governing.
float ResistenciaMetalBase(float AMB, float fyViga, float fyChapa);

// NBR 8800:2008, 6.2.6.2, Tabela 10: the legs of the beam's flange and web fillets on the end
// plate, T-joints with no edge limit.
std::vector<checks::PernaFilete> PernasVigaChapa(float dwMesas, float tf, float dwAlma, float tw, float tch);

// --- Inputs ------------------------------------------------------------------------------------

// Steel of one connection element as the steel dialog holds it: MPa, 1.0 until chosen.
struct Aco {
  float fy = 1.0f;
  float fu = 1.0f;
};

// The display units of the settings (the texts TextoUnidade gives): force "kgf", "kN" or "tf";
// length "mm", "cm" or "m". On the end-plate forms every length is typed in millimetres; only
// forces and moments follow the settings.
struct Unidades {
  std::string_view forca = "kgf";
  std::string_view comprimento = "cm";
};

// One value of the value block in the internal units, through ConverterUnidade.
float TensaoInterna(float mpa);                                // MPa to kgf/cm²
float ComprimentoInterno(float mm);                            // mm to cm
float ForcaInterna(float valor, const Unidades& unidades);     // display force to kgf
float MomentoInterno(float valor, const Unidades& unidades);   // display force·length to kgf·cm

// The progress code of the running calculation: cell 109 of the value block, written as each
// stage begins, so that the verification driver can name where a calculation fault stopped it.
// Without a value block it only remembers the last code.
class Progresso {
 public:
  Progresso() = default;
  explicit Progresso(ValoresEntrada& valores) : valores_(&valores) {}

  void Marcar(std::int32_t codigo);
  std::int32_t Codigo() const { return codigo_; }

 private:
  ValoresEntrada* valores_ = nullptr;
  std::int32_t codigo_ = 0;
};

// The headings of a stage in a form's table of headings, which has an entry for every stage.
template <class Titulos, class Etapa>
const Titulos& TitulosDaEtapa(std::span<const Titulos> tabela, Etapa etapa) {
  return *std::find_if(tabela.begin(), tabela.end(), [etapa](const Titulos& x) { return x.etapa == etapa; });
}

// The ending of a resistance check: the design value Sd against the design resistance Rd.
// The comparison picture passes when Rd ≥ Sd; the ratio line Sd / Rd fails when it is above 1.0.
// A failing check so carries two fail marks. In single precision the two verdicts agree (a
// correctly rounded Sd / Rd exceeds 1.0 exactly when Sd > Rd); both are kept, as the report
// writes both. A resistance of zero or less (a steel or a geometry that leaves nothing to resist)
// fails the check and has no ratio, as in every family (checks::Comparar).
struct Verificacao {
  float Sd = 0.0f;
  float Rd = 0.0f;
  std::optional<float> razao;  // Sd / Rd; absent when Rd ≤ 0
  bool passou = false;         // Rd ≥ Sd, and Rd > 0

  bool RazaoExcede() const { return !razao || *razao > 1.0f; }
  bool Falhou() const { return !passou || RazaoExcede(); }
};

Verificacao Verificar(float Sd, float Rd);
// The same for a check the calculation holds in double precision.
Verificacao VerificarDuplo(double Sd, double Rd);

// Local buckling of the compressed beam flange, an unstiffened element: slenderness, its limits
// and the reduction factor Qs.
struct FatorQs {
  float lambda = 0.0f;   // bf / (2·tf)
  float lambdaP = 0.0f;  // 0.55·√(E / fy)
  float lambdaR = 0.0f;  // 1.02·√(E / fy)
  float Qs = 1.0f;
  float kc = 0.0f;       // a welded beam's 4/√(h/tw) where its limits govern; 0 for the rolled limits
};

// λ ≤ λp: 1.0; λp < λ ≤ λr: 1.42 − 0.76·λ·√(fy / E), at most 1.0; λ > λr: 0.67·E / (fy·λ²).
float Qs(float lambda, float lambdaP, float lambdaR, float fy, float E);
FatorQs FatorQsMesaComprimida(float bf, float tf, float fy, float E);

// The web of clear height h = d − 2·tf and thickness tw that holds a welded beam's flange.
struct AlmaSoldada {
  float h = 0.0f, tw = 0.0f;
};
// The beam's compressed flange: the limits above; a welded beam (alma given) also takes those of
// NBR 8800:2008, Anexo F, F.2 c) with kc, and the smaller Qs governs.
FatorQs FatorQsMesaViga(float bf, float tf, std::optional<AlmaSoldada> alma, float fy, float E);
// The web of a beam by its designation: given for a welded I profile, absent for a rolled one.
std::optional<AlmaSoldada> AlmaSeSoldada(std::string_view designacao, float d, float tf, float tw);

// Flange force of the beam at the connection: M / (d − tf) + 0.5·N.
float ForcaMesaTracionada(float MSd, float d, float tf, float NSd);

// --- Prying action of an end plate (the end-plate and rigid end-plate forms alike). ---------------
// c: distance from the bolt centre to the face of the beam flange; e: horizontal distance from
// the bolt centre to the plate edge; s: horizontal spacing of the bolts.

// Width of plate that one bolt engages: the least of 2·c + db, e + c + db/2, s/2 + e,
// db/2 + c + s/2 and s.
float LarguraContribuicaoParafuso(float c, float e, float s, float db);

// δ = 1 − (db + 0.15) / p: net-section ratio at the bolt line (hole 1.5 mm larger than the bolt).
float RazaoSecaoLiquida(float db, float p);

// M' = 0.1875·p·tch²·fy: bending moment the plate resists over the width p.
float MomentoResistenteChapa(float p, float tch, float fy);

// Prying ratio (T·b' − M') / (δ·M'): above 1.0 the plate cannot carry the prying action. The
// plate's resistance δ·M' of zero or less leaves no ratio: the plate cannot carry it either.
std::optional<float> RazaoAlavanca(float T, float bLinha, float Mlinha, float delta);

// Q = (T·b' − M') / a: prying force added to each tensioned bolt.
float ForcaAlavanca(float T, float bLinha, float Mlinha, float a);

// t' = 4·√(T·b' / (3·p·fy)): plate thickness without prying.
float EspessuraSemAlavanca(float T, float bLinha, float p, float fy);

// --- Shear strength of a column web by its slenderness (NBR 8800:2008, 5.4.3.1.1). -----------------
// λ ≤ λp: 0.6·fy; λp < λ ≤ λr: (λp / λ)·0.6·fy; λ > λr: 1.24·(λp / λ)²·0.6·fy.
float TensaoCisalhamentoNominal(float lambda, float lambdaP, float lambdaR, float fy);

// Slenderness class of the shear strength above: 1 plastic, 2 inelastic, 3 elastic buckling.
int FaixaEsbeltezCisalhamento(float lambda, float lambdaP, float lambdaR);

}  // namespace pelvarn::end_plate
