#pragma once
// Bolt forces and the bearing-type bolt checks of the web cleats: shear, tension and the
// tension-plus-shear interaction. kgf, cm, kgf/cm², kgf·cm.

#include <functional>

#include "connections/web_cleat/Verificacao.h"

namespace pelvarn::web_cleat::parafusos {

// Standard hole dh = db + 1.5 mm (app/checks nbr8800::DiametroFuroPadrao).
float dh(float db);
// The width of that hole in a net area, db + 3.5 mm (NBR 8800:2008, 5.2.4.1).
float dhLiquida(float db);
// Gross bolt area Ab = π·db²/4.
float Ab(float db);
// Sum of the squared distances of the n bolts of one vertical line at pitch s from its middle:
// n even (2·int(n/2) = n): 2·Σ (s/2 + (i − 1)·s)², i = 1 … n/2; otherwise 2·Σ (i·s)², i ≤ (n − 1)/2.
// One bolt gives 0.
float S1(float n, float s);

// ---- Single cleat: the most stressed bolt of the eccentric group on the beam web ----

// Eccentricity of Vsd to the bolt group: Lt − e1 − g/2 when the beam meets the column flange,
// Lt − e1 otherwise (g is 0 with one line).
float e(float Lt, float e1, float g, bool naMesaDoPilar);
// Polar moment of the group: S1 with one line; 2·n·(g/2)² + 2·S1 with two lines.
float J(float n, float S1, bool duasLinhas, float g);
// The shares of the outermost bolt's force: in line with the beam |Nb + M·y/J|, vertical
// |Vb + M·x/J|; their resultant is Fd = √((Nb + M·y/J)² + (Vb + M·x/J)²).
float FdHorizontal(float Nb, float M, float y, float J);
float FdVertical(float Vb, float M, float x, float J);

struct ForcaTala {
  float nl = 0;          // bolt lines
  float Vb = 0, Nb = 0;  // direct forces per bolt
  float e = 0, M = 0;    // eccentricity and moment of Vsd
  float dh = 0, Ab = 0;
  float y = 0, x = 0;    // levers of the outermost bolt
  float J = 0;
  float Fh = 0;          // the in-line (horizontal) share |Nb + M·y/J|
  float Fv = 0;          // the vertical share |Vb + M·x/J|
  float Fd = 0;          // the resultant √(Fh² + Fv²), printed on the line "Fd = "
};

struct EntradaTala {
  float Vsd = 0, Nsd = 0;
  float n = 0;               // bolts in each line
  float s = 0;               // vertical pitch
  float g = 0;               // distance between the two lines (0 with one line)
  float Lt = 0, ht = 0;      // cleat width and height
  float e1 = 0, e2 = 0;      // horizontal and vertical hole-to-edge distances
  float db = 0;
  bool duasLinhas = false;
  bool naMesaDoPilar = false;  // beam on a column flange
};

ForcaTala ForcaNaTala(const EntradaTala& entrada);

// ---- Double cleats: the bolts in the outstanding legs of the two angles, at the support ----

// Distance between the two bolt lines at the support gs = 2·m + tw − 2·e1.
float gs(float m, float tw, float e1);
// Moment on one angle M = Vsd·gs/4 (half the shear with the arm gs/2).
float MApoio(float Vsd, float gs);
// Force that M puts on the outermost bolt of one line, Fm = (M/S1)·(n − 1)·s/2.
float Fm(float M, float S1, float n, float s);
// Sum of the depths yi = e2 + (i − 1)·s of bolts i = 1 … n below the top of the angle.
float Y(float n, float e2, float s);
// Depth of the compressed block of width m against nt bolts of area Ab in tension, the positive
// root of (m/2)·x² + nt·Ab·x − Ab·Y = 0.
float xLinhaNeutra(float nt, float Ab, float m, float Y);
// Bolts of one angle within the compressed depth x0: int((x0 − e2)/s + 1) when x0 ≥ e2, else 0.
float k(float x0, float e2, float s);
// Moment of inertia of the leg section: m·x³/3 + Ab·Σ (yi − x)², i = 1 … nt.
float I(float m, float x, float Ab, float nt, float e2, float s);
// Lever of the shear on one angle, beam on a column: (m − e)² / (2·(m − e) + L), L the angle height.
float xbarPilar(float m, float e, float L);
// Lever of the shear on one angle, beam on a beam: the angle's own centroid,
// (t²·(m − t)/2 + m²·t/2) / (2·t·(m − t) + t²).
float xbarCantoneira(float m, float t);
// Tension that Mt puts on the lowest bolt, Ft = Ab·(Mt/I)·(e2 + (n − 1)·s − x).
float Ft(float Ab, float Mt, float I, float e2, float n, float s, float x);

enum class BracoCantoneira {
  Pilar,        // xbarPilar
  Cantoneira,   // xbarCantoneira
};

struct EntradaApoio {
  float Vsd = 0, Nsd = 0;
  float n = 0;         // bolts in each leg of each angle
  float s = 0, e1 = 0, e2 = 0;
  float m = 0, t = 0;  // angle leg width and thickness
  float tw = 0;        // beam web thickness
  float e = 0;         // gap between the beam end and the support
  float db = 0;
};

struct ForcasApoio {
  float Vb = 0;               // Vsd/(2·n)
  float gs = 0, M = 0, S1 = 0, Fm = 0;
  float Fdc = 0;              // shear on the most stressed bolt of one angle ("Fdc = ")
  float Nb = 0;               // Nsd/(2·n)
  float Ab = 0, Y = 0, x0 = 0;
  float k = 0;                // bolts of one angle in the compressed zone
  float nt = 0;               // bolts in tension, n − k
  float x = 0, I = 0;
  float xbar = 0, Mt = 0;
  float Ft = 0;
  float Fdn = 0;              // tension on the most stressed bolt ("Fdn = ")
};

enum class EstagioApoio {
  Cisalhamento,   // after Fdc
  TracaoDireta,   // after Nb
  Momento,        // after the neutral axis, I, x̄ and Mt
};
using AposEstagioApoio = std::function<void(EstagioApoio)>;

// With excentricidade ("Considerar parcela referente à atuação excêntrica de VSd") the bolts take
// the moments as well; without it Fdc = Vb and Fdn = Nb (M/S1 is computed all the same).
ForcasApoio ForcasNoApoio(const EntradaApoio& entrada, BracoCantoneira braco, bool excentricidade,
                          const AposEstagioApoio& aposEstagio = {});

// ---- Checks ----

// NBR 8800:2008, 6.3.3.2: Rd = c·Ab·fub/1.35 per shear plane, c = 0.4 with the thread in the
// shear plane or for a common bolt (nbr8800::ParafusoComum), else 0.5 (app/checks nbr8800::FvRd).
float cCisalhamento(bool rosca, bool comum);

struct Cisalhamento {
  bool rosca = false;
  bool comum = false;
  float c = 0, Ab = 0;
  float Rd = 0;      // Rd of one plane, or Rd2 of two
  float F = 0;       // force on the most stressed bolt
  Veredito veredito;
};

Cisalhamento VerificarCisalhamento(float F, float db, float fub, bool rosca, bool comum);
Cisalhamento VerificarCisalhamentoDoisPlanos(float F, float db, float fub, bool rosca, bool comum);

// NBR 8800:2008, 6.3.3.1: FtRd = Abe·fub/1.35 with the effective area Abe = 0.75·Ab, evaluated as
// db·(db·2.356194490192345)/4 (beam on a column) or 2.355·db²/4 (beam on a beam).
float AbeTresQuartosPi(float db);
float Abe2355(float db);
float FtRd(float Abe, float fub);

struct Tracao {
  float Abe = 0, FtRd = 0, Fdn = 0;
  Veredito veredito;
};

Tracao VerificarTracao(float Fdn, float Abe, float fub);

// NBR 8800:2008, 6.3.3.4: (Ft,Sd/Ft,Rd)² + (Fv,Sd/Fv,Rd)² ≤ 1.0, with the tension Fdn and the
// shear Fdc of the most stressed bolt against the resistances of the tension and shear checks.
struct Interacao {
  float Fdn = 0, Fdc = 0;   // both printed as "FSdt = "
  float FtRd = 0, FvRd = 0;
  float soma = 0;           // the left-hand side
  Veredito veredito;        // soma against 1.0, its ratio the sum itself
};

Interacao VerificarInteracao(float Fdn, float FtRd, float Fdc, float FvRd);

// The force on the end bolt through the beam web and both angles of the double cleats (n bolts
// in one line, two shear planes). The moment's share and the axial share both act along the beam,
// so at the end bolt they add in line (NBR 8800:2008, 6.3.3.2: the force on the most loaded bolt):
//   by the support bolts' moment, both angles' 2·Fm (taken with excentricidade):
//     F1 = √((Vsd/n)² + (2·Fm + |Nsd|/n)²);
//   by the elastic bolt group on the beam web, the eccentricity m − e1 from the support face:
//     Fme = Vsd·(m − e1)·((n − 1)·s/2)/S1,  F2 = √((Vsd/n)² + (Fme + |Nsd|/n)²);
// Fdc the larger (picture fig74_zuz5a.bmp).
struct ForcaAlma {
  float Vb = 0;   // Vsd/n
  float Fm2 = 0;  // 2·Fm, or 0 without excentricidade
  float Fme = 0;
  float Nb = 0;   // |Nsd|/n
  float Fh = 0;   // the in-line (horizontal) share: the larger of 2·Fm + Nb and Fme + Nb
  float Fdc = 0;  // the resultant √(Vb² + Fh²)
};

struct EntradaAlma {
  float Vsd = 0, Nsd = 0;
  float n = 0, s = 0;
  float m = 0, e1 = 0;
  float Fm = 0;  // the support bolts' Fm (ForcasApoio)
  bool excentricidade = false;
};

ForcaAlma ForcaNaAlma(const EntradaAlma& entrada);

}  // namespace pelvarn::web_cleat::parafusos
