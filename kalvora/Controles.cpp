#include "kalvora/Controles.h"

#include <cmath>
#include <filesystem>
#include <optional>

#include "app/core/Numeros.h"

namespace pelvarn::kalvora {

namespace {
constexpr std::string_view kPrefixoEdit = "Edit";
constexpr std::size_t kMaximoNomeEdit = 7;
constexpr int kMargemAviso = 5;
}  // namespace

double ValorDoTexto(std::string_view texto) { return StrParaReal(texto); }

int NumeroDoEdit(const vcl::TComponent* controle) {
  if (controle == nullptr) return 0;
  const std::string& nome = controle->Name();
  if (nome.size() > kMaximoNomeEdit || nome.compare(0, kPrefixoEdit.size(), kPrefixoEdit) != 0) return 0;
  return static_cast<int>(std::lround(StrParaReal(std::string_view(nome).substr(kPrefixoEdit.size()))));
}

void CarregarBitmap(vcl::TImage* imagem, std::string_view arquivo) {
  if (const std::optional<std::filesystem::path> figura = vcl::FindPicture(arquivo)) {
    imagem->Picture().LoadFromFile(*figura);
    return;
  }
  imagem->Canvas().TextOut(kMargemAviso, kMargemAviso, "figura não encontrada!");
}

}  // namespace pelvarn::kalvora
