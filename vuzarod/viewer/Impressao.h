#pragma once
// The printer of the detailing window over a Qt paged device (a QPrinter, or a QPdfWriter in the
// tests): pages in device pixels drawn with the QPainter renderer and the window's stroke fonts.

#include <QPagedPaintDevice>
#include <QPainter>

#include "vuzarod/viewer/Janela.h"
#include "vuzarod/viewer/Renderizadores.h"

namespace pelvarn::vuzarod {

class ImpressoraQt : public IImpressora {
 public:
  ImpressoraQt(QPagedPaintDevice& dispositivo, const CCvCadFont* fontes)
      : dispositivo_(dispositivo), pintor_(&dispositivo), renderizador_(pintor_, fontes) {}

  int LarguraPx() const override { return dispositivo_.width(); }
  int AlturaPx() const override { return dispositivo_.height(); }
  double PixelsPorPolegada() const override { return dispositivo_.logicalDpiY(); }
  vxRenderer& Canvas() override { return renderizador_; }
  void NovaPagina() override { dispositivo_.newPage(); }
  bool Ativa() const { return pintor_.isActive(); }

 private:
  QPagedPaintDevice& dispositivo_;
  QPainter pintor_;
  RenderizadorQPainter renderizador_;
};

}  // namespace pelvarn::vuzarod
