// The validation of the composite connection before a calculation: the minimum shear force, the
// height of the web angles, the distance to the first shear connector, holes that cannot be drilled,
// the connector itself, the bolt spacings and edge distances and the reinforcement diameter.

#include <cmath>
#include <optional>
#include <string>

#include "app/checks/FurosNaChapa.h"
#include "app/core/Controles.h"
#include "app/core/Numeros.h"
#include "connections/composite/F_ligt.h"
#include "kalvora/Kalvora.h"

namespace pelvarn::composite {

namespace {

// Connections are verified for at least 45 kN; the threshold is kept in kgf.
constexpr float kCortanteMinimoKgf = 4500.0f;
constexpr const char* kMensagemCortanteMinimo =
    "As ligações devem ser verificadas a uma solicitação mínima de 45 KN, segundo a NBR 8800:2008.";
// Largest distance from the support's face to the first shear connector, mm.
constexpr float kDistanciaMaximaConector = 100.0f;
constexpr const char* kMensagemDistanciaConector =
    "A distância da face do elemento de apoio até o primeiro conector de cisalhamento deve ser menor ou igual a "
    "100 mm de acordo com a NBR 8800:2008!";
constexpr const char* kMensagemAlturaCantoneira =
    "A altura da cantoneira excede o limite da altura entre as mesa da viga!\n"
    "Reveja a furação ou escolha uma viga de alma maior.";
constexpr const char* kMensagemConector = "Defina o conector de cisalhamento no botão Viga Mista.";
// Smallest diameter of the slab's reinforcement bars, mm.
constexpr float kDiametroMinimoArmadura = 12.5f;
constexpr const char* kMensagemDiametroArmadura =
    "O diâmetro mínimo de armadura é 12,5mm de acordo com a NBR 8800:2008.\n\nDeseja prosseguir com o valor declarado?";

// A spacing or edge distance and its minimum, in diameters of the flange (Edit11) or web (Edit46)
// bolts.
struct MinimoFuracao {
  int entrada;
  int diametro;
  float vezes;
  const char* mensagem;
};
constexpr MinimoFuracao kMinimosFuracao[] = {
    {16, 11, 3.0f, "O valor de 'g3' deve ser maior ou igual a '3*Ø do parafuso da mesa' de acordo com a NBR 8800:2008!"},
    {58, 46, 3.0f, "O valor de 's2' deve ser maior ou igual a '3*Ø do parafuso da alma' de acordo com a NBR 8800:2008!"},
    {12, 46, 1.5f,
     "O valor de 'e1' deve ser maior ou igual a '1.5*Ø do parafuso da alma' de acordo com a NBR 8800:2008!"},
    {13, 46, 1.5f,
     "O valor de 'e2' deve ser maior ou igual a '1.5*Ø do parafuso da alma' de acordo com a NBR 8800:2008!"},
    {21, 11, 1.5f,
     "O valor de 'e3' deve ser maior ou igual a '1.5*Ø do parafuso da mesa' de acordo com a NBR 8800:2008!"},
    {32, 11, 1.5f,
     "O valor de 'e4' deve ser maior ou igual a '1.5*Ø do parafuso da mesa' de acordo com a NBR 8800:2008!"},
    {59, 11, 1.5f,
     "O valor de 'e5' deve ser maior ou igual a '1.5*Ø do parafuso da mesa' de acordo com a NBR 8800:2008!"},
    {31, 11, 1.5f,
     "O valor de 'e6' deve ser maior ou igual a '1.5*Ø do parafuso da mesa' de acordo com a NBR 8800:2008!"},
};

// A spacing or edge distance that no shop can drill (overlapping holes, a hole off its part),
// refused before the minimums are asked about; the bolt's diameter input as in kMinimosFuracao.
struct FuroImpossivel {
  int entrada;
  int diametro;
  const char* nome;
  const char* parte;  // nullptr: a spacing between two holes
};
constexpr FuroImpossivel kFurosImpossiveis[] = {
    {16, 11, "g3", nullptr},          {58, 46, "s2", nullptr},          {12, 46, "e1", "do perfil"},
    {13, 46, "e2", "do perfil"},      {21, 11, "e3", "da cantoneira"},  {32, 11, "e4", "da cantoneira"},
    {59, 11, "e5", "da cantoneira"},  {31, 11, "e6", "da cantoneira"},
};

// The height of the web angles' bolt pattern (mm) for the bolt counts the web angles offer;
// nothing for another count.
std::optional<float> AlturaFuracaoAlma(int np, float e2, float s2) {
  switch (np) {
    case 4: return 2.0f * e2 + s2;
    case 6: return 2.0f * (e2 + s2);
    case 8: return 2.0f * e2 + 3.0f * s2;
    case 10: return 2.0f * e2 + 4.0f * s2;
    default: return std::nullopt;
  }
}

// Whether the connector record names a kind with every dimension and strength its resistance
// needs.
bool ConectorDefinido(const kalvora::EST_conector& c) {
  switch (c.c_tipo) {
    case kalvora::kConectorUFormado: return c.c_t != 0.0f && c.c_Lcs != 0.0f;
    case kalvora::kConectorULaminado: return c.c_tf + c.c_tw != 0.0f && c.c_Lcs != 0.0f;
    case kalvora::kConectorStudBolt: return c.c_D != 0.0f && c.c_H != 0.0f && c.c_fu != 0.0f;
    case kalvora::kConectorPerfobond: return c.c_H != 0.0f && c.c_t != 0.0f;
    default: return false;
  }
}

}  // namespace

bool Tfligt::ValidarDados() {
  const auto valor = [this](int n) { return ValorDoEdit(Entrada(n)); };

  const float cortanteKgf = std::fabs(static_cast<float>(
      ConverterUnidade(TextoUnidade(true, false), "", "kgf", "", Valores().Real(8))));
  if (cortanteKgf < kCortanteMinimoKgf && Entrada(8)->Enabled() &&
      !ConfirmarValor(kMensagemCortanteMinimo, Entrada(8)))
    return false;

  if (rb2->Checked() || rb4->Checked()) {
    const std::optional<float> altura = AlturaFuracaoAlma(NumeroParafusos(), valor(13), valor(58));
    if (altura && valor(35) - 2.0f * valor(37) < *altura) {
      vcl::Services().ShowMessage(vcl::TMessageKind::Warning, "Atenção!", kMensagemAlturaCantoneira);
      return false;
    }
  }

  if (valor(20) > kDistanciaMaximaConector && !ConfirmarValor(kMensagemDistanciaConector, Entrada(20))) return false;

  for (const FuroImpossivel& f : kFurosImpossiveis) {
    if (!Entrada(f.entrada)->Enabled() || !(valor(f.diametro) > 0.0f)) continue;
    const std::optional<std::string> recusa =
        f.parte == nullptr ? checks::FurosSobrepostos(f.nome, valor(f.entrada), valor(f.diametro))
                           : checks::FuroForaDaBorda(f.parte, f.nome, valor(f.entrada), valor(f.diametro));
    if (!recusa) continue;
    checks::RecusarEntrada(*this, *recusa, f.entrada);
    return false;
  }

  for (const MinimoFuracao& m : kMinimosFuracao) {
    vcl::TEdit* entrada = Entrada(m.entrada);
    if (!entrada->Enabled() || !(valor(m.entrada) < m.vezes * valor(m.diametro))) continue;
    if (!ConfirmarValor(m.mensagem, entrada)) return false;
  }

  // A connector that was never defined (a new form's record is all zero) would give no
  // connector resistance: the user defines it first.
  if (Conector() == nullptr || !ConectorDefinido(*Conector())) {
    vcl::Services().ShowMessage(vcl::TMessageKind::Warning, vcl::Application().Title(), kMensagemConector);
    MostrarVigaMista();
    return false;
  }

  if (Viga() != nullptr && Viga()->arm_diametro >= kDiametroMinimoArmadura) return true;
  const vcl::TModalResult resposta = vcl::Services().Ask(vcl::TMessageKind::Warning, vcl::Application().Title(),
                                                         kMensagemDiametroArmadura, vcl::TQuestionButtons::YesNo);
  if (resposta != vcl::mrNo) return true;
  MostrarVigaMista();
  return false;
}

}  // namespace pelvarn::composite
