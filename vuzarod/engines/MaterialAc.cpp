// The bill of materials of the composite beam: the weights of plates and angle pairs, the bolt
// lines of the support connections, and the table "LISTA DE MATERIAL" of the solid-web beam and
// of the truss.

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "platform/text/NumberText.h"
#include "vuzarod/engines/AcVuzarodmento.h"

namespace pelvarn {

namespace {

constexpr double kDensidadeDoAco = 7850.0;  // kg/m3
constexpr double kMmParaM = 0.001;

// The bolts of one support connection.
struct ParafusosDoApoio {
  int32_t quantidade = 0;
  float diametro = 0.0F;
  std::string classe;  // "A307" or "A325"
};

// Bolt grades by their code.
constexpr std::array<const char*, 2> kClassesDeParafuso = {"A307", "A325"};

}  // namespace

double CAcVuzarodmento::PesoChapa(double a, double b, double c) {
  return static_cast<float>(a * kMmParaM * c * kMmParaM * kDensidadeDoAco * b * kMmParaM);
}

double CAcVuzarodmento::PesoCantoneiras(double a, double b, double c) {
  // Each angle by its section: two legs a x c that share the corner square c x c, A = c (2a - c)
  // (the rolled root fillet is not in the profile data); the pair is twice that.
  constexpr double kCantoneirasPorPar = 2.0;
  const double area = c * kMmParaM * (2.0 * a - c) * kMmParaM;  // m2
  return static_cast<float>(kCantoneirasPorPar * area * b * kMmParaM * kDensidadeDoAco);
}

namespace ac {

FormaDoStud FormaDoStudBolt(double diametro, double altura) {
  constexpr double kFracaoDoFuste = 0.75, kSobraDoFuste = 5.0;  // shank: 0.75 H + 5
  constexpr double kSobraDaCabeca = 6.0;                        // head: 2 D + 6 wide
  FormaDoStud f;
  f.alturaDoFuste = kFracaoDoFuste * altura + kSobraDoFuste;
  f.larguraDaCabeca = 2.0 * diametro + kSobraDaCabeca;
  f.alturaDaCabeca = altura - f.alturaDoFuste;
  return f;
}

double MassaDoStudBolt(double diametro, double altura) {
  // Shank and head as the cylinders the sheet draws, kg.
  const FormaDoStud f = FormaDoStudBolt(diametro, altura);
  const auto cilindro = [](double d, double h) { return std::numbers::pi / 4.0 * d * d * std::max(h, 0.0); };
  const double volume = cilindro(diametro, f.alturaDoFuste) + cilindro(f.larguraDaCabeca, f.alturaDaCabeca);  // mm3
  return volume * kMmParaM * kMmParaM * kMmParaM * kDensidadeDoAco;
}

double MassaPorMetroDoConectorU(const vcl::TStrings& parametros) {
  const vcl::TStrings& P = parametros;
  const bool laminado = Real(P, "Conec->tipo") == static_cast<float>(kConectorULaminado);
  const double dada = Real(P, "peso_perf");  // kg/m
  if (laminado && dada > 0.0) return dada;
  const double tf = Real(P, laminado ? "Conec->tf" : "Conec->t");
  CDPerfil secao;
  CarregaMembro(secao, TipoDoPerfil(laminado ? "ULAM" : "["), Real(P, "Conec->d"),
                Real(P, laminado ? "Conec->bf" : "Conec->b"), tf, laminado ? Real(P, "Conec->tw") : tf, 0.0, 0.0);
  return secao.AreaDaSecao() * kMmParaM * kMmParaM * kDensidadeDoAco;  // mm2 -> m2, kg/m
}

std::optional<double> MassaDaDesignacao(const std::string& designacao) {
  // The families whose designation is "depth x mass per metre": rolled W, welded VS, CS and CVS.
  constexpr std::array<const char*, 4> kFamiliasPelaMassa = {"W", "VS", "CS", "CVS"};
  const std::string familia = designacao.substr(0, designacao.find(' '));
  if (std::find(kFamiliasPelaMassa.begin(), kFamiliasPelaMassa.end(), familia) == kFamiliasPelaMassa.end()) {
    return std::nullopt;
  }
  const std::size_t x = designacao.find_last_of("xX");
  if (x == std::string::npos) return std::nullopt;
  std::string massa = designacao.substr(x + 1);
  massa.erase(0, massa.find_first_not_of(' '));
  massa.erase(massa.find_last_not_of(' ') + 1);
  const double valor = TextoParaReal(massa);  // kg/m
  if (valor > 0.0) return valor;
  return std::nullopt;
}

std::optional<double> MassaPorMetroDaViga(const vcl::TStrings& parametros, double areaDaSecao) {
  // The mass the designation names is the profile's own; the caller's "pesototal" (written as a whole
  // number) stands for a beam whose designation names none.
  if (const std::optional<double> nomeada = MassaDaDesignacao(Texto(parametros, "perfil"))) return nomeada;
  const double dada = Real(parametros, "pesototal");  // kg/m
  if (dada > 0.0) return dada;
  const double daSecao = areaDaSecao * kMmParaM * kMmParaM * kDensidadeDoAco;  // mm2 -> m2, kg/m
  if (daSecao > 0.0) return daSecao;
  return std::nullopt;
}

bool AbasNaAlmaParafusadas(const vcl::TStrings& configuracao) {
  return vcl::NameIndexOf(configuracao).Values("parafusada") == "1";
}

int32_t ParafusosDaLigacao(bool cantoneiras, bool abasNaAlmaParafusadas, int32_t n) {
  if (!cantoneiras) return n;  // the plate's row through the beam web
  // A pair of angles: a row in each outstanding leg against the support, and one row through
  // both legs on the web and the web between them when those legs are bolted (else welded).
  constexpr int32_t kAbasNoApoio = 2;
  return kAbasNoApoio * n + (abasNaAlmaParafusadas ? n : 0);
}

}  // namespace ac

void CAcVuzarodmento::AdicionaParafusos() {
  const bool abasNaAlma = ac::AbasNaAlmaParafusadas(Configuracao);
  const auto apoio = [&](const std::string& prefixo) {
    ParafusosDoApoio p;
    const int32_t n = ac::ContagemDeParafusos(Parametros, prefixo + "num_parafuso");
    const bool cantoneiras = ac::Real(Parametros, prefixo + "cantoneira_imagem") == 0.0F;
    // The bolts the sheet draws at this support.
    p.quantidade = ac::ParafusosDaLigacao(cantoneiras, abasNaAlma, n);
    p.diametro = ac::Real(Parametros, prefixo + "diam_parafuso");
    const std::string chave = prefixo + "tipo_parafuso";
    const int classe = ac::InteiroEstrito(Parametros, chave);
    if (classe < 0 || classe >= static_cast<int>(kClassesDeParafuso.size())) {
      throw ac::ErroDeConversao::ValorDesconhecido(chave, vcl::NameIndexOf(Parametros).Values(chave));
    }
    p.classe = kClassesDeParafuso[static_cast<std::size_t>(classe)];
    return p;
  };
  const bool unico = vcl::NameIndexOf(Parametros).Values("Ap_lado") == "UNICO";
  const ParafusosDoApoio esquerdo = apoio(unico ? "Ap_" : "Ap_e_");
  const ParafusosDoApoio direito = unico ? esquerdo : apoio("Ap_d_");
  const auto linha = [this](const ParafusosDoApoio& p, int32_t quantidade) {
    LMaterial m;
    m.quant = quantidade;
    // The bill prints the diameter as the drawing marks it, to the hundredth of a millimetre.
    m.perfil = "Paraf. " + p.classe + " \u00D8" + text::FormatFloat(p.diametro, "0.##");
    m.descricao = "Parafusos: " + p.classe;
    // A bolt's mass is in its length, which the sheet does not give: the cell stays empty rather
    // than weighing the bolts nothing.
    m.semPeso = true;
    Materiais.push_back(std::move(m));
  };
  if (esquerdo.diametro == direito.diametro && esquerdo.classe == direito.classe) {
    linha(esquerdo, esquerdo.quantidade + direito.quantidade);
  } else {
    linha(esquerdo, esquerdo.quantidade);
    linha(direito, direito.quantidade);
  }
}

void CAcVuzarodmento::JuntaLinhasIguais(std::list<LMaterial>& linhas) {
  for (auto i = linhas.begin(); i != linhas.end(); ++i) {
    for (auto proxima = std::next(i); proxima != linhas.end() && proxima->perfil == i->perfil &&
                                      proxima->compr == i->compr;
         proxima = linhas.erase(proxima)) {
      i->quant += proxima->quant;
      i->peso += proxima->peso;  // the merged line weighs all its pieces
      i->semPeso = i->semPeso || proxima->semPeso;
    }
  }
}

void CAcVuzarodmento::PrincipaisPrimeiro(std::list<LMaterial>& linhas) {
  for (auto i = linhas.begin(); i != linhas.end();) {
    const auto proxima = std::next(i);
    if (i->principal) linhas.splice(linhas.begin(), linhas, i);
    i = proxima;
  }
}

namespace {

// The table's columns: left line (from X0) and the text 20 mm to its right.
struct ColunaDaLista {
  double esquerda;
  const char* titulo;
};
constexpr std::array<ColunaDaLista, 5> kColunas = {{
    {-1500.0, "DESCRICAO"},
    {-620.0, "QUANT."},
    {-270.0, "PERFIL"},
    {680.0, "COMPR.(mm)"},
    {1100.0, "PESO(kg)"},
}};
constexpr double kMeiaLargura = 1500.0;
constexpr double kMeiaFaixaDoTitulo = 50.0;
constexpr double kBaseDoCabecalho = 130.0;  // below Y0
constexpr double kMeioDoCabecalho = 90.0;
constexpr double kAlturaDaLinha = 80.0;
constexpr double kRecuoDoTexto = 20.0;
constexpr double kAfastamentoDaLista = 500.0;
constexpr double kAlturaDoTitulo = 50.0, kAlturaDoTexto = 40.0;
constexpr int kCorDoTitulo = 1, kCorDaMoldura = 5, kCorDoCorpo = 255;

}  // namespace

void CAcVuzarodmento::ListaMaterial() {
  // The solid-web table puts the main pieces first, weights "0.##".
  DesenhaListaMaterial(true, "0.##");
}

void CAcVuzarodmento::ListaMaterialTrelica() {
  // The truss table keeps the order the lines were made, weights "0.#".
  DesenhaListaMaterial(false, "0.#");
}

void CAcVuzarodmento::DesenhaListaMaterial(bool principaisPrimeiro, const char* formatoDoPeso) {
  CvxDXFExport& modelo = *Desenho->Model();
  modelo.UpdateExtents();
  const auto finito = [](double v) { return std::isfinite(v) ? v : 0.0; };
  const double X0 = finito(modelo.extentsMaximum.x) + kAfastamentoDaLista;
  const double Y0 = finito(modelo.extentsMinimum.y) - kAfastamentoDaLista;
  const std::string nome = vcl::NameIndexOf(Parametros).Values("Nome");
  // Both tables list the order: every line for the "Quantidade" beams the sheet's titles mark
  // "(Qx)", and the table's title marks it the same way.
  const int32_t Q = ac::RealInteiro(Parametros, "Quantidade");
  const auto quantidadeEPeso = [Q, formatoDoPeso](const LMaterial& m) {
    return std::array<std::string, 2>{ac::MultiplicaQuantidade(std::to_string(m.quant), Q),
                                      m.semPeso ? std::string() : text::FormatFloat(Q * m.peso, formatoDoPeso)};
  };

  JuntaLinhasIguais(Materiais);
  if (principaisPrimeiro) PrincipaisPrimeiro(Materiais);

  CCvDXFEditor& d = *Desenho;
  const auto linha = [&d](double x1, double y1, double x2, double y2, int cor) {
    d.AddLine(x1, y1, x2, y2, cor, "BYLAYER");
  };
  const auto texto = [&d](double x, double y, const std::string& t, double altura, int cor, int anexo) {
    d.AddMText(x, y, t, altura, cor, anexo, 0.0, "STANDARD");
  };
  const double xe = X0 - kMeiaLargura, xd = X0 + kMeiaLargura;
  texto(X0, Y0, "LISTA DE MATERIAL - " + nome + "  (" + std::to_string(Q) + "x)", kAlturaDoTitulo, kCorDoTitulo, 5);
  linha(xe, Y0 + kMeiaFaixaDoTitulo, xd, Y0 + kMeiaFaixaDoTitulo, kCorDaMoldura);
  linha(xe, Y0 - kMeiaFaixaDoTitulo, xd, Y0 - kMeiaFaixaDoTitulo, kCorDaMoldura);
  linha(xe, Y0 + kMeiaFaixaDoTitulo, xe, Y0 - kMeiaFaixaDoTitulo, kCorDaMoldura);
  linha(xd, Y0 + kMeiaFaixaDoTitulo, xd, Y0 - kMeiaFaixaDoTitulo, kCorDaMoldura);

  const double yCabecalho = Y0 - kBaseDoCabecalho;
  linha(xe, Y0 - kMeiaFaixaDoTitulo, xe, yCabecalho, kCorDaMoldura);
  linha(xd, Y0 - kMeiaFaixaDoTitulo, xd, yCabecalho, kCorDaMoldura);
  linha(xe, yCabecalho, xd, yCabecalho, kCorDaMoldura);
  for (std::size_t c = 1; c < kColunas.size(); ++c) {
    linha(X0 + kColunas[c].esquerda, Y0 - kMeiaFaixaDoTitulo, X0 + kColunas[c].esquerda, yCabecalho, kCorDaMoldura);
  }
  for (const ColunaDaLista& c : kColunas) {
    texto(X0 + c.esquerda + kRecuoDoTexto, Y0 - kMeioDoCabecalho, c.titulo, kAlturaDoTexto, kCorDoCorpo, 4);
  }

  const double yFim = yCabecalho - kAlturaDaLinha * static_cast<double>(Materiais.size());
  linha(xe, yCabecalho, xe, yFim, kCorDoCorpo);
  linha(xd, yCabecalho, xd, yFim, kCorDoCorpo);
  for (std::size_t c = 1; c < kColunas.size(); ++c) {
    linha(X0 + kColunas[c].esquerda, yCabecalho, X0 + kColunas[c].esquerda, yFim, kCorDoCorpo);
  }
  int i = 1;
  for (const LMaterial& m : Materiais) {
    linha(xe, yCabecalho - kAlturaDaLinha * i, xd, yCabecalho - kAlturaDaLinha * i, kCorDoCorpo);
    const double y = Y0 - kMeioDoCabecalho - kAlturaDaLinha * i;
    const std::array<std::string, 2> qp = quantidadeEPeso(m);
    const std::array<std::string, 5> celulas = {m.descricao, qp[0], m.perfil, text::FormatFloat(m.compr, "#."), qp[1]};
    for (std::size_t c = 0; c < kColunas.size(); ++c) {
      texto(X0 + kColunas[c].esquerda + kRecuoDoTexto, y, celulas[c], kAlturaDoTexto, kCorDoCorpo, 4);
    }
    ++i;
  }
}

}  // namespace pelvarn
