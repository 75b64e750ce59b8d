#pragma once
// What the three web-cleat forms share on their controls: binding them by name, enabling groups
// of them, swapping the two connection pictures, reading and writing inputs as typed.

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "app/checks/RegrasFormulario.h"
#include "app/framework/Tfpai.h"
#include "platform/vcl/FormResource.h"

namespace pelvarn::web_cleat {

// The control of that name and class on the form; a missing one is an error of the form's
// resource.
template <class T>
T* Vincular(const vcl::TForm& formulario, std::string_view nome) {
  T* controle = formulario.Find<T>(nome);
  if (controle == nullptr) {
    throw vcl::EFormResourceError(formulario.ClassName() + ".form", 0,
                                  "the form has no control '" + std::string(nome) + "' of the expected class");
  }
  return controle;
}

// Enables or disables each named control: inputs through Tfpai::HabilitarCampo (white or grey),
// other controls directly. Every name must be a control of the form's resource.
void HabilitarControles(Tfpai& formulario, std::span<const std::string_view> nomes, bool habilitar);

// The end of a form's opening, once it has filled in its defaults: what it filled in by itself is
// not the user's work (closing the form, or handing a project of another type to the menu, asks
// no save question for it), then the project the menu handed over (the owner's hint) is opened and
// the steel grid gets its column widths.
void AbrirProjetoPendente(Tfpai& formulario, vcl::TComponent* owner);

// Every input enabled and white; the release that keeps the host's inputs read-only in the host
// library.
using formulario::HabilitarEntradas;
using formulario::LiberarEntradasDaConstrucao;

// The connection picture lives in two picture controls: the new picture is loaded into the hidden
// one, which is then shown while the other is hidden (with both shown, the second takes it).
void TrocarImagem(vcl::TImage* a, vcl::TImage* b, std::string_view arquivo);

// The number of input Edit<n> as typed (TextoParaReal of its text).
float ValorDigitado(const Tfpai& formulario, int n);
// Writes a completed value into input Edit<n> with the completion's format "0.0#".
void EscreverCompletado(Tfpai& formulario, int n, float valor);
// Input Edit<n> is empty.
bool EntradaVazia(const Tfpai& formulario, int n);

// Copies a designation into the profile library's designation field as it stands (cut to the
// field, zero-terminated).
void CopiarDesignacao(std::array<char, Tfpai::kTamanhoCampoPerfil>& campo, std::string_view texto);

// Sets the family list of the profile library: the codes, then the end mark 49.
void DefinirFamilias(Tfpai& formulario, std::span<const int> familias);

// A text field of the profile library as a string.
std::string TextoCampo(const std::array<char, Tfpai::kTamanhoCampoPerfil>& campo);

// The steel of an element of the form's steel dialog, in MPa.
struct AcoElemento {
  float fy = 0.0f;
  float fu = 0.0f;
};
AcoElemento AcoDoElemento(Tfpai& formulario, std::string_view elemento);

// Column 1 (the steel's name) of the form's steel grid in a row.
std::string AcoDaGrade(const Tfpai& formulario, int linha);

// The message of the minimum design forces, and the message of fewer than two bolts.
inline const std::string kMensagemForcaMinima{formulario::kMensagemSolicitacaoMinima};
inline constexpr const char* kMensagemDoisParafusos = "Não é permitido usar menos que dois parafuros!";
// The part the cleats' row of bolts lies on, as its refusal names it (checks::FilaNaPeca).
inline constexpr std::string_view kPecaDosParafusos = "na altura da viga";
}  // namespace pelvarn::web_cleat
