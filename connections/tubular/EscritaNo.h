#pragma once
// The report lines the tubular node checks share: headings with an empty line before and after,
// bare pass or fail marks after a limit's picture, and the weld section of a brace.

#include <string>
#include <string_view>
#include <vector>

#include "app/checks/UnidadesInternas.h"
#include "app/framework/EscritaCalculo.h"
#include "connections/tubular/ForcaEficiencia.h"
#include "connections/tubular/ItemLimite.h"
#include "connections/tubular/Soldas.h"


namespace pelvarn::tubular {

inline constexpr double kGrausParaRadianos = 0.017453292519943295;
inline constexpr std::string_view kSemRotina =
    "Não foi possível encontrar uma rotina de cálculo adequada para os perfil selecionados.";

// The progress codes of the steps of a weld section.
struct CodigosSolda {
  int abertura, forcas, normal, razaoNormal, paralelaCurta, paralelaLonga, razaoParalela, espessura, solda;
};
inline constexpr CodigosSolda kCodigosSoldaDiagonal = {5501, 5502, 5503, 5504, 5506, 5507, 5508, 5509, 5510};

class EscritaNo : public EscritaCalculo {
 public:
  using EscritaCalculo::EscritaCalculo;
  using EscritaCalculo::Marca;

  // Level-1 (boxed) and level-2 headings, each between empty lines.
  void Titulo1(std::string_view texto) {
    Vazia();
    Titulo2Nivel1(texto);
    Vazia();
  }
  void Titulo2(std::string_view texto) {
    Vazia();
    Titulo2Nivel2(texto);
    Vazia();
  }
  // The pass or fail mark on the current line.
  void Marca(bool passou) {
    if (passou) {
      Formulario().RelatorioSucesso();
    } else {
      Formulario().RelatorioFalha();
    }
  }
  // The items of a limits section in order: picture, value, verdict mark.
  void Itens(const std::vector<Item>& itens) {
    for (const Item& i : itens) {
      Figura(i.figura);
      if (i.valor) Acrescentar(" = " + Numero(*i.valor) + Descricao(i.descricao));
      if (i.limite) Marca(i.passou);
    }
  }

  static std::string Descricao(std::string_view descricao) {
    return descricao.empty() ? std::string() : std::string(kSeisBrancos) + std::string(descricao);
  }

  // A member's force against the node's resistance that the efficiency gives (member 1, 2 or 3):
  // the resistance, then the usage line; a resistance of zero or less fails without a usage.
  void ForcaNaEficiencia(const tubular::ForcaEficiencia& f, int membro) {
    constexpr std::string_view kResistencia[] = {"", "tubos_ef_nrd1.bmp", "tubos_ef_nrd2.bmp", "tubos_ef_nrd3.bmp"};
    constexpr std::string_view kRazao[] = {"", "tubos_ef_razao1.bmp", "tubos_ef_razao2.bmp", "tubos_ef_razao3.bmp"};
    FiguraValor(kResistencia[membro], " = ", Forca(f.NRd), "Resistência do nó à força do membro pela eficiência");
    if (f.v.razao) {
      Razao(kRazao[membro], *f.v.razao);
    } else {
      Marca(false);
    }
  }

  // The weld section's heading.
  void AbrirSoldas(checks::ProgressoCalculo& p, int codigo) {
    p.Marcar(codigo);
    Vazia();
    Titulo(Formulario().NumeroItem3(true, false, false), "Verificação das soldas", true);
  }

  // The weld of one brace: base metal under the force normal and parallel to the weld axis, then
  // the weld itself, which must reach both. Blocks after the first open with an empty line.
  void SoldaMembro(std::string_view membro, const tubular::SoldaMembro& s, bool primeiro, checks::ProgressoCalculo& p,
                   const CodigosSolda& c) {
    if (!primeiro) Vazia();
    Titulo(Formulario().NumeroItem3(false, true, false), membro);
    Vazia();
    p.Marcar(c.forcas);
    Valor("Ls = ", Comprimento(s.Ls), "Comprimento de solda");
    Valor("T = ", Forca(s.T), "Solicitação de cálculo normal ao eixo da solda");
    Valor("V = ", Forca(s.V), "Solicitação de cálculo paralela ao eixo da solda");
    Estado("Estado limite último de ruptura do metal-base: solicitação normal ao eixo da solda");
    p.Marcar(c.normal);
    FiguraValor("tubNOVA_175.bmp", " = ", Forca(s.FRdn));
    Marca(s.normalPassou, "tubos_70.bmp", "tubos_71.bmp");
    p.Marcar(c.razaoNormal);
    Razao("tubos_72.bmp", s.T / s.FRdn);
    Estado("Estado limite último de ruptura do metal-base: solicitação paralela ao eixo da solda");
    p.Marcar(s.paredeCurta ? c.paralelaCurta : c.paralelaLonga);
    FiguraValor(s.paredeCurta ? "tubNOVA_176.bmp" : "tubNOVA_177.bmp", " = ", Forca(s.FRdp));
    Marca(s.paralelaPassou, "tubos_74.bmp", "tubos_75.bmp");
    p.Marcar(c.razaoParalela);
    Razao("tubos_76.bmp", s.V / s.FRdp);
    Estado("Estado limite último de ruptura da solda");
    p.Marcar(c.espessura);
    Valor("tef = ", Comprimento(s.tef), "Espessura efetiva");
    p.Marcar(c.solda);
    FiguraValor("tubos_77.bmp", " = ", Forca(s.FRdw));
    Marca(s.soldaNormalPassou, "tubos_78.bmp", "tubos_80.bmp");
    Marca(s.soldaParalelaPassou, "tubos_79.bmp", "tubos_81.bmp");
    Resultante(s.R, s.FRdw);
  }

  // NBR 8800:2008, 6.2.5, Tabela 8: the weld under the vector sum of its two forces.
  void Resultante(float R, float Rw) {
    Vazia();
    Valor("R = ", Forca(R), "Resultante das solicitações de cálculo na solda");
    Razao("tubos_82.bmp", R / Rw);
  }

  // The weld section of a node with one welded brace.
  void Soldas(std::string_view membro, const tubular::SoldaMembro& s, checks::ProgressoCalculo& p,
              const CodigosSolda& c) {
    AbrirSoldas(p, c.abertura);
    SoldaMembro(membro, s, true, p, c);
  }

 private:
  void Estado(std::string_view texto) {
    Vazia();
    Titulo(Formulario().NumeroItem3(false, false, true), texto);
    Vazia();
  }
};

}  // namespace pelvarn::tubular
