#pragma once
// pelvarn-batch: a project verified without a screen, for acceptance tests.
//
//   pelvarn-batch PROJECT.kxn [--settings FILE.ini] [--answer yes|no|cancel]... [--rtf OUT.rtf]
//                 [--report-text OUT.txt] [--summary-text OUT.txt] [--dxf OUT.dxf]
//   pelvarn-batch --terca PARAMS.txt --dxf OUT.dxf
//   pelvarn-batch --ac PARAMS.txt [--det-config FILE] --dxf OUT.dxf
//   pelvarn-batch --help | -h
//
// The project opens in its connection form as the main menu opens it: the connection type is
// [IDENT] ZuzNumber, the form comes from the registry of connection forms, and the form is built
// with the project in its owner's Hint, so that the form's construction opens it. Then the form's
// "Verificar" runs (the sign rules of the inputs, then the verification driver), the questions
// answered from the --answer list in order (Yes once it has run out). The report and the summary
// are written as asked: --rtf as the bytes the report window's RTF saving writes (but straight
// into the file asked for: the window's numbered names are not taken), --report-text and
// --summary-text as the plain-text dump of the document, UTF-8. Each output is made whole in a
// temporary file beside its file and then replaces it in one step (a FIFO or a device is written in place, never replaced);
// a verification that stopped writes none, so the files of an earlier run stay as they were. An
// output that is the project, the settings file or another output of the run (the same file, or
// the same resolved path for one not yet made) is refused before anything is written, exit 3.
//
// With --dxf the verification runs as "Visualizar" runs it (the question "Algumas verificações
// não passaram!..." answered from the --answer list); then the connection detailing engine draws
// the project without a window into OUT.dxf, with the default drawing settings of the connection
// mode (no user config.ini is read). A drawing that could not be made (its message on standard
// error) or not written exits 3.
//
// With --terca the name=value lines of PARAMS.txt (what a purlin host hands to the detailing
// library) are drawn as the purlin series of mode TERCA, each drawing written as OUT-1.dxf,
// OUT-2.dxf, ... (the naming of "Salvar Todos"), with the mode's default settings; standard output
// gets "drawn" and the number of files. A drawing that fails or is not written exits 3, leaving
// the file of an earlier run under its name as it was; a series longer than the window takes
// (kMaximoDeDesenhosDaSerie) is refused with its message.
//
// With --ac the name=value lines of PARAMS.txt (what a composite-beam host hands to the detailing
// library) are drawn by the composite-beam engine of mode AC into OUT.dxf itself, one sheet; its
// settings file is FILE, of any name, else det_config.txt beside the tool. A drawing that fails
// (its message on standard error) exits 3 and writes no file.
//
// The form runs in a private temporary program folder, made for the run and removed after it
// (also when SIGTERM, SIGINT or SIGHUP ends the run):
// the settings file there is a copy of --settings (none: every setting at its default), the
// last-values files start empty, and nothing the form saves reaches the user's settings, last
// values or the project file. Form resources, pictures and the report style file are read from
// the real program folder.
//
// Standard error gets every message the user would have seen, one line each (ServicosLote.h),
// and the tool's own errors ("pelvarn-batch: ..."); standard output gets the verdict on one line:
//
//   passed\t<the summary's verdict>      every check passed                       exit 0
//   failed\t<the summary's verdict>      a check failed                           exit 1
//   stopped\t<why>                       the verification stopped (an input       exit 2
//                                        refused, a calculation fault, the
//                                        calculation ended early)
//   (nothing)                            usage or file error (missing project,    exit 3
//                                        not a KXN file, a type without form,
//                                        an output that cannot be written), or
//                                        a shortage of memory ("pelvarn-batch:
//                                        memória insuficiente: ..."); each
//                                        output is then the new file or the old

#include <filesystem>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "app/shell/RegistroFormularios.h"
#include "tools/pelvarn-batch/ServicosLote.h"

namespace pelvarn::lote {

inline constexpr int kSaidaAprovada = 0;
inline constexpr int kSaidaReprovada = 1;
inline constexpr int kSaidaInterrompida = 2;
inline constexpr int kSaidaErro = 3;

struct OpcoesLote {
  std::string projeto;
  std::optional<std::string> configuracoes;  // --settings
  std::vector<Resposta> respostas;           // --answer, in order
  std::optional<std::string> rtf;            // --rtf
  std::optional<std::string> textoRelatorio; // --report-text
  std::optional<std::string> textoResumo;    // --summary-text
  std::optional<std::string> dxf;            // --dxf
  std::optional<std::string> terca;          // --terca
  std::optional<std::string> ac;             // --ac
  std::optional<std::string> detConfig;      // --det-config, with --ac
  bool ajuda = false;                        // --help or -h: the usage on standard output, exit 0
};

// The command line without the program's name; nothing, with the reason in `erro`, when it is
// not one the tool takes.
std::optional<OpcoesLote> LerLinhaDeComando(std::span<const std::string> argumentos, std::string& erro);

// What the forms read from the program folder.
struct RecursosPrograma {
  std::vector<std::filesystem::path> pastasFormularios;  // form resources
  std::filesystem::path pastaFiguras;                    // imagens/
  std::filesystem::path arquivoEstilos;                  // Fonts/Pelvarn.fnt
  std::filesystem::path pastaPrograma;                   // the detailing library's folder (vuzarod.ini)
};

// The resources of a program folder: forms/, imagens/ and Fonts/Pelvarn.fnt.
RecursosPrograma RecursosDaPasta(const std::filesystem::path& pastaPrograma);

// The outcome of a verification that ran its driver to the end, as the exit code: approved when
// the summary's last line is the approval and every check passed, failed when it is the failure,
// stopped otherwise (a condition not accepted writes its stop into the report and the summary).
int DesfechoDaVerificacao(const Tfpai& formulario);

// The whole tool: reads the command line, opens, verifies, writes; the exit code. While it runs,
// the process's services, program folder, form and picture folders and application title are
// the tool's; afterwards they are back at their defaults (the title as it was).
int ExecutarLote(std::span<const std::string> argumentos, const RegistroFormularios& registro,
                 const RecursosPrograma& recursos, std::ostream& saida, std::ostream& erros);

}  // namespace pelvarn::lote
