#include "app/checks/ForcasLocalizadas.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/checks/EscritaVerificacao.h"
#include "platform/sys/CalcMath.h"
#include "radevavu/Families.h"
#include "radevavu/RolledTable.h"

// kgf, cm, kgf/cm².

namespace pelvarn::checks::forcas {

namespace calc = sys::calc;

namespace {

// NBR 8800:2008, 5.7.2: the flange's force lies within this many flange thicknesses of the end.
constexpr double kExtremidadeMesa = 10.0;
// The share of a resistance left near the column end (5.7.2, 5.7.6).
constexpr double kReducaoExtremidade = 0.5;
// NBR 8800:2008, 5.7.4: ln/d up to which the end form keeps the factor 3.
constexpr double kLnSobreDLimite = 0.2;
// NBR 8800:2008, 5.7.7.1: the axial force up to which the panel takes its full VRd, over Npl.
constexpr double kLimiteAxialPainel = 0.4;

double Pot15(double x) { return x * calc::sqrt(x); }

constexpr double kMmPorCm = 10.0;

// The table prints each dimension with the decimals it needs (361, 19.8, 9.65): the fewest decimals
// that give back the stored value. A typed dimension that rounds to the printed one, within half a
// unit of its last digit, is that dimension (a section typed from an inch table, 360.68 for 361).
constexpr int kMaximoDecimaisTabela = 4;
constexpr double kResiduoDecimal = 0.01;       // of a unit of the last digit: float noise, not a digit
constexpr double kFolgaArredondamentoMm = 1.0e-4;  // a typed value read back from float

double MeiaUnidadeImpressa(float valorMm) {
  double unidade = 1.0;
  for (int decimais = 0; decimais < kMaximoDecimaisTabela; ++decimais, unidade /= 10.0) {
    const double escalado = valorMm / unidade;
    if (std::fabs(escalado - std::round(escalado)) < kResiduoDecimal) break;
  }
  return 0.5 * unidade;
}

// How the section's d, bf, tf, tw (cm) meet a row of the rolled-shape table (mm): all equal to the
// stored values, all within the printed precision, or not the row's.
enum class Encontro { Igual, NaPrecisao, Diferente };
Encontro DimensoesDaTabela(const radevavu::RolledRow& linha, const double (&dimensoes)[4]) {
  Encontro encontro = Encontro::Igual;
  for (int i = 0; i < 4; ++i) {
    const double diferenca = std::fabs(dimensoes[i] * kMmPorCm - linha.dims[i]);
    if (diferenca <= kFolgaArredondamentoMm) continue;
    if (diferenca > MeiaUnidadeImpressa(linha.dims[i]) + kFolgaArredondamentoMm) return Encontro::Diferente;
    encontro = Encontro::NaPrecisao;
  }
  return encontro;
}

}  // namespace

AlturaK KDaColuna(std::string_view designacao, double d, double bf, double tf, double tw) {
  const double dimensoes[4] = {d, bf, tf, tw};
  for (const radevavu::RolledRow& linha : radevavu::RolledRows()) {
    if (designacao != linha.designation) continue;
    if (linha.kdesMm == radevavu::kLackingDimension) break;
    const Encontro encontro = DimensoesDaTabela(linha, dimensoes);
    if (encontro == Encontro::Diferente) break;
    return {linha.kdesMm / kMmPorCm,
            encontro == Encontro::Igual ? OrigemK::TabelaLaminados : OrigemK::TabelaLaminadosNaPrecisao};
  }
  return {tf, OrigemK::EspessuraMesa};
}

ComprimentoLn LnMesaSoldada(double tf, double perna) { return {tf + 2.0 * perna, OrigemLn::MesaSoldada}; }

ComprimentoLn LnChapaDeTopo(double tf, double perna, double tch) {
  return {tf + 2.0 * perna + 2.0 * tch, OrigemLn::ChapaDeTopo};
}

ComprimentoLn LnPerfilT(double twT, double tfT) { return {twT + 2.0 * tfT, OrigemLn::PerfilT}; }

FlexaoMesa FlexaoLocalMesa(double tf, double fy, double distancia) {
  FlexaoMesa f;
  f.extremidade = distancia < kExtremidadeMesa * tf;
  f.FRd = 6.25 * tf * tf * fy * kUmSobre110;
  if (f.extremidade) f.FRd *= kReducaoExtremidade;
  return f;
}

EscoamentoAlma EscoamentoLocalAlma(double k, double ln, double tw, double fy, double d, double distancia) {
  EscoamentoAlma e;
  e.extremidade = distancia <= d;
  const double nk = e.extremidade ? 2.5 : 5.0;
  e.FRd = 1.10 * (nk * k + ln) * fy * tw * kUmSobre110;
  return e;
}

EnrugamentoAlma EnrugamentoAlmaColuna(double ln, double d, double tw, double tf, double fy, double E,
                                      double distancia) {
  EnrugamentoAlma c;
  const double razao = ln / d;
  const double esbeltez = Pot15(tw / tf);
  const double raiz = calc::sqrt(E * fy * tf / tw);
  if (distancia >= d / 2.0) {
    c.forma = FormaEnrugamento::Interna;
    c.FRd = 0.66 * tw * tw * (1.0 + 3.0 * razao * esbeltez) * raiz * kUmSobre110;
  } else if (razao <= kLnSobreDLimite) {
    c.forma = FormaEnrugamento::ExtremidadeCurta;
    c.FRd = 0.33 * tw * tw * (1.0 + 3.0 * razao * esbeltez) * raiz * kUmSobre110;
  } else {
    c.forma = FormaEnrugamento::ExtremidadeLonga;
    c.FRd = 0.33 * tw * tw * (1.0 + (4.0 * razao - 0.2) * esbeltez) * raiz * kUmSobre110;
  }
  return c;
}

FlambagemAlma FlambagemAlmaComprimida(double tw, double h, double fy, double E, double d, double distancia) {
  FlambagemAlma f;
  f.extremidade = distancia < d / 2.0;
  f.FRd = 24.0 * tw * tw * tw * calc::sqrt(E * fy) / h * kUmSobre110;
  if (f.extremidade) f.FRd *= kReducaoExtremidade;
  return f;
}

CisalhamentoPainel CisalhamentoPainelAlma(double dc, double tw, double h, double fy, double E,
                                          std::optional<double> NSd, double Npl) {
  CisalhamentoPainel p;
  p.Vpl = nbr8800::kFatorVpl * dc * tw * fy;
  p.lambda = h / tw;
  p.lambdaP = nbr8800::kFatorLambdaP * calc::sqrt(nbr8800::kKvSemEnrijecedores * E / fy);
  p.lambdaR = nbr8800::kFatorLambdaR * calc::sqrt(nbr8800::kKvSemEnrijecedores * E / fy);
  const nbr8800::CortanteResistente v = nbr8800::CortantePorFaixa(p.Vpl, p.lambda, p.lambdaP, p.lambdaR);
  p.faixa = v.faixa;
  p.VRd = v.VRd;
  p.Npl = Npl;
  p.fator = 1.0;
  if (NSd) {
    p.NSd = *NSd < 0.0 ? -*NSd : *NSd;
    if (*p.NSd > kLimiteAxialPainel * Npl) p.fator = 1.4 - *p.NSd / Npl;
  }
  p.FRd = p.VRd * p.fator;
  return p;
}

// ---------------------------------------------------------------------------------------------

namespace {

ForcaContraResistencia Contra(double FSd, double FRd, bool enrijecedores) {
  ForcaContraResistencia f;
  f.FSd = FSd;
  f.FRd = FRd;
  f.enrijecida = enrijecedores && f.PedeEnrijecedor();
  f.v = CompararDuplo(FSd, FRd);
  return f;
}

}  // namespace

VerificacaoColuna VerificarColuna(const DadosColuna& dados) {
  const Coluna& c = dados.coluna;
  VerificacaoColuna r;
  r.k = c.k;
  r.ln = dados.ln;
  const bool tracao = dados.Ft > 0.0;
  const bool compressao = dados.Fc > 0.0;

  if (tracao) {
    r.flexaoMesa = FlexaoLocalMesa(c.tf, c.fy, dados.distancia);
    double FRd = r.flexaoMesa->FRd;
    if (dados.FRdMesaPropria && *dados.FRdMesaPropria < FRd) FRd = *dados.FRdMesaPropria;
    r.mesaTracionada = Contra(dados.Ft, FRd, dados.enrijecedoresTracao);
    r.extremidade = r.extremidade || r.flexaoMesa->extremidade;
  }
  if (tracao || compressao) {
    r.escoamento = EscoamentoLocalAlma(c.k.k, dados.ln.ln, c.tw, c.fy, c.d, dados.distancia);
    if (tracao) r.almaTracionada = Contra(dados.Ft, r.escoamento->FRd, dados.enrijecedoresTracao);
    if (compressao) r.almaComprimida = Contra(dados.Fc, r.escoamento->FRd, dados.enrijecedoresCompressao);
    r.extremidade = r.extremidade || r.escoamento->extremidade;
  }
  if (compressao) {
    r.enrugamento = EnrugamentoAlmaColuna(dados.ln.ln, c.d, c.tw, c.tf, c.fy, c.E, dados.distancia);
    r.almaEnrugamento = Contra(dados.Fc, r.enrugamento->FRd, dados.enrijecedoresCompressao);
    r.extremidade = r.extremidade || r.enrugamento->forma != FormaEnrugamento::Interna;
    if (dados.compressaoNasDuasMesas) {
      r.flambagem = FlambagemAlmaComprimida(c.tw, c.h(), c.fy, c.E, c.d, dados.distancia);
      r.almaFlambagem = Contra(dados.Fc, r.flambagem->FRd, dados.enrijecedoresCompressao);
      r.extremidade = r.extremidade || r.flambagem->extremidade;
    }
  }
  r.painel = CisalhamentoPainelAlma(c.d, c.tw, c.h(), c.fy, c.E, dados.NSd, c.A * c.fy);
  r.painelForca = Contra(dados.Fv < 0.0 ? -dados.Fv : dados.Fv, r.painel.FRd, dados.enrijecedoresDiagonais);
  return r;
}

std::optional<double> VerificacaoColuna::FRdCompressao() const {
  std::optional<double> menor;
  for (const auto* f : {&almaComprimida, &almaEnrugamento, &almaFlambagem}) {
    if (*f && (!menor || (*f)->FRd < *menor)) menor = (*f)->FRd;
  }
  return menor;
}

std::optional<double> VerificacaoColuna::FRdTracao() const {
  std::optional<double> menor;
  for (const auto* f : {&mesaTracionada, &almaTracionada}) {
    if (*f && (!menor || (*f)->FRd < *menor)) menor = (*f)->FRd;
  }
  return menor;
}

namespace {

NecessidadeMesa Necessidade(std::vector<ResistenciaMesa> resistencias, std::optional<double> FSd) {
  NecessidadeMesa n;
  if (!FSd) return n;
  n.FSd = *FSd;
  n.resistencias = std::move(resistencias);
  for (const ResistenciaMesa& r : n.resistencias) {
    if (!n.FRd || r.FRd < *n.FRd) n.FRd = r.FRd;
  }
  n.necessario = n.FRd && n.FSd > *n.FRd;
  return n;
}

}  // namespace

NecessidadeMesa NecessidadeCompressao(const VerificacaoColuna& c) {
  std::vector<ResistenciaMesa> r;
  if (c.almaComprimida) r.push_back({"5.7.3", "Escoamento local da alma da coluna.", c.almaComprimida->FRd});
  if (c.almaEnrugamento) r.push_back({"5.7.4", "Enrugamento da alma da coluna.", c.almaEnrugamento->FRd});
  if (c.almaFlambagem) r.push_back({"5.7.6", "Flambagem da alma comprimida pelas duas mesas.", c.almaFlambagem->FRd});
  return Necessidade(std::move(r), c.almaComprimida ? std::optional<double>(c.almaComprimida->FSd) : std::nullopt);
}

NecessidadeMesa NecessidadeTracao(const VerificacaoColuna& c) {
  std::vector<ResistenciaMesa> r;
  if (c.mesaTracionada) {
    const bool propria = c.flexaoMesa && c.mesaTracionada->FRd < c.flexaoMesa->FRd;
    r.push_back({"5.7.2", propria ? "Flexão local da mesa da coluna (a mesa como perfil T sob os parafusos)."
                                  : "Flexão local da mesa da coluna.",
                 c.mesaTracionada->FRd});
  }
  if (c.almaTracionada) r.push_back({"5.7.3", "Escoamento local da alma da coluna.", c.almaTracionada->FRd});
  std::optional<double> FSd;
  if (c.mesaTracionada) FSd = c.mesaTracionada->FSd;
  if (c.almaTracionada) FSd = c.almaTracionada->FSd;
  return Necessidade(std::move(r), FSd);
}

BarraEnrijecedores BarraDosEnrijecedores(double bs, double ts, double tw, double L, double fy, double E) {
  // NBR 8800:2008, 5.7.9: the web strip of 25·tw acting with the stiffeners
  constexpr double kFaixaAlma = 25.0;
  BarraEnrijecedores b;
  const double largura = 2.0 * bs + tw;
  b.Ae = 2.0 * bs * ts + kFaixaAlma * tw * tw;
  b.I = ts * largura * largura * largura / 12.0 + (kFaixaAlma * tw - ts) * tw * tw * tw / 12.0;
  b.r = calc::sqrt(b.I / b.Ae);
  b.lambda0 = calc::sqrt(fy / E) * L / (kPi * b.r);
  return b;
}

double FatorChi(double lambda0) {
  // NBR 8800:2008, 5.3.3
  constexpr double kLimiteInelastico = 1.5;
  if (lambda0 <= kLimiteInelastico) return calc::pow(0.658, lambda0 * lambda0);
  return 0.877 / (lambda0 * lambda0);
}

double ResistenciaGovernante(double propria, std::optional<double> clausula) {
  return clausula && *clausula < propria ? *clausula : propria;
}

bool VerificacaoColuna::Falhou() const {
  auto falhou = [](const ForcaContraResistencia& f) { return !f.enrijecida && !(f.v.passa && f.v.razao); };
  for (const auto* f : {&mesaTracionada, &almaTracionada, &almaComprimida, &almaEnrugamento, &almaFlambagem}) {
    if (*f && falhou(**f)) return true;
  }
  return falhou(painelForca);
}

// ---------------------------------------------------------------------------------------------
// The report

namespace {

constexpr FimVerificacao kFim = {"fl57_passou.bmp", "fl57_falhou.bmp",
                                 " É necessário um par de enrijecedores (NBR 8800:2008, 5.7.9)!", "fl57_razao.bmp"};
constexpr FimVerificacao kFimPainel = {"fl57_passou.bmp", "fl57_falhou.bmp",
                                       " É necessário reforçar o painel da alma (NBR 8800:2008, 5.7.9)!",
                                       "fl57_razao.bmp"};

float F(double x) { return static_cast<float>(x); }

void Forca(Escrita& w, const ForcaContraResistencia& f, std::string_view descricao, const FimVerificacao& fim,
           std::string_view enrijecida) {
  w.Linha("FSd = " + w.Forca(F(f.FSd)) + std::string(kExplicacao) + std::string(descricao));
  if (f.enrijecida) {
    // The stiffeners of the connection take what the column cannot; their checks carry the verdict,
    // and the summary lists the check without a usage.
    w.Figura(fim.falhou, std::string(enrijecida));
    w.Formulario().RelatorioVerificacao(fim.razao, 0.0f, "", false);
    w.Vazia();
    return;
  }
  w.Fim(f.v, fim);
}

constexpr std::string_view kEnrijecida = " Os enrijecedores da ligação recebem a diferença (NBR 8800:2008, 5.7.9).";

void Resistencia(Escrita& w, std::string_view figura, double FRd) {
  w.Figura(figura, " = " + w.Forca(F(FRd)));
}

struct TextoOrigemK {
  OrigemK origem;
  std::string_view texto;
};
constexpr TextoOrigemK kOrigensK[] = {
    {OrigemK::EspessuraMesa, "Espessura da mesa da coluna (perfil soldado ou com dimensões digitadas)."},
    {OrigemK::TabelaLaminados, "kdes do perfil laminado da coluna (tabela de perfis laminados)."},
    {OrigemK::TabelaLaminadosNaPrecisao,
     "kdes do perfil laminado da coluna (tabela de perfis laminados): d, bf, tf e tw digitados iguais aos da "
     "tabela dentro da precisão impressa (meia unidade do último algarismo)."},
};

struct TextoOrigemLn {
  OrigemLn origem;
  std::string_view texto;
};
constexpr TextoOrigemLn kOrigensLn[] = {
    {OrigemLn::MesaSoldada, "tf + 2·bw: mesa da viga soldada na coluna, com as duas pernas do filete."},
    {OrigemLn::ChapaDeTopo,
     "tf + 2·bw + 2·tch: mesa da viga, as duas pernas do filete na chapa de topo e duas espessuras da chapa."},
    {OrigemLn::PerfilT, "tw,T + 2·tf,T: alma do perfil T e duas espessuras da mesa do T."},
};

template <typename Origem, typename Texto, std::size_t N>
std::string_view TextoDaOrigem(const Texto (&textos)[N], Origem origem) {
  for (const Texto& t : textos) {
    if (t.origem == origem) return t.texto;
  }
  return {};
}

// k and ln as the web checks took them, each with where it comes from.
void LinhaK(Escrita& w, const AlturaK& k) {
  w.Linha("k = " + w.Comprimento(F(k.k)) + std::string(kExplicacao) + std::string(TextoDaOrigem(kOrigensK, k.origem)));
}

void LinhaLn(Escrita& w, const ComprimentoLn& ln) {
  w.Linha("ln = " + w.Comprimento(F(ln.ln)) + std::string(kExplicacao) +
          std::string(TextoDaOrigem(kOrigensLn, ln.origem)));
}

}  // namespace

void EscreverColuna(Escrita& w, const VerificacaoColuna& c) {
  w.Vazia();
  w.Titulo1("Verificação da coluna sob forças localizadas (NBR 8800:2008, 5.7)");
  if (!c.extremidade) {
    w.Vazia();
    w.Linha("Forças aplicadas longe das extremidades da coluna (coluna contínua além da ligação).");
  }

  if (c.mesaTracionada) {
    w.Abrir("Flexão local da mesa da coluna (5.7.2)");
    Resistencia(w, c.flexaoMesa->extremidade ? "fl572e.bmp" : "fl572.bmp", c.flexaoMesa->FRd);
    if (c.mesaTracionada->FRd < c.flexaoMesa->FRd) Resistencia(w, "fl572t.bmp", c.mesaTracionada->FRd);
    Forca(w, *c.mesaTracionada, "Força de tração na mesa da coluna.", kFim, kEnrijecida);
  }

  if (c.escoamento) {
    // Each flange force ends in its own summary entry, under a heading that names its flange; the
    // second heading repeats k, ln and FRd so that each entry reads on its own.
    struct Mesa {
      const std::optional<ForcaContraResistencia>& forca;
      std::string_view titulo, descricao;
    };
    const Mesa mesas[] = {
        {c.almaTracionada, "Escoamento local da alma da coluna na mesa tracionada (5.7.3)",
         "Força de tração na mesa da coluna."},
        {c.almaComprimida, "Escoamento local da alma da coluna na mesa comprimida (5.7.3)",
         "Força de compressão na mesa da coluna."},
    };
    for (const Mesa& m : mesas) {
      if (!m.forca) continue;
      w.Abrir(m.titulo);
      LinhaK(w, c.k);
      LinhaLn(w, c.ln);
      Resistencia(w, c.escoamento->extremidade ? "fl573e.bmp" : "fl573.bmp", c.escoamento->FRd);
      Forca(w, *m.forca, m.descricao, kFim, kEnrijecida);
    }
  }

  if (c.almaEnrugamento) {
    w.Abrir("Enrugamento da alma da coluna (5.7.4)");
    LinhaLn(w, c.ln);
    constexpr std::string_view kFiguras[] = {"fl574.bmp", "fl574e.bmp", "fl574el.bmp"};
    Resistencia(w, kFiguras[static_cast<int>(c.enrugamento->forma)], c.enrugamento->FRd);
    Forca(w, *c.almaEnrugamento, "Força de compressão na mesa da coluna.", kFim, kEnrijecida);
  }

  if (c.almaFlambagem) {
    w.Abrir("Flambagem da alma da coluna comprimida pelas duas mesas (5.7.6)");
    Resistencia(w, c.flambagem->extremidade ? "fl576e.bmp" : "fl576.bmp", c.flambagem->FRd);
    Forca(w, *c.almaFlambagem, "Força de compressão em cada mesa da coluna.", kFim, kEnrijecida);
  }

  const CisalhamentoPainel& p = c.painel;
  w.Abrir("Cisalhamento no painel da alma da coluna (5.7.7)");
  w.Figura("fl577vpl.bmp", " = " + w.Forca(F(p.Vpl)));
  w.Figura("fl577l.bmp", " = " + w.Numero(F(p.lambda)));
  w.Figura("fl577lp.bmp", " = " + w.Numero(F(p.lambdaP)));
  w.Figura("fl577lr.bmp", " = " + w.Numero(F(p.lambdaR)));
  constexpr std::string_view kFaixas[] = {"fl577v1.bmp", "fl577v2.bmp", "fl577v3.bmp"};
  w.Figura(kFaixas[p.faixa - 1], " = " + w.Forca(F(p.VRd)));
  if (p.NSd) {
    w.Linha("NSd = " + w.Forca(F(*p.NSd)) + std::string(kExplicacao) + "Força axial na coluna.");
    w.Linha("Npl = " + w.Forca(F(p.Npl)) + std::string(kExplicacao) + "Força axial de plastificação da coluna.");
    w.Figura(p.fator < 1.0 ? "fl577f2.bmp" : "fl577f1.bmp", " = " + w.Forca(F(p.FRd)));
  } else {
    w.Figura("fl577f1.bmp", " = " + w.Forca(F(p.FRd)));
    w.Linha("Válida para NSd ≤ 0,4·Npl da coluna: a ligação não recebe a força axial da coluna.");
  }
  Forca(w, c.painelForca, "Força cortante no painel da alma.", kFimPainel,
        " Os enrijecedores diagonais da ligação recebem a diferença (NBR 8800:2008, 5.7.9).");
}

}  // namespace pelvarn::checks::forcas
