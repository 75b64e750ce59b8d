#pragma once
// Runs a web-cleat calculation along its route as a form's Calcular does, recording the progress
// codes it stores and the results of the steps that write.

#include <map>
#include <optional>
#include <type_traits>
#include <vector>

#include "connections/web_cleat/Calculo.h"

namespace pelvarn::web_cleat::teste {

struct Execucao {
  std::vector<int> codigos;                // every code stored, in order
  std::map<Etapa, Resultado> escritos;     // the result of each Escrever step
  std::vector<Etapa> ordem;                // the Escrever steps in order
};

// Runs the route until its end or a fault; `execucao` keeps what was done up to the fault.
inline void Executar(Calculo& calculo, const std::vector<Passo>& roteiro, Execucao& execucao) {
  const GuardarProgresso guardar = [&](int codigo) { execucao.codigos.push_back(codigo); };
  for (const Passo& passo : roteiro) {
    switch (passo.acao) {
      case Acao::Progresso:
        guardar(passo.codigo);
        break;
      case Acao::Linha:
      case Acao::Titulo:
        break;
      case Acao::Calcular:
        calculo.Executar(passo, guardar);
        break;
      case Acao::Escrever:
        execucao.escritos.insert_or_assign(passo.etapa, calculo.Executar(passo, guardar));
        execucao.ordem.push_back(passo.etapa);
        break;
    }
  }
}

// The usage ratio of a result that has one.
inline std::optional<float> Razao(const Resultado& resultado) {
  return std::visit(
      [](const auto& r) -> std::optional<float> {
        if constexpr (requires { r.veredito.razao; }) {
          return r.veredito.razao;
        } else {
          return std::nullopt;
        }
      },
      resultado);
}

// The verdict of a result: its own comparison.
inline bool Passa(const Resultado& resultado) {
  return std::visit(
      [](const auto& r) -> bool {
        if constexpr (requires { r.veredito.passa; }) {
          return r.veredito.passa;
        } else if constexpr (requires { r.passa; }) {
          return r.passa;
        } else {
          return true;
        }
      },
      resultado);
}

}  // namespace pelvarn::web_cleat::teste
