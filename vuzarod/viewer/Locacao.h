#pragma once
// The column setting-out dialog ("Ferramentas" > "Locação de Pilares", column-base forms only): the
// plan dimensions A and B, their split into column modules (the last module of a side takes the
// remainder) and the alignment of the gable columns. The values are kept in config.ini, section
// "Zuz_Locacao", and handed to the setting-out drawing as parameter lines. The form is the
// resource TdlgLocacao.

#include <string>

#include "platform/ini/IniFile.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace pelvarn::vuzarod {

class TdlgLocacao : public vcl::TForm {
 public:
  explicit TdlgLocacao(vcl::TComponent* owner);
  ~TdlgLocacao() override;

  // Fills the edits, lists and alignment from the settings; a side whose stored module lengths are
  // incomplete starts with an empty list.
  void Carrega(ini::TIniFile& ini);
  // Writes what the dialog holds to the settings.
  void Grava(ini::TIniFile& ini) const;
  // The parameter lines of the setting-out drawing: A, B, A_Mod, B_Mod, Oitao, A_Mod_<i>, B_Mod_<i>.
  vcl::TStrings Parametros() const;

  // Splits the side's dimension into its modules; with `mantemPrimeiros` only the last module is
  // computed again. Refused numbers raise vcl::EConvertError.
  void CalculaModulos(bool ladoA, bool mantemPrimeiros);

  void FormActivate(vcl::TObject* Sender);
  void OKBtnClick(vcl::TObject* Sender);
  void txtA_DimChange(vcl::TObject* Sender);
  void txtB_DimChange(vcl::TObject* Sender);
  void txtA_DimExit(vcl::TObject* Sender);
  void txtA_ModulosExit(vcl::TObject* Sender);
  void lstA_ModulosClick(vcl::TObject* Sender);
  void butAplicaAClick(vcl::TObject* Sender);

  bool ModificadoA = false;
  bool ModificadoB = false;

 protected:
  void RegisterHandlers(vcl::THandlerTable& table) override;

 private:
  struct Lado {
    vcl::TEdit* dimensao;
    vcl::TEdit* modulos;
    vcl::TListBox* lista;
    vcl::TEdit* novoValor;
    vcl::TButton* aplica;
    bool* modificado;
    const char* prefixo;  // "A" or "B"
  };
  Lado LadoDe(bool ladoA) const;
  Lado LadoDoControle(const vcl::TObject* controle) const;
  void MostraErro(const std::exception& erro, vcl::TWinControl* foco);
};

}  // namespace pelvarn::vuzarod
