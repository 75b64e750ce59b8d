// The extended end plate, beam to column flange (form flig7): the beam welded to an end plate
// bolted to the column flange with 8 or 16 bolts in four rows, optional ribs on the plate beyond
// the beam flanges, optional column stiffeners with a diagonal, optional backing plates behind
// the column flange. One sheet: the title, the end view, the elevation, the plan and every plate
// as a piece "A" to "E". Lengths in mm of the form.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "vuzarod/engines/DesenhoDeLigacao.h"
#include "vuzarod/engines/ZuzVuzarodmento.h"

namespace pelvarn {

namespace {

// Outline kinds stored in a plate's Tipo. The end plate and the backing plates are rectangles
// given by Largura and Altura; ribs and stiffeners carry a six-vertex polygon instead.
constexpr int kContornoRetangular = 0;
constexpr int kContornoEspelhadoEmY = 2;  // polygon, also drawn mirrored about y
constexpr int kContornoDeEnrijecedor = 4;
constexpr int kOitoParafusos = 0, kDezesseisParafusos = 1;  // items of cbx_np
constexpr int kBitDoCalco = 1;                              // cell 1: backing plates are used
constexpr int kAlturasDaCadeia = 4;                         // hole rows of the dimension chain

// The six vertices of a plate outline.
void DefineContorno(CDChapa& chapa, const std::array<Ponto, 6>& vertices) {
  // The vertex count is set before the loop writes into Vertices by index.
  chapa.DefineNumVertices(static_cast<int>(vertices.size()));
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    chapa.Vertices[i].x = vertices[i].x;
    chapa.Vertices[i].y = vertices[i].y;
  }
}

// The parent owns the new plate through a unique_ptr, so the returned reference, and the pointers
// the caller keeps to it, stay valid when further plates are added to the same parent. DistX and
// DistY start at zero.
CDChapa& NovaFilha(CDChapa& mae, int tipo, double espessura, const std::string& aco, double distZ) {
  mae.Filhas.push_back(std::make_unique<CDChapa>());
  CDChapa& filha = *mae.Filhas.back();
  filha.Tipo = tipo;
  filha.SetEspessura(espessura);
  filha.Aco = aco;
  filha.DistX = filha.DistY = 0.0;
  filha.DistZ = distZ;
  return filha;
}

// Once Posicoes is full, a further position is dropped silently; the bound keeps the write inside
// the array.
void AdicionaPosicao(CDChapa& chapa, double p) {
  if (chapa.NumPosicoes < static_cast<int>(chapa.Posicoes.size())) chapa.Posicoes[chapa.NumPosicoes++] = p;
}

}  // namespace

// Fits a bar of a given length and thickness (afastamento) into a box by shrinking and turning it
// in small steps. xAlvo limits the height B and yAlvo the width A, so the caller passes the height
// first. With a box 300 high and 400 wide and thickness 10, the start is L = 500 at atan(0.75): A
// = 406 and B = 308, neither fits, and L shrinks. Near 492.4 the width fits but the height does
// not, so the angle starts to fall.
void CZuzVuzarodmento::AjustaGiro(float xAlvo, float yAlvo, float comprimento, float angulo, float afastamento,
                                  float& comprimentoFinal, float& anguloFinal) {
  constexpr float kPassoDoAngulo = 0.001f, kMeioPassoDoAngulo = 0.0005f, kPassoDoComprimento = 0.1f;
  constexpr long kMaximoDePassos = 10'000'000;  // bounds a search that cannot end
  enum class Ultimo { Nenhum, Cresceu, Diminuiu };  // the last change of the angle
  float L = comprimento, a = angulo;
  Ultimo estado = Ultimo::Nenhum;
  for (long passo = 0; passo < kMaximoDePassos && L > 0.0f; ++passo) {
    const float A = L * std::cos(a) + afastamento * std::sin(a);  // the width it takes
    const float B = L * std::sin(a) + afastamento * std::cos(a);  // the height it takes
    // Both tests are strict: a bar that exactly touches the limit still counts as not fitting.
    const bool cabeEmX = xAlvo > B, cabeEmY = yAlvo > A;
    if (cabeEmX && cabeEmY) break;
    if (cabeEmX) {
      // The height has room and the width does not, so the bar is turned steeper. If the previous
      // turn went the other way, the search is swinging about an angle where this length cannot
      // fit: the bar is shortened too, and the angle moves only half a step, so that it does not
      // return to the same place.
      if (estado == Ultimo::Diminuiu) {
        L -= kPassoDoComprimento;
        a += kMeioPassoDoAngulo;
      } else {
        a += kPassoDoAngulo;
      }
      estado = Ultimo::Cresceu;
    } else if (cabeEmY) {
      if (estado == Ultimo::Cresceu) {
        L -= kPassoDoComprimento;
        a -= kMeioPassoDoAngulo;
      } else {
        a -= kPassoDoAngulo;
      }
      estado = Ultimo::Diminuiu;
    } else {
      // Neither direction fits, so turning cannot help. The last turn is left recorded, and a
      // swing is still recognised after any number of these shortenings.
      L -= kPassoDoComprimento;
    }
  }
  // The results are written however the loop ended, including when L ran down to zero or the steps
  // ran out.
  comprimentoFinal = L;
  anguloFinal = a;
}

// Reads the form, fills the two profiles, and builds the end plate with its ribs, stiffeners,
// diagonal and backing plates as child plates. Outlines and holes must be complete before the
// views start, because the same plate objects are drawn in the end view, the elevation, the plan
// and again as loose pieces. Optional plates stay null when not chosen, and the drawing code tests
// for that.
void CZuzVuzarodmento::VuzarodChapaTopo() {
  const double flags = Valor(1);
  // The finite test comes first because converting a NaN or an infinity to an integer is
  // undefined. The cell is a set of bits: 3 turns the backing plates on, 2 does not.
  const bool calco = std::isfinite(flags) && (static_cast<long>(std::trunc(flags)) & kBitDoCalco) != 0;
  const double ts = Valor(9), db = Valor(17), tch = Valor(18), w = Valor(21), R = Valor(36), bs = Valor(38);
  const double bch = Valor(39), e2 = Valor(40), e1 = Valor(41), g = Valor(42), s = Valor(43), tn = Valor(48);
  const double bn = Valor(52), tsd = Valor(63);
  const double alfa = AnguloDaViga(Valor(62), Edicao2008);
  const bool nervuras = Marcado("cbx_enr");
  const bool enrijecedores = Marcado("cbx_enri");
  const int parafusos = ItemEscolhido("cbx_np");

  CDPerfil& viga = *PerfilA;
  CDPerfil& pilar = *Perfil;
  PreenchePerfil(viga, Rotulo("Label70"), AcoDoElemento("Viga"), Valor(25), Valor(28), Valor(26), Valor(27));
  PreenchePerfil(pilar, Rotulo("Label71"), AcoDoElemento("Pilar"), Valor(32), Valor(31), Valor(29), Valor(30));
  const double dv = viga.d, bfv = viga.bf;
  const double dp = pilar.d, bfp = pilar.bf, twp = pilar.tw;
  const double tfv = viga.EspessuraPrincipal(), tfp = pilar.EspessuraPrincipal();

  const double phi = db + kFolgaDoFuro;
  const double sa = std::sin(alfa), ca = std::cos(alfa);
  // The beam's depth and flange thickness as measured on the vertical plate, which cuts a sloping
  // beam obliquely. With alfa at 60 degrees and dv = 300, l is 346.4 and m is 173.2.
  const double l = dv / sa, m = l / 2, o = tfv / sa;
  // Half a backing plate's thickness. It narrows the stiffeners and shifts them away from the
  // backed flange. With dp = 300, tfp = 15 and tch = 20, a stiffener has u = 125 and is centred at
  // -10, running from -135 to 115, where the backing plate begins.
  const double beta = calco ? tch / 2 : 0.0;
  // The sheet's spacing grows with the deeper profile: a depth of 400 gives C0 = 600, E = 900, Wx
  // = 2100 and Wy = 1500.
  const double Mx = std::max(dp, dv), C0 = 1.5 * Mx, E = 1.5 * C0, Wx = 3.5 * C0, Wy = 2.5 * C0;
  // Delta lowers the centre of the cut so that its top stays at dv / 2 whatever the slope, and its
  // bottom falls at dv / 2 - l. For dv = 300 at 60 degrees, Delta is -23.2 and U is 173.2, which
  // add up to 150.
  const double Delta = -(1 / sa - 1) * dv / 2, U = dv / (2 * sa);
  auto rot = [&](double x, double y) { return Ponto{x * ca - y * sa, x * sa + y * ca}; };

  // The end plate and what stands on it.
  CDChapa& topo = *Chapa;
  topo.Tipo = kContornoRetangular;
  topo.Aco = CortaTexto(AcoDoElemento("Chapa de topo"), kCampoDaChapa);
  topo.Parafuso = CortaTexto(Rotulo("Label36"), kCampoDaChapa);
  topo.Largura = bch;
  // Each outer bolt row stands g beyond the beam's flange, and the plate runs e1 past that row.
  // With l = 400, g = 50 and e1 = 40 the height is 580.
  topo.Altura = l + 2 * (g + e1);
  topo.SetEspessura(tch);
  CDChapa* nervura1 = nullptr;
  CDChapa* nervura2 = nullptr;
  if (nervuras) {
    const double z = tch / 2;
    // The rib beyond the flange, with x along the beam's depth and the second coordinate running
    // out from the plate. The last two vertices cut off the corner where flange and plate meet by
    // R, and the free ends keep a blunt edge of length R.
    const std::array<Ponto, 6> v = {{{-(dv / 2 + bn), z},
                                     {-(dv / 2 + bn), z + R},
                                     {-(dv / 2 + R), z + bn},
                                     {-dv / 2, z + bn},
                                     {-dv / 2, z + R},
                                     {-(dv / 2 + R), z}}};
    nervura1 = &NovaFilha(topo, kContornoEspelhadoEmY, tn, CortaTexto(AcoDoElemento("Nervuras"), kCampoDaChapa), z);
    DefineContorno(*nervura1, v);
    std::array<Ponto, 6> espelho = v;
    // Reflects the outline about the middle of the flange's thickness, giving the rib on the inner
    // side of the same flange. With dv = 400 and tfv = 12, the edge at -200 moves to -188, the
    // flange's inner face.
    for (Ponto& p : espelho) p.x = -(dv - tfv) - p.x;
    nervura2 = &NovaFilha(topo, kContornoEspelhadoEmY, tn, "", z);
    DefineContorno(*nervura2, espelho);
  }
  CDChapa* enrijecedor = nullptr;
  CDChapa* diagonal = nullptr;
  float Ld = 0.0f, tetaD = 0.0f;  // the diagonal's fitted length and angle
  if (enrijecedores) {
    const double u = dp / 2 - tfp - beta, v = -(twp / 2 + bs);
    const std::array<Ponto, 6> contorno = {{{u, v},
                                            {u, -(twp / 2 + R)},
                                            {u - R, -twp / 2},
                                            {R - u, -twp / 2},
                                            {-u, -(twp / 2 + R)},
                                            {-u, v}}};
    const std::string aco = CortaTexto(AcoDoElemento("Enrijecedores"), kCampoDaChapa);
    enrijecedor = &NovaFilha(topo, kContornoDeEnrijecedor, ts, aco, tch / 2);
    DefineContorno(*enrijecedor, contorno);
    const double Bw = 2 * u, Hd = dv - 2 * ts;
    const double teta = std::atan(Hd / Bw);
    // The diagonal starts as the corner-to-corner line of the panel, which is too long once its
    // thickness counts; the fit then returns the length and angle that are drawn.
    AjustaGiro(static_cast<float>(Hd), static_cast<float>(Bw), static_cast<float>(Bw / std::cos(teta)),
               static_cast<float>(teta), static_cast<float>(tsd), Ld, tetaD);
    diagonal = &NovaFilha(topo, kContornoDeEnrijecedor, tsd, aco, tch / 2);
    std::array<Ponto, 6> esticado = contorno;
    // Only x is scaled, so the span 2u becomes Ld while the width is kept. The corner cuts stretch
    // along with it: a factor of 1.5 makes a cut of 20 by 20 into 30 by 20.
    for (Ponto& p : esticado) p.x *= Ld / (2 * u);
    DefineContorno(*diagonal, esticado);
  }
  CDChapa* calcoDoPilar = nullptr;
  if (calco) {
    calcoDoPilar = &NovaFilha(topo, kContornoRetangular, tch, topo.Aco, 0.0);
    calcoDoPilar->Parafuso = topo.Parafuso;
    // One backing plate covers the bolts on one side of the column web at one beam flange: two
    // columns s apart with 16 bolts, one column with 8. Its height takes in the row above and the
    // row below the flange, plus e1 at each end.
    calcoDoPilar->Largura = parafusos == kDezesseisParafusos ? 2 * e2 + s : 2 * e2;
    calcoDoPilar->Altura = 2 * (e1 + g) + o;
  }
  // Any other choice in the list leaves the plates without holes or rib positions, and the height
  // chain of the end view is then skipped.
  if (parafusos == kOitoParafusos || parafusos == kDezesseisParafusos) {
    for (double y : {m + g, m - o - g}) {
      topo.AdicionaFurosEspelhadosXY(s / 2, y, phi, tfp);
      if (parafusos == kDezesseisParafusos) topo.AdicionaFurosEspelhadosXY(1.5 * s, y, phi, tfp);
    }
    if (calcoDoPilar != nullptr) {
      // With a single column the hole lies on the plate's own axis, so it is mirrored only between
      // the two rows.
      if (parafusos == kDezesseisParafusos) calcoDoPilar->AdicionaFurosEspelhadosXY(s / 2, o / 2 + g, phi, 0.0);
      else calcoDoPilar->AdicionaFurosEspelhadosY(0.0, o / 2 + g, phi, 0.0);
    }
    if (nervura1 != nullptr) {
      // Ribs stand between bolt columns: with s = 80 the columns are at 40 and 120, and the ribs
      // at 0 and 80. The inner rib gets no position at 0, where the beam's web already stands.
      AdicionaPosicao(*nervura1, 0.0);
      if (parafusos == kDezesseisParafusos) {
        AdicionaPosicao(*nervura1, s);
        AdicionaPosicao(*nervura2, s);
      }
      // When the beam's flange is at least as wide as the plate, another rib goes flush with the
      // flange's edge. Testing nervura1 above covers nervura2 as well, since both are created
      // together.
      if (bfv >= bch) {
        AdicionaPosicao(*nervura1, (bfv - tn) / 2);
        AdicionaPosicao(*nervura2, (bfv - tn) / 2);
      }
    }
  }

  DesenhoDeLigacao f(*Desenho);
  const double cE = f.E, cC = f.C;
  const double xE = Desenho->config.xEnrig, yE = Desenho->config.yEnrig;
  // The last two arguments give the plate's direction as a cosine and a sine: 1, 0 leaves it
  // unturned, 0, 1 is a quarter turn, and the diagonal passes those of its fitted angle.
  auto placa = [](CDChapa& c, Ponto p, int vista, int flags, double cx, double sx) {
    c.Desenha(static_cast<float>(p.x), static_cast<float>(p.y), vista, flags, cx, sx);
  };

  EscreveTitulo(0.4 * Wx, 0.8 * Wy, "DETALHE DE APOIO DA VIGA", "DET. DE LIGAÇÃO", "ESC.: 1:10");

  // End view at the origin.
  pilar.Desenha(0, -0.7 * E, 0, 0.7 * E, 2, 2, 1, 0, nullptr);
  CMath inclinada(4, 4);
  inclinada.SetIdentity();
  inclinada.PreScale(1.0f, static_cast<float>(1 / sa), 1.0f);
  viga.Desenha(0, Delta, 0, Delta + 1, 0, 0, 4, 0, &inclinada);
  placa(topo, {0, Delta}, 4, 1, 1, 0);
  topo.DesenhaContorno(0, Delta, 4);
  CotaColunasDaChapa(topo, 0, Delta, cE);
  f.Chamada({bfp / 2, -0.6 * E}, {bfp / 2 + cE, -0.6 * E}, "PILAR");
  f.Cota(kCotaDoPerfil, {-bfp / 2, 0.55 * E}, {bfp / 2, 0.55 * E}, kHorizontal);
  const std::vector<double> alturas = topo.PosicoesDosFuros(CDChapa::kTodosOsDiametros);
  if (alturas.size() == kAlturasDaCadeia) {
    const double K = -std::max(bfp, bch) / 2;
    // The chain relies on exactly four heights, lowest first, with the beam's two outer faces set
    // among them. For a level beam with l = 400, g = 50 and o = 12, the points -250, -200, -138,
    // 138, 200 and 250 read 50, 62, 276, 62 and 50.
    const double cadeia[] = {Delta + alturas[0], dv / 2 - l, Delta + alturas[1], Delta + alturas[2], dv / 2,
                             Delta + alturas[3]};
    for (std::size_t i = 0; i + 1 < std::size(cadeia); ++i) f.Cota(cE, {K, cadeia[i]}, {K, cadeia[i + 1]}, kVertical);
  }
  if (nervuras) {
    f.Solda({tn / 2, (dv + bn) / 2}, {bfp / 2 + cE, (dv + bn) / 2 + cE}, false, kFileteDosDoisLados, w);
    f.Solda({tn / 2, -(dv + bn) / 2}, {bfp / 2 + cE, -((dv + bn) / 2 + cE)}, false, kFileteDosDoisLados, w);
  }

  // Elevation at (Wx/2, 0).
  const Ponto o1{Wx / 2, 0};
  const double xb = dp / 2 + tch;
  pilar.Desenha(o1.x, -0.8 * E, o1.x, 0.8 * E, 2, 2, 2, 0, nullptr);
  // Taken before the beam is drawn, to mark where the beam's objects begin. The beam is drawn
  // through the plate to both sides, then cut at the plate's outer face and closed with a line.
  vxDbObject* m1 = Desenho->LastObject();
  viga.Desenha(o1.x + xb - E * sa, Delta + E * ca, o1.x + xb + E * sa, Delta - E * ca, 0, 2, 2, 0, nullptr);
  RecortaRetangulo(m1, Desenho->LastObject(), -10000, Delta - 10000, Wx / 2 + xb, Delta + 10000);
  Desenho->SetLayer("PERFIL");
  f.Linha(o1 + Ponto{xb, Delta - U}, o1 + Ponto{xb, Delta + U});
  if (std::fabs(alfa - std::numbers::pi / 2) > kToleranciaDoAngulo) {
    // The angle's vertex lies where the beam's lower edge, carried back through the plate, meets
    // the column's flange. At 60 degrees with a plate of 20, that is 11.5 above the edge's end on
    // the plate.
    const Ponto r = o1 + Ponto{xb - tch, Delta - U + tch * ca / sa};
    Desenho->AddAngularDimension(cE, r.x, r.y, r.x, r.y - U, r.x + E * sa, r.y - E * ca, kCiano);
  }
  placa(topo, o1 + Ponto{(dp + tch) / 2, Delta}, 1, 1, 0, 1);
  f.Chamada(o1 + Ponto{dp / 2 + tch, 0}, o1 + Ponto{dp / 2 + tch + cE, cC}, "CH. A");
  f.Cota(kCotaDoPerfil, o1 + Ponto{-dp / 2, 0.6 * E}, o1 + Ponto{dp / 2, 0.6 * E}, kHorizontal);
  f.Chamada(o1 + Ponto{dp / 2, -0.55 * E}, o1 + Ponto{dp / 2 + cE, -0.55 * E}, kBrancos15);
  f.Titulo(o1 + Ponto{dp / 2 + cE, -0.55 * E}, "PILAR", pilar.Designacao, pilar.Aco);
  const Ponto extremo = o1 + Ponto{xb, Delta};
  f.Cota(kCotaDoPerfil, extremo + rot(dv / 2, -E / 2), extremo + rot(-dv / 2, -E / 2), kAlinhada);
  // The title over the beam and its label under it; a rising beam the other way round, its title
  // under its lower flange (the beam climbs away from it) and its label over the upper one.
  const double lado = VigaSobe(alfa) ? -1.0 : 1.0;
  const Ponto v = extremo + rot(lado * dv / 2, -0.6 * E);
  f.Chamada(v, v + Ponto{0, lado * cE}, kBrancos9);
  f.Titulo(v + Ponto{cC, lado * cE}, "VIGA APOIADA", viga.Designacao, viga.Aco);
  const Ponto z = extremo + rot(-lado * dv / 2, -0.3 * E);
  f.Chamada(z, z + Ponto{0, -lado * cE}, "VIGA");
  if (enrijecedores) {
    // The stiffeners lie inside the beam's depth, their outer faces level with the flanges' outer
    // faces: for dv = l = 400 and ts = 12 they are centred at 194 and -194.
    placa(*enrijecedor, o1 + Ponto{-beta, (dv - ts) / 2}, 2, 1, 1, 0);
    placa(*enrijecedor, o1 + Ponto{-beta, (dv + ts) / 2 - l}, 2, 1, 1, 0);
    f.Cota(kCotaDoPerfil, o1 + Ponto{-dp / 4, dv / 2}, o1 + Ponto{-dp / 4, dv / 2 - l}, kVertical);
    placa(*diagonal, o1 + Ponto{-beta, Delta}, 2, 0, std::cos(tetaD), std::sin(tetaD));
  }
  if (calcoDoPilar != nullptr) {
    const double xk = (dp - tch) / 2 - tfp;
    placa(*calcoDoPilar, o1 + Ponto{xk, (dv + o) / 2 - l}, 1, 0, 0, 1);
    placa(*calcoDoPilar, o1 + Ponto{xk, (dv - o) / 2}, 1, 0, 0, 1);
    if (enrijecedores) {
      // For a level beam o equals tfv, and L2 comes to g + e1, the backing plate's reach beyond
      // the flange.
      const double xk2 = xk - tch / 2, L2 = (calcoDoPilar->Altura - tfv) / 2;
      f.Cota(cE, o1 + Ponto{xk2, dv / 2}, o1 + Ponto{xk2, dv / 2 + L2}, kVertical);
      f.Cota(cE, o1 + Ponto{xk2, dv / 2 - l - L2}, o1 + Ponto{xk2, dv / 2 - l}, kVertical);
    }
  }
  if (nervuras) {
    const double K = dp / 2 + tch + bn;
    f.Chamada(o1 + Ponto{K, -dv / 2 - yE}, o1 + Ponto{K + cE, -dv / 2 - cE - cC}, "CH. C");
    f.Chamada(o1 + Ponto{K, dv / 2 + yE}, o1 + Ponto{K + cE, dv / 2 + cE + cC}, "CH. C");
    f.Cota(cE, o1 + Ponto{K - bn + xE, dv / 2 + bn}, o1 + Ponto{K, dv / 2}, kVertical);
    f.Cota(cE, o1 + Ponto{K, dv / 2 - tfv}, o1 + Ponto{K - bn + xE, dv / 2 - bn - tfv}, kVertical);
    f.Cota(cE, o1 + Ponto{K, -dv / 2}, o1 + Ponto{K - bn + xE, -(dv / 2 + bn)}, kVertical);
    f.Cota(cE, o1 + Ponto{K - bn + xE, -(dv / 2 - bn - tfv)}, o1 + Ponto{K, tfv - dv / 2}, kVertical);
  }

  // Plan at (Wx/2, -Wy).
  const Ponto p{Wx / 2, -Wy};
  pilar.Desenha(p.x, p.y, p.x + 1, p.y, 0, 0, 4, 0, nullptr);
  viga.Desenha(p.x + xb, p.y, p.x + xb + E, p.y, 1, 2, 1, 0, nullptr);
  placa(topo, p + Ponto{(dp + tch) / 2, 0}, 2, 1, 0, 1);
  if (enrijecedores) {
    placa(*enrijecedor, p + Ponto{-beta, 0}, 4, 1, 1, 0);
    // The outline covers only one side of the column's web, so a second copy turned half round
    // fills the other side.
    placa(*enrijecedor, p + Ponto{-beta, 0}, 4, 0, -1, 0);
    f.Chamada(p + Ponto{0, bfp / 4}, p + Ponto{-cE, bfp / 2 + cC}, "CH. D", kInferiorDireito);
  }
  if (calcoDoPilar != nullptr) {
    // The offset matches the hole columns: with 16 bolts, s is midway between s / 2 and 1.5 s.
    const double yk = parafusos == kDezesseisParafusos ? s : s / 2;
    for (double sinal : {1.0, -1.0})
      placa(*calcoDoPilar, p + Ponto{(dp - tch) / 2 - tfp, sinal * yk}, 2, 0, 0, 1);
  }
  f.Chamada(p + Ponto{-dp / 2, bfp / 4}, p + Ponto{-dp / 2 - cE, bfp / 4}, "PILAR", kInferiorDireito);
  f.Chamada(p + Ponto{dp / 2 + tch, bfp / 4}, p + Ponto{dp / 2 + cE, 0.55 * bfv + cE}, "CH. A");
  if (calcoDoPilar != nullptr) {
    const double xc = dp / 2 - tch - tfp;
    f.Chamada(p + Ponto{xc, bfp / 4}, p + Ponto{xc - cE, 0.55 * bfp + cE}, "CH. B", kInferiorDireito);
    f.Chamada(p + Ponto{xc, -bfp / 4}, p + Ponto{xc - cE, -0.55 * bfp - cE}, "CH. B", kInferiorDireito);
  }
  const double xv = (dp + E) / 2 + tch;
  f.Chamada(p + Ponto{xv, -bfv / 2}, p + Ponto{xv, -bfv / 2 - cE}, "VIGA APOIADA");
  if (nervuras) {
    const double xn = dp / 2 + tch + bn;
    f.Chamada(p + Ponto{xn, -tn / 2}, p + Ponto{xn + cE, -0.55 * bfv - cE - cC}, "CH. C");
  }

  // The pieces.
  DesenhaChapa(1.5 * Wx, 0, topo, "A", 0, db);
  // Only the outer rib is detailed, since the inner one has the same outline reflected.
  if (nervuras) DesenhaChapa(1.5 * Wx, -Wy, *nervura1, "C", 2, 0.0);
  if (calcoDoPilar != nullptr) DesenhaChapa(2 * Wx, 0, *calcoDoPilar, "B", 0, 0.0);
  if (enrijecedores) {
    DesenhaChapa(2 * Wx, -Wy, *enrijecedor, "D", 1, 0.0);
    DesenhaChapa(2.5 * Wx, 0, *diagonal, "E", 1, 0.0);
  }

  Salvo = Salva();
}

}  // namespace pelvarn
