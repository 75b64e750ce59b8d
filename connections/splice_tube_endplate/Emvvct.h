#pragma once
// Calculation of the beam-to-beam splice with end plates (connection type 35, form Tfemvvct): two
// lengths of one I profile, each welded to an end plate, the plates bolted together with 8, 10 or
// 16 bolts, optional ribs between plate and flanges; forces Nsd, Vsd, Msd.
//
// Units: kgf, cm, cm², kgf/cm², kgf·cm. Every quantity is a single-precision value.
//
// The checks in report order: the flanges (tension, compression with local buckling), the flange
// welds, the web (normal and shear stress) and its welds; the end plate (minimum thickness, prying
// without ribs, shear, bearing of the bolts); the bolts (tension with the prying force, shear,
// interaction); with ribs, their dimensions and their welds to the plate and to the flanges.

#include <optional>
#include <string_view>
#include <vector>

#include "app/checks/EscritaSoldaFilete.h"
#include "app/checks/MesaComprimida.h"
#include "app/checks/Veredito.h"
#include "app/core/ValoresEntrada.h"

namespace pelvarn::splice_tube_endplate::emvvct {

namespace celula {
constexpr int fyb = 3, fub = 4, fw = 5, Nsd = 7, Vsd = 8, bn = 10, tn = 11, tch = 13, bch = 14, db = 15, R = 16,
              bwa = 17, bwm = 18, bwf = 19, bwc = 20, g = 21, s = 22, e1 = 23, e2 = 24, d = 28, bf = 29, tf = 30,
              tw = 31, Msd = 32;
}  // namespace celula

inline constexpr float kModuloElasticidade = 2000000.0f;  // kgf/cm²

// The bolt layouts, item by item of cbx_np: the bolt count, the form's and the report's picture,
// and the weld length factors of the ribs (to the plate kt·tn + kb·bn, to the flange kf·bn).
struct Furacao {
  int n;
  std::string_view figura;
  float kt, kb, kf;
};
inline constexpr Furacao kFuracoes[] = {
    {8, "emvvct_1.bmp", 5, 10, 5},
    {10, "emvvct_2.bmp", 6, 12, 6},
    {16, "emvvct_3.bmp", 9, 18, 9},
};
// The layout of a combo item; no item (or one out of the list) is the first.
const Furacao& FuracaoDoItem(int item);

struct Aco {
  float fy = 1.0f;  // MPa
  float fu = 1.0f;
};

struct Entradas {
  float fy = 0, fu = 0;      // beam
  float fyn = 0, fun = 0;    // ribs
  float fych = 0, fuch = 0;  // end plate
  float Nsd = 0, Vsd = 0, Msd = 0;
  float d = 0, bf = 0, tf = 0, tw = 0;
  float bn = 0, tn = 0;
  float fub = 0, fw = 0;
  float bwm = 0, R = 0, bwa = 0, bwc = 0, bwf = 0;
  float db = 0, g = 0, s = 0, e1 = 0, e2 = 0;
  float tch = 0, bch = 0;
  int item = 0;                 // of cbx_np
  bool rosca = false;           // thread in the shear plane
  bool comum = false;           // a common bolt (nbr8800::ParafusoComum of Label36 and fub): 0.4 in shear
  bool nervuras = false;        // ribs used
  bool avaliarAlavanca = true;  // the settings' prying flag
};

struct Opcoes {
  int item = 0;
  bool rosca = false;
  bool nervuras = false;
  bool avaliarAlavanca = true;
};

Entradas LerEntradas(const ValoresEntrada& valores, const Aco& viga, const Aco& nervuras, const Aco& chapa,
                     const Opcoes& opcoes, std::string_view unidadeForca, std::string_view unidadeComprimento);

// The clear web height d − 2·tf − 2·R and d − tf must be positive: the web and flange forces
// divide by them. The refusal's message.
bool GeometriaValida(const Entradas& e);
inline constexpr std::string_view kMensagemGeometria =
    "A altura da alma descontados os recortes (d - 2.tf - 2.R) deve ser maior que zero. Rever as dimensões da "
    "viga e o recorte.";

// A check: demand S against resistance R (equality passes).
struct Verificacao {
  float S = 0;
  float R = 0;
  checks::Veredito v;
};

struct Mesas {
  float Fmax = 0, Af = 0;
  Verificacao tracionada;  // fndt against fyd
  checks::FatorQs qs;
  Verificacao comprimida;  // fndc against Qs·fy/1.1
};

struct SoldaMesas {
  float Lw = 0;  // 2·bf − tw: the fillets around the flange, less the web
  float a = 0, A = 0, Rmb = 0, Rmw = 0;
  Verificacao v;  // Fmax against the smaller
};

struct Alma {
  Verificacao normal;  // fndalma against fu/1.35
  float Aw = 0;
  Verificacao cortante;  // fvdalma against 0.6·fu/1.35
};

// A fillet weld under a resultant stress: base metal and weld metal resistances.
struct SoldaTensao {
  float Aw = 0;  // weld throat area (ribs) or throat of the two fillets (web)
  float fn = 0, fv = 0;
  float rmb = 0, rmw = 0;
  Verificacao v;  // fr against the smaller
};

struct ChapaTopo {
  float pe = 0, Ca = 0, Cb = 0, alfam = 0, Mch = 0;
  Verificacao espessura;  // tmin against tch (no ratio)
};

struct Alavanca {
  float p = 0, aLinha = 0, bLinha = 0, delta = 0, Mrd = 0, T = 0;
  float alfa = 0;
  bool existe = false;  // T·b' − M' > 0
  float tp = 0;
  float Q = 0;
};

struct Pressao {
  float t = 0, lc = 0, Fvp = 0;
  Verificacao v;
};

struct Parafusos {
  float Ftp = 0, Abe = 0;
  Verificacao tracao;
  float Ab = 0;
  Verificacao corte;
  Verificacao interacao;  // Ftp against fub·Ab/1.35 − c·Fvp (no ratio)
  Verificacao elipse;     // (Ftp/Ft,Rd)² + (Fvp/Fv,Rd)² against 1.0 (NBR 8800:2008, 6.3.3.4)
};

struct Nervuras {
  Verificacao largura;    // bn against bsmax (no ratio)
  Verificacao espessura;  // tsmin against tn (no ratio)
  SoldaTensao soldaChapa;
  SoldaTensao soldaMesas;
};

struct Resultado {
  Mesas mesas;
  SoldaMesas soldaMesas;
  Alma alma;
  SoldaTensao soldaAlma;
  ChapaTopo chapa;
  std::optional<Alavanca> alavanca;  // without ribs, when the settings ask for it
  Verificacao cisalhamentoChapa;
  Pressao pressao;
  Parafusos parafusos;
  std::optional<Nervuras> nervuras;
  std::vector<checks::PernaFilete> pernas;  // NBR 8800:2008, 6.2.6.2
};

Mesas VerificarMesas(const Entradas& e);
SoldaMesas VerificarSoldaMesas(const Entradas& e, float Fmax);
Alma VerificarAlma(const Entradas& e, const Mesas& m);
SoldaTensao VerificarSoldaAlma(const Entradas& e, const Alma& a);
ChapaTopo VerificarEspessuraChapa(const Entradas& e, const Mesas& m, float Aw);
Alavanca AvaliarAlavanca(const Entradas& e, float Fmax);
Verificacao VerificarCisalhamentoChapa(const Entradas& e, float Fmax);
Pressao VerificarPressaoContato(const Entradas& e);
Parafusos VerificarParafusos(const Entradas& e, float Fmax, float Q);
Nervuras VerificarNervuras(const Entradas& e);
// NBR 8800:2008, 6.2.6.2, Tabela 10: the legs of the flange and web fillets on the end plate and of
// the ribs' fillets on the plate and the flanges, all T-joints.
std::vector<checks::PernaFilete> PernasFilete(const Entradas& e);

// The progress code of the rib checks, in cell 109 of the value block from their start on.
inline constexpr int kProgressoNervuras = 801;

Resultado Calcular(const Entradas& e, ValoresEntrada& valores);

}  // namespace pelvarn::splice_tube_endplate::emvvct
