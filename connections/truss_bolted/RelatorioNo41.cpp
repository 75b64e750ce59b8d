// Tflig41::Calcular: the bolted truss node's calculation (No41.h) written into the report and the
// summary: the input data, then by the deciding member's shape either the rolled-shape family
// (member bolts in shear, slip and bearing; the gusset-to-chord connection; the gusset plate) or the
// formed-shape family (member tear-out, bearing and bolt shear; the weld; the gusset plate; the
// bolted gusset-to-chord connection).

#include <algorithm>
#include <cmath>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "app/checks/ParafusosNbr8800.h"
#include "app/checks/Veredito.h"
#include "app/core/Numeros.h"
#include "app/core/Perfis.h"
#include "app/dialogs/F_aco.h"
#include "app/framework/EscritaCalculo.h"
#include "app/checks/FormularioNoTrelica.h"
#include "app/report/Tfres.h"
#include "app/report/Tfrtf.h"
#include "connections/truss_bolted/F_zuz41.h"
#include "connections/truss_bolted/No41.h"

namespace pelvarn::truss_bolted {

namespace {

constexpr int kEstiloTitulo = 2;
constexpr int kParagrafoTituloLigacao = 4;

namespace nbr8800 = checks::nbr8800;
using Linhas = no_trelica::LinhasTabela;
using no_trelica::RotuloEntrada;

constexpr no_trelica::EntradasForcas kForcas{kEntradaNoA, kEntradaNoB, kEntradasDiagonal1.forca,
                                             kEntradasMontante.forca, kEntradasDiagonal2.forca};

// What the report says of each member, in the order of the checks: diagonal 1, montante, diagonal 2.
struct TextosMembro {
  int numero;  // Tflig41::Membro
  std::string_view contribuicao;
  std::string_view Fp, Ap, e, dp, N;  // symbols
  std::string_view onde;              // "na diagonal 1", "no montante", "na diagonal 2"
  std::string_view forcaDeslizamento;
  std::array<int, 4> progressoLaminado;  // shear, slip, between holes, hole-edge
  std::array<int, 4> progressoFormado;   // tear-out between holes, hole-edge, bearing, bolt shear
  std::array<int, 2> progressoBloco;     // block shear: rolled, formed
};
constexpr TextosMembro kMembros[] = {
    {1, "Contribuição da diagonal 1", "Fp1 = ", "Ap1 = ", "e1 = ", "dp1 = ", "NSd1 = ", "na diagonal 1",
     "Força nos parafusos na diagonal 1", {1009, 1013, 1017, 1020}, {2002, 2006, 2009, 2013}, {1043, 2039}},
    {3, "Contribuição do montante", "Fp3 = ", "Ap3 = ", "e3 = ", "dpm = ", "NSdm = ", "no montante",
     "Força nos parafusos do montante", {1010, 1014, 1018, 1021}, {2004, 2007, 2010, 2014}, {1044, 2040}},
    {2, "Contribuição da diagonal 2", "Fp2 = ", "Ap2 = ", "e2 = ", "dp2 = ", "NSd2 = ", "na diagonal 2",
     "Força nos parafusos na diagonal 2", {1011, 1015, 1019, 1022}, {2005, 2008, 2011, 2015}, {1045, 2041}},
};

class Calculo : private no_trelica::LeituraNo {
 public:
  explicit Calculo(Tflig41& f) : LeituraNo(f), f_(f), w_(f) {}
  bool Executar();

 private:
  bool Presente(int numero) const { return f_.Membro(numero).presente->Checked(); }
  std::string Figura(std::string_view nome) const { return std::string(nome); }

  ParafusosMembro LerMembro(int numero) const;
  void Abertura();
  void TabelasEntrada();
  void ResumoEntrada();

  // The rolled-shape family.
  void MembrosLaminados();
  void LigacaoParafusadaLaminada();
  // Both families.
  void SoldaGoussetBanzo(bool laminada);
  void ChapaDeGousset(bool laminada);
  // The formed-shape family.
  void MembrosFormados();
  void LigacaoParafusadaFormada();
  // Both families: block shear at a member's bolts, of the member's angle legs (its ns parts) and
  // of the gusset plate, by the family's rule.
  void BlocosMembros(bool laminada);
  void LinhasBloco(const TextosMembro& t, const ParafusosMembro& m, float Lv, float Lt, const AreasBloco& a,
                   bool gousset, bool laminada);

  // The bolt shear of the rolled-shape family: the formula of 0.4 or of 0.5 (NBR 8800:2008, 6.3.3.2).
  std::string_view FiguraCorte() const {
    return nbr8800::CorteComoRoscaNoPlano(rosca_, comum_) ? "NO_PAR_01.bmp" : "NO_PAR_02.bmp";
  }
  // The bolt shear of the formed-shape family, with NBR 8800:2008 beside it when the thicker part
  // the bolts join is past the cold-formed range.
  std::string_view FiguraCorteFormado(float tParte) const {
    // The cold-formed rule beside 6.3.3.2's, whose factor is 0.4 for a common bolt in any situation.
    if (ChapaAcimaDoFormado(tParte)) return rosca_ ? "FF_PAR_07a.bmp" : comum_ ? "FF_PAR_08b.bmp" : "FF_PAR_08a.bmp";
    return rosca_ ? "FF_PAR_07.bmp" : "FF_PAR_08.bmp";
  }
  void Titulo1(std::string_view t) { w_.Titulo2Nivel1(t); }
  void Titulo2(std::string_view t) { w_.Titulo2Nivel2(t); }
  void Fim(const Verificacao& v, std::string_view passa, std::string_view falha, std::string_view razao) {
    w_.Marca(v.passa, passa, falha);
    w_.Razao(razao, v.razao);
  }

  Tflig41& f_;
  EscritaCalculo w_;
  std::array<ParafusosMembro, 4> membros_{};  // by Tflig41::Membro number
  Gousset g_;
  float fub_ = 0, fw_ = 0, ns_ = 1, nsBanzo_ = 1, mu_ = 0;
  bool rosca_ = false, atrito_ = false;
  bool comum_ = false;  // a common bolt: the factor 0.4 of 6.3.3.2 whatever the thread
  std::string parafuso_;
};

ParafusosMembro Calculo::LerMembro(int numero) const {
  const Tflig41::ControlesMembro c = f_.Membro(numero);
  const EntradasMembro& e = *c.entradas;
  ParafusosMembro m;
  m.N = c.presente->Checked() ? Forca(e.forca) : 0.0f;
  m.n = f_.Valores().Real(e.parafusos);
  m.d = Mm(e.diametro);
  m.t = SecaoEntre(TipoSecaoAtual(c.perfil->Caption()), {"ULAM"}) ? Mm(e.dimensoes[2]) : Mm(e.dimensoes[3]);
  m.fy = Aco(e.elemento, "fy");
  m.fu = Aco(e.elemento, "fu");
  m.s = Mm(e.espacamento);
  m.e = Mm(e.borda);
  m.l = Mm(e.distancia);
  m.teta = Graus(e.inclinacao);
  m.cantoneiras = MembroDeCantoneiras(TipoSecaoAtual(c.perfil->Caption()));
  m.b = Mm(e.dimensoes[0]);
  return m;
}

void Calculo::Abertura() {
  Marcar(1002);
  w_.Vazia();
  f_.CabecalhoRelatorio();
  w_.Vazia();
  w_.Vazia();
  f_.Relatorio()->AdicionarLinha("LIGAÇÃO EM NÓS DE TRELIÇA PARAFUSADA", kEstiloTitulo, kParagrafoTituloLigacao, false);
  w_.Vazia();
  no_trelica::AdicionarImagemNo(f_, f_.im_gs->Visible() ? f_.im_gs : f_.im_gp, {f_.im_1, f_.im_2, f_.im_3});
  w_.Vazia();
  Titulo1("DADOS DE ENTRADA");
  w_.Vazia();
}

void Calculo::TabelasEntrada() {
  const auto mm = [this](int n) { return Texto(n) + " mm"; };
  Marcar(1003);
  w_.Tabela(f_.TituloSolicitacoes(), LinhasSolicitacoes(kForcas));

  Linhas elementos = no_trelica::LinhasPerfis(f_);
  elementos.emplace_back("Gousset(Lg)", mm(kEntradaLg));
  elementos.emplace_back("Gousset(Hg)", mm(kEntradaHg));
  elementos.emplace_back("Gousset(tg)", mm(kEntradaTg));
  w_.Tabela("Elementos da ligação", elementos);

  if (f_.rb_soldada->Checked()) {
    w_.Tabela("Soldas", {{"Eletrodo", f_.lbl_solda->Caption()},
                         {"Tensão de ruptura da solda(fw)", Texto(kEntradaFw) + " MPa"},
                         {"Solda de Topo(bw)", mm(kEntradaBw)}});
  }

  Marcar(1004);
  const RotuloEntrada excentricidades[] = {
      {"ex1", kEntradasDiagonal1.excentricidade}, {"ex2", kEntradasDiagonal2.excentricidade}, {"ey", kEntradaEy}};
  w_.Tabela("Excentricidades", LinhasHabilitadas(excentricidades, mm));

  const RotuloEntrada espacamentos[] = {
      {"e2", kEntradaE2},
      {"s2", kEntradaS2},
      {"e3", kEntradaE3},
      {"e4", kEntradaE4},
      {"e11", kEntradasDiagonal1.borda},
      {"s11", kEntradasDiagonal1.espacamento},
      {"l1", kEntradasDiagonal1.distancia},
      {"e1m", kEntradasMontante.borda},
      {"s1m", kEntradasMontante.espacamento},
      {"lm", kEntradasMontante.distancia},
      {"e12", kEntradasDiagonal2.borda},
      {"s12", kEntradasDiagonal2.espacamento},
      {"l2", kEntradasDiagonal2.distancia}};
  w_.Tabela("Espaçamentos", LinhasHabilitadas(espacamentos, mm));

  Marcar(1005);
  if (Presente(1) || Presente(2) || Presente(3)) {
    const RotuloEntrada angulos[] = {{"teta1", kEntradasDiagonal1.inclinacao},
                                     {"teta2", kEntradasDiagonal2.inclinacao},
                                     {"teta3", kEntradasMontante.inclinacao}};
    w_.Tabela("Ângulos", LinhasHabilitadas(angulos, [this](int n) { return Texto(n) + " °"; }));
  }

  Linhas parafusos = {{"Tipo", f_.Label36->Caption()},
                      {"fy", Texto(kEntradaFyParafuso) + " MPa"},
                      {"fu", Texto(kEntradaFuParafuso) + " MPa"},
                      {"Rosca inclusa no plano de corte", rosca_ ? "SIM" : "NÃO"}};
  struct LinhaParafusos {
    int numero;  // 0: the chord
    std::string_view onde;
    int quantidade, diametro;
  };
  const LinhaParafusos linhas[] = {{1, "na diagonal 1", kEntradasDiagonal1.parafusos, kEntradasDiagonal1.diametro},
                                   {2, "na diagonal 2", kEntradasDiagonal2.parafusos, kEntradasDiagonal2.diametro},
                                   {3, "no montante", kEntradasMontante.parafusos, kEntradasMontante.diametro},
                                   {0, "no banzo", kEntradaN2, kEntradaDp}};
  for (const LinhaParafusos& l : linhas) {
    const bool presente = l.numero == 0 ? f_.rb_parafusada->Checked() : Presente(l.numero);
    if (!presente) continue;
    parafusos.emplace_back("Nº parafusos " + std::string(l.onde), Texto(l.quantidade));
    parafusos.emplace_back("Diâmetro dos parafusos " + std::string(l.onde), mm(l.diametro));
  }
  w_.Tabela("Parafusos", parafusos);
}

void Calculo::ResumoEntrada() {
  Marcar(1006);
  no_trelica::ResumoEntradaDoNo(f_, w_, *this, kForcas, std::array{kEntradaHg, kEntradaLg, kEntradaTg});
}

bool Calculo::Executar() {
  Marcar(1001);
  const int banzo = TipoSecaoAtual(f_.Label128->Caption());
  const int decisivo = no_trelica::CodigoDecisivoDoNo(f_);
  ns_ = static_cast<float>(f_.PlanosDeCorte(banzo, decisivo));
  nsBanzo_ = static_cast<float>(PlanosDeCorteBanzo(banzo));
  for (int numero : {1, 2, 3}) membros_[numero] = LerMembro(numero);
  fub_ = MPa(f_.Valores().Real(kEntradaFuParafuso));
  comum_ = nbr8800::ParafusoComum(f_.Label36->Caption(), fub_);
  fw_ = MPa(f_.Valores().Real(kEntradaFw));
  rosca_ = f_.cbx_rosca->Checked();
  atrito_ = f_.Zuz().ila;
  mu_ = f_.Zuz().ca;
  parafuso_ = f_.Label36->Caption();
  g_.NoA = Forca(kEntradaNoA);
  g_.NoB = Forca(kEntradaNoB);
  // A member that is not there loads neither the plate nor its connection to the chord.
  g_.N1 = membros_[1].N;
  g_.N2 = membros_[2].N;
  g_.Nm = membros_[3].N;
  g_.teta1 = Graus(kEntradasDiagonal1.inclinacao);
  g_.teta2 = Graus(kEntradasDiagonal2.inclinacao);
  g_.ex1 = Mm(kEntradasDiagonal1.excentricidade);
  g_.ex2 = Mm(kEntradasDiagonal2.excentricidade);
  g_.ey = Mm(kEntradaEy);
  g_.Lg = Mm(kEntradaLg);
  g_.Hg = Mm(kEntradaHg);
  g_.tg = Mm(kEntradaTg);
  g_.fy = Aco(kElementoGousset, "fy");
  g_.fu = Aco(kElementoGousset, "fu");
  g_.n2 = f_.Valores().Real(kEntradaN2);
  g_.dp = Mm(kEntradaDp);
  g_.s2 = Mm(kEntradaS2);
  g_.e2 = Mm(kEntradaE2);
  g_.e3 = Mm(kEntradaE3);
  g_.e4 = Mm(kEntradaE4);

  Abertura();
  TabelasEntrada();
  ResumoEntrada();
  Marcar(1008);
  if (FamiliaLaminada(decisivo)) {
    MembrosLaminados();
    if (f_.rb_parafusada->Checked()) LigacaoParafusadaLaminada();
    if (f_.rb_soldada->Checked()) SoldaGoussetBanzo(true);
    ChapaDeGousset(true);
  } else {
    MembrosFormados();
    if (f_.rb_soldada->Checked()) SoldaGoussetBanzo(false);
    ChapaDeGousset(false);
    if (f_.rb_parafusada->Checked()) LigacaoParafusadaFormada();
  }
  return true;
}

// ----- Rolled shapes: the members' bolts

void Calculo::MembrosLaminados() {
  w_.Vazia();
  Titulo1("Verificação do cisalhamento nos parafusos das diagonais e montante");
  w_.Vazia();
  for (const TextosMembro& t : kMembros) {
    if (!Presente(t.numero)) continue;
    const ParafusosMembro& m = membros_[t.numero];
    Marcar(t.progressoLaminado[0]);
    const Cisalhamento c = VerificarCisalhamento(ForcaPorParafuso(m.N, m.n), m.d, fub_, ns_, rosca_, comum_);
    Titulo2(t.contribuicao);
    w_.Vazia();
    w_.Valor(t.Fp, w_.Forca(c.Fp), "Força nos parafusos " + std::string(t.onde));
    w_.Valor(t.Ap, w_.Area(c.Ap), "Área da seção transversal do parafusos " + std::string(t.onde));
    w_.FiguraValor(FiguraCorte(), "= ", w_.Forca(c.v.R));
    Fim(c.v, "NO_PAR_03.bmp", "NO_PAR_04.bmp", "NO_PAR_05.bmp");
    w_.Vazia();
  }

  Marcar(1012);
  if (atrito_) {
    w_.Vazia();
    Titulo1("Verificação do Deslizamento (aplicável apenas às ligações por atrito)");
    w_.Vazia();
    for (const TextosMembro& t : kMembros) {
      if (!Presente(t.numero)) continue;
      const ParafusosMembro& m = membros_[t.numero];
      Marcar(t.progressoLaminado[1]);
      const Deslizamento s = VerificarDeslizamento(ForcaPorParafuso(m.N, m.n), m.d, parafuso_, mu_, ns_);
      Titulo2(t.contribuicao);
      w_.Vazia();
      w_.Valor(t.Fp, w_.Forca(s.Fp), t.forcaDeslizamento);
      w_.FiguraValor("NO_PAR_06.bmp", "= ", w_.Numero(s.mu), "Coeficiente médio de atrito");
      w_.Valor("FTb = ", w_.Forca(s.FTb), "Força de protensão mínima por parafuso");
      w_.Valor("FSdt = ", w_.Forca(0.0f), "Força de tração solicitante de cálculo no parafuso");
      w_.Linha("Ch = 1.00 Fator de furo - considerando furos padrão");
      w_.Valor("ns = ", w_.Numero(s.ns), "Número de planos de deslizamento");
      w_.FiguraValor("NO_PAR_07.bmp", "= ", w_.Forca(s.v.R));
      Fim(s.v, "NO_PAR_08.bmp", "NO_PAR_09.bmp", "NO_PAR_10.bmp");
      w_.Vazia();
    }
  }

  // Bearing by NBR 8800:2008, 6.3.3.3 on every connected part: the member's ns parts, then the
  // gusset plate, each with its own clear distance, thickness and steel.
  const std::pair<std::string_view, int> grupos[] = {
      {"Verificação da pressão de contato na chapa entre furos", 2},
      {"Verificação da pressão de contato na chapa entre furo e borda", 3}};
  for (const auto& [titulo, indice] : grupos) {
    const bool entreFuros = indice == 2;
    w_.Vazia();
    Titulo1(titulo);
    w_.Vazia();
    for (const TextosMembro& t : kMembros) {
      if (!Presente(t.numero)) continue;
      const ParafusosMembro& m = membros_[t.numero];
      Marcar(t.progressoLaminado[indice]);
      const float Fp = ForcaPorParafuso(m.N, m.n);
      const float lf = entreFuros ? lfEntreFuros(m.s, m.d) : lfBorda(m.e, m.d);
      const Pressao p = VerificarPressao(Fp, lf, m.d, ns_ * m.t, m.fu);
      Titulo2(t.contribuicao);
      w_.Vazia();
      w_.Valor(t.Fp, w_.Forca(p.Fp), "Força nos parafusos " + std::string(t.onde));
      w_.FiguraValor(entreFuros ? "NO_PAR_11.bmp" : "NO_PAR_11a.bmp", "= ", w_.Comprimento(lf),
                     "Distância entre furos " + std::string(t.onde));
      w_.FiguraValor("NO_PAR_12.bmp", "= ", w_.Forca(p.v.R));
      Fim(p.v, "NO_PAR_13.bmp", "NO_PAR_14.bmp", "NO_PAR_15.bmp");
      w_.Vazia();

      const float lfg = entreFuros ? lfEntreFuros(m.s, m.d) : lfBorda(m.l, m.d);
      const Pressao g = VerificarPressao(Fp, lfg, m.d, g_.tg, g_.fu);
      Titulo2(std::string(t.contribuicao) + " na chapa de gousset");
      w_.Vazia();
      w_.Valor(t.Fp, w_.Forca(g.Fp), "Força nos parafusos " + std::string(t.onde));
      w_.FiguraValor(entreFuros ? "NO_PAR_11.bmp" : "NO_PAR_11b.bmp", "= ", w_.Comprimento(lfg),
                     "Distância entre furos na chapa de gousset");
      w_.FiguraValor("NO_PAR_12a.bmp", "= ", w_.Forca(g.v.R));
      Fim(g.v, "NO_PAR_13.bmp", "NO_PAR_14.bmp", "NO_PAR_15.bmp");
      w_.Vazia();
    }
  }
  BlocosMembros(true);
}

// ----- Both families: block shear at the members' bolts

void Calculo::BlocosMembros(bool laminada) {
  if (laminada) {
    w_.Vazia();
    Titulo1("Verificação do colapso por rasgamento em bloco");
  } else {
    w_.Titulo3Nivel2("Colapso por rasgamento em bloco");
  }
  w_.Vazia();
  const auto titulo = [&](const std::string& texto) {
    if (laminada) {
      Titulo2(texto);
    } else {
      w_.Titulo3Nivel3(texto);
    }
    w_.Vazia();
  };
  // The block's end: NBR 8800:2008, 6.5.6 (rolled), or the smaller of the formed family's two rules.
  const auto verificar = [&](const TextosMembro& texto, const ParafusosMembro& m, float Lv, float Lt,
                             float espessura, float fy, float fu, bool gousset) {
    if (laminada) {
      const BlocoMembro b = VerificarBlocoMembro(m.N, Lv, Lt, espessura, m.n, m.d, fy, fu);
      LinhasBloco(texto, m, Lv, Lt, b.a, gousset, true);
      w_.FiguraValor("NO_PAR_16.bmp", "= ", w_.Forca(b.v.R));
      Fim(b.v, "NO_PAR_59.bmp", "NO_PAR_60.bmp", "NO_PAR_61.bmp");
    } else {
      const BlocoMembroFormado f = VerificarBlocoMembroFormado(m.N, Lv, Lt, espessura, m.n, m.d, fy, fu);
      const BlocoFormado& b = f.b;
      LinhasBloco(texto, m, Lv, Lt, b.a, gousset, false);
      w_.Figura(b.primeiroPar ? "FF_PAR_12.bmp" : "FF_PAR_14.bmp");
      w_.FiguraValor(b.primeiroPar ? "FF_PAR_13.bmp" : "FF_PAR_15.bmp", " = ", w_.Forca(b.RdPar));
      w_.FiguraValor("FF_PAR_13a.bmp", " = ", w_.Forca(b.FrRd));
      w_.Valor("Rbs = ", w_.Forca(b.v.R), "A menor das resistências ao rasgamento em bloco");
      Fim(b.v, "NO_PAR_59.bmp", "NO_PAR_60.bmp", "NO_PAR_61.bmp");
    }
    w_.Vazia();
  };
  for (const TextosMembro& t : kMembros) {
    if (!Presente(t.numero)) continue;
    const ParafusosMembro& m = membros_[t.numero];
    Marcar(t.progressoBloco[laminada ? 0 : 1]);
    // The member: its ns angle legs, from the bolt line to the legs' free edges.
    if (m.cantoneiras) {
      titulo(std::string(t.contribuicao));
      verificar(t, m, ComprimentoCisalhamento(m.n, m.s, m.e), TracaoAbaCantoneira(m.b), ns_ * m.t, m.fy, m.fu, false);
    }
    // The gusset plate, torn out towards the edge the member crosses.
    const float Lvg = ComprimentoCisalhamento(m.n, m.s, m.l);
    titulo(std::string(t.contribuicao) + " na chapa de gousset");
    verificar(t, m, Lvg, TracaoGoussetNoMembro(Lvg, m.teta, g_.Lg), g_.tg, g_.fy, g_.fu, true);
  }
}

void Calculo::LinhasBloco(const TextosMembro& t, const ParafusosMembro& m, float Lv, float Lt, const AreasBloco& a,
                          bool gousset, bool laminada) {
  const std::string_view sep = laminada ? "= " : " = ";
  w_.Valor(t.N, w_.Forca(std::fabs(m.N)), "Esforço normal atuante " + std::string(t.onde));
  w_.FiguraValor(gousset ? "NO_PAR_57a.bmp" : "NO_PAR_57.bmp", sep, w_.Comprimento(Lv),
                 "Comprimento do plano de cisalhamento");
  if (gousset) {
    w_.FiguraValor("NO_PAR_58.bmp", sep, w_.Comprimento(Lt), "Comprimento do plano de tração");
  } else {
    w_.Valor("Lt = ", w_.Comprimento(Lt), "Distância do eixo dos furos à borda livre da aba");
  }
  w_.Valor("Anv = ", w_.Area(a.Anv), "Área líquida sujeita ao cisalhamento");
  w_.Valor("Ant = ", w_.Area(a.Ant), "Área líquida sujeita à tração");
  w_.Valor("Agv = ", w_.Area(a.Agv), "Área bruta sujeita ao cisalhamento");
  if (!laminada) w_.Valor("Agt = ", w_.Area(a.Agt), "Área bruta sujeita à tração");
}

// ----- Rolled shapes: the gusset bolted to the chord

void Calculo::LigacaoParafusadaLaminada() {
  w_.Vazia();
  Titulo1("Ligação entre a chapa de gousset e o banzo.");
  Marcar(1023);
  const BlocoLaminado b = VerificarBlocoLaminado(g_);
  Titulo2("Verificação do colapso por rasgamento em bloco.");
  w_.Vazia();
  w_.Valor("Anv = ", w_.Area(b.a.Anv), "Área líquida sujeita à cisalhamento");
  w_.Valor("Ant = ", w_.Area(b.a.Ant), "Área líquida sujeita à tração");
  w_.Valor("Agv = ", w_.Area(b.a.Agv), "Área bruta sujeita à cisalhamento");
  w_.Valor("FR = ", w_.Forca(b.FR), "Força resultante na chapa de gousset");
  w_.FiguraValor("NO_PAR_16.bmp", "= ", w_.Forca(b.v.R));
  Fim(b.v, "NO_PAR_17.bmp", "NO_PAR_18.bmp", "NO_PAR_19.bmp");

  // The bolts: each carries its share of the resultant, FR / n2, on the chord's shear planes.
  const float Fp = ForcaResultante(g_);
  const Cisalhamento c = VerificarCisalhamento(Fp, g_.dp, fub_, nsBanzo_, rosca_, comum_);
  w_.Vazia();
  Titulo2("Verificação do cisalhamento nos parafusos");
  w_.Vazia();
  w_.Valor("Ap = ", w_.Area(c.Ap), "Área da seção transversal do parafuso na chapa de gousset");
  w_.Valor("Fp = ", w_.Forca(Fp), "Força nos parafusos");
  w_.FiguraValor(FiguraCorte(), "= ", w_.Forca(c.v.R));
  w_.Marca(c.v.passa, "NO_PAR_20.bmp", "NO_PAR_21.bmp");
  Marcar(1024);
  w_.Razao("NO_PAR_19.bmp", c.v.razao);

  if (atrito_) {
    Marcar(1025);
    const Deslizamento s = VerificarDeslizamento(Fp, g_.dp, parafuso_, mu_, nsBanzo_);
    w_.Vazia();
    Titulo2("Verificação do Deslizamento");
    w_.Vazia();
    w_.FiguraValor("NO_PAR_06.bmp", "= ", w_.Numero(s.mu), "Coeficiente médio de atrito");
    w_.Valor("FTb = ", w_.Forca(s.FTb), "Força de protensão mínima por parafuso");
    w_.Valor("FSdt = ", w_.Forca(0.0f), "Força de tração solicitante de cálculo no parafuso");
    w_.Linha("Ch = 1.00    Fator de furo - considerando furos padrão");
    w_.Valor("ns = ", w_.Numero(s.ns), "Número de planos de deslizamento");
    w_.FiguraValor("NO_PAR_07.bmp", "= ", w_.Forca(s.v.R));
    w_.Marca(s.v.passa, "NO_PAR_24.bmp", "NO_PAR_25.bmp");
    Marcar(1027);
    w_.Razao("NO_PAR_26.bmp", s.v.razao);
  }

  // Bearing on the one gusset plate (NBR 8800:2008, 6.3.3.3), with the clear distances: each share
  // of the bolt's force FR tears out towards what lies in its own direction, the share along the
  // chord towards the next hole and the edge e2, the share across it towards the nearer edge e3 or
  // e4; FR bears on the hole's wall, each share its part of it.
  struct Grupo {
    std::string_view titulo;
    float lf;
    std::string_view figuraLf;
    int progresso, progressoRazao;
    std::string_view razao;
    bool aoLongoDoBanzo;
  };
  const Grupo grupos[] = {{"Verificação da pressão de contato na chapa entre furos", lfEntreFuros(g_.s2, g_.dp),
                           "NO_PAR_11.bmp", 1028, 1028, "NO_PAR_26.bmp", true},
                          {"Verificação da pressão de contato na chapa entre furo e borda", lfBorda(g_.e2, g_.dp),
                           "NO_PAR_11a.bmp", 1029, 1030, "NO_PAR_29.bmp", true},
                          {"Verificação da pressão de contato na chapa entre furo e borda (direção vertical)",
                           lfBorda(BordaVertical(g_), g_.dp), "NO_PAR_11a.bmp", 1030, 1030, "NO_PAR_29.bmp", false}};
  for (const Grupo& grupo : grupos) {
    Marcar(grupo.progresso);
    const float parcela = grupo.aoLongoDoBanzo ? ForcaHorizontalPorParafuso(g_) : ForcaVerticalPorParafuso(g_);
    const Pressao p = VerificarPressaoParcela(parcela, Fp, grupo.lf, g_.dp, g_.tg, g_.fu);
    w_.Vazia();
    Titulo2(grupo.titulo);
    w_.Vazia();
    w_.Valor("Fp = ", w_.Forca(parcela),
             grupo.aoLongoDoBanzo ? "Força nos parafusos ao longo do banzo" : "Força nos parafusos normal ao banzo");
    w_.FiguraValor(grupo.figuraLf, "= ", w_.Comprimento(grupo.lf), "Distância entre furos");
    w_.FiguraValor("NO_PAR_12a.bmp", "= ", w_.Forca(p.v.R));
    Marcar(grupo.progressoRazao);
    Fim(p.v, "NO_PAR_27.bmp", "NO_PAR_28.bmp", grupo.razao);
  }
}

// ----- The gusset groove-welded to the chord (both families)

void Calculo::SoldaGoussetBanzo(bool laminada) {
  Marcar(laminada ? 1030 : 2016);
  const bool ulam = SecaoEntre(TipoSecaoAtual(f_.Label128->Caption()), {"ULAM"});
  const SoldaEntalhe s =
      VerificarSoldaEntalhe(g_, fw_, {Mm(kDimensoesBanzo[ulam ? 2 : 3]), Aco(kElementoBanzo, "fy")});
  if (laminada) Marcar(1031);
  if (laminada) w_.Vazia();
  Titulo1("Verificação da solda entre a chapa de gousset e o banzo");
  Titulo2("Resistência de cálculo da solda e verificação da segurança");
  w_.Vazia();
  w_.Valor("FRS = ", w_.Tensao(s.v.F), "Tensão resultante na solda");
  const std::string_view separador = laminada ? "= " : " = ";
  w_.FiguraValor("NO_PAR_30.bmp", separador, w_.Tensao(s.fyd));
  w_.FiguraValor("NO_PAR_31.bmp", separador, w_.Tensao(s.fwd));
  if (laminada) w_.Vazia();
  w_.Linha("FRd = " + w_.Tensao(s.v.R));
  w_.Marca(s.v.passa, "NO_PAR_32.bmp", "NO_PAR_33.bmp");
  if (laminada) Marcar(1032);
  w_.Razao("NO_PAR_34.bmp", s.v.razao);
}

// ----- The gusset plate (both families)

void Calculo::ChapaDeGousset(bool laminada) {
  // Progress codes of the two families: buckling, forces, normal stress, shear, section, bending
  // range, MRd line, bending ratio.
  const std::array<int, 8> p = laminada ? std::array<int, 8>{1033, 1034, 1035, 1037, 1038, 1040, 1040, 1042}
                                        : std::array<int, 8>{2020, 2021, 2022, 2023, 2024, 2025, 2026, 2027};
  Marcar(p[0]);
  const ChapaGousset c =
      VerificarChapaGousset(g_, f_.rb_parafusada->Checked(), checks::ModuloElasticidade(ConstrucaoAtual()));
  const std::string_view sep = laminada ? "= " : " = ";
  w_.Vazia();
  Titulo1(laminada ? "Verificações da chapa de gousset" : "Verificação da chapa de gousset");
  Titulo2("Verificação da flambagem local");
  w_.Vazia();
  w_.FiguraValor("NO_PAR_35.bmp", sep, w_.Numero(c.flambagem.lambda), "Parâmetro de esbeltez da chapa de gousset");
  w_.FiguraValor("NO_PAR_36.bmp", sep, w_.Numero(c.flambagem.lambdaLim),
                 "Parâmetro de esbeltez limite da chapa de gousset");
  w_.Marca(c.flambagem.passa, "NO_PAR_36a.bmp", "NO_PAR_36b.bmp");

  Marcar(p[1]);
  Marcar(p[2]);
  w_.Vazia();
  Titulo2("Verificação da tensão normal");
  w_.Vazia();
  const auto linhaFb = [&] { w_.Valor("fb = ", w_.Tensao(c.fb), "Tensão normal resultante na chapa de gousset"); };
  if (laminada) linhaFb();
  w_.FiguraValor("NO_PAR_37.bmp", sep, w_.Tensao(c.normal.R));
  if (!laminada) linhaFb();
  w_.Marca(c.normal.passa, "NO_PAR_38.bmp", "NO_PAR_39.bmp");
  if (laminada) Marcar(1036);
  w_.Razao("NO_PAR_40.bmp", c.normal.razao);

  Marcar(p[3]);
  w_.Vazia();
  Titulo2("Verificação da tensão cisalhante");
  w_.Vazia();
  const auto linhaFv = [&] { w_.Valor("Fv = ", w_.Tensao(c.Fv), "Tensão cisalhante resultante na chapa de gousset"); };
  if (laminada) linhaFv();
  w_.Valor("Anv = ", w_.Area(c.Anv), "Área líquida sujeita ao cisalhamento");
  w_.FiguraValor("NO_PAR_41.bmp", sep, w_.Tensao(c.cisalhante.R));
  if (!laminada) linhaFv();
  Fim(c.cisalhante, "NO_PAR_42.bmp", "NO_PAR_43.bmp", "NO_PAR_44.bmp");

  Marcar(p[4]);
  if (laminada) Marcar(1039);
  w_.Vazia();
  Titulo2("Verificação da flexão na chapa");
  w_.Vazia();
  w_.Valor("Md = ", w_.Momento(c.Md), "Momento fletor resultante na chapa de gousset");
  if (laminada) {
    w_.Valor("Wr = ", w_.Modulo(c.Wx), "Módulo de resistência elástico");
    w_.Valor("Zx = ", w_.Modulo(c.Zx), "Módulo de resistência plástico");
  } else {
    w_.Valor("Wx = ", w_.Modulo(c.Wx));
    w_.Valor("Zx = ", w_.Modulo(c.Zx));
  }
  w_.Valor("Mpl = ", w_.Momento(c.Mpl), "Momento fletor de plastificação");
  w_.Valor("Mr = ", w_.Momento(c.Mr), "Momento fletor correspondente ao início do escoamento");
  w_.Valor("Mcr = ", w_.Momento(c.Mcr), "Momento fletor de flambagem elástica");
  w_.FiguraValor("NO_PAR_45.bmp", sep, w_.Numero(c.lambda), "Parâmetro de esbeltez");
  w_.FiguraValor("NO_PAR_46.bmp", sep, w_.Numero(c.lambdaP), "Parâmetro de esbeltez correspondente à plastificação");
  w_.FiguraValor("NO_PAR_47.bmp", sep, w_.Numero(c.lambdaR),
                 "Parâmetro de esbeltez correspondente ao início do escoamento");
  Marcar(p[5]);
  constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kFaixas = {
      std::pair{"NO_PAR_48.bmp", "NO_PAR_49.bmp"}, std::pair{"NO_PAR_50.bmp", "NO_PAR_51.bmp"},
      std::pair{"NO_PAR_52.bmp", "NO_PAR_53.bmp"}};
  const auto& [primeira, segunda] = kFaixas[c.faixa - 1];
  w_.Figura(primeira);
  Marcar(p[6]);
  w_.FiguraValor(segunda, " = ", w_.Momento(c.flexao.R));
  Marcar(p[7]);
  Fim(c.flexao, "NO_PAR_54.bmp", "NO_PAR_55.bmp", "NO_PAR_56.bmp");
}

// ----- Formed shapes: the members' bolts

void Calculo::MembrosFormados() {
  Marcar(2001);
  w_.Vazia();
  w_.Titulo3Nivel1("Ligação entre as diagonais e montante com a chapa de gousset");
  const std::array<std::string_view, 2> rasgamentos = {"Rasgamento entre furos", "Rasgamento entre furo e borda"};
  for (int indice = 0; indice < 2; ++indice) {
    w_.Titulo3Nivel2(rasgamentos[indice]);
    w_.Vazia();
    for (const TextosMembro& t : kMembros) {
      if (!Presente(t.numero)) continue;
      const ParafusosMembro& m = membros_[t.numero];
      Marcar(t.progressoFormado[indice]);
      const float lf = indice == 0 ? m.s : m.e;
      const float lfLivre = indice == 0 ? lfEntreFuros(m.s, m.d) : lfBorda(m.e, m.d);
      // A member's bolt carries its axial force alone, all of it along the row.
      const float Fm = ForcaPorParafuso(m.N, m.n);
      const Rasgamento r = VerificarRasgamentoParte(Fm, Fm, lf, lfLivre, m.d, m.t, m.fu, ns_);
      const bool laminado = ChapaAcimaDoFormado(m.t);
      w_.Titulo3Nivel3(t.contribuicao);
      w_.Vazia();
      w_.Valor(t.Fp, w_.Forca(r.Fp), "Força nos parafusos " + std::string(t.onde));
      w_.Valor(t.e, w_.Comprimento(lf), "Distância entre furos " + std::string(t.onde));
      if (laminado) w_.Valor("lf = ", w_.Comprimento(lfLivre), "Distância livre do furo");
      w_.FiguraValor(laminado ? "FF_PAR_01b.bmp" : "FF_PAR_01.bmp", " = ", w_.Forca(r.v.R));
      if (indice == 0 && t.numero == 1) Marcar(2003);
      Fim(r.v, "FF_PAR_02.bmp", "FF_PAR_03.bmp", "FF_PAR_04.bmp");
      w_.Vazia();

      // The gusset plate at the member's bolts: NBR 8800:2008, 6.3.3.3 with its clear distance.
      const float lfg = indice == 0 ? lfEntreFuros(m.s, m.d) : lfBorda(m.l, m.d);
      const Pressao g = VerificarPressao(r.Fp, lfg, m.d, g_.tg, g_.fu);
      w_.Titulo3Nivel3(std::string(t.contribuicao) + " na chapa de gousset");
      w_.Vazia();
      w_.Valor(t.Fp, w_.Forca(g.Fp), "Força nos parafusos " + std::string(t.onde));
      w_.FiguraValor(indice == 0 ? "NO_PAR_11.bmp" : "NO_PAR_11b.bmp", " = ", w_.Comprimento(lfg),
                     "Distância entre furos na chapa de gousset");
      w_.FiguraValor("NO_PAR_12a.bmp", " = ", w_.Forca(g.v.R));
      Fim(g.v, "FF_PAR_02.bmp", "FF_PAR_03.bmp", "FF_PAR_04.bmp");
      w_.Vazia();
    }
  }

  w_.Titulo3Nivel2("Pressão de contato");
  w_.Vazia();
  for (const TextosMembro& t : kMembros) {
    if (!Presente(t.numero)) continue;
    const ParafusosMembro& m = membros_[t.numero];
    Marcar(t.progressoFormado[2]);
    const Verificacao v = VerificarPressaoFormado(ForcaPorParafuso(m.N, m.n), m.d, m.t, m.fu, ns_);
    w_.Titulo3Nivel3(t.contribuicao);
    w_.Vazia();
    w_.Valor(t.dp, w_.Comprimento(m.d), "Diâmetro dos parafusos " + std::string(t.onde));
    w_.FiguraValor("FF_PAR_05.bmp", " = ", w_.Forca(v.R));
    Fim(v, "FF_PAR_02.bmp", "FF_PAR_03.bmp", "FF_PAR_04.bmp");
    w_.Vazia();
  }

  BlocosMembros(false);

  const float gama = GamaParafuso(parafuso_);
  Marcar(2012);
  w_.Titulo3Nivel2("Força cortante no parafuso");
  w_.FiguraValor("FF_PAR_06.bmp", " = ", w_.Numero(gama));
  w_.Vazia();
  for (const TextosMembro& t : kMembros) {
    if (!Presente(t.numero)) continue;
    const ParafusosMembro& m = membros_[t.numero];
    Marcar(t.progressoFormado[3]);
    const float tParte = std::max(m.t, g_.tg);  // the member and the gusset plate
    const CisalhamentoFormado c =
        VerificarCisalhamentoFormadoEmChapa(ForcaPorParafuso(m.N, m.n), m.d, fub_, gama, ns_, rosca_, comum_, tParte);
    w_.Titulo3Nivel3(t.contribuicao);
    w_.Vazia();
    w_.Valor(t.Ap, w_.Area(c.Ap), "Área da seção transversal dos parafusos " + std::string(t.onde));
    w_.FiguraValor(FiguraCorteFormado(tParte), " = ", w_.Forca(c.v.R));
    Fim(c.v, "FF_PAR_09.bmp", "FF_PAR_10.bmp", "FF_PAR_11.bmp");
    w_.Vazia();
  }
}

// ----- Formed shapes: the gusset bolted to the chord

void Calculo::LigacaoParafusadaFormada() {
  Marcar(2028);
  Marcar(2029);
  // Each share of the bolt's force FR tears out towards what lies in its own direction: the share
  // along the chord towards the next hole and the edge e2, the share across it towards the nearer
  // edge e3 or e4; FR bears on the hole (NBR 8800:2008, 6.3.3.3; past the cold-formed range too).
  const float FR = ForcaResultante(g_);
  const float Fh = ForcaHorizontalPorParafuso(g_), Fv = ForcaVerticalPorParafuso(g_);
  w_.Vazia();
  Titulo1("Ligação entre a chapa de gousset e o banzo");
  struct Rasgo {
    std::string_view titulo;
    float lf, lfLivre;
    int progresso;
    float Fp;
  };
  const float ev = BordaVertical(g_);
  const Rasgo rasgos[] = {
      {"Rasgamento entre furos", g_.s2, lfEntreFuros(g_.s2, g_.dp), 2029, Fh},
      {"Rasgamento entre furo e borda (na direção horizontal)", g_.e2, lfBorda(g_.e2, g_.dp), 2030, Fh},
      {"Rasgamento entre furo e borda (na direção vertical)", ev, lfBorda(ev, g_.dp), 2032, Fv}};
  const bool laminada = ChapaAcimaDoFormado(g_.tg);
  bool primeiro = true;
  for (const Rasgo& r : rasgos) {
    Marcar(r.progresso);
    const float Fp = r.Fp;
    const Rasgamento v = VerificarRasgamentoParte(Fp, FR, r.lf, r.lfLivre, g_.dp, g_.tg, g_.fu, 1.0f);
    if (!primeiro) w_.Vazia();
    primeiro = false;
    Titulo2(r.titulo);
    w_.Vazia();
    w_.FiguraValor(laminada ? "FF_PAR_01a.bmp" : "FF_PAR_01.bmp", " = ", w_.Forca(v.v.R));
    w_.Valor("Fp = ", w_.Forca(Fp), "Força nos parafusos");
    if (laminada) w_.Valor("lf = ", w_.Comprimento(r.lfLivre), "Distância livre do furo");
    w_.Valor("e = ", w_.Comprimento(r.lf), "Distância entre furos");
    Fim(v.v, "FF_PAR_02.bmp", "FF_PAR_03.bmp", "FF_PAR_04.bmp");
  }

  Marcar(2033);
  const Verificacao pressao = VerificarPressaoFormado(FR, g_.dp, g_.tg, g_.fu, 1.0f);
  w_.Vazia();
  Titulo2("Pressão de contato (esmagamento)");
  w_.Vazia();
  w_.Valor("dp = ", w_.Comprimento(g_.dp), "diâmetro do parafuso na chapa de gousset");
  w_.FiguraValor("FF_PAR_05.bmp", " = ", w_.Forca(pressao.R));
  Fim(pressao, "FF_PAR_02.bmp", "FF_PAR_03.bmp", "FF_PAR_04.bmp");

  Marcar(2034);
  const float gama = GamaParafuso(parafuso_);
  w_.Vazia();
  Titulo2("Força cortante no parafuso");
  Marcar(2035);
  w_.FiguraValor("FF_PAR_06.bmp", " = ", w_.Numero(gama));
  w_.Vazia();
  Marcar(2036);
  const CisalhamentoFormado c = VerificarCisalhamentoFormadoEmChapa(FR, g_.dp, fub_, gama, 1.0f, rosca_, comum_, g_.tg);
  w_.Valor("Ap = ", w_.Area(c.Ap), "Área da seção transversal dos parafusos");
  w_.FiguraValor(FiguraCorteFormado(g_.tg), " = ", w_.Forca(c.v.R));
  Fim(c.v, "FF_PAR_09.bmp", "FF_PAR_10.bmp", "FF_PAR_04.bmp");

  Marcar(2037);
  const BlocoFormado b = VerificarBlocoFormado(g_, ResultanteNoBanzo(g_));
  w_.Vazia();
  Titulo2("Verificação do Colapso por Rasgamento em Bloco");
  w_.Vazia();
  w_.Valor("Anv = ", w_.Area(b.a.Anv), "Área líquida sujeita ao cisalhamento");
  w_.Valor("Ant = ", w_.Area(b.a.Ant), "Área líquida sujeita à tração");
  w_.Valor("Agv = ", w_.Area(b.a.Agv), "Área bruta sujeita ao cisalhamento");
  w_.Valor("Agt = ", w_.Area(b.a.Agt), "Área bruta sujeita à tração");
  w_.Figura(b.primeiroPar ? "FF_PAR_12.bmp" : "FF_PAR_14.bmp");
  Marcar(2038);
  w_.FiguraValor(b.primeiroPar ? "FF_PAR_13.bmp" : "FF_PAR_15.bmp", " = ", w_.Forca(b.RdPar));
  w_.FiguraValor("FF_PAR_13a.bmp", " = ", w_.Forca(b.FrRd));
  w_.Valor("Rbs = ", w_.Forca(b.v.R), "A menor das resistências ao rasgamento em bloco");
  Fim(b.v, "FF_PAR_16.bmp", "FF_PAR_17.bmp", "FF_PAR_04.bmp");
}

}  // namespace

bool Tflig41::Calcular() {
  Calculo calculo(*this);
  return calculo.Executar();
}

}  // namespace pelvarn::truss_bolted
