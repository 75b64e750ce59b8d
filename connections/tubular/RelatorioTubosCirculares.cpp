// Tflignt::VerificaNoTubosCirculares: the node of round tubes (NoTubosCirculares.h) written into
// the report, section by section, for each brace of the node type.

#include <cmath>
#include <string>

#include "app/checks/UnidadesInternas.h"
#include "app/dialogs/F_aco.h"
#include "connections/tubular/EscritaNo.h"
#include "connections/tubular/F_lignt.h"
#include "connections/tubular/NoTubosCirculares.h"

namespace pelvarn::tubular {

namespace {

using namespace tubos_circulares;

constexpr std::string_view kNomeElemento[] = {"Banzo", "Diagonal 1", "Diagonal 2", "Montante"};
constexpr std::string_view kResistencia[] = {"", "Resistência da diagonal 1", "Resistência da diagonal 2",
                                             "Resistência do montante"};
constexpr std::string_view kRevisarEletrodo =
    "O estado limite ultimo de ruptura do metal base não pode exceder estado limite ultimo de ruptura da solda. Rever "
    "o eletrodo.";

struct Celulas {
  int d, t, teta, N, M;
};
constexpr Celulas kCelulas[] = {{17, 10, 0, 25, 27}, {19, 47, 31, 7, 23}, {15, 48, 32, 8, 21}, {13, 28, 0, 12, 24}};

Entradas LerEntradas(Tflignt& f) {
  const ValoresEntrada& v = f.Valores();
  const checks::UnidadesExibicao u{f.TextoUnidade(true, false), f.TextoUnidade(false, true)};
  Tfaco& aco = *f.DialogoAco();
  Entradas e;
  switch (f.TipoMarcado()) {
    case TipoLigacaoNo::DiagonalDiagonal: e.tipo = Tipo::DiagonalDiagonal; break;
    case TipoLigacaoNo::Overlap: e.tipo = Tipo::Overlap; break;
    case TipoLigacaoNo::DiagonalMontanteDiagonal: e.tipo = Tipo::DiagonalMontanteDiagonal; break;
    default: e.tipo = Tipo::Gap; break;
  }
  e.d0 = checks::ComprimentoInterno(v.Real(17));
  e.t0 = checks::ComprimentoInterno(v.Real(10));
  e.fy0 = checks::TensaoInterna(aco.ValorAco("Banzo", "fy"));
  e.Ag0 = f.Ag_b;
  e.fw = checks::TensaoInterna(v.Real(5));
  e.N0p = checks::ForcaInterna(v.Real(25), u);
  e.M0p = checks::MomentoInterno(v.Real(27), u);
  e.g1 = e.tipo == Tipo::DiagonalDiagonal ? 0.0f : checks::ComprimentoInterno(v.Real(30));
  e.g2 = checks::ComprimentoInterno(v.Real(49));
  // A disabled angle is the right angle, and the form shows it. The host library takes both
  // angles as typed, also from a disabled input, and leaves their texts alone.
  const bool angulosDigitados = NaBibliotecaHost();
  for (int i : {1, 2}) {
    vcl::TEdit* teta = f.Entrada(kCelulas[i].teta);
    if (!angulosDigitados && !teta->Enabled()) teta->SetText("90");
  }
  e.teta1Habilitado = f.Entrada(31)->Enabled();
  e.teta2Habilitado = f.Entrada(32)->Enabled();
  const bool ativo[] = {false, true, !f.rb_db->Checked(), f.rb_dmd->Checked()};
  for (int i = 1; i <= 3; ++i) {
    const Celulas& c = kCelulas[i];
    Braco& b = e.bracos[i];
    b.ativo = ativo[i];
    b.d = checks::ComprimentoInterno(v.Real(c.d));
    b.t = checks::ComprimentoInterno(v.Real(c.t));
    const bool montante = i == 3;
    const bool digitado = !montante && (angulosDigitados || f.Entrada(c.teta)->Enabled());
    const float graus = digitado ? v.Real(c.teta) : 90.0f;
    b.theta = static_cast<float>(graus * kGrausParaRadianos);
    b.fy = checks::TensaoInterna(aco.ValorAco(kNomeElemento[i], "fy"));
    b.fu = checks::TensaoInterna(aco.ValorAco(kNomeElemento[i], "fu"));
    b.N = checks::ForcaInterna(v.Real(c.N), u);
    b.M = checks::MomentoInterno(v.Real(c.M), u);
  }
  e.bracos[1].A = f.Ag_d1;
  e.bracos[2].A = f.Ag_d2;
  e.bracos[3].A = f.Ag_m;
  return e;
}

void Limite(EscritaNo& w, const Item& i) {
  w.Figura(i.figura);
  w.Marca(i.passou);
}

void Cabecalho1(EscritaNo& w, std::string_view texto) {
  w.Vazia();
  w.Titulo2Nivel1(texto);
  w.Vazia();
}

void Espacamentos(EscritaNo& w, const Entradas& e, const Resultado& r) {
  Cabecalho1(w, "Verificação dos espaçamentos");
  w.Itens(r.proporcoes);
  if (r.comAfastamentos) {
    const bool segundo = e.tipo == Tipo::DiagonalMontanteDiagonal;
    w.Vazia();
    w.Valor("      g1 = ", w.Comprimento(e.g1), "Afastamento entre a diagonal 1 e montante");
    w.Vazia();
    if (segundo) w.Valor("      g2 = ", w.Comprimento(e.g2), "Afastamento entre a diagonal 2 e montante");
    Limite(w, r.afastamento1);
    if (segundo) Limite(w, r.afastamento2);
  }
  if (r.excentricidade) {
    w.Valor("      e = ", w.Comprimento(r.excentricidade->e));
    w.FiguraValor("tubos_31.bmp", " = ", w.Numero(r.excentricidade->razao));
    Limite(w, r.excentricidade->limite);
  }
  for (const Item& i : r.angulos) Limite(w, i);
}

void Resistencia(EscritaNo& w, const Entradas& e, const Resultado& r) {
  Cabecalho1(w, "Verificação da resistência");
  w.FiguraValor("tubos_41a.bmp", " = ", w.Forca(e.N0p));
  w.Vazia();
  w.Valor("Wo = ", w.Modulo(r.Wo), "Módulo elástico da seção do banzo");
  w.FiguraValor("tubos_42a.bmp", " = ", w.Tensao(r.sigma0p));
  w.FiguraValor("tubos_43.bmp", " = ", w.Numero(r.n));
  w.FiguraValor("tubos_44.bmp", " = ", w.Numero(r.kn.kn));
  if (!r.kn.passou) w.Formulario().RelatorioFalha();
  w.FiguraValor("tubos_45.bmp", " = ", w.Numero(r.gamma));
  w.FiguraValor("tubos_45a.bmp", " = ", w.Numero(r.beta));
  w.FiguraValor("tubos_46.bmp", " = ", w.Numero(r.gLinha));
  w.FiguraValor("tubos_47.bmp", " = ", w.Numero(r.kg));
  if (e.tipo == Tipo::DiagonalMontanteDiagonal && e.bracos[3].ativo) {
    w.FiguraValor("tubos_46m.bmp", " = ", w.Numero(r.gLinha2));
    w.FiguraValor("tubos_47m.bmp", " = ", w.Numero(r.kg2));
  }

  w.Vazia();
  w.Titulo2Nivel2("Resistência plastificação");
  w.Vazia();
  w.Figura("tubos_48a.bmp");
  w.Vazia();
  constexpr std::string_view kN[] = {"", "N1 = ", "N2 = ", "N3 = "};
  for (int i = 1; i <= 3; ++i) {
    if (!e.bracos[i].ativo) continue;
    w.Valor(kN[i], w.Forca(r.NRd[i]), kResistencia[i]);
    w.Vazia();
  }
  w.Marca(true);

  Cabecalho1(w, "Resistência ao corte");
  w.Figura("tubos_49a.bmp");
  w.Vazia();
  constexpr std::string_view kNv[] = {"", "Nv1 = ", "Nv2 = ", "Nv3 = "};
  for (int i = 1; i <= 3; ++i) {
    if (!e.bracos[i].ativo) continue;
    w.Valor(kNv[i], w.Forca(r.Nv[i]), kResistencia[i]);
    w.Vazia();
    // The punching of the chord wall bounds the brace's force where di ≤ d0 − 2·t0 (EN 1993-1-8:2005,
    // Table 7.2): |NSd|/Nv.
    if (double(e.bracos[i].d) <= double(e.d0) - 2.0 * e.t0) {
      w.Razao("tubos_49b.bmp", std::fabs(e.bracos[i].N) / r.Nv[i]);
      w.Vazia();
    }
  }
  w.Marca(true);

  Cabecalho1(w, "Resistência à flexão");
  w.Figura("tubos_50a.bmp");
  w.Acrescentar("    Momento fletor no plano");
  w.Figura("tubos_51a.bmp");
  w.Acrescentar("    Momento fletor fora do plano");
  w.Vazia();
  constexpr std::string_view kM[] = {"", "Mip,1 = ", "Mip,2 = ", "Mip,3 = "};
  for (int i = 1; i <= 3; ++i) {
    if (!e.bracos[i].ativo) continue;
    if (i > 1) w.Vazia();
    w.Valor(kM[i], w.Momento(r.Mip[i]), kResistencia[i]);
  }
  w.Marca(true);
}

void InteracaoEficiencia(EscritaNo& w, const Entradas& e, const Resultado& r) {
  constexpr std::string_view kTitulo[] = {"", "Diagonal 1", "Diagonal 2", "Montante"};
  constexpr std::string_view kRazao[] = {"", "tubos_56A.bmp", "tubos_57A.bmp", "tubos_58A.bmp"};
  w.Vazia();
  w.Titulo2Nivel1("Iteração esforço axial - momento fletor");
  for (int i = 1; i <= 3; ++i) {
    if (!e.bracos[i].ativo) continue;
    w.Titulo2Nivel2(kTitulo[i]);
    if (i == 1) w.Vazia();
    w.Razao(kRazao[i], r.r[i]);
  }
  w.Vazia();

  constexpr std::string_view kEf[] = {"", "tubos_51.bmp", "tubos_54.bmp", "tubos_57.bmp"};
  w.Titulo2Nivel1("Verificação da eficiência");
  for (int i = 1; i <= 3; ++i) {
    if (!e.bracos[i].ativo) continue;
    if (i == 2) w.Vazia();
    w.Titulo2Nivel2(kTitulo[i]);
    w.FiguraValor(kEf[i], " = ", w.Numero(r.ef[i]));
    if (r.eficiencia.foraDoAbaco) {
      w.Linha(std::string(diagonal_banzo::kForaDoAbaco));
      w.Formulario().RelatorioFalha();
    } else {
      w.ForcaNaEficiencia(r.forcaEficiencia[i], i);
    }
  }
  w.Vazia();
}

void Soldas(EscritaNo& w, const Resultado& r, Tflignt& f, checks::ProgressoCalculo& p) {
  struct Bloco {
    int membro, celulaD;
    std::string_view titulo;
    int razaoNormal, paralela, razaoParalela;
  };
  constexpr Bloco kBlocos[] = {{1, 19, "Verificação das soldas na diagonal 1", 9050, 9051, 9052},
                               {2, 15, "Verificação das soldas na diagonal 2", 9055, 9056, 9057},
                               {3, 13, "Verificação das soldas no Montante", 9061, 9062, 9063}};
  w.Titulo3Nivel1("Verificação das soldas");
  for (const Bloco& bl : kBlocos) {
    if (!f.Entrada(bl.celulaD)->Enabled()) continue;
    const SoldaCircular& s = r.soldas[bl.membro];
    if (bl.membro > 1) w.Vazia();
    w.Titulo3Nivel2(bl.titulo);
    w.Vazia();
    w.Valor("Ls = ", w.Comprimento(s.Ls), "Comprimento de solda");
    w.Vazia();
    w.Valor("T = ", w.Forca(s.T), "Solicitação de cálculo normal ao eixo da solda");
    w.Vazia();
    w.Valor("V = ", w.Forca(s.V), "Solicitação de cálculo paralela ao eixo da solda");
    w.Vazia();
    w.Titulo3Nivel3("Estado limite último de ruptura do metal-base: solicitação normal ao eixo da solda");
    w.Vazia();
    w.FiguraValor("tubos_69.bmp", " = ", w.Forca(s.Rn));
    w.Marca(s.normalPassou, "tubos_70.bmp", "tubos_71.bmp");
    p.Marcar(bl.razaoNormal);
    w.Razao("tubos_72.bmp", s.T / s.Rn);
    p.Marcar(bl.paralela);
    w.Vazia();
    w.Titulo3Nivel3("Estado limite último de ruptura do metal-base: solicitação paralela ao eixo da solda");
    w.FiguraValor("tubos_73a.bmp", " = ", w.Forca(s.Rp));
    w.Marca(s.paralelaPassou, "tubos_74.bmp", "tubos_75.bmp");
    p.Marcar(bl.razaoParalela);
    w.Razao("tubos_76.bmp", s.V / s.Rp);
    w.Vazia();
    w.Titulo3Nivel3("Estado limite último de ruptura da solda");
    w.Vazia();
    w.Valor("tef = ", w.Comprimento(s.tef), "Espessura efetiva");
    w.FiguraValor("tubos_77.bmp", " = ", w.Forca(s.Rw));
    w.Vazia();
    for (auto [passou, certo, errado] : {std::tuple{s.soldaNormalPassou, "tubos_78.bmp", "tubos_80.bmp"},
                                         std::tuple{s.soldaParalelaPassou, "tubos_79.bmp", "tubos_81.bmp"}}) {
      w.Marca(passou, certo, errado);
      if (!passou && bl.membro == 1) {
        w.Vazia();
        w.Linha(std::string(kRevisarEletrodo));
      }
    }
    w.Resultante(s.R, s.Rw);
  }
}

}  // namespace

bool Tflignt::VerificaNoTubosCirculares() {
  checks::ProgressoCalculo p(Valores());
  p.Marcar(9001);
  EscritaNo w(*this);
  const Entradas e = LerEntradas(*this);
  const Resultado r = VerificarTubosCirculares(e, p);
  Espacamentos(w, e, r);
  Resistencia(w, e, r);
  InteracaoEficiencia(w, e, r);
  Soldas(w, r, *this, p);
  p.Marcar(9065);
  return true;
}

}  // namespace pelvarn::tubular
