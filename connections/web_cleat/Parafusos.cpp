#include "connections/web_cleat/Parafusos.h"

#include <cmath>

#include "app/checks/ContagemParafusos.h"
#include "app/checks/Parafusos.h"
#include "app/checks/ParafusosNbr8800.h"
#include "platform/sys/CalcMath.h"

namespace pelvarn::web_cleat::parafusos {

namespace calc = sys::calc;

namespace {

void Avisar(const AposEstagioApoio& aposEstagio, EstagioApoio estagio) {
  if (aposEstagio) aposEstagio(estagio);
}

}  // namespace

float dh(float db) { return checks::nbr8800::DiametroFuroPadrao(db, checks::nbr8800::Comprimento::cm); }

float dhLiquida(float db) {
  return checks::nbr8800::LarguraFuroPadraoAreaLiquida(db, checks::nbr8800::Comprimento::cm);
}

float Ab(float db) { return checks::AreaParafuso(db); }

float S1(float n, float s) {
  checks::ExigirContagemInteira(n);
  float soma = 0.0f;
  if (2.0f * std::trunc(n / 2.0f) == n) {
    for (int i = 1; i <= n / 2.0f; ++i) {
      const float y = s / 2.0f + (i - 1) * s;
      soma += y * y;
    }
  } else {
    for (int i = 1; i <= (n - 1.0f) / 2.0f; ++i) {
      const float y = i * s;
      soma += y * y;
    }
  }
  return 2.0f * soma;
}

// ---- Single cleat ----

float e(float Lt, float e1, float g, bool naMesaDoPilar) {
  return naMesaDoPilar ? Lt - e1 - g / 2.0f : Lt - e1;
}

float J(float n, float S1, bool duasLinhas, float g) {
  if (!duasLinhas) return S1;
  return 2.0f * n * (g / 2.0f) * (g / 2.0f) + 2.0f * S1;
}

float FdHorizontal(float Nb, float M, float y, float J) { return std::fabs(Nb + M * y / J); }

float FdVertical(float Vb, float M, float x, float J) { return std::fabs(Vb + M * x / J); }

ForcaTala ForcaNaTala(const EntradaTala& t) {
  ForcaTala f;
  f.nl = t.duasLinhas ? 2.0f : 1.0f;
  f.Vb = t.Vsd / (f.nl * t.n);
  f.Nb = t.Nsd / (f.nl * t.n);
  f.e = e(t.Lt, t.e1, t.g, t.naMesaDoPilar);
  f.M = t.Vsd * f.e;
  f.dh = dh(t.db);
  f.Ab = Ab(t.db);
  f.y = t.ht / 2.0f - t.e2;
  f.x = t.duasLinhas ? t.g / 2.0f : 0.0f;
  f.J = J(t.n, S1(t.n, t.s), t.duasLinhas, t.g);
  f.Fh = FdHorizontal(f.Nb, f.M, f.y, f.J);
  f.Fv = FdVertical(f.Vb, f.M, f.x, f.J);
  f.Fd = calc::sqrt(f.Fh * f.Fh + f.Fv * f.Fv);
  return f;
}

// ---- Double cleats, bolts at the support ----

float gs(float m, float tw, float e1) { return 2.0f * m + tw - 2.0f * e1; }

float MApoio(float Vsd, float gs) { return Vsd * gs * 0.25f; }

float Fm(float M, float S1, float n, float s) { return (M / S1) * (n - 1.0f) * s / 2.0f; }

float Y(float n, float e2, float s) {
  checks::ExigirContagemInteira(n);
  float soma = 0.0f;
  for (int i = 1; i <= n; ++i) soma += e2 + (i - 1) * s;
  return soma;
}

float xLinhaNeutra(float nt, float Ab, float m, float Y) {
  const float nAb = nt * Ab;
  return (calc::sqrt(nAb * nAb + 2.0f * m * Ab * Y) - nAb) / m;
}

float k(float x0, float e2, float s) {
  if (!(x0 >= e2)) return 0.0f;
  return std::trunc((x0 - e2) / s + 1.0f);
}

float I(float m, float x, float Ab, float nt, float e2, float s) {
  checks::ExigirContagemInteira(nt);
  float soma = 0.0f;
  for (int i = 1; i <= nt; ++i) {
    const float braco = e2 + (i - 1) * s - x;
    soma += braco * braco;
  }
  return m * x * x * x / 3.0f + Ab * soma;
}

float xbarPilar(float m, float e, float L) {
  return (m - e) * (m - e) / (2.0f * (m - e) + L);
}

float xbarCantoneira(float m, float t) {
  return (t * t * (m - t) / 2.0f + m * m * t / 2.0f) / (2.0f * t * (m - t) + t * t);
}

float Ft(float Ab, float Mt, float I, float e2, float n, float s, float x) {
  return Ab * (Mt / I) * (e2 + (n - 1.0f) * s - x);
}

ForcasApoio ForcasNoApoio(const EntradaApoio& a, BracoCantoneira braco, bool excentricidade,
                          const AposEstagioApoio& aposEstagio) {
  ForcasApoio f;
  f.Vb = a.Vsd / (2.0f * a.n);
  f.gs = gs(a.m, a.tw, a.e1);
  f.M = MApoio(a.Vsd, f.gs);
  f.S1 = S1(a.n, a.s);
  f.Fm = Fm(f.M, f.S1, a.n, a.s);
  f.Fdc = excentricidade ? calc::sqrt(f.Vb * f.Vb + f.Fm * f.Fm) : f.Vb;
  Avisar(aposEstagio, EstagioApoio::Cisalhamento);

  f.Nb = a.Nsd / (2.0f * a.n);
  Avisar(aposEstagio, EstagioApoio::TracaoDireta);

  f.Ab = Ab(a.db);
  f.Y = Y(a.n, a.e2, a.s);
  f.x0 = xLinhaNeutra(a.n, f.Ab, a.m, f.Y);
  f.k = k(f.x0, a.e2, a.s);
  f.nt = a.n - f.k;
  f.x = xLinhaNeutra(f.nt, f.Ab, a.m, Y(f.nt, a.e2, a.s));
  f.I = I(a.m, f.x, f.Ab, f.nt, a.e2, a.s);
  f.xbar = braco == BracoCantoneira::Pilar
               ? xbarPilar(a.m, a.e, 2.0f * a.e2 + (a.n - 1.0f) * a.s)
               : xbarCantoneira(a.m, a.t);
  f.Mt = (a.Vsd / 2.0f) * (a.m - f.xbar);
  Avisar(aposEstagio, EstagioApoio::Momento);

  f.Ft = Ft(f.Ab, f.Mt, f.I, a.e2, a.n, a.s, f.x);
  f.Fdn = excentricidade ? f.Nb + f.Ft : f.Nb;
  return f;
}

ForcaAlma ForcaNaAlma(const EntradaAlma& a) {
  ForcaAlma f;
  f.Vb = a.Vsd / a.n;
  f.Fm2 = a.excentricidade ? 2.0f * a.Fm : 0.0f;
  f.Fme = a.Vsd * (a.m - a.e1) * ((a.n - 1.0f) * a.s / 2.0f) / S1(a.n, a.s);
  f.Nb = std::fabs(a.Nsd) / a.n;
  const float apoio = f.Fm2 + f.Nb;
  const float grupo = f.Fme + f.Nb;
  f.Fh = apoio > grupo ? apoio : grupo;
  f.Fdc = calc::sqrt(f.Vb * f.Vb + f.Fh * f.Fh);
  return f;
}

// ---- Checks ----

float cCisalhamento(bool rosca, bool comum) {
  return static_cast<float>(checks::nbr8800::FatorCisalhamento(rosca, comum));
}

namespace {

Cisalhamento VerificarCisalhamentoPlanos(float F, float db, float fub, bool rosca, bool comum, int planos) {
  Cisalhamento c;
  c.rosca = rosca;
  c.comum = comum;
  c.c = cCisalhamento(rosca, comum);
  c.Ab = Ab(db);
  // NBR 8800:2008, 6.3.3.2: Fv,Rd per shear plane, times the planes the bolt crosses
  c.Rd = static_cast<float>(planos) * checks::nbr8800::FvRd(c.Ab, fub, rosca, comum);
  c.F = F;
  c.veredito = Comparar(F, c.Rd);
  return c;
}

}  // namespace

Cisalhamento VerificarCisalhamento(float F, float db, float fub, bool rosca, bool comum) {
  return VerificarCisalhamentoPlanos(F, db, fub, rosca, comum, 1);
}

Cisalhamento VerificarCisalhamentoDoisPlanos(float F, float db, float fub, bool rosca, bool comum) {
  return VerificarCisalhamentoPlanos(F, db, fub, rosca, comum, 2);
}

float AbeTresQuartosPi(float db) { return db * (db * 2.356194490192345) * 0.25; }

float Abe2355(float db) { return 2.355 * db * db * 0.25; }

float FtRd(float Abe, float fub) { return Abe * fub * kUmSobre135; }

Tracao VerificarTracao(float Fdn, float Abe, float fub) {
  Tracao t;
  t.Abe = Abe;
  t.FtRd = FtRd(Abe, fub);
  t.Fdn = Fdn;
  t.veredito = Comparar(Fdn, t.FtRd);
  return t;
}

Interacao VerificarInteracao(float Fdn, float FtRd, float Fdc, float FvRd) {
  Interacao i;
  i.Fdn = Fdn;
  i.Fdc = Fdc;
  i.FtRd = FtRd;
  i.FvRd = FvRd;
  // NBR 8800:2008, 6.3.3.4: (Ft,Sd/Ft,Rd)² + (Fv,Sd/Fv,Rd)² ≤ 1.0
  i.soma = checks::nbr8800::InteracaoTracaoCisalhamento(Fdn, FtRd, Fdc, FvRd);
  i.veredito = Comparar(i.soma, 1.0f);
  return i;
}

}  // namespace pelvarn::web_cleat::parafusos
