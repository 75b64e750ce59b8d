#include "app/checks/EscritaSoldaFilete.h"

#include <string>

#include "app/report/Tfrtf.h"

namespace pelvarn::checks {

namespace {

constexpr int kEstilo = 0;
constexpr int kParagrafo = 0;
constexpr std::string_view kRecuoValor = "      ";
constexpr std::string_view kRecuoTexto = "    ";
constexpr std::string_view kConselho = "    Altere a perna da solda.";

// A report nobody keeps formats no value (Tfpai::ValorDoRelatorio).
std::string Comprimento(Tfpai& f, float cm) {
  return f.ValorDoRelatorio("", "cm", "", f.TextoUnidade(false, true), cm);
}

void Linha(Tfpai& f, const std::string& texto) { f.Relatorio()->AdicionarLinha(texto, kEstilo, kParagrafo, false); }

void Figura(Tfpai& f, std::string_view nome) { f.Relatorio()->AdicionarFiguraDaPasta(nome); }

void Formula(Tfpai& f, std::string_view nome, float cm, std::string_view texto) {
  Figura(f, nome);
  f.Relatorio()->Acrescentar(" = " + Comprimento(f, cm) + std::string(kRecuoTexto) + std::string(texto), kEstilo);
}

}  // namespace

void EscreverPernaFilete(Tfpai& f, const nbr8800::LimitesPerna& l, std::string_view solda) {
  Linha(f, std::string(kRecuoValor) + "dw = " + Comprimento(f, l.dw) + std::string(kRecuoTexto) + "Perna da " +
               std::string(solda) + ".");
  Linha(f, std::string(kRecuoValor) + "tmin = " + Comprimento(f, l.tMin) + std::string(kRecuoTexto) +
               "Menor espessura das partes soldadas.");
  // NBR 8800:2008, 6.2.6.2, Tabela 10
  Formula(f, "solda_dwmin.bmp", l.dwMin, "Perna mínima (Tabela 10).");
  const bool comMaximo = l.tBorda > 0;
  if (comMaximo) {
    Linha(f, std::string(kRecuoValor) + "tb = " + Comprimento(f, l.tBorda) + std::string(kRecuoTexto) +
                 "Espessura da parte ao longo de cuja borda corre a solda.");
    Formula(f, l.tBorda < nbr8800::kEspessuraPernaMaximaIgual - nbr8800::kToleranciaEspessura ? "solda_dwmax_t.bmp"
                                                                                             : "solda_dwmax_t15.bmp",
            l.dwMax, "Perna máxima ao longo da borda.");
  }
  if (l.passa) {
    Figura(f, comMaximo ? "solda_dwEntreLimites.bmp" : "solda_dwMaiorIgualMin.bmp");
    f.RelatorioSucesso();
    return;
  }
  Figura(f, l.passaMin ? "solda_dwMaiorMax.bmp" : "solda_dwMenorMin.bmp");
  f.Relatorio()->Acrescentar(std::string(kConselho), kEstilo);
  f.RelatorioFalha();
}

bool PernasPassam(std::span<const PernaFilete> soldas) {
  for (const PernaFilete& p : soldas) {
    if (!p.limites.passa) return false;
  }
  return true;
}

void EscreverPernasFilete(Tfpai& f, std::span<const PernaFilete> soldas) {
  bool primeira = true;
  for (const PernaFilete& p : soldas) {
    if (!primeira) f.Relatorio()->NovoParagrafo("", kEstilo, kParagrafo);
    primeira = false;
    EscreverPernaFilete(f, p.limites, p.solda);
  }
}

}  // namespace pelvarn::checks
