#include "connections/splice_tube_endplate/Emtc.h"

#include <algorithm>
#include <cmath>

#include "app/checks/ContagemParafusos.h"
#include "app/checks/Parafusos.h"
#include "app/checks/ParafusosNbr8800.h"
#include "app/checks/UnidadesInternas.h"

namespace pelvarn::splice_tube_endplate::emtc {

namespace {

using checks::ComprimentoInterno;
using checks::TensaoInterna;

// Bolt shear: two planes, 0.45 with the thread in a shear plane, 0.6 without.
constexpr int kPlanosCorte = 2;
constexpr float kCorteComRosca = 0.45f;
constexpr float kCorteSemRosca = 0.6f;
// Bearing on the hole: 2.4·d·t·fu.
constexpr float kPressaoContato = 2.4f;
// The flattened tube bears on two walls.
constexpr float kParedesTubo = 2.0f;

// Ct of the plate by the number of lines across the force: Ct = a·d/g + b, at most 1.0.
struct LinhaCt {
  int linhas;  // this row from this many lines on
  float a, b;
  std::string_view figura;
};
constexpr LinhaCt kCtChapa[] = {
    {4, 0.625f, 0.75f, "fig4_tubo.bmp"},
    {3, 0.83f, 0.67f, "fig3_tubo.bmp"},
    {2, 1.25f, 0.5f, "fig3_tubo.bmp"},
    {1, 2.5f, 0.0f, "fig2_tubo.bmp"},
};
constexpr float kCtMaximo = 1.0f;
constexpr float kCtUmaLinha = 2.5f;

bool Um(float n) { return n == 1.0f; }

// The standard hole of NBR 8800:2008 (Tabela 12), d + 1.5 mm.
float FuroPadrao(float d) { return checks::nbr8800::DiametroFuroPadrao(d, checks::nbr8800::Comprimento::cm); }

}  // namespace

Entradas LerEntradas(const ValoresEntrada& valores, const Aco& tubo, const Aco& chapa, float areaTubo, bool rosca,
                     std::string_view unidadeForca) {
  auto mm = [&valores](int c) { return ComprimentoInterno(valores.Real(c)); };
  Entradas e;
  e.fyT = TensaoInterna(tubo.fy);
  e.fuT = TensaoInterna(tubo.fu);
  e.fyC = TensaoInterna(chapa.fy);
  e.fuC = TensaoInterna(chapa.fu);
  e.fub = TensaoInterna(valores.Real(celula::fub));
  e.Nsd = checks::ForcaInterna(valores.Real(celula::Nsd), unidadeForca);
  e.d = mm(celula::d);
  e.nLn = valores.Real(celula::nLn);
  e.nLp = valores.Real(celula::nLp);
  e.eh = mm(celula::eh);
  e.e1 = mm(celula::e1);
  e.e2 = mm(celula::e2);
  e.g = Um(e.nLn) ? 0.0f : mm(celula::g);
  e.s = Um(e.nLp) ? 0.0f : mm(celula::s);
  e.tc = mm(celula::tc);
  e.t = mm(celula::t);
  e.At = areaTubo;
  e.rosca = rosca;
  return e;
}

Geometria FormarGeometria(const Entradas& e) {
  Geometria geo;
  geo.B = (e.nLn - 1.0f) * e.g + (e.e1 + e.e2);
  geo.g = e.e1 + e.e2 > e.g ? e.e1 + e.e2 : e.g;
  geo.N = e.Nsd / (e.nLn * e.nLp);
  geo.df = checks::DiametroFuro(e.d);
  return geo;
}

CoeficienteCt CtChapa(float d, float g, int nLp) {
  const LinhaCt* linha =
      std::find_if(std::begin(kCtChapa), std::end(kCtChapa), [nLp](const LinhaCt& l) { return nLp >= l.linhas; });
  if (linha == std::end(kCtChapa)) linha = std::prev(std::end(kCtChapa));
  CoeficienteCt ct;
  ct.Ct = std::min(kCtMaximo, linha->a * d / g + linha->b);
  ct.figura = linha->figura;
  ct.comValor = true;
  return ct;
}

CoeficienteCt CtTubo(float d, float g, int nLp) {
  CoeficienteCt ct;
  if (nLp != 1) {
    ct.figura = "fig12_tubo.bmp";
    return ct;
  }
  const float ct1 = kCtUmaLinha * d / g;
  ct.Ct = std::min(kCtMaximo, ct1);
  if (ct1 <= kCtMaximo) {
    ct.figura = "fig1_tubo.bmp";
    ct.comValor = true;
  }
  return ct;
}

namespace {

Tracao VerificarTracao(const Entradas& e, const Geometria& geo, CoeficienteCt ct, float A, int furos, float t, float fy,
                       float fu) {
  Tracao tr;
  tr.ct = ct;
  tr.A = A;
  tr.df = geo.df;
  tr.sigma = checks::TermoZigueZague(t, e.s, geo.g, static_cast<int>(e.nLn));
  tr.An1 = checks::AreaLiquida(A, furos, geo.df, t, 0.0f);
  tr.An2 = checks::AreaLiquida(A, furos, geo.df, t, tr.sigma);
  tr.zigueZague = tr.An1 > tr.An2;
  tr.An = tr.zigueZague ? tr.An2 : tr.An1;
  tr.r = checks::ResistenciaTracaoSecao(A, fy, ct.Ct, tr.An, fu);
  tr.S = e.Nsd;
  tr.v = checks::CompararFuracao(tr.S, tr.r.R);
  return tr;
}

Apoio VerificarApoio(float S, float Rchapa, float Rparedes, float e) {
  Apoio a;
  a.e = e;
  a.Rchapa = Rchapa;
  a.Rparedes = Rparedes;
  a.R = std::min(Rchapa, Rparedes);
  a.S = S;
  a.v = checks::CompararFuracao(S, a.R);
  return a;
}

// The plate's and the walls' tear-out over `distancia` (the cold-formed rule); a part past the
// cold-formed range also by NBR 8800:2008, 6.3.3.3 over the clear distance lf, the smaller holding.
Apoio VerificarRasgamento(const Entradas& e, const Geometria& geo, float distancia, float lf) {
  // t: the thickness the bolt bears on; espessura: of one part, which decides the rule.
  const auto parte = [&](float t, float espessura, float fu) {
    const float formado = checks::Rasgamento(distancia, t, fu);
    return AcimaDoFormado(espessura) ? std::min(formado, checks::nbr8800::FcRd(lf, e.d, t, fu).FcRd) : formado;
  };
  Apoio a = VerificarApoio(geo.N, parte(e.tc, e.tc, e.fuC), parte(kParedesTubo * e.t, e.t, e.fuT), distancia);
  if (AcimaDoFormado(e.tc)) a.lfChapa = lf;
  return a;
}

}  // namespace

// Plate: A = tc·B, one hole per bolt line in its thickness.
Tracao VerificarTracaoChapa(const Entradas& e, const Geometria& geo) {
  const int nLn = static_cast<int>(e.nLn);
  return VerificarTracao(e, geo, CtChapa(e.d, geo.g, static_cast<int>(e.nLp)), e.tc * geo.B, nLn, e.tc, e.fyC, e.fuC);
}

// Tube: its gross area, two holes per bolt line (one in each wall).
Tracao VerificarTracaoTubo(const Entradas& e, const Geometria& geo) {
  const int furos = 2 * static_cast<int>(e.nLn);
  return VerificarTracao(e, geo, CtTubo(e.d, geo.g, static_cast<int>(e.nLp)), e.At, furos, e.t, e.fyT, e.fuT);
}

Apoio VerificarRasgamentoBorda(const Entradas& e, const Geometria& geo) {
  return VerificarRasgamento(e, geo, e.eh, checks::nbr8800::lfBorda(e.eh, FuroPadrao(e.d)));
}

Apoio VerificarRasgamentoEntreFuros(const Entradas& e, const Geometria& geo) {
  return VerificarRasgamento(e, geo, e.s - geo.df / 2.0f, checks::nbr8800::lfEntreFuros(e.s, FuroPadrao(e.d)));
}

Apoio VerificarPressaoContato(const Entradas& e, const Geometria& geo) {
  return VerificarApoio(geo.N, checks::PressaoContato(kPressaoContato, e.d, e.tc, e.fuC),
                        checks::PressaoContato(kPressaoContato, e.d, kParedesTubo * e.t, e.fuT), 0.0f);
}

Corte VerificarCorteParafuso(const Entradas& e, const Geometria& geo) {
  Corte c;
  c.Ap = checks::AreaParafuso(e.d);
  c.gama = checks::GamaParafuso(e.fub, kFatorParafuso);
  c.rosca = e.rosca;
  c.comum = e.comum;
  c.R = checks::CisalhamentoParafuso(kPlanosCorte, e.rosca ? kCorteComRosca : kCorteSemRosca, c.Ap, e.fub, c.gama);
  c.laminado = AcimaDoFormado(e.tc) || AcimaDoFormado(e.t);
  if (c.laminado) c.R = std::min(c.R, kPlanosCorte * checks::nbr8800::FvRd(c.Ap, e.fub, e.rosca, e.comum));
  c.S = geo.N;
  c.v = checks::Comparar(c.S, c.R);
  return c;
}

Resultado Calcular(const Entradas& e) {
  // The counts of lines are taken as ints below.
  checks::ExigirContagemInteira(e.nLn);
  checks::ExigirContagemInteira(e.nLp);
  Resultado r;
  r.geo = FormarGeometria(e);
  r.chapa = VerificarTracaoChapa(e, r.geo);
  r.tubo = VerificarTracaoTubo(e, r.geo);
  r.borda = VerificarRasgamentoBorda(e, r.geo);
  if (!Um(e.nLp)) r.entreFuros = VerificarRasgamentoEntreFuros(e, r.geo);
  r.pressao = VerificarPressaoContato(e, r.geo);
  r.corte = VerificarCorteParafuso(e, r.geo);
  return r;
}

}  // namespace pelvarn::splice_tube_endplate::emtc
