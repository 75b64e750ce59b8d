#include "connections/web_cleat/Rasgamento.h"

#include "platform/sys/CalcMath.h"

namespace pelvarn::web_cleat::rasgamento {

namespace {

// The smaller of two resistances, the first on equality.
float MenorPrimeiro(float a, float b) { return a <= b ? a : b; }

}  // namespace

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
  b.primeiroCaso = fu * b.Ant >= 0.6 * fu * b.Anv;
  const float ruptura = (0.6 * fu * b.Anv + fu * b.Ant) * kUmSobre135;
  if (b.primeiroCaso) {
    const float escoamento = (0.6 * fy * b.Agv + fu * b.Ant) * kUmSobre135;
    b.FrRd = MenorPrimeiro(escoamento, ruptura);
  } else {
    const float tracaoBruta = (0.6 * fu * b.Anv + fy * b.Agt) * kUmSobre135;
    b.FrRd = MenorPrimeiro(tracaoBruta, ruptura);
  }
  b.veredito = b.Anv > 0.0f && b.Ant > 0.0f ? CompararFuracao(Vc, b.FrRd) : FuracaoInvalida();
  return b;
}

BlocoAlma VerificarAlma(float Vsd, float B, float e1, float e, float L1, float folga, float n,
                        float s, float dh, float tw, float fy, float fu) {
  BlocoAlma b;
  b.Agt = (B - e1 - e) * tw;
  b.Ant = b.Agt - dh / 2.0f * tw;
  b.Agv = (L1 - folga + (n - 1.0f) * s) * tw;
  b.Anv = b.Agv - (n - 0.5f) * dh * tw;
  b.FRdr1 = (0.6 * fu * b.Anv + b.Cts * fu * b.Ant) * kUmSobre135;
  b.FRdr2 = (0.6 * fy * b.Agv + b.Cts * fu * b.Ant) * kUmSobre135;
  b.FRdr = b.FRdr1 >= b.FRdr2 ? b.FRdr2 : b.FRdr1;
  b.Vsd = Vsd;
  b.veredito = b.Anv > 0.0f && b.Ant > 0.0f ? CompararFuracao(Vsd, b.FRdr) : FuracaoInvalida();
  return b;
}

float Fmb(float fr, float bw, float tw) {
  const float a = bw / sys::calc::sqrt(2.0);
  return 2.0f * a / tw * fr;
}

Tensao VerificarTensaoAlma(float fr, float bw, float tw, float fyViga) {
  return VerificarTensao(Fmb(fr, bw, tw), 0.54 * fyViga);
}

}  // namespace pelvarn::web_cleat::rasgamento
