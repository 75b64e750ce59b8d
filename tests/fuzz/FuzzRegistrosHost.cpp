// A 3D host's connection records as the host library receives them (platform/sys/RegistrosC.h):
// lists whose counts, room and arrays the host sets. The input builds a list of records: a list
// is either sound (an array of its room, its lines "name=value" from the input) or only a header
// with the input's count and room and no array or a short one, as a faulty host may hand it. The
// library's check (host3d/ListasDoHost.h) must refuse every list that is not sound before any of
// it is read; a list it accepts is read and written as a form does (host3d build's TextosHost),
// and AddressSanitizer watches every read and write.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/framework/TextosHost.h"
#include "host3d/ListasDoHost.h"
#include "platform/sys/RegistrosC.h"

namespace {

constexpr size_t kLinhaMaxima = 64;
// The largest room of a list the input makes up: a host's array of that room is allocated, so
// that the list is what its header says (a larger room would be a host that lies about its own
// memory, which no check can see).
constexpr int32_t kMaiorEspaco = 16;

// The input, read byte by byte; 0 once it has run out.
struct Leitor {
  const uint8_t* dados;
  size_t tamanho;
  size_t posicao = 0;
  uint8_t Byte() { return posicao < tamanho ? dados[posicao++] : 0; }
  int32_t Inteiro() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | Byte();
    return static_cast<int32_t>(v);
  }
  std::string Linha() {
    std::string linha;
    while (posicao < tamanho && linha.size() < kLinhaMaxima) {
      const char c = static_cast<char>(dados[posicao++]);
      if (c == '\n') break;
      linha += c;
    }
    return linha;
  }
};

// What a record's lists are made of, kept for freeing.
struct Memoria {
  std::vector<CvTextos*> textos;
  std::vector<CvLista*> listas;
  std::vector<void*> blocos;
  ~Memoria() {
    for (CvTextos* t : textos) {
      if (t->capacidade >= 0 && t->quantidade >= 0 && t->quantidade <= t->capacidade && t->linhas != nullptr)
        for (int32_t i = 0; i < t->quantidade; ++i) std::free(t->linhas[i]);
      std::free(t->linhas);
      delete t;
    }
    for (CvLista* l : listas) {
      std::free(l->itens);
      delete l;
    }
    for (void* b : blocos) std::free(b);
  }
};

// An array of the header's room, or none (also when the room is beyond kMaiorEspaco).
template <class T>
T* Arranjo(Leitor& l, int32_t capacidade) {
  if ((l.Byte() & 1) == 0 || capacidade < 0 || capacidade > kMaiorEspaco) return nullptr;
  return static_cast<T*>(std::calloc(static_cast<size_t>(capacidade) + 1, sizeof(T)));
}

// A sound list with up to 7 lines of the input, or a header the input makes up: count and room
// may say anything, the array is there or not.
CvTextos* Textos(Leitor& l, Memoria& m) {
  auto* t = new CvTextos{};
  m.textos.push_back(t);
  if ((l.Byte() & 3) != 0) {
    const int n = l.Byte() % 8;
    for (int i = 0; i < n; ++i) CvTextosAcrescentar(t, l.Linha().c_str());
    return t;
  }
  t->quantidade = l.Inteiro();
  t->capacidade = l.Inteiro();
  t->linhas = Arranjo<char*>(l, t->capacidade);
  return t;
}

CvLista* Lista(Leitor& l, Memoria& m, const std::vector<void*>& itens) {
  auto* lista = new CvLista{};
  m.listas.push_back(lista);
  if ((l.Byte() & 3) != 0) {
    for (void* item : itens) CvListaAcrescentar(lista, item);
    return lista;
  }
  lista->quantidade = l.Inteiro();
  lista->capacidade = l.Inteiro();
  lista->itens = Arranjo<void*>(l, lista->capacidade);
  return lista;
}

// Every value read and one changed, as a form loads and stores a record.
void LerEGravar(CvTextos* textos) {
  pelvarn::TextosHost host(textos);
  for (const std::string& linha : host.Linhas().Lines()) (void)host.Valor(linha.substr(0, linha.find('=')));
  host.DefinirValor("Edit1", "12.5");
  host.DefinirValor("Edit2", "");
  host.Acrescentar("sdrd", "0.5");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Leitor l{data, size};
  Memoria m;
  std::vector<void*> ligacoes;
  const int registros = l.Byte() % 4;
  for (int r = 0; r < registros; ++r) {
    auto* ligacao = static_cast<EST_ligacao*>(std::calloc(1, sizeof(EST_ligacao)));
    m.blocos.push_back(ligacao);
    ligacao->tipo = l.Byte();
    ligacao->valores = Textos(l, m);
    std::vector<void*> combinacoes;
    const int n = l.Byte() % 3;
    for (int c = 0; c < n; ++c) {
      auto* combinacao = static_cast<EST_combinacao*>(std::calloc(1, sizeof(EST_combinacao)));
      m.blocos.push_back(combinacao);
      combinacao->esforcos = Textos(l, m);
      combinacoes.push_back(combinacao);
    }
    ligacao->combinacoes = Lista(l, m, combinacoes);
    ligacao->acos = Lista(l, m, {});
    ligacoes.push_back(ligacao);
  }
  CvLista* lista = Lista(l, m, ligacoes);
  try {
    pelvarn::host3d::ExigirLigacoesIntegras("CalcularZuz", *lista);
  } catch (const std::invalid_argument&) {
    return 0;  // refused whole: nothing read
  }
  // Accepted: every list is sound, and each is read and written.
  for (int32_t i = 0; i < lista->quantidade; ++i) {
    auto* ligacao = static_cast<EST_ligacao*>(lista->itens[i]);
    if (ligacao == nullptr) continue;
    LerEGravar(ligacao->valores);
    if (ligacao->combinacoes == nullptr) continue;
    for (int32_t c = 0; c < ligacao->combinacoes->quantidade; ++c)
      if (auto* combinacao = static_cast<EST_combinacao*>(ligacao->combinacoes->itens[c])) LerEGravar(combinacao->esforcos);
  }
  return 0;
}
