#pragma once
// Calculation of the splice of angle members (connection type 33, form TfemCC): a single angle or
// a member of two angles, spliced with bolted plates on the lateral legs and, for two angles, on
// the upper legs. Three rolled variants by NBR 8800:2008 (LLM, LLLM, 2LLM) and three cold-formed
// ones by NBR 14762 (L, LL, 2L); what differs between them is data (the tables in Emcc.cpp).
//
// kgf, cm, cm², kgf/cm²; every quantity a single-precision value, each formula evaluated in
// double and rounded when stored.

#include <optional>
#include <string>

#include "app/checks/TracaoSecao.h"
#include "app/checks/UnidadesInternas.h"
#include "app/checks/Veredito.h"

namespace pelvarn::splice_angle::emcc {

enum class Variante { LLM, LLLM, DoisLLM, L, LL, DoisL };

// The variant of a profile: rolled by its family code, then by its section code.
Variante EscolherVariante(bool laminado, int secao);
bool Laminada(Variante v);

// Progress codes (cell 109).
namespace progresso {
inline constexpr int kEntradas = 3301;
inline constexpr int kCabeca = 3310;
inline constexpr int kAbasLaterais = 3320;
inline constexpr int kAbasSuperiores = 3330;
inline constexpr int kCisalhamentoTalas = 3340;
inline constexpr int kBloco = 3350;
inline constexpr int kTracao = 3360;
}  // namespace progresso

// ---------------------------------------------------------------------------------------------
// Inputs

struct AcoElemento {
  float fy = 1.0f, fu = 1.0f;
};

struct Opcoes {
  Variante variante = Variante::LLM;
  bool duplaTala = false;       // cbx_dt
  bool duplaTalaMesas = false;  // cbx_tm
  bool rosca = false;           // cbx_rosca
  std::string parafuso;         // Label36, for the pretension
  bool atrito = false;          // settings ila
  float ca = 0.33f;             // settings ca
};

struct Entradas {
  float Nsd = 0, fub = 0;
  float d = 0, n = 0, s = 0, eh = 0, gh = 0, ev = 0, e2 = 0, g2 = 0, tt = 0;
  float b = 0, t = 0, Ag = 0;
  float bmm = 0;  // the leg width as typed, for the gauge tables
  float fyc = 0, fuc = 0;  // "Cantoneiras"
  float fyt = 0, fut = 0;  // the plates ("Talas externas")
  Opcoes opcoes;
};

Entradas LerEntradas(const ValoresEntrada& valores, float Ag, const AcoElemento& cantoneiras,
                     const AcoElemento& talas, const Opcoes& opcoes, const checks::UnidadesExibicao& unidades);

// The plate areas: one leg plate Atl = 2·ev·tt, one plate over the upper legs Aw = (2·e2 + g2)·tt.
float AreaTalaAba(const Entradas& e);
float AreaTalaUniao(const Entradas& e);

// ---------------------------------------------------------------------------------------------
// Rolled variants (NBR 8800:2008)

// The head of a rolled variant: plate areas, the long joint and the long grip.
struct CabecaLaminada {
  float Alat = 0, Aup = 0, Atot = 0;
  float Atalas = 0;               // every plate: across the joint they carry the whole Nsd
  float pega = 0, fatorPega = 1;  // the grip and its penalty on the force per bolt
  float L = 0;                    // joint length (n − 1)·s
  bool juntaLonga = false;        // L > 127 cm: Nsd × 1.25
  float Nsd = 0, Nleg = 0;
  float Tb = 0;
};
CabecaLaminada CalcularCabecaLaminada(const Entradas& e);

struct Corte {
  float Ab = 0, FvRd = 0;
  checks::Veredito v;
};
struct AtritoCalculo {
  float F = 0, ca = 0, Tb = 0, Ns = 0, FfRd = 0;
  checks::Veredito v;
};
struct AtritoCaracteristico {
  float Ab = 0, Fp = 0, Fv = 0, FvRk = 0;
  checks::Veredito v;
};
struct Deslizamento {  // the upper legs of 2LLM, always checked
  float F = 0, R = 0;
  checks::Veredito v;
};
struct Pressao {
  float lc = 0, Rd = 0;
  checks::Veredito v;
};
struct Bloco {
  float Agt = 0, Agv = 0, Ant = 0, Anv = 0;
  float Fb = 0;
  bool primeiroPar = true;  // tension rupture governs: shear yielding or rupture with it
  float RdPar = 0;          // the pair's resistance
  float FrRd = 0;           // NBR 8800:2008, 6.5.6
  float Rd = 0;             // the smaller
  checks::Veredito v;
};

// One leg group of a rolled variant: its bolts, bearing and block shear.
struct GrupoLaminado {
  float Fp = 0;
  float PC = 1;  // shear planes of the bolts
  Corte corte;
  std::optional<AtritoCalculo> atritoCalculo;
  std::optional<AtritoCaracteristico> atritoCaracteristico;
  std::optional<Deslizamento> deslizamento;
  float dh = 0;
  Pressao borda, entreFuros;  // the angle legs
  // The plates the bolt passes, PC + 1 − legs of them together, with their own steel (NBR 8800:2008,
  // 6.3.3.3: every connected part).
  float tTalas = 0;
  Pressao bordaTalas, entreFurosTalas;
  Bloco bloco;
};

struct CisalhamentoTalas {
  float Avg = 0, V = 0;
  float fvdBruta = 0, fRdBruta = 0;
  checks::Veredito bruta;
  float Avn = 0;
  std::optional<float> fvdLiquida;  // absent when the holes leave no net area
  float fRdLiquida = 0;
  checks::Veredito liquida;
};

struct Laminado {
  Variante variante = Variante::LLM;
  CabecaLaminada cabeca;
  GrupoLaminado laterais;
  std::optional<GrupoLaminado> superiores;
  CisalhamentoTalas talasLaterais;
  std::optional<CisalhamentoTalas> talasSuperiores;
  std::optional<checks::Tracao> talaUniao;
  std::optional<checks::Tracao> talasSobAbas;  // 2LLM with cbx_dt: the two plates under the upper legs
  checks::Tracao talasAbas, cantoneira;
  float Lc = 0;  // length of the connection for the angle's Ct
};
Laminado CalcularLaminado(const Entradas& e, checks::ProgressoCalculo& progresso);

// ---------------------------------------------------------------------------------------------
// Cold-formed variants (NBR 14762)

// Hole: 0.8 mm clearance below a 12.5 mm bolt, 1.5 mm from it on.
float DiametroFuroFormado(float d);

// A part thicker than the cold-formed range is held to the rolled rules of NBR 8800:2008 too
// (checks::emenda::AcimaDoFormado), in the tear-out of the plates (6.3.3.3, over the clear distance
// lf) and in the bolt shear (6.3.3.2): the smaller of the two rules holds.
struct Resistencia {
  float e = 0, R = 0;
  std::optional<float> lf;  // the clear distance, when the plates take the rolled rule too
  checks::Veredito v;
};
struct CorteFormado {
  float Ap = 0, gama = 0, FvRd = 0;
  bool laminado = false;  // a part past the cold-formed range: 6.3.3.2 beside the cold-formed rule
  bool comum = false;     // a common bolt: 0.4 in 6.3.3.2 whatever the thread
  checks::Veredito v;
};
struct GrupoFormado {
  float Fp = 0, dh = 0, PC = 1;
  Resistencia entreFuros, borda, esmagamento;
  // The angle legs the bolt bears on (tCantoneira = t, or 2·t where the bolt crosses both angles),
  // with the angles' fu.
  float tCantoneira = 0;
  Resistencia entreFurosCantoneira, bordaCantoneira, esmagamentoCantoneira;
  CorteFormado corte;
};
struct BlocoFormado {
  float g = 0, Agt = 0, Agv = 0, Ant = 0, Anv = 0;
  float F = 0, PC = 1;
  bool primeira = true;
  float Rd = 0;
  checks::Veredito v;
};
struct Formado {
  Variante variante = Variante::L;
  GrupoFormado laterais;
  std::optional<GrupoFormado> superiores;
  BlocoFormado bloco;
  std::optional<checks::Tracao> talaUniao;
  checks::Tracao talasAbas, perfil;
  float PCtalasAbas = 1;  // shown by the leg plates of 2L
  float ec = 0;
};
Formado CalcularFormado(const Entradas& e, checks::ProgressoCalculo& progresso);

// The eccentricity of an angle's centroid from the back of its connected leg, b and t the leg
// width and thickness: (b² + b·t − t²) / (2·(2·b − t)).
float Excentricidade(float b, float t);

// Ct of a cold-formed plate with n bolts per line and a width g: by the number of bolts, at most
// 1.0; absent for fewer than one bolt.
std::optional<float> CtTalaFormada(float n, float d, float g);

}  // namespace pelvarn::splice_angle::emcc
