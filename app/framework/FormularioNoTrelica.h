#pragma once
// What the truss-node forms (welded and bolted) do alike with their controls: binding a control of
// the form resource, reading an input's number, the warning message box, the minimum design
// force question, the dimension rows of a profile, the section picture with its two position
// buttons, and the node picture composed into the report. Header only: the forms' own use of the
// framework, in one place for both families.

#include <array>
#include <cmath>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "app/checks/NoTrelica.h"
#include "app/core/Numeros.h"
#include "app/core/Perfis.h"
#include "app/core/PerfisControles.h"
#include "app/framework/Tfpai.h"
#include "app/report/EscritaDocumento.h"
#include "app/report/Tfrtf.h"
#include "platform/text/NumberText.h"
#include "platform/vcl/FormResource.h"

namespace pelvarn::no_trelica {

// The control of that name and class in the form's resource; a missing one is an error of the
// resource.
template <class T>
T* Vincular(const vcl::TForm& formulario, std::string_view recurso, std::string_view nome) {
  T* controle = formulario.Find<T>(nome);
  if (controle == nullptr) {
    throw vcl::EFormResourceError(std::string(recurso), 0, "the form has no control '" + std::string(nome) + "'");
  }
  return controle;
}

// The number of an input's text; 0 for a text that is no number.
inline float ValorOuZero(const vcl::TControl* entrada) {
  try {
    return TextoParaReal(entrada->Text());
  } catch (const text::ConvertError&) {
    return 0.0f;
  }
}

// A message box with the warning icon and the application's title.
inline void Aviso(std::string_view texto) {
  vcl::Application().MessageBox(std::string(texto), "", vcl::MB_OK | vcl::MB_ICONWARNING);
}

// Asks about the first enabled force input, in the order given, whose magnitude (the value block's
// cell in the display force unit, converted to kgf) is below the minimum design force. No refuses
// the verification (false); Yes accepts it and no other force of the list is asked about.
inline bool ConfirmarSolicitacaoMinima(Tfpai& f, std::span<const int> entradas) {
  const std::string forca = f.TextoUnidade(true, false);
  for (int n : entradas) {
    vcl::TEdit* entrada = f.Entrada(n);
    if (entrada == nullptr || !entrada->Enabled()) continue;
    const float kgf = static_cast<float>(ConverterUnidade(forca, "", "kgf", "", std::fabs(f.Valores().Real(n))));
    if (!checks::no_trelica::AbaixoDaSolicitacaoMinima(kgf)) continue;
    return f.ConfirmarValor(checks::no_trelica::kMensagemSolicitacaoMinima, entrada);
  }
  return true;
}

// The five dimension rows of a profile: the symbols of its shape, the hints and the rows the
// shape uses enabled (read-only all).
inline void AtualizarDimensoes(Tfpai& f, vcl::TLabel* perfil, const std::array<int, 5>& entradas,
                               const std::array<vcl::TLabel*, 5>& simbolos) {
  const int codigo = TipoSecao(perfil->Caption());
  std::array<vcl::TControl*, 5> e{};
  for (int i = 0; i < 5; ++i) {
    e[i] = f.Entrada(entradas[i]);
    simbolos[i]->SetCaption(SimboloDimensao(i, codigo));
  }
  DicasDimensoes(perfil, e[0], e[1], e[2], e[3], e[4]);
  BloquearDimensoes(codigo, e[0], e[1], e[2], e[3], e[4]);
}

// A picture of the program's imagens folder exists (found without case).
inline bool ExisteFigura(const std::string& nome) {
  return LocalizarArquivo(vcl::PictureFolder() / nome).has_value();
}

// The section picture of the chord and the deciding member, <prefixo>_<c>_<m>...: one position
// (Image1, position 1 chosen and the only one), two (both pictures, both positions free, the choice
// kept), or none (no picture, position 1).
inline void MostrarFiguraSecao(std::string_view prefixo, int codigoBanzo, int codigoMembro, vcl::TImage* Image1,
                               vcl::TImage* Image2, vcl::TRadioButton* rb_pos1, vcl::TRadioButton* rb_pos2) {
  using Posicoes = checks::no_trelica::FiguraSecao::Posicoes;
  const checks::no_trelica::FiguraSecao figura =
      checks::no_trelica::EscolherFiguraSecao(prefixo, codigoBanzo, codigoMembro, ExisteFigura);
  switch (figura.posicoes) {
    case Posicoes::Uma:
      CarregarImagem(Image1, 0, 0, figura.figura1);
      Image1->Show();
      Image2->Hide();
      rb_pos1->SetEnabled(true);
      rb_pos1->SetChecked(true);
      rb_pos2->SetEnabled(false);
      rb_pos2->SetChecked(false);
      break;
    case Posicoes::Duas:
      CarregarImagem(Image1, 0, 0, figura.figura1);
      CarregarImagem(Image2, 0, 0, figura.figura2);
      Image1->Show();
      Image2->Show();
      rb_pos1->SetEnabled(true);
      rb_pos2->SetEnabled(true);
      break;
    case Posicoes::Nenhuma:
      Image1->Hide();
      Image2->Hide();
      rb_pos1->SetEnabled(false);
      rb_pos1->SetChecked(true);
      rb_pos2->SetEnabled(false);
      rb_pos2->SetChecked(false);
      break;
  }
}

// The node picture into the report: the base picture at 0, 0 and each visible member overlay at
// its place, drawn on the report window's own picture.
inline void AdicionarImagemNo(Tfpai& f, vcl::TImage* base, std::initializer_list<vcl::TImage*> sobreposicoes) {
  Tfrtf& relatorio = *f.Relatorio();
  auto* im_rel = relatorio.Find<vcl::TImage>("im_rel");
  if (im_rel == nullptr) {
    im_rel = new vcl::TImage(&relatorio);
    im_rel->SetName("im_rel");
    im_rel->Hide();
  }
  im_rel->Picture().Clear();
  im_rel->Canvas().Clear();
  im_rel->SetWidth(base->Width());
  im_rel->SetHeight(base->Height());
  f.DesenharImagem(0, 0, im_rel, base);
  for (vcl::TImage* s : sobreposicoes) {
    if (s->Visible()) f.DesenharImagem(s->Left(), s->Top(), im_rel, s);
  }
  relatorio.AdicionarImagem(*im_rel);
}

}  // namespace pelvarn::no_trelica
