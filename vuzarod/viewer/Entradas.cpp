#include "vuzarod/viewer/Entradas.h"

#include <string>

#include "platform/vcl/Services.h"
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
  EstadoVuzarodmento& estado = Estado();
  const std::string nome = modo != nullptr ? modo : "";
  estado.nomeModo = nome;
  if (nome == kNomeAc) {
    estado.modo = kModoAc;
  } else if (nome == kNomeTerca) {
    estado.modo = kModoTerca;
  } else {
    MostrarErro(kTituloVuzarodmento, nome == kNomeKxn ? kMensagemGoExKxn : kMensagemGoExParametros);
    return;
  }
  try {
    PedidoVuzarodmento pedido;
    pedido.modo = estado.modo;
    pedido.parametros = parametros;
    ExecutarJanelaVuzarodmento(pedido);
  } catch (...) {
    MostrarErro(kTituloVuzarodmento, kMensagemErroDxf);
  }
}

void GoKXN(const char* /*reservado*/, vcl::TComponent* formulario, const ValoresEntrada* valores) {
  EstadoVuzarodmento& estado = Estado();
  try {
    estado.nomeModo = kNomeKxn;
    estado.modo = kModoKxn;
    PedidoVuzarodmento pedido;
    pedido.modo = kModoKxn;
    pedido.formChamador = formulario;
    pedido.dados = valores;
    ExecutarJanelaVuzarodmento(pedido);
  } catch (...) {
    MostrarErro(kTituloErroDxf, kMensagemErroDxf);
  }
}

void GoExKXN(const char* edicao, const char* reservado, vcl::TComponent* formulario, const ValoresEntrada* valores) {
  Estado().edicao2008 = edicao != nullptr && IguaisSemCaixa(edicao, "KXN2008");
  GoKXN(reservado, formulario, valores);
}

}  // namespace pelvarn::vuzarod
