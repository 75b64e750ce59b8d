// The truss elevation between its supports: the title, the top chord from one truss end to the
// other with the copes or the notch its ends get at a supporting beam, each end's connection (a
// pair of angles with its hole row and weld mark or gauge, or a plate), the bolt rows' dimension
// chains, the shear connectors with their bill line, the end-offset notes, the overall length,
// the truss end positions and the cope dimensions. The right end is the left one mirrored about
// the truss's right end. Layers: only the notch selects one ("EIXO"); everything else goes to the
// layer the previous call left current.

#include <algorithm>
#include <cmath>

#include "platform/text/NumberText.h"
#include "vuzarod/engines/AcVuzarodmento.h"

namespace pelvarn {

namespace {

constexpr int kCotaVertical = 2, kCotaHorizontal = 3;
constexpr int kVermelho = 1;
constexpr double kAlemDaMesaSuperior = 20.0;  // a cope clears the supporting flange by 20 mm
constexpr double kPernaDaSolda = 60.0;        // the weld leader rises 60 x 60
constexpr double kAfastamentoDaCotaDeGabarito = 100.0;
constexpr double kAfastamentoDasCotasDeRecorte = 150.0;
constexpr int kFamiliaDaSolda = 1;  // fillet all around

std::string F(double v, const char* formato) { return text::FormatFloat(v, formato); }

// Which x a dimension chain's second point stands at: the truss end, or the cope's end.
enum class XDaCadeia { kPonta, kRecorte, kRecorteSoAEsquerda };

// One row of the plate connections: plate variant(s), support kind, whether it holds for "Afst_tipo"
// "0", other, or both; the plate's face, its centre height, the plate length (bolt row or plate of
// variants 1 and 2), the chain's points and the end offset left for the later drawing step.
enum class FaceDaChapa { kAlma, kMesaDoPilar };                     // xr, xs
enum class CentroDaChapa { kEixo, kMeioDaLinha, kEixoOuMeio, kMeioDoApoio };  // y0, yh, y0 "0" / yh other, ytop - bw/2
enum class Afst { kZero, kOutro, kQualquer };
struct LinhaDaChapa {
  int variantes[2];  // the variant and a second one it also holds for (-1: none)
  int32_t imagem1;
  Afst afst;
  FaceDaChapa face;
  CentroDaChapa centro;
  bool chapaLonga;      // Lp, else the bolt row L
  bool topoRecortado;   // chain from ytop - recorte_sup ("Afst_tipo" "0" only when topoSoComZero)
  bool topoSoComZero;
  XDaCadeia x2;
  bool baseRecortada;   // chain to ybot + recorte_inf
};
constexpr LinhaDaChapa kLinhasDaChapa[] = {
    {{0, -1}, kApoioAlmaDeViga, Afst::kZero, FaceDaChapa::kAlma, CentroDaChapa::kEixo, false, true, false,
     XDaCadeia::kRecorte, true},
    {{0, -1}, kApoioAlmaDeViga, Afst::kOutro, FaceDaChapa::kAlma, CentroDaChapa::kMeioDaLinha, false, false, false,
     XDaCadeia::kRecorte, true},
    {{0, -1}, kApoioAlmaDePilar, Afst::kQualquer, FaceDaChapa::kAlma, CentroDaChapa::kEixoOuMeio, false, false, false,
     XDaCadeia::kPonta, false},
    {{0, -1}, kApoioMesaDePilar, Afst::kZero, FaceDaChapa::kMesaDoPilar, CentroDaChapa::kEixo, false, false, false,
     XDaCadeia::kPonta, false},
    {{0, -1}, kApoioMesaDePilar, Afst::kOutro, FaceDaChapa::kMesaDoPilar, CentroDaChapa::kMeioDaLinha, false, false,
     false, XDaCadeia::kPonta, false},
    {{1, -1}, kApoioAlmaDeViga, Afst::kQualquer, FaceDaChapa::kAlma, CentroDaChapa::kMeioDoApoio, true, true, true,
     XDaCadeia::kRecorteSoAEsquerda, true},
    {{1, 2}, kApoioAlmaDePilar, Afst::kQualquer, FaceDaChapa::kAlma, CentroDaChapa::kMeioDoApoio, true, false, false,
     XDaCadeia::kPonta, false},
    {{1, 2}, kApoioMesaDePilar, Afst::kQualquer, FaceDaChapa::kMesaDoPilar, CentroDaChapa::kMeioDoApoio, true, false,
     false, XDaCadeia::kPonta, false},
    {{2, -1}, kApoioAlmaDeViga, Afst::kQualquer, FaceDaChapa::kAlma, CentroDaChapa::kMeioDoApoio, true, false, false,
     XDaCadeia::kPonta, false},
};

const LinhaDaChapa* LinhaDaChapaDe(int32_t variante, int32_t imagem1, bool afstZero) {
  for (const LinhaDaChapa& l : kLinhasDaChapa) {
    const bool variante_ = l.variantes[0] == variante || l.variantes[1] == variante;
    const bool afst = l.afst == Afst::kQualquer || (l.afst == Afst::kZero) == afstZero;
    if (variante_ && l.imagem1 == imagem1 && afst) return &l;
  }
  return nullptr;
}

}  // namespace

void CAcVuzarodmento::DesenhaElevacaoTrelica(double x0, double y0) {
  // Set-up: the working values are those of the run; this view clears the end offset, keeps the
  // span and loads the member part with the top chord.
  DeslocamentoEsquerdo = 0.0;
  VaoMm = Arranjo.vao;
  CarregaSecao(banzo_sup, Arranjo.banzo.familia);
  DesenhaElevacaoDaTrelica(x0, y0);
}

CAcVuzarodmento::ElevacaoDaTrelica CAcVuzarodmento::ElevacaoEm(double x0, double y0) const {
  ElevacaoDaTrelica g;
  g.x0 = x0;
  g.y0 = y0;
  g.xL = x0;
  g.xR = x0 + Arranjo.comprimento_trelica;
  g.Ht = Arranjo.banzo.altura;
  g.ytop = y0 + g.Ht / 2.0;
  g.ybot = y0 - g.Ht / 2.0;
  g.afstZero = vcl::NameIndexOf(Configuracao).Values("Afst_tipo") == "0";
  g.soldada = vcl::NameIndexOf(Configuracao).Values("parafusada") == "0";
  return g;
}

double CAcVuzarodmento::FileiraDaPonta(const DadosApoio& a) {
  return ComprimentoFuracao(static_cast<float>(a.ab_parafuso), static_cast<float>(a.af_parafuso), ParafusosDaPonta(a));
}

int CAcVuzarodmento::ParafusosDaPonta(const DadosApoio& a) { return static_cast<int>(std::trunc(a.num_parafuso)); }

void CAcVuzarodmento::DesenhaElevacaoDaTrelica(double x0, double y0) {
  const ElevacaoDaTrelica g = ElevacaoEm(x0, y0);
  DadosApoio* pontas[2] = {&Arranjo.apoio_e, &Arranjo.apoio_d};

  // 1-3: each end's top hole, the copes a column never gets, the bolt grade.
  for (DadosApoio* a : pontas) {
    const double L = FileiraDaPonta(*a);
    const int n = ParafusosDaPonta(*a);
    // The one placement of the end's hole group: the elevation, the support section, the details and
    // the chains all draw the top hole here.
    if (g.afstZero) {
      if (a->cantoneira_imagem == 0) {
        a->y_furo = CotaLigacao(g.ytop, a->bw, a->tfc) + L / 2.0 - a->ab_parafuso;
      } else if (a->cantoneira_imagem == 1 && Arranjo.single_plate == 0) {
        a->y_furo = y0 + L / 2.0 - a->ab_parafuso;
      } else if (a->cantoneira_imagem == 1) {
        a->y_furo = CentroFuracao(a->af_parafuso, n, MeioDoApoio(*a, g.ytop));
      }
    } else {
      a->y_furo = g.ytop - Arranjo.afst_sup;
    }
    if (a->imagem1 == kApoioAlmaDePilar || a->imagem1 == kApoioMesaDePilar) {
      a->recorte_sup = a->recorte_comp = a->recorte_inf = 0.0;
    }
    a->parafuso_a325 = a->nome_parafuso != "A307";
  }

  // 4: the title, the span read strictly.
  constexpr double kAcimaDoBanzo = 450.0, kAlturaDoTitulo = 70.0;
  constexpr int kCorDoTitulo = 2;
  const double vao = ac::RealEstrito(Parametros, "Edit1->Vao") * 1000.0;
  Desenho->AddMText(x0, y0 + 2.0 * g.Ht + kAcimaDoBanzo,
                    Arranjo.nome + "  (" + std::to_string(Arranjo.quantidade) + "x)  / L = " + F(vao, "0.##"),
                    kAlturaDoTitulo, kCorDoTitulo, 7, 0.0, "STANDARD");

  // 5: the top chord; the copes trim its own lines only.
  vxDbObject* primeiro = Desenho->LastObject();
  PerfilA->Desenha(g.xL, y0, g.xR, y0, 1, 1, VistaNoPlanoDaTrelica(*PerfilA, banzo_sup), 0, nullptr);
  vxDbObject* ultimo = Desenho->LastObject();

  // 6-8: each end's chord cut, then its connection.
  RecortaPontaDoBanzo(g, Arranjo.apoio_e, false, primeiro, ultimo);
  RecortaPontaDoBanzo(g, Arranjo.apoio_d, true, primeiro, ultimo);
  LigacaoDaPonta(g, Arranjo.apoio_e, false);
  LigacaoDaPonta(g, Arranjo.apoio_d, true);

  // 9: the connector row on the chord's top face, standing for the whole run.
  ZonaConectores = Arranjo.comprimento_conectores + (Arranjo.vao - Arranjo.vao * Escala);
  DesenhaConector(g.xL + Arranjo.inicio_conectores, g.ytop, Arranjo.comprimento_conectores, 0, 1, 0);
  MaterialConectoresTrelica();

  NotasEComprimentoDaTrelica(g);

  // 11: the truss end positions for the later drawing step.
  // The truss is drawn at full length: its drawn positions are its true ones.
  Posicoes.push_back({g.xL, g.xL});
  Posicoes.push_back({g.xR, g.xR});
  ComprimentoDesenhado = Arranjo.comprimento_trelica;
  ComprimentoVerdadeiro = Arranjo.comprimento_trelica;

  CotasDosRecortes(g, Arranjo.apoio_e, false);
  CotasDosRecortes(g, Arranjo.apoio_d, true);
}

void CAcVuzarodmento::RecortaPontaDoBanzo(const ElevacaoDaTrelica& g, DadosApoio& a, bool direita,
                                          vxDbObject* primeiro, vxDbObject* ultimo) {
  if (a.imagem1 != kApoioAlmaDeViga) return;  // a column: no cut
  const double s = direita ? -1.0 : 1.0;
  const double xe = direita ? g.xR : g.xL;
  const auto X = [&](double v) { return xe + s * v; };
  // A rectangle from the end's outside (ext past the end) to x, between two levels.
  const auto recorta = [&](double ext, double x, double y1, double y2) {
    if (direita) {
      Desenho->TrimInRectangle(primeiro, ultimo, x, y1, xe + ext, y2);
    } else {
      Desenho->TrimInRectangle(primeiro, ultimo, xe - ext, y1, x, y2);
    }
  };
  const auto linha = [&](double x1, double y1, double x2, double y2, int cor) {
    Desenho->AddLine(x1, y1, x2, y2, cor, "BYLAYER");
  };
  const double diamFuro = a.DiametroFuro(Arranjo.folga_p);
  const double esp = Arranjo.banzo.espessura;
  const bool chapaLarga = a.cantoneira_imagem == 1 && Arranjo.single_plate == 2;

  if (chapaLarga) {
    // (a) The bottom flange notched over the plate's bolts: the copes stay 0.
    constexpr double kAlemDosFuros = 20.0, kSobraDoEntalhe = 0.2;
    const double xn = X(4.0 * diamFuro + kAlemDosFuros);
    recorta(1.0, xn, g.ybot - 2.0, g.ybot + esp - kSobraDoEntalhe);
    Desenho->SetLayer("EIXO");
    linha(xe, g.ybot + esp, xe, g.ybot, 256);
    linha(xe, g.ybot, xn, g.ybot, 256);
    linha(xn, g.ybot, xn, g.ybot + esp, kVermelho);
    return;
  }
  // (b) The top cope under the supporting beam's top flange.
  const double m = a.bfc / 2.0 - a.tw / 2.0 + kAlemDaMesaSuperior;
  const double xc = X(m);
  const double yc = g.ytop - (a.tfc + kAlemDaMesaSuperior);
  recorta(direita ? 5.0 : 10.0, xc, yc, g.ytop + 50.0);
  // Along the cope from the chord's left.
  if (direita) {
    linha(xc, yc, xe, yc, 256);
  } else {
    linha(xe, yc, xc, yc, 256);
  }
  linha(xc, yc, xc, g.ytop, 256);
  a.recorte_sup = a.tfc + kAlemDaMesaSuperior;
  a.recorte_comp = m;

  const double folgaInferior = a.tft + kAlemDaMesaSuperior;
  if (a.cantoneira_imagem == 1 && Arranjo.single_plate == 1) {
    // (b1) A bottom cope over the plate's lower corner.
    const double yb = g.ybot + folgaInferior;
    recorta(direita ? 20.0 : a.bft + 20.0, xc, g.ybot, yb);
    linha(xe, yb, xc, yb, 256);
    linha(xc, yb, xc, g.ybot, 256);
    a.recorte_inf = folgaInferior;
  } else if (a.bw - folgaInferior < g.Ht) {
    // (b2) The supporting beam is not deep enough to clear the chord: cope above its lower flange.
    const double yb = g.ytop - a.bw + folgaInferior;
    recorta(direita ? 2.0 : a.bft + 20.0, xc, g.ybot, yb);
    if (direita) {
      linha(xc, yb, xe, yb, 256);
    } else {
      linha(xe, yb, xc, yb, 256);
    }
    linha(xc, yb, xc, g.ybot, 256);
    a.recorte_inf = g.Ht - a.bw + folgaInferior;
  } else {
    // (b3) The chord clears it: the break mark where the angle reaches below the chord.
    a.recorte_inf = 0.0;
    const double L = FileiraDaPonta(a);
    LinhaQuebrada(X(a.cant_aba - a.cant_esp - Arranjo.folgaf2), g.ytop - L + a.ab_parafuso - Arranjo.afst_sup,
                  g.y0 - AlturaBarra(kBanzoSuperior) / 2.0, s);
  }
}

void CAcVuzarodmento::LigacaoDaPonta(const ElevacaoDaTrelica& g, const DadosApoio& a, bool direita) {
  const double s = direita ? -1.0 : 1.0;
  const double xe = direita ? g.xR : g.xL;
  const auto X = [&](double v) { return xe + s * v; };
  const double escala = EscalaCotas;
  const int n = ParafusosDaPonta(a);
  const double L = FileiraDaPonta(a);
  const int ladoDosFuros = direita ? 1 : 0;
  const int trocaDaCadeia = direita ? 0 : 1;
  const auto cadeia = [&](double x2, double y1, double y2, double y3) {
    CotasSeguidas(xe, y1, x2, y2, y3, a.af_parafuso, n, trocaDaCadeia);
  };

  if (a.cantoneira_imagem == 0) {
    // A pair of angles: drawn from the supporting part's view, its hole row, chain and joint.
    // The gap between the two angles is the chord's web.
    CarregaParDeCantoneiras(PerfilAuxiliar, a.familia_cantoneira, a.cant_aba, a.cant_esp, Arranjo.banzo.alma);
    const double xa = X(a.cant_aba / 2.0 - a.cant_esp - Arranjo.folgaf2);
    const double xh = X(-a.cant_esp - Arranjo.folgaf2);
    const double xw = xh + s * a.cant_aba;
    const bool naViga = a.imagem1 == kApoioAlmaDeViga;
    // Centred on the connection height ("Afst_tipo" "0"), else hung from the chord's top: the angles
    // reach an edge distance above the end's top hole.
    const double yAte = a.y_furo + a.ab_parafuso;
    const double yDe = yAte - L;
    const double ySolda = yAte - L / 2.0;  // the weld mark points at the angles' middle
    PerfilAuxiliar.Desenha(xa, yDe, xa, yAte, 1, 1, direita ? 3 : 1, 0, nullptr);
    DesenhaFuros(xh, yAte, Arranjo.folgaf2, a.cant_esp, a.ab_parafuso, a.af_parafuso, L, a.raio_parafuso, n, a.cant_aba,
                 ladoDosFuros, 0, 0);
    if (naViga) {
      if (g.afstZero) {
        cadeia(xe, g.ytop - a.recorte_sup, yAte - a.ab_parafuso, g.ybot + a.recorte_inf);
      } else {
        cadeia(X(a.recorte_comp), g.ytop, g.ytop - Arranjo.afst_sup, g.ybot + a.recorte_inf);
      }
    } else {
      cadeia(xe, g.ytop, g.afstZero ? yAte - a.ab_parafuso : g.ytop - Arranjo.afst_sup, g.ybot);
    }
    if (g.soldada) {
      Desenho->AddWeldLeader(xw, ySolda, xw + s * kPernaDaSolda, ySolda + kPernaDaSolda, direita, kFamiliaDaSolda,
                             a.cant_esp);
    } else {
      const double y = g.ytop - a.recorte_sup;
      Desenho->AddDimension(kAfastamentoDaCotaDeGabarito, xe, y, xa + s * a.raio_parafuso, y, 256, kCotaHorizontal,
                            direita, "", escala);
    }
    // The supported beams stand from the support's axis: the end's loss past the truss's left end.
    if (!direita) DeslocamentoEsquerdo = a.folga;
    return;
  }
  if (a.cantoneira_imagem != 1) return;

  // A plate: its gauge and bolt line, then the plate by its row of the table.
  const double diamFuro = a.DiametroFuro(Arranjo.folga_p);
  const double xLinha = X(2.0 * diamFuro);
  Desenho->AddDimension(kAfastamentoDaCotaDeGabarito, xe, g.ytop, xLinha, g.ytop, 256, kCotaHorizontal, direita, "",
                        escala);
  LinhaEixo(xLinha, g.ytop, xLinha, g.ybot + a.recorte_inf);
  const LinhaDaChapa* l = LinhaDaChapaDe(Arranjo.single_plate, a.imagem1, g.afstZero);
  if (l == nullptr) return;
  const double x = l->face == FaceDaChapa::kAlma ? X(-a.recuo + a.tw / 2.0) : X(-a.recuo - Arranjo.folgaf2);
  const double y = CentroDaChapaDaPonta(g, a);
  const double Lp = a.bw - 2.0 * a.tfc - 2.0 * Arranjo.folgaf1 - a.tfc / 2.0;
  DesenhaLigacaoExtremidade(x, y, Arranjo.single_plate, a.bfc, a.ab_parafuso, a.af_parafuso, l->chapaLonga ? Lp : L,
                            a.raio_parafuso, n, ladoDosFuros, a.bw, a.tfc, 0, 1, 0, 0, 0, 0, 0, a.sp_esp, 0);
  const bool topoRecortado = l->topoRecortado && (!l->topoSoComZero || g.afstZero);
  const bool x2NoRecorte = l->x2 == XDaCadeia::kRecorte || (l->x2 == XDaCadeia::kRecorteSoAEsquerda && !direita);
  cadeia(x2NoRecorte ? X(a.recorte_comp) : xe, topoRecortado ? g.ytop - a.recorte_sup : g.ytop, a.y_furo,
         l->baseRecortada ? g.ybot + a.recorte_inf : g.ybot);
  if (!direita) DeslocamentoEsquerdo = a.folga;
}

double CAcVuzarodmento::MeioDoApoio(const DadosApoio& a, double ytop) { return ytop - a.bw / 2.0; }

double CAcVuzarodmento::CentroDaChapaDaPonta(const ElevacaoDaTrelica& g, const DadosApoio& a) const {
  const LinhaDaChapa* l = LinhaDaChapaDe(Arranjo.single_plate, a.imagem1, g.afstZero);
  if (l == nullptr) return g.y0;
  const double yh = g.ytop + a.ab_parafuso - Arranjo.afst_sup - FileiraDaPonta(a) / 2.0;  // the hung row's middle
  switch (l->centro) {
    case CentroDaChapa::kEixo: return g.y0;
    case CentroDaChapa::kMeioDaLinha: return yh;
    case CentroDaChapa::kEixoOuMeio: return g.afstZero ? g.y0 : yh;
    case CentroDaChapa::kMeioDoApoio: break;
  }
  return MeioDoApoio(a, g.ytop);
}

void CAcVuzarodmento::NotasEComprimentoDaTrelica(const ElevacaoDaTrelica& g) {
  const DadosApoio& e = Arranjo.apoio_e;
  const DadosApoio& d = Arranjo.apoio_d;
  RecorteInferior = std::min(e.recorte_inf, d.recorte_inf);
  // The distance from each support's axis to the truss end: the length the truss loses there, so that
  // the span less both notes is the overall length.
  const auto afastamento = [](const DadosApoio& a) { return a.folga; };
  const int vigasApoiadas = ac::InteiroEstrito(Parametros, "Vg_Quantidade");
  double yN = g.ybot + RecorteInferior - g.Ht;
  if (vigasApoiadas > 0) yN -= Arranjo.banzo.largura;
  // The notes stand below the truss (whose depth is dimensioned at its end), below each supporting
  // beam's section and its chain beside the end, below each end's bolt row, its chain and its bolt
  // callout (whose last text stands kUltimaLinhaDaChamada below the top hole), their text clear of them.
  constexpr double kUltimaLinhaDaChamada = 90.0, kAbaixoDaPonta = 80.0;
  yN = std::min(yN, g.ytop - altura_trelica - kAbaixoDaPonta);
  for (const DadosApoio* a : {&e, &d}) {
    if (a->imagem1 == kApoioAlmaDeViga) yN = std::min(yN, g.ytop - a->bw - kAbaixoDaPonta);
  }
  for (const DadosApoio* a : {&e, &d}) {
    const double topo = FuroSuperiorDaPonta(*a, g.y0);
    const double ultimoFuro = topo - (ParafusosDaPonta(*a) - 1) * a->af_parafuso;
    yN = std::min(yN, std::min(ultimoFuro, topo - kUltimaLinhaDaChamada) - kAbaixoDaPonta);
  }
  constexpr double kBracoDaNota = 50.0, kAlturaDaNota = 30.0;
  constexpr int kCorDaNota = 4;
  const auto nota = [](double v) { return "(- " + F(std::fabs(v), "0.##") + ")"; };
  Desenho->AddLeader(g.xL, yN, g.xL - kBracoDaNota, yN, 256, nota(afastamento(e)), kAlturaDaNota, kCorDaNota, 9);
  Desenho->AddLeader(g.xR, yN, g.xR + kBracoDaNota, yN, 256, nota(afastamento(d)), kAlturaDaNota, kCorDaNota, 7);
  // The overall length: the truss's real length in whole millimetres.
  constexpr double kAcimaDoBanzo = 300.0;
  Desenho->AddDimension(g.Ht + kAcimaDoBanzo, g.xR, g.ytop + e.recorte_inf, g.xL, g.ytop + d.recorte_inf, 256,
                        kCotaHorizontal, true, F((Arranjo.comprimento_trelica - g.x0) / Escala, "0."), EscalaCotas);
}

void CAcVuzarodmento::CotasDosRecortes(const ElevacaoDaTrelica& g, const DadosApoio& a, bool direita) {
  if (a.recorte_inf == 0.0 && a.recorte_sup == 0.0) return;
  const double s = direita ? -1.0 : 1.0;
  const double xe = direita ? g.xR : g.xL;
  const double xc = xe + s * a.recorte_comp;
  const double escala = EscalaCotas;
  const auto cota = [&](int tipo, bool troca, double x1, double y1, double x2, double y2) {
    Desenho->AddDimension(kAfastamentoDasCotasDeRecorte, x1, y1, x2, y2, 256, tipo, troca, "", escala);
  };
  // Here "Afst_tipo" counts as 0 also when empty or no number.
  const bool afstZero = ac::Real(Configuracao, "Afst_tipo") == 0.0F;
  const bool e = !direita;  // the left end's swap flags are the right end's reversed
  cota(kCotaHorizontal, e, xe, g.ybot + a.recorte_inf, xc, g.ybot);
  cota(kCotaHorizontal, !e, xe, g.ytop - a.recorte_sup, xc, g.ytop);
  const bool comD3 = a.recorte_comp != 0.0 && (direita || Arranjo.apoios_distintos) && a.cantoneira_imagem == 1 &&
                     afstZero && Arranjo.single_plate == 0;
  if (comD3) cota(kCotaVertical, !e, xe, g.ytop - a.recorte_sup, xc, g.ytop);
  if (a.recorte_inf == 0.0) return;
  const auto d4 = [&] {
    if (afstZero) cota(kCotaVertical, !e, xe, g.ytop - a.recorte_sup, xc, g.ytop);
  };
  const auto d5 = [&] { cota(kCotaVertical, e, xe, g.ybot + a.recorte_inf, xc, g.ybot); };
  if (direita) {
    d5();
    d4();
  } else {
    d4();
    d5();
  }
}

}  // namespace pelvarn
