// The composite connection (form fligt): two supported beams, one on each side, continuous over
// a supporting member, a column in variants 1 to 3 and a beam in variants 4 and 5. One sheet:
// the view across the supporting member with both beams; in variants 2 to 5 the view along the
// supported beam (its section with the angles); in variant 1 the end plate as piece "A" with the
// beam's section over it; in variants 1 to 3 the column stiffener as piece "B". No title and no
// leaders besides the piece titles. Lengths in mm of the form.

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/Numeros.h"
#include "app/core/Perfis.h"
#include "vuzarod/engines/DesenhoDeLigacao.h"
#include "vuzarod/engines/DimensoesDoDesenho.h"
#include "vuzarod/engines/FamiliasDePerfil.h"
#include "vuzarod/engines/ZuzVuzarodmento.h"

namespace pelvarn {

namespace {

constexpr int kVistaLateral = 0, kVistaDeFrente = 1, kVistaDeTopo = 4;  // member views
constexpr int kVistaDaChapaDeLado = 0, kVistaDaChapaDeCima = 3;          // plate views
constexpr int kFechada = 1, kInterrompida = 2;                          // member ends
constexpr int kFuroEmX = 0, kFuroEmY = 1, kParafusoEmX = 2, kFuroDeFrente = 4;  // hole marks
constexpr int kPrimeiraVista = 0, kSegundaVista = 1;                   // hole groups
constexpr int kContornoRetangular = 0, kContornoDeEnrijecedor = 4;
constexpr int kPrimeiroLayout = 0;
constexpr double kFuroVisto = 1.0;                // the length of a hole seen face-on
constexpr double kAfastamentoDasPecas = 300.0;    // the pieces below the first view
constexpr double kAfastamentoDaSegundaVista = 100.0;
// The shape word of a bottom-flange angle whose legs the form sets out apart (e5 and e3): an angle
// of unequal legs, d (Edit17) under the beam's flange and B (Edit18) on the support.
constexpr std::string_view kCantoneiraAbasDesiguais = "LLMD";
// The distances set out along a leg add up to it within the half millimetre the sheet's dimensions
// are read to, mm.
constexpr double kFolgaDaMarcacao = 0.5;
constexpr double kBulgeDeQuarto = 0.41421356237309503;  // tan 22.5 degrees: an arc of a quarter circle

// The variant: the number of the checked one of rb2..rb5 (a later one wins), else 1.
int Variante(const CZuzVuzarodmento& m) {
  int v = 1;
  for (int n = 2; n <= 5; ++n)
    if (m.Marcado("rb" + std::to_string(n))) v = n;
  return v;
}

// The web bolt count from the text of cb_np's chosen item: the whole number it begins with; 0 with
// nothing chosen or an item that is not a number.
int ParafusosDaAlma(const std::string& texto) {
  int n = 0;
  const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), n);
  if (erro != std::errc() || n < 0) return 0;
  return std::min(n, kMaximoDeParafusosDaLista);
}

// A distance set out along a leg, by the form's name for it, mm.
struct Distancia {
  const char* nome;
  double valor;
};

// The distances set out along one leg of the bottom-flange angle, from its heel to its toe, add up
// to the leg: the holes drawn from the heel then stand where every typed distance puts them.
// FalhaNoDesenho naming the distances and the leg otherwise.
void MarcacaoFechaNaAba(std::initializer_list<Distancia> distancias, double aba, const char* onde) {
  double soma = 0.0;
  std::string nomes, valores;
  for (const Distancia& d : distancias) {
    soma += d.valor;
    nomes += (nomes.empty() ? "" : " + ") + std::string(d.nome);
    valores += (valores.empty() ? "" : " + ") + TextoMm(static_cast<float>(d.valor));
  }
  if (std::fabs(soma - aba) <= kFolgaDaMarcacao) return;
  throw FalhaNoDesenho(std::string(kDesenhoRecusado) + "a furação " + onde +
                       " da cantoneira da mesa inferior não soma a aba: " + nomes + " = " + valores + " = " +
                       TextoMm(static_cast<float>(soma)) + ", a aba mede " + TextoMm(static_cast<float>(aba)) + ".");
}

// Variants 4 and 5: the bottom-flange angles bolt to the supporting beam's web under the supported
// beams (their tops flush with the supporting beam's top), so the leg on the web, La long under a
// beam dv deep, ends above the supporting beam's bottom flange: dv + La <= dp - tf_p. And the
// bottom cope, Cy up from the supporting beam's bottom, leaves the supported beam's bottom flange
// the angles bolt to: dv <= dp - Cy. FalhaNoDesenho naming the depths otherwise.
void CantoneiraNaAlmaDoApoio(double dv, double La, double dp, double tfp, double Cy) {
  const std::string recusa = std::string(kDesenhoRecusado) + "a cantoneira da mesa inferior ";
  const auto mm = [](double v) { return TextoMm(static_cast<float>(v)); };
  if (dv + La > dp - tfp)
    throw FalhaNoDesenho(recusa + "não cabe na alma da viga de apoio: a altura da viga " + mm(dv) + " mais a aba " +
                         mm(La) + " passam da altura livre d - tf da viga de apoio, " + mm(dp - tfp) + ".");
  if (dv > dp - Cy)
    throw FalhaNoDesenho(recusa + "fica sem a mesa da viga: o recorte inferior, " + mm(Cy) +
                         " acima da base da viga de apoio, corta a mesa inferior da viga de " + mm(dv) + ".");
}

// The bottom-flange angle's section in the view across the support: its heel at `calcanhar`
// against the support's face and the beam's flange, the leg under the flange aMesa long towards
// `lado` (+1 to the right, -1 to the left), the leg on the support aApoio long downwards, t thick;
// the heel rounded at 2t and the root at t, as the profiles' sections are drawn.
void DesenhaSecaoDaCantoneira(CCvDXF& desenho, Ponto calcanhar, int lado, double aMesa, double aApoio, double t) {
  // (u along the flange leg, v down the support leg, bulge on the right-hand angle)
  const std::array<std::array<double, 3>, 8> vertices = {{{0, aApoio, 0},
                                                          {0, 2 * t, -kBulgeDeQuarto},
                                                          {2 * t, 0, 0},
                                                          {aMesa, 0, 0},
                                                          {aMesa, t, 0},
                                                          {2 * t, t, kBulgeDeQuarto},
                                                          {t, 2 * t, 0},
                                                          {t, aApoio, 0}}};
  desenho.SetLayer("PERFIL");
  desenho.BeginPolyline(1, kCorPorCamada, 0.0, "BYLAYER");
  for (const auto& [u, v, bulge] : vertices) desenho.AddVertex(calcanhar.x + lado * u, calcanhar.y - v, lado * bulge);
  desenho.EndPolyline(0.0);
}

}  // namespace

void CZuzVuzarodmento::VuzarodLigacaoMista() {
  CDPerfil& viga = *PerfilA;   // the supported beams
  CDPerfil& apoio = *Perfil;   // the supporting column or beam
  CDPerfil& cantoneiraDeAlma = *Perfil2;
  DesenhoDeLigacao f(*Desenho);
  const double cE = f.E;

  // ---- inputs
  // The holes of the flange and web bolts, with the clearance of every drawing.
  const double phiF = Valor(11) + kFolgaDoFuro, e1 = Valor(12), e2 = Valor(13), g3 = Valor(16);
  const double e3 = Valor(21), e6 = Valor(31), e4 = Valor(32);
  const double tch = Valor(51), ten = Valor(53), ben = Valor(54), s2 = Valor(58), e5 = Valor(59);
  const double phiW = Valor(46) + kFolgaDoFuro;
  const int nw = ParafusosDaAlma(TextoEscolhido("cb_np"));
  const int V = Variante(*this);
  const bool duasLinhas = Marcado("cbx_recortei");
  // The bottom-flange angle's leg under the beam's flange is set out from the heel by e5 (then g3
  // between the lines, the rest to the toe) with two lines of bolts, and with one line on an angle
  // of code 27, whose other leg e3 sets out; with one line on another angle e3 sets out both legs.
  const bool codigo27 = SecaoEntre(TipoSecaoAtual(Rotulo("lbl_perfil2")), {kCantoneiraAbasDesiguais});
  const double eMesa = duasLinhas || codigo27 ? e5 : e3;
  PreenchePerfil(viga, Rotulo("lb1"), AcoDoElemento("Viga"), Valor(35), Valor(36), Valor(37), Valor(38));
  PreenchePerfil(apoio, Rotulo("lb2"), AcoDoElemento("Pilar"), Valor(39), Valor(40), Valor(41), Valor(42));
  PreenchePerfil(cantoneiraDeAlma, Rotulo("lbl_perfil1"), {}, Valor(22), 0.0, 0.0, Valor(23));
  auto cantoneiraDaMesa = std::make_unique<CDPerfil>();
  PreenchePerfil(*cantoneiraDaMesa, Rotulo("lbl_perfil2"), {}, Valor(17), Valor(18), 0.0, Valor(19));
  // The form chooses I profiles for the beams and the column and angles for the cleats: a member
  // whose designation names another family (or none: a form filled by hand) is drawn as its part
  // is, an I of plates and an angle, whatever the word it begins with ("LLMD", an angle of
  // unequal legs, is no family of the drawing's table).
  for (CDPerfil* membro : {&viga, &apoio})
    if (!PerfilI(membro->Tipo)) membro->Tipo = kVS;
  cantoneiraDeAlma.Tipo = cantoneiraDaMesa->Tipo = kL;
  const double dv = Positivo(viga.d, "a altura da viga"), bfv = Positivo(viga.bf, "a largura da viga");
  const double tfv = viga.tf, twv = viga.tw;
  const double dp = Positivo(apoio.d, "a altura do apoio"), bfp = apoio.bf, tfp = apoio.tf, twp = apoio.tw;
  // The bottom-flange angle's legs: d under the beam's flange, and on the support La, its leg B on
  // an angle of code 27 (the form's completion sets e4 = La - e3 out on it), d on any other.
  const double dfa = Positivo(cantoneiraDaMesa->d, "a aba da cantoneira da mesa"), tfa = cantoneiraDaMesa->tw;
  const double La = codigo27 ? Positivo(Valor(18), "a aba B da cantoneira da mesa") : dfa;
  const double Lb = 2 * std::max(dv, dp);  // each supported beam's drawn length
  const double yf = (tfv - dv - tfa) / 2;   // mid-height of the beam flange and the angle leg
  const double yApoio = -(dv / 2 + e3);     // the support leg's holes, e3 under the heel
  if (V > 1) {
    // Both legs' set-outs as the form's completion makes them: e5, g3, e6 (two lines) along d, e3
    // and e4 along La; with one line on another angle e3 and e4 set out both legs alike. With one
    // line on an angle of code 27 the form keeps e5 and e6 (d - e5) closed itself and gives no
    // input to mend them, so only what the user types is held to its leg.
    if (duasLinhas) MarcacaoFechaNaAba({{"e5", e5}, {"g3", g3}, {"e6", e6}}, dfa, "da aba sob a viga");
    MarcacaoFechaNaAba({{"e3", e3}, {"e4", e4}}, La, duasLinhas || codigo27 ? "da aba no apoio" : "das abas");
  }

  // The bottom-flange angles beside a support of width b (the column's depth, the supporting
  // beam's web) and the bolts through the beam flange and each angle, one or two lines a side,
  // eMesa and g3 from the heel. Both sides' lines located along the beam by one chain from toe to
  // toe through the heels (the support's faces), its line cE under the angles or under the
  // support's section when that reaches lower (`fundo`, the supporting beam's bottom), every
  // extension line from its own point: a heel at the angle's foot, the holes and a toe at the
  // flange leg's lower face.
  auto DesenhaCantoneirasDaMesa = [&](double b, double fundo, const char* camada) {
    for (int lado : {1, -1}) DesenhaSecaoDaCantoneira(*Desenho, {lado * b / 2, -dv / 2}, lado, dfa, La, tfa);
    const double pe = -(dv / 2 + La), face = -(dv / 2 + tfa);
    std::vector<Ponto> cadeia;
    for (int lado : {1, -1}) {
      cadeia.push_back({lado * b / 2, pe});
      for (int linha = 0; linha < (duasLinhas ? 2 : 1); ++linha) {
        const double x = lado * (b / 2 + eMesa + linha * g3);
        RegistraFuro(kPrimeiraVista, x, yf, tfv + tfa, phiF, kFuroEmY, camada);
        cadeia.push_back({x, face});
      }
      cadeia.push_back({lado * (b / 2 + dfa), face});
    }
    // Right to left, each link's line below its lower point, all of them at cE under the lower of
    // the angles' foot and the support's bottom.
    const double linha = std::min(pe, fundo) - cE;
    std::sort(cadeia.begin(), cadeia.end(), [](Ponto p, Ponto q) { return p.x > q.x; });
    for (std::size_t i = 0; i + 1 < cadeia.size(); ++i)
      f.Cota(std::min(cadeia[i].y, cadeia[i + 1].y) - linha, cadeia[i], cadeia[i + 1], kHorizontal);
  };

  // The holes of a view located across and along: a horizontal chain through the positions xs at
  // height y, its line cE below it (above it when `acima`), and a vertical one through the heights
  // ys at x, its line cE left of it (right of it when `aDireita`).
  auto CadeiaHorizontal = [&](double y, std::vector<double> xs, bool acima) {
    std::sort(xs.begin(), xs.end());
    if (!acima) std::reverse(xs.begin(), xs.end());  // right to left: the line below
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) f.Cota(cE, {xs[i], y}, {xs[i + 1], y}, kHorizontal);
  };
  auto CadeiaVertical = [&](double x, std::vector<double> ys, bool aDireita) {
    std::sort(ys.begin(), ys.end());
    if (aDireita) std::reverse(ys.begin(), ys.end());  // downwards: the line to the right
    CotaCadeiaVertical(x, ys, cE);
  };
  // The bottom-flange angle seen face on under the beam in the view along it (centred at P): its
  // holes at +-x from the beam's flange edges, their row at y from the beam's bottom face (the
  // angle's heel) and from the angle's toe.
  auto CotaFurosDaCantoneiraDaMesa = [&](double P, double x, double y) {
    const double base = -(dv / 2 + La);
    CadeiaHorizontal(base, {P - bfv / 2, P - x, P + x, P + bfv / 2}, false);
    CadeiaVertical(P + bfv / 2, {-dv / 2, y, base}, true);
  };
  // The view along the supported beam, centred at P: its section and the bottom-flange angle seen
  // face on under it (its leg on the support, La high), the bolts through the beam's flange and
  // the angle, and those through the support leg, e3 under the heel, both pairs +-rMesa across: the
  // form types no gauge across the beam and the calculation takes two bolts a line wherever they
  // stand, so they stand halfway between the web's face and the flange's edge,
  // rMesa = (bf_v/2 + tw_v/2)/2. Their axes on "EIXO"; the holes drawn and dimensioned by the caller.
  const double rMesa = (bfv + twv) / 4;
  auto VistaAoLongoDaViga = [&](double P, const char* camada) {
    viga.Desenha(P, 0, P, 1, kFechada, kFechada, kVistaDeTopo, 0, nullptr);
    cantoneiraDaMesa->d = La;
    const double ya = -(dv + La) / 2;
    cantoneiraDaMesa->Desenha(P - bfv / 2, ya, P + bfv / 2, ya, kFechada, kFechada, kVistaDeFrente, 0, nullptr);
    for (double x : {rMesa, -rMesa}) RegistraFuro(kSegundaVista, x, yf, tfv + tfa, phiF, kFuroEmY, camada);
    for (double x : {rMesa, -rMesa}) RegistraFuro(kSegundaVista, x, yApoio, tfv + tfa, phiF, kFuroDeFrente, camada);
    Desenho->SetLayer("EIXO");
    f.Linha({P - bfv / 2, yApoio}, {P + bfv / 2, yApoio});
    for (double x : {rMesa, -rMesa}) f.Linha({P + x, 2 * tfv - dv / 2}, {P + x, -(dv / 2 + La)});
  };

  // The end plate.
  CDChapa& chapa = *Chapa;
  chapa.Tipo = kContornoRetangular;
  chapa.Aco = CortaTexto(AcoDoElemento("Chapa"), kCampoDaChapa);
  chapa.Largura = bfv;
  chapa.Altura = dv + 2 * e2;
  chapa.SetEspessura(tch);

  if (V <= 3) {
    // The column stiffener, between the flanges beside the web, both web corners cut.
    CDChapa enrijecedor;
    enrijecedor.Tipo = kContornoDeEnrijecedor;
    enrijecedor.SetEspessura(Positivo(ten, "a espessura do enrijecedor"));
    enrijecedor.Aco = CortaTexto(AcoDoElemento("Enrijecedor"), kCampoDaChapa);
    const double u = dp / 2 - apoio.EspessuraPrincipal(), w = twp / 2;
    const double xE = Desenho->config.xEnrig, yE = Desenho->config.yEnrig;
    Positivo(ben, "a altura do enrijecedor");
    const std::array<Ponto, 6> vertices = {
        {{u, -(w + ben)}, {u, -(w + yE)}, {u - xE, -w}, {xE - u, -w}, {-u, -(w + yE)}, {-u, -(w + ben)}}};
    enrijecedor.DefineNumVertices(static_cast<int>(vertices.size()));
    for (std::size_t i = 0; i < vertices.size(); ++i) {
      enrijecedor.Vertices[i].x = vertices[i].x;
      enrijecedor.Vertices[i].y = vertices[i].y;
    }

    apoio.Desenha(0, dv / 2, 0, -Lb, kFechada, kFechada, kVistaLateral, 0, nullptr);
    enrijecedor.Desenha(0.0f, static_cast<float>((dv - ten) / 2), kVistaDaChapaDeLado, 0, -1, 0);
    enrijecedor.Desenha(0.0f, static_cast<float>(-(dv - ten) / 2), kVistaDaChapaDeLado, 0, 1, 0);
    const double M = V == 1 ? Positivo(tch, "a espessura da chapa de extremidade") : tfv;
    for (int lado : {1, -1})
      viga.Desenha(lado * (dp / 2 + M), 0, lado * (dp / 2 + M + Lb), 0, kFechada, kFechada, kVistaLateral, 0, nullptr);

    Ponto pecaB;
    if (V == 1) {
      // The end plate's web bolts: two at the bottom, the others in pairs from the top.
      const double H = chapa.Altura, x = chapa.Largura / 2 - e1;
      chapa.AdicionaFurosEspelhadosX(x, -H / 2 + e2, phiW, 0);
      for (int k = 0; k < (nw - 2) / 2; ++k) chapa.AdicionaFurosEspelhadosX(x, H / 2 - tfv - e2 - k * s2, phiW, 0);
      for (int lado : {-1, 1})
        chapa.Desenha(static_cast<float>(lado * (tch + dp) / 2), static_cast<float>((dv - H) / 2),
                      kVistaDaChapaDeCima, 0, 0, -1);
      const double abaixo = 2 * Lb + kAfastamentoDasPecas;
      DesenhaChapa(0, -abaixo, chapa, "A", kPrimeiroLayout, 0.0);
      const double ys = H / 2 - dv / 2 - abaixo;
      viga.Desenha(0, ys, 0, ys + 1, kFechada, kFechada, kVistaDeTopo, 0, nullptr);
      pecaB = {abaixo, -abaixo / 2};
    } else {
      // The bottom-flange angles: bolts through the beam flange and the angle, and through the
      // column flange and the angle. The column runs on down the view: the chain crosses it under
      // the angles (no bottom lower than the beam's).
      DesenhaCantoneirasDaMesa(dp, -dv / 2, "FAB-CHAPA");
      for (double x : {(dp - tfp + tfa) / 2, -(dp - tfp + tfa) / 2})
        RegistraFuro(kPrimeiraVista, x, yApoio, tfp + tfa, phiF, kFuroEmX, "FAB-CHAPA");
      DesenhaFurosDoGrupo(kPrimeiraVista, 0, 0);

      const double P = 3 * Lb + kAfastamentoDaSegundaVista;
      VistaAoLongoDaViga(P, "FAB-CHAPA");
      DesenhaFurosDoGrupo(kSegundaVista, P, 0);
      CotaFurosDaCantoneiraDaMesa(P, rMesa, yApoio);
      pecaB = {P, -P / 2};
    }
    // The loose piece is dimensioned as the plate it is cut from (layout 0: a rectangle about its
    // middle): 2u wide, ben high, the outline set out about that middle.
    enrijecedor.Largura = 2 * u;
    enrijecedor.Altura = ben;
    for (VerticeChapa& v : enrijecedor.Vertices) v.y += w + ben / 2;
    DesenhaChapa(pecaB.x, pecaB.y, enrijecedor, "B", kPrimeiroLayout, 0.0);
  } else {
    // The supporting beam's section; the supported beams coped at both flanges.
    apoio.Desenha(0, (dv - dp) / 2, 0, (dv - dp) / 2 + 1, kFechada, kFechada, kVistaDeTopo, 0, nullptr);
    const double Cx = bfp / 2 + twp, Cy = tfp + twp, M = twp;
    CantoneiraNaAlmaDoApoio(dv, La, dp, tfp, Cy);
    for (int lado : {1, -1}) {
      vxDbObject* antes = Desenho->LastObject();
      viga.Desenha(lado * M, 0, lado * (M + Lb), 0, kFechada, kInterrompida, kVistaLateral, 0, nullptr);
      // Both copes are cut before their edges are drawn: the trimming of one must not reach the
      // other's new lines.
      const double xa = std::min(0.0, lado * (M + Cx)), xb = std::max(0.0, lado * (M + Cx));
      const bool topo = RecortaRetangulo(antes, Desenho->LastObject(), xa, dv / 2 - Cy, xb, dv);
      const bool fundo = RecortaRetangulo(antes, Desenho->LastObject(), xa, -dv, xb, dv / 2 - dp + Cy);
      Desenho->SetLayer("PERFIL");
      const double xm = lado * M, xc = lado * (M + Cx);
      if (topo) {
        f.Linha({xm, dv / 2 - Cy}, {xc, dv / 2 - Cy});
        f.Linha({xc, dv / 2 - Cy}, {xc, dv / 2});
      }
      if (fundo) {
        f.Linha({xm, dv / 2 - dp + Cy}, {xc, dv / 2 - dp + Cy});
        f.Linha({xc, dv / 2 - dp + Cy}, {xc, -dv / 2});
      }
    }

    DesenhaCantoneirasDaMesa(twp, dv / 2 - dp, "PERFIL");
    RegistraFuro(kPrimeiraVista, 0, yApoio, twp + 2 * tfa, phiF, kParafusoEmX, "PERFIL");

    // Variant 4: the web angles, nw/2 bolt rows each, s2 apart and e2 from the angle's ends.
    const bool cantoneirasNaAlma = V == 4;
    const double Lw = (nw / 2 - 1) * s2 + 2 * e2;
    const double dwa = cantoneiraDeAlma.d;
    // Each web angle's holes e1 from its toe, their rows from its ends; located across over the
    // beams' top (the angles' toes and the holes either side of the web tw of the view centred at
    // xc) and along at the toe on the left, clear of the flange angle's chain on the right.
    auto furosDaAlma = [&](int grupo, double xc, double tw) {
      const double r = tw / 2 + dwa - e1, q = Lw / 2 - e2;
      std::vector<double> fileiras{Lw / 2};
      for (int k = 0; 2 * k < nw; ++k) {
        for (double x : {r, -r}) RegistraFuro(grupo, x, q - k * s2, kFuroVisto, phiW, kFuroDeFrente, "PERFIL");
        fileiras.push_back(q - k * s2);
      }
      if (nw <= 0) return;  // no bolt chosen: no hole to locate
      fileiras.push_back(-Lw / 2);
      const double ponta = tw / 2 + dwa;
      CadeiaHorizontal(dv / 2, {xc - ponta, xc - r, xc + r, xc + ponta}, true);
      CadeiaVertical(xc - ponta, fileiras, false);
    };
    if (cantoneirasNaAlma) {
      Positivo(dwa, "a aba da cantoneira da alma");
      cantoneiraDeAlma.Desenha((twp + dwa) / 2, -Lw / 2, (twp + dwa) / 2, Lw / 2, kFechada, kFechada, kVistaDeFrente, 0,
                               nullptr);
      cantoneiraDeAlma.Desenha(-(twp + dwa) / 2, Lw / 2, -(twp + dwa) / 2, -Lw / 2, kFechada, kFechada,
                               kVistaDeFrente, 0, nullptr);
      furosDaAlma(kPrimeiraVista, 0, twp);
    }
    DesenhaFurosDoGrupo(kPrimeiraVista, 0, 0);

    const double P = 2 * bfv + Lb;
    VistaAoLongoDaViga(P, "PERFIL");
    CotaFurosDaCantoneiraDaMesa(P, rMesa, yApoio);
    if (cantoneirasNaAlma) {
      cantoneiraDeAlma.Desenha(P + (twv + dwa) / 2, -Lw / 2, P + (twv + dwa) / 2, Lw / 2, kFechada, kFechada,
                               kVistaDeFrente, 0, nullptr);
      cantoneiraDeAlma.Desenha(P - (twv + dwa) / 2, Lw / 2, P - (twv + dwa) / 2, -Lw / 2, kFechada, kFechada,
                               kVistaDeFrente, 0, nullptr);
      furosDaAlma(kSegundaVista, P, twv);
    }
    DesenhaFurosDoGrupo(kSegundaVista, P, 0);
  }

  Salvo = Salva();
}

}  // namespace pelvarn
