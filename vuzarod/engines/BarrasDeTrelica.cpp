// The members of a truss node: an inclined welded or bolted web member placed against the chord
// or its gusset, with its section mark, its view along the chord, its angle and its bolts; the
// faces of the chord a double member straddles; the working point where the member axes meet;
// a tube brace cut against a tube chord. Lengths in mm, member angles in degrees from the chord
// (tube meeting: radians). E is the model's distance from an element to its first dimension line.

#include <cmath>
#include <numbers>
#include <vector>

#include "vuzarod/drawing/DbObject.h"
#include "vuzarod/drawing/Geometry.h"
#include "vuzarod/engines/DesenhoDeLigacao.h"
#include "vuzarod/engines/DimensoesDoDesenho.h"
#include "vuzarod/engines/FamiliasDePerfil.h"
#include "vuzarod/engines/ZuzVuzarodmento.h"

namespace pelvarn {

namespace {

constexpr double kGrausParaRadianos = 0.017453292519943295;

// The width of a member across the chord face it reaches, by the rule the node forms test the
// members' bodies with.
double LarguraDaBarra(const CDPerfil& barra, bool soldada) {
  return checks::no_trelica::LarguraNoPlanoDoNo(barra.Designacao, barra.d, barra.bf, soldada);
}

// A double member drawn along the chord by one of its halves when rb_pos1 puts it across.
int FamiliaDaMetade(int tipo) {
  switch (tipo) {
    case kUUCostas: return kUUCaixa;
    case k2L: return kLL;
    case kIENR: return kUUE;
    case k2LLM: return kLLLM;
    default: return tipo;
  }
}

constexpr int kPorCamada = 256;
constexpr double kExtensaoDoEixo = 50.0;   // an axis line extended fifty times its length
constexpr double kEixoDoBanzo = 100000.0;  // the chord axis y = 0, far either side
constexpr double kToleranciaDaExcentricidade = 0.001;
constexpr double kSecaoDaBarra = 1.1;        // the section mark beyond the member's end, per length
constexpr double kMarcaDoAngulo = 0.8;       // the angle's vertex along the member, per length
constexpr double kLinhaDoAngulo = 1.2;       // the chord-parallel reference line, per E
constexpr double kCotasSobAMarca = 2.0;      // the eccentricity's dimension line and a spacing above the angle mark, per E
constexpr int kCasoEsquerdo = 1, kCasoDireito = 4;  // bits of the member cases 256 to 511
constexpr int kPrimeiroCasoDeBits = 256, kUltimoCasoDeBits = 511;

// A member line of layer "EIXO" extended through its start (from its end) or through its end.
struct Segmento {
  double x1, y1, x2, y2;
};
Segmento PeloInicio(const vxDbLine& a) {
  return {a.end.x, a.end.y, a.start.x + kExtensaoDoEixo * (a.start.x - a.end.x),
          a.start.y + kExtensaoDoEixo * (a.start.y - a.end.y)};
}
Segmento PeloFim(const vxDbLine& a) {
  return {a.start.x, a.start.y, a.end.x + kExtensaoDoEixo * (a.end.x - a.start.x),
          a.end.y + kExtensaoDoEixo * (a.end.y - a.start.y)};
}
constexpr Segmento kEixoDoBanzoInteiro = {-kEixoDoBanzo, 0.0, kEixoDoBanzo, 0.0};

bool Cruza(const Segmento& p, const Segmento& q, Ponto& em) {
  return IntersectSegments(em.x, em.y, p.x1, p.y1, p.x2, p.y2, q.x1, q.y1, q.x2, q.y2);
}
void Inicio(vxDbLine& a, Ponto p) {
  a.start.x = p.x;
  a.start.y = p.y;
}

// The member methods divide by the sine of the member's angle: a member along the chord has no
// place at the node.
void ConfereAngulo(double angulo) {
  if (!(angulo > 0.0 && angulo < 180.0))
    throw FalhaNoDesenho("O ângulo de cada barra com o banzo deve estar entre 0 e 180 graus.");
}

}  // namespace

void CZuzVuzarodmento::PreparaGousset(double Lg, double Hg, double tg) {
  Positivo(Lg, "a largura do gousset");
  Positivo(Hg, "a altura do gousset");
  Positivo(tg, "a espessura do gousset");
  Chapa->Largura = Lg;
  Chapa->Altura = Hg;
  Chapa->SetEspessura(tg);
  Auxiliar = tg;
}

void CZuzVuzarodmento::PreencheBarra(CDPerfil& perfil, const std::string& designacao, const std::string& aco,
                                     const std::array<int, 5>& celulas, bool eixoNoCentro) {
  perfil.B = Valor(celulas[4]);
  perfil.EixoNoCentro = eixoNoCentro;
  perfil.Eixo = true;
  PreenchePerfil(perfil, designacao, aco, Valor(celulas[0]), Valor(celulas[1]), Valor(celulas[2]), Valor(celulas[3]));
  Positivo(std::max(perfil.d, perfil.bf), "a altura do perfil " + perfil.Designacao);
}

void CZuzVuzarodmento::MarcaDoAngulo(double o, double t, double cosTeta, double senTeta, double comprimento,
                                     bool espelhado, double minimo) {
  CCvDXF& m = *Desenho;
  const double E = m.config.dCotaElem;
  const double sg = espelhado ? 1.0 : -1.0;  // along the member, away from its end
  const double k = std::max(kMarcaDoAngulo * comprimento, minimo);
  const Ponto V{o + sg * k * cosTeta, t - k * senTeta};
  const Ponto naBarra{o + sg * (k - E) * cosTeta, t - (k - E) * senTeta};
  m.AddAngularDimension(E, V.x, V.y, V.x + E, V.y, naBarra.x, naBarra.y, kPorCamada);
  m.SetLayer("L-HIDDEN");
  m.AddLine(V.x, V.y, V.x + kLinhaDoAngulo * E, V.y, kPorCamada, "BYLAYER");
}

void CZuzVuzarodmento::DesenhaBarra(CDPerfil& barra, const CDPerfil& banzo, double angulo, double afastamento,
                                    SoldasDaBarra& soldas, double excentricidade, CDPerfil& auxiliar,
                                    double xElevacao, double comprimento, double dy, double xNo, double yNo,
                                    bool elevacao, bool espelhado, int caso) {
  ConfereAngulo(angulo);
  const double teta = angulo * kGrausParaRadianos;
  const double c = std::cos(teta), s = std::sin(teta), cot = c / s;
  const double L = comprimento;
  const double cg = barra.CentroDeGravidade();
  const double r = LarguraDaBarra(barra, true);

  // How far the member runs into the gusset: its welds' length past the chord face.
  double recuo = 0.0;
  if (soldas.l2 > 0) {
    recuo = soldas.l2 - cg * cot;
    if (!(soldas.l1 > 0)) soldas.l1 = 0.0;
    recuo = std::max(recuo, (r - cg) * cot + soldas.l1);
  } else if (soldas.l1 > 0) {
    recuo = soldas.l1 + (r - cg) * cot;
  }
  const double w = cg - r / 2;
  double o = espelhado ? xNo - excentricidade + w * s - recuo * c : xNo - excentricidade - w * s + recuo * c;
  double t = yNo + dy + w * c + recuo * s;

  const int vistaLateral = barra.Tipo == kBOX ? 0 : 3;
  if (espelhado)
    barra.Desenha(o + L * c, t - L * s, o, t, 2, 1, vistaLateral, 0, nullptr);
  else
    barra.Desenha(o, t, o - L * c, t - L * s, 1, 2, vistaLateral, 0, nullptr);

  // The section mark beyond the member's end, with the spacing the node gives its two halves.
  const double B = barra.B;
  barra.B = afastamento;
  barra.CompletaDimensoes();
  const double q = DaFamilia(barra.Tipo, {kLL, kLLLM}) ? kSecaoDaBarra * L + barra.B / 2
                   : DaFamilia(barra.Tipo, {k2L, k2LLM}) ? kSecaoDaBarra * L + barra.B / 2 + barra.d
                                                    : kSecaoDaBarra * L + barra.d / 2;
  if (espelhado) {
    const Ponto p{o + q * c, t - q * s};
    if (barra.Tipo == kBOX)
      barra.Desenha(p.x, p.y, p.x + s, p.y + c, 0, 0, 4, 0, nullptr);
    else
      barra.Desenha(p.x, p.y, o + 1.1 * q * c, t - 1.1 * q * s, 0, 0, 4, 0, nullptr);
  } else {
    const Ponto p{o - q * c, t - q * s};
    if (barra.Tipo == kBOX)
      barra.Desenha(p.x, p.y, p.x - s, p.y + c, 0, 0, 4, 0, nullptr);
    else
      barra.Desenha(p.x, p.y, o - 0.9 * q * c, t - 0.9 * q * s, 0, 0, 4, 0, nullptr);
  }
  barra.B = B;
  barra.CompletaDimensoes();

  if (elevacao) {
    const int vista = barra.Tipo == kBOX ? 3 : espelhado ? 0 : 2;
    barra.Desenha(xElevacao, t, xElevacao, t - L / 2, 1, 2, vista, 0, nullptr);
    if (Marcado("rb_pos1") && DaFamilia(barra.Tipo, {kUUCostas, k2L, kIENR, k2LLM}) &&
        !DaFamilia(banzo.Tipo, {k2L, kUENR, k2LLM})) {
      const bool dupla2L = barra.Tipo == k2L;
      auxiliar.CopiaDados(&barra);
      auxiliar.Tipo = FamiliaDaMetade(barra.Tipo);
      FacesDoBanzo(&auxiliar, banzo, caso, nullptr, nullptr);
      auxiliar.EixoNoCentro = false;
      auxiliar.CompletaDimensoes();
      auxiliar.Desenha(xElevacao, t + c * r / 2, xElevacao, t - L / 2, 1, 0, dupla2L && !espelhado ? 2 : 0, 0,
                       nullptr);
    }
  }

  if (excentricidade != 0.0) {
    DesenhoDeLigacao f(*Desenho);
    const Ponto no{xNo, yNo + dy}, deslocado{xNo - excentricidade, yNo + dy};
    if (espelhado)
      f.Cota(f.E, deslocado, no, kHorizontal);
    else
      f.Cota(f.E, no, deslocado, kHorizontal);
  }

  o += (r / 2) * s;
  t += espelhado ? (r / 2) * c : -(r / 2) * c;
  MarcaDoAngulo(o, t, c, s, L, espelhado);
}

void CZuzVuzarodmento::DesenhaBarraParafusada(CDPerfil& barra, const CDPerfil& banzo, double angulo,
                                              double excentricidade, double distanciaExtremidade,
                                              double espacamento, double distanciaBanzo, int n, double diametroFuro,
                                              double xElevacao, double xNo, double yNo1, double yNo2,
                                              double comprimento, bool elevacao, bool espelhado, int caso) {
  checks::no_trelica::LinhaDoMembro linha;
  linha.entrada = {xNo - excentricidade, yNo1 + yNo2};
  linha.angulo = angulo;
  linha.espelhado = espelhado;
  linha.e = distanciaExtremidade, linha.s = espacamento, linha.l = distanciaBanzo;
  linha.n = std::max(n, 0);
  DesenhaBarraParafusada(barra, banzo, linha, diametroFuro, xElevacao, xNo, yNo1, comprimento, elevacao, caso);
}

void CZuzVuzarodmento::DesenhaBarraParafusada(CDPerfil& barra, const CDPerfil& banzo,
                                              const checks::no_trelica::LinhaDoMembro& linha, double diametroFuro,
                                              double xElevacao, double xNo, double yNo1, double comprimento,
                                              bool elevacao, int caso) {
  const double angulo = linha.angulo;
  const bool espelhado = linha.espelhado;
  const double distanciaExtremidade = linha.e, espacamento = linha.s, distanciaBanzo = linha.l;
  const int n = std::max(linha.n, 0);
  const double excentricidade = xNo - linha.entrada.x;
  ConfereAngulo(angulo);
  const double teta = angulo * kGrausParaRadianos;
  const double c = std::cos(teta), s = std::sin(teta);
  const double sg = espelhado ? -1.0 : 1.0;
  const double r = LarguraDaBarra(barra, false);

  // The member's end, from the gusset's edge along the member's axis past its bolts. The verification
  // takes the hole nearest the edge at l from it along the axis (its bearing and block shear towards
  // the edge), so the drawing puts it there, whatever the member's width; the form tests the holes
  // at the same centres.
  const checks::no_trelica::PontoFuro fim = checks::no_trelica::FimDoMembro(linha);
  const Ponto P{fim.x, fim.y};

  // The angle mark by the member's side, where that side's line from the end would meet a line
  // across the member (r/2) cot(theta) back, and below the eccentricity's dimension at the edge
  // (its line E below the edge): the mark's arc, E about its vertex, a dimension's spacing E under
  // that line, however far into the gusset the bolts reach. The member is drawn on past the mark.
  const double E = Desenho->config.dCotaElem;
  const double recuoDaMarca = (r / 2) * c / s;
  const Ponto M{P.x - sg * recuoDaMarca * c, P.y - recuoDaMarca * s};
  const Ponto ladoDaMarca{M.x + (r / 2) * s, espelhado ? M.y + (r / 2) * c : M.y - (r / 2) * c};
  const double verticeMaisAlto = linha.entrada.y - (kCotasSobAMarca + s) * E;
  const double marcaMinima = (ladoDaMarca.y - verticeMaisAlto) / s;
  const double L = std::max(comprimento, recuoDaMarca + marcaMinima + E);
  if (espelhado)
    barra.Desenha(P.x + L * c, P.y - L * s, P.x, P.y, 2, 1, 3, 0, nullptr);
  else
    barra.Desenha(P.x, P.y, P.x - L * c, P.y - L * s, 1, 2, 3, 0, nullptr);

  CCvDXF& m = *Desenho;
  m.SetLayer("PERFIL");
  for (int i = 0; i < n; ++i) {
    const checks::no_trelica::PontoFuro furo = checks::no_trelica::CentroDoFuro(linha, i);
    m.AddSolidCircle(furo.x, furo.y, diametroFuro / 2, kPorCamada);
    Chapa->AdicionaFuro(furo.x, furo.y, diametroFuro, 0.0);
  }

  MarcaDoAngulo(ladoDaMarca.x, ladoDaMarca.y, c, s, comprimento, espelhado, marcaMinima);

  // The bolt chain along the member's side, from where its axis crosses the gusset's edge.
  const Ponto Q{linha.entrada.x - sg * (r / 2) * s, linha.entrada.y + (r / 2) * c};
  auto naBarra = [&](double a) { return Ponto{Q.x + sg * a * c, Q.y + a * s}; };
  auto cota = [&](Ponto p, Ponto q) {
    m.AddDimension(E, p.x, p.y, q.x, q.y, kPorCamada, kAlinhada, espelhado, "", 1.0);
  };
  if (n > 0) {
    cota(Q, naBarra(distanciaBanzo));
    for (int i = 0; i + 1 < n; ++i)
      cota(naBarra(distanciaBanzo + i * espacamento), naBarra(distanciaBanzo + (i + 1) * espacamento));
    const double ultimo = distanciaBanzo + (n - 1) * espacamento;
    cota(naBarra(ultimo), naBarra(ultimo + distanciaExtremidade));
  }

  const double Hc = Chapa->Altura;
  const Ponto no{xNo, yNo1 - Hc / 2}, deslocado{linha.entrada.x, yNo1 - Hc / 2};
  if (excentricidade > kToleranciaDaExcentricidade)
    m.AddDimension(E, no.x, no.y, deslocado.x, deslocado.y, kPorCamada, kHorizontal, false, "", 1.0);
  else if (excentricidade < -kToleranciaDaExcentricidade)
    m.AddDimension(E, deslocado.x, deslocado.y, no.x, no.y, kPorCamada, kHorizontal, false, "", 1.0);

  if (elevacao) {
    const int vista = barra.Tipo == kBOX ? 3 : espelhado ? 0 : 2;
    const double topo = P.y + c * r / 2, pe = P.y - comprimento / 2;
    barra.Desenha(xElevacao, topo, xElevacao, pe, 1, 2, vista, 0, nullptr);
    if (Marcado("rb_pos1") && DaFamilia(barra.Tipo, {k2L, k2LLM}) && !DaFamilia(banzo.Tipo, {k2L, k2LLM})) {
      CDPerfil metade;
      metade.CopiaDados(&barra);
      metade.Tipo = FamiliaDaMetade(barra.Tipo);
      FacesDoBanzo(&metade, banzo, caso, nullptr, nullptr);
      metade.EixoNoCentro = false;
      metade.CompletaDimensoes();
      metade.Desenha(xElevacao, topo, xElevacao, pe, 1, 0, barra.Tipo == k2L && !espelhado ? 2 : 0, 0, nullptr);
    }
  }
}

void CZuzVuzarodmento::FacesDoBanzo(CDPerfil* perfil, const CDPerfil& banzo, int caso, double* interna,
                                    double* externa) const {
  const double d = banzo.d, bf = banzo.bf, tf = banzo.tf, tw = banzo.tw, B = banzo.B;
  double in = 0.0, ex = 0.0;
  switch (banzo.Tipo) {
    case kU: ex = d, in = d - 2 * tw; break;
    case k2L:
    case k2LLM: in = B, ex = B + 2 * tw; break;
    case kLL:
    case kLLLM: ex = B, in = B - 2 * tw; break;
    case kCART: ex = bf + 2 * (tf - tw), in = bf - 2 * tw; break;
    case kUENR:
    case kULAM: ex = d, in = d - 2 * tf; break;
    default: break;
  }
  // The gusset between the two halves of the member (node kind 2) or outside the chord's faces (3).
  const double g = EspessuraDoGousset();
  const bool duplaDeCantoneiras = DaFamilia(banzo.Tipo, {k2L, k2LLM}), parDeCantoneiras = DaFamilia(banzo.Tipo, {kLL, kLLLM});
  if (caso == kNoComGoussetDeEntalhe) {
    if (duplaDeCantoneiras) {
      in = B, ex = in + 2 * g;
    } else if (banzo.Tipo == kU) {
      ex = in + 2 * g;
    } else if (parDeCantoneiras) {
      in = B - 2 * tw, ex = in + 2 * g;
    }
  } else if (caso == kNoComGoussetDeFilete) {
    if (banzo.Tipo == kU || parDeCantoneiras) {
      in = ex, ex = ex + 2 * g;
    } else if (duplaDeCantoneiras) {
      ex = in, in = in - 2 * g;
    } else {
      ex += 2 * g, in -= 2 * g;
    }
  }
  if (perfil != nullptr) {
    if (DaFamilia(perfil->Tipo, {kUUCaixa, kLL, kUUE, kLLLM}))
      perfil->B = in;
    else if (DaFamilia(perfil->Tipo, {kUUCostas, k2L, kIENR, k2LLM}))
      perfil->B = ex;
  }
  if (interna != nullptr) *interna = in;
  if (externa != nullptr) *externa = ex;
}

void CZuzVuzarodmento::CotaExcentricidade(int caso) {
  std::vector<vxDbObject*> naCamada;
  Desenho->GetObjectsOnLayer(naCamada, "EIXO");
  std::vector<vxDbLine*> A;
  for (vxDbObject* o : naCamada) {
    if (o != nullptr && !o->erased && std::string_view(o->ClassName()) == "vxDbLine")
      A.push_back(static_cast<vxDbLine*>(o));
  }
  DesenhoDeLigacao f(*Desenho);
  auto vertical = [&f](Ponto p, Ponto q) { f.Cota(f.E, p, q, kVertical); };
  Ponto p;

  if ((caso == 0 || caso == 1) && A.size() == 3) {
    if (!Cruza(PeloInicio(*A[1]), PeloInicio(*A[2]), p)) return;
    Inicio(*A[1], p);
    if (p.y > 0) {
      vertical(p, {p.x, 0.0});
      Inicio(*A[2], {p.x, 0.0});
    } else {
      vertical({p.x, 0.0}, p);
      Inicio(*A[2], p);
    }
  } else if (caso == 3 && A.size() == 4) {
    if (Cruza(PeloInicio(*A[0]), PeloInicio(*A[2]), p)) {
      Inicio(*A[0], p);
      Ponto noEixo;
      if (p.y > 0) {
        vertical({p.x, 0.0}, p);
        p.y = 0.0;
      } else if (Cruza(PeloInicio(*A[0]), kEixoDoBanzoInteiro, noEixo)) {
        vertical(p, noEixo);
      } else {
        vertical(p, {p.x, 0.0});
      }
      Inicio(*A[2], p);
    }
    if (Cruza(PeloInicio(*A[1]), PeloInicio(*A[2]), p)) {
      Inicio(*A[1], p);
      Ponto noEixo;
      if (p.y > 0) {
        vertical(p, {p.x, 0.0});
        p.y = 0.0;
      } else if (Cruza(PeloInicio(*A[1]), kEixoDoBanzoInteiro, noEixo)) {
        vertical(noEixo, p);
      } else {
        vertical({p.x, 0.0}, p);
      }
      if (A[2]->start.y > p.y) Inicio(*A[2], p);
    }
  } else if (caso == 5 && A.size() == 2) {
    if (Cruza(PeloInicio(*A[1]), kEixoDoBanzoInteiro, p)) Inicio(*A[1], p);
  } else if (caso >= kPrimeiroCasoDeBits && caso <= kUltimoCasoDeBits && A.size() >= 3) {
    const bool antes = (caso & kCasoEsquerdo) != 0, depois = (caso & kCasoDireito) != 0;
    const std::size_t iR = antes ? 2 : 1;
    if (A.size() != iR + (depois ? 2 : 1)) return;
    vxDbLine& R = *A[iR];
    if (antes && Cruza(PeloInicio(*A[iR - 1]), PeloInicio(R), p)) {
      Inicio(*A[iR - 1], p);
      if (R.start.y < p.y) Inicio(R, p);
    }
    if (depois && Cruza(PeloFim(*A[iR + 1]), PeloInicio(R), p)) {
      A[iR + 1]->end.x = p.x;
      A[iR + 1]->end.y = p.y;
      if (R.start.y < p.y) Inicio(R, p);
    }
  }
}

void CZuzVuzarodmento::DesenhaEncontroTubos(const CDPerfil& banzo, const CDPerfil& barra, double angulo, double x,
                                            double y) {
  if (banzo.Tipo != kTUBO || barra.Tipo != kTUBO) return;
  const double D = banzo.d, R = (barra.d - 2 * barra.tw) / 2, t = barra.tw, teta = angulo;
  const double c = std::cos(teta), s = std::sin(teta);
  // A brace whose wall does not fit the chord, or that lies along it, has no cut to draw.
  const double raizA = R * R - (R - t) * (R - t), raizH = D * D / 4 - (R - t) * (R - t);
  if (!(raizA >= 0) || !(raizH >= 0) || !(std::fabs(s) > 1e-9)) return;
  const double a = std::sqrt(raizA);
  const double h = D / 2 - std::sqrt(raizH);

  const double alfa1 = std::atan(h * s / (h * c + R - a * s));
  const double alfa2 = std::atan(h * s / (R - h * c - a * s));
  const double fi1 = std::numbers::pi / 2 - teta + alfa1;
  const double fi2 = teta - std::numbers::pi / 2 + alfa2;
  const double xb = x - h * c / s, yb = y - h;
  const vxPoint2 P0{xb - a, yb}, P1{xb + a, yb};
  const double k1 = (barra.d / 2 - a * s) / std::cos(fi1);
  const double k2 = (barra.d / 2 - a * s) / std::cos(fi2);
  const vxPoint2 P2{P1.x + k1 * std::cos(teta - std::numbers::pi / 2 + fi1),
                    P1.y + k1 * std::sin(teta - std::numbers::pi / 2 + fi1)};
  const vxPoint2 P3{P0.x + k2 * std::cos(teta + std::numbers::pi / 2 - fi2),
                    P0.y + k2 * std::sin(teta + std::numbers::pi / 2 - fi2)};
  for (const vxPoint2& v : {P2, P3})
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) return;

  const vxPoint2 poligono[] = {P3, P0, P1, P2};
  RecortaPoligono(nullptr, Desenho->LastObject(), poligono, 4);
  CCvDXF& m = *Desenho;
  m.SetLayer("PERFIL");
  m.AddLine(P3.x, P3.y, P0.x, P0.y, kPorCamada, "BYLAYER");
  m.AddLine(P0.x, P0.y, P1.x, P1.y, kPorCamada, "BYLAYER");
  m.AddLine(P1.x, P1.y, P2.x, P2.y, kPorCamada, "BYLAYER");
}

}  // namespace pelvarn
