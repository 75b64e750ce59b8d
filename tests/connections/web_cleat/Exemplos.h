#pragma once
// The realistic cases of the web-cleat tests in internal units (kgf, cm, kgf/cm²), for tests that
// vary one input at a time. The same connections as in CasosTest.cpp.

#include "connections/web_cleat/Dados.h"

namespace pelvarn::web_cleat::teste {

// W310X38.7 on a W460X52 web (or a W250X73 column), A572 GR 50; cleat 240 × 85 × 8 mm of A36;
// one line of four A325M bolts of 20 mm; Vsd 10000 kgf, Nsd 4500 kgf.
inline DadosTflig3 TalaW310() {
  DadosTflig3 d;
  d.Nsd = 4500.0f;
  d.Vsd = 10000.0f;
  d.fw = 4850.0f;
  d.bw = 0.8f;
  d.bw2 = 0.8f;
  d.fub = 8250.0f;
  d.viga = {31.0f, 16.5f, 0.965f, 0.584f};
  d.vigaApoio = {45.0f, 15.2f, 1.08f, 0.762f};
  d.pilar = {25.4f, 25.4f, 1.42f, 0.864f};
  d.e = 1.5f;
  d.ht = 24.0f;
  d.Lt = 8.5f;
  d.tt = 0.8f;
  d.L1 = 5.0f;
  d.n = 4.0f;
  d.s = 6.0f;
  d.db = 2.0f;
  d.e1 = 3.0f;
  d.e2 = 3.0f;
  d.rv = 2.0f;
  d.rh = 2.0f;
  d.acoViga = {3450.0f, 4500.0f};
  d.acoVigaApoio = {3450.0f, 4500.0f};
  d.acoPilar = {3450.0f, 4500.0f};
  d.acoTala = {2500.0f, 4000.0f};
  d.parafuso = "ASTM A325M";
  return d;
}

// W310X38.7 with two L76X76X6.4 of A36; three A325 bolts of 19.05 mm in each leg.
inline DadosCantoneiras CantoneirasW310() {
  DadosCantoneiras d;
  d.Nsd = 4500.0f;
  d.Vsd = 10000.0f;
  d.fw = 4850.0f;
  d.bw = 0.635f;
  d.fub = 8250.0f;
  d.viga = {31.0f, 16.5f, 0.965f, 0.584f};
  d.apoio = {25.4f, 25.4f, 1.42f, 0.864f};
  d.m = 7.62f;
  d.t = 0.635f;
  d.n = 3.0f;
  d.db = 1.905f;
  d.e1 = 3.22f;
  d.e2 = 2.8575f;
  d.s = 5.715f;
  d.e = 1.5f;
  d.L1 = 7.5f;
  d.rv = 2.0f;
  d.rh = 2.0f;
  d.acoViga = {3450.0f, 4500.0f};
  d.acoApoio = {3450.0f, 4500.0f};
  d.acoCantoneiras = {2500.0f, 4000.0f};
  d.parafuso = "ASTM A325";
  return d;
}

}  // namespace pelvarn::web_cleat::teste
