#pragma once
// TFGerente: the connection manager over the host's list of records (CalcularZuz, mode 4;
// resource host3d/forms/TFGerente.form).
//
// It shows one record at a time: the connection form of the record's type is made through the
// registry of the served families, the record attached and loaded into it, and the form is
// embedded under the bar, which shows the record's place and governing ratio. Moving to another
// record, "Sair" and closing the window close the form, which stores itself into its record.
// "Ver. todos" verifies every record in turn, with the forms' messages off.
//
//   TFGerente gerente(nullptr);
//   gerente.Iniciar(&ligacoes);   // opens record 0, then every record's sdrd = -1.0
//   gerente.ShowModal();

#include <cstdint>
#include <string>
#include <vector>

#include "app/shell/RegistroFormularios.h"
#include "host3d/CV_Pelvarn3D.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace pelvarn::host3d {

// The message of a record whose type the manager has no form for.
inline constexpr const char* kMensagemNaoImplementada = "A ligação desejada não está implementada.";

// The connection types the manager serves; every other type gets kMensagemNaoImplementada.
bool TipoServido(std::int32_t tipo);

// The text of the bar for record k (from 1) of n with its governing ratio r: "Ligação k[r] de n",
// r formatted "0.0##"; for a ratio of 1e-10 or less "[falhou]" when the record's last
// verification failed, "[?]" when it has none.
std::string TextoIndice(int k, float razao, bool falhou, int n);

class TFGerente : public vcl::TForm {
 public:
  explicit TFGerente(vcl::TComponent* owner);
  ~TFGerente() override;

  // Keeps the list, shows record 0, then sets every record's sdrd to -1.0.
  void Iniciar(CvLista* ligacoes);
  // Shows record i, brought into the list's bounds; nothing when it is shown already.
  void MostrarLigacao(int i);
  int IndiceAtual() const { return indice_; }
  // Opens and embeds the form of record IndiceAtual(): 0; -1, with the message and the window
  // asked to close, when its type has no form.
  int AbrirFormulario();
  // Closes (the form stores itself into its record) and frees the embedded form.
  void FecharFormulario();
  void AtualizarIndice();
  // The embedded form; null when none.
  Tfpai* FormAtual() const { return formAtual_.get(); }

  // ----- Handlers
  void FormCreate(vcl::TObject* Sender);
  void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
  void bit_voltarClick(vcl::TObject* Sender);
  void bit_proximaClick(vcl::TObject* Sender);
  void BitBtn1Click(vcl::TObject* Sender);
  void BitBtn2Click(vcl::TObject* Sender);

  // ----- Controls
  vcl::TPanel* p_top = nullptr;
  vcl::TLabel* lbl_zuzIndex = nullptr;
  vcl::TBitBtn* bit_voltar = nullptr;
  vcl::TBitBtn* bit_proxima = nullptr;
  vcl::TBitBtn* BitBtn1 = nullptr;
  vcl::TBitBtn* BitBtn2 = nullptr;

 protected:
  void RegisterHandlers(vcl::THandlerTable& table) override;
  void Loaded() override;

 private:
  int QuantidadeLigacoes() const { return ligacoes_ != nullptr ? ligacoes_->quantidade : 0; }
  EST_ligacao* Ligacao(int i) const;
  // The embedded form fitted under the bar, the manager fitted around both.
  void Embutir(Tfpai& formulario);

  CvLista* ligacoes_ = nullptr;
  // Per record: its last verification in this manager failed (the record itself keeps no ratio).
  std::vector<bool> falhou_;
  int indice_ = -1;
  FormularioLigacao formAtual_;
};

// CalcularZuz in mode 4 over a list of at least one record: the manager, shown modally.
// `dono` is the host's opaque owner, never dereferenced.
void AbrirGerente(CvLista& ligacoes, void* dono);

}  // namespace pelvarn::host3d
