// The tube splice (form femtc): a round tube whose end is flattened around a splice plate and
// bolted through it. One view along the tube: the splice plate (cut by a break line at a quarter
// of its width) with its holes and edge distances, the flattened end with its bolt pattern, the
// transition from round to flat, the round tube and its section. Read from the value block alone;
// lengths in mm of the form.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "vuzarod/engines/DesenhoDeLigacao.h"
#include "vuzarod/engines/DimensoesDoDesenho.h"
#include "vuzarod/engines/FamiliasDePerfil.h"
#include "vuzarod/engines/ZuzVuzarodmento.h"

namespace pelvarn {

namespace {

namespace celula {
constexpr int db = 11, nl = 12, nb = 14, e = 16, ea = 17, eb = 18, g = 19, s = 20, tc = 29, d = 31, t = 32;
}

constexpr double kRecorteAlem = 1000.0;       // the far sides of the rectangle that cuts the plate
constexpr double kComprimentoPorDiametro = 10, kComprimentoPorLado = 5;  // the tube length shown
constexpr double kPassoDaSecao = 10.0;

// A count of bolt lines from the value block, rounded to a whole number and bounded; none below 1.
int Linhas(double valor) { return NumeroDeFuros(std::round(valor)); }

}  // namespace

void CZuzVuzarodmento::DesenhaFemtc() {
  const double db = Valor(celula::db), e = Valor(celula::e), ea = Valor(celula::ea), eb = Valor(celula::eb);
  const double g = Valor(celula::g), s = Valor(celula::s), tc = Valor(celula::tc), d = Valor(celula::d);
  const double t = Valor(celula::t);
  const int nl = Linhas(Valor(celula::nl)), nb = Linhas(Valor(celula::nb));
  Positivo(nl, "o número de linhas de parafusos na direção da força");
  Positivo(nb, "o número de linhas de parafusos perpendiculares à força");
  Positivo(db, "o diâmetro do parafuso");
  const double phi = db + kFolgaDoFuro;  // the hole, drilled with the clearance of every drawing
  Positivo(d, "o diâmetro do tubo");
  Positivo(t, "a espessura do tubo");
  Positivo(tc, "a espessura da chapa");

  // The flattened end's width: the wall's mid-line perimeter laid flat around the plate.
  const double F = tc + (d - 3 * t - tc) * std::numbers::pi / 2 + 2 * t;
  const double W = 2 * ((nb - 1) * s + 2 * e), H = (nl - 1) * g + ea + eb;
  Positivo(W, "a largura da chapa");
  Positivo(H, "a altura da chapa");
  Positivo(F, "a largura do tubo achatado");
  const double L0 = std::max({kComprimentoPorDiametro * d, kComprimentoPorLado * W, kComprimentoPorLado * H});

  CDChapa& chapa = *Chapa;
  chapa.Largura = W;
  chapa.Altura = H;
  chapa.SetEspessura(tc);
  CDPerfil& tubo = *Perfil;
  tubo.Tipo = kTUBO;
  tubo.d = d;
  tubo.tw = t;
  tubo.CompletaDimensoes();

  CCvDXF& m = *Desenho;
  DesenhoDeLigacao f(m);
  // The bolt pattern of the flattened end, on the tube's side of the plate.
  const double A = -(W / 2 + e);
  const double comprimentoDasFileiras = (nb - 1) * s + 2 * e;
  for (int k = 0; k < nl; ++k) {
    const double yk = H / 2 - (k * g + ea);
    for (int i = 0; i < nb; ++i) {
      const double xi = i * s + e;
      chapa.AdicionaFuro(xi - W / 2, yk, phi, 0.0);
      m.SetLayer("PERFIL");
      m.AddSolidCircle(A - xi, yk, phi / 2, kCorPorCamada);
      if (k == nl - 1) {
        m.SetLayer("EIXO");
        f.Linha({A - xi, F / 2}, {A - xi, -F / 2});
      }
    }
    m.SetLayer("EIXO");
    f.Linha({A, yk}, {A - comprimentoDasFileiras, yk});
  }

  f.Cota(f.E, {A, -F / 2}, {A - e, -F / 2}, kHorizontal);
  f.Cota(f.E, {-W / 2 + e, -H / 2}, {-W / 2, -H / 2}, kHorizontal);
  for (int i = 1; i < nb; ++i) f.Cota(f.E, {-W / 2 + e + i * s, -H / 2}, {-W / 2 + e + (i - 1) * s, -H / 2}, kHorizontal);
  const double xl = -W / 2 + e + (nb - 1) * s;
  f.Cota(f.C, {xl, H / 2}, {xl, H / 2 - ea}, kVertical);
  f.Cota(f.C, {xl, -H / 2 + eb}, {xl, -H / 2}, kVertical);
  // The rows between, g apart: the chain ea, g, ..., eb locates every row and closes on H.
  for (int k = 1; k < nl; ++k) f.Cota(f.C, {xl, H / 2 - ea - (k - 1) * g}, {xl, H / 2 - ea - k * g}, kVertical);

  // The plate, shown up to a quarter of its width and cut there by a break line.
  chapa.Desenha(0.0f, 0.0f, 4, 1, 1.0, 0.0);
  chapa.DesenhaContorno(0, 0, 4);
  RecortaRetangulo(nullptr, m.LastObject(), W / 4, -kRecorteAlem, kRecorteAlem, kRecorteAlem);
  tubo.Matriz.SetIdentity();
  tubo.Matriz.RotateToDirection(1.0f, 0.0f);
  tubo.Matriz.PreTranslate(static_cast<float>(W / 4), 0.0f, 0.0f);
  m.SetLayer("EIXO");
  tubo.DesenhaInterrupcao(0, 0, H);

  // The tube's section with its diameter and wall.
  const double J = -(W / 2 + e + L0 / 2 + d);
  tubo.Desenha(J, 0, J + kPassoDaSecao, 0, 0, 2, 4, 0, nullptr);
  f.Cota(d / 2 + f.E, {J + d / 2, 0}, {J - d / 2, 0}, kHorizontal);
  f.Cota(f.E, {J + d / 2 - t, 0}, {J + d / 2, 0}, kHorizontal);

  // The round tube, its flattened end and the transition between them.
  tubo.Desenha(-(W + e + F), 0, -(W / 2 + e + L0 / 2), 0, 0, 2, 0, 0, nullptr);
  tubo.d = F;
  tubo.CompletaDimensoes();
  tubo.Desenha(-(W / 2 + e), 0, -(W + e), 0, 1, 0, 0, 0, nullptr);
  const double xa = -(W + e) - F, xb = -(W + e);
  m.SetLayer("PERFIL");
  f.Linha({xa, d / 2}, {xb, F / 2});
  f.Linha({xa, -d / 2}, {xb, -F / 2});
  m.SetLayer("L-HIDDEN");
  f.Linha({xa, d / 2 - t}, {xb, F / 2 - t});
  f.Linha({xa, -(d / 2 - t)}, {xb, -(F / 2 - t)});

  Salvo = Salva();
}

}  // namespace pelvarn
