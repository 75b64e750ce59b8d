#include "connections/web_cleat/Rasgamento.h"

#include "app/checks/ElementosLigacaoNbr8800.h"
#include "platform/sys/CalcMath.h"

namespace pelvarn::web_cleat::rasgamento {

float Agv(float n, float s, float e2, float t) { return ((n - 1.0f) * s + e2) * t; }

float Agt(float e1, float t) { return e1 * t; }

float Anv(float Agv, float n, float dh, float t) { return Agv - (n - 0.5f) * dh * t; }

float Ant(float Agt, float dh, float t) { return Agt - dh / 2.0f * t; }

Bloco VerificarPlaca(float Vc, float n, float s, float e1, float e2, float t, float dh, float fy,
                     float fu) {
  Bloco b;
  b.Agv = Agv(n, s, e2, t);
  b.Agt = Agt(e1, t);
  b.Anv = Anv(b.Agv, n, dh, t);
  b.Ant = Ant(b.Agt, dh, t);
  b.Vc = Vc;
  b.Cts = checks::nbr8800::kCtsUniforme;
  // NBR 8800:2008, 6.5.6: (0.6·fu·Anv + Cts·fu·Ant)/γa2 ≤ (0.6·fy·Agv + Cts·fu·Ant)/γa2
  const checks::nbr8800::ColapsoRasgamento r = checks::nbr8800::FrRd(b.Agv, b.Anv, b.Ant, b.Cts, fy, fu);
  b.ruptura = r.ruptura;
  b.limite = r.limite;
  b.FrRd = r.FrRd;
  b.veredito = b.Anv > 0.0f && b.Ant > 0.0f ? CompararFuracao(Vc, b.FrRd) : FuracaoInvalida();
  return b;
}

BlocoAlma VerificarAlma(float Vsd, const GeometriaBlocoAlma& g, float dh, float tw, float fy, float fu) {
  BlocoAlma b;
  b.Cts = g.Cts;
  b.Agt = (g.B - g.e1 - g.e) * tw;
  b.Ant = b.Agt - g.furosTracao * dh * tw;
  b.Agv = (g.L1 - g.folga + (g.n - 1.0f) * g.s) * tw;
  b.Anv = b.Agv - (g.n - 0.5f) * dh * tw;
  // NBR 8800:2008, 6.5.6: (0.6·fu·Anv + Cts·fu·Ant)/γa2 ≤ (0.6·fy·Agv + Cts·fu·Ant)/γa2
  const checks::nbr8800::ColapsoRasgamento r = checks::nbr8800::FrRd(b.Agv, b.Anv, b.Ant, b.Cts, fy, fu);
  b.FRdr1 = r.ruptura;
  b.FRdr2 = r.limite;
  b.FRdr = r.FrRd;
  b.Vsd = Vsd;
  b.veredito = b.Anv > 0.0f && b.Ant > 0.0f ? CompararFuracao(Vsd, b.FRdr) : FuracaoInvalida();
  return b;
}

CisalhamentoAlma VerificarCisalhamentoAlma(float Vsd, float h0, float n, float dh, float tw, float fy, float fu) {
  CisalhamentoAlma c;
  c.h0 = h0;
  c.Agv = h0 * tw;
  c.Anv = (h0 - n * dh) * tw;
  // NBR 8800:2008, 6.5.5 b): 0.60·fy·Agv/γa1 and 0.60·fu·Anv/γa2
  const checks::nbr8800::Resistencia2 r = checks::nbr8800::CisalhamentoElementoLigacao(c.Agv, c.Anv, fy, fu);
  c.bruta = r.escoamento;
  c.liquida = r.ruptura;
  c.VRd = r.R;
  c.Vsd = Vsd;
  c.veredito = c.Anv > 0.0f ? CompararFuracao(Vsd, c.VRd) : FuracaoInvalida();
  return c;
}

float AlturaAlmaRecortada(float fundo, float folga) { return fundo - folga; }

float Fmb(float fr, float bw, float tw) {
  const float a = bw / sys::calc::sqrt(2.0);
  return 2.0f * a / tw * fr;
}

Tensao VerificarTensaoAlma(float fr, float bw, float tw, float fyViga) {
  return VerificarTensao(Fmb(fr, bw, tw), 0.54 * fyViga);
}

}  // namespace pelvarn::web_cleat::rasgamento
