#include "connections/tubular/Eficiencia.h"

#include <cmath>

#include "connections/tubular/Abacos.h"
#include "platform/sys/CalcMath.h"

namespace pelvarn::tubular {

namespace calc = sys::calc;

namespace {

constexpr float kLimite = 1.0f;

// The member's force against the node's resistance Ef·A·fy.
void ForcaDoMembro(const Membro& m, Eficiencia& e) {
  e.forca = VerificarForcaEficiencia(m.NSd, e.Ef, m.A, m.fy);
  e.passou = e.forca.Passou();
}
constexpr float kOvPrimeiroAbaco = 50.0f, kOvSegundoAbaco = 80.0f, kOvMaximo = 100.0f;

// Ef = C·fy0·t0·kn/(sin θ·fy·t); no reading on the chart fails.
Eficiencia Escalar(const No& no, int i, double C, float kn) {
  const Membro& m = MembroDoNo(no, i);
  Eficiencia e;
  e.C = static_cast<float>(C);
  if (e.C <= 0) {
    e.foraDoAbaco = true;
    e.passou = false;
    return e;
  }
  e.Ef = static_cast<float>(e.C * double(no.banzo.fy) * no.banzo.t * kn /
                            (calc::sin(double(AnguloDoBraco(no, i))) * m.fy * m.t));
  ForcaDoMembro(m, e);
  return e;
}

}  // namespace

Interacao VerificarInteracao(float NSd, float N, float MSd, float Mip) {
  Interacao r;
  r.razao = static_cast<float>(std::fabs(double(NSd)) / N + std::fabs(double(MSd)) / Mip);
  r.passou = r.razao <= kLimite;
  return r;
}

float ForcaNaFaceKT(float Ni, float thetai, float N3, float theta3) {
  const double diagonal = std::fabs(double(Ni) * calc::sin(double(thetai)));
  const bool mesmoSinal = (Ni < 0 && N3 < 0) || (Ni > 0 && N3 > 0);
  const double montante = mesmoSinal ? std::fabs(double(N3) * calc::sin(double(theta3))) : 0.0;
  return static_cast<float>((diagonal + montante) / calc::sin(double(thetai)));
}

Eficiencia VerificarEficienciaAfastada(const No& no, int i, float kn) {
  const double q = (double(no.diagonal1.b) + no.diagonal2.b) / (2.0 * MembroDoNo(no, i).b);
  const double x = double(no.banzo.b) / no.banzo.t;
  return Escalar(no, i, abacos::LeGrafico1(x, q), kn);
}

Eficiencia VerificarEficienciaSobrepostaRetangular(const No& no, int i, float kn) {
  const double x = double(no.diagonal1.h) / no.banzo.h;
  const double q = double(no.banzo.h) / no.banzo.t;
  return Escalar(no, i, abacos::LeGrafico4(x, q), kn);
}

EficienciaSobreposta VerificarEficienciaSobreposta(const No& no, int i, float Ov) {
  const Membro& apoio = i == 1 ? no.banzo : no.diagonal1;  // the member borne on
  const Membro& m = MembroDoNo(no, i);
  const double x = double(apoio.b) / apoio.t;
  const double q = (double(apoio.fy) * apoio.t) / (double(m.fy) * m.t);
  EficienciaSobreposta r;
  double C = 0;
  if (Ov >= kOvPrimeiroAbaco && Ov < kOvSegundoAbaco) {
    C = abacos::LeGrafico2(x, q);
  } else if (Ov >= kOvSegundoAbaco && Ov <= kOvMaximo) {
    C = abacos::LeGrafico3(x, q);
  } else {
    r.semFaixa = true;
    r.eficiencia.passou = false;
    return r;
  }
  Eficiencia& e = r.eficiencia;
  e.C = e.Ef = static_cast<float>(C);
  e.foraDoAbaco = e.C <= 0;
  if (e.foraDoAbaco) {
    e.passou = false;
    return r;
  }
  ForcaDoMembro(m, e);
  return r;
}

}  // namespace pelvarn::tubular
