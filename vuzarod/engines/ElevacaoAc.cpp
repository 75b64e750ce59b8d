// The end geometry of the solid-web elevation: the end rule of each support, the lengths along
// the beam, the copes of the ends and the reading of the beam and both supports.

#include <algorithm>
#include <array>
#include <string>

#include "app/core/TabelasEngenharia.h"
#include "vuzarod/engines/AcVuzarodmento.h"
#include "vuzarod/engines/DesenhoDeLigacao.h"
#include "vuzarod/engines/FamiliasDePerfil.h"

namespace pelvarn {

namespace {

constexpr double kFolgaDoRecorte = 20.0;  // mm past the supporting flange's half width
constexpr int kFurosDaChapa = 4;          // the plate's reach is measured in four hole heights

// Which of the three connections an end has: angles, a plate of variant 0 or 1, a plate of variant 2.
enum LigacaoDaPonta { kCantoneiras = 0, kChapa01 = 1, kChapa2 = 2 };

// The end offset o, and the losses as functions of the support and o.
struct RegraDePonta {
  double (*o)(const ApoioDaElevacao& a, double F1, double F2);
  double (*dL)(const ApoioDaElevacao& a, double o, double F1, double F2);
  bool zonaAposRecorte;  // dLc = dL + cl0; otherwise dLc = dL
};

double MeiaAlmaMaisCantoneira(const ApoioDaElevacao& a, double, double F2) { return a.tws / 2 + a.aT + F2; }
double ChapaNaAlma(const ApoioDaElevacao& a, double F1, double) {
  return a.bfc / 2 + F1 - kFurosDaChapa * a.h + a.tws / 2;  // X + tws/2, X = bfc/2 + F1 - 4h
}
double ChapaLarga(const ApoioDaElevacao& a, double F1, double) { return a.bfc + F1 + a.tws / 2 - kFurosDaChapa * a.h; }
double Nenhum(const ApoioDaElevacao&, double, double) { return 0.0; }
double ChapaNaMesa(const ApoioDaElevacao& a, double, double) { return a.bfc / 2 - kFurosDaChapa * a.h; }
double ChapaLargaNaMesa(const ApoioDaElevacao& a, double, double) { return a.bfc - kFurosDaChapa * a.h; }

double IgualAoAfastamento(const ApoioDaElevacao&, double o, double, double) { return o; }
double MesaComCantoneiras(const ApoioDaElevacao& a, double, double, double F2) { return a.bw / 2 + a.aT + F2; }
// The plate stands on the column's face F2 past the beam's end, as at every other end: F1 is the
// clearance along the support's depth, between its flanges.
double MesaComChapa(const ApoioDaElevacao& a, double o, double, double F2) { return o + F2 + a.bw / 2; }
double MesaComChapaLarga(const ApoioDaElevacao& a, double o, double, double F2) { return a.bw / 2 + o + F2; }

// By support kind (supporting beam web, column web, column flange) and connection.
constexpr std::array<std::array<RegraDePonta, 3>, 3> kRegras = {{
    {{{MeiaAlmaMaisCantoneira, IgualAoAfastamento, true},
      {ChapaNaAlma, IgualAoAfastamento, true},
      {ChapaLarga, IgualAoAfastamento, false}}},
    {{{MeiaAlmaMaisCantoneira, IgualAoAfastamento, false},
      {ChapaNaAlma, IgualAoAfastamento, false},
      {ChapaLarga, IgualAoAfastamento, false}}},
    {{{Nenhum, MesaComCantoneiras, false},
      {ChapaNaMesa, MesaComChapa, false},
      {ChapaLargaNaMesa, MesaComChapaLarga, false}}},
}};

}  // namespace

ExtremidadeDaElevacao RegraDaExtremidade(const ApoioDaElevacao& a, double F1, double F2) {
  ExtremidadeDaElevacao r;
  r.recorte = a.bfc / 2 - a.tws / 2 + kFolgaDoRecorte;
  const int ligacao = a.cantoneira_imagem == 0 ? kCantoneiras : (a.single_plate == 2 ? kChapa2 : kChapa01);
  // Values outside the lists were refused when the record was read; an end without a rule loses nothing.
  if (a.imagem1 < 0 || a.imagem1 >= static_cast<int32_t>(kRegras.size())) return r;
  if (a.cantoneira_imagem != 0 && (a.single_plate < 0 || a.single_plate > 2)) return r;
  const RegraDePonta& regra = kRegras[static_cast<std::size_t>(a.imagem1)][static_cast<std::size_t>(ligacao)];
  r.o = regra.o(a, F1, F2);
  r.dL = regra.dL(a, r.o, F1, F2);
  r.recortada = regra.zonaAposRecorte;
  r.dLc = r.recortada ? r.dL + r.recorte : r.dL;
  return r;
}

ComprimentosDaElevacao ComprimentosDaViga(double vao, double s, const ExtremidadeDaElevacao& esquerda,
                                          const ExtremidadeDaElevacao& direita) {
  ComprimentosDaElevacao c;
  c.Lv = vao * s - esquerda.dL - direita.dL;
  c.Lc = vao * s - esquerda.dLc - direita.dLc;
  c.xc = esquerda.recortada ? esquerda.recorte : 0.0;
  // The end losses are true lengths: only the span is compressed.
  c.comprimentoTotal = vao - esquerda.dL - direita.dL;
  return c;
}

RecorteDaPonta RecorteDaPontaDaViga(const PontaDaElevacao& e, double d, int32_t sp, VistaDoRecorte vista) {
  constexpr int kPlacaLarga = 2;  // as wide as the supporting flange: the bottom flange is cut back
  RecorteDaPonta r;
  const ApoioDaElevacao& a = e.apoio;
  if (a.cantoneira_imagem == 1 && sp == kPlacaLarga) {
    r.corteDaMesa = true;
    r.w = kFurosDaChapa * a.h + kFolgaDoRecorte;
    return r;
  }
  if (a.imagem1 != kApoioAlmaDeViga) return r;
  r.recortes = true;
  r.ct = e.tfc + kFolgaDoRecorte;
  r.cl = a.bfc / 2 - a.tws / 2 + kFolgaDoRecorte;
  // The support's bottom flange, with its clearance, reaches above the beam's bottom face.
  const double abaixoDaMesaInferior = d - a.bw + e.tft + kFolgaDoRecorte;
  if (vista == VistaDoRecorte::kVistaGeral) {
    if (a.bw - (e.tfc + e.tft + kFolgaDoRecorte) < d) r.cb = abaixoDaMesaInferior;
  } else if (a.cantoneira_imagem == 1 && sp == 1) {
    r.inferiorDaChapa = true;
    r.cb = e.tft + kFolgaDoRecorte;
  } else if (a.bw - (e.tft + kFolgaDoRecorte) < d) {
    r.cb = abaixoDaMesaInferior;
  }
  return r;
}

MedidasDoApoio LeMedidasDoApoio(const vcl::TStrings& P, const std::string& prefixo) {
  MedidasDoApoio m;
  m.bw = ac::Real(P, prefixo + "bw");
  m.bfc = ac::Real(P, prefixo + "bfc");
  m.tfc = ac::Real(P, prefixo + "tfc");
  m.tw = ac::Real(P, prefixo + "tw");
  m.bft = ac::Real(P, prefixo + "bft");
  m.tft = ac::Real(P, prefixo + "tft");
  return m;
}

int32_t LeTipoDoApoio(const vcl::TStrings& P, const std::string& prefixo) {
  const std::string chave = prefixo + "imagem1";
  const int32_t tipo = ac::InteiroEstrito(P, chave);
  if (tipo < kApoioAlmaDeViga || tipo > kApoioMesaDePilar) {
    throw ac::ErroDeConversao::ValorDesconhecido(chave, vcl::NameIndexOf(P).Values(chave));
  }
  return tipo;
}

RecortesDaPonta RecortesDaExtremidade(const PontaDaElevacao& p, double d) {
  const RecorteDaPonta r = RecorteDaPontaDaViga(p, d, p.apoio.single_plate, VistaDoRecorte::kElevacao);
  return {r.ct, r.cl, r.cb};
}

double PontaDaElevacao::Lr() const { return ComprimentoFuracao(static_cast<float>(ab), static_cast<float>(af), n); }

namespace {

constexpr double kMetro = 1000.0;     // mm
constexpr double kDecimo = 0.1;       // "Folgaf1" and "Folgaf2" are written in tenths of a millimetre
constexpr const char* kLadoUnico = "UNICO";

// One support's keys as the elevation reads them, with the prefix "Ap_", "Ap_e_" or "Ap_d_".
PontaDaElevacao LePontaDaElevacao(const vcl::TStrings& P, const std::string& p, double fp) {
  PontaDaElevacao ponta;
  ApoioDaElevacao& a = ponta.apoio;
  const MedidasDoApoio m = LeMedidasDoApoio(P, p);
  a.bw = m.bw;
  a.bfc = m.bfc;
  ponta.tfc = m.tfc;
  a.tws = m.tw;
  ponta.bft = m.bft;
  ponta.tft = m.tft;
  ponta.ts = ac::Real(P, p + "sp_esp");
  const std::string chaveDaLigacao = p + "cantoneira_imagem";
  const float ligacao = ac::Real(P, chaveDaLigacao);
  if (ligacao != 0.0F && ligacao != 1.0F) {
    throw ac::ErroDeConversao::ValorDesconhecido(chaveDaLigacao, vcl::NameIndexOf(P).Values(chaveDaLigacao));
  }
  a.cantoneira_imagem = ligacao == 0.0F ? 0 : 1;
  if (a.cantoneira_imagem == 1) ponta.ts = ac::EspessuraDaChapaDeApoio(P, p);
  ponta.r = 0.5 * ac::Real(P, p + "diam_parafuso");
  a.h = 2 * ponta.r + fp;
  ponta.grau = ac::Real(P, p + "tipo_parafuso") == 0.0F ? 0 : 1;
  ponta.ab = ac::Real(P, p + "ab_parafuso");
  ponta.af = ac::Real(P, p + "af_parafuso");
  const std::string chaveDoNumero = p + "num_parafuso";
  // A row longer than any connection holds would only exhaust the drawing.
  ponta.n = ac::ContagemDeParafusos(P, chaveDoNumero);
  if (a.cantoneira_imagem == 0) {
    if (ac::Texto(P, p + "tipo_cantoneira") == "0") {
      const std::string chave = p + "medida_cantoneira";
      const std::optional<ac::MedidasDeCantoneira> m = ac::ProcuraCantoneira(vcl::NameIndexOf(P).Values(chave));
      if (!m) throw ac::ErroDeConversao::ValorDesconhecido(chave, vcl::NameIndexOf(P).Values(chave));
      ponta.aL = m->aba;
      a.aT = m->espessura;
      ponta.fa = k2LLM;
    } else {
      ponta.aL = ac::Real(P, p + "cantff_aba");
      a.aT = ac::Real(P, p + "cantff_esp");
      ponta.fa = k2L;
    }
  }
  a.imagem1 = LeTipoDoApoio(P, p);
  return ponta;
}

// The holes of an end's bolt row in the beam web keep NBR 8800:2008's minimum distance from a hole's
// centre to a cut edge (6.3.10, Tabela 14) from the copes' horizontal cuts: the top hole below the top
// cope, the bottom hole above the bottom cope (mm). A row the parameters place nearer is refused
// naming its keys: the sheet would send a hole through or beside the cut.
void ExigeFurosLongeDosRecortes(const GeometriaDaElevacao& g, const PontaDaElevacao& p, const std::string& prefixo) {
  const double minimo = DistanciaMinimaBorda(static_cast<float>(2 * p.r));
  const double topo = g.y + g.d / 2, base = g.y - g.d / 2;
  const double primeiro = p.y1, ultimo = p.y1 - (p.n - 1) * p.af;
  double e = minimo;
  if (p.recortes.ct > 0.0) e = std::min(e, (topo - p.recortes.ct) - primeiro);
  if (p.recortes.cb > 0.0) e = std::min(e, ultimo - (base + p.recortes.cb));
  if (e < minimo) {
    throw ac::ErroDeConversao::FuroJuntoAoRecorte("(" + prefixo + "num_parafuso, " + prefixo + "ab_parafuso, " + prefixo +
                                                      "af_parafuso, " + prefixo + "diam_parafuso)",
                                                  e, minimo);
  }
}

// The height of an end's top bolt, the one placement of its hole group that every view of the end
// draws: hung from the beam's top; or the group centred on the web left between a supporting beam's
// top cope and the beam's bottom (angles on a supporting beam), on the beam's mid-depth (angles
// elsewhere, a plain plate) or on the support member's mid-depth (a plate of the other arrangements).
double AlturaDoPrimeiroParafuso(const GeometriaDaElevacao& g, const PontaDaElevacao& p) {
  const double topo = g.y + g.d / 2;
  if (!g.centrada) return topo - g.As;
  const double meiaFileira = p.Lr() / 2 - p.ab;  // from the group's middle to its top hole
  if (p.apoio.cantoneira_imagem == 0) {
    const bool naVigaDeApoio = p.apoio.imagem1 == kApoioAlmaDeViga;
    return (naVigaDeApoio ? CotaLigacao(topo, p.apoio.bw, p.tfc, g.d, false) : g.y) + meiaFileira;
  }
  if (p.apoio.single_plate == 0) return g.y + meiaFileira;
  return CAcVuzarodmento::CentroFuracao(p.af, p.n, topo - p.apoio.bw / 2);
}

// The support plate's middle and height in the elevation: a plain plate around its bolt row, the
// other arrangements centred on the support member's depth, between its flanges.
void PoeAChapaNaElevacao(const GeometriaDaElevacao& g, PontaDaElevacao& p) {
  const double topo = g.y + g.d / 2;
  if (g.sp == 0) {
    p.yChapa = p.y1 + p.ab - p.Lr() / 2;
    p.alturaDaChapa = p.Lr();
  } else {
    p.yChapa = topo - p.apoio.bw / 2;
    p.alturaDaChapa = p.apoio.bw - 2 * p.tfc - 2 * g.F1 - p.tfc / 2;  // short of the support's flanges
  }
}

}  // namespace

GeometriaDaElevacao CAcVuzarodmento::LeGeometriaDaElevacao(double x, double y) const {
  const vcl::TStrings& P = Parametros;
  const vcl::TStrings& C = Configuracao;
  GeometriaDaElevacao g;
  g.x = x;
  g.y = y;
  g.centrada = ac::Texto(C, "Afst_tipo") == "0";
  g.As = g.centrada ? 0.0 : ac::Real(C, "Afst_sup");
  g.q = ac::RealInteiro(P, "Quantidade");
  g.nome = ac::Texto(P, "Nome");
  g.perfil = ac::Texto(P, "perfil");
  g.aco = ac::Texto(P, "aco");
  const bool iguais = ac::Texto(P, "Ap_lado") == kLadoUnico;
  g.iguais = iguais;
  const double vao = ac::Real(P, "Edit1->Vao") * kMetro;
  g.S = vao;
  g.fp = ac::Real(C, "folga_p");
  g.F1 = ac::Real(C, "Folgaf1") * kDecimo;
  g.F2 = ac::Real(C, "Folgaf2") * kDecimo;
  g.sp = ac::RealInteiro(C, "single_plate");
  g.fam = TipoDoPerfil(vcl::NameIndexOf(P).Values("perfil"));
  g.d = ac::Real(P, "Edit8->altura");
  g.bf = ac::Real(P, "Edit9->largura_mesa");
  g.tf = ac::Real(P, "Edit10->espessura_mesa");
  g.tw = ac::Real(P, "Edit11->espessura_alma");
  g.bfi = ac::Real(P, "Edit12->largura_mesa_inf");
  g.tfi = ac::Real(P, "Edit13->espessura_mesa_inf");
  if (iguais) {
    g.esquerda = LePontaDaElevacao(P, "Ap_", g.fp);
    if (g.esquerda.apoio.cantoneira_imagem == 0) g.sp = 0;  // alike supports on angles have no plate
    g.direita = g.esquerda;
  } else {
    g.esquerda = LePontaDaElevacao(P, "Ap_e_", g.fp);
    g.direita = LePontaDaElevacao(P, "Ap_d_", g.fp);
  }
  for (PontaDaElevacao* p : {&g.esquerda, &g.direita}) {
    p->apoio.single_plate = g.sp;
    if (p->apoio.cantoneira_imagem == 1 && (g.sp < 0 || g.sp > 2)) {
      throw ac::ErroDeConversao::ValorDesconhecido("single_plate", vcl::NameIndexOf(C).Values("single_plate"));
    }
    p->regra = RegraDaExtremidade(p->apoio, g.F1, g.F2);
    p->y1 = AlturaDoPrimeiroParafuso(g, *p);
    PoeAChapaNaElevacao(g, *p);
    p->recortes = RecortesDaExtremidade(*p, g.d);
    ExigeFurosLongeDosRecortes(g, *p, iguais ? "Ap_" : (p == &g.esquerda ? "Ap_e_" : "Ap_d_"));
  }
  g.comprimentos = ComprimentosDaViga(vao, Escala, g.esquerda.regra, g.direita.regra);
  g.Lv = g.comprimentos.Lv;
  return g;
}

void CAcVuzarodmento::DesenhaElevacao(double x, double y) {
  DeslocamentoEsquerdo = 0.0;
  const GeometriaDaElevacao g = LeGeometriaDaElevacao(x, y);
  CarregaMembro(*PerfilA, g.fam, g.d, g.bf, g.tf, g.tw, g.bfi, g.tfi);
  // Stages in drawing order; each leaves the layer the next one's unlayered entities go on.
  TituloEContornoDaElevacao(g);      // title, designation, beam outline and end cuts
  DesenhaLigacoesDaElevacao(g);      // both ends' angle pairs or plates
  ConectoresERotulosDaElevacao(g);   // connectors, end labels, mark, overall length, cope dimensions
  RotulosDosParafusosDaElevacao(g);  // bolt labels
  DesenhaPlantaDaViga(g);            // plan view
  DesenhaApoios(g);                  // the support views
  ComprimentoDesenhado = g.Lv;
  ComprimentoVerdadeiro = g.comprimentos.comprimentoTotal;
}

}  // namespace pelvarn
