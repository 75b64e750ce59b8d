#pragma once
// The calculation of one verification of a web-cleat form, step by step along its route
// (Roteiro.h). It computes each etapa once, from the form's data in internal units, and hands the
// quantities on in the order of the checks: the weld stress and the moment of the welds to the
// cleat checks, the bolt forces and the hole diameter to the slip, bearing, section and block
// checks. Writing the results into the report is the form's part.
//
//   CalculoTflig3 calculo(dados, opcoes);
//   auto guardar = [&](int codigo) { valores.DefinirInteiro(ValoresEntrada::kCodigoProgresso, codigo); };
//   for (const Passo& passo : RoteiroTflig3(opcoes, dados)) {
//     switch (passo.acao) {
//       case Acao::Progresso: guardar(passo.codigo); break;
//       case Acao::Titulo: /* heading */ break;
//       case Acao::Calcular: calculo.Executar(passo, guardar); break;
//       case Acao::Escrever: /* write */ Escrever(passo.etapa, calculo.Executar(passo, guardar)); break;
//     }
//   }
//
// A division by zero inside an etapa traps inside the framework's calculation scope and ends the
// verification at the progress code then stored.

#include <functional>
#include <map>
#include <variant>

#include "connections/web_cleat/Alavanca.h"
#include "connections/web_cleat/Altura.h"
#include "connections/web_cleat/Dados.h"
#include "connections/web_cleat/Parafusos.h"
#include "connections/web_cleat/PressaoContato.h"
#include "connections/web_cleat/Rasgamento.h"
#include "connections/web_cleat/Roteiro.h"
#include "connections/web_cleat/Secoes.h"
#include "connections/web_cleat/Soldas.h"
#include "connections/web_cleat/TalaSoldada.h"
#include "connections/web_cleat/Verificacao.h"

namespace pelvarn::web_cleat {

using Resultado =
    std::variant<altura::Altura, solda::Grupo, solda::Apoio, solda::FlexaoLocal, solda::Pernas, Tensao,
                 parafusos::ForcaTala, parafusos::ForcasApoio, parafusos::ForcaAlma,
                 parafusos::Cisalhamento, parafusos::Tracao, parafusos::Interacao,
                 atrito::ForcaCalculo, atrito::ForcaCaracteristica, atrito::Total, contato::Contato,
                 secao::Esforcos, secao::Propriedades, rasgamento::Bloco, rasgamento::BlocoAlma,
                 alavanca::Aba, alavanca::TracaoAlavanca, rasgamento::CisalhamentoAlma>;

// Stores a progress code in cell 109 of the value block.
using GuardarProgresso = std::function<void(int codigo)>;

class Calculo {
 public:
  virtual ~Calculo() = default;

  // The result of the etapa of a Calcular or Escrever step, computed on its first request (the
  // step's inner progress codes stored through guardar meanwhile) and the same afterwards. An
  // etapa that needs another one not yet computed computes it first, without codes.
  // Throws std::logic_error for a step without an etapa, or an etapa that is not of this form.
  const Resultado& Executar(const Passo& passo, const GuardarProgresso& guardar = {});
  const Resultado& Executar(Etapa etapa);

  template <class T>
  const T& Obter(Etapa etapa) {
    return std::get<T>(Executar(etapa));
  }

 protected:
  // Inner stage i of an etapa reached: stores codigos[i] when it is not 0.
  struct Estagios {
    const std::array<int, 3>& codigos;
    const GuardarProgresso& guardar;
    void operator()(int i) const;
  };

  virtual Resultado Calcular(Etapa etapa, const Estagios& estagios) = 0;

 private:
  const Resultado& Executar(Etapa etapa, const std::array<int, 3>& codigos,
                            const GuardarProgresso& guardar);

  std::map<Etapa, Resultado> feitos_;
};

// Single web cleat (type 3).
class CalculoTflig3 final : public Calculo {
 public:
  CalculoTflig3(DadosTflig3 dados, OpcoesTflig3 opcoes);

 private:
  Resultado Calcular(Etapa etapa, const Estagios& estagios) override;
  // The tear-out of a part of thickness t and steel fu under one share of the bolt's force, set
  // against the clear distance lf in that share's direction.
  contato::Contato ContatoParcela(contato::Parcela parcela, float lf, float t, float fu);
  // Between the holes: the vertical share towards the next hole of its line, s apart, and with two
  // lines the in-line share towards the hole of the other line, g apart; the governing of the two.
  contato::Contato ContatoFuros(float t, float fu);
  // The design shear of the slip checks: the force on the most loaded bolt, with the eccentric
  // moment, that its shear check takes.
  float ForcaAtritoAlma();

  DadosTflig3 d_;
  OpcoesTflig3 o_;
};

// Double web cleats, beam to column (type 50) and beam to beam (type 51).
class CalculoCantoneiras final : public Calculo {
 public:
  CalculoCantoneiras(DadosCantoneiras dados, OpcoesCantoneiras opcoes);

 private:
  Resultado Calcular(Etapa etapa, const Estagios& estagios) override;
  bool VigaPilar() const { return o_.forma == FormaCantoneiras::VigaPilar; }
  float hc() const;
  float Tb() const;
  // The force on the most stressed bolt through the beam web and both angles.
  float FdcAlma();
  // The design shear of the slip checks of the support bolts: each bolt's own share Fdc, the force
  // its shear check takes.
  float ForcaAtritoApoio();
  // The cope's clearance above the top bolt row of a beam on a beam.
  float RecorteAlma() const;

  DadosCantoneiras d_;
  OpcoesCantoneiras o_;
};

}  // namespace pelvarn::web_cleat
