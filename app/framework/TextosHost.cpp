#include "app/framework/TextosHost.h"

#include <new>
#include <stdexcept>
#include <string>

namespace pelvarn {

namespace {

void ExigirMemoria(int resultado) {
  if (resultado == 0) throw std::bad_alloc();
}

}  // namespace

TextosHost::TextosHost(CvTextos* textos) : textos_(textos) {
  if (textos_ == nullptr) return;
  // A count outside the list's room, or lines without an array, would read and write outside the
  // host's memory: such a list is never touched.
  if (!CvTextosIntegra(textos_))
    throw std::invalid_argument("A lista de textos do hospedeiro não pode ser lida (quantidade " +
                                std::to_string(textos_->quantidade) + ", capacidade " +
                                std::to_string(textos_->capacidade) + ").");
  for (int32_t i = 0; i < textos_->quantidade; ++i)
    espelho_.Add(textos_->linhas[i] != nullptr ? textos_->linhas[i] : "");
}

void TextosHost::DefinirValor(std::string_view nome, std::string_view valor) {
  if (textos_ == nullptr) return;
  const int indice = espelho_.IndexOfName(nome);
  espelho_.SetValue(nome, valor);
  if (indice < 0) {
    if (!valor.empty()) ExigirMemoria(CvTextosAcrescentar(textos_, espelho_[espelho_.Count() - 1].c_str()));
  } else if (valor.empty()) {
    CvTextosRemover(textos_, indice);
  } else {
    ExigirMemoria(CvTextosSubstituir(textos_, indice, espelho_[indice].c_str()));
  }
}

void TextosHost::Acrescentar(std::string_view nome, std::string_view valor) {
  if (textos_ == nullptr) return;
  std::string linha(nome);
  linha += '=';
  linha += valor;
  ExigirMemoria(CvTextosAcrescentar(textos_, linha.c_str()));
  espelho_.Add(std::move(linha));
}

}  // namespace pelvarn
