// The flexible end plate, beam to column (form lfce): a beam, inclined to the column by 60 to
// 120 degrees, welded to an end plate bolted to the column flange with 4 to 12 bolts in two
// columns. One sheet: the title, the face view, the side view, the top view and the plate "A".
// Lengths in mm of the form.

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>

#include "platform/vcl/StdCtrls.h"
#include "vuzarod/engines/DesenhoDeLigacao.h"
#include "vuzarod/engines/ZuzVuzarodmento.h"

namespace pelvarn {

namespace {

// The hole layouts of the end plate by bolt count: its height is 2·(e2 [+ e3] [+ e4]) + kG·g;
// the rows (upper half, mirrored) are the outer row H/2 − e2, the centre row, H/2 − (e2 + e3)
// and H/2 − (e2 + e3 + e4), each where the layout has it.
struct LayoutDaChapa {
  int parafusos;
  double fatorDeG;   // g in the height
  bool comE3, comE4;  // e3, e4 in the height
  bool fileiraCentral, segundaFileira, terceiraFileira;
};

constexpr std::array<LayoutDaChapa, 5> kLayouts = {{
    {4, 1, false, false, false, false, false},
    {6, 2, false, false, true, false, false},
    {8, 1, true, false, false, true, false},
    {10, 0, true, true, true, true, false},
    {12, 1, true, true, false, true, true},
}};

// The layout of a bolt-count text: a whole number among the layouts; any other text, and any
// other count, draws the 4-bolt layout.
const LayoutDaChapa& LayoutDoTexto(const std::string& texto) {
  int n = 0;
  const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), n);
  if (erro == std::errc() && fim == texto.data() + texto.size()) {
    for (const LayoutDaChapa& l : kLayouts)
      if (l.parafusos == n) return l;
  }
  return kLayouts.front();
}

constexpr double kFolgaDaSoldaDaMesa = 10.0;  // the flange weld's leader starts this far right of the face

}  // namespace

void CZuzVuzarodmento::DesenhaLfce() {
  const double db = Valor(10);
  const double dh = db + kFolgaDoFuro;
  const double alfa = AnguloDaViga(Valor(62), false);
  CDPerfil& pilar = *Perfil;
  CDPerfil& viga = *PerfilA;
  PreenchePerfil(pilar, Rotulo("lbl_perfil2"), AcoDaLinha(1), Valor(12), Valor(13), Valor(14), Valor(15));
  PreenchePerfil(viga, Rotulo("lbl_perfil1"), AcoDaLinha(0), Valor(16), Valor(17), Valor(18), Valor(19));
  CDChapa& chapa = *Chapa;
  chapa.Aco = CortaTexto(AcoDaLinha(2), kCampoDaChapa);
  chapa.Parafuso = CortaTexto(Rotulo("Label36"), kCampoDaChapa);
  const auto* np = dynamic_cast<const vcl::TComboBox*>(&Controle("cbx_np"));
  std::string textoDeN;
  if (np != nullptr && np->ItemIndex() >= 0 && np->ItemIndex() < np->Items().Count())
    textoDeN = np->Items()[np->ItemIndex()];
  const LayoutDaChapa& layout = LayoutDoTexto(textoDeN);

  const double t = Valor(27), s = Valor(28), g = Valor(29), e1 = Valor(30), e2 = Valor(31), e3 = Valor(32);
  const double e4 = Valor(55);
  const double W = 2 * e1 + s;
  const double H = 2 * (e2 + (layout.comE3 ? e3 : 0) + (layout.comE4 ? e4 : 0)) + layout.fatorDeG * g;
  chapa.Tipo = 0;
  chapa.Largura = W;
  chapa.Altura = H;
  chapa.SetEspessura(t);
  const double extra = pilar.EspessuraPrincipal();
  chapa.AdicionaFurosEspelhadosXY(s / 2, H / 2 - e2, dh, extra);
  if (layout.fileiraCentral) chapa.AdicionaFurosEspelhadosX(s / 2, 0, dh, extra);
  if (layout.segundaFileira) chapa.AdicionaFurosEspelhadosXY(s / 2, H / 2 - (e2 + e3), dh, extra);
  if (layout.terceiraFileira) chapa.AdicionaFurosEspelhadosXY(s / 2, H / 2 - (e2 + e3 + e4), dh, extra);

  const double dc = pilar.d, bc = pilar.bf, d = viga.d, b = viga.bf;
  const double sa = std::sin(alfa), ca = std::cos(alfa);
  const double yb = -(d / 2) * (1 / sa - 1);
  const double m = std::max(dc, d), L = 1.5 * m;
  DesenhoDeLigacao f(*Desenho);
  const double E = f.E, C = f.C;
  const std::vector<double> alturas = chapa.PosicoesDosFuros(CDChapa::kTodosOsDiametros);
  const bool duasAlturas = alturas.size() == 2;
  auto girado = [&](double x, double y) {
    CPonto3D p;
    p.Define(x, y, 0);
    p.Gira(alfa);
    return Ponto{p.x, p.y};
  };

  EscreveTitulo(0, 2.5 * m, "DETALHE DE APOIO DA VIGA", "DET. DE LIGAÇÃO", "ESC.: 1:10");

  // Face view at the origin.
  pilar.Desenha(0, -L, 0, L, 2, 2, 1, 0, nullptr);
  CMath inclinada(4, 4);
  inclinada.SetIdentity();
  inclinada.PreScale(1.0f, static_cast<float>(1 / sa), 1.0f);
  viga.Desenha(0, yb, 0, yb + 1, 0, 0, 4, 0, &inclinada);
  chapa.Desenha(0.0f, 0.0f, 4, 1, 1.0, 0.0);
  chapa.DesenhaContorno(0, 0, 4);
  f.Chamada({bc / 2, -0.55 * L}, {bc / 2 + E, -0.55 * L}, "PILAR");
  f.Cota(kCotaDoPerfil, {-bc / 2, -0.8 * L}, {0, -0.8 * L}, kHorizontal);
  f.Cota(kCotaDoPerfil, {0, -0.8 * L}, {bc / 2, -0.8 * L}, kHorizontal);
  f.Chamada({W / 2, H / 2}, {bc / 2 + E, H / 2 + E}, "CH-A");
  DesenhaFurosDoGrupo(0, 0, 0);
  if (duasAlturas) {
    const double p0 = alturas[0], p1 = alturas[1];
    const double offset = bc > W ? (bc - W) / 2 + E : E;
    const double xo = bc > W ? -W / 2 : -bc / 2;
    f.Cota(offset, {xo, p1}, {-b / 2, d / 2}, kVertical);
    f.Cota(offset, {xo, p0}, {-b / 2, p1}, kVertical);
    f.Cota(offset, {-b / 2, -d / 2}, {xo, p0}, kVertical);
  }

  // Side view at (3.5 m, 0).
  const double xs = 3.5 * m;
  pilar.Desenha(xs, -0.8 * L, xs, 0.8 * L, 2, 2, 2, 0, nullptr);
  vxDbObject* m1 = Desenho->LastObject();
  const Ponto A{xs + dc / 2 + t, yb};
  const Ponto u{sa, -ca};
  viga.Desenha(A.x - L * u.x, A.y - L * u.y, A.x + L * u.x, A.y + L * u.y, 0, 2, 2, 0, nullptr);
  RecortaRetangulo(m1, Desenho->LastObject(), -10000, yb - 10000, A.x, yb + 10000);
  const double k = (d / 2) / sa;
  Desenho->SetLayer("PERFIL");
  f.Linha({A.x, yb - k}, {A.x, yb + k});
  if (std::fabs(alfa - std::numbers::pi / 2) > kToleranciaDoAngulo) {
    const Ponto V{A.x - t, yb - k - t * std::tan(alfa - std::numbers::pi / 2)};
    Desenho->AddAngularDimension(E, V.x, V.y, V.x, V.y - k, V.x + L * u.x, V.y + L * u.y, kCiano);
  }
  constexpr int kFuracaoEmPe = 33;  // the plate's holes, and the flag that stands it edge-on
  chapa.Desenha(static_cast<float>(xs + (dc + t) / 2), 0.0f, 1, kFuracaoEmPe, 0.0, 1.0);
  f.Solda({xs + dc / 2 + t, 0}, {xs + dc / 2 + t + E, 0}, false, kFileteDosDoisLados, Valor(6));
  f.Solda({xs + dc / 2 + kFolgaDaSoldaDaMesa, d / 2}, {xs + dc / 2 + kFolgaDaSoldaDaMesa, d / 2 + E}, false,
          kFileteNoLado, Valor(20));
  f.Cota(kCotaDoPerfil, {xs - dc / 2, 0}, {xs + dc / 2, 0}, kHorizontal);
  DesenhaFurosDoGrupo(1, xs, 0);
  f.Cota(kCotaDoPerfil, A + girado(d / 2, -0.8 * L), A + girado(-d / 2, -0.8 * L), kAlinhada);
  const Ponto rotulo = A + girado(d / 2, -0.5 * L);
  f.Chamada(rotulo, rotulo + Ponto{0, E}, kBrancos9);
  f.Titulo(rotulo + Ponto{C, E}, "VIGA APOIADA", viga.Designacao, viga.Aco);
  f.Chamada({xs - dc / 2, 0.2 * L}, {xs - dc / 2 - E, 0.2 * L}, kBrancos8, kInferiorDireito);
  f.Titulo({xs - dc / 2 - E, 0.2 * L}, "PILAR", pilar.Designacao, pilar.Aco, false);
  if (duasAlturas) {
    const double xe = xs + dc / 2 + t;
    f.Cota(E, {xe, d / 2}, {xe, alturas[1]}, kVertical);
    f.Cota(E, {xe, alturas[0]}, {xe, -d / 2}, kVertical);
  }

  // Top view at (3.5 m, -2.5 m).
  const double xt = 3.5 * m, yt = -2.5 * m;
  vxDbObject* m3 = Desenho->LastObject();
  pilar.Desenha(xt, yt, xt + 1, yt, 0, 0, 4, 0, nullptr);
  vxDbObject* m4 = Desenho->LastObject();
  viga.Desenha(xt + dc / 2 + t, yt, xt + dc / 2 + t + L, yt, 1, 2, 1, 0, nullptr);
  chapa.Desenha(static_cast<float>(xt + (dc + t) / 2), static_cast<float>(yt), 2, 1, 0.0, 1.0);
  const double xv = xt + (dc + L) / 2 + t;
  f.Chamada({xv, yt + b / 2}, {xv, yt + b / 2 + E}, "VIGA APOIADA");
  double w = 0, h = 0;
  if (Desenho->GetExtents(m3, m4, w, h, "PERFIL")) {
    f.Cota(E, {xt - w / 2, yt}, {xt - w / 2, yt + h / 2}, kVertical);
    f.Cota(E, {xt - w / 2, yt - h / 2}, {xt - w / 2, yt}, kVertical);
    f.Cota(E, {xt + w / 2, yt - h / 2}, {xt - w / 2, yt - h / 2}, kHorizontal);
  }
  const double xe = xt + dc / 2 + t;
  f.Cota(E, {xe, yt + s / 2}, {xe, yt}, kVertical);
  f.Cota(E, {xe, yt}, {xe, yt - s / 2}, kVertical);

  DesenhaChapa(7.7 * m, 0, chapa, "A", 0, db);

  Salvo = Salva();
}

}  // namespace pelvarn
