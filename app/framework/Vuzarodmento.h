#pragma once
// The main program's side of the detailing library bin/libvuzarod.so. The library is loaded by
// its absolute path in the program folder for each use and closed right after; nothing of it
// stays loaded between two calls.
//
// Exports used (C linkage):
//   int  Ping(int connectionType);           non-zero when the type can be detailed
//   void GoKXN(const char* file, vcl::TComponent* form, ValoresEntrada* values);
//        file is "TEMP" or a DXF path, which the drawing window's save dialog proposes; the library reads the
//        form's controls by name and the value block (112 four-byte cells) through the pointer,
//        shows its drawing window modally and returns when the user closes it.
//   void EntregarServicos(vcl::TEntregaServicos* services);
//        swaps the caller's services, form and picture folders with the library's own
//        (platform/vcl/Entrega.h); called around GoKXN, so that a caller whose component model the
//        library cannot bind to (the host library) still gets the drawing window's dialogs and
//        messages through its services.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/core/ValoresEntrada.h"
#include "platform/vcl/Classes.h"

namespace pelvarn {

using FuncaoPing = int(int);
using FuncaoGoKXN = void(const char*, vcl::TComponent*, ValoresEntrada*);
namespace vcl {
struct TEntregaServicos;
}
using FuncaoEntregarServicos = void(vcl::TEntregaServicos*);

// The detailing library in the program folder.
std::filesystem::path CaminhoVuzarodmento();

// Ping's answer for a connection type; nothing when the library cannot be loaded. A library
// without Ping answers 0.
std::optional<int> PingVuzarodmento(int tipoLigacao);

// Loads the library and, when it exports GoKXN, asks `escolherArquivo` for the file text and calls
// GoKXN with it, the form and its value block; no file text (the user cancelled) calls nothing.
// False when the library cannot be loaded or has no GoKXN: the chooser is then not asked.
bool ChamarGoKXN(vcl::TComponent& formulario, ValoresEntrada& valores,
                 const std::function<std::optional<std::string>()>& escolherArquivo);

// A detailing that takes the library's place for the whole process (a tool that draws without a
// window links the engines itself): while one is set, ChamarGoKXN asks for the file text and
// hands it, the form and the value block to it instead of loading the library. An empty
// function gives the library back.
using DetalhamentoSubstituto = std::function<void(const std::string& arquivo, vcl::TComponent&, ValoresEntrada&)>;
void DefineDetalhamentoSubstituto(DetalhamentoSubstituto substituto);

}  // namespace pelvarn
