// Tflignt::VerificaNoDiagonais: the node of two braces (and a montante) welded to the chord, gap
// nodes (cases A, C) and overlap nodes (B, D), written into the report section by section from
// the node checks (Espacamentos.h, Resistencia.h, Flexao.h, Eficiencia.h, Soldas.h).

#include <cmath>
#include <string>

#include "app/checks/UnidadesInternas.h"
#include "app/dialogs/F_aco.h"
#include "app/report/Tfrtf.h"
#include "connections/tubular/Eficiencia.h"
#include "connections/tubular/EscritaNo.h"
#include "connections/tubular/F_lignt.h"
#include "connections/tubular/Flexao.h"
#include "connections/tubular/Resistencia.h"
#include "connections/tubular/Soldas.h"

namespace pelvarn::tubular {

namespace {

constexpr int kEstiloFalha = 5;
constexpr float kNoventaGraus = 90.0f;

// The form's columns of the four members.
struct ColunaMembro {
  std::string_view elemento;
  int d, b, t, N;
};
constexpr ColunaMembro kColunas[] = {
    {"Banzo", 17, 18, 10, 25}, {"Diagonal 1", 19, 20, 47, 7}, {"Diagonal 2", 15, 16, 48, 8}, {"Montante", 13, 14, 28, 12}};

// The first step code of each case; the sections' codes follow from it.
struct CodigosCaso {
  Caso caso;
  int cabecalho, excentricidade, resistencia, corte, interacao, eficiencia;
};
constexpr CodigosCaso kCodigos[] = {
    {Caso::A, 1001, 1016, 1021, 1030, 1044, 1047},
    {Caso::B, 2001, 2014, 2016, 2024, 2034, 2036},
    {Caso::C, 3001, 3020, 3025, 3033, 3050, 3053},
    {Caso::D, 4001, 4011, 4013, 4023, 4035, 4036},
};

const CodigosCaso* CodigosDe(char letra) {
  for (const CodigosCaso& c : kCodigos) {
    if (letra == "ABCD"[static_cast<int>(c.caso)]) return &c;
  }
  return nullptr;
}

constexpr std::string_view kNomeBraco[] = {"", "Diagonal 1", "Diagonal 2", "Montante"};

std::string Figura(int numero) { return "tubNOVA_" + std::to_string(numero) + ".bmp"; }

struct Prelude {
  No no;
  float fu[4]{};
  float Ag0 = 0, fw = 0, NSd0 = 0, NSdop = 0, MSdop = 0;
  float M[4]{};  // in-plane moments of the braces 1..3
};

Prelude LerEntradas(Tflignt& f) {
  const ValoresEntrada& v = f.Valores();
  const checks::UnidadesExibicao u{f.TextoUnidade(true, false), f.TextoUnidade(false, true)};
  Tfaco& aco = *f.DialogoAco();
  Prelude pr;
  No& no = pr.no;
  no.E = checks::ModuloElasticidade(ConstrucaoAtual());
  switch (f.TipoMarcado()) {
    case TipoLigacaoNo::Gap: no.tipo = TipoNo::DiagonalDiagonalGap; break;
    case TipoLigacaoNo::Overlap: no.tipo = TipoNo::DiagonalDiagonalOverlap; break;
    case TipoLigacaoNo::DiagonalMontanteDiagonal: no.tipo = TipoNo::DiagonalMontanteDiagonal; break;
    default: no.tipo = TipoNo::DiagonalDiagonal; break;
  }
  Membro* membros[] = {&no.banzo, &no.diagonal1, &no.diagonal2, &no.montante};
  for (int i = 0; i < 4; ++i) {
    const ColunaMembro& c = kColunas[i];
    const IndiceMembro indice = i == 0 ? kBanzo : static_cast<IndiceMembro>(i == 3 ? kMontante : i - 1);
    const Secao s = f.SecaoMembro(indice);
    Membro& m = *membros[i];
    const bool girado = f.Membro(indice).orientacao->Checked();
    m.h = checks::ComprimentoInterno(v.Real(girado ? c.b : c.d));
    m.b = s.forma == Forma::Circular ? m.h : checks::ComprimentoInterno(v.Real(girado ? c.d : c.b));
    m.t = checks::ComprimentoInterno(v.Real(c.t));
    m.caixa = s.caixa;
    m.circular = s.forma == Forma::Circular;
    m.fy = checks::TensaoInterna(aco.ValorAco(c.elemento, "fy"));
    pr.fu[i] = checks::TensaoInterna(aco.ValorAco(c.elemento, "fu"));
    m.NSd = checks::ForcaInterna(v.Real(c.N), u);
    m.A = f.AreaDoMembro(indice);
  }
  pr.Ag0 = f.Ag_b;
  const float teta1 = f.Entrada(31)->Enabled() ? v.Real(31) : kNoventaGraus;
  const float teta2 = f.Entrada(32)->Enabled() ? v.Real(32) : kNoventaGraus;
  no.theta1 = static_cast<float>(teta1 * kGrausParaRadianos);
  no.theta2 = static_cast<float>(teta2 * kGrausParaRadianos);
  pr.fw = checks::TensaoInterna(v.Real(5));
  pr.M[1] = checks::MomentoInterno(v.Real(23), u);
  pr.M[2] = checks::MomentoInterno(v.Real(21), u);
  pr.M[3] = checks::MomentoInterno(v.Real(24), u);
  pr.NSd0 = checks::ForcaInterna(v.Real(11), u);
  pr.NSdop = checks::ForcaInterna(v.Real(25), u);
  pr.MSdop = checks::MomentoInterno(v.Real(27), u);
  no.g1 = checks::ComprimentoInterno(v.Real(30));
  no.g2 = checks::ComprimentoInterno(v.Real(49));
  return pr;
}

int NumeroBracos(const No& no) { return ComMontante(no) ? 3 : 2; }

// The line that says a circular brace's resistance took π/4 of the square brace's.
void NotaCircular(EscritaNo& w, const No& no, int i) {
  if (MembroDoNo(no, i).circular) w.Linha(std::string(kNomeBraco[i]) + " circular: resistência multiplicada por π/4");
}

// Validity limits, then the eccentricity of the diagonals' axes.
void Espacamentos(EscritaNo& w, const Validade& v, const No& no, const CodigosCaso& c, checks::ProgressoCalculo& p) {
  for (const ItemValidade& i : v.itens) {
    p.Marcar(i.codigo);
    w.Figura(Figura(i.figura));
    if (!i.limite) w.Acrescentar(" = " + w.Numero(static_cast<float>(i.valor)));
    if (i.limite) w.Marca(i.passou);
  }
  const std::vector<Excentricidade> es = VerificarExcentricidades(no);
  constexpr std::string_view kSimbolos[] = {"e1 = ", "e2 = "};
  constexpr std::string_view kDescricoes[] = {"Excentricidade diagonal 1", "Excentricidade diagonal 2"};
  for (std::size_t k = 0; k < es.size(); ++k) {
    p.Marcar(c.excentricidade + static_cast<int>(2 * k));
    w.Vazia();
    w.Valor(es.size() == 1 ? "e = " : kSimbolos[k], w.Comprimento(es[k].e), kDescricoes[k]);
    w.Figura(Figura(es[k].figura));
    w.Marca(es[k].passou);
  }
}

void Resistencia(EscritaNo& w, Caso caso, const TensaoBanzo& t, const Prelude& pr, const No& no) {
  w.Titulo1("Verificação da resistência");
  if (caso != Caso::A) {
    w.FiguraValor("tubos_41a.bmp", " = ", w.Forca(pr.NSdop));
    if (caso != Caso::C) w.Valor("W0 = ", w.Modulo(t.W0), "Módulo elástico da seção do banzo");
    w.FiguraValor("tubos_42a.bmp", " = ", w.Tensao(t.sigma0));
  }
  w.FiguraValor("tubos_43.bmp", " = ", w.Numero(t.n));
  constexpr std::string_view kFiguras[] = {"", "tubNOVA_88A.bmp", "tubNOVA_88B.bmp", "tubNOVA_88C.bmp"};
  const int bracos = caso == Caso::A || caso == Caso::C ? NumeroBracos(no) : 2;
  for (int i = 1; i <= bracos; ++i) {
    w.FiguraValor(kFiguras[i], " = ", w.Numero(t.kn[i].kn));
    if (!t.kn[i].passou) w.Formulario().RelatorioFalha();
  }
  if (caso != Caso::A) w.Marca(true);
  w.Vazia();
}

// Chord plastification of the gap nodes; false when a width ratio above 1 ends the check.
bool PlastificacaoAfastadaRelatorio(EscritaNo& w, Caso caso, const PlastificacaoAfastada& r, const No& no,
                                    checks::ProgressoCalculo& p) {
  if (caso == Caso::A) {
    w.Figura("tubNOVA_89.bmp");
    w.Vazia();
    constexpr std::string_view kDescricao[] = {"", "Resistência à plastificação da diagonal 1",
                                               "Resistência à plastificação da diagonal 2",
                                               "Resistência à plastificação da montante"};
    for (int i = 1; i <= NumeroBracos(no); ++i) {
      p.Marcar(1026 + i);
      if (r.recusado == i) {
        w.Linha("Condição inválida, valor deve beta" + std::to_string(i) + " ser menor que 1.");
        w.Formulario().RelatorioFalha();
        return false;
      }
      NotaCircular(w, no, i);
      w.Valor("N" + std::to_string(i) + " = ", w.Forca(r.membros[i].N), kDescricao[i]);
      w.Marca(true);
    }
    w.Vazia();
    return true;
  }
  for (int i = 1; i <= NumeroBracos(no); ++i) {
    const PlastificacaoMembro& m = r.membros[i];
    if (i == 2) w.Vazia();
    w.Linha(std::string(kNomeBraco[i]) + ":");
    switch (m.modo) {
      case ModoPlastificacao::FaceBanzo: w.FiguraValor("tubNOVA_136.bmp", " = ", w.Forca(m.Nface)); break;
      case ModoPlastificacao::CisalhamentoBanzo:
        w.FiguraValor("tubNOVA_137.bmp", " = ", w.Numero(m.alpha));
        w.Valor("Av = ", w.Area(m.Av));
        w.FiguraValor("tubNOVA_140.bmp", " = ", w.Forca(m.Nshear));
        break;
      case ModoPlastificacao::Diagonal:
        w.FiguraValor("tubNOVA_93.bmp", " = ", w.Numero(m.be));
        w.FiguraValor("tubNOVA_141.bmp", " = ", w.Forca(m.Nbrace));
        break;
    }
    w.Valor("N" + std::to_string(i) + " = ", w.Forca(m.N));
    if (m.modo != ModoPlastificacao::CisalhamentoBanzo) NotaCircular(w, no, i);
  }
  w.Marca(true);
  w.Vazia();
  return true;
}

// The box chord's axial force in each gap against its resistance under the gap's shear.
void BanzoNoAfastamentoRelatorio(EscritaNo& w, const BanzoAfastado& r) {
  w.Titulo2Nivel2("Resistência do banzo no afastamento");
  w.Vazia();
  for (int k = 1; k <= r.afastamentos; ++k) {
    const BanzoNoAfastamento& g = r.gap[k];
    if (r.afastamentos > 1) w.Linha("Afastamento g" + std::to_string(k) + ":");
    w.Valor("Av = ", w.Area(g.Av));
    w.FiguraValor("tubNOVA_140a.bmp", " = ", w.Forca(g.Vpl));
    w.Valor("VSd = ", w.Forca(g.VSd), "Esforço cortante no afastamento");
    w.FiguraValor("tubNOVA_140b.bmp", " = ", w.Forca(g.NRd));
    w.Valor("N0,gap,Sd = ", w.Forca(g.NSd), "Força normal do banzo no afastamento");
    w.Razao("tubNOVA_140c.bmp", g.razao);
    w.Vazia();
  }
}

void PlastificacaoSobrepostaRelatorio(EscritaNo& w, const PlastificacaoSobreposta& r, const No& no) {
  w.Figura("tubNOVA_93.bmp");
  w.Figura("tubNOVA_119.bmp");
  w.Figura(Figura(r.figura));
  w.Valor("be1 = ", w.Comprimento(r.be[1]));
  w.Valor("be2 = ", w.Comprimento(r.be[2]));
  w.Valor("beov1 = ", w.Comprimento(r.beov[1]));
  w.Valor("beov2 = ", w.Comprimento(r.beov[2]));
  NotaCircular(w, no, 1);
  NotaCircular(w, no, 2);
  w.Valor("N1 = ", w.Forca(r.N[1]));
  w.Valor("N2 = ", w.Forca(r.N[2]));
  w.Marca(true);
  w.Vazia();
}

void Corte(EscritaNo& w, Caso caso, const No& no, int codigo, checks::ProgressoCalculo& p) {
  const std::array<CorteMembro, 4> c = VerificarCorte(no);
  constexpr std::string_view kLargura[] = {"", "Largura efetiva da diagonal 1", "Largura efetiva da diagonal 2",
                                           "Largura efetiva da montante"};
  constexpr std::string_view kResistencia[] = {"", "Resistência ao esforço cortante da diagonal 1",
                                               "Resistência ao esforço cortante da diagonal 2",
                                               "Resistência ao esforço cortante do montante"};
  const int bracos = caso == Caso::A || caso == Caso::C ? NumeroBracos(no) : 2;
  auto largura = [&](int i) { w.Valor("bep" + std::to_string(i) + " = ", w.Comprimento(c[i].bep), kLargura[i]); };
  auto resistencia = [&](int i) {
    w.Valor("Nv" + std::to_string(i) + " = ", w.Forca(c[i].Nv), kResistencia[i]);
    NotaCircular(w, no, i);
  };
  w.Titulo1("Resistência ao corte");
  w.Figura("tubNOVA_90.bmp");
  w.Vazia();
  if (caso == Caso::A) {
    for (int i = 1; i <= bracos; ++i) {
      p.Marcar(codigo + i - 1);
      largura(i);
      resistencia(i);
    }
  } else {
    for (int i = 1; i <= bracos; ++i) {
      p.Marcar(codigo + i - 1);
      largura(i);
    }
    w.Figura("tubNOVA_91.bmp");
    w.Vazia();
    for (int i = 1; i <= bracos; ++i) resistencia(i);
  }
  if (caso == Caso::C) {
    // With a rectangular member the punching of the chord face bounds the brace's force where
    // β ≤ 1 − 1/γ (EN 1993-1-8:2005, Table 7.10): |NSd|/Nv.
    for (int i = 1; i <= bracos; ++i) {
      if (!c[i].aplicavel) continue;
      w.Vazia();
      w.Linha(std::string(kNomeBraco[i]) + ":");
      w.Razao("tubNOVA_91b.bmp", std::fabs(MembroDoNo(no, i).NSd) / c[i].Nv);
    }
  }
  if (caso != Caso::C) w.Marca(true);
}

// Which brace blocks of the bending section write a pass mark after the resistance: always, or
// only when the brace fails with its effective width.
enum class MarcaFlexao { Nenhuma, Sempre, SoLarguraEfetiva };
MarcaFlexao MarcaDe(Caso caso, int i) {
  switch (caso) {
    case Caso::A: return i == 3 ? MarcaFlexao::Nenhuma : MarcaFlexao::SoLarguraEfetiva;
    case Caso::B: return i < 3 ? MarcaFlexao::Sempre : MarcaFlexao::Nenhuma;
    case Caso::C: return i == 1 ? MarcaFlexao::Sempre : MarcaFlexao::Nenhuma;
    case Caso::D: return i == 1 ? MarcaFlexao::Sempre : (i == 2 ? MarcaFlexao::SoLarguraEfetiva : MarcaFlexao::Nenhuma);
  }
  return MarcaFlexao::Nenhuma;
}

// In-plane bending of each brace; false when a width ratio above 1 ends the check.
bool FlexaoRelatorio(EscritaNo& w, Caso caso, const Flexao& fl, const No& no) {
  constexpr std::string_view kBe[] = {"", "be1 = ", "be2 = ", "be3 = "};
  constexpr std::string_view kBeTexto[] = {"", "Largura efetiva da diagonal 1", "Largura efetiva da diagonal 2",
                                           "Largura efetiva do montante"};
  constexpr std::string_view kZ[] = {"", "Z1 = ", "Z2 = ", "Z3 = "};
  constexpr std::string_view kZTexto[] = {"", "Módulo plástico da seção da diagonal 1",
                                          "Módulo plástico da seção da diagonal 2", "Módulo plástico da seção do montante"};
  constexpr std::string_view kMip[] = {"", "Mip1 = ", "Mip2 = ", "Mip3 = "};
  constexpr std::string_view kMipTexto[] = {"", "Momento fletor resistente da diagonal 1 no plano",
                                            "Momento fletor resistente da diagonal 2 no plano",
                                            "Momento fletor resistente do montante no plano"};
  w.Vazia();
  w.Titulo2Nivel1("Resistência a flexão");
  const int bracos = caso == Caso::A || caso == Caso::C ? NumeroBracos(no) : 2;
  for (int i = 1; i <= bracos; ++i) {
    if (!fl.calculado[i]) break;
    const FlexaoMembro& m = fl.membros[i];
    if (i > 1) w.Vazia();
    w.Titulo2Nivel2(kNomeBraco[i]);
    if (i > 1) w.Vazia();
    if (m.ramo == RamoFlexao::BetaAcimaDeUm) {
      const RecusaBeta* r = RecusaDe(caso, i);
      w.Vazia();
      w.Formulario().Relatorio()->AdicionarLinha(r->texto, kEstiloFalha, EscritaCalculo::kParagrafoNormal, false);
      if (caso != Caso::D) w.Vazia();
      if (r->marcaFalha) w.Formulario().RelatorioFalha();
      if (r->termina) return false;
    }
    const MarcaFlexao marca = MarcaDe(caso, i);
    if (marca == MarcaFlexao::Sempre || (marca == MarcaFlexao::SoLarguraEfetiva && m.ramo == RamoFlexao::FalhaDiagonal)) {
      w.Marca(true);
    }
    if (m.figura == 93) {
      w.Valor(kBe[i], w.Comprimento(m.be), kBeTexto[i]);
      w.Valor(kZ[i], w.Modulo(m.Z), kZTexto[i]);
    }
    w.Figura(Figura(m.figura));
    w.Vazia();
    w.Valor(kMip[i], w.Momento(m.Mip), kMipTexto[i]);
    if (i == 3 && caso == Caso::A) w.Marca(true);
  }
  w.Vazia();
  return true;
}

// Interaction and efficiency of each brace; false when the overlap lies outside the charts.
bool InteracaoEficiencia(EscritaNo& w, Caso caso, const No& no, const Prelude& pr, const float (&NSd)[4],
                         const float (&N)[4],
                         const Flexao& fl, const TensaoBanzo& t, float Ov, const CodigosCaso& c,
                         checks::ProgressoCalculo& p) {
  const int bracos = caso == Caso::A || caso == Caso::C ? NumeroBracos(no) : 2;
  constexpr std::string_view kInteracao[] = {"", "tubNOVA_96.bmp", "tubNOVA_97.bmp", "tubNOVA_98.bmp"};
  w.Titulo2Nivel1("Interação esforço normal - flexão");
  for (int i = 1; i <= bracos; ++i) {
    p.Marcar(c.interacao + i - 1);
    if (i > 1) {
      w.Vazia();
      w.Titulo2Nivel2(kNomeBraco[i]);
    } else {
      w.Titulo2Nivel2(kNomeBraco[i]);
    }
    const Interacao r = VerificarInteracao(NSd[i], N[i], pr.M[i], fl.membros[i].Mip);
    w.Razao(kInteracao[i], r.razao);
  }
  w.Vazia();
  w.Titulo2Nivel1("Cálculo da eficiência");
  constexpr std::string_view kEficiencia[] = {"", "tubos_51-1.bmp", "tubos_51-2.bmp", "tubos_51-3.bmp"};
  constexpr std::string_view kSobreposta[] = {"", "tubNOVA_178.bmp", "tubNOVA_179.bmp"};
  for (int i = 1; i <= bracos; ++i) {
    p.Marcar(c.eficiencia + i - 1);
    if (i > 1 && caso != Caso::C) w.Vazia();
    w.Titulo2Nivel2(kNomeBraco[i]);
    // Case A keeps the chord stress factors of the resistance set-up; the others those of the
    // bending section.
    const float kn = caso == Caso::A ? t.kn[i].kn : fl.membros[i].kn;
    Eficiencia e;
    std::string_view figura = kEficiencia[i];
    if (caso == Caso::B) {
      const EficienciaSobreposta s = VerificarEficienciaSobreposta(no, i, Ov);
      if (s.semFaixa) {
        w.Vazia();
        w.Formulario().Relatorio()->AdicionarLinha(kSemFaixaDeOv, kEstiloFalha, EscritaCalculo::kParagrafoNormal, false);
        w.Vazia();
        w.Formulario().RelatorioFalha();
        return false;
      }
      w.Marca(true);
      e = s.eficiencia;
      figura = kSobreposta[i];
    } else if (caso == Caso::D) {
      e = VerificarEficienciaSobrepostaRetangular(no, i, kn);
    } else {
      e = VerificarEficienciaAfastada(no, i, kn);
    }
    if (e.foraDoAbaco) {
      w.Figura(figura);
      w.Linha(kForaDoAbaco);
      w.Formulario().RelatorioFalha();
    } else {
      w.FiguraValor(figura, " = ", w.Numero(e.Ef));
      w.ForcaNaEficiencia(e.forca, i);
    }
  }
  return true;
}

}  // namespace

bool Tflignt::VerificaNoDiagonais(char letra) {
  checks::ProgressoCalculo p(Valores());
  p.Marcar(1000);
  EscritaNo w(*this);
  const Prelude pr = LerEntradas(*this);
  const No& no = pr.no;
  const CodigosCaso* c = CodigosDe(letra);
  if (c == nullptr) {
    Relatorio()->AdicionarLinha(std::string(kSemRotina), EscritaNo::kEstiloTitulo, EscritaNo::kParagrafoNormal, false);
    return false;
  }
  const Caso caso = c->caso;
  if (caso != Caso::C) p.Marcar(c->cabecalho);
  const Validade v = VerificarEspacamentos(no, caso);
  w.Titulo1("Verificação dos espaçamentos");
  if (caso == Caso::B) w.Linha("Ov = " + w.Numero(v.Ov) + "%");
  Espacamentos(w, v, no, *c, p);

  p.Marcar(c->resistencia);
  const TensaoBanzo t = VerificarTensaoBanzo(no, v, pr.Ag0, pr.NSdop, pr.MSdop);
  Resistencia(w, caso, t, pr, no);

  w.Titulo2Nivel2("Resistência plastificação");
  w.Vazia();
  float N[4]{};
  float NSd[4] = {0.0f, no.diagonal1.NSd, no.diagonal2.NSd, no.montante.NSd};
  if (caso == Caso::A || caso == Caso::C) {
    const PlastificacaoAfastada r =
        caso == Caso::A ? VerificarPlastificacaoQuadrados(no, v, t) : VerificarPlastificacaoRetangulares(no, t);
    if (!PlastificacaoAfastadaRelatorio(w, caso, r, no, p)) return false;
    for (int i = 1; i <= 3; ++i) N[i] = r.membros[i].N;
    // With a montante the chord face bears each diagonal with the montante pulled or pushed as it.
    if (ComMontante(no)) {
      for (int i = 1; i <= 2; ++i)
        if (r.membros[i].modo == ModoPlastificacao::FaceBanzo)
          NSd[i] = ForcaNaFaceKT(NSd[i], AnguloDoBraco(no, i), no.montante.NSd, AnguloDoBraco(no, 3));
    }
    // A box chord with a rectangular member (EN 1993-1-8:2005, Table 7.10); a square node within
    // its limits is governed by the chord face (Table 7.12).
    if (caso == Caso::C && !no.banzo.circular)
      BanzoNoAfastamentoRelatorio(w, VerificarBanzoNoAfastamento(no, r, pr.Ag0, pr.NSd0, pr.NSdop));
  } else {
    const PlastificacaoSobreposta r = VerificarPlastificacaoSobreposta(no, v.Ov);
    PlastificacaoSobrepostaRelatorio(w, r, no);
    for (int i = 1; i <= 2; ++i) N[i] = r.N[i];
  }

  Corte(w, caso, no, c->corte, p);
  const Flexao fl = VerificarFlexao(no, caso, v, t);
  if (!FlexaoRelatorio(w, caso, fl, no)) return false;
  if (!InteracaoEficiencia(w, caso, no, pr, NSd, N, fl, t, v.Ov, *c, p)) return false;

  const std::vector<SoldaMembro> soldas = VerificarSoldas(no, pr.fu, pr.fw);
  w.AbrirSoldas(p, 1500);
  for (const SoldaMembro& s : soldas) {
    const int base = 1501 + 7 * (s.membro - 1);
    const CodigosSolda codigos = {1500, base, base + 1, s.membro == 1 ? base + 1 : base + 2, base + 2 + (s.membro > 1),
                                  base + 3 + (s.membro > 1), base + 4 + (s.membro > 1), base + 4 + (s.membro > 1),
                                  base + 5 + (s.membro > 1)};
    w.SoldaMembro(kNomeBraco[s.membro], s, s.membro == 1, p, codigos);
  }
  return true;
}

}  // namespace pelvarn::tubular
