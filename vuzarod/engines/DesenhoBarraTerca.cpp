// The bar sheets of the purlin engine: a purlin or sleeve (its elevation squeezed to the sheet's
// width, its hole lines with their positions and dimension rows, its section at a larger scale)
// and the fixed knee-brace detail. Sheet millimetres; positions along the bar in mm of the bar.

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "platform/text/NumberText.h"
#include "vuzarod/engines/FamiliasDePerfil.h"
#include "vuzarod/engines/TercaVuzarod.h"

namespace pelvarn {

namespace {

constexpr int kPorCamada = 256, kBranco = 7, kAmarelo = 2, kVerde = 3, kCiano = 4, kAzul = 5;
constexpr double kSecaoX = 55.0, kSecaoY = 67.0;  // the section's centre on the sheet
constexpr int kVistaDoZ = 3, kVistaDaBarra = 2;
constexpr double kMesaMaiorX = 40.0, kMesaMaiorY = 109.0, kMesaMaiorForaY = 172.494;
constexpr double kNomeX = 137.7, kNomeY = 99.0, kAlturaDoNome = 4.065264;
constexpr double kAlturaDaNota = 4.0;
constexpr double kEscalaDasCotas = 1.0;  // the bar's sheet is drawn at full size, and so are its dimensions
constexpr double kProximos = 0.1;  // hole lines this close get no dimension of their own
// The most sag-rod lines a purlin sheet draws: each line is a group of holes with its dimension
// chain, and a count without bound (2147483647 overflowed, a million took gigabytes) is refused
// with its key, as a series of more drawings than the menu holds is.
constexpr int kMaximoDeLinhasDeCorrente = 200;
// Hole symbols.
constexpr double kRaioDoFuro = 0.75, kMeioOblongo = 1.0;
constexpr double kTracoDe = 1.0, kTracoAte = 15.0, kTextoDaPosicaoX = 26.5, kTextoDaPosicaoY = 10.0;
constexpr double kAlturaDaPosicao = 2.25, kNotaMFX = 27.1, kNotaMFY = 2.0, kAlturaDaNotaMF = 1.0;

std::string Inteiro(double v) { return std::isfinite(v) ? text::FormatFloat(v, "0.") : std::string("0"); }

// A link of a chain drawn out of scale reads the difference of the whole-millimetre places of its two
// ends (de, ate: mm from the chain's start), not its own length rounded: the links of a chain then add up
// to its overall, which reads its length rounded, and each stays within a millimetre of its length
// (three links of 2356.67 in a row read 2357, 2356 and 2357, as their ends fall).
std::string Trecho(double de, double ate) { return Inteiro(std::fabs(std::round(ate) - std::round(de))); }

}  // namespace

void CTercaVuzarod::DesenhaTerca() {
  CCvDXF& dx = *Desenho;
  const CCvDXF::CvConfig& c = dx.config;
  dx.model->dimensionScale = kEscalaDasCotas;  // what a CAD program scales the header's dimension sizes by
  const int n = Indice;
  const std::string k = std::to_string(n);
  const double t1 = LeValor(k + "t1"), t2 = LeValor(k + "t2"), t3 = LeValor(k + "t3"), t4 = LeValor(k + "t4");
  const double vao = LeValor(k + "vao");
  const int linCorr = LeInteiro(k + "lincorr", 2);
  if (linCorr > kMaximoDeLinhasDeCorrente)
    throw std::runtime_error("A chave " + k + "lincorr pede " + std::to_string(linCorr) +
                             " linhas de correntes; o desenho da terça comporta no máximo " +
                             std::to_string(kMaximoDeLinhasDeCorrente) + ".");
  const std::string tipo = Parametro(k + "tipo"), nome = Parametro(k + "nome");
  const int sistema = LeInteiro("ger_SistemaEstrutural", 0);
  const double lh = LeValor("ger_lh");

  const double s0 = t1 >= 1 ? t1 + c.A : -c.f;
  const double L = vao + s0 + (t4 >= 1 ? t4 + c.A : -c.f);
  const double e = s0 + vao;
  const CDPerfil& perfil = *PerfilC;
  const double d = perfil.d;
  const double ss = 0.75 * AlturaSecao / d;
  // A bar without length has no scale along the sheet: only its name and section are drawn.
  const bool temComprimento = L > 0.0;
  const double sx = temComprimento ? (XFimBarra - XIniBarra) / L : 0.0;

  const bool z = PerfilA->Tipo == kZComLabios;
  const bool mesaMaior = (sistema == 3 && tipo == "L") || ((sistema == 4 || sistema == 5) && n % 2 != 0);
  dx.AddText(kMesaMaiorX, mesaMaior ? kMesaMaiorY : kMesaMaiorForaY, "MESA MAIOR", kAlturaDaNota, 1.0, 0, 0,
             "STANDARD", kCiano, 0.0);
  dx.AddText(kNomeX, kNomeY, nome, kAlturaDoNome, 1.0, 0, 0, "STANDARD", kVerde, 0.0);

  if (temComprimento) {
    PerfilA->Desenha(XIniBarra, YBarra, XFimBarra, YBarra, 1, 1, z ? kVistaDoZ : kVistaDaBarra, 0, nullptr);
    dx.SetLayer("EIXO");
    for (double y : {YBarra + c.D * ss / 2, YBarra, YBarra - c.D * ss / 2})
      dx.AddLine(XIniBarra, y, XFimBarra, y, kBranco, "BYLAYER");
    dx.SetLayer("0");
    const double kk = mesaMaior ? perfil.t + 1 : 0.0;
    const double E = c.dCotaElem;
    // The gauge lines' places up the depth from the bottom face, in mm.
    const double furoDeBaixo = (d - c.D + kk) / 2, furoDeCima = furoDeBaixo + c.D;
    auto cota = [&](double offset, double de, double ate) {
      dx.AddDimension(offset, XIniBarra, YBarra + (de - d / 2) * ss, XIniBarra, YBarra + (ate - d / 2) * ss,
                      kPorCamada, 2, false, Trecho(de, ate), kEscalaDasCotas);
    };
    cota(E, 0.0, furoDeBaixo);
    cota(E, furoDeBaixo, furoDeCima);
    cota(E, furoDeCima, d);
    cota(E + c.dCotaCota, 0.0, d);
  }

  // The hole lines, in fabrication order.
  const bool tirantesNosApoios = (c.Tirantes & 1) != 0, tirantesNasCorrentes = (c.Tirantes & 2) != 0;
  AdicionaLinFuros(c.A, kFurosDeApoio, 0, 0, 0, 0, 0);
  if (t1 >= 1) {
    AdicionaLinFuros(t1 - c.f, kFurosDeApoio, 0, 0, 0, 0, 0);
  } else {
    if (sistema == 2) AdicionaLinFuros(lh, kFuroDeMaoFrancesa, 0, 0, 0, 0, 0);
    if (t2 < 1 && tirantesNosApoios) AdicionaLinFuros(c.A + c.B, kFuroDeTirante, 0, 0, 0, 0, 0);
  }
  if (t2 > 1) {
    if (t1 > 1) AdicionaLinFuros(c.A + c.f + s0, kFurosDeApoio, 0, 0, 0, 0, 0);
    AdicionaLinFuros(s0 + t2, kFurosDeApoio, 0, 0, 0, 0, 0);
    if (tirantesNosApoios) AdicionaLinFuros(s0 + t2 + c.B, kFuroDeTirante, 0, 0, 0, 0, 0);
  }
  AdicionaLinFuros(L - c.A, kFurosDeApoio, 0, 0, 0, 0, 0);
  if (t4 <= 1) {
    if (sistema == 2) AdicionaLinFuros(L - lh, kFuroDeMaoFrancesa, 0, 0, 0, 0, 0);
    if (t3 < 1 && tirantesNosApoios) AdicionaLinFuros(L - (c.A + c.B), kFuroDeTirante, 0, 0, 0, 0, 0);
  } else {
    AdicionaLinFuros(c.A + c.f + e, kFurosDeApoio, 0, 0, 0, 0, 0);
  }
  if (t3 > 1) {
    if (t4 > 1) AdicionaLinFuros(e - (c.A + c.f), kFurosDeApoio, 0, 0, 0, 0, 0);
    AdicionaLinFuros(e - t3, kFurosDeApoio, 0, 0, 0, 0, 0);
    if (tirantesNosApoios) AdicionaLinFuros(e - t3 - c.B, kFuroDeTirante, 0, 0, 0, 0, 0);
  }
  for (int r = 1; r <= linCorr; ++r) {
    const double p = r * (e - s0) / (linCorr + 1) + s0 - (c.linhasDeFuros - 1) * c.C / 2;
    for (int q = 0; q < c.linhasDeFuros; ++q) AdicionaLinFuros(p + q * c.C, kFurosDeCorrente, 0, 0, 0, 0, 0);
    if (tirantesNasCorrentes) {
      AdicionaLinFuros(p - c.B, kFuroDeTirante, 0, 0, 0, 0, 0);
      AdicionaLinFuros(p + (c.linhasDeFuros - 1) * c.C + c.B, kFuroDeTirante, 0, 0, 0, 0, 0);
    }
  }
  if (temComprimento) DesenhaFurosTerca(sx, ss);

  std::vector<double> posicoes = {0.0, L};
  for (const auto& r : Lista1) posicoes.push_back(static_cast<const CLinFuros&>(*r).X1);
  std::sort(posicoes.begin(), posicoes.end());
  for (std::size_t i = 0; i + 1 < posicoes.size(); ++i) {
    const double a = posicoes[i], b = posicoes[i + 1];
    if (std::fabs(b - a) > kProximos) AdicionaCota(0, b, a, std::fabs(b - a));
  }
  AdicionaCota(1, L, 0, kComprimentoMedido * 2);
  if (temComprimento) DesenhaCotas(sx, ss);

  DefineParametro(k + "bom_compr0", Inteiro(L));
  DefineParametro(k + "bom_cod0", nome);

  // The section at its own scale, with its dimensions.
  CDPerfil& secao = *PerfilA;
  secao.Escala = ss;
  secao.d = perfil.d * ss, secao.bf = perfil.bf * ss, secao.tf = perfil.tf * ss;
  secao.tw = perfil.tw * ss, secao.B = perfil.B * ss, secao.t = perfil.t * ss;
  secao.teta = perfil.teta;
  secao.CompletaDimensoes();
  secao.Desenha(kSecaoX, kSecaoY, kSecaoX, kSecaoY, 1, 1, 4, 0, nullptr);
  const double E = c.dCotaElem, CC = c.dCotaCota, SX = kSecaoX, SY = kSecaoY;
  const double d_ = secao.d, bf_ = secao.bf, tf_ = secao.tf, tw_ = secao.tw, B_ = secao.B, t_ = secao.t;
  auto cota = [&](double offset, double xa, double ya, double xb, double yb, int tipoDaCota, const std::string& texto) {
    dx.AddDimension(offset, xa, ya, xb, yb, kPorCamada, tipoDaCota, false, texto, kEscalaDasCotas);
  };
  auto corte = [&](double x) {
    if (perfil.Corte > 0)
      dx.AddText(x, SY, "CORTE=" + Inteiro(perfil.Corte) + "mm", kAlturaDaNota, 1.0, 0, 0, "STANDARD", kCiano, 0.0);
  };
  if (secao.Tipo == kU || secao.Tipo == kUENR) {
    cota(E, SX - bf_ / 2, SY - d_ / 2, SX - bf_ / 2, SY + d_ / 2, 2, Inteiro(perfil.d));
    cota(E, SX + bf_ / 2, SY - d_ / 2, SX - bf_ / 2, SY - d_ / 2, 3, Inteiro(perfil.bf));
    cota(E, SX + bf_ / 2, SY + d_ / 2, SX + bf_ / 2, SY + d_ / 2 - tw_, 2, text::FormatFloat(perfil.tw, "0.##"));
    if (secao.Tipo == kUENR)
      cota(E, SX + bf_ / 2, SY - d_ / 2 + tf_, SX + bf_ / 2, SY - d_ / 2, 2, Inteiro(perfil.tf));
    corte(SX + bf_);
  } else if (secao.Tipo == kZComLabios) {
    const double teta = secao.teta * std::numbers::pi / 180.0, ct = std::cos(teta), st = std::sin(teta);
    cota(E + 2 * CC, SX - t_ / 2 + bf_, SY + d_ / 2, SX + t_ / 2, SY - d_ / 2, 2, Inteiro(perfil.d));
    cota(E, SX - t_ / 2, SY + d_ / 2, SX - t_ / 2 + bf_, SY + d_ / 2, 3, Inteiro(perfil.bf));
    cota(E, SX + t_ / 2, SY - d_ / 2, SX + t_ / 2 - tf_, SY - d_ / 2, 3, Inteiro(perfil.tf));
    const double xa = SX - t_ / 2 + bf_, ya = SY + d_ / 2;
    cota(E, xa, ya, xa - tw_ * ct, ya - tw_ * st, 1, Inteiro(perfil.tw));
    const double xb = SX + t_ / 2 - tf_, yb = SY - d_ / 2;
    cota(E, xb, yb, xb + B_ * ct, yb + B_ * st, 1, Inteiro(perfil.B));
    cota(0, SX - t_ / 2, SY, SX + t_ / 2, SY, 3, text::FormatFloat(perfil.t, "0.##"));
    corte(SX + bf_ + tw_ + E + 2 * CC);
  }
}

void CTercaVuzarod::DesenhaFurosTerca(double sx, double ss) {
  CCvDXF& dx = *Desenho;
  const CCvDXF::CvConfig& c = dx.config;
  const double w = PerfilC->EspessuraParede(), d = PerfilC->d;
  const std::array<double, 5> posicoes = {-w / 2 * ss, -c.D / 2 * ss, 0.0, c.D / 2 * ss, w / 2 * ss};
  const double r = kRaioDoFuro;
  for (const auto& registro : Lista1) {
    const auto& linha = static_cast<const CLinFuros&>(*registro);
    const double x = XIniBarra + linha.X2 * sx, topo = YBarra + d * ss / 2;
    dx.SetLayer("0");
    dx.AddLine(x, topo + kTracoDe, x, topo + kTracoAte, kBranco, "BYLAYER");
    dx.AddMText(linha.X2 * sx + kTextoDaPosicaoX, topo + kTextoDaPosicaoY, Inteiro(linha.X1), kAlturaDaPosicao, kCiano,
                8, 90.0, "STANDARD");
    if (linha.Tipo == kFuroDeMaoFrancesa)
      dx.AddMText(linha.X2 * sx + kNotaMFX, topo + kNotaMFY, "M.F.", kAlturaDaNotaMF, kCiano, 1, 90.0, "STANDARD");
    dx.SetLayer("EIXO");
    dx.AddLine(x, topo, x, YBarra - d * ss / 2, kAzul, "BYLAYER");
    dx.AddLayer("FURO", kBranco, "Continuous");
    dx.SetLayer("FURO");
    for (std::size_t k = 0; k < posicoes.size(); ++k) {
      const double y = YBarra + posicoes[k];
      switch (linha.Furos[k]) {
        case 18: dx.AddSolidCircle(x, y, r, kBranco); break;
        case 14: dx.AddCircle(x, y, r, kBranco); break;
        case -18:
        case -17:
          dx.AddSolidCircle(x - kMeioOblongo, y, r, kBranco);
          dx.AddSolidCircle(x + kMeioOblongo, y, r, kBranco);
          dx.AddSolid(x + kMeioOblongo, y + r, x - kMeioOblongo, y + r, x + kMeioOblongo, y - r, x - kMeioOblongo, y - r,
                      kBranco);
          break;
        case -14:
        case -13:
          dx.BeginPolyline(1, 255, 0.0, "BYLAYER");
          dx.AddVertex(x + kMeioOblongo, y + r, 0.0);
          dx.AddVertex(x - kMeioOblongo, y + r, 0.9999);
          dx.AddVertex(x - kMeioOblongo, y - r, 0.0);
          dx.AddVertex(x + kMeioOblongo, y - r, 1.0);
          dx.EndPolyline(0.0);
          break;
        default: break;
      }
    }
  }
  dx.SetLayer("0");
}

void CTercaVuzarod::DesenhaCotas(double sx, double ss) {
  CCvDXF& dx = *Desenho;
  const CCvDXF::CvConfig& c = dx.config;
  const double y = YBarra - PerfilC->d * ss / 2;
  for (const auto& registro : Lista2) {
    const auto& cota = static_cast<const CotaTerca&>(*registro);
    // A measured dimension reads its places; one filed with a length of its own, that length.
    constexpr double kMedida = 1e-9;  // mm
    const bool medida = std::fabs(cota.Comprimento - std::fabs(cota.X2 - cota.X1)) < kMedida;
    dx.AddDimension(cota.Nivel * c.dCotaCota + c.dCotaElem, XIniBarra + cota.X1 * sx, y, XIniBarra + cota.X2 * sx, y,
                    kPorCamada, 3, false, medida ? Trecho(cota.X1, cota.X2) : Inteiro(cota.Comprimento),
                    kEscalaDasCotas);
  }
}

}  // namespace pelvarn

namespace pelvarn {

namespace {

// The knee-brace detail "DET. FIXAÇÃO DAS ''MF''": a purlin tied to a rafter's bottom flange by two
// knee braces, drawn the same for every brace, in sheet millimetres.
struct TracoDoDetalhe {
  const char* camada;
  int cor;
  double x1, y1, x2, y2;
};

constexpr TracoDoDetalhe kTracosDaMaoFrancesa[] = {
    // the purlin's outline
    {"0", 1, 89.852, 131.594, 147.226, 131.594}, {"0", 1, 147.871, 131.594, 207.524, 131.594},
    {"0", 1, 91.517, 124.927, 101.629, 124.927}, {"0", 1, 105.127, 124.927, 147.226, 124.927},
    {"0", 1, 147.871, 124.927, 189.970, 124.927}, {"0", 1, 193.468, 124.927, 205.859, 124.927},
    {"0", 1, 147.226, 124.927, 147.226, 131.594}, {"0", 1, 147.871, 124.927, 147.871, 131.594},
    {"0", 1, 91.966, 123.131, 89.372, 133.513}, {"0", 1, 205.626, 123.994, 207.792, 132.666},
    // its hidden edges
    {"HIDDEN", 7, 89.852, 131.26, 90.551, 131.26}, {"HIDDEN", 7, 93.014, 131.26, 107.789, 131.26},
    {"HIDDEN", 7, 135.801, 131.26, 147.226, 131.26}, {"HIDDEN", 7, 147.871, 131.26, 158.727, 131.26},
    {"HIDDEN", 7, 187.939, 131.26, 199.376, 131.26}, {"HIDDEN", 7, 95.938, 125.26, 101.346, 125.26},
    {"HIDDEN", 7, 104.844, 125.26, 108.097, 125.26}, {"HIDDEN", 7, 137.801, 125.26, 147.226, 125.26},
    {"HIDDEN", 7, 147.871, 125.26, 156.418, 125.26}, {"HIDDEN", 7, 184.091, 125.26, 190.253, 125.26},
    {"HIDDEN", 7, 193.751, 125.26, 199.482, 125.26},
    // its axis
    {"EIXO", 5, 90.685, 128.26, 215.509, 128.26},
    // the rafter's section: flanges and lips
    {"0", 1, 145.015, 77.928, 150.082, 77.928}, {"0", 1, 145.015, 78.328, 150.082, 78.328},
    {"0", 1, 145.015, 124.195, 150.082, 124.195}, {"0", 1, 145.015, 124.595, 150.082, 124.595},
    {"0", 1, 144.215, 78.728, 144.215, 81.261}, {"0", 1, 144.615, 78.728, 144.615, 81.261},
    {"0", 1, 150.482, 78.728, 150.482, 81.261}, {"0", 1, 150.882, 78.728, 150.882, 81.261},
    {"0", 1, 144.215, 123.795, 144.215, 121.261}, {"0", 1, 144.615, 123.795, 144.615, 121.261},
    {"0", 1, 150.482, 123.795, 150.482, 121.261}, {"0", 1, 150.882, 123.795, 150.882, 121.261},
    {"0", 1, 144.215, 81.261, 144.615, 81.261}, {"0", 1, 150.482, 81.261, 150.882, 81.261},
    {"0", 1, 144.215, 121.261, 144.615, 121.261}, {"0", 1, 150.482, 121.261, 150.882, 121.261},
    // its axis
    {"EIXO", 5, 147.548, 74.962, 147.548, 95.481}, {"EIXO", 5, 147.548, 102.208, 147.548, 133.754},
    // the cleats at the rafter's bottom flange
    {"0", 2, 144.148, 77.928, 139.641, 78.595}, {"0", 2, 139.641, 78.595, 139.641, 81.928},
    {"0", 2, 139.641, 81.928, 144.148, 81.928}, {"0", 2, 144.148, 81.928, 144.148, 77.928},
    {"0", 2, 139.701, 78.913, 142.915, 81.610},
    {"0", 2, 150.949, 77.928, 155.455, 78.595}, {"0", 2, 155.455, 78.595, 155.455, 81.928},
    {"0", 2, 155.455, 81.928, 150.949, 81.928}, {"0", 2, 150.949, 81.928, 150.949, 77.928},
    {"0", 2, 155.396, 78.913, 152.181, 81.610},
    // the right knee brace and its axis
    {"0", 2, 151.696, 79.841, 194.611, 130.394}, {"0", 2, 153.739, 78.128, 196.643, 128.668},
    {"0", 2, 151.696, 79.841, 153.739, 78.128}, {"0", 2, 194.611, 130.394, 196.643, 128.668},
    {"0", 5, 152.001, 79.583, 194.915, 130.135}, {"EIXO", 5, 152.372, 78.593, 196.073, 130.055},
    // the left knee brace, cut short, and its axis
    {"0", 2, 98.453, 128.668, 130.332, 91.115}, {"0", 2, 100.486, 130.394, 132.747, 92.392},
    {"0", 2, 100.486, 130.394, 98.453, 128.668}, {"0", 5, 100.181, 130.135, 132.384, 92.200},
    {"0", 5, 134.588, 93.365, 128.377, 90.082}, {"EIXO", 5, 143.166, 78.073, 99.080, 129.989},
    // bolt centre marks
    {"0", 5, 141.308, 79.294, 141.308, 81.261}, {"0", 5, 140.126, 80.261, 142.490, 80.261},
    {"0", 5, 153.789, 79.294, 153.789, 81.261}, {"0", 5, 152.607, 80.261, 154.971, 80.261},
    {"0", 5, 100.548, 126.821, 100.548, 130.744}, {"0", 5, 194.548, 126.973, 194.548, 132.536},
    // the leader to the purlin's name
    {"DIM-1", 7, 135.943, 133.422, 131.051, 144.473}, {"DIM-1", 7, 131.051, 144.473, 126.957, 144.473},
};

// The rafter's rounded corners: centre, start and end angle (degrees), each with radii 0.8 and 0.4.
struct CantoDoDetalhe {
  double x, y, inicio, fim;
};
constexpr CantoDoDetalhe kCantosDaTesoura[] = {
    {145.015, 78.728, 180, 270}, {150.082, 78.728, 270, 360}, {145.015, 123.795, 90, 180}, {150.082, 123.795, 0, 90}};
constexpr double kRaiosDosCantos[] = {0.8, 0.4};

constexpr double kParafusos[][2] = {{141.308, 80.261}, {153.789, 80.261}, {100.548, 128.26}, {194.548, 128.26}};
constexpr double kTamanhoDoParafuso = 0.433333;

struct TextoDoDetalhe {
  const char* texto;
  double x, y, altura;
  int cor;
};
constexpr TextoDoDetalhe kTextosDaMaoFrancesa[] = {
    {"TERÇA", 110.118, 143.474, 2.5, 2},
    {"DET. FIXAÇÃO DAS ''MF''", 118.010, 164.380, 4.0, 4},
    {"TERÇA COM M.F.", 48.485, 153.311, 4.065264, 3},
};
constexpr double kRotacaoDaMF = 50.0;  // degrees, along the right brace
constexpr std::size_t kInicioDoCodigo = 12, kTamanhoDoCodigo = 10;  // from the 13th character, at most 10

}  // namespace

void CTercaVuzarod::DesenhaMaoFrancesa(const std::string& designacao) {
  CCvDXF& dx = *Desenho;
  dx.AddLayer("HIDDEN", kBranco, "ACAD_ISO01W100");  // the detail's hidden edges
  for (const TracoDoDetalhe& t : kTracosDaMaoFrancesa) {
    dx.SetLayer(t.camada);
    dx.AddLine(t.x1, t.y1, t.x2, t.y2, t.cor, "BYLAYER");
  }
  dx.SetLayer("0");
  for (const CantoDoDetalhe& c : kCantosDaTesoura)
    for (double r : kRaiosDosCantos) dx.AddArc(c.x, c.y, 0.0, r, c.inicio, c.fim, 1);
  for (const auto& p : kParafusos) dx.AddSolidCircle(p[0], p[1], kTamanhoDoParafuso, kPorCamada);
  for (const TextoDoDetalhe& t : kTextosDaMaoFrancesa)
    dx.AddText(t.x, t.y, t.texto, t.altura, 1.0, 0, 0, "STANDARD", t.cor, 0.0);
  dx.AddMText(176.8, 97.6, "L = cfe posição", 2.5, kAmarelo, 8, kRotacaoDaMF, "STANDARD");
  dx.AddMText(168.7, 103.4, "MF- " + designacao, 2.5, kAmarelo, 8, kRotacaoDaMF, "STANDARD");

  // The brace's bill of materials: no length, steel or weight; its code from the item's name.
  const std::string n = std::to_string(Indice);
  for (const char* chave : {"bom_compr0", "bom_mat0", "bom_pesotot0"}) DefineParametro(n + chave, "");
  const std::string nome = Parametro(n + "nome");
  std::string codigo = "    MF";
  if (nome.size() > kInicioDoCodigo) codigo += nome.substr(kInicioDoCodigo, kTamanhoDoCodigo);
  DefineParametro(n + "bom_cod0", codigo);
}

}  // namespace pelvarn
