#pragma once
// The report lines of the column bases: a small writer over the form's report and summary
// windows (headings, value lines, formula pictures with their value, the pass or fail picture of
// a comparison, the ratio line), and the report items that the pinned, rigid and fixed bases
// write alike: the anchorage length of the anchor bolts (NBR 6118:2003 or AISC-LRFD with the
// pull-out cones), the concrete resistance and plate dimensions, and the tension and interaction
// checks of one anchor bolt.
//
// The values come in the calculation's units (kgf, cm); the texts are in the display units of
// the settings. Nothing is computed here: each item writes the struct its check returned.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/checks/Ancoragem.h"
#include "app/checks/Concreto.h"
#include "app/checks/SoldaPilar.h"
#include "app/framework/Tfpai.h"

namespace pelvarn::checks {

// Text styles of the report: plain, heading.
inline constexpr int kEstiloTexto = 0;
inline constexpr int kEstiloTitulo = 2;

class EscritaBase {
 public:
  explicit EscritaBase(Tfpai& formulario);

  Tfpai& Formulario() { return f_; }
  const std::string& UnidadeForca() const { return forca_; }

  // An empty paragraph.
  void Vazia();
  // A line (Tfrtf::AdicionarLinha, text style 0, not boxed; it drops one leading blank).
  void Linha(const std::string& texto);
  // A value line: six blanks, the label, the value text and, after four blanks, the description.
  void LinhaValor(std::string_view rotulo, const std::string& valor, std::string_view descricao = {});
  // Text at the end of the current paragraph.
  void Acrescentar(const std::string& texto);
  // A picture of the imagens folder on its own line.
  void Figura(std::string_view nome);
  // The picture, then " = ", the value text and the description on its line.
  void Formula(std::string_view figura, const std::string& valor, std::string_view descricao = {});
  // Headings: a new level-1 number and the title, boxed; the next level-2 number and the title.
  void Titulo1(std::string_view titulo);
  void Titulo2(std::string_view titulo);
  // Empty line, heading 1, empty line (and the same for level 2).
  void Item1(std::string_view titulo);
  void Item2(std::string_view titulo);
  // Empty line, heading 1 and at once heading 2, empty line.
  void Item1e2(std::string_view titulo1, std::string_view titulo2);
  // The pass picture and the pass mark, or the fail picture, the advice on its line and the fail
  // mark.
  void Comparacao(bool passa, std::string_view figuraPassa, std::string_view figuraFalha,
                  std::string_view conselho = {});
  // The ratio line (Tfpai::RelatorioVerificacao with its picture and an empty summary text).
  void Razao(std::string_view figura, float razao);

  // Value texts: the value in the display unit of its dimension, then a blank.
  std::string Forca(float kgf) const;
  std::string Comprimento(float cm) const;
  std::string Area(float cm2) const;
  std::string Modulo(float cm3) const;
  std::string Tensao(float kgfcm2) const;
  std::string Momento(float kgfcm) const;
  std::string Numero(float x) const;

 private:
  Tfpai& f_;
  std::string forca_;
  std::string comprimento_;
};

// The picture of a base in the report: the column drawing, with the anchor layout over it at
// (54, 28) when one is given.
void FiguraDaBase(Tfpai& formulario, const vcl::TImage& coluna, const vcl::TImage* arranjo);

// An input table of the report: the title row and the rows (two columns, 550 wide), then an
// empty line.
struct LinhaTabela {
  std::string rotulo, valor;
};
void TabelaEntrada(EscritaBase& w, std::string_view titulo, const std::vector<LinhaTabela>& linhas);

// The anchorage item by NBR 6118:2003 (a report only, no mark).
void EscreverAncoragemNbr(EscritaBase& w, float fck, float phi, const AncoragemNbr& a);

// The anchorage item by AISC-LRFD: the values, lmin, then the isolated cone and the cones with
// overlap each when asked (the bases differ in when they write them). The overlap check writes
// its mark.
struct CondicoesCones {
  bool isolado = false;
  bool sobreposto = false;
};
void EscreverAncoragemAisc(EscritaBase& w, float fck, float phi, const AncoragemNbr& nbr, const AncoragemAisc& a,
                           CondicoesCones cones);

// "Resistência do concreto": A1, A2 and fc.
void EscreverResistenciaConcreto(EscritaBase& w, const ConcretoSobPlaca& c);
// "Verificação das dimensões da placa de base": σ against fc and the ratio.
void EscreverDimensoesPlaca(EscritaBase& w, const DimensoesPlaca& d);

// The tension check of one anchor bolt (its level-2 heading is the caller's): FRdt, the verdict
// and the ratio To / FRdt.
void EscreverTracaoChumbador(EscritaBase& w, const TracaoChumbador& t);
// The interaction check: "Interação tração + cisalhamento", Rti (when comValor), the sum of
// NBR 8800:2008, 6.3.3.4, and the verdict of To against min(Rti, Rtlim) and of the sum against
// 1.0; no ratio.
void EscreverInteracaoChumbador(EscritaBase& w, const InteracaoChumbador& i, bool comValor);

// "Verificação da solda entre o pilar e a placa de base": Aw, the two resistances, the verdict
// against V and the ratio V / FRdw as a plain number (no ratio line).
void EscreverSoldaPilarPlaca(EscritaBase& w, const SoldaGrupo& s);
// The leg limits of the column's welds to the plate, each under its own heading.
void EscreverPernasSoldaPilar(EscritaBase& w, const PernasSoldaPilar& p);

}  // namespace pelvarn::checks
