// The four exports of bin/libCV_Pelvarn3D.so (host3d/CV_Pelvarn3D.h), the only symbols the library
// shows a host. Each starts the library once, and none lets an exception reach the host: a
// failure is shown and the export gives -1 (CalcularZuz) or 0.

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>
#include <stdexcept>

#include "host3d/Aplicacao.h"
#include "host3d/Biblioteca.h"
#include "host3d/CV_Pelvarn3D.h"
#include "host3d/F_gerente.h"
#include "host3d/ListasDoHost.h"
#include "host3d/Roteiro.h"
#include "host3d/Tabelas.h"
#include "host3d/Ua.h"

namespace pelvarn::host3d {

namespace {

constexpr std::int32_t kModoEscolha = 0;
constexpr std::int32_t kModoGerente = 4;
constexpr float kAcoNaoEscolhido = 1.0f;  // fy and fu of a new steel row, MPa

// Runs an export's work; whatever it throws is shown and gives `falha`.
template <class F>
std::int32_t Protegido(std::int32_t falha, F&& trabalho) {
  try {
    return trabalho();
  } catch (const std::exception& erro) {
    MostrarFalha(erro);
  } catch (...) {
    MostrarFalha("Erro desconhecido.");
  }
  return falha;
}

// A call of CalcularZuz inside another one would make a second menu over the first; one from a
// second thread of the host would run the windows of both at once. The mark is taken and tested in
// one step, so that two threads can never both pass.
std::atomic<bool> emChamada{false};

std::int32_t Calcular(CvLista* ligacoes, std::int32_t modo, void* dono, std::int32_t* variante) {
  if (!NaLinhaDaAplicacao())
    throw std::logic_error("CalcularZuz: chamada de outra linha de execução que não a da interface do hospedeiro.");
  if (emChamada.exchange(true)) throw std::logic_error("CalcularZuz: chamada dentro de outra chamada.");
  struct Marca {
    ~Marca() { emChamada = false; }
  } marca;
  ChamadaExportada chamada;
  return Protegido(-1, [&]() -> std::int32_t {
    auto* menu = new TForm1(nullptr);
    struct Liberar {
      TForm1* f;
      ~Liberar() { vcl::TObject::Free(f); }
    } liberar{menu};
    if (modo == kModoEscolha) {
      menu->ShowModal();
      if (variante != nullptr) *variante = menu->VarianteEscolhida();
    } else if (modo == kModoGerente && ligacoes != nullptr) {
      ExigirLigacoesIntegras("CalcularZuz", *ligacoes);
      if (ligacoes->quantidade > 0) AbrirGerente(*ligacoes, dono);
    }
    return menu->TipoEscolhido();
  });
}

void LiberarLinhaDeAco(::EST_aco* linha) {
  std::free(linha->elemento);
  std::free(linha->aco);
  std::free(linha);
}

// A new steel row on the C heap, which the host frees: the element's name, no steel yet.
::EST_aco* NovaLinhaDeAco(std::string_view elemento) {
  auto* linha = static_cast<::EST_aco*>(std::malloc(sizeof(::EST_aco)));
  if (linha == nullptr) throw std::bad_alloc();
  linha->elemento = CvCopiarTexto(std::string(elemento).c_str());
  linha->aco = CvCopiarTexto("");
  linha->fy = kAcoNaoEscolhido;
  linha->fu = kAcoNaoEscolhido;
  if (linha->elemento == nullptr || linha->aco == nullptr) {
    LiberarLinhaDeAco(linha);
    throw std::bad_alloc();
  }
  return linha;
}

std::int32_t Elementos(EST_ligacao* ligacao) {
  if (ligacao == nullptr || ligacao->acos == nullptr) return 0;
  ExigirListaIntegra("ElementosDaZuz", ligacao->acos, "lista de aços");
  const auto elementos = ElementosAco(ligacao->tipo, ligacao->variante);
  if (!elementos) return 0;
  for (std::string_view elemento : *elementos) {
    ::EST_aco* linha = NovaLinhaDeAco(elemento);
    if (!CvListaAcrescentar(ligacao->acos, linha)) {
      LiberarLinhaDeAco(linha);
      throw std::bad_alloc();
    }
  }
  return 1;
}

std::int32_t NomesDarozo(std::int32_t tipo, CvTextos* lista) {
  if (lista == nullptr) return 0;
  ExigirTextosIntegros("NomesDarozoDaZuz", lista, "lista de famílias");
  const auto linhas = LinhasFamilias(tipo);
  if (!linhas) return 0;
  for (std::string_view linha : *linhas)
    if (!CvTextosAcrescentar(lista, std::string(linha).c_str())) throw std::bad_alloc();
  return 1;
}

}  // namespace

}  // namespace pelvarn::host3d

using namespace pelvarn::host3d;

#define CV_EXPORTA extern "C" __attribute__((visibility("default")))

CV_EXPORTA std::int32_t CalcularZuz(CvLista* ligacoes, std::int32_t modo, void* dono, std::int32_t* variante) {
  try {
    IniciarBiblioteca();
    return Calcular(ligacoes, modo, dono, variante);
  } catch (const RoteiroIlegivel&) {
    // Already said on standard error, with the script's line.
  } catch (const std::exception& erro) {
    MostrarFalha(erro);
  } catch (...) {
    MostrarFalha("Erro desconhecido.");
  }
  return -1;
}

CV_EXPORTA std::int32_t ElementosDaZuz(EST_ligacao* ligacao) {
  return Protegido(0, [&] {
    IniciarBiblioteca();
    return Elementos(ligacao);
  });
}

CV_EXPORTA std::int32_t NomesDarozoDaZuz(std::int32_t tipo, CvTextos* lista) {
  return Protegido(0, [&] {
    IniciarBiblioteca();
    return NomesDarozo(tipo, lista);
  });
}

CV_EXPORTA std::int32_t _NomesElementosDaZuz(std::int32_t tipo, ...) {
  std::va_list argumentos;
  va_start(argumentos, tipo);
  const std::int32_t resultado = Protegido(0, [&]() -> std::int32_t {
    IniciarBiblioteca();
    const auto chaves = ChavesElementos(tipo);
    for (std::string_view chave : chaves) {
      char* buffer = va_arg(argumentos, char*);
      if (buffer == nullptr) continue;
      std::memcpy(buffer, chave.data(), chave.size());
      buffer[chave.size()] = '\0';
    }
    return chaves.empty() ? 0 : 1;
  });
  va_end(argumentos);
  return resultado;
}
