#include "host3d/ListasDoHost.h"

#include <stdexcept>

namespace pelvarn::host3d {

namespace {

[[noreturn]] void RecusarLista(const char* exportacao, const std::string& nome, std::int32_t quantidade, std::int32_t capacidade,
                               bool semItens) {
  throw std::invalid_argument(std::string(exportacao) + ": a " + nome + " do hospedeiro não pode ser lida (quantidade " +
                              std::to_string(quantidade) + ", capacidade " + std::to_string(capacidade) +
                              (semItens ? ", sem itens" : "") + ").");
}

std::string DaLigacao(const std::string& lista, std::int32_t i) {
  return lista + " da ligação " + std::to_string(i + 1);
}

}  // namespace

void ExigirListaIntegra(const char* exportacao, const CvLista* lista, const std::string& nome) {
  if (lista != nullptr && !CvListaIntegra(lista))
    RecusarLista(exportacao, nome, lista->quantidade, lista->capacidade, lista->itens == nullptr);
}

void ExigirTextosIntegros(const char* exportacao, const CvTextos* textos, const std::string& nome) {
  if (textos != nullptr && !CvTextosIntegra(textos))
    RecusarLista(exportacao, nome, textos->quantidade, textos->capacidade, textos->linhas == nullptr);
}

void ExigirLigacoesIntegras(const char* exportacao, const CvLista& ligacoes) {
  ExigirListaIntegra(exportacao, &ligacoes, "lista de ligações");
  for (std::int32_t i = 0; i < ligacoes.quantidade; ++i) {
    const auto* ligacao = static_cast<const EST_ligacao*>(ligacoes.itens[i]);
    if (ligacao == nullptr) continue;
    ExigirListaIntegra(exportacao, ligacao->acos, DaLigacao("lista de aços", i));
    ExigirTextosIntegros(exportacao, ligacao->valores, DaLigacao("lista de valores", i));
    ExigirListaIntegra(exportacao, ligacao->combinacoes, DaLigacao("lista de combinações", i));
    if (ligacao->combinacoes == nullptr) continue;
    for (std::int32_t c = 0; c < ligacao->combinacoes->quantidade; ++c)
      if (const auto* combinacao = static_cast<const EST_combinacao*>(ligacao->combinacoes->itens[c]))
        ExigirTextosIntegros(exportacao, combinacao->esforcos,
                             DaLigacao("lista de esforços da combinação " + std::to_string(c + 1), i));
  }
}

}  // namespace pelvarn::host3d
