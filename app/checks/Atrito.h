#pragma once
// Slip-critical (friction) bolt checks, shared by every family with friction-type bolts. kgf, cm,
// kgf/cm².
//
// The program checks slip with the design (factored) forces, so every family takes the ultimate
// form of NBR 8800:2008, 6.3.4.3 with γe, and the tension term where the bolts carry tension.

#include <string_view>

#include "app/checks/Parafusos.h"
#include "app/checks/Veredito.h"

namespace pelvarn::checks::atrito {

// NBR 8800:2008, 6.3.4.3: γe for slip checked with the design forces.
inline constexpr float kGamaE = 1.20f;
// NBR 8800:2008, 6.3.4.3: Ch = 1.00 for standard holes (every family drills standard holes).
inline constexpr float kChFuroPadrao = 1.00f;
// The factor of the minimum pretension FTb in 6.3.4.3.
inline constexpr float kFatorProtensao = 1.13f;
// The load factor between design and characteristic forces of the characteristic checks.
inline constexpr float kFatorCaracteristico = 1.4f;

// NBR 8800:2008, 6.3.4.3: slip resistance of one bolt,
// Ff,Rd = 1.13·μ·Ch·FTb·ns·(1 − Ft,Sd/(1.13·FTb))/γe, Ft,Sd the design tension on the bolt (0 where
// the bolts carry none). A tension above 1.13·FTb leaves it negative: the check fails.
float FfRd(float mu, float Ch, float FTb, float ns, float FtSd);

// Characteristic shear strength of the bolt: 1170 kgf/cm² when fub > 4150 kgf/cm², else 1450.
float Fv(float fub);
// Characteristic shear resistance of one bolt, Rkv = Ns·Ab·Fv.
float Rkv(float Ns, float Ab, float Fv);

// The characteristic check is made for surfaces of class A: μ within 0.001 of 0.33.
bool ClasseA(float ca);
// The friction checks of the support bolts run for high-strength bolts only: beam on a column,
// fub at least 7250 kgf/cm² (nbr8800::kFubMinimoAltaResistencia); beam on a beam, a bolt name not of
// a common grade (nbr8800::GrauComum: without "A307" or "4.6").
bool AtritoPermitidoPorFub(float fub);
bool AtritoPermitidoPorNome(std::string_view parafuso);

// "Verificação para força cortante de cálculo".
struct ForcaCalculo {
  float F = 0;     // "F = ", the design shear on the bolt
  float ca = 0;    // μ, after "fig1_atrito.bmp"
  float Ch = kChFuroPadrao;
  float Tb = 0;    // "Tb = "
  float Ns = 0;    // "Ns = "
  float FtSd = 0;  // design tension on the bolt ("FtSd = " where the bolts carry tension)
  float FfRd = 0;  // after "fig2_atrito.bmp"
  Veredito veredito;  // F against FfRd; a FfRd of zero or less fails without a ratio
};

// Tb is the minimum pretension of the bolt (ProtensaoMinima), Ns the slip planes.
ForcaCalculo VerificarForcaCalculo(float F, float ca, float Tb, float Ns, float FtSd = 0.0f);

// "Verificação para força cortante característica".
struct ForcaCaracteristica {
  float Ab = 0;   // "Ab = "
  float Vk = 0;   // "V = ", F/1.4
  float Fv = 0;   // "Fv = "
  float Ns = 0;
  float Rkv = 0;
  Veredito veredito;  // Vk against Rkv
};

// F is the design shear on the bolt of the design-force check; the characteristic force is F/1.4.
ForcaCaracteristica VerificarForcaCaracteristica(float F, float db, float fub, float Ns);

// The double cleats' total slip resistance at the support, per bolt of the tension zone (Ft = Fdn)
// and of the compression zone (Ft = 0), at design level: the smaller of NBR 8800:2008, 6.3.4.3
// with one slip plane, Ff,Rd(Ft), and the characteristic 0.80·μ·(Tb − Ft) brought to design level,
// 1.4·0.80·μ·(Tb − Ft) (the stricter where the tension nears the pretension).
inline constexpr float kFatorAtritoTotal = 0.80f;
float ResistenciaZona(float mu, float Tb, float Ft);
// Total slip resistance of the two angles, Rtot = 2·(n − k)·Rt + 2·k·Rc.
float Rtot(float n, float k, float Rt, float Rc);

// "Verificação da resistência total da conexão ao deslizamento" of the bolts at the support.
struct Total {
  float Rt = 0, Rc = 0, Rtot = 0;
  float n = 0, k = 0;
  float Vsd = 0;      // the design shear of the connection, compared
  Veredito veredito;  // Vsd against Rtot; a Rtot of zero or less fails without a ratio
};

Total VerificarTotal(float Vsd, float n, float k, float mu, float Tb, float Fdn);

}  // namespace pelvarn::checks::atrito
