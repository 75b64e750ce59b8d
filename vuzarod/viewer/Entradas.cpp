#include "vuzarod/viewer/Entradas.h"

#include <string>
#include <string_view>

#include "platform/vcl/Services.h"
#include "vuzarod/engines/Vuzarodmento.h"
#include "vuzarod/viewer/Janela.h"
#include "vuzarod/viewer/Modo.h"

namespace pelvarn::vuzarod {

namespace {

void MostrarErro(const char* titulo, const char* texto) {
  try {
    vcl::Services().ShowMessage(vcl::TMessageKind::Error, titulo, texto);
  } catch (...) {
    // Nothing more can be told; the caller goes on.
  }
}

}  // namespace

int Ping(int tipoLigacao) { return PodeVuzarodr(tipoLigacao) ? 1 : 0; }

void Go(int reservado, const vcl::TStrings* parametros) {
  GoEx(PastaDeTercas(PastaDoModulo()) ? "TERCA" : "AC", reservado, parametros);
}

void GoEx(const char* modo, int /*reservado*/, const vcl::TStrings* parametros) {
  const std::string nome = modo != nullptr ? modo : "";
  NomeModo = nome;  // a refused mode still names itself; the mode of the call before stays
  if (nome == kNomeAc) {
    DefineModoVuzarodmento(kModoAC);
  } else if (nome == kNomeTerca) {
    DefineModoVuzarodmento(kModoTerca);
  } else {
    MostrarErro(kTituloVuzarodmento, nome == kNomeKxn ? kMensagemGoExKxn : kMensagemGoExParametros);
    return;
  }
  try {
    PedidoVuzarodmento pedido;
    pedido.modo = ModoVuzarodmento;
    pedido.parametros = parametros;
    ExecutarJanelaVuzarodmento(pedido);
  } catch (...) {
    MostrarErro(kTituloVuzarodmento, kMensagemErroDxf);
  }
}

void GoKXN(const char* arquivo, vcl::TComponent* formulario, const ValoresEntrada* valores) {
  try {
    DefineModoVuzarodmento(kModoKXN);
    PedidoVuzarodmento pedido;
    pedido.modo = kModoKXN;
    // "TEMP" names no file; a DXF path is what the window's save dialog proposes.
    if (arquivo != nullptr && std::string_view(arquivo) != CVuzarodmento::kNomeTemporario) pedido.arquivoProposto = arquivo;
    pedido.formChamador = formulario;
    pedido.dados = valores;
    ExecutarJanelaVuzarodmento(pedido);
  } catch (...) {
    MostrarErro(kTituloErroDxf, kMensagemErroDxf);
  }
}

void GoExKXN(const char* edicao, const char* arquivo, vcl::TComponent* formulario, const ValoresEntrada* valores) {
  Estado().edicao2008 = edicao != nullptr && IguaisSemCaixa(edicao, "KXN2008");
  GoKXN(arquivo, formulario, valores);
}

}  // namespace pelvarn::vuzarod
