#include "app/checks/FurosNaChapa.h"

#include "app/checks/ParafusosNbr8800.h"
#include "app/core/Numeros.h"
#include "platform/vcl/Services.h"

namespace pelvarn::checks {

namespace {

// The standard hole of NBR 8800:2008, 6.3.6 (Tabela 12), in millimetres as the layout is given.
float DiametroFuroPadraoMm(float db) { return nbr8800::DiametroFuroPadrao(db, nbr8800::Comprimento::mm); }

}  // namespace

bool FurosCabemNaChapa(const FuracaoNaChapa& f) {
  const float raio = DiametroFuroPadraoMm(f.db) / 2.0f;
  if (f.borda < 0.0f) return f.gabarito / 2.0f + raio <= f.largura / 2.0f;
  return raio <= f.borda && f.borda + f.gabarito + raio <= f.largura;
}

std::string MensagemFurosNaoCabem(const FuracaoNaChapa& f) {
  return "Os furos não cabem na chapa " + std::string(f.chapa) + ": largura " + TextoMm(f.largura) + ", gabarito " +
         TextoMm(f.gabarito) + " entre os furos externos de " + TextoMm(DiametroFuroPadraoMm(f.db)) +
         ". Aumente a largura da chapa ou reduza o gabarito.";
}

std::optional<std::string> FurosSobrepostos(std::string_view nome, float espacamento, float db) {
  const float dh = DiametroFuroPadraoMm(db);
  if (!(espacamento <= dh)) return std::nullopt;
  return "Os furos se sobrepõem: " + std::string(nome) + " = " + TextoMm(espacamento) + " não passa do diâmetro do furo (" +
         TextoMm(dh) + "). Aumente " + std::string(nome) + "!";
}

std::optional<std::string> FuroForaDaBorda(std::string_view parte, std::string_view nome, float borda, float db) {
  const float raio = DiametroFuroPadraoMm(db) / 2.0f;
  if (!(borda <= raio)) return std::nullopt;
  return "O furo sai " + std::string(parte) + ": " + std::string(nome) + " = " + TextoMm(borda) +
         " não passa do raio do furo (" + TextoMm(raio) + "). Aumente " + std::string(nome) + "!";
}

bool FuracaoDada(const FuracaoNaChapa& f) { return f.largura > 0.0f && f.db > 0.0f; }

void RecusarEntrada(Tfpai& formulario, const std::string& mensagem, int entrada) {
  vcl::Services().ShowMessage(vcl::TMessageKind::Warning, vcl::Application().Title(), mensagem);
  formulario.MostrarAviso(mensagem, formulario.Entrada(entrada));
}

bool ValidarFurosNaChapa(Tfpai& formulario, const FuracaoNaChapa& f, int aviso) {
  if (!FuracaoDada(f) || FurosCabemNaChapa(f)) return true;
  RecusarEntrada(formulario, MensagemFurosNaoCabem(f), aviso);
  return false;
}

}  // namespace pelvarn::checks
