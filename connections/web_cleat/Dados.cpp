#include "connections/web_cleat/Dados.h"

#include "app/checks/ParafusosNbr8800.h"
#include "app/core/Numeros.h"

namespace pelvarn::web_cleat {

namespace {

// Conversions of the start of Calcular.
struct Conversor {
  const ValoresEntrada& valores;
  std::string_view unidadeForca;

  float Comprimento(int celula) const { return Centimetros(valores.Real(celula)); }
  float Forca(int celula) const {
    return static_cast<float>(ConverterUnidade(unidadeForca, "", "kgf", "", valores.Real(celula)));
  }
  float Resistencia(int celula) const { return KgfPorCm2(valores.Real(celula)); }
  float Numero(int celula) const { return valores.Real(celula); }

  static float Centimetros(float mm) {
    return static_cast<float>(ConverterUnidade("", "mm", "", "cm", mm));
  }
  static float KgfPorCm2(float mpa) {
    return static_cast<float>(ConverterUnidade("MPa", "", "kgf", "cm2", mpa));
  }
  static Aco DoAco(const AcoMPa& aco) { return Aco{KgfPorCm2(aco.fy), KgfPorCm2(aco.fu)}; }
  Perfil DoPerfil(int d, int bf, int tf, int tw) const {
    return Perfil{Comprimento(d), Comprimento(bf), Comprimento(tf), Comprimento(tw)};
  }
};

}  // namespace

DadosTflig3 LerDadosTflig3(const ValoresEntrada& valores, const AcosTflig3MPa& acos,
                           const OpcoesTflig3& opcoes, std::string_view unidadeForca, float rvMm,
                           float rhMm, std::string_view parafuso) {
  const Conversor c{valores, unidadeForca};
  DadosTflig3 d;
  d.Nsd = c.Forca(7);
  d.Vsd = c.Forca(8);
  d.fw = c.Resistencia(5);
  d.bw = c.Comprimento(6);
  d.bw2 = c.Comprimento(20);
  d.fub = c.Resistencia(4);
  d.viga = c.DoPerfil(10, 11, 12, 13);
  d.vigaApoio = c.DoPerfil(14, 15, 16, 17);
  d.pilar = c.DoPerfil(24, 44, 25, 26);
  d.e = c.Comprimento(18);
  d.ht = c.Comprimento(21);
  d.Lt = c.Comprimento(22);
  d.tt = c.Comprimento(23);
  d.L1 = c.Comprimento(61);
  d.n = c.Numero(27);
  d.s = c.Comprimento(28);
  d.g = opcoes.duasLinhas ? c.Comprimento(29) : 0.0f;
  d.db = c.Comprimento(30);
  d.e1 = c.Comprimento(31);
  d.e2 = c.Comprimento(32);
  d.rv = Conversor::Centimetros(rvMm);
  d.rh = Conversor::Centimetros(rhMm);
  d.acoViga = Conversor::DoAco(acos.viga);
  d.acoVigaApoio = Conversor::DoAco(acos.vigaApoio);
  d.acoPilar = Conversor::DoAco(acos.pilar);
  d.acoTala = Conversor::DoAco(acos.tala);
  d.parafuso = std::string(parafuso);
  d.comum = checks::nbr8800::ParafusoComum(d.parafuso, d.fub);
  return d;
}

DadosCantoneiras LerDadosCantoneiras(const ValoresEntrada& valores, const AcosCantoneirasMPa& acos,
                                     FormaCantoneiras forma, std::string_view unidadeForca,
                                     float rvMm, float rhMm, std::string_view parafuso) {
  const Conversor c{valores, unidadeForca};
  DadosCantoneiras d;
  d.Nsd = c.Forca(7);
  d.Vsd = c.Forca(8);
  d.fw = c.Resistencia(5);
  d.bw = c.Comprimento(6);
  d.fub = c.Resistencia(4);
  d.viga = c.DoPerfil(10, 13, 11, 12);
  d.apoio = forma == FormaCantoneiras::VigaPilar ? c.DoPerfil(14, 27, 15, 26)
                                                 : c.DoPerfil(26, 28, 27, 44);
  d.m = c.Comprimento(17);
  d.t = c.Comprimento(16);
  d.n = c.Numero(18);
  d.db = c.Comprimento(19);
  d.e1 = c.Comprimento(20);
  d.e2 = c.Comprimento(21);
  d.s = c.Comprimento(22);
  d.e = c.Comprimento(23);
  d.L1 = c.Comprimento(61);
  d.rv = Conversor::Centimetros(rvMm);
  d.rh = Conversor::Centimetros(rhMm);
  d.acoViga = Conversor::DoAco(acos.viga);
  d.acoApoio = Conversor::DoAco(acos.apoio);
  d.acoCantoneiras = Conversor::DoAco(acos.cantoneiras);
  d.parafuso = std::string(parafuso);
  d.comum = checks::nbr8800::ParafusoComum(d.parafuso, d.fub);
  return d;
}

}  // namespace pelvarn::web_cleat
