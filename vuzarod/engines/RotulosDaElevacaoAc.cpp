// The solid-web elevation's shear connectors, end labels, beam mark, overall length, cope
// dimensions and bolt labels.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "platform/text/NumberText.h"
#include "vuzarod/drawing/DbText.h"
#include "vuzarod/engines/AcVuzarodmento.h"

namespace pelvarn {

namespace {

constexpr int kCotaVertical = 2, kCotaHorizontal = 3;
constexpr int kCorDoRotulo = 4;
constexpr double kAlturaDoRotulo = 30.0, kAlturaDaMarca = 60.0;
constexpr double kLinhaDoRotulo = 50.0;        // leader length of the end labels
constexpr double kMarcaAntesDaViga = 620.0;    // the mark starts this far left of the beam
// The mark hangs under the end label's line, whose text stands above it: the two never meet
// whatever their lengths.
constexpr double kMarcaAbaixoDaLinha = 30.0;
constexpr int kAnexoSuperiorEsquerdo = 1;
constexpr double kAfastamentoDosRecortes = 150.0;


}  // namespace

void CAcVuzarodmento::ConectoresERotulosDaElevacao(const GeometriaDaElevacao& v) {
  const double x = v.x, y = v.y, d = v.d, S = v.S, s = Escala;
  const ComprimentosDaElevacao& c = v.comprimentos;
  const PontaDaElevacao &pe = v.esquerda, &pd = v.direita;
  const RecortesDaPonta &e = pe.recortes, &r = pd.recortes;

  // The lengths the connector rows read: the true span, the drawn span, the length the
  // compression removes, and the connector zone true and drawn.
  VaoTotal = S;
  VaoDesenhado = S * s;
  ReducaoVao = S - S * s;
  ZonaConectores = c.Lc + ReducaoVao;
  ZonaConectoresDesenhada = c.Lc * s;
  DesenhaConector(x + c.xc, y + d / 2, c.Lc, 0, 1, 0);

  const double cbm = std::min(e.cb, r.cb);
  RecorteInferior = cbm;
  const int vg = ac::InteiroEstrito(Parametros, "Vg_Quantidade");
  // Under the beam, one beam depth lower; further down by the flange width when beams rest on it.
  const double abaixo = vg > 0 ? d + v.bf : d;
  const double yl = y - d / 2 + cbm - abaixo;
  // An end label writes the end's loss, the distance from the support's axis to the beam's end that
  // the drawn length and the bill's cut length lose: span - both labels = the overall length.
  const auto rotulo = [](const PontaDaElevacao& p) {
    return "(- " + text::FormatFloat(std::fabs(p.regra.dL), "0.##") + ")";
  };
  const double Lv = c.Lv;
  Desenho->AddLeader(x, yl, x - kLinhaDoRotulo, yl, 256, rotulo(pe), kAlturaDoRotulo, kCorDoRotulo, 9);
  const std::string marca =
      v.nome + "(" + text::FloatToStr(ac::Real(Parametros, "Quantidade")) + "x) ";
  Desenho->AddMText(x - kMarcaAntesDaViga, yl - kMarcaAbaixoDaLinha, marca, kAlturaDaMarca, kCorDoRotulo,
                    kAnexoSuperiorEsquerdo, 0.0, "STANDARD");
  Desenho->AddLeader(x + Lv, yl, x + Lv + kLinhaDoRotulo, yl, 256, rotulo(pd), kAlturaDoRotulo, kCorDoRotulo, 7);
  // The overall length: the true span less both end losses, whatever the compression.
  Desenho->AddDimension(abaixo, x, y - d / 2 + e.cb, x + Lv, y - d / 2 + r.cb, 256, kCotaHorizontal, true,
                        text::FormatFloat(c.comprimentoTotal, "0."), EscalaCotas);
  Posicoes.push_back({x, x});
  Posicoes.push_back({x + Lv, x + c.comprimentoTotal});

  // Each cope with its length along the beam and its depth, at each end; an uncut flange has none.
  const double topo = y + d / 2, base = y - d / 2;
  const auto cota = [this](double x1, double y1, double x2, double y2, int tipo, bool troca) {
    Desenho->AddDimension(kAfastamentoDosRecortes, x1, y1, x2, y2, 256, tipo, troca, "", EscalaCotas);
  };
  const auto recortes = [&](double xp, double sentido, const RecortesDaPonta& rc) {
    const bool esquerda = sentido > 0;
    const double xc = xp + sentido * rc.cl;
    if (rc.ct != 0.0) {
      cota(xp, topo - rc.ct, xc, topo, kCotaHorizontal, !esquerda);
      cota(xp, topo - rc.ct, xc, topo, kCotaVertical, !esquerda);
    }
    if (rc.cb != 0.0) {
      cota(xp, base + rc.cb, xc, base, kCotaHorizontal, esquerda);
      cota(xp, base + rc.cb, xc, base, kCotaVertical, esquerda);
    }
  };
  recortes(x, 1.0, e);
  recortes(x + Lv, -1.0, r);
}

namespace {

// Leader lengths of the bolt labels. The bolt row's chain stands 150 beyond each end: a label on the
// right runs past it (its text starts at the leader's end), one on the left ends past it.
constexpr double kMedia = 170.0, kLonga = 200.0, kDaPlacaUnica = 220.0;
constexpr double kRecuoDoTextoEsquerdo = 100.0;  // a left label's texts end this far past its leader
constexpr double kRecuoDoTextoDireito = 79.0;    // a right label's texts start this far past its leader

// Where the left end's bolt label ends its leader; none when alike supports on angles label at the right.
std::optional<double> FimDoRotuloEsquerdo(const GeometriaDaElevacao& v) {
  const PontaDaElevacao& e = v.esquerda;
  if (v.iguais && e.apoio.cantoneira_imagem == 0) return std::nullopt;
  return v.iguais ? v.x - kDaPlacaUnica : v.x - (e.apoio.aT + v.F2) - kMedia;
}

// Where the label at the beam's right end ends its leader, and the end it labels; none without one.
std::optional<std::pair<double, const PontaDaElevacao*>> FimDoRotuloDireito(const GeometriaDaElevacao& v) {
  const double fim = v.x + v.comprimentos.Lv;
  if (v.iguais) {
    if (v.esquerda.apoio.cantoneira_imagem != 0) return std::nullopt;
    return std::make_pair(fim + v.esquerda.apoio.aT + v.F2 + kLonga, &v.esquerda);
  }
  const PontaDaElevacao& r = v.direita;
  return std::make_pair(fim + (r.apoio.cantoneira_imagem == 0 ? r.apoio.aT + v.F2 : 0.0) + kLonga, &r);
}

std::string ChamadaDosFurosDaPonta(const GeometriaDaElevacao& v, const PontaDaElevacao& p) {
  return ac::ChamadaDosFuros(2 * p.r + v.fp);
}

std::string ChamadaDosParafusosDaPonta(const PontaDaElevacao& p) {
  return ac::ChamadaDosParafusos(p.n, p.apoio.cantoneira_imagem == 0, 2 * p.r);
}

}  // namespace

namespace {

// The widest of a bolt label's three texts as the stroke font draws them.
double LarguraDoRotulo(const GeometriaDaElevacao& v, const PontaDaElevacao& p) {
  vxDbMText medida;
  medida.height = kAlturaDoRotulo;
  double largura = 0.0;
  for (const std::string& t : {ChamadaDosParafusosDaPonta(p), std::string(p.Parafuso()), ChamadaDosFurosDaPonta(v, p)}) {
    largura = std::max(largura, medida.DrawnWidth(t));
  }
  return largura;
}

}  // namespace

double CAcVuzarodmento::InicioDoRotuloDosParafusosEsquerdo(const GeometriaDaElevacao& v) const {
  const std::optional<double> fim = FimDoRotuloEsquerdo(v);
  if (!fim) return v.x;
  return *fim - kRecuoDoTextoEsquerdo - LarguraDoRotulo(v, v.esquerda);
}

double CAcVuzarodmento::FimDoRotuloDosParafusosDireito(const GeometriaDaElevacao& v) const {
  const auto fim = FimDoRotuloDireito(v);
  if (!fim) return v.x + v.comprimentos.Lv;
  return fim->first + kRecuoDoTextoDireito + LarguraDoRotulo(v, *fim->second);
}

void CAcVuzarodmento::RotulosDosParafusosDaElevacao(const GeometriaDaElevacao& v) {
  const double x = v.x, Lv = v.comprimentos.Lv;
  const auto escreve = [&](const PontaDaElevacao& p, double h, double x1, double x2, int lado) {
    // The bolts, their grade, and the holes they take.
    EscreveRotuloDuplo(x1, h, x2, h, ChamadaDosParafusosDaPonta(p), p.Parafuso(), ChamadaDosFurosDaPonta(v, p),
                       kAlturaDoRotulo, lado, kCorDoRotulo);
  };
  const PontaDaElevacao &e = v.esquerda, &r = v.direita;
  const double hL = e.y1, hR = r.y1;  // at each end's top bolt
  const double folgaE = e.apoio.aT + v.F2, folgaD = r.apoio.aT + v.F2;
  const std::optional<double> fimE = FimDoRotuloEsquerdo(v);
  const auto fimD = FimDoRotuloDireito(v);
  if (v.iguais) {
    if (!fimE) escreve(e, hL, x + Lv + folgaE, fimD->first, 1);
    else escreve(e, hL, x, *fimE, 0);
    return;
  }
  escreve(e, hL, x - folgaE, *fimE, 0);
  escreve(r, hR, r.apoio.cantoneira_imagem == 0 ? x + Lv + folgaD : x + Lv, fimD->first, 1);
}

}  // namespace pelvarn
