// The general view of the solid-web composite beam: the beam between its supports with their
// members and captions, the end connections, the connector row, the title, the beam's line of the
// bill of materials and the span dimension.

#include <array>

#include "platform/text/NumberText.h"
#include "vuzarod/engines/AcVuzarodmento.h"

namespace pelvarn {

namespace {

constexpr int kVistaDeLado = 0, kVistaDaMesa = 1, kVistaEspelhada = 3, kVistaDeCorte = 4;
constexpr int kFechada = 1, kInterrompida = 2, kAberta = 0;
constexpr int kFamiliaParDeLaminadas = 26;
constexpr double kAlturaDoRotulo = 30.0, kAlturaDaLegenda = 50.0;
constexpr int kCorDoRotulo = 4, kCorDaLegenda = 2;
constexpr double kLegendaAcimaDoTopo = 200.0;
constexpr double kRotuloDaViga = 80.0;       // leader of a supporting beam, upwards from its top
constexpr double kMeiaAlturaDoPilar = 1.5;   // a column reaches 1.5 beam depths either way
constexpr double kRecorteDoPilar = 200.0;    // the cut-away stops this far from the column's ends
constexpr int kCotaHorizontal = 3;

// Trims of the general view reach this far past the beam end.
constexpr double kAlemDaPontaNoCorte = 3.0, kAlemDaPontaNoRecorte = 10.0, kAlemDaPontaDireita = 3.0;

// Support member families by "Ap_tipo_perfil": welded, rolled, welded.
constexpr std::array<const char*, 3> kFamiliasDoApoio = {"PS", "W", "VS"};

// The support member's designation and family of one end (keys with the end's prefix).
void LeMembroDoApoio(const vcl::TStrings& P, const std::string& prefixo, PontaDaElevacao& e) {
  e.perfil = ac::Texto(P, prefixo + "perfil");
  const std::string chave = prefixo + "tipo_perfil";
  const float tipo = ac::Real(P, chave);
  for (std::size_t i = 0; i < kFamiliasDoApoio.size(); ++i) {
    if (tipo == static_cast<float>(i)) {
      e.familia = TipoDoPerfil(kFamiliasDoApoio[i]);
      return;
    }
  }
  throw ac::ErroDeConversao::ValorDesconhecido(chave, vcl::NameIndexOf(P).Values(chave));
}

// Which depth sets the height of each end of the span dimension: the left support's at half or
// one and a half depths, or the right support's (by left kind, right kind).
enum AlturaDaCota { kMeioE, kTresMeiosE, kMeioD, kTresMeiosD };
struct PontosDaCota {
  AlturaDaCota primeiro, segundo;
};
constexpr std::array<std::array<PontosDaCota, 3>, 3> kPontosDaCota = {{
    {{{kMeioE, kMeioD}, {kMeioE, kTresMeiosE}, {kMeioE, kTresMeiosD}}},
    {{{kTresMeiosE, kMeioD}, {kTresMeiosE, kMeioD}, {kTresMeiosD, kTresMeiosD}}},
    {{{kTresMeiosE, kMeioD}, {kTresMeiosE, kTresMeiosE}, {kTresMeiosE, kTresMeiosD}}},
}};

}  // namespace

void CAcVuzarodmento::DesenhaVistaGeral(double x, double y) {
  GeometriaDaElevacao v = LeGeometriaDaElevacao(x, y);
  if (v.iguais) {
    LeMembroDoApoio(Parametros, "Ap_", v.esquerda);
    v.direita.perfil = v.esquerda.perfil;
    v.direita.familia = v.esquerda.familia;
  } else {
    LeMembroDoApoio(Parametros, "Ap_e_", v.esquerda);
    LeMembroDoApoio(Parametros, "Ap_d_", v.direita);
  }
  const PontaDaElevacao &e = v.esquerda, &r = v.direita;
  const double d = v.d, Lv = v.comprimentos.Lv, Lc = v.comprimentos.Lc, s = Escala;
  const double topo = y + d / 2;
  // The connector rows read the end offsets from the input record.
  Dados.ap_e_afast_elev = e.regra.o;
  Dados.ap_d_afast_elev = r.regra.o;

  // The beam and its end cuts.
  CarregaMembro(*PerfilA, v.fam, d, v.bf, v.tf, v.tw, v.bfi, v.tfi);
  const double areaDaSecao = PerfilA->AreaDaSecao();  // the section as the beam's section view draws it
  vxDbObject* antes = Desenho->LastObject();
  PerfilA->Desenha(x, y, x + Lv, y, kFechada, kFechada, kVistaDeLado, 0, nullptr);
  vxDbObject* depois = Desenho->LastObject();
  AlcanceDoRecorte alcance;
  alcance.corteDaMesa = kAlemDaPontaNoCorte;
  alcance.inferior = kAlemDaPontaDireita;
  alcance.superior = kAlemDaPontaNoRecorte;
  DesenhaRecorteDaPonta(antes, depois, RecorteDaPontaDaViga(e, d, v.sp, VistaDoRecorte::kVistaGeral), v, e, x, 1.0,
                        alcance);
  alcance.superior = kAlemDaPontaDireita;
  DesenhaRecorteDaPonta(antes, depois, RecorteDaPontaDaViga(r, d, v.sp, VistaDoRecorte::kVistaGeral), v, r, x + Lv,
                        -1.0, alcance);

  // The support members with their leaders and captions; sentido -1 on the left, +1 on the right.
  const std::string aco = ac::Texto(Parametros, "aco");
  const auto apoio = [&](const PontaDaElevacao& p, double xs, double sentido) {
    const bool esquerda = sentido < 0;
    const ApoioDaElevacao& a = p.apoio;
    CarregaMembro(*PerfilA, p.familia, a.bw, a.bfc, p.tfc, a.tws, p.bft, p.tft);
    const double yPe = y - kMeiaAlturaDoPilar * d, yTopo = y + kMeiaAlturaDoPilar * d;
    const int lado = esquerda ? 0 : 1;
    const int anexo = esquerda ? 9 : 7;
    double xl1 = xs, xl2 = xs, yl2 = topo, xLegenda = xs;
    const char* legenda = "PILAR DE APOIO";
    switch (a.imagem1) {
      case kApoioAlmaDeViga:
        // The tops of both beams are level.
        PerfilA->Desenha(xs, topo - a.bw / 2, xs, topo - a.bw / 2, kFechada, kFechada, kVistaDeCorte, 0, nullptr);
        yl2 = topo + kRotuloDaViga;
        legenda = esquerda ? "   VIGA DE APOIO" : "VIGA DE APOIO";
        break;
      case kApoioAlmaDePilar: {
        vxDbObject* antesDoPilar = Desenho->LastObject();
        PerfilA->Desenha(xs, yPe, xs, y, kInterrompida, kAberta, kVistaDaMesa, 0, nullptr);
        PerfilA->Desenha(xs, y, xs, yTopo, kAberta, kInterrompida, kVistaDaMesa, 0, nullptr);
        vxDbObject* depoisDoPilar = Desenho->LastObject();
        // The near flange half is cut away over the height of the connection.
        const double y1 = yPe + kRecorteDoPilar, y2 = yTopo - kRecorteDoPilar;
        constexpr double kFolgaDaAlma = 5.0, kFolgaDaMesa = 20.0;
        if (esquerda) {
          RecortaMembro(antesDoPilar, depoisDoPilar, xs + a.tws / 2 + kFolgaDaAlma, y1,
                        xs + p.bft / 2 - a.tws / 2 + kFolgaDaMesa, y2);
        } else {
          RecortaMembro(antesDoPilar, depoisDoPilar, xs - p.bft / 2 + a.tws / 2 - kFolgaDaMesa, y1,
                        xs - a.tws / 2 - kFolgaDaAlma, y2);
        }
        Desenho->SetLayer("PERFIL");
        // On the right the cut-away's lines start a whole web thickness from the axis.
        const double xAlma = esquerda ? xs + a.tws / 2 : xs - a.tws;
        const double xMesa = xs - sentido * p.bft / 2;
        Desenho->AddLine(xAlma, y1, xMesa, y1, 256, "BYLAYER");
        Desenho->AddLine(xAlma, y2, xMesa, y2, 256, "BYLAYER");
        constexpr double kRotuloDoPilarE = 100.0, kRotuloDoPilarD = 50.0;
        constexpr double kLegendaDoPilarE = 150.0, kLegendaDoPilarD = 100.0;
        xl1 = xs + sentido * a.bfc / 2;
        xl2 = xs + sentido * (a.bfc + (esquerda ? kRotuloDoPilarE : kRotuloDoPilarD));
        xLegenda = xs + sentido * (a.bfc / 2 + (esquerda ? kLegendaDoPilarE : kLegendaDoPilarD));
        break;
      }
      default: {  // column flange: the column's axis the end's loss past the beam's end
        const double xa = xs + sentido * (p.regra.dL - p.regra.o);
        PerfilA->Desenha(xa, yPe, xa, yTopo, kInterrompida, kInterrompida, kVistaDeLado, 0, nullptr);
        constexpr double kRotuloDaMesa = 50.0, kLegendaDaMesa = 100.0;
        xl1 = xs + sentido * a.bw;
        xl2 = xs + sentido * (a.bw + kRotuloDaMesa);
        xLegenda = xs + sentido * (a.bw + kLegendaDaMesa);
        break;
      }
    }
    EscreveRotulo(xl1, topo, xl2, yl2, p.perfil, aco, kAlturaDoRotulo, lado, kCorDoRotulo);
    Desenho->AddMText(xLegenda, topo + kLegendaAcimaDoTopo, legenda, kAlturaDaLegenda, kCorDaLegenda, anexo, 0.0,
                      "STANDARD");
  };
  apoio(e, x - e.regra.o, -1.0);
  apoio(r, x + Lv + r.regra.o, 1.0);

  // The end connections: a pair of angles with its holes, or the plate (outline and holes).
  const auto ligacao = [&](const PontaDaElevacao& p, double xp, double sentido) {
    const bool esquerda = sentido > 0;
    const ApoioDaElevacao& a = p.apoio;
    const double Lr = p.Lr();
    if (a.cantoneira_imagem == 0) {
      // The pair's two angles stand the beam's web apart.
      CarregaParDeCantoneiras(PerfilAuxiliar, p.fa != 0 ? p.fa : kFamiliaParDeLaminadas, p.aL, a.aT, v.tw);
      double yBaixo = 0.0, yAlto = 0.0;
      if (!v.centrada) {
        yAlto = topo + p.ab - v.As;
        yBaixo = yAlto - Lr;
      } else {
        const double yc = a.imagem1 == kApoioAlmaDeViga ? CotaLigacao(topo, a.bw, p.tfc) : y;
        yBaixo = yc - Lr / 2;
        yAlto = yc + Lr / 2;
      }
      const double xA = xp + sentido * (p.aL / 2 - a.aT - v.F2);
      const double xH = xp - sentido * (a.aT + v.F2);
      PerfilAuxiliar.Desenha(xA, yBaixo, xA, yAlto, kFechada, kFechada, esquerda ? kVistaDaMesa : kVistaEspelhada, 0,
                             nullptr);
      DesenhaFuros(xH, yAlto, v.F2, a.aT, p.ab, p.af, Lr, p.r, p.n, p.aL, esquerda ? 0 : 1, 0, 0);
      return;
    }
    // Plate lengths: the bolt row, or the support's depth between its flanges.
    const double Hp = a.bw - 2 * p.tfc - 2 * v.F1 - p.tfc / 2;
    const double xPlaca = a.imagem1 == kApoioMesaDePilar ? xp - sentido * (p.regra.o + v.F2)
                                                         : xp - sentido * (p.regra.o - a.tws / 2);
    double yPlaca = topo - a.bw / 2, altura = Hp;
    if (v.sp == 0) {
      altura = Lr;
      if (!v.centrada) yPlaca = topo + p.ab - v.As - Lr / 2;
    }
    DesenhaLigacaoExtremidade(xPlaca, yPlaca, v.sp, a.bfc, p.ab, p.af, altura, p.r, p.n,
                              esquerda ? 0 : 1, a.bw, p.tfc, 1, 0, 0, 0.0, 0.0, 0.0, 0.0, 0.0, 0);
  };
  ligacao(e, x, 1.0);
  ligacao(r, x + Lv, -1.0);

  // The lengths the connector rows read, then the row with its module annotated.
  VaoTotal = v.S;
  VaoDesenhado = v.S * s;
  ReducaoVao = v.S - v.S * s;
  ZonaConectores = Lc + ReducaoVao;
  ZonaConectoresDesenhada = Lc * s;
  DesenhaConector(x + v.comprimentos.xc, topo, Lc, 0, 0, 1);

  TituloDaViga(v);

  // The beam's line of the bill of materials: the beam as cut, its length between its end
  // set-backs (the span less both ends' losses, the overall length the elevation writes), weighed
  // by "pesototal" the mass per metre as given (a W 310 x 32.7 weighs 32.7 kg/m) or, without it,
  // by the section the sheet draws; a beam of neither is not weighed: its weight cell stays empty
  // rather than showing a weight of nothing.
  constexpr double kMmPorMetro = 1000.0;
  LMaterial viga;
  viga.quant = 1;
  viga.perfil = v.perfil;
  viga.descricao = v.nome;
  viga.compr = v.comprimentos.comprimentoTotal;
  const std::optional<double> massa = ac::MassaPorMetroDaViga(Parametros, areaDaSecao);
  viga.peso = viga.compr / kMmPorMetro * massa.value_or(0.0);
  viga.semPeso = !massa.has_value();
  viga.principal = true;
  Materiais.push_back(std::move(viga));

  // The span from support axis to support axis.
  const auto altura = [&](AlturaDaCota a) {
    switch (a) {
      case kMeioE: return y - e.apoio.bw / 2;
      case kTresMeiosE: return y - kMeiaAlturaDoPilar * e.apoio.bw;
      case kMeioD: return y - r.apoio.bw / 2;
      default: return y - kMeiaAlturaDoPilar * r.apoio.bw;
    }
  };
  const auto eixo = [&](const PontaDaElevacao& p, double xs, double sentido) {
    return xs + sentido * (p.regra.dL - p.regra.o);
  };
  const PontosDaCota& pontos = kPontosDaCota[static_cast<std::size_t>(e.apoio.imagem1)]
                                            [static_cast<std::size_t>(r.apoio.imagem1)];
  Desenho->AddDimension(d / 2, eixo(e, x - e.regra.o, -1.0), altura(pontos.primeiro),
                        eixo(r, x + Lv + r.regra.o, 1.0), altura(pontos.segundo), 256, kCotaHorizontal, true,
                        text::FormatFloat(VaoMm, "0"), EscalaCotas);
}

}  // namespace pelvarn
