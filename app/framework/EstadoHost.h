#pragma once
// The state a connection form keeps while it edits a connection record of a 3D host (the host
// library build). A form of the program has none.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/framework/BloqueiosHost.h"
#include "platform/sys/RegistrosC.h"
#include "platform/vcl/Classes.h"
#include "platform/vcl/Events.h"

namespace pelvarn {

// EST_ligacao::estado of a record the library has stored.
inline constexpr std::int32_t kRegistroGravado = 2;
inline constexpr std::int32_t kRegistroNovo = 1;

// A governing ratio not yet known, and the ratio of a failed run.
inline constexpr float kSemRazao = -1.0f;

struct EstadoHost {
  // The record the form edits (the host's, never freed here).
  ::EST_ligacao* registro = nullptr;
  // The record had never been stored when it was attached (its estado 1): the forms keep their
  // own last options instead of reading them from it.
  bool ligacaoNova = false;
  // The record's load combinations (EST_combinacao*), taken over by the load.
  CvLista* combinacoes = nullptr;
  // The ratio of each combination's last run, one per combination of the record.
  std::vector<double> razoesCombinacao;
  int combinacaoGovernante = -1;
  // The combination whose forces are in the inputs.
  int combinacaoAtual = 0;
  // The largest absolute usage ratio of the current run; kSemRazao after a failure mark.
  float razaoExecucao = 0.0f;
  // The current run's report and summary are the ones the windows keep (the last combination's
  // and the governing one's): false while a combination runs whose ratio alone is needed, whose
  // report the next run replaces.
  bool relatorioMantido = true;
  // 0: the forms' ValidarDados accept at once (the later combinations of a verification).
  int validarEntradas = 1;
  // The answer to the end plate's backing-plate question, kept for the later combinations.
  bool adotarContraChapas = false;
  // Messages and questions of the verification on (Tfpai::Mensagem).
  bool mensagensAtivas = true;
  // One line per dimension of the profiles the record names: name, element suffix, "=", value.
  vcl::TStrings dimensoesDarozo;
  // Five bits per profile read (d, bf, tf, tw, B); the profile read last in the lowest group.
  std::uint32_t dimensoesPresentes = 0;
  // The axial force of a column base is tension.
  bool normalTracao = false;
  // The inputs' change handlers, detached while a record is loaded.
  std::vector<vcl::TNotifyEvent> eventosSalvos;
  // Called when a verification over the combinations ends (the window holding the form shows
  // the new ratio).
  std::function<void()> aoVerificar;
  // The two colours the settings dialog's page "Cores" chose (the combinations window draws with
  // its own colours: nothing reads them).
  vcl::TColor corSelecaoCombinacao = vcl::clMenuHighlight;
  vcl::TColor corFonteCombinacao = vcl::clMenuText;
  // The inputs the host supplies, and the lock object of the steel rows.
  CAccessDeniedEdits edicoesBloqueadas;
  CAccessDeniedAcos acosBloqueados;
};

// The last verification over the combinations had a run that failed (a failure mark, a fault, or
// a condition the calculation did not accept): the record then keeps no ratio (kSemRazao).
bool VerificacaoFalhou(const EstadoHost& host);

// The record's combination i; null outside the list.
::EST_combinacao* Combinacao(const CvLista* combinacoes, int i);

}  // namespace pelvarn
