// The beams that rest on the composite beam ("VIGA QUE SE APOIA"): each one's section, label and
// title in the general view, its bolted connection to the composite beam's web in the general view,
// the elevation and the plan, the positions it adds to the elevation's dimension chain, and the
// plan's own chain of dimensions between the connections.

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

#include "vuzarod/drawing/DbText.h"
#include "vuzarod/engines/AcVuzarodmento.h"
#include "vuzarod/engines/DesenhoDeLigacao.h"
#include "vuzarod/engines/FamiliasDePerfil.h"
#include "vuzarod/parts/DetBase.h"

namespace pelvarn {

namespace {

constexpr double kDescidaDaElevacao = 3500.0;  // the elevation's mid-height line below the general view's
constexpr double kEixoDaElevacao = 1500.0;     // the elevation's axis, for the dimensions placed on it
constexpr double kRotuloAcimaDoConector = 80.0, kTituloAcimaDoConector = 180.0, kTituloAbaixoDaSecao = 100.0;
constexpr double kAfastamentoDaCadeia = 200.0;  // the plan's chain below the flange edge
constexpr double kFolgaDaCotaDeGabarito = 50.0;
constexpr int kPorCamada = 256, kCotaVertical = 2, kCotaHorizontal = 3;
constexpr int kCorDoContorno = 1, kCorDaChapa = 2, kCorDoRotulo = 4, kCorDoTitulo = 2, kCorDoEixo = 5;
constexpr int kCorDoFuro = 1;
constexpr double kAlturaDoRotulo = 38.0, kAlturaDoTitulo = 50.0;
constexpr double kFolgaEntreTextos = 50.0;  // between two titles or two labels side by side
constexpr const char* kTituloDaVigaApoiada = "VIGA QUE SE APOIA    ";
constexpr int kAnexoInferiorDireito = 9;

// The connections of a supported beam ("Cant").
enum LigacaoDaVigaApoiada : int { kParDeCantoneiras = 0, kChapaDeTopo = 1, kChapaSimples = 2 };

// Profile families of a supported beam ("Perfil" 1, 2, 3).
constexpr std::array<const char*, 3> kFamiliasDaVigaApoiada = {"PS", "W", "VS"};

}  // namespace

namespace {

// The beams' indices left to right.
std::vector<std::size_t> DaEsquerdaParaADireita(const std::vector<double>& eixos) {
  std::vector<std::size_t> ordem(eixos.size());
  std::iota(ordem.begin(), ordem.end(), std::size_t{0});
  std::stable_sort(ordem.begin(), ordem.end(), [&eixos](std::size_t a, std::size_t b) { return eixos[a] < eixos[b]; });
  return ordem;
}

}  // namespace

std::vector<double> CAcVuzarodmento::FinsDosTextosDasVigasApoiadas(const std::vector<double>& eixos,
                                                                    const std::vector<double>& larguras, double folga) {
  // Left to right: each text ends at its beam's axis unless that would run it into the one before.
  const std::vector<std::size_t> ordem = DaEsquerdaParaADireita(eixos);
  std::vector<double> fins(eixos.size());
  for (std::size_t k = 0; k < ordem.size(); ++k) {
    const std::size_t i = ordem[k];
    fins[i] = k == 0 ? eixos[i] : std::max(eixos[i], fins[ordem[k - 1]] + folga + larguras[i]);
  }
  return fins;
}

std::vector<CAcVuzarodmento::LugarDoRotulo> CAcVuzarodmento::LugaresDosRotulosDasVigasApoiadas(
    const std::vector<double>& eixos, const std::vector<double>& aEsquerda, const std::vector<double>& aDireita,
    double folga) {
  std::vector<LugarDoRotulo> lugares(eixos.size());
  bool primeiro = true;
  double fim = 0.0;  // where the label left of the next one ends
  for (const std::size_t i : DaEsquerdaParaADireita(eixos)) {
    if (primeiro || eixos[i] - aEsquerda[i] >= fim + folga) {
      lugares[i] = {eixos[i], 0};
      fim = eixos[i];
    } else {
      lugares[i] = {std::max(eixos[i], fim + folga), 1};
      fim = lugares[i].x + aDireita[i];
    }
    primeiro = false;
  }
  return lugares;
}

double CAcVuzarodmento::EixoDaVigaApoiada(double X0, double A, double o, double s) { return X0 + (A - o) * s; }

double CAcVuzarodmento::AlturaDoConector() const {
  const vcl::TStrings& P = Parametros;
  const float tipoDeConector = ac::Real(P, "Conec->tipo");
  const auto eh = [tipoDeConector](TipoDeConector tipo) { return tipoDeConector == static_cast<float>(tipo); };
  if (eh(kConectorULaminado) || eh(kConectorUFormado)) return ac::Real(P, "Conec->d");
  if (eh(kConectorStudBolt)) return ac::Real(P, "Conec->H");
  return 0.0;
}

double CAcVuzarodmento::AlcanceDosRotulosDasVigasApoiadas() const {
  // Each label's leader ends over the connectors; its designation stands over the leader's line, its
  // top within two text heights of it.
  constexpr double kLinhasDoRotulo = 2.0;
  return ac::Real(Parametros, "Edit8->altura") / 2.0 + AlturaDoConector() + kRotuloAcimaDoConector +
         kLinhasDoRotulo * kAlturaDoRotulo;
}

void CAcVuzarodmento::DesenhaVigasApoiadas(double x, double y) {
  const vcl::TStrings& P = Parametros;
  const double X0 = x, Y0 = y;
  const double Yd = Y0 - kDescidaDaElevacao;

  const double hcon = AlturaDoConector();

  // The plan's chain: the beam's ends and the supported beams' hole columns or bolt lines, each
  // drawn where it is and known at its true place (a connection's width is drawn at true size,
  // the span between the connections compressed).
  std::vector<PosicaoNaCadeia> planta{{X0, X0}};
  const int N = ac::InteiroEstrito(P, "Vg_Quantidade");
  const double s = Escala, ds = EscalaCotas;
  int kUltima = -1;
  // The titles and the labels, each ending at its beam's axis, set clear of each other however close
  // the beams are drawn (a label's leader then slants from its beam to its note).
  std::vector<double> eixos, titulos, rotulosAEsquerda, rotulosADireita;
  vxDbMText medida;
  medida.height = kAlturaDoTitulo;
  for (int i = 0; i < N; ++i) {
    const std::string v = "Vg_" + std::to_string(i);
    eixos.push_back(EixoDaVigaApoiada(X0, ac::Real(P, v + "Aft"), DeslocamentoEsquerdo, s));
    titulos.push_back(medida.DrawnWidth(kTituloDaVigaApoiada));
    const std::string perfil = vcl::NameIndexOf(P).Values(v + "NDPerfil"), aco = vcl::NameIndexOf(P).Values("aco");
    rotulosAEsquerda.push_back(AlcanceDoRotulo(perfil, aco, kAlturaDoRotulo, 0));
    rotulosADireita.push_back(AlcanceDoRotulo(perfil, aco, kAlturaDoRotulo, 1));
  }
  const std::vector<double> finsDosTitulos = FinsDosTextosDasVigasApoiadas(eixos, titulos, kFolgaEntreTextos);
  const std::vector<LugarDoRotulo> lugaresDosRotulos =
      LugaresDosRotulosDasVigasApoiadas(eixos, rotulosAEsquerda, rotulosADireita, kFolgaEntreTextos);
  double aba = 0.0, espessura = 0.0;  // the last angle looked up

  for (int i = 0; i < N; ++i) {
    const std::string v = "Vg_" + std::to_string(i);
    const double d = ac::Real(P, "Edit8->altura"), bf = ac::Real(P, "Edit9->largura_mesa");
    const double tf = ac::Real(P, "Edit10->espessura_mesa"), tw = ac::Real(P, "Edit11->espessura_alma");
    const bool centrado = vcl::NameIndexOf(Configuracao).Values("Afst_tipo") == "0";
    const double As = ac::Real(Configuracao, "Afst_sup");
    const double fp = ac::Real(Configuracao, "folga_p");
    const double A = ac::Real(P, v + "Aft");
    const int k = ac::InteiroEstrito(P, v + "Cant");
    const double ab = ac::Real(P, v + "Ab"), af = ac::Real(P, v + "Af"), D = ac::Real(P, v + "Diam");
    const std::string chaveDoNumero = v + "Num";
    const int n = ac::InteiroEstrito(P, chaveDoNumero);
    // A column longer than any connection holds would only exhaust the drawing.
    if (n > kMaximoDeFurosPorLinha) throw ac::ErroDeConversao::ValorDesconhecido(chaveDoNumero, vcl::NameIndexOf(P).Values(chaveDoNumero));
    const double esp = ac::Real(P, v + "sp_esp");
    const double bw = ac::Real(P, v + "bw"), bfc = ac::Real(P, v + "bfc"), tfc = ac::Real(P, v + "tfc");
    const double twv = ac::Real(P, v + "tw"), bft = ac::Real(P, v + "bft"), tft = ac::Real(P, v + "tft");
    const std::string chaveDaFamilia = v + "Perfil";
    const int familia = ac::InteiroEstrito(P, chaveDaFamilia);
    if (familia < 1 || familia > static_cast<int>(kFamiliasDaVigaApoiada.size())) {
      throw ac::ErroDeConversao::ValorDesconhecido(chaveDaFamilia, vcl::NameIndexOf(P).Values(chaveDaFamilia));
    }
    const double xv = EixoDaVigaApoiada(X0, A, DeslocamentoEsquerdo, s);
    const double xvVerdadeiro = EixoDaVigaApoiada(X0, A, DeslocamentoEsquerdo, 1.0);
    const double Lr = ComprimentoFuracao(static_cast<float>(ab), static_cast<float>(af), n);

    CDPerfil& viga = *PerfilA;
    CarregaMembro(viga, TipoDoPerfil(kFamiliasDaVigaApoiada[static_cast<std::size_t>(familia - 1)]), bw, bfc, tfc,
                  twv, bft, tft);

    // An end plate frames the whole section, so it is always centred on the composite beam.
    const bool rente = k != kChapaDeTopo && !centrado;
    const double yc = rente ? Y0 + d / 2.0 - bw / 2.0 : Y0;
    viga.Desenha(xv, yc, xv, yc, 1, 1, 4, 0, nullptr);
    const double yAcima = Y0 + d / 2.0 + hcon;
    const LugarDoRotulo& rotulo = lugaresDosRotulos[static_cast<std::size_t>(i)];
    EscreveRotulo(xv, rente ? Y0 + d / 2.0 : Y0 + bw / 2.0, rotulo.x, yAcima + kRotuloAcimaDoConector,
                  vcl::NameIndexOf(P).Values(v + "NDPerfil"), vcl::NameIndexOf(P).Values("aco"), kAlturaDoRotulo,
                  rotulo.lado, kCorDoRotulo);
    // Over a solid web the title stands above the connectors; over a truss the sections stand just under
    // the upper elevation's chains, and the title goes under its section.
    const double yTitulo = Solida() ? yAcima + kTituloAcimaDoConector : yc - bw / 2.0 - kTituloAbaixoDaSecao - kAlturaDoTitulo;
    Desenho->AddMText(finsDosTitulos[static_cast<std::size_t>(i)], yTitulo, kTituloDaVigaApoiada, kAlturaDoTitulo,
                      kCorDoTitulo, kAnexoInferiorDireito, 0.0, "STANDARD");

    // ---- the connection ----
    const auto cota = [&](double afastamento, double x1, double y1, double x2, double y2, int tipo, bool troca) {
      Desenho->AddDimension(afastamento, x1, y1, x2, y2, kPorCamada, tipo, troca, "", ds);
    };
    // A column of holes in the composite beam's web (no bolts drawn): with its spacing dimensions
    // at xd, or without dimensions.
    const auto coluna = [&](double xh, double yh, double e, bool cotas, double xd, double hc, double tb, double twc) {
      DesenhaLigacaoAlma(xh, yh, e, D / 2.0, fp, n, ab, af, cotas, bfc, xd, 0, hc, tb, xv, twc, true, !cotas);
    };
    const auto furoNaPlanta = [&](double xh) {
      const double raio = D / 2.0 + fp / 2.0;
      Desenho->AddSolidRectangle(xh - raio, tw / 2.0, xh + raio, -tw / 2.0, kCorDoFuro);
      Desenho->AddLine(xh, raio, xh, -raio, kCorDoEixo, "BYLAYER");
    };
    // Between the two hole columns xv -+ u: the gauge (from the right column when daDireita), the
    // two half gauges from the axis at yCotas and the hole mark at yMarca.
    const auto cotasDoPar = [&](double u, double afastamento, double yGabarito, bool daDireita, double yCotas,
                                double yMarca) {
      const double sinal = daDireita ? 1.0 : -1.0;
      cota(afastamento, xv + sinal * u, yGabarito, xv - sinal * u, yGabarito, kCotaHorizontal, !daDireita);
      cota(d + bf / 2.0, xv, yCotas, xv - u, yCotas, kCotaHorizontal, false);
      cota(d + bf / 2.0, xv, yCotas, xv + u, yCotas, kCotaHorizontal, true);
      MarcaDiametroFuro(xv + u, yMarca, xv - u, yMarca, D + fp, 0, 0);
    };
    const auto furosDoPar = [&](double u) {
      furoNaPlanta(xv - u);
      furoNaPlanta(xv + u);
    };
    // The two hole columns xv -+ u and the axis xv.
    const auto registra = [&](double u) {
      planta.push_back({xv - u, xvVerdadeiro - u});
      planta.push_back({xv + u, xvVerdadeiro + u});
      Posicoes.push_back({xv, xvVerdadeiro});
    };
    const auto linha = [this](double x1, double y1, double x2, double y2, int cor) {
      Desenho->AddLine(x1, y1, x2, y2, cor, "BYLAYER");
    };

    switch (k) {
      case kParDeCantoneiras: {
        const std::string chave = v + "Combo";
        const std::optional<ac::MedidasDeCantoneira> m = ac::ProcuraCantoneira(vcl::NameIndexOf(P).Values(chave));
        if (!m) throw ac::ErroDeConversao::ValorDesconhecido(chave, vcl::NameIndexOf(P).Values(chave));
        aba = m->aba;
        espessura = m->espessura;
        // A pair of rolled angles on both faces of the supported beam's web.
        CarregaParDeCantoneiras(PerfilAuxiliar, k2LLM, aba, espessura, twv);
        const double u = aba / 2.0 + espessura;
        if (centrado) {
          cota(bfc / 2.0, xv + u, Yd + d / 2.0, xv + u, Yd + Lr / 2.0 - ab, kCotaVertical, false);
          PerfilAuxiliar.Desenha(xv, Y0 - Lr / 2.0, xv, Y0 + Lr / 2.0, 1, 1, 2, 0, nullptr);
          coluna(xv - u, Y0 + Lr / 2.0, ab, false, 0.0, bw, espessura, tw);
          coluna(xv + u, Y0 + Lr / 2.0, ab, false, 0.0, bw, espessura, tw);
          coluna(xv - u, Yd + Lr / 2.0, ab, false, 0.0, bw, espessura, tw);
          coluna(xv + u, Yd + Lr / 2.0, ab, true, xv + u, d, espessura, tw);
          furosDoPar(u);
          cotasDoPar(u, 2.0 * d + bf / 2.0 + hcon, kEixoDaElevacao + d, true, kEixoDaElevacao + Lr / 2.0,
                     kEixoDaElevacao + d);
        } else {
          cota(bfc / 2.0, xv + u, Yd + d / 2.0, xv + u, Yd + d / 2.0 - As, kCotaVertical, false);
          const double topo = Y0 + d / 2.0 - As + ab;
          PerfilAuxiliar.Desenha(xv, topo, xv, topo - Lr, 1, 1, 2, 0, nullptr);
          coluna(xv - u, Y0 + d / 2.0, As, false, 0.0, bw, espessura, tw);
          coluna(xv + u, Y0 + d / 2.0, As, false, 0.0, bw, espessura, tw);
          coluna(xv - u, Yd + d / 2.0, As, false, 0.0, bw, espessura, twv);
          coluna(xv + u, Yd + d / 2.0, As, true, xv + u, d, espessura, tw);
          cotasDoPar(u, 1.5 * d + bf + hcon + kFolgaDaCotaDeGabarito, Yd + d, true,
                     kEixoDaElevacao + d / 2.0 - As + ab, Yd + d);
          furosDoPar(u);
        }
        registra(u);
        break;
      }
      case kChapaDeTopo: {
        const double u = bfc / 4.0 + twv;
        cota(bfc / 2.0, xv + u, Yd + d / 2.0, xv + u, Yd + Lr / 2.0 - ab, kCotaVertical, false);
        coluna(xv - u, Y0 + Lr / 2.0, ab, false, 0.0, bw, 0.0, tw);
        coluna(xv + u, Y0 + Lr / 2.0, ab, false, 0.0, bw, 0.0, tw);
        // The plate: the supported beam's section grown by its web thickness on every side.
        const double xl = xv - bfc / 2.0 - twv, xr = xv + bfc / 2.0 + twv;
        const double yt = Y0 + bw / 2.0 + twv, yb = Y0 - bw / 2.0 - twv;
        linha(xl, yt, xr, yt, kCorDoContorno);
        linha(xl, yt, xl, yb, kCorDoContorno);
        linha(xr, yb, xr, yt, kCorDoContorno);
        linha(xl, yb, xr, yb, kCorDoContorno);
        coluna(xv - u, Yd + Lr / 2.0, ab, false, 0.0, bw, 0.0, tw);
        coluna(xv + u, Yd + Lr / 2.0, ab, true, xv + u, bw, 0.0, tw);
        cotasDoPar(u, 1.5 * d + bf + hcon + kFolgaDaCotaDeGabarito, kEixoDaElevacao + d, false,
                   kEixoDaElevacao + Lr / 2.0 - ab, Yd + d);
        furosDoPar(u);
        registra(u);
        break;
      }
      case kChapaSimples: {
        const double xf = xv - twv / 2.0 - esp;      // the plate's outer face
        const double xw = xv - twv / 2.0;            // its face against the supported web
        const double xc = xv - twv / 2.0 - esp / 2.0;  // the bolt line
        const double l = d - 2.0 * tf;
        for (const double meio : {Yd, Y0}) {
          const double yb = centrado ? CentroFuracao(af, n, meio + ab) : meio + d / 2.0 - As + ab;
          DesenhaFuros(xf, yb, fp, esp, ab, af, l, D / 2.0, n, aba, 0, 1, 1);
        }
        const double meiaAlma = tw / 2.0;
        linha(xw, -meiaAlma, xf, -meiaAlma, kCorDaChapa);
        linha(xf, -meiaAlma, xf, -bf / 2.0 - meiaAlma, kCorDaChapa);
        linha(xf, -bf / 2.0 - meiaAlma, xw, -bf / 2.0 - meiaAlma, kCorDaChapa);
        linha(xw, -meiaAlma, xw, -bf / 2.0 - meiaAlma, kCorDaChapa);
        linha(xc, D / 2.0, xc, -D / 2.0, kCorDoEixo);
        for (const double meio : {Y0, Yd}) {
          const double yi = meio - d / 2.0 + tf, ys = meio + d / 2.0 - tf;
          linha(xw, yi, xf, yi, kCorDaChapa);
          linha(xf, yi, xf, ys, kCorDaChapa);
          linha(xf, ys, xw, ys, kCorDaChapa);
          linha(xw, yi, xw, ys, kCorDaChapa);
        }
        const double xcVerdadeiro = xc - xv + xvVerdadeiro;
        planta.push_back({xc, xcVerdadeiro});
        Posicoes.push_back({xc, xcVerdadeiro});
        break;
      }
      default: break;
    }
    kUltima = k;
  }
  OrdenaPosicoes(planta);
  planta.push_back({X0 + ComprimentoDesenhado, X0 + ComprimentoVerdadeiro});

  // No chain when the last beam's connection is one the drawing does not know.
  const bool conhecida = kUltima == kParDeCantoneiras || kUltima == kChapaDeTopo || kUltima == kChapaSimples;
  if (N < 1 || !conhecida) return;
  const std::vector<std::string> textos = TextosDaCadeia(planta);
  const double bf = ac::Real(P, "Edit9->largura_mesa");
  for (std::size_t j = 0; j + 1 < planta.size(); ++j) {
    Desenho->AddDimension(kAfastamentoDaCadeia, planta[j].desenhada, -bf / 2.0, planta[j + 1].desenhada, -bf / 2.0,
                          kPorCamada, kCotaHorizontal, true, textos[j], ds);
  }
}

}  // namespace pelvarn
