// The shear connectors of the composite beam: the row along the top flange (rolled channel, stud
// bolt or cold-formed channel), its label and its bill line, and the stud bolt seen from the side.

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/text/NumberText.h"
#include "vuzarod/engines/AcVuzarodmento.h"

namespace pelvarn {

double FolgaDaExtremidade(const ExtremidadeDoConector& p) {
  constexpr int32_t kChapaSoldadaNaFace = 2;  // plate variant 2: the set-back alone
  if (p.cantoneira_imagem == 1 && p.single_plate == kChapaSoldadaNaFace) return p.afast_elev;
  switch (p.imagem1) {
    case kApoioAlmaDeViga: return p.afast_elev + p.afast_apoio;
    case kApoioAlmaDePilar: return p.afast_elev + p.tw / 2.0;
    case kApoioMesaDePilar: return p.afast_elev + p.bw / 2.0 + p.cant_esp;
    default: return 0.0;
  }
}

namespace {

// The first four connectors from each end move toward the support by these fractions of its
// allowance; the rest lie at whole spacings.
constexpr std::array<double, 4> kAjusteDasPontas = {1.0, 0.75, 0.5, 0.25};

double PosicaoAjustadaNasPontas(const LinhaDeConectores& l, int i) {
  const double q = i * l.s;
  if (i < static_cast<int>(kAjusteDasPontas.size())) return q + kAjusteDasPontas[i] * l.folgaEsquerda;
  const int doFim = l.n - 1 - i;
  if (doFim < static_cast<int>(kAjusteDasPontas.size())) return q - kAjusteDasPontas[doFim] * l.folgaDireita;
  return q;
}

double PosicaoCentrada(const LinhaDeConectores& l, int i) {
  if (i == 0) return l.e / 2.0 + l.folgaEsquerda;
  if (i == l.n - 1) return l.vaoDesenhado - l.folgaDireita - l.e / 2.0;
  return i * l.s + (l.vaoDesenhado - (l.n - 1) * l.s) / 2.0;
}

}  // namespace

int ConectoresAoLongoDaViga(int32_t nconectores, int32_t studsLadoALado, bool stud) {
  const int32_t ladoALado = stud && studsLadoALado >= 1 && studsLadoALado <= kMaisStudsLadoALado ? studsLadoALado : 1;
  return nconectores <= 0 ? 0 : (nconectores + ladoALado - 1) / ladoALado;
}

std::vector<PosicaoDeConector> PosicoesDosConectores(const LinhaDeConectores& l) {
  std::vector<PosicaoDeConector> posicoes;
  for (int i = 0; i < l.n; ++i) {
    const double p = l.centrada ? PosicaoCentrada(l, i) : PosicaoAjustadaNasPontas(l, i);
    PosicaoDeConector c;
    c.X = l.x + p - l.folgaEsquerda;
    c.W = c.X;
    if (!l.centrada) {
      if (i == 0) c.W = c.X + l.e / 2.0;
      else if (i == l.n - 1) c.W = c.X - l.e / 2.0;
    }
    posicoes.push_back(c);
  }
  return posicoes;
}

// What one connector type reads and draws.
struct CAcVuzarodmento::DadosDoConector {
  TipoDeConector tipo = kConectorStudBolt;
  double d = 0.0, bf = 0.0, tf = 0.0, tw = 0.0;  // channels
  double D = 0.0, H = 0.0;                       // stud
  double e = 0.0;                                // end width
  double alturaDoRotulo = 0.0;                   // the label's leader starts on top of it
};

namespace {

constexpr double kAlturaDoTextoDoRotulo = 30.0;
constexpr double kSubidaDoRotulo = 200.0;
constexpr int kCorDoRotulo = 4;
constexpr double kCmParaMm = 10.0;
constexpr int kVistaDeCorte = 4;

std::string F(double v) { return text::FormatFloat(v, "0.##"); }

}  // namespace

std::string ac::PerfilAteLcs(const std::string& conector) {
  const std::size_t lcs = conector.find("Lcs");
  return lcs == std::string::npos ? std::string() : conector.substr(0, lcs);
}

void CAcVuzarodmento::DesenhaConector(double x, double y, double L, int vista, int rotulo, int lista) {
  if (vista != 0 && vista != 1) return;
  const int r = rotulo != 0 ? 1 : 0;
  switch (static_cast<int>(ac::Real(Parametros, "Conec->tipo"))) {
    case kConectorULaminado: DesenhaLinhaULaminado(x, y, L, r, lista); break;
    case kConectorStudBolt: DesenhaLinhaStudBolt(x, y, L, r, lista); break;
    case kConectorUFormado: DesenhaLinhaUFormado(x, y, L, r, lista); break;
    default: break;
  }
}

void CAcVuzarodmento::DesenhaLinhaULaminado(double x, double y, double L, int rotulo, int lista) {
  DesenhaLinhaDeConectores(kConectorULaminado, x, y, L, rotulo, lista);
}
void CAcVuzarodmento::DesenhaLinhaStudBolt(double x, double y, double L, int rotulo, int lista) {
  DesenhaLinhaDeConectores(kConectorStudBolt, x, y, L, rotulo, lista);
}
void CAcVuzarodmento::DesenhaLinhaUFormado(double x, double y, double L, int rotulo, int lista) {
  DesenhaLinhaDeConectores(kConectorUFormado, x, y, L, rotulo, lista);
}

void CAcVuzarodmento::DesenhaLinhaDeConectores(TipoDeConector tipo, double x, double y, double L, int rotulo,
                                               int lista) {
  const vcl::TStrings& P = Parametros;
  DadosDoConector c;
  c.tipo = tipo;
  if (tipo == kConectorStudBolt) {
    c.D = ac::Real(P, "Conec->Diam");
    c.H = ac::Real(P, "Conec->H");
    c.e = c.D;
    c.alturaDoRotulo = c.H;
  } else {
    c.d = ac::Real(P, "Conec->d");
    const bool laminado = tipo == kConectorULaminado;
    c.bf = ac::Real(P, laminado ? "Conec->bf" : "Conec->b");
    c.tf = ac::Real(P, laminado ? "Conec->tf" : "Conec->t");
    c.tw = laminado ? ac::Real(P, "Conec->tw") : c.tf;
    c.e = c.bf;
    c.alturaDoRotulo = c.d;
    CarregaMembro(*PerfilA, TipoDoPerfil(laminado ? "ULAM" : "["), c.d, c.bf, c.tf, c.tw, 0.0, 0.0);
  }
  // A zone of no real length stands for no connectors.
  if (ZonaConectores == 0.0) return;
  if (ac::Real(P, "dis_conectores") * kCmParaMm * L / ZonaConectores == 0.0) return;
  const std::string conector = vcl::NameIndexOf(P).Values("conector");
  const std::string perfil = tipo == kConectorStudBolt ? conector : ac::PerfilAteLcs(conector);

  const CV_AC_det& r = Dados;
  LinhaDeConectores linha;
  linha.x = x;
  linha.n = ConectoresAoLongoDaViga(r.nconectores, StudsLadoALado(), tipo == kConectorStudBolt);
  linha.s = r.dis_conectores * kCmParaMm * Escala;
  linha.e = c.e;
  linha.folgaEsquerda = FolgaDaExtremidade({r.ap_e_cantoneira_imagem, r.single_plate, r.ap_e_imagem1,
                                            r.ap_e_afast_elev, r.ap_e_afast_apoio, r.ap_e_tw, r.ap_e_bw,
                                            r.ap_e_cant_esp});
  linha.folgaDireita = FolgaDaExtremidade({r.ap_d_cantoneira_imagem, r.single_plate, r.ap_d_imagem1,
                                           r.ap_d_afast_elev, r.ap_d_afast_apoio, r.ap_d_tw, r.ap_d_bw,
                                           r.ap_d_cant_esp});
  linha.vaoDesenhado = r.vao * Escala;
  linha.centrada = r.forma_perpendicular == 1;
  const std::vector<PosicaoDeConector> posicoes = PosicoesDosConectores(linha);
  ExigeFileiraNaZona(linha, posicoes, L);
  const int meio = linha.n / 2;
  const std::string espacamento = " A C/" + F(r.dis_conectores * kCmParaMm) + " mm";
  for (int i = 0; i < linha.n; ++i) {
    const PosicaoDeConector& p = posicoes[static_cast<std::size_t>(i)];
    if (rotulo == 1 && i == meio) {
      const double y1 = y + c.alturaDoRotulo, y2 = y1 + kSubidaDoRotulo;
      switch (tipo) {
        case kConectorULaminado:
          EscreveRotulo(p.X, y1, p.X, y2, "ULAM " + F(c.d) + " " + F(ac::Real(P, "peso_perf")),
                        "Lcs = " + text::FloatToStr(ac::Real(P, "Conec->Lcs")) + espacamento, kAlturaDoTextoDoRotulo,
                        0, kCorDoRotulo);
          break;
        case kConectorStudBolt:
          EscreveRotulo(p.X, y1, p.X, y2, "STB " + F(c.H) + " x " + F(c.D), " " + espacamento,
                        kAlturaDoTextoDoRotulo, 0, kCorDoRotulo);
          break;
        case kConectorUFormado:
          Desenho->AddLeader(p.X, y1, p.X, y2, 256, conector + espacamento, kAlturaDoTextoDoRotulo, kCorDoRotulo, 7);
          break;
      }
    }
    if (tipo == kConectorStudBolt) {
      DesenhaStudBolt(p.W, y, c.D, c.H, 1, 1, 1, 0);
    } else {
      // The first half of the row faces one way, the second the other.
      const double sentido = i < meio ? 0.0 : -1.0;
      PerfilA->Desenha(p.W, y + c.d / 2.0, p.W, y + c.d / 2.0 + sentido, 1, 1, kVistaDeCorte, 0, nullptr);
    }
  }
  if (lista == 1) AdicionaLinhaDosConectores(c, perfil);
}

int32_t CAcVuzarodmento::StudsLadoALado() const {
  return Solida() ? Dados.nconec_linha : static_cast<int32_t>(ac::RealTruncado(Parametros, "Conec->c_nervura"));
}

// The row stands on the flange over its zone, from x to x + L: a connector past its end would be welded
// beyond the beam's end (or the support's), and the sheet would count pieces the beam cannot hold. The
// run is read from the zone's start to the far side of the connector furthest along it.
void CAcVuzarodmento::ExigeFileiraNaZona(const LinhaDeConectores& linha, const std::vector<PosicaoDeConector>& posicoes,
                                         double L) {
  constexpr double kTolerancia = 0.5;  // mm, the drawing's rounding
  double fim = linha.x;
  for (const PosicaoDeConector& p : posicoes) fim = std::max(fim, p.W + linha.e / 2.0);
  if (fim <= linha.x + L + kTolerancia) return;
  const double fator = Escala != 0.0 ? Escala : 1.0;
  throw ac::ErroDeConversao::ConectoresForaDaZona(linha.n, Dados.dis_conectores * kCmParaMm, (fim - linha.x) / fator,
                                                  L / fator);
}

void CAcVuzarodmento::AdicionaLinhaDosConectores(const DadosDoConector& c, const std::string& perfil) {
  LMaterial linha;
  linha.quant = Dados.nconectores;
  linha.perfil = perfil;
  linha.descricao = "Conectores";
  if (c.tipo == kConectorStudBolt) {
    linha.compr = c.H;
    linha.peso = PesoDosStuds();
  } else {
    linha.compr = ac::RealEstrito(Parametros, "Conec->Lcs");
    linha.peso = PesoDosConectores();
  }
  linha.principal = false;
  Materiais.push_back(std::move(linha));
}

void CAcVuzarodmento::DesenhaStudBolt(double x, double y, double diametro, double altura, int corDaCamada,
                                      int fechado, int eixo, int /*opcao*/) {
  Desenho->AddLayer("STUD-BOLT", corDaCamada, "CONTINUOUS");
  Desenho->SetLayer("STUD-BOLT");
  const ac::FormaDoStud forma = ac::FormaDoStudBolt(diametro, altura);
  const double topoDoFuste = y + forma.alturaDoFuste;
  const auto retangulo = [&](double meiaLargura, double y1, double y2) {
    Desenho->BeginPolyline(fechado == 1 ? 1 : 0, 256, 0.0, "BYLAYER");
    Desenho->AddVertex(x - meiaLargura, y1, 0.0);
    Desenho->AddVertex(x + meiaLargura, y1, 0.0);
    Desenho->AddVertex(x + meiaLargura, y2, 0.0);
    Desenho->AddVertex(x - meiaLargura, y2, 0.0);
    Desenho->EndPolyline(0.0);
  };
  retangulo(diametro / 2.0, y, topoDoFuste);
  retangulo(forma.larguraDaCabeca / 2.0, topoDoFuste, y + altura);
  Desenho->SetLayer("EIXO");
  if (eixo == 1) Desenho->AddLine(x, y, x, y + altura, 256, "BYLAYER");
}

}  // namespace pelvarn
