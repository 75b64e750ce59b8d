#pragma once
// The drafting shortcuts of the connection drawings: a plane point, and the dimension, leader,
// member title, weld leader and line as the connection sheets draw them (colour by layer, no
// swap, the measured value shown, scale 1; leaders with text height 25 in cyan). E and C are
// the model's two dimension distances: from the element to its first dimension line, and
// between successive dimension lines.

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "app/checks/ContagemParafusos.h"
#include "app/checks/ParafusosNbr8800.h"
#include "vuzarod/drawing/CvDXF.h"

namespace pelvarn {

struct Ponto {
  double x = 0.0, y = 0.0;
  Ponto operator+(const Ponto& o) const { return {x + o.x, y + o.y}; }
};

// Dimension kinds.
inline constexpr int kAlinhada = 1, kVertical = 2, kHorizontal = 3;
// Weld symbols.
inline constexpr int kFileteNoLado = 0, kFileteEmVolta = 1, kFileteDosDoisLados = 3;
// MTEXT attachments of the leader notes.
inline constexpr int kMeioEsquerdo = 4, kInferiorEsquerdo = 7, kInferiorDireito = 9;
inline constexpr int kCiano = 4;

// Leader lines drawn under a member title: blanks as long as the title's first word.
inline constexpr const char* kBrancos8 = "        ";
inline constexpr const char* kBrancos9 = "         ";
inline constexpr const char* kBrancos10 = "          ";
inline constexpr const char* kBrancos15 = "               ";

inline constexpr double kCotaDoPerfil = 25.0;         // offset of a member's own dimensions
// The hole drawn is the hole the verification takes: the standard hole, the bolt's diameter plus
// 1.5 mm (NBR 8800:2008, 6.3.6, Tabela 12).
inline constexpr double kFolgaDoFuro = checks::nbr8800::kFolgaFuroPadraoMm;
inline constexpr double kToleranciaDoAngulo = 0.001;  // rad: a beam this close to square gets no angle
inline constexpr double kForaDoRecorte = 100000.0;    // the far sides of a cope rectangle
inline constexpr double kRebaixoDoRotulo = 37.5;      // the beam label's arrow below the top
inline constexpr double kLinhaDoTitulo = 300.0;       // the line under a drawn member title
inline constexpr double kAfastamentoDoTitulo = 30.0;  // a title right of its drawn line's corner
// Bounds a hole count read from the value block; the forms refuse a line beyond it.
inline constexpr int kMaximoDeFurosPorLinha = checks::kMaiorLinhaDesenhada;
inline constexpr int kMaximoDeParafusosDaLista = 2 * kMaximoDeFurosPorLinha;  // a bolt count chosen from a list, two lines

// The beam's angle to the column in radians: the form's degrees clamped to 60..120, or a right
// angle for a caller of the 2008 edition.
inline double AnguloDaViga(double graus, bool edicao2008) {
  constexpr double kMinimo = 60.0, kMaximo = 120.0, kGrausParaRadianos = 0.017453292519943295;
  if (edicao2008) return std::numbers::pi / 2;
  if (!(graus >= kMinimo)) graus = kMinimo;  // a value that is not a number takes the minimum
  return std::min(graus, kMaximo) * kGrausParaRadianos;
}

// A beam that rises from its support: its angle alpha (rad) above square by more than the tolerance.
// Its title goes under its lower flange, where the beam climbs away from a title set to the right.
inline bool VigaSobe(double alfa) { return alfa > std::numbers::pi / 2 + kToleranciaDoAngulo; }

// A hole count from the value block: its whole part, none below 1, bounded.
inline int NumeroDeFuros(double valor) {
  if (!(valor >= 1.0)) return 0;
  return static_cast<int>(std::min(std::trunc(valor), static_cast<double>(kMaximoDeFurosPorLinha)));
}

class DesenhoDeLigacao {
 public:
  explicit DesenhoDeLigacao(CCvDXF& desenho)
      : E(desenho.config.dCotaElem), C(desenho.config.dCotaCota), d_(desenho) {}

  void Cota(double offset, Ponto p, Ponto q, int tipo) {
    d_.AddDimension(offset, p.x, p.y, q.x, q.y, kPorCamada, tipo, false, "", 1.0);
  }
  void Chamada(Ponto p, Ponto q, const std::string& texto, int anexo = kInferiorEsquerdo) {
    d_.AddLeader(p.x, p.y, q.x, q.y, kPorCamada, texto, kAlturaDaChamada, kCiano, anexo);
  }
  // A member title: its name, then its designation and steel, left-aligned unless told.
  void Titulo(Ponto p, const std::string& titulo, const std::string& designacao, const std::string& aco,
              bool aEsquerda = true) {
    d_.AddDrawingTitle(p.x, p.y, titulo, designacao, aco, aEsquerda);
  }
  void Solda(Ponto p, Ponto q, bool esquerda, int tipo, double tamanho) {
    d_.AddWeldLeader(p.x, p.y, q.x, q.y, esquerda, tipo, tamanho);
  }
  // A line on the current layer.
  void Linha(Ponto p, Ponto q) { d_.AddLine(p.x, p.y, q.x, q.y, kPorCamada, "BYLAYER"); }

  const double E, C;

 private:
  static constexpr int kPorCamada = 256;
  static constexpr double kAlturaDaChamada = 25.0;
  CCvDXF& d_;
};

}  // namespace pelvarn
