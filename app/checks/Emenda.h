#pragma once
// What the bolted splices with cover plates (the I- and U-profile splices, the angle splice) do
// alike: in their forms the steel dialog over the elements of the splice and the dimension rows of
// the profile; in their reports the opening with the connection's title and picture, the steel rows
// of an element in an input table and the summary's table of input data.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/checks/EscritaVerificacao.h"
#include "app/checks/RegrasFormulario.h"
#include "app/framework/Tfpai.h"

namespace pelvarn::checks {

// ----- forms

// The steel dialog over the elements of the splice (the forms' shared one).
using formulario::MostrarDialogoAcos;

// The four dimension rows of the profile (d, bf, tf, tw): the symbols of its shape, the hints and the
// rows the shape uses enabled (read-only all).
void AtualizarDimensoesPerfil(const vcl::TLabel& perfil, const std::array<vcl::TLabel*, 4>& simbolos,
                              const std::array<vcl::TControl*, 4>& dimensoes);

// ----- reports

// The report's header, the connection's title (heading style, paragraph style `paragrafoTitulo`)
// and its picture, each followed by an empty line.
void AbrirRelatorioEmenda(Tfpai& formulario, Escrita& w, std::string_view titulo, int paragrafoTitulo,
                          std::string_view figura);

// An element's steel as rows of an input table: the steel's name as the steel grid shows it, then
// the yield and the ultimate stress of the element in the steel dialog, in MPa.
std::vector<LinhaTabela> LinhasAco(Tfpai& formulario, const Escrita& w, std::string_view elemento,
                                   const std::string& aco);

// The summary's table of input data: the title row "Dados de entrada" and the rows given, two
// columns 550 wide with a value column 280 wide (`linhas` the row count as declared), then an
// empty line of the summary.
void ResumoEntradaEmenda(Tfpai& formulario, int linhas, const std::vector<LinhaTabela>& conteudo);

}  // namespace pelvarn::checks
