// The welded beam-column connection (form lvps): one beam, or two beams on opposite flanges,
// welded to the flanges of an I column, each inclined to it by 60 to 120 degrees, with optional
// stiffener plates "D" between the column flanges at the levels of the beam flanges. One sheet:
// the title, the face views of the column with the beams' cuts, the side view with the inclined
// beams, their welds and stiffeners, the top view and the detail of plate "D". Lengths in mm of
// the form.
//
// The stiffeners are drawn from the flag word the verification leaves in cell 1 (2: the top
// stiffener, 4: the bottom one), and only while the stiffener box is ticked.

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "vuzarod/engines/DesenhoDeLigacao.h"
#include "vuzarod/engines/DimensoesDoDesenho.h"
#include "vuzarod/engines/ZuzVuzarodmento.h"

namespace pelvarn {

namespace {

constexpr int kEnrijecedorSuperior = 2, kEnrijecedorInferior = 4;  // bits of the flag word
constexpr int kContornoDeEnrijecedor = 4;
constexpr int kVistaDeFrente = 1, kVistaDeLado = 2, kVistaDeTopo = 4;  // member views
constexpr int kVistaDaChapaDeTopo = 4, kVistaDaChapaDeLado = 2, kVistaDoDetalhe = 1;  // plate views
constexpr int kComFilhas = 1;
constexpr int kAberta = 0, kFechada = 1, kInterrompida = 2;  // member ends
constexpr double kUnidadeMinima = 300.0;  // the sheet unit is twice the deepest member, at least this
constexpr double kAlturaIgual = 0.0001;   // cut heights closer than this are equal
constexpr double kLonge = 10000.0;        // the far sides of the trimming rectangles
constexpr double kTituloDaViga2 = 0.8, kRotuloDaViga2 = 0.4;  // beam 2's title and label along it, x U
constexpr double kAtravesSobOAngulo = 1.0 / 3.0;  // a flange weld's leader under a rising beam's angle: its run across

// The part a weld joins: beam 1 is always there, beam 2 and the stiffeners only when drawn.
enum class ParteSoldada { Viga1, Viga2, Enrijecedor };

// The six weld symbols of the side view, all fillets: the first point and the leader's end by
// the column's depth dc, its flange thickness tfc and the depth d1 of beam 1, the side, the
// cell of the leg size and the part welded.
struct SimboloDeSolda {
  double xPorDc, xPorTfc, yPorD1;  // first point: xs + xPorDc dc + xPorTfc tfc, yPorD1 d1
  double dxPorC, dxPorE, dyPorC, dyPorE;  // the leader's end from there
  bool aEsquerda;
  int celula;
  ParteSoldada parte;
};

// The stiffeners' symbols point at the top stiffener; with the bottom one alone, mirrored onto it.
constexpr std::array<SimboloDeSolda, 6> kSoldas = {{
    {0.0, 0.0, 0.5, 1, 0, 3, 0, false, 25, ParteSoldada::Enrijecedor},   // stiffener to column web
    {0.5, -1.0, 0.5, 0, 1, 0, 1, false, 66, ParteSoldada::Enrijecedor},  // stiffener to column flange
    {0.5, 0.0, 0.0, 0, 1, 0, 0, false, 6, ParteSoldada::Viga1},          // web of beam 1
    {0.5, 0.0, -0.5, 0, 1, 0, -1, false, 20, ParteSoldada::Viga1},       // flanges of beam 1
    {-0.5, 0.0, 0.0, 0, -1, 0, 0, true, 23, ParteSoldada::Viga2},        // web of beam 2
    {-0.5, 0.0, 0.5, 0, -1, 0, 1, true, 24, ParteSoldada::Viga2},        // flanges of beam 2
}};

// The flag word of cell 1 as a whole number; a value that is no number, or out of range, has no flag.
int PalavraDeFlags(double celula) {
  if (!(celula >= 0.0 && celula < 1e6)) return 0;
  return static_cast<int>(std::trunc(celula));
}

Ponto Girado(double x, double y, double a) {
  CPonto3D p;
  p.Define(x, y, 0);
  p.Gira(a);
  return {p.x, p.y};
}

// A beam's cut on the column face: its cross-section with the depth stretched by 1/sin alpha.
void DesenhaCorte(CDPerfil& viga, double x, double o, double alfa) {
  CMath inclinada(4, 4);
  inclinada.SetIdentity();
  inclinada.PreScale(1.0f, static_cast<float>(1 / std::sin(alfa)), 1.0f);
  viga.Desenha(x, o, x, o + 1, kAberta, kAberta, kVistaDeTopo, 0, &inclinada);
}

}  // namespace

void CZuzVuzarodmento::DesenhaLvps() {
  CDPerfil& pilar = *Perfil;
  CDPerfil& viga1 = *PerfilA;
  CDPerfil& viga2 = *PerfilB;
  DesenhoDeLigacao f(*Desenho);
  const double E = f.E, C = f.C;

  // ---- inputs
  const bool comEnrijecedores = Marcado("cb_enr");
  const double bE = Valor(67), tE = Valor(63);
  const double alfa1 = AnguloDaViga(Valor(62), false), alfa2 = AnguloDaViga(Valor(68), false);
  PreenchePerfil(pilar, Rotulo("lbl_perfil2"), AcoDoElemento("Pilar"), Valor(12), Valor(13), Valor(14), Valor(15));
  PreenchePerfil(viga1, Rotulo("Label109"), AcoDoElemento("Viga1"), Valor(46), Valor(47), Valor(48), Valor(49));
  const double recorte = Valor(65);
  const bool duasVigas = Marcado("cbx_recorte");
  const double dc = Positivo(pilar.d, "a altura do pilar"), bc = Positivo(pilar.bf, "a largura do pilar");
  const double tfc = pilar.tf, twc = pilar.tw;
  const double d1 = Positivo(viga1.d, "a altura da viga 1"), b1 = viga1.bf;

  // ---- the second beam and the heights of the cuts on the column face
  double o1 = 0.0, o2 = 0.0, d2 = 0.0, b2 = 0.0;
  double dR = d1, alfaR = alfa1;  // the reference beam: its flanges set the stiffeners' levels
  if (duasVigas) {
    PreenchePerfil(viga2, Rotulo("lbl_perfil1"), AcoDoElemento("Viga2"), Valor(16), Valor(17), Valor(18),
                   Valor(19));
    d2 = Positivo(viga2.d, "a altura da viga 2");
    b2 = viga2.bf;
    const double h1 = d1 / std::sin(alfa1), h2 = d2 / std::sin(alfa2);
    o1 = (d2 - h1) / 2;
    o2 = (d1 - h2) / 2;
    if (std::fabs(static_cast<float>(h1) - static_cast<float>(h2)) > static_cast<float>(kAlturaIgual)) {
      const double base = h1 > h2 ? d2 : d1;
      o1 = (base - h1) / 2;
      o2 = (base - h2) / 2;
      if (h1 > h2) dR = d2, alfaR = alfa2;
    }
  }

  // ---- the stiffener plate "D", between the column flanges beside the web
  const int flags = comEnrijecedores ? PalavraDeFlags(Valor(1)) : 0;
  const bool superior = (flags & kEnrijecedorSuperior) != 0, inferior = (flags & kEnrijecedorInferior) != 0;
  std::unique_ptr<CDChapa> placa;
  if (superior || inferior) {
    placa = std::make_unique<CDChapa>();
    placa->Tipo = kContornoDeEnrijecedor;
    placa->SetEspessura(Positivo(tE, "a espessura do enrijecedor"));
    placa->Aco = CortaTexto(AcoDoElemento("Enrijecedor"), kCampoDaChapa);
    const double X = dc / 2 - pilar.EspessuraPrincipal(), w = pilar.EspessuraAlma() / 2;
    const double r = NaoNegativo(recorte, "o recorte do enrijecedor");
    Positivo(bE, "a largura do enrijecedor");
    const std::array<Ponto, 6> vertices = {
        {{X, -(w + bE)}, {X, -(w + r)}, {X - r, -w}, {-(X - r), -w}, {-X, -(w + r)}, {-X, -(w + bE)}}};
    placa->DefineNumVertices(static_cast<int>(vertices.size()));
    for (std::size_t i = 0; i < vertices.size(); ++i) {
      placa->Vertices[i].x = vertices[i].x;
      placa->Vertices[i].y = vertices[i].y;
    }
  }

  // ---- the sheet unit: twice the deepest member, whole millimetres, at least 300
  double m = std::max(dc, d1);
  if (duasVigas && m < d2) m = d2;
  const double U = 2 * std::max(std::trunc(m), kUnidadeMinima);

  EscreveTitulo(3 * U, 2 * U, "DETALHE DE APOIO DA VIGA", "DET. DE LIGAÇÃO", "ESC.: 1:10");

  // ---- face views: the column on its flange with the near beam's cut, the far one hidden
  for (int lado = 0; lado < (duasVigas ? 2 : 1); ++lado) {
    const double x = 7.5 * U * lado;
    pilar.Desenha(x, -0.7 * U, x, 0.7 * U, kInterrompida, kInterrompida, kVistaDeFrente, 0, nullptr);
    f.Chamada({x + bc / 2, -0.6 * U}, {x + bc / 2 + E, -0.6 * U}, "PILAR");
    f.Cota(kCotaDoPerfil, {x - bc / 2, 0.55 * U}, {x + bc / 2, 0.55 * U}, kHorizontal);
    if (duasVigas) {
      vxDbObject* antes = Desenho->LastObject();
      if (lado == 0) DesenhaCorte(viga2, x, o2, alfa2);
      else DesenhaCorte(viga1, x, o1, alfa1);
      if (Desenho->LastObject() != antes)
        Desenho->HideInRectangle(antes, Desenho->LastObject(), x - bc / 2, -U, x + bc / 2, U);
    }
    if (lado == 0) {
      DesenhaCorte(viga1, x, o1, alfa1);
      f.Chamada({x + b1 / 2, dR / 2}, {x + b1 / 2 + E, dR / 2 + E}, duasVigas ? "VIGA 1" : "VIGA");
    } else {
      DesenhaCorte(viga2, x, o2, alfa2);
      f.Chamada({x + b2 / 2, dR / 2}, {x + b2 / 2 + E, dR / 2 + E}, "VIGA 2");
    }
  }

  // ---- side view: the column from its side, the beams inclined and trimmed at its faces
  const double xs = 3.75 * U;
  const double longe = std::max(kLonge, xs + dc / 2 + 2 * U);  // beyond the sheet, however deep the members
  pilar.Desenha(xs, -0.8 * U, xs, 0.8 * U, kInterrompida, kInterrompida, kVistaDeLado, 0, nullptr);
  {
    vxDbObject* antes = Desenho->LastObject();
    const Ponto A{xs + dc / 2, o1};
    const Ponto u1{std::sin(alfa1), -std::cos(alfa1)};
    viga1.Desenha(A.x - U * u1.x, A.y - U * u1.y, A.x + U * u1.x, A.y + U * u1.y, kAberta, kInterrompida,
                  kVistaDeLado, 0, nullptr);
    RecortaRetangulo(antes, Desenho->LastObject(), -longe, o1 - longe, xs + dc / 2, o1 + longe);
    if (std::fabs(alfa1 - std::numbers::pi / 2) > kToleranciaDoAngulo) {
      const double k = (d1 / 2) / std::sin(alfa1);
      const Ponto V{A.x, A.y - k};
      Desenho->AddAngularDimension(E, V.x, V.y, V.x, V.y - k, V.x + U * u1.x, V.y + U * u1.y, kCiano);
    }
    f.Cota(kCotaDoPerfil, A + Girado(d1 / 2, -U / 2, alfa1), A + Girado(-d1 / 2, -U / 2, alfa1), kAlinhada);
    // The title over the beam and its label under it; a rising beam the other way round, its title
    // under its lower flange (the beam climbs away from it) and its label over the upper one.
    const double lado = VigaSobe(alfa1) ? -1.0 : 1.0;
    const Ponto titulo = A + Girado(lado * d1 / 2, -0.6 * U, alfa1);
    f.Chamada(titulo, titulo + Ponto{0, lado * E}, kBrancos9);
    f.Titulo(titulo + Ponto{C, lado * E}, duasVigas ? "VIGA APOIADA 1" : "VIGA APOIADA", viga1.Designacao, viga1.Aco);
    const Ponto rotulo = A + Girado(-lado * d1 / 2, -0.7 * U, alfa1);
    f.Chamada(rotulo, rotulo + Ponto{0, -lado * E}, duasVigas ? "VIGA 1" : "VIGA");
  }
  // Both stiffeners' outer faces lie on the reference beam's flanges: dR/sin(alphaR) apart.
  const double faceInferior = -(2 * dR / std::sin(alfaR) - dR) / 2;
  if (superior)
    placa->Desenha(static_cast<float>(xs), static_cast<float>((dR - tE) / 2), kVistaDaChapaDeLado, kComFilhas, 1, 0);
  if (inferior)
    placa->Desenha(static_cast<float>(xs), static_cast<float>(faceInferior + tE / 2), kVistaDaChapaDeLado,
                   kComFilhas, 1, 0);
  if (superior && inferior) f.Cota(kCotaDoPerfil, {xs - dc / 4, dR / 2}, {xs - dc / 4, faceInferior}, kVertical);
  // The column's title from its face in the side view, where the column stands dc / 2 beside xs.
  f.Chamada({xs + dc / 2, -0.55 * U}, {xs + bc / 2 + E, -0.85 * U}, kBrancos15);
  f.Titulo({xs + 0.8 * bc + E, -0.85 * U}, "PILAR", pilar.Designacao, pilar.Aco);
  if (duasVigas) {
    vxDbObject* antes = Desenho->LastObject();
    viga2.Eixo = true;
    const Ponto B{xs - dc / 2, o2};
    const Ponto u2{-std::sin(alfa2), -std::cos(alfa2)};
    viga2.Desenha(B.x - U * u2.x, B.y - U * u2.y, B.x + U * u2.x, B.y + U * u2.y, kAberta, kInterrompida,
                  kVistaDeLado, 0, nullptr);
    RecortaRetangulo(antes, Desenho->LastObject(), xs - dc / 2, o2 - longe, longe, o2 + longe);
    if (std::fabs(alfa2 - std::numbers::pi / 2) > kToleranciaDoAngulo) {
      const double k = (d2 / 2) / std::sin(alfa2);
      const Ponto V{B.x, B.y - k};
      Desenho->AddAngularDimension(E, V.x, V.y, V.x + U * u2.x, V.y + U * u2.y, V.x, V.y - k, kCiano);
    }
    f.Cota(kCotaDoPerfil, B + Girado(d2 / 2, -U / 2, -alfa2), B + Girado(-d2 / 2, -U / 2, -alfa2), kAlinhada);
    // As beam 1's: a rising beam's title under it, its label over it, as far out as the title (nearer
    // the column stands the flange weld's symbol).
    const double lado = VigaSobe(alfa2) ? -1.0 : 1.0;
    const double aoRotulo = VigaSobe(alfa2) ? kTituloDaViga2 : kRotuloDaViga2;
    const Ponto titulo = B + Girado(-lado * d2 / 2, -kTituloDaViga2 * U, -alfa2);
    // The title reads from its leader towards the column, as the first beam's does: set to the left
    // of the leader, its steel line (longer than the title) would run across the leader's rise.
    // Under a rising beam the leader drops below the lower flange, which falls towards the column
    // across the title's run (C and the title's line) by that run times tan(alpha - 90 degrees).
    const double queda =
        VigaSobe(alfa2) ? E + (C + kLinhaDoTitulo) * std::tan(alfa2 - std::numbers::pi / 2) : E;
    f.Chamada(titulo, titulo + Ponto{0, lado * queda}, kBrancos9);
    f.Titulo(titulo + Ponto{C, lado * queda}, "VIGA APOIADA 2", viga2.Designacao, viga2.Aco);
    const Ponto rotulo = B + Girado(lado * d2 / 2, -aoRotulo * U, -alfa2);
    f.Chamada(rotulo, rotulo + Ponto{0, -lado * E}, "VIGA 2", kInferiorDireito);
  }

  // ---- the weld symbols of the parts drawn: none for an absent beam or stiffener
  const bool desenhada[] = {true, duasVigas, superior || inferior};
  for (const SimboloDeSolda& s : kSoldas) {
    if (!desenhada[static_cast<int>(s.parte)]) continue;
    const double lado = s.parte == ParteSoldada::Enrijecedor && !superior ? -1.0 : 1.0;
    const Ponto p{xs + s.xPorDc * dc + s.xPorTfc * tfc, lado * s.yPorD1 * d1};
    Ponto ate = p + Ponto{s.dxPorC * C + s.dxPorE * E, lado * (s.dyPorC * C + s.dyPorE * E)};
    // Under a beam that rises from the column (alpha above square) its angle's text stands on the
    // bisector below the beam, where a flange weld's leader would run at 45 degrees: the leader
    // drops E further, under the angle's arc, and runs across a part of its run only.
    const bool vigaSobe = VigaSobe(s.parte == ParteSoldada::Viga1 ? alfa1 : alfa2);
    if (vigaSobe && s.yPorD1 < 0.0) ate = p + Ponto{kAtravesSobOAngulo * (ate.x - p.x), ate.y - p.y - E};
    f.Solda(p, ate, s.aEsquerda, kFileteDosDoisLados, Valor(s.celula));
  }

  // ---- top view
  const double xt = 3.75 * U, yt = -2.5 * U;
  pilar.Desenha(xt, yt, xt + 1, yt, kAberta, kAberta, kVistaDeTopo, 0, nullptr);
  viga1.Desenha(xt + dc / 2, yt, xt + dc / 2 + U, yt, kFechada, kInterrompida, kVistaDeFrente, 0, nullptr);
  if (duasVigas) {
    viga2.Desenha(xt - dc / 2, yt, xt - dc / 2 - U, yt, kFechada, kInterrompida, kVistaDeFrente, 0, nullptr);
    f.Chamada({xt - (dc + U) / 2, yt - b2 / 2}, {xt - (dc + U) / 2, yt - b2 / 2 - E}, "VIGA APOIADA 2");
    f.Chamada({xt, yt + twc}, {xt, yt + bc}, "PILAR");
  } else {
    f.Chamada({xt - dc / 2, yt + bc / 4}, {xt - dc / 2 - E, yt + bc / 4}, "PILAR", kInferiorDireito);
  }
  f.Chamada({xt + (dc + U) / 2, yt - b1 / 2}, {xt + (dc + U) / 2, yt - b1 / 2 - E},
            duasVigas ? "VIGA APOIADA 1" : "VIGA APOIADA");
  if (placa) {
    placa->Desenha(static_cast<float>(xt), static_cast<float>(yt), kVistaDaChapaDeTopo, kComFilhas, 1, 0);
    placa->Desenha(static_cast<float>(xt), static_cast<float>(yt), kVistaDaChapaDeTopo, 0, -1, 0);
    f.Chamada({xt - dc / 4, yt + bc / 4}, {xt - E, yt + bc / 2 + C}, "CH. D", kInferiorDireito);
    DesenhaChapa(7.5 * U, -2.5 * U, *placa, "D", kVistaDoDetalhe, 0.0);
  }

  Salvo = Salva();
}

}  // namespace pelvarn
