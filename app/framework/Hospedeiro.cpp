// The base form in the host library build: loading a form from the host's connection record and
// storing it back, the helpers the forms' own loads and stores use, the message gate and the
// clearing of the inputs the host does not supply.

#include <cmath>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/core/Controles.h"
#include "app/core/MemoriaInsuficiente.h"
#include "app/core/Numeros.h"
#include "app/dialogs/F_aco.h"
#include "app/framework/CargaHost.h"
#include "app/framework/F_combinacoes.h"
#include "app/framework/CombinacoesHost.h"
#include "app/framework/ListaEntradas.h"
#include "app/framework/EstadoHost.h"
#include "app/framework/Tfpai.h"
#include "app/framework/TextosHost.h"
#include "app/report/Tfres.h"
#include "app/report/Tfrtf.h"
#include "platform/text/NumberText.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/Services.h"

namespace pelvarn {

namespace {

// The host's unit codes and the settings record's codes of the same units.
struct UnidadeHost {
  std::int32_t codigoHost;
  std::int32_t codigoPrograma;
};
constexpr UnidadeHost kComprimentosHost[] = {{0, 2} /* m */, {1, 1} /* cm */, {2, 0} /* mm */};
constexpr UnidadeHost kForcasHost[] = {{256, 0} /* kgf */, {257, 1} /* kN */, {258, 2} /* tf */};
constexpr std::int32_t kComprimentoHostPadrao = 1;  // cm
constexpr std::int32_t kForcaHostPadrao = 256;      // kgf
constexpr std::int32_t kCasasPadrao = 3;

// The settings record's code of a host unit code; the default's for a code not in the table.
template <std::size_t N>
std::int32_t CodigoPrograma(const UnidadeHost (&tabela)[N], std::int32_t codigoHost, std::int32_t padraoHost) {
  for (const UnidadeHost& u : tabela)
    if (u.codigoHost == codigoHost) return u.codigoPrograma;
  return CodigoPrograma(tabela, padraoHost, padraoHost);
}

// A whole number; the default for a text that is not one.
std::int32_t InteiroOuPadrao(const std::string& texto, std::int32_t padrao) {
  const std::optional<double> valor = text::TryStrToFloat(texto);
  if (!valor || *valor != std::floor(*valor) || std::fabs(*valor) > INT32_MAX) return padrao;
  return static_cast<std::int32_t>(*valor);
}

vcl::TEdit* ComoEdit(vcl::TControl* controle) { return dynamic_cast<vcl::TEdit*>(controle); }

// Progress codes of the verification over the combinations (cell 109, named by the fault
// messages of the verification driver).
constexpr std::int32_t kPassoSalvar = 9901;
constexpr std::int32_t kPassoValidar = 9902;
constexpr std::int32_t kPassoValidado = 9903;
constexpr std::int32_t kPassoCombinacao = 9910;  // + the combination's index
constexpr std::int32_t kPassoExecucao = 9920;
constexpr std::int32_t kPassoInicioCombinacao = 9921;
constexpr std::int32_t kPassoVerificar = 9922;
constexpr std::int32_t kPassoVerificado = 9923;
constexpr std::int32_t kPassoRazao = 9924;
constexpr std::int32_t kPassoFimCombinacao = 9927;
constexpr std::int32_t kPassoExecutada = 9930;
constexpr std::int32_t kPassoProxima = 9931;

// What is said of a combination that could not be verified: its number and its forces as the
// host gave them (a force the calculation cannot take, 1e20 kN where N was meant, shows there).
constexpr std::string_view kCombinacaoNaoVerificada = "A combinação {n} não pôde ser verificada ({esforcos}).";
// A force of the host that is no number stops the load: its combination and its name.
constexpr std::string_view kEsforcoNaoNumero = "O esforço \"{nome}\" da combinação {n} não é um número: '{valor}'.";
constexpr int kEstiloRelatorioNormal = 0;
constexpr int kEstiloRelatorioErrado = 5;
constexpr int kParagrafoRelatorioNormal = 0;

std::string Preencher(std::string_view modelo, std::initializer_list<std::pair<std::string_view, std::string>> campos) {
  std::string texto(modelo);
  for (const auto& [campo, valor] : campos) {
    const std::string marca = "{" + std::string(campo) + "}";
    if (const auto p = texto.find(marca); p != std::string::npos) texto.replace(p, marca.size(), valor);
  }
  return texto;
}

// The forces of the combination as "NSd1 = 45, VSd1 = 1e39".
std::string TextoDosEsforcos(const ::EST_combinacao* combinacao) {
  if (combinacao == nullptr) return {};
  const TextosHost esforcos(combinacao->esforcos);
  std::string texto;
  for (int i = 0; i < esforcos.Linhas().Count(); ++i) {
    if (!texto.empty()) texto += ", ";
    texto += esforcos.Linhas().Names(i) + " = " + esforcos.Linhas().ValueFromIndex(i);
  }
  return texto;
}

// EST_ligacao::verificada while a run has not completed, and after a completed one.
constexpr std::int32_t kVerificacaoEmAndamento = -1;
constexpr std::int32_t kVerificacaoCompleta = 1;

// The combination that governs: the first failed one (ratio kSemRazao) when one failed,
// otherwise the largest ratio, the first of equal ones.
int CombinacaoQueGoverna(const std::vector<double>& razoes) {
  for (std::size_t i = 0; i < razoes.size(); ++i)
    if (static_cast<float>(razoes[i]) == kSemRazao) return static_cast<int>(i);
  int governante = 0;
  float maior = static_cast<float>(razoes[0]);
  for (std::size_t i = 1; i < razoes.size(); ++i) {
    if (static_cast<float>(razoes[i]) > maior) {
      maior = static_cast<float>(razoes[i]);
      governante = static_cast<int>(i);
    }
  }
  return governante;
}

}  // namespace

bool VerificacaoFalhou(const EstadoHost& host) {
  return std::ranges::any_of(host.razoesCombinacao,
                             [](double razao) { return static_cast<float>(razao) == kSemRazao; });
}

::EST_combinacao* Combinacao(const CvLista* combinacoes, int i) {
  if (combinacoes == nullptr || i < 0 || i >= combinacoes->quantidade) return nullptr;
  return static_cast<::EST_combinacao*>(combinacoes->itens[i]);
}

namespace {

// The "Combinações" button of the host library build, made where a form's resource has none: its
// name by connection type (the flexible end plate calls it Button3), at the end of the tool bar,
// which every form has in the same place.
struct BotaoCombinacoes {
  int tipoLigacao;
  std::string_view nome;
};
constexpr BotaoCombinacoes kBotoesCombinacoes[] = {{10, "Button3"}};
constexpr std::string_view kBotaoCombinacoesPadrao = "Button1";
constexpr std::string_view kLegendaCombinacoes = "Combinações";
constexpr std::string_view kBarraDeFerramentas = "pai_ferramentas";

constexpr std::string_view kAvisoForcaDasCombinacoes =
    "Esforço das combinações de carregamento do modelo (botão Combinações): altere-o no modelo.";

}  // namespace

std::string FormatoCasas(int n) { return "0." + std::string(static_cast<std::size_t>(std::max(n, 0)), '#'); }

int IndiceDoItem(const vcl::TComboBox* combo, std::string_view texto) {
  if (combo == nullptr || texto.empty()) return -1;
  const vcl::TStrings& itens = combo->Items();
  for (int i = 0; i < itens.Count(); ++i)
    if (vcl::SameText(itens[i], texto)) return i;
  return -1;
}

void Tfpai::AnexarRegistroHost(::EST_ligacao* registro) {
  host_ = std::make_unique<EstadoHost>();
  host_->registro = registro;
  host_->ligacaoNova = registro != nullptr && registro->estado == kRegistroNovo;
  const int tipo = valores_.Inteiro(ValoresEntrada::kNumeroLigacao);
  host_->edicoesBloqueadas.SetType(tipo);
  host_->acosBloqueados.SetType(tipo);
  CriarBotaoCombinacoes(tipo);
  // The status line of a force input says where the combinations' forces are edited.
  for (vcl::TControl* entrada : entradas_)
    if (EntradaDeForca(tipo, entrada->Name())) entrada->SetHint(std::string(kAvisoForcaDasCombinacoes));
}

void Tfpai::CriarBotaoCombinacoes(int tipo) {
  const auto* linha = std::find_if(std::begin(kBotoesCombinacoes), std::end(kBotoesCombinacoes),
                                   [tipo](const BotaoCombinacoes& b) { return b.tipoLigacao == tipo; });
  const std::string nome(linha != std::end(kBotoesCombinacoes) ? linha->nome : kBotaoCombinacoesPadrao);
  auto* barra = Find<vcl::TToolBar>(kBarraDeFerramentas);
  if (Find<vcl::TControl>(nome) != nullptr || barra == nullptr) return;
  auto* botao = new vcl::TToolButton(this);
  botao->SetName(nome);
  botao->SetCaption(std::string(kLegendaCombinacoes));
  botao->SetParent(barra);
  botao->OnClick = [this](vcl::TObject* sender) { Button1Click(sender); };
}

bool Tfpai::EntradaBloqueada(std::string_view nome) const {
  if (host_ == nullptr) return false;
  return host_->edicoesBloqueadas.IsDenied(nome) ||
         EntradaDeForca(valores_.Inteiro(ValoresEntrada::kTipoLigacao), nome);
}

void Tfpai::CarregarDoRegistro() {
  try {
    CarregarDoHost();
  } catch (...) {
    RestaurarEventos();
    throw;
  }
  RestaurarEventos();
  // What is typed over a force would never be verified: every run writes its combination's
  // forces into these inputs, which therefore only show them, read-only and in the colour of the
  // program's inputs that take no typing.
  const int tipo = valores_.Inteiro(ValoresEntrada::kTipoLigacao);
  for (vcl::TControl* entrada : entradas_)
    if (auto* edit = dynamic_cast<vcl::TCustomEdit*>(entrada); edit != nullptr && EntradaDeForca(tipo, edit->Name())) {
      edit->SetReadOnly(true);
      edit->SetColor(kCorEntradaDesabilitada);
    }
}

void Tfpai::CarregarDoHost() {
  if (host_ == nullptr || host_->registro == nullptr) return;
  ::EST_ligacao& registro = *host_->registro;
  const TextosHost valores(registro.valores);

  host_->combinacaoGovernante = -1;
  host_->eventosSalvos.clear();
  for (vcl::TControl* entrada : entradas_) {
    vcl::TEdit* edit = ComoEdit(entrada);
    host_->eventosSalvos.push_back(edit != nullptr ? edit->OnChange : vcl::TNotifyEvent{});
    if (edit != nullptr) edit->OnChange = nullptr;
  }
  for (vcl::TControl* entrada : entradas_)
    if (valores.Contem(entrada->Name())) entrada->SetText(valores.Valor(entrada->Name()));
  for (vcl::TControl* rotulo : rotulosUnidade_)
    if (valores.Contem(rotulo->Name())) rotulo->SetCaption(valores.Valor(rotulo->Name()));

  zuz_.comprimento = CodigoPrograma(kComprimentosHost, InteiroOuPadrao(valores.Valor("UC"), kComprimentoHostPadrao),
                                    kComprimentoHostPadrao);
  zuz_.forca = CodigoPrograma(kForcasHost, InteiroOuPadrao(valores.Valor("UF"), kForcaHostPadrao), kForcaHostPadrao);
  zuz_.casas = CasasValidas(InteiroOuPadrao(valores.Valor("CasasDecimais"), kCasasPadrao));
  AtualizarFormatoNumero();
  AtualizarUnidades();

  zuz_.obr = valores.Valor("obra");
  zuz_.cli = valores.Valor("cliente");
  zuz_.tra = valores.Valor("trabalho");
  zuz_.res = valores.Valor("responsavel");

  if (registro.acos != nullptr && faco_ != nullptr)
    for (int32_t i = 0; i < registro.acos->quantidade; ++i)
      if (auto* linha = static_cast<::EST_aco*>(registro.acos->itens[i])) faco_->DefinirElementoHost(*linha);

  host_->combinacoes = registro.combinacoes;
  const int quantas = registro.combinacoes != nullptr ? registro.combinacoes->quantidade : 0;
  host_->razoesCombinacao.assign(static_cast<std::size_t>(std::max(quantas, 0)), 0.0);
  // Every force of every combination must be a number: the load stops on the first that is not.
  for (int c = 0; c < quantas; ++c) {
    const ::EST_combinacao* combinacao = Combinacao(registro.combinacoes, c);
    if (combinacao == nullptr) continue;
    const TextosHost esforcos(combinacao->esforcos);
    for (int i = 0; i < esforcos.Linhas().Count(); ++i) {
      const std::string valor = esforcos.Linhas().ValueFromIndex(i);
      if (!text::TryStrToFloat(valor))
        throw std::invalid_argument(Preencher(kEsforcoNaoNumero, {{"nome", esforcos.Linhas().Names(i)},
                                                           {"n", std::to_string(c + 1)},
                                                           {"valor", valor}}));
    }
  }
  CarregarDarozoHost();
}

void Tfpai::PreencherForcas(int indice) {
  const ForcasLigacao* forcas = ForcasDaLigacao(valores_.Inteiro(ValoresEntrada::kTipoLigacao));
  if (forcas == nullptr || host_ == nullptr) return;
  for (const ForcaCombinacao& forca : forcas->forcas) {
    if (forca.entrada.empty()) continue;
    vcl::TEdit* entrada = Find<vcl::TEdit>(forca.entrada);
    if (entrada == nullptr || (forcas->somenteHabilitadas && !entrada->Enabled())) continue;
    const bool normalDaBase = forca.nome == kNormalBase && !forcas->botaoTracao.empty();
    EscreverForcaHost(*this, *entrada, TextoDoHostPadrao(forca.nome, true, indice, forca.padrao),
                      normalDaBase ? forcas->botaoCompressao : std::string_view{},
                      normalDaBase ? forcas->botaoTracao : std::string_view{});
  }
}

void Tfpai::DefinirNormalTracao(bool tracao, std::string_view botaoCompressao, std::string_view botaoTracao) {
  if (host_ != nullptr) host_->normalTracao = tracao;
  if (auto* botao = Find<vcl::TRadioButton>(tracao ? botaoTracao : botaoCompressao)) botao->SetChecked(true);
}

int Tfpai::VerificarCombinacao(int indice) {
  valores_.DefinirInteiro(ValoresEntrada::kCodigoProgresso, kPassoInicioCombinacao);
  PreencherForcas(indice);
  host_->razaoExecucao = 0.0f;
  if (host_->registro != nullptr) host_->registro->verificada = kVerificacaoEmAndamento;
  valores_.DefinirInteiro(ValoresEntrada::kCodigoProgresso, kPassoVerificar);
  const int rc = Verificar(0);
  valores_.DefinirInteiro(ValoresEntrada::kCodigoProgresso, kPassoVerificado);
  if (rc == kVerificacaoConcluida && host_->registro != nullptr) host_->registro->verificada = kVerificacaoCompleta;
  if (rc > 0) {
    valores_.DefinirInteiro(ValoresEntrada::kCodigoProgresso, kPassoRazao);
    modificado_ = true;
    host_->razoesCombinacao.at(static_cast<std::size_t>(indice)) = host_->razaoExecucao;
    if (::EST_combinacao* combinacao = Combinacao(host_->combinacoes, indice)) combinacao->sdrd = host_->razaoExecucao;
  }
  valores_.DefinirInteiro(ValoresEntrada::kCodigoProgresso, kPassoFimCombinacao);
  return rc;
}

void Tfpai::VerificarCombinacoes() {
  EstadoHost& host = *host_;
  struct AoFim {
    EstadoHost& host;
    ~AoFim() {
      try {
        if (host.aoVerificar) host.aoVerificar();
      } catch (...) {
        // the holding window shows the ratio at its next repaint
      }
    }
  } aoFim{host};

  valores_.DefinirInteiro(ValoresEntrada::kCodigoProgresso, kPassoSalvar);
  SalvarNoHost();
  // The inputs just stored in the record were never verified: the ratio of an earlier run belongs
  // to other inputs, and a run that is refused or interrupted must not leave it standing.
  if (host.registro != nullptr) host.registro->sdrd = kSemRazao;
  const int combinacoes = host.combinacoes != nullptr ? host.combinacoes->quantidade : 0;
  for (int i = 0; i < combinacoes; ++i)
    if (::EST_combinacao* combinacao = Combinacao(host.combinacoes, i)) combinacao->sdrd = kSemRazao;
  valores_.DefinirInteiro(ValoresEntrada::kCodigoProgresso, kPassoValidar);
  if (!EntradasProntas()) return;
  valores_.DefinirInteiro(ValoresEntrada::kCodigoProgresso, kPassoValidado);

  const int n = combinacoes;
  host.combinacaoGovernante = -1;
  host.adotarContraChapas = false;
  host.razoesCombinacao.assign(static_cast<std::size_t>(std::max(n, 0)), 0.0);
  if (n <= 0) return;

  // The report and the summary of a verification that did not end in a verdict say why, and
  // nothing of another combination's run (its success line above all).
  auto relatoriosDizem = [this](const std::string& texto) {
    frtf_->rv->Clear();
    frtf_->AdicionarLinha(texto, kEstiloRelatorioErrado, kParagrafoRelatorioNormal, false);
    fres_->rv->Clear();
    fres_->AdicionarLinha("", kEstiloRelatorioNormal, kParagrafoRelatorioNormal);
    fres_->AdicionarLinha(texto, kEstiloRelatorioErrado, kParagrafoRelatorioNormal);
    frtf_->rv->Format();
    fres_->rv->Format();
  };
  // A combination that could not be verified is named whatever the messages' state: a host that
  // verifies every record at once learns which one, and with which forces.
  auto textoNaoVerificada = [&host](int i) {
    return Preencher(kCombinacaoNaoVerificada,
                     {{"n", std::to_string(i + 1)}, {"esforcos", TextoDosEsforcos(Combinacao(host.combinacoes, i))}});
  };
  auto naoVerificada = [&textoNaoVerificada](int i) {
    vcl::Services().ShowMessage(vcl::TMessageKind::Warning, vcl::Application().Title(), textoNaoVerificada(i));
  };

  // A run that raised, that a calculation fault ended, or whose calculation stopped at a
  // condition it did not accept, failed: its ratio is kSemRazao (a combination never checked to
  // its end must not pass) and the next combination runs. A shortage of memory is no verdict on
  // the combination: it ends the verification (below).
  auto executar = [this, &host](int i) {
    int rc = kVerificacaoFalha;
    try {
      rc = VerificarCombinacao(i);
    } catch (const std::bad_alloc&) {
      throw;
    } catch (const std::exception& erro) {
      Mensagem(vcl::TMessageKind::Error, vcl::Application().Title(), TextoDaExcecao(erro));
    }
    if (rc == kVerificacaoFalha || rc == kVerificacaoInterrompida) {
      host.razoesCombinacao[static_cast<std::size_t>(i)] = kSemRazao;
      if (::EST_combinacao* combinacao = Combinacao(host.combinacoes, i)) combinacao->sdrd = kSemRazao;
    }
    return rc;
  };

  // The windows keep the report of the governing run, or of the last one when it stopped at a
  // condition it did not accept: every other combination is run for its ratio alone, its report
  // written without pictures or value texts (the next run clears it). A refusal before a run
  // (angles, steels, inputs that cannot exist) stops the verification there, before any report
  // of the first combination is written; one of a later combination (a force beyond an input's
  // bound) names that combination.
  struct RelatorioMantidoAoFim {
    EstadoHost& host;
    ~RelatorioMantidoAoFim() { host.relatorioMantido = true; }
  } relatorioAoFim{host};
  try {
    int rc = kVerificacaoConcluida;
    for (int i = 0; i < n; ++i) {
      valores_.DefinirInteiro(ValoresEntrada::kCodigoProgresso, kPassoCombinacao + i);
      host.validarEntradas = i == 0 ? 1 : 0;
      host.combinacaoAtual = i;
      host.relatorioMantido = i == n - 1;
      valores_.DefinirInteiro(ValoresEntrada::kCodigoProgresso, kPassoExecucao);
      rc = executar(i);
      valores_.DefinirInteiro(ValoresEntrada::kCodigoProgresso, kPassoExecutada);
      if (rc == kVerificacaoSemAngulo || rc == kVerificacaoRecusada) {
        host.validarEntradas = 1;
        if (i > 0) {
          naoVerificada(i);
          relatoriosDizem(textoNaoVerificada(i));
        }
        return;
      }
      if (rc == kVerificacaoFalha) naoVerificada(i);
      valores_.DefinirInteiro(ValoresEntrada::kCodigoProgresso, kPassoProxima);
    }
    host.validarEntradas = 1;
    // The last run stopped at a condition that was not accepted: its report stays, and the record
    // keeps no passing ratio.
    if (rc == kVerificacaoInterrompida) {
      if (host.registro != nullptr) host.registro->sdrd = kSemRazao;
      return;
    }

    const int governante = CombinacaoQueGoverna(host.razoesCombinacao);
    host.combinacaoGovernante = governante;
    if (host.registro != nullptr)
      host.registro->sdrd = static_cast<float>(host.razoesCombinacao[static_cast<std::size_t>(governante)]);
    host.validarEntradas = 0;
    host.combinacaoAtual = governante;
    host.relatorioMantido = true;
    // A governing combination that a fault ended has no report of its own.
    if (executar(governante) == kVerificacaoFalha) relatoriosDizem(textoNaoVerificada(governante));
  } catch (const std::bad_alloc&) {
    // The combinations not run keep entry 0: not verified, which is no failure mark. The record
    // keeps no ratio, the windows say why, and the caller names the shortage.
    host.validarEntradas = 1;
    host.combinacaoGovernante = -1;
    if (host.registro != nullptr) host.registro->sdrd = kSemRazao;
    try {
      relatoriosDizem(kTextoMemoriaInsuficiente);
    } catch (...) {
      // no memory for the line either: the windows are cleared at the next run
    }
    throw;
  }
}

void Tfpai::SalvarNoHost() {
  if (host_ == nullptr || host_->registro == nullptr) return;
  ::EST_ligacao& registro = *host_->registro;
  TextosHost valores(registro.valores);
  auto gravar = [&valores](const vcl::TControl* controle) {
    if (!valores.Contem(controle->Name())) valores.Acrescentar(controle->Name(), controle->Text());
    else valores.DefinirValor(controle->Name(), controle->Text());
  };
  for (const vcl::TControl* entrada : entradas_) gravar(entrada);
  for (const vcl::TControl* rotulo : rotulosUnidade_) gravar(rotulo);
  if (faco_ != nullptr) faco_->DevolverAoHost();
  registro.estado = kRegistroGravado;
}

std::string Tfpai::TextoDoHost(std::string_view nome, bool daCombinacao, int indice) const {
  return TextoDoHostPadrao(nome, daCombinacao, indice, "");
}

std::string Tfpai::TextoDoHostPadrao(std::string_view nome, bool daCombinacao, int indice,
                                     std::string_view padrao) const {
  if (host_ == nullptr || host_->registro == nullptr) return std::string(padrao);
  CvTextos* lista = host_->registro->valores;
  if (daCombinacao) {
    const ::EST_combinacao* combinacao = Combinacao(host_->combinacoes, indice);
    if (combinacao == nullptr) return {};
    lista = combinacao->esforcos;
  }
  const TextosHost textos(lista);
  return textos.Contem(nome) ? textos.Valor(nome) : std::string(padrao);
}

std::string Tfpai::ForcaDoHost(std::string_view nome, int indice) const {
  const std::string texto = TextoDoHost(nome, true, indice);
  if (texto.empty()) return texto;
  if (std::fabs(text::StrToFloat(texto)) <= kForcaNulaHost) return "1";
  return texto;
}

bool Tfpai::LogicoDoHost(std::string_view nome, bool padrao) const {
  if (host_ == nullptr || host_->registro == nullptr) return padrao;
  const TextosHost valores(host_->registro->valores);
  if (!valores.Contem(nome)) return padrao;
  return vcl::SameText(valores.Valor(nome), "true");
}

void Tfpai::GravarLogicoNoHost(std::string_view nome, bool valor) {
  if (host_ == nullptr || host_->registro == nullptr) return;
  TextosHost valores(host_->registro->valores);
  if (!valores.Contem(nome)) valores.Acrescentar(nome, "");
  valores.DefinirValor(nome, valor ? "true" : "false");
}

void Tfpai::RestaurarEventos() {
  if (host_ == nullptr) return;
  const std::size_t n = std::min(host_->eventosSalvos.size(), entradas_.size());
  for (std::size_t i = 0; i < n; ++i)
    if (vcl::TEdit* edit = ComoEdit(entradas_[i])) edit->OnChange = host_->eventosSalvos[i];
  host_->eventosSalvos.clear();
}

vcl::TModalResult Tfpai::Mensagem(vcl::TMessageKind tipo, const std::string& titulo, const std::string& texto,
                                  std::optional<vcl::TQuestionButtons> botoes) {
  if (host_ != nullptr && !host_->mensagensAtivas) return vcl::mrNone;
  if (botoes) return vcl::Services().Ask(tipo, titulo, texto, *botoes);
  vcl::Services().ShowMessage(tipo, titulo, texto);
  return vcl::mrOk;
}

void Tfpai::LiberarEntradasDoHost() {
  for (vcl::TControl* entrada : entradas_) {
    if (EntradaBloqueada(entrada->Name())) {
      if (auto* edit = dynamic_cast<vcl::TCustomEdit*>(entrada)) edit->SetReadOnly(true);
    } else {
      HabilitarCampo(entrada, true);
      entrada->SetEnabled(true);
    }
  }
}

void Tfpai::LimpaCamposLivres() {
  for (vcl::TControl* entrada : entradas_) {
    if (EntradaBloqueada(entrada->Name())) continue;
    vcl::TEdit* edit = ComoEdit(entrada);
    vcl::TNotifyEvent evento = edit != nullptr ? edit->OnChange : vcl::TNotifyEvent{};
    if (edit != nullptr) edit->OnChange = nullptr;
    entrada->SetText("");
    if (edit != nullptr) edit->OnChange = evento;
  }
}

void Tfpai::Button1Click(vcl::TObject* /*Sender*/) {
  if (host_ == nullptr) return;
  auto* janela = new TFCombinacoes(this, valores_.Inteiro(ValoresEntrada::kTipoLigacao), host_->combinacoes);
  janela->DefinirGovernante(host_->combinacaoGovernante);
  janela->DefinirRazoes(host_->razoesCombinacao);
  janela->DefinirUnidades(UnidadesDasEntradas());
  janela->ShowModal();
  vcl::TObject::Free(janela);
}

}  // namespace pelvarn
