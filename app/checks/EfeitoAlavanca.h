#pragma once
// Prying action of a bolted end plate in tension (the T-stub model): the width of plate one bolt
// engages, the net-section ratio at the bolt line, the plate's resisting moment, the prying ratio
// α, the prying force Q and the thickness without prying. cm, kgf, kgf/cm², kgf·cm.
//
// g: distance from the bolt centre to the face of the flange (or web) the plate is welded to;
// e: distance from the bolt centre to the plate edge across the prying line; s: bolt spacing.

namespace pelvarn::checks {

// p: the least of 2·g + db, g + e + db/2, e + s/2, g + db/2 + s/2 and s.
float LarguraContribuicaoParafuso(float g, float e, float s, float db);

// δ = 1 − (db + 0.15) / p (hole 1.5 mm larger than the bolt).
float RazaoSecaoLiquida(float db, float p);

// M' = 0.1875·p·tch²·fy: the moment the plate resists over the width p.
float MomentoResistenteChapa(float p, float tch, float fy);

// α = (T·b' − M') / (δ·M'): above 1.0 the plate cannot carry the prying action.
float RazaoAlavanca(float T, float bLinha, float Mlinha, float delta);

// Q = (T·b' − M') / a': the prying force added to each bolt in tension.
float ForcaAlavanca(float T, float bLinha, float Mlinha, float aLinha);

// T = M'·(1 + δ) / b': the tension per bolt that bends the plate into its mechanism with hinges at
// the face and at the bolt line, the prying at its full (α = 1); above it the plate fails.
float ResistenciaFlexaoAlavanca(float Mlinha, float delta, float bLinha);

// The prying force the plate adds to each bolt (NBR 8800:2008, 6.3.5) for α between 0 and 1:
// Q = (T·b' − M') / a', none where T·b' ≤ M', and at most δ·M' / a' (α = 1).
float ForcaAlavancaLimitada(float T, float bLinha, float Mlinha, float aLinha, float delta);

// t' = 4·√(T·b' / (3·p·fy)): the plate thickness without prying.
float EspessuraSemAlavanca(float T, float bLinha, float p, float fy);

}  // namespace pelvarn::checks
