// The views of the composite beam's supports beside its elevation: for a pair of angle cleats the
// cleat detail and the beam's end view with the cleats on its web; for a support plate the
// supporting member in section, the plate detail and the plate seen beside the member; for two
// alike supports one set of views standing for both ends. Each support adds its bill line.

#include <algorithm>

#include "platform/text/NumberText.h"
#include "vuzarod/drawing/DbText.h"
#include "vuzarod/engines/AcVuzarodmento.h"
#include "vuzarod/parts/DetBase.h"

namespace pelvarn {

namespace {

constexpr double kLinhaDeDetalhe = 3000.0;      // the detail row, below the beam axis
constexpr double kVistaDeTopoSeparada = 400.0;  // end view with cleats, past the beam depth
constexpr double kVistaDeTopoUnica = 100.0;     // the same for alike supports
constexpr double kVistaDoApoio = 300.0;         // supporting member of a plate, past the beam depth
constexpr double kAfastamentoDaCota = 100.0;
constexpr double kAfastamentoDasCadeias = 150.0;  // a chain of holes stands this far off its line
constexpr double kTextoDaCadeia = 50.0;          // its texts' reach past the dimension line, with a gap
constexpr double kFatorDaFolga = 0.1;           // det_config clearances are in tenths of a mm
constexpr int kPorCamada = 256;
constexpr int kCotaVertical = 2, kCotaHorizontal = 3;
constexpr int kCorDoTitulo = 2, kCorDoTexto = 4, kCorDaChapa = 2;
constexpr double kAlturaDoTitulo = 50.0, kAlturaDaQuantidade = 38.0, kAlturaDaEspessura = 28.0;
constexpr double kTituloAcimaDoTopo = 270.0, kQuantidadeAcimaDoTopo = 200.0;
constexpr double kAlcanceDoRotuloNaAlma = 50.0, kAlcanceDoRotuloNaMesa = 220.0;
constexpr int kAnexoInferiorEsquerdo = 7, kAnexoInferiorCentro = 8, kAnexoInferiorDireito = 9;

// The cleats and plates a beam takes at one support, and at two alike supports.
constexpr int kParesPorApoio = 1, kChapasPorApoio = 1, kApoiosDaViga = 2;

// Numbers of a bill text: whole millimetres, or the shortest general form.
std::string Inteiro(double v) { return text::FormatFloat(v, "#."); }
double ArredondadoAoMm(double v) { return ac::TextoParaReal(Inteiro(v)); }

}  // namespace

// ---- inputs and pure geometry ----

std::optional<CAcVuzarodmento::MedidasDaChapaDeApoio> CAcVuzarodmento::ChapaDeApoio(int p, double L, double bw,
                                                                                   double tfc, double bfc, double K) {
  // Variants 1 and 2 fill the supporting member's depth between its flanges, less the clearances.
  const double entreMesas = bw - 2.0 * tfc - 2.0 * K - tfc / 2.0;
  switch (p) {
    case 0: return MedidasDaChapaDeApoio{L, bfc / 2.0 + K};
    case 1: return MedidasDaChapaDeApoio{entreMesas, bfc / 2.0 + K};
    case 2: return MedidasDaChapaDeApoio{entreMesas, bfc + K};
    default: return std::nullopt;
  }
}

CAcVuzarodmento::LMaterial CAcVuzarodmento::LinhaDasCantoneirasDeApoio(double a, double t, float L, int pares) {
  constexpr int kCantoneirasPorPar = 2;
  LMaterial m;
  m.quant = kCantoneirasPorPar * pares;
  m.perfil = "L " + text::FloatToStr(a) + " x " + text::FloatToStr(a) + " x " + text::FloatToStr(t);
  m.descricao = "Cantoneira de Apoio";
  m.compr = ArredondadoAoMm(L);
  m.peso = pares * PesoCantoneiras(a, L, t);
  return m;
}

CAcVuzarodmento::LMaterial CAcVuzarodmento::LinhaDaChapaDeApoio(const MedidasDaChapaDeApoio& chapa, double tp,
                                                                  int chapas) {
  LMaterial m;
  m.quant = chapas;
  m.perfil = "CH " + Inteiro(chapa.largura) + " x " + Inteiro(chapa.altura) + " x " + text::FloatToStr(tp);  // t as given
  m.descricao = "Chapa de Apoio";
  m.compr = ArredondadoAoMm(chapa.altura);
  m.peso = chapas * PesoChapa(chapa.largura, chapa.altura, tp);
  return m;
}

// ---- the views ----

void CAcVuzarodmento::DesenhaApoios(const GeometriaDaElevacao& g) {
  const bool iguais = vcl::NameIndexOf(Parametros).Values("Ap_lado") == "UNICO";
  const auto desenha = [&](const PontaDaElevacao& a, LadoDoApoio lado) {
    if (a.apoio.cantoneira_imagem == 0) {
      DesenhaApoioCantoneiras(g, a, lado);
    } else {
      DesenhaApoioChapa(g, a, lado);
    }
  };
  if (iguais) {
    desenha(g.esquerda, kApoiosIguais);
    return;
  }
  desenha(g.esquerda, kApoioEsquerdo);
  desenha(g.direita, kApoioDireito);
}

void CAcVuzarodmento::DesenhaApoioCantoneiras(const GeometriaDaElevacao& g, const PontaDaElevacao& ponta,
                                              LadoDoApoio lado) {
  const double x = g.x, y = g.y, Lv = g.Lv, d = g.d, bf = g.bf;
  const double aba = ponta.aL, espessura = ponta.apoio.aT;
  const bool direito = lado == kApoioDireito;
  const double sentido = direito ? 1.0 : -1.0;  // the end view stands outside the beam's end
  const double xE = direito ? x + Lv + d + kVistaDeTopoSeparada
                            : x - d - (lado == kApoiosIguais ? kVistaDeTopoUnica : kVistaDeTopoSeparada);
  const float L = ComprimentoFuracao(static_cast<float>(ponta.ab), static_cast<float>(ponta.af), ponta.n);

  CDPerfil& viga = *PerfilA;
  CarregaMembro(viga, g.fam, d, bf, g.tf, g.tw, g.bfi, g.tfi);
  // Alike supports show the beam's section before the cleat detail.
  if (lado == kApoiosIguais) viga.Desenha(xE, y, xE, y, 1, 1, 4, 0, nullptr);

  const char* prefixo = lado == kApoiosIguais ? "Ap_" : (direito ? "Ap_d_" : "Ap_e_");
  const std::string designacao = vcl::NameIndexOf(Parametros).Values(std::string(prefixo) + "medida_cantoneira");
  DesenhaDetalheApoio(direito ? x + Lv : x, y - kLinhaDeDetalhe, ponta.ab, ponta.af, aba, espessura, ponta.r, ponta.n, designacao,
                      lado, ponta.grau);

  CarregaParDeCantoneiras(PerfilAuxiliar, ponta.fa, aba, espessura, g.tw);  // on both faces of the beam web

  const int pares = lado == kApoiosIguais ? kApoiosDaViga * kParesPorApoio : kParesPorApoio;
  Materiais.push_back(LinhaDasCantoneirasDeApoio(aba, espessura, L, pares));

  if (lado != kApoiosIguais) viga.Desenha(xE, y, xE, y, 1, 1, 4, 0, nullptr);

  // The cleats and their holes at the heights the elevation draws them.
  const double topoDasCantoneiras = ponta.y1 + ponta.ab;
  PerfilAuxiliar.Desenha(xE, topoDasCantoneiras, xE, topoDasCantoneiras - L, 1, 1, 2, 0, nullptr);
  // The two hole rows, one through each cleat, the outer one first; the bolts cut through the
  // cleat on their side of the web.
  const double gabarito = aba / 2.0 + espessura;
  const auto fileira = [&](int lateral) {
    const double xFuro = lateral == 0 ? xE - gabarito : xE + gabarito;
    DesenhaLigacaoAlma(xFuro, topoDasCantoneiras, ponta.ab, ponta.r, g.fp, ponta.n, ponta.ab, ponta.af, false, bf, 0.0,
                       lateral, d, espessura, xE, g.tw, false, true);
  };
  fileira(direito ? 1 : 0);
  fileira(direito ? 0 : 1);

  CotasFuracao(xE + sentido * aba, y + d / 2.0, xE + sentido * bf / 2.0, ponta.y1, y - d / 2.0, ponta.af, ponta.n,
               direito ? 0 : 1);

  // The gauges: from the web axis to each hole line.
  if (vcl::NameIndexOf(Configuracao).Values("parafusada") == "1") {
    const double topo = y + d / 2.0;
    Desenho->AddDimension(kAfastamentoDaCota, xE, topo, xE - gabarito, topo, kPorCamada, kCotaHorizontal, true, "",
                          EscalaCotas);
    Desenho->AddDimension(kAfastamentoDaCota, xE, topo, xE + gabarito, topo, kPorCamada, kCotaHorizontal, false, "",
                          EscalaCotas);
  }
}

void CAcVuzarodmento::DesenhaApoioChapa(const GeometriaDaElevacao& g, const PontaDaElevacao& ponta,
                                        LadoDoApoio lado) {
  const double x = g.x, y = g.y, Lv = g.Lv, d = g.d;
  const ApoioDaElevacao& a = ponta.apoio;
  const bool direito = lado == kApoioDireito;
  const double K = g.F1;
  const int p = g.sp;
  const float L = ComprimentoFuracao(static_cast<float>(ponta.ab), static_cast<float>(ponta.af), ponta.n);
  const double o = ponta.regra.o, yF = ponta.y1;
  const int ladoDaChapa = direito ? 1 : 0;
  constexpr int kComContorno = 1, kVistaDeDetalhe = 3, kVistaAoLado = 4;
  // The plate of variant q, height h, from the face xf centred on yc, in one view.
  const auto chapaDeApoio = [&](double xf, double yc, int q, double h, int vista, int grau) {
    DesenhaLigacaoExtremidade(xf, yc, q, a.bfc, ponta.ab, ponta.af, h, ponta.r, ponta.n, ladoDaChapa, a.bw, ponta.tfc,
                              kComContorno, vista, q, 0.0, 0.0, 0.0, 0.0, ponta.ts, grau);
  };
  // The supporting member's axis, and the line of its web face towards the beam.
  // The view's dimensions (past the web's face or the flange's half, then the chain's offset and its
  // texts) stand clear of the bolt label beside the beam's end, on either side.
  const double alcanceDaVista = a.tws / 2.0 + a.bfc / 2.0 + kAfastamentoDasCadeias + kTextoDaCadeia;
  // At a column web the plate runs from the web towards the beam, its thickness label past its free edge:
  // the view stands so far off that the label ends short of the bolt label too (from the view's axis).
  const double w = p == 0 || p == 1 ? a.bfc / 2.0 + K : a.bfc + K;
  const std::string espessura = "CH " + text::FloatToStr(ponta.ts) + " mm";
  const std::string rotuloDaEspessura = direito ? espessura + "   " : espessura;
  const int anexoDaEspessura = direito ? kAnexoInferiorDireito : kAnexoInferiorEsquerdo;
  double alcanceDaEspessura = 0.0;
  if (a.imagem1 == kApoioAlmaDePilar) {
    vxDbMText medida;
    medida.height = kAlturaDaEspessura;
    alcanceDaEspessura = a.tws / 2.0 + w + kAlcanceDoRotuloNaAlma +
                         LeaderNoteReach(anexoDaEspessura, medida.DrawnWidth(rotuloDaEspessura)) + kTextoDaCadeia;
  }
  const double faceEsquerda =
      std::min({x - d - kVistaDoApoio, InicioDoRotuloDosParafusosEsquerdo(g) - alcanceDaVista,
                InicioDoRotuloDosParafusosEsquerdo(g) - alcanceDaEspessura + a.bfc / 2.0});
  const double faceDireita =
      std::max({x + Lv + d + kVistaDeTopoSeparada, FimDoRotuloDosParafusosDireito(g) + alcanceDaVista,
                FimDoRotuloDosParafusosDireito(g) + alcanceDaEspessura - g.bf / 2.0});
  const double xS = direito ? faceDireita + g.bf / 2.0 : faceEsquerda - a.bfc / 2.0;
  const double sentido = direito ? -1.0 : 1.0;  // from the supporting member towards the beam
  const double xFace = direito ? faceDireita : faceEsquerda;

  CDPerfil& apoio = *PerfilA;
  // The supporting member has no family of its own.
  CarregaMembro(apoio, g.fam, a.bw, a.bfc, ponta.tfc, a.tws, ponta.bft, ponta.tft);
  if (lado == kApoiosIguais) {
    Desenho->AddMText(xS, y + d, "SECAO DOS APOIOS ", kAlturaDoTitulo, kCorDoTitulo, kAnexoInferiorCentro, 0.0,
                      "STANDARD");
  }
  // A supporting beam stands in its section at the elevation's heights, its top flush with the beam's;
  // a column is cut across.
  const bool vigaDeApoio = a.imagem1 == kApoioAlmaDeViga;
  const double yApoio = vigaDeApoio ? y + d / 2.0 - a.bw / 2.0 : y;
  apoio.Desenha(xS, yApoio, xS, yApoio, 1, 1, 4, 0, nullptr);

  const std::optional<MedidasDaChapaDeApoio> chapa = ChapaDeApoio(p, L, a.bw, ponta.tfc, a.bfc, K);
  if (chapa) {
    const double hp = chapa->altura, bp = chapa->largura;
    const double yDetalhe = y - kLinhaDeDetalhe;
    const double xDetalhe = direito ? x + Lv + o + a.tws / 2.0 : x - o + a.tws / 2.0;
    const double larguraDoRotulo = p == 2 ? a.bfc : a.bfc / 2.0;
    const double xRotulo = (direito ? x + Lv : x) - larguraDoRotulo;
    const double yTopo = yDetalhe + (p == 0 ? d / 2.0 : d);
    chapaDeApoio(xDetalhe, yDetalhe, p, hp, kVistaDeDetalhe, ponta.grau);
    Desenho->AddMText(xRotulo, yTopo + kTituloAcimaDoTopo, "Chapa de Apoio ", kAlturaDoTitulo, kCorDoTitulo,
                      kAnexoInferiorEsquerdo, 0.0, "STANDARD");
    const int porViga = lado == kApoiosIguais ? kApoiosDaViga : 1;
    const std::string quantidade = ac::MultiplicaQuantidade(vcl::NameIndexOf(Parametros).Values("Quantidade"), porViga);
    const std::string altura = text::FormatFloat(hp, p == 0 ? "0.##" : "0.");
    Desenho->AddMText(xRotulo, yTopo + kQuantidadeAcimaDoTopo,
                      "(" + quantidade + "x)  " + altura + " x " + text::FormatFloat(bp, "0.##"), kAlturaDaQuantidade,
                      kCorDoTexto, kAnexoInferiorEsquerdo, 0.0, "STANDARD");
    // The chain stands at the plate's free edge, a tenth of the clearance beyond it.
    const double xCadeia = xDetalhe + sentido * (larguraDoRotulo + K * kFatorDaFolga);
    // The detail's plate stands centred on the detail's line; its holes as in the elevation's plate.
    const double primeiroFuro = yDetalhe + (yF - ponta.yChapa);
    CotasSeguidas(xCadeia, yDetalhe + hp / 2.0, xCadeia, primeiroFuro, yDetalhe - hp / 2.0, ponta.af, ponta.n,
                  direito ? 1 : 0);
    Materiais.push_back(LinhaDaChapaDeApoio(*chapa, ponta.ts, lado == kApoiosIguais ? kApoiosDaViga * kChapasPorApoio
                                                                                 : kChapasPorApoio));
  }

  // The plate beside the supporting member, as the support kind shows it.
  CCvDXFEditor& desenho = *Desenho;
  const auto linha = [&desenho](double x1, double y1, double x2, double y2) {
    desenho.AddLine(x1, y1, x2, y2, kCorDaChapa, "BYLAYER");
  };
  const auto cota = [this](double x1, double y1, double x2, double y2, int tipo, bool troca) {
    Desenho->AddDimension(kAfastamentoDaCota, x1, y1, x2, y2, kPorCamada, tipo, troca, "", EscalaCotas);
  };
  switch (a.imagem1) {
    case kApoioAlmaDeViga: {
      const double xChapa = xS + sentido * a.tws / 2.0;
      if (p == 0 || chapa) chapaDeApoio(xChapa, ponta.yChapa, p, ponta.alturaDaChapa, kVistaAoLado, 0);
      const double topoDoApoio = yApoio + a.bw / 2.0, baseDoApoio = yApoio - a.bw / 2.0;
      const double xFaceDaAlma = xFace + sentido * a.tws / 2.0;
      if (p == 0 || p == 1) {
        CotasSeguidas(xFaceDaAlma, topoDoApoio, xFaceDaAlma, yF, baseDoApoio, ponta.af, ponta.n, direito ? 1 : 0);
      } else if (p == 2) {
        CotasFuracao(xFaceDaAlma + sentido * a.bfc / 2.0, topoDoApoio, xFaceDaAlma, yF, baseDoApoio, ponta.af, ponta.n,
                     direito ? 4 : 3);
      }
      break;
    }
    case kApoioAlmaDePilar: {
      const double x0 = xS + sentido * a.tws / 2.0;
      const double xw = x0 + sentido * w;
      const double faceDaAlma = y - g.tw / 2.0;
      const double meioDaChapa = faceDaAlma - ponta.ts / 2.0;
      linha(x0, faceDaAlma - ponta.ts, xw, faceDaAlma - ponta.ts);
      linha(xw, faceDaAlma, xw, faceDaAlma - ponta.ts);
      linha(x0, faceDaAlma, xw, faceDaAlma);
      linha(x0, faceDaAlma, x0, faceDaAlma - ponta.ts);
      const bool estreita = p == 0 || p == 1;
      const double xExtremos = direito ? (estreita ? xS - a.tws / 2.0 - a.bfc / 2.0 + K : xS - a.tws / 2.0 - a.bfc / 2.0)
                                       : xS + a.tws / 2.0 + a.bfc / 2.0 + K;
      const double xMeio = direito ? (estreita ? xExtremos : xS - a.tws / 2.0 - a.bfc + K) : xw;
      cota(xExtremos, y + a.bw / 2.0, xMeio, meioDaChapa, kCotaVertical, direito);
      cota(xMeio, meioDaChapa, xExtremos, y - a.bw / 2.0, kCotaVertical, direito);
      desenho.AddLeader(xw, meioDaChapa, xw + sentido * kAlcanceDoRotuloNaAlma, meioDaChapa, kPorCamada,
                        rotuloDaEspessura, kAlturaDaEspessura, kCorDoTexto, anexoDaEspessura);
      break;
    }
    case kApoioMesaDePilar: {
      const double meiaAlma = g.tw / 2.0;
      const double x0 = xS + sentido * meiaAlma;
      const double x1 = x0 + sentido * ponta.ts;
      const double xm = x0 + sentido * ponta.ts / 2.0;
      const double face = y - a.bw / 2.0;
      linha(x0, face, x0, face - w);
      linha(x0, face - w, x1, face - w);
      linha(x1, face, x1, face - w);
      linha(x0, face, x1, face);
      cota(xS - a.bfc / 2.0, face, xm, face - w, kCotaHorizontal, true);
      cota(xm, face - w, xS + a.bfc / 2.0, face, kCotaHorizontal, true);
      desenho.AddLeader(xm, face - w, xm, face - w - kAlcanceDoRotuloNaMesa, kPorCamada, espessura,
                        kAlturaDaEspessura, kCorDoTexto, direito ? kAnexoInferiorEsquerdo : kAnexoInferiorDireito);
      break;
    }
    default: break;
  }
}

}  // namespace pelvarn
