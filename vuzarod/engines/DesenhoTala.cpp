// The single web cleat (form flig3): a supported beam carried by one flat plate against its web,
// the plate welded to the support (a column, at its web or flange, or a supporting beam) and
// bolted or welded to the beam web. One sheet: the title, the end view, the elevation, the plate
// detail "A" and, for a column, the plan section. Lengths in mm of the form.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "vuzarod/engines/DesenhoDeLigacao.h"
#include "vuzarod/engines/ZuzVuzarodmento.h"

namespace pelvarn {

namespace {

// What the drawing reads of the form, in the form's own symbols.
struct EntradasDaTala {
  bool parafusada = false, duasLinhas = false, alma = false, pilar = false;
  double w1 = 0, w2 = 0;                  // weld sizes: cleat to beam web, cleat to support
  double dv = 0, bfv = 0, tfv = 0, twv = 0;  // supported beam
  double da = 0, bfa = 0, tfa = 0, twa = 0;  // supporting beam
  double dp = 0, bfp = 0, tfp = 0, twp = 0;  // column
  double e = 0;                // gap between support face and beam end
  double ht = 0, Lt = 0, tt = 0;  // cleat height, width, thickness
  int n = 0;                   // bolts per line
  double s = 0, g = 0, db = 0, e1 = 0, e2 = 0, L1 = 0;
  double alfa = 0;             // rad
};

}  // namespace

void CZuzVuzarodmento::VuzarodTala() {
  EntradasDaTala t;
  t.parafusada = Marcado("cbx_parafusada");
  t.duasLinhas = t.parafusada && Marcado("cbx_2l");
  t.alma = Marcado("cbx_alma");
  t.pilar = Marcado("cbx_vp");
  t.w1 = Valor(6), t.w2 = Valor(20);
  t.dv = Valor(10), t.bfv = Valor(11), t.tfv = Valor(12), t.twv = Valor(13);
  t.da = Valor(14), t.bfa = Valor(15), t.tfa = Valor(16), t.twa = Valor(17);
  t.dp = Valor(24), t.bfp = Valor(44), t.tfp = Valor(25), t.twp = Valor(26);
  t.e = Valor(18), t.ht = Valor(21), t.Lt = Valor(22), t.tt = Valor(23);
  t.n = NumeroDeFuros(Valor(27));
  t.s = Valor(28), t.g = Valor(29), t.db = Valor(30), t.e1 = Valor(31), t.e2 = Valor(32), t.L1 = Valor(61);
  t.alfa = AnguloDaViga(Valor(62), Edicao2008);

  CDPerfil& viga = *PerfilA;
  CDPerfil& apoio = *Perfil;
  CDChapa& tala = *Chapa;
  if (t.pilar) {
    PreenchePerfil(apoio, Rotulo("Label79"), AcoDaLinha(1), t.dp, t.bfp, t.tfp, t.twp);
  } else {
    t.alma = true;  // a beam frames into the supporting beam's web
    LeConfiguracoes();
    PreenchePerfil(apoio, Rotulo("Label74"), AcoDaLinha(1), t.da, t.bfa, t.tfa, t.twa);
  }
  PreenchePerfil(viga, Rotulo("Label73"), AcoDaLinha(0), t.dv, t.bfv, t.tfv, t.twv);
  tala.Aco = CortaTexto(AcoDaLinha(2), kCampoDaChapa);
  tala.Largura = t.Lt;
  tala.Altura = t.ht;
  tala.SetEspessura(t.tt);

  // The holes, in the cleat's own frame (its centre at the origin): the first line e1 from the
  // edge at +x, the second g nearer the support; each runs through the cleat and the beam web.
  if (t.parafusada) {
    tala.Parafuso = CortaTexto(Rotulo("Label36"), kCampoDaChapa);
    const int linhas = t.duasLinhas ? 2 : 1;
    const double phi = t.db + kFolgaDoFuro;
    for (int j = 0; j < linhas; ++j)
      for (int i = 0; i < t.n; ++i) tala.AdicionaFuro(t.Lt / 2 - t.e1 - j * t.g, t.ht / 2 - t.e2 - i * t.s, phi, t.twv);
  }

  DesenhoDeLigacao f(*Desenho);
  const double cE = f.E, cC = f.C;
  const double sa = std::sin(t.alfa), ca = std::cos(t.alfa);
  auto rot = [&](double x, double y) { return Ponto{x * ca - y * sa, x * sa + y * ca}; };

  if (t.pilar) {
    const double A = std::max(t.dp, t.dv);
    const double L = 4.5 * A, X = 6.6 * A, Y = 6 * A;
    const double H = t.alma ? -(t.dp - t.twp) / 2 : 0.0;
    const double xf = H + t.dp / 2, xb = xf + t.e;
    const double W1 = t.alma ? t.dp : t.bfp, W2 = t.alma ? t.bfp : t.dp;
    const double Delta = -(1 / sa - 1) * t.dv / 2, U = t.dv / (2 * sa);
    const double yT = t.dv / 2 - (t.L1 - t.e2);
    const double yC = t.parafusada ? yT - t.ht / 2 : 0.0;
    const std::string pilar = apoio.Designacao, acoPilar = apoio.Aco;
    // The beam's flanges in the elevation at x (from the column's axis): the upper (lado 1) or the
    // lower (lado -1), Delta +- U at the beam's end, sloping with the beam by tan(alpha - 90).
    auto mesaDaViga = [&](double x, double lado) { return Delta + lado * U - (x - xb) * ca / sa; };
    // The beam's top at x beyond its end: its top at the end, dv/2, or a rising beam's upper flange
    // where it has climbed above it.
    auto topoDaViga = [&](double x) { return std::max(t.dv / 2, mesaDaViga(x, 1.0)); };

    EscreveTitulo(-X / 4, Y / 2, "DETALHE DE APOIO DA VIGA", "DET. DE LIGAÇÃO", "ESC.: 1:10");

    // End view at the origin.
    apoio.Desenha(0, -L / 2, 0, L / 2, 2, 2, t.alma ? 2 : 1, 0, nullptr);
    CMath inclinada(4, 4);
    inclinada.SetIdentity();
    inclinada.PreScale(1.0f, static_cast<float>(1 / sa), 1.0f);
    viga.Desenha(0, Delta, 0, Delta + 1, 0, 0, 4, 0, &inclinada);
    tala.Desenha(static_cast<float>(-(t.twv + t.tt) / 2), static_cast<float>(yC), 1, 0, 0.0, -1.0);
    f.Chamada({W1 / 2, 0.4 * L}, {W1 / 2 + cE, 0.4 * L}, kBrancos8);
    f.Titulo({W1 / 2 + cE, 0.4 * L}, "PILAR", pilar, acoPilar);
    f.Cota(cE + cC, {W1 / 2, -t.dv / 2}, {-W1 / 2, -t.dv / 2}, kHorizontal);
    if (t.alma) {
      f.Cota(cE, {W1 / 2, -t.dv / 2}, {0, -t.dv / 2}, kHorizontal);
      f.Cota(cE, {0, -t.dv / 2}, {-W1 / 2, -t.dv / 2}, kHorizontal);
    }
    if (t.parafusada) {
      const double xt = -(t.tt + t.twv / 2);
      f.Cota(cE, {xt, yT}, {-t.bfv / 2, t.dv / 2}, kVertical);
      f.Cota((t.bfv - t.twv) / 2 + cE - t.tt, {xt, yT - t.ht}, {xt, yT}, kVertical);
    } else {
      f.Chamada({-(t.twv / 2 + t.tt), 0}, {-W1 / 2 - cE, cE}, "CH-A", kInferiorDireito);
    }

    // Elevation at (X, 0).
    const Ponto o{X, 0};
    vxDbObject* m1 = Desenho->LastObject();
    apoio.Desenha(o.x, -L / 2, o.x, L / 2, 2, 2, t.alma ? 1 : 2, 0, nullptr);
    double wc = 0, hc = 0;
    Desenho->GetExtents(m1, Desenho->LastObject(), wc, hc, "PERFIL");
    vxDbObject* m3 = Desenho->LastObject();
    viga.Desenha(o.x + xb - L * sa, Delta + L * ca, o.x + xb + 0.6 * L * sa, Delta - 0.6 * L * ca, 0, 2, 2, 0, nullptr);
    RecortaRetangulo(m3, Desenho->LastObject(), -10000, Delta - 10000, X + xb, Delta + 10000);
    Desenho->SetLayer("PERFIL");
    f.Linha(o + Ponto{xb, Delta - U}, o + Ponto{xb, Delta + U});
    if (std::fabs(t.alfa - std::numbers::pi / 2) > kToleranciaDoAngulo) {
      const Ponto r = o + Ponto{xb - t.tt, Delta - U - t.tt * std::tan(t.alfa - std::numbers::pi / 2)};
      Desenho->AddAngularDimension(cE, r.x, r.y, r.x, r.y - U, r.x + L * sa, r.y - L * ca, kCiano);
    }
    if (t.parafusada) {
      const Ponto c = o + Ponto{xf + t.Lt / 2, yC};
      tala.Desenha(static_cast<float>(c.x), static_cast<float>(c.y), 4, 1, 1.0, 0.0);
      tala.DesenhaContorno(c.x, c.y, 4);
      f.Cota(cE, o + Ponto{xf, t.dv / 2}, o + Ponto{xf + t.Lt, t.dv / 2 - t.L1}, kVertical);
      // Every hole of the cleat located from its edges: the columns under it, the rows at its welded
      // edge (its free side holds its label).
      CotaColunasDaChapa(tala, c.x, c.y, cE);
      CotaFileirasDaChapa(tala, c.x - tala.Largura / 2, c.y, cE);
    } else {
      tala.Desenha(static_cast<float>(o.x + xf + t.Lt / 2), 0.0f, 4, 1, 1.0, 0.0);
    }
    Desenho->HideInRectangle(m3, Desenho->LastObject(), o.x - wc / 2, -hc / 2, o.x + wc / 2, hc / 2);
    f.Chamada(o + Ponto{W2 / 2, -0.45 * L}, o + Ponto{W2 / 2 + cE, -0.45 * L}, "PILAR");
    f.Cota(kCotaDoPerfil, o + Ponto{-W2 / 2, -0.4 * L}, o + Ponto{W2 / 2, -0.4 * L}, kHorizontal);
    const Ponto extremo = o + Ponto{xb, Delta};
    f.Cota(kCotaDoPerfil, extremo + rot(t.dv / 2, -0.4 * L), extremo + rot(-t.dv / 2, -0.4 * L), kAlinhada);
    // The beam's title over its upper flange; a rising beam's under its lower one, where the beam
    // climbs away from the title set to the right.
    const double lado = VigaSobe(t.alfa) ? -1.0 : 1.0;
    const Ponto v = extremo + rot(lado * t.dv / 2, -0.38 * L);
    f.Chamada(v, v + Ponto{0, lado * cE}, kBrancos9);
    f.Titulo(v + Ponto{cC, lado * cE}, "VIGA APOIADA", viga.Designacao, viga.Aco);
    if (!t.alma || t.parafusada) {
      f.Chamada(o + Ponto{xf + t.Lt, yC}, o + Ponto{xf + t.Lt + cC, yC}, "CH-A");
      if (!t.parafusada) {
        f.Solda(o + Ponto{t.dp / 2, 0}, o + Ponto{t.dp / 2 - cE, -cE}, true, kFileteNoLado, t.w2);
        const double xs = t.bfp / 2 + cE;  // the weld symbol's elbow over the beam's top
        f.Solda(o + Ponto{t.dp / 2 + t.e, t.ht / 2}, o + Ponto{xs, topoDaViga(xs) + cE}, false, kFileteEmVolta, t.w1);
      } else if (!t.alma) {
        f.Solda(o + Ponto{t.dp / 2, yT - t.ht}, o + Ponto{t.dp / 2 + cE, yT - t.ht - cC}, false, kFileteDosDoisLados,
                t.w2);
        f.Cota(topoDaViga(xf + t.Lt) - yT + cE, o + Ponto{xf, yT}, o + Ponto{xf + t.Lt, yT}, kHorizontal);
      }
    } else {
      const double xd = xf + t.Lt;
      // The cleat's label under the beam's lower flange, where the flange stands at the label: a
      // rising beam's flange climbs there clear of its angle's arc, a falling one's drops below.
      const double xa = W2 / 2 + cE;
      f.Chamada(o + Ponto{xf + t.Lt / 2, -t.ht / 2}, o + Ponto{xa, mesaDaViga(xa, -1.0) - cE}, "CH-A");
      f.Cota(cE, o + Ponto{xd, t.dv / 2}, o + Ponto{xd, t.ht / 2}, kVertical);
      f.Cota(cE, o + Ponto{xd, t.ht / 2}, o + Ponto{xd, -t.ht / 2}, kVertical);
      f.Cota(cE, o + Ponto{xf, L / 2}, o + Ponto{xd, t.ht / 2}, kHorizontal);
      const double xs = t.bfp / 2 + cE;  // the weld symbol's elbow over the beam's top
      f.Solda(o + Ponto{(t.twp + t.Lt) / 2, t.ht / 2}, o + Ponto{xs, topoDaViga(xs) + cE}, false, kFileteEmVolta,
              t.w1);
    }

    // The plate detail and the plan swap places between the web and flange cases.
    const Ponto detalhe = t.alma ? Ponto{X, -Y} : Ponto{0, -Y};
    const Ponto p = t.alma ? Ponto{0, -Y} : Ponto{X, -Y};
    DesenhaChapa(detalhe.x, detalhe.y, tala, "A", 0, 0.0);
    vxDbObject* m5 = Desenho->LastObject();
    apoio.Desenha(p.x, p.y, p.x + 1, p.y, 0, 0, 4, 0, nullptr);
    wc = hc = 0;
    Desenho->GetExtents(m5, Desenho->LastObject(), wc, hc, "PERFIL");
    f.Cota(cE, p + Ponto{-wc / 2, hc / 2}, p + Ponto{wc / 2, hc / 2}, kHorizontal);
    f.Cota(cE, p + Ponto{-wc / 2, 0}, p + Ponto{-wc / 2, hc / 2}, kVertical);
    f.Cota(cE, p + Ponto{-wc / 2, -hc / 2}, p + Ponto{-wc / 2, 0}, kVertical);
    if (t.alma) {
      const Ponto c = p + Ponto{-(t.tt + t.twv) / 2, -(t.twp + t.Lt) / 2};
      tala.Desenha(static_cast<float>(c.x), static_cast<float>(c.y), 0, 8, 0.0, 1.0);
      f.Cota(cE, p + Ponto{wc / 2, -hc / 2}, p + Ponto{-t.twv / 2, -t.twp / 2}, kHorizontal);
      f.Cota(cE, p + Ponto{-t.twv / 2, -t.twp / 2}, p + Ponto{-wc / 2, -hc / 2}, kHorizontal);
      f.Cota(kCotaDoPerfil, p + Ponto{-t.twv / 2, -(t.twp + t.Lt) / 2},
             p + Ponto{-t.twv / 2 - t.tt, -(t.twp + t.Lt) / 2}, kHorizontal);
      f.Solda(p + Ponto{-t.twv / 2 - t.tt, -t.twp / 2}, p + Ponto{-(wc / 2 + cE), -(hc / 2 + cE)}, true,
              kFileteDosDoisLados, t.w2);
    } else {
      const Ponto c = p + Ponto{(wc + t.Lt) / 2, -(t.tt + t.twv) / 2};
      tala.Desenha(static_cast<float>(c.x), static_cast<float>(c.y), 0, 8, 1.0, 0.0);
      f.Cota(cE + cC, p + Ponto{wc / 2, hc / 2}, p + Ponto{wc / 2 + t.Lt, -t.twv / 2}, kVertical);
      f.Cota(cE + cC, p + Ponto{wc / 2 + t.Lt, -t.twv / 2}, p + Ponto{wc / 2, -hc / 2}, kVertical);
      f.Cota(cE, p + Ponto{wc / 2 + t.Lt, -t.twv / 2}, p + Ponto{wc / 2 + t.Lt, -(t.tt + t.twv / 2)}, kVertical);
    }
  } else {
    const double A = std::max(t.da, t.dv);
    const double L = 2.25 * A, X = 6 * A, Y = 4.5 * A;
    const double H = -(t.da - t.twa) / 2;
    const double xf = t.twa / 2, xb = xf + t.e;
    const double yv = (t.da - t.dv) / 2;
    const double yC = t.parafusada ? (t.da - t.ht) / 2 - (t.L1 - t.e2) : (t.da - t.ht) / 2 - t.L1;
    const double topo = t.da / 2;

    EscreveTitulo(-X / 4, Y / 2, "DETALHE DE APOIO DA VIGA", "DET. DE LIGAÇÃO", "ESC.: 1:10");

    // End view at the origin: the supporting beam along the view, the beam's section, the cleat.
    apoio.Desenha(-L, 0, L, 0, 2, 2, 2, 0, nullptr);
    viga.Desenha(0, yv, 0, yv + 1, 0, 0, 4, 0, nullptr);
    tala.Desenha(static_cast<float>(-(t.twv + t.tt) / 2), static_cast<float>(yC), 1, 0, 0.0, -1.0);
    if (t.parafusada) f.Cota(cE, {-(t.twa / 2 + t.tt), topo - t.L1}, {-t.bfv / 2, topo}, kVertical);
    f.Cota(kCotaDoPerfil, {-L / 2, -topo}, {-L / 2, topo}, kVertical);
    f.Chamada({t.bfv, -topo}, {t.bfv, -topo - cE}, kBrancos10, kMeioEsquerdo);
    f.Titulo({t.bfv + cC, -topo - cE}, "VIGA DE APOIO", apoio.Designacao, apoio.Aco);
    const double xl = t.twv / 2 + 0.75 * t.bfv, yl = topo - kRebaixoDoRotulo;
    f.Chamada({t.twv / 2, yl}, {xl, yl}, "", kMeioEsquerdo);
    Desenho->SetLayer("0");
    f.Linha({xl, yl}, {xl, topo + cE});
    f.Linha({xl, topo + cE}, {xl + kLinhaDoTitulo, topo + cE});
    f.Titulo({xl + cC, topo + cE}, "VIGA APOIADA", viga.Designacao, viga.Aco);

    DesenhaChapa(X, -Y, tala, "A", 0, t.db);

    // Elevation at (X, 0), with the copes cut where the beam reaches the supporting flanges.
    const Ponto o{X, 0};
    apoio.Desenha(o.x, 0, o.x, 1, 0, 0, 4, 0, nullptr);
    vxDbObject* m1 = Desenho->LastObject();
    viga.Desenha(o.x + xb, yv, o.x + xb + 1.5 * L, yv, 1, 2, 2, 0, nullptr);
    vxDbObject* m2 = Desenho->LastObject();
    const double xr = t.bfa / 2 + rh, yr = topo - rv, ys = -topo + rv, fundo = topo - t.dv;
    const bool recorteSuperior =
        RecortaRetangulo(m1, m2, o.x + xr - kForaDoRecorte, yr, o.x + xr, yr + kForaDoRecorte);
    if (recorteSuperior) {
      Desenho->SetLayer("PERFIL");
      f.Linha(o + Ponto{xr, yr}, o + Ponto{xb, yr});
      f.Linha(o + Ponto{xr, yr}, o + Ponto{xr, topo});
    }
    const bool recorteInferior = RecortaRetangulo(m1, m2, o.x + xr - kForaDoRecorte, ys - kForaDoRecorte, o.x + xr, ys);
    if (recorteInferior) {
      f.Linha(o + Ponto{xr, ys}, o + Ponto{xb, ys});
      f.Linha(o + Ponto{xr, ys}, o + Ponto{xr, fundo});
    }
    // Each cope with its length from the beam's end and its depth from the beam's flange, and the
    // beam-web holes' columns from the beam's end, as the shop cuts and drills the beam: the top
    // cope's length under the supporting beam's title, the holes' chain below both beams and below
    // the bottom cope's length.
    if (recorteSuperior) {
      f.Cota(cC, o + Ponto{xb, topo}, o + Ponto{xr, topo}, kHorizontal);
      f.Cota(cC, o + Ponto{xb, yr}, o + Ponto{xb, topo}, kVertical);
    }
    if (recorteInferior) {
      f.Cota(cC, o + Ponto{xr, fundo}, o + Ponto{xb, fundo}, kHorizontal);
      f.Cota(cC, o + Ponto{xb, fundo}, o + Ponto{xb, ys}, kVertical);
    }
    if (t.parafusada) {
      const double abaixo = fundo - std::min(fundo, -topo) + (recorteInferior ? 2 : 1) * cC;
      double anterior = xb;  // the chain runs from the beam's end to the farther column
      for (int j = t.duasLinhas ? 1 : 0; j >= 0; --j) {
        const double xc = xf + t.Lt - t.e1 - j * t.g;
        f.Cota(abaixo, o + Ponto{xc, fundo}, o + Ponto{anterior, fundo}, kHorizontal);
        anterior = xc;
      }
    }
    const Ponto c = o + Ponto{xf + t.Lt / 2, yC};
    if (t.parafusada) {
      tala.DesenhaContorno(c.x, c.y, 4);
      tala.Desenha(static_cast<float>(c.x), static_cast<float>(c.y), 4, 1, 1.0, 0.0);
      f.Cota(cE, o + Ponto{xf + t.Lt, topo}, o + Ponto{xf + t.Lt, topo - t.L1}, kVertical);
      f.Cota(cE, o + Ponto{t.twa / 2, topo - (t.L1 - t.e2)}, o + Ponto{-t.bfa / 2, topo}, kVertical);
      // Every row located along the cleat: a chain from its lower edge through each row to its upper
      // edge, in line with the cleat's top below the supporting beam's top.
      CotaFileirasDaChapa(tala, o.x + t.twa / 2, c.y, (t.twa + t.bfa) / 2 + cE);
    } else {
      tala.Desenha(static_cast<float>(c.x), static_cast<float>(c.y), 4, 1, 1.0, 0.0);
    }
    f.Cota(cE + cC, o + Ponto{-t.bfa / 2, -topo}, o + Ponto{-t.bfa / 2, topo}, kVertical);
    f.Chamada(o + Ponto{0, topo}, o + Ponto{0, topo + 2 * cE}, kBrancos10, kMeioEsquerdo);
    f.Titulo(o + Ponto{cC, topo + 2 * cE}, "VIGA DE APOIO", apoio.Designacao, apoio.Aco);
    f.Chamada(o + Ponto{0.7 * L, topo - t.dv}, o + Ponto{0.7 * L, topo - t.dv - cE}, kBrancos9, kMeioEsquerdo);
    f.Titulo(o + Ponto{0.7 * L + cC, topo - t.dv - cE}, "VIGA APOIADA", viga.Designacao, viga.Aco);
    f.Cota(kCotaDoPerfil, o + Ponto{H + 1.4 * L, topo}, o + Ponto{H + 1.4 * L, topo - t.dv}, kVertical);
    if (t.parafusada) {
      f.Chamada(o + Ponto{xf + t.Lt, yC}, o + Ponto{xf + t.Lt + cE, yC - cC}, "CH-A");
      f.Solda(o + Ponto{xf, yC}, o + Ponto{xf + t.Lt + cE, yC - 2 * cC}, false, kFileteDosDoisLados, t.w2);
    } else {
      const double xd = xf + t.Lt;
      f.Chamada(o + Ponto{xf + t.Lt / 2, (t.da - t.dv - t.ht) / 2}, o + Ponto{xf + t.Lt / 2, -topo - cE}, "CH-A",
                kInferiorDireito);
      f.Solda(o + Ponto{t.twa / 2, yC}, o + Ponto{t.twa / 2 - cE, yC - cC}, true, kFileteDosDoisLados, t.w2);
      f.Cota(cE, o + Ponto{xd, topo}, o + Ponto{xd, topo - t.L1}, kVertical);
      f.Cota(cE, o + Ponto{xd, topo - t.L1}, o + Ponto{xd, topo - (t.L1 + t.ht)}, kVertical);
      f.Cota(cE, o + Ponto{xd, topo - (t.L1 + t.ht)}, o + Ponto{xd, topo - t.dv}, kVertical);
      f.Solda(o + Ponto{xf + t.Lt / 2, (t.da - t.dv + t.ht) / 2}, o + Ponto{xf + t.Lt / 2 + cE, topo + cE}, false,
              kFileteEmVolta, t.w1);
    }
  }

  Salvo = Salva();
}

}  // namespace pelvarn
