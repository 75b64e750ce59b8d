#pragma once
// The entry points of the detailing library, in C++. The library's C exports (Exportacoes.cpp)
// call these; nothing escapes them as an exception.

#include "app/core/ValoresEntrada.h"
#include "platform/vcl/Classes.h"

namespace pelvarn::vuzarod {

// Texts of the library's message boxes.
inline constexpr const char* kMensagemGoExKxn =
    "GoEx(): Parâmetros incorretos.\nUtilize GoKXN() para chamar o vuzarodmento específico do Pelvarn.";
inline constexpr const char* kMensagemGoExParametros = "GoEx(): Parâmetros incorretos.";
inline constexpr const char* kMensagemErroDxf =
    "Houve um erro na geração do vuzarodmento em DXF\nO vuzarodmento resultante pode estar ausente ou incompleto.";
inline constexpr const char* kTituloErroDxf = "DXF::Erro";

// 1 when the connection type can be detailed, else 0. No other effect.
int Ping(int tipoLigacao);
// Mode TERCA when the library's folder names the purlin installation, else AC; then GoEx.
void Go(int reservado, const vcl::TStrings* parametros);
// Modes "AC" and "TERCA" (exact) open the window with the parameter lines; any other mode text is
// refused with a message box.
void GoEx(const char* modo, int reservado, const vcl::TStrings* parametros);
// Mode KXN: the window for the caller's connection form and value block; `arquivo` is "TEMP" or
// the DXF path its save dialog proposes.
void GoKXN(const char* arquivo, vcl::TComponent* formulario, const ValoresEntrada* valores);
// Sets the edition flag (tag "KXN2008" in any letter case), then GoKXN.
void GoExKXN(const char* edicao, const char* arquivo, vcl::TComponent* formulario, const ValoresEntrada* valores);

}  // namespace pelvarn::vuzarod
