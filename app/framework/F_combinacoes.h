#pragma once
// The load-combinations window of the host library build ("Combinações de solicitações"): one row
// per combination of the host record with its forces by name and the ratio of its last run. The
// combination that governed the verification is drawn in bold; a combination whose run failed or
// reached a ratio of 1 in red.

#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "platform/sys/RegistrosC.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Grids.h"

namespace pelvarn {

class TFCombinacoes : public vcl::TForm {
 public:
  // `combinacoes` is the record's list of EST_combinacao (the host's; null reads as empty).
  TFCombinacoes(vcl::TComponent* owner, int tipoLigacao, const CvLista* combinacoes);
  ~TFCombinacoes() override;

  // What the caller gives before showing: the governing combination (-1: none) and the ratio of
  // each combination's last run.
  void DefinirGovernante(int indice) { governante_ = indice; }
  void DefinirRazoes(std::span<const double> razoes) { razoes_.assign(razoes.begin(), razoes.end()); }
  // The unit of each force column, as the form labels the input the force fills ("kN", "kN.cm"),
  // by the input's name; a force without one has a heading without a unit.
  void DefinirUnidades(std::map<std::string, std::string, std::less<>> porEntrada) { unidades_ = std::move(porEntrada); }

  // The force names of the connection type; false for a type without them.
  bool DefinirForcas();
  // The rows of the combinations, the current row, the header row (each force with its unit),
  // then the window's width.
  void PreencherGrade();

  const std::vector<std::string>& Forcas() const { return forcas_; }

  // Controls.
  vcl::TStringGrid* SG_combinacoes = nullptr;
  vcl::TBitBtn* BitBtn3 = nullptr;  // "Sair"

  // Handlers.
  void FormShow(vcl::TObject* Sender);
  void SG_combinacoesDrawCell(vcl::TObject* Sender, int ACol, int ARow, vcl::TGridDrawState State,
                              vcl::TCellLook& Look);
  void BitBtn3Click(vcl::TObject* Sender);

 protected:
  void RegisterHandlers(vcl::THandlerTable& table) override;

 private:
  // The ratio of the combination of a grid row (0 when none was given).
  double RazaoDaLinha(int linha) const;

  int tipoLigacao_;
  const CvLista* combinacoes_;
  std::vector<std::string> forcas_;
  std::vector<std::string> entradas_;  // the input each force fills, as forcas_
  std::map<std::string, std::string, std::less<>> unidades_;
  std::vector<double> razoes_;
  int governante_ = -1;
};

extern TFCombinacoes* FCombinacoes;

}  // namespace pelvarn
