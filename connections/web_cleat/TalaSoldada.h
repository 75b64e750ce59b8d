#pragma once
// The single cleat welded to the beam web: largest shear and normal stresses of the cleat and the
// stress its welds pass into the beam web. kgf, cm, kgf/cm², kgf·cm.

#include "connections/web_cleat/Verificacao.h"

namespace pelvarn::web_cleat::tala {

// Centroid distance of the welds on the beam web, x = (Lt − e)² / (2·(Lt − e) + ht).
float x(float Lt, float e, float ht);
// Moment of the eccentric shear on the cleat, M = Vsd·(Lt − x).
float M(float Vsd, float Lt, float x);
// Gross area A = tt·ht and elastic section modulus W = ht²·tt/6 of the cleat.
float A(float tt, float ht);
float W(float tt, float ht);
// Largest shear stress Vtala = Vsd/A; largest normal stress Ntala = Nsd/A + M/W.
float Vtala(float Vsd, float A);
float Ntala(float Nsd, float A, float M, float W);
// Throat of the welds on the beam web a = bw/√2 and the stress in the web fMB = fr·a/tw.
float a(float bw);
float fMB(float fr, float a, float tw);

// Resistances: shear 0.6·fy/1.10 (NBR 8800:2008, 5.4.3), normal stress fy/1.10.
float RCisalhamento(float fy);
float RNormal(float fy);

// "Verificação do cisalhamento máximo": S = Vtala, R = 0.6·fy,tala/1.10.
Tensao VerificarCisalhamentoMaximo(float Vsd, float tt, float ht, float fyTala);
// "Verificação da tensão normal máxima": S = Ntala, R = fy,tala/1.10.
Tensao VerificarTensaoNormalMaxima(float Vsd, float Nsd, float Lt, float e, float tt, float ht,
                                   float fyTala);
// "Verificação do rasgamento na alma da viga": S = fMB, R = 0.6·fy,viga/1.10; fr is the resultant
// stress of the welds on the beam web, bw their leg, tw the beam web thickness.
Tensao VerificarRasgamentoAlma(float fr, float bw, float tw, float fyViga);

}  // namespace pelvarn::web_cleat::tala
