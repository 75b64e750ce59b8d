// The members of a truss node: the chord faces a double member straddles, the set-back of a
// welded member from its weld lengths, the bolts and the bolt chain of a bolted member, the
// working point joining the member axes, the cut of a tube brace on a tube chord.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "FixturasDeDesenho.h"
#include "vuzarod/drawing/DbDimension.h"
#include "vuzarod/drawing/DbObject.h"
#include "vuzarod/engines/ZuzVuzarodmento.h"

namespace pelvarn {
namespace {

namespace fs = std::filesystem;

constexpr double kGraus = 0.017453292519943295;

class BarrasDeTrelicaTest : public teste::MotorDeLigacaoTest {
 protected:
  void SetUp() override {
    MotorDeLigacaoTest::SetUp();
    Form().SetName("flig11");
    motor->FormChamador = &Form();
  }

  // What the file will hold, added since the start.
  template <class T>
  std::vector<T*> Objetos(const char* classe, const char* camada = nullptr) const {
    return teste::ObjetosDesenhados<T>(*motor, classe, camada, inicio);
  }

  // Linear dimensions by kind: aligned, horizontal (0 degrees) or vertical (90 degrees).
  std::size_t Cotas(int tipo) const {
    std::size_t n = 0;
    for (auto* c : Objetos<vxDbAlignedDimension>("vxDbAlignedDimension")) {
      const int deste = !c->rotated ? 1 : c->rotationAngle == 0.0 ? 3 : 2;
      if (deste == tipo) ++n;
    }
    return n;
  }

  // A bolted L 50 x 5 on a 2L 76 chord, the gusset 600 x 300 x 8.
  void MembroNoGousset(CDPerfil& banzo, CDPerfil& barra) {
    Perfil(banzo, "2L", 76, 76, 0, 6.3, 10);
    Perfil(barra, "L", 50, 50, 0, 5, 0);
    motor->Chapa->Largura = 600;
    motor->Chapa->Altura = 300;
    motor->Chapa->SetEspessura(8);
  }

  static void Perfil(CDPerfil& p, const char* designacao, double d, double bf, double tf, double tw, double B) {
    p.Tipo = TipoDoPerfil(designacao);
    p.Designacao = designacao;
    p.d = d;
    p.bf = bf;
    p.tf = tf;
    p.tw = tw;
    p.B = B;
    p.CompletaDimensoes();
  }
};

// A chord 76 wide, 76 deep, tf 11.3, tw 6.3, B = 10, of each family; gusset 8 thick.
TEST_F(BarrasDeTrelicaTest, ChordFacesByFamilyAndNodeKind) {
  struct Caso {
    const char* banzo;
    int caso;
    double interna, externa;
  };
  const Caso casos[] = {
      {"2L", 1, 10, 22.6},        {"2L", 2, 10, 26},          {"2L", 3, -6, 10},
      {"LL", 1, -2.6, 10},        {"LL", 2, -2.6, 13.4},      {"LL", 3, 10, 26},
      {"[", 1, 63.4, 76},         {"[", 2, 63.4, 79.4},       {"[", 3, 76, 92},
      {"UENR", 1, 53.4, 76},      {"UENR", 3, 37.4, 92},      {"CART", 1, 63.4, 86},
      {"TUBO", 1, 0, 0},          {"TUBO", 2, 0, 0},          {"TUBO", 3, -16, 16},
  };
  motor->Auxiliar = 8.0;  // the gusset's thickness
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.banzo) + " caso " + std::to_string(c.caso));
    CDPerfil banzo;
    Perfil(banzo, c.banzo, 76, 76, 11.3, 6.3, 10);
    double in = -1, ex = -1;
    motor->FacesDoBanzo(nullptr, banzo, c.caso, &in, &ex);
    EXPECT_NEAR(in, c.interna, 1e-9);
    EXPECT_NEAR(ex, c.externa, 1e-9);

    // A member's B: the inner width for a member inside the faces, the outer one for a member
    // straddling them, kept for a single profile.
    CDPerfil dentro, fora, simples;
    Perfil(dentro, "LL", 50, 50, 0, 5, 99);
    Perfil(fora, "2L", 50, 50, 0, 5, 99);
    Perfil(simples, "L", 50, 50, 0, 5, 99);
    for (CDPerfil* p : {&dentro, &fora, &simples}) motor->FacesDoBanzo(p, banzo, c.caso, nullptr, nullptr);
    EXPECT_NEAR(dentro.B, c.interna, 1e-9);
    EXPECT_NEAR(fora.B, c.externa, 1e-9);
    EXPECT_EQ(simples.B, 99);
  }
}

// A single angle L 50 x 5 at 45 degrees, 500 long, from the node (0, 0) with dy = -100: its
// reference line starts at V = (o + r/2 sin - 0.8 L cos, t - r/2 cos - 0.8 L sin), where
// o = -(cg - r/2) sin + s cos, t = -100 + (cg - r/2) cos + s sin and s the set-back of its welds.
TEST_F(BarrasDeTrelicaTest, WeldedMemberSetBackFromItsWelds) {
  CDPerfil banzo, barra, auxiliar;
  Perfil(banzo, "2L", 76, 76, 0, 6.3, 10);
  Perfil(barra, "L", 50, 50, 0, 5, 0);
  const double cg = barra.CentroDeGravidade(), r = 50, c = std::cos(45 * kGraus), s = std::sin(45 * kGraus);
  struct Caso {
    const char* nome;
    double l1, l2;
    double recuo;   // expected set-back
    double l1Depois;
  };
  const Caso casos[] = {
      {"no weld: no set-back", 0, 0, 0, 0},
      {"first weld only: l1 + (r - cg) cot", 80, 0, 80 + (r - cg), 80},
      {"second weld governs", 20, 120, 120 - cg, 20},
      {"first weld governs", 150, 60, (r - cg) + 150, 150},
      {"second weld alone clears the first", -5, 60, std::max(60 - cg, r - cg), 0},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    SetUp();
    CZuzVuzarodmento::SoldasDaBarra soldas{k.l1, k.l2};
    motor->DesenhaBarra(barra, banzo, 45, 0, soldas, 0, auxiliar, 1500, 500, -100, 0, 0, false, false, 1);
    EXPECT_EQ(soldas.l1, k.l1Depois);
    const double w = cg - r / 2;
    const double o = -w * s + k.recuo * c + (r / 2) * s, t = -100 + w * c + k.recuo * s - (r / 2) * c;
    const auto referencia = Objetos<vxDbLine>("vxDbLine", "L-HIDDEN");
    ASSERT_FALSE(referencia.empty());
    const vxDbLine& v = *referencia.back();
    EXPECT_NEAR(v.start.x, o - 400 * c, 1e-6);
    EXPECT_NEAR(v.start.y, t - 400 * s, 1e-6);
    EXPECT_NEAR(v.end.x - v.start.x, 1.2 * 110, 1e-9);
    EXPECT_EQ(Objetos<vxDb2LineAngularDimension>("vxDb2LineAngularDimension").size(), 1u);
    EXPECT_TRUE(Objetos<vxDbAlignedDimension>("vxDbAlignedDimension").empty());  // no eccentricity
  }
}

// A bolted L 50 x 5 at 60 degrees from the node (0, 0) with the gusset's lower edge at -150:
// end distance 30, spacing 60, first hole 40 from the gusset edge. The verification takes that hole
// at l = 40 from the edge along the member's axis (its bearing lf = l - dh/2 and its block shear
// (n - 1) s + l towards the edge), whatever the member's width: the bolts stand at P - a (cos, sin),
// a = 30 + 60 i, with P at J = (n - 1) 60 + 30 + 40 along the axis from where it crosses the edge,
// (-e, -150); the hole nearest the edge at 40 from that crossing.
TEST_F(BarrasDeTrelicaTest, BoltedMemberBoltsAndChain) {
  struct Caso {
    int n;
    double excentricidade;
    std::size_t alinhadas, horizontais;
  };
  // One bolt: chord to bolt and bolt to end (no spacing); an eccentricity within 0.001 is none.
  const Caso casos[] = {{1, 0.0, 2, 0}, {3, 0.0005, 4, 0}, {2, 25.0, 3, 1}, {2, -25.0, 3, 1}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.n);
    SetUp();
    CDPerfil banzo, barra;
    MembroNoGousset(banzo, barra);
    motor->DesenhaBarraParafusada(barra, banzo, 60, k.excentricidade, 30, 60, 40, k.n, 18, 1500, 0, 0, -150, 400,
                                  false, false, 3);
    const double c = std::cos(60 * kGraus), s = std::sin(60 * kGraus);
    const double J = (k.n - 1) * 60 + 30 + 40;
    const double Px = -k.excentricidade + J * c, Py = -150 + J * s;
    ASSERT_EQ(motor->Chapa->Furos.size(), static_cast<std::size_t>(k.n));
    for (int i = 0; i < k.n; ++i) {
      EXPECT_NEAR(motor->Chapa->Furos[i]->X, Px - (30 + 60 * i) * c, 1e-9);
      EXPECT_NEAR(motor->Chapa->Furos[i]->Y, Py - (30 + 60 * i) * s, 1e-9);
      EXPECT_EQ(motor->Chapa->Furos[i]->Diametro, 18);
    }
    const CDFuro& ultimo = *motor->Chapa->Furos.back();
    EXPECT_NEAR(std::hypot(ultimo.X + k.excentricidade, ultimo.Y + 150), 40, 1e-9);
    EXPECT_EQ(Cotas(1), k.alinhadas);
    EXPECT_EQ(Cotas(3), k.horizontais);
    motor->Chapa->Furos.clear();
  }
}

// The angle mark of that member (L 50 x 5 at 60 degrees, the eccentricity 25 dimensioned E = 110
// below the gusset's edge y = -150): its origin by the member's side at t = -150 + (J - (r/2) cot 60)
// sin 60 - (r/2) cos 60, its vertex 0.8 of the drawn length L along the member from there, or lower,
// at -150 - (2 + sin 60) E = -465.263 (the arc, E about the vertex, and a spacing E under the
// eccentricity's line), whichever is lower.
//   l 40, one bolt, L 800: J = 70, t = -150 + (70 - 14.434) 0.86603 - 12.5 = -114.378; 0.8 L puts
//   the vertex at -114.378 - 640 x 0.86603 = -668.634, below -465.263: kept.
//   l 300, two bolts, L 400: J = 390, t = -150 + (390 - 14.434) 0.86603 - 12.5 = 162.750; 0.8 L would
//   put the vertex at 162.750 - 320 x 0.86603 = -114.378, inside the gusset and over the
//   eccentricity's text: at -465.263 instead, the member drawn on past it.
TEST_F(BarrasDeTrelicaTest, BoltedMemberAngleMarkBelowTheEccentricity) {
  struct Caso {
    const char* nome;
    double l;
    int n;
    double comprimento, vertice;
  };
  const Caso casos[] = {{"bolts near the edge: 0.8 of the length", 40, 1, 800, -668.634},
                        {"bolts deep in the gusset: below the eccentricity", 300, 2, 400, -465.263}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    SetUp();
    CDPerfil banzo, barra;
    MembroNoGousset(banzo, barra);
    ASSERT_EQ(motor->Desenho->config.dCotaElem, 110);
    motor->DesenhaBarraParafusada(barra, banzo, 60, 25, 30, 60, k.l, k.n, 18, 1500, 0, 0, -150, k.comprimento, false,
                                  false, 3);
    const auto referencia = Objetos<vxDbLine>("vxDbLine", "L-HIDDEN");
    ASSERT_FALSE(referencia.empty());
    EXPECT_NEAR(referencia.back()->start.y, k.vertice, 1e-3);
  }
}

TEST_F(BarrasDeTrelicaTest, MemberAlongTheChordEndsTheDrawing) {
  CDPerfil banzo, barra, auxiliar;
  Perfil(banzo, "2L", 76, 76, 0, 6.3, 10);
  Perfil(barra, "L", 50, 50, 0, 5, 0);
  CZuzVuzarodmento::SoldasDaBarra soldas;
  for (double angulo : {0.0, 180.0, -30.0, std::nan("")}) {
    EXPECT_THROW(motor->DesenhaBarra(barra, banzo, angulo, 0, soldas, 0, auxiliar, 0, 500, 0, 0, 0, true, false, 1),
                 FalhaNoDesenho);
    EXPECT_THROW(motor->DesenhaBarraParafusada(barra, banzo, angulo, 0, 30, 60, 40, 2, 18, 0, 0, 0, 0, 400, true,
                                               false, 3),
                 FalhaNoDesenho);
  }
}

// Three axis lines: the chord's, and two members meeting above the chord axis at (0, 50).
TEST_F(BarrasDeTrelicaTest, WorkingPointJoinsTheMemberAxes) {
  CCvDXF& m = *motor->Desenho;
  m.SetLayer("EIXO");
  m.AddLine(-500, 0, 500, 0, 256, "BYLAYER");
  m.AddLine(-100, -50, -400, -350, 256, "BYLAYER");  // on y = x + 50
  m.AddLine(100, -50, 400, -350, 256, "BYLAYER");    // on y = -x + 50
  motor->CotaExcentricidade(0);
  auto eixos = Objetos<vxDbLine>("vxDbLine", "EIXO");
  ASSERT_EQ(eixos.size(), 3u);
  EXPECT_NEAR(eixos[1]->start.x, 0, 1e-6);
  EXPECT_NEAR(eixos[1]->start.y, 50, 1e-6);
  EXPECT_NEAR(eixos[2]->start.x, 0, 1e-6);
  EXPECT_NEAR(eixos[2]->start.y, 0, 1e-6);  // brought down to the chord axis
  EXPECT_EQ(Cotas(2), 1u);

  // Another case, or a count of lines the case does not expect: nothing changes.
  for (int caso : {3, 5, 7, 256 + 4}) {
    SCOPED_TRACE(caso);
    motor->CotaExcentricidade(caso);
    EXPECT_NEAR(eixos[1]->start.y, 50, 1e-6);
    EXPECT_EQ(Cotas(2), 1u);
  }
  // Case 5 with the chord and one member: the member starts on the chord axis.
  SetUp();
  motor->Desenho->SetLayer("EIXO");
  motor->Desenho->AddLine(-500, 0, 500, 0, 256, "BYLAYER");
  motor->Desenho->AddLine(-100, -50, -400, -350, 256, "BYLAYER");
  motor->CotaExcentricidade(5);
  eixos = Objetos<vxDbLine>("vxDbLine", "EIXO");
  EXPECT_NEAR(eixos[1]->start.x, -50, 1e-6);
  EXPECT_NEAR(eixos[1]->start.y, 0, 1e-6);
}

// The member cases 256 to 511: the reference line R (here vertical, starting below the working
// point (0, 50)) and a member before it (bit 0, joined by its start) or after it (bit 2, joined by
// its end); R is brought up to the working point.
TEST_F(BarrasDeTrelicaTest, WorkingPointOfTheMemberCases) {
  struct Caso {
    int caso;
    bool antes;
  };
  for (const Caso& c : {Caso{256 + 1, true}, Caso{256 + 4, false}}) {
    SCOPED_TRACE(c.caso);
    SetUp();
    CCvDXF& m = *motor->Desenho;
    m.SetLayer("EIXO");
    m.AddLine(-500, 0, 500, 0, 256, "BYLAYER");
    if (c.antes) m.AddLine(-100, -50, -400, -350, 256, "BYLAYER");  // on y = x + 50, joined by its start
    m.AddLine(0, -100, 0, -400, 256, "BYLAYER");
    if (!c.antes) m.AddLine(400, -350, 100, -50, 256, "BYLAYER");  // on y = -x + 50, joined by its end
    motor->CotaExcentricidade(c.caso);
    const auto eixos = Objetos<vxDbLine>("vxDbLine", "EIXO");
    ASSERT_EQ(eixos.size(), 3u);
    const vxDbLine& R = *eixos[c.antes ? 2 : 1];
    const vxPoint3& membro = c.antes ? eixos[1]->start : eixos[2]->end;
    for (const vxPoint3* p : {&R.start, &membro}) {
      EXPECT_NEAR(p->x, 0, 1e-6);
      EXPECT_NEAR(p->y, 50, 1e-6);
    }
    EXPECT_EQ(Cotas(2), 0u);
  }
}

// TUBO 60.3 x 3.6 brace on a TUBO 114.3 x 6 chord at 45 degrees.
TEST_F(BarrasDeTrelicaTest, TubeBraceCutOnTheChord) {
  CDPerfil banzo, barra, cantoneira;
  Perfil(banzo, "TUBO", 114.3, 0, 0, 6, 0);
  Perfil(barra, "TUBO", 60.3, 0, 0, 3.6, 0);
  Perfil(cantoneira, "L", 50, 50, 0, 5, 0);
  motor->DesenhaEncontroTubos(banzo, cantoneira, 45 * kGraus, 0, 57.15);
  EXPECT_TRUE(Objetos<vxDbLine>("vxDbLine").empty());
  CDPerfil grosso;  // a wall wider than the chord: no cut, no number that is not finite
  Perfil(grosso, "TUBO", 400, 0, 0, 3, 0);
  motor->DesenhaEncontroTubos(banzo, grosso, 45 * kGraus, 0, 57.15);
  EXPECT_TRUE(Objetos<vxDbLine>("vxDbLine").empty());

  motor->DesenhaEncontroTubos(banzo, barra, 45 * kGraus, 0, 57.15);
  const auto linhas = Objetos<vxDbLine>("vxDbLine", "PERFIL");
  ASSERT_EQ(linhas.size(), 3u);
  // The base of the cut: P0 P1, 2a wide, h below the meeting point, shifted by h cot 45.
  const double R = (60.3 - 7.2) / 2, a = std::sqrt(R * R - (R - 3.6) * (R - 3.6));
  const double h = 114.3 / 2 - std::sqrt(114.3 * 114.3 / 4 - (R - 3.6) * (R - 3.6));
  EXPECT_NEAR(linhas[1]->start.x, -h - a, 1e-9);
  EXPECT_NEAR(linhas[1]->end.x, -h + a, 1e-9);
  EXPECT_NEAR(linhas[1]->start.y, 57.15 - h, 1e-9);
  for (const vxDbLine* l : linhas)
    for (double v : {l->start.x, l->start.y, l->end.x, l->end.y}) EXPECT_TRUE(std::isfinite(v));
}

}  // namespace
}  // namespace pelvarn
