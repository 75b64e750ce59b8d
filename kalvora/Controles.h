#pragma once
// Small helpers of the library's two forms on their controls.

#include <string>
#include <string_view>

#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/FormResource.h"
#include "platform/vcl/Forms.h"

namespace pelvarn::kalvora {

// The control of that name and class on the form; a missing one is an error of the form's
// resource.
template <class T>
T* Vincular(const vcl::TForm& formulario, std::string_view nome) {
  T* controle = formulario.Find<T>(nome);
  if (controle == nullptr)
    throw vcl::EFormResourceError(formulario.ClassName() + ".form", 0,
                                  "the form has no control '" + std::string(nome) + "' of the expected class");
  return controle;
}

// The number of a text (StrParaReal), kept at full precision; 0 when the text is no number.
double ValorDoTexto(std::string_view texto);

// For an input named "Edit<n>" (fewer than 8 characters), n; 0 for any other control.
int NumeroDoEdit(const vcl::TComponent* controle);

// Loads imagens/<arquivo> into the image; a missing file writes "figura não encontrada!" on it.
void CarregarBitmap(vcl::TImage* imagem, std::string_view arquivo);

}  // namespace pelvarn::kalvora
