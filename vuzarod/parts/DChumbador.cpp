#include "vuzarod/parts/DChumbador.h"

#include <initializer_list>

#include "vuzarod/drawing/CvDXFBase.h"

namespace pelvarn {

namespace {

struct V {
  double x, y, bulge;
};

void Polilinha(CCvDXFBase& dxf, int fechada, std::initializer_list<V> vertices) {
  dxf.BeginPolyline(fechada, kCorPorCamada, 0.0, "BYLAYER");
  for (const V& v : vertices) dxf.AddVertex(v.x, v.y, v.bulge);
  dxf.EndPolyline(0.0);
}

// The thread of the projecting part: two lines at a quarter diameter from the axis and the line
// across the bar at the foundation top.
void RoscaSuperior(CCvDXFBase& dxf, double x, double y, double d, double P) {
  dxf.AddLine(x - d / 4, y, x - d / 4, y + P, kCorPorCamada, "BYLAYER");
  dxf.AddLine(x + d / 4, y, x + d / 4, y + P, kCorPorCamada, "BYLAYER");
  dxf.AddLine(x - d / 2, y, x + d / 2, y, kCorPorCamada, "BYLAYER");
}

}  // namespace

void CDChumbador::Desenha(float xf, float yf, int vista, bool eixoLongo, double /*c*/, double /*s*/) {
  if (DesenhoCorrente == nullptr || vista < 0 || vista > 3) return;
  CCvDXFBase& dxf = *DesenhoCorrente;
  const double x = xf, y = yf, d = Diametro, P = Projecao, A = Ancoragem;
  if (Tipo == 1) {
    dxf.SetLayer("PERFIL");
    Polilinha(dxf, 1, {{x + d / 2, y + P, 0}, {x + d / 2, y - A, 0}, {x - d / 2, y - A, 0}, {x - d / 2, y + P, 0}});
    RoscaSuperior(dxf, x, y, d, P);
    const double r = y - A + kRoscaInferior;
    dxf.AddLine(x - d / 4, r, x - d / 4, y - A, kCorPorCamada, "BYLAYER");
    dxf.AddLine(x + d / 4, r, x + d / 4, y - A, kCorPorCamada, "BYLAYER");
    dxf.AddLine(x - d / 2, r, x + d / 2, r, kCorPorCamada, "BYLAYER");
    dxf.SetLayer("EIXO");
    const double k1 = eixoLongo ? 7 : 1, k2 = eixoLongo ? 3 : 1;
    Polilinha(dxf, 0, {{x, y + P + k1 * d, 0}, {x, y - (A + k2 * d), 0}});
    return;
  }
  // The hook bends with an outer radius of 3d about a centre 3d above the bottom of the bar; its
  // free leg rises to 7.5d above the bottom.
  const double topo = y + P + (eixoLongo ? 6 : 1) * d;
  const double fundo = y - A;
  dxf.SetLayer("PERFIL");
  if (vista == 0 || vista == 2) {
    Polilinha(dxf, 1, {{x - d / 2, y + P, 0}, {x - d / 2, fundo + d / 2, 1}, {x + d / 2, fundo + d / 2, 0},
                       {x + d / 2, y + P, 0}});
    RoscaSuperior(dxf, x, y, d, P);
    dxf.SetLayer("EIXO");
    Polilinha(dxf, 0, {{x, topo, 0}, {x, fundo + d / 2, 0}});
    return;
  }
  const double sentido = vista == 1 ? 1.0 : -1.0;  // view 1: the hook towards +x
  const double b = sentido;                        // bulges turn with the hook
  Polilinha(dxf, 1, {{x - b * d / 2, y + P, 0}, {x - b * d / 2, fundo + 3 * d, b}, {x + b * 5.5 * d, fundo + 3 * d, 0},
                     {x + b * 5.5 * d, fundo + 7.5 * d, 0}, {x + b * 4.5 * d, fundo + 7.5 * d, 0},
                     {x + b * 4.5 * d, fundo + 3 * d, -b}, {x + b * d / 2, fundo + 3 * d, 0}, {x + b * d / 2, y + P, 0}});
  RoscaSuperior(dxf, x, y, d, P);
  dxf.SetLayer("EIXO");
  Polilinha(dxf, 0, {{x, topo, 0}, {x, fundo + 3 * d, b}, {x + b * 5 * d, fundo + 3 * d, 0}, {x + b * 5 * d, fundo + 7.5 * d, 0}});
}

}  // namespace pelvarn
