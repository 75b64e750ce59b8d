#pragma once
// Fillet welds of the web cleats and the local bending of the column web. kgf, cm, kgf/cm², kgf·cm.
//
// On the beam web the plate (the single cleat, or each of the two angles) is held by a C-shaped
// fillet weld: one vertical weld of length h along the plate's edge and two horizontal welds of
// length L = B − e, all of leg bw and throat bw/√2. The single cleat is welded to its support by
// two vertical fillet welds of length ht and leg bw2.

#include <functional>
#include <vector>

#include "app/checks/EscritaSoldaFilete.h"
#include "connections/web_cleat/Verificacao.h"

namespace pelvarn::web_cleat::solda {

// Centroid distance of the C-shaped weld from its vertical weld: x̄ = L² / (2·L + h).
float xbar(float L, float h);
// Throat area A = (2·L + h)·bw/√2.
float A(float L, float h, float bw);
// Ix = (2·L·(h/2)² + h³/12)·bw/√2.
float Ix(float L, float h, float bw);
// Iy = (h·x̄² + 2·L³/12 + 2·L·(L/2 − x̄)²)·bw/√2.
float Iy(float L, float h, float xbar, float bw);
// Torsion stress per unit distance τ = Mt / (Ix + Iy).
float tau(float Mt, float Ix, float Iy);
// Resultant stress at the weld corner fr = √((fn + τ·h/2)² + (fv + τ·x̄)²).
float fr(float fn, float fv, float tau, float h, float xbar);

// NBR 8800:2008, 6.2.5.1 (Tabela 8): base metal √2·0.6·fy/1.10 on the throat, weld metal 0.6·fw/1.35.
float fbd(float fy);
float fwd(float fw);
// The smaller of the two (fbd on equality).
float fd(float fbd, float fwd);

// Check of the C-shaped weld group on the beam web under V (vertical) and N (horizontal).
struct Grupo {
  float L = 0, h = 0;        // horizontal and vertical weld lengths
  float V = 0, N = 0;        // forces on this weld group
  float A = 0, xbar = 0, Ix = 0, Iy = 0;
  float fv = 0, fn = 0;      // direct stresses V/A and N/A
  float Mt = 0, tau = 0;     // Mt = V·(B − x̄)
  float fr = 0;              // printed on the line "fr = "
  float fbd = 0, fwd = 0, fd = 0;
  Veredito veredito;         // fr against fd
};

// Where the calculation stands; the caller stores a progress code at each stage.
enum class Estagio {
  Propriedades,     // after A, x̄, Ix, Iy
  TensoesDiretas,   // after fv, fn
  Resultante,       // after Mt, τ, fr
};
using AposEstagio = std::function<void(Estagio)>;

// B is the width of the welded plate (cleat width Lt or angle leg width), e the gap to the
// support, h the plate height, fy the base metal taken for the weld, fw the weld metal.
Grupo VerificarGrupo(float V, float N, float B, float e, float h, float bw, float fy, float fw,
                     const AposEstagio& aposEstagio = {});

// The single cleat on its support: two vertical welds of length ht and leg bw2.
float AApoio(float ht, float bw2);    // 2·ht·bw2/√2
float WsApoio(float ht, float bw2);   // 2·ht²·bw2/(6·√2)

struct Apoio {
  float xbar = 0;        // (Lt − e)² / (2·(Lt − e) + ht), as on the beam web
  float M = 0;           // (Lt − x̄)·Vsd
  float A = 0, Ws = 0;
  float fn = 0, fv = 0;  // Nsd/A + M/Ws and Vsd/A
  float fr = 0;          // √(fn² + fv²)
  float fbd = 0, fwd = 0, fd = 0;
  Veredito veredito;     // fr against fd
};

Apoio VerificarApoio(float Vsd, float Nsd, float Lt, float e, float ht, float bw2, float fy,
                     float fw);

// Local bending of the column web under the beam's axial force, on a strip of the clear web.
float hw(float d, float tf);                 // d − 2·tf
float Msd(float Nsd, float hw);              // Nsd·hw/4
float Wweb(float hw, float tw);              // hw²·tw/24
float Mrd(float Wweb, float fy);             // Wweb·fy/1.10

struct FlexaoLocal {
  float hw = 0, Msd = 0, Wweb = 0, Mrd = 0;
  float frApoio = 0;   // fr of the support weld, printed on the check's first line
  bool passa = false;  // fails when Msd > Mrd
};

FlexaoLocal VerificarFlexaoLocal(float Nsd, float d, float tf, float tw, float fy);

// NBR 8800:2008, 6.2.6.2, Tabela 10: the legs of the connection's fillets.
struct Pernas {
  std::vector<checks::PernaFilete> soldas;
  bool passa = true;  // every leg within its limits
};

}  // namespace pelvarn::web_cleat::solda
