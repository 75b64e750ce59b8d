#pragma once
// What the shear-connector form computes apart from its controls: the section area of a U
// connector, the designation texts and the connector list files of Listas/ (one connector a line,
// its numbers separated by blanks or tabs, shown and saved in columns of six characters).

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kalvora/Registros.h"

namespace pelvarn::kalvora {

// ----- Section area, cm²

// A cold-formed U of depth d, flange width b and thickness t (mm): web and two flanges,
// A = ((2·b + d)·t − 2·t²)·0.01.
float AreaUFormado(float d, float b, float t);
// A rolled U from the table of rolled U sections by its depth and key (mm); 0 when no row matches.
float AreaULaminado(float altura, float chave);

// ----- List lines

// Width of a list column.
inline constexpr std::size_t kLarguraColuna = 6;
// Longest line handled when a list is loaded or a line is picked, and when a list is searched.
inline constexpr std::size_t kMaximoLinhaLida = 499;
inline constexpr std::size_t kMaximoLinhaBusca = 255;

// The token followed by blanks up to `largura` characters; a longer token stays whole.
std::string CompletarColuna(std::string_view token, std::size_t largura = kLarguraColuna);
// The tokens of a line (separated by blanks and tabs), each completed to a column and joined.
std::string LinhaEmColunas(std::string_view linha);
// The first `quantos` numbers of a line: each token read from its start as a number with '.' as
// the decimal point (a token without a leading number reads 0); missing ones are nothing.
std::vector<std::optional<float>> NumerosDaLinha(std::string_view linha, std::size_t quantos);

// ----- Designations

// "[ 75x40x4.75 Lcs=50" from the texts of d, b, t and Lcs as typed.
std::string DesignacaoUFormado(std::string_view d, std::string_view b, std::string_view t, std::string_view lcs);
// "STB 100x19" from the texts of H and D.
std::string DesignacaoStudBolt(std::string_view h, std::string_view d);
// A rolled U: the list line followed by "Lcs=" (" Lcs=" when the line does not end in a blank)
// and the text of Lcs.
std::string DesignacaoULaminado(std::string_view linhaLista, std::string_view lcs);

// The designation as the record keeps it: its Windows-1252 form cut to kMaximoRotuloConector
// bytes, zero-terminated.
void GravarRotulo(EST_conector& conector, std::string_view utf8);
std::string LerRotulo(const EST_conector& conector);

// ----- List files of Listas/

// A list file to read: the user's copy in the writable folder when it exists, else the program
// folder's; nothing when neither exists.
std::optional<std::filesystem::path> ListaParaLer(std::string_view nome);
// Where a list is written: Listas/ of the writable folder (created when missing); nothing when no
// folder can be written.
std::optional<std::filesystem::path> ListaParaEscrever(std::string_view nome);
// The lines of a list file (without their ends), each cut to `maximo` characters; empty when the
// file is missing.
std::vector<std::string> LerLista(std::string_view nome, std::size_t maximo = kMaximoLinhaLida);
// Writes the lines, each ended by CR LF; false when the file cannot be written.
bool GravarLista(std::string_view nome, const std::vector<std::string>& linhas);

}  // namespace pelvarn::kalvora
