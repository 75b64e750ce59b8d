#include "vuzarod/engines/AcVuzarodmento.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <span>
#include <sstream>
#include <string>

#include "app/checks/ContagemParafusos.h"
#include "platform/sys/FileLookup.h"
#include "platform/sys/Paths.h"
#include "platform/text/Encoding.h"
#include "platform/text/NumberText.h"
#include "vuzarod/drawing/DbText.h"
#include "vuzarod/engines/DesenhoDeLigacao.h"
#include "vuzarod/parts/DChapa.h"

namespace pelvarn {

namespace ac {

namespace {

// A key's text as the message shows it: a control byte (a NUL above all, which would end the
// message before the key's name) is written as \xNN.
std::string TextoVisivel(std::string_view texto) {
  constexpr unsigned char kPrimeiroVisivel = 0x20, kApagar = 0x7F;
  std::string visivel;
  for (const char c : texto) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= kPrimeiroVisivel && byte != kApagar) {
      visivel.push_back(c);
      continue;
    }
    constexpr char kHex[] = "0123456789ABCDEF";
    visivel += "\\x";
    visivel.push_back(kHex[byte >> 4]);
    visivel.push_back(kHex[byte & 0xF]);
  }
  return visivel;
}

}  // namespace

ErroDeConversao::ErroDeConversao(std::string_view chave, std::string_view texto, std::string_view tipo)
    : std::runtime_error("'" + TextoVisivel(texto) + "' is not a valid " + std::string(tipo) + " value (" +
                         TextoVisivel(chave) + ")") {}

ErroDeConversao ErroDeConversao::ValorDesconhecido(std::string_view chave, std::string_view texto) {
  return ErroDeConversao("'" + TextoVisivel(texto) + "' is not a value the drawing knows (" + TextoVisivel(chave) +
                         ")");
}

ErroDeConversao ErroDeConversao::NaoPositivo(std::string_view chave, std::string_view texto) {
  return ErroDeConversao("'" + TextoVisivel(texto) + "' is not above zero (" + TextoVisivel(chave) + ")");
}

ErroDeConversao ErroDeConversao::VaoLongoDemais(std::string_view chave, std::string_view texto, double maximoM) {
  return ErroDeConversao("'" + TextoVisivel(texto) + "' is beyond the longest span of " + text::FloatToStr(maximoM) +
                         " m (" + TextoVisivel(chave) + ")");
}

ErroDeConversao ErroDeConversao::FuroJuntoAoRecorte(std::string_view chaves, double e, double minimo) {
  return ErroDeConversao("the bolt row " + std::string(chaves) + " puts a hole " + text::FormatFloat(e, "0.##") +
                         " mm from the cope's cut edge, less than the " + text::FormatFloat(minimo, "0.##") +
                         " mm of NBR 8800:2008, Tabela 14");
}

ErroDeConversao ErroDeConversao::ConectoresForaDaZona(int n, double larguraMm, double fileiraMm, double zonaMm) {
  return ErroDeConversao("the " + std::to_string(n) + " connectors " + text::FormatFloat(larguraMm, "0.##") +
                         " mm wide (nconectores) need " + text::FormatFloat(fileiraMm, "0.##") +
                         " mm side by side, beyond the connector zone of " + text::FormatFloat(zonaMm, "0.##") + " mm");
}

ErroDeConversao ErroDeConversao::TrelicaSemAlma(double alturaMm, double almaMm, double folgaMm) {
  return ErroDeConversao("the truss depth of " + text::FormatFloat(alturaMm, "0.##") +
                         " mm (Altura_trelica) leaves " + text::FormatFloat(almaMm, "0.##") +
                         " mm of web between the chords, its members stopping " + text::FormatFloat(folgaMm, "0.##") +
                         " mm short of each chord");
}

namespace {

// What a value of the parameter lines must be.
enum class Faixa {
  Positiva,     // a size (mm, cm) or a count of parts
  NaoNegativa,  // a count that may be none
  Vao,          // the span, m: positive, at most kVaoMaximoM
};
struct LimiteDoParametro {
  std::string_view chave;
  Faixa faixa;
};
constexpr LimiteDoParametro kLimitesDaViga[] = {
    {"Edit1->Vao", Faixa::Vao},
    {"Quantidade", Faixa::Positiva},
    {"Vg_Quantidade", Faixa::NaoNegativa},
    {"nconectores", Faixa::Positiva},
    {"dis_conectores", Faixa::Positiva},
    {"Edit8->altura", Faixa::Positiva},
    {"Edit9->largura_mesa", Faixa::Positiva},
    {"Edit10->espessura_mesa", Faixa::Positiva},
    {"Edit11->espessura_alma", Faixa::Positiva},
    {"Edit12->largura_mesa_inf", Faixa::Positiva},
    {"Edit13->espessura_mesa_inf", Faixa::Positiva},
    {"pesototal", Faixa::NaoNegativa},  // kg/m; 0 or none: the beam weighed by its drawn section
};
// The connector's sizes, by the type "Conec->tipo" draws: cold-formed channel, rolled channel, stud.
constexpr std::string_view kMedidasDoUFormado[] = {"Conec->d", "Conec->b", "Conec->t", "Conec->Lcs"};
constexpr std::string_view kMedidasDoULaminado[] = {"Conec->d", "Conec->bf", "Conec->tf", "Conec->tw", "Conec->Lcs"};
constexpr std::string_view kMedidasDoStud[] = {"Conec->Diam", "Conec->H"};
// The keys of a support, after its prefix ("Ap_" for alike supports, "Ap_e_" and "Ap_d_" for distinct
// ends): the supporting member and the bolt row of every support, a single plate's thickness, the leg
// and thickness of cold-formed angles (rolled ones are looked up by their designation).
constexpr std::string_view kMedidasDoApoio[] = {"bw", "bfc", "tw", "tfc", "bft", "tft", "diam_parafuso",
                                                "ab_parafuso", "af_parafuso", "num_parafuso"};
constexpr std::string_view kMedidasDaChapaDeApoio[] = {"sp_esp"};
constexpr std::string_view kMedidasDasCantoneirasDobradas[] = {"cantff_aba", "cantff_esp"};
constexpr std::string_view kPrefixoUnico[] = {"Ap_"};
constexpr std::string_view kPrefixosDistintos[] = {"Ap_e_", "Ap_d_"};

void ExigeNaFaixa(const vcl::TStrings& lista, std::string_view chave, Faixa faixa) {
  const std::string texto = lista.Values(chave);
  if (texto.empty()) return;
  const float v = Real(lista, chave);
  if (faixa == Faixa::NaoNegativa ? v < 0.0F : !(v > 0.0F)) throw ErroDeConversao::NaoPositivo(chave, texto);
  if (faixa == Faixa::Vao && v > kVaoMaximoM) throw ErroDeConversao::VaoLongoDemais(chave, texto, kVaoMaximoM);
}

}  // namespace

void ExigeMedidasValidas(const vcl::TStrings& parametros) {
  const vcl::TStrings& P = parametros;
  for (const LimiteDoParametro& l : kLimitesDaViga) ExigeNaFaixa(P, l.chave, l.faixa);
  // A size is refused only where the drawing reads it: a file may write every key, 0 where unused.
  const auto exige = [&P](std::span<const std::string_view> chaves, std::string_view prefixo) {
    for (std::string_view chave : chaves) ExigeNaFaixa(P, std::string(prefixo) + std::string(chave), Faixa::Positiva);
  };
  switch (static_cast<int>(Real(P, "Conec->tipo"))) {
    case kConectorUFormado: exige(kMedidasDoUFormado, ""); break;
    case kConectorULaminado: exige(kMedidasDoULaminado, ""); break;
    case kConectorStudBolt: exige(kMedidasDoStud, ""); break;
    default: break;
  }
  const bool unico = Texto(P, "Ap_lado") == "UNICO";
  for (std::string_view prefixo : unico ? std::span<const std::string_view>(kPrefixoUnico)
                                        : std::span<const std::string_view>(kPrefixosDistintos)) {
    const std::string p(prefixo);
    exige(kMedidasDoApoio, prefixo);
    if (Real(P, p + "cantoneira_imagem") != 0.0F) {
      exige(kMedidasDaChapaDeApoio, prefixo);
    } else if (Texto(P, p + "tipo_cantoneira") != "0") {  // the angles' readers take "0" alone as rolled
      exige(kMedidasDasCantoneirasDobradas, prefixo);
    }
  }
}

float TextoParaReal(std::string_view texto) {
  if (texto.empty()) return 0.0F;
  bool temDigito = false;
  for (char c : texto) {
    if (std::string_view("0123456789.-eE+").find(c) == std::string_view::npos) return 0.0F;
    if (c >= '0' && c <= '9') temDigito = true;
  }
  if (!temDigito) return 0.0F;
  const double v = text::StrToFloat(texto);
  if (!(std::fabs(v) <= kMaiorModulo)) throw text::ConvertError(texto);
  return static_cast<float>(v);
}

float Real(const vcl::TStrings& lista, std::string_view chave) {
  const std::string texto = vcl::NameIndexOf(lista).Values(chave);
  try {
    return TextoParaReal(texto);
  } catch (const text::ConvertError&) {
    throw ErroDeConversao(chave, texto, "floating point");
  }
}

int32_t RealInteiro(const vcl::TStrings& lista, std::string_view chave) {
  const float v = Real(lista, chave);
  // A count or a code is a whole number ("2.0" is 2; "2.5" bolts, beams or panels are none), and one
  // beyond a 32-bit integer has nothing to stand for.
  if (!checks::NumeroInteiro(v) || !(std::fabs(v) < 2147483648.0F)) {
    throw ErroDeConversao(chave, vcl::NameIndexOf(lista).Values(chave), "integer");
  }
  return static_cast<int32_t>(v);
}

int32_t ContagemDeParafusos(const vcl::TStrings& lista, std::string_view chave) {
  const int32_t n = RealInteiro(lista, chave);
  if (n > kMaximoDeFurosPorLinha || n < -kMaximoDeFurosPorLinha) {
    throw ErroDeConversao::ValorDesconhecido(chave, vcl::NameIndexOf(lista).Values(chave));
  }
  return n;
}

int InteiroOuPadrao(const vcl::TStrings& lista, std::string_view chave, int padrao) {
  const std::string texto = vcl::NameIndexOf(lista).Values(chave);
  if (const std::optional<int> n = InteiroEscrito(texto)) return *n;
  const std::optional<double> v = text::TryStrToFloat(texto);
  if (!v) {
    // Nothing written keeps the default; anything else written must be read, not passed over.
    if (texto.find_first_not_of(" \t") == std::string::npos) return padrao;
    throw ErroDeConversao(chave, texto, "integer");
  }
  // The whole-number rule of typed counts, in the single precision the lines are read in.
  const float n = static_cast<float>(*v);
  if (!checks::NumeroInteiro(n) || !(std::fabs(n) < 2147483648.0F)) throw ErroDeConversao(chave, texto, "integer");
  return static_cast<int>(n);
}

int InteiroEstrito(const vcl::TStrings& lista, std::string_view chave) {
  const std::string texto = vcl::NameIndexOf(lista).Values(chave);
  if (const std::optional<int> n = InteiroEscrito(texto)) return *n;
  throw ErroDeConversao(chave, texto, "integer");
}

double RealEstrito(const vcl::TStrings& lista, std::string_view chave) {
  const std::string texto = vcl::NameIndexOf(lista).Values(chave);
  const std::optional<double> v = text::TryStrToFloat(texto);
  if (v && std::fabs(*v) <= kMaiorModulo) return *v;
  throw ErroDeConversao(chave, texto, "floating point");
}

std::string Texto(const vcl::TStrings& lista, std::string_view chave) { return vcl::NameIndexOf(lista).Values(chave); }

std::optional<MedidasDeCantoneira> ProcuraCantoneira(std::string_view designacao) {
  for (const LinhaDeCantoneira& linha : TabelaCantoneiras) {
    if (designacao == linha.designacao) {
      return MedidasDeCantoneira{text::StrToFloat(linha.aba), text::StrToFloat(linha.espessura)};
    }
  }
  return std::nullopt;
}

double EspessuraDaChapaDeApoio(const vcl::TStrings& lista, const std::string& prefixo) {
  const std::string chave = prefixo + "sp_esp";
  const double espessura = Real(lista, chave);
  if (!(espessura > 0.0)) throw ErroDeConversao::ValorDesconhecido(chave, vcl::NameIndexOf(lista).Values(chave));
  return espessura;
}

std::string MultiplicaQuantidade(std::string_view quantidade, int fator) {
  const std::int64_t n = InteiroEscrito(quantidade).value_or(0);
  return std::to_string(n * fator);
}

}  // namespace ac

namespace {

constexpr const char* kArquivoDeConfiguracao = "det_config.txt";
constexpr const char* kLadoUnico = "UNICO";
constexpr const char* kModeloAlmaCheia = "0";
constexpr double kMetro = 1000.0;  // mm
constexpr double kOrigemDaElevacao = 1500.0;  // height of the elevation's beam axis on the sheet
constexpr double kOrigemDaVistaGeral = 5000.0;  // the general view's, at the top of the sheet

// The support's reference line stands this far beyond half the supporting flange.
constexpr double kFolgaDoApoio = 20.0;  // mm

// The support offset of a beam end on the web of a supporting beam.
double AfastamentoDoApoio(double bfc, double espessuraAlma) { return bfc * 0.5 + kFolgaDoApoio - espessuraAlma * 0.5; }

// The most connectors one row may hold. The row is drawn piece by piece, so a count far beyond
// any sheet's (the 32-bit largest, say) would only run the drawing out of memory.
constexpr int kMaisConectoresNaLinha = 10000;

// A real field of the input record and the key it is read from.
struct CampoReal {
  const char* chave;
  double CV_AC_det::*campo;
};
constexpr CampoReal kDimensoesDoConector[] = {
    {"Conec->d", &CV_AC_det::conec_d},       {"Conec->b", &CV_AC_det::conec_b},   {"Conec->t", &CV_AC_det::conec_t},
    {"Conec->Diam", &CV_AC_det::conec_diam}, {"Conec->H", &CV_AC_det::conec_H},   {"Conec->bf", &CV_AC_det::conec_bf},
    {"Conec->tf", &CV_AC_det::conec_tf},     {"Conec->tw", &CV_AC_det::conec_tw}, {"Conec->Lcs", &CV_AC_det::conec_lcs},
};
constexpr CampoReal kDimensoesDaViga[] = {
    {"Edit8->altura", &CV_AC_det::altura},
    {"Edit9->largura_mesa", &CV_AC_det::largura_mesa},
    {"Edit10->espessura_mesa", &CV_AC_det::espessura_mesa},
    {"Edit11->espessura_alma", &CV_AC_det::espessura_alma},
    {"Edit12->largura_mesa_inf", &CV_AC_det::largura_mesa_inf},
    {"Edit13->espessura_mesa_inf", &CV_AC_det::espessura_mesa_inf},
};

// A value a drawing knows only from its list; anything else ends the drawing with the key's message.
void ExigeValorConhecido(bool conhecido, std::string_view chave, const std::string& texto) {
  if (!conhecido) throw ac::ErroDeConversao::ValorDesconhecido(chave, texto);
}

}  // namespace

// ---- the engine ----

CAcVuzarodmento::CAcVuzarodmento() = default;

CAcVuzarodmento::~CAcVuzarodmento() = default;

bool CAcVuzarodmento::Solida() const { return vcl::NameIndexOf(Parametros).Values("Modelo") == kModeloAlmaCheia; }

void CAcVuzarodmento::Limpa() { CVuzarodmento::Limpa(); }

std::filesystem::path CAcVuzarodmento::CaminhoDaConfiguracao() const {
  if (!ArquivoDeConfiguracao.empty()) return ArquivoDeConfiguracao;
  return sys::FindFileNoCase(sys::ProgramDir(), kArquivoDeConfiguracao)
      .value_or(sys::ProgramDir() / kArquivoDeConfiguracao);
}

void CAcVuzarodmento::CarregaConfiguracao() {
  const std::filesystem::path caminho = CaminhoDaConfiguracao();
  std::ifstream arquivo(caminho, std::ios::binary);
  if (!arquivo) throw std::runtime_error("Cannot open file \"" + caminho.string() + "\". No such file or directory");
  std::ostringstream bytes;
  bytes << arquivo.rdbuf();
  Configuracao.SetText(text::DecodeWindowsText(bytes.str()));
}

void CAcVuzarodmento::Vuzarodr() {
  if (Parametros.Count() == 0) return;
  const DesenhoDasPecas pecas(Desenho.get());
  CarregaConfiguracao();
  ComprimentoDesenhado = 0.0;
  ComprimentoVerdadeiro = 0.0;
  DeslocamentoEsquerdo = 0.0;
  ZonaConectoresDesenhada = 0.0;
  EscalaCotas = kEscalaCotas;
  EscalaCotasDetalhe = kEscalaCotasDetalhe;
  Posicoes.clear();
  Materiais.clear();
  LeParametros();
  DefineEscala();
  if (Solida()) {
    // --- general view
    DesenhaVistaGeral(0.0, kOrigemDaVistaGeral);
    // --- cross-section of the beam
    DesenhaSecaoViga(0.0, 0.0);
    // --- elevation, its end connections, plan view and support views
    DesenhaElevacao(0.0, kOrigemDaElevacao);
    // --- supported beams (they read the drawn length the elevation leaves)
    DesenhaVigasApoiadas(0.0, kOrigemDaVistaGeral);
  } else {
    DesenhaTrelica();
  }
  // --- dimension chain of the elevation
  CotasElevacao(0.0, kOrigemDaElevacao);
  AdicionaParafusos();
  if (Solida()) {
    ListaMaterial();
  } else {
    ListaMaterialTrelica();
  }
  DesenhaBordaDaFolha();
  Salva();
}

// A second CAD reader (LibreCAD) draws a text's strokes taller than its height and prints the page to
// the drawing's extents, so the titles at the top of the sheet lost their upper part: the sheet's
// border, clear of everything drawn, keeps every text inside the printed page.
void CAcVuzarodmento::DesenhaBordaDaFolha() {
  constexpr double kFolgaDaBorda = 100.0;  // mm, more than the tallest text's overshoot
  CvxDXFExport& modelo = *Desenho->Model();
  modelo.UpdateExtents();
  const auto finito = [](double v) { return std::isfinite(v) ? v : 0.0; };
  const double x0 = finito(modelo.extentsMinimum.x) - kFolgaDaBorda, y0 = finito(modelo.extentsMinimum.y) - kFolgaDaBorda;
  const double x1 = finito(modelo.extentsMaximum.x) + kFolgaDaBorda, y1 = finito(modelo.extentsMaximum.y) + kFolgaDaBorda;
  Desenho->SetLayer("0");
  const double cantos[5][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}};
  for (int i = 1; i < 5; ++i) {
    Desenho->AddLine(cantos[i - 1][0], cantos[i - 1][1], cantos[i][0], cantos[i][1], kCorPorCamada, "BYLAYER");
  }
}

void CAcVuzarodmento::DesenhaTrelica() {
  LeBarrasTrelica();
  GeometriaTrelica();
  // Every truss view reads the one set-up of the drawn truss and its supports, and the members'
  // bill lines the lengths it draws.
  PreparaArranjoTrelica();
  MaterialDasBarrasDaTrelica();
  constexpr double kAcimaDaTrelica = 5000.0, kElevacaoInferior = 1500.0;
  const double origens[2] = {altura_trelica + kAcimaDaTrelica, kElevacaoInferior};
  for (double y : origens) DesenhaDiagonais(0.0, y);
  if (TrelicaComMontantes()) {
    for (double y : origens) DesenhaMontantes(0.0, y);
  }
  for (double y : origens) DesenhaBanzos(0.0, y);
  // --- upper elevation: the top chord on its supports
  DesenhaApoiosTrelica(0.0, origens[0]);
  // --- lower elevation: the truss between its supports, then its callouts and chord-end plan, the
  // support sections and the supporting-beam detail
  DesenhaElevacaoTrelica(0.0, kElevacaoInferior);
  DesenhaChamadasEPlantaTrelica(0.0, kElevacaoInferior);
  DesenhaSecoesDeApoioTrelica(0.0, kElevacaoInferior);
  DesenhaDetalheDaVigaDeApoio(0.0, kElevacaoInferior);
  // --- cross-section
  DesenhaCorteTrelica(0.0, kElevacaoInferior);
  // --- supported beams, above the truss (they read the drawn length the detail leaves), their labels
  // under the upper elevation's lowest chain, whatever the chords' sizes
  constexpr double kVigasAcimaDaTrelica = 4000.0, kRotulosSobACadeia = 50.0;
  const double sobACadeia = CadeiaMaisBaixaDoBanzoInferior(0.0, origens[0]) - kRotulosSobACadeia;
  DesenhaVigasApoiadas(0.0,
                       std::min(altura_trelica + kVigasAcimaDaTrelica, sobACadeia - AlcanceDosRotulosDasVigasApoiadas()));
}

void CAcVuzarodmento::DefineEscala() {
  VaoMm = Dados.vao;
  Escala = 1.0;
  if (ac::InteiroOuPadrao(Configuracao, "Limite", 0) == 1) {
    const double vaoMaximo = ac::Real(Configuracao, "Limite_max");
    // Without a positive longest span there is nothing to compress to: full length.
    if (vaoMaximo > 0.0 && VaoMm > vaoMaximo) Escala = vaoMaximo / VaoMm;
  }
  // The truss is always drawn at full length.
  if (!Solida()) Escala = 1.0;
}

double CAcVuzarodmento::EspessuraDaCantoneira(std::string_view prefixo) const {
  const std::string p(prefixo);
  if (ac::InteiroOuPadrao(Parametros, p + "tipo_cantoneira", 0) != 0) return ac::Real(Parametros, p + "cantff_esp");
  const std::string chave = p + "medida_cantoneira";
  const std::string designacao = vcl::NameIndexOf(Parametros).Values(chave);
  const std::optional<ac::MedidasDeCantoneira> medidas = ac::ProcuraCantoneira(designacao);
  ExigeValorConhecido(medidas.has_value(), chave, designacao);
  return medidas->espessura;
}

void CAcVuzarodmento::LeApoio(std::string_view prefixo, double& bw, double& bfc, double& tw, int32_t& imagem1) {
  const std::string p(prefixo);
  bw = ac::Real(Parametros, p + "bw");
  bfc = ac::Real(Parametros, p + "bfc");
  tw = ac::Real(Parametros, p + "tw");
  imagem1 = ac::InteiroOuPadrao(Parametros, p + "imagem1", kApoioAlmaDeViga);
  ExigeValorConhecido(imagem1 >= kApoioAlmaDeViga && imagem1 <= kApoioMesaDePilar, p + "imagem1",
                      vcl::NameIndexOf(Parametros).Values(p + "imagem1"));
}

void CAcVuzarodmento::LeParametros() {
  CV_AC_det& r = Dados;
  const vcl::TStrings& P = Parametros;
  ac::ExigeMedidasValidas(P);
  r.apoios_distintos = vcl::NameIndexOf(P).Values("Ap_lado") != kLadoUnico;
  r.vao = ac::Real(P, "Edit1->Vao") * kMetro;
  const int comForma = ac::InteiroOuPadrao(P, "rb_st", 0);
  const int nervurasPerpendiculares = comForma == 1 ? ac::InteiroOuPadrao(P, "rb_pe", 0) : 0;
  r.forma_perpendicular = comForma == 1 && nervurasPerpendiculares == 1 ? 1 : 0;
  for (const CampoReal& c : kDimensoesDoConector) r.*c.campo = ac::Real(P, c.chave);
  // Kept with the record; the connector row counts the beam's connectors ("nconectores") instead, so
  // that the row drawn, its label and the bill agree (ConectoresAoLongoDaViga).
  r.c_linha = ac::InteiroOuPadrao(P, "c_linha", 0);
  ExigeValorConhecido(r.c_linha <= kMaisConectoresNaLinha, "c_linha", vcl::NameIndexOf(P).Values("c_linha"));
  r.nconec_linha = ac::InteiroOuPadrao(P, "nconec_linha", 0);
  r.nconectores = ac::InteiroOuPadrao(P, "nconectores", 0);
  ExigeValorConhecido(r.nconectores <= kMaisConectoresNaLinha, "nconectores", vcl::NameIndexOf(P).Values("nconectores"));
  r.single_plate = ac::RealInteiro(Configuracao, "single_plate");
  r.tipo_perfil = TipoDoPerfil(vcl::NameIndexOf(P).Values("perfil"));
  for (const CampoReal& c : kDimensoesDaViga) r.*c.campo = ac::Real(P, c.chave);
  r.dis_conectores = ac::Real(P, "dis_conectores");

  const auto placa = [&P](const std::string& chave) { return ac::InteiroOuPadrao(P, chave, 0) != 0 ? 1 : 0; };
  if (r.apoios_distintos) {
    LeApoio("Ap_e_", r.ap_e_bw, r.ap_e_bfc, r.ap_e_tw, r.ap_e_imagem1);
    r.ap_e_afast_apoio = AfastamentoDoApoio(r.ap_e_bfc, r.espessura_alma);
    LeApoio("Ap_d_", r.ap_d_bw, r.ap_d_bfc, r.ap_d_tw, r.ap_d_imagem1);
    r.ap_d_afast_apoio = AfastamentoDoApoio(r.ap_d_bfc, r.espessura_alma);
    r.ap_e_cantoneira_imagem = placa("Ap_e_cantoneira_imagem");
    r.ap_d_cantoneira_imagem = placa("Ap_d_cantoneira_imagem");
    r.ap_e_cant_esp = r.ap_e_cantoneira_imagem == 1 ? 0.0 : EspessuraDaCantoneira("Ap_e_");
    r.ap_d_cant_esp = r.ap_d_cantoneira_imagem == 1 ? 0.0 : EspessuraDaCantoneira("Ap_d_");
  } else {
    LeApoio("Ap_", r.ap_e_bw, r.ap_e_bfc, r.ap_e_tw, r.ap_e_imagem1);
    r.ap_d_imagem1 = r.ap_e_imagem1;
    if (r.ap_e_imagem1 == kApoioAlmaDeViga) {
      r.ap_e_afast_apoio = AfastamentoDoApoio(r.ap_e_bfc, r.espessura_alma);
      r.ap_d_afast_apoio = r.ap_e_afast_apoio;
    }
    r.ap_d_bw = r.ap_e_bw;
    r.ap_d_bfc = r.ap_e_bfc;
    r.ap_d_tw = r.ap_e_tw;
    r.ap_e_cantoneira_imagem = placa("Ap_cantoneira_imagem");
    r.ap_d_cantoneira_imagem = r.ap_e_cantoneira_imagem;
    if (r.ap_e_cantoneira_imagem == 0) {
      r.ap_e_cant_esp = EspessuraDaCantoneira("Ap_");
    } else {
      r.ap_e_cant_esp = 0.0;
      r.single_plate = ac::InteiroOuPadrao(Configuracao, "single_plate", 1);
    }
    r.ap_d_cant_esp = r.ap_e_cant_esp;
  }
  // Plate variants 0, 1 and 2 are the ones drawn; an end on a plate needs one of them.
  if (r.ap_e_cantoneira_imagem == 1 || r.ap_d_cantoneira_imagem == 1) {
    ExigeValorConhecido(r.single_plate >= 0 && r.single_plate <= 2, "single_plate",
                        vcl::NameIndexOf(Configuracao).Values("single_plate"));
  }
}

// ---- small drawing services ----

namespace {

// A label's second and third lines, from the leader's end: their ends left or their starts right of it,
// and below it.
constexpr double kRecuoEsquerdo = 100.0, kRecuoDireito = 79.0;
constexpr double kPrimeiraLinha = 25.0, kSegundaLinha = 75.0;
constexpr int kAnexoDaNotaEsquerda = 9, kAnexoDaNotaDireita = 7;

}  // namespace

double CAcVuzarodmento::AlcanceDoRotulo(const std::string& texto1, const std::string& texto2, double altura, int lado) {
  vxDbMText medida;
  medida.height = altura;
  const bool esquerda = lado == 0;
  return std::max(LeaderNoteReach(esquerda ? kAnexoDaNotaEsquerda : kAnexoDaNotaDireita, medida.DrawnWidth(texto1)),
                  (esquerda ? kRecuoEsquerdo : kRecuoDireito) + medida.DrawnWidth(texto2));
}

void CAcVuzarodmento::EscreveRotulo(double x1, double y1, double x2, double y2, const std::string& texto1,
                                    const std::string& texto2, double altura, int lado, int cor) {
  EscreveRotuloDuplo(x1, y1, x2, y2, texto1, texto2, {}, altura, lado, cor);
}

void CAcVuzarodmento::EscreveRotuloDuplo(double x1, double y1, double x2, double y2, const std::string& texto1,
                                         const std::string& texto2, const std::string& texto3, double altura,
                                         int lado, int cor) {
  const bool esquerda = lado == 0;
  Desenho->AddLeader(x1, y1, x2, y2, 256, texto1, altura, cor, esquerda ? kAnexoDaNotaEsquerda : kAnexoDaNotaDireita);
  const double x = esquerda ? x2 - kRecuoEsquerdo : x2 + kRecuoDireito;
  const int anexo = esquerda ? 6 : 4;
  Desenho->AddMText(x, y2 - kPrimeiraLinha, texto2, altura, cor, anexo, 0.0, "STANDARD");
  if (!texto3.empty()) Desenho->AddMText(x, y2 - kSegundaLinha, texto3, altura, cor, anexo, 0.0, "STANDARD");
}

void CAcVuzarodmento::LinhaEixo(double x1, double y1, double x2, double y2) {
  Desenho->SetLayer("EIXO");
  Desenho->AddLine(x1, y1, x2, y2, 5, "BYLAYER");
  Desenho->SetLayer("PERFIL");
}

void CAcVuzarodmento::DesenhaFolga(double x, double y, double t, double r) {
  const double meioFuro = r + ac::Real(Configuracao, "folga_p") / 2.0;
  Desenho->SetLayer("PERFIL");
  Desenho->AddSolidRectangle(x - meioFuro, y - t / 2.0, x + meioFuro, y + t / 2.0, 256);
  Desenho->AddLine(x, y - 2.0 * meioFuro, x, y + 2.0 * meioFuro, 5, "BYLAYER");
}

namespace {

constexpr double kAfastamentoDaCota = 150.0;
constexpr int kCotaVertical = 2;

}  // namespace

void CAcVuzarodmento::CotasSeguidas(double xh, double yTop, double xEdge, double yFirst, double yEnd, double s, int n,
                                    int swap) {
  const double escala = EscalaCotasDetalhe;
  const bool troca = swap != 0;
  Desenho->AddDimension(kAfastamentoDaCota, xEdge, yTop, xh, yFirst, 256, kCotaVertical, troca, "", escala);
  for (int i = 0; i <= n - 2; ++i) {
    Desenho->AddDimension(kAfastamentoDaCota, xh, yFirst - i * s, xh, yFirst - (i + 1) * s, 256, kCotaVertical, troca,
                          "", escala);
  }
  const double ultimo = n > 0 ? yFirst - (n - 1) * s : yFirst;
  Desenho->AddDimension(kAfastamentoDaCota, xh, ultimo, xh, yEnd, 256, kCotaVertical, troca, "", escala);
}

void CAcVuzarodmento::CotasFuracao(double xh, double yTop, double xEdge, double yFirst, double yEnd, double s, int n,
                                   int tipo) {
  const double escala = EscalaCotas;
  const bool troca = tipo != 0 && tipo != 3;
  const double recuo = tipo == 1 ? xh - xEdge : xEdge - xh;
  const double afastamento = tipo == 3 || tipo == 4 ? kAfastamentoDaCota : kAfastamentoDaCota + recuo;
  Desenho->AddDimension(kAfastamentoDaCota, xEdge, yTop, xh, yFirst, 256, kCotaVertical, troca, "", escala);
  for (int i = 0; i <= n - 2; ++i) {
    Desenho->AddDimension(afastamento, xh, yFirst - i * s, xh, yFirst - (i + 1) * s, 256, kCotaVertical, troca, "",
                          escala);
  }
  const double ultimo = n > 0 ? yFirst - (n - 1) * s : yFirst;
  Desenho->AddDimension(kAfastamentoDaCota, xh, ultimo, xEdge, yEnd, 256, kCotaVertical, troca, "", escala);
}

void CAcVuzarodmento::OrdenaPosicoes(std::vector<PosicaoNaCadeia>& lista) {
  std::stable_sort(lista.begin(), lista.end(),
                   [](const PosicaoNaCadeia& a, const PosicaoNaCadeia& b) { return a.desenhada < b.desenhada; });
}

std::vector<std::string> CAcVuzarodmento::TextosDaCadeia(const std::vector<PosicaoNaCadeia>& posicoes) {
  std::vector<std::string> textos;
  if (posicoes.empty()) return textos;
  const double origem = posicoes.front().verdadeira;
  // Rounded from the running sum: no link's error adds to the next one's.
  const auto arredondada = [origem](const PosicaoNaCadeia& p) { return std::round(p.verdadeira - origem); };
  for (std::size_t i = 1; i < posicoes.size(); ++i) {
    textos.push_back(text::FormatFloat(arredondada(posicoes[i]) - arredondada(posicoes[i - 1]), "0"));
  }
  return textos;
}

double CAcVuzarodmento::CentroFuracao(double espacamento, int n, double inicio) {
  if (n <= 0) return inicio + espacamento / 2.0;
  return inicio + (n - 1) * espacamento / 2.0;
}

void RecarregaMembro(CDPerfil& perfil, int tipo, double d, double bf, double tf, double tw, double B, double t) {
  perfil.Tipo = tipo;
  perfil.d = d;
  perfil.bf = bf;
  perfil.tf = tf;
  perfil.tw = tw;
  perfil.B = B;
  perfil.t = t;
  perfil.CompletaDimensoes();
}

void CarregaMembro(CDPerfil& perfil, int tipo, double d, double bf, double tf, double tw, double B, double t) {
  perfil.Limpa();
  RecarregaMembro(perfil, tipo, d, bf, tf, tw, B, t);
}

void CarregaParDeCantoneiras(CDPerfil& perfil, int tipo, double aba, double espessura, double afastamento) {
  CarregaMembro(perfil, tipo, aba, 0.0, 0.0, espessura, afastamento, 0.0);
}

float ComprimentoFuracao(float ab, float af, int n) { return 2.0F * ab + static_cast<float>(n - 1) * af; }

double CotaLigacao(double ytop, double bw, double tfc, double H, bool trelica) {
  constexpr double kFolga = 20.0;  // mm below the supporting flange
  if (bw <= H) return ytop - bw / 2.0;
  if (trelica) return ytop - H - tfc - kFolga;
  return ((ytop - tfc - kFolga) + (ytop - H)) / 2.0;
}

double CAcVuzarodmento::CotaLigacao(double ytop, double bw, double tfc) const {
  if (!Solida()) return pelvarn::CotaLigacao(ytop, bw, tfc, AlturaBarra(kBanzoSuperior), true);
  return pelvarn::CotaLigacao(ytop, bw, tfc, ac::Real(Parametros, "Edit8->altura"), false);
}

}  // namespace pelvarn
