#pragma once
// The anchor bolt of a column base: a round bar of diameter `Diametro` standing `Projecao` above
// the top of the foundation and reaching `Ancoragem` into it, straight (Tipo 1, with a short
// thread at its lower end) or bent into a hook (any other Tipo). Unlike the other parts it draws
// in drawing coordinates at the point it is given, without turning. Lengths in mm.

#include <string>

#include "vuzarod/parts/DetBase.h"

namespace pelvarn {

class CDChumbador : public CDetBase {
 public:
  // Projection of a bolt of standard length: eight diameters.
  void ComprimentoPadrao() { Projecao = kProjecaoEmDiametros * Diametro; }
  // The bolt with its axis at x and the foundation top at y, in views 0 to 3 (a straight bolt
  // looks alike in all four; the hook lies in the plane of views 1 and 3). eixoLongo lengthens
  // the axis line. The direction (c, s) is accepted and not used.
  void Desenha(float x, float y, int vista, bool eixoLongo, double c, double s);

  static constexpr double kProjecaoEmDiametros = 8.0;
  static constexpr double kRoscaInferior = 50.0;  // mm of thread at the lower end of a straight bolt

  double Ancoragem = 0.0;
  double Diametro = 0.0;
  double Projecao = 0.0;
  std::string Descricao;  // at most 31 characters; not drawn
  double reservado[3] = {0.0, 0.0, 0.0};
  int Tipo = 0;  // 1 straight, any other hooked
};

}  // namespace pelvarn
