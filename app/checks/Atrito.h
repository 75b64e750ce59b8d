#pragma once
// Slip-critical (friction) bolt checks, shared by the families with friction-type bolts. kgf, cm, kgf/cm².
//
// P is the design force that the bolt group carries (Vsd, or Nsd for the bolts through the beam
// web of the double cleats) and n the bolts of one line or of one angle leg.

#include <string_view>

#include "app/checks/Parafusos.h"
#include "app/checks/Veredito.h"

namespace pelvarn::checks::atrito {

// Force on one bolt at characteristic level, Vk = P / (1.4·n).
float Vk(float P, float n);
// Design force on one bolt, F = Vk·1.4 = P / n.
float F(float Vk);
// Slip resistance of one bolt, Rk = 1.13·μ·Tb·Ns (NBR 8800:2008, 6.3.4.3).
float Rk(float ca, float Tb, float Ns);
// Characteristic shear strength of the bolt: 1170 kgf/cm² when fub > 4150 kgf/cm², else 1450.
float Fv(float fub);
// Characteristic shear resistance of one bolt, Rkv = Ns·Ab·Fv.
float Rkv(float Ns, float Ab, float Fv);
// Slip resistance of one bolt in the tension zone, Rt = 0.28·(Tb − Fdn), and in the compression
// zone, Rc = 0.28·Tb.
float Rt(float Tb, float Fdn);
float Rc(float Tb);
// Total slip resistance of the two angles, Rtot = 2·(n − k)·Rt + 2·k·Rc.
float Rtot(float n, float k, float Rt, float Rc);
// Total characteristic force on the bolts at the support, P / 1.4 (= n·Vk).
float Vtot(float P);

// The characteristic check is made for surfaces of class A: μ within 0.001 of 0.33.
bool ClasseA(float ca);
// The friction checks of the support bolts run for high-strength bolts only: beam on a column,
// fub at least 7250 kgf/cm² (725 MPa); beam on a beam, a bolt name without "A307".
bool AtritoPermitidoPorFub(float fub);
bool AtritoPermitidoPorNome(std::string_view parafuso);

// "Verificação para força cortante de cálculo".
struct ForcaCalculo {
  float Vk = 0;
  float F = 0;     // "F = "
  float ca = 0;    // μ, after "fig1_atrito.bmp"
  float Tb = 0;    // "Tb = "
  float Ns = 0;    // "Ns = "
  float Rk = 0;
  Veredito veredito;  // F against Rk
};

// Tb is the minimum pretension of the bolt (ProtensaoMinima), Ns the slip planes.
ForcaCalculo VerificarForcaCalculo(float P, float n, float ca, float Tb, float Ns);

// "Verificação para força cortante característica".
struct ForcaCaracteristica {
  float Ab = 0;   // "Ab = "
  float Vk = 0;   // "V = "
  float Fv = 0;   // "Fv = "
  float Ns = 0;
  float Rkv = 0;
  Veredito veredito;  // Vk against Rkv
};

ForcaCaracteristica VerificarForcaCaracteristica(float P, float n, float db, float fub, float Ns);

// "Verificação da resistência total da conexão ao deslizamento" of the bolts at the support.
struct Total {
  float Rt = 0, Rc = 0, Rtot = 0;
  float n = 0, k = 0;
  float Vtot = 0;     // P / 1.4, the force compared
  Veredito veredito;  // Vtot against Rtot; a Rtot of zero or less fails without a ratio
};

Total VerificarTotal(float P, float n, float k, float Tb, float Fdn);

}  // namespace pelvarn::checks::atrito
