// The support sections of the truss composite beam: beside the elevation a section through each
// support with the angles or the plate that connect the truss to it, below it the detail of that
// element, and the element's bill line.

#include <array>
#include <cmath>

#include "platform/text/NumberText.h"
#include <algorithm>

#include "vuzarod/engines/AcVuzarodmento.h"
#include "vuzarod/engines/FamiliasDePerfil.h"
#include "vuzarod/parts/DetBase.h"

namespace pelvarn {

namespace {

// One description stands for both supports: its line counts and weighs the elements of both.
constexpr int kApoiosDeUmaDescricao = 2;
constexpr int32_t kCantoneirasPorApoio = 2, kChapasPorApoio = 1;

int Apoios(bool ambosOsApoios) { return ambosOsApoios ? kApoiosDeUmaDescricao : 1; }

// A length as the bill writes it, whole millimetres, read back.
double ComprimentoInteiro(double l) {
  const std::string texto = text::FormatFloat(l, "#.");
  return texto.empty() ? 0.0 : text::StrToFloat(texto);
}

}  // namespace

CAcVuzarodmento::LMaterial CAcVuzarodmento::MaterialCantoneirasDeApoio(double a, double t, float L,
                                                                       bool ambosOsApoios) {
  LMaterial m;
  m.quant = kCantoneirasPorApoio * Apoios(ambosOsApoios);
  m.perfil = "L " + text::FloatToStr(a) + " x " + text::FloatToStr(a) + " x " + text::FloatToStr(t);
  m.descricao = "Cantoneira de Apoio";
  m.compr = ComprimentoInteiro(L);
  m.peso = Apoios(ambosOsApoios) * PesoCantoneiras(a, L, t);  // one pair per support
  return m;
}

CAcVuzarodmento::LMaterial CAcVuzarodmento::MaterialChapaDeApoio(double w, double l, double t, bool ambosOsApoios) {
  LMaterial m;
  m.quant = kChapasPorApoio * Apoios(ambosOsApoios);
  m.perfil = "CH " + text::FormatFloat(w, "#.") + " x " + text::FormatFloat(l, "#.") + " x " + text::FloatToStr(t);  // t as given
  m.descricao = "Chapa de Apoio";
  m.compr = ComprimentoInteiro(l);
  m.peso = Apoios(ambosOsApoios) * PesoChapa(w, l, t);
  return m;
}


namespace {

constexpr int32_t kCantoneiras = 0, kChapa = 1, kChapaLarga = 2;
constexpr int kCor = 256, kCorAmarela = 2, kCorCiano = 4;
constexpr int kVertical = 2, kHorizontal = 3;
constexpr int kComTopo = 1, kVistaDeLado = 2, kVistaDeDetalhe = 3, kVistaDeCorte = 4, kVistaPendurada = 5;
constexpr int kTextoAbaixoEsquerda = 7, kTextoAbaixoCentro = 8;
// The support details below the elevation (mm), the truss's depth further: the plan under the elevation
// moves down with the depth, and an angle pair's detail and a plate's alike stay clear of it.
constexpr double kDetalheAbaixo = 3000.0;
constexpr double kCotas = 100.0;
constexpr double kAlturaDaChapa = 28.0, kAlcanceDaChapa = 50.0, kQuedaDaChapa = 220.0;

}  // namespace

void CAcVuzarodmento::DesenhaSecoesDeApoioTrelica(double x0, double y0) {
  CCvDXFEditor& desenho = *Desenho;
  const ArranjoDaTrelica& A = Arranjo;
  const bool centrada = vcl::NameIndexOf(Configuracao).Values("Afst_tipo") == "0";
  const BanzoSuperior& b = A.banzo;
  const double Ht = b.altura, Bt = b.largura, At = b.alma;
  const double XE = x0 + A.comprimento_trelica;
  const double ytop = y0 + Ht / 2;
  const double yDetalhe = y0 - kDetalheAbaixo - altura_trelica;
  const bool parafusada = vcl::NameIndexOf(Configuracao).Values("parafusada") == "1";
  const bool unica = !A.apoios_distintos;
  const double escala = EscalaCotas;
  const auto cota = [&](int tipo, double x1, double y1, double x2, double y2, bool troca) {
    desenho.AddDimension(kCotas, x1, y1, x2, y2, kCor, tipo, troca, "", escala);
  };

  // One end: 0 the left (or the only) one, 1 the right one.
  const int lados = unica ? 1 : 2;
  for (int lado = 0; lado < lados; ++lado) {
    const bool esquerdo = lado == 0;
    const DadosApoio& a = esquerdo ? A.apoio_e : A.apoio_d;
    const std::string prefixo = unica ? "Ap_" : esquerdo ? "Ap_e_" : "Ap_d_";
    const double y_furo = a.y_furo;
    const int n = ParafusosDaPonta(a);
    const double L = FileiraDaPonta(a);
    const double yt = ytop - A.afst_sup + a.ab_parafuso;  // top of a connection hung from the chord
    const double s = esquerdo ? 1.0 : -1.0;               // the side the plate projects to
    const int sp = A.single_plate;

    // The top chord cut across, for the one section of both supports.
    const auto banzoEmCorte = [&](double xb) {
      if (b.familia == TipoDoPerfil("UUE")) {
        const bool deitado = banzo_sup.rotacao == 0 || banzo_sup.rotacao == 2;
        const std::array<int, 2> orientacoes = deitado ? std::array<int, 2>{0, 2} : std::array<int, 2>{1, 3};
        for (const int o : orientacoes) {
          DesenhaMeiaSecaoBanzo(kBanzoSuperior, TipoDoPerfil("UENR"), xb, y0, o, 1);
        }
        return;
      }
      vxDbObject* m0 = desenho.LastObject();
      DesenhaSecaoBanzo(kBanzoSuperior, b.familia, xb, y0, banzo_sup.rotacao, banzo_sup.tipo);
      vxDbObject* m1 = desenho.LastObject();
      constexpr int kTipoRecortado = 8;
      if (banzo_sup.tipo == kTipoRecortado) RecortaBanzoSup(m0, m1, xb, y0);
      DesenhaAbasBanzoSup(xb - At / 2, y0, yt - L);
    };

    if (a.cantoneira_imagem == kCantoneiras) {
      // The angle section: the chord cut across, the two angles against its web with their rows.
      const double xa = unica ? x0 - 500 : esquerdo ? x0 - Ht - 400 : XE + Ht + 400;
      const double xDetalhe = esquerdo ? x0 : XE;
      // The chord cut across at the section, drawn by its own family at its own size, whichever end.
      banzoEmCorte(xa + b.desvio);
      const int ladoDoDetalhe = unica ? 2 : lado;
      DesenhaDetalheApoio(xDetalhe, yDetalhe, a.ab_parafuso, a.af_parafuso, a.cant_aba,
                          a.cant_esp, a.raio_parafuso, n, vcl::NameIndexOf(Parametros).Values(prefixo + "medida_cantoneira"),
                          ladoDoDetalhe, ac::RealInteiro(Parametros, prefixo + "tipo_parafuso"));
      CarregaParDeCantoneiras(PerfilAuxiliar, a.familia_cantoneira, a.cant_aba, a.cant_esp, At);
      Materiais.push_back(MaterialCantoneirasDeApoio(a.cant_aba, a.cant_esp, static_cast<float>(L), unica));

      // The angles and their holes at the elevation's heights: centred on the connection height, or
      // hung from the chord's top.
      const double topo = centrada ? y_furo + a.ab_parafuso : ytop;
      const double primeiro = topo - y_furo;
      if (centrada) {
        PerfilAuxiliar.Desenha(xa, topo - L, xa, topo, kComTopo, kComTopo, kVistaDeLado, 0, nullptr);
      } else {
        PerfilAuxiliar.Desenha(xa, yt, xa, yt - L, kComTopo, kComTopo, kVistaDeLado, 0, nullptr);
      }
      double g = a.cant_aba / 2 + a.cant_esp;  // each row from the section's axis
      if (unica) g += centrada ? At / 2 : b.recuo / 2;
      const auto fileira = [&](double sentido) {
        DesenhaLigacaoAlma(xa + sentido * g, topo, primeiro, a.raio_parafuso, A.folga_p, n, 0.0, a.af_parafuso, false,
                           0.0, 0.0, sentido < 0 ? 0 : 1, 0.0, a.cant_esp, xa, At, false, false);
      };
      fileira(esquerdo ? -1.0 : 1.0);
      fileira(esquerdo ? 1.0 : -1.0);
      const double furo = topo - primeiro;
      constexpr int kCotaAEsquerda = 1, kCotaADireita = 0;
      if (esquerdo) {
        CotasFuracao(xa - a.cant_aba, ytop, xa - Bt / 2, furo, y0 - Ht / 2, a.af_parafuso, n, kCotaAEsquerda);
      } else {
        CotasFuracao(xa + a.cant_aba, ytop, xa + Bt / 2, furo, y0 - Ht / 2, a.af_parafuso, n, kCotaADireita);
      }
      if (parafusada) {
        const double gabarito = a.cant_aba / 2 + a.cant_esp;
        cota(kHorizontal, xa, ytop, xa - gabarito, ytop, true);
        cota(kHorizontal, xa, ytop, xa + gabarito, ytop, false);
      }
    } else if (a.cantoneira_imagem == kChapa) {
      const double xc = esquerdo ? x0 - Ht - 300 - a.bfc / 2 : XE + Ht + 400 + a.bfc / 2;
      // A supporting beam under the plates of variants 1 and 2 stands as in the elevation, its top level
      // with the chord's top; under variant 0 the section stays centred on the chord's axis with its plate.
      const double yApoio = a.imagem1 == kApoioAlmaDeViga && sp != 0 ? MeioDoApoio(a, ytop) : y0;
      if (unica) {
        banzoEmCorte(x0 + b.desvio - Ht - 300 - a.bfc / 2);
        desenho.AddMText(xc, y0 + Ht, "SECAO DOS APOIOS ", 50, kCorAmarela, kTextoAbaixoCentro, 0, "STANDARD");
      } else {
        // The supporting member in section, drawn with its own family (a W under a 2L chord is a W).
        CarregaMembro(*PerfilA, FamiliaDoPerfilDeApoio(prefixo), a.bw, a.bfc, a.tfc, a.tw, a.bft, a.tft);
        PerfilA->Desenha(xc, yApoio, xc, yApoio, kComTopo, kComTopo, kVistaDeCorte, 0, nullptr);
      }
      const bool larga = sp == kChapaLarga;
      const double Lp = a.bw - 2 * a.tfc - 2 * A.folgaf1 - a.tfc / 2;
      const double l = sp == 0 ? L : Lp;
      const double w = (larga ? a.bfc : a.bfc / 2) + A.folgaf1;

      // The plate detail below the section.
      const double xd = esquerdo ? x0 - a.recuo + a.tw / 2 : XE + a.recuo - a.tw / 2;
      DesenhaLigacaoExtremidade(xd, yDetalhe, sp, a.bfc, a.ab_parafuso, a.af_parafuso, l, a.raio_parafuso, n, lado,
                                a.bw, a.tfc, 1, kVistaDeDetalhe, 0, 0, 0, 0, 0, a.sp_esp,
                                a.parafuso_a325 ? 1 : 0);
      const double xCotas = xd + s * ((larga ? a.bfc : a.bfc / 2) + 0.1 * A.folgaf1);
      // The title and the size over the chord's depth, and never under the plate's own top dimensions
      // (offset up to 150, their texts to 187.5 over the plate's top). The left plate's bolt callout
      // stands to its right: there the two texts end at the plate's outer edge.
      constexpr double kTamanhoAcima = 200.0, kTituloAcima = 270.0, kCotasDoTopo = 200.0;
      constexpr int kTextoAbaixoDireita = 9;
      const double acima = std::max((sp == 0 ? Ht / 2 : Ht) + kTamanhoAcima, l / 2 + kCotasDoTopo) - kTamanhoAcima;
      const double xt = esquerdo ? xCotas : XE - (larga ? a.bfc : a.bfc / 2);
      const int anexo = esquerdo ? kTextoAbaixoDireita : kTextoAbaixoEsquerda;
      desenho.AddMText(xt, yDetalhe + acima + kTituloAcima, "Chapa de Apoio ", 50, kCorAmarela, anexo, 0, "STANDARD");
      const std::string tamanho = "(" + std::to_string(A.quantidade) + "x)  " +
                                  text::FormatFloat(l, sp == 0 ? "0.##" : "0.") + " x " + text::FormatFloat(w, "0.##");
      desenho.AddMText(xt, yDetalhe + acima + kTamanhoAcima, tamanho, 38, kCorCiano, anexo, 0, "STANDARD");
      // The detail's holes stand on its plate as they stand on the plate of the elevation.
      const double yChapa = CentroDaChapaDaPonta(ElevacaoEm(x0, y0), a);
      const double furoNoDetalhe = yDetalhe + (y_furo - yChapa);
      CotasSeguidas(xCotas, yDetalhe + l / 2, xCotas, furoNoDetalhe, yDetalhe - l / 2, a.af_parafuso, n, esquerdo ? 0 : 1);
      Materiais.push_back(MaterialChapaDeApoio(w, l, a.sp_esp, unica));

      // The plate in the section, by the support it stands against.
      const int troca = esquerdo ? 0 : 1;
      const std::string mm = esquerdo ? " mm" : " mm   ";
      if (a.imagem1 == kApoioAlmaDeViga) {
        // The plate (and so its holes) at the elevation's height, its chain over the supporting beam.
        const double xp = xc + s * a.tw / 2;
        const double xs = xc + s * (a.tw / 2 + a.bfc / 2);
        const double yp = yChapa;
        const double topoDoApoio = yApoio + a.bw / 2, baseDoApoio = yApoio - a.bw / 2;
        if (sp == 0 && centrada) {
          DesenhaLigacaoExtremidade(xp, yp, 0, a.bfc, a.ab_parafuso, a.af_parafuso, L, a.raio_parafuso, n, lado,
                                    a.bw, a.tfc, 1, kVistaDeCorte, 0, 0, 0, 0, 0, a.sp_esp, 0);
          CotasSeguidas(xs, topoDoApoio, xs, yp + L / 2 - a.ab_parafuso, baseDoApoio, a.af_parafuso, n, troca);
        } else if (sp == 0 || sp == 1) {
          DesenhaLigacaoExtremidade(xp, yp, sp, a.bfc, a.ab_parafuso, a.af_parafuso, sp == 0 ? L : Lp,
                                    a.raio_parafuso, n, lado, a.bw, a.tfc, 1, sp == 0 ? kVistaPendurada : kVistaDeCorte,
                                    0, 0, 0, 0, 0, a.sp_esp, 0);
          CotasSeguidas(xs, topoDoApoio, xs, y_furo, baseDoApoio, a.af_parafuso, n, troca);
        } else if (larga) {
          DesenhaLigacaoExtremidade(xp, yp, sp, a.bfc, a.ab_parafuso, a.af_parafuso, Lp, a.raio_parafuso, n, lado,
                                    a.bw, a.tfc, 1, kVistaDeCorte, 0, 0, 0, 0, 0, a.sp_esp, 0);
          constexpr int kFuracaoAEsquerda = 3, kFuracaoADireita = 4;
          CotasFuracao(xc + s * (a.tw / 2 + a.bfc), topoDoApoio, xc + s * (a.tw / 2 + a.bfc / 2), y_furo,
                       baseDoApoio, a.af_parafuso, n, esquerdo ? kFuracaoAEsquerda : kFuracaoADireita);
        }
      } else if (a.imagem1 == kApoioAlmaDePilar) {
        // A plate against the column web, beside the chord's web face.
        const double xi = xc + s * a.tw / 2, xo = xc + s * (a.tw / 2 + w);
        const double ys = y0 - At / 2, yi = ys - a.sp_esp, ym = ys - a.sp_esp / 2;
        desenho.AddLine(xi, yi, xo, yi, kCorAmarela, "BYLAYER");
        desenho.AddLine(xo, yi, xo, ys, kCorAmarela, "BYLAYER");
        desenho.AddLine(xo, ys, xi, ys, kCorAmarela, "BYLAYER");
        desenho.AddLine(xi, ys, xi, yi, kCorAmarela, "BYLAYER");
        const bool estreita = sp == 0 || sp == 1;
        double xExtremos = 0.0, xMeio = 0.0;
        if (esquerdo) {
          xExtremos = xc + a.tw / 2 + a.bfc / 2 + A.folgaf1;
          xMeio = estreita ? xExtremos : xc + a.tw / 2 + a.bfc + A.folgaf1;
        } else {
          xExtremos = estreita ? xc - a.tw / 2 - a.bfc / 2 + A.folgaf1 : xc - a.tw / 2 - a.bfc / 2;
          xMeio = estreita ? xExtremos : xc - a.tw / 2 - a.bfc + A.folgaf1;
        }
        cota(kVertical, xExtremos, y0 + a.bw / 2, xMeio, ym, troca != 0);
        cota(kVertical, xMeio, ym, xExtremos, y0 - a.bw / 2, troca != 0);
        desenho.AddLeader(xo, ym, xo + kAlcanceDaChapa * s, ym, kCor, "CH " + text::FloatToStr(a.sp_esp) + mm,
                          kAlturaDaChapa, kCorCiano, esquerdo ? 7 : 9);
      } else if (a.imagem1 == kApoioMesaDePilar) {
        // A plate standing out from the column flange, beside the chord's web face.
        const double xi = xc + s * At / 2, xo = xc + s * (At / 2 + a.sp_esp);
        const double ys = y0 - a.bw / 2, yi = ys - w;
        desenho.AddLine(xi, ys, xi, yi, kCorAmarela, "BYLAYER");
        desenho.AddLine(xi, yi, xo, yi, kCorAmarela, "BYLAYER");
        desenho.AddLine(xo, yi, xo, ys, kCorAmarela, "BYLAYER");
        desenho.AddLine(xo, ys, xi, ys, kCorAmarela, "BYLAYER");
        const double xm = xc + s * (At / 2 + a.sp_esp / 2);
        cota(kHorizontal, xc - a.bfc / 2, ys, xm, yi, true);
        cota(kHorizontal, xm, yi, xc + a.bfc / 2, ys, true);
        desenho.AddLeader(xm, yi, xm, yi - kQuedaDaChapa, kCor, "CH " + text::FloatToStr(a.sp_esp) + " mm",
                          kAlturaDaChapa, kCorCiano, esquerdo ? 9 : 7);
      }
    }
  }
}

}  // namespace pelvarn
