// The welded truss node (form flig11): a chord with up to three members (diagonal 1, the vertical,
// diagonal 2) welded straight on it or on a gusset plate with groove or fillet welds. One sheet:
// the title, the chord in elevation and in section, the gusset in face and edge views, each member
// at its angle with its section and the last one along the chord, and the gusset as plate "A".
// Lengths in mm of the form, angles in degrees.

#include <algorithm>
#include <array>
#include <cmath>

#include "vuzarod/engines/DesenhoDeLigacao.h"
#include "vuzarod/engines/DimensoesDoDesenho.h"
#include "vuzarod/engines/ZuzVuzarodmento.h"

namespace pelvarn {

namespace {

// What the form gives of one member: its presence, its profile label and steel element, the cells
// of d, bf, tf, tw, B, its angle, and its four weld lines (box, cell).
struct BarraDoNoSoldado {
  const char* presente;
  const char* rotulo;
  const char* elemento;
  std::array<int, 5> celulas;
  int angulo;
  std::array<const char*, 4> soldas;
  std::array<int, 4> celulasDasSoldas;
};

constexpr BarraDoNoSoldado kDiagonal1 = {"cbx_d1", "lbl_perfil1", "Diagonal 1", {26, 27, 28, 29, 30}, 21,
                                         {"cbx_d1_l1", "cbx_d1_l2", "cbx_d1_l3", "cbx_d1_l4"}, {13, 14, 15, 16}};
constexpr BarraDoNoSoldado kMontante = {"cbx_montante", "lbl_perfil2", "Montante", {31, 32, 33, 24, 34}, 56,
                                        {"cbx_m_l1", "cbx_m_l2", "cbx_m_l3", "cbx_m_l4"}, {3, 4, 55, 54}};
constexpr BarraDoNoSoldado kDiagonal2 = {"cbx_d2", "Label77", "Diagonal 2", {45, 46, 47, 48, 49}, 44,
                                         {"cbx_d2_l1", "cbx_d2_l2", "cbx_d2_l3", "cbx_d2_l4"}, {50, 51, 52, 53}};
constexpr std::array<int, 5> kCelulasDoBanzo = {39, 38, 37, 36, 35};
constexpr int kEx1 = 17, kEx2 = 18;
constexpr int kLg = 10, kHg = 12, kTg = 11, kHgSoldado = 25;

// The node kinds by their radio button, the first checked one winning; none checked draws the
// form's starting kind, straight on the chord.
constexpr std::array<std::pair<const char*, int>, 3> kTiposDeNo = {{
    {"rb_nobanzo", CZuzVuzarodmento::kNoDiretoNoBanzo},
    {"rb_gentalhe", CZuzVuzarodmento::kNoComGoussetDeEntalhe},
    {"rb_gfilete", CZuzVuzarodmento::kNoComGoussetDeFilete},
}};

constexpr double kMaiorPerfil = 1.5;    // the drawing size over the deepest profile
constexpr double kTamanhoMaximo = 800;  // the drawing size is never larger
constexpr double kGoussetNoTamanho = 3;  // the gusset's width and height in the drawing size
constexpr double kSecaoDoBanzo = 2.5;   // the chord's section, per drawing size
constexpr double kPassoDaSecao = 10.0;  // a section is drawn towards a point this far along x
constexpr double kTituloX = -0.2, kTituloY = 0.5;
constexpr double kMinimoDeHg = 0.0001;

bool AlturaNoBanzo(int tipo) {  // the chord's depth stands in its elevation
  return tipo == 5 || tipo == 6 || tipo == 11 || tipo == 26 || tipo == 27;
}

}  // namespace

void CZuzVuzarodmento::VuzarodNoSoldado() {
  int caso = kNoDiretoNoBanzo;
  for (const auto& [botao, tipo] : kTiposDeNo) {
    if (Marcado(botao)) {
      caso = tipo;
      break;
    }
  }
  const bool comGousset = caso != kNoDiretoNoBanzo;
  CDChapa& gousset = *Chapa;
  const double Lg = Valor(kLg), Hg = Valor(kHg), tg = Valor(kTg);
  if (comGousset) {
    PreparaGousset(Lg, Hg, tg);
    gousset.Aco = CortaTexto(AcoDoElemento("Gousset"), kCampoDaChapa);
  }
  const double hg = caso == kNoComGoussetDeFilete ? Valor(kHgSoldado) : 0.0;

  CDPerfil banzo, auxiliar;
  PreencheBarra(banzo, Rotulo("Label128"), AcoDoElemento("Banzo"), kCelulasDoBanzo, false);
  using Membro = MembroDoNo<BarraDoNoSoldado>;
  auto membros = MembrosDoNo(kDiagonal1, kDiagonal2, kMontante);
  double maisFundo = banzo.d;
  for (Membro& m : membros) {
    if (!m.presente) continue;
    PreencheBarra(m.perfil, Rotulo(m.forma.rotulo), AcoDoElemento(m.forma.elemento), m.forma.celulas, false);
    FacesDoBanzo(&m.perfil, banzo, caso, nullptr, nullptr);
    m.perfil.CompletaDimensoes();
    maisFundo = std::max(maisFundo, m.perfil.d);
  }
  const Membro& d1 = membros[0];
  const Membro& d2 = membros[1];
  const Membro& montante = membros[2];

  const double ex1 = Valor(kEx1), ex2 = Valor(kEx2);
  double S = (ex1 + ex2) / 2 + kMaiorPerfil * maisFundo;
  if (comGousset) S = std::max({S, kGoussetNoTamanho * Lg, kGoussetNoTamanho * Hg});
  S = std::min(std::trunc(S), kTamanhoMaximo);
  Positivo(S, "o tamanho do desenho do nó");
  const double xs = kSecaoDoBanzo * S;
  const double hc = AlturaNoBanzo(banzo.Tipo) ? banzo.d : banzo.bf;

  DesenhoDeLigacao f(*Desenho);
  EscreveTitulo(kTituloX * S, kTituloY * S + hg, "DETALHE DA LIGAÇÃO", "ESC.: 1:10", "");
  const double yc = comGousset ? (Hg + hc) / 2 - hg : 0.0;
  banzo.Desenha(S, yc, -S, yc, 2, 2, 3, 0, nullptr);
  banzo.Desenha(xs, yc, xs + kPassoDaSecao, yc, 0, 0, 4, 0, nullptr);
  double y0 = -hc / 2;
  if (comGousset) {
    gousset.Desenha(0.0f, 0.0f, 4, 1, 1.0, 0.0);
    double interna = 0.0, externa = 0.0;
    FacesDoBanzo(nullptr, banzo, caso, &interna, &externa);
    const double w = banzo.Tipo == 13 ? externa - tg : interna + tg;
    gousset.Desenha(static_cast<float>(xs - w / 2), 0.0f, 3, 0, 0.0, 1.0);
    gousset.Desenha(static_cast<float>(xs + w / 2), 0.0f, 3, 0, 0.0, 1.0);
    f.Cota(f.E, {-Lg / 2, Hg / 2}, {Lg / 2, Hg / 2}, kHorizontal);
    f.Cota(f.E, {Lg / 2, Hg / 2}, {Lg / 2, -Hg / 2}, kVertical);
    const double yDoCentroide = yc + hc / 2 - banzo.CentroDeGravidade();
    f.Cota(f.E + f.C, {Lg / 2, yDoCentroide}, {Lg / 2, -Hg / 2}, kVertical);
    if (hg > kMinimoDeHg) f.Cota(f.E + f.C, {-Lg / 2, Hg / 2 - hg}, {-Lg / 2, Hg / 2}, kVertical);
    y0 = -Hg / 2;
  }

  // The members, the last one drawn also along the chord.
  auto desenha = [&](const Membro& m, double excentricidade, bool elevacao, bool espelhado) {
    SoldasDaBarra soldas;
    const auto solda = [&](int i) { return Marcado(m.forma.soldas[i]) ? Valor(m.forma.celulasDasSoldas[i]) : 0.0; };
    soldas.l1 = solda(0);
    soldas.l2 = solda(1);
    const double angulo = espelhado ? AnguloDaBarraEspelhada(Valor(m.forma.angulo)) : Valor(m.forma.angulo);
    DesenhaBarra(m.perfil, banzo, angulo, m.perfil.B, soldas, excentricidade, auxiliar, xs, S, y0,
                 0.0, 0.0, elevacao, espelhado, caso);
  };
  if (d1.presente) desenha(d1, ex1, !montante.presente && !d2.presente, false);
  if (montante.presente) {
    desenha(montante, 0.0, !d2.presente, false);
  } else {
    Desenho->SetLayer("EIXO");
    f.Linha({0.0, banzo.bf / 2}, {0.0, -banzo.bf / 2});
  }
  if (d2.presente) desenha(d2, -ex2, true, true);

  if (comGousset) DesenhaChapa(0.0, -(2 * S + Lg), gousset, "A", 0, 0.0);
  CotaExcentricidade(caso);
  Salvo = Salva();
}

}  // namespace pelvarn
