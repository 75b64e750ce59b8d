#pragma once
// The order of a web-cleat calculation: which checks run under which options, their headings and
// the progress codes that Calcular stores in cell 109 of the value block before each group of
// steps (a calculation fault names the code then stored: "Código do erro <type>-<code>").
//
// A route is a list of steps that Calcular follows one by one, after its data echo:
//   Progresso  store `codigo` in cell 109;
//   Linha      write an empty line into the report (a new empty paragraph): the spacing around
//              the headings belongs to the route, each check's inner spacing to its writer;
//   Titulo     write the heading `titulo` at level `nivel` (Um: "n." boxed; Dois: "n.m."; Mesmo:
//              the current "n.m." again, not counted on);
//   Calcular   compute `etapa` without writing anything (its result is written by a later
//              Escrever of the same etapa);
//   Escrever   compute `etapa` (unless a Calcular did) and write its result.
// A Calcular or Escrever step may carry codes for the inner stages of its etapa
// (`codigosInternos`, in the order of the stages, 0 for none); the calculation stores them itself
// through the callback the form gives it (Calculo::Executar).

#include <array>
#include <string_view>
#include <vector>

#include "connections/web_cleat/Dados.h"

namespace pelvarn::web_cleat {

enum class Acao { Progresso, Linha, Titulo, Calcular, Escrever };

enum class Nivel { Um, Dois, Mesmo };

// What one step computes; the result type is named after each etapa (see Calculo.h).
enum class Etapa {
  Altura,                      // altura::Altura: cleat or angle height
  SoldaAlma,                   // solda::Grupo: welds of the cleat or of one angle on the beam web
  SoldaApoio,                  // solda::Apoio: welds of the single cleat on its support
  FlexaoLocalAlma,             // solda::FlexaoLocal: local bending of the support web
  DimensoesSoldas,             // solda::Pernas: the fillets' legs against Tabela 10
  TalaCisalhamentoMaximo,      // Tensao: Vtala of the welded single cleat
  TalaTensaoNormalMaxima,      // Tensao: Ntala of the welded single cleat
  RasgamentoAlmaTala,          // Tensao: fMB, welds of the single cleat in the beam web
  ForcaParafusosTala,          // parafusos::ForcaTala: Fd of the single cleat
  ForcasParafusosApoio,        // parafusos::ForcasApoio: Fdc, Fdn of the double cleats
  CisalhamentoApoio,           // parafusos::Cisalhamento: support bolts, one plane
  TracaoApoio,                 // parafusos::Tracao
  InteracaoApoio,              // parafusos::Interacao
  AtritoCalculoApoio,          // atrito::ForcaCalculo
  AtritoCaracteristicaApoio,   // atrito::ForcaCaracteristica
  AtritoTotalApoio,            // atrito::Total
  ContatoFurosApoio,           // contato::Contato: angle, consecutive holes
  ContatoBordaApoio,           // contato::Contato: angle, hole to edge
  EsforcosPlaca,               // secao::Esforcos: Vt, N, Mt of the cleat or of one angle
  PropriedadesPlaca,           // secao::Propriedades
  SecaoBrutaCortante,          // Tensao
  SecaoBrutaMomento,           // Tensao
  SecaoLiquidaCortante,        // Tensao
  SecaoLiquidaMomento,         // Tensao
  BlocoPlaca,                  // rasgamento::Bloco: the cleat or one angle
  TensaoAlmaCantoneiras,       // Tensao: Fmb, angle welds in the beam web
  ForcaParafusosAlma,          // parafusos::ForcaAlma: the "Fdc = " line of the beam-web bolts
  CisalhamentoAlma,            // parafusos::Cisalhamento: bolts in the beam web
  AtritoCalculoAlma,           // atrito::ForcaCalculo
  AtritoCaracteristicaAlma,    // atrito::ForcaCaracteristica
  ContatoFurosAlma,            // contato::Contato: beam web, consecutive holes
  ContatoBordaVerticalAlma,    // contato::Contato: beam web, hole to edge, vertical
  ContatoBordaHorizontalAlma,  // contato::Contato: beam web, hole to edge, horizontal
  ContatoFurosTala,            // contato::Contato: single cleat, consecutive holes
  ContatoBordaVerticalTala,    // contato::Contato: single cleat, hole to edge, vertical
  ContatoBordaHorizontalTala,  // contato::Contato: single cleat, hole to its own edge, horizontal
  ContatoBordaHorizontalCantoneira,  // contato::Contato: angle leg on the beam web, hole to its edge
  ContatoFurosSuporte,         // contato::Contato: the support under the angles, consecutive holes
  BlocoAlmaViga,               // rasgamento::BlocoAlma: the beam web at its end
  FlexaoAbasApoio,             // alavanca::Aba: the angles' outstanding legs under the tension
  TracaoAlavancaApoio,         // alavanca::TracaoAlavanca: the support bolts with the prying
  CisalhamentoAlmaViga,        // rasgamento::CisalhamentoAlma: the coped beam web at the bolt line
};

struct Passo {
  Acao acao = Acao::Progresso;
  int codigo = 0;                       // Progresso
  Nivel nivel = Nivel::Um;              // Titulo
  std::string_view titulo;              // Titulo
  Etapa etapa = Etapa::Altura;          // Calcular, Escrever
  std::array<int, 3> codigosInternos{};  // Calcular, Escrever

  bool operator==(const Passo&) const = default;
};

// Single web cleat, from the progress code 0 of its start to its last check. The slip-critical
// checks run for high-strength bolts only (fub at least 7250 kgf/cm², atrito::AtritoPermitidoPorFub).
std::vector<Passo> RoteiroTflig3(const OpcoesTflig3& opcoes, const DadosTflig3& dados);

// Double web cleats. The slip-critical checks of every bolt group run for high-strength bolts only
// (fub at least 7250 kgf/cm²); those of the support bolts of a beam on a beam also need a bolt
// name without "A307".
std::vector<Passo> RoteiroCantoneiras(const OpcoesCantoneiras& opcoes, const DadosCantoneiras& dados);

// The double cleats' outstanding legs bend, and pry on their bolts, under the beam's tension only:
// the route checks them then, and the support bolts' interaction takes the prying then.
bool AbasTracionadas(float Nsd);

}  // namespace pelvarn::web_cleat
