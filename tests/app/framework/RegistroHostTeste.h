#pragma once
// A host's connection record in C memory for the tests of the host library build: its state
// lines, steel rows and load combinations, freed as the host frees them.

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/sys/RegistrosC.h"

namespace pelvarn::testing {

inline void EncherTextos(CvTextos& textos, std::initializer_list<std::string> linhas) {
  for (const std::string& linha : linhas) CvTextosAcrescentar(&textos, linha.c_str());
}

inline std::vector<std::string> Linhas(const CvTextos& textos) {
  std::vector<std::string> linhas;
  for (int32_t i = 0; i < textos.quantidade; ++i) linhas.emplace_back(textos.linhas[i]);
  return linhas;
}

struct RegistroHostTeste {
  explicit RegistroHostTeste(int32_t tipo, std::initializer_list<std::string> estado = {}) {
    registro.combinacoes = &combinacoes;
    registro.acos = &acos;
    registro.valores = &valores;
    registro.tipo = tipo;
    registro.estado = 1;
    EncherTextos(valores, estado);
  }
  ~RegistroHostTeste() {
    for (int32_t i = 0; i < combinacoes.quantidade; ++i) {
      auto* c = static_cast<EST_combinacao*>(combinacoes.itens[i]);
      CvTextosLiberar(c->esforcos);
      std::free(c->esforcos);
      std::free(c);
    }
    CvListaLiberar(&combinacoes);
    CvLiberarAcos(&acos);
    CvTextosLiberar(&valores);
  }
  RegistroHostTeste(const RegistroHostTeste&) = delete;
  RegistroHostTeste& operator=(const RegistroHostTeste&) = delete;

  EST_combinacao& Combinar(std::initializer_list<std::string> forcas) {
    auto* c = static_cast<EST_combinacao*>(std::calloc(1, sizeof(EST_combinacao)));
    c->esforcos = static_cast<CvTextos*>(std::calloc(1, sizeof(CvTextos)));
    EncherTextos(*c->esforcos, forcas);
    CvListaAcrescentar(&combinacoes, c);
    return *c;
  }
  EST_combinacao& Combinacao(int i) { return *static_cast<EST_combinacao*>(combinacoes.itens[i]); }

  ::EST_aco& Aco(const std::string& elemento, const std::string& aco, float fy, float fu) {
    auto* a = static_cast<::EST_aco*>(std::malloc(sizeof(::EST_aco)));
    a->elemento = CvCopiarTexto(elemento.c_str());
    a->aco = CvCopiarTexto(aco.c_str());
    a->fy = fy;
    a->fu = fu;
    CvListaAcrescentar(&acos, a);
    return *a;
  }

  CvLista combinacoes{};
  CvLista acos{};
  CvTextos valores{};
  EST_ligacao registro{};
};

}  // namespace pelvarn::testing
