// Double web cleats, beam to column (form flig5): a beam joined to a column flange or web by two
// angles, one each side of its web, bolted to the column and bolted or welded to the beam web.
// One sheet: the title, the end view, the elevation, the plan and the loose angle "PEÇA-A".
// Lengths in mm of the form.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "vuzarod/engines/DesenhoDeLigacao.h"
#include "vuzarod/engines/FamiliasDePerfil.h"
#include "vuzarod/engines/ZuzVuzarodmento.h"

namespace pelvarn {

namespace {

// The registered holes, by the view that draws them.
constexpr int kFurosDaVistaDeTopo = 0, kFurosDaElevacao = 1, kFurosDaPlanta = 2;
// Registered hole kinds: seen along the axis, from the side along x, from the side along y.
constexpr int kFuroDeFrente = 4, kFuroAoLongoDeX = 2, kFuroAoLongoDeY = 1;
constexpr double kComprimentoDoFuroDeFrente = 1.0;
constexpr double kMenorAlturaDasVistas = 300.0;  // mm: views of a shallower beam are spaced as for this
constexpr double kPassaDoFundo = 20.0;           // the bolt lines of the end view run past the beam bottom
constexpr double kEixoDoParafuso = 0.75;         // column-side bolt axis, each side, per (t_p + t)

// The rows of a bolt count read as a real: every row index below it.
int FileirasAbaixoDe(double n) {
  if (!(n > 0.0)) return 0;
  return static_cast<int>(std::min(std::ceil(n), static_cast<double>(kMaximoDeFurosPorLinha)));
}

}  // namespace

void CZuzVuzarodmento::VuzarodCantoneirasVigaPilar() {
  const bool parafusada = Marcado("cbx_parafusada");
  const bool alma = Marcado("cbx_alma");
  const double w = Valor(6);
  const double t = Valor(16), b = Valor(17), nReal = Valor(18), db = Valor(19);
  const double e1 = Valor(20), e2 = Valor(21), s = Valor(22), e = Valor(23), L1 = Valor(61);
  const double alfa = AnguloDaViga(Valor(62), Edicao2008);
  const std::string parafuso = Rotulo("Label36");

  CDPerfil& viga = *PerfilA;
  CDPerfil& pilar = *Perfil;
  CDPerfil& cantoneira = *Perfil2;
  PreenchePerfil(viga, Rotulo("lbl_perfil1"), AcoDaLinha(0), Valor(10), Valor(13), Valor(11), Valor(12));
  PreenchePerfil(pilar, Rotulo("lbl_perfil2"), AcoDaLinha(1), Valor(14), Valor(27), Valor(15), Valor(26));
  const std::string designacaoDaCantoneira = Rotulo("Label56");
  cantoneira.Tipo = FamiliaDeCantoneira(TipoDoPerfil(designacaoDaCantoneira));
  cantoneira.Designacao = CortaTexto(designacaoDaCantoneira, kCampoDoPerfil);
  cantoneira.Aco = CortaTexto(AcoDaLinha(2), kCampoDoPerfil);
  cantoneira.d = b;
  cantoneira.tw = t;
  const double dv = viga.d, bfv = viga.bf, twv = viga.tw;
  const double dp = pilar.d, bfp = pilar.bf, twp = pilar.tw;

  const double phi = db + kFolgaDoFuro;
  const double A = std::max(std::trunc(dv), kMenorAlturaDasVistas);
  const double B = 1.5 * A, X = 3.5 * A, Yp = 3 * A;
  const int fileiras = FileirasAbaixoDe(nReal);
  const double Lc = (nReal - 1) * s + 2 * e2;
  const double yT = dv / 2 - (L1 - e2);
  auto fileira = [&](int i) { return yT - e2 - i * s; };
  const double H = alma ? -(dp - twp) / 2 : 0.0;
  const double xf = H + dp / 2, xb = xf + e;
  const double g = twv / 2 + b - e1;
  const double tp = pilar.EspessuraPrincipal();
  const double tc = alma ? twp : tp;
  const double sa = std::sin(alfa), ca = std::cos(alfa);
  const double Delta = -(1 / sa - 1) * dv / 2, U = dv / (2 * sa);
  auto rot = [&](double x, double y) { return Ponto{x * ca - y * sa, x * sa + y * ca}; };
  const double m = H + (dp - tp + t) / 2;  // the column-side bolt axis
  const double u1 = m - kEixoDoParafuso * (tp + t), u2 = m + kEixoDoParafuso * (tp + t);

  DesenhoDeLigacao f(*Desenho);
  const double cE = f.E, cC = f.C;

  EscreveTitulo(2.8 * A, 2.1 * A, "DETALHE DE APOIO DA VIGA", "DET. DE LIGAÇÃO", "ESC.: 1:10");

  for (int i = 0; i < fileiras; ++i) {
    const double yi = fileira(i);
    RegistraFuro(kFurosDaVistaDeTopo, g, yi, kComprimentoDoFuroDeFrente, phi, kFuroDeFrente, "PERFIL");
    RegistraFuro(kFurosDaVistaDeTopo, -g, yi, kComprimentoDoFuroDeFrente, phi, kFuroDeFrente, "PERFIL");
    if (parafusada) {
      RegistraFuro(kFurosDaVistaDeTopo, 0, yi, twv + 2 * t, phi, kFuroAoLongoDeX, "PERFIL");
      RegistraFuro(kFurosDaElevacao, xf + b - e1, yi, kComprimentoDoFuroDeFrente, phi, kFuroDeFrente, "PERFIL");
    }
    RegistraFuro(kFurosDaElevacao, xf + t / 2, yi, t, phi, kFuroAoLongoDeX, "PERFIL");
    RegistraFuro(kFurosDaElevacao, xf - tc / 2, yi, tc, phi, kFuroAoLongoDeX, "PERFIL");
  }
  RegistraFuro(kFurosDaPlanta, xf + (t - tc) / 2, g, tc + t, phi, kFuroAoLongoDeX, "PERFIL");
  RegistraFuro(kFurosDaPlanta, xf + (t - tc) / 2, -g, tc + t, phi, kFuroAoLongoDeX, "PERFIL");
  if (parafusada) RegistraFuro(kFurosDaPlanta, xf + b - e1, 0, twv + 2 * t, phi, kFuroAoLongoDeY, "PERFIL");

  // End view at the origin.
  if (alma) {
    const bool eixo = pilar.Eixo;
    pilar.Eixo = true;
    pilar.Desenha(0, -B, 0, B, 2, 2, 2, 0, nullptr);
    pilar.Eixo = eixo;
  } else {
    pilar.Desenha(0, -B, 0, B, 2, 2, 1, 0, nullptr);
  }
  CMath inclinada(4, 4);
  inclinada.SetIdentity();
  inclinada.PreScale(1.0f, static_cast<float>(1 / sa), 1.0f);
  viga.Desenha(0, Delta, 0, Delta + 1, 0, 0, 4, 0, &inclinada);
  cantoneira.Desenha((twv + b) / 2, yT - Lc, (twv + b) / 2, yT, 1, 1, 1, 0, nullptr);
  cantoneira.Desenha(-(twv + b) / 2, yT, -(twv + b) / 2, yT - Lc, 1, 1, 1, 0, nullptr);
  DesenhaFurosDoGrupo(kFurosDaVistaDeTopo, 0, 0);
  if (alma) {
    f.Chamada({dp / 2, -0.7 * B}, {dp / 2 + cE, -0.7 * B}, kBrancos8);
    f.Titulo({dp / 2 + cE, -0.7 * B}, "PILAR", pilar.Designacao, pilar.Aco);
    f.Chamada({(twp + b) / 2, yT - Lc}, {dp / 2 + cE, -(dv / 2 + cE)}, "PEÇA-A");
  }
  Desenho->SetLayer("EIXO");
  const double xc = twv / 2 + b;  // the outer edge of an outstanding leg
  for (int i = 0; i < fileiras; ++i) {
    const double yi = fileira(i);
    if (parafusada) {
      f.Linha({xc, yi}, {-xc, yi});
    } else {
      f.Linha({xc, yi}, {twv / 2, yi});
      f.Linha({-twv / 2, yi}, {-xc, yi});
    }
  }
  const double abaixo = -dv / 2 - kPassaDoFundo;
  Desenho->SetLayer("EIXO");
  f.Linha({-g, yT}, {-g, abaixo});
  f.Cota(cE, {0, abaixo}, {-g, abaixo}, kHorizontal);
  Desenho->SetLayer("EIXO");
  f.Linha({g, yT}, {g, abaixo});
  f.Cota(cE, {g, abaixo}, {0, abaixo}, kHorizontal);
  const double W = alma ? dp : bfp;
  f.Cota(kCotaDoPerfil, {-W / 2, 0.8 * B}, {0, 0.8 * B}, kHorizontal);
  f.Cota(kCotaDoPerfil, {0, 0.8 * B}, {W / 2, 0.8 * B}, kHorizontal);
  const double R = cE + std::max((bfp - bfv) / 2, (bfp - twv - 2 * b) / 2);
  if (alma) {
    f.Cota(cE + cC + (bfp - bfv) / 2, {-bfv / 2, -dv / 2}, {-bfv / 2, dv / 2}, kVertical);
    f.Cota((bfp - bfv) / 2 + cE, {-xc, dv / 2 - L1}, {-bfv / 2, dv / 2}, kVertical);
  } else {
    f.Cota(R, {-xc, yT}, {-bfv / 2, dv / 2}, kVertical);
    f.Cota((bfp - twv - 2 * b) / 2 + cE, {-xc, yT - Lc}, {-bfv / 2, yT}, kVertical);
    f.Cota(cE + cC + (bfp - bfv) / 2, {bfv / 2, dv / 2}, {bfv / 2, -dv / 2}, kVertical);
    f.Cota((bfp - bfv) / 2 + cE, {bfv / 2, dv / 2}, {xc, dv / 2 - L1}, kVertical);
  }

  // Elevation at (X, 0).
  const Ponto o{X, 0};
  pilar.Desenha(o.x, -B, o.x, B, 2, 2, alma ? 1 : 2, 0, nullptr);
  vxDbObject* m1 = Desenho->LastObject();
  viga.Desenha(o.x + xb - B * sa, Delta + B * ca, o.x + xb + B * sa, Delta - B * ca, 1, 2, 2, 0, nullptr);
  RecortaRetangulo(m1, Desenho->LastObject(), -10000, -10000, X + xb, 10000);
  Desenho->SetLayer("PERFIL");
  f.Linha(o + Ponto{xb, Delta - U}, o + Ponto{xb, Delta + U});
  const bool vigaInclinada = std::fabs(alfa - std::numbers::pi / 2) > kToleranciaDoAngulo;
  if (vigaInclinada) {
    const Ponto r = o + Ponto{xb - e, Delta - U + e * ca / sa};
    Desenho->AddAngularDimension(cE, r.x, r.y, r.x, r.y - U, r.x + B * sa, r.y - B * ca, kCiano);
  }
  cantoneira.Desenha(o.x + xf + b / 2, yT - Lc, o.x + xf + b / 2, yT, 1, 1, 1, 0, nullptr);
  DesenhaFurosDoGrupo(kFurosDaElevacao, o.x, o.y);
  for (int i = 0; i < fileiras; ++i) {
    const double yi = fileira(i);
    Desenho->SetLayer("EIXO");
    if (parafusada) {
      f.Linha(o + Ponto{xf, yi}, o + Ponto{xf + b, yi});
      if (i == 0) {
        const double u = xf + b - e1;
        f.Linha(o + Ponto{u, yT}, o + Ponto{u, yT - Lc});
        f.Cota(cE, o + Ponto{xf, yT}, o + Ponto{u, yT}, kHorizontal);
        if (!alma) f.Cota(cC, o + Ponto{dp / 2 + e, dv / 2}, o + Ponto{dp / 2 + b, fileira(0)}, kVertical);
        Desenho->SetLayer("EIXO");
      }
    }
    f.Linha(o + Ponto{u1, yi}, o + Ponto{u2, yi});
  }
  const double W2 = alma ? bfp : dp;
  f.Cota(kCotaDoPerfil, o + Ponto{-W2 / 2, -0.8 * B}, o + Ponto{W2 / 2, -0.8 * B}, kHorizontal);
  const Ponto extremo = o + Ponto{xb, Delta};
  f.Cota(kCotaDoPerfil, extremo + rot(dv / 2, -0.8 * B), extremo + rot(-dv / 2, -0.8 * B), kAlinhada);
  if (alma) {
    f.Cota(R, o + Ponto{bfv / 2, dv / 2}, o + Ponto{xc, yT}, kVertical);
    f.Cota((bfp - twv - 2 * b) / 2 + cE, o + Ponto{bfv / 2, yT}, o + Ponto{xc, yT - Lc}, kVertical);
  } else if (VigaSobe(alfa)) {
    // Under a rising beam the angle's text stands on the column's near side: the column's title
    // goes to its far side, reading towards the column.
    f.Chamada(o + Ponto{-dp / 2, -0.7 * B}, o + Ponto{-dp / 2 - cE, -0.7 * B}, kBrancos8, kInferiorDireito);
    f.Titulo(o + Ponto{-dp / 2 - cE, -0.7 * B}, "PILAR", pilar.Designacao, pilar.Aco, false);
  } else {
    f.Chamada(o + Ponto{dp / 2, -0.7 * B}, o + Ponto{dp / 2 + cE, -0.7 * B}, kBrancos8);
    f.Titulo(o + Ponto{dp / 2 + cE, -0.7 * B}, "PILAR", pilar.Designacao, pilar.Aco);
  }
  const double lado = VigaSobe(alfa) ? -1.0 : 1.0;
  const Ponto v = extremo + rot(lado * dv / 2, -0.6 * B);
  f.Chamada(v, v + Ponto{0, lado * cE}, kBrancos9);
  f.Titulo(v + Ponto{cC, lado * cE}, "VIGA APOIADA", viga.Designacao, viga.Aco);
  if (!parafusada) {
    if (alma)
      f.Solda(o + Ponto{(twp + b) / 2, yT - Lc}, o + Ponto{bfp / 2 + cE, -dv / 2 - cC}, false, kFileteDosDoisLados, w);
    else
      f.Solda(o + Ponto{dp / 2 + b, yT - Lc / 2}, o + Ponto{dp / 2 + b + cE, yT - Lc / 2 - cC}, false,
              kFileteDosDoisLados, w);
  }
  if (!alma && vigaInclinada) {
    // Below the angle the callout would cross the beam's angle and its text: it points from the
    // angle's outer face up into the beam's web instead (the weld's leader runs down from there).
    const Ponto face = o + Ponto{xf + b, yT - Lc / 2};
    f.Chamada(face, face + Ponto{cE, cC / 2}, "PEÇA-A");
  } else if (!alma) {
    f.Chamada(o + Ponto{(dp + b) / 2, yT - Lc}, o + Ponto{(dp + b) / 2 + cE, -(dv / 2 + cE)}, "PEÇA-A");
  }

  // Plan at (X, -3A).
  const Ponto p{X, -Yp};
  vxDbObject* m3 = Desenho->LastObject();
  if (alma) pilar.Desenha(p.x, p.y, p.x, p.y + 1, 0, 0, 4, 0, nullptr);
  else pilar.Desenha(p.x, p.y, p.x + 1, p.y, 0, 0, 4, 0, nullptr);
  vxDbObject* m4 = Desenho->LastObject();
  viga.Desenha(p.x + xb, p.y, p.x + xb + B, p.y, 1, 2, 1, 0, nullptr);
  const Ponto c1 = p + Ponto{xf + b / 2, (twv + b) / 2}, c2 = p + Ponto{xf + b / 2, -(twv + b) / 2};
  cantoneira.Desenha(c1.x, c1.y, c1.x, c1.y, 0, 0, 4, 0, nullptr);
  cantoneira.Desenha(c2.x, c2.y, c2.x + 1, c2.y, 0, 0, 4, 0, nullptr);
  DesenhaFurosDoGrupo(kFurosDaPlanta, p.x, p.y);
  f.Chamada(p + Ponto{xf + e + B / 2, bfv / 2}, p + Ponto{xf + e + B / 2, bfv / 2 + cE}, "VIGA APOIADA");
  double wc = 0, hc = 0;
  if (Desenho->GetExtents(m3, m4, wc, hc, "PERFIL")) {
    f.Cota(alma ? cE + cC : cE, p + Ponto{-wc / 2, -hc / 2}, p + Ponto{-wc / 2, hc / 2}, kVertical);
    f.Cota(cE, p + Ponto{wc / 2, -hc / 2}, p + Ponto{-wc / 2, -hc / 2}, kHorizontal);
  }
  // On a column web the rows are dimensioned twice, from the column's flange faces (the outer chain)
  // and about the beam's web (the inner one): the inner chain runs on to the flange faces as well, so
  // that both are read from the same face and the span between the rows reads one number in both.
  Desenho->SetLayer("EIXO");
  f.Linha(p + Ponto{u1, g}, p + Ponto{u2, g});
  if (alma) f.Cota(cE, p + Ponto{u2, hc / 2}, p + Ponto{u2, g}, kVertical);
  f.Cota(cE, p + Ponto{u2, g}, p + Ponto{u2, 0}, kVertical);
  if (alma) f.Cota(cE, p + Ponto{u1, g}, p + Ponto{-wc / 2, hc / 2}, kVertical);
  Desenho->SetLayer("EIXO");
  f.Linha(p + Ponto{u1, -g}, p + Ponto{u2, -g});
  f.Cota(cE, p + Ponto{u2, 0}, p + Ponto{u2, -g}, kVertical);
  if (alma) f.Cota(cE, p + Ponto{u2, -g}, p + Ponto{u2, -hc / 2}, kVertical);
  if (alma) {
    f.Cota(cE, p + Ponto{-wc / 2, -hc / 2}, p + Ponto{u1, -g}, kVertical);
    f.Cota(cE + u1 + wc / 2, p + Ponto{u1, -g}, p + Ponto{u1, g}, kVertical);
  }

  // The loose angle.
  DesenhaPeca(DetalheDePeca::CantoneiraDeAlma(8.75 * A, 0, Lc, &cantoneira, e1, e2, s, phi, NumeroDeFuros(nReal), parafusada, parafuso, db));

  Salvo = Salva();
}

}  // namespace pelvarn
