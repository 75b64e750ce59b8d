// Tflignt::VerificaNoDiagonalBanzo: the node of one diagonal on the chord (NoDiagonalBanzo.h)
// written into the report, case by case, then the welds of the diagonal.

#include <cmath>
#include <string>

#include "app/checks/UnidadesInternas.h"
#include "app/dialogs/F_aco.h"
#include "connections/tubular/EscritaNo.h"
#include "connections/tubular/F_lignt.h"
#include "connections/tubular/NoDiagonalBanzo.h"

namespace pelvarn::tubular {

namespace {

using namespace diagonal_banzo;

constexpr std::string_view kResistenciaDiagonal = "Resistência da diagonal 1";
constexpr std::string_view kLarguraEfetivaDiagonal = "Largura efetiva da diagonal";
constexpr std::string_view kMomentoNoPlano = "Momento fletor no plano";

Entradas LerEntradas(Tflignt& f) {
  const ValoresEntrada& v = f.Valores();
  const checks::UnidadesExibicao u{f.TextoUnidade(true, false), f.TextoUnidade(false, true)};
  Tfaco& aco = *f.DialogoAco();
  Entradas e;
  e.E = checks::ModuloElasticidade(ConstrucaoAtual());
  e.fy0 = checks::TensaoInterna(aco.ValorAco("Banzo", "fy"));
  e.fy1 = checks::TensaoInterna(aco.ValorAco("Diagonal 1", "fy"));
  e.fu1 = checks::TensaoInterna(aco.ValorAco("Diagonal 1", "fu"));
  e.banzoCaixa = CodigoSecao(f.lbl_perfil2->Caption()) == CodigoCaixa();
  e.diagonalCaixa = CodigoSecao(f.lbl_perfil1->Caption()) == CodigoCaixa();
  const bool banzoTubo = CodigoSecao(f.lbl_perfil2->Caption()) == CodigoTubo();
  const bool diagonalTubo = CodigoSecao(f.lbl_perfil1->Caption()) == CodigoTubo();
  e.h0 = checks::ComprimentoInterno(v.Real(17));
  e.b0 = banzoTubo ? e.h0 : checks::ComprimentoInterno(v.Real(18));
  e.t0 = checks::ComprimentoInterno(v.Real(10));
  e.h1 = checks::ComprimentoInterno(v.Real(19));
  e.b1 = diagonalTubo ? e.h1 : checks::ComprimentoInterno(v.Real(20));
  e.t1 = checks::ComprimentoInterno(v.Real(47));
  e.Ag0 = f.Ag_b;
  e.A1 = f.Ag_d1;
  e.fw = checks::TensaoInterna(v.Real(5));
  e.N1 = checks::ForcaInterna(v.Real(7), u);
  e.N0p = checks::ForcaInterna(v.Real(25), u);
  e.M1 = checks::MomentoInterno(v.Real(23), u);
  e.M0p = checks::MomentoInterno(v.Real(27), u);
  e.theta1 = static_cast<float>(v.Real(31) * kGrausParaRadianos);
  return e;
}

// The chord under its force and moment: N0p, Wo, σ0p, n and kn.
void TensaoNoBanzo(EscritaNo& w, const Entradas& e, float Wo, float sigma0p, float n, const Kn& kn) {
  w.FiguraValor("tubos_41a.bmp", " = ", w.Forca(e.N0p));
  w.Vazia();
  w.Valor("Wo = ", w.Modulo(Wo), "Módulo elástico da seção do banzo");
  w.FiguraValor("tubos_42a.bmp", " = ", w.Tensao(sigma0p));
  w.FiguraValor("tubos_43.bmp", " = ", w.Numero(n));
  w.FiguraValor("tubos_44.bmp", " = ", w.Numero(kn.kn));
  if (!kn.passou) w.Formulario().RelatorioFalha();
}

void Eficiencia(EscritaNo& w, const diagonal_banzo::Eficiencia& ef) {
  w.FiguraValor("tubos_51.bmp", " = ", w.Numero(ef.ef));
  if (ef.foraDoAbaco) {
    w.Linha(std::string(kForaDoAbaco));
    w.Formulario().RelatorioFalha();
    return;
  }
  w.ForcaNaEficiencia(ef.forca, 1);
}

// Mip,Rd of a box node: the side walls, the chord face or the brace with its effective width.
void MomentoCaixa(EscritaNo& w, MomentoGoverna governa, float Mip, float beff, float Z1, std::string_view rotuloZ1) {
  switch (governa) {
    case MomentoGoverna::Lateral:
      w.FiguraValor("tubNOVA_19.bmp", "= ", w.Momento(Mip), kMomentoNoPlano);
      break;
    case MomentoGoverna::Face:
      w.FiguraValor("tubNOVA_16.bmp", "= ", w.Momento(Mip), kMomentoNoPlano);
      break;
    case MomentoGoverna::LarguraEfetiva:
      w.FiguraValor("tubNOVA_17.bmp", "= ", w.Comprimento(beff), kLarguraEfetivaDiagonal);
      w.Valor(rotuloZ1, w.Modulo(Z1), "Módulo plástico da seção");
      w.FiguraValor("tubNOVA_18.bmp", "= ", w.Momento(Mip), kMomentoNoPlano);
      break;
  }
}

void ForaDoCampo(EscritaNo& w) {
  w.Linha(std::string(kForaDoCampo));
  w.Formulario().RelatorioFalha();
}

void EscreverCasoA(EscritaNo& w, const Entradas& e, const CasoA& a) {
  w.Titulo1("Verificação dos espaçamentos");
  w.Itens(a.espacamentos);
  w.Titulo1("Verificação da resistência");
  w.FiguraValor("tubos_45.bmp", " = ", w.Numero(a.gamma));
  w.FiguraValor("tubos_45a.bmp", " = ", w.Numero(a.beta));
  TensaoNoBanzo(w, e, a.Wo, a.sigma0p, a.n, a.kn);
  w.Titulo2("Resistência plastificação");
  w.FiguraValor("tubNOVA_01.bmp", "= ", w.Forca(a.N1Rd), kResistenciaDiagonal);
  w.Vazia();
  w.Titulo1("Resistência ao corte");
  w.FiguraValor("tubNOVA_02.bmp", "= ", w.Forca(a.Nv), kResistenciaDiagonal);
  // The round chord's punching bounds the diagonal's force where d1 ≤ d0 − 2·t0 (EN 1993-1-8:2005,
  // Table 7.2): |NSd|/Nv.
  if (double(e.h1) <= double(e.h0) - 2.0 * e.t0) w.Razao("tubos_49b.bmp", std::fabs(e.N1) / a.Nv);
  w.Vazia();
  w.Titulo1("Resistência à flexão");
  w.Figura("tubos_50a.bmp");
  w.Acrescentar("    Momento fletor no plano");
  w.Vazia();
  w.Valor("Mip,1 = ", w.Momento(a.Mip), kResistenciaDiagonal);
  w.Titulo1("Iteração esforço axial - momento fletor");
  w.Razao("tubNOVA_03.bmp", a.r);
  w.Titulo1("Verificação da eficiência");
  Eficiencia(w, a.eficiencia);
}

// The line that says a round diagonal on a box chord took π/4 of the square diagonal's resistance.
void NotaCircular(EscritaNo& w, const Entradas& e) {
  if (e.banzoCaixa && !e.diagonalCaixa) w.Linha("Diagonal 1 circular: resistência multiplicada por π/4");
}

// The punching of the box chord's face bounds the diagonal's force where β ≤ 1 − 1/γ = 1 − 2·t0/b0
// (EN 1993-1-8:2005, Table 7.11): |NSd|/Nv.
void Puncao(EscritaNo& w, const Entradas& e, float beta, float Nv) {
  if (double(beta) > 1.0 - 2.0 * double(e.t0) / e.b0) return;
  w.Razao("tubNOVA_91b.bmp", std::fabs(e.N1) / Nv);
}

void EscreverCasoB(EscritaNo& w, const Entradas& e, const CasoB& b) {
  w.Titulo1("Verificação dos espaçamentos");
  w.Itens(b.espacamentos);
  w.Titulo1("Verificação da resistência");
  TensaoNoBanzo(w, e, b.Wo, b.sigma0p, b.n, b.kn);
  if (b.foraDoCampo) return ForaDoCampo(w);
  w.Titulo2("Resistência plastificação");
  w.FiguraValor("tubNOVA_14.bmp", "= ", w.Forca(b.N1Rd), kResistenciaDiagonal);
  NotaCircular(w, e);
  w.Vazia();
  w.Titulo1("Resistência ao corte");
  w.FiguraValor("tubNOVA_44.bmp", "= ", w.Comprimento(b.bep), kLarguraEfetivaDiagonal);
  w.FiguraValor("tubNOVA_15.bmp", "= ", w.Forca(b.Nv), kResistenciaDiagonal);
  NotaCircular(w, e);
  Puncao(w, e, b.beta, b.Nv);
  w.Titulo1("Resistência à flexão");
  MomentoCaixa(w, b.governa, b.Mip, b.beff, b.Z1, "z1 = ");
  w.Titulo1("Verificação da eficiência");
  Eficiencia(w, b.eficiencia);
  w.Titulo1("Iteração esforço axial - momento fletor");
  w.Razao("tubNOVA_20.bmp", b.r);
}

// The side walls at β = 1: a pushed diagonal's wall buckling stress and the chord's kn there.
void ParedeLateralDoBanzo(EscritaNo& w, const Entradas& e, const ParedeLateral& l) {
  if (e.N1 < 0) {
    w.FiguraValor("tubNOVA_42a.bmp", " = ", w.Numero(l.lambda), "Esbeltez da parede lateral do banzo");
    w.Valor("χ = ", w.Numero(l.chi));
  }
  w.FiguraValor("tubNOVA_42b.bmp", " = ", w.Tensao(l.fb), "Tensão de flambagem da parede lateral");
  w.Valor("kn = ", w.Numero(l.kn.kn));
  if (!l.kn.passou) w.Formulario().RelatorioFalha();
  w.FiguraValor("tubNOVA_42.bmp", " = ", w.Forca(l.N), "Resistência das paredes laterais do banzo");
}

void EscreverCasoC(EscritaNo& w, const Entradas& e, const CasoC& c) {
  w.Titulo1("Verificação dos espaçamentos");
  w.Itens(c.espacamentos);
  w.Titulo1("Verificação da resistência");
  TensaoNoBanzo(w, e, c.Wo, c.sigma0p, c.n, c.kn);
  if (c.foraDoCampo) return ForaDoCampo(w);
  switch (c.ramo) {
    case RamoAxial::Face: w.FiguraValor("tubNOVA_41.bmp", " = ", w.Forca(c.N1Rd)); break;
    case RamoAxial::Lateral: ParedeLateralDoBanzo(w, e, c.lateral); break;
    case RamoAxial::Interpolado:
      w.Valor("Nface,0.85 = ", w.Forca(c.Nface085), "Resistência da face do banzo em β = 0.85");
      ParedeLateralDoBanzo(w, e, c.lateral);
      w.FiguraValor("tubNOVA_43.bmp", " = ", w.Forca(c.N1Rd));
      break;
    case RamoAxial::LarguraEfetiva:
      w.FiguraValor("tubNOVA_17.bmp", " = ", w.Comprimento(c.beffAxial), kLarguraEfetivaDiagonal);
      w.FiguraValor("tubNOVA_45.bmp", " = ", w.Forca(c.N1Rd));
      break;
  }
  NotaCircular(w, e);
  w.Titulo1("Resistência ao corte");
  w.FiguraValor("tubNOVA_44.bmp", "= ", w.Comprimento(c.bep), kLarguraEfetivaDiagonal);
  w.FiguraValor("tubNOVA_15.bmp", "= ", w.Forca(c.Nv), kResistenciaDiagonal);
  NotaCircular(w, e);
  Puncao(w, e, c.beta, c.Nv);
  w.Titulo1("Resistência à flexão");
  if (!c.knFlexao.passou) {
    w.Valor("kn = ", w.Numero(c.knFlexao.kn));
    w.Formulario().RelatorioFalha();
  }
  MomentoCaixa(w, c.governa, c.Mip, c.beff, c.Z1, "Z1 = ");
  w.Titulo1("Verificação da eficiência");
  Eficiencia(w, c.eficiencia);
  w.Titulo1("Iteração esforço axial - momento fletor");
  w.Razao("tubNOVA_20.bmp", c.r);
}

}  // namespace

bool Tflignt::VerificaNoDiagonalBanzo(char caso) {
  checks::ProgressoCalculo p(Valores());
  p.Marcar(5000);
  EscritaNo w(*this);
  const Entradas e = LerEntradas(*this);
  switch (caso) {
    case 'A': EscreverCasoA(w, e, VerificarCasoA(e, Entrada(19)->Enabled(), p)); break;
    case 'B': EscreverCasoB(w, e, VerificarCasoB(e, p)); break;
    case 'C': EscreverCasoC(w, e, VerificarCasoC(e, p)); break;
    default:
      Relatorio()->AdicionarLinha(std::string(kSemRotina), EscritaNo::kEstiloTitulo, EscritaNo::kParagrafoNormal, false);
      return false;
  }
  w.Soldas("Diagonal 1", VerificarSoldaDiagonal(e, p), p, kCodigosSoldaDiagonal);
  return true;
}

}  // namespace pelvarn::tubular
