// Double web cleats, beam to beam (form flig5vv): a beam framing into the web of a supporting
// beam through two angles, one each side of its web, tops flush, the beam coped where it meets
// the supporting flanges. The angles are bolted to the supporting web and bolted or welded to
// the beam web. One sheet: the title, the end view, the loose angle "PEÇA-A" and the elevation.
// Lengths in mm of the form.

#include <algorithm>

#include "vuzarod/engines/DesenhoDeLigacao.h"
#include "vuzarod/engines/ZuzVuzarodmento.h"

namespace pelvarn {

namespace {

// The registered holes, by the view that draws them.
constexpr int kFurosDaVistaDeTopo = 0;
constexpr int kFurosDaElevacao = 2;
// Registered hole kinds: seen along the axis, seen from the side along x.
constexpr int kFuroDeFrente = 4, kFuroDeLado = 2;
constexpr double kComprimentoDoFuroDeFrente = 1.0;

}  // namespace

void CZuzVuzarodmento::VuzarodCantoneirasVigaViga() {
  const std::string parafuso = Rotulo("Label36");
  const double e1 = Valor(20), e2 = Valor(21), s = Valor(22), L1 = Valor(61);
  const bool parafusada = Marcado("cbx_parafusada");
  const int n = NumeroDeFuros(Valor(18));
  LeConfiguracoes();
  CDPerfil& apoio = *Perfil;
  CDPerfil& viga = *PerfilA;
  CDPerfil& cantoneira = *Perfil2;
  PreenchePerfil(apoio, Rotulo("lbl_perfil2"), AcoDaLinha(1), Valor(26), Valor(28), Valor(27), Valor(44));
  PreenchePerfil(viga, Rotulo("lbl_perfil1"), AcoDaLinha(0), Valor(10), Valor(13), Valor(11), Valor(12));
  const double b = Valor(17), t = Valor(16);
  PreencheCantoneira(cantoneira, Rotulo("Label70"), AcoDaLinha(2), b, t);
  const double db = Valor(19), e = Valor(23);
  const double da = apoio.d, bfa = apoio.bf, twa = apoio.tw;
  const double dv = viga.d, bfv = viga.bf, twv = viga.tw;

  const double phi = db + kFolgaDoFuro;
  const double Lc = (n - 1) * s + 2 * e2;
  const double A = da, L = 1.5 * A, X = 3.5 * A, Y = 2.5 * A;
  const double xf = twa / 2, xb = xf + e;
  const double yT = da / 2 - (L1 - e2);
  auto linhaDeFuros = [&](int i) { return yT - e2 - i * s; };
  const double u = twv / 2 + b;
  const double w = Valor(6);  // the leg of the cleats' fillet on the beam web, as the verification checks it
  const double yv = (da - dv) / 2;

  DesenhoDeLigacao f(*Desenho);
  const double cE = f.E, cC = f.C;

  EscreveTitulo(-0.35 * X, 0.7 * Y, "DETALHE DE APOIO DA VIGA", "DET. DE LIGAÇÃO", "ESC.: 1:10");

  for (int i = 0; i < n; ++i) {
    const double yi = linhaDeFuros(i);
    if (parafusada) {
      RegistraFuro(kFurosDaElevacao, twa / 2 + b - e1, yi, kComprimentoDoFuroDeFrente, phi, kFuroDeFrente, "PERFIL");
      RegistraFuro(kFurosDaVistaDeTopo, 0, yi, twv + 2 * t, phi, kFuroDeLado, "PERFIL");
    }
    RegistraFuro(kFurosDaElevacao, t / 2, yi, twa + t, phi, kFuroDeLado, "PERFIL");
  }

  // End view at the origin.
  apoio.Desenha(-L, 0, L, 0, 2, 2, 2, 0, nullptr);
  viga.Desenha(0, yv, 0, yv + 1, 0, 0, 4, 0, nullptr);
  cantoneira.Desenha((twv + b) / 2, yT - Lc, (twv + b) / 2, yT, 1, 1, 1, 0, nullptr);
  cantoneira.Desenha(-(twv + b) / 2, yT, -(twv + b) / 2, yT - Lc, 1, 1, 1, 0, nullptr);
  for (int i = 0; i < n; ++i) {
    const double yi = linhaDeFuros(i);
    Desenho->SetLayer("PERFIL");
    Desenho->AddSolidCircle(-(u - e1), yi, phi / 2, 256);
    Desenho->AddSolidCircle(u - e1, yi, phi / 2, 256);
    Desenho->SetLayer("EIXO");
    f.Linha({-u, yi}, {-twv / 2, yi});
    f.Linha({u, yi}, {twv / 2, yi});
  }
  f.Linha({-(u - e1), yT}, {-(u - e1), yT - Lc});
  f.Linha({u - e1, yT}, {u - e1, yT - Lc});
  DesenhaFurosDoGrupo(kFurosDaVistaDeTopo, 0, 0);
  const double fundo = da / 2 - dv;
  f.Cota(cE, {-u, yT - e2}, {-bfv / 2, da / 2}, kVertical);
  f.Cota(kCotaDoPerfil, {-0.7 * L, -da / 2}, {-0.7 * L, da / 2}, kVertical);
  f.Cota(cE, {b, yT}, {b, yT - Lc}, kVertical);
  f.Cota(cE + cC, {bfv / 2, fundo}, {-bfv / 2, fundo}, kHorizontal);
  f.Cota(cE, {bfv / 2, fundo}, {0, fundo}, kHorizontal);
  f.Cota(cE, {0, fundo}, {-bfv / 2, fundo}, kHorizontal);
  // The hole columns' chain, cC under the angles' foot; where its texts (set above its line) would
  // stand on the supported beam's leader at yl, it goes under the beam's bottom flange instead.
  const double yl = fundo + 3 * viga.EspessuraPrincipal();
  const double pe = yT - Lc;
  double cadeia = pe - cC;
  if (cadeia <= yl && yl < cadeia + cC / 2) cadeia = fundo - cC / 2;
  f.Cota(pe - cadeia, {0, pe}, {-(u - e1), pe}, kHorizontal);
  f.Cota(pe - cadeia, {u - e1, pe}, {0, pe}, kHorizontal);
  f.Chamada({-0.6 * L, da / 2}, {-0.6 * L, da / 2 + cE}, kBrancos10, kMeioEsquerdo);
  f.Titulo({-0.6 * L + cC, da / 2 + cE}, "VIGA DE APOIO", apoio.Designacao, apoio.Aco);
  f.Chamada({twv / 2, yl}, {bfv, yl}, "", kMeioEsquerdo);
  Desenho->SetLayer("0");
  f.Linha({bfv, yl}, {bfv, -da / 2 - cE});
  f.Linha({bfv, -da / 2 - cE}, {bfv + kLinhaDoTitulo, -da / 2 - cE});
  f.Titulo({bfv + kAfastamentoDoTitulo, -da / 2 - cE}, "VIGA DE APOIADA", viga.Designacao, viga.Aco);
  // The loose angle's callout runs from the left angle's foot to below the supporting beam: beside the
  // angle its note would stand over the supporting beam's depth dimension.
  f.Chamada({-u, yT - Lc}, {-(u + cC), -da / 2 - cE}, "PEÇA-A", kInferiorDireito);

  // The loose angle.
  DesenhaPeca(DetalheDePeca::CantoneiraDeAlma(X, -Y, Lc, &cantoneira, e1, e2, s, phi, n, parafusada, parafuso, db));

  // Elevation at (X, 0), with the copes.
  const Ponto o{X, 0};
  apoio.Desenha(o.x, 0, o.x, 1, 0, 0, 4, 0, nullptr);
  vxDbObject* m1 = Desenho->LastObject();
  viga.Desenha(o.x + xb, yv, o.x + xb + 1.5 * L, yv, 1, 2, 2, 0, nullptr);
  vxDbObject* m2 = Desenho->LastObject();
  const double xr = bfa / 2 + rh, yr = da / 2 - rv, ys = -da / 2 + rv;
  // Each cope with its length from the beam's end and its depth from the beam's flange, as the shop
  // cuts it.
  const bool recorteSuperior = RecortaRetangulo(m1, m2, o.x + xr - kForaDoRecorte, yr, o.x + xr, yr + kForaDoRecorte);
  if (recorteSuperior) {
    Desenho->SetLayer("PERFIL");
    f.Linha(o + Ponto{xr, yr}, o + Ponto{xb, yr});
    f.Linha(o + Ponto{xr, yr}, o + Ponto{xr, da / 2});
  }
  const bool recorteInferior = RecortaRetangulo(m1, m2, o.x + xr - kForaDoRecorte, ys - kForaDoRecorte, o.x + xr, ys);
  if (recorteInferior) {
    f.Linha(o + Ponto{xr, ys}, o + Ponto{xb, ys});
    f.Linha(o + Ponto{xr, ys}, o + Ponto{xr, fundo});
  }
  cantoneira.Desenha(o.x + (twa + b) / 2, yT - Lc, o.x + (twa + b) / 2, yT, 1, 1, 1, 0, nullptr);
  DesenhaFurosDoGrupo(kFurosDaElevacao, o.x, o.y);
  Desenho->SetLayer("EIXO");
  for (int i = 0; i < n; ++i) {
    const double yi = linhaDeFuros(i);
    if (parafusada) f.Linha(o + Ponto{t / 2, yi}, o + Ponto{t / 2 + b, yi});
    f.Linha(o + Ponto{t / 2 - 2 * t, yi}, o + Ponto{t / 2 + 2 * t, yi});
  }
  const double xl = twa / 2 + b;
  if (parafusada) f.Linha(o + Ponto{xl - e1, yT}, o + Ponto{xl - e1, yT - Lc});
  f.Cota(cE, o + Ponto{-twa / 2, da / 2 - L1}, o + Ponto{-bfa / 2, da / 2}, kVertical);
  f.Cota(cE + cC, o + Ponto{-bfa / 2, -da / 2}, o + Ponto{-bfa / 2, da / 2}, kVertical);
  f.Cota(kCotaDoPerfil, o + Ponto{0.75 * L, da / 2}, o + Ponto{0.75 * L, fundo}, kVertical);
  f.Cota(cE, o + Ponto{xl, yT}, o + Ponto{xl, yT - Lc}, kVertical);
  if (recorteSuperior) {
    f.Cota(cE + 2 * cC, o + Ponto{xb, da / 2}, o + Ponto{xr, da / 2}, kHorizontal);
    f.Cota(cC, o + Ponto{xb, yr}, o + Ponto{xb, da / 2}, kVertical);  // at the beam's end, clear of the title
  }
  if (recorteInferior) {
    f.Cota(cC, o + Ponto{xr, fundo}, o + Ponto{xb, fundo}, kHorizontal);
    f.Cota(cC, o + Ponto{xb, fundo}, o + Ponto{xb, ys}, kVertical);  // clear of the weld symbol
  }
  // The beam-web holes' column from the beam's end, below the bottom cope's length.
  if (parafusada) f.Cota(2 * cC, o + Ponto{xl - e1, fundo}, o + Ponto{xb, fundo}, kHorizontal);
  if (!parafusada)
    f.Solda(o + Ponto{(twa + b) / 2, yT - Lc}, o + Ponto{(twa + b) / 2 + cC, yT - Lc - cC}, false, kFileteEmVolta, w);
  f.Chamada(o + Ponto{bfa / 4, da / 2}, o + Ponto{bfa / 4, da / 2 + cE}, kBrancos10, kMeioEsquerdo);
  f.Titulo(o + Ponto{bfa / 4 + cC, da / 2 + cE}, "VIGA DE APOIO", apoio.Designacao, apoio.Aco);
  f.Chamada(o + Ponto{0.7 * L, fundo}, o + Ponto{0.7 * L, fundo - cE}, kBrancos9, kMeioEsquerdo);
  f.Titulo(o + Ponto{0.7 * L + cC, fundo - cE}, "VIGA APOIADA", viga.Designacao, viga.Aco);

  Salvo = Salva();
}

}  // namespace pelvarn
