#pragma once
// What the welded and the bolted truss-node forms share about their members: the member that
// decides the calculation, the shape codes the node pictures are named by, and the rule that
// every member has the same kind of section.

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text/AsciiCase.h"

namespace pelvarn::checks::no_trelica {

// The elements of the steel dialog of a node, named as the calculations read them.
inline constexpr std::string_view kElementoBanzo = "Banzo";
inline constexpr std::string_view kElementoMontante = "Montante";
inline constexpr std::string_view kElementoDiagonal1 = "Diagonal 1";
inline constexpr std::string_view kElementoDiagonal2 = "Diagonal 2";
inline constexpr std::string_view kElementoGousset = "Gousset";

// The members of a node, as the welded node orders them in its calculation.
enum class Membro { Diagonal1, Diagonal2, Montante };

// One member's presence (its check box) and its shape code (TipoSecao of its profile).
struct Presenca {
  bool presente = false;
  int codigo = 255;
};

// The deciding member: diagonal 1 when present, else diagonal 2 when present, else the montante
// (its code also when it is absent). Its shape code chooses the calculation.
int CodigoDecisivo(const Presenca& diagonal1, const Presenca& diagonal2, const Presenca& montante);

// The member code of the node picture: as CodigoDecisivo, but nothing when no member is present.
std::optional<int> CodigoFigura(const Presenca& diagonal1, const Presenca& diagonal2, const Presenca& montante);

// Hot-rolled shapes drawn as their cold-formed look-alikes in the node pictures: 14 ("2LLM") as 4
// ("2L"), 15 ("LLLM") as 5 ("LL"), 20 ("ULAM") as 0 ("[").
int CodigoDaFigura(int codigo);

// The picture of the deciding member's section on the chord: <prefix>_<c>_<m>.bmp with the folded
// chord and member codes shows the one position there is; <prefix>_<c>_<m>_1.bmp and _2.bmp the two
// positions to choose from; with neither, none.
struct FiguraSecao {
  enum class Posicoes { Uma, Duas, Nenhuma } posicoes = Posicoes::Nenhuma;
  std::string figura1, figura2;
};
FiguraSecao EscolherFiguraSecao(std::string_view prefixo, int codigoBanzo, int codigoMembro,
                                const std::function<bool(const std::string&)>& existe);

// Every present member, in the order given, has the shape code of the first present one.
bool MesmoTipoDeSecao(std::initializer_list<Presenca> membros);

// A member's width in the plane of the node, across the chord face it reaches, as the node sheets
// draw it and the input tests measure it: its depth d for the angles and the doubled and
// back-to-back families (welded, the box too), its flange width bf for the others. `designacao`:
// the member's designation (its first word names the family). Inline and plain, for the drawing
// engines and the forms alike. mm.
inline constexpr std::string_view kFamiliasPelaAltura[] = {"[]", "][", "L", "2L", "LL", "IENR", "LLM", "2LLM", "LLLM"};
inline constexpr std::string_view kFamiliaPelaAlturaSoldada = "BOX";
// Whether one of those families is the member's, `igual` telling a family word of them.
template <typename Igual>
bool FamiliaPelaAltura(bool soldada, Igual&& igual) {
  for (std::string_view p : kFamiliasPelaAltura) {
    if (igual(p)) return true;
  }
  return soldada && igual(kFamiliaPelaAlturaSoldada);
}
inline bool LarguraPelaAltura(std::string_view designacao, bool soldada) {
  const std::string_view palavra = designacao.substr(0, designacao.find(' '));
  return FamiliaPelaAltura(soldada, [palavra](std::string_view p) { return text::EqualsIgnoringAsciiCase(palavra, p); });
}
inline double LarguraNoPlanoDoNo(std::string_view designacao, double d, double bf, bool soldada) {
  return LarguraPelaAltura(designacao, soldada) ? d : bf;
}

// A member's body in the plane of the node as the sheet draws it: a rectangle along its axis
// from its end inside the node, `fim` (the middle of its width), back `comprimento` along the unit
// direction `para_fora`, `largura` wide across it. mm.
struct CorpoDoMembro {
  double fimX = 0, fimY = 0;
  double foraX = 0, foraY = 0;  // unit vector from the end out along the member
  double comprimento = 0, largura = 0;
};

// Whether two members' bodies overlap: the rectangles share more than their edges (two members
// side by side, touching, can be built).
bool MembrosSobrepostos(const CorpoDoMembro& a, const CorpoDoMembro& b);

// The plate the members stand on, in the same plane: from its edge y = 0, where the members' axes
// cross, up to yMax, between xMin and xMax. mm.
struct ChapaNoPlano {
  double xMin = 0, xMax = 0, yMax = 0;
};

// Whether a member's end inside the node (a corner of it) lies past the plate's sides or its far
// edge: its fillets would end off the plate it is welded to. The body crossing a side or the near
// edge on its way into the node is how a member reaches its plate.
bool MembroAlemDaChapa(const CorpoDoMembro& m, const ChapaNoPlano& chapa);

inline constexpr const char* kMensagemSemMembro =
    "Selecione ao menos um elemento entre diagonal 1, diagonal 2 e montante!";
inline constexpr const char* kMensagemMesmoTipo =
    "Os perfis das diagonais e montantes deverão ser do mesmo tipo( mesmo perfil, podendo variar "
    "apenas as dimensões).";
inline constexpr const char* kMensagemBanzoPrimeiro =
    "Antes de selecionar os perfis das diagonais selecione um perfil para o banzo.";

}  // namespace pelvarn::checks::no_trelica
