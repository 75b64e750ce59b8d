#pragma once
// The drawing window of the detailing library, as the entry points see it: they hand it what the
// caller gave (the caller's connection form and value block, or the parameter lines) and run it
// modally until the user closes it.
//
// This build has no drawing window yet: running it tells the user that the detailing is not
// available and draws nothing.

#include "app/core/ValoresEntrada.h"
#include "platform/vcl/Classes.h"

namespace pelvarn::vuzarod {

// The caption of the library's own message boxes.
inline constexpr const char* kTituloVuzarodmento = "Corvane :: Vuzarodmento";
inline constexpr const char* kMensagemIndisponivel = "O vuzarodmento ainda não está disponível nesta versão.";

// What the window is given by the entry point that opens it.
struct PedidoVuzarodmento {
  int modo = 0;                              // ModoVuzarodmento of the call
  vcl::TComponent* formChamador = nullptr;   // mode KXN: the caller's connection form (FormChamador)
  const ValoresEntrada* dados = nullptr;     // mode KXN: the caller's value block (Dados)
  const vcl::TStrings* parametros = nullptr; // modes TERCA and AC: the name=value parameter lines
};

// Runs the drawing window for the request until the user closes it; true when a drawing was
// made. May throw: the entry points report any failure.
bool ExecutarJanelaVuzarodmento(const PedidoVuzarodmento& pedido);

}  // namespace pelvarn::vuzarod
