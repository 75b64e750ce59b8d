// The lower elevation of the truss composite beam after the elevation proper: the bolt callout of
// each support, the top chord seen from above 1500 below the truss with the connections at its
// ends, and the detail of the left support where the truss meets it.

#include <algorithm>
#include <cmath>

#include "vuzarod/engines/AcVuzarodmento.h"
#include "vuzarod/parts/DetBase.h"

namespace pelvarn {

namespace {

constexpr int32_t kCantoneiras = 0, kChapa = 1;
constexpr int kCor = 256, kCorVermelha = 1, kCorAmarela = 2, kCorCiano = 4, kCorDoEixo = 5;
constexpr int kVertical = 2, kHorizontal = 3;
constexpr int kComTopo = 1, kVistaDeFrente = 1, kVistaDeCorte = 4;
constexpr int kTextoAbaixoEsquerda = 7;
constexpr int kSoldaEmVolta = 1;
constexpr double kAlturaDoRotulo = 30.0;
constexpr double kPlantaAbaixo = 1500.0;        // the chord-end plan below the truss (mm)
constexpr double kCotasDaPlanta = 200.0;
// A section drawn towards a point this far below its own turns a quarter.
constexpr double kViradaDaSecao = 1501.0;
constexpr double kDetalheADireita = 1000.0, kDetalheAbaixo = 2925.0;
constexpr double kPedacoDoBanzo = 500.0;        // the piece of top chord the detail shows
constexpr double kCotasDoRecorte = 80.0, kCotasDaLigacao = 100.0;
constexpr double kCotasDosFuros = 150.0;  // the plate's hole chain, clear of the chord's end
constexpr double kAlcanceDaSolda = 60.0;
constexpr double kFolgaDoRecorte = 20.0;
constexpr int kFurosPorDiametro = 4;
constexpr double kFurosDaChapa = 2.0;           // a plate's bolt stands 2 hole diameters from the end

}  // namespace


double CAcVuzarodmento::FuroSuperiorDaPonta(const DadosApoio& a, double y0) const {
  const double ytop = y0 + Arranjo.banzo.altura / 2;
  if (vcl::NameIndexOf(Configuracao).Values("Afst_tipo") != "0") return ytop - ac::Real(Configuracao, "Afst_sup");
  const double L = FileiraDaPonta(a);
  if (a.cantoneira_imagem == kCantoneiras) return CotaLigacao(ytop, a.bw, a.tfc) + L / 2 - a.ab_parafuso;
  if (a.cantoneira_imagem == kChapa) {
    if (Arranjo.single_plate == 0) return y0 + L / 2 - a.ab_parafuso;
    return CentroFuracao(a.af_parafuso, ParafusosDaPonta(a), MeioDoApoio(a, ytop));
  }
  return 0.0;
}

void CAcVuzarodmento::DesenhaChamadasEPlantaTrelica(double x0, double y0) {
  CCvDXFEditor& desenho = *Desenho;
  const ArranjoDaTrelica& A = Arranjo;
  const double xL = x0, xR = x0 + A.comprimento_trelica;

  // 1. The height of each callout: the top hole of the end's row.
  const auto alturaDaChamada = [&](const DadosApoio& a) { return FuroSuperiorDaPonta(a, y0); };
  const DadosApoio& E = A.apoio_e;
  const DadosApoio& D = A.apoio_d;
  // Ends described apart have each its support section beside it, at the callout's height: there the
  // leader rises from the top hole to stand its three lines above the section's top dimensions (their
  // texts reach 137.5 over the chord's top, the callout's last line 90 under the leader's end).
  constexpr double kChamadaAcimaDasSecoes = 250.0;
  const double yAcimaDasSecoes = y0 + A.banzo.altura / 2 + kChamadaAcimaDasSecoes;
  const auto chamada = [&](const DadosApoio& a, double x1, double x2, double y, int lado) {
    const double y2 = A.apoios_distintos ? std::max(y, yAcimaDasSecoes) : y;
    // The bolts, their grade, and the holes they take.
    EscreveRotuloDuplo(x1, y, x2, y2,
                       ac::ChamadaDosParafusos(ParafusosDaPonta(a), a.cantoneira_imagem == kCantoneiras,
                                               2.0 * a.raio_parafuso),
                       a.nome_parafuso, ac::ChamadaDosFuros(a.DiametroFuro(A.folga_p)), kAlturaDoRotulo, lado,
                       kCorCiano);
  };

  // 2. The callouts: one per end described apart, else one for both.
  const double yE = alturaDaChamada(E);
  if (A.apoios_distintos) {
    const double xe = xL - E.cant_esp - A.folgaf2;
    chamada(E, xe, xe - 170, yE, 0);
    const double yD = alturaDaChamada(D);
    if (D.cantoneira_imagem == kChapa) {
      chamada(D, xR, xR + 150, yD, 1);
    } else {
      const double xd = xR + D.cant_esp + A.folgaf2;
      chamada(D, xd, xd + 200, yD, 1);
    }
  } else if (E.cantoneira_imagem == kChapa) {
    chamada(E, xL, xL - 220, yE, 0);
  } else {
    const double xd = xR + E.cant_esp + A.folgaf2;
    chamada(E, xd, xd + 150, yE, 1);
  }

  // 3. The top chord from above: turned a quarter more than in the elevation.
  const double yP = y0 - altura_trelica - kPlantaAbaixo;
  int r = banzo_sup.rotacao + 1;
  if (r > 3) r = 0;
  CDPerfil& membro = *PerfilA;
  CarregaMembro(membro, FamiliaDesenho(TipoDoPerfil(vcl::NameIndexOf(Parametros).Values("banzo_sup")), r), banzo_sup.d, banzo_sup.bf,
                banzo_sup.tf, banzo_sup.tw, banzo_sup.B, 0.0);
  const double yEixo = yP - A.banzo.desvio;
  membro.Desenha(xL, yEixo, xR, yEixo, kComTopo, kComTopo, OrientacaoBarra(banzo_sup.tipo, r), 0, nullptr);
  const BanzoSuperior& b = A.banzo;
  CarregaMembro(membro, b.familia, b.altura, b.largura, b.espessura, b.alma, b.largura, b.espessura);

  // 4-5. Each end of the plan: the angle pair in section with a bolt through each leg, or the
  // plate's bolt through the chord.
  const double yCota = yP - b.largura / 2;
  for (const bool esquerdo : {true, false}) {
    const DadosApoio& a = esquerdo ? E : D;
    const double s = esquerdo ? 1.0 : -1.0;  // the left end, or the right one mirrored
    const double xe = esquerdo ? xL : xR;
    const double xf = xe - s * A.folgaf1;  // the face of the support side
    if (a.cantoneira_imagem == kCantoneiras) {
      const double g = a.cant_aba / 2 + a.cant_esp + b.recuo / 2;  // each bolt line from the plan axis
      const double rf = A.folga_p / 2 + a.raio_parafuso;           // hole radius
      CarregaParDeCantoneiras(PerfilAuxiliar, a.familia_cantoneira, a.cant_aba, a.cant_esp, b.alma);
      const double xs = xf + s * (a.cant_aba / 2 - a.cant_esp);
      PerfilAuxiliar.Desenha(xs, yP, xs, esquerdo ? yP : yP - kViradaDaSecao, kComTopo, kComTopo, kVistaDeCorte, 0,
                             nullptr);
      const double xp = xf - s * a.cant_esp;  // the outer face of the angle legs
      for (const double y : {yP + g, yP - g}) desenho.AddSolidRectangle(xp, y - rf, xf, y + rf, kCorVermelha);
      for (const double y : {yP + g, yP - g}) {
        const double xm = xf - s * a.cant_esp / 2;
        desenho.AddLine(xm - a.raio_parafuso, y, xm + a.raio_parafuso, y, kCorDoEixo, "BYLAYER");
      }
      desenho.AddDimension(kCotasDaPlanta, xp, yP + g, xp, yP - g, kCor, kVertical, esquerdo, "", EscalaCotas);
      desenho.AddDimension(kCotasDaPlanta, xp, yCota, xe, yCota, kCor, kHorizontal, esquerdo, "", EscalaCotas);
    } else if (a.cantoneira_imagem == kChapa) {
      const double xb = xe + s * kFurosDaChapa * a.DiametroFuro(A.folga_p);
      DesenhaFolga(xb, yP, b.alma, a.raio_parafuso);
      desenho.AddDimension(kCotasDaPlanta, esquerdo ? xe : xb, yCota, esquerdo ? xb : xe, yCota, kCor, kHorizontal,
                           true, "", EscalaCotas);
    }
  }
}

void CAcVuzarodmento::DesenhaDetalheDaVigaDeApoio(double x0, double y0) {
  CCvDXFEditor& desenho = *Desenho;
  const ArranjoDaTrelica& A = Arranjo;
  const bool centrada = vcl::NameIndexOf(Configuracao).Values("Afst_tipo") == "0";
  const DadosApoio& a = A.apoio_e;
  const BanzoSuperior& b = A.banzo;
  const double Ht = b.altura;
  const int n = ParafusosDaPonta(a);
  const double L = FileiraDaPonta(a);
  const double diametro = a.DiametroFuro(A.folga_p);

  // 1-2. What the later steps read, and the titles.
  ComprimentoDesenhado = A.comprimento_trelica;
  ComprimentoVerdadeiro = A.comprimento_trelica;
  const double xd = x0 + kDetalheADireita, yd = y0 - altura_trelica - kDetalheAbaixo;
  const double ytop = yd + Ht / 2, ybot = yd - Ht / 2;
  desenho.AddMText(xd, yd + 300, "DETALHE 01 ", 70, kCorAmarela, kTextoAbaixoEsquerda, 0, "STANDARD");
  desenho.AddMText(xd, yd + 200, "DETALHE DA VIDA DE APOIO ", 50, kCorCiano, kTextoAbaixoEsquerda, 0, "STANDARD");

  // 3. A piece of the top chord.
  CDPerfil& membro = *PerfilA;
  CarregaMembro(membro, b.familia, b.altura, b.largura, b.espessura, b.alma, b.largura, b.espessura);
  vxDbObject* primeiro = desenho.LastObject();
  membro.Desenha(xd, yd, xd + kPedacoDoBanzo, yd, kComTopo, kComTopo, OrientacaoBarra(banzo_sup.tipo, banzo_sup.rotacao),
                 0, nullptr);
  vxDbObject* ultimo = desenho.LastObject();
  const auto corta = [&](double x1, double y1, double x2, double y2) {
    desenho.TrimInRectangle(primeiro, ultimo, x1, y1, x2, y2);
  };

  // 4. The chord end: notched for a wide plate, coped under a supporting beam's flanges.
  const double C = CotaLigacao(ytop, a.bw, a.tfc);
  const double yt = ytop + a.ab_parafuso - A.afst_sup;  // top of a row hung from the chord
  const double xh = xd - a.cant_esp - A.folgaf2, xw = xh + a.cant_aba;
  const ac::PontaNoDetalhe ponta{a.cantoneira_imagem, A.single_plate, a.imagem1, a.bw, a.bfc, a.tfc, a.tw, a.tft, Ht};
  // A notched end keeps the copes the elevation gave it.
  const ac::RecortesDaTrelica recortes =
      ac::RecortesNoDetalhe(ponta, {ac::CorteDaPonta::kInteira, a.recorte_sup, a.recorte_comp, a.recorte_inf});
  const double xc = xd + recortes.comp;
  switch (recortes.corte) {
    case ac::CorteDaPonta::kEntalhe: {
      const double xn = xd + kFurosPorDiametro * diametro + kFolgaDoRecorte;
      corta(xd - 100, ybot - 2, xn, ybot + b.espessura - 0.2);
      desenho.SetLayer("EIXO");
      desenho.AddLine(xd, ybot + b.espessura, xd, ybot, kCor, "BYLAYER");
      desenho.AddLine(xd, ybot, xn, ybot, kCor, "BYLAYER");
      desenho.AddLine(xn, ybot, xn, ybot + b.espessura, kCorVermelha, "BYLAYER");
      break;
    }
    case ac::CorteDaPonta::kRecorteSuperior:
    case ac::CorteDaPonta::kRecorteNaFaceInferior:
    case ac::CorteDaPonta::kRecorteNaMesaInferior: {
      const double yc = ytop - recortes.sup;
      corta(xd - 300, yc, xc, ytop + 300);
      desenho.AddLine(xd, yc, xc, yc, kCor, "BYLAYER");
      desenho.AddLine(xc, yc, xc, ytop, kCor, "BYLAYER");
      const auto cota = [&](int tipo, double x1, double y1, double x2, double y2) {
        desenho.AddDimension(kCotasDoRecorte, x1, y1, x2, y2, kCor, tipo, true, "", EscalaCotas);
      };
      cota(kHorizontal, xc, yc, xd, yc);
      cota(kHorizontal, xd, yc, xd - 8, yc);
      cota(kVertical, xc, yc, xc, ytop);
      // An angle's first hole from the cut; a plate's holes are located by their own chain (step 5).
      if (a.cantoneira_imagem == kCantoneiras) cota(kVertical, xd, yc, xd, C + L / 2 - a.ab_parafuso);
      if (recortes.corte == ac::CorteDaPonta::kRecorteSuperior) {
        LinhaQuebrada(xw, ytop - L + a.ab_parafuso - A.afst_sup, ybot, 1.0);
      } else {
        const bool naFace = recortes.corte == ac::CorteDaPonta::kRecorteNaFaceInferior;
        const double yb = ybot + recortes.inf;
        if (naFace) {
          corta(xd - a.bft - 300, ybot, xc, ybot + a.tft + 300);
        } else {
          corta(xd - a.bft - 200, ybot, xc, ytop - a.bw + a.tft + 200);
        }
        desenho.AddLine(xd, yb, xc, yb, kCor, "BYLAYER");
        desenho.AddLine(xc, yb, xc, ybot, kCor, "BYLAYER");
      }
      break;
    }
    case ac::CorteDaPonta::kInteira:
      break;
  }

  // 5. The end connection.
  const bool conhecido = a.imagem1 == kApoioAlmaDeViga || a.imagem1 == kApoioAlmaDePilar ||
                         a.imagem1 == kApoioMesaDePilar;
  if (a.cantoneira_imagem == kCantoneiras && conhecido) {
    CarregaParDeCantoneiras(PerfilAuxiliar, a.familia_cantoneira, a.cant_aba, a.cant_esp, b.alma);
    const double xa = xd + a.cant_aba / 2 - a.cant_esp - A.folgaf2;
    const double topo = centrada ? C + L / 2 : yt;
    PerfilAuxiliar.Desenha(xa, topo - L, xa, topo, kComTopo, kComTopo, kVistaDeFrente, 0, nullptr);
    DesenhaFuros(xh, topo, A.folgaf2, a.cant_esp, a.ab_parafuso, a.af_parafuso, L, a.raio_parafuso, n, a.cant_aba, 0,
                 0, 0);
    DeslocamentoEsquerdo = a.cant_esp + A.folgaf2 + (a.imagem1 == kApoioMesaDePilar ? a.bw / 2 : a.tw / 2);
    if (vcl::NameIndexOf(Configuracao).Values("parafusada") == "0") {
      const double yl = !centrada ? yt - L / 2 : a.imagem1 == kApoioAlmaDeViga ? C : yd;
      desenho.AddWeldLeader(xw, yl, xw + kAlcanceDaSolda, yl + kAlcanceDaSolda, false, kSoldaEmVolta, a.cant_esp);
    } else {
      const double y = ytop - recortes.sup;
      desenho.AddDimension(kCotasDaLigacao, xd, y, xa + a.raio_parafuso, y, kCor, kHorizontal, false, "",
                           EscalaCotas);
    }
  } else if (a.cantoneira_imagem == kChapa) {
    const double xb = xd + kFurosDaChapa * diametro;
    desenho.AddDimension(kCotasDaLigacao, xd, ytop, xb, ytop, kCor, kHorizontal, false, "", EscalaCotas);
    LinhaEixo(xb, ytop, xb, ybot + recortes.inf);
    ac::LugaresDaChapa l;
    l.xr = xd - a.recuo + a.tw / 2;
    l.xs = xd - a.recuo - A.folgaf2;
    l.yd = yd;
    l.yh = yt - L / 2;
    l.yw = ytop - a.bw / 2;
    l.L = L;
    l.Lp = a.bw - 2 * a.tfc - 2 * A.folgaf1 - a.tfc / 2;
    l.recuo = a.recuo;
    l.folgaf2 = A.folgaf2;
    l.bw = a.bw;
    if (const auto chapa = ac::ChapaDoDetalhe(A.single_plate, a.imagem1, centrada, l)) {
      constexpr int kSemContorno = 0, kVistaDaChapa = 1;
      DesenhaLigacaoExtremidade(chapa->x, chapa->y, chapa->variante, a.bfc, a.ab_parafuso, a.af_parafuso,
                                chapa->comprimento, a.raio_parafuso, n, 0, a.bw, a.tfc, kSemContorno, kVistaDaChapa, 0,
                                0, 0, 0, 0, a.sp_esp, 0);
      DeslocamentoEsquerdo = chapa->recuo_apoio;
      // The holes located down their column, left of the chord's end: from the chord's top face there
      // (its cut, where coped) to the first hole, then hole to hole.
      const bool recortada = recortes.corte == ac::CorteDaPonta::kRecorteSuperior ||
                             recortes.corte == ac::CorteDaPonta::kRecorteNaFaceInferior ||
                             recortes.corte == ac::CorteDaPonta::kRecorteNaMesaInferior;
      double acima = recortada ? ytop - recortes.sup : ytop;
      constexpr bool kParaAEsquerda = true;  // the chain's line left of the column
      for (const double yFuro : AlturasDosFurosDaChapa(chapa->y, chapa->variante, a.ab_parafuso, a.af_parafuso,
                                                       chapa->comprimento, n, a.bw)) {
        desenho.AddDimension(kCotasDosFuros, xb, acima, xb, yFuro, kCor, kVertical, kParaAEsquerda, "", EscalaCotas);
        acima = yFuro;
      }
    }
  }

  // 6. The first diagonal, half a panel of the drawn truss along, with the node lines.
  const double vao = ac::Real(Parametros, "Edit1->Vao") * 1000.0 * Escala;
  const double Ht2 = AlturaBarra(kBanzoSuperior) / 2, Hb2 = AlturaBarra(kBanzoInferior) / 2;
  const double p = A.comprimento_trelica / q_modulos / 2;
  RecarregaMembro(membro, FamiliaDesenho(TipoDoPerfil(vcl::NameIndexOf(Parametros).Values("diag")), diag.rotacao), diag.d, diag.bf,
                  diag.tf, diag.tw, diag.B, membro.t);
  const double ct = CentroBarra(1), cb = CentroBarra(0);
  const double yT = yd + Ht2 - ct;
  const ac::DiagonalNoDetalhe d = ac::PrimeiraDiagonal(xd, yT, yd - altura_trelica + Ht2 + 2 * Hb2 - cb, p);
  const double yB = d.y2;
  primeiro = desenho.LastObject();
  membro.Desenha(xd, yT, d.x2, d.y2, kComTopo, kComTopo, OrientacaoBarra(diag.tipo, diag.rotacao), 0, nullptr);
  ultimo = desenho.LastObject();
  // Only the diagonal's length between the chords and within the detail stays.
  corta(xd - 300, yT - 2 * Ht2 + ct - 100, xd + vao + 300, yT + 300);
  corta(xd - 300, yB - Hb2 - 300, xd + vao + 300, yB + cb + 100);
  corta(xd - 500, yB - cb - 300, xd + 100, yT + ct + 300);
  corta(xd + vao - 100, yB - cb - 300, xd + vao + 500, yT + ct + 300);
  desenho.AddLine(xd, yT, d.x2, d.y2, kCorDoEixo, "ACAD_ISO04W100");
  desenho.AddDimension(0, xd + 400, yT - 2 * Ht2 + ct, xd + 400, yT + ct, kCor, kVertical, true, "", EscalaCotas);
  desenho.AddLine(xd, yT, xd + kPedacoDoBanzo, yT, kCorDoEixo, "ACAD_ISO04W100");
}

}  // namespace pelvarn
