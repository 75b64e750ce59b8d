// The beam-to-beam splice with bolted end plates (form femvvct): two beams of one I section, each
// welded to an end plate, the plates bolted together with 8, 10 or 16 bolts, optional triangular
// ribs between the flanges and the plates. One sheet: the title "DETALHE DA EMENDA", the
// elevation, the plan, the end-plate face, and the end plate "A" and a rib "B" as pieces.
// Lengths in mm of the form.

#include <algorithm>
#include <array>

#include "vuzarod/engines/DesenhoDeLigacao.h"
#include "vuzarod/engines/DimensoesDoDesenho.h"
#include "vuzarod/engines/ZuzVuzarodmento.h"

namespace pelvarn {

namespace {

namespace celula {
constexpr int hn = 10, tn = 11, tp = 13, W = 14, db = 15, aw = 17, e1 = 21, g = 22, e2 = 23;
constexpr int d = 28, bf = 29, tf = 30, tw = 31;
}  // namespace celula

// The end plate's holes by bolt count: rows inside the flanges (yi) or outside them (yo), at x in
// units of g, mirrored in x and y, or (x = 0) in y only.
struct FuroDaEmenda {
  double xPorG;
  bool externo;
};
struct LayoutDaEmenda {
  int parafusos;
  std::array<FuroDaEmenda, 4> furos;
  int quantos;
};
constexpr std::array<LayoutDaEmenda, 3> kLayouts = {{
    {8, {{{0.5, false}, {0.5, true}}}, 2},
    {10, {{{0.5, false}, {0.0, true}, {1.0, true}}}, 3},
    {16, {{{0.5, false}, {1.5, false}, {0.5, true}, {1.5, true}}}, 4},
}};
constexpr int kParafusosSemNumero = 8;  // a bolt-count text that is not a number

// The layout scale: the deepest of d and bf, its multiples for the views.
constexpr double kK = 1.5, kQ = 1.5, kX9 = 9.5, kX4 = 4.5;
constexpr double kCotaDaAltura = 25.0;  // the beam depth's dimension, close to the beam
constexpr int kContornoDaNervura = 3;  // a polygon mirrored about x
constexpr const char* kOnzeBrancos = "           ";

}  // namespace

void CZuzVuzarodmento::DesenhaFemvvct() {
  const int nb = InteiroDoTexto(TextoEscolhido("cbx_np")).value_or(kParafusosSemNumero);
  const bool nervuras = Marcado("cbx_nerv");

  CDPerfil& viga = *Perfil;
  PreenchePerfil(viga, Rotulo("lbl_perfil1"), AcoDaLinha(0), Valor(celula::d), Valor(celula::bf), Valor(celula::tf),
                 Valor(celula::tw));
  const double d = viga.d, bf = viga.bf, tw = viga.tw, tf = viga.EspessuraPrincipal();
  const double hn = Valor(celula::hn), tn = Valor(celula::tn), tp = Valor(celula::tp), W = Valor(celula::W);
  const double db = Valor(celula::db), aw = Valor(celula::aw), e1 = Valor(celula::e1), g = Valor(celula::g);
  const double e2 = Valor(celula::e2);
  Positivo(d, "a altura da viga");
  Positivo(bf, "a largura da mesa da viga");
  Positivo(tp, "a espessura da chapa de topo");
  Positivo(W, "a largura da chapa de topo");
  Positivo(db, "o diâmetro do parafuso");
  if (nervuras) {
    Positivo(hn, "a altura da nervura");
    Positivo(tn, "a espessura da nervura");
  }

  CDChapa& chapa = *Chapa;
  chapa.Aco = CortaTexto(AcoDaLinha(2), kCampoDaChapa);
  chapa.Parafuso = CortaTexto(Rotulo("Label36"), kCampoDaChapa);
  const double H = 2 * (e1 + e2) + d;
  Positivo(H, "a altura da chapa de topo");
  chapa.Largura = W;
  chapa.Altura = H;
  chapa.SetEspessura(tp);
  const double phi = db + kFolgaDoFuro;
  const double yi = d / 2 - tf - e1, yo = d / 2 + e1;
  for (const LayoutDaEmenda& l : kLayouts) {
    if (l.parafusos != nb) continue;
    for (int i = 0; i < l.quantos; ++i) {
      const FuroDaEmenda& furo = l.furos[static_cast<std::size_t>(i)];
      const double y = furo.externo ? yo : yi;
      if (furo.xPorG == 0.0)
        chapa.AdicionaFurosEspelhadosY(0.0, y, phi, 0.0);
      else
        chapa.AdicionaFurosEspelhadosXY(furo.xPorG * g, y, phi, 0.0);
    }
  }

  CCvDXF& m = *Desenho;
  const double xE = m.config.xEnrig, yE = m.config.yEnrig;
  CDChapa* nervura = nullptr;
  if (nervuras) {
    chapa.Filhas.push_back(std::make_unique<CDChapa>());
    nervura = chapa.Filhas.back().get();
    nervura->Aco = CortaTexto(AcoDaLinha(1), kCampoDaChapa);
    nervura->Tipo = kContornoDaNervura;
    nervura->SetEspessura(tn);
    nervura->DistX = 0.0;
    nervura->DistY = (d - tf) / 2;
    nervura->DistZ = 0.0;
    const std::array<Ponto, 5> v = {{{tp / 2 + hn, tf / 2},
                                     {tp / 2, tf / 2},
                                     {tp / 2, tf / 2 + hn},
                                     {tp / 2 + xE, tf / 2 + hn},
                                     {tp / 2 + hn, tf / 2 + yE}}};
    nervura->DefineNumVertices(static_cast<int>(v.size()));
    for (std::size_t i = 0; i < v.size(); ++i) {
      nervura->Vertices[i].x = v[i].x;
      nervura->Vertices[i].y = v[i].y;
    }
  }

  const double M = std::max(d, bf), K = kK * M, Q = kQ * K, X9 = kX9 * K, X4 = kX4 * K;
  DesenhoDeLigacao f(m);
  const double E = f.E, C = f.C;
  EscreveTitulo(-X9 / 4, 0.4 * X4, "DETALHE DA EMENDA", "EMENDA PARA TRANSPORTE", "ESC.: 1:10");

  // Elevation, the beam axis on y = 0.
  viga.Desenha(-Q - tp, 0, -tp, 0, 2, 1, 0, 0, nullptr);
  viga.Desenha(tp, 0, tp + Q, 0, 1, 2, 0, 0, nullptr);
  chapa.Desenha(static_cast<float>(tp / 2), 0.0f, 1, 1, 0.0, 1.0);
  chapa.Desenha(static_cast<float>(-tp / 2), 0.0f, 3, 1, 0.0, -1.0);
  f.Cota(kCotaDaAltura, {0.6 * Q, d / 2}, {0.6 * Q, -d / 2}, kVertical);
  f.Cota(E, {0, -H / 2}, {-tp, -H / 2}, kHorizontal);
  f.Cota(E, {tp, -H / 2}, {0, -H / 2}, kHorizontal);
  f.Chamada({tp, 0}, {tp + E, 0}, "CH. A");
  if (nervuras) {
    f.Chamada({tp + hn, d / 2 + yE}, {tp + hn + E, d / 2 + yE + C}, "CH. B");
    f.Chamada({tp + hn, -(d / 2 + yE)}, {tp + hn + E, -(d / 2 + yE + C)}, "CH. B");
    f.Chamada({tp + hn, d / 2 - (tf + yE)}, {tp + hn + E, d / 2 - (tf + yE + C)}, "CH. B");
    f.Cota(E, {-tp - hn, d / 2 + xE}, {-tp, d / 2 + hn}, kHorizontal);
    f.Cota(E, {-tp - hn, d / 2}, {-tp - xE, d / 2 + hn}, kVertical);
    f.Cota(E, {-tp - xE, -(d / 2 + hn)}, {-tp - hn, -d / 2}, kVertical);
    f.Cota(E, {-tp - hn, -d / 2}, {-tp - hn, d / 2}, kVertical);
  } else {
    f.Cota(E, {-tp, d / 2}, {-tp, H / 2}, kVertical);
    f.Cota(E, {-tp, -H / 2}, {-tp, -d / 2}, kVertical);
    f.Cota(E, {-tp, -d / 2}, {-tp, d / 2}, kVertical);
  }
  f.Chamada({tp + 0.7 * Q, d / 2}, {tp + 0.7 * Q, d / 2 + E}, kOnzeBrancos);
  f.Titulo({tp + 0.7 * Q + C, d / 2 + E}, "VIGA", viga.Designacao, viga.Aco);

  // Plan, the beam axis on y = yP.
  const double yP = -X4;
  viga.Desenha(-tp, yP, -Q - tp, yP, 1, 2, 1, 0, nullptr);
  viga.Desenha(tp, yP, tp + Q, yP, 1, 2, 3, 0, nullptr);
  chapa.Desenha(static_cast<float>(tp / 2), static_cast<float>(yP), 0, 1, 0.0, 1.0);
  chapa.Desenha(static_cast<float>(-tp / 2), static_cast<float>(yP), 2, 1, 0.0, -1.0);
  const double xPlanta = -0.3 * Q;
  f.Cota(E, {xPlanta, yP - bf / 2}, {xPlanta, yP}, kVertical);
  f.Cota(E, {xPlanta, yP}, {xPlanta, yP + bf / 2}, kVertical);
  f.Cota(E + C, {xPlanta, yP - bf / 2}, {xPlanta, yP + bf / 2}, kVertical);
  f.Chamada({0.3 * Q, yP - bf / 2}, {0.3 * Q, yP - (bf / 2 + E)}, "VIGA");

  // The end-plate face, centred at (xF, 0).
  const double xF = 0.8 * X9;
  viga.Desenha(xF, 0, xF, 1, 0, 0, 4, 0, nullptr);
  chapa.Desenha(static_cast<float>(xF), 0.0f, 4, 1, 1.0, 0.0);
  if (nervura != nullptr) {
    const double yn = (d - tf) / 2;
    auto nervuraEm = [&](double x, double y, double c) {
      nervura->Desenha(static_cast<float>(x), static_cast<float>(y), 3, 8, c, 0.0);
    };
    auto dosDoisLados = [&](double x, double y) {
      nervuraEm(x, y, 1.0);
      nervuraEm(x, y, -1.0);
    };
    for (double y : {yn, -yn})
      for (double x : {xF + (bf - tn) / 2, xF - (bf - tn) / 2}) dosDoisLados(x, y);
    if (nb == 16) {
      for (double x : {xF + g, xF - g})
        for (double y : {yn, -yn}) dosDoisLados(x, y);
    }
    if (nb == 8 || nb == 16) {
      nervuraEm(xF, yn, 1.0);
      nervuraEm(xF, -yn, -1.0);
    } else if (nb == 10) {
      for (double x : {xF + g / 2, xF - g / 2}) {
        nervuraEm(x, yn, 1.0);
        nervuraEm(x, -yn, -1.0);
      }
    }
  }
  const double xc = xF - bf / 2;
  f.Cota(E, {xc, -H / 2}, {xc, -d / 2}, kVertical);
  f.Cota(E, {xc, -d / 2}, {xc, d / 2}, kVertical);
  f.Cota(E, {xc, d / 2}, {xc, H / 2}, kVertical);
  f.Cota(E, {xF + bf / 2, -H / 2}, {xF, -H / 2}, kHorizontal);
  f.Cota(E, {xF, -H / 2}, {xF - bf / 2, -H / 2}, kHorizontal);
  // The plate's holes located in its face view, beyond the beam's dimensions.
  CotaColunasDaChapa(chapa, xF, 0, E + C);
  CotaFileirasDaChapa(chapa, xc, 0, E + C);
  f.Chamada({xF + W / 2, H / 2}, {xF + W / 2 + E, H / 2 + E}, "CH. A");
  f.Solda({xF + tw / 2, 0}, {xF + W / 2 + E, -E}, false, kFileteEmVolta, aw);

  DesenhaChapa(1.2 * X9, 0, chapa, "A", 0, db);
  if (nervura != nullptr) DesenhaChapa(1.2 * X9, -X4, *nervura, "B", 6, 0.0);
  Salvo = Salva();
}

}  // namespace pelvarn
