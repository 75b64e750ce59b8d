#pragma once
// What the truss-node forms (welded and bolted) do alike with their controls: binding the controls
// both form resources have, reading an input's number, the warning message box, the minimum design
// force question, the checks of the members before a verification, the profile choice and the
// dimension rows of the profiles, the keys both keep in their section, the steel grid, the section
// picture with its two position buttons, the node picture composed into the report and the
// readings of a calculation in the internal units. Header only: the forms' own use of the
// framework, in one place for both families.
//
// The templates take the node form itself: Membro(numero) gives a member's controls (1 diagonal
// 1, 2 diagonal 2, 3 the montante: presente, perfil, botao, simbolos, entradas->dimensoes), and
// both forms name their common controls alike (cbx_d1, cbx_d2, cbx_montante, rb_pos1, rb_pos2,
// Label77, Label128, BitBtn7, Panel1, im_1..im_3, Image1, Image2, simbolosBanzo).

#include <array>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/checks/NoTrelica.h"
#include "app/checks/RegrasFormulario.h"
#include "app/checks/Veredito.h"
#include "app/core/Construcao.h"
#include "app/core/Numeros.h"
#include "app/core/Perfis.h"
#include "app/core/PerfisControles.h"
#include "app/dialogs/F_aco.h"
#include "app/framework/EscritaCalculo.h"
#include "app/framework/EscolhaPerfil.h"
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

// The controls both node forms have, by the same names in their resources.
template <class Formulario>
void VincularControlesDoNo(Formulario& f, std::string_view recurso) {
  f.cbx_d1 = Vincular<vcl::TCheckBox>(f, recurso, "cbx_d1");
  f.cbx_d2 = Vincular<vcl::TCheckBox>(f, recurso, "cbx_d2");
  f.cbx_montante = Vincular<vcl::TCheckBox>(f, recurso, "cbx_montante");
  f.rb_pos1 = Vincular<vcl::TRadioButton>(f, recurso, "rb_pos1");
  f.rb_pos2 = Vincular<vcl::TRadioButton>(f, recurso, "rb_pos2");
  f.Label77 = Vincular<vcl::TLabel>(f, recurso, "Label77");
  f.Label128 = Vincular<vcl::TLabel>(f, recurso, "Label128");
  f.BitBtn7 = Vincular<vcl::TBitBtn>(f, recurso, "BitBtn7");
  f.Panel1 = Vincular<vcl::TPanel>(f, recurso, "Panel1");
  f.im_1 = Vincular<vcl::TImage>(f, recurso, "im_1");
  f.im_2 = Vincular<vcl::TImage>(f, recurso, "im_2");
  f.im_3 = Vincular<vcl::TImage>(f, recurso, "im_3");
  f.Image1 = Vincular<vcl::TImage>(f, recurso, "Image1");
  f.Image2 = Vincular<vcl::TImage>(f, recurso, "Image2");
}

// Five labels of the resource, by name, in the order given.
inline void VincularRotulos(const vcl::TForm& f, std::string_view recurso, const std::array<std::string_view, 5>& nomes,
                            std::array<vcl::TLabel*, 5>& rotulos) {
  for (int i = 0; i < 5; ++i) rotulos[i] = Vincular<vcl::TLabel>(f, recurso, nomes[i]);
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

using formulario::ConfirmarSolicitacaoMinima;

// The five dimension rows of a profile: the symbols of its shape, the hints and the rows the
// shape uses enabled (read-only all). In the host library the host supplies the dimensions: the
// symbols only.
inline void AtualizarDimensoes(Tfpai& f, vcl::TLabel* perfil, const std::array<int, 5>& entradas,
                               const std::array<vcl::TLabel*, 5>& simbolos) {
  const int codigo = TipoSecaoAtual(perfil->Caption());
  std::array<vcl::TControl*, 5> e{};
  for (int i = 0; i < 5; ++i) {
    e[i] = f.Entrada(entradas[i]);
    simbolos[i]->SetCaption(SimboloDimensao(i, codigo, ConstrucaoAtual()));
  }
  if (NaBibliotecaHost()) return;
  DicasDimensoes(perfil, e[0], e[1], e[2], e[3], e[4]);
  BloquearDimensoes(codigo, e[0], e[1], e[2], e[3], e[4], ConstrucaoAtual());
}

// The presence and the shape code of a member: its check box and its profile caption.
template <class Membro>
checks::no_trelica::Presenca PresencaDe(const Membro& m) {
  return {m.presente->Checked(), TipoSecaoAtual(m.perfil->Caption())};
}

// At least one member is present (the warning otherwise).
template <class Formulario>
bool ConfirmarAlgumMembro(const Formulario& f) {
  if (f.cbx_d1->Checked() || f.cbx_d2->Checked() || f.cbx_montante->Checked()) return true;
  Aviso(checks::no_trelica::kMensagemSemMembro);
  return false;
}

// The present members, diagonal 1, the montante, diagonal 2, have one kind of section (the
// warning otherwise).
template <class Formulario>
bool ConfirmarMesmoTipo(const Formulario& f) {
  if (checks::no_trelica::MesmoTipoDeSecao({PresencaDe(f.Membro(1)), PresencaDe(f.Membro(3)), PresencaDe(f.Membro(2))})) {
    return true;
  }
  Aviso(checks::no_trelica::kMensagemMesmoTipo);
  return false;
}

// The shape code of the deciding member, which chooses the calculation.
template <class Formulario>
int CodigoDecisivoDoNo(const Formulario& f) {
  return checks::no_trelica::CodigoDecisivo(PresencaDe(f.Membro(1)), PresencaDe(f.Membro(2)), PresencaDe(f.Membro(3)));
}

// The member code of the section picture: the deciding member's, none without a member.
template <class Formulario>
std::optional<int> CodigoFiguraDoNo(const Formulario& f) {
  return checks::no_trelica::CodigoFigura(PresencaDe(f.Membro(1)), PresencaDe(f.Membro(2)), PresencaDe(f.Membro(3)));
}

// The profile families the library offers for the members with a chord of either shape code: the
// first `quantas` of `familias`.
template <std::size_t N>
struct FamiliasPorBanzo {
  std::array<std::string_view, 2> banzo;  // the chord's shape words
  std::array<int, N> familias;
  int quantas;
};

// The members' families for the chord's shape code; none for a shape the table does not list.
template <std::size_t N, std::size_t M>
std::span<const int> FamiliasDosMembros(const FamiliasPorBanzo<N> (&tabela)[M], int codigoBanzo) {
  std::span<const int> familias;
  for (const FamiliasPorBanzo<N>& f : tabela) {
    if (SecaoEntre(codigoBanzo, {f.banzo[0], f.banzo[1]})) familias = std::span<const int>(f.familias.data(), f.quantas);
  }
  return familias;
}

// The host library's profile library numbers three of the node's families, and the end of the
// list, its own way.
struct FamiliaHost {
  int programa, hospedeiro;
};
inline constexpr FamiliaHost kFamiliasHost[] = {{32, 31}, {26, 25}, {27, 26}, {Tfpai::kFimFamilias, 48}};

// The family list as the profile library of the build numbers it.
inline std::vector<int> FamiliasDaConstrucao(std::span<const int> familias, Construcao construcao) {
  std::vector<int> lista(familias.begin(), familias.end());
  if (construcao != Construcao::BibliotecaHost) return lista;
  for (int& familia : lista) {
    for (const FamiliaHost& h : kFamiliasHost) {
      if (familia == h.programa) {
        familia = h.hospedeiro;
        break;
      }
    }
  }
  return lista;
}

// The profile choice of the profile button `tag` through the library: 0 the chord, with its own
// families; 1 to 3 a member, with the families of the chord's shape (before a chord of a listed
// shape is chosen, the message and no choice). The form is brought up to date after a choice
// offered.
template <class Formulario, std::size_t N, std::size_t M>
void EscolherPerfilDoNo(Formulario& f, int tag, const std::array<int, 5>& dimensoesBanzo,
                        std::span<const int> familiasBanzo, const FamiliasPorBanzo<N> (&familiasMembros)[M]) {
  vcl::TLabel* rotulo = nullptr;
  std::array<int, 5> entradas{};
  std::span<const int> familias;
  if (tag == 0) {
    rotulo = f.Label128;
    entradas = dimensoesBanzo;
    familias = familiasBanzo;
  } else if (tag >= 1 && tag <= 3) {
    const auto m = f.Membro(tag);
    rotulo = m.perfil;
    entradas = m.entradas->dimensoes;
    familias = FamiliasDosMembros(familiasMembros, TipoSecaoAtual(f.Label128->Caption()));
    if (familias.empty()) {
      vcl::Application().MessageBox(checks::no_trelica::kMensagemBanzoPrimeiro, "", vcl::MB_OK);
      return;
    }
  } else {
    return;
  }
  std::array<vcl::TControl*, 5> dimensoes{};
  for (int i = 0; i < 5; ++i) dimensoes[i] = f.Entrada(entradas[i]);
  EscolherPerfilBiblioteca(f, *rotulo, FamiliasDaConstrucao(familias, ConstrucaoAtual()), dimensoes);
  f.AtualizaDarozo();
}

// The dimension rows of the members (diagonal 1, the montante, diagonal 2) and of the chord; a
// member's profile button enabled while it is present, unless `botoes` is false (the buttons then
// stay as they are).
template <class Formulario>
void AtualizarDimensoesDoNo(Formulario& f, const std::array<int, 5>& dimensoesBanzo, bool botoes = true) {
  for (int numero : {1, 3, 2}) {
    const auto m = f.Membro(numero);
    AtualizarDimensoes(f, m.perfil, m.entradas->dimensoes, m.simbolos);
    if (botoes) m.botao->SetEnabled(m.presente->Checked());
  }
  AtualizarDimensoes(f, f.Label128, dimensoesBanzo, f.simbolosBanzo);
}

// The keys both node forms keep first in their section: the profiles of diagonal 1, diagonal 2,
// the montante and the chord, the three presence boxes and the two positions of the section
// picture.
template <class Formulario>
void LerPerfisEMembros(Formulario& f, ini::TIniFile& arquivo, std::string_view secao) {
  f.lbl_perfil1->SetCaption(arquivo.ReadString(secao, "p_diagonal1", kTextoSelecionarPerfil));
  f.Label77->SetCaption(arquivo.ReadString(secao, "p_diagonal2", kTextoSelecionarPerfil));
  f.lbl_perfil2->SetCaption(arquivo.ReadString(secao, "p_montante", kTextoSelecionarPerfil));
  f.Label128->SetCaption(arquivo.ReadString(secao, "p_banzo", kTextoSelecionarPerfil));
  f.cbx_d1->SetChecked(arquivo.ReadBool(secao, "cbx_diagonal1", false));
  f.cbx_d2->SetChecked(arquivo.ReadBool(secao, "cbx_diagonal2", false));
  f.cbx_montante->SetChecked(arquivo.ReadBool(secao, "cbx_montante", false));
  f.rb_pos1->SetChecked(arquivo.ReadBool(secao, "rb_pos1", true));
  f.rb_pos2->SetChecked(arquivo.ReadBool(secao, "rb_pos2", false));
}

template <class Formulario>
void GravarPerfisEMembros(const Formulario& f, ini::TIniFile& arquivo, std::string_view secao) {
  arquivo.WriteString(secao, "p_diagonal1", f.lbl_perfil1->Caption());
  arquivo.WriteString(secao, "p_diagonal2", f.Label77->Caption());
  arquivo.WriteString(secao, "p_montante", f.lbl_perfil2->Caption());
  arquivo.WriteString(secao, "p_banzo", f.Label128->Caption());
  arquivo.WriteBool(secao, "cbx_diagonal1", f.cbx_d1->Checked());
  arquivo.WriteBool(secao, "cbx_diagonal2", f.cbx_d2->Checked());
  arquivo.WriteBool(secao, "cbx_montante", f.cbx_montante->Checked());
  arquivo.WriteBool(secao, "rb_pos1", f.rb_pos1->Checked());
  arquivo.WriteBool(secao, "rb_pos2", f.rb_pos2->Checked());
}

// Every steel element of a node into the steel dialog.
inline void AdicionarElementosAco(Tfpai& f) {
  using namespace checks::no_trelica;
  for (std::string_view elemento :
       {kElementoBanzo, kElementoMontante, kElementoDiagonal1, kElementoDiagonal2, kElementoGousset}) {
    f.DefinirAcoAtual(f.DialogoAco()->AdicionarElemento(std::string(elemento)));
  }
}

// The steel grid: the chord, the present members and, with a gusset plate, the gusset.
template <class Formulario>
void MostrarAcosDoNo(Formulario& f, bool gousset) {
  using namespace checks::no_trelica;
  f.MostrarAco("");
  f.MostrarAco(kElementoBanzo);
  if (f.cbx_montante->Checked()) f.MostrarAco(kElementoMontante);
  if (f.cbx_d1->Checked()) f.MostrarAco(kElementoDiagonal1);
  if (f.cbx_d2->Checked()) f.MostrarAco(kElementoDiagonal2);
  if (gousset) f.MostrarAco(kElementoGousset);
  f.AjustarGradeAco();
}

// The steel dialog with the rows of the grid, then the grid anew. The host library supplies the
// members' steels: its dialog offers the gusset plate's row alone, when there is one.
template <class Formulario>
void SelecionarAcosDoNo(Formulario& f, bool gousset) {
  Tfaco& dialogo = *f.DialogoAco();
  if (NaBibliotecaHost()) {
    dialogo.LimparGrade();
    if (gousset) dialogo.MostrarElemento(checks::no_trelica::kElementoGousset);
    dialogo.DefinirLinhas(-1);
  } else {
    f.RecarregarElementos();
    dialogo.DefinirLinhas(f.sg_aco->RowCount());
  }
  dialogo.ShowModal();
  f.ListaElementos();
}

// Every input enabled (in the host library, those the host supplies read-only instead), then the
// form brought up to date.
template <class Formulario>
void LiberarEntradasDoNo(Formulario& f) {
  formulario::LiberarEntradasDaConstrucao(f);
  f.AtualizaDarozo();
}

// A picture of the program's imagens folder exists (found without case).
inline bool ExisteFigura(const std::string& nome) {
  return LocalizarArquivo(vcl::PictureFolder() / nome).has_value();
}

// A section picture loaded where the form's resource places it, beside its radio button.
inline void CarregarFiguraSecao(vcl::TImage* imagem, const std::string& arquivo) {
  CarregarImagem(imagem, imagem->Left(), imagem->Top(), arquivo);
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
      CarregarFiguraSecao(Image1, figura.figura1);
      Image1->Show();
      Image2->Hide();
      rb_pos1->SetEnabled(true);
      rb_pos1->SetChecked(true);
      rb_pos2->SetEnabled(false);
      rb_pos2->SetChecked(false);
      break;
    case Posicoes::Duas:
      CarregarFiguraSecao(Image1, figura.figura1);
      CarregarFiguraSecao(Image2, figura.figura2);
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

// The readings of a node calculation from its form: the cells in the internal units (lengths typed
// in mm as cm, forces in the display force unit as kgf, angles in degrees as radians, steel
// stresses in MPa as kgf/cm²), an input's text and whether it is enabled, and the progress code of
// the verification.
// The rows of an input table: label and value text.
using LinhasTabela = std::vector<std::pair<std::string, std::string>>;
// An input of a table by its label.
using RotuloEntrada = std::pair<std::string_view, int>;

// The cells of a node's design forces: the chord on either side of the node (Noa, Nob), diagonal 1
// (N1), the montante (Nm) and diagonal 2 (N2).
struct EntradasForcas {
  int noa, nob, n1, nm, n2;
};

class LeituraNo {
 public:
  explicit LeituraNo(Tfpai& f) : f_(f), unidadeForca_(f.TextoUnidade(true, false)) {}

  void Marcar(int codigo) { f_.Valores().DefinirInteiro(ValoresEntrada::kCodigoProgresso, codigo); }
  float Mm(int n) const { return static_cast<float>(ConverterUnidade("", "mm", "", "cm", f_.Valores().Real(n))); }
  float Forca(int n) const {
    return static_cast<float>(ConverterUnidade(unidadeForca_, "", "kgf", "", f_.Valores().Real(n)));
  }
  float Graus(int n) const { return f_.Valores().Real(n) * static_cast<float>(checks::kPi / 180.0); }
  float MPa(float x) const { return static_cast<float>(ConverterUnidade("MPa", "", "kgf", "cm2", x)); }
  // A steel stress of an element of the steel dialog ("fy", "fu").
  float Aco(std::string_view elemento, std::string_view chave) const {
    return MPa(f_.DialogoAco()->ValorAco(elemento, chave));
  }
  std::string Texto(int n) const { return f_.Entrada(n)->Text(); }
  bool Habilitada(int n) const { return f_.Entrada(n)->Enabled(); }

  // The rows of the enabled inputs among those given: the label and the text `formatar` makes of
  // the input's number.
  template <class Formatar>
  LinhasTabela LinhasHabilitadas(std::span<const RotuloEntrada> entradas, Formatar formatar) const {
    LinhasTabela linhas;
    for (const auto& [rotulo, n] : entradas) {
      if (Habilitada(n)) linhas.emplace_back(std::string(rotulo), formatar(n));
    }
    return linhas;
  }
  // The enabled design forces, as force texts in the display unit, as they were typed.
  LinhasTabela LinhasSolicitacoes(const EntradasForcas& e) const {
    const RotuloEntrada forcas[] = {{"Noa", e.noa}, {"Nob", e.nob}, {"N1", e.n1}, {"Nm", e.nm}, {"N2", e.n2}};
    return LinhasHabilitadas(forcas, [&](int n) { return f_.ForcaDigitada(Forca(n)); });
  }

 private:
  Tfpai& f_;
  std::string unidadeForca_;
};

// The profiles of the chord and of the present members, diagonal 1, diagonal 2, the montante.
template <class Formulario>
LinhasTabela LinhasPerfis(const Formulario& f) {
  LinhasTabela linhas = {{"Banzo", f.Label128->Caption()}};
  constexpr std::pair<int, std::string_view> kNomes[] = {{1, "Diagonal 1"}, {2, "Diagonal 2"}, {3, "Montante"}};
  for (const auto& [numero, nome] : kNomes) {
    const auto m = f.Membro(numero);
    if (m.presente->Checked()) linhas.emplace_back(std::string(nome), m.perfil->Caption());
  }
  return linhas;
}

// The input table of the summary: the profiles, the gusset plate as Hg x Lg x tg (the inputs
// given; none without a gusset plate) and the enabled design forces.
template <class Formulario>
void ResumoEntradaDoNo(const Formulario& f, EscritaCalculo& w, const LeituraNo& leitura,
                       const EntradasForcas& forcas, std::optional<std::array<int, 3>> gousset) {
  constexpr int kLarguraValorResumo = 280;
  LinhasTabela linhas = LinhasPerfis(f);
  if (gousset) {
    const auto [Hg, Lg, tg] = *gousset;
    linhas.emplace_back("Gousset", leitura.Texto(Hg) + "x" + leitura.Texto(Lg) + "x" + leitura.Texto(tg));
  }
  for (auto& linha : leitura.LinhasSolicitacoes(forcas)) linhas.push_back(std::move(linha));
  w.TabelaResumo("DADOS ENTRADA", linhas, kLarguraValorResumo);
}

// The node picture into the report: the base picture at 0, 0 and each visible member overlay at
// its place, drawn on the report window's own picture.
inline void AdicionarImagemNo(Tfpai& f, vcl::TImage* base, std::initializer_list<vcl::TImage*> sobreposicoes) {
  std::vector<Tfpai::FiguraSobreposta> figuras;
  for (vcl::TImage* s : sobreposicoes) figuras.push_back(Tfpai::ComoMostrada(s));
  f.AdicionarFiguraComposta(*base, base->Width(), base->Height(), figuras);
}

}  // namespace pelvarn::no_trelica
