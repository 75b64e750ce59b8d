// The upper elevation of the truss composite beam: its title, the families its supporting members
// are drawn with, the dimensions along the top chord and the bolt callouts of its supports.

#include <array>
#include <cmath>

#include "platform/text/NumberText.h"
#include "vuzarod/engines/AcVuzarodmento.h"
#include "vuzarod/engines/FamiliasDePerfil.h"
#include "vuzarod/parts/DetBase.h"

namespace pelvarn {
namespace ac {

namespace {

constexpr int kHorizontal = 3;
// Offsets of the dimension lines above the top chord's upper face (mm): the span, then the end
// offsets and the half-panel chain below it.
constexpr double kAcimaDoVao = 450.0, kAcimaDosPaineis = 300.0;
// Points closer than this make no dimension: a chain of shorter half panels draws nothing.
constexpr double kMenorCota = 0.01;
// The half panels of the chain per panel.
constexpr double kMeiosPorPainel = 2.0;

// Supporting members by their code: plate girder, rolled W, welded VS.
constexpr std::array<int, 3> kFamiliasDeApoio = {kPS, kWHP, kVS};

}  // namespace

std::string TituloDaTrelica(std::string_view nome, float quantidade, double vaoMm) {
  const auto pecas = static_cast<int64_t>(std::trunc(quantidade));
  return std::string(nome) + "  (" + std::to_string(pecas) + "x)  / L = " + text::FormatFloat(vaoMm, "0.##");
}

int FamiliaDoApoio(int32_t codigo, std::string_view chave) {
  if (codigo < 0 || codigo >= static_cast<int32_t>(kFamiliasDeApoio.size())) {
    throw ErroDeConversao::ValorDesconhecido(chave, std::to_string(codigo));
  }
  return kFamiliasDeApoio[static_cast<std::size_t>(codigo)];
}

std::vector<CotaLinear> CotasDaElevacaoSuperior(double x0, double y, double Lt, double rE, double rD, double H,
                                                double q) {
  const double xE = x0 - rE;       // the left support's reference point
  const double xD = x0 + Lt + rD;  // the right one's
  const auto cota = [&](const char* nome, double afastamento, double x1, double x2) {
    return CotaLinear{nome, kHorizontal, afastamento, x1, y, x2, y, true};
  };
  std::vector<CotaLinear> cotas;
  cotas.push_back(cota("vao", H / 2 + kAcimaDoVao, xD, xE));
  cotas.push_back(cota("recuo direito", H / 2 + kAcimaDosPaineis, xD, x0 + Lt));
  // The panels of the web: the drawn truss divided, each end's gap its own (as the nodes stand).
  const double p = Lt / q / kMeiosPorPainel;
  if (std::isfinite(p) && p >= kMenorCota) {
    for (int i = 0; i < kMeiosPorPainel * q; ++i) {
      cotas.push_back(cota("meio painel", H / 2 + kAcimaDosPaineis, x0 + Lt - i * p, x0 + Lt - (i + 1) * p));
    }
  }
  cotas.push_back(cota("recuo esquerdo", H / 2 + kAcimaDosPaineis, x0, xE));
  return cotas;
}

std::string ChamadaDosParafusos(int32_t n, bool cantoneiras, double diametroDoParafuso) {
  constexpr int kCantoneirasDoPar = 2;
  const double parafusos = cantoneiras ? kCantoneirasDoPar * static_cast<double>(n) : n;
  return text::FormatFloat(parafusos, "0.#") + " paraf. \u00f8" + text::FormatFloat(diametroDoParafuso, "0.##");
}

std::string ChamadaDosFuros(double diametroDoFuro) {
  return "furos \u00f8" + text::FormatFloat(diametroDoFuro, "0.##");
}

}  // namespace ac

namespace {

constexpr int32_t kCantoneiras = 0, kChapa = 1, kChapaLarga = 2;
constexpr int kCor = 256, kCorVermelha = 1, kCorAmarela = 2, kCorCiano = 4, kCorDaCaixa = 255;
constexpr int kAbertas = 0, kComTopo = 1, kQuebradas = 2;  // member end styles
constexpr int kVistaLateral = 0, kVistaDeFrente = 1, kVistaDeTras = 3, kVistaDeCorte = 4;
constexpr int kFamiliaDoParDeCantoneiras = 26;               // "2LLM"
constexpr double kFolgaDoRecorte = 20.0;                     // cope clear of the supporting flange (mm)
constexpr double kAlemDaFaceSuperior = 50.0;                 // the top cope's trim reaches above the chord
constexpr double kPilarAcimaEAbaixo = 1.5;                   // a column runs 1.5 chord depths each way
constexpr double kAberturaDaMesa = 200.0;                    // opened column flange ends this short
constexpr double kSecaoMinimaDaTrelica = 200.0;              // a supporting truss section's least width
constexpr double kAlemDoApoio = 100.0;                       // a supporting truss in elevation runs past
constexpr double kMargemDaCaixa = 80.0;                      // the detail box around the support
constexpr double kAlturaDoRotulo = 30.0, kAlturaDoPilar = 50.0, kAlturaDoTitulo = 70.0;
constexpr double kTituloAcima = 450.0;
// The detail callout "DET. 01" of each end: its arrow this far above the truss's top, its elbow and
// shoulder this far, that far back from the end. A supporting column's caption stands under the
// shoulder, this clear of it, so that neither the callout's note nor its shoulder runs over the caption
// whatever the column's size.
constexpr double kSetaDaChamada = 80.0, kOmbroDaChamada = 180.0, kRecuoDaChamada = 100.0;
constexpr double kPilarSobOOmbro = 25.0;
constexpr int kFurosPorDiametro = 4;                         // a wide plate's notch: 4 hole diameters + 20

}  // namespace

int CAcVuzarodmento::FamiliaDoPerfilDeApoio(const std::string& prefixo) const {
  const std::string chave = prefixo + "tipo_perfil";
  return ac::FamiliaDoApoio(ac::InteiroEstrito(Parametros, chave), chave);
}

void CAcVuzarodmento::DesenhaApoiosTrelica(double x0, double y0) {
  CCvDXFEditor& desenho = *Desenho;
  const ArranjoDaTrelica& A = Arranjo;
  const bool centrada = vcl::NameIndexOf(Configuracao).Values("Afst_tipo") == "0";
  const double H = A.banzo.altura, Lt = A.comprimento_trelica, esp = A.banzo.espessura;
  const double ytop = y0 + H / 2, ybot = y0 - H / 2;

  // What each end reads besides its support data: its member's designation and family, its bolt row.
  struct Lado {
    const DadosApoio& a;
    double s;     // +1 the left end, -1 the right end (mirrored)
    double xe;    // the truss end
    double xRef;  // the support's reference point
    int lado;     // label side
    int anexo;    // attachment of "PILAR DE APOIO"
    std::string prefixo;
    std::string designacao;
    int familia = 0;
    double f = 0.0;  // bolt row length
    int n = 0;
  };
  const auto lado = [&](const DadosApoio& a, bool esquerdo) {
    const std::string prefixo = !A.apoios_distintos ? "Ap_" : esquerdo ? "Ap_e_" : "Ap_d_";
    Lado l{a, esquerdo ? 1.0 : -1.0, esquerdo ? x0 : x0 + Lt, esquerdo ? x0 - a.recuo : x0 + Lt + a.recuo,
           esquerdo ? 0 : 1, esquerdo ? 9 : 7, prefixo, {}, 0, 0.0, 0};
    l.designacao = vcl::NameIndexOf(Parametros).Values(prefixo + "perfil");
    l.familia = FamiliaDoPerfilDeApoio(prefixo);
    l.n = ParafusosDaPonta(a);
    l.f = FileiraDaPonta(a);
    return l;
  };
  const Lado esquerdo = lado(A.apoio_e, true);
  const Lado direito = lado(A.apoio_d, false);

  // 1-2. The top chord, kept between markers for the cuts at its ends.
  CDPerfil& membro = *PerfilA;
  CarregaMembro(membro, A.banzo.familia, banzo_sup.d, banzo_sup.bf, banzo_sup.tf, banzo_sup.tw, banzo_sup.B, 0.0);
  vxDbObject* m0 = desenho.LastObject();
  membro.Desenha(x0, y0, x0 + Lt, y0, kComTopo, kComTopo, VistaNoPlanoDaTrelica(membro, banzo_sup), 0, nullptr);
  vxDbObject* m1 = desenho.LastObject();

  // 3-4. Each chord end: a wide plate's notch, a supporting beam's copes, or whole at a column.
  const auto corta = [&](double xa, double ya, double xb, double yb) {
    desenho.TrimInRectangle(m0, m1, std::min(xa, xb), ya, std::max(xa, xb), yb);
  };
  for (const Lado* l : {&esquerdo, &direito}) {
    const DadosApoio& a = l->a;
    const double s = l->s, xe = l->xe;
    // The trims reach past the left end by their own margins, past the right end by 3.
    const bool esq = s > 0;
    if (a.cantoneira_imagem == kChapa && A.single_plate == kChapaLarga) {
      const double xn = xe + s * (kFurosPorDiametro * a.DiametroFuro(A.folga_p) + kFolgaDoRecorte);
      corta(xe - s * 3, ybot - 2, xn, ybot + esp - 0.2);
      desenho.SetLayer("EIXO");
      desenho.AddLine(xe, ybot + esp, xe, ybot, kCor, "BYLAYER");
      desenho.AddLine(xe, ybot, xn, ybot, kCor, "BYLAYER");
      desenho.AddLine(xn, ybot, xn, ybot + esp, kCorVermelha, "BYLAYER");
    } else if (a.imagem1 == kApoioAlmaDeViga) {
      const double c = a.bfc / 2 - a.tw / 2 + kFolgaDoRecorte;  // the flange past the web face, plus 20
      const double xc = xe + s * c;
      const double yc = ytop - a.tfc - kFolgaDoRecorte;
      corta(esq ? xe - 10 : xe + 3, yc, xc, ytop + kAlemDaFaceSuperior);
      desenho.AddLine(esq ? xe : xc, yc, esq ? xc : xe, yc, kCor, "BYLAYER");
      desenho.AddLine(xc, yc, xc, ytop, kCor, "BYLAYER");
      if (a.bw - (a.tfc + a.tft + kFolgaDoRecorte) >= H) {
        const double xq = xe + s * (a.cant_aba - a.cant_esp - A.folgaf2);
        LinhaQuebrada(xq, ytop - l->f + a.ab_parafuso - A.afst_sup, ybot, s);
      } else {
        const double yb = ytop - a.bw + a.tft + kFolgaDoRecorte;
        corta(esq ? xe - a.bft - kFolgaDoRecorte : xe + 3, ybot, xc, yb);
        desenho.AddLine(esq ? xe : xc, yb, esq ? xc : xe, yb, kCor, "BYLAYER");
        desenho.AddLine(xc, yb, xc, ybot, kCor, "BYLAYER");
      }
    }
  }

  // 5-8. Each supporting member, then its detail box and callout.
  const bool trelicaDeApoio = ac::Real(Parametros, "apoio_trelica") == 1.0F;
  const double w = Dados.ap_e_bw;
  const auto rotulo = [&](const Lado& l, double x1, double x2) {
    EscreveRotulo(x1, ytop, x2, ytop, l.designacao, vcl::NameIndexOf(Parametros).Values("aco"), kAlturaDoRotulo, l.lado, kCorCiano);
  };
  const auto pilar = [&](const Lado& l, double x) {
    const double y = y0 + H + kOmbroDaChamada - kPilarSobOOmbro - kAlturaDoPilar;
    desenho.AddMText(x, y, "PILAR DE APOIO", kAlturaDoPilar, kCorAmarela, l.anexo, 0, "STANDARD");
  };
  for (const Lado* l : {&esquerdo, &direito}) {
    const DadosApoio& a = l->a;
    const double s = l->s, xr = l->xRef;
    CarregaMembro(membro, l->familia, a.bw, a.bfc, a.tfc, a.tw, a.bft, a.tft);
    if (trelicaDeApoio) {
      // Each end's supporting truss follows that end's own support kind.
      const std::string chave = A.apoios_distintos ? l->prefixo + "imagem1" : "Ap_imagem1";
      if (ac::InteiroEstrito(Parametros, chave) == 0) {
        const double g = std::max(l->f, kSecaoMinimaDaTrelica);
        const double t = EspessuraAlmaBanzo(0);
        CarregaMembro(membro, TipoDoPerfil("[]"), a.bw, g, t, t, 3 * g, t);
        const double xs = xr - s * a.bw / 2, ys = ytop - 1.5 * g;
        membro.Desenha(xs, ys, xs, ys, kComTopo, kComTopo, kVistaDeCorte, 0, nullptr);
      } else {
        CarregaMembro(membro, TipoDoPerfil("[]"), a.bw, a.bfc / 3, a.tft, a.tft, a.bfc, a.tft);
        // The end plate against the truss end, as four lines.
        const double xo = xr - s * a.tft, yb = ytop - a.bw;
        desenho.AddLine(xo, yb, xr, yb, kCorVermelha, "BYLAYER");
        desenho.AddLine(xr, yb, xr, ytop, kCorVermelha, "BYLAYER");
        desenho.AddLine(xr, ytop, xo, ytop, kCorVermelha, "BYLAYER");
        desenho.AddLine(xo, ytop, xo, yb, kCorVermelha, "BYLAYER");
        const double xm = xr - s * (a.bfc / 2 + a.tft);
        membro.Desenha(xm, yb - kAlemDoApoio, xm, ytop + kAlemDoApoio, kQuebradas, kQuebradas, kVistaLateral, 0,
                       nullptr);
      }
    } else if (a.imagem1 == kApoioAlmaDeViga) {
      const double ys = ytop - a.bw / 2;
      membro.Desenha(xr, ys, xr, ys, kComTopo, kComTopo, kVistaDeCorte, 0, nullptr);
      EscreveRotulo(xr, ytop, xr, ytop + 80, l->designacao, vcl::NameIndexOf(Parametros).Values("aco"), kAlturaDoRotulo, l->lado,
                    kCorCiano);
    } else if (a.imagem1 == kApoioAlmaDePilar) {
      const double y1 = y0 - kPilarAcimaEAbaixo * H, y2 = y0 + kPilarAcimaEAbaixo * H;
      vxDbObject* m2 = desenho.LastObject();
      membro.Desenha(xr, y1, xr, y0, kQuebradas, kAbertas, kVistaDeFrente, 0, nullptr);
      membro.Desenha(xr, y0, xr, y2, kAbertas, kQuebradas, kVistaDeFrente, 0, nullptr);
      vxDbObject* m3 = desenho.LastObject();
      // The near flange opened over the connection.
      const double ya = y1 + kAberturaDaMesa, yb = y2 - kAberturaDaMesa;
      if (s > 0) {
        desenho.TrimInRectangle(m2, m3, xr + a.tw / 2 + 5, ya, xr + a.bft / 2 - a.tw / 2 + 20, yb);
        for (const double y : {ya, yb}) desenho.AddLine(xr + a.tw / 2, y, xr + a.bft / 2, y, kCor, "BYLAYER");
        rotulo(*l, xr - a.bfc / 2, xr - a.bfc - 100);
        pilar(*l, xr - a.bfc / 2 - 150);
      } else {
        desenho.TrimInRectangle(m2, m3, xr - a.bft / 2 + a.tw / 2 - 20, ya, xr - a.tw / 2 - 5, yb);
        for (const double y : {ya, yb}) desenho.AddLine(xr - a.tw, y, xr - a.bft / 2, y, kCor, "BYLAYER");
        rotulo(*l, xr + a.bfc / 2, xr + a.bfc + 50);
        pilar(*l, xr + a.bfc / 2 + 100);
      }
    } else if (a.imagem1 == kApoioMesaDePilar) {
      const double xm = xr - s * (a.bw / 2 + a.cant_esp + A.folgaf2);
      membro.Desenha(xm, y0 - kPilarAcimaEAbaixo * H, xm, y0 + kPilarAcimaEAbaixo * H, kQuebradas, kQuebradas,
                     kVistaLateral, 0, nullptr);
      rotulo(*l, xr - s * a.bw, xr - s * (a.bw + 50));
      pilar(*l, xr - s * (a.bw + 100));
    }

    // The box around the support that the detail enlarges, and its callout.
    const double xe = l->xe;
    const double xa = xe - w / 2 - kMargemDaCaixa, xb = xe + w / 2 + kMargemDaCaixa;
    const double ya = y0 - w - kMargemDaCaixa, yb = y0 + kMargemDaCaixa;
    desenho.AddLine(xa, ya, xb, ya, kCorDaCaixa, "ACAD_ISO04W100");
    desenho.AddLine(xb, ya, xb, yb, kCorDaCaixa, "ACAD_ISO04W100");
    desenho.AddLine(xb, yb, xa, yb, kCorDaCaixa, "ACAD_ISO04W100");
    desenho.AddLine(xa, yb, xa, ya, kCorDaCaixa, "ACAD_ISO04W100");
    desenho.AddLeader(xe, y0 + H + kSetaDaChamada, xe - s * kRecuoDaChamada, y0 + H + kOmbroDaChamada, kCorCiano,
                      "DET. 01", kAlturaDoRotulo, kCorCiano, l->anexo);
  }

  // 9-10. Each end connection: the angle pair with its holes, or the plate.
  CDPerfil& suporte = PerfilAuxiliar;
  for (const Lado* l : {&esquerdo, &direito}) {
    const DadosApoio& a = l->a;
    const double s = l->s, xe = l->xe;
    const bool conhecido = a.imagem1 == kApoioAlmaDeViga || a.imagem1 == kApoioAlmaDePilar ||
                           a.imagem1 == kApoioMesaDePilar;
    if (!conhecido) continue;
    if (a.cantoneira_imagem == kCantoneiras) {
      CarregaParDeCantoneiras(suporte, kFamiliaDoParDeCantoneiras, a.cant_aba, a.cant_esp, EspessuraAlmaBanzo(0));
      // The angles' backs stand folgaf2 plus their thickness before the truss end.
      const double x = xe + s * (a.cant_aba / 2 - a.cant_esp - A.folgaf2);
      const double face = s > 0 ? xe - a.cant_esp - A.folgaf2 : xe + A.folgaf2 + a.cant_esp;
      const int vista = s > 0 ? kVistaDeFrente : kVistaDeTras;
      const double topo = centrada ? CotaLigacao(ytop, a.bw, a.tfc) + l->f / 2 : ytop + a.ab_parafuso - A.afst_sup;
      suporte.Desenha(x, topo - l->f, x, topo, kComTopo, kComTopo, vista, 0, nullptr);
      DesenhaFuros(face, topo, A.folgaf2, a.cant_esp, a.ab_parafuso, a.af_parafuso, l->f, a.raio_parafuso, l->n,
                   a.cant_aba, l->lado, 0, 0);
    } else if (a.cantoneira_imagem == kChapa) {
      const double x = a.imagem1 == kApoioMesaDePilar ? l->xRef - s * A.folgaf2 : l->xRef + s * a.tw / 2;
      // The plate at the lower elevation's height, so both elevations put its holes alike.
      const double comprimento = A.single_plate == 0 ? l->f : a.bw - 2.5 * a.tfc - 2 * A.folgaf1;
      const double y = CentroDaChapaDaPonta(ElevacaoEm(x0, y0), a);
      constexpr int kSoContorno = 1;
      DesenhaLigacaoExtremidade(x, y, A.single_plate, a.bfc, a.ab_parafuso, a.af_parafuso, comprimento,
                                a.raio_parafuso, l->n, l->lado, a.bw, a.tfc, kSoContorno, 0, 0, 0, 0, 0, 0, 0, 0);
    }
  }

  // 11. The connectors on the top chord, without label or bill line.
  ZonaConectores = A.comprimento_conectores + A.vao * (1.0 - Escala);
  DesenhaConector(x0 + A.inicio_conectores, ytop, A.comprimento_conectores, 0, 0, 0);

  // 12. Title, with the span as the caller wrote it (strictly read).
  const double vao = ac::RealEstrito(Parametros, "Edit1->Vao") * 1000.0;
  desenho.AddMText(x0, y0 + 2 * H + kTituloAcima, ac::TituloDaTrelica(A.nome, static_cast<float>(A.quantidade), vao),
                   kAlturaDoTitulo, kCorAmarela, 7, 0, "STANDARD");

  // 13. The span between the supports' axes, each end's gap to its axis and the half panels. The axis
  // stands the end's gap (what the drawn truss loses there, its end label) before the truss's end: at a
  // beam's or a column's web that is the connection's offset, at a column's flange half the column's
  // depth past the flange the connection bears on.
  for (const ac::CotaLinear& c :
       ac::CotasDaElevacaoSuperior(x0, y0, Lt, esquerdo.a.folga, direito.a.folga, H, q_modulos)) {
    desenho.AddDimension(c.afastamento, c.x1, c.y1, c.x2, c.y2, kCor, c.tipo, c.troca, "", EscalaCotas);
  }
}

}  // namespace pelvarn
