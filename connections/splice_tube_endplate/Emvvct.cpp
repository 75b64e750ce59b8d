#include "connections/splice_tube_endplate/Emvvct.h"

#include "app/checks/ParafusosNbr8800.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "app/checks/EfeitoAlavanca.h"
#include "app/checks/ElementosLigacaoNbr8800.h"
#include "app/checks/Parafusos.h"
#include "app/checks/UnidadesInternas.h"
#include "app/core/TabelasEngenharia.h"
#include "platform/sys/CalcMath.h"

namespace pelvarn::splice_tube_endplate::emvvct {

namespace {

namespace calc = sys::calc;
using checks::kUmSobre110;
using checks::kUmSobre135;

constexpr float kFolgaFuro = 0.15f;         // cm
constexpr float kCisalhamento = 0.6f;       // shear strength over tensile strength
constexpr float kAreaEfetivaRosca = 0.75f;  // net tensile area of a bolt over its gross area
// Bolt interaction with and without the thread in the shear plane.
constexpr float kInteracaoComRosca = 1.9f, kInteracaoSemRosca = 1.5f;
// Bearing: 1.5·lc·t·fu (tear-out) and 3·db·t·fu.
constexpr float kRasgamento = 1.5f, kPressao = 3.0f;

float Raiz2() { return calc::sqrt(2.0f); }

// The smaller of two resistances, the second one on a tie (the weld metal's, the edge's).
float MenorSegundo(float primeiro, float segundo) { return primeiro < segundo ? primeiro : segundo; }

Verificacao Comparar(float S, float R) { return {S, R, checks::Comparar(S, R)}; }

// A weld of throat area Aw (rib welds) under the beam's axial and shear forces, or of throat a2
// (web welds) under the web stresses scaled by tw / a2.
SoldaTensao SoldaResultante(float fn, float fv, float fy, float fw, float Aw) {
  SoldaTensao s;
  s.Aw = Aw;
  s.fn = fn;
  s.fv = fv;
  const float fr = calc::sqrt(fn * fn + fv * fv);
  s.rmb = Raiz2() * kCisalhamento * fy * kUmSobre110;
  s.rmw = kCisalhamento * fw * kUmSobre135;
  s.v = Comparar(fr, MenorSegundo(s.rmb, s.rmw));
  return s;
}

}  // namespace

const Furacao& FuracaoDoItem(int item) {
  if (item < 0 || item >= static_cast<int>(std::size(kFuracoes))) return kFuracoes[0];
  return kFuracoes[item];
}

Entradas LerEntradas(const ValoresEntrada& valores, const Aco& viga, const Aco& nervuras, const Aco& chapa,
                     const Opcoes& opcoes, std::string_view unidadeForca, std::string_view unidadeComprimento) {
  using checks::TensaoInterna;
  auto mm = [&valores](int c) { return checks::ComprimentoInterno(valores.Real(c)); };
  Entradas e;
  e.fy = TensaoInterna(viga.fy);
  e.fu = TensaoInterna(viga.fu);
  e.fyn = TensaoInterna(nervuras.fy);
  e.fun = TensaoInterna(nervuras.fu);
  e.fych = TensaoInterna(chapa.fy);
  e.fuch = TensaoInterna(chapa.fu);
  e.Nsd = checks::ForcaInterna(valores.Real(celula::Nsd), unidadeForca);
  e.Vsd = checks::ForcaInterna(valores.Real(celula::Vsd), unidadeForca);
  e.Msd = checks::MomentoInterno(valores.Real(celula::Msd), unidadeForca, unidadeComprimento);
  e.d = mm(celula::d);
  e.bf = mm(celula::bf);
  e.tf = mm(celula::tf);
  e.tw = mm(celula::tw);
  e.bn = mm(celula::bn);
  e.fub = TensaoInterna(valores.Real(celula::fub));
  e.fw = TensaoInterna(valores.Real(celula::fw));
  e.bwm = mm(celula::bwm);
  e.R = mm(celula::R);
  e.bwa = mm(celula::bwa);
  e.db = mm(celula::db);
  e.g = mm(celula::g);
  e.tch = mm(celula::tch);
  e.tn = mm(celula::tn);
  e.bch = mm(celula::bch);
  e.s = mm(celula::s);
  e.e2 = mm(celula::e2);
  e.e1 = mm(celula::e1);
  e.bwc = mm(celula::bwc);
  e.bwf = mm(celula::bwf);
  e.item = opcoes.item;
  e.rosca = opcoes.rosca;
  e.nervuras = opcoes.nervuras;
  e.avaliarAlavanca = opcoes.avaliarAlavanca;
  return e;
}

bool GeometriaValida(const Entradas& e) { return e.d - 2.0f * e.tf - 2.0f * e.R > 0.0f && e.d > e.tf; }

// Flange force Fmax = Msd / (d − tf) + 0.5·Nsd over the flange area, against fy / 1.1; the
// compressed flange with its local buckling factor.
Mesas VerificarMesas(const Entradas& e) {
  Mesas m;
  m.Fmax = e.Msd / (e.d - e.tf) + 0.5f * e.Nsd;
  m.Af = e.bf * e.tf;
  const float fnd = m.Fmax / m.Af;
  m.tracionada = Comparar(fnd, e.fy * kUmSobre110);
  m.qs = checks::FatorQsMesa(e.bf, e.tf, e.fy, kModuloElasticidade);
  m.comprimida = Comparar(fnd, m.qs.Qs * e.fy * kUmSobre110);
  return m;
}

// The fillets of leg bwm around each flange, the inner ones stopping at the web:
// A = (2·bf − tw)·bwm/√2.
SoldaMesas VerificarSoldaMesas(const Entradas& e, float Fmax) {
  SoldaMesas s;
  s.a = e.bwm / Raiz2();
  s.Lw = checks::nbr8800::ComprimentoFiletesMesa(e.bf, e.tw);
  s.A = s.Lw * s.a;
  // The base metal of the weaker of the two parts the fillets join, flange and end plate (NBR 8800:2008,
  // 6.2.5, Tabela 8).
  s.Rmb = Raiz2() * kCisalhamento * std::min(e.fy, e.fych) * s.A * kUmSobre110;
  s.Rmw = kCisalhamento * e.fw * s.A * kUmSobre135;
  s.v = Comparar(Fmax, MenorSegundo(s.Rmb, s.Rmw));
  return s;
}

// The flange stress carried into the web where the cope ends, against the smaller of fy / 1.10 and
// fu / 1.35; the shear stress on the clear web, against the smaller of 0.6·fy / 1.10 and
// 0.6·fu / 1.35 (NBR 8800:2008, 6.5.5: yielding of the gross section beside rupture).
Alma VerificarAlma(const Entradas& e, const Mesas& m) {
  Alma a;
  const float hLivre = e.d - 2.0f * e.tf - 2.0f * e.R;
  const float fndc = m.comprimida.S;
  const auto escoamento = static_cast<float>(e.fy * kUmSobre110);
  const auto ruptura = static_cast<float>(e.fu * kUmSobre135);
  a.normal = Comparar(fndc * hLivre / (e.d - e.tf), std::min(escoamento, ruptura));
  a.Aw = hLivre * e.tw;
  a.cortante = Comparar(e.Vsd / a.Aw, kCisalhamento * std::min(escoamento, ruptura));
  return a;
}

// Two fillets of leg bwa along the web: throat a2 = 2·bwa/√2.
SoldaTensao VerificarSoldaAlma(const Entradas& e, const Alma& a) {
  const float a2 = 2.0f * e.bwa / Raiz2();
  return SoldaResultante(a.normal.S * e.tw / a2, a.cortante.S * e.tw / a2, std::min(e.fy, e.fych), e.fw, a2);
}

// Minimum thickness of the end plate from the moment of one bolt's share of Fmax over pe:
// αm = Ca·Cb·(Af/Aw)^(1/3)·(pe/db)^(1/4), Mch = αm·Fmax·pe/(0.5·n), tmin = 4·√(Mch/(3·bch·fy,ch)).
ChapaTopo VerificarEspessuraChapa(const Entradas& e, const Mesas& m, float Aw) {
  ChapaTopo c;
  const int n = FuracaoDoItem(e.item).n;
  c.pe = std::fabs(e.g - e.db / 4.0f - e.bwm / Raiz2());
  c.Ca = FatorPorFaixa(e.fych);
  c.Cb = calc::sqrt(e.bf / e.bch);
  c.alfam = c.Ca * c.Cb * calc::pow(m.Af / Aw, 1.0f / 3.0f) * calc::pow(c.pe / e.db, 0.25f);
  c.Mch = c.alfam * m.Fmax * c.pe / (0.5f * static_cast<float>(n));
  const float tmin = 4.0f * calc::sqrt(c.Mch / (3.0f * e.bch * e.fych));
  c.espessura = Comparar(tmin, e.tch);
  return c;
}

Alavanca AvaliarAlavanca(const Entradas& e, float Fmax) {
  Alavanca a;
  const int n = FuracaoDoItem(e.item).n;
  a.p = checks::LarguraContribuicaoParafuso(e.g, e.e2, e.s, e.db);
  a.aLinha = e.e1 + e.db / 2.0f;
  a.bLinha = e.g - e.db / 2.0f;
  a.delta = checks::RazaoSecaoLiquida(e.db, a.p);
  a.Mrd = checks::MomentoResistenteChapa(a.p, e.tch, e.fych);
  a.T = Fmax / (0.5f * static_cast<float>(n));
  a.alfa = checks::RazaoAlavanca(a.T, a.bLinha, a.Mrd, a.delta);
  a.existe = a.T * a.bLinha - a.Mrd > 0.0f;
  if (a.existe) {
    a.tp = checks::EspessuraSemAlavanca(a.T, a.bLinha, a.p, e.fych);
    a.Q = checks::ForcaAlavanca(a.T, a.bLinha, a.Mrd, a.aLinha);
  }
  return a;
}

// Shear of the end plate: 0.6·fy,ch·bch·tch / 1.10 against Fmax.
Verificacao VerificarCisalhamentoChapa(const Entradas& e, float Fmax) {
  return Comparar(Fmax, kCisalhamento * e.fych * e.bch * e.tch * kUmSobre110);
}

// Bearing of one bolt's share of Vsd on the plate: the smaller of 1.5·lc·t·fu and 3·db·t·fu over
// 1.35, lc the smaller of the edge distance and the distance between the holes across a flange.
Pressao VerificarPressaoContato(const Entradas& e) {
  Pressao p;
  const float df = e.db + kFolgaFuro;
  p.t = e.tch;
  p.lc = MenorSegundo(e.e1 - df / 2.0f, 2.0f * e.g + e.tf - df);
  const float Rdc = std::min(kRasgamento * p.lc * p.t * e.fuch * static_cast<float>(kUmSobre135),
                             kPressao * e.db * p.t * e.fuch * static_cast<float>(kUmSobre135));
  p.Fvp = e.Vsd / static_cast<float>(FuracaoDoItem(e.item).n);
  p.v = Comparar(p.Fvp, Rdc);
  return p;
}

Parafusos VerificarParafusos(const Entradas& e, float Fmax, float Q) {
  Parafusos b;
  const float n = static_cast<float>(FuracaoDoItem(e.item).n);
  b.Ftp = Fmax / (0.5f * n) + Q;
  const float Fvp = e.Vsd / n;
  b.Abe = kAreaEfetivaRosca * checks::AreaParafuso(e.db);
  b.tracao = Comparar(b.Ftp, b.Abe * e.fub * kUmSobre135);
  b.Ab = checks::AreaParafuso(e.db);
  // NBR 8800:2008, 6.3.3.2: k·Ab·fub / 1.35, k = 0.4 or 0.5 (0.4 for a common bolt)
  const auto k = static_cast<float>(checks::nbr8800::FatorCisalhamento(e.rosca, e.comum));
  b.corte = Comparar(Fvp, k * b.Ab * e.fub * kUmSobre135);
  const float Ftint = e.fub * b.Ab * kUmSobre135 - (e.rosca ? kInteracaoComRosca : kInteracaoSemRosca) * Fvp;
  b.interacao = {b.Ftp, Ftint, {Ftint >= b.Ftp, std::nullopt, false}};
  // NBR 8800:2008, 6.3.3.4 beside the linear rule: the stricter of the two holds.
  b.elipse = Comparar(checks::nbr8800::InteracaoTracaoCisalhamento(b.Ftp, b.tracao.R, Fvp, b.corte.R), 1.0f);
  return b;
}

// The ribs: width at most (bf − tw)/2, thickness at least tf/2; their welds to the plate and to
// the flanges under the beam's axial and shear forces.
Nervuras VerificarNervuras(const Entradas& e) {
  Nervuras nv;
  const float bsmax = (e.bf - e.tw) / 2.0f;
  nv.largura = {e.bn, bsmax, {bsmax >= e.bn, std::nullopt, false}};
  const float tsmin = e.tf / 2.0f;
  nv.espessura = {tsmin, e.tn, {!(tsmin > e.tn), std::nullopt, false}};
  const Furacao& f = FuracaoDoItem(e.item);
  const float Aws = 2.0f * (f.kt * e.tn + f.kb * e.bn) * e.bwc / Raiz2();
  const float Awf = 2.0f * f.kf * e.bn * e.bwf / Raiz2();
  nv.soldaChapa = SoldaResultante(e.Nsd / Aws, e.Vsd / Aws, std::min(e.fyn, e.fych), e.fw, Aws);
  nv.soldaMesas = SoldaResultante(e.Nsd / Awf, e.Vsd / Awf, std::min(e.fyn, e.fy), e.fw, Awf);
  return nv;
}

std::vector<checks::PernaFilete> PernasFilete(const Entradas& e) {
  using checks::nbr8800::VerificarPernaFilete;
  std::vector<checks::PernaFilete> p = {
      {"solda das mesas da viga", VerificarPernaFilete(e.bwm, {{e.tf, 0}, {e.tch, 0}})},
      {"solda da alma da viga", VerificarPernaFilete(e.bwa, {{e.tw, 0}, {e.tch, 0}})},
  };
  if (e.nervuras) {
    p.push_back({"solda das nervuras na chapa de topo", VerificarPernaFilete(e.bwc, {{e.tn, 0}, {e.tch, 0}})});
    p.push_back({"solda das nervuras nas mesas da viga", VerificarPernaFilete(e.bwf, {{e.tn, 0}, {e.tf, 0}})});
  }
  return p;
}

Resultado Calcular(const Entradas& e, ValoresEntrada& valores) {
  Resultado r;
  r.mesas = VerificarMesas(e);
  r.soldaMesas = VerificarSoldaMesas(e, r.mesas.Fmax);
  r.alma = VerificarAlma(e, r.mesas);
  r.soldaAlma = VerificarSoldaAlma(e, r.alma);
  r.chapa = VerificarEspessuraChapa(e, r.mesas, r.alma.Aw);
  float Q = 0.0f;
  if (e.avaliarAlavanca && !e.nervuras) {
    r.alavanca = AvaliarAlavanca(e, r.mesas.Fmax);
    Q = r.alavanca->Q;
  }
  r.cisalhamentoChapa = VerificarCisalhamentoChapa(e, r.mesas.Fmax);
  r.pressao = VerificarPressaoContato(e);
  r.parafusos = VerificarParafusos(e, r.mesas.Fmax, Q);
  if (e.nervuras) {
    valores.DefinirInteiro(ValoresEntrada::kCodigoProgresso, kProgressoNervuras);
    r.nervuras = VerificarNervuras(e);
  }
  r.pernas = PernasFilete(e);
  return r;
}

}  // namespace pelvarn::splice_tube_endplate::emvvct
