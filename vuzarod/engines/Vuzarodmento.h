#pragma once
// The base of the detailing engines: one engine is one drawing. It owns the drawing model, the
// parameter lines it was given and three profile parts; it is told once to draw (Vuzarodr). The
// base also holds what the engines share: writing the finished drawing to the temporary DXF file,
// the A4 sheet (frame, title block, notes, hole legend, bill of materials), the page frame used
// for printing, the section view of a tube, the steel-grid look-up on the caller form and the
// part-mark letters.
//
// An engine's constructor makes its model the drawing the parts draw into (DesenhoCorrente), and
// every engine's Vuzarodr makes it so again while it draws (DesenhoDasPecas): a sheet depends only
// on its own engine, whichever engines live beside it and in whatever order they were made.
// Lengths are millimetres.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vcl/Classes.h"
#include "vuzarod/drawing/CvDXF.h"
#include "vuzarod/parts/DPerfil.h"

namespace pelvarn::vcl {
class TStringGrid;
}

namespace pelvarn {

// The date written into title blocks comes from this clock (the system clock unless a test sets
// another one); an empty function restores the system clock.
using RelogioDasFolhas = std::function<std::chrono::system_clock::time_point()>;
void DefineRelogioDasFolhas(RelogioDasFolhas relogio);

// Elements of the A4 sheet (DesenhaFolha), as bits.
enum ElementosDaFolha : int {
  kFolhaMoldura = 1,
  kFolhaSelo = 2,  // exactly 2: the title block alone, its lower left corner at the origin
  kFolhaNotas = 4,
  kFolhaLegendaDeFuros = 8,
  kFolhaListaDeMaterial = 16,
};

// The parameters of the title block's "CLIENTE/OBRA:" line and its "R.T." cell.
inline constexpr const char* kParametroCliente = "cfg_cliente";
inline constexpr const char* kParametroObra = "cfg_obra";
inline constexpr const char* kParametroResponsavel = "cfg_responsavel";

// The drawing area a page frame leaves, in millimetres of the page.
struct AreaDoDesenho {
  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
};

class CVuzarodmento {
 public:
  CVuzarodmento();
  virtual ~CVuzarodmento();
  CVuzarodmento(const CVuzarodmento&) = delete;
  CVuzarodmento& operator=(const CVuzarodmento&) = delete;

  // Builds the drawing; the base only saves it.
  virtual void Vuzarodr();
  // Empties the drawing (the model is seeded again with its default tables).
  virtual void Limpa();

  // Writes the model as DXF: to the temporary file (the process's temporary folder + the host
  // program's name + ".dxf") when Nome is exactly "TEMP", else to Nome. False when the file could
  // not be written (the model's writer has told the user).
  bool Salva();
  bool SalvaComo(const std::string& caminho);
  // Reads the entities of a DXF file into the model, then Salva. False when the reader refused
  // the file.
  bool AbreDXF(const std::string& caminho);

  // The A4 sheet elements chosen by the bits at the origin (x, y).
  void DesenhaFolha(double x, double y, int elementos);
  // The page frame for printing (page size in device pixels and the device's pixels per inch)
  // and the title block in its lower right corner; returns the area left for the drawing, in mm,
  // and writes the temporary DXF file.
  AreaDoDesenho DesenhaMoldura(double larguraPx, double alturaPx, double pixelsPorPolegada);
  // Section view of a rectangular (family 17) or round (18) hollow profile with its dimensions.
  void DesenhaSecaoTubular(CDPerfil& perfil, double x, double y, double sx, double sy);

  // The text of the value column in the first row whose key column equals the key exactly;
  // empty when none matches or the grid is null.
  static std::string LeCelulaDaGrade(const vcl::TStringGrid* grade, int colunaChave, const std::string& chave,
                                     int colunaValor);

  // The value of a parameter line "name=value" (empty when absent), found through an index of
  // the lines (made again after they change): a purlin series hands each drawing over a thousand
  // lines.
  std::string Parametro(std::string_view nome) const;
  // As Parametros.SetValue, the line found through the index of the parameter lines (a series'
  // engine writes a few lines of its bar into lines of every bar).
  void DefineParametro(std::string_view nome, std::string_view valor);
  // The value of a parameter as a real: a decimal comma reads as a point; a text that is no number
  // reads its leading number (12mm gives 12); absent, empty or no number at all gives 0.
  double LeValor(std::string_view nome) const;
  // The same reading of a value's text.
  static double ValorDoTexto(std::string texto);
  // The value of a parameter as a whole number; the default when it is absent or no whole number.
  int LeInteiro(std::string_view nome, int padrao) const;

  double rh = kFolgaDoRecorte;  // cope clearances, read by the connection engine
  double rv = kFolgaDoRecorte;
  std::string Nome = "TEMP";
  vcl::TComponent* FormChamador = nullptr;  // the caller's connection form, not owned
  vcl::TStrings Parametros;                 // name=value lines
  int Indice = 0;                           // which drawing of a series; prefixes the bill keys
  int TipoDetalhe = 0;                      // written by the connection drawings
  std::unique_ptr<CCvDXFEditor> Desenho;
  std::unique_ptr<CDPerfil> PerfilA, PerfilB, PerfilC;
  std::vector<std::unique_ptr<CDetBase>> Lista1, Lista2;  // the engine's own records
  double Auxiliar = 0.0;

  static constexpr double kFolgaDoRecorte = 20.0;  // mm
  static constexpr const char* kNomeTemporario = "TEMP";
};

// The temporary DXF file of finished drawings: <process temporary folder>/<host program>.dxf.
std::string CaminhoDoDxfTemporario();

// Part-mark letters: the bijective base-26 numeral of n + 1 (0 A, 25 Z, 26 AA, 701 ZZ, 702 AAA).
std::string LetrasDaPeca(int n);

// A text that is a whole number and nothing else (a count read from a choice list or a parameter
// line); none otherwise, an empty text included.
std::optional<int> InteiroDoTexto(std::string_view texto);

// A whole number as a person or a program writes it in a parameter line: blanks around it and a
// leading plus sign allowed ("1.0" is no whole number); none otherwise.
std::optional<int> InteiroEscrito(std::string_view texto);

}  // namespace pelvarn
