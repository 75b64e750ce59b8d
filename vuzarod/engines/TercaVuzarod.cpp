#include "vuzarod/engines/TercaVuzarod.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/text/NumberText.h"

namespace pelvarn {

namespace {


// The sheet of every bar drawing: every element but the notes and the hole legend.
constexpr int kElementosDaFolhaDaBarra = -13;
constexpr double kEscalaDaSecao = 0.75;  // the section fills this part of AlturaSecao
constexpr double kCentroDaFolhaX = 148.5, kCentroDaFolhaY = 105.0;
constexpr double kAlturaDoAviso = 10.0;
constexpr int kCorDoAviso = 7, kAnexoCentro = 5;

std::string Chave(int k, std::string_view nome) { return std::to_string(k) + std::string(nome); }

}  // namespace

CTercaVuzarod::CTercaVuzarod() = default;

CTercaVuzarod::~CTercaVuzarod() { Lista1.clear(), Lista2.clear(); }

void CTercaVuzarod::Limpa() {
  while (!Lista1.empty()) Lista1.pop_back();
  while (!Lista2.empty()) Lista2.pop_back();
  CVuzarodmento::Limpa();
}

bool CTercaVuzarod::LeItemDeConfiguracao(std::string_view tipo, int n, ItemDeConfiguracao& item) const {
  const std::vector<ItemDeConfiguracao> itens = ItensDeConfiguracao(tipo);
  if (n < 0 || static_cast<std::size_t>(n) >= itens.size()) return false;
  item = itens[static_cast<std::size_t>(n)];
  return true;
}

std::vector<ItemDeConfiguracao> CTercaVuzarod::ItensDeConfiguracao(std::string_view tipo) const {
  const vcl::TNameIndex& valores = vcl::NameIndexOf(Parametros);
  const auto valor = [&](int k, std::string_view nome) { return ValorDoTexto(valores.Values(Chave(k, nome))); };
  std::vector<ItemDeConfiguracao> itens;
  const int quantos = InteiroEscrito(valores.Values("cfg_count")).value_or(0);
  for (int k = 0; k < quantos; ++k) {
    if (valores.Values(Chave(k, "tipo")) != tipo) continue;
    itens.push_back({valor(k, "t1"), valor(k, "t2"), valor(k, "t3"), valor(k, "t4"), valor(k, "vao")});
  }
  return itens;
}

void CTercaVuzarod::AdicionaLinFuros(double x, int tipo, double f0, double f1, double f2, double f3, double f4) {
  auto linha = std::make_unique<CLinFuros>();
  linha->X1 = linha->X2 = x;
  linha->Tipo = tipo;
  const CCvDXF::CvConfig& c = Desenho->config;
  auto inteiro = [](double v) { return std::isfinite(v) ? static_cast<int>(std::trunc(v)) : 0; };
  switch (tipo) {
    case kFurosDados: {
      const double f[5] = {f0, f1, f2, f3, f4};
      for (int i = 0; i < 5; ++i) linha->Furos[i] = inteiro(f[i]);
      break;
    }
    case kFurosDeApoio: linha->Furos[1] = linha->Furos[3] = inteiro(c.diamFuroApoio); break;
    case kFurosDeCorrente: linha->Furos[1] = linha->Furos[3] = inteiro(c.diamFuroCorrente); break;
    case kFuroDeTirante:
      linha->Furos[2] = inteiro(c.formatoTirante != 0 ? -c.diamFuroTirante : c.diamFuroTirante);
      break;
    case kFuroDeMaoFrancesa: linha->Furos[2] = inteiro(c.diamFuroMF); break;
    default: break;
  }
  Lista1.push_back(std::move(linha));
}

void CTercaVuzarod::AdicionaCota(int nivel, double x1, double x2, double comprimento) {
  auto cota = std::make_unique<CotaTerca>();
  cota->Comprimento = comprimento > kComprimentoMedido ? std::fabs(x2 - x1) : comprimento;
  cota->X1 = x1;
  cota->X2 = x2;
  cota->Nivel = nivel;
  Lista2.push_back(std::move(cota));
}

bool CTercaVuzarod::CarregaBarra(int n) {
  const std::string designacao = Parametro(Chave(n, "perfil"));
  CDPerfil& perfil = *PerfilC;
  perfil.Limpa();
  if (designacao.empty() || !perfil.CarregaPerfil(designacao)) return false;
  // The profile library answers an unknown designation with a zero record: found means a family
  // and a positive depth (the section's scale divides by it).
  if (perfil.Tipo == 0 || !(perfil.d > 0.0)) return false;
  const double s = kEscalaDaSecao * AlturaSecao / perfil.d;
  CDPerfil& secao = *PerfilA;
  secao.Tipo = perfil.Tipo;
  secao.d = perfil.d * s, secao.bf = perfil.bf * s, secao.tf = perfil.tf * s;
  secao.tw = perfil.tw * s, secao.B = perfil.B * s, secao.t = perfil.t * s;
  secao.teta = perfil.teta;
  secao.CompletaDimensoes();
  return true;
}

void CTercaVuzarod::DesenhaPerfilNaoDefinido() {
  DesenhaFolha(0, 0, kElementosDaFolhaDaBarra);
  Desenho->AddMText(kCentroDaFolhaX, kCentroDaFolhaY, kPerfilNaoDefinido, kAlturaDoAviso, kCorDoAviso, kAnexoCentro,
                    0.0, "STANDARD");
}

void CTercaVuzarod::Vuzarodr() {
  if (Parametros.Count() == 0) return;
  const DesenhoDasPecas pecas(Desenho.get());
  constexpr int kUltimaVista = -3;  // -1 the roof top view, -2 and -3 the walls
  if (Indice < kUltimaVista) {
    Salva();  // no drawing of that number: an empty file
    return;
  }
  if (Indice == -1) {
    DesenhaCobertura(true);
    if (ValoresAgua1.Count() > 0) {
      Parametros = ValoresAgua1;
      DesenhaCobertura(false);
    }
  } else if (Indice < 0) {
    DesenhaFechamento();
  } else if (!CarregaBarra(Indice)) {
    DesenhaPerfilNaoDefinido();
  } else {
    const std::string tipo = Parametro(Chave(Indice, "tipo"));
    if (tipo == "T" || tipo == "L") DesenhaTerca();
    else if (tipo == "MF") DesenhaMaoFrancesa(Parametro(Chave(Indice, "perfil")));
    DesenhaFolha(0, 0, kElementosDaFolhaDaBarra);
  }
  Salva();
}

}  // namespace pelvarn
