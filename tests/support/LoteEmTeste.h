#pragma once
// Whole verifications of a family's forms in the test process: a fixture project run through the
// batch tool (pelvarn-batch) as the program runs it, with the formula pictures and sketches as
// small stand-ins (the report then names every picture it adds), and the report and summary text
// dumps compared with golden files (PELVARN_UPDATE_GOLDEN=1 writes them instead).

#include <filesystem>
#include <string>
#include <vector>

#include "app/shell/RegistroFormularios.h"

namespace pelvarn::teste {

struct Lote {
  int codigo = -1;
  std::string saida;                   // the verdict line
  std::string erros;                   // the messages the user would have seen
  std::vector<std::string> relatorio;  // the report's text dump
  std::vector<std::string> resumo;     // the summary's
};

// `projeto`: the project file; `pasta`: a folder of the run's own (emptied first);
// `configuracoes`: lines of the settings' section CONFIGURACOES ("ila=1", ...).
Lote ExecutarLote(const RegistroFormularios& registro, const std::filesystem::path& projeto,
                  const std::filesystem::path& pasta, const std::vector<std::string>& respostas = {},
                  const std::vector<std::string>& configuracoes = {});

// The golden text file `arquivo` against the lines.
void CompararComOuro(const std::filesystem::path& arquivo, const std::vector<std::string>& linhas);

// The index of the first line holding `texto`; -1 when none.
int Procurar(const std::vector<std::string>& linhas, const std::string& texto);

// An infinite or undefined number written as text ("inf", "nan") in any line.
bool TemNaoFinito(const std::vector<std::string>& linhas);

}  // namespace pelvarn::teste
