#pragma once
// The base of every detail part (profile member, plate, hole, anchor bolt) and the table of
// profile families.
//
// A part is described once in its own local frame (a member along its local y axis, a plate around
// its centre) and placed anywhere, turned or mirrored, by its placement matrix: every drawing
// operation of the base passes its points through `Matriz` before it hands them to the drafting
// interface. Parts draw into `DesenhoCorrente`: the drawing of the engine constructed last, or of
// the engine drawing now (DesenhoDasPecas); they never change the current layer themselves unless
// a drawing step says so, so callers set their layer again after a part has drawn. Lengths are
// millimetres.

#include <string_view>

#include "vuzarod/drawing/CMath.h"

namespace pelvarn {

class CCvDXFBase;

// The drawing the parts draw into: the model of the engine constructed last (set by the engine's
// constructor). Null before any engine exists; a part drawing then adds nothing.
extern CCvDXFBase* DesenhoCorrente;

// While it lives the parts draw into `desenho`; afterwards into the drawing they drew into before.
// An engine draws its sheet inside one, so that its parts land in its own model even when another
// engine was constructed after it (a window keeps every engine of a series alive).
class DesenhoDasPecas {
 public:
  explicit DesenhoDasPecas(CCvDXFBase* desenho) : anterior_(DesenhoCorrente) { DesenhoCorrente = desenho; }
  ~DesenhoDasPecas() { DesenhoCorrente = anterior_; }
  DesenhoDasPecas(const DesenhoDasPecas&) = delete;
  DesenhoDasPecas& operator=(const DesenhoDasPecas&) = delete;

 private:
  CCvDXFBase* anterior_;
};

inline constexpr int kCorPorCamada = 256;  // BYLAYER

class CDetBase {
 public:
  CDetBase();
  virtual ~CDetBase();
  CDetBase(const CDetBase&) = delete;
  CDetBase& operator=(const CDetBase&) = delete;

  // Fills dimensions the caller left zero and drops cached geometry before drawing.
  virtual bool CompletaDimensoes();

  // Copies another placement (a hole takes the matrix of the member that holds it).
  void DefineMatriz(const CMath& m);

  // Drawing operations in local coordinates; points go through `Matriz`, radii, sizes, offsets and
  // angles do not.
  void Linha(double x1, double y1, double x2, double y2, int cor);
  void Vertice(double x, double y, double bulge);
  void Retangulo(double x1, double y1, double x2, double y2);
  void Cota(double offset, double x1, double y1, double x2, double y2, int cor, int tipo);
  void RetanguloCheio(double x1, double y1, double x2, double y2, int cor);
  void Circulo(double x, double y, double raio, int cor);
  void Solido(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4, int cor);
  void CirculoCheio(double x, double y, double tamanho, int cor);
  void ArcoDeHachura(double x, double y, double raio, double inicio, double fim, bool antiHorario);

  // A local point placed in the drawing: single-precision coordinates through rows 0 and 1.
  void Posiciona(double x, double y, double& xDesenho, double& yDesenho) const;

  bool Eixo = false;  // also draw the centre lines on layer "EIXO"
  CMath Matriz;       // 4 x 4 placement, identity after construction
};

// The family code of a designation: its first word (the whole text without a blank) compared,
// with regard to case, with the prefix and then the alias of each row of the family table in
// order; 0 when no row matches.
int TipoDoPerfil(std::string_view designacao);

}  // namespace pelvarn
